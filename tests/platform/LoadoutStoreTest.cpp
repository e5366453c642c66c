// The local backend keeps the multiplayer loadout of "PLAYER_EQUIPSHIP" in the account details,
// across a restart, and refuses an event whose attributes are not whole numbers.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gamesparks/LocalGameSparks.h"
#include "tests/platform/PlatformFixture.h"

namespace platform::loadout_store_test {
namespace {

class LoadoutStoreTest : public testing_support::PlatformTest {
protected:
    // Sends one request and returns its last reply, or a default response when none came. The
    // callback holds a reference to the local vector, so the reply must arrive within the single
    // Frame here, before the function returns.
    gamesparks::GSResponse Send(gamesparks::LocalGameSparks& backend,
                                const gamesparks::GSRequest& request) {
        std::vector<gamesparks::GSResponse> replies;
        backend.Send(request, [&](const gamesparks::GSResponse& r) { replies.push_back(r); });
        Frame();
        return replies.empty() ? gamesparks::GSResponse() : replies.back();
    }
};

TEST_F(LoadoutStoreTest, TheLoadoutIsInTheAccountDetailsAfterARestart) {
    {
        gamesparks::LocalGameSparks backend(context_);
        ASSERT_FALSE(Send(backend, gamesparks::DeviceAuthenticationRequest("Ann")).HasErrors());
        auto equip = gamesparks::LogEventRequest().SetEventKey("PLAYER_EQUIPSHIP");
        equip.SetEventAttribute("SHIP_INDEX", 14)
            .SetEventAttribute("FLAG", 3)
            .SetEventAttribute("SAIL", 2)
            .SetEventAttribute("SKILL1", 1)
            .SetEventAttribute("SKILL2", 4)
            .SetEventAttribute("DAMAGE", 199)
            .SetEventAttribute("SPEED", 100)
            .SetEventAttribute("HEALTH", 260)
            .SetEventAttribute("SLOT1MOD", 5);
        ASSERT_FALSE(Send(backend, equip).HasErrors());
        // A later save of the ship alone keeps the rest.
        auto ship = gamesparks::LogEventRequest().SetEventKey("PLAYER_EQUIPSHIP");
        // Only the two attributes named here change: the ship goes from 14 to 30 and the damage
        // from 199 to 150, while flag, sail, skills and health keep their first values.
        ship.SetEventAttribute("SHIP_INDEX", 30).SetEventAttribute("DAMAGE", 150);
        ASSERT_FALSE(Send(backend, ship).HasErrors());
        // Not whole numbers: refused, nothing changes.
        auto bad = gamesparks::LogEventRequest().SetEventKey("PLAYER_EQUIPSHIP");
        // The ship index 0 is valid by itself, but one bad attribute refuses the whole event; the
        // ship still being 30 at the end shows that nothing was saved in part.
        bad.SetEventAttribute("SHIP_INDEX", 0).SetEventAttribute("FLAG", "3; drop");
        EXPECT_EQ(Send(backend, bad).Errors().GetString("FLAG"), "INVALID");
        auto none = gamesparks::LogEventRequest().SetEventKey("PLAYER_EQUIPSHIP");
        none.SetEventAttribute("FLAG", 1);
        EXPECT_EQ(Send(backend, none).Errors().GetString("SHIP_INDEX"), "REQUIRED");
    }
    // The first backend is destroyed by now, so the values below come from what it stored. Signing
    // in with the same name leads back to the same account.
    gamesparks::LocalGameSparks again(context_);
    ASSERT_FALSE(Send(again, gamesparks::DeviceAuthenticationRequest("Ann")).HasErrors());
    const auto script = Send(again, gamesparks::AccountDetailsRequest()).ScriptData();
    EXPECT_EQ(script.GetInt("SelectedShip"), 30);
    EXPECT_EQ(script.GetInt("Flag"), 3);
    EXPECT_EQ(script.GetInt("Sail"), 2);
    EXPECT_EQ(script.GetGSData("Skills")->GetInt("Slot1"), 1);
    EXPECT_EQ(script.GetGSData("Skills")->GetInt("Slot2"), 4);
    // Mods are sent as whole hundredths and read back as factors: 150 becomes 1.5, 260 becomes 2.6
    // and a slot mod of 5 becomes 0.05.
    EXPECT_FLOAT_EQ(*script.GetGSData("Mods")->GetFloat("Damage"), 1.5f);
    EXPECT_FLOAT_EQ(*script.GetGSData("Mods")->GetFloat("Health"), 2.6f);
    EXPECT_FLOAT_EQ(*script.GetGSData("Mods")->GetFloat("Slot1Mod"), 0.05f);
}

}  // namespace
}  // namespace platform::loadout_store_test
