/*
 * Pins down the identity rules of NetworkPlayer: operator== and the hash go by peer id alone,
 * while Equals also wants both objects to be of the same class. It also fixes the text Print gives
 * and which fields SetNetworkPlayer replaces.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_set>

#include "game/net/library/NetworkPlayer.h"

namespace network_player_test {
namespace {

using Tindrel::Networking::NetworkPlayer;

// A transport's own player kind, as the backend transport derives one.
class BackendPlayer : public NetworkPlayer {
public:
    using NetworkPlayer::NetworkPlayer;
};

TEST(NetworkPlayer, RecordsAreEqualAndHashAlikeByPeerIdAlone) {
    const NetworkPlayer anne("abc", "2", true, "Anne");
    // Shares only the peer id with anne, while bob below shares everything except the peer id.
    const NetworkPlayer renamed("other", "2", false, "Annie");
    const NetworkPlayer bob("abc", "3", true, "Anne");
    EXPECT_TRUE(anne == renamed);
    EXPECT_EQ(std::hash<NetworkPlayer>{}(anne), std::hash<NetworkPlayer>{}(renamed));
    EXPECT_FALSE(anne == bob);
    EXPECT_TRUE(NetworkPlayer() == NetworkPlayer());  // two unset peer ids

    std::unordered_set<NetworkPlayer> players = {anne, bob};
    // The lookup finds anne's entry through renamed, which works only while equal records also
    // hash alike.
    EXPECT_EQ(players.count(renamed), 1u);
    EXPECT_EQ(players.size(), 2u);
}

TEST(NetworkPlayer, ComparisonWithAnyRecordWantsTheSameClass) {
    const NetworkPlayer anne("abc", "2", true, "Anne");
    const NetworkPlayer twin("xyz", "2", false, "Twin");
    const BackendPlayer backend("abc", "2", true, "Anne");
    EXPECT_TRUE(anne.Equals(&anne));
    EXPECT_TRUE(anne.Equals(&twin));
    EXPECT_FALSE(anne.Equals(nullptr));
    // The pointer's static type is the base class, so Equals has to look at the object's runtime
    // type to tell the two apart.
    EXPECT_FALSE(anne.Equals(static_cast<const NetworkPlayer*>(&backend)));
    EXPECT_FALSE(backend.Equals(&anne));
    // The record comparison itself looks at the peer ids only.
    EXPECT_TRUE(anne == backend);
}

TEST(NetworkPlayer, PrintAndSetNetworkPlayer) {
    NetworkPlayer player("abc", "2", true, "Anne");
    EXPECT_EQ(player.Print(), "GlobalUserId: abc PeerId: 2, DisplayName: Anne, isSelf = True");

    player.SetNetworkPlayer("4", false, "Bea");
    EXPECT_EQ(player.PeerId(), "4");
    EXPECT_FALSE(player.IsOurself());
    EXPECT_EQ(player.DisplayName(), "Bea");
    EXPECT_EQ(player.GlobalUserId(), "abc");  // left alone
    EXPECT_EQ(player.Print(), "GlobalUserId: abc PeerId: 4, DisplayName: Bea, isSelf = False");

    // With an empty global id, the space after its label and the space before PeerId stand side by
    // side.
    EXPECT_EQ(NetworkPlayer().Print(), "GlobalUserId:  PeerId: , DisplayName: , isSelf = False");
}

}  // namespace
}  // namespace network_player_test
