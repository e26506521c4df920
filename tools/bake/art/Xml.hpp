#pragma once

#include "bake/common/Files.hpp"

#include <memory>

namespace Bake {

/// An element of a picture source, which remembers where it was written.
struct Element {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::vector<Element> children;
    std::shared_ptr<const Path> file;
    int line = 0;

    const std::string* Find(std::string_view attribute) const;
    [[noreturn]] void Fail(std::string_view reason) const;
};

/// The root element of `text`, which was read from `file`.
Element ParseXml(std::string_view text, const Path& file);

} // namespace Bake
