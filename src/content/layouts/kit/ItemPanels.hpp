#pragma once

#include "content/layouts/kit/Lists.hpp"
#include "ui/items/ContainerList.hpp"
#include "ui/items/Containers.hpp"
#include "ui/items/ItemContainer.hpp"
#include "ui/items/ItemContainerSimple.hpp"
#include "ui/items/ItemDetail.hpp"
#include "ui/widgets/AssetButton.hpp"

namespace Deepcall::Layout {

inline constexpr float DetailHeight = 320;

/// Makes the object of `entry_` an item cell; an `EntryBuilder` for grids and strips.
AssetButton& FurnishCell(Box entry_);
/// An item cell in the middle of the box.
AssetButton& Cell(Box box_);
/// A cell that only shows: its touches go to the line that it lies on.
AssetButton& PictureCell(Box box_);
/// An `EntryBuilder` for a `ButtonHeroForSelector`.
void FurnishHeroButton(Box entry_);

/// Best at the window's full width and at least 240 high.
ItemDetail& DetailPane(Box box_);
/// A title over a grid over a detail pane, without action buttons.
ItemContainer& ItemGridWithDetail(Box box_, float detail_height_ = DetailHeight);
/// A title over a grid, which shows that emblem while it is empty.
ItemContainerSimple& PlainItemGrid(Box box_, std::string emblem_ = "Bag");
/// A title, the strip of bags, and below them an item grid with its detail pane; `skills_` adds the skill list.
Containers& BagBrowser(Box box_, bool skills_ = false);
/// The strip of bags alone, `StripHeight` high. Its owner may give it a `pTextTitle`.
ContainerList& BagStrip(Box box_);

} // namespace Deepcall::Layout
