#include "ArenaScripts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"

namespace matchserver {
namespace {

using platform::gamesparks::RTData;
constexpr int kSpawn = 28, kClock = 203, kTimer = 204, kEnd = 205, kRestart = 207;

}  // namespace

ArenaScripts::ArenaScripts(ArenaConfig config, Clock clock)
    : config_(config), clock_(std::move(clock)) {}

std::array<float, 3> ArenaScripts::SpawnPlace(int peer, int count, float radius) {
    const double angle = 2.0 * std::numbers::pi * (peer - 1) / std::max(count, 1);
    const float x = static_cast<float>(radius * std::sin(angle));
    const float z = static_cast<float>(-radius * std::cos(angle));
    // Heading in degrees, clockwise from +z: towards the centre.
    float heading = static_cast<float>(std::atan2(-x, -z) * 180.0 / std::numbers::pi);
    if (heading < 0) heading += 360.0f;
    return {x, z, heading};
}

void ArenaScripts::Install(MatchServer& server) {
    server.SetScript(kSpawn, [this](MatchServer::Match& match, int sender, const RTData&) {
        const std::string user = match.UserIdOf(sender);
        if (user.empty()) return;
        const auto peers = match.Peers();
        const auto place = SpawnPlace(sender, static_cast<int>(peers.size()), config_.spawnRadius);
        RTData answer;
        answer.SetString(1, user).SetFloat(2, place[0]).SetFloat(3, place[1]).SetFloat(4, place[2]);
        match.SendData(kSpawn, answer, {});
    });
    server.SetTicker([this](MatchServer::Match& match) { Tick(match); });
}

void ArenaScripts::StartRound(MatchServer::Match& match, Round& round, std::int64_t now) {
    round.start = now;
    round.lastClock = now;
    round.ended = false;
    RTData timer;
    timer.SetLong(1, now).SetLong(2, config_.round.count()).SetLong(3, config_.restart.count());
    match.SendData(kTimer, timer, {});
    RTData clock;
    clock.SetLong(1, now);
    match.SendData(kClock, clock, {});
    engine::Log::Info("Match server: match " + match.Id() + " starts a round");
}

void ArenaScripts::Tick(MatchServer::Match& match) {
    const std::int64_t now = clock_();
    auto [it, fresh] = rounds_.try_emplace(match.Id());
    Round& round = it->second;
    if (fresh) {
        StartRound(match, round, now);
        return;
    }
    const std::int64_t end = round.start + config_.round.count();
    if (!round.ended) {
        if (now >= end) {
            round.ended = true;
            round.lastClock = end;
            RTData clock;
            clock.SetLong(1, end);
            match.SendData(kClock, clock, {});
            RTData result;
            const auto peers = match.Peers();
            result.SetInt(1, static_cast<std::int32_t>(peers.size()));
            std::uint16_t key = 2;
            int placement = 0;
            for (int peer : peers) {
                result.SetString(key, match.UserIdOf(peer))
                    .SetInt(key + 1, 0)
                    .SetInt(key + 2, ++placement);
                key += 3;
            }
            match.SendData(kEnd, result, {});
            engine::Log::Info("Match server: match " + match.Id() + " ends a round");
        } else if (now - round.lastClock >= config_.clockEvery.count()) {
            round.lastClock = now;
            RTData clock;
            clock.SetLong(1, now);
            match.SendData(kClock, clock, {});
        }
        return;
    }
    if (now >= end + config_.restart.count()) {
        match.SendData(kRestart, RTData(), {});
        StartRound(match, round, now);
    } else if (now - round.lastClock >= config_.clockEvery.count()) {
        round.lastClock = now;  // the restart pause counts down on the same clock
        RTData clock;
        clock.SetLong(1, now);
        match.SendData(kClock, clock, {});
    }
}

}  // namespace matchserver
