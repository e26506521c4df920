/*
 * Lets an enemy call a monster to its side. An effect marks a cell near the summoner, and three
 * seconds later the monster is added there and bound to its summoner. The binding runs both ways:
 * the summoner lists its children so that they leave with it, and a dying child takes itself off
 * the list.
 */
#include "creatures/enemies/Enemy.hpp"

#include "core/DirectorMain.hpp"
#include "core/Layers.hpp"
#include "core/services/AppUtility.hpp"
#include "core/services/Effects.hpp"
#include "creatures/enemies/Enemies.hpp"
#include "engine/tween/Tweens.hpp"

namespace Deepcall {
namespace {

constexpr float SummonSeconds = 3;
constexpr int NearestRing = 2;
constexpr int FarthestRing = 4;

constexpr Vec2 Tall{0.6f, 1.5f};
constexpr Vec2 Flat{1.4f, 0.5f};
constexpr Vec2 Flatter{1.3f, 0.4f};
constexpr Vec2 Slim{0.8f, 1.2f};
constexpr Vec2 Upright{1, 1};
constexpr int Quivers = 22;

} // namespace

void Enemy::ExecSummon() {
    if (!IsAlive())
        return;
    const DirectorMain& director = DirectorMain::Instance();
    // The spot is picked now and captured below, so the monster arrives where the effect was shown
    // even if the summoner has moved on.
    const Vec2 spot =
        AppUtility::CalcRandumGrid(GetFootPos(), NearestRing, FarthestRing, Mask::Wall | Mask::Hero | Mask::Enemy);
    director.pEffects->Appear(Master::Effect::Type::SummonEnemy, spot);

    // The manager owns the call: a summoning that has begun is completed even if the summoner is gone by then.
    Tweens::DelayedCall(*director.pEnemies, SummonSeconds,
                        [summoner = Ref(this), type = mSummonModel, level = pStatusBase->pLevel, spot] {
                            const DirectorMain& main = DirectorMain::Instance();
                            // `Add` may give no monster, and then there is nothing to bind. If the
                            // summoner is gone, its reference is empty and `serve` receives null.
                            if (Enemy* child =
                                    main.pEnemies->Add(type, main.ReverseYPos(spot), level, false, false, false))
                                child->serve(summoner);
                        });

    setActionCoolTime(pAttackCoolTime + SummonSeconds);
    if (GetType() == Type::Bigpudy) {
        squash();
    } else if (GetType() != Type::FreshWall) {
        // These types wait the 3 seconds of the summoning a second time, on top of the cool time
        // just set, and return to their attack animation when the monster arrives.
        AddActionCoolTime(SummonSeconds);
        Tweens::DelayedCall(*this, SummonSeconds, [this] {
            if (IsAlive())
                PlayAnim(AnimType::Attack, true);
        });
    }
}

void Enemy::serve(Enemy* summoner_) {
    // Set before the null check, so a monster whose summoner has vanished still counts as
    // summoned, and `Hit` gives no loot or experience for it.
    mIsSummon = true;
    if (!summoner_)
        return;
    summoner_->mSummonChildren.emplace_back(this);
    // Keeps the summoner's list free of dead children, which `settleDeath` would otherwise try to
    // remove again. The summoner is held as a `Ref` because it may go first.
    pOnDeadDelegate = [summoner = Ref(summoner_)](Enemy& child) {
        if (summoner)
            std::erase(summoner->mSummonChildren, &child);
    };
}

void Enemy::squash() {
    // The steps run one after another: 0.4 seconds to flatten, 22 quivers of 0.1 seconds each, and
    // 0.8 to recover, 3.4 in all. The last scale must be `Upright`, or the body would stay
    // deformed.
    Tween sequence = Tweens::Sequence(*this);
    const auto shape = [&](std::initializer_list<Vec2> scales, float seconds) {
        for (const Vec2& scale : scales)
            sequence.Append(Tweens::Scale(Object(), scale, seconds));
    };
    shape({Tall, Flat}, 0.2f);
    for (int quiver = 0; quiver < Quivers; ++quiver)
        shape({Flatter, Flat}, 0.05f);
    shape({Tall, Flat, Slim, Upright}, 0.2f);
}

} // namespace Deepcall
