#pragma once

#include "content/layouts/kit/ItemPanels.hpp"
#include "content/layouts/kit/Windows.hpp"

namespace Deepcall::Layout {

/// What most screens are made of.
struct ListWindow {
    ListView& list;
    /// None unless it was asked for.
    ItemDetail* detail;
    Box footer;
};

/// A full window with a list of lines, optionally an item's detail pane below it, and an empty footer.
ListWindow ListScreen(MenuScreen& screen_, std::string title_, EmptyNote hint_, EntryBuilder line_,
                      bool detail_ = false);

} // namespace Deepcall::Layout
