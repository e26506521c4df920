#include "bake/art/Library.hpp"

#include <fmt/core.h>

namespace Bake {

Library::Library(const Path& artFolder)
    : mArtFolder(artFolder), mPalette(ReadFile(artFolder / "palette.txt"), artFolder / "palette.txt") {
    for (const Path& file : FindFiles(artFolder, ".svg"))
        mFolders[folderOf(file)].push_back(ParseXml(ReadFile(file), file));
    for (const auto& [folder, roots] : mFolders)
        for (const Element& root : roots)
            index(root, folder);
}

const Element& Library::Resolve(std::string_view reference, const Element& user) const {
    const std::string name(reference);
    const bool isLocal = name.starts_with('#');
    auto found = mParts.find(isLocal ? user.file->string() + name : name);
    if (isLocal && found == mParts.end())
        found = mParts.find(folderOf(*user.file) + name);
    if (isLocal && found == mParts.end())
        found = mParts.find("shared" + name);
    if (found == mParts.end())
        user.Fail(fmt::format("there is no part \"{}\"", name));

    const std::vector<const Element*>& parts = found->second;
    if (parts.size() > 1)
        user.Fail(fmt::format("\"{}\" is both at {}:{} and at {}:{}", name, parts[0]->file->string(), parts[0]->line,
                              parts[1]->file->string(), parts[1]->line));
    return *parts.front();
}

std::string Library::folderOf(const Path& file) const {
    return file.lexically_relative(mArtFolder).begin()->stem().string();
}

void Library::index(const Element& element, const std::string& folder) {
    if (const std::string* id = element.Find("id")) {
        mParts[element.file->string() + '#' + *id].push_back(&element);
        mParts[folder + '#' + *id].push_back(&element);
    }
    for (const Element& child : element.children)
        index(child, folder);
}

} // namespace Bake
