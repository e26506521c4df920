#pragma once

#include "ui/kit/MenuScreen.hpp"

namespace Deepcall {

/// The screen of a planted plot: how far the crop has grown, and its harvest, which falls on the ground.
class CanvasFarmCollect : public MenuScreen {
public:
    Ref<Button> pButtonCollect;
    Ref<Image> pImageCrop;
    Ref<Text> pTextName;
    Ref<Text> pTextBody;
    Ref<Slider> pGrowth;

    /// For the plot on that cell.
    void Show(std::int64_t x_, std::int64_t y_);
    void Refresh();
    void OnClickCollect();

private:
    std::int64_t mXLoc = 0;
    std::int64_t mYLoc = 0;
};

} // namespace Deepcall
