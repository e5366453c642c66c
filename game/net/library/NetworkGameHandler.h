#pragma once

namespace Tindrel::Networking {

// The match handler: the one service through which the game reaches the multiplayer layer.
// So far its transport choice and the verbosity of the networking library's diagnostic lines;
// the handler itself comes with the match handler.
class NetworkGameHandler {
public:
    // Which transport the handler uses. No transport exists for GooglePlayServices.
    enum class TransportType : int {
        GooglePlayServices = 0,
        Relay = 1,
        GameSparks = 2,
    };

    // The library's diagnostic lines are written while this is above 0.
    static inline int debug = 1;
};

}  // namespace Tindrel::Networking
