#pragma once

#include "masterdata/Item.hpp"
#include "ui/widgets/AssetButton.hpp"

namespace Deepcall {

/// A line that offers one kind of item: a recipe, a seed or a dragon's ware.
struct GoodsLine : Component {
    Ref<Button> pButtonBack;
    Ref<AssetButton> pAssetButton;
    Ref<Text> pTextName;
    // Only in the lists that show them.
    Ref<Text> pTextPrice;
    Ref<Image> pImageGold;
    Ref<Image> pImageGem;
    Ref<Image> pImageCrop;

    /// Shows the kind's icon and name.
    void SetKind(Master::Item::Kind kind_);
};

/// One unit of a kind that nobody owns, for a detail pane to describe.
GameItem SampleOf(Master::Item::Kind kind_);

} // namespace Deepcall
