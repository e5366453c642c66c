// The loading screen's player list while a match loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/net/lobby/LobbyLoadingScreen.h"

namespace lobby_loading_screen_test {
namespace {

using Tindrel::Networking::LobbyLoadingEntry;
using Tindrel::Networking::LobbyLoadingScreen;
using Tindrel::Networking::NetworkScores;

TEST(LobbyLoadingScreenTest, RowsAreReusedFilledAndHiddenToMatchTheRecords) {
    engine::EngineTestHarness engine;
    // The template builds a row with just the two texts the test reads. DisplayName and Elo must
    // be set here, because shown() dereferences both.
    engine::Templates::Register("Test/LobbyRow", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        auto* entry = root.AddComponent<LobbyLoadingEntry>();
        entry->DisplayName =
            engine::GameObject::Create("Name", root.transform())->AddComponent<engine::Text>();
        entry->Elo =
            engine::GameObject::Create("Elo", root.transform())->AddComponent<engine::Text>();
    });
    auto* go = engine::GameObject::Create("LoadingScreen");
    auto* screen = go->AddComponent<LobbyLoadingScreen>();
    // The overlay is a child of the screen's object, so hiding it leaves the screen itself active
    // and able to take the next ShowPlayers call.
    screen->LobbyOverLay = engine::GameObject::Create("LobbyOverLay", go->transform());
    screen->LobbyOverLay->AddComponent<engine::RectTransform>();
    screen->LobbyOverLay->SetActive(false);
    screen->EntryPrefab = engine::Templates::Find("Test/LobbyRow");

    // Record i gets the name P and i and the rating 1000 + i, so each row's text tells which
    // record filled it.
    auto records = [](int n) {
        std::vector<NetworkScores> list;
        for (int i = 0; i < n; ++i)
            list.emplace_back("u" + std::to_string(i), "P" + std::to_string(i), 1000 + i, 0, 0, 0,
                              0, 0, 0);
        return list;
    };
    // Reads the entries afresh on each call and keeps the active rows in list order. Hidden rows
    // and references that no longer lead to an object are skipped.
    auto shown = [&] {
        std::vector<std::string> rows;
        for (const auto& ref : screen->entries) {
            LobbyLoadingEntry* e = ref.Get();
            if (e && e->gameObject()->activeSelf())
                rows.push_back(e->DisplayName.Get()->text() + " " + e->Elo.Get()->text());
        }
        return rows;
    };

    // An empty list must not open the overlay, so this call comes first, while the overlay is
    // still hidden.
    screen->ShowPlayers({});
    EXPECT_FALSE(screen->LobbyOverLay->activeSelf()) << "no records: nothing changes";
    screen->ShowPlayers(records(2));
    EXPECT_TRUE(screen->LobbyOverLay->activeSelf());
    EXPECT_EQ(shown(), (std::vector<std::string>{"P0 1000", "P1 1001"}));
    // The list grows from two to four and then shrinks to two, which covers adding rows, refilling
    // old ones and hiding the surplus.
    screen->ShowPlayers(records(4));
    EXPECT_EQ(shown(), (std::vector<std::string>{"P0 1000", "P1 1001", "P2 1002", "P3 1003"}));
    ASSERT_EQ(screen->entries.size(), 4u);
    // The address is kept to prove after the shrink that the row is the same object and not a new
    // one with equal text.
    LobbyLoadingEntry* first = screen->entries[0].Get();
    screen->ShowPlayers(records(2));
    EXPECT_EQ(shown(), (std::vector<std::string>{"P0 1000", "P1 1001"}));
    EXPECT_EQ(screen->entries.size(), 4u) << "rows 3 and 4 are hidden, not gone";
    EXPECT_EQ(screen->entries[0].Get(), first) << "rows are reused";
    screen->HideLoadingScreen();
    EXPECT_FALSE(screen->LobbyOverLay->activeSelf());
    // The registry is static and would otherwise keep this template after the test.
    engine::Templates::Unregister("Test/LobbyRow");
}

}  // namespace
}  // namespace lobby_loading_screen_test
