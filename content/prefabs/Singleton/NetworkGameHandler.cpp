// The match handler's template: the game's handler over the backend transport, with the
// sign-in component that signs the player in when the handler starts.
#include "game/net/match/SaltreignNetworkGameHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/net/library/LoginHandler.h"

namespace {

const engine::RegisterTemplate kNetworkGameHandler(
    "Singleton/NetworkGameHandler", [](engine::GameObject& root) {
        auto* handler = root.AddComponent<Tindrel::Networking::SaltreignNetworkGameHandler>();
        handler->transportType = Tindrel::Networking::NetworkGameHandler::TransportType::GameSparks;
        root.AddComponent<Tindrel::Networking::LoginHandler>();
    });

}  // namespace
