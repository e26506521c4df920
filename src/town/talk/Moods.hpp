#pragma once

#include "core/state/GameData.hpp"

namespace Deepcall {

/// How the blacksmith speaks of his luck: in greeting, and before an enhancement.
struct Mood {
    const char* greeting;
    const char* question;
};

/// None for a luck outside its range.
inline const Mood* GetBlacksmithMood() {
    static constexpr std::array<Mood, 2 * GameData::MaxBlacksmithLuck + 1> WorstToBest{{
        {"何かに呪われてる気がするくま・・", "ちなみに今は何かに呪われてる気がするくま・・。強化するくま？"},
        {"もうダメな気がするくま・・", "ちなみに今はもうダメな気がするくま・・。強化するくま？"},
        {"今はもういいかなって思うくま・・", "ちなみに今はもういいかなって思うくま・・。強化するくま？"},
        {"今はお腹がいたいくま", "ちなみに今はお腹がいたいくま。強化するくま？"},
        {"今は頭がさえてるくま", "ちなみに今は頭がさえてるくま。強化するくま？"},
        {"今はいける気がするくま", "ちなみに今はいける気がするくま。強化するくま？"},
        {"今は調子がいいくま！", "ちなみに今は調子がいいくま！強化するくま？"},
        {"絶好調くま！", "ちなみに今は絶好調くま！強化するくま？"},
        {"何かが降臨してる気がするくま！", "ちなみに今は何かが降臨してる気がするくま！強化するくま？"},
    }};
    const auto row = static_cast<std::size_t>(GameData::Instance().pBlacksmithLuck) + GameData::MaxBlacksmithLuck;
    return row < WorstToBest.size() ? &WorstToBest[row] : nullptr;
}

} // namespace Deepcall
