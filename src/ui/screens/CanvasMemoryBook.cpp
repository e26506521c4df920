/*
 * Lists the enemies that have a kill record and pays out the milestones reached. Refresh builds
 * one row per record, OnPushedLine selects a row, and OnClickCollect claims all that is due on it,
 * saves, and tells the player what was gained.
 */
#include "ui/screens/CanvasMemoryBook.hpp"

#include "core/state/GameData.hpp"
#include "ui/kit/Feedback.hpp"
#include "ui/screens/MemoryLine.hpp"

#include <fmt/core.h>

namespace Deepcall {
namespace {

MissionEnemyPtr findRecord(Master::Enemy::Type type_) {
    for (const MissionEnemyPtr& record : GameData::Instance().pMissionEnemies) {
        if (record->pType == type_)
            return record;
    }
    return nullptr;
}

/// Answers the gems of all the milestones that were due.
std::int64_t claim(MissionEnemy& record_) {
    std::int64_t gems = 0;
    // Several milestones can be paid at once: two due ones of 10 and 20 gems would answer 30.
    for (const Milestone& milestone : Milestones) {
        if (milestone.IsDue(record_)) {
            record_.*milestone.claimed = true;
            gems += milestone.gems;
        }
    }
    return gems;
}

} // namespace

void CanvasMemoryBook::Show() {
    open();
    Refresh();
    Sounds::Play(Sound::UIDone);
}

void CanvasMemoryBook::Refresh() {
    // Dropped before the list is cleared, as it points to one of the rows.
    mSelectedLine = nullptr;
    pButtonCollect->pInteractable = false;
    pList->Clear();
    // Goes by enemy type, so the rows keep the enum's order whatever the order of the records.
    for (int type = 0; type < Master::Enemy::Count; ++type) {
        if (const MissionEnemyPtr record = findRecord(Master::Enemy::Type{type})) {
            auto& line = pList->Add<MemoryLine>();
            line.SetRecord(*record);
            line.pButtonBack->pOnClick = [this, &line] { OnPushedLine(line); };
        }
    }
}

void CanvasMemoryBook::OnPushedLine(MemoryLine& line_) {
    Sounds::Play(Sound::UISelect);
    pList->Select(line_);
    mSelectedLine = &line_;
    // The row's label doubles as the state. OnClickCollect hides it after paying, so selecting the
    // row again leaves the button off.
    pButtonCollect->pInteractable = line_.pTextComplete->Object().IsActiveSelf();
}

void CanvasMemoryBook::OnClickCollect() {
    const MissionEnemyPtr record = mSelectedLine ? findRecord(mSelectedLine->pEnemyType) : nullptr;
    if (!record)
        return;
    // Must be read before `claim`, which marks this milestone as claimed.
    const bool portraitDue = Milestones.front().IsDue(*record);
    const std::int64_t gems = claim(*record);
    if (gems == 0)
        return;

    GameData& data = GameData::Instance();
    data.pGems += gems;
    if (portraitDue)
        data.AddAvatar(Master::Avatar::EnemyTypeToAvatarType(record->pType));
    // Saved once the claimed marks, the gems and the avatar are all in place, so that they are
    // stored together.
    data.Save();
    const std::string_view name = Master::Enemy::LocNames[record->pType];
    Tell(portraitDue ? fmt::format("ジェム {} 個と、\n{}のアバターを手に入れた！", gems, name)
                     : fmt::format("ジェム {} 個を手に入れた！", gems));
    SetShown(mSelectedLine->pTextComplete, false);
    pButtonCollect->pInteractable = false;
}

} // namespace Deepcall
