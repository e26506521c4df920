#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/Template.hpp"

#include <glm/vec3.hpp>

namespace Deepcall {

/// One entry of an effect sequence. The fold-out flags only keep the state of an editing view.
struct EffectData {
    bool m_bFoldoutOpen = true;
    float m_fTimeSec = 0; ///< When the effect starts.
    Template m_goEffect;
    bool m_bTransformFoldout = true;
    glm::vec3 m_goPos{0, 0, 0};
    glm::vec3 m_goRotation{0, 0, 0};
    glm::vec3 m_goScale{1, 1, 1};
    bool m_bSortingFoldout = true;
    int m_SortingLayerID = 0;
    int m_SortingOrder = 0;
};

} // namespace Deepcall
