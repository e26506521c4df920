#pragma once

#include "core/Manager.hpp"
#include "engine/base/Color.hpp"

namespace Deepcall {

class Log;

/// The message feed: short lines that slide in over the field, each pushing the older ones up.
class Logs : public Manager<Log> {
public:
    static constexpr float AtOnce = -1;

    Template pPrefab;
    Template pPrefabReverse; ///< For the left-handed layout.

    /// A change of map cancels a line whose delay is still running.
    void Create(std::string text_, float delay_ = AtOnce);
    void CreateWithColor(std::string text_, Color color_, float delay_ = AtOnce);
    /// Unless that very text is on screen.
    void CreateIfNone(std::string text_);
    /// The lines on screen, oldest first.
    std::vector<std::string> GetTexts() const;

private:
    void createCore(std::string text_, Color color_);
};

/// A plain line in the message feed, at once.
void Feed(std::string text_);

} // namespace Deepcall
