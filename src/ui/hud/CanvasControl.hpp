#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Deepcall {

/// The field HUD.
class CanvasControl : public Component {
public:
    enum class ViewMode { Normal, NormalDetail, Edit, EditDetail, OtherMap };

    Ref<RectTransform> pRectTransform;
    Ref<RectTransform> pShortcutRectTransform;

    ViewMode GetViewMode() const;
    void SetViewMode(ViewMode mode_, std::int64_t item_id_);
    void InitButtons();
    void RefreshShortcuts();
    void ForceRedrawMiniHeroes();
    void ResetBattleUI();
};

} // namespace Deepcall
