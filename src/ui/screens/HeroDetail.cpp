/*
 * Fills a pane with one hero's figure, level and rows of properties, or shows a hint instead when
 * nobody is chosen. RedrawDetail remembers the hero's id, and RedrawHold reads the hold mark for
 * that id from GameData, as the pane keeps no copy of it. ToggleHold changes the mark there but
 * draws nothing, so a star on screen follows only once RedrawHold or ShowStar is called.
 */
#include "ui/screens/HeroDetail.hpp"

#include "core/DirectorMain.hpp"
#include "core/services/Logs.hpp"
#include "core/state/GameData.hpp"
#include "creatures/CreatureStatus.hpp"
#include "masterdata/Hero.hpp"
#include "ui/kit/Feedback.hpp"
#include "ui/kit/Roster.hpp"

#include <fmt/core.h>

namespace Deepcall {

bool HeroDetail::ToggleHold(std::int64_t hero_id_) {
    GameData& data = GameData::Instance();
    const bool held = data.GetEmployHold(hero_id_);
    // The limit stops only a new hold, never a release. With pMaxEmployNum at 3 and three heroes
    // held, a fourth is refused and nothing changes, while each of the three can still be let go.
    if (!held && data.GetEmployHoldCount() >= data.pMaxEmployNum) {
        DirectorMain::Instance().pLogs->CreateIfNone("これ以上ホールドできません");
        return false;
    }
    Sounds::Play(Sound::UIDone);
    data.EmployHold(hero_id_, !held);
    return true;
}

void HeroDetail::ShowStar(AtlasAttachImage& star_, bool on_) {
    star_.Change("Star", on_ ? "On" : "Off");
}

void HeroDetail::Clear() {
    pPleaseSelect->SetActive(true);
    pDetailScrollView->SetActive(false);
}

void HeroDetail::RedrawDetail(const CreatureStatus& current_, const CreatureStatus& base_) {
    // Must be set before RedrawHold, which looks the hold mark up by this id.
    mHeroId = base_.id;
    pPleaseSelect->SetActive(false);
    pDetailScrollView->SetActive(true);
    Roster::ShowStanding(*pDetailStandImage, current_);
    pDetailTextLevel->pText = fmt::format("Level.{}", current_.pLevel);
    SetShown(pDetailButtonHold, mHeroId != GameData::FirstHeroId);
    RedrawHold();
    // addLine only appends, so without this the rows of the hero shown before would stay above the
    // new ones.
    pProperties->Clear();
    addProperties(current_, base_);
}

void HeroDetail::RedrawHold() {
    ShowStar(*pDetailButtonHoldImage, GameData::Instance().GetEmployHold(mHeroId));
}

// The two levels can differ. With current_ at level 12 and base_ at 10, the heading reads
// Level.12, while the cost and the experience needed are worked out for level 10.
void HeroDetail::addProperties(const CreatureStatus& current_, const CreatureStatus& base_) {
    const auto decimal = [this](std::string_view key, double value, std::string_view unit) {
        addLine(key, fmt::format("{:.2f}{}", value, unit));
    };
    const auto job = static_cast<Master::Hero::Job>(current_.pType);

    addLine("名前", current_.pName);
    addLine("職業", std::string(Master::Hero::LocNames[job]));
    if (base_.id != GameData::FirstHeroId)
        addLine("冒険費用", fmt::format("{}G", Master::Hero::CalcEmployGold(base_.pLevel, job)));
    addLine("HP", fmt::format("{}/{}", current_.pHp, current_.pMaxHp));
    addLine("MP", fmt::format("{}/{}", current_.pMp, current_.pMaxMp));
    addLine("経験値", fmt::format("{}/{}", base_.pExp, Master::Hero::CalcNextExp(base_.pLevel)));
    decimal("攻撃力", current_.pAtk, "");
    decimal("防御力", current_.pDef, "");
    decimal("命中率", current_.pHitProb, "%");
    decimal("命中補正", current_.pHitInc, "%");
    decimal("回避率", current_.pEvaInc, "%");
    decimal("速度増加", current_.pSpeed, "秒");
    decimal("クールタイム短縮", current_.pCoolTimeDec, "%");
    decimal("クリティカルヒット率", current_.pCriticalProb, "%");
    decimal("クリティカルダメージ", current_.pCriticalDamage, "%");
    decimal("HP回復時間", current_.pHpRecovTime, "秒");
    decimal("HP回復量", current_.pHpRecovValue, "%");
    decimal("MP回復時間", current_.pMpRecovTime, "秒");
    decimal("MP回復量", current_.pMpRecovValue, "%");
    // The two resistances get a row only when they are above zero, so the number of rows varies
    // from hero to hero.
    if (current_.pResistPoison > 0)
        decimal("毒抵抗", current_.pResistPoison, "%");
    if (current_.pResistSpiderNet > 0)
        decimal("蜘蛛糸抵抗", current_.pResistSpiderNet, "%");
    addLine("経験値増加", fmt::format("{}%", current_.pExpInc));
}

void HeroDetail::addLine(std::string_view key_, std::string value_) {
    auto& line = pProperties->Add<PropertyLine>();
    line.pKey->pText = fmt::format("{} : ", key_);
    line.pValue->pText = std::move(value_);
}

} // namespace Deepcall
