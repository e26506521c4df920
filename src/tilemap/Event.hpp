#pragma once

#include <functional>
#include <vector>

namespace Tessary {

/// Handlers that run in the order they were added. A handler may add and remove handlers.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Answers the ticket that removes the handler again.
    int Add(Handler handler) {
        mEntries.push_back({++mLastTicket, std::move(handler)});
        return mLastTicket;
    }

    void Remove(int ticket) {
        std::erase_if(mEntries, [ticket](const Entry& entry) { return entry.ticket == ticket; });
    }

    /// Hands the handlers over. Their tickets are not issued again.
    Event Take() {
        Event taken;
        taken.mEntries.swap(mEntries);
        return taken;
    }

    void Raise(Args... args) const {
        if (mEntries.empty())
            return;
        for (const Entry& entry : std::vector(mEntries))
            entry.handler(args...);
    }

private:
    struct Entry {
        int ticket;
        Handler handler;
    };

    std::vector<Entry> mEntries;
    int mLastTicket = 0;
};

} // namespace Tessary
