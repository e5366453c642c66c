/*
 * Answers each request from a queue of one-time outcomes first, then from a standing default, with
 * queues, defaults and call counts behind one mutex.
 */
#include "platform/common/Script.h"

namespace platform {

void Script::Push(const std::string& operation, Outcome outcome) {
    std::lock_guard lock(mutex_);
    queued_[operation].push_back(std::move(outcome));
}

void Script::SetDefault(const std::string& operation, Outcome outcome) {
    std::lock_guard lock(mutex_);
    defaults_[operation] = std::move(outcome);
}

std::optional<Outcome> Script::Next(const std::string& operation) {
    std::lock_guard lock(mutex_);
    // Counted before the lookup, so Calls also includes requests that found nothing scripted.
    ++calls_[operation];
    auto q = queued_.find(operation);
    // A used-up queue stays in the map as an empty deque, hence the second test.
    if (q != queued_.end() && !q->second.empty()) {
        Outcome o = std::move(q->second.front());
        q->second.pop_front();
        return o;
    }
    auto d = defaults_.find(operation);
    if (d != defaults_.end()) return d->second;
    return std::nullopt;
}

int Script::Calls(const std::string& operation) const {
    std::lock_guard lock(mutex_);
    auto it = calls_.find(operation);
    return it == calls_.end() ? 0 : it->second;
}

}  // namespace platform
