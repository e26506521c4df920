/*
 * Gives each entity a slot, reused after its death, and a new id, so old handles to a reused slot
 * no longer match.
 */
#include "engine/scene/Ref.hpp"

namespace Engine {
namespace {

constinit std::vector<std::uint32_t> sFreeSlots;
constinit std::uint64_t sLastId = 0;

} // namespace

Entity::Entity() : mSlot(static_cast<std::uint32_t>(sOccupants.size())), mId(++sLastId) {
    if (sFreeSlots.empty()) {
        sOccupants.push_back(mId);
    } else {
        mSlot = sFreeSlots.back();
        sFreeSlots.pop_back();
        sOccupants[mSlot] = mId;
    }
}

Entity::~Entity() {
    sOccupants[mSlot] = 0;
    sFreeSlots.push_back(mSlot);
}

} // namespace Engine
