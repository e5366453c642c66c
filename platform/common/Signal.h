#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

// A multicast callback list of a service (token received, advert closed...). Add returns an id
// for Remove; raising walks a copy, so handlers may add or remove others. Main loop only.
template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;
    int Add(Handler handler) {
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }
    void Remove(int id) {
        std::erase_if(handlers_, [id](const auto& e) { return e.first == id; });
    }
    void Clear() { handlers_.clear(); }
    bool Empty() const { return handlers_.empty(); }
    void Raise(Args... args) const {
        auto copy = handlers_;
        for (auto& [id, handler] : copy) handler(args...);
    }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
};

}  // namespace platform
