// The online account: loading the backend's account details (outside input), the season reward
// message, storing the loadout with "PLAYER_EQUIPSHIP", and the skill slots.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../BackendFakes.h"
#include "engine/core/StaticState.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/foundation/content/Database.h"
#include "game/net/account/NetworkAccount.h"
#include "game/net/library/NetworkEvents.h"

namespace network_account_test {
namespace {

// The profile's multipliers, as the test sets them.
class MultiplierProfile : public IProfile {
public:
    // Keeps a reference and not a copy, so a test that changes the fixture's multipliers changes
    // what the account reads next, without installing the profile again. The fixture must
    // therefore outlive its use.
    explicit MultiplierProfile(const MatchMultipliers& mods) : mods_(mods) {}
    MatchMultipliers NetworkMultipliers(SkillNames, SkillNames) override { return mods_; }

private:
    const MatchMultipliers& mods_;
};

using Tindrel::Networking::AuthType;
using Tindrel::Networking::NetworkAccount;
using Tindrel::Networking::NetworkEvents;

class NetworkAccountTest : public ::testing::Test {
protected:
    // The backend and the multipliers are members with initializers, so they exist by the time
    // this body installs them.
    NetworkAccountTest() { Install(); }

    // The content, backend and profile the account reads, again after a fresh start.
    void Install() {
        Database::Instance()->LoadContent("database");
        NetworkAccount::SetBackend(backend_);
        providers::Provider<IProfile>::Install(std::make_unique<MultiplierProfile>(mods_));
    }
    // As a new run of the game has it, with the fixture's services in place.
    void FreshStart() {
        // The reset must come first, as it would otherwise wipe the services that Install puts in
        // place. The fake backend belongs to the fixture and keeps its recorded requests, so later
        // checks count from a remembered size.
        engine::StaticState::ResetAll();
        Install();
    }

    NetworkAccount& Account() { return NetworkAccount::Instance(); }
    // Signs in and answers the account details with `script`.
    void Load(const nlohmann::json& script) {
        // Called for its effect: the account must exist before the sign-in event is raised, which
        // matters most right after a fresh start.
        Account();
        NetworkEvents::Authenticated(AuthType::Device, true);
        // Guards the Last() call below against an empty record. A failed ASSERT ends just this
        // helper, and the test that called it goes on.
        ASSERT_FALSE(backend_->sent.empty());
        ASSERT_EQ(backend_->Last().Type(), "AccountDetailsRequest");
        backend_->Reply({{"scriptData", script}});
    }
    // A request without attributes reads as an empty object, so a comparison fails with a readable
    // difference instead of throwing.
    nlohmann::json Attributes() const {
        return backend_->Last().Body().value("attributes", nlohmann::json::object());
    }

    engine::EngineTestHarness engine_;
    std::shared_ptr<nettest::FakeBackend> backend_ = std::make_shared<nettest::FakeBackend>();
    NetworkAccount::Multipliers mods_;
};

TEST_F(NetworkAccountTest, ALoadReadsTheDetailsAndMissingKeysReadAsZero) {
    int changes = 0;
    // Counts the notifications: one load changes many fields but is expected to tell its listeners
    // once.
    Account().OnChanged.Add(this, [&changes] { ++changes; });
    Load({{"SelectedShip", 14},
          {"Elo", 1210},
          {"CurrentDivision", 3},
          {"Flag", 2},
          {"Sail", 1},
          {"HighestDivision", 4},
          {"Skills", {{"Slot1", 1}, {"Slot2", 4}}},
          {"Mods", {{"Damage", 1.5}, {"Speed", 1.25}, {"Health", 2.0}, {"Slot1Mod", 0.5}}}});
    NetworkAccount& a = Account();
    EXPECT_EQ(a.CurrentShip, 14);
    EXPECT_EQ(a.CurrentShipId, "Grimjaw");
    EXPECT_EQ(a.Elo, 1210);
    EXPECT_EQ(a.CurrentDivision, 3);
    EXPECT_EQ(a.HighestDivision, 4);
    EXPECT_EQ(a.CurrentFlag.Value(), 2);
    // A value that came from the backend needs no saving, so loading a flag leaves it clean;
    // setting one by hand marks it dirty.
    EXPECT_FALSE(a.CurrentFlag.Dirty);
    EXPECT_EQ(a.CurrentSail.Value(), 1);
    EXPECT_EQ(a.EquippedSkills[0], SkillNames::Mortar);
    EXPECT_EQ(a.EquippedSkills[1], SkillNames::Reload);
    EXPECT_FLOAT_EQ(a.damageMod, 1.5f);
    EXPECT_FLOAT_EQ(a.equippedSkillMods[0], 0.5f);
    // "Slot2Mod" was not in the script, so the second slot reads as 0 although the first slot's
    // 0.5 was given.
    EXPECT_FLOAT_EQ(a.equippedSkillMods[1], 0.0f);
    EXPECT_EQ(changes, 1);

    // A second load without those keys: every whole number reads as 0.
    Load(nlohmann::json::object());
    // A missing ship is not "keep the old one": 14 becomes 0, and the ship id follows to the name
    // of ship 0. Compare the next test, where a value that is present but out of range is ignored.
    EXPECT_EQ(a.CurrentShip, 0);
    EXPECT_EQ(a.CurrentShipId, "El_Gigante");
    EXPECT_EQ(a.Elo, 0);
    EXPECT_EQ(a.CurrentDivision, 0);
    EXPECT_EQ(a.CurrentFlag.Value(), 0);
    EXPECT_EQ(changes, 2);
}

TEST_F(NetworkAccountTest, ValuesThatNameNothingKeepTheAccountsValues) {
    // Sets the good values that the bad ones below must not replace. They differ from 0, so a
    // fallback to zero would be noticed.
    Load({{"SelectedShip", 30},
          {"Flag", 3},
          {"Sail", 2},
          {"CurrentDivision", 5},
          {"HighestDivision", 6},
          {"Skills", {{"Slot1", 2}, {"Slot2", 3}}}});
    // Each row: one bad value; the rest of the load still reads.
    const std::vector<nlohmann::json> bad = {{{"SelectedShip", 999}},
                                             {{"SelectedShip", -1}},
                                             {{"Flag", 77}},
                                             {{"Sail", -5}},
                                             {{"CurrentDivision", 13}},
                                             {{"HighestDivision", -2}},
                                             {{"Skills", {{"Slot1", 9}, {"Slot2", -1}}}},
                                             {{"SeasonReward", 40}}};
    for (const auto& row : bad) {
        SCOPED_TRACE(row.dump());
        nlohmann::json script = {{"SelectedShip", 30},
                                 {"Flag", 3},
                                 {"Sail", 2},
                                 {"CurrentDivision", 5},
                                 {"HighestDivision", 6},
                                 {"Elo", 1400},
                                 {"Skills", {{"Slot1", 2}, {"Slot2", 3}}}};
        // update replaces top-level keys. The row {"SelectedShip", 999} swaps out the 30 and
        // leaves the rest, while a row with "Skills" replaces both slots together.
        script.update(row);
        Load(script);
        NetworkAccount& a = Account();
        EXPECT_EQ(a.CurrentShip, 30);
        EXPECT_EQ(a.CurrentShipId, "RisingSun");
        EXPECT_EQ(a.CurrentFlag.Value(), 3);
        EXPECT_EQ(a.CurrentSail.Value(), 2);
        EXPECT_EQ(a.CurrentDivision, 5);
        EXPECT_EQ(a.HighestDivision, 6);
        EXPECT_EQ(a.EquippedSkills[0], SkillNames::Beserk);
        EXPECT_EQ(a.EquippedSkills[1], SkillNames::Barrel);
        // No row carries a usable reward: one has 40, which is refused, and the others have no
        // such key. The account therefore stays at -1, its value before a reward arrives.
        EXPECT_EQ(a.SeasonReward, -1);
        EXPECT_EQ(a.Elo, 1400);
    }
}

TEST_F(NetworkAccountTest, ASeasonRewardMessageStaysThroughALoadWithoutOne) {
    int changes = 0;
    Account().OnChanged.Add(this, [&changes] { ++changes; });
    auto message = [](int reward) {
        return platform::gamesparks::GSData(
            nlohmann::json{{"extCode", "SEASONREWARD"}, {"data", {{"SeasonReward", reward}}}});
    };
    NetworkEvents::ScriptMessageReceived(message(7));
    EXPECT_EQ(Account().SeasonReward, 7);
    // The load brings a 0, and the 7 from the message survives it. A reward message, in contrast,
    // replaces what was there, as the 0 below shows.
    Load({{"SeasonReward", 0}});
    EXPECT_EQ(Account().SeasonReward, 7);
    // A second message overwrites the first, even with 0; other messages are not ours.
    NetworkEvents::ScriptMessageReceived(message(0));
    EXPECT_EQ(Account().SeasonReward, 0);
    NetworkEvents::ScriptMessageReceived(platform::gamesparks::GSData(
        nlohmann::json{{"extCode", "OTHER"}, {"data", {{"SeasonReward", 3}}}}));
    EXPECT_EQ(Account().SeasonReward, 0);
    // The three are the message with 7, the load and the message with 0. The one with the other
    // code changed nothing and so notified nobody.
    EXPECT_EQ(changes, 3);
    // A failed sign-in asks for nothing.
    const auto sent = backend_->sent.size();
    NetworkEvents::Authenticated(AuthType::Device, false);
    EXPECT_EQ(backend_->sent.size(), sent);
}

// Each row changes one thing after a load of ship 0 with unit multipliers sent before, then
// saves ship `ship`; the attributes sent must be exactly `sent` (none: OnSaved at once).
TEST_F(NetworkAccountTest, ASaveSendsWhatChanged) {
    struct Row {
        const char* name;
        int ship;
        std::function<void(NetworkAccount&, NetworkAccount::Multipliers&)> change;
        nlohmann::json sent;  // null: nothing sent
    };
    const std::vector<Row> rows = {
        {"nothing changed", 0, [](NetworkAccount&, NetworkAccount::Multipliers&) {}, nullptr},
        {"only the flag",
         0,
         [](NetworkAccount& a, NetworkAccount::Multipliers&) { a.CurrentFlag.SetValue(4); },
         {{"SHIP_INDEX", 0}, {"FLAG", 4}, {"DAMAGE", 100}, {"SPEED", 100}, {"HEALTH", 100}}},
        {"the sail and the ship",
         14,
         [](NetworkAccount& a, NetworkAccount::Multipliers&) { a.CurrentSail.SetValue(2); },
         {{"SHIP_INDEX", 14}, {"SAIL", 2}, {"DAMAGE", 100}, {"SPEED", 100}, {"HEALTH", 100}}},
        {"a skill",
         0,
         [](NetworkAccount& a, NetworkAccount::Multipliers&) {
             // Changing one slot sends both: the untouched first slot goes out as 0, for none,
             // beside the 3 of the second.
             a.EquipSkill(1, SkillNames::Barrel);
         },
         {{"SHIP_INDEX", 0},
          {"SKILL1", 0},
          {"SKILL2", 3},
          {"DAMAGE", 100},
          {"SPEED", 100},
          {"HEALTH", 100}}},
        {"the multipliers, truncated",
         0,
         [](NetworkAccount&, NetworkAccount::Multipliers& m) {
             // Multipliers are sent as whole hundredths with the rest cut off: 1.999 gives 199,
             // not 200, and 0.999 gives 99. The unchanged speed of 1 still goes along as 100.
             m.damage = 1.999f;
             m.health = 2.6f;
             m.skills = {0.05f, 0.999f};
         },
         {{"SHIP_INDEX", 0},
          {"DAMAGE", 199},
          {"SPEED", 100},
          {"HEALTH", 260},
          {"SLOT1MOD", 5},
          {"SLOT2MOD", 99}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Dirty marks and loaded values would leak from one row into the next, so the account
        // starts anew each time.
        FreshStart();
        mods_ = {};
        // Loads the multipliers that the default profile also reports, so the first row finds no
        // difference and has nothing to send.
        Load({{"SelectedShip", 0}, {"Mods", {{"Damage", 1.0}, {"Speed", 1.0}, {"Health", 1.0}}}});
        row.change(Account(), mods_);
        const auto before = backend_->sent.size();
        int saved = 0;
        Account().SavePlayerStats(row.ship, [&saved] { ++saved; });
        // With nothing to send there is no reply to wait for, so the callback must run inside
        // SavePlayerStats. Otherwise the caller would wait forever.
        if (row.sent.is_null()) {
            EXPECT_EQ(backend_->sent.size(), before);
            EXPECT_EQ(saved, 1);
            continue;
        }
        ASSERT_EQ(backend_->sent.size(), before + 1);
        EXPECT_EQ(backend_->Last().Body().value("eventKey", ""), "PLAYER_EQUIPSHIP");
        EXPECT_EQ(Attributes(), row.sent);
        // Sending is not saving: the callback waits for the reply, and the current ship is checked
        // after it.
        EXPECT_EQ(saved, 0);
        backend_->Reply({{"scriptData", nlohmann::json::object()}});
        EXPECT_EQ(saved, 1);
        EXPECT_EQ(Account().CurrentShip, row.ship);
    }
}

TEST_F(NetworkAccountTest, ARefusedSaveIsSentAgainAndTheFlagStaysDirtyAfterSuccess) {
    Load({{"SelectedShip", 0}, {"Mods", {{"Damage", 1.0}, {"Speed", 1.0}, {"Health", 1.0}}}});
    NetworkAccount& a = Account();
    int saved = 0;
    // Only the multipliers changed: refused, the next save must send them again.
    mods_.speed = 1.5f;
    a.SavePlayerStats(0, [&saved] { ++saved; });
    backend_->Reply({{"error", {{"error", "timeout"}}}});
    EXPECT_EQ(saved, 0);
    // The account keeps the last accepted speed, not the one it tried to send. The difference from
    // the profile's 1.5 thus remains, and the next save sends it again as 150.
    EXPECT_FLOAT_EQ(a.speedMod, 1.0f);
    const auto sent = backend_->sent.size();
    a.SavePlayerStats(0, [&saved] { ++saved; });
    ASSERT_EQ(backend_->sent.size(), sent + 1);
    EXPECT_EQ(Attributes().value("SPEED", 0), 150);
    // An empty reply without an error counts as success. Now speedMod takes the 1.5, and the save
    // after it finds nothing to send.
    backend_->Reply(nlohmann::json::object());
    EXPECT_EQ(saved, 1);
    EXPECT_FLOAT_EQ(a.speedMod, 1.5f);
    a.SavePlayerStats(0, [&saved] { ++saved; });
    EXPECT_EQ(saved, 2);  // nothing left to send
    EXPECT_EQ(backend_->sent.size(), sent + 1);

    // A flag sent once is sent with every later save, until a load cleans it.
    a.CurrentFlag.SetValue(5);
    a.SavePlayerStats(0, nullptr);
    backend_->Reply(nlohmann::json::object());
    // Only the ship differs from the save before, yet the flag is sent along, because a successful
    // save does not clear its dirty mark.
    a.SavePlayerStats(14, nullptr);
    EXPECT_EQ(Attributes().value("FLAG", -1), 5);
}

TEST_F(NetworkAccountTest, EquippingASkillTheOtherSlotHoldsEmptiesThatSlot) {
    NetworkAccount& a = Account();
    int heard = -1;
    a.CurrentFlag.OnChanged.Add(this, [&heard](int flag) { heard = flag; });
    a.EquipSkill(0, SkillNames::Mortar);
    // A skill can sit in one slot at a time. Putting Mortar in slot 1 takes it out of slot 0,
    // which becomes None, and marks the skills for saving.
    a.EquipSkill(1, SkillNames::Mortar);
    EXPECT_EQ(a.EquippedSkills[0], SkillNames::None);
    EXPECT_EQ(a.EquippedSkills[1], SkillNames::Mortar);
    EXPECT_TRUE(a.dirtySkills);
    a.CurrentFlag.SetValue(3);
    EXPECT_EQ(heard, 3);
    EXPECT_TRUE(a.CurrentFlag.Dirty);
}

}  // namespace
}  // namespace network_account_test
