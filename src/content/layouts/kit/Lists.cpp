/*
 * Builds the scrolling parts of a list and wires them into one ListView. List() frames a well,
 * sets a ScrollArea inside its rim, then hangs the vacancies and the cursor under the scrolled
 * content. The templates for entries and vacancies come from EntryTemplate(), which reads the
 * list's geometry and frame width, so List() has to set both before it asks for one.
 */
#include "content/layouts/kit/Lists.hpp"

#include "engine/ui/Canvas.hpp"

namespace Deepcall::Layout {
namespace {

constexpr float WellRim = 4;
constexpr float ThumbWidth = 6;
constexpr Vec2 LinePadding{12, 8};

// `area_` is a copy, so cutting the bar off it does not narrow the content: ScrollArea() gives
// that the viewport's full width, and the bar shares its rightmost 6 units.
RectTransform& scrollBar(Box area_) {
    GameObject& track = area_.CutRight(ThumbWidth).Create("ScrollBar");
    RectTransform& thumb = RectTransform::Create("Thumb", track).Stretch();
    thumb.Object().Add<Image>(Skin("Thumb")).pCatchesTouches = false;
    return thumb;
}

} // namespace

ScrollView& ScrollArea(Box box_, bool sideways_) {
    GameObject& viewport = box_.Create("Viewport");
    viewport.Add<Image>(nullptr, Colors::Clear);
    viewport.Add<Clip>();
    auto& scroll = viewport.Add<ScrollView>();
    // The content starts with no height. Nothing here fits it to its entries.
    scroll.pContent = &RectTransform::Create("Content", viewport).Place(Anchor::TopLeft, {}, {box_.Size().x, 0});
    scroll.pHorizontal = sideways_;
    scroll.pVertical = !sideways_;
    if (!sideways_)
        scroll.pThumb = &scrollBar(Box(viewport));
    return scroll;
}

SelectionCursor& Cursor(GameObject& parent_, SelectionCursor::Style style_) {
    RectTransform& rect = RectTransform::Create("Cursor", parent_).SetAnchors(Anchor::TopLeft, Anchor::TopLeft);
    auto& cursor = rect.SetSize(Vec2{ListGeometry::CellSize}).Object().Add<SelectionCursor>();
    cursor.pImage = &rect.Object().Add<Image>(Skin("Cursor"));
    cursor.pImage->pCatchesTouches = false;
    cursor.pStyle = style_;
    return Hidden(cursor);
}

ListView& List(Box box_, ListGeometry geometry_, EmptyNote hint_, EntryBuilder entry_) {
    const Box well = Frame(box_, "Well");
    auto& list = well.Object().Add<ListView>();
    list.pGeometry = geometry_;
    list.pScroll = &ScrollArea(well.Inset(WellRim), geometry_.isStrip);
    list.pListFrame = &RectOf(*list.pScroll);
    list.pListContent = list.pScroll->pContent;
    list.pVacancies = &RectTransform::Create("Vacancies", list.pListContent->Object()).Stretch().Object();
    list.pVacancyPrefab = EntryTemplate(list, [](Box place) { Backdrop(place, "Vacancy"); });
    list.pCursor = &Cursor(list.pListContent->Object(), geometry_.cursor);
    list.pEmptyHint = &Notice(well, std::move(hint_));
    list.pLinePrefab = EntryTemplate(list, std::move(entry_));
    return list;
}

// The size is worked out once and captured by value, so a later change of geometry or width does
// not reach a template that already exists.
Template EntryTemplate(const ListView& list_, EntryBuilder entry_) {
    const Vec2 size = list_.pGeometry.EntrySize(list_.pListFrame->Width());
    return Template("Entry", [size, entry = std::move(entry_)](GameObject& object) { entry(Box::Root(object, size)); });
}

Button& LineButton(Box& entry_) {
    GameObject& object = entry_.Object();
    object.Add<Image>(Skin("Line"));
    entry_ = entry_.Inset(LinePadding.x, LinePadding.y);
    return object.Add<Button>();
}

Image& LineVeil(Box entry_) {
    // Starts again from the entry's own object, because LineButton() may have narrowed `entry_` by
    // now and the veil has to reach over the padding too.
    return Hidden(Box(entry_.Object()).Inset(2).Create("Veil").Add<Image>(nullptr, Theme::Shade));
}

} // namespace Deepcall::Layout
