#pragma once

#include "core/sprites/AtlasAttachImage.hpp"
#include "ui/kit/Controls.hpp"

namespace Deepcall {

/// A button with the face of a party hero.
class ButtonHeroForSelector : public Component {
public:
    Ref<Button> pButton;
    Ref<AtlasAttachImage> pAtlasAttachImage;

    /// The face stays as it is for a hero who is not in the party.
    void SetHeroFace(std::int64_t hero_id_);
    std::int64_t GetHeroId() const { return mHeroId; }

private:
    std::int64_t mHeroId = 0;
};

} // namespace Deepcall
