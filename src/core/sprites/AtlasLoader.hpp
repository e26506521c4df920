#pragma once

#include "core/Prelude.hpp"
#include "engine/assets/Sprite.hpp"
#include "engine/scene/Component.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace Deepcall {

/// Hands out sprites by atlas, image and cell, and remembers the ones used last.
class AtlasLoader : public Component {
public:
    std::string pParentPath = "Images/";
    int pSpriteCacheNum = 500;
    const Sprite* pDefaultImage = nullptr;

    /// The default image stands in for what is missing, which is logged, and for an empty atlas or image name.
    const Sprite* Load(std::string_view atlas_name_, std::string_view image_name_, std::string_view cell_name_ = {});
    /// `Load` on the director's loader.
    static const Sprite* Get(std::string_view atlas_name_, std::string_view image_name_,
                             std::string_view cell_name_ = {});
    /// "image_cell", or "image" without a cell.
    static std::string SpriteName(std::string_view image_name_, std::string_view cell_name_);

private:
    struct Cached {
        std::string key;
        const Sprite* sprite;
    };

    const Sprite* find(std::string_view atlas_name_, const std::string& sprite_name_) const;

    std::vector<Cached> mSpriteCache; ///< The least recently used first.
};

} // namespace Deepcall
