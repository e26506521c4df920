/*
 * Turns the results of saves into lines in the message feed. Tell keeps the failing state and its
 * times, from which TellAfterMapChange judges whether the failure must be shown again.
 */
#include "core/state/SaveNotice.hpp"

#include "core/DirectorMain.hpp"
#include "core/services/Logs.hpp"
#include "core/services/TimeUtil.hpp"
#include "core/state/Lists.hpp"

namespace Deepcall {
namespace {

constexpr Color FailedColor{1, 0.4f, 0.4f};

void show(const char* text_, Color color_) {
    // A save made before the scene has its feed is only logged.
    if (const Ref<Logs>& feed = DirectorMain::Instance().pLogs)
        feed->CreateWithColor(text_, color_);
}

} // namespace

void SaveNotice::Tell(bool saved_) {
    const double now = TimeUtil::GetSteadyTimeNow();
    if (saved_) {
        if (std::exchange(mFailing, false))
            show(RecoveredText, Colors::White);
        return;
    }
    mFailedAt = now;
    // The first failure is told at once, later ones by the time since the last line: failures at
    // 0, 2, 4 and 6 seconds show lines at 0 and 6.
    if (!mFailing || now - mToldAt >= RepeatSeconds) {
        mFailing = true;
        mToldAt = now;
        show(FailedText, FailedColor);
    }
}

void SaveNotice::TellAfterMapChange() {
    const double now = TimeUtil::GetSteadyTimeNow();
    const Ref<Logs>& feed = DirectorMain::Instance().pLogs;
    if (mFailing && now - mFailedAt < RepeatSeconds && feed && !Contains(feed->GetTexts(), std::string(FailedText))) {
        // Puts off the next repeat from Tell as well.
        mToldAt = now;
        show(FailedText, FailedColor);
    }
}

} // namespace Deepcall
