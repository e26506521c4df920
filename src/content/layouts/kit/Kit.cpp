/*
 * Puts together the common list screen from the outside in: window, footer, then the detail pane
 * if wanted. The list comes last and fills the remaining body.
 */
#include "content/layouts/kit/Kit.hpp"

namespace Deepcall::Layout {

ListWindow ListScreen(MenuScreen& screen_, std::string title_, EmptyNote hint_, EntryBuilder line_, bool detail_) {
    Box body = Window(screen_, std::move(title_));
    const Box footer = Footer(body);
    ItemDetail* detail = detail_ ? &DetailPane(body.CutBottom(DetailHeight)) : nullptr;
    return {List(body, ListGeometry::Lines(), std::move(hint_), std::move(line_)), detail, footer};
}

} // namespace Deepcall::Layout
