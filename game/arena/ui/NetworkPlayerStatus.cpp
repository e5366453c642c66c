#include "game/arena/ui/NetworkPlayerStatus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace Tindrel::Networking {

void NetworkPlayerStatus::Initialize(NetworkHealth* health) {
    if (!health || health_.Get()) return;
    health_ = engine::Ref<NetworkHealth>(health);
    health->OnLocalDamageSimulationCreated.Add(
        this, &NetworkPlayerStatus::Health_OnLocalDamageSimulationCreated);
    health->OnLocalHit.Add(this, &NetworkPlayerStatus::Health_OnLocalHit);
    engine::Ref<NetworkPlayerStatus> self(this);
    health->holder = [self](NetworkHealth::ServerReport& report) {
        auto* plate = self.Get();
        return plate && plate->Health_OnServerReport(report);
    };
}

float NetworkPlayerStatus::StartHealth() const {
    const auto* h = health_.Get();
    return h && h->StartHealth > 0 ? h->StartHealth : 1.0f;
}

void NetworkPlayerStatus::FillPredicted(float fill) {
    predictedFill = std::clamp(fill, 0.0f, 1.0f);
    for (engine::Image* bar : HealthBar)
        if (bar) bar->SetFillAmount(predictedFill);
}

void NetworkPlayerStatus::FillBoth(float fill) {
    FillPredicted(fill);
    serverFill = predictedFill;
    if (ServerHealth) ServerHealth->SetFillAmount(serverFill);
}

void NetworkPlayerStatus::Schedule(std::int64_t stamp, float seconds) {
    ends_.push_back({stamp, engine::Time::realtimeSinceStartup() + std::max(seconds, 0.0f)});
}

void NetworkPlayerStatus::Health_OnLocalDamageSimulationCreated(
    const NetworkHealth::Prediction& info) {
    // A second prediction of a stamp in flight keeps the first.
    Record record;
    record.prediction = info;
    if (!history.try_emplace(info.TimeStamp, std::move(record)).second) return;
    if (history.size() == 1 && health_.Get()) simulatedHealth = health_->CurrentHealth();
    Schedule(info.TimeStamp, info.Distance / 150.0f);
}

void NetworkPlayerStatus::Health_OnLocalHit(std::int64_t timeStamp) {
    auto it = history.find(timeStamp);
    if (it == history.end()) return;
    Record& r = it->second;
    r.StartedSimulation = true;
    ++r.HitCounter;
    const float base = r.NetworkAdjustedHealth != -1 ? r.NetworkAdjustedHealth
                                                     : r.prediction.LocalCalculatedHealth;
    simulatedHealth -= static_cast<float>(r.prediction.DamagePerHit);
    FillPredicted(std::max(base, simulatedHealth) / StartHealth());
    if (!r.FirstHit) {
        r.FirstHit = true;
        Schedule(timeStamp, 0.5f);
    }
}

bool NetworkPlayerStatus::Health_OnServerReport(NetworkHealth::ServerReport& report) {
    auto it = history.find(report.TimeStamp);
    if (report.TimeStamp != -1 && it != history.end()) {
        it->second.NetworkAdjustedHealth = report.Amount;
        it->second.OnSimulationFinished = report.OnSimulationFinished;
        return true;
    }
    if (health_.Get()) FillBoth(health_->CurrentHealth() / StartHealth());
    return false;
}

void NetworkPlayerStatus::EndLocalDamageSimulation(std::int64_t timeStamp) {
    auto it = history.find(timeStamp);
    if (it == history.end()) return;
    if (history.size() == 1 && health_.Get()) FillBoth(health_->CurrentHealth() / StartHealth());
    auto finished = std::move(it->second.OnSimulationFinished);
    const bool confirmed = it->second.NetworkAdjustedHealth != -1;
    history.erase(it);
    // The shot has been shown: a prediction the server has not confirmed goes too.
    if (!confirmed)
        if (auto* h = health_.Get()) h->DropPrediction(timeStamp);
    if (finished) finished();
}

void NetworkPlayerStatus::Update() {
    const float now = engine::Time::realtimeSinceStartup();
    std::vector<std::int64_t> due;
    std::erase_if(ends_, [&](const PendingEnd& e) {
        if (e.at > now) return false;
        due.push_back(e.stamp);
        return true;
    });
    for (std::int64_t stamp : due) EndLocalDamageSimulation(stamp);
}

void NetworkPlayerStatus::OnDestroy() {
    if (auto* h = health_.Get()) {
        h->OnLocalDamageSimulationCreated.RemoveAll(this);
        h->OnLocalHit.RemoveAll(this);
        h->holder = nullptr;
    }
    // The deaths held for shots still shown run now.
    auto held = std::move(history);
    history.clear();
    for (auto& [stamp, record] : held)
        if (record.OnSimulationFinished) record.OnSimulationFinished();
}

float NetworkPlayerStatus::PlateScale(float distance) {
    return 1.0f - std::clamp(distance / 75.0f, 0.0f, 0.6f);
}

PlatePlacement NetworkPlayerStatus::Place(engine::Vector3 viewport, float width, float height,
                                          engine::Vector2 screenScale) {
    if (viewport.z < 0) viewport = {-viewport.x, -viewport.y, -viewport.z};
    float cx = viewport.x - 0.5f, cy = viewport.y - 0.5f;
    PlatePlacement p;
    p.offScreen = std::abs(cx) > 0.5f || std::abs(cy) > 0.5f;
    engine::Vector2 scale{1, 1};
    if (p.offScreen) {
        const float k = 0.5f / std::max(std::abs(cx), std::abs(cy));
        cx *= k;
        cy *= k;
        scale = screenScale;
    }
    const float ux = cx + 0.5f, uy = cy + 0.5f;
    p.anchored = {scale.x * (ux * width - width * 0.5f), scale.y * (uy * height - height * 0.5f)};
    p.arrowAngle = std::atan2(p.anchored.x, p.anchored.y) * -57.29578f;
    return p;
}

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
