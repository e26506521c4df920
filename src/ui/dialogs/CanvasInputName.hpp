#pragma once

#include "engine/ui/TextInput.hpp"
#include "ui/kit/Controls.hpp"

namespace Deepcall {

/// Asks for a name. The caller sets `pCallback`, activates the object and pauses; its callback resumes.
/// The field takes only what the font draws, and a name of spaces alone is refused, each with a line that says why.
class CanvasInputName : public Component {
public:
    using OnInputDone = std::function<void(const std::string& name_)>;

    static constexpr const char* UndrawableText = "表示できない文字は使えません";
    static constexpr const char* BlankText = "空白だけの名前はつけられません";

    Ref<TextInput> pInput;
    Ref<Button> pButtonDone;
    /// Why the last input was refused; empty while nothing was.
    Ref<Text> pNotice;
    OnInputDone pCallback;

    void OnEnable() override;
    void OnClickDone();
    void OnRefusedCharacters();

    /// Whether the name shows nothing but spaces, of any width, and marks that stand on no letter.
    static bool IsBlank(std::string_view name_);
};

} // namespace Deepcall
