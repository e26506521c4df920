/*
 * Forwards messages and questions to the shared talk canvas, moving text and action along; for a
 * question, just yes_ carries an action.
 */
#include "ui/kit/Feedback.hpp"

#include "core/DirectorMain.hpp"
#include "ui/dialogs/CanvasTalk.hpp"

namespace Deepcall {

void Tell(std::string text_, Action then_) {
    DirectorMain::Instance().pCanvasTalk->Message(std::move(text_), "", std::move(then_));
}

void Ask(std::string question_, Action yes_) {
    DirectorMain::Instance().pCanvasTalk->MessageWithYesNo(std::move(question_), "", std::move(yes_), {});
}

} // namespace Deepcall
