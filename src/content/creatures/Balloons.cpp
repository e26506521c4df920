/*
 * Builds the balloon that shows an emote in a bubble. The object holds a chain of children: a
 * background that the Balloon component keeps hold of, the bubble picture under it, and under that
 * a puppet carrying the emote animations. The animations are short lists of bones made by two
 * helpers, with key times given as shares of a round. Their names come from Balloon::AnimNames,
 * which ties an emote type to its animation.
 */
#include "content/creatures/Creatures.hpp"

#include "core/Layers.hpp"
#include "creatures/overlays/Balloon.hpp"
#include "creatures/overlays/Puppet.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/base/Screen.hpp"

namespace Deepcall {
namespace {

using Bone = Puppet::Bone;
using Type = Balloon::Type;

/// From the tip of the tail to the middle of the bubble, in art pixels.
constexpr Vec2 BubbleCenter{0, 14};

// The prefix is added here, so the table below names its pictures without it: "Dot" loads
// "Balloon_Dot".
const Sprite* art(std::string_view name_) {
    return Assets::LoadSprite("Effect", std::string("Balloon_") += name_);
}

/// Goes to the other pose and back.
Bone sway(std::string_view name_, Puppet::Pose rest_, Puppet::Pose other_) {
    // The closing key repeats the resting pose, so the end of a round matches its start.
    Puppet::Pose back = rest_;
    other_.at = 0.5f;
    back.at = 1;
    return {art(name_), {rest_, other_, back}};
}

/// Appears at that share of the round, and stays to its end.
Bone appear(std::string_view name_, Vec2 offset_, float at_) {
    // The last value climbs from 0 to 1 within a twentieth of the round: with at_ = 0.3 it starts
    // at 0.3 and is complete at 0.35.
    return {art(name_), {{at_, offset_, 0}, {at_ + 0.05f, offset_, 1}}};
}

std::vector<Puppet::Animation> emotes() {
    const auto name = [](Type type) { return Balloon::AnimNames[type]; };
    // clang-format off
    return {
        {name(Type::Badluck),     1.2f, {sway("Gloom", {.offset = {0, 1}}, {.offset = {0, -1}})}},
        {name(Type::Dots),        1.4f, {appear("Dot", {-6, 0}, 0.1f), appear("Dot", {0, 0}, 0.3f),
                                         appear("Dot", {6, 0}, 0.5f)}},
        {name(Type::Exclamation), 0.4f, {sway("Exclamation", {.offset = {0, -1}}, {.offset = {0, 1}})}},
        {name(Type::Fury),        0.5f, {sway("Vein", {.scale = 0.85f}, {.scale = 1.15f})}},
        {name(Type::Mu),          0.6f, {sway("Tangle", {.degrees = -12}, {.degrees = 12})}},
        {name(Type::Shine),       0.7f, {sway("Spark", {.offset = {-3, 0}}, {.offset = {-3, 0}, .scale = 0.6f}),
                                         sway("Spark", {.offset = {6, 3}, .scale = 0.3f},
                                                       {.offset = {6, 3}, .scale = 0.7f})}},
        {name(Type::Smile),       0.6f, {sway("Smile", {.offset = {0, -1}}, {.offset = {0, 1}})}},
        {name(Type::Sweat),       0.9f, {{art("Drop"), {{0, {0, 2}}, {1, {0, -2}}}}}},
        {name(Type::Zzz),         1.8f, {appear("Z", {-6, -3}, 0.05f), appear("Z", {0, 0}, 0.3f),
                                         appear("Z", {6, 3}, 0.55f)}},
        {name(Type::Quest),       0.8f, {sway("Question", {.degrees = -10}, {.degrees = 10})}},
    };
    // clang-format on
}

// Scaling the bubble by the inverse of RestScale cancels the scale of its parent once that stands
// at RestScale, which leaves the picture at its own size.
void buildBalloon(GameObject& object_) {
    auto& balloon = object_.Add<Balloon>();
    balloon.pBg = &object_.AddChild("Bg");
    GameObject& bubble = balloon.pBg->AddChild("Bubble");
    bubble.SetLocalScale(1 / Balloon::RestScale);
    bubble.Add<SpriteRenderer>(art("Bubble")).pSortingLayer = SortLayer::Balloon;

    GameObject& emote = bubble.AddChild("Emote");
    // BubbleCenter is in art pixels, and local positions are in units, hence the division.
    emote.SetLocalPosition(BubbleCenter / Screen::ArtPixelsPerUnit);
    balloon.pAnim = &emote.Add<Puppet>();
    balloon.pAnim->pAnimations = emotes();
    balloon.pAnim->pSortingLayer = SortLayer::Balloon;
}

} // namespace

Template BalloonTemplate() {
    return Template("Balloon", buildBalloon);
}

} // namespace Deepcall
