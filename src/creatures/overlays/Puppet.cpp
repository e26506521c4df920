/*
 * Shows an animation by giving each bone a child object with a sprite and posing those children
 * anew each frame. SetAnimation builds the children in bone order, and pose() later pairs them
 * with the bones by that same order, so nothing else may add or reorder children.
 */
#include "creatures/overlays/Puppet.hpp"

#include "engine/base/Debug.hpp"
#include "engine/base/Screen.hpp"
#include "engine/scene/Time.hpp"

namespace Deepcall {
namespace {

Puppet::Pose poseAt(const std::vector<Puppet::Pose>& poses_, float at_) {
    // The first pose strictly later than `at_`, so the divisor below is above zero. Poses at 0 and
    // 0.5 with `at_` 0.25 give t = 0.5. The list must not be empty.
    const auto next = std::ranges::upper_bound(poses_, at_, {}, &Puppet::Pose::at);
    if (next == poses_.begin())
        return poses_.front();
    const Puppet::Pose& last = *std::prev(next);
    if (next == poses_.end())
        return last;
    const float t = (at_ - last.at) / (next->at - last.at);
    return {at_, Lerp(last.offset, next->offset, t), Lerp(last.scale, next->scale, t),
            Lerp(last.degrees, next->degrees, t)};
}

} // namespace

void Puppet::SetAnimation(std::string_view name_, bool loop_) {
    Object().DestroyChildren();
    const auto found = std::ranges::find(pAnimations, name_, &Animation::name);
    // Points into `pAnimations`, which must therefore stay unchanged while this is in use.
    mAnimation = found == pAnimations.end() ? nullptr : &*found;
    if (!mAnimation)
        return Debug::Error("not found animation [{}]", name_);

    mLoop = loop_;
    mTime = 0;
    for (const Bone& bone : mAnimation->bones) {
        auto& renderer = Object().AddChild("Bone").Add<SpriteRenderer>(bone.sprite);
        renderer.pSortingLayer = pSortingLayer;
    }
    pose();
}

void Puppet::Update() {
    if (!mAnimation)
        return;
    mTime += Time::Delta();
    // With a length of 2 seconds, 2.5 becomes 0.5. Without looping the time runs on, and each bone
    // holds its last pose.
    if (mLoop)
        mTime = std::fmod(mTime, mAnimation->seconds);
    pose();
}

void Puppet::pose() {
    GameObject* object = Object().FirstChild();
    for (const Bone& bone : mAnimation->bones) {
        const Pose now = poseAt(bone.poses, mTime / mAnimation->seconds);
        object->SetLocalPosition(now.offset / Screen::ArtPixelsPerUnit);
        object->SetLocalScale(now.scale);
        object->SetLocalRotation(now.degrees);
        object = object->NextSibling();
    }
}

} // namespace Deepcall
