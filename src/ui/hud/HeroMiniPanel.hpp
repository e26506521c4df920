#pragma once

#include "core/sprites/AtlasAttachImage.hpp"
#include "ui/kit/Controls.hpp"

namespace Deepcall {

/// A hero's face and gauges on the HUD.
class HeroMiniPanel : public Component {
public:
    Ref<AtlasAttachImage> pImageHero;
    Ref<Slider> pGageHP;
    Ref<Slider> pGageMP;

    void Init(std::int64_t hero_id_);
    void Update() override;

private:
    std::int64_t mHeroId = -1;
};

} // namespace Deepcall
