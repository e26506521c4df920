/*
 * Brings a new game into the states that the town tests start from and turns a conversation into
 * one call. TalkTo passes through Address, which finds or summons the person, places the leader
 * and taps, and then reads the messages; Choose does the same for a control.
 */
#include "town/TownTest.hpp"

#include "creatures/enemies/Enemies.hpp"
#include "engine/base/Required.hpp"
#include "engine/base/Screen.hpp"
#include "masterdata/Master.hpp"
#include "online/AdController.hpp"

namespace Deepcall::Testing {

// Exactly once: a portrait recorded twice fails as well as a missing one.
bool TownTest::HasPortrait(Master::Avatar::Type portrait_) {
    return std::ranges::count(Data().pAvatars, portrait_) == 1;
}

GameItemPtr TownTest::GiveSoul(Master::Enemy::Type type_) {
    return GameItem::CreateWithSoul(type_, Bag());
}

GameData TownTest::Saved() const {
    std::optional<GameData> saved;
    SaveFile(DataFolder(), GameData::GetSaveIdentifier()).Load([&saved](std::string_view json) {
        // The answer tells the loader whether this text could be parsed.
        saved = GameData::FromJson(json);
        return saved.has_value();
    });
    return Required(std::move(saved));
}

void TownTest::Enter(int floor_no_) {
    EnterFloor(floor_no_);
    Director().pEnemies->Clear();
}

void TownTest::CompleteTown() {
    SW::Set(ShopkeeperStatus, SW::Shopkeeper::BuildedShop2);
    SW::Set(CarpenterStatus, SW::Carpenter::BuildedHouse2);
    SW::Set(BartenderStatus, SW::Bartender::Idle);
    for (const SW::Index status : {TransmageStatus, BuyerStatus, AlchemistStatus, BlacksmithStatus, PriestStatus,
                                   OldfighterStatus, BagSellerStatus})
        SW::Set(status, 2);
    Data().pFieldLevel = 12;
    Data().pFieldUpdateTime = 10 * 60;
    Data().pHasReturnStone = true;
    // Comes last, so that the floor is set up from the switches, level and clock above.
    JumpTo(0, 50, 68);
}

Npc& TownTest::Summon(Who who_) {
    return *Director().pNpcs->Add(who_, {Vec2(LeaderCell()) - Vec2{0, 2}, Defines::Direction::Down});
}

void TownTest::Address(Who who_) {
    const Npc& npc = Find(who_) ? *Find(who_) : Summon(who_);
    Leader().Object().SetPosition(npc.GetFootPos() - Vec2{0, 1});
    Leader().ChangeDirection(Defines::Direction::Up);
    // A tap under a gliding camera would count as a drag.
    Wait(0.25f);
    Tap(Screen::Size / 2.0f);
    Step(2);
}

std::string TownTest::TalkTo(Who who_) {
    Address(who_);
    return ReadMessages();
}

std::string TownTest::Choose(std::string_view control_, int skip_) {
    Press(control_, skip_);
    return ReadMessages();
}

void TownTest::OccupyAdverts() {
    AdService& service = *Director().pAdController->pService;
    // Starts an advert whose result nobody hears and hides its panel, so it stays under way while
    // the next one is asked for.
    service.Show(AdService::RewardedPlacement, [](AdService::Result) {});
    service.pPanel->SetActive(false);
}

} // namespace Deepcall::Testing
