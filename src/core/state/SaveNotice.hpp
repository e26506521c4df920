#pragma once

namespace Deepcall {

/// Tells the player in the message feed that a save failed, at once and without stopping play, and that saving works
/// again once it does. A disk that stays full would otherwise fill the feed with the same line.
class SaveNotice {
public:
    static constexpr const char* FailedText = "保存できませんでした";
    static constexpr const char* RecoveredText = "保存できました";
    /// While saves go on failing, the failure is told again no sooner than this.
    static constexpr double RepeatSeconds = 5;

    void Tell(bool saved_);
    /// At the end of a change of map, whose start cleared the feed: a save that failed only just now, and whose line
    /// went with the old map, is told again. A save made right before the change (a defeat's) would otherwise show
    /// under the fade alone.
    void TellAfterMapChange();

private:
    bool mFailing = false;
    double mToldAt = 0;   ///< On the steady clock.
    double mFailedAt = 0; ///< The last failure, told or not.
};

} // namespace Deepcall
