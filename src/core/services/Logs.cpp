/*
 * Creates feed lines, at once or after a delay, and keeps them in order of creation. All paths end
 * in `createCore`, which lifts the present lines before adding the new one.
 */
#include "core/services/Logs.hpp"

#include "core/DirectorMain.hpp"
#include "core/services/Log.hpp"
#include "core/state/GameData.hpp"
#include "core/state/Lists.hpp"
#include "engine/tween/Tweens.hpp"

namespace Deepcall {

void Logs::Create(std::string text_, float delay_) {
    CreateWithColor(std::move(text_), Colors::White, delay_);
}

void Logs::CreateWithColor(std::string text_, Color color_, float delay_) {
    // Only a negative delay is immediate; zero still goes through a delayed call. The layout is
    // read when the line is made, not when it is requested.
    if (delay_ < 0)
        createCore(std::move(text_), color_);
    else
        Tweens::DelayedCall(*this, delay_, [this, text = std::move(text_), color_] { createCore(text, color_); });
}

void Logs::CreateIfNone(std::string text_) {
    // Lines still waiting for their delay are not seen here.
    if (!Contains(GetTexts(), text_))
        Create(std::move(text_));
}

std::vector<std::string> Logs::GetTexts() const {
    std::vector<std::string> texts;
    texts.reserve(mControllers.size());
    for (const Ref<Log>& line : mControllers)
        texts.push_back(line->GetText());
    return texts;
}

void Logs::createCore(std::string text_, Color color_) {
    // Runs before the new line joins the list, otherwise that would start one pitch too high.
    for (const Ref<Log>& line : mControllers)
        line->up();
    const bool reversed = GameData::Instance().pReverseController;
    Log& line = *(reversed ? pPrefabReverse : pPrefab).Instantiate(&Object()).Get<Log>();
    line.appear(std::move(text_), color_, reversed);
    mControllers.emplace_back(&line);
}

void Feed(std::string text_) {
    DirectorMain::Instance().pLogs->Create(std::move(text_));
}

} // namespace Deepcall
