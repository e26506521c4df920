/*
 * Checks when tweens start, finish, loop and call back, and that they land exactly on their end
 * values. Steps last a sixtieth of a second, so expected positions follow from step counts.
 * Callbacks made by note() append to a journal whose order is then compared. The last two tests
 * sample objects frame by frame to judge the shape of a movement and not just its end.
 */
#include "engine/tween/Tweens.hpp"
#include "support/StageTest.hpp"

namespace Deepcall::Testing {
namespace {

using testing::ElementsAre;

class TweenTest : public StageTest {
protected:
    Action note(const std::string& text) {
        return [this, text] { pJournal.push_back(text); };
    }

    Ref<GameObject> pObject = &GameObject::Create("Object");
    std::vector<std::string> pJournal;
};

TEST_F(TweenTest, AnAppendedItemWaitsForTheLongestJoinedOneAndReadsItsStartThen) {
    Tweens::Sequence(*pObject)
        .Append(Tweens::Move(*pObject, {4, 0}, 0.2f))
        .Join(Tweens::RotateBy(*pObject, 3000, 0.5f))
        .Append(Tweens::LocalMoveBy(*pObject, {0, 2}, 0.5f).SetEase(Ease::Linear))
        .OnComplete(note("done"));
    Step(6);
    // Six steps are 0.1 of 0.2 seconds, and out-quad gives 1 - 0.5 * 0.5 = 0.75 of the 4 units.
    EXPECT_NEAR(pObject->Position().x, 3, 1e-4f) << "out-quad is the default";
    Step(24);
    EXPECT_LT(Distance(pObject->Position(), {4, 0}), 1e-4f);
    // The angle is kept as 3000 and not wrapped into one turn.
    EXPECT_EQ(pObject->LocalRotation(), 3000);
    // The second item starts after the 0.5 seconds of the rotation, not the 0.2 of the move, so
    // the sequence ends on step 60. It reads its start then, which makes the end (4, 2).
    Step(29);
    EXPECT_TRUE(pJournal.empty());
    Step();
    EXPECT_EQ(pObject->Position(), Vec2(4, 2));
    EXPECT_THAT(pJournal, ElementsAre("done"));
}

TEST_F(TweenTest, CallbacksOfOneFrameRunInOrderAndMayDestroyTheOwner) {
    Tweens::Sequence(*pObject)
        .AppendCallback(note("a"))
        .Append(Tweens::Sequence(*pObject).AppendInterval(0.001f).AppendCallback(note("b")).SetLoops(2))
        .Append(Tweens::Scale(*pObject, 0, 0))
        .AppendCallback([this] { pObject->Destroy(); })
        .AppendCallback(note("c"))
        .AppendInterval(1)
        .AppendCallback(note("never"))
        .OnKill(note("killed"));
    Wait(2);
    // Two loops of 0.001 seconds and a scale of no length fit into one frame. "c" still runs there
    // after the owner is destroyed, but the one-second interval is never passed.
    EXPECT_THAT(pJournal, ElementsAre("a", "b", "b", "c", "killed"));
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(TweenTest, KillingAllFromACallbackCompletesNothingAndSparesTimers) {
    Tween sequence =
        Tweens::Sequence(*pObject).AppendCallback(Tweens::KillAll).AppendCallback(note("never")).OnKill(note("killed"));
    // Even a tween of zero length is killed before it applies, so neither its end position nor its
    // callback shows.
    Tweens::Move(*pObject, {1, 1}, 0).OnComplete(note("never"));
    Tweens::Timer(*pObject, 0.1f, note("timer"));
    Wait(1);
    // Killing a finished sequence again must not note "killed" twice, and killing an empty Tween
    // does nothing.
    sequence.Kill();
    Tween().Kill();
    EXPECT_THAT(pJournal, ElementsAre("killed", "timer"));
    EXPECT_EQ(pObject->Position(), Vec2(0, 0));
}

TEST_F(TweenTest, AnItemWhoseTargetIsGoneStillTakesItsTime) {
    GameObject& other = GameObject::Create("Other");
    Tweens::Sequence(*pObject).Append(Tweens::Move(other, {1, 1}, 1)).AppendCallback(note("on time"));
    // The target goes before the first step, yet the callback still waits the full second, until
    // step 60.
    other.Destroy();
    Step(59);
    EXPECT_TRUE(pJournal.empty());
    Step();
    EXPECT_THAT(pJournal, ElementsAre("on time"));
}

TEST_F(TweenTest, AnEndlessLoopGoesBackAndForthAtTheEndOfASequence) {
    const Tween sequence = Tweens::Sequence(*pObject).AppendInterval(1).Append(
        Tweens::LocalMoveX(*pObject, 1, 1).SetEase(Ease::Linear).SetLoops(Tween::Forever, Loop::BackAndForth));
    Wait(10.25f);
    // After the interval 9.25 seconds remain. Nine whole legs end at 1, so the tenth is a quarter
    // of the way back: 1 - 0.25 = 0.75.
    EXPECT_NEAR(pObject->Position().x, 0.75f, 1e-3f);
    EXPECT_TRUE(sequence.IsPlaying());
}

TEST_F(TweenTest, CurvesLeaveTheStraightLineAndEndExactly) {
    struct Case {
        std::function<Tween(GameObject&)> start;
        Vec2 end;
    };
    const std::vector<Case> cases{
        {[](GameObject& o) {
             return Tweens::Path(o, {{0, 0}, {1, 1}, {2, 0}}, 1);
         },
         {2, 0}},
        {[](GameObject& o) {
             return Tweens::Jump(o, {2, 0}, 1, 1, 1);
         },
         {2, 0}},
        {[](GameObject& o) { return Tweens::Shake(o, 1, 2); }, {0, 0}},
    };
    for (const Case& test : cases) {
        GameObject& object = GameObject::Create("Mover");
        float farthest = 0;
        for (const Tween tween = test.start(object); tween.IsPlaying(); Step())
            farthest = std::max(farthest, std::abs(object.Position().y));
        // Start and end both lie at y 0, so a straight movement would never leave it. The bound
        // stays below 1 because frames may miss the very peak.
        EXPECT_GT(farthest, 0.9f);
        EXPECT_EQ(object.Position(), test.end);
    }
}

TEST_F(TweenTest, AScaleShakeTurnsAboutAtItsVibratoAndFadesOutToItsStart) {
    constexpr Vec2 Rest{2, 3};
    constexpr float Seconds = 5;
    constexpr int Vibrato = 2;
    constexpr float Strength = 0.5f;
    // Two swings a second for 5 seconds make 10.
    constexpr int Swings = static_cast<int>(Vibrato * Seconds);
    for (const float randomness : {0.0f, 90.0f}) {
        SCOPED_TRACE(randomness);
        GameObject& object = GameObject::Create("Bomb");
        object.SetLocalScale(Rest);
        // The farthest points of each swing, found as the frames pass.
        std::vector<Vec2> turns;
        Vec2 before = Rest;
        Vec2 last = Rest;
        for (const Tween tween = Tweens::ShakeScale(object, Seconds, Strength, Vibrato, randomness); tween.IsPlaying();
             Step()) {
            const Vec2 now = object.LocalScale();
            // A turn is a frame farther from rest than both its neighbours, so it is recognised
            // one frame late.
            if (Distance(last, Rest) > Distance(before, Rest) && Distance(last, Rest) > Distance(now, Rest))
                turns.push_back(last - Rest);
            before = std::exchange(last, now);
        }
        EXPECT_EQ(object.LocalScale(), Rest);
        EXPECT_EQ(object.LocalPosition(), Vec2(0, 0));

        // Every swing but the last, which comes home, ends at a turn; each reaches a tenth of the way less far.
        ASSERT_EQ(std::ssize(turns), Swings - 1);
        float straightest = 180;
        // The count asserted above keeps the index in range. Expected lengths fall from 0.5 at
        // turn 0 to 0.5 * 2 / 10 = 0.1 at turn 8. The clamp keeps rounding from handing acos a
        // value outside its domain.
        for (int turn = 0; turn < Swings - 1; ++turn) {
            EXPECT_NEAR(Length(turns[turn]), Strength * static_cast<float>(Swings - turn) / Swings, 0.025f) << turn;
            if (turn == 0)
                continue;
            // Each swing heads back the way it came, straying from it by no more than the randomness in degrees.
            const float between =
                Degrees(std::acos(std::clamp(Dot(Normalized(turns[turn]), Normalized(turns[turn - 1])), -1.0f, 1.0f)));
            // Going straight back gives 180 degrees; a randomness of 90 allows down to 89, one
            // degree being tolerance.
            EXPECT_GE(between, 180 - randomness - 1) << turn;
            straightest = std::min(straightest, between);
        }
        if (randomness == 0)
            EXPECT_NEAR(straightest, 180, 1);
        else
            EXPECT_LT(straightest, 170) << "the randomness is in degrees";
    }
}

} // namespace
} // namespace Deepcall::Testing
