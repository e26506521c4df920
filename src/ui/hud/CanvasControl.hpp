#pragma once

#include "engine/ui/LayoutGroup.hpp"
#include "ui/kit/Controls.hpp"

#include <optional>
#include <vector>

namespace Deepcall {

class BagButtons;
class BattleBanner;
class ButtonShortcut;
class CanvasContainer;
class CanvasParty;
class CanvasShortcutSetting;

/// The heads-up display over the map. The target line, the status icons and the bag buttons keep themselves current.
class CanvasControl : public Component {
public:
    enum class ViewMode { Normal, NormalDetail, Edit, EditDetail, OtherMap };

    static constexpr std::string_view ShortcutSettingPath = "Prefabs/UI/ButtonShortcutSetting";

    Ref<CanvasContainer> pCanvasContainer;
    Ref<CanvasParty> pCanvasParty;
    Ref<CanvasShortcutSetting> pShortcutSetting;

    Ref<RectTransform> pRectTransform;
    Ref<Text> pTextFloor;
    Ref<Text> pTextGold;
    Ref<Text> pTextGems;
    Ref<Button> pButtonLantern;
    Ref<GameObject> pImageLanternOff;
    Ref<GameObject> pImageLanternOn;
    Ref<Slider> pGageLantern;
    Ref<Button> pButtonReturn;
    Ref<Image> pImageOtherAvatar;
    Ref<Text> pTextOtherOwner;
    Ref<Text> pTextOtherOwnerName;
    Ref<BattleBanner> pRareBattleUI;
    Ref<BattleBanner> pSpecialBattleUI;
    Ref<LayoutGroup> pStatusLayoutGroup;
    Ref<LayoutGroup> pMiniHeroes;
    Template pHeroMiniPanelPrefab;
    Ref<GameObject> pFieldClient;

    /// The bottom band, which carries all that follows.
    Ref<RectTransform> pGraysheetBottom;
    Ref<LayoutGroup> pShortcuts;
    Ref<RectTransform> pShortcutRectTransform;
    Ref<Button> pButtonParty;
    Ref<Button> pButtonAddon;
    Ref<Button> pButtonFollowMode;
    Ref<GameObject> pImageFollowOn;
    Ref<GameObject> pImageStayOn;
    Ref<LayoutGroup> pBagsLayoutGroup;
    Ref<BagButtons> pBagButtons;

    void RedrawFloor();
    void ForceRedrawGold();
    void ForceRedrawGems();
    /// Applies the right-handed or left-handed layout.
    void ForceRedrawController();
    void ForceRedrawMiniHeroes();

    void DispRareBattle(bool disp_);
    void DispSpecialBattle(bool disp_);
    void ResetBattleUI();

    ViewMode GetViewMode() const { return mViewMode; }
    /// In another player's home every mode but `OtherMap` is refused.
    void SetViewMode(ViewMode mode_, std::int64_t item_id_ = 0);

    /// Builds the shortcut bar, once the game has started.
    void InitButtons();
    void RefreshShortcuts();
    /// Never while the world is paused.
    bool IsPushedShortcut(int index_) const;

    void OnPushedParty();
    void OnPushedBag(int no_);
    void OnPushedLantern();
    void OnPushedReturn();
    void OnPushedShortcutSetting();
    void OnPushedAddon();
    void OnPushedFollow();
    void OnClickQuest();

    void Update() override;

private:
    void redrawLantern();
    void redrawReturnStone();
    void redrawFollowMode();
    void redrawCounters();
    void showOwner(bool shown_);
    static bool canEditHome();
    /// False while paused; else it goes back to the normal view.
    bool beginCommand();
    void returnCore();

    ViewMode mViewMode = ViewMode::Normal;
    std::optional<int> mLastFloor;
    bool mLastLanternHas = false;
    /// Seconds until the counters are next redrawn.
    float mLastBagTime = 0;
    std::vector<Ref<ButtonShortcut>> mButtonShortcuts;
};

} // namespace Deepcall
