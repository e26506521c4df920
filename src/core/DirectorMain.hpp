#pragma once

#include "core/director/SceneReferences.hpp"
#include "core/director/StairLock.hpp"
#include "engine/base/Callback.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/tween/Tween.hpp"
#include "masterdata/Avatar.hpp"
#include "masterdata/Enemy.hpp"
#include "masterdata/Music.hpp"

namespace Deepcall {

class Enemy;
class ServerLink;

/// Holds the running game together: it starts the game, changes the map, steps the world's clocks and owns the pause
/// counter. Everything in the scene is reached through it.
class DirectorMain : public Component, public SceneReferences {
public:
    using JumpMapDelegate = Action;

    static constexpr std::string_view ObjectName = "Director";

    static DirectorMain& Instance();

    DirectorMain();
    ~DirectorMain() override;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    /// Set only for the debug start, and forgotten once that has run.
    Ref<Tester> pTester;

    // What the map being entered is populated with. The floor's entry events decide.
    bool pSpawnEnemies = false;
    bool pSpawnStones = false;
    bool pSpawnTreasures = false;

    bool pIsNormalMap = true;
    bool pIsFlameMap = false;
    bool pIsIceMap = false;

    // Whose home is shown, when it is not the player's own.
    bool pIsOtherMap = false;
    std::int64_t pOtherMapId = 0;
    Master::Avatar::Type pOtherMapAvatar{};
    std::string pOtherMapName;

    // The pause counter: whoever stops the world raises it, and lowers it once when done.

    void Pause() { ++mPauseCnt; }
    void Resume() { mPauseCnt = std::max(mPauseCnt - 1, 0); }
    bool isPause() const { return mPauseCnt > 0; }
    int GetPauseCount() const { return mPauseCnt; }

    // Stair locks. Every change of map lifts them.

    void FloorDownLock(std::string msg_) { mFloorDownLock.Lock(std::move(msg_)); }
    void FloorDownUnlock() { mFloorDownLock.Unlock(); }
    bool IsFloorDownLocked() const { return mFloorDownLock.IsLocked(); }
    std::optional<std::string> GetFloorDownLockMessage() const { return mFloorDownLock.GetMessage(); }
    void FloorUpLock(std::string msg_) { mFloorUpLock.Lock(std::move(msg_)); }
    void FloorUpUnlock() { mFloorUpLock.Unlock(); }
    bool IsFloorUpLocked() const { return mFloorUpLock.IsLocked(); }
    std::optional<std::string> GetFloorUpLockMessage() const { return mFloorUpLock.GetMessage(); }

    // Changing the map

    /// Takes the party to a cell of a floor; the caller sets `GameData::pFloor` first. It kills every tween, and
    /// without `in_fade_` clears the old map before it returns. The callback runs once the new map is revealed and
    /// populated. A call during a change takes that change over, and both callbacks run. With no living hero nothing
    /// happens.
    void JumpMap(int floor_no_, int xloc_, int yloc_, bool in_fade_, bool out_fade_,
                 JumpMapDelegate complete_callback_ = {});
    bool IsChangingMap() const { return mMapChange.underWay; }
    /// The cell to which the change under way takes the party.
    Vec2 GetArrivalCell() const { return Vec2(mMapChange.x, mMapChange.y); }
    /// Fetches another player's home and shows it, until the next `JumpMap`.
    void JumpOtherWorld(std::int64_t user_id_, std::string user_name_, Master::Avatar::Type user_avatar_);
    /// Loads a dungeon floor's map, lights it and puts the party on the cell. For `JumpMap` and the debug start.
    void LoadDungeon(int floor_no_, int xloc_, int yloc_);

    // Camera and light

    /// To a placed item that is looked at, and back.
    static constexpr float CameraGlideSeconds = 0.5f;

    /// Glides to a world point and stays there; the zero point goes back to following the leader.
    void CameraLookup(Vec2 vec_, float duration_);
    void SetVerusituLook(bool on_) { mVerusituLook = on_; }
    /// Turns a map cell into the world point of its lower left corner, and back.
    Vec2 ReverseYPos(Vec2 pos_) const;
    Vec2 GetScreenTopLeft() const;
    Vec2 GetScreenBottomRight() const;
    void adjustLight();

    // Staged encounters (world/spawn)

    void AppearRareBattle(Master::Enemy::Type type_, Vec2 pos_, int level_);
    void AppearSpecialBattle(Master::Enemy::Type type_, Vec2 pos_, int level_);
    void AppearRareBattleFake(Vec2 pos_);
    void AppearSpecialBattleFake(Vec2 pos_);

private:
    struct MapChange {
        bool underWay = false;
        int floor = 0;
        int x = 0;
        int y = 0;
        bool reveals = false;
        std::vector<JumpMapDelegate> callbacks;
    };

    // director/StartUp.cpp
    void resumeGame();
    void beginNewGame();
    void createFirstHero();
    void finishStartUp();
    void showParty(bool shown_);
    void showOverlays(bool shown_);

    // director/MapChange.cpp
    void jumpMapCore();
    void completeMapChange(bool ordinary_);
    void populate();
    void presentMap(int floor_no_);
    Master::Music::Type chooseMusic(int floor_no_) const;

    // director/MapLoading.cpp
    void clearMap();
    void loadTreasureRoom(int xloc_, int yloc_);
    void loadDungeonFloor(int floor_no_, int xloc_, int yloc_);
    void loadHome(int xloc_, int yloc_);
    void loadHomeGround();
    void setMapType(bool flame_, bool ice_);
    bool isStair(int xloc_, int yloc_) const;
    void placeParty(int xloc_, int yloc_);
    void reloadResidents();
    void reviveFirstHero();

    // director/Camera.cpp
    Vec2 getCameraTarget() const;
    Vec2 getCameraOffset(const RectTransform& top_band_) const;
    void adjustOrder();

    // director/Clocks.cpp
    void updateFieldTime();
    void udpateSpawnCoolTime();
    void updateBlacksmithCoolTime();
    void updateSpawnUp();

    // director/Visit.cpp
    void updateVisit();
    void buildOtherMap();

    // Population (world/spawn)
    void spawnTrees();
    void spawnEnemies();
    void spawnEnemiesTreasureRoom();
    void spawnStones();
    void spawnTreasures();
    void spawnTreasuresTreasureRoom();
    void spawnCamp();

    // world/spawn/Encounters.cpp
    bool isInEncounter() const { return mIsRareBattle || mIsSpecialBattle; }
    void drawEncounter(const Enemy& dead_, int level_, int spawn_up_);
    void continueRareChain(Vec2 pos_, int level_);
    void continueSpecialChain(Vec2 pos_, int level_);
    void calmDown();
    void resumeFloorMusic();

    int mPauseCnt = 0;
    StairLock mFloorDownLock;
    StairLock mFloorUpLock;
    MapChange mMapChange;
    std::unique_ptr<ServerLink> mServerLink;

    Vec2 mCameraLookup{}; ///< The zero point means none.
    Tween mCameraMove;
    /// The glide has ended this frame: its end is shown before the follow takes over.
    bool mCameraMoveEnded = false;
    bool mVerusituLook = false;

    bool mIsRareBattle = false;
    bool mIsSpecialBattle = false;
    int mRareBattleRate = 0;
    int mSpecialBattleRate = 0;
    Master::Enemy::Type mRareEnemyType{};
    Master::Enemy::Type mSpecialEnemyType{};
};

} // namespace Deepcall
