#pragma once

#include <memory>
#include <string>

#include "game/foundation/events/EventSlot.h"
#include "game/foundation/events/HandlerTypes.h"

// The kind of a backend authentication.
enum class AuthType : int {
    Device = 0,
    Facebook = 1,
    Register = 2,
};

// One player of a found match (defined with matchmaking).
class NetworkPlayer;

// The networking layer's event hub. Static members only; the hub outlives scenes. Every event
// has its slot (`NetworkEvents::OnX.Add(...)`, `.Remove(...)`) and one raiser; raising one that
// nobody listens to does nothing. So far: backend authentication answers, earned backend
// achievements and found matches.
class NetworkEvents {
public:
    NetworkEvents() = delete;

    // The hub's own family of handler types.
    using Event = ::Event;
    template <class T>
    using GenericDelegate = ::GenericDelegate<T>;
    template <class T, class Y>
    using GenericDoubleDelegate = ::GenericDoubleDelegate<T, Y>;
    template <class T, class Y, class Z>
    using GenericTripleDelegate = ::GenericTripleDelegate<T, Y, Z>;

    // A backend authentication of `kind` answered (true on success).
    static inline EventSlot<GenericDoubleDelegate<AuthType, bool>> OnAuthenticated;
    // The backend reports an earned achievement: id, title, message.
    static inline EventSlot<GenericTripleDelegate<std::string, std::string, std::string>>
        OnAchievementUnlocked;
    static inline EventSlot<GenericDelegate<std::shared_ptr<NetworkPlayer>>> OnMatchFound;

    static void Authenticated(AuthType kind, bool success) { OnAuthenticated.Raise(kind, success); }
    static void AchievementUnlocked(const std::string& id, const std::string& title,
                                    const std::string& message) {
        OnAchievementUnlocked.Raise(id, title, message);
    }
    static void MatchFound(const std::shared_ptr<NetworkPlayer>& player) {
        OnMatchFound.Raise(player);
    }

    // Empties every slot, as at program start (tests).
    static void ClearAll() {
        OnAuthenticated.Clear();
        OnAchievementUnlocked.Clear();
        OnMatchFound.Clear();
    }
};
