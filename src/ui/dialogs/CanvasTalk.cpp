/*
 * Types out conversations line by line and ends each with a callback. The public overloads all
 * build a Conversation for messagesCore, which begins it or puts it in the queue. From there
 * Update drives typeOn until finishLine shows the whole line, and a press starts the next one.
 * After the last line come the answer buttons, if the kind has them. Closing or answering runs the
 * matching callback, and then the next waiting conversation begins or the window hides, unless the
 * callback has already begun another.
 */
#include "ui/dialogs/CanvasTalk.hpp"

#include "engine/base/Utf8.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Time.hpp"
#include "ui/kit/Feedback.hpp"

namespace Deepcall {

void CanvasTalk::Message(std::string msg_, std::string name_, OnCallbackMessage callback_, float speed_) {
    Messages(Lines{std::move(msg_)}, name_, std::move(callback_), speed_);
}

void CanvasTalk::Messages(Lines msgs_, const std::string& name_, OnCallbackMessage callback_, float speed_) {
    // One copy of the name for each line, because the core expects the two lists to run in
    // parallel.
    Lines names(msgs_.size(), name_);
    Messages(std::move(msgs_), std::move(names), std::move(callback_), speed_);
}

void CanvasTalk::Messages(Lines msgs_, Lines names_, OnCallbackMessage callback_, float speed_) {
    messagesCore({.messages = std::move(msgs_),
                  .names = std::move(names_),
                  .speed = speed_,
                  .callbackMsg = std::move(callback_)});
}

void CanvasTalk::MessageWithYesNo(std::string msg_, std::string name_, OnCallbackMessage callback_yes_,
                                  OnCallbackMessage callback_no_, float speed_) {
    MessagesWithYesNo(Lines{std::move(msg_)}, name_, std::move(callback_yes_), std::move(callback_no_), speed_);
}

void CanvasTalk::MessageWithYesNo(std::string msg_, std::string name_, std::string yes_btn_, std::string no_btn_,
                                  OnCallbackMessage callback_yes_, OnCallbackMessage callback_no_, float speed_) {
    MessagesWithYesNo(Lines{std::move(msg_)}, Lines{std::move(name_)}, std::move(yes_btn_), std::move(no_btn_),
                      std::move(callback_yes_), std::move(callback_no_), speed_);
}

void CanvasTalk::MessagesWithYesNo(Lines msgs_, const std::string& name_, OnCallbackMessage callback_yes_,
                                   OnCallbackMessage callback_no_, float speed_) {
    Lines names(msgs_.size(), name_);
    MessagesWithYesNo(std::move(msgs_), std::move(names), std::move(callback_yes_), std::move(callback_no_), speed_);
}

void CanvasTalk::MessagesWithYesNo(Lines msgs_, Lines names_, OnCallbackMessage callback_yes_,
                                   OnCallbackMessage callback_no_, float speed_) {
    MessagesWithYesNo(std::move(msgs_), std::move(names_), Yes, No, std::move(callback_yes_), std::move(callback_no_),
                      speed_);
}

void CanvasTalk::MessagesWithYesNo(Lines msgs_, Lines names_, std::string yes_btn_, std::string no_btn_,
                                   OnCallbackMessage callback_yes_, OnCallbackMessage callback_no_, float speed_) {
    messagesCore({.messages = std::move(msgs_),
                  .names = std::move(names_),
                  .speed = speed_,
                  .kind = Kind::YesNo,
                  .yes = std::move(yes_btn_),
                  .no = std::move(no_btn_),
                  .callbackYes = std::move(callback_yes_),
                  .callbackNo = std::move(callback_no_)});
}

void CanvasTalk::MessagesWithEnhance(Lines msgs_, const std::string& name_, bool is_ad_, std::int64_t enhance_price_,
                                     OnCallbackMessage callback_yes_, OnCallbackMessage callback_no_,
                                     OnCallbackMessage callback_enhance_) {
    Lines names(msgs_.size(), name_);
    // An advert takes precedence over any price. Without one, a price of 30 gives the paid offer
    // and a price of 0 a plain yes or no.
    const Kind unlessAdvert = enhance_price_ > 0 ? Kind::Enhance : Kind::YesNo;
    messagesCore({.messages = std::move(msgs_),
                  .names = std::move(names),
                  .kind = is_ad_ ? Kind::EnhanceAd : unlessAdvert,
                  .enhancePrice = enhance_price_,
                  .callbackYes = std::move(callback_yes_),
                  .callbackNo = std::move(callback_no_),
                  .callbackEnhance = std::move(callback_enhance_)});
}

void CanvasTalk::OnBackbutton() {
    // The first press completes a line that is still being typed, and only the next one moves on.
    if (mAnimating || !isLastLine()) {
        Sounds::Play(Sound::UISelect);
        return mAnimating ? finishLine() : startLine(mMessageIndex + 1);
    }
    // A conversation with answer buttons ignores the press here, so it cannot be dismissed without
    // an answer. The closing sound is left out when the callback began a new conversation, which
    // plays its own.
    if (mTalk.kind == Kind::Plain && runCallback(mTalk.callbackMsg)) {
        Sounds::Play(Sound::UIClose);
        showNextOrHide();
    }
}

void CanvasTalk::OnClose() {
    // The close button is there from the first line, so this may end the conversation with lines
    // still unread.
    if (mTalk.kind == Kind::Plain)
        answer(mTalk.callbackMsg, Sound::UIClose);
}

void CanvasTalk::OnYes() {
    if (mTalk.kind != Kind::Plain)
        answer(mTalk.callbackYes, Sound::UIDone);
}

void CanvasTalk::OnNo() {
    if (mTalk.kind != Kind::Plain)
        answer(mTalk.callbackNo, Sound::UIClose);
}

void CanvasTalk::OnSpecialEnhance() {
    if (mTalk.kind == Kind::Enhance || mTalk.kind == Kind::EnhanceAd)
        answer(mTalk.callbackEnhance, Sound::UIDone);
}

void CanvasTalk::Update() {
    if (Input::Current().WasPressed(Key::Space)) {
        // Consumed so that the same press does not also act elsewhere.
        Input::Current().Consume(Key::Space);
        OnBackbutton();
    } else if (mAnimating) {
        typeOn();
    }
}

void CanvasTalk::typeOn() {
    showName();
    // Counts characters, not bytes: three kana are nine bytes in UTF-8 but three steps.
    if (mAnimationCount >= Utf8::Length(GetCurrentLine()))
        return finishLine();
    mTime += Time::Delta();
    if (mTime > mTalk.speed) {
        // The surplus time is dropped and at most one character appears per frame. At 60 frames a
        // second and a speed of 0.02, a frame of about 0.017 is too short, so every second frame
        // adds a character.
        mTime = 0;
        pText->pText = Utf8::Prefix(GetCurrentLine(), ++mAnimationCount);
    }
}

void CanvasTalk::messagesCore(Conversation talk_) {
    // GetCurrentLine indexes the list unchecked, so there must be at least one line, if an empty
    // one.
    if (talk_.messages.empty())
        talk_.messages.emplace_back();
    // Evens out the lists: three lines with two names leave the third without a plate, and surplus
    // names are cut.
    talk_.names.resize(talk_.messages.size());
    // The flag is up only while a callback runs that has begun nothing yet. Its first conversation
    // goes ahead of those waiting; a second one from the same callback finds the flag lowered and
    // queues.
    if (IsShown() && !mInterapt)
        mWaiting.push_back(std::move(talk_));
    else
        begin(std::move(talk_));
}

void CanvasTalk::begin(Conversation talk_) {
    mTalk = std::move(talk_);
    // Tells runCallback that the window is in use again.
    mInterapt = false;
    startLine(0);
    // The press that began the conversation neither skips its first line nor, if held, begins it again.
    Input::Current().Consume(Key::Space);

    pText->pText.clear();
    pTextYes->pText = mTalk.yes;
    pTextNo->pText = mTalk.no;
    pTextEnhancePrice->pText = std::to_string(mTalk.enhancePrice);
    // Hides the answer buttons of the previous conversation; finishLine brings up the right ones
    // after the last line.
    showButtons(Kind::Plain);
    SetShown(pButtonClose, mTalk.kind == Kind::Plain);
    SetShown(pImageNext, false);
    pPanelName->SetActive(false);
    open();
    Sounds::Play(Sound::UIDone);
}

void CanvasTalk::startLine(std::size_t index_) {
    mMessageIndex = index_;
    mAnimationCount = 0;
    mTime = 0;
    mAnimating = true;
}

// Reached both when typing runs out and when a press cuts it short, so it sets the full text and
// the name itself.
void CanvasTalk::finishLine() {
    mAnimating = false;
    pText->pText = GetCurrentLine();
    showName();
    SetShown(pImageNext, !isLastLine());
    if (isLastLine())
        showButtons(mTalk.kind);
}

void CanvasTalk::showName() {
    pTextName->pText = mTalk.names[mMessageIndex];
    pPanelName->SetActive(!pTextName->pText.empty());
}

void CanvasTalk::showButtons(Kind kind_) {
    SetShown(pButtonYes, kind_ != Kind::Plain);
    SetShown(pButtonNo, kind_ != Kind::Plain);
    SetShown(pButtonEnhance, kind_ == Kind::Enhance);
    SetShown(pButtonEnhanceAd, kind_ == Kind::EnhanceAd);
}

bool CanvasTalk::runCallback(OnCallbackMessage& callback_) {
    mInterapt = true;
    CallOnce(callback_);
    // True if the flag is still up, meaning that no conversation began during the callback. The
    // exchange also lowers it, so that later calls from elsewhere queue as usual.
    return std::exchange(mInterapt, false);
}

void CanvasTalk::answer(OnCallbackMessage& callback_, Sound sound_without_callback_) {
    if (!callback_)
        Sounds::Play(sound_without_callback_);
    // Hiding or moving on after the callback began a conversation would close or replace that new
    // one.
    if (runCallback(callback_))
        showNextOrHide();
}

void CanvasTalk::showNextOrHide() {
    if (mWaiting.empty()) {
        // The default conversation holds one empty line, which together with index 0 keeps
        // GetCurrentLine valid while the window is hidden.
        mTalk = {};
        mMessageIndex = 0;
        return Hide(false);
    }
    // Waiting conversations are shown in the order they arrived. The entry is moved out first and
    // its empty shell removed afterwards.
    begin(std::move(mWaiting.front()));
    mWaiting.pop_front();
}

} // namespace Deepcall
