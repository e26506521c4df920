#pragma once

#include "ui/kit/MenuScreen.hpp"
#include "ui/screens/HeroDetail.hpp"

namespace Deepcall {

/// A candidate's row in the tavern.
struct HeroEmployLine : Component {
    Ref<Button> pButtonBg;
    Ref<Button> pButtonStar;
    Ref<AtlasAttachImage> pButtonStarImage;
    Ref<AtlasAttachImage> pHeroImage;
    Ref<Text> pHeroName;
    Ref<Text> pJobName;
    std::int64_t pHeroID = 0;
};

/// The tavern: the candidates can be held, so that they stay, and hired.
class CanvasHeroEmploy : public MenuScreen {
public:
    static constexpr std::int64_t HiringFee = 100;

    Ref<ListView> pList;
    Ref<HeroDetail> pDetail;
    Ref<Button> pButtonEmploy;
    Ref<Text> pTextHold;

    void Show();
    void Redraw() { RedrawWithSelect(0); }
    /// 0 selects nobody.
    void RedrawWithSelect(std::int64_t id_);
    void SelectHero(std::int64_t id_);
    void PushedStar(std::int64_t id_);
    void OnClickHold() { PushedStar(mSelectedHeroID); }
    void OnClickEmploy();

private:
    void addLine(const CreatureStatus& candidate_);
    void redrawHolds();

    std::int64_t mSelectedHeroID = 0;
};

} // namespace Deepcall
