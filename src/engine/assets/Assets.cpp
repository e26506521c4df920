/*
 * Finds baked files under the asset folder and turns them into atlases, textures and raw bytes.
 * Atlases are parsed once per game and kept, so plain sprite pointers into them stay good, while a
 * bundle only remembers its textures weakly. Failures come back as null or nothing and are not
 * cached, so the next request tries the disk again.
 */
#include "engine/assets/Assets.hpp"

#include "engine/base/Debug.hpp"
#include "engine/scene/PerGame.hpp"
#include "engine/scene/Runtime.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Engine {
namespace {

struct Atlases {
    std::map<std::string, SpriteAtlas, std::less<>> byPath;
};

/// Names inside a bundle come from map files; none may lead out of its folder.
bool isPlainName(std::string_view name) {
    // The length of 3 is given explicitly because the set contains a zero character, at which a
    // plain literal would end.
    return !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos && name != "..";
}

std::optional<SpriteAtlas> readAtlas(std::string_view path) {
    const std::string file = Assets::FilePath(path, ".atlas");
    std::ifstream rows(file);
    const std::shared_ptr<Texture> texture = Texture::FromFile(Assets::FilePath(path, ".png"));
    if (!rows || !texture)
        return std::nullopt;

    SpriteAtlas::SpriteMap sprites;
    // One sprite is reused for all rows: each row overwrites every field but the shared texture.
    // The loop ends when no further name can be read, so an empty file gives an empty atlas.
    for (Sprite sprite{.texture = texture}; rows >> sprite.name;) {
        Vec2 size;
        auto& [left, top, right, bottom] = sprite.border;
        auto& [rimLeft, rimTop, rimRight, rimBottom] = sprite.rim;
        // The order here is the file format: name, top left, size, pivot, border, rim, flag. The
        // flag must be 0 or 1, as stream reading of a bool fails on other numbers. One bad row
        // rejects the whole atlas.
        if (!(rows >> sprite.area.min.x >> sprite.area.min.y >> size.x >> size.y >> sprite.pivot.x >> sprite.pivot.y >>
              left >> top >> right >> bottom >> rimLeft >> rimTop >> rimRight >> rimBottom >> sprite.opaqueMiddle)) {
            Debug::Error("{}: row {} ({}) cannot be read", file, sprites.size() + 1, sprite.name);
            return std::nullopt;
        }
        // The file stores a size, not a corner: a start of (10, 20) and a size of (16, 8) give a
        // far corner of (26, 28).
        sprite.area.max = sprite.area.min + size;
        // If a name occurs twice, the first row stays.
        sprites.emplace(sprite.name, sprite);
    }
    return SpriteAtlas(std::move(sprites));
}

} // namespace

const Sprite* SpriteAtlas::Find(std::string_view name) const {
    const auto found = mSprites.find(name);
    return found == mSprites.end() ? nullptr : &found->second;
}

std::optional<std::string> AssetBundle::LoadBytes(std::string_view name) const {
    if (!isPlainName(name))
        return std::nullopt;
    const std::ifstream file(fmt::format("{}/{}.map", mFolder, name), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    // An empty file still answers an empty string, which differs from the none of a missing one.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::shared_ptr<Texture> AssetBundle::LoadTexture(std::string_view name) {
    if (!isPlainName(name))
        return nullptr;
    // Creates an empty entry for a new name. An entry whose texture has been released locks to
    // null as well, and both cases load the file.
    std::weak_ptr<Texture>& known = mTextures[std::string(name)];
    std::shared_ptr<Texture> texture = known.lock();
    if (!texture)
        known = texture = Texture::FromFile(fmt::format("{}/{}.png", mFolder, name));
    return texture;
}

const SpriteAtlas* Assets::LoadAtlas(std::string_view path) {
    auto& byPath = PerGame<Atlases>().byPath;
    if (const auto found = byPath.find(path); found != byPath.end())
        return &found->second;
    std::optional<SpriteAtlas> atlas = readAtlas(path);
    // Map nodes do not move when others are added, so addresses handed out earlier remain valid.
    return atlas ? &byPath.emplace(path, std::move(*atlas)).first->second : nullptr;
}

const Sprite* Assets::LoadSprite(std::string_view atlas, std::string_view name) {
    const SpriteAtlas* loaded = LoadAtlas(fmt::format("Images/{}", atlas));
    const Sprite* sprite = loaded ? loaded->Find(name) : nullptr;
    // A missing atlas and a missing sprite both end here with the same message.
    if (!sprite)
        Debug::Error("not found sprite [{}] in atlas [{}]", name, atlas);
    return sprite;
}

std::shared_ptr<AssetBundle> Assets::OpenBundle(std::string_view name) {
    std::string folder = FilePath("Bundles/", name);
    std::error_code error;
    // With an error code, a folder that cannot be examined counts as absent instead of throwing.
    if (!isPlainName(name) || !std::filesystem::is_directory(folder, error))
        return nullptr;
    return std::make_shared<AssetBundle>(std::move(folder));
}

std::string Assets::FilePath(std::string_view path, std::string_view extension) {
    return fmt::format("{}/{}{}", Runtime::Current().Settings().assetFolder, path, extension);
}

} // namespace Engine
