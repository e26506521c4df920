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

private:
    bool mFailing = false;
    double mToldAt = 0; ///< On the steady clock.
};

} // namespace Deepcall
