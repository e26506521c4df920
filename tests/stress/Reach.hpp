#pragma once

#include <set>
#include <string>

namespace Deepcall::Testing {

/// What a run has seen of the game.
struct Reach {
    std::set<std::string> screens;
    std::set<std::string> maps;
    std::set<std::string> skills;
    std::set<std::string> monsters;
    std::set<std::string> people; ///< Those who were talked to.

    /// Notes what the running game shows now.
    void Look();
    /// A line for each of the sets.
    std::string Describe() const;
};

} // namespace Deepcall::Testing
