#pragma once

#include "masterdata/Resource.hpp"
#include "ui/kit/MenuScreen.hpp"

#include <optional>

namespace Deepcall {

class ListView;
struct GoodsLine;

/// The screen of an empty plot: one of the seeds in the bags is planted on it.
class CanvasFarmPlant : public MenuScreen {
public:
    Ref<ListView> pList;
    Ref<Button> pButtonPlant;

    /// For the plot on that cell.
    void Show(std::int64_t x_, std::int64_t y_);
    void Refresh();
    void OnPushedLine(const GoodsLine& line_, Master::Resource::Type seed_);
    void OnClickPlant();

private:
    std::optional<Master::Resource::Type> mSelectedSeed;
    std::int64_t mXLoc = 0;
    std::int64_t mYLoc = 0;
};

} // namespace Deepcall
