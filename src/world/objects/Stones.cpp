/*
 * Places the stones that can be mined and pays out what one gives. Mining finds the stone by id,
 * then either breaks it, which throws its resource and perhaps a gem or a vein extra onto the
 * ground, or reaches into it as a dragon hole, which fills the bags directly. The stone's delegate
 * and its removal come last, and only after the payout went through.
 */
#include "world/objects/Stones.hpp"

#include "core/Chance.hpp"
#include "core/DirectorMain.hpp"
#include "core/services/Logs.hpp"
#include "core/services/Sounds.hpp"
#include "core/state/GameData.hpp"
#include "creatures/CreatureStatus.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "world/map/MapLoader.hpp"
#include "world/objects/Drops.hpp"
#include "world/objects/GemFind.hpp"

namespace Deepcall {
namespace {

using Resource = Master::Resource::Type;
using Sound = Master::Sound::Type;

constexpr float GemChance = 0.02f;

/// What the stones of a flame or ice map hold besides their own resource. Chances are per mille.
struct Vein {
    Resource rare;
    float rareChance;
    Resource common;
    float commonChance;
};

constexpr Vein FlameVein{Resource::SuperLavaStone, 10, Resource::LavaStone, 400};
constexpr Vein IceVein{Resource::SuperIceStone, 20, Resource::IceStone, 400};

// The rare draw comes first and takes only half the bonus; the common one is a fresh draw made
// when the first has failed. With a bonus of 5 percent on a flame map, the bounds are 10 + 25 = 35
// and 400 + 50 = 450 per mille.
std::optional<Resource> drawFromVein(const Vein& vein_, float bonus_percent_) {
    const float bonus = bonus_percent_ * 10;
    if (static_cast<float>(DrawPerMille()) < bonus * 0.5f + vein_.rareChance)
        return vein_.rare;
    if (static_cast<float>(DrawPerMille()) < bonus + vein_.commonChance)
        return vein_.common;
    return std::nullopt;
}

/// Answers false when the bags are full.
bool reachIntoHole(const Stone& hole_) {
    Logs& logs = *DirectorMain::Instance().pLogs;
    Sounds::Play(Sound::UIHarvest);
    // A result above 0 is taken to mean that the unit did not fit.
    if (GameItem::CreateWithResource(hole_.pType, 1, GameData::Instance().GetBagContainers()) > 0) {
        logs.CreateIfNone(Drop::BagsFullText);
        return false;
    }
    logs.Create("穴の中から" + GameItem::GetNameStatic(GameItem::Category::Resource, hole_.pType) + "を拾いあげた！");
    return true;
}

void breakStone(const Stone& stone_, const Hero& miner_) {
    const DirectorMain& director = DirectorMain::Instance();
    const Vec2 from = miner_.Object().Position();
    director.pDrops->AddResource(from, stone_.pType);
    Sounds::Play(stone_.pType == Resource::Iron ? Sound::UIMining : Sound::UIHarvest);
    TryFindGem(stone_.Object().Position(), GemChance);
    if (director.pIsNormalMap)
        return;
    if (const auto extra = drawFromVein(director.pIsFlameMap ? FlameVein : IceVein, miner_.pStatus->pRareMetalProbUp))
        director.pDrops->AddResource(from, *extra);
}

} // namespace

// The result is never null, and the camp and resource spawning rely on that when they set fields
// on it unchecked.
Stone* Stones::Add(Resource type_, Vec2 cell_) {
    Stone& stone = place(pPrefab, DirectorMain::Instance().pMapLoader->GetCellCenter(cell_));
    stone.Init(nextId(), type_);
    return &enlist(stone);
}

void Stones::Mining(std::int64_t id_) {
    const Hero* leader = DirectorMain::Instance().pParty->GetLeader();
    Stone* stone = find(id_);
    if (!leader || !stone)
        return;
    if (!stone->pIsDragonHole)
        breakStone(*stone, *leader);
    else if (!reachIntoHole(*stone))
        return;
    // With full bags the hole has returned above and stays to be tried again. The delegate is
    // handed the stone by reference, so it has to run before the removal.
    CallOnce(stone->pOnMiningDelegate, *stone);
    Remove(*stone);
}

} // namespace Deepcall
