#pragma once

#include "bake/art/Palette.hpp"
#include "bake/art/Scope.hpp"

namespace Bake {

/// The palette and every picture source under the art folder, by top-level folder.
class Library {
public:
    explicit Library(const Path& artFolder);

    const Palette& Colours() const { return mPalette; }
    const std::map<std::string, std::vector<Element>>& Folders() const { return mFolders; }

    /// "#id" is sought in the file of the scope's element, then in its top-level folder, then in "shared", and then
    /// likewise from the scopes around it; "Folder#id" only in that folder.
    const Element& Resolve(std::string_view reference, const Scope& user) const;

private:
    const std::vector<const Element*>* find(const std::string& reference, const Path& file) const;
    std::string folderOf(const Path& file) const;
    void index(const Element& element, const std::string& folder);

    Path mArtFolder;
    Palette mPalette;
    std::map<std::string, std::vector<Element>> mFolders;
    /// Each part is listed under "<file>#id" and under "<folder>#id".
    std::unordered_map<std::string, std::vector<const Element*>> mParts;
};

} // namespace Bake
