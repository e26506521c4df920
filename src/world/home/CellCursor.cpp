/*
 * Keeps a screen-space cursor over one map cell by projecting the cell's centre through the camera
 * again on each `LateUpdate`.
 */
#include "world/home/CellCursor.hpp"

#include "core/DirectorMain.hpp"
#include "engine/render/Camera.hpp"
#include "world/map/MapLoader.hpp"

namespace Deepcall {

void CellCursor::ShowAt(Vec2 cell_) {
    mCell = cell_;
    if (!Object().IsActiveSelf())
        MoveTo({});
    // Moves it now, so that it is not seen at its old place first.
    LateUpdate();
}

void CellCursor::SetTint(Color color_) {
    // Each part keeps its own alpha and takes only the tint's colour.
    for (Image* part : {pImage, pFill})
        part->pColor = color_.WithAlpha(part->pColor.a);
}

void CellCursor::LateUpdate() {
    const DirectorMain& director = DirectorMain::Instance();
    Object().SetPosition(director.pCamera->WorldToScreen(director.pMapLoader->GetCellCenter(mCell)));
}

} // namespace Deepcall
