#pragma once

#include "engine/base/Callback.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/Pointer.hpp"

#include <string>

namespace Engine {

class Text;

/// One line to type into, also through an input method. It takes the keyboard when it is shown or touched, and only
/// the characters that the font draws.
class TextInput : public Component, public PressHandler {
public:
    std::string pText;
    /// In characters.
    std::size_t pCharacterLimit = 16;
    /// Shows the text, the unfinished composition and the caret.
    Ref<Text> pLabel;
    /// Active while there is nothing to show.
    Ref<GameObject> pPlaceholder;
    /// The enter key.
    Action pOnSubmit;
    /// Typed characters were left out, as the font has no drawing of them.
    Action pOnRefused;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;

private:
    bool hasFocus() const;
};

} // namespace Engine
