/*
 * Builds the banner with the floor's name, a rule, and below it the news of a record with the gems
 * it earns. The parts are cut from the top of one box in that order, and FloorInfo gets pointers
 * to the texts, images and sparks so that it can fill and play them.
 */
#include "content/layouts/world/FloorBanner.hpp"

#include "content/layouts/kit/Kit.hpp"
#include "core/DirectorMain.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "world/floor/FloorInfo.hpp"

namespace Deepcall::Layout {
namespace {

constexpr Vec2 BannerSize{520, 190};
/// Below the line that names the leader's target, which a monster beside the stairs brings up on arrival.
constexpr float BannerTop = HudTopReach + Theme::Gap;
constexpr float TitleSize = 48;
constexpr float TitleHeight = 68;
constexpr float RuleHeight = 10;
constexpr Vec2 RewardSize{120, 44};

Text& outlined(Text& text_) {
    text_.pOutline = Theme::Outline;
    text_.pBold = true;
    return text_;
}

ParticleSettings recordSparks() {
    return {.frames = {Symbol("Star_On"), Symbol("Gem")},
            .randomFrame = true,
            .duration = 0.1f,
            .playOnAwake = false,
            .bursts = {{0, 24}},
            .lifetime = {0.7f, 1.3f},
            .speed = {2.5f, 5},
            .direction = {165, 375},
            .gravity = {0, -4},
            .size = {0.2f, 0.45f},
            .spin = {-240, 240},
            .colorOverLife = {{0.6f, Colors::White}, {1, Colors::White.WithAlpha(0)}}};
}

} // namespace

void BuildFloorBanner(DirectorMain& director_) {
    auto& banner = ScreenCanvas("FloorInfo", CanvasOrder::FloorBanner, false).Add<FloorInfo>();
    Box screen(banner);
    // The cut strip is thrown away; the call just moves the top edge down.
    screen.CutTop(BannerTop, 0);
    Box box = screen.At(Anchor::Top, BannerSize);
    banner.pTextFloor = &outlined(Label(box.CutTop(TitleHeight, 0), "", TitleSize, Theme::Plain, Anchor::Center));
    banner.pImageLine = &Rule(box.CutTop(RuleHeight));
    banner.pTextUpdateInfo =
        &outlined(Label(box.CutTop(RewardSize.y, 0), "最深記録を更新！", Theme::Large, Theme::Heading, Anchor::Center));

    // The title, rule and news take 68 + 10 + 44 = 122 of the banner's 190, plus the gap under the
    // rule, and the reward's 44 goes at the top of the rest.
    Box reward = box.At(Anchor::Top, RewardSize);
    // Created before the icon is cut off, so the sparks belong to the whole reward and not just to
    // the number.
    banner.pUpdateEffect = &reward.Create("Sparks").Add<ParticleSystem>(recordSparks());
    // A square of 44, which leaves 120 - 44 = 76 for the number.
    banner.pImageGems = &Icon(reward.CutLeft(RewardSize.y, 0), Symbol("Gem"));
    banner.pTextUpdateGems = &outlined(Label(reward, "", Theme::Large, Theme::Gems));
    director_.pFloorInfo = &banner;
}

} // namespace Deepcall::Layout
