/*
 * Keeps the replies in an unsorted vector, where a running count stamps each find and keep, so
 * that the lowest stamp marks the one to drop.
 */
#include "server/rules/KeptReplies.hpp"

#include <algorithm>

namespace Market {

KeptReplies::Body KeptReplies::Find(std::int64_t key) {
    const auto kept = std::ranges::find(mKept, key, &Kept::key);
    if (kept == mKept.end())
        return nullptr;
    kept->lastAsked = ++mAsked;
    return kept->body;
}

void KeptReplies::Keep(std::int64_t key, Body body) {
    // Comes before the size check, so that a body turned away still removes the outdated one.
    Forget(key);
    if (!body || body->size() < SmallestBytes || body->size() > MaxBytes)
        return;
    // An emptied vector leaves a total of 0, where a body of this size fits, so there is always an
    // `oldest` to erase.
    while (mBytes + body->size() > MaxBytes) {
        const auto oldest = std::ranges::min_element(mKept, {}, &Kept::lastAsked);
        mBytes -= oldest->body->size();
        mKept.erase(oldest);
    }
    mBytes += body->size();
    mKept.push_back({key, std::move(body), ++mAsked});
}

void KeptReplies::Forget(std::int64_t key) {
    const auto kept = std::ranges::find(mKept, key, &Kept::key);
    if (kept == mKept.end())
        return;
    mBytes -= kept->body->size();
    mKept.erase(kept);
}

} // namespace Market
