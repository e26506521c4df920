#pragma once

#include "engine/ui/TextInput.hpp"
#include "ui/kit/Controls.hpp"

namespace Deepcall {

/// Asks for a name. The caller sets `pCallback`, activates the object and pauses; its callback resumes.
class CanvasInputName : public Component {
public:
    using OnInputDone = std::function<void(const std::string& name_)>;

    Ref<TextInput> pInput;
    Ref<Button> pButtonDone;
    OnInputDone pCallback;

    void OnClickDone();
};

} // namespace Deepcall
