#pragma once

#include "engine/scene/Ref.hpp"
#include "tilemap/Fwd.hpp"

#include <string>

namespace Tessary {

/// An edit that handles one cell a step, so that a tool can show its progress and stop it.
/// The map may be edited between steps; if it is destroyed, the edit ends.
class Async {
public:
    /// One run through an edit, which must outlive it.
    class Steps {
    public:
        explicit Steps(Async& edit) : mEdit(edit) {}

        /// Runs one step and answers whether another is wanted.
        bool MoveNext();

    private:
        enum class Stage { New, Announced, Running, Ended };

        Async& mEdit;
        Stage mStage = Stage::New;
        int mCount = 0;
        int mDone = 0;
    };

    virtual ~Async() = default;

    bool discontinuable() const { return mTraits.discontinuable; }
    float progress() const { return mProgress; }
    bool isDone() const { return mIsDone; }
    bool isDiscontinued() const { return mIsDiscontinued; }
    const std::string& title() const { return mTitle; }
    const std::string& info() const { return mInfo; }

    /// A discontinuable edit ends at its next step; any other goes on.
    void Discontinue() { mIsDiscontinued = true; }
    Steps Process() { return Steps(*this); }

protected:
    struct Traits {
        bool discontinuable;
        /// The first step does nothing, which gives a tool a frame to show the title.
        bool announces;
    };

    Async(Map& map, Traits traits, std::string title, std::string info);

    void setInfo(std::string info) { mInfo = std::move(info); }

private:
    /// Asked once, when the work starts: entries added later are left out.
    virtual int entryCount() const = 0;
    virtual void step(Map& map, int index, int count) = 0;
    virtual void finish(Map& /*map*/, int /*done*/, int /*count*/) {}

    Ref<Map> mMap;
    Traits mTraits;
    std::string mTitle;
    std::string mInfo;
    float mProgress = 0;
    bool mIsDone = false;
    bool mIsDiscontinued = false;
};

} // namespace Tessary
