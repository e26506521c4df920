/*
 * Tests the core services one at a time: fading, music, effects, camera shake, sprite loading and
 * sprite animation. The fixture builds them on a disabled director, so that no game runs
 * alongside, and the tests move time on with Step for exact frames or Wait for seconds. Errors
 * that a test provokes are collected with TakeErrors and compared word for word.
 */
#include "content/SceneCore.hpp"
#include "core/DirectorMain.hpp"
#include "core/services/EffectAutoDestroy.hpp"
#include "core/services/Effects.hpp"
#include "core/services/Fader.hpp"
#include "core/services/InputController.hpp"
#include "core/services/Musics.hpp"
#include "core/services/PositionShake.hpp"
#include "core/sprites/AtlasAnim.hpp"
#include "core/sprites/AtlasLoader.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/Tweens.hpp"
#include "support/StageTest.hpp"

namespace Deepcall::Testing {
namespace {

using testing::ElementsAre;

/// The core services alone, under a director that starts no game.
class ServiceTest : public StageTest {
protected:
    ServiceTest() {
        // Both switches serve the isolation: the director is disabled before the services are
        // built on it, and the input controller as soon as it exists.
        mDirector.SetEnabled(false);
        BuildCore(mDirector);
        mDirector.pInputController->SetEnabled(false);
    }

    static AtlasAnim& animation(std::vector<std::string> cells) {
        // The fields are filled in while the object is being built, so the animation has its atlas
        // and cells from the beginning. The recipe refers to the local list of cells and is
        // therefore used before this function returns.
        const Template recipe("Walker", [&](GameObject& object) {
            object.Add<SpriteRenderer>();
            auto& anim = object.Add<AtlasAnim>();
            anim.pAtlas = Assets::LoadAtlas("Images/Hero");
            anim.pImageName = "Fighter";
            anim.pCellNames = cells;
            anim.pInitialCellName = cells.front();
        });
        return *recipe.Instantiate().Get<AtlasAnim>();
    }

    std::vector<std::string> cellsShown(const AtlasAnim& anim, int frames) {
        std::vector<std::string> shown;
        // The step is in the loop's increment, so the first entry is what is shown before any
        // frame passes. The image name and its underscore are cut off: "Fighter_D1" loses 8
        // characters and gives "D1".
        for (int frame = 0; frame < frames; ++frame, Step())
            shown.push_back(anim.Object().Get<SpriteRenderer>()->pSprite->name.substr(anim.pImageName.size() + 1));
        return shown;
    }

    DirectorMain& mDirector = GameObject::Create("Director").Add<DirectorMain>();
};

TEST_F(ServiceTest, FadesCountFramesAndSwallowTouchesUntilEnded) {
    Fader& fader = *mDirector.pFader;
    // The frame count is 1 divided by the speed, rounded up: 1 / 0.3 is 3.33 and takes 4 frames, 1
    // / 0.08 is 12.5 and takes 13.
    for (const auto& [speed, frames] : {std::pair{0.3f, 4}, {0.08f, 13}, {0.04f, 25}, {0.02f, 50}, {0.01f, 100}}) {
        for (const auto fade : {&Fader::FadeIn, &Fader::FadeOut}) {
            int calls = 0;
            (fader.*fade)(
                speed, [&] { ++calls; }, Colors::Black);
            // Stopping one frame short and then taking one more pins the callback to an exact
            // frame.
            Step(frames - 1);
            EXPECT_EQ(calls, 0) << speed;
            Step();
            EXPECT_EQ(calls, 1) << speed;
        }
    }
    // The last fade has already called back, yet touches are still swallowed; finishing a fade
    // does not release them, FadeEnd does.
    EXPECT_TRUE(InputController::IsPointerOverUIObject({320, 500}));
    fader.FadeEnd();
    EXPECT_FALSE(InputController::IsPointerOverUIObject({320, 500}));
}

TEST_F(ServiceTest, APausedTuneStartsAgainAndAnotherReplacesIt) {
    Musics::Play(Master::Music::Type::Field);
    EXPECT_EQ(Music(), "Musics/MusicField");
    Musics::Pause();
    EXPECT_FALSE(mDirector.pMusics->pAudioSource->IsPlaying());
    // Asking for the tune that is already set must still start the sound again after a pause.
    Musics::Play(Master::Music::Type::Field);
    EXPECT_TRUE(mDirector.pMusics->pAudioSource->IsPlaying());
    Musics::Play(Master::Music::Type::Chaos);
    EXPECT_EQ(Music(), "Musics/MusicChaos");
}

TEST_F(ServiceTest, EffectsEndByThemselvesOrAreClearedWhereverTheyHang) {
    using enum Master::Effect::Type;
    Effects& effects = *mDirector.pEffects;
    // No template is registered yet, so nothing appears and an error is logged.
    EXPECT_FALSE(effects.Appear(Hit, {}));
    EXPECT_THAT(TakeErrors(), ElementsAre("**** error **** not found prefab : Prefabs/Effect/EffectHit"));

    Templates::Register("Prefabs/Effect/EffectHit", [](GameObject& object) { object.Add<EffectAutoDestroy>(0.5f); });
    // This effect has no timer, so it lasts until Clear. It is hung on the camera below, where
    // Clear has to find it too.
    Templates::Register("Prefabs/Effect/EffectMapIce", [](GameObject&) {});
    const Ref<GameObject> hit = effects.Appear(Hit, {3, 4});
    const Ref<GameObject> weather = effects.Appear(MapIce, {}, &mDirector.pCamera->Object());
    // The effect lives for 0.5 seconds: after 0.4 it is still there, and after 0.6 its reference
    // has become empty.
    Wait(0.4f);
    EXPECT_EQ(hit->Position(), Vec2(3, 4));
    Wait(0.2f);
    EXPECT_FALSE(hit);
    effects.Clear();
    Step();
    EXPECT_FALSE(weather);
}

TEST_F(ServiceTest, TheCameraComesToRestAfterOverlappingAndKilledShakes) {
    const GameObject& camera = mDirector.pCamera->Object();
    for (const bool killed : {false, true}) {
        mDirector.pPositionShake->Shake(0.5f, 1);
        Step(7);
        // The second shake begins while the first has moved the camera. Were the camera's place at
        // that moment taken as its resting place, it would come to rest beside the origin.
        mDirector.pPositionShake->Shake(1, 1);
        Step(7);
        // Makes sure that the camera is displaced when the tweens are killed, so that being at the
        // origin afterwards is a real return.
        EXPECT_NE(camera.Position(), Vec2());
        if (killed)
            Tweens::KillAll();
        else
            Wait(1);
        EXPECT_EQ(camera.Position(), Vec2());
    }
}

TEST_F(ServiceTest, TheDefaultImageStandsInForWhatIsMissing) {
    AtlasLoader& loader = *mDirector.pAtlasLoader;
    // With room for two sprites, the three names asked for below cannot all stay cached, so the
    // right sprite must also come back after one has been dropped.
    loader.pSpriteCacheNum = 2;
    for (const std::string cell : {"D1", "D2", "D1", "D3", "D2"})
        EXPECT_EQ(loader.Load("Hero", "Fighter", cell)->name, "Fighter_" + cell);
    // An empty atlas name gives the default image without an error, which is why three misses
    // leave just two messages.
    EXPECT_EQ(loader.Load("", "x"), loader.pDefaultImage);
    EXPECT_EQ(loader.Load("None", "x"), loader.pDefaultImage);
    EXPECT_EQ(loader.Load("Hero", "x", "y"), loader.pDefaultImage);
    EXPECT_THAT(TakeErrors(), ElementsAre("not found atlas file : None", "not found sprite [x_y] in atlas [Hero]"));
}

TEST_F(ServiceTest, AnAnimationNeverSkipsAFrameAndCallsBackOnce) {
    AtlasAnim& anim = animation({"D1", "D2", "D3"});
    // A thousandth of a second is far less than a frame, yet both cells get a frame of their own.
    anim.Play({"D3", "D2"}, {0.001f, 0.001f}, true);
    EXPECT_THAT(cellsShown(anim, 4), ElementsAre("D3", "D2", "D3", "D2"));

    int ends = 0;
    // One name is given with two times. The expected cells are still D3 and D2 from the call
    // before, now run through once with the last one held, and the new callback comes a single
    // time.
    anim.Play({"D1"}, {1, 1}, false, [&](AtlasAnim&) { ++ends; });
    EXPECT_THAT(cellsShown(anim, 4), ElementsAre("D3", "D2", "D2", "D2"));
    EXPECT_EQ(ends, 1);
}

TEST_F(ServiceTest, OneMissingCellBlanksTheWholeAnimation) {
    AtlasAnim& anim = animation({"D1", "Nowhere"});
    // D1 exists and is the only cell played, but the missing one in the animation's own list is
    // enough to leave the renderer without a sprite.
    anim.Play({"D1"}, {0.1f}, true);
    Wait(0.2f);
    EXPECT_FALSE(anim.Object().Get<SpriteRenderer>()->pSprite);
    EXPECT_THAT(TakeErrors(), ElementsAre("not found sprite [Fighter_Nowhere] in atlas"));
}

} // namespace
} // namespace Deepcall::Testing
