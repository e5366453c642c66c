/*
 * Connects the arena's rules to the match server by registering callbacks for messages, hull
 * stats, ticks, departures and finished matches. The callbacks that act on a match wrap it in a
 * short-lived MatchRoom, through which the rules read the players and send data back. One rules
 * object serves all matches, and the callbacks hold this object's address, so it must stay in
 * place while the server can still call them.
 */
#include "ArenaScripts.h"

namespace matchserver {
namespace {

// A match of the server as the arena's rules see it.
class MatchRoom : public Tindrel::ArenaServer::ArenaRoom {
public:
    // Keeps references only, so a room must not outlive the callback that built it.
    MatchRoom(MatchServer::Match& match, const ArenaScripts::RoundEnded& roundEnded)
        : match_(match), roundEnded_(roundEnded) {}
    const std::string& Id() const override { return match_.Id(); }
    std::vector<int> Peers() const override { return match_.Peers(); }
    std::string UserIdOf(int peer) const override { return match_.UserIdOf(peer); }
    int Room() const override { return match_.Room(); }
    int HullOf(int peer) const override { return match_.HullOf(peer); }
    std::int32_t RatingOf(int peer) const override { return match_.SkillOf(peer); }
    void StoreRating(int peer, std::int32_t rating) override { match_.StoreRating(peer, rating); }
    void RoundEnded(const ArenaScripts::Results& results) override {
        // Calling an empty std::function throws, and a listener is optional.
        if (roundEnded_) roundEnded_(results);
    }
    void Send(int opCode, const platform::gamesparks::RTData& data,
              const std::vector<int>& targets) override {
        match_.SendData(opCode, data, targets);
    }

private:
    MatchServer::Match& match_;
    const ArenaScripts::RoundEnded& roundEnded_;
};

}  // namespace

ArenaScripts::ArenaScripts(ArenaConfig config, Clock clock) : rules_(config, std::move(clock)) {}

void ArenaScripts::Install(MatchServer& server) {
    for (int op : Tindrel::ArenaServer::ArenaRules::OpCodes()) {
        // The op code is captured by value because the loop variable is gone when the script runs.
        server.SetScript(op, [this, op](MatchServer::Match& match, int sender,
                                        const platform::gamesparks::RTData& data) {
            // The listener is passed by reference and looked up at each round's end, so
            // SetRoundEnded also works after Install.
            MatchRoom room(match, roundEnded_);
            rules_.OnMessage(room, op, sender, data);
        });
    }
    server.SetHullStats([this](int hull) { return rules_.StatsOfHull(hull); });
    server.SetTicker([this](MatchServer::Match& match) {
        MatchRoom room(match, roundEnded_);
        rules_.Tick(room);
    });
    server.SetPeerLeft([this](MatchServer::Match& match, int peer) {
        MatchRoom room(match, roundEnded_);
        rules_.Left(room, peer);
    });
    server.SetMatchOver([this](const std::string& id) { rules_.Ended(id); });
}

}  // namespace matchserver
