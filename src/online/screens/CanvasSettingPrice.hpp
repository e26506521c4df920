#pragma once

#include "ui/kit/Controls.hpp"

namespace Deepcall {

/// Asks for the unit price and the count of a market listing.
class CanvasSettingPrice : public Component {
public:
    using OnSetPrice = std::function<void(std::int64_t price_, std::int64_t num_)>;

    void Show(std::int64_t max_price_, std::int64_t max_num_, OnSetPrice callback_);
};

} // namespace Deepcall
