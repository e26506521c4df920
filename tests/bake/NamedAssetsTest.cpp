/*
 * Compares the names in the game's tables with what the bake plans from the asset sources, before
 * anything is packed. Pictures are painted and checked for presence, detail and difference; held
 * weapons are measured against their reach; sounds and tunes are compared as sets of output names.
 * The small helpers turn table columns into the picture names that must exist.
 */
#include "bake/art/Sprite.hpp"
#include "bake/audio/AudioSteps.hpp"
#include "masterdata/Acc.hpp"
#include "masterdata/Addon.hpp"
#include "masterdata/Armor.hpp"
#include "masterdata/Avatar.hpp"
#include "masterdata/Container.hpp"
#include "masterdata/Enemy.hpp"
#include "masterdata/Helm.hpp"
#include "masterdata/Hero.hpp"
#include "masterdata/Legs.hpp"
#include "masterdata/Music.hpp"
#include "masterdata/Npc.hpp"
#include "masterdata/Plant.hpp"
#include "masterdata/Resource.hpp"
#include "masterdata/Skill.hpp"
#include "masterdata/Sound.hpp"
#include "masterdata/Treasure.hpp"
#include "masterdata/Weapon.hpp"

#include <algorithm>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <set>

namespace Bake {
namespace {

/// Each key, put into `pattern`, must name a picture of its own that is more than a blank or a plain box.
template <typename Keys>
void expectDistinctPictures(const std::string& atlas, std::string_view pattern, const Keys& keys) {
    const Library library(Path(DEEPCALL_ASSET_SOURCES) / "art");
    const std::vector<SpritePlan> plans = PlanSprites(library, atlas);
    // Keyed by the painted picture and made anew for each call, so pictures are compared within
    // one call and not between atlases.
    std::map<Image, std::string> seen;
    for (const std::string_view key : keys) {
        // A row without a name has no picture to look for.
        if (key.empty())
            continue;
        const std::string name = fmt::format(fmt::runtime(pattern), key);
        const auto plan = std::ranges::find(plans, name, &SpritePlan::name);
        ASSERT_NE(plan, plans.end()) << name;
        Image image = Paint(plan->drawing, plan->box, library.Colours());
        const std::set<Pixel> colours(image.Data(), image.Data() + image.Width() * image.Height());
        // At least five different pixel values are needed, and clear pixels count among them.
        EXPECT_GT(colours.size(), 4u) << name;
        EXPECT_EQ(seen.try_emplace(image, name).first->second, name);
    }
}

TEST(NamedAssets, EveryKindHasItsOwnFigurePortraitAndSoul) {
    expectDistinctPictures("Hero", "{}_D2", Master::Hero::Names);
    expectDistinctPictures("Npc", "{}_D2", Master::Npc::Names);
    expectDistinctPictures("Enemy", "{}_D2", Master::Enemy::Names);
    expectDistinctPictures("Item", "Soul{}", Master::Enemy::Names);
    expectDistinctPictures("Avatar", "{}", Master::Avatar::Names);
}

// Joins any number of name columns into one set, folding over them with the comma operator. A name
// found in several columns is kept once.
template <typename... Columns>
std::set<std::string> keysOf(const Columns&... columns) {
    std::set<std::string> keys;
    (std::ranges::for_each(columns, [&](std::string_view key) { keys.emplace(key); }), ...);
    return keys;
}

// Pieces that join their neighbours need several pictures, so one addon may give several names:
// five for a wall, three for a short wall. Other kinds go by their plain key or, for fences, by
// one name with a suffix.
std::vector<std::string> addonIcons(Master::Addon::Type type) {
    const std::string key(Master::Addon::Names[type]);
    switch (Master::Addon::Categories[type]) {
    case Master::Addon::Category::Wall: return {key + "Icon", key + "_S", key + "_L", key + "_R", key + "_C"};
    case Master::Addon::Category::WallShort: return {key + "IconShort", key + "_SS", key + "_CS"};
    case Master::Addon::Category::Fence: return {key + "_RECT"};
    default: return {key};
    }
}

TEST(NamedAssets, EveryItemSkillCropAndChestHasItsOwnPicture) {
    using namespace Master;
    auto items =
        keysOf(Resource::Names, Weapon::Names, Helm::Names, Armor::Names, Legs::Names, Acc::Names, Container::Names);
    // This key stands in a table without being an item, so no item picture is asked for.
    items.erase("Skill");
    for (const Addon::Type type : Addon::Orders)
        items.merge(keysOf(addonIcons(type)));
    expectDistinctPictures("Item", "{}", items);
    expectDistinctPictures("Skill", "{}", Skill::Names);
    expectDistinctPictures("Plant", "Growed{}", Plant::Names);
    // The two pictures of a chest are checked in separate calls, so each is compared with the same
    // picture of other chests but not with its own partner.
    expectDistinctPictures("Field", "Chest_{}01", Treasure::ImageNames);
    expectDistinctPictures("Field", "Chest_{}02", Treasure::ImageNames);
}

TEST(NamedAssets, AHeldWeaponExtendsLeftOfItsGripAsFarAsItReaches) {
    using namespace Master;
    const Library library(Path(DEEPCALL_ASSET_SOURCES) / "art");
    const std::vector<Sprite> sprites = PaintSprites(PlanSprites(library, "Weapon"), library.Colours());
    for (const Weapon::Type type : Weapon::Orders) {
        // Skills and bows are not held to this rule, so they are left out before a sprite is
        // looked for.
        if (Weapon::Categories[type] == Weapon::Category::Skill || Weapon::Categories[type] == Weapon::Category::Bow)
            continue;
        const auto sprite = std::ranges::find(sprites, Weapon::Names[type], &Sprite::name);
        ASSERT_NE(sprite, sprites.end()) << Weapon::Names[type];
        // Dividing by 32 turns pixels into the unit of the range table. A pivotX of 64 counts as 2
        // and fits a range from 1.75 to 2.25.
        EXPECT_NEAR(sprite->pivotX / 32, Weapon::ShortRanges[type], 0.25) << sprite->name;
    }
}

TEST(NamedAssets, TheSoundsAndTunesBakedAreThoseOfTheTables) {
    std::set<std::string> named;
    for (const std::string_view name : Master::Sound::Names)
        if (!name.empty())
            named.insert(fmt::format("Sounds/{}.ogg", name));
    for (const std::string_view name : Master::Music::Names)
        if (!name.empty())
            named.insert(fmt::format("Musics/Music{}.ogg", name));
    std::set<std::string> baked;
    // The first output of a step stands for the whole step.
    for (const Step& step : PlanAudio({DEEPCALL_ASSET_SOURCES, ""}))
        baked.insert(step.outputs.front());
    // Equality works both ways: it fails for a named sound that nothing bakes and for a baked one
    // that no table names.
    EXPECT_EQ(baked, named);
}

} // namespace
} // namespace Bake
