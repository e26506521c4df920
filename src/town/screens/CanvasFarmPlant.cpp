/*
 * Lists the seeds held in the bags and plants the chosen one on the cell given to Show. Refresh
 * builds the lines and drops the selection, OnPushedLine records a seed and reveals the plant
 * button, and OnClickPlant spends the seed and fills the plot.
 */
#include "town/screens/CanvasFarmPlant.hpp"

#include "core/Chance.hpp"
#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "engine/base/Random.hpp"
#include "engine/scene/Scene.hpp"
#include "masterdata/Plant.hpp"
#include "town/Bags.hpp"
#include "town/screens/GoodsLine.hpp"
#include "ui/kit/Feedback.hpp"
#include "ui/kit/ListView.hpp"
#include "world/home/Lockdowns.hpp"

namespace Deepcall {
namespace {

/// None for half of the plantings, one or two for a quarter each.
int drawBonusSeeds() {
    // Each call rolls anew: the first decides whether there is a bonus, the second whether it is
    // one or two.
    const auto evenChance = [] { return RollsWholeUnder(50); };
    if (!evenChance())
        return 0;
    return evenChance() ? 2 : 1;
}

} // namespace

void CanvasFarmPlant::Show(std::int64_t x_, std::int64_t y_) {
    mXLoc = x_;
    mYLoc = y_;
    open();
    Refresh();
    Sounds::Play(Sound::UIDone);
}

void CanvasFarmPlant::Refresh() {
    mSelectedSeed.reset();
    SetShown(pButtonPlant, false);
    pList->Clear();
    for (const Master::Resource::Type seed : Master::Plant::SeedResourceTypes) {
        if (!Bags::Hold(seed))
            continue;
        auto& line = pList->Add<GoodsLine>();
        line.SetKind(seed);
        line.pAssetButton->SetStack(true, Bags::Count(seed));
        const auto crop = Master::Plant::CompleteResourceTypes[Master::Plant::GetPlantTypeFromSeed(seed)];
        line.pImageCrop->pSprite = GameItem::LoadSpriteStatic(GameItem::Category::Resource, crop);
        // The line is captured by reference, so this handler must not outlive the line that holds
        // it.
        line.pButtonBack->pOnClick = [this, &line, seed] { OnPushedLine(line, seed); };
    }
}

void CanvasFarmPlant::OnPushedLine(const GoodsLine& line_, Master::Resource::Type seed_) {
    Sounds::Play(Sound::UISelect);
    pList->Select(line_);
    mSelectedSeed = seed_;
    SetShown(pButtonPlant, true);
}

void CanvasFarmPlant::OnClickPlant() {
    // Everything is checked again before the seed is taken, so a refusal costs nothing.
    if (!mSelectedSeed || !Bags::Hold(*mSelectedSeed) || !Scene::Find(FarmGrow::ViewName(mXLoc, mYLoc)))
        return;
    Bags::Take(*mSelectedSeed);
    const FarmGrowPtr farm = GameData::Instance().GetAndCreateFarm(mXLoc, mYLoc);
    farm->Reset(static_cast<int>(Master::Plant::GetPlantTypeFromSeed(*mSelectedSeed)));
    // Drawn at planting and kept on the plot; CanvasFarmCollect later drops exactly this many
    // seeds, so 0 returns none.
    farm->pSeedCount = drawBonusSeeds();
    DirectorMain::Instance().pLockdowns->RefreshFarm(mXLoc, mYLoc);
    Feed(std::string(Master::Resource::LocNames[*mSelectedSeed]) + "を植えました");
    Hide();
}

} // namespace Deepcall
