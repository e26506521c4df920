/*
 * Loads the picture sources once and finds their parts by reference. The constructor parses the
 * files into mFolders and then enters the elements that have an id in mParts, which holds pointers
 * into mFolders. Resolve walks outwards through the user's scopes and asks find at each.
 */
#include "bake/art/Library.hpp"

#include <fmt/core.h>

namespace Bake {

Library::Library(const Path& artFolder)
    : mArtFolder(artFolder), mPalette(ReadFile(artFolder / "palette.txt"), artFolder / "palette.txt") {
    for (const Path& file : FindFiles(artFolder, ".svg"))
        mFolders[folderOf(file)].push_back(ParseXml(ReadFile(file), file));
    // Indexing waits until all files are parsed, because a push_back may move the roots and leave
    // earlier pointers dangling.
    for (const auto& [folder, roots] : mFolders)
        for (const Element& root : roots)
            index(root, folder);
}

const Element& Library::Resolve(std::string_view reference, const Scope& user) const {
    // The outermost scope is not searched: PlanSprites builds it on a blank Element that was
    // parsed from no file.
    for (const Scope* scope = &user; scope->Outer(); scope = scope->Outer()) {
        const auto* parts = find(std::string(reference), *scope->Source().file);
        if (!parts)
            continue;
        const Element &first = *parts->front(), &last = *parts->back();
        if (parts->size() > 1)
            user.Source().Fail(fmt::format("\"{}\" is both at {}:{} and at {}:{}", reference, first.file->string(),
                                           first.line, last.file->string(), last.line));
        return first;
    }
    user.Source().Fail(fmt::format("there is no part \"{}\"", reference));
}

const std::vector<const Element*>* Library::find(const std::string& reference, const Path& file) const {
    const bool isLocal = reference.starts_with('#');
    auto found = mParts.find(isLocal ? file.string() + reference : reference);
    if (isLocal && found == mParts.end())
        found = mParts.find(folderOf(file) + reference);
    if (isLocal && found == mParts.end())
        found = mParts.find("shared" + reference);
    return found == mParts.end() ? nullptr : &found->second;
}

// "Actors/Hero.svg" gives "Actors"; a file directly in the art folder gives its own name without
// the extension, so "Hero.svg" forms the folder "Hero".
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
