#pragma once

#include "core/Prelude.hpp"
#include "core/state/Records.hpp"
#include "engine/assets/Sprite.hpp"
#include "engine/base/Math.hpp"
#include "masterdata/Container.hpp"

#include <cstdint>

namespace Deepcall {

/// A place that holds items: a bag, the worn equipment, the house floor, the ground or the inside of a chest.
class GameContainer {
public:
    enum class Place { Personal, Equip, SecureBox, HouseFloor, Ground, Item, TempBox };

    std::int64_t id = 0; ///< 0 is a valid id.
    Master::Container::Type pType{};
    Place pPlace{};
    Vec2 pLocation{};
    std::int64_t pItemId = 0;           ///< The chest whose inside this is, else 0.
    std::vector<std::int64_t> pItemIds; ///< In display order.

    /// Counted in stacks. Negative for an overfilled container.
    int GetFreeEntries() const;
    bool IsFull() const { return GetFreeEntries() <= 0; }
    bool IsBag() const { return pPlace == Place::Personal; }
    /// In display order; ids that name no item are skipped.
    GameItemList GetItems() const;
    const Sprite* LoadSprite() const;

    void Fields(auto& field) {
        field("id", id);
        field("pType", pType);
        field("pPlace", pPlace);
        field("pLocation", pLocation);
        field("pItemId", pItemId);
        field("pItemIds", pItemIds);
    }
};

} // namespace Deepcall
