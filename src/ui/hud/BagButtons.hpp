#pragma once

#include "ui/kit/Controls.hpp"

#include <array>

namespace Deepcall {

/// The HUD's row of bag buttons and its quest button, each with a count.
class BagButtons : public Component {
public:
    static constexpr int MaxBags = 5;

    std::array<Ref<Button>, MaxBags> pButtonBag;
    std::array<Ref<Text>, MaxBags> pBagCounter;
    Ref<Button> pButtonQuest;
    Ref<Text> pQuestCounter;

    /// A bag's button, once shown, stays.
    void Redraw();
};

} // namespace Deepcall
