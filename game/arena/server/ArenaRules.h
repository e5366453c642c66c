#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/arena/geometry/DamageAreas.h"
#include "game/arena/geometry/SeaArea.h"
#include "game/arena/server/ArenaPickups.h"
#include "game/arena/server/ArenaPowers.h"
#include "game/arena/server/ArenaScores.h"
#include "game/arena/server/ArenaZone.h"
#include "platform/gamesparks/RTPacket.h"

namespace Tindrel::ArenaServer {

// One match as the arena's rules see it: its id, its peers in seat order with their backend user
// ids, and the keyed values sent from the server (peer 0).
class ArenaRoom {
public:
    virtual ~ArenaRoom() = default;
    virtual const std::string& Id() const = 0;
    virtual std::vector<int> Peers() const = 0;
    // "" for a peer not in the match.
    virtual std::string UserIdOf(int peer) const = 0;
    // The arena the match is played in (its position in the arenas the matches take in turn).
    virtual int Room() const { return 0; }
    // The network id of the hull a peer sails (its matchmaking loadout); -1 when unknown.
    virtual int HullOf(int /*peer*/) const { return -1; }
    // The rating a peer brought to the match (its matchmaking skill); 0 when unknown.
    virtual std::int32_t RatingOf(int /*peer*/) const { return 0; }
    // A peer's rating after a round: the backend keeps it, and the match's next round uses it.
    virtual void StoreRating(int /*peer*/, std::int32_t /*rating*/) {}
    // The result of a round that has just ended, in finishing order (its ratings stored and its
    // ENDTIMER sent).
    virtual void RoundEnded(const std::vector<ArenaScores::Result>& /*results*/) {}
    // To the target peers; empty: every joined peer.
    virtual void Send(int opCode, const platform::gamesparks::RTData& data,
                      const std::vector<int>& targets) = 0;
};

// A hull's match stats: its starting health, a broadside's total damage, the reload of one side
// in ms, its footprint (half-width and half-length), the firing cone's reach and forward offset
// and its top speed. The defaults are those of a match ship without stats.
struct HullStats {
    float health = 10.0f;
    float damage = 30.0f;
    std::int64_t reloadMs = 1000;
    float width = 10.0f, length = 43.0f, coneLength = 250.0f;
    float offset = 0.0f;
    float speed = 15.0f;
};

struct ArenaConfig {
    std::chrono::milliseconds round{180'000};   // the length of a round
    std::chrono::milliseconds restart{10'000};  // the pause before the next round
    std::chrono::milliseconds clockEvery{1'000};
    float spawnRadius = 30.0f;  // spawn places stand on a ring round the arena's centre
    // The top speed of every hull alike (units per second; above the catalogue's fastest): a
    // ship's state may not report more, nor have moved further since the last accepted state
    // than this speed allows (with `slack`); a surge adds its allowance.
    float maxShipSpeed = 20.0f;
    std::chrono::milliseconds slack{500};
    float arenaExtent = 1000.0f;  // positions beyond this along x or z are off the arena
    // The sea area of each arena by room (a room without one is open water).
    std::vector<Tindrel::Arena::ArenaSeaArea> seaAreas;
    // The hulls by network id, as the catalogue gives them (HullCatalogue.h); a hull not listed
    // sails with `hull`. A ship is measured with its own hull's footprint and cone.
    HullStats hull;
    std::map<int, HullStats> hulls;
    // The pickups (ArenaPickups.h) and how often the side holding the zone scores (ArenaZone.h).
    PickupRules pickups;
    std::chrono::milliseconds zoneEvery{1'000};
    PowerConfig powers;  // the special powers' cooldowns and reaches
};

// One ship a broadside's firing cone covers, as the server measures it.
struct CoveredShip {
    std::string userId;
    float width = 0.0f, height = 0.0f;  // the shares W and H
};

// The arena's rules on the match server: the match clock, the spawn places and the answer to a
// broadside.
//
// Once every player of a match has joined, the round starts: STARTTIMER (204: 1 the server
// time of the start in ms, 2 the round's length in ms, 3 the restart pause in ms), then
// SYNCCLOCK (203: 1 the server time in ms) every `clockEvery`. When the round is over the
// server sends a last 203 with the end time, then ENDTIMER (205: 1 the player count, then per
// player from key 2 in finishing order the user id, the rating change and the placement from 0,
// as ArenaScores decides them; each new rating goes to the room's StoreRating first, and the
// room's RoundEnded hears the whole result after); the clock goes on through the restart pause;
// after it RESTARTGAME (207, no keys) and the next round begins with its own 204 and every
// score at 0 (SCORESUPDATE 29, ArenaScores::Message).
// Every sinking a broadside makes is scored (ArenaScores) and told to every peer with 29.
// A respawn request (RECEIVEDPAWNPOSITION 28, no keys) is answered to every peer with 28: 1 the
// asker's user id, 2 x, 3 z, 4 the heading in degrees (towards the centre). It is granted to a
// sunk ship, and once a round to a ship that has not come in yet; any other is refused and
// logged.
// A player who leaves while a round it plays runs (it was given a spawn place or a state of its
// ship was accepted in the round) has lost it: its rating falls as a loss against every other
// player (ArenaScores::Forfeit) and goes to the room's StoreRating at once.
// A ship's state (SYNCTRANSFORM 25: 1 the sync id, 2 the stamp, 3 steering, 4 sails, 5 x, 6 z,
// 7 heading, 8 speed, 9 turn rate) is relayed unchanged to every other peer, only from the owner
// of the ship it names (one sync id a peer: the first it names after coming in, until it comes in
// again; a state or broadside naming another is dropped), with finite values on the arena, a speed
// within the hull's and a move since the last accepted state (or the owner's last spawn place) that
// the hull's speed covers in the time between; anything else is dropped and logged. A state off
// the room's sea area (outside its water triangles) is moved to the nearest water, half a unit in
// from the coast, before it is relayed, and sent back to its owner as well (25, the same keys:
// the owner's ship takes it as a correction). The last accepted state is kept per ship. A broadside
// (FIRECOMMAND 26: 1 the ship's sync id, 2 the side 1 or 3, 3 the shooter's stamp as a long) is
// answered to every peer with 26: the same three keys, the stamp still a long, 4 the number n of
// ships hit and from 5 per ship hit its user id, 1 when the hit sank it (else 0) and its health
// after the hit (a whole number), then the shares the server measured for the ships the cone covers
// (`Covered`): 100 their number m, and from 101 per ship its user id, W and H. Every living ship
// the cone covers is hit for W x H of the shooter's hull damage (rounded), each ship measured by
// its own hull's footprint and cone; the hulls' stats come from the config by the peers' loadouts,
// never from the shooter. A broadside without its sender's own sync id (the peer id followed by
// digits), with another side or without its stamp, from a sunk ship or from a side still reloading
// is dropped and logged. A sunk ship's respawn brings it back with its hull's health, told to every
// peer with PLAYERVALUESUPDATE (32: 1 the count 1, 2 the source "", 3 the user id, 4 0, 5 the
// health). A new round starts every ship at full health. Pickups (PICKUP 30) and the
// king-of-the-hill zone (OBJECTIVE_KINGUPDATE 150) follow ArenaPickups and ArenaZone: a take is
// measured against the taker's last accepted state or spawn place, and a ship that sinks leaves the
// zone. The special powers (33 and 34) are ArenaPowers': a broadside takes its factor from them,
// and the hurt of a ram or a mortar shell is told with 32 (the source the acting player's user id).
class ArenaRules {
public:
    using Clock = std::function<std::int64_t()>;  // server time in ms

    ArenaRules(ArenaConfig config, Clock clock);

    // The op codes the rules answer, and the answer to one message of a peer.
    static const std::vector<int>& OpCodes();
    void OnMessage(ArenaRoom& room, int opCode, int sender,
                   const platform::gamesparks::RTData& data);
    // Called often (the match server: on its polls, every 10 ms at most) for each match whose
    // players have all joined.
    void Tick(ArenaRoom& room);
    // The peer leaves the match (the room still names it): a round it leaves is lost, and what
    // the rules kept of it goes.
    void Left(ArenaRoom& room, int peer);
    // The match is over: everything the rules kept of it goes.
    void Ended(const std::string& matchId);

    // The match stats of the hull with that network id (the default hull's for one not listed),
    // under the names of the owner's "Stats".
    std::map<std::string, float> StatsOfHull(int networkId) const;

    // The spawn place of a peer among `count`: x, z and heading.
    static std::array<float, 3> SpawnPlace(int peer, int count, float radius);

    // The ships the cone of `ship` (its side 1 right, 3 left) covers, from the last accepted
    // state of every living ship of the match over the room's sea area, in the order of their
    // sync ids; a sunk ship is neither covered nor shelters another.
    std::vector<CoveredShip> Covered(ArenaRoom& room, const std::string& ship, int side);

    // Scores `damage` that `source` (a peer, 0 none) dealt `victim`, and its sinking when it sank
    // the ship; a sinking is told to every peer with 29. Every rule that damages ships calls it.
    void Scored(ArenaRoom& room, int victim, int source, float damage, bool sunk);

private:
    struct Round {
        std::int64_t start = 0;
        std::int64_t lastClock = 0;
        bool ended = false;
    };
    void StartRound(ArenaRoom& room, Round& round, std::int64_t now);
    void Respawn(ArenaRoom& room, int sender);
    void Fire(ArenaRoom& room, int sender, const platform::gamesparks::RTData& data);
    void Sync(ArenaRoom& room, int sender, const platform::gamesparks::RTData& data);
    // Whether `id` may name the sender's ship: its own (the peer id followed by digits) and the
    // one its ship has named since it last came in.
    bool ShipOf(ArenaRoom& room, int sender, const std::string& id);
    void ForgetShip(ArenaRoom& room, int peer);
    void SendClock(ArenaRoom& room, std::int64_t now);
    // The powers' view of a match, and the hurt they deal.
    ArenaPowers::Ships PowersView(ArenaRoom& room);
    void Hurt(ArenaRoom& room, int peer, float damage, int source);

    ArenaConfig config_;
    Clock clock_;
    std::map<std::string, Round> rounds_;  // by match id
    struct Place {
        float x = 0, z = 0;
        std::int64_t at = 0;  // server time in ms
        float heading = 0;    // degrees
        int owner = 0;        // the peer that sent it
        int triangle = -1;    // the sea area's triangle it lies in (-1: none known)
    };
    Tindrel::Arena::DamageAreaCalculator areas_;
    // By match id: the last accepted state of each ship (by sync id), and each peer's last spawn
    // place.
    std::map<std::string, std::map<std::string, Place>> ships_;
    std::map<std::string, std::map<int, Place>> spawns_;
    // By match id and peer: the health of the peer's ship, whether it is sunk and the server time
    // of each side's last broadside.
    struct Life {
        float health = 0;
        bool sunk = false;
        bool spawned = false;  // the ship has been given a spawn place this round
        bool playing = false;  // spawned, or a state of the ship accepted this round
        std::map<int, std::int64_t> lastFire;
    };
    std::map<std::string, std::map<int, Life>> lives_;
    const HullStats& HullOf(ArenaRoom& room, int peer) const;
    Life& LifeOf(ArenaRoom& room, int peer);
    void Revive(ArenaRoom& room, int peer);
    // Where the peer's ship was last known to be: its newest accepted state or spawn place.
    std::optional<std::array<float, 2>> PlaceOf(ArenaRoom& room, int peer);
    ArenaPickups pickups_;
    ArenaZone zone_;
    ArenaPowers powers_;
    std::map<std::string, ArenaScores> scores_;  // by match id: the round's scores
    void EndRound(ArenaRoom& room);
};

}  // namespace Tindrel::ArenaServer
