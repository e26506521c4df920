#pragma once

#include "bake/common/Files.hpp"

namespace Bake {

/// Shows a folder's sprites and tile sheets enlarged, each over its name; only those whose name contains a match of
/// the regular expression `pattern`.
void WriteContactSheet(const Path& artFolder, const std::string& folder, const std::string& pattern, const Path& file);

} // namespace Bake
