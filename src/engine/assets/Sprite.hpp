#pragma once

#include "engine/assets/Texture.hpp"
#include "engine/base/Screen.hpp"

#include <map>
#include <string_view>

namespace Engine {

/// A named part of a texture. Sprites of an atlas live as long as the game and are held by plain pointer.
struct Sprite {
    struct Border {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    std::string name;
    std::shared_ptr<Texture> texture;
    /// Art pixels from the texture's top left.
    Rect area;
    /// Art pixels from the sprite's bottom left.
    Vec2 pivot;
    /// The margins that nine-slice drawing does not stretch.
    Border border;
    /// Art pixels of its box that are clear and left out of `area`: the box reaches this far beyond it.
    Border rim;
    /// Every texel of the middle slice (the whole sprite when it has no border) is opaque, as is every texel that
    /// smooth sampling at its edge may read.
    bool opaqueMiddle = false;

    /// In art pixels.
    Vec2 Size() const { return area.Size(); }
    /// What `area` covers, in world units round the pivot.
    Rect Bounds() const { return {-pivot / Screen::ArtPixelsPerUnit, (Size() - pivot) / Screen::ArtPixelsPerUnit}; }
    /// The whole box it was drawn in, clear rim and all, in world units round the pivot.
    Rect BoxBounds() const {
        return {(-pivot - Vec2{rim.left, rim.bottom}) / Screen::ArtPixelsPerUnit,
                (Size() - pivot + Vec2{rim.right, rim.top}) / Screen::ArtPixelsPerUnit};
    }
};

class SpriteAtlas {
public:
    using SpriteMap = std::map<std::string, Sprite, std::less<>>;

    explicit SpriteAtlas(SpriteMap sprites) : mSprites(std::move(sprites)) {}

    /// None when the atlas has no such sprite.
    const Sprite* Find(std::string_view name) const;
    const SpriteMap& Sprites() const { return mSprites; }

private:
    SpriteMap mSprites;
};

} // namespace Engine
