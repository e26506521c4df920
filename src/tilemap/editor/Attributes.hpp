#pragma once

#include <string_view>

// Markers for editing tools. A class carries one as a static constant; the engine itself reads none.
namespace Tessary {

/// Whether a tool must leave the component's object where it is.
struct DontMoveAttribute {
    bool dontMove;
};

/// Marks an integer as the id of a sorting layer.
struct SortingLayerFieldAttribute {};

/// Where a tile component is offered in a tool's menu.
struct AddTileMenu {
    std::string_view menuName;
};

} // namespace Tessary
