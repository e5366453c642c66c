#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/net/match/NetworkScores.h"
#include "game/presentation/loading/LoadingScreen.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Tindrel::Networking {

// One row of the lobby's loading screen: a player's name and rating.
class LobbyLoadingEntry : public engine::Behaviour {
public:
    engine::Ref<engine::Text> DisplayName;
    engine::Ref<engine::Text> Elo;

    void SetValues(const NetworkScores& score);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

// The loading screen, with the players of the match being loaded: while it shows, the players
// found so far are listed (the cached score records, read without taking them), one row each.
// Rows are kept and reused; rows beyond the list are hidden. Without records nothing changes.
class LobbyLoadingScreen : public Quorvale::LoadingScreen::LoadingScreen {
public:
    engine::GameObject* LobbyOverLay = nullptr;  // the player list
    engine::GameObject* RedContainer = nullptr;  // not used: the rows go under the player list
    engine::GameObject* BlueContainer = nullptr;
    engine::Template EntryPrefab;  // one row, with a LobbyLoadingEntry
    std::vector<engine::Ref<LobbyLoadingEntry>> entries;

    static constexpr float RowHeight = 70.0f;

    void ShowLoadingScreen() override;
    void HideLoadingScreen() override;
    void SetScore(LobbyLoadingEntry& entry, const NetworkScores& score) { entry.SetValues(score); }
    // The answer to the request for the cached records.
    void ShowPlayers(const std::vector<NetworkScores>& scores);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

}  // namespace Tindrel::Networking
