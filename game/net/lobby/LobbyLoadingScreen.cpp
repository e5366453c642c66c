/*
 * Lists a match's players over the loading screen. Showing the screen requests the score records,
 * and the answer fills one row per record, making new rows from the template only when the kept
 * ones run out. Hiding the screen turns the list off but keeps its rows.
 */
#include "game/net/lobby/LobbyLoadingScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/net/match/NetworkEventManager.h"

namespace Tindrel::Networking {

void LobbyLoadingEntry::SetValues(const NetworkScores& score) {
    if (engine::Text* name = DisplayName.Get()) name->SetText(score.DisplayName);
    if (engine::Text* elo = Elo.Get()) elo->SetText(std::to_string(score.Elo));
}

void LobbyLoadingScreen::ShowLoadingScreen() {
    LoadingScreen::ShowLoadingScreen();
    // The callback holds a Ref instead of this, so an answer that comes after the screen is
    // destroyed is ignored.
    engine::Ref<LobbyLoadingScreen> self(this);
    NetworkEventManager::RequestNetworkScores(
        [self](std::vector<NetworkScores>& scores) {
            if (LobbyLoadingScreen* screen = self.Get()) screen->ShowPlayers(scores);
        },
        false);
}

void LobbyLoadingScreen::ShowPlayers(const std::vector<NetworkScores>& scores) {
    if (scores.empty()) return;
    if (LobbyOverLay) LobbyOverLay->SetActive(true);
    // Dropping rows whose object is gone lets the loop below use entries[i] without a null check.
    std::erase_if(entries, [](const auto& e) { return e.Get() == nullptr; });
    for (std::size_t i = 0; i < scores.size(); ++i) {
        if (i == entries.size()) {
            if (!EntryPrefab.IsValid() || !LobbyOverLay) return;
            engine::GameObject* row =
                engine::Object::Instantiate(EntryPrefab, LobbyOverLay->transform(), false);
            auto* entry = row ? row->GetComponent<LobbyLoadingEntry>() : nullptr;
            if (!entry) return;
            // Row 0 sits at y = 200, row 1 at 130, row 2 at 60.
            if (auto* rect = row->GetComponent<engine::RectTransform>())
                rect->SetAnchoredPosition({0, 200 - RowHeight * static_cast<float>(i)});
            entries.emplace_back(entry);
        }
        LobbyLoadingEntry* entry = entries[i].Get();
        entry->gameObject()->SetActive(true);
        SetScore(*entry, scores[i]);
    }
    for (std::size_t i = scores.size(); i < entries.size(); ++i) {
        if (LobbyLoadingEntry* entry = entries[i].Get()) entry->gameObject()->SetActive(false);
    }
}

void LobbyLoadingScreen::HideLoadingScreen() {
    LoadingScreen::HideLoadingScreen();
    if (LobbyOverLay) LobbyOverLay->SetActive(false);
}

}  // namespace Tindrel::Networking
