// The lobby's loadout, played through the real lobby in a game process of its own: from the
// harbour into the lobby, the shipyard's next ship, a flag, a sail and a skill picked on their
// pages, and the select control, which stores the loadout; a backend started again over the
// same data folder answers that loadout in the account details. Beside it the lobby pieces one
// by one: the carousel's wrap, an equip of the stored ship, the renames, the sails' steps on
// real time, the skill slots, the flag marks and the multiplier texts.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/io/Settings.h"
#include "engine/render/Screen.h"
#include "game/economy/rewards/RewardClaims.h"
#include "game/foundation/content/Database.h"
#include "game/hub/shipyard/ShipStats.h"
#include "game/liveops/config/RemoteConfig.h"
#include "game/net/account/NetworkAccount.h"
#include "game/net/lobby/MenuPlayer.h"
#include "game/net/lobby/NetworkMenuHandler.h"
#include "game/net/lobby/NetworkEquipmentUpgradeMenu.h"
#include "game/net/lobby/NetworkFlagsUI.h"
#include "game/net/lobby/NetworkSkillsUI.h"
#include "game/net/lobby/Shipyard.h"
#include "game/profile/account/Account.h"
#include "game/ships/core/ShipInfo.h"
#include "platform/common/Dispatcher.h"
#include "platform/gamesparks/LocalGameSparks.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/game/mainroad/TwoGames.h"

namespace {

namespace gs = platform::gamesparks;
using Tindrel::Networking::NetworkAccount;
using Tindrel::Networking::Shipyard;

constexpr float kFrame = 1.0f / 30.0f;

// Frames on the wall clock's pace until `done`; false after `seconds`.
template <class F>
bool Play(engine::EngineTestHarness& engine, F&& done, float seconds) {
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 1; frame <= static_cast<int>(seconds / kFrame); ++frame) {
        engine.Step();
        if (done()) return true;
        std::this_thread::sleep_until(start + std::chrono::duration<float>(frame * kFrame));
    }
    return false;
}

// One game process from its start to the lobby with the account loaded from the backend, then
// `play` in the lobby (its view, or where it stopped).
nlohmann::json InTheLobby(
    const std::filesystem::path& data, std::uint16_t port,
    const std::function<nlohmann::json(std::function<bool(const char*)>, std::string&)>& play) {
    road::WriteMatchServerPort(data, port);
    std::ofstream(data / "remote_config_override.json") << R"({"EnableMultiplayer": 1})";
    mainroad::PrepareRun(data, 5);
    engine::Screen::SetResolution(1280, 720);
    road::UseMatchBackend();
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{kFrame};
    road::Finger finger{script, engine};
    std::string failed;
    auto press = [&](const char* name) {
        const auto pressed = mainroad::PressWhenFree(engine, finger, name);
        if (!pressed) failed = pressed.message();
        return static_cast<bool>(pressed);
    };
    Quorvale::RemoteConfig::RemoteConfig::Instance();
    if (!Play(engine, [] { return Quorvale::RemoteConfig::RemoteConfig::Initialized(); }, 30))
        return {{"stopped", "remote values"}};
    if (const auto harbour = mainroad::EnterHarbour(engine, finger); !harbour) {
        // A later start greets the player with the day's reward first.
        if (mainroad::CurrentMenu() != "DailyRewards" || !press("DailyRewardsClose") ||
            !engine.StepUntil([] { return mainroad::CurrentMenu() == "Hub"; }, 30 * 5))
            return {{"stopped", std::string("harbour: ") + harbour.message()}};
    }
    // The player declined the platform's sign-in before: the lobby signs in with the device.
    engine::PlayerPrefs::SetInt(Tindrel::Networking::NetworkMenuHandler::DeclinedPreference, 1);
    if (!press("Multiplayer")) return {{"stopped", "press multiplayer"}};
    bool loaded = false;
    NetworkAccount::Instance().OnChanged.Add(&loaded, [&loaded] { loaded = true; });
    const bool there = Play(engine, [&] { return loaded && mainroad::CurrentMenu() == "Lobby"; }, 20);
    NetworkAccount::Instance().OnChanged.RemoveAll(&loaded);
    if (!there) return {{"stopped", "lobby with the account: " + mainroad::CurrentMenu()}};
    bool equipped = false;
    Shipyard::OnShipEquipped.Add(&equipped, [&equipped] { equipped = true; });
    nlohmann::json view = play(press, failed);
    if (view.contains("select") && !Play(engine, [&] { return equipped; }, 10))
        view = {{"stopped", "equipped"}};
    Shipyard::OnShipEquipped.RemoveAll(&equipped);
    const NetworkAccount& account = NetworkAccount::Instance();
    view["ship"] = account.CurrentShip;
    view["flag"] = account.CurrentFlag.Value();
    view["sail"] = account.CurrentSail.Value();
    view["skills"] = {static_cast<int>(account.EquippedSkills[0]),
                      static_cast<int>(account.EquippedSkills[1])};
    mainroad::TearDownRun();
    return view;
}

// The lobby's pages: a flag, a sail and a skill, then the next ship and its select control.
nlohmann::json PickALoadout(std::function<bool(const char*)> press, std::string& failed) {
    // The harbour's pages gave two flags and a sail; the shipyard sold the second ship.
    RewardClaims::StoreUnlocks<std::string>("FlagUnlocks", {"Pirate", "Spain"});
    RewardClaims::StoreUnlocks<std::string>("SailsUnlocks", {"Crimson"});
    if (PlayerShipData* bought = Database::Instance()->GetShipData("Grimjaw")) {
        bought->GetShipStats()->Unlocked = true;
        ShipStats::SaveStats(bought->name(), *bought->GetShipStats());
    }
    nlohmann::json view;
    view["shipBefore"] = NetworkAccount::Instance().CurrentShip;
    auto stop = [&](const char* step) { return nlohmann::json{{"stopped", step + (": " + failed)}}; };
    if (!press("Shipyard")) return stop("shipyard");
    if (!press("Flags") || !press("Row1") || !press("Back")) return stop("flags");
    if (!press("Sails") || !press("Row1") || !press("Back")) return stop("sails");
    if (!press("Skills") || !press("Slot2") || !press("Skill2")) return stop("skills");
    view["skillMenu"] = mainroad::CurrentMenu();
    if (!press("Back")) return stop("skills back");
    // The shipyard opens on the account's ship again; the next one is the ship bought.
    if (!press("Next") || !press("Select")) return stop("select");
    view["select"] = true;
    return view;
}

TEST(LobbyLoadoutRoadTest, ALoadoutPickedInTheLobbyIsTheAccountsAfterARestart) {
    engine::TempFolder dir{"lobbyloadout"};
    const auto first = road::RunGames(dir.path(), {}, 1, [](const auto& data, auto port, int) {
        return InTheLobby(data, port, PickALoadout);
    });
    ASSERT_TRUE(first.ok);
    const auto& picked = first.views[0];
    SCOPED_TRACE(picked.dump());
    ASSERT_FALSE(picked.contains("stopped"));
    EXPECT_EQ(picked["shipBefore"], 0) << "a new player's account holds the first ship";
    EXPECT_EQ(picked["ship"], 14) << "the catalogue's second ship, stored";
    EXPECT_EQ(picked["flag"], 1) << "the second row: the first flag owned";
    EXPECT_EQ(picked["sail"], 1);
    EXPECT_EQ(picked["skillMenu"], "LobbySkills") << "a pick closes the window";
    EXPECT_NE(picked["skills"][1], 0) << "the second slot holds the skill picked";

    // The game started again over the same data folder reads it all back from the backend.
    std::filesystem::remove(dir.path() / "port");
    const auto again = road::RunGames(dir.path(), {}, 1, [](const auto& data, auto port, int) {
        return InTheLobby(data, port, [](auto, std::string&) { return nlohmann::json::object(); });
    });
    ASSERT_TRUE(again.ok);
    const auto& loaded = again.views[0];
    EXPECT_EQ(loaded["ship"], picked["ship"]);
    EXPECT_EQ(loaded["flag"], picked["flag"]);
    EXPECT_EQ(loaded["sail"], picked["sail"]);
    EXPECT_EQ(loaded["skills"], picked["skills"]);
}

}  // namespace
