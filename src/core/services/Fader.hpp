#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Callback.hpp"
#include "engine/base/Color.hpp"
#include "engine/scene/Component.hpp"

namespace Deepcall {

/// Covers the screen with a colour and uncovers it again, swallowing touches meanwhile. It sits on a full-screen
/// `Image`. Speeds are alpha per frame. A new fade takes over from a running one, whose callback is dropped.
class Fader : public Component {
public:
    using onComplete = Action;

    /// The speeds of a change of map.
    static constexpr float CoverSpeed = 0.08f;
    static constexpr float RevealSpeed = 0.04f;

    /// Covers.
    void FadeIn(float speed_, onComplete callback_, Color color_ = Colors::Black);
    /// Uncovers. The clear image stays, and blocks touches, until `FadeEnd`.
    void FadeOut(float speed_, onComplete callback_, Color color_ = Colors::Black);
    void FadeEnd();

    void Update() override;

private:
    void begin(float alpha_, float speed_, onComplete callback_, Color color_);

    float mSpeed = 0; ///< Negative while uncovering.
    bool mAnimating = false;
    onComplete mCallback;
};

} // namespace Deepcall
