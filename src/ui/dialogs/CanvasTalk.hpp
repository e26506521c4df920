#pragma once

#include "masterdata/Sound.hpp"
#include "ui/kit/MenuScreen.hpp"

#include <deque>
#include <vector>

namespace Deepcall {

/// The message window. A conversation opened from one of its callbacks follows at once; one opened from anywhere else
/// while it is shown waits its turn. An empty name shows no name plate.
class CanvasTalk : public MenuScreen {
public:
    using OnCallbackMessage = Action;
    using Lines = std::vector<std::string>;

    /// Seconds per character.
    static constexpr float DefaultSpeed = 0.02f;

    Ref<Text> pText;
    Ref<Image> pImageNext;
    Ref<GameObject> pPanelName;
    Ref<Text> pTextName;
    Ref<Button> pButtonYes;
    Ref<Button> pButtonNo;
    Ref<Text> pTextYes;
    Ref<Text> pTextNo;
    Ref<Button> pButtonEnhance;
    Ref<Text> pTextEnhancePrice;
    Ref<Button> pButtonEnhanceAd;
    Ref<Button> pButtonClose;

    void Message(std::string msg_, std::string name_ = {}, OnCallbackMessage callback_ = {},
                 float speed_ = DefaultSpeed);
    void Messages(Lines msgs_, const std::string& name_ = {}, OnCallbackMessage callback_ = {},
                  float speed_ = DefaultSpeed);
    void Messages(Lines msgs_, Lines names_, OnCallbackMessage callback_ = {}, float speed_ = DefaultSpeed);

    void MessageWithYesNo(std::string msg_, std::string name_, OnCallbackMessage callback_yes_,
                          OnCallbackMessage callback_no_ = {}, float speed_ = DefaultSpeed);
    void MessageWithYesNo(std::string msg_, std::string name_, std::string yes_btn_, std::string no_btn_,
                          OnCallbackMessage callback_yes_, OnCallbackMessage callback_no_ = {},
                          float speed_ = DefaultSpeed);
    void MessagesWithYesNo(Lines msgs_, const std::string& name_, OnCallbackMessage callback_yes_,
                           OnCallbackMessage callback_no_ = {}, float speed_ = DefaultSpeed);
    void MessagesWithYesNo(Lines msgs_, Lines names_, OnCallbackMessage callback_yes_,
                           OnCallbackMessage callback_no_ = {}, float speed_ = DefaultSpeed);
    void MessagesWithYesNo(Lines msgs_, Lines names_, std::string yes_btn_, std::string no_btn_,
                           OnCallbackMessage callback_yes_, OnCallbackMessage callback_no_ = {},
                           float speed_ = DefaultSpeed);
    /// Yes, no and a third offer, paid by an advert or by gems. There is no third without an advert or a price.
    void MessagesWithEnhance(Lines msgs_, const std::string& name_, bool is_ad_, std::int64_t enhance_price_,
                             OnCallbackMessage callback_yes_, OnCallbackMessage callback_no_,
                             OnCallbackMessage callback_enhance_);

    /// The whole of the line that is being typed or was finished last.
    const std::string& GetCurrentLine() const { return mTalk.messages[mMessageIndex]; }
    /// All is said, and only a button goes on.
    bool IsAsking() const { return IsShown() && mTalk.kind != Kind::Plain && !mAnimating && isLastLine(); }

    /// A tap or the space key: finishes the line, goes on to the next, or closes.
    void OnBackbutton();
    void OnClose();
    void OnYes();
    void OnNo();
    void OnSpecialEnhance();

    void Update() override;

private:
    enum class Kind { Plain, YesNo, Enhance, EnhanceAd };

    static constexpr const char* Yes = "はい";
    static constexpr const char* No = "いいえ";

    struct Conversation {
        Lines messages{""};
        Lines names{""};
        float speed = DefaultSpeed;
        Kind kind = Kind::Plain;
        std::string yes = Yes;
        std::string no = No;
        std::int64_t enhancePrice = 0;
        OnCallbackMessage callbackMsg;
        OnCallbackMessage callbackYes;
        OnCallbackMessage callbackNo;
        OnCallbackMessage callbackEnhance;
    };

    using MenuScreen::Hide;

    void messagesCore(Conversation talk_);
    void begin(Conversation talk_);
    void startLine(std::size_t index_);
    void typeOn();
    void finishLine();
    void showName();
    void showButtons(Kind kind_);
    /// Runs the callback and answers whether the window has no new conversation after it.
    bool runCallback(OnCallbackMessage& callback_);
    void answer(OnCallbackMessage& callback_, Master::Sound::Type sound_without_callback_);
    void showNextOrHide();
    bool isLastLine() const { return mMessageIndex + 1 == mTalk.messages.size(); }

    Conversation mTalk;
    std::deque<Conversation> mWaiting;
    std::size_t mMessageIndex = 0;
    std::size_t mAnimationCount = 0;
    bool mAnimating = false;
    float mTime = 0;
    /// A closing callback is running and has not opened a conversation yet.
    bool mInterapt = false;
};

} // namespace Deepcall
