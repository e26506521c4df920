#pragma once

#include "ui/kit/Controls.hpp"

namespace Deepcall {

/// A screen that stops the world. It holds exactly one pause while it is shown, however often it is opened or closed.
class MenuScreen : public Component {
public:
    bool IsShown() const { return mIsShown; }
    /// Closes the screen, with the closing sound if asked. Nothing happens to a screen that is not shown.
    void Hide(bool sound_ = true);

protected:
    /// Pauses and activates. The caller rebuilds its content and plays its opening sound.
    void open();

private:
    bool mIsShown = false;
};

} // namespace Deepcall
