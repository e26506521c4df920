/*
 * Edits a line of text from the frame's key input. One Keyboard per game names the field that has
 * the focus: enabling or touching a field takes it over, and disabling the holder gives it up.
 * Update adds the typed text before it handles backspace, then refreshes the label and
 * placeholder, and submits last, so pOnSubmit finds the finished text.
 */
#include "engine/ui/TextInput.hpp"

#include "engine/base/Utf8.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/Font.hpp"
#include "engine/ui/Text.hpp"

namespace Engine {
namespace {

struct Keyboard {
    Ref<TextInput> holder;
};

constexpr double CaretPeriod = 1;

/// Leaves out control characters and those the font would draw as a box; answers whether any were left out.
bool keepDrawable(std::string& typed) {
    std::u32string characters = Utf8::Decode(typed);
    const std::size_t count = characters.size();
    std::erase_if(characters, [](char32_t character) { return character < U' ' || !Font::Current().Draws(character); });
    typed = Utf8::Encode(characters);
    return characters.size() != count;
}

} // namespace

bool TextInput::hasFocus() const {
    return PerGame<Keyboard>().holder == this;
}

void TextInput::OnEnable() {
    PerGame<Keyboard>().holder = this;
}

void TextInput::OnDisable() {
    // A field that has already lost the keyboard must not clear the focus and entry area of the
    // one that took it.
    if (hasFocus()) {
        PerGame<Keyboard>().holder = nullptr;
        Input::Current().pTextEntryArea.reset();
    }
}

void TextInput::OnPointerDown(const PointerEvent& /*event*/) {
    PerGame<Keyboard>().holder = this;
}

void TextInput::Update() {
    Input& input = Input::Current();
    const bool focused = hasFocus();
    const std::string composition = focused ? input.Composition() : "";
    // During a composition, backspace and enter belong to the input method and must neither
    // shorten the text nor submit it.
    const bool takesKeys = focused && composition.empty();
    if (focused) {
        input.pTextEntryArea = RectOf(*this).ScreenRect();
        std::string typed = input.TypedText();
        const bool refused = keepDrawable(typed);
        // Space also reads on in a conversation. Presses that overshoot into the field must not fill it unseen.
        if (pText.empty() && input.IsHeld(Key::Space))
            typed.erase(0, typed.find_first_not_of(' '));
        // The cut is made in characters, so no UTF-8 sequence is split. At a limit of 16, three
        // characters typed after 15 leave only the first.
        pText = Utf8::Prefix(pText + typed, pCharacterLimit);
        if (refused)
            Call(pOnRefused);
    }
    if (takesKeys && input.WasPressed(Key::Backspace) && !pText.empty())
        pText = Utf8::Prefix(pText, Utf8::Length(pText) - 1);

    // The caret shows for the first half of each period, and only in the field with the focus.
    const bool caretShows = focused && std::fmod(Time::Now(), CaretPeriod) < CaretPeriod / 2;
    if (pLabel)
        pLabel->pText = pText + (composition.empty() ? "" : "［" + composition + "］") + (caretShows ? "|" : " ");
    if (pPlaceholder)
        pPlaceholder->SetActive(pText.empty() && composition.empty());
    if (takesKeys && input.WasPressed(Key::Enter))
        Call(pOnSubmit);
}

} // namespace Engine
