/*
 * Builds the whole interface by calling one builder per group of screens on the same director.
 */
#include "content/layouts/Interface.hpp"

#include "core/DirectorMain.hpp"

namespace Deepcall {

void BuildInterface(DirectorMain& director_) {
    using namespace Layout;
    // Must come first: it sets pCanvasControl, which is dereferenced for the shortcuts and the
    // equip screens.
    BuildHud(director_);
    BuildShortcuts(*director_.pCanvasControl);
    BuildTalk(director_);
    BuildPickers(director_);
    BuildSteppers(director_);
    BuildItemScreens(director_);
    BuildHeroScreens(director_);
    BuildEquipScreens(*director_.pCanvasControl);
    BuildMemoryBook(director_);
    BuildQuestScreens(director_);
}

} // namespace Deepcall
