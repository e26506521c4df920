#pragma once

#include "engine/assets/Sprite.hpp"

#include <optional>

namespace Engine {

/// A folder of files that are loaded together. Asset names carry no extension.
class AssetBundle {
public:
    explicit AssetBundle(std::string folder) : mFolder(std::move(folder)) {}

    /// The bytes of a map file.
    std::optional<std::string> LoadBytes(std::string_view name) const;
    /// Shared for as long as somebody holds it, and no longer.
    std::shared_ptr<Texture> LoadTexture(std::string_view name);

private:
    std::string mFolder;
    std::map<std::string, std::weak_ptr<Texture>, std::less<>> mTextures;
};

/// The baked assets by resource path. What is missing answers none.
namespace Assets {

/// Such as "Images/Item"; loaded on first use and kept.
const SpriteAtlas* LoadAtlas(std::string_view path);
/// For templates and layouts: a sprite of the atlas "Images/" + `atlas`. A missing one is logged.
const Sprite* LoadSprite(std::string_view atlas, std::string_view name);
std::shared_ptr<AssetBundle> OpenBundle(std::string_view name);

/// The file that a resource path and an extension stand for, whether it exists or not.
std::string FilePath(std::string_view path, std::string_view extension);

} // namespace Assets
} // namespace Engine
