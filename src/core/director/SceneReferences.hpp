/*
 * Gathers the scene objects that the director's methods work through, so that clearing, loading,
 * lighting and presenting a map all reach the same instances. The classes are only declared here,
 * which keeps their headers out of whatever includes this one; code that calls into a class has to
 * include its header itself.
 */
#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Template.hpp"

namespace Engine {
// Declared in the namespace that defines them. The same names declared inside Deepcall would be
// different types.
class Camera;
class Light;
class RectTransform;
} // namespace Engine

namespace Deepcall {

class AdController;
class AtlasLoader;
class CanvasAdBoard;
class CanvasAlchemy;
class CanvasAvatarSelector;
class CanvasBagSeller;
class CanvasCarpenter;
class CanvasControl;
class CanvasCooking;
class CanvasDragonPower;
class CanvasDragonShop;
class CanvasEnhance;
class CanvasFarmCollect;
class CanvasFarmPlant;
class CanvasGraveSelector;
class CanvasHeroEmploy;
class CanvasInputName;
class CanvasItemDetail;
class CanvasItemExchanger;
class CanvasItemSelector;
class CanvasLockdownDetail;
class CanvasMemoryBook;
class CanvasModeEdit;
class CanvasModeEditDetail;
class CanvasPriceTrash;
class CanvasQuestBoard;
class CanvasQuestBoardMenu;
class CanvasQuestReceived;
class CanvasSeller;
class CanvasSettingNum;
class CanvasSettingPrice;
class CanvasShopkeeper;
class CanvasSoulSelector;
class CanvasStoneSelect;
class CanvasTalk;
class CanvasTrans;
class Damages;
class Drops;
class Effects;
class Enemies;
class Fader;
class FieldTrees;
class FloorEvents;
class FloorInfo;
class Gages;
class InputController;
class Levels;
class Lockdowns;
class Logs;
class MapLoader;
class Musics;
class Npcs;
class Party;
class PositionShake;
class Skills;
class Sounds;
class Stones;
// Needed by the director's pTester, not by the struct below.
class Tester;
class TileLights;
class Treasures;
class Weapons;

/// The director's way into the scene. Filled in while the scene is built and never changed afterwards.
struct SceneReferences {
    Ref<Camera> pCamera;
    // LateUpdate keeps it on the camera's target, and adjustLight sets its strength and range. It
    // is switched off with the party during the opening.
    Ref<Light> pLightMain;
    Ref<GameObject> pFieldGrass; ///< Shown on the home map only.

    Ref<InputController> pInputController;
    // Can be empty: JumpMap then refuses to start, and start-up creates the first hero.
    Ref<Party> pParty;
    Ref<Enemies> pEnemies;
    // Switched on and off together with pLevels by showOverlays, so that neither shows during a
    // change of map.
    Ref<Gages> pGages;
    Ref<Levels> pLevels;
    Ref<Weapons> pWeapons;
    // Emptied by clearMap on each change of map, like the enemies, weapons, stones and treasures.
    Ref<Drops> pDrops;
    Ref<Logs> pLogs;
    Ref<Damages> pDamages;
    // Beyond loading, it supplies the map's size, which the row conversion and the camera's limits
    // at home depend on. Both are valid only for the map loaded last.
    Ref<MapLoader> pMapLoader;
    // Its completion callbacks carry a change of map from one stage to the next.
    Ref<Fader> pFader;
    Ref<Effects> pEffects;
    Ref<Skills> pSkills;
    // Not emptied by clearMap but reloaded after the new map is in place, as are the lockdowns.
    Ref<Npcs> pNpcs;
    Ref<FloorEvents> pFloorEvents;
    Ref<Stones> pStones;
    Ref<FieldTrees> pFieldTrees;
    Ref<Lockdowns> pLockdowns;
    Ref<Treasures> pTreasures;
    Ref<PositionShake> pPositionShake;
    Ref<TileLights> pTileLights;
    Ref<Sounds> pSounds;
    Ref<Musics> pMusics;
    // Hidden by clearMap and shown again for dungeon floors and the treasure room. At home it
    // stays hidden.
    Ref<FloorInfo> pFloorInfo;
    Ref<AtlasLoader> pAtlasLoader;
    Ref<AdController> pAdController;

    Ref<CanvasTalk> pCanvasTalk;
    // Inactive from Start until a new game begins or a resumed one has finished loading.
    Ref<CanvasControl> pCanvasControl;
    Ref<CanvasInputName> pCanvasInputName;
    Ref<CanvasShopkeeper> pCanvasShopkeeper;
    Ref<CanvasItemSelector> pCanvasItemSelector;
    Ref<CanvasSettingPrice> pCanvasSettingPrice;
    Ref<CanvasAdBoard> pCanvasAdBoard;
    Ref<CanvasCarpenter> pCanvasCarpenter;
    Ref<CanvasModeEdit> pCanvasModeEdit;
    Ref<CanvasModeEditDetail> pCanvasModeEditDetail;
    Ref<CanvasLockdownDetail> pCanvasLockdownDetail;
    Ref<CanvasItemExchanger> pCanvasItemExchanger;
    Ref<CanvasTrans> pCanvasTrans;
    Ref<CanvasSettingNum> pCanvasSettingNum;
    Ref<CanvasHeroEmploy> pCanvasHeroEmploy;
    Ref<CanvasAlchemy> pCanvasAlchemy;
    Ref<CanvasItemDetail> pCanvasItemDetail;
    Ref<CanvasEnhance> pCanvasEnhance;
    Ref<CanvasGraveSelector> pCanvasGraveSelector;
    Ref<CanvasSoulSelector> pCanvasSoulSelector;
    Ref<CanvasSeller> pCanvasSeller;
    Ref<CanvasFarmPlant> pCanvasFarmPlant;
    Ref<CanvasFarmCollect> pCanvasFarmCollect;
    Ref<CanvasCooking> pCanvasCooking;
    Ref<CanvasBagSeller> pCanvasBagSeller;
    Ref<CanvasStoneSelect> pCanvasStoneSelect;
    Ref<CanvasAvatarSelector> pCanvasAvatarSelector;
    Ref<CanvasMemoryBook> pCanvasMemoryBook;
    Ref<CanvasPriceTrash> pCanvasPriceTrash;
    Ref<CanvasDragonPower> pCanvasDragonPower;
    Ref<CanvasDragonShop> pCanvasDragonShop;
    Ref<CanvasQuestBoardMenu> pCanvasQuestBoardMenu;
    Ref<CanvasQuestBoard> pCanvasQuestBoard;
    Ref<CanvasQuestReceived> pCanvasQuestReceived;

    // The HUD's bands. The camera centres its target between the look position and the bottom band.
    Ref<RectTransform> pGraySheetTop;
    // Half the difference in height shifts the camera: with 200 pixels above and 300 here, its
    // centre drops by 50 pixels, and the target appears that much higher on the screen.
    Ref<RectTransform> pGraySheetBottom;
    Ref<RectTransform> pLookPosition;

    Template pPrefabBalloon;
    Template pPrefabArmorBreakIcon;
    Template pGrowedPlant; ///< A ripe crop: one sprite renderer.
};

} // namespace Deepcall
