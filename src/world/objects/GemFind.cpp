/*
 * Rolls for a gem and pays it out: TryFindGem raises the given chance by the leader's bonus, and a
 * hit goes to FindGem, which adds one gem and announces it.
 */
#include "world/objects/GemFind.hpp"

#include "core/DirectorMain.hpp"
#include "core/services/Logs.hpp"
#include "core/services/Sounds.hpp"
#include "core/state/GameData.hpp"
#include "creatures/CreatureStatus.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "creatures/overlays/Damages.hpp"
#include "engine/base/Random.hpp"

namespace Deepcall {

void FindGem(Vec2 pos_) {
    DirectorMain::Instance().pDamages->AddGemsGet(pos_);
    ++GameData::Instance().pGems;
    Feed("ジェムを発見した！");
    Sounds::Play(Master::Sound::Type::UIGemsGet);
}

void TryFindGem(Vec2 pos_, float chance_) {
    const Hero* leader = DirectorMain::Instance().pParty->GetLeader();
    // The bonus is a percentage of the chance itself: 50 turns 0.02 into 0.03. Without a leader
    // the chance stays as given.
    if (leader && leader->pStatus->pGemDropByDragon > 0)
        chance_ *= static_cast<float>(leader->pStatus->pGemDropByDragon) / 100 + 1;
    // A chance of 1 or more is a certain find.
    if (Random::Range(0.0f, 1.0f) <= chance_)
        FindGem(pos_);
}

} // namespace Deepcall
