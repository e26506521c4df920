#include "ui/dialogs/CanvasInputName.hpp"

#include "engine/base/Utf8.hpp"
#include "engine/ui/Font.hpp"
#include "ui/kit/Feedback.hpp"

#include <algorithm>
#include <utility>

namespace Deepcall {
namespace {

/// The spaces of Unicode, and the characters that take no room at all.
constexpr std::pair<char32_t, char32_t> Spaces[]{
    {U' ', U' '},           {U'\u00A0', U'\u00A0'}, {U'\u1680', U'\u1680'},
    {U'\u2000', U'\u200D'}, {U'\u2028', U'\u202F'}, {U'\u205F', U'\u2060'},
    {U'\u3000', U'\u3000'}, {U'\u3164', U'\u3164'}, {U'\uFEFF', U'\uFEFF'},
};

/// Large enough that any stroke the font has leaves ink.
constexpr int InkProbeSize = 32;

bool isSpace(char32_t character_) {
    return std::ranges::any_of(
        Spaces, [character_](const auto& range) { return character_ >= range.first && character_ <= range.second; });
}

/// Also what the font draws as nothing (a soft hyphen), or over its neighbour without room of its own (an accent).
bool showsNothing(char32_t character_) {
    Font& font = Font::Current();
    return isSpace(character_) || !font.GlyphOf(character_, InkProbeSize, 0).texture || font.Advance(character_) <= 0;
}

} // namespace

void CanvasInputName::OnEnable() {
    if (pNotice)
        pNotice->pText.clear();
}

void CanvasInputName::OnClickDone() {
    if (pInput->pText.empty())
        return;
    if (IsBlank(pInput->pText)) {
        pNotice->pText = BlankText;
        return;
    }
    Sounds::Play(Sound::UIDone);
    if (!pCallback)
        return;
    CallOnce(pCallback, pInput->pText);
    Object().SetActive(false);
}

void CanvasInputName::OnRefusedCharacters() {
    pNotice->pText = UndrawableText;
}

bool CanvasInputName::IsBlank(std::string_view name_) {
    const std::u32string characters = Utf8::Decode(name_);
    return std::ranges::all_of(characters, showsNothing);
}

} // namespace Deepcall
