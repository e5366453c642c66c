/*
 * Links the match to its realtime server and steers it from the found match back to the lobby.
 * Outgoing values pass from SendMessageToServer through ServerMessage and ToRTData; incoming
 * packets pass through FromRTData to Dispatch, which checks them and hands them to ships,
 * listeners or the clock. StartTimer has to store the match times before SyncClock can work out
 * the time left, on which GetUniversalTimeStamp builds. The arena is set up once its scene is
 * loaded and the room is connected, in whichever order those happen.
 */
#include "game/net/match/SaltreignNetworkGameHandler.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkEvents.h"
#include "game/net/library/NetworkPlayer.h"
#include "game/net/match/MatchMessages.h"
#include "game/net/match/MessageHandler.h"
#include "game/net/match/NetworkArena.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "game/presentation/menus/MenuManager.h"
#include "platform/gamesparks/GSData.h"
#include "platform/gamesparks/IGameSparks.h"
#include "platform/gamesparks/RTPacket.h"

namespace Tindrel::Networking {
namespace {

namespace gs = platform::gamesparks;
using HandlerMC = MessageConstants;

template <class T>
const T* As(const std::vector<NetworkArgument>& data, std::size_t i) {
    // Gives null for an index past the end as well as for another type. Nothing is converted, so
    // an int in a float's place does not fit.
    return i < data.size() ? std::get_if<T>(&data[i]) : nullptr;
}

// A whole number among the values: an int, or a byte widened.
std::optional<std::int32_t> WholeAt(const std::vector<NetworkArgument>& data, std::size_t i) {
    if (const auto* v = As<std::int32_t>(data, i)) return *v;
    // The ship's sail state is a byte, while the message carries it as an int.
    if (const auto* v = As<std::uint8_t>(data, i)) return *v;
    return std::nullopt;
}

void Refused(int opCode) {
    engine::Log::Error("SaltreignNetworkGameHandler: values that do not fit the layout of op " +
                       std::to_string(opCode) + "; nothing sent");
}

}  // namespace

// Turns values given by position into a message with keys from 1 up. An op without a layout
// returns nullopt silently; a layout that does not fit breaks out of the switch to Refused, which
// logs it.
std::optional<ServerMessageData> SaltreignNetworkGameHandler::ServerMessage(
    int opCode, const std::vector<NetworkArgument>& data, std::int64_t clock) {
    ServerMessageData m;
    switch (opCode) {
        case HandlerMC::SYNCTRANSFORM: {
            const auto* id = As<std::string>(data, 0);
            const auto sail = WholeAt(data, 2);
            if (!id || !As<float>(data, 1) || !sail || data.size() != 8) break;
            // The clock is put in at key 2, so later values sit two keys above their index:
            // steering at index 1 becomes key 3, the sail state at index 2 becomes key 4.
            m.SetString(1, *id).SetLong(2, clock).SetFloat(3, *As<float>(data, 1)).SetInt(4, *sail);
            // A break inside the loop leaves just the loop, so the flag carries the failure out to
            // the switch. Keys 5 to 9 take the values at index 3 to 7.
            bool floats = true;
            for (unsigned k = 5; k <= 9; ++k) {
                const auto* v = As<float>(data, k - 2);
                if (!v) {
                    floats = false;
                    break;
                }
                m.SetFloat(k, *v);
            }
            if (!floats) break;
            return m;
        }
        case HandlerMC::FIRECOMMAND: {
            const auto* id = As<std::string>(data, 0);
            const auto* direction = As<std::int32_t>(data, 1);
            // The shot keeps the time its caller gives; the clock argument is not used here.
            const auto* time = As<std::int64_t>(data, 2);
            if (!id || !direction || !time || data.size() != 3) break;
            return m.SetString(1, *id).SetInt(2, *direction).SetLong(3, *time);
        }
        case HandlerMC::PICKUP:
        case HandlerMC::ACTIVATESPECIALABILITY:
        case HandlerMC::OBJECTIVE_KINGUPDATE: {
            const auto* v = As<std::int32_t>(data, 0);
            if (!v || data.size() != 1) break;
            return m.SetInt(1, *v);
        }
        case HandlerMC::UPDATESPECIALABILITY: {
            const auto* ability = As<std::int32_t>(data, 0);
            if (!ability) break;
            m.SetInt(1, *ability);
            if (*ability == 9) {  // SniperShot: the aim direction
                const auto* aim = As<std::int32_t>(data, 1);
                if (!aim) break;
                m.SetInt(2, *aim);
            } else if (*ability == 3) {  // Mortar: the hit point
                const auto *x = As<float>(data, 1), *z = As<float>(data, 2);
                if (!x || !z) break;
                m.SetFloat(2, *x).SetFloat(3, *z);
            } else if (*ability == 2) {  // Surge: the rammed ship
                const auto* rammed = As<std::string>(data, 1);
                if (!rammed) break;
                m.SetString(2, *rammed);
            }
            // An ability other than 9, 3 and 2 goes out with its number alone, and extra values
            // are ignored, as this case does not check the count.
            return m;
        }
        default:
            return std::nullopt;  // no layout: nothing is sent
    }
    Refused(opCode);
    return std::nullopt;
}

// The keys stay as they are. A value holds one type at a time, so at most one of the three tests
// matches; a value of a further type would get no key.
ServerMessageData SaltreignNetworkGameHandler::FromRTData(const gs::RTData& data) {
    ServerMessageData m;
    for (const auto& [key, value] : data.Values()) {
        if (const auto* v = std::get_if<std::int64_t>(&value)) m.SetLong(key, *v);
        if (const auto* v = std::get_if<float>(&value)) m.SetFloat(key, *v);
        if (const auto* v = std::get_if<std::string>(&value)) m.SetString(key, *v);
    }
    return m;
}

gs::RTData SaltreignNetworkGameHandler::ToRTData(const ServerMessageData& data) {
    gs::RTData rt;
    for (const auto& [key, value] : data.values) {
        // Keys go out as 16-bit numbers. Without this test the cast would wrap, and key 65537
        // would overwrite key 1.
        if (key == 0 || key > 0xFFFF) continue;
        const auto k = static_cast<std::uint16_t>(key);
        if (const auto* v = std::get_if<long long>(&value)) rt.SetLong(k, *v);
        // Fractions are held as doubles in the message but travel in single precision, so digits
        // beyond that are lost.
        if (const auto* v = std::get_if<double>(&value)) rt.SetFloat(k, static_cast<float>(*v));
        if (const auto* v = std::get_if<std::string>(&value)) rt.SetString(k, *v);
    }
    return rt;
}

// ---- matchmaking ----

void SaltreignNetworkGameHandler::CreateQuickGame(std::uint32_t maxOpponents,
                                                  std::uint32_t skillLevel, std::uint32_t variant) {
    // Matchmaking goes ahead only for a player the backend signed in. A failed sign-in ends the
    // attempt (the transport has shown why); a backend that is not there is shown here.
    if (!IsReady()) {
        engine::Log::Info("Authorized False");
        SwitchGameState(GameState::SetupFailed);
        NetworkEvents::MatchMakingFailure("The server is not available");
        return;
    }
    // The sign-in answers later, when this handler may already be destroyed; the Ref lets the
    // callback notice that and stop.
    engine::Ref<SaltreignNetworkGameHandler> self(this);
    Authorize(
        true,
        [self, maxOpponents, skillLevel, variant](bool result) {
            SaltreignNetworkGameHandler* handler = self.Get();
            if (!handler) return;
            engine::Log::Info(std::string("Authorized ") + (result ? "True" : "False"));
            if (!result) {
                handler->SwitchGameState(GameState::SetupFailed);
                return;
            }
            // The base class is named on purpose: a plain call would come back to this override
            // and sign in again without end.
            handler->LobbyMatchHandler::CreateQuickGame(maxOpponents, skillLevel, variant);
        },
        "", AuthType::Register);
}

// ---- server messages out ----

void SaltreignNetworkGameHandler::SendMessageToServer(int opCode, bool,
                                                      const std::vector<NetworkArgument>& data) {
    // Once the round has finished nothing more goes out this way until a restart message sets the
    // state back to Playing.
    if (gameState() == GameState::Finished) return;
    const auto message = ServerMessage(opCode, data, GetUniversalTimeStamp());
    if (!message) return;
    gs::IRTSession* session = RealtimeSession();
    if (!session) return;
    // A lost ship state is soon replaced by the next one, and a late one is worthless, so these
    // may be dropped. The other ops report single events and have to arrive.
    const auto intent = opCode == HandlerMC::SYNCTRANSFORM ? gs::DeliveryIntent::UnreliableSequenced
                                                           : gs::DeliveryIntent::Reliable;
    // Peer 0 is the match server, the same id that OnRealTimeMessageReceived accepts packets from.
    session->SendData(opCode, intent, ToRTData(*message), {0});
}

void SaltreignNetworkGameHandler::OnRespawnRequest() {
    if (gameState() == GameState::Spectator) SwitchGameState(GameState::Playing);
    if (gs::IRTSession* session = RealtimeSession()) {
        // Sent straight to the session with no values: ServerMessage has no layout for this op and
        // SendMessageToServer would drop it.
        session->SendData(HandlerMC::RECEIVEDPAWNPOSITION, gs::DeliveryIntent::Reliable,
                          gs::RTData(), {0});
    }
}

// ---- server messages in ----

bool SaltreignNetworkGameHandler::InMatch(const std::string& playerId) {
    const auto players = GetPlayers();
    if (players.empty()) return true;  // the room's players are not known yet
    return std::any_of(players.begin(), players.end(),
                       [&](const auto& p) { return p && p->GlobalUserId() == playerId; });
}

int SaltreignNetworkGameHandler::MatchSize() {
    const auto players = GetPlayers().size();
    // Before the room's players are known the largest match size stands in, so list limits still
    // hold for early messages.
    return players > 0 ? static_cast<int>(players) : MaxPlayers;
}

void SaltreignNetworkGameHandler::OnRealTimeMessageReceived(bool, const std::string& senderId,
                                                            const gs::RTPacket& data) {
    if (senderId != "0" || !data.Data) {
        engine::Log::Warning("SaltreignNetworkGameHandler: dropped keyed values of op " +
                             std::to_string(data.OpCode) + " from peer " + senderId +
                             ", who is not the match server");
        return;
    }
    Dispatch(data.OpCode, FromRTData(*data.Data));
}

void SaltreignNetworkGameHandler::Dispatch(int opCode, ServerMessageData data) {
    // Every field is checked first; a message that fails its reader is dropped whole.
    MatchMessages::Context context;
    // The checks take their bounds from the current room, so the same message can pass or fail
    // depending on who is in it.
    context.maxPlayers = MatchSize();
    context.isMatchPlayer = [this](const std::string& id) { return InMatch(id); };
    if (!MatchMessages::Check(opCode, data, context)) return;
    // A list of players: a count no longer than the match and no more keys than are present.
    auto listFits = [&](int count, unsigned width) {
        if (count <= 0) return true;
        // The size test is a lower bound that leaves the leading keys out of account: 4 entries of
        // 3 keys need at least 12 values, so a message with 11 is dropped. It keeps the loops over
        // the entries from running on a count the message cannot back.
        if (count > MatchSize() || static_cast<std::size_t>(count) * width > data.values.size()) {
            engine::Log::Warning("SaltreignNetworkGameHandler: dropped op " +
                                 std::to_string(opCode) + " with a list of " +
                                 std::to_string(count) + " that does not fit the match");
            return false;
        }
        return true;
    };
    switch (opCode) {
        case HandlerMC::SYNCTRANSFORM: {
            if (!InPlay()) return;
            if (NetworkPlayerShip* ship = RegisteredShip(data.GetString(1).value_or(""))) {
                // Key 1 names the ship's networked object here, not the player, hence the lookup
                // among the registered ships.
                ship->OnSync(data);
                return;
            }
            MissingShip();
            return;
        }
        case HandlerMC::FIRECOMMAND:
            if (!InPlay()) return;
            if (!listFits(data.GetInt(4).value_or(0), 3)) return;
            // The fan-out rewrites key 1, so it takes the message over; data must not be read
            // after this.
            FireFanOut(std::move(data));
            return;
        case HandlerMC::RECEIVEDPAWNPOSITION:
            if (!InMatch(data.GetString(1).value_or(""))) {
                engine::Log::Warning(
                    "SaltreignNetworkGameHandler: dropped a spawn place for a "
                    "player who is not in the match");
                return;
            }
            ReceiveSpawnPosition(data);
            return;
        case HandlerMC::SCORESUPDATE:
            if (!listFits(data.GetInt(1).value_or(0), 5)) return;
            MessageHandler::BroadcastServerMessage(opCode, data);
            return;
        case HandlerMC::PICKUP:
            // During play the pickups are announced at once, one event for each entry read;
            // outside play the message goes to ReceivePickup.
            if (InPlay()) {
                for (const auto& p : ReadPickups(data))
                    NetworkEventManager::ServerDropPickup(p.ID, p.Type, p.Position);
            } else {
                ReceivePickup(data);
            }
            return;
        case HandlerMC::REMOVEPICKUP:
            NetworkEventManager::RemovePickup(data.GetInt(1).value_or(0));
            return;
        case HandlerMC::PLAYERVALUESUPDATE: {
            const int count = data.GetInt(1).value_or(0);
            if (!listFits(count, 3)) return;
            // Once to each player named (the ship takes every entry naming it).
            std::vector<std::string> named;
            for (int i = 0; i < count; ++i) {
                // Entries start at key 3 and take three keys: the ids are at 3, 6, 9 and so on.
                const unsigned k = 3 + 3 * static_cast<unsigned>(i);
                std::string id = data.GetString(k).value_or("");
                if (std::find(named.begin(), named.end(), id) != named.end()) continue;
                named.push_back(id);
                MessageHandler::BroadcastPlayerMessage(opCode, id, data);
            }
            return;
        }
        case HandlerMC::UPDATESPECIALABILITY:
        case HandlerMC::INFLICTSTATUSEFFECT:
        case HandlerMC::CLEARSTATUSEFFECT:
            MessageHandler::BroadcastPlayerMessage(opCode, data.GetString(1).value_or(""), data);
            return;
        case HandlerMC::OBJECTIVE_KINGUPDATE:
            MessageHandler::BroadcastServerMessage(opCode, data);
            return;
        case HandlerMC::SYNCCLOCK:
            SyncClock(data);
            return;
        case HandlerMC::STARTTIMER:
            StartTimer(data);
            return;
        case HandlerMC::ENDTIMER:
            if (!listFits(data.GetInt(1).value_or(0), 3)) return;
            engine::Log::Info("Timer ended!");
            // Listeners get the results before the switch to Finished below, which brings on the
            // finish animation and the victory screen.
            MessageHandler::BroadcastServerMessage(opCode, data);
            SwitchGameState(GameState::Finished);
            return;
        case HandlerMC::RESTARTGAME:
            engine::Log::Info("Restart Game");
            MessageHandler::BroadcastServerMessage(opCode, data);
            // Leaving Finished also lets SendMessageToServer send again.
            SwitchGameState(GameState::Playing);
            return;
        default:
            return;  // no rule: dropped
    }
}

// Tells the shooter about its salvo and then the listed players about their damage. A shooter
// without a registered ship is skipped, but the damage is still passed on, with key 1 left as the
// ship's id.
void SaltreignNetworkGameHandler::FireFanOut(ServerMessageData data) {
    const int count = data.GetInt(4).value_or(0);
    if (NetworkPlayerShip* shooter = RegisteredShip(data.GetString(1).value_or(""))) {
        const std::string player = shooter->GetPlayerID();
        // Key 1 arrives as the ship's object id and is replaced by the player's id, which is what
        // player messages are addressed by. The damage messages below carry the replaced value
        // too.
        data.SetString(1, player);
        MessageHandler::BroadcastPlayerMessage(HandlerMC::FIRECOMMAND, player, data);
    }
    for (int i = 0; i < count; ++i) {
        // The hit list starts at key 5 with three keys for an entry, so the second player's id is
        // at key 8.
        const unsigned k = 5 + 3 * static_cast<unsigned>(i);
        MessageHandler::BroadcastPlayerMessage(HandlerMC::DAMAGEDBYFIRING,
                                               data.GetString(k).value_or(""), data);
    }
}

void SaltreignNetworkGameHandler::MissingShip() {
    engine::Log::Error("Player Object does not exist");
    const float t = engine::Time::time();
    // A timer of 0 means that nothing was requested yet. After a request at 12 s, states for
    // unknown ships cause no further one until 17 s, although they arrive far more often.
    if (requestPlayerObjectInfoTimer != 0 && t < requestPlayerObjectInfoTimer + 5) return;
    requestPlayerObjectInfoTimer = t;
    engine::Log::Error("Requesting Player Object spawn");
    const std::uint8_t request[] = {HandlerMC::REQUESTSYNC};
    SendMessageToAll(true, request);
}

void SaltreignNetworkGameHandler::StartTimer(const ServerMessageData& data) {
    const auto start = data.GetLong(1), length = data.GetLong(2), restart = data.GetLong(3);
    // Nothing is stored unless all three are present, so the start, length and restart time belong
    // to the same message.
    if (!start || !length || !restart) {
        engine::Log::Warning(
            "SaltreignNetworkGameHandler: dropped a timer message without its "
            "three long keys");
        return;
    }
    serverStartTime = *start;
    serverMatchTime = *length;
    // Kept in whole seconds, unlike the two times above, which stay in milliseconds; SyncClock
    // adds it to a number of seconds.
    serverRestartTime = static_cast<int>(*restart / 1000);
}

void SaltreignNetworkGameHandler::SyncClock(const ServerMessageData& data) {
    const auto now = data.GetLong(1);
    if (!now) {
        engine::Log::Warning(
            "SaltreignNetworkGameHandler: dropped a clock message without its "
            "long key");
        return;
    }
    // With a start of 1,000,000, a length of 300,000 and a server time of 1,120,000, 180,000 ms
    // are left.
    millisecondsLeft = serverStartTime + serverMatchTime - *now;
    // Marks when millisecondsLeft was true, so that GetUniversalTimeStamp can run on from there
    // between clock messages.
    lastReceivedTime = engine::Time::unscaledTime();
    const int s = static_cast<int>(millisecondsLeft / 1000);
    // Below zero the round is over and the restart countdown runs: 5 s past the end with a restart
    // time of 20 s reports 15. The division truncates toward zero, so the first second past the
    // end still counts as 0 s of match time.
    if (s >= 0) {
        NetworkEventManager::NetworkMatchTimeLeftUpdated(s);
    } else {
        NetworkEventManager::NetworkMatchRestartTimeLeftUpdated(s + serverRestartTime);
    }
}

// ---- the clock ----

std::int64_t SaltreignNetworkGameHandler::GetTimeStamp() {
    // The device's own wall clock in milliseconds since 1970, unrelated to the server's match
    // clock.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::int64_t SaltreignNetworkGameHandler::GetUniversalTimeStamp() {
    // Match time elapsed at the last clock message plus the real time since: 300,000 - 180,000 and
    // 2 s more give 122,000 ms. Unscaled time keeps it running when the game's time scale changes.
    const float elapsed = static_cast<float>(serverMatchTime - millisecondsLeft) +
                          (engine::Time::unscaledTime() - lastReceivedTime) * 1000.0f;
    return static_cast<std::int64_t>(elapsed);
}

// ---- the match's way ----

void SaltreignNetworkGameHandler::OnMatchFound(const gs::GSData& message) {
    // A repeated or late message is ignored, since the state moves on to LoadingGame once an arena
    // is accepted.
    if (gameState() != GameState::SettingUp) return;
    ParseScores(message);
    // A missing "matchData" becomes an empty object, so one test below covers both missing levels.
    const auto pending =
        message.GetGSData("matchData").value_or(gs::GSData()).GetGSData("pendingMatchData");
    if (!pending) {
        engine::Log::Error(
            "SaltreignNetworkGameHandler: a match-found message without "
            "\"pendingMatchData\"; the match ends");
        CleanUp();
        return;
    }
    // A message without "Room" takes arena 0.
    const int room = pending->GetInt("Room").value_or(0);
    // Without a loader there are 0 rooms and the range test fails for any number, which is why
    // LoadMatch below can use the instance unchecked.
    const int rooms = LoadInScenes::Instance()
                          ? static_cast<int>(LoadInScenes::Instance()->multiplayerMaps.size())
                          : 0;
    if (room < 0 || room >= rooms) {
        engine::Log::Error("SaltreignNetworkGameHandler: room " + std::to_string(room) +
                           " is not an arena; the match ends");
        CleanUp();
        return;
    }
    engine::Log::Info("<color=red> Room is: " + std::to_string(room) + "</color>");
    // Set before the load starts, because OnLoaded ignores a scene that arrives in any other
    // state.
    SetGameState(GameState::LoadingGame);
    LoadInScenes::Instance()->LoadMatch(room);
}

void SaltreignNetworkGameHandler::OnMatchUpdated(const gs::GSData& message) {
    ParseUpdatedScores(message);
}

void SaltreignNetworkGameHandler::OnLoaded() {
    // This hears of other scenes too; the state and the arena's presence single out the moment to
    // act.
    if (gameState() != GameState::LoadingGame || !NetworkArena::Instance()) return;
    if (!IsConnected()) {
        arenaWaitsForRoom_ = true;  // the arena is set up once the room is connected
        return;
    }
    ArenaReady();
}

void SaltreignNetworkGameHandler::OnRoomConnected(bool success) {
    LobbyMatchHandler::OnRoomConnected(success);
    // A failed connection stops at the first test and leaves the flag set, so a later successful
    // one can still start the arena. On success the exchange clears it, which keeps the arena from
    // being set up twice.
    if (success && std::exchange(arenaWaitsForRoom_, false) &&
        gameState() == GameState::LoadingGame && NetworkArena::Instance()) {
        ArenaReady();
    }
}

void SaltreignNetworkGameHandler::ArenaReady() {
    // The arena comes first, so that whatever the others send in answer to the connected message
    // finds it initialized.
    NetworkArena::Instance()->Initialize();
    OnRoomConnectedSuccess();
    const std::uint8_t connected[] = {HandlerMC::CONNECTEDTOGAME};
    SendMessageToAll(true, connected);
}

void SaltreignNetworkGameHandler::OnGameStateChanged(GameState newGameState) {
    LobbyMatchHandler::OnGameStateChanged(newGameState);
    if (newGameState == GameState::Finished) {
        NetworkEventManager::StartFinishAnimation();
        engine::tween::Tweens::DelayedCall(
            VictoryScreenDelay,
            [] {
                // Looked up when the delay ends, not when the round does, as the menus may have
                // gone in between.
                if (auto* menus = Quorvale::UI::MenuManager::Instance())
                    menus->OpenMenu("VictoryScreen", true, true);
            },
            true);
    } else if (newGameState == GameState::Spectator) {
        OpenScoreScreen(2);
    }
}

void SaltreignNetworkGameHandler::OpenScoreScreen(int) {
    // The score screen keeps one page for every match state (its rows, the respawn control, the
    // result of the round and the way back to the lobby), so the page asked for is not used.
    if (auto* menus = Quorvale::UI::MenuManager::Instance())
        menus->OpenMenu("ScoreScreen", false, true);
}

void SaltreignNetworkGameHandler::Quit() {
    LobbyMatchHandler::Quit();
    if (LoadInScenes* loader = LoadInScenes::Instance()) loader->UnloadMatch();
}

void SaltreignNetworkGameHandler::CleanUp() {
    // Read before the base class cleans up, which may change the state.
    const bool inMatch = gameState() != GameState::None;
    // While this is set, OnLeftRoom takes the departure as intended and does not report a lost
    // match or call CleanUp again.
    leaving_ = true;
    LobbyMatchHandler::CleanUp();
    leaving_ = false;
    arenaWaitsForRoom_ = false;
    if (inMatch && !engine::SceneManager::IsLoaded(LobbyScene))
        engine::SceneManager::LoadSceneAsync(LobbyScene, engine::LoadSceneMode::Single);
}

void SaltreignNetworkGameHandler::OnLeftRoom() {
    LobbyMatchHandler::OnLeftRoom();
    const GameState state = gameState();
    // Leaving on purpose, or from a match that is not running or failed to set up, ends here; what
    // remains is a room lost in the middle of a match.
    if (leaving_ || state == GameState::None || state == GameState::Aborted ||
        state == GameState::SetupFailed)
        return;
    engine::Log::Warning("The match is lost: its server is gone");
    CleanUp();
    // Started after CleanUp, which may begin loading the lobby; the message waits for that to
    // finish.
    StartCoroutine(TellMatchLost());
}

engine::Routine SaltreignNetworkGameHandler::TellMatchLost() {
    // Waits until the lobby is loaded, the network scene is gone and the lobby menu is open, so
    // the box appears over the lobby. The instance test has to stand before the menu name, which
    // is read through it.
    co_await engine::WaitUntil([] {
        return engine::SceneManager::IsLoaded(LobbyScene) &&
               !engine::SceneManager::IsLoaded("NetworkEssentials") &&
               Quorvale::UI::MenuManager::Instance() &&
               Quorvale::UI::MenuManager::Instance()->CurrentMenuName() == "Lobby";
    });
    if (auto* menus = Quorvale::UI::MenuManager::Instance())
        menus->MessageBox(LostMatchMessage, "Match ended", Quorvale::UI::MessageType::Error);
}

void SaltreignNetworkGameHandler::OnPeerDisconnected(const std::shared_ptr<NetworkPlayer>& player) {
    LobbyMatchHandler::OnPeerDisconnected(player);
    if (!player) return;
    NetworkEventManager::NetworkPlayerLeft(player->GlobalUserId(),
                                           GetPlayerByGlobalID(player->GlobalUserId()));
}

void SaltreignNetworkGameHandler::OnErrorOccurred(const gs::GSData& data) {
    auto* menus = Quorvale::UI::MenuManager::Instance();
    if (!menus) return;
    // Just the exact text "timeout" gets its own message; a missing or different error shows the
    // general one.
    const bool timeout = data.GetString("error").value_or("") == "timeout";
    menus->MessageBox(timeout ? "Server timeout" : "An error has occurred", "Error",
                      Quorvale::UI::MessageType::Error);
}

// ---- bindings ----

void SaltreignNetworkGameHandler::OnEnable() {
    LobbyMatchHandler::OnEnable();
    NetworkEvents::OnErrorOccurred.Add(this, &SaltreignNetworkGameHandler::OnErrorOccurred);
    NetworkEventManager::OnNetworkPlayerRequestRespawn.Add(
        this, &SaltreignNetworkGameHandler::OnRespawnRequest);
    LoadInScenes::OnSceneLoaded.Add(this, &SaltreignNetworkGameHandler::OnLoaded);
    if (auto backend = Backend()) {
        engine::Ref<SaltreignNetworkGameHandler> self(this);
        // The ids are kept because OnDisable needs them to take the listeners off again; without a
        // backend there are none to keep.
        backendListeners_.push_back(
            backend->AddMessageListener("MatchFoundMessage", [self](const gs::GSData& m) {
                if (auto* h = self.Get()) h->OnMatchFound(m);
            }));
        backendListeners_.push_back(
            backend->AddMessageListener("MatchUpdatedMessage", [self](const gs::GSData& m) {
                if (auto* h = self.Get()) h->OnMatchUpdated(m);
            }));
    }
}

void SaltreignNetworkGameHandler::OnDisable() {
    LobbyMatchHandler::OnDisable();
    NetworkEvents::OnErrorOccurred.Remove(this, &SaltreignNetworkGameHandler::OnErrorOccurred);
    NetworkEventManager::OnNetworkPlayerRequestRespawn.Remove(
        this, &SaltreignNetworkGameHandler::OnRespawnRequest);
    LoadInScenes::OnSceneLoaded.Remove(this, &SaltreignNetworkGameHandler::OnLoaded);
    if (auto backend = Backend()) {
        for (int id : backendListeners_) backend->RemoveMessageListener(id);
    }
    // Cleared even when the backend is gone, so the next OnEnable starts from an empty list and
    // does not carry old ids along.
    backendListeners_.clear();
}

}  // namespace Tindrel::Networking
