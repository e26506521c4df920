/*
 * Compares the touching pairs of this step with those of the last and sends trigger events for the
 * difference. `find` returns pairs sorted by object ids without repeats, which the binary search
 * in `Step` relies on.
 */
#include "engine/physics/Contacts.hpp"

#include "engine/physics/PhysicsWorld.hpp"
#include "engine/scene/GameObject.hpp"

#include <utility>

namespace Engine {

void Contacts::Step() {
    const std::vector<Contact> previous = std::exchange(mContacts, find());
    const auto isIn = [](const std::vector<Contact>& contacts, const Contact& contact) {
        return std::ranges::binary_search(contacts, contact.objectIds, {}, &Contact::objectIds);
    };

    // All exits come before any enter. A new pair gets enter and stay in the same step.
    for (const Contact& contact : previous)
        if (!isIn(mContacts, contact))
            report(contact, &Component::OnTriggerExit);
    for (const Contact& contact : mContacts) {
        if (!isIn(previous, contact))
            report(contact, &Component::OnTriggerEnter);
        report(contact, &Component::OnTriggerStay);
    }
}

std::vector<Contacts::Contact> Contacts::find() {
    PhysicsWorld& world = PerGame<PhysicsWorld>();
    std::vector<Contact> contacts;
    for (Collider* trigger : Triggers::All()) {
        for (Collider* other : world.Overlapping(world.ShapeOf(*trigger), trigger->pContactMask)) {
            const std::uint64_t own = trigger->Object().InstanceId();
            const std::uint64_t others = other->Object().InstanceId();
            // Colliders of one object do not report each other. The smaller id goes first, so
            // objects 8 and 3 give (3, 8) whichever holds the trigger.
            if (own != others)
                contacts.push_back({std::minmax(own, others), trigger, other});
        }
    }
    // Two triggers that touch are found twice. The stable sort keeps the first find in front, and
    // `unique` keeps that one.
    std::ranges::stable_sort(contacts, {}, &Contact::objectIds);
    const auto repeats = std::ranges::unique(contacts, {}, &Contact::objectIds);
    contacts.erase(repeats.begin(), repeats.end());
    return contacts;
}

void Contacts::report(const Contact& contact, void (Component::*event)(Collider&)) {
    const auto isThere = [](const Collider* collider) {
        // An inactive object neither hears nor causes events, exits included.
        return collider && !collider->IsDestroyed() && collider->Object().IsActiveInHierarchy();
    };
    // Whoever is told may destroy either side, after which nobody else hears of it.
    const auto tell = [&](const Ref<Collider>& listener, const Ref<Collider>& other) {
        if (isThere(listener))
            listener->Object().ForEachRunning([&](Component& component) {
                if (isThere(other))
                    (component.*event)(*other);
            });
    };
    tell(contact.first, contact.second);
    tell(contact.second, contact.first);
}

} // namespace Engine
