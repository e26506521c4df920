#pragma once

#include "engine/base/Color.hpp"
#include "tilemap/Fwd.hpp"

namespace Tessary::Storage {

/// A colour that knows its JSON form.
struct StoredColor : Color {
    StoredColor() = default;
    StoredColor(Color color) : Color(color) {}

    void Fields(auto& field) {
        field("r", r);
        field("g", g);
        field("b", b);
        field("a", a);
    }
};

} // namespace Tessary::Storage
