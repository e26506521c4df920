/*
 * Paints the pictures planned for creatures, their souls and the avatars, and checks that each
 * named one exists, is more than a plain shape and differs from the others in its call. The helper
 * plans one atlas straight from the art sources and walks through a table's names.
 */
#include "bake/art/Sprite.hpp"
#include "masterdata/Avatar.hpp"
#include "masterdata/Enemy.hpp"
#include "masterdata/Hero.hpp"
#include "masterdata/Npc.hpp"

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
    std::map<Image, std::string> seen;
    for (const std::string_view key : keys) {
        if (key.empty())
            continue;
        const std::string name = fmt::format(fmt::runtime(pattern), key);
        const auto plan = std::ranges::find(plans, name, &SpritePlan::name);
        // A missing plan ends this call of the helper alone; the test goes on with the next table.
        ASSERT_NE(plan, plans.end()) << name;
        Image image = Paint(plan->drawing, plan->box, library.Colours());
        const std::set<Pixel> colours(image.Data(), image.Data() + image.Width() * image.Height());
        EXPECT_GT(colours.size(), 4u) << name;
        // try_emplace keeps the entry that is already there, so a repeated picture answers with
        // the earlier name and the failure shows both.
        EXPECT_EQ(seen.try_emplace(image, name).first->second, name);
    }
}

TEST(CreatureArt, EveryKindHasItsOwnFigurePortraitAndSoul) {
    expectDistinctPictures("Hero", "{}_D2", Master::Hero::Names);
    expectDistinctPictures("Npc", "{}_D2", Master::Npc::Names);
    expectDistinctPictures("Enemy", "{}_D2", Master::Enemy::Names);
    expectDistinctPictures("Item", "Soul{}", Master::Enemy::Names);
    expectDistinctPictures("Avatar", "{}", Master::Avatar::Names);
}

} // namespace
} // namespace Bake
