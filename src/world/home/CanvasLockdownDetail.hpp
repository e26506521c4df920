#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

class CellCursor;

/// The normal view's panel that describes a placed item and can take it back into a bag.
class CanvasLockdownDetail : public Component {
public:
    Ref<GameObject> pDetailPanel; ///< Holds an `ItemDetail`.
    Ref<CellCursor> pCursor;

    void Show(std::int64_t item_id_);
    void Hide(bool with_sound_ = false);
    void ToUpPosition();
    void ToDownPosition();
    void OnClickRemove();

    void Update() override;

private:
    std::int64_t mItemId = 0;
};

} // namespace Deepcall
