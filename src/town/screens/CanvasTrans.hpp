#pragma once

#include "ui/kit/MenuScreen.hpp"

namespace Deepcall {

class ListView;

/// One floor of the teleport list. Only the lines in view are made, and each shows floor after floor as the list
/// scrolls.
struct TransMenuLine : Component {
    int pIndex = 0; ///< The floor.
    Ref<Text> pTextName;
    Ref<Text> pTextTranstone; ///< The price in transfer stones, or in gems.
    Ref<Text> pTextGold;      ///< None in a line that is paid in gems.
    Ref<Button> pButtonGo;
};

/// The mage's teleport to any floor reached so far, paid in gold and transfer stones or in gems.
class CanvasTrans : public MenuScreen {
public:
    enum class DispType { GoldAndStones, Gems };

    Ref<ListView> pList;
    Template pGemsLinePrefab;
    Ref<Text> pTextInfo; ///< Explains paying in gems, and is shown only then.
    // What the player holds. Each lies on a panel of its own.
    Ref<Text> pTextGold;
    Ref<Text> pTextStone;
    Ref<Text> pTextGems;

    void Show();
    void Refresh();
    /// The first time, the screen stays until the mage has handed over her gifts.
    void Hide();
    void OnPushChangeDisp();
    void OnPushGo(int floor_no_);

private:
    void fillLine(TransMenuLine& line_, int floor_no_);
    void giveFirstGifts();

    DispType mDispType = DispType::GoldAndStones;
    bool mIsGiving = false;
};

} // namespace Deepcall
