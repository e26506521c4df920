/*
 * Plays the quakes that announce an encounter and then hands over to a callback. StageEncounter
 * draws how truthful the glow is and how many stages follow, then queues everything on one tween
 * sequence and returns at once. The queued callbacks therefore carry copies of what they need. The
 * last one removes the glow, shows the heroes' verdict, restores the music and runs the caller's
 * action.
 */
#include "world/spawn/Staging.hpp"

#include "core/Chance.hpp"
#include "core/DirectorMain.hpp"
#include "core/services/Effects.hpp"
#include "core/services/Musics.hpp"
#include "core/services/PositionShake.hpp"
#include "core/services/Sounds.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "creatures/overlays/Balloon.hpp"
#include "engine/tween/Tweens.hpp"

#include <span>

namespace Deepcall {
namespace {

using Effect = Master::Effect::Type;
using Sound = Master::Sound::Type;
using Heroes = std::vector<Ref<Hero>>;

constexpr float LeadInSeconds = 1;
constexpr int TellingGlowPercent = 80;

// `seconds` is the wait from the start of this stage to the next step, and has to cover the shake.
// With the lead-in of 1 second, the stages end after 1 + 4 = 5, 5 + 5 = 10 and 10 + 8 = 18
// seconds.
struct Stage {
    float shakeSeconds;
    float magnitude;
    Effect rocks;
    bool inMiddle;
    bool atSides;
    Sound sound;
    float seconds;
};

// clang-format off
constexpr Stage Stages[]{
    {0.5f, 0.05f, Effect::FallRockchips,  true,  false, Sound::BattleRareQuake1, 4},
    {2.5f, 0.1f,  Effect::FallRockchips2, false, true,  Sound::BattleRareQuake2, 5},
    {4.5f, 0.2f,  Effect::FallRockchips3, true,  true,  Sound::BattleRareQuake3, 8},
};

/// How many of the stages are played, by omen.
constexpr Threshold<int> StageCounts[][3]{
    {{80, 1}, {95, 2}, {100, 3}},
    {{40, 3}, {60, 2}, {100, 1}},
    {{70, 1}, {90, 2}, {100, 3}},
    {{70, 3}, {90, 2}, {100, 1}},
};
// clang-format on

void quake(const Stage& stage_, Vec2 top_left_, Vec2 top_right_) {
    const DirectorMain& director = DirectorMain::Instance();
    director.pPositionShake->Shake(stage_.shakeSeconds, stage_.magnitude);
    if (stage_.inMiddle)
        director.pEffects->Appear(stage_.rocks, Lerp(top_left_, top_right_, 0.5f));
    if (stage_.atSides) {
        director.pEffects->Appear(stage_.rocks, top_left_);
        director.pEffects->Appear(stage_.rocks, top_right_);
    }
    Sounds::Play(stage_.sound);
}

void react(const Heroes& heroes_, Balloon::Type balloon_) {
    // The list was copied when the staging began, so a hero may have been destroyed by the time
    // this runs.
    for (const Ref<Hero>& hero : heroes_) {
        if (hero && !hero->IsDestroyed())
            hero->AppearBalloon(balloon_);
    }
}

} // namespace

void StageEncounter(Omen omen_, Vec2 pos_, Action end_) {
    DirectorMain& director = DirectorMain::Instance();
    const bool real = omen_ == Omen::Rare || omen_ == Omen::Special;
    const auto& party = director.pParty->GetHeroList();
    const Heroes heroes(party.begin(), party.end());
    const Vec2 topLeft = director.GetScreenTopLeft();
    const Vec2 topRight{director.GetScreenBottomRight().x, topLeft.y};

    Musics::VolumeHalf();
    // The glow tells the truth when the roll succeeds and lies when it fails. A failed roll on a
    // fake gives false == false, so the fake gets the special glow.
    const bool looksReal = RollsWholeUnder(TellingGlowPercent) == real;
    const Ref<GameObject> glow =
        director.pEffects->Appear(looksReal ? Effect::SummonSpecial : Effect::SummonRare, pos_);
    // The omen's number picks the row, so the rows must keep the order of Omen. A rare fake mostly
    // stops after one stage, while a real rare one has its largest share at three.
    const int stageCount = DrawFrom(StageCounts[static_cast<int>(omen_)]);

    Tween sequence = Tweens::Sequence(director).AppendInterval(LeadInSeconds);
    for (const Stage& stage : std::span(Stages).first(stageCount)) {
        sequence.AppendCallback([=] { quake(stage, topLeft, topRight); });
        // The span looks into Stages itself, so comparing addresses finds the first stage, and the
        // heroes wonder just once.
        if (&stage == Stages)
            sequence.AppendCallback([heroes] { react(heroes, Balloon::Type::Quest); });
        sequence.AppendInterval(stage.seconds);
    }
    sequence.AppendCallback([=, end = std::move(end_)] {
        if (glow)
            glow->Destroy();
        react(heroes, real ? Balloon::Type::Exclamation : Balloon::Type::Dots);
        Musics::VolumeFull();
        end();
    });
}

} // namespace Deepcall
