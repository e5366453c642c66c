/*
 * Runs the boarding window from the trigger of a boarding to the choice of what happens to the
 * beaten ship. The trigger event stores the enemy and shows the window, and FixedUpdate then keeps
 * the panels placed by the two ships. InitiateCombat, which needs a registered player and a
 * triggered enemy, starts Melee, a coroutine that takes one crew member per round until a side is
 * out or the enemy surrenders. End announces the result and, on a win, shows the end screen.
 * LeaveShip and SendToDock both finish through Close.
 */
#include "game/ships/damage/Boarding.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/TextFormat.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/events/EventManager.h"
#include "game/items/goods/WarehouseEvents.h"
#include "game/missions/api/IBattle.h"
#include "game/ships/damage/Health.h"
#include "game/ships/damage/PlayerHealth.h"

using engine::Vector3;

namespace {
constexpr float kFadeSeconds = 0.3f;

void Show(const engine::Ref<engine::RectTransform>& rect, bool shown) {
    if (rect) rect->gameObject()->SetActive(shown);
}
}  // namespace

void Boarding::Awake() {
    canvasGroup = GetComponent<engine::CanvasGroup>();
    // Just under a third of the screen height, about 327 pixels at 1080, used as the upward offset
    // of the window and the stat frames.
    screenHeight = static_cast<float>(engine::Screen::height()) / 3.3f;
    up = Vector3::Up();
    upMultiplied = Vector3(0.0f, screenHeight, 0.0f);
}

void Boarding::Start() {
    Show(Window, false);
}

void Boarding::OnEnable() {
    EventManager::OnRegisterPlayer.Add(this, &Boarding::EventManager_OnRegisterPlayer);
    EventManager::OnBoardingTriggered.Add(this, &Boarding::EventManager_OnBoardingTriggered);
    EventManager::OnBoardingIsOver.Add(this, &Boarding::EventManager_OnBoardingIsOver);
    WarehouseEvents::OnBoardingDefeatedCrewTransferAmount.Add(
        this, &Boarding::WarehouseEvents_OnBoardingDefeatedCrewTransferAmount);
}

void Boarding::OnDisable() {
    inMelee_ = false;  // the melee's routine ends with the component
    EventManager::OnRegisterPlayer.Remove(this, &Boarding::EventManager_OnRegisterPlayer);
    EventManager::OnBoardingTriggered.Remove(this, &Boarding::EventManager_OnBoardingTriggered);
    EventManager::OnBoardingIsOver.Remove(this, &Boarding::EventManager_OnBoardingIsOver);
    WarehouseEvents::OnBoardingDefeatedCrewTransferAmount.Remove(
        this, &Boarding::WarehouseEvents_OnBoardingDefeatedCrewTransferAmount);
}

float Boarding::StoredCrew(const Health* health) {
    if (!health) return 0.0f;
    if (const auto* own = dynamic_cast<const PlayerHealth*>(health)) {
        return static_cast<float>(own->CurrentCrewCount());
    }
    return health->CurrentCrew();
}

void Boarding::EventManager_OnRegisterPlayer(engine::Transform* tr) {
    if (!tr) return;
    _player = tr->gameObject();
    player = tr->GetComponent<Health>();
}

void Boarding::EventManager_OnBoardingTriggered(bool state, Health* enemy) {
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    // Closing hides the window only when the fade-out has finished, or at once when there is no
    // CanvasGroup to fade.
    if (!state) {
        if (canvasGroup) {
            engine::tween::Fade(canvasGroup.Get(), 0.0f, kFadeSeconds)
                .SetUpdate(true)
                .OnComplete([this] { Show(Window, false); });
        } else {
            Show(Window, false);
        }
        return;
    }
    curEnemy = enemy;
    _enemy = enemy ? enemy->gameObject() : nullptr;
    mainCam = engine::Camera::main();
    active = true;
    WriteCrewLabels();
    Show(Window, true);
    if (canvasGroup) {
        canvasGroup->SetAlpha(0.0f);
        engine::tween::Fade(canvasGroup.Get(), 1.0f, kFadeSeconds).SetUpdate(true);
    }
}

void Boarding::EventManager_OnBoardingIsOver() {
    providers::Provider<IBattle>::Get().ObjectiveComplete();
}

void Boarding::WarehouseEvents_OnBoardingDefeatedCrewTransferAmount(int curCrew, int /*maxCrew*/) {
    if (!curEnemy || !SendToDockButton) return;
    SendToDockButton->SetInteractable(CanSendToDock(curCrew, curEnemy->StartCrew));
}

void Boarding::FixedUpdate() {
    if (active) FollowShips();
}

void Boarding::FollowShips() {
    if (!mainCam || !_player || !_enemy) return;
    const Vector3 p = _player->transform()->position();
    const Vector3 e = _enemy->transform()->position();
    // A quarter of the way from the player to the enemy: with the ships at x 0 and x 40 this is x
    // 10.
    middle = p + (e - p) / 4.0f;
    screenPoint = mainCam->WorldToScreenPoint(middle);
    if (Window) Window->SetPosition({screenPoint.x, screenPoint.y + screenHeight, 0.0f});
    // Both vectors point from a ship towards the middle point, so enemyDir leads away from the
    // enemy. That is why frame 0, which carries the player's crew, is placed with enemyDir and
    // frame 1 with playerDir.
    playerDir = (screenPoint - mainCam->WorldToScreenPoint(p)).Normalized() * 100.0f;
    enemyDir = (screenPoint - mainCam->WorldToScreenPoint(e)).Normalized() * 100.0f;
    if (!StatWindows.empty() && StatWindows[0].Frame) {
        StatWindows[0].Frame->SetPosition(screenPoint + enemyDir + upMultiplied);
    }
    if (StatWindows.size() > 1 && StatWindows[1].Frame) {
        StatWindows[1].Frame->SetPosition(screenPoint + playerDir + upMultiplied);
    }
}

void Boarding::WriteCrewLabels() {
    const auto label = [](const char* colour, float crew, int start) {
        return std::string("Crew <color=") + colour + ">" + engine::TextFormat::ToString(crew) +
               "</color>/" + std::to_string(start);
    };
    if (!StatWindows.empty() && StatWindows[0].Crew && player) {
        StatWindows[0].Crew->SetText(label("green", StoredCrew(player.Get()), player->StartCrew));
    }
    if (StatWindows.size() > 1 && StatWindows[1].Crew && curEnemy) {
        StatWindows[1].Crew->SetText(label("red", StoredCrew(curEnemy.Get()), curEnemy->StartCrew));
    }
}

void Boarding::InitiateCombat() {
    if (inMelee_ || !curEnemy || !player) return;
    pcrew = StoredCrew(player.Get());
    ecrew = StoredCrew(curEnemy.Get());
    // Set before the routine starts, so that an End() reached by the melee clears the flag and is
    // not overwritten afterwards.
    inMelee_ = true;
    StartCoroutine(Melee());
}

engine::Routine Boarding::Melee() {
    bool surrender = false;
    // Limit and interval are fixed from the opening numbers: 50 against an enemy crew of 100 gives
    // a limit of 10 and a round every 0.15 seconds.
    const float surrenderLimit = ecrew / 10.0f;
    const float interval = (ecrew + pcrew) / 1000.0f;
    float streakStart = -1.0f;
    while (true) {
        if (surrender) {
            End(true);
            co_return;
        }
        if (pcrew <= 0.0f || ecrew <= 0.0f) {
            End(ecrew <= 0.0f);
            co_return;
        }
        co_await engine::WaitForSeconds(interval);
        // Neither count can be 0 here, as the check above ends the melee first. With 50 against
        // 100, r is 0.5 and k is 25, so draws up to 5 hit the enemy; with equal crews r is 1, k is
        // 20 and draws up to 10 do.
        const float r = pcrew / ecrew;
        const int k = static_cast<int>((ecrew / pcrew + pcrew / ecrew) * 10.0f);
        const int drawn = engine::Random::Range(0, k);
        const Vector3 at = transform()->position();
        if (static_cast<float>(drawn) / 10.0f <= r) {
            if (curEnemy)
                curEnemy->TakeDamage(1.0f, ProjectileType::Scatter, at, transform(), nullptr);
            ecrew -= 1.0f;
            // The streak is measured from the count after its first hit. An enemy crew of 100 with
            // a limit of 10 starts at 99 and surrenders at 89, on the eleventh hit in a row; a
            // single player loss resets the streak.
            if (streakStart == -1.0f) streakStart = ecrew;
            if (streakStart - ecrew >= surrenderLimit) surrender = true;
        } else {
            if (player) player->TakeDamage(1.0f, ProjectileType::Scatter, at, transform(), nullptr);
            pcrew -= 1.0f;
            streakStart = -1.0f;
        }
        WriteCrewLabels();
    }
}

void Boarding::End(bool won) {
    inMelee_ = false;
    // Listeners get the result for both outcomes, before the player's end is announced or the end
    // screen replaces the window.
    EventManager::BoardingComplete(won);
    if (!won) {
        EventManager::PreKillPlayer();
        return;
    }
    Show(Window, false);
    Show(EndScreen, true);
}

void Boarding::TakeAll() {
    // Only raises the event; this choice does not close the end screen, as the other two do.
    WarehouseEvents::BoardingTakeAll();
}

void Boarding::LeaveShip() {
    WarehouseEvents::BoardingLeave();
    if (curEnemy) {
        // The damage equals whatever health the enemy has left, however much that is.
        curEnemy->TakeDamage(curEnemy->CurrentHealth(), ProjectileType::Cannonball,
                             transform()->position(), transform(), nullptr);
    }
    Close();
}

void Boarding::SendToDock() {
    WarehouseEvents::BoardingSendToDock();
    if (_enemy) {
        // Done before Destroy, while the enemy's transform can still be handed to the listeners.
        EventManager::UnregisterEnemy(_enemy->transform());
        engine::Object::Destroy(_enemy.Get());
    }
    Close();
    providers::Provider<IBattle>::Get().MissionComplete();
}

void Boarding::Close() {
    Show(Window, false);
    Show(EndScreen, false);
    EventManager::TargetChanged(nullptr);
    // Stops FollowShips; curEnemy and _enemy keep their values until the next trigger.
    active = false;
}

void Boarding::RemapReferences(const engine::CloneMap& map) {
    for (Stats& s : StatWindows) {
        s.Frame = map.Remap(s.Frame);
        s.Crew = map.Remap(s.Crew);
    }
    Window = map.Remap(Window);
    EndScreen = map.Remap(EndScreen);
    SendToDockButton = map.Remap(SendToDockButton);
    curEnemy = map.Remap(curEnemy);
    player = map.Remap(player);
    _enemy = map.Remap(_enemy);
    _player = map.Remap(_player);
    mainCam = map.Remap(mainCam);
    canvasGroup = map.Remap(canvasGroup);
}
