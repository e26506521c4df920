#pragma once

#include "engine/physics/Collider.hpp"

namespace Engine {

/// Finds what the triggers touch and tells both objects, the oldest pair first.
class Contacts {
public:
    void Step();

private:
    /// Between two objects, whichever of their colliders touch.
    struct Contact {
        std::pair<std::uint64_t, std::uint64_t> objectIds;
        Ref<Collider> first;
        Ref<Collider> second;
    };

    static std::vector<Contact> find();
    static void report(const Contact& contact, void (Component::*event)(Collider&));

    std::vector<Contact> mContacts; // by object ids
};

} // namespace Engine
