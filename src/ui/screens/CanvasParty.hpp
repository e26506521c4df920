#pragma once

#include "ui/kit/MenuScreen.hpp"
#include "ui/screens/HeroDetail.hpp"

namespace Deepcall {

class CanvasEquip;

/// Lists the party, and lets the player choose the leader and dress, hold or dismiss a hero.
class CanvasParty : public MenuScreen {
public:
    Ref<ListView> pList;
    Ref<HeroDetail> pDetail;
    Ref<Button> pButtonDismiss;
    Ref<Button> pButtonLeader;
    Ref<Button> pButtonEquip;
    Ref<CanvasEquip> pCanvasEquip;

    void Show();
    void Redraw() { RedrawWithSelect(0); }
    /// 0 selects nobody.
    void RedrawWithSelect(std::int64_t id_);
    void SelectHero(std::int64_t id_, bool sound_);
    void OnSetLeader();
    void OnClickEquip();
    void OnClickDismiss();
    void OnClickHold();

private:
    std::int64_t mSelectedHeroID = 0;
};

} // namespace Deepcall
