/*
 * Draws a folder's matching sprites on one labelled sheet. The sprites are filtered and painted,
 * arrange() gives each a room, and the sheet is sized to fit the rooms before pictures and labels
 * are drawn into them.
 */
#include "bake/art/ContactSheet.hpp"

#include "bake/art/Sprite.hpp"
#include "bake/common/Canvas.hpp"

#include <cairo.h>
#include <regex>
#include <utility>

namespace Bake {
namespace {

constexpr int Scale = 3, UsualWidth = 1560, Gap = 6, FontSize = 10, LetterWidth = 6, LabelHeight = 14;
constexpr Pixel Background = 0xFF5E6B66;

// Filters the plans before painting, so sprites that do not match cost no painting. The pattern
// may match anywhere in the name.
std::vector<Sprite> paintMatching(const Library& library, const std::string& folder, const std::regex& pattern) {
    std::vector<SpritePlan> matching = PlanSprites(library, folder);
    std::erase_if(matching, [&](const SpritePlan& plan) { return !std::regex_search(plan.name, pattern); });
    return PaintSprites(matching, library.Colours());
}

/// The room for each sprite and its label, in rows whose members stand on one line.
std::vector<Area> arrange(const std::vector<Sprite>& sprites) {
    std::vector<Area> rooms;
    std::size_t rowStart = 0;
    int x = Gap, y = Gap, rowHeight = 0;
    for (const Sprite& sprite : sprites) {
        // The wider of picture and label counts: a picture 40 wide takes 120, but a name of 25
        // letters needs 150.
        const int width = std::max(sprite.image.Width() * Scale, static_cast<int>(sprite.name.size()) * LetterWidth);
        // The first sprite of a row is never wrapped, so one wider than UsualWidth gets a place
        // and widens the sheet.
        if (x > Gap && x + width > UsualWidth) {
            x = Gap;
            // Moves down by the finished row's height and resets it to 0 for the next row in one
            // step.
            y += std::exchange(rowHeight, 0) + Gap;
            rowStart = rooms.size();
        }
        rooms.push_back({x, y, width, 0});
        x += width + Gap;
        rowHeight = std::max(rowHeight, sprite.image.Height() * Scale + LabelHeight);
        // A taller sprite also raises the rooms already placed in its row, so that all of them end
        // on the same line.
        for (std::size_t index = rowStart; index < rooms.size(); ++index)
            rooms[index].height = rowHeight;
    }
    return rooms;
}

void label(Image& sheet, const std::string& name, Area room) {
    const Canvas canvas(sheet);
    cairo_set_source_rgb(canvas.Context(), 1, 1, 1);
    cairo_set_font_size(canvas.Context(), FontSize);
    // Half of the 4 spare pixels lie below the baseline, which puts it 2 above the room's bottom.
    const int baseline = room.y + room.height - (LabelHeight - FontSize) / 2;
    cairo_move_to(canvas.Context(), room.x, baseline);
    cairo_show_text(canvas.Context(), name.c_str());
}

} // namespace

void WriteContactSheet(const Path& artFolder, const std::string& folder, const std::string& pattern, const Path& file) {
    const std::vector<Sprite> sprites = paintMatching(Library(artFolder), folder, std::regex(pattern));
    // Must come before the sheet is sized, since rooms.back() needs at least one room.
    if (sprites.empty())
        throw SourceError(artFolder / folder, "no sprite matches");
    const std::vector<Area> rooms = arrange(sprites);
    int width = 0;
    for (const Area& room : rooms)
        width = std::max(width, room.x + room.width + Gap);

    Image sheet(width, rooms.back().y + rooms.back().height + Gap, Background);
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        const Image& image = sprites[index].image;
        const Area room = rooms[index];
        // Stands the picture on top of its label. In a room at y 6 and 74 high, a picture 20 high
        // starts at 6 + 74 - 14 - 60 = 6; shorter ones start lower.
        sheet.Draw(image, room.x, room.y + room.height - LabelHeight - image.Height() * Scale, Scale);
        label(sheet, sprites[index].name, room);
    }
    sheet.WritePng(file);
}

} // namespace Bake
