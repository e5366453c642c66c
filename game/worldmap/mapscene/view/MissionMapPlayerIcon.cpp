#include "game/worldmap/mapscene/view/MissionMapPlayerIcon.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/SettlementQuests.h"
#include "game/worldmap/api/MissionMapEvents.h"

namespace {

void ShowIcon(engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

void ShowIcon(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace

void MissionMapPlayerIcon::RemapReferences(const engine::CloneMap& map) {
    PlayerIcon = map.Remap(PlayerIcon);
    IconOnScreen = map.Remap(IconOnScreen);
    IconOffScreen = map.Remap(IconOffScreen);
    PlayerArrow = map.Remap(PlayerArrow);
    PortIcon = map.Remap(PortIcon);
    PortArrow = map.Remap(PortArrow);
    SettlementIcon = map.Remap(SettlementIcon);
    SettlementArrow = map.Remap(SettlementArrow);
    SettlementOnScreen = map.Remap(SettlementOnScreen);
    SettlementOffScreen = map.Remap(SettlementOffScreen);
    AllyHealthBar = map.Remap(AllyHealthBar);
    AllyHealthImage = map.Remap(AllyHealthImage);
    canvasRect = map.Remap(canvasRect);
}

engine::Vector2 MissionMapPlayerIcon::Project(engine::Vector3 vp, engine::Vector2 size,
                                              engine::Vector2 edgeScale, bool& offScreen) {
    if (vp.z < 0.0f) vp = vp * -1.0f;  // behind the camera: the whole point turns round
    engine::Vector2 d{vp.x - 0.5f, vp.y - 0.5f};
    offScreen = std::abs(d.x) > 0.5f || std::abs(d.y) > 0.5f;
    if (offScreen) d = d * (0.5f / std::max(std::abs(d.x), std::abs(d.y)));
    engine::Vector2 at{(d.x + 0.5f) * size.x - size.x / 2.0f,
                       (d.y + 0.5f) * size.y - size.y / 2.0f};
    if (offScreen) at = {at.x * edgeScale.x, at.y * edgeScale.y};
    return at;
}

float MissionMapPlayerIcon::ArrowAngle(engine::Vector2 at) {
    return -std::atan2(at.x, at.y) * engine::Mathf::Rad2Deg;
}

void MissionMapPlayerIcon::OnIconClicked() {
    MissionMapEvents::PlayerClicked();
}

void MissionMapPlayerIcon::OnPortClicked() {
    MissionMapEvents::PortClicked();
}

void MissionMapPlayerIcon::OnEnable() {
    MissionMapEvents::OnCameraTargetChanged.Add(this, [this](CameraTarget mode) {
        cameraTarget = mode;
        if (mode == CameraTarget::Player) ShowPlayerMarker(false, false);
    });
    MissionMapEvents::OnSpawnConvoyAttackers.Add(
        this, [this](std::shared_ptr<SettlementConvoyQuest> quest) {
            if (!quest) return;
            engine::Transform* place =
                MissionMapEvents::RequestSettlementLocation(quest->DeliveryLocation);
            settlement_ = place;
            showSettlementQuest = place != nullptr;
        });
    MissionMapEvents::OnRegisterAlly.Add(this, [this](engine::Transform* ally) {
        showAllyHealth = true;
        if (AllyHealthImage) AllyHealthImage->SetFillAmount(PlayerData::ConvoyHealthModifier);
        ally_ = ally;
    });
    MissionMapEvents::OnDespawnAlly.Add(this, [this](engine::Transform*) {
        ally_ = engine::Ref<engine::Transform>();
        showAllyHealth = false;
        ShowIcon(AllyHealthBar.Get(), false);
        showSettlementQuest = false;
    });
    MissionMapEvents::OnRegisterPlayerShip.Add(
        this, [this](engine::Transform* player) { player_ = player; });
}

void MissionMapPlayerIcon::OnDisable() {
    MissionMapEvents::OnCameraTargetChanged.RemoveAll(this);
    MissionMapEvents::OnSpawnConvoyAttackers.RemoveAll(this);
    MissionMapEvents::OnRegisterAlly.RemoveAll(this);
    MissionMapEvents::OnDespawnAlly.RemoveAll(this);
    MissionMapEvents::OnRegisterPlayerShip.RemoveAll(this);
}

void MissionMapPlayerIcon::Start() {
    if (engine::Transform* player = MissionMapEvents::RequestPlayer()) player_ = player;
    if (engine::GameObject* port = engine::GameObject::FindWithTag(kPortTag))
        port_ = port->transform();
    if (!canvasRect) {
        engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
        if (canvas) canvas = canvas->rootCanvas();
        if (canvas) canvasRect = canvas->GetComponent<engine::RectTransform>();
    }
    ShowPlayerMarker(false, false);
    ShowIcon(SettlementIcon.Get(), false);
    ShowIcon(AllyHealthBar.Get(), false);
}

void MissionMapPlayerIcon::ShowPlayerMarker(bool onScreen, bool offScreen) {
    ShowIcon(IconOnScreen, onScreen);
    ShowIcon(IconOffScreen, offScreen);
}

bool MissionMapPlayerIcon::Place(engine::Transform* target, engine::RectTransform* marker,
                                 engine::RectTransform* arrow, engine::Vector2 size) {
    engine::Camera* camera = engine::Camera::main();
    bool offScreen = false;
    const engine::Vector2 at =
        Project(camera->WorldToViewportPoint(target->position()), size, screenScale, offScreen);
    if (marker) marker->SetAnchoredPosition(at);
    if (arrow) arrow->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, ArrowAngle(at)));
    return offScreen;
}

void MissionMapPlayerIcon::LateUpdate() {
    if (!engine::Camera::main() || !canvasRect) return;
    const engine::Vector2 size = canvasRect->rect().size();

    if (engine::Transform* player = player_.Get(); player && cameraTarget != CameraTarget::Player) {
        const bool off = Place(player, PlayerIcon.Get(), PlayerArrow.Get(), size);
        ShowPlayerMarker(!off, off);
    }

    if (engine::Transform* port = port_.Get()) {
        const bool off = Place(port, PortIcon.Get(), PortArrow.Get(), size);
        ShowIcon(PortIcon.Get(), off);
    } else {
        ShowIcon(PortIcon.Get(), false);
    }

    engine::Transform* settlement = settlement_.Get();
    if (showSettlementQuest && settlement) {
        ShowIcon(SettlementIcon.Get(), true);
        const bool off = Place(settlement, SettlementIcon.Get(), SettlementArrow.Get(), size);
        ShowIcon(SettlementOffScreen, off);
        ShowIcon(SettlementOnScreen, !off);
    } else {
        ShowIcon(SettlementIcon.Get(), false);
    }

    engine::Transform* ally = ally_.Get();
    if (showAllyHealth && ally && AllyHealthBar) {
        bool off = false;
        const engine::Vector2 at =
            Project(engine::Camera::main()->WorldToViewportPoint(ally->position()), size,
                    {1.0f, 1.0f}, off);
        ShowIcon(AllyHealthBar.Get(), !off);
        if (!off)
            AllyHealthBar->SetAnchoredPosition(
                at + engine::Vector2{AllyHealthOffset.x, AllyHealthOffset.y});
    } else {
        ShowIcon(AllyHealthBar.Get(), false);
    }
}
