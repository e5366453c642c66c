/*
 * Runs the arena's matches on the server: it checks what peers send, keeps the accepted state and
 * tells the room the outcome. OnMessage sends each opcode to its handler, and Tick moves a match
 * through round, pause and restart. State is kept per match id in maps of ships, spawn places,
 * lives, scores and rounds, which the handlers share. Pickups, zone and powers are separate parts
 * that ask about ships through callbacks into this class. Sinking a ship tells the powers and the
 * zone before the score is counted.
 */
#include "game/arena/server/ArenaRules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "game/arena/server/ArenaCodes.h"
#include "game/arena/server/HullCatalogue.h"

namespace Tindrel::ArenaServer {
namespace {

using platform::gamesparks::RTData;
// Of these, kScores, kClock, kTimer, kEnd and kRestart are only sent from here; the others also
// come in from peers.
constexpr int kSync = 25, kFire = 26, kSpawn = 28, kScores = 29, kPickup = 30, kSpecialUsed = 33,
              kSpecialAction = 34, kClock = 203, kTimer = 204, kEnd = 205, kRestart = 207;

// A ship's sync id: its owner's peer id followed by digits.
bool OwnShip(const std::string& id, int sender) {
    const std::string peer = std::to_string(sender);
    // At least one digit must follow the peer id: for peer 4, "47" passes while "4" and "4a" do
    // not.
    return id.size() > peer.size() && id.compare(0, peer.size(), peer) == 0 &&
           std::all_of(id.begin() + static_cast<std::ptrdiff_t>(peer.size()), id.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// Whether the triangle holds `p`, its sides included (within a hair, so that a point on the
// side two triangles share is on the sea).
bool Holds(const Tindrel::Arena::SeaArea& sea, int triangle, Tindrel::Arena::Int2 p) {
    const auto& n = sea.Triangles[static_cast<std::size_t>(triangle)].Nodes;
    const auto a = sea.NodeAt(n[0]), b = sea.NodeAt(n[1]), c = sea.NodeAt(n[2]);
    // The cross product of side u-v with u-q: its sign tells which side of the line q lies on. For
    // the corners (0,0), (4,0), (0,4) and the point (1,1) the three values are 4, 8 and 4, so the
    // point is inside.
    auto side = [](Tindrel::Arena::Int2 u, Tindrel::Arena::Int2 v, Tindrel::Arena::Int2 q) {
        return (v.x - u.x) * (q.z - u.z) - (v.z - u.z) * (q.x - u.x);
    };
    // The margin is compared with a cross product, not a distance, so its width in units shrinks
    // as the side gets longer.
    constexpr float kHair = 1e-3f;
    const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    // Accepting all three signs either way makes the corner order of the triangle irrelevant.
    return (d1 >= -kHair && d2 >= -kHair && d3 >= -kHair) ||
           (d1 <= kHair && d2 <= kHair && d3 <= kHair);
}

// The triangle of the sea that holds `p` (-1: none): `hint`, its neighbours, then every one.
int WaterAt(const Tindrel::Arena::SeaArea& sea, int hint, Tindrel::Arena::Int2 p) {
    const int count = static_cast<int>(sea.Triangles.size());
    // A hint of -1 or one outside the list just leads to the full search. A good hint keeps the
    // usual case short, since a ship mostly stays in its triangle or crosses into the next.
    if (hint >= 0 && hint < count) {
        if (Holds(sea, hint, p)) return hint;
        // Negative neighbour entries mark coast edges, not triangles, and are skipped.
        for (int next : sea.Triangles[static_cast<std::size_t>(hint)].LinedNeighbours)
            if (next >= 0 && next < count && Holds(sea, next, p)) return next;
    }
    for (int t = 0; t < count; ++t)
        if (Holds(sea, t, p)) return t;
    return -1;
}

// The point of the sea nearest to `p`, a point off it: the nearest point of its coast, moved
// half a unit square off the coast into the water (towards the middle of the coast's triangle
// where that does not reach water). `p` itself when the area has no coast.
Tindrel::Arena::Int2 NearestWater(const Tindrel::Arena::SeaArea& sea, Tindrel::Arena::Int2 p) {
    using Tindrel::Arena::Int2;
    constexpr float kInward = 0.5f;
    float best = INFINITY;
    Int2 nearest = p, along;
    int triangle = -1;
    for (const auto& line : sea.Edge) {
        const Int2 a = sea.NodeAt(line.A()), b = sea.NodeAt(line.B());
        const Int2 ab = b - a;
        const float length = ab.sqrMagnitude();
        // How far along the edge the nearest point lies, held to 0..1 so it stays between the
        // corners. For an edge from (0,0) to (10,0) and p at (4,3), t is 40 / 100 = 0.4 and the
        // nearest point is (4,0). An edge of no length uses its first corner, which avoids a
        // division by zero.
        const float t =
            length > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.z - a.z) * ab.z) / length, 0.0f, 1.0f)
                       : 0.0f;
        const Int2 q = a + ab * t;
        const float d = (p - q).sqrMagnitude();
        // With edges equally near, the first in the list wins.
        if (d < best) {
            best = d;
            nearest = q;
            along = ab;
            triangle = line.Triangle;
        }
    }
    // With no coast, or an edge without a valid triangle, there is no inward direction to follow,
    // so the point is returned unmoved.
    if (triangle < 0 || static_cast<std::size_t>(triangle) >= sea.Triangles.size()) return nearest;
    const auto& corners = sea.Triangles[static_cast<std::size_t>(triangle)].Nodes;
    const Int2 centre =
        (sea.NodeAt(corners[0]) + sea.NodeAt(corners[1]) + sea.NodeAt(corners[2])) * (1.0f / 3.0f);
    // Square off the coast, on the side of its triangle.
    const float length = along.magnitude();
    if (length > 0) {
        // A quarter turn of the edge gives a normal that may point to land; it is flipped when the
        // triangle's centre lies on the other side.
        Int2 normal{-along.z / length, along.x / length};
        if ((centre.x - nearest.x) * normal.x + (centre.z - nearest.z) * normal.z < 0)
            normal = -normal;
        const Int2 off = nearest + normal * kInward;
        // Near a sharp corner, half a unit along the normal can leave the water again, hence the
        // test before it is used.
        if (WaterAt(sea, triangle, off) >= 0) return off;
    }
    const Int2 in = centre - nearest;
    const float reach = in.magnitude();
    // Moves half a unit towards the centre, or takes the centre itself when that is nearer, so the
    // step cannot overshoot the triangle.
    return reach > kInward ? nearest + in * (kInward / reach) : centre;
}

}  // namespace

// The callbacks given to the pickups and the zone capture `this`, so the object must stay at one
// address for as long as they are in use.
ArenaRules::ArenaRules(ArenaConfig config, Clock clock)
    : config_(config),
      clock_(std::move(clock)),
      pickups_(config.pickups,
               {[this](ArenaRoom& room, int peer) { return !LifeOf(room, peer).sunk; },
                [this](ArenaRoom& room, int peer) { return PlaceOf(room, peer); },
                [this](ArenaRoom& room, int peer) {
                    Life& life = LifeOf(room, peer);
                    life.health = HullOf(room, peer).health;
                    return life.health;
                }}),
      zone_(config.zoneEvery,
            [this](ArenaRoom& room, int peer) { return !LifeOf(room, peer).sunk; }),
      powers_(config.powers) {}

// These are the codes OnMessage branches on; keep the two in step when adding one.
const std::vector<int>& ArenaRules::OpCodes() {
    static const std::vector<int> ops = {kSync,        kFire,          kSpawn, kPickup,
                                         kSpecialUsed, kSpecialAction, kKing};
    SALTREIGN_CONSTANT_STATIC(ops);
    return ops;
}

// Spreads peers evenly on a circle, with peer ids counted from 1. Peer 1 of 4 at radius 100 gets
// (0, -100) heading 0; peer 2 gets (100, 0) heading 270, after its -90 is brought into 0..360. A
// count of 0 is treated as 1 to avoid a division by zero.
std::array<float, 3> ArenaRules::SpawnPlace(int peer, int count, float radius) {
    const double angle = 2.0 * std::numbers::pi * (peer - 1) / std::max(count, 1);
    const float x = static_cast<float>(radius * std::sin(angle));
    const float z = static_cast<float>(-radius * std::cos(angle));
    // Heading in degrees, clockwise from +z: towards the centre.
    float heading = static_cast<float>(std::atan2(-x, -z) * 180.0 / std::numbers::pi);
    if (heading < 0) heading += 360.0f;
    return {x, z, heading};
}

void ArenaRules::OnMessage(ArenaRoom& room, int opCode, int sender, const RTData& data) {
    // A sender without a user id in the room is dropped without a log line, before any state is
    // created for it.
    if (room.UserIdOf(sender).empty()) return;
    if (opCode == kSpawn) Respawn(room, sender);
    if (opCode == kFire) Fire(room, sender, data);
    if (opCode == kSync) Sync(room, sender, data);
    if (opCode == kPickup) pickups_.Take(room, sender, data, clock_());
    if (opCode == kKing) zone_.Report(room, sender, data);
    if (opCode == kSpecialUsed)
        powers_.OnSpecialUsed(room, PowersView(room), sender, data, clock_());
    if (opCode == kSpecialAction)
        powers_.OnSpecialAction(room, PowersView(room), sender, data, clock_());
}

// The callbacks hold `room` by reference, so the view is built anew for each call and must not be
// kept beyond it.
ArenaPowers::Ships ArenaRules::PowersView(ArenaRoom& room) {
    ArenaPowers::Ships view;
    view.place = [this, &room](int peer) { return PlaceOf(room, peer); };
    view.sunk = [this, &room](int peer) { return LifeOf(room, peer).sunk; };
    view.hurt = [this, &room](int peer, float damage, int source) {
        Hurt(room, peer, damage, source);
    };
    return view;
}

// Damage from powers; broadsides do their own counting in Fire. The score gets no more than the
// health that was left: 3 damage on a ship with 2 health counts as 2 and sinks it. A ship already
// sunk is left as it is.
void ArenaRules::Hurt(ArenaRoom& room, int peer, float damage, int source) {
    Life& life = LifeOf(room, peer);
    if (life.sunk) return;
    const float dealt = std::min(std::round(damage), life.health);
    life.health = std::max(life.health - std::round(damage), 0.0f);
    life.sunk = life.health <= 0.0f;
    RTData values;
    values.SetInt(1, 1)
        .SetString(2, room.UserIdOf(source))
        .SetString(3, room.UserIdOf(peer))
        .SetInt(4, life.sunk ? 1 : 0)
        .SetInt(5, static_cast<std::int32_t>(std::lround(life.health)));
    room.Send(kValues, values, {});
    if (life.sunk) {
        // This calls back into the powers while they are still inside OnSpecialAction or Tick. It
        // works because OnSunk resets the peer's record in place and erases nothing from their
        // maps.
        powers_.OnSunk(room, peer);
        zone_.Sunk(room, peer);
    }
    Scored(room, peer, source, dealt, life.sunk);
}

// The newest of the peer's last accepted ship state and its last spawn place. On equal times the
// spawn wins, so a ship that has just respawned is not taken to be at its old place.
std::optional<std::array<float, 2>> ArenaRules::PlaceOf(ArenaRoom& room, int peer) {
    const Place* newest = nullptr;
    for (const auto& [id, place] : ships_[room.Id()])
        if (place.owner == peer && (!newest || place.at >= newest->at)) newest = &place;
    auto& spawns = spawns_[room.Id()];
    if (auto it = spawns.find(peer); it != spawns.end() && (!newest || it->second.at >= newest->at))
        newest = &it->second;
    if (!newest) return std::nullopt;
    return std::array<float, 2>{newest->x, newest->z};
}

// The first accepted state ties the peer to that sync id. If peer 3 sails as "31", then "32" is
// refused until ForgetShip has run, so a peer has one ship in the match.
bool ArenaRules::ShipOf(ArenaRoom& room, int sender, const std::string& id) {
    if (!OwnShip(id, sender)) return false;
    const auto ships = ships_.find(room.Id());
    if (ships == ships_.end()) return true;
    return std::none_of(ships->second.begin(), ships->second.end(), [&](const auto& ship) {
        return ship.second.owner == sender && ship.first != id;
    });
}

void ArenaRules::ForgetShip(ArenaRoom& room, int peer) {
    if (auto ships = ships_.find(room.Id()); ships != ships_.end())
        std::erase_if(ships->second,
                      [peer](const auto& ship) { return ship.second.owner == peer; });
}

// Takes a ship state in this order: owner, number checks, speed, distance sailed, then the sea.
// Nothing is stored until the refusals are past, so a refused state leaves the last good place and
// its time as the base for the next one.
void ArenaRules::Sync(ArenaRoom& room, int sender, const RTData& data) {
    const auto ship = data.GetString(1);
    const auto x = data.GetFloat(5), z = data.GetFloat(6), speed = data.GetFloat(8);
    auto refuse = [&](const std::string& why) {
        engine::Log::Warning("Match server: refused a ship state of peer " +
                             std::to_string(sender) + " in match " + room.Id() + ": " + why);
    };
    if (!ship || !ShipOf(room, sender, *ship)) return refuse("not its own ship");
    // These values may be absent, but when present they are relayed as sent, so a non-finite one
    // must stop here.
    for (const auto& key : {3, 7, 9}) {
        if (const auto v = data.GetFloat(static_cast<std::uint16_t>(key)); v && !std::isfinite(*v))
            return refuse("a value that is not a number");
    }
    if (!x || !z || !speed || !std::isfinite(*x) || !std::isfinite(*z) || !std::isfinite(*speed) ||
        std::abs(*x) > config_.arenaExtent || std::abs(*z) > config_.arenaExtent)
        return refuse("no place on the arena");
    const std::int64_t now = clock_();
    // A surge raises both limits below, the reported speed and the distance covered.
    const float top = config_.maxShipSpeed + powers_.SpeedAllowance(room, sender, now);
    if (std::abs(*speed) > top) return refuse("faster than its hull");
    auto& ships = ships_[room.Id()];
    const Place* last = nullptr;
    if (auto it = ships.find(*ship); it != ships.end()) last = &it->second;
    auto& spawns = spawns_[room.Id()];
    // The spawn place takes over when it is at least as new, so the jump to it after a respawn is
    // not counted as sailing.
    if (auto it = spawns.find(sender); it != spawns.end() && (!last || it->second.at >= last->at)) {
        last = &it->second;
    }
    if (last) {
        // The slack covers uneven arrival, and a clock that steps back counts as no time passed.
        // With a top speed of 20, 100 ms gone and 400 ms of slack, the ship may have moved 20 *
        // 0.5 = 10 units.
        const double seconds =
            static_cast<double>(std::max<std::int64_t>(now - last->at, 0) + config_.slack.count()) /
            1000.0;
        if (std::hypot(*x - last->x, *z - last->z) > top * seconds)
            return refuse("moved further than its hull sails");
    }
    const auto heading = data.GetFloat(7);
    // A ship stays on the room's sea: a state off it is moved to the nearest water, and the
    // owner's ship is put there too (a state of its own ship corrects it).
    Tindrel::Arena::Int2 at{*x, *z};
    int triangle = -1;
    bool clamped = false;
    const int arena = room.Room();
    // The room number picks the sea area. Without a matching area, or with one that has no
    // triangles, the position is kept as sent.
    if (arena >= 0 && static_cast<std::size_t>(arena) < config_.seaAreas.size()) {
        const auto& sea = config_.seaAreas[static_cast<std::size_t>(arena)].Walkable;
        if (!sea.Triangles.empty()) {
            triangle = WaterAt(sea, last ? last->triangle : -1, at);
            if (triangle < 0) {
                at = NearestWater(sea, at);
                // Searched without a hint, as the moved point can lie far from the ship's last
                // triangle.
                triangle = WaterAt(sea, -1, at);
                clamped = true;
            }
        }
    }
    // The corrected position is what gets stored, so later distance checks and broadsides use the
    // same place the peers were shown. The triangle becomes the hint for the next state.
    ships[*ship] = {at.x, at.z, now, heading.value_or(0.0f), sender, triangle};
    // From here on, leaving during the round counts as a forfeit in Left.
    LifeOf(room, sender).playing = true;
    RTData relayed = data;
    // The owner hears back only when its ship was moved; otherwise its own state would be echoed
    // to it.
    if (clamped) {
        relayed.SetFloat(5, at.x).SetFloat(6, at.z);
        room.Send(kSync, relayed, {sender});
    }
    std::vector<int> others;
    for (int peer : room.Peers())
        if (peer != sender) others.push_back(peer);
    // An empty list would mean everyone, the sender included.
    if (!others.empty()) room.Send(kSync, relayed, others);
}

void ArenaRules::Respawn(ArenaRoom& room, int sender) {
    Life& life = LifeOf(room, sender);
    // A first spawn passes because `spawned` is still false, and a sunk ship passes because of
    // `sunk`. StartRound erases the lives, so each peer may spawn again in a new round.
    if (life.spawned && !life.sunk) {
        engine::Log::Warning("Match server: refused a respawn of peer " + std::to_string(sender) +
                             " in match " + room.Id() + ": its ship is afloat");
        return;
    }
    life.spawned = life.playing = true;
    ForgetShip(room, sender);  // it comes in anew and may name a new sync id
    const auto peers = room.Peers();
    const auto place = SpawnPlace(sender, static_cast<int>(peers.size()), config_.spawnRadius);
    RTData answer;
    answer.SetString(1, room.UserIdOf(sender))
        .SetFloat(2, place[0])
        .SetFloat(3, place[1])
        .SetFloat(4, place[2]);
    // With the old ship forgotten, this place is what the next state's distance is measured from.
    spawns_[room.Id()][sender] = {place[0], place[1], clock_()};
    room.Send(kSpawn, answer, {});
    // Does nothing on a first spawn. After a sinking, peers get the place first and the restored
    // health second.
    Revive(room, sender);
}

std::map<std::string, float> ArenaRules::StatsOfHull(int networkId) const {
    const auto it = config_.hulls.find(networkId);
    return StatsOf(it != config_.hulls.end() ? it->second : config_.hull);
}

// A hull id not in the table falls back to the configured default hull, so the result is always
// usable.
const HullStats& ArenaRules::HullOf(ArenaRoom& room, int peer) const {
    const auto it = config_.hulls.find(room.HullOf(peer));
    return it != config_.hulls.end() ? it->second : config_.hull;
}

// A life is created at full health the first time anyone asks about the peer, so merely looking
// one up adds an entry. Left avoids this by searching the map directly.
ArenaRules::Life& ArenaRules::LifeOf(ArenaRoom& room, int peer) {
    auto [it, fresh] = lives_[room.Id()].try_emplace(peer);
    if (fresh) it->second.health = HullOf(room, peer).health;
    return it->second;
}

// Brings a sunk ship back to its hull's full health and tells the room, with an empty source since
// nobody caused the change. A ship afloat is left alone, damage included.
void ArenaRules::Revive(ArenaRoom& room, int peer) {
    Life& life = LifeOf(room, peer);
    if (!life.sunk) return;
    scores_[room.Id()].Revived(peer);
    life.sunk = false;
    life.health = HullOf(room, peer).health;
    RTData values;
    values.SetInt(1, 1)
        .SetString(2, "")
        .SetString(3, room.UserIdOf(peer))
        .SetInt(4, 0)
        .SetInt(5, static_cast<std::int32_t>(std::lround(life.health)));
    room.Send(kValues, values, {});
}

// Resolves a broadside: checks it, works out which ships the shot covers, applies the damage,
// sends one answer to all, and only then lets the powers, zone and scores react.
void ArenaRules::Fire(ArenaRoom& room, int sender, const RTData& data) {
    const auto ship = data.GetString(1);
    const auto side = data.GetInt(2);
    const auto stamp = data.GetLong(3);
    // The side must be 1 or 3. The stamp is not interpreted here, only copied into the answer.
    if (!ship || !ShipOf(room, sender, *ship) || !side || (*side != 1 && *side != 3) || !stamp) {
        engine::Log::Warning("Match server: dropped a broadside of peer " + std::to_string(sender) +
                             " in match " + room.Id() +
                             " without its own ship, a side or its stamp");
        return;
    }
    Life& shooter = LifeOf(room, sender);
    const HullStats& hull = HullOf(room, sender);
    const std::int64_t now = clock_();
    const auto last = shooter.lastFire.find(*side);
    // Each side has its own reload, so firing side 1 does not delay side 3. A shot exactly
    // `reloadMs` after the last one is accepted.
    const char* refusal = shooter.sunk ? "from a sunk ship"
                          : last != shooter.lastFire.end() && now - last->second < hull.reloadMs
                              ? "inside its reload"
                              : nullptr;
    if (refusal) {
        engine::Log::Warning("Match server: refused a broadside of peer " + std::to_string(sender) +
                             " in match " + room.Id() + " " + refusal);
        return;
    }
    // The reload starts even when the shot hits nobody.
    shooter.lastFire[*side] = now;
    RTData answer;
    answer.SetString(1, *ship).SetInt(2, *side).SetLong(3, *stamp);
    const auto covered = Covered(room, *ship, *side);
    // Read before OnBroadside and OnSunk change any powers, so one factor holds for the whole
    // broadside.
    const float factor = powers_.DamageFactor(room, sender, now);
    std::int32_t hits = 0;
    struct Hit {
        int peer;
        float damage;
        bool sunk;
    };
    std::vector<Hit> hit;  // scored once the answer is out
    for (const auto& c : covered) {
        // Covered names ships by user id, so the peer is looked up again; 0 means no other peer in
        // the room has that id.
        int peer = 0;
        for (int p : room.Peers())
            if (p != sender && room.UserIdOf(p) == c.userId) peer = p;
        if (peer == 0) continue;
        Life& target = LifeOf(room, peer);
        if (target.sunk) continue;
        // The covered shares of width and height scale the hull's damage: 0.5 * 0.8 * 10 with a
        // factor of 2 gives 8. Rounding keeps the damage in whole points and can bring a slight
        // graze down to 0.
        const float damage = std::round(c.width * c.height * hull.damage * factor);
        target.health = std::max(target.health - damage, 0.0f);
        target.sunk = target.health <= 0.0f;
        hit.push_back({peer, damage, target.sunk});
        // Three keys per hit: the first uses 5 to 7, the second 8 to 10. The covered list begins
        // at key 100, so there is room for 31 hits.
        const auto key = static_cast<std::uint16_t>(5 + 3 * hits++);
        answer.SetString(key, c.userId)
            .SetInt(key + 1, target.sunk ? 1 : 0)
            .SetInt(key + 2, static_cast<std::int32_t>(std::lround(target.health)));
    }
    answer.SetInt(4, hits);
    // This second list holds all covered ships with their shares, including those skipped above
    // because they were already sunk.
    answer.SetInt(100, static_cast<std::int32_t>(covered.size()));
    std::uint16_t key = 101;
    for (const auto& c : covered) {
        answer.SetString(key, c.userId).SetFloat(key + 1, c.width).SetFloat(key + 2, c.height);
        key += 3;
    }
    room.Send(kFire, answer, {});
    std::vector<int> hitPeers;
    for (const auto& h : hit) hitPeers.push_back(h.peer);
    // Must run before OnSunk: a chain shot slows its victims here, and a victim that sank then has
    // that slow cleared again straight away.
    powers_.OnBroadside(room, sender, hitPeers, now);
    for (const auto& h : hit) {
        if (!h.sunk) continue;
        powers_.OnSunk(room, h.peer);
        zone_.Sunk(room, h.peer);
    }
    // Runs over all hits last, so a score message goes out after the broadside and the effects it
    // ended.
    for (const auto& h : hit) Scored(room, h.peer, sender, h.damage, h.sunk);
}

std::vector<CoveredShip> ArenaRules::Covered(ArenaRoom& room, const std::string& ship, int side) {
    std::vector<CoveredShip> covered;
    const auto& ships = ships_[room.Id()];
    const auto shooter = ships.find(ship);
    // A shooter that has not sent an accepted state has no known place, so its shot covers
    // nothing.
    if (shooter == ships.end()) return covered;
    const int arena = room.Room();
    const Tindrel::Arena::ArenaSeaArea* sea =
        arena >= 0 && static_cast<std::size_t>(arena) < config_.seaAreas.size()
            ? &config_.seaAreas[static_cast<std::size_t>(arena)]
            : nullptr;
    // `areas_` serves all matches, so the area is set afresh for each broadside. It is handed a
    // pointer into `config_`, or null when the room has no area.
    areas_.SetArea(sea ? &sea->Walkable : nullptr, sea ? sea->TriangleContainingPlayer.Index : -1);
    std::vector<Tindrel::Arena::DamageCandidate> candidates;
    for (const auto& [id, place] : ships) {
        const HullStats& hull = HullOf(room, place.owner);
        Tindrel::Arena::DamageCandidate c;
        c.ID = room.UserIdOf(place.owner);
        c.center = {place.x, place.z};
        c.heading = place.heading;
        c.shipSize = {hull.width, hull.length};
        // The shooter's own ship is in the list too, marked so that the calculation can tell it
        // apart.
        c.shooter = id == ship;
        c.dead = LifeOf(room, place.owner).sunk;  // a wreck shelters nobody
        candidates.push_back(c);
    }
    const auto& place = shooter->second;
    const HullStats& own = HullOf(room, place.owner);
    // Fire lets only sides 1 and 3 through, so false here means side 3.
    for (const auto& area :
         areas_.CalculateDamage({place.x, place.z}, place.heading, {own.length, own.coneLength},
                                candidates, side == 1))
        covered.push_back({area.ID, area.WidthPercentage, area.HeightPercentage});
    return covered;
}

// Damage is counted on every hit, but the table is sent only when a ship sinks, which saves a
// message for each hit.
void ArenaRules::Scored(ArenaRoom& room, int victim, int source, float damage, bool sunk) {
    ArenaScores& scores = scores_[room.Id()];
    scores.Damaged(victim, source, damage);
    if (!sunk) return;
    scores.Sunk(victim, source);
    room.Send(kScores, scores.Message(room), {});
}

// Finish settles the results once, and the same results go to the stored ratings, the peers and
// the room.
void ArenaRules::EndRound(ArenaRoom& room) {
    const auto results = scores_[room.Id()].Finish(room);
    for (const auto& r : results) room.StoreRating(r.peer, r.rating);
    room.Send(kEnd, ArenaScores::EndMessage(results), {});
    room.RoundEnded(results);
}

// The caller gives the time, so Tick can send the exact end of a round instead of the moment it
// noticed it.
void ArenaRules::SendClock(ArenaRoom& room, std::int64_t now) {
    RTData clock;
    clock.SetLong(1, now);
    room.Send(kClock, clock, {});
}

// Clears lives, powers and scores before anything is announced, so the score table sent at the end
// starts empty. Ship and spawn places are kept, so the distance check in Sync carries on across
// rounds.
void ArenaRules::StartRound(ArenaRoom& room, Round& round, std::int64_t now) {
    lives_.erase(room.Id());
    powers_.Reset(room);
    scores_[room.Id()].Clear();
    round.start = now;
    round.lastClock = now;
    round.ended = false;
    RTData timer;
    timer.SetLong(1, now).SetLong(2, config_.round.count()).SetLong(3, config_.restart.count());
    room.Send(kTimer, timer, {});
    SendClock(room, now);
    pickups_.StartRound(room, now);
    zone_.StartRound(room, now);
    room.Send(kScores, scores_[room.Id()].Message(room), {});
    engine::Log::Info("Match server: match " + room.Id() + " starts a round");
}

// Leaving costs a rating only while a round is running and the peer has spawned or sent an
// accepted state in it.
void ArenaRules::Left(ArenaRoom& room, int peer) {
    const std::string& id = room.Id();
    const auto round = rounds_.find(id);
    const auto lives = lives_.find(id);
    const bool playing =
        lives != lives_.end() && lives->second.contains(peer) && lives->second.at(peer).playing;
    if (round != rounds_.end() && !round->second.ended && playing) {
        // Has to come before the peer's entries are erased below. The rating is stored at once, as
        // the peer will not be there when the round ends.
        const auto result = scores_[id].Forfeit(room, peer);
        room.StoreRating(peer, result.rating);
        engine::Log::Info("Match server: " + result.userId + " left match " + id +
                          " in a round and lost it (" + std::to_string(result.change) + ")");
    }
    ForgetShip(room, peer);
    if (auto spawns = spawns_.find(id); spawns != spawns_.end()) spawns->second.erase(peer);
    if (lives != lives_.end()) lives->second.erase(peer);
    // To the zone, a ship that leaves counts the same as one that sinks.
    zone_.Sunk(room, peer);
}

// Every map kept by match id has to be emptied here, as nothing else removes a finished match. A
// new per-match member needs its own line.
void ArenaRules::Ended(const std::string& matchId) {
    rounds_.erase(matchId);
    ships_.erase(matchId);
    spawns_.erase(matchId);
    lives_.erase(matchId);
    scores_.erase(matchId);
    pickups_.Ended(matchId);
    zone_.Ended(matchId);
    powers_.Ended(matchId);
}

void ArenaRules::Tick(ArenaRoom& room) {
    const std::int64_t now = clock_();
    auto [it, fresh] = rounds_.try_emplace(room.Id());
    Round& round = it->second;
    // The first tick of a match only starts its round; the timed parts begin with the next one.
    if (fresh) {
        StartRound(room, round, now);
        return;
    }
    const std::int64_t end = round.start + config_.round.count();
    pickups_.Tick(room, now);
    // `ended` is still false on the tick that finds the round over, so the time is compared as
    // well and the zone stops with the round.
    zone_.Tick(room, now, !round.ended && now < end);
    powers_.Tick(room, PowersView(room), now);
    if (!round.ended) {
        if (now >= end) {
            round.ended = true;
            // The clock is sent as the planned end even when the tick is late: with an end at
            // 300,000 and a tick at 300,040, peers get 300,000.
            round.lastClock = end;
            SendClock(room, end);
            EndRound(room);
            engine::Log::Info("Match server: match " + room.Id() + " ends a round");
        } else if (now - round.lastClock >= config_.clockEvery.count()) {
            round.lastClock = now;
            SendClock(room, now);
        }
        return;
    }
    // The pause runs from the planned end, so a late tick does not push the next round back by its
    // delay as well.
    if (now >= end + config_.restart.count()) {
        // Sent ahead of StartRound, so peers hear of the restart before the new timer, pickups and
        // scores.
        room.Send(kRestart, RTData(), {});
        StartRound(room, round, now);
    } else if (now - round.lastClock >= config_.clockEvery.count()) {
        round.lastClock = now;  // the restart pause counts down on the same clock
        SendClock(room, now);
    }
}

}  // namespace Tindrel::ArenaServer
