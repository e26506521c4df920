/*
 * Pops up damage numbers and gem gains on the screen above a point in the world. Damages creates a
 * popup from one of three templates and keeps it in its list; the popup animates itself and asks
 * Damages to remove it at the end.
 */
#include "creatures/overlays/Damages.hpp"

#include "core/DirectorMain.hpp"
#include "core/services/Effects.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Deepcall {
namespace {

constexpr Vec2 Rise{0, 32};
constexpr float JumpHeight = 16;
constexpr float JumpSeconds = 0.6f;
constexpr float HoldSeconds = 0.4f;
constexpr float FadeSeconds = 0.2f;

} // namespace

void Damage::Init(Color col_, std::string dmg_, Vec2 pos_) {
    pText->pText = std::move(dmg_);
    pText->pColor = col_;
    launch({pText}, pos_);
}

void Damage::InitWithGems(Vec2 pos_) {
    launch({pText, pImage}, pos_);
}

void Damage::launch(const std::vector<Graphic*>& parts_, Vec2 pos_) {
    // Kept in world units, so that follow can work out the screen position from the camera's
    // current view.
    mPos = pos_;
    follow();
    Tween life = Tweens::Sequence(*this);
    for (Graphic* part : parts_) {
        GameObject& object = part->Object();
        // Inserted at fixed times so that text and image move together; appended, they would run
        // one after the other. The jump ends at 0.6 seconds, the fade runs from 1.0 to 1.2, and
        // the removal comes after that.
        life.Insert(0, Tweens::LocalJump(object, object.LocalPosition() + Rise, JumpHeight, 1, JumpSeconds));
        life.Insert(JumpSeconds + HoldSeconds, Tweens::Fade(*part, 0, FadeSeconds));
    }
    life.AppendCallback([this] { DirectorMain::Instance().pDamages->Remove(*this); });
}

void Damage::follow() {
    Object().SetPosition(DirectorMain::Instance().pCamera->WorldToScreen(mPos));
}

Damage* Damages::Add(Color col_, std::string dmg_, Vec2 pos_) {
    Damage& number = create(pPrefab);
    number.Init(col_, std::move(dmg_), pos_);
    // The popup removes itself after about 1.2 seconds, so the pointer is not one to keep.
    return &number;
}

Damage* Damages::AddCritical(Color col_, std::string dmg_, Vec2 pos_) {
    Damage& number = create(pPrefabCritical);
    number.Init(col_, std::move(dmg_), pos_);
    // The effect takes the same world position as the number.
    DirectorMain::Instance().pEffects->Appear(Master::Effect::Type::Critical, pos_);
    return &number;
}

Damage* Damages::AddGemsGet(Vec2 pos_) {
    Damage& popup = create(pPrefabGems);
    popup.InitWithGems(pos_);
    DirectorMain::Instance().pEffects->Appear(Master::Effect::Type::GemsGet, pos_);
    return &popup;
}

Damage& Damages::create(const Template& prefab_) {
    return *mControllers.emplace_back(prefab_.Instantiate(&Object()).Get<Damage>());
}

} // namespace Deepcall
