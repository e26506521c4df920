#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"

namespace Engine {
class Text;
}

namespace Deepcall {

class AssetButton;
class CellCursor;

/// The edit mode's panel for one placed item, from which it is taken back into a bag.
class CanvasModeEditDetail : public Component {
public:
    Ref<CellCursor> pImageCursor;
    Ref<AssetButton> pAssetButton;
    Ref<Text> pTextName;

    void Show(std::int64_t item_id_);
    void Hide();
    void OnClickClose();
    void OnClickCollect();

private:
    void refresh();

    std::int64_t mItemId = 0;
};

} // namespace Deepcall
