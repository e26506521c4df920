/*
 * Gives a chest its picture and keeps that picture in step with whether the chest is open. Both
 * ways of setting one up end in InitCustom, and every change between open and closed goes through
 * show, whose flag also decides the hit area. Removal waits on a timer that hands the chest to the
 * director's Treasures.
 */
#include "world/objects/Treasure.hpp"

#include "core/Chance.hpp"
#include "core/DirectorMain.hpp"
#include "core/sprites/AtlasAnim.hpp"
#include "engine/tween/Tweens.hpp"
#include "world/objects/Treasures.hpp"

namespace Deepcall {
namespace {

using ImageType = Treasure::ImageType;

constexpr float LingerSeconds = 5;
/// Per mille: a rare or boss chest takes the next better picture until one of these fails, or it is golden.
constexpr int UpgradeChances[]{100, 50, 20};

ImageType drawImage(Master::Treasure::Type type_) {
    const int logic = Master::Treasure::LogicType[type_];
    if (logic == Master::Treasure::NormalLogic)
        return ImageType::Normal;
    ImageType image = logic == Master::Treasure::BossLogic ? ImageType::Red : ImageType::Normal;
    // A boss chest starts from a better picture but climbs by the same list, so one rise passes at
    // 100 per mille and two in a row at 10% of 5%, or 5 in a thousand. The test for gold keeps the
    // cast from stepping past the best picture.
    for (const int chance : UpgradeChances) {
        if (image == ImageType::Gold || DrawPerMille() >= chance)
            break;
        image = ImageType{static_cast<int>(image) + 1};
    }
    return image;
}

} // namespace

std::string Treasure::GetCellName(ImageType image_, bool opened_) {
    return std::string(Master::Treasure::ImageNames[image_]) + (opened_ ? "02" : "01");
}

void Treasure::Init(std::int64_t id_, Master::Treasure::Type type_, bool opened_, bool fix_image_, ImageType image_) {
    pType = type_;
    InitCustom(id_, fix_image_ ? image_ : drawImage(type_), CustomType::None, opened_);
}

void Treasure::InitCustom(std::int64_t id_, ImageType image_, CustomType custom_type_, bool opened_) {
    id = id_;
    mImageType = image_;
    pCustomType = custom_type_;
    show(opened_);
}

void Treasure::show(bool opened_) {
    mOpened = opened_;
    Object().Get<AtlasAnim>()->DrawCell(GetCellName(mImageType, opened_));
}

Rect Treasure::GetHitArea() const {
    return mOpened ? Rect{} : Rect::Around(Object().Position() + Vec2{0, 0.5f}, {1, 1});
}

void Treasure::SetRemoveAction() {
    // Dropping the earlier timer makes a repeated call start the wait anew.
    mRemoveSeq.Kill();
    mRemoveSeq =
        Tweens::DelayedCall(*this, LingerSeconds, [this] { DirectorMain::Instance().pTreasures->Remove(*this); });
}

} // namespace Deepcall
