#pragma once

#include <cstdint>

namespace Tindrel::Networking {

// The code bytes of match traffic. A peer message starts with one of them; the server messages
// to and from the match server are numbered by the same codes, on their own channel.
class MessageConstants {
public:
    MessageConstants() = delete;

    static constexpr std::uint8_t SYNCTRANSFORM = 25;  // peer message and server message
    static constexpr std::uint8_t FIRECOMMAND = 26;
    static constexpr std::uint8_t FIRECOMMANDDEBUG = 27;  // not used
    static constexpr std::uint8_t RECEIVEDPAWNPOSITION = 28;
    static constexpr std::uint8_t SCORESUPDATE = 29;
    static constexpr std::uint8_t PICKUP = 30;
    static constexpr std::uint8_t REMOVEPICKUP = 31;
    static constexpr std::uint8_t PLAYERVALUESUPDATE = 32;
    static constexpr std::uint8_t ACTIVATESPECIALABILITY = 33;
    static constexpr std::uint8_t UPDATESPECIALABILITY = 34;
    static constexpr std::uint8_t INFLICTSTATUSEFFECT = 35;
    static constexpr std::uint8_t CLEARSTATUSEFFECT = 36;
    static constexpr std::uint8_t DAMAGEDBYFIRING = 37;
    static constexpr std::uint8_t RPCCALL = 50;         // not used
    static constexpr std::uint8_t SPAWNOBJECT = 100;    // peer message
    static constexpr std::uint8_t DESTROYOBJECT = 101;  // peer message
    static constexpr std::uint8_t OBJECTRPC = 102;      // peer message
    static constexpr std::uint8_t OBJECTIVE_KINGUPDATE = 150;
    static constexpr std::uint8_t REQUESTSYNC = 199;      // peer message
    static constexpr std::uint8_t LOADGAMESCENE = 200;    // not used
    static constexpr std::uint8_t CONNECTEDTOGAME = 201;  // peer message
    static constexpr std::uint8_t CALCSERVERDELTA = 202;  // not used
    static constexpr std::uint8_t SYNCCLOCK = 203;
    static constexpr std::uint8_t STARTTIMER = 204;
    static constexpr std::uint8_t ENDTIMER = 205;
    static constexpr std::uint8_t NEWMATCHTIMER = 206;  // not used
    static constexpr std::uint8_t RESTARTGAME = 207;
    static constexpr std::uint8_t ERRORDEBUG = 255;  // not used
};

}  // namespace Tindrel::Networking
