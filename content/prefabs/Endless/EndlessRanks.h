#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The player's ranks on the endless waves' leaderboard in the harbour's endless menu `menu`
// (content/prefabs/Endless/EndlessRanks.cpp), in its lower left corner. Signed in: "EndlessRanks"
// with the world rank "WorldRank" and the friends' rank "FriendsRank", pressed for the
// leaderboard; signed out: "EndlessRanksSignIn". The saved checkpoint is posted as the player's
// score when the board holds less.
struct EndlessRanks {
    static constexpr const char* kLeaderboard = "leaderboard_endless_waves";
    static void Place(engine::GameObject& menu);
};

}  // namespace content
