// The lobby's loadout, played through the real lobby in a game process of its own: from the
// harbour into the lobby, the shipyard's next ship, a flag, a sail and a skill picked on their
// pages, and the select control, which stores the loadout; a backend started again over the
// same data folder answers that loadout in the account details. Beside it the lobby pieces one
// by one: the carousel's wrap, an equip of the stored ship, the renames, the sails' steps on
// real time, the skill slots, the flag marks, the profile panel and the multiplier texts.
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
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/Settings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/rewards/RewardClaims.h"
#include "game/foundation/content/Database.h"
#include "game/hub/api/ShipStats.h"
#include "game/liveops/config/RemoteConfig.h"
#include "game/net/account/NetworkAccount.h"
#include "game/net/library/NetworkEvents.h"
#include "game/net/lobby/MenuPlayer.h"
#include "game/net/lobby/NetworkEquipmentUpgradeMenu.h"
#include "game/net/lobby/NetworkFlagsUI.h"
#include "game/net/lobby/NetworkMenuHandler.h"
#include "game/net/lobby/NetworkSkillsUI.h"
#include "game/net/lobby/PlayerProfileUI.h"
#include "game/net/lobby/Shipyard.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/Account.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/core/ShipInfo.h"
#include "platform/common/Dispatcher.h"
#include "platform/gamesparks/LocalGameSparks.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadLobby.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/game/mainroad/TwoGames.h"
#include "tests/game/net/BackendFakes.h"

namespace lobby_loadout_road_test {
namespace {

namespace gs = platform::gamesparks;
using engine::GameObject;
using Tindrel::Networking::NetworkAccount;
using Tindrel::Networking::Shipyard;
namespace net = Tindrel::Networking;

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
    if (!Play(
            engine, [] { return Quorvale::RemoteConfig::RemoteConfig::Initialized(); }, 30))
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
    const bool there = Play(
        engine, [&] { return loaded && mainroad::CurrentMenu() == "Lobby"; }, 20);
    NetworkAccount::Instance().OnChanged.RemoveAll(&loaded);
    if (!there) return {{"stopped", "lobby with the account: " + mainroad::CurrentMenu()}};
    bool equipped = false;
    Shipyard::OnShipEquipped.Add(&equipped, [&equipped] { equipped = true; });
    nlohmann::json view = play(press, failed);
    if (view.contains("select") && !Play(
                                       engine, [&] { return equipped; }, 10))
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

TEST(LobbyLoadoutRoadTest, ALoadoutPickedInTheLobbyIsTheAccountsAfterARestart) {
    engine::TempFolder dir{"lobbyloadout"};
    // One game process plays the pick, then starts again over the same data folder.
    const auto games = road::RunGames(dir.path(), {}, 1, [](const auto& data, auto port, int) {
        nlohmann::json both;
        both["picked"] = InTheLobby(data, port, [](auto press, std::string& failed) {
            return road::PickALoadout(press, failed);
        });
        // Started again: the lobby's profile shows the account's rating, and the skill stored
        // in the second slot opens in the upgrade window.
        both["loaded"] = InTheLobby(data, port, [](auto press, std::string& failed) {
            nlohmann::json view;
            if (auto* profile = engine::Object::FindObjectOfType<net::PlayerProfileUI>()) {
                view["elo"] = NetworkAccount::Instance().Elo;
                view["division"] = NetworkAccount::Instance().CurrentDivision;
                view["shownElo"] = profile->CurElo.Get()->text();
                view["rank"] = profile->Rank.Get()->text();
                view["nextElo"] = profile->NextElo.Get()->text();
                view["bar"] = profile->EloBar.Get()->fillAmount();
            }
            if (!press("Shipyard") || !press("Skills") || !press("UpgradeSkill"))
                return nlohmann::json{{"stopped", "upgrade window: " + failed}};
            view["upgradeMenu"] = mainroad::CurrentMenu();
            auto* menu = engine::Object::FindObjectOfType<net::NetworkEquipmentUpgradeMenu>();
            if (menu && menu->CurrentItem) {
                view["bonus"] = menu->CurrentItemSlot.Get()->Text()->text();
                view["expected"] = net::NetworkEquipmentUpgradeMenu::GetStatString(
                    menu->CurrentItem->NormalizedMultiplier());
                view["tierShown"] = menu->CurrentTierObject.Get()->activeSelf();
            }
            return view;
        });
        return both;
    });
    ASSERT_TRUE(games.ok);
    const auto& picked = games.views[0]["picked"];
    const auto& loaded = games.views[0]["loaded"];
    SCOPED_TRACE(games.views[0].dump());
    ASSERT_FALSE(picked.contains("stopped"));
    ASSERT_FALSE(loaded.contains("stopped"));
    EXPECT_EQ(picked["shipBefore"], 0) << "a new player's account holds the first ship";
    EXPECT_EQ(picked["ship"], 14) << "the catalogue's second ship, stored";
    EXPECT_EQ(picked["flag"], 1) << "the second row: the first flag owned";
    EXPECT_EQ(picked["sail"], 1);
    EXPECT_EQ(picked["skillMenu"], "LobbySkills") << "a pick closes the window";
    EXPECT_NE(picked["skills"][1], 0) << "the second slot holds the skill picked";
    // The game started again reads it all back from the backend.
    EXPECT_EQ(loaded["ship"], picked["ship"]);
    EXPECT_EQ(loaded["flag"], picked["flag"]);
    EXPECT_EQ(loaded["sail"], picked["sail"]);
    EXPECT_EQ(loaded["skills"], picked["skills"]);
    // The lobby's profile panel, filled from the loaded account: a new player's rating is 0 in
    // the first tier, whose bar starts at -1 and is full at the next threshold.
    ASSERT_TRUE(loaded.contains("rank")) << "the lobby has a profile panel";
    EXPECT_EQ(loaded["elo"], 0);
    EXPECT_EQ(loaded["division"], 0);
    EXPECT_EQ(loaded["shownElo"], "0");
    EXPECT_EQ(loaded["rank"], "Recruit");
    EXPECT_EQ(loaded["nextElo"], "1000");
    EXPECT_NEAR(loaded["bar"].get<float>(), 1.0f / 1001.0f, 1e-5f);
    // The upgrade window shows the match bonus of the stored skill, not the harbour's stat lines.
    EXPECT_EQ(loaded["upgradeMenu"], "LobbyUpgrade");
    ASSERT_TRUE(loaded.contains("bonus")) << "the window holds the slot's skill";
    EXPECT_EQ(loaded["bonus"], loaded["expected"]);
    EXPECT_EQ(loaded["tierShown"], false);
}

// The lobby's pieces over the shipped catalogue, in the test program's own process.
class LobbyPiecesTest : public ::testing::Test {
protected:
    LobbyPiecesTest() {
        mainroad::PrepareRun(dir_.path(), 3);
        NetworkAccount::SetBackend(backend_);
        ships_ = Database::Instance()->Ships;
    }
    ~LobbyPiecesTest() override {
        Database::Instance()->Ships = ships_;
        PlayerShipData::ReloadRecords();
        mainroad::TearDownRun();
    }

    // A shipyard (with a preview when asked), awake and active.
    Shipyard* MakeShipyard(bool preview) {
        GameObject* go = GameObject::Create("Shipyard");
        go->SetActive(false);
        auto* yard = go->AddComponent<Shipyard>();
        if (preview) {
            auto* player = GameObject::Create("Preview")->AddComponent<net::MenuPlayer>();
            yard->PreviewItem = engine::Ref<net::MenuPlayer>(player);
            GameObject* confirm = GameObject::Create("Confirm", go->transform());
            confirm->AddComponent<engine::RectTransform>();
            auto* button = confirm->AddComponent<Quorvale::UI::UIButton>();
            button->SetTextComponent(confirm->AddComponent<engine::Text>());
            yard->ConfirmBtn = engine::Ref<Quorvale::UI::UIButton>(button);
        }
        go->SetActive(true);
        engine_.Step();
        return yard;
    }

    engine::TempFolder dir_{"lobbypieces"};
    engine::EngineTestHarness engine_{kFrame};
    std::shared_ptr<nettest::FakeBackend> backend_ = std::make_shared<nettest::FakeBackend>();
    std::vector<std::shared_ptr<Database::Ship>> ships_;
};

TEST_F(LobbyPiecesTest, TheCarouselWrapsOverTheShownShipsAndShowsNothingWithoutShips) {
    auto& ships = Database::Instance()->Ships;
    while (ships.size() < 12) ships.push_back(std::make_shared<Database::Ship>());
    Shipyard* yard = MakeShipyard(false);
    EXPECT_EQ(yard->_itemCount, 10) << "the last two catalogue ships are never shown";
    yard->SetCurrentItemIndex(9);
    yard->ShowNextItem();
    EXPECT_EQ(yard->CurrentItemIndex(), 0);
    yard->ShowPreviousItem();
    EXPECT_EQ(yard->CurrentItemIndex(), 9);
    yard->clampItemSelect = true;
    yard->ShowNextItem();
    EXPECT_EQ(yard->CurrentItemIndex(), 9);

    // Two ships: nothing to show, and browsing does nothing (the wrap would divide by zero).
    ships.resize(2);
    Shipyard* empty = MakeShipyard(false);
    EXPECT_EQ(empty->_itemCount, 0);
    empty->ShowNextItem();
    empty->ShowPreviousItem();
    EXPECT_EQ(empty->CurrentItemIndex(), 0);
}

TEST_F(LobbyPiecesTest, SelectingTheStoredShipEquipsAtOnceAndRenamesCostAfterTheFirst) {
    NetworkAccount& account = NetworkAccount::Instance();
    account.CurrentShip = 0;
    account.damageMod = account.speedMod = account.healthMod = 1.0f;
    Shipyard* yard = MakeShipyard(true);
    int equipped = 0;
    Shipyard::OnShipEquipped.Add(this, [&equipped] { ++equipped; });
    yard->NetworkSelect(yard->CurrentItemIndex());
    EXPECT_EQ(equipped, 1) << "nothing to store: equipped at once";
    EXPECT_TRUE(backend_->sent.empty());

    auto stats = [yard] { return yard->PreviewItem.Get()->PlayerShipData->GetShipStats(); };
    ASSERT_NE(stats(), nullptr);
    stats()->Unlocked = true;
    stats()->CustomName.clear();
    Account* profile = Account::Instance();
    profile->SetIAPCurrency(12);
    auto* confirm = yard->ConfirmBtn.Get();
    yard->OnNameChanged("Sea Wolf");
    EXPECT_EQ(confirm->GetComponent<engine::Text>()->text(), "Free");
    EXPECT_TRUE(confirm->gameObject()->activeSelf());
    yard->ConfirmNameChange();
    EXPECT_EQ(stats()->CustomName, "Sea Wolf");
    EXPECT_EQ(profile->IAPCurrency(), 12);
    EXPECT_FALSE(confirm->gameObject()->activeSelf());
    yard->OnNameChanged("Storm Petrel");
    EXPECT_EQ(confirm->GetComponent<engine::Text>()->text(), "5");
    yard->ConfirmNameChange();
    EXPECT_EQ(stats()->CustomName, "Storm Petrel");
    EXPECT_EQ(profile->IAPCurrency(), 7);
    // Without the gems, or with an empty name, the name stays.
    profile->SetIAPCurrency(3);
    yard->OnNameChanged("Gull");
    yard->ConfirmNameChange();
    yard->SetName("");
    EXPECT_EQ(stats()->CustomName, "Storm Petrel");
}

TEST_F(LobbyPiecesTest, TheSailsComeDownOneAfterAnotherOnRealTime) {
    GameObject* model = GameObject::Create("Model");
    auto* info = model->AddComponent<ShipInfo>();
    auto sails = std::make_shared<engine::AnimatorController>();
    engine::AnimatorController::Parameter lower;
    lower.name = "LowerSails";
    lower.type = engine::AnimatorControllerParameterType::Bool;
    sails->parameters.push_back(lower);
    for (int i = 0; i < 2; ++i) {
        auto* sail =
            GameObject::Create("Sail", model->transform())->AddComponent<engine::Animator>();
        sail->SetRuntimeAnimatorController(sails);
        info->SailAnim.emplace_back(sail);
    }
    auto* preview = GameObject::Create("Preview")->AddComponent<net::MenuPlayer>();
    preview->PlayerShipInfo = engine::Ref<ShipInfo>(info);
    engine::Time::SetTimeScale(0.0f);  // real time still runs
    preview->SetSails(true);
    auto lowered = [&](int i) {
        return info->SailAnim[static_cast<std::size_t>(i)]->GetBool("LowerSails");
    };
    engine_.StepSeconds(0.7f);
    EXPECT_FALSE(lowered(0));
    engine_.StepSeconds(0.2f);
    EXPECT_TRUE(lowered(0));
    EXPECT_FALSE(lowered(1));
    engine_.StepSeconds(0.8f);
    EXPECT_TRUE(lowered(1));
    // A new call cancels the pending steps: raised from the first, and the second not yet.
    preview->SetSails(false);
    engine_.StepSeconds(0.9f);
    EXPECT_FALSE(lowered(0));
    EXPECT_TRUE(lowered(1));
    preview->SetSails(true);
    engine_.StepSeconds(0.85f);  // past the moment the cancelled raise of the second was due
    EXPECT_TRUE(lowered(0));
    EXPECT_TRUE(lowered(1));
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(LobbyPiecesTest, SkillSlotsFillOneAtATimeAndFlagRowsFollowThePick) {
    GameObject* page = GameObject::Create("Skills");
    page->SetActive(false);
    auto* slots = page->AddComponent<net::NetworkSkillsUI>();
    for (auto& slot : slots->EquippedSkills)
        slot =
            engine::Ref<net::NetworkSkillListItem>(GameObject::Create("Slot", page->transform())
                                                       ->AddComponent<net::NetworkSkillListItem>());
    page->SetActive(true);
    auto skill = [](SkillNames name) { return net::NetworkSkillsUI::GetSkill(name); };
    ASSERT_TRUE(skill(SkillNames::Mortar));
    NetworkAccount& account = NetworkAccount::Instance();
    slots->OnSelected(0, nullptr);
    slots->OnSelected(1, nullptr);  // the window is open for slot 0
    EXPECT_EQ(slots->lastSelectedIndex, 0);
    slots->OnEquipped(skill(SkillNames::Mortar));
    EXPECT_EQ(account.EquippedSkills[0], SkillNames::Mortar);
    EXPECT_EQ(slots->EquippedSkills[0].Get()->item, skill(SkillNames::Mortar));
    slots->OnEquipped(skill(SkillNames::Beserk));  // no slot is being filled
    EXPECT_EQ(account.EquippedSkills[0], SkillNames::Mortar);
    slots->OnSelected(1, nullptr);
    slots->OnEquipped(skill(SkillNames::Mortar));
    EXPECT_EQ(account.EquippedSkills[0], SkillNames::None);
    EXPECT_EQ(account.EquippedSkills[1], SkillNames::Mortar);
    EXPECT_EQ(slots->EquippedSkills[0].Get()->item, nullptr);

    RewardClaims::StoreUnlocks<std::string>("FlagUnlocks", {"Pirate"});
    GameObject* flags = GameObject::Create("Flags");
    flags->SetActive(false);
    auto* list = flags->AddComponent<net::NetworkFlagsUI>();
    for (int i = 0; i < 3; ++i) {
        auto* row =
            GameObject::Create("Row", flags->transform())->AddComponent<net::NetworkFlagListItem>();
        row->Selected = engine::Ref<GameObject>(GameObject::Create("Mark", row->transform()));
        list->Rows.emplace_back(row);
    }
    flags->SetActive(true);
    auto marked = [&](int i) {
        return list->Rows[static_cast<std::size_t>(i)].Get()->Selected.Get()->activeSelf();
    };
    ASSERT_EQ(list->unlockedFlags.size(), 2u);
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(1));
    EXPECT_FALSE(list->Rows[2].Get()->gameObject()->activeSelf());
    list->OnClickSelect(1, *list->Rows[1].Get());
    EXPECT_EQ(account.CurrentFlag.Value(), 1);
    EXPECT_TRUE(account.CurrentFlag.Dirty);
    EXPECT_FALSE(marked(0));
    EXPECT_TRUE(marked(1));
}

TEST_F(LobbyPiecesTest, TheProfileShowsTheRatingsProgressAndTierAndUnknownAfterAFailedSignIn) {
    GameObject* panel = GameObject::Create("Profile");
    panel->SetActive(false);
    auto* profile = panel->AddComponent<net::PlayerProfileUI>();
    auto text = [panel](const char* name) {
        return engine::Ref<engine::Text>(
            GameObject::Create(name, panel->transform())->AddComponent<engine::Text>());
    };
    profile->PlayerName = text("Name");
    profile->Rank = text("Rank");
    profile->CurElo = text("Elo");
    profile->NextElo = text("NextElo");
    profile->EloBar = engine::Ref<engine::Image>(
        GameObject::Create("Bar", panel->transform())->AddComponent<engine::Image>());
    profile->Flag = engine::Ref<engine::Image>(
        GameObject::Create("Flag", panel->transform())->AddComponent<engine::Image>());
    NetworkAccount& account = NetworkAccount::Instance();
    account.Elo = 1050;
    account.CurrentDivision = 1;
    account.CurrentFlag.SetValue(1);
    panel->SetActive(true);
    // Filled at once on enabling.
    EXPECT_EQ(profile->CurElo.Get()->text(), "1050");
    EXPECT_EQ(profile->Rank.Get()->text(), "Bronze I");
    const auto* flag = Database::Instance()->GetFlag(1);
    ASSERT_TRUE(flag && flag->Icon);
    EXPECT_EQ(profile->Flag.Get()->sprite(), flag->Icon->Sprite());

    // The shipped table: the bar starts 50 below the tier's floor and is full at the next
    // threshold; the top tier has no next one and fills at its own floor.
    const struct {
        int elo, division;
        const char* rank;
        const char* next;
        float bar;
    } rows[] = {
        {1050, 1, "Bronze I", "1100", 100.0f / 150.0f},
        {950, 1, "Bronze I", "1100", 0.0f},
        {1125, 2, "Bronze II", "1200", 0.5f},
        {500, 0, "Recruit", "1000", 501.0f / 1001.0f},
        {2141, 12, "Admiral III", "-", 0.5f},
        {2400, 12, "Admiral III", "-", 1.0f},
        {900, 1, "Bronze I", "1100", 0.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.elo);
        account.Elo = row.elo;
        account.CurrentDivision = row.division;
        account.NetworkAccountChanged();
        EXPECT_EQ(profile->CurElo.Get()->text(), std::to_string(row.elo));
        EXPECT_EQ(profile->Rank.Get()->text(), row.rank);
        EXPECT_EQ(profile->NextElo.Get()->text(), row.next);
        EXPECT_NEAR(profile->EloBar.Get()->fillAmount(), row.bar, 1e-4f);
    }

    // The sign-in's answer names the player by the name the backend knows (the one the match
    // and the community show), whether it succeeded or not; "Unknown" without one.
    engine::PlayerPrefs::DeleteKey("GameSparks_PlayerDisplayName");
    net::NetworkEvents::Authenticated(net::AuthType::Device, false);
    EXPECT_EQ(profile->PlayerName.Get()->text(), "Unknown");
    engine::PlayerPrefs::SetString("GameSparks_PlayerDisplayName", "Grey Gull");
    net::NetworkEvents::Authenticated(net::AuthType::Device, false);
    EXPECT_EQ(profile->PlayerName.Get()->text(), "Grey Gull");
    net::NetworkEvents::Authenticated(net::AuthType::Device, true);
    EXPECT_EQ(profile->PlayerName.Get()->text(), "Grey Gull") << "not the games platform's name";

    // Inactive, it follows nothing.
    panel->SetActive(false);
    account.Elo = 1250;
    account.CurrentDivision = 3;
    account.NetworkAccountChanged();
    engine::PlayerPrefs::SetString("GameSparks_PlayerDisplayName", "Tern");
    net::NetworkEvents::Authenticated(net::AuthType::Device, true);
    EXPECT_EQ(profile->CurElo.Get()->text(), "900");
    EXPECT_EQ(profile->PlayerName.Get()->text(), "Grey Gull");
    panel->SetActive(true);
    EXPECT_EQ(profile->Rank.Get()->text(), "Bronze III") << "and catches up when enabled";
}

TEST(LobbyTextsTest, ASkillMultiplierShowsAsTheMatchBonus) {
    const struct {
        float m;
        const char* text;
    } rows[] = {{0.05f, "+4.00%"}, {0.5f, "+40.0%"}, {1.0f, "+80.0%"}, {0.0f, "+0.00%"}};
    for (const auto& row : rows)
        EXPECT_EQ(net::NetworkEquipmentUpgradeMenu::GetStatString(row.m), row.text) << row.m;
}

}  // namespace
}  // namespace lobby_loadout_road_test
