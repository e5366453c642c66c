#pragma once

#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MessageArg.h"
#include "engine/core/PersistentCall.h"

namespace engine {

// An event list as authored on interface and scene objects (a button's click event): the
// authored listeners (PersistentCall, set by scene and template builders) are kept apart from
// the listeners code adds at run time. Invoke runs the authored ones first, in order, then the
// code-added ones. RemoveAllListeners removes only code-added listeners.
//
//   button->onClick.AddPersistentListener({menu, "Open"});
//   button->onClick.AddListener(this, &Hud::OnPlay);
//   button->onClick.AddListener([] { ... });
template <class... Args>
class AuthoredEvent {
public:
    void AddPersistentListener(PersistentCall call) { persistent_.push_back(std::move(call)); }
    int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
    const PersistentCall& GetPersistentCall(int index) const {
        return persistent_.at(static_cast<std::size_t>(index));
    }
    void SetPersistentListenerState(int index, bool enabled) {
        if (index >= 0 && index < GetPersistentEventCount())
            persistent_[static_cast<std::size_t>(index)].enabled = enabled;
    }
    void ClearPersistentListeners() { persistent_.clear(); }

    // Same forms as Delegate::Add / Remove.
    template <class... A>
    void AddListener(A&&... a) {
        runtime_.Add(std::forward<A>(a)...);
    }
    template <class... A>
    bool RemoveListener(A&&... a) {
        return runtime_.Remove(std::forward<A>(a)...);
    }
    void RemoveAllListeners() { runtime_.Clear(); }
    int GetListenerCount() const { return runtime_.Count(); }

    void Invoke(Args... args) const {
        MessageArg eventArg;
        if constexpr (sizeof...(Args) == 1) {
            using A0 = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Args...>>>;
            if constexpr (std::is_same_v<A0, bool> || std::is_same_v<A0, int> ||
                          std::is_same_v<A0, float> || std::is_same_v<A0, std::string>) {
                eventArg = MessageArg(std::get<0>(std::forward_as_tuple(args...)));
            }
        }
        // A copy: a listener may change the list.
        const std::vector<PersistentCall> calls = persistent_;
        for (const PersistentCall& call : calls) call.Invoke(eventArg);
        runtime_.Invoke(args...);
    }

private:
    std::vector<PersistentCall> persistent_;
    Event<Args...> runtime_;
};

}  // namespace engine
