#pragma once

#include "core/services/Logs.hpp"
#include "creatures/enemies/Enemies.hpp"
#include "creatures/enemies/Enemy.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/base/Random.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Scene.hpp"
#include "masterdata/Master.hpp"
#include "masterdata/SW.hpp"
#include "support/GameTest.hpp"
#include "world/map/MapInfo.hpp"
#include "world/map/MapLoader.hpp"
#include "world/objects/Drops.hpp"

namespace Deepcall::Testing {

/// A game whose hero takes no damage, with the rescue on floor 2 over.
class WorldTest : public GameTest {
protected:
    using Cell = glm::ivec2;
    using Resource = Master::Resource::Type;

    void SetUp() override {
        GameTest::SetUp();
        Leader().pStar = true;
        SW::Set(SW::Index::ShopkeeperStatus, SW::Shopkeeper::BuildedShop2);
    }

    static MapLoader& Map() { return *Director().pMapLoader; }
    static std::vector<Ref<Enemy>> Monsters() { return Director().pEnemies->GetEnemyList(); }
    static const std::vector<Ref<Drop>>& Dropped() { return Director().pDrops->GetList(); }
    static void Put(Cell cell_) { Director().pParty->SetPartyMapPosition(cell_.x, cell_.y); }

    /// The running objects that carry a `T`.
    template <class T>
    static std::vector<T*> All() {
        std::vector<T*> all = Scene::Current().Root().GetAllInChildren<T>();
        std::erase_if(all, [](const T* one) { return !one->IsRunning(); });
        return all;
    }

    /// Puts the leader on that cell, looking up, and taps the field.
    void TapFacingUpFrom(Cell cell_) {
        Put(cell_);
        Leader().ChangeDirection(Defines::Direction::Up);
        Step();
        Tap({320, 400});
        Step();
    }

    /// Stands on the drop until it has landed and been touched.
    void PickUp(const Drop& drop_) {
        Leader().Object().SetPosition(drop_.pDropTo);
        Wait(0.6f);
    }
};

} // namespace Deepcall::Testing
