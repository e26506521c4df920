/*
 * Shows how far the crop of one plot has grown and turns a finished crop into drops on the ground.
 * Show stores the cell that Refresh and OnClickCollect use to look the plot up again, so no
 * pointer to it is kept between calls. A harvest reads the plot, drops the goods, clears the plot,
 * then saves and closes.
 */
#include "town/screens/CanvasFarmCollect.hpp"

#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "engine/base/Random.hpp"
#include "engine/scene/Scene.hpp"
#include "masterdata/Plant.hpp"
#include "ui/kit/Feedback.hpp"
#include "world/home/Lockdowns.hpp"
#include "world/objects/Drops.hpp"
#include "world/objects/GemFind.hpp"

#include <fmt/format.h>

namespace Deepcall {
namespace {

constexpr int HarvestsPerGem = 20;

} // namespace

void CanvasFarmCollect::Show(std::int64_t x_, std::int64_t y_) {
    mXLoc = x_;
    mYLoc = y_;
    open();
    Refresh();
    Sounds::Play(Sound::UIDone);
}

void CanvasFarmCollect::Refresh() {
    using namespace Master::Plant;
    const FarmGrowPtr farm = GameData::Instance().GetAndCreateFarm(mXLoc, mYLoc);
    const Type plant{farm->pPlantType};
    pImageCrop->pSprite = GameItem::LoadSpriteStatic(GameItem::Category::Resource, CompleteResourceTypes[plant]);
    pTextName->pText = fmt::format("畑 : {}", LocNames[plant]);
    pTextBody->pText = farm->pIsComplete ? "-- 収穫できます --"
                                         : fmt::format("-- 育成中 : {}/{} --", farm->pGrowCount, GrowPoints[plant]);
    // A complete crop fills the bar without a division. Otherwise 3 of 12 points gives 0.25;
    // without the casts, integer division would give 0.
    pGrowth->SetValue(farm->pIsComplete ? 1
                                        : static_cast<float>(farm->pGrowCount) / static_cast<float>(GrowPoints[plant]));
    pButtonCollect->pInteractable = farm->pIsComplete;
}

void CanvasFarmCollect::OnClickCollect() {
    const FarmGrowPtr farm = GameData::Instance().GetFarm(mXLoc, mYLoc);
    const GameObject* view = Scene::Find(FarmGrow::ViewName(mXLoc, mYLoc));
    // The drops need a position in the scene, so without the plot's view nothing is harvested and
    // the crop stays.
    if (!farm || !farm->pIsComplete || !view)
        return;

    const DirectorMain& director = DirectorMain::Instance();
    const Vec2 pos = view->Position();
    director.pDrops->AddResource(pos, Master::Plant::CompleteResourceTypes[farm->pPlantType]);
    for (int seed = 0; seed < farm->pSeedCount; ++seed)
        director.pDrops->AddResource(pos, Master::Plant::SeedResourceTypes[farm->pPlantType]);
    // Comes after the drops, because they are chosen by the plant type and seed count still stored
    // on the plot.
    farm->Reset(FarmGrow::NoPlant);
    director.pLockdowns->RefreshFarm(mXLoc, mYLoc);

    Sounds::Play(Sound::UIHarvest);
    if (Random::Range(0, HarvestsPerGem) == 0)
        FindGem(pos);
    GameData::Instance().Save();
    Hide(false);
}

} // namespace Deepcall
