/*
 * Drives one nameplate from three sources: the ship's health events, its visibility and life
 * state, and server messages about status effects. Initialize makes the bindings and OnDestroy
 * takes them back. A predicted shot becomes a record in history, keyed by its stamp; local hits
 * lower the predicted bars, a server report is parked in the record, and Update ends the record
 * when one of its scheduled times is reached. Ending it settles the bars if no other shot is in
 * flight and runs the parked routine. Update also places remote plates on the screen each frame.
 */
#include "game/arena/ui/NetworkPlayerStatus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/match/MessageHandler.h"
#include "game/net/match/NetworkEventManager.h"
#include "game/ships/damage/StatusEffect.h"

namespace Tindrel::Networking {

void NetworkPlayerStatus::Awake() {
    canvasGroup_ = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
    statusEffects.clear();
}

void NetworkPlayerStatus::Start() {
    init_ = true;
}

void NetworkPlayerStatus::Initialize(engine::Transform* ship, bool local, const std::string& id) {
    // Set first because the message subscriptions and the score request below depend on it.
    // OnDestroy unsubscribes with this same field, so it must keep the id used here while
    // messagesBound_ is true.
    networkID = id;
    player = engine::Ref<engine::Transform>(ship);
    localPlayer = local;
    NetworkPlayerShip* owner = ship ? ship->GetComponent<NetworkPlayerShip>() : nullptr;
    networkPlayer = engine::Ref<NetworkPlayerShip>(owner);
    if (ship) Initialize(ship->GetComponent<NetworkHealth>());
    // The flag keeps a repeated call from adding the handlers twice, which would run each of them
    // twice per event.
    if (owner && !owner->IsMaster() && !shipBound_) {
        shipBound_ = true;
        owner->OnVisibilityChanged.Add(this, &NetworkPlayerStatus::OnVisibilityChanged);
        owner->OnPlayerStateChanged.Add(this, &NetworkPlayerStatus::OnPlayerStateChanged);
    }
    if (localPlayer && !messagesBound_ && !id.empty()) {
        messagesBound_ = true;
        MessageHandler::SubscribeToPlayerMessages(
            MessageConstants::INFLICTSTATUSEFFECT, id, this,
            &NetworkPlayerStatus::ServerMessage_InflictStatusEffect);
        MessageHandler::SubscribeToPlayerMessages(
            MessageConstants::CLEARSTATUSEFFECT, id, this,
            &NetworkPlayerStatus::ServerMessage_ClearStatusEffect);
    }
    // A ship already alive when its plate comes shows its player at once.
    if (owner && !localPlayer && owner->GetPlayerState() == PlayerState::Alive)
        OnPlayerStateChanged(PlayerState::Alive);
}

void NetworkPlayerStatus::UpdateScore(const NetworkScores& score) {
    if (auto* name = DisplayName.Get()) {
        name->SetSupportRichText(false);  // another player's name is shown as typed
        name->SetText(score.DisplayName);
    }
    Database* db = Database::UnSafeInstance();
    const Database::Flag* flag = db ? db->GetFlag(score.FlagID) : nullptr;
    std::shared_ptr<engine::Sprite> icon = flag && flag->Icon ? flag->Icon->Sprite() : nullptr;
    if (!flag) engine::Log::Warning("NetworkPlayerStatus: no flag " + std::to_string(score.FlagID));
    for (const auto& image : Icon) {
        // Empty image slots are allowed and skipped.
        if (!image) continue;
        image->SetSprite(icon);
        image->gameObject()->SetActive(icon != nullptr);  // an unknown flag shows no icon
    }
    // From here on, a ship that comes back to life no longer triggers a score request.
    playerSet = true;
}

void NetworkPlayerStatus::OnTargetVisibilityChanged(bool state) {
    // Sight changes can still arrive for a dead ship; without this check they would bring its
    // plate back.
    if (auto* ship = networkPlayer.Get(); ship && ship->GetPlayerState() == PlayerState::Dead)
        return;
    gameObject()->SetActive(state);
}

void NetworkPlayerStatus::OnVisibilityChanged(int value) {
    const Sight sight = SightOf(value);
    // An unexpected count leaves the plate's active state alone but still sets alpha to 0.
    if (sight.shown) OnTargetVisibilityChanged(*sight.shown);
    if (auto* group = canvasGroup_.Get()) group->SetAlpha(sight.alpha);
}

void NetworkPlayerStatus::OnPlayerStateChanged(PlayerState state) {
    if (state == PlayerState::Alive) {
        // A ship comes to life with full bars, whatever they showed before.
        FillBoth(1.0f);
        if (!playerSet) {
            // The answer may come after the plate is gone, so the callback holds a Ref and checks
            // it instead of keeping a bare this.
            engine::Ref<NetworkPlayerStatus> self(this);
            NetworkEventManager::RequestNetworkScore(networkID, [self](NetworkScores score) {
                if (auto* plate = self.Get()) plate->UpdateScore(score);
            });
        }
        gameObject()->SetActive(true);
    } else if (state == PlayerState::Dead) {
        // A state other than Alive or Dead leaves the plate as it was.
        gameObject()->SetActive(false);
    }
}

std::optional<float> NetworkPlayerStatus::StatusDuration(StatusEffectType type) {
    switch (type) {
        case StatusEffectType::FlamingShotsDamage:
            return 10.0f;
        case StatusEffectType::ChainShot_Slowed:
            return 6.0f;
        case StatusEffectType::SniperShot_Updated:
        case StatusEffectType::Mortar_Updated:
            return std::nullopt;
        default:
            return -1.0f;
    }
}

void NetworkPlayerStatus::ServerMessage_InflictStatusEffect(const ServerMessageData& data) {
    const auto raw = data.GetInt(2);
    // The range check comes before the cast, so a missing, negative or too large number never
    // reaches the enum.
    if (!raw || *raw < 0 || *raw > static_cast<int>(StatusEffectType::Mortar_Updated)) return;
    const auto type = static_cast<StatusEffectType>(*raw);
    const auto duration = StatusDuration(type);
    // Types without an icon stop here, before anything is instantiated.
    if (!duration) return;
    StatusEffect* icon = nullptr;
    // The map entry may outlive its icon. Get then gives null, and the new icon made below
    // replaces the entry.
    if (auto it = statusEffects.find(type); it != statusEffects.end()) icon = it->second.Get();
    if (!icon && StatusEffectTemplate.IsValid()) {
        engine::GameObject* made = engine::Object::Instantiate(
            StatusEffectTemplate, StatusEffectContainer ? StatusEffectContainer.Get() : transform(),
            false);
        icon = made ? made->GetComponent<StatusEffect>() : nullptr;
        if (icon) statusEffects[type] = engine::Ref<StatusEffect>(icon);
    }
    // Runs for a reused icon too, so a repeated effect starts over with its full duration.
    if (icon) icon->Init(*raw, *duration);
}

void NetworkPlayerStatus::ServerMessage_ClearStatusEffect(const ServerMessageData& data) {
    const auto raw = data.GetInt(2);
    if (!raw) return;
    auto it = statusEffects.find(static_cast<StatusEffectType>(*raw));
    // The entry stays in the map; the next effect of this type checks whether its icon still
    // exists.
    if (it != statusEffects.end() && it->second) it->second->Kill();
}

void NetworkPlayerStatus::PlaceOnScreen() {
    // Placement waits for Start, and the local plate is never moved.
    if (!init_ || localPlayer || !player) return;
    auto* ship = networkPlayer.Get();
    if (ship && ship->GetPlayerState() == PlayerState::Spectator) return;
    engine::Camera* camera = engine::Camera::main();
    auto* rect = GetComponent<engine::RectTransform>();
    // The rectangle of the plate's top-level canvas.
    engine::RectTransform* canvas = nullptr;
    // The walk continues to the root and overwrites earlier finds, so the outermost canvas wins
    // over nested ones.
    for (engine::Transform* t = transform(); t; t = t->parent()) {
        if (t->GetComponent<engine::Canvas>()) canvas = t->GetComponent<engine::RectTransform>();
    }
    if (!camera || !rect || !canvas) return;
    const float s = PlateScale(
        engine::Vector3::Distance(camera->transform()->localPosition(), player->localPosition()));
    localScale = {s, s, transform()->localScale().z};
    transform()->SetLocalScale(localScale);
    const engine::Vector3 viewport =
        camera->WorldToViewportPoint(player->position() + verticaloffset);
    const auto size = canvas->rect();
    const PlatePlacement at = Place(viewport, size.width, size.height, screenScale);
    if (OffScreenUI) OffScreenUI->SetActive(at.offScreen);
    if (OnScreenUI) OnScreenUI->SetActive(!at.offScreen);
    rect->SetAnchoredPosition(at.anchored);
    if (DirectionalArrow) DirectionalArrow->SetEulerAngles({0, 0, at.arrowAngle});
}

void NetworkPlayerStatus::Initialize(NetworkHealth* health) {
    // Binds once while the first health exists; a second call would otherwise add the handlers
    // again.
    if (!health || health_.Get()) return;
    health_ = engine::Ref<NetworkHealth>(health);
    health->OnLocalDamageSimulationCreated.Add(
        this, &NetworkPlayerStatus::Health_OnLocalDamageSimulationCreated);
    health->OnLocalHit.Add(this, &NetworkPlayerStatus::Health_OnLocalHit);
    engine::Ref<NetworkPlayerStatus> self(this);
    // The holder captures a Ref, so once the plate is gone it answers false and no report is held.
    health->holder = [self](NetworkHealth::ServerReport& report) {
        auto* plate = self.Get();
        return plate && plate->Health_OnServerReport(report);
    };
}

float NetworkPlayerStatus::StartHealth() const {
    const auto* h = health_.Get();
    // The result is used as a divisor, so a missing or non-positive start health becomes 1.
    return h && h->StartHealth > 0 ? h->StartHealth : 1.0f;
}

void NetworkPlayerStatus::FillPredicted(float fill) {
    predictedFill = std::clamp(fill, 0.0f, 1.0f);
    for (engine::Image* bar : HealthBar)
        if (bar) bar->SetFillAmount(predictedFill);
}

void NetworkPlayerStatus::FillBoth(float fill) {
    FillPredicted(fill);
    // Takes the clamped value, so both kinds of bar show the same fill.
    serverFill = predictedFill;
    if (ServerHealth) ServerHealth->SetFillAmount(serverFill);
}

void NetworkPlayerStatus::Schedule(std::int64_t stamp, float seconds) {
    // Real time keeps running when game time is paused or slowed. A negative delay counts as 0 and
    // falls due at the next check.
    ends_.push_back({stamp, engine::Time::realtimeSinceStartup() + std::max(seconds, 0.0f)});
}

void NetworkPlayerStatus::Health_OnLocalDamageSimulationCreated(
    const NetworkHealth::Prediction& info) {
    // A second prediction of a stamp in flight keeps the first.
    Record record;
    record.prediction = info;
    if (!history.try_emplace(info.TimeStamp, std::move(record)).second) return;
    // Only the first shot in flight takes its starting point from the ship's health. Later
    // overlapping shots go on subtracting from the running value, so their hits add up.
    if (history.size() == 1 && health_.Get()) simulatedHealth = health_->CurrentHealth();
    // A shot with a distance of 300 ends after 2 seconds, even if no ball is seen to land.
    Schedule(info.TimeStamp, info.Distance / 150.0f);
}

void NetworkPlayerStatus::Health_OnLocalHit(std::int64_t timeStamp) {
    auto it = history.find(timeStamp);
    if (it == history.end()) return;
    Record& r = it->second;
    r.StartedSimulation = true;
    ++r.HitCounter;
    // The floor for the bars is the server's health once it has reported, and the locally
    // calculated one until then; -1 means no report yet.
    const float base = r.NetworkAdjustedHealth != -1 ? r.NetworkAdjustedHealth
                                                     : r.prediction.LocalCalculatedHealth;
    simulatedHealth -= static_cast<float>(r.prediction.DamagePerHit);
    // From 100 with 10 damage per hit and a floor of 70, the hits show 90, 80 and 70. A fourth
    // brings the running value to 60, but the bars stay at 70.
    FillPredicted(std::max(base, simulatedHealth) / StartHealth());
    // Only the first ball schedules the early end; later balls of the same shot do not extend it.
    if (!r.FirstHit) {
        r.FirstHit = true;
        Schedule(timeStamp, 0.5f);
    }
}

bool NetworkPlayerStatus::Health_OnServerReport(NetworkHealth::ServerReport& report) {
    auto it = history.find(report.TimeStamp);
    if (report.TimeStamp != -1 && it != history.end()) {
        it->second.NetworkAdjustedHealth = report.Amount;
        // Parked here until EndLocalDamageSimulation or OnDestroy runs it. Returning true tells
        // the caller that the report is held.
        it->second.OnSimulationFinished = report.OnSimulationFinished;
        return true;
    }
    if (health_.Get()) FillBoth(health_->CurrentHealth() / StartHealth());
    return false;
}

void NetworkPlayerStatus::EndLocalDamageSimulation(std::int64_t timeStamp) {
    auto it = history.find(timeStamp);
    // A shot can have two scheduled ends, from its flight time and from its first hit. The one
    // that comes second finds no record and does nothing.
    if (it == history.end()) return;
    // With other shots still in flight the bars are left alone, since settling now would cut
    // across the hits they are still showing.
    if (history.size() == 1 && health_.Get()) FillBoth(health_->CurrentHealth() / StartHealth());
    // Moved out because the record is erased before the routine runs; the routine then sees a
    // history without this shot.
    auto finished = std::move(it->second.OnSimulationFinished);
    const bool confirmed = it->second.NetworkAdjustedHealth != -1;
    history.erase(it);
    // The shot has been shown: a prediction the server has not confirmed goes too.
    if (!confirmed)
        if (auto* h = health_.Get()) h->DropPrediction(timeStamp);
    if (finished) finished();
}

void NetworkPlayerStatus::Update() {
    PlaceOnScreen();
    const float now = engine::Time::realtimeSinceStartup();
    std::vector<std::int64_t> due;
    // Due stamps are collected first and ended afterwards, because ending one runs an outside
    // routine that could schedule into ends_ while it is being walked.
    std::erase_if(ends_, [&](const PendingEnd& e) {
        if (e.at > now) return false;
        due.push_back(e.stamp);
        return true;
    });
    for (std::int64_t stamp : due) EndLocalDamageSimulation(stamp);
}

void NetworkPlayerStatus::OnDestroy() {
    if (auto* ship = networkPlayer.Get(); ship && shipBound_) {
        ship->OnVisibilityChanged.RemoveAll(this);
        ship->OnPlayerStateChanged.RemoveAll(this);
    }
    if (messagesBound_) {
        MessageHandler::UnsubscribeFromPlayerMessages(
            MessageConstants::INFLICTSTATUSEFFECT, networkID, this,
            &NetworkPlayerStatus::ServerMessage_InflictStatusEffect);
        MessageHandler::UnsubscribeFromPlayerMessages(
            MessageConstants::CLEARSTATUSEFFECT, networkID, this,
            &NetworkPlayerStatus::ServerMessage_ClearStatusEffect);
    }
    if (auto* h = health_.Get()) {
        h->OnLocalDamageSimulationCreated.RemoveAll(this);
        h->OnLocalHit.RemoveAll(this);
        // Detached before the held routines run, so no new report can be parked in this plate.
        h->holder = nullptr;
    }
    // The deaths held for shots still shown run now.
    auto held = std::move(history);
    // A moved-from map has no guaranteed content, so it is emptied explicitly. The routines run
    // from the local copy and cannot disturb the loop through history.
    history.clear();
    for (auto& [stamp, record] : held)
        if (record.OnSimulationFinished) record.OnSimulationFinished();
}

float NetworkPlayerStatus::PlateScale(float distance) {
    // At 30 units the scale is 1 - 0.4 = 0.6; the clamp stops the shrinking at 0.4.
    return 1.0f - std::clamp(distance / 75.0f, 0.0f, 0.6f);
}

PlatePlacement NetworkPlayerStatus::Place(engine::Vector3 viewport, float width, float height,
                                          engine::Vector2 screenScale) {
    // A point behind the camera has negative depth and a mirrored projection, so its coordinates
    // are negated.
    if (viewport.z < 0) viewport = {-viewport.x, -viewport.y, -viewport.z};
    float cx = viewport.x - 0.5f, cy = viewport.y - 0.5f;
    PlatePlacement p;
    p.offScreen = std::abs(cx) > 0.5f || std::abs(cy) > 0.5f;
    engine::Vector2 scale{1, 1};
    if (p.offScreen) {
        // Scales the offset from the centre so that its larger side is exactly 0.5, which keeps
        // the direction and lands on the border. The divisor is above 0.5 here, so it cannot be
        // zero.
        const float k = 0.5f / std::max(std::abs(cx), std::abs(cy));
        cx *= k;
        cy *= k;
        scale = screenScale;
    }
    const float ux = cx + 0.5f, uy = cy + 0.5f;
    // Viewport (1.5, 0.5) on a 1000 x 500 canvas has offset (1, 0), pulled in to (0.5, 0). With
    // the default screenScale this gives (445, 0), inside the true edge at 500.
    p.anchored = {scale.x * (ux * width - width * 0.5f), scale.y * (uy * height - height * 0.5f)};
    // Passing x before y measures the angle from straight up, and the negative factor turns it
    // clockwise for positive x: (445, 0) gives -90 degrees.
    p.arrowAngle = std::atan2(p.anchored.x, p.anchored.y) * -57.29578f;
    return p;
}

// Each hidden point takes a quarter off the alpha, and at four the plate is switched off as well.
NetworkPlayerStatus::Sight NetworkPlayerStatus::SightOf(int hidden) {
    switch (hidden) {
        case 0:
            return {true, 1.0f};
        case 1:
            return {true, 0.75f};
        case 2:
            return {true, 0.5f};
        case 3:
            return {true, 0.25f};
        case 4:
            return {false, 0.0f};
        default:
            return {std::nullopt, 0.0f};
    }
}

}  // namespace Tindrel::Networking
