#pragma once

namespace Deepcall {

class CanvasControl;
class DirectorMain;

/// The HUD, the message window, the dialogs and the menus.
void BuildInterface(DirectorMain& director_);

// Its parts. Those that take the HUD need it to be built first.
namespace Layout {

void BuildHud(DirectorMain& director_);
void BuildShortcuts(CanvasControl& hud_);
void BuildTalk(DirectorMain& director_);
void BuildPickers(DirectorMain& director_);
void BuildSteppers(DirectorMain& director_);
void BuildItemScreens(DirectorMain& director_);
void BuildHeroScreens(DirectorMain& director_);
void BuildEquipScreens(CanvasControl& hud_);
void BuildMemoryBook(DirectorMain& director_);
void BuildQuestScreens(DirectorMain& director_);

} // namespace Layout

} // namespace Deepcall
