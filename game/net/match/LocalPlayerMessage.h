#pragma once

#include <functional>
#include <map>
#include <string>

namespace Tindrel::Networking {

// A channel of messages addressed to one player: one callback per player id, the first one
// registered under an id stays. Used on the main loop only.
template <class T>
class LocalPlayerMessage {
public:
    using Callback = std::function<void(T)>;

    // Registers the callback under the id, unless one is already registered there.
    void Subscribe(const std::string& ID, Callback callback) {
        if (callback) Callbacks.try_emplace(ID, std::move(callback));
    }
    // Removes whatever is registered under the id.
    void Unsubscribe(const std::string& ID) { Callbacks.erase(ID); }
    // Calls the callback registered under the id; nothing for an id nobody registered.
    void Broadcast(const std::string& ID, T item) const {
        auto it = Callbacks.find(ID);
        if (it == Callbacks.end()) return;
        const Callback callback = it->second;  // it may unsubscribe itself
        callback(std::move(item));
    }
    void Clear() { Callbacks.clear(); }

    std::map<std::string, Callback> Callbacks;
};

}  // namespace Tindrel::Networking
