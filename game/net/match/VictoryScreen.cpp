/*
 * Runs the victory sequence as a chain of timed steps, from a fade to black, through the switch to
 * the podium, to the trophies and the prompt. Delayed calls are filed under the screen so that
 * OnDisable and EndSequence can cancel them, while the black fades reach it through a Ref. With a
 * black screen the prompt comes about 8 s after enabling: 2 + 1 + 1 + 1 + 3. VictoryPositions
 * answers the request for podium spots and turns its camera on.
 */
#include "game/net/match/VictoryScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/net/match/NetworkEventManager.h"
#include "game/net/match/VictoryEvent.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/presentation/menus/MenuManager.h"

namespace Tindrel::Networking {

void VictoryPositions::OnRequestFinishPositions(
    const std::function<void(std::vector<engine::Transform*>)>& callback) {
    std::vector<engine::Transform*> spots;
    // Entries are pushed without a filter, so a spot's index stays its index in Positions.
    for (const auto& spot : Positions) spots.push_back(spot.Get());
    if (callback) callback(spots);
    if (auto* camera = Camera.Get()) camera->SetActive(true);
}

void VictoryPositions::OnEnable() {
    NetworkEventManager::OnRequestFinishPositions.Add(this,
                                                      &VictoryPositions::OnRequestFinishPositions);
}

void VictoryPositions::OnDisable() {
    NetworkEventManager::OnRequestFinishPositions.Remove(
        this, &VictoryPositions::OnRequestFinishPositions);
}

void VictoryScreen::OnEnable() {
    // Every round's sequence starts from the plain screen.
    for (const auto& part : {Trophies, ContinueScreen, TapToContinue}) {
        if (auto* go = part.Get()) go->SetActive(false);
    }
    if (auto* black = BlackScreenCG.Get()) black->SetAlpha(0.0f);
    engine::tween::Tweens::DelayedCall(2.0f, [this] { FadeIn(); }).SetTarget(this);
    // An empty action is registered for the back key; OnDisable takes it out under the same
    // priority and owner.
    if (auto* keys = EscapeHandler::Instance())
        keys->Register(
            BackKeyPriority, [] {}, this);
}

void VictoryScreen::OnDisable() {
    engine::tween::Tweens::Kill(this);
    if (auto* keys = EscapeHandler::UnSafeInstance()) keys->UnRegister(BackKeyPriority, this, true);
}

void VictoryScreen::FadeIn() {
    if (auto* menus = Quorvale::UI::MenuManager::Instance();
        menus && menus->GetMenuInfo("GameUI", false, false))
        menus->CloseMenu("GameUI");
    auto* black = BlackScreenCG.Get();
    if (!black) {
        FadeOut();
        return;
    }
    // The Ref is looked up again when the fade completes, so a screen destroyed meanwhile is not
    // called.
    engine::Ref<VictoryScreen> self(this);
    engine::tween::Fade(black, 1.0f, 1.0f).SetUpdate(true).OnComplete([self] {
        if (auto* screen = self.Get()) screen->FadeOut();
    });
}

// With a black screen set, the switch to the podium happens behind it, before the fade back
// begins.
void VictoryScreen::FadeOut() {
    NetworkEventManager::OnSetFinishPositions.Raise();
    NetworkEventManager::OnRequestPlayerFinishers.Raise(
        [this](std::vector<std::string> players) { GetPlayerFinishers(players); });
    if (auto* camera = engine::GameObject::FindWithTag("GameCamera")) {
        camera->SetActive(false);
        // Kept so that EndSequence can turn the same camera on again.
        gameCamera_ = engine::Ref<engine::GameObject>(camera);
    }
    auto* black = BlackScreenCG.Get();
    if (!black) {
        // Equals the 0.5 s wait plus the 0.5 s fade below, so the trophies keep their timing
        // without a black screen.
        engine::tween::Tweens::DelayedCall(1.0f, [this] { SetTrophies(); }).SetTarget(this);
        return;
    }
    engine::Ref<VictoryScreen> self(this);
    engine::tween::Fade(black, 0.0f, 0.5f).SetDelay(0.5f).SetUpdate(true).OnComplete([self] {
        if (auto* screen = self.Get()) screen->SetTrophies();
    });
}

void VictoryScreen::EndSequence() {
    // Pending delayed steps go first, so none of them can show the trophies or the prompt after
    // the game camera is back.
    engine::tween::Tweens::Kill(this);
    for (auto* podium : engine::Object::FindObjectsOfType<VictoryPositions>(true)) {
        if (auto* camera = podium->Camera.Get()) camera->SetActive(false);
    }
    if (auto* camera = gameCamera_.Get()) camera->SetActive(true);
    gameCamera_ = {};
    for (auto* effect : engine::Object::FindObjectsOfType<VictoryEvent>(true))
        effect->EndAnimation();
}

void VictoryScreen::GetPlayerFinishers(const std::vector<std::string>& players) {
    for (int i = 0; i < 3 && i < static_cast<int>(players.size()); ++i) {
        const std::string& id = players[static_cast<std::size_t>(i)];
        // An empty id leaves its place's name as it was; later ids keep their index, so "a",
        // empty, "c" asks for places 0 and 2.
        if (id.empty()) continue;
        NetworkEventManager::RequestNetworkScore(
            id, [this, i](const NetworkScores& score) { SetScore(i, score); });
    }
}

void VictoryScreen::SetScore(int index, const NetworkScores& score) {
    if (index < 0 || index >= static_cast<int>(TrophyNames.size())) return;
    if (auto* text = TrophyNames[static_cast<std::size_t>(index)].Get()) {
        text->SetSupportRichText(false);  // player names are plain text
        text->SetText(score.DisplayName);
    }
}

void VictoryScreen::SetTrophies() {
    engine::tween::Tweens::DelayedCall(1.0f, [this] {
        if (auto* go = Trophies.Get()) go->SetActive(true);
        if (auto* go = ContinueScreen.Get()) go->SetActive(true);
        // The inner call is a separate tween, started only when the outer one fires, and needs its
        // own target to be cancelled with the screen.
        engine::tween::Tweens::DelayedCall(3.0f, [this] { Continue(); }).SetTarget(this);
    }).SetTarget(this);
}

void VictoryScreen::Continue() {
    if (auto* go = TapToContinue.Get()) go->SetActive(true);
}

}  // namespace Tindrel::Networking
