#pragma once

#include "content/layouts/kit/Basics.hpp"
#include "ui/kit/ListView.hpp"

namespace Deepcall::Layout {

/// The height of a strip of cells.
inline constexpr float StripHeight = 80;

/// Furnishes one entry of a list: it gets the box of the entry's own object.
using EntryBuilder = std::function<void(Box)>;

/// A clipped, scrolling area without a frame. Its content has its pivot at the top left.
ScrollView& ScrollArea(Box box_, bool sideways_ = false);
/// A hidden cursor under `parent_`.
SelectionCursor& Cursor(GameObject& parent_, SelectionCursor::Style style_ = SelectionCursor::ForCells);
/// A list in a sunken frame. `hint_` shows while it is empty.
ListView& List(Box box_, ListGeometry geometry_, EmptyNote hint_, EntryBuilder entry_);
/// A template of the size of the list's entries, for a list with entries of several kinds.
Template EntryTemplate(const ListView& list_, EntryBuilder entry_);

/// Makes an entry a plate that can be touched, and narrows `entry_` to its inside.
Button& LineButton(Box& entry_);
/// A hidden grey veil over a whole entry. Build it last.
Image& LineVeil(Box entry_);

} // namespace Deepcall::Layout
