/*
 * Keeps a creature's HP bar, MP bar and level label hanging below its feet. The two Init methods
 * take them from the director's collections, and a creature may have any of them or none. From
 * then on LateUpdate moves them and refills the bars from the status with buffs, Update shows them
 * through showGages, and OnDestroy hands them back.
 */
#include "creatures/Creature.hpp"

#include "core/DirectorMain.hpp"
#include "creatures/overlays/Gages.hpp"
#include "creatures/overlays/Levels.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Slider.hpp"

namespace Deepcall {
namespace {

// How far below the feet each one hangs.
constexpr float HpGageDrop = 0.05f;
constexpr float MpGageDrop = 0.14f;
constexpr float LevelDrop = 0.25f;

void placeBelow(const Component& overlay_, Vec2 feet_, float drop_) {
    // The drop is taken off in world units before the conversion: feet at a height of 2 put the MP
    // bar at the screen point of 1.86.
    overlay_.Object().SetPosition(DirectorMain::Instance().pCamera->WorldToScreen(feet_ - Vec2{0, drop_}));
}

void fill(const Gage& gage_, std::int64_t value_, std::int64_t max_) {
    gage_.pSlider->SetMaxValue(static_cast<float>(max_));
    gage_.pSlider->SetValue(static_cast<float>(value_));
}

} // namespace

void Creature::InitGage(bool hp_, bool mp_) {
    Gages& gages = *DirectorMain::Instance().pGages;
    if (hp_)
        mGageHp = gages.Add(IsHero() ? Defines::GageType::Hero : Defines::GageType::Enemy);
    if (mp_)
        mGageMp = gages.Add(Defines::GageType::Mp);
    // Places and fills the new bars at once instead of leaving that to the next LateUpdate.
    AdjustGagePos();
}

void Creature::InitLevelDisp(bool disp_) {
    if (disp_)
        mLevelView = DirectorMain::Instance().pLevels->Add(pStatusBase->pLevel);
}

void Creature::HideGageForLoadFloor() {
    showGages(false);
}

void Creature::showGages(bool shown_) {
    for (const Component* overlay : std::initializer_list<const Component*>{mGageHp, mGageMp, mLevelView}) {
        // Update asks for this every frame that it runs through, so only a real change reaches the
        // object. Overlays that the creature lacks are null here.
        if (overlay && overlay->Object().IsActiveSelf() != shown_)
            overlay->Object().SetActive(shown_);
    }
}

// Late, when both the creature and the camera have moved; and during a pause too, in which the camera may glide.
void Creature::LateUpdate() {
    AdjustGagePos();
}

void Creature::AdjustGagePos() {
    const Vec2 feet = GetFootPos();
    if (mGageHp) {
        placeBelow(*mGageHp, feet, HpGageDrop);
        fill(*mGageHp, pStatus->pHp, pStatus->pMaxHp);
    }
    if (mGageMp) {
        placeBelow(*mGageMp, feet, MpGageDrop);
        fill(*mGageMp, pStatus->pMp, pStatus->pMaxMp);
    }
    if (mLevelView)
        placeBelow(*mLevelView, feet, LevelDrop);
}

void Creature::OnDestroy() {
    const DirectorMain& director = DirectorMain::Instance();
    for (Ref<Gage>* held : {&mGageHp, &mGageMp}) {
        // The member is emptied before the gauge is removed, so nothing here can reach it
        // afterwards, and a second call would find nothing to remove.
        if (Gage* gage = std::exchange(*held, nullptr))
            director.pGages->Remove(*gage);
    }
    if (Level* label = std::exchange(mLevelView, nullptr))
        director.pLevels->Remove(*label);
}

} // namespace Deepcall
