#pragma once

#include "core/Prelude.hpp"
#include "core/state/Records.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Template.hpp"

#include <functional>

namespace Deepcall {

/// An item on the ground, from its throw until it has been picked up.
class Drop : public Component {
public:
    using OnPickupDelegate = std::function<void(Drop&)>;

    static constexpr const char* BagsFullText = "持ち物が一杯です！";

    std::int64_t id = 0;
    Ref<SpriteRenderer> pRenderer; ///< On a child of its own.
    float pLifeTime = 0;
    Vec2 pDropTo{};
    Color pColor; ///< Of the feed's line.
    OnPickupDelegate pOnPickupDelegate;

    /// Lands short of `to_` when something is in the way. The effect may be none.
    void Setup(Vec2 from_, Vec2 to_, GameItemPtr item_, const Template& effect_);
    /// What does not fit into the bags stays on the ground.
    void Collect();

    const GameItemPtr& GetItem() const { return mItem; }
    bool IsAlive() const { return !mCollected; }
    bool IsInFlight() const { return pLifeTime <= FlightSeconds; }

    void Update() override;

private:
    static constexpr float FlightSeconds = 0.5f;

    void showItem();

    GameItemPtr mItem;
    bool mCollected = false;
};

} // namespace Deepcall
