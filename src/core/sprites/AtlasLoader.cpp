/*
 * Resolves names to sprites through a small cache ordered by use, and goes to the atlas only on a
 * miss. Static callers share the director's loader, and so its cache. The cache holds plain
 * pointers, so dropping an entry does not free a sprite.
 */
#include "core/sprites/AtlasLoader.hpp"

#include "core/DirectorMain.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/base/Debug.hpp"

#include <algorithm>

namespace Deepcall {

const Sprite* AtlasLoader::Get(std::string_view atlas_name_, std::string_view image_name_,
                               std::string_view cell_name_) {
    return DirectorMain::Instance().pAtlasLoader->Load(atlas_name_, image_name_, cell_name_);
}

std::string AtlasLoader::SpriteName(std::string_view image_name_, std::string_view cell_name_) {
    // For example, image "Hero" with cell "U1" gives "Hero_U1".
    return cell_name_.empty() ? std::string(image_name_) : fmt::format("{}_{}", image_name_, cell_name_);
}

const Sprite* AtlasLoader::Load(std::string_view atlas_name_, std::string_view image_name_,
                                std::string_view cell_name_) {
    if (atlas_name_.empty() || image_name_.empty())
        return pDefaultImage;
    const std::string name = SpriteName(image_name_, cell_name_);
    std::string key = fmt::format("{}/{}", atlas_name_, name);
    if (const auto hit = std::ranges::find(mSpriteCache, key, &Cached::key); hit != mSpriteCache.end()) {
        // Moves the hit to the end and keeps the order of the rest: using A in A, B, C gives B, C,
        // A. The iterator no longer points at the hit afterwards, hence the read from the back.
        std::rotate(hit, hit + 1, mSpriteCache.end());
        return mSpriteCache.back().sprite;
    }

    const Sprite* sprite = find(atlas_name_, name);
    // Failures are not cached, so each further request searches and logs again.
    if (!sprite)
        return pDefaultImage;
    mSpriteCache.push_back({std::move(key), sprite});
    // Trims from the front, where the longest unused entries are; with a limit of 500, the 501st
    // entry pushes out one.
    if (std::ssize(mSpriteCache) > pSpriteCacheNum)
        mSpriteCache.erase(mSpriteCache.begin(), mSpriteCache.end() - pSpriteCacheNum);
    return sprite;
}

const Sprite* AtlasLoader::find(std::string_view atlas_name_, const std::string& sprite_name_) const {
    const SpriteAtlas* atlas = Assets::LoadAtlas(pParentPath + std::string(atlas_name_));
    if (!atlas) {
        Debug::Error("not found atlas file : {}", atlas_name_);
        return nullptr;
    }
    const Sprite* sprite = atlas->Find(sprite_name_);
    if (!sprite)
        Debug::Error("not found sprite [{}] in atlas [{}]", sprite_name_, atlas_name_);
    return sprite;
}

} // namespace Deepcall
