/*
 * Puts a new game into a later state by writing story switches, belongings and floor records
 * directly, without playing up to that point. The deep chapter first gets everything the village
 * has and then overrides part of it, so the order of the steps matters. The jump home and the save
 * come last and take in all the changes.
 */
#include "stress/Chapter.hpp"

#include "core/Floors.hpp"
#include "masterdata/SW.hpp"
#include "support/Arena.hpp"
#include "support/Showcase.hpp"
#include "world/floor/StoryProps.hpp"

namespace Deepcall::Testing {
namespace {

using enum SW::Index;
using Addon = Master::Addon::Type;
using Job = Master::Hero::Job;

constexpr Master::Point HomeCell{50, 68};

void place(Addon type, int x, int y) {
    // The item goes into the house's own container, and its location is what puts it on the map.
    GameItem::CreateWithAddonNoStack(type, 1, Game::Data().GetHouseFloorContainer())->pLocation = {x, y, 0};
}

void buildVillage(GameData& data) {
    SW::Set(ShopkeeperStatus, SW::Shopkeeper::BuildedShop2);
    SW::Set(CarpenterStatus, SW::Carpenter::BuildedHouse);
    SW::Set(TransmageStatus, SW::Transmage::Appeared);
    SW::Set(PriestStatus, SW::Priest::Appeared);
    data.pFieldLevel = 5;
    data.pMaxFloor = 12;
    data.pGold = 5000;
    data.pGems = 100;
    data.pHasLanternNormal = true;

    place(Addon::Bed, 39, 63);
    place(Addon::MemoryBook, 41, 62);
    place(Addon::WoodenChest, 43, 62);
    place(Addon::Kitchen, 42, 66);
    // Five fields side by side, from x 48 to 52.
    for (int x = 48; x < 53; ++x)
        place(Addon::Farm, x, 70);
}

void completeTown(GameData& data) {
    // Replaces the value that buildVillage has set, as the field level below does, so this must
    // run second.
    SW::Set(CarpenterStatus, SW::Carpenter::BuildedHouse2);
    SW::Set(BartenderStatus, SW::Bartender::BuildedBar);
    for (const SW::Index newcomer : {BuyerStatus, AlchemistStatus, BlacksmithStatus, OldfighterStatus, BagSellerStatus})
        SW::Set(newcomer, SW::Flag::On);
    for (const Job job : {Job::Fighter, Job::Witch, Job::Archer, Job::Healer})
        StoryProps::UnlockJob(job);
    data.pFieldLevel = 12;
}

} // namespace

void SkipTo(Chapter chapter, Game& game) {
    GameData& data = Game::Data();
    if (chapter == Chapter::Early)
        return;
    buildVillage(data);
    if (chapter == Chapter::Middle) {
        Arena::RecruitAllJobs(15);
    } else {
        completeTown(data);
        Arena::RecruitAllJobs(100);
        Showcase::Crowd();
        GameItem::CreateWithResourceNoStack(Master::Resource::Type::Iron, 1, data.GetHouseFloorContainer())
            ->pLocation = {52, 66, 0};
        // Overrides the 12 from buildVillage.
        data.pMaxFloor = 150;
    }
    // Comes after the switches and items are set, so that home is entered with them in place.
    game.JumpTo(Floors::Home, HomeCell.x, HomeCell.y);
    data.Save();
}

} // namespace Deepcall::Testing
