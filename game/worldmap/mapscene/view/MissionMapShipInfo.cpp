#include "game/worldmap/mapscene/view/MissionMapShipInfo.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/content/Database.h"
#include "game/profile/account/Account.h"
#include "game/worldmap/Encounters.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/MapShip.h"
#include "game/worldmap/mapscene/MissionMap.h"
#include "game/worldmap/mapscene/view/EngageCombatUI.h"

// ---- one card ----

void MissionMapShipInfoUI::RemapReferences(const engine::CloneMap& map) {
    Group = map.Remap(Group);
    LevelText = map.Remap(LevelText);
    CrewBar = map.Remap(CrewBar);
    CargoText = map.Remap(CargoText);
    CargoQuestRequirement = map.Remap(CargoQuestRequirement);
    FactionImage = map.Remap(FactionImage);
    FactionQuestRequirement = map.Remap(FactionQuestRequirement);
    for (auto& group : RotationGroups) group = map.Remap(group);
}

void MissionMapShipInfoUI::Awake() {
    baseRotation.clear();
    for (const auto& group : RotationGroups)
        baseRotation.push_back(group ? group->localEulerAngles().z : 0.0f);
}

void MissionMapShipInfoUI::Update() {
    if (!fading || !Group) return;
    const float alpha = Group->alpha() + engine::Time::unscaledDeltaTime() * FADE_SPEED;
    Group->SetAlpha(std::min(alpha, 1.0f));
    if (alpha >= 1.0f) fading = false;
}

void MissionMapShipInfoUI::FadeIn() {
    if (Group) Group->SetAlpha(0.0f);
    fading = true;
}

void MissionMapShipInfoUI::Hide() {
    FadeIn();
    gameObject()->SetActive(false);
}

void MissionMapShipInfoUI::SetLevel(int level) {
    if (LevelText) LevelText->SetText(std::to_string(level));
}

void MissionMapShipInfoUI::SetCrew(int crew) {
    if (!CrewBar) return;
    Account* account = Account::UnSafeInstance();
    const auto stats = account ? account->GetPlayerStats(true, true) : nullptr;
    CrewBar->SetFillAmount(1.0f);
    CrewBar->SetColor(EngageCombatUI::StrengthColour(static_cast<float>(crew),
                                                     stats ? stats->PowerLevel() : 0.0f));
}

void MissionMapShipInfoUI::SetCargo(int cargo, bool questRequirement) {
    if (CargoQuestRequirement) CargoQuestRequirement->gameObject()->SetActive(questRequirement);
    if (CargoText) CargoText->SetText(std::to_string(cargo));
}

void MissionMapShipInfoUI::SetFaction(::Factions faction, bool questRequirement) {
    if (FactionQuestRequirement) FactionQuestRequirement->gameObject()->SetActive(questRequirement);
    if (!FactionImage) return;
    Database* catalogue = Database::UnSafeInstance();
    if (DatabaseFields::Faction* record = catalogue ? catalogue->GetFaction(faction) : nullptr)
        FactionImage->SetSprite(record->Icon.Value());
}

void MissionMapShipInfoUI::SetCounterRotation(float angle) {
    for (std::size_t i = 0; i < RotationGroups.size(); ++i) {
        engine::RectTransform* group = RotationGroups[i].Get();
        if (!group) continue;
        const float base = i < baseRotation.size() ? baseRotation[i] : 0.0f;
        group->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, base + angle));
    }
}

// ---- the panel ----

std::string MissionMapShipInfo::KindOf(const MissionMap::EnemyShipData& record) {
    const char* mangled = typeid(record).name();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : mangled;
    std::free(readable);
    return name;
}

int MissionMapShipInfo::ChooseKind(int slot, const std::string& kind) const {
    const int held = _currentInfoUI[static_cast<std::size_t>(slot)];
    if (held >= 0 && held < static_cast<int>(ShipMenus.size()) &&
        ShipMenus[static_cast<std::size_t>(held)].Type == kind)
        return held;
    int fallback = -1;
    for (std::size_t i = 0; i < ShipMenus.size(); ++i) {
        if (ShipMenus[i].Type.empty()) fallback = static_cast<int>(i);
        if (ShipMenus[i].Type == kind && !kind.empty()) return static_cast<int>(i);
    }
    return fallback;
}

void MissionMapShipInfo::RemapReferences(const engine::CloneMap& map) {
    _target = map.Remap(_target);
    _playerTarget = map.Remap(_playerTarget);
    _previousTarget = map.Remap(_previousTarget);
    _previousPlayerTarget = map.Remap(_previousPlayerTarget);
    player = map.Remap(player);
    canvasRect = map.Remap(canvasRect);
    for (auto& menu : ShipMenus)
        for (auto& card : menu.MissionMapShipInfoUI) card = map.Remap(card);
}

void MissionMapShipInfo::Awake() {
    MakeCards();
}

void MissionMapShipInfo::MakeCards() {
    if (!canvasRect) {
        engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
        if (canvas) canvas = canvas->rootCanvas();
        if (canvas) canvasRect = canvas->GetComponent<engine::RectTransform>();
    }
    for (ShipInfoUI& menu : ShipMenus) {
        for (auto& slot : menu.MissionMapShipInfoUI) {
            if (!slot && menu.Card) {
                engine::GameObject* made =
                    engine::Object::Instantiate(menu.Card, transform(), false);
                slot =
                    engine::Ref<MissionMapShipInfoUI>(made->GetComponent<MissionMapShipInfoUI>());
            }
            if (MissionMapShipInfoUI* card = slot.Get()) {
                card->FadeIn();
                card->gameObject()->SetActive(false);
            }
        }
    }
}

void MissionMapShipInfo::SetEnabled(engine::Transform* ship, bool enabled) {
    engine::Transform* root = ship ? ship->root() : nullptr;
    for (auto& info : MissionMap::MapShipManager::GetMapShipInfoList())
        if (info.Target.Get() == root) info.Enabled = enabled;
}

void MissionMapShipInfo::OnEnable() {
    MissionMapEvents::OnShipBecameInactive.Add(
        this, [this](engine::Transform* s) { SetEnabled(s, false); });
    MissionMapEvents::OnShipBecameActive.Add(this,
                                             [this](engine::Transform* s) { SetEnabled(s, true); });
    MissionMapEvents::OnShipTargeted.Add(this, [this](engine::Transform* ship) {
        if (_target.Get() == _previousPlayerTarget.Get()) _previousTarget = _previousPlayerTarget;
        _playerTarget = ship ? ship->root() : nullptr;
    });
    MissionMapEvents::OnShipTargetReleased.Add(this, [this] {
        _playerTarget = engine::Ref<engine::Transform>();
        _previousPlayerTarget = engine::Ref<engine::Transform>();
    });
    MissionMapEvents::OnCameraZoom.Add(this, [this](float zoom) {
        currentZoom = 1.0f - ZOOM_SCALE * zoom;
        for (auto& menu : ShipMenus)
            for (auto& card : menu.MissionMapShipInfoUI)
                if (card) card->transform()->SetLocalScale({currentZoom, currentZoom, currentZoom});
    });
    MissionMapEvents::OnTutorialDisableShipInfo.Add(this, [this] {
        for (auto& menu : ShipMenus)
            for (auto& card : menu.MissionMapShipInfoUI)
                if (card) card->gameObject()->SetActive(false);
        gameObject()->SetActive(false);
    });
    MissionMapEvents::OnRegisterPlayerShip.Add(this, [this](engine::Transform* p) { player = p; });
}

void MissionMapShipInfo::OnDisable() {
    MissionMapEvents::OnShipBecameInactive.RemoveAll(this);
    MissionMapEvents::OnShipBecameActive.RemoveAll(this);
    MissionMapEvents::OnShipTargeted.RemoveAll(this);
    MissionMapEvents::OnShipTargetReleased.RemoveAll(this);
    MissionMapEvents::OnCameraZoom.RemoveAll(this);
    MissionMapEvents::OnTutorialDisableShipInfo.RemoveAll(this);
    MissionMapEvents::OnRegisterPlayerShip.RemoveAll(this);
    // The tutorial brings a disabled panel back, so this listener outlives the disable.
    const engine::Ref<MissionMapShipInfo> self(this);
    MissionMapEvents::OnTutorialEnableShipInfo.RemoveAll(this);
    MissionMapEvents::OnTutorialEnableShipInfo.Add(this, [self] {
        if (MissionMapShipInfo* panel = self.Get()) panel->gameObject()->SetActive(true);
    });
}

void MissionMapShipInfo::Start() {
    MakeCards();  // kinds added after the panel woke
    if (engine::Transform* p = MissionMapEvents::RequestPlayer()) player = p;
}

engine::Vector2 MissionMapShipInfo::ScreenPosition(engine::Transform* t) const {
    const engine::Vector2 size = canvasRect ? canvasRect->rect().size() : engine::Vector2{};
    const engine::Vector3 vp = engine::Camera::main()->WorldToViewportPoint(t->position());
    return {vp.x * size.x - size.x / 2.0f, vp.y * size.y - size.y / 2.0f};
}

void MissionMapShipInfo::HideSlot(int slot) {
    for (auto& menu : ShipMenus)
        if (MissionMapShipInfoUI* card =
                menu.MissionMapShipInfoUI[static_cast<std::size_t>(slot)].Get())
            card->Hide();
}

namespace {

std::shared_ptr<MissionMap::EnemyShipData> RecordOf(engine::Transform* ship) {
    auto* map = ship ? ship->gameObject()->GetComponentInChildren<MissionMap::MapShip>() : nullptr;
    return map ? map->ShipData : nullptr;
}

}  // namespace

void MissionMapShipInfo::Fill(MissionMapShipInfoUI& card, const MissionMap::EnemyShipData& record,
                              engine::Transform* ship) {
    card.gameObject()->SetActive(true);
    if (engine::Transform* p = player.Get()) {
        const engine::Vector2 at = ScreenPosition(ship);
        if (auto* rect = card.GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(at);
        if (card.CanRotate) {
            const engine::Vector2 own = ScreenPosition(p);
            const float angle = std::atan2(own.x - at.x, own.y - at.y) * engine::Mathf::Rad2Deg;
            card.transform()->SetLocalRotation(
                engine::Quaternion::Euler(0.0f, 0.0f, 180.0f - angle));
            card.SetCounterRotation(angle + 180.0f);
        }
    }
    card.SetLevel(record.MainShipTypeLevel ? record.MainShipTypeLevel->level : 0);
    card.SetCrew(record.TotalPowerLevel);
    card.SetCargo(record.CargoAmount, MissionMap::Encounters::HasQuestItem(record));
    card.SetFaction(record.Faction, MissionMap::Encounters::HasQuestFaction(record));
}

void MissionMapShipInfo::LateUpdate() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !canvasRect) return;
    if (!targetLockOn) {
        _target = engine::Ref<engine::Transform>();
        engine::Transform* best = nullptr;
        float bestDistance = std::numeric_limits<float>::infinity();
        if (MissionMapEvents::RequestCameraTargetType() == CameraTarget::Free) {
            for (const auto& info : MissionMap::MapShipManager::GetMapShipInfoList()) {
                engine::Transform* ship = info.Target.Get();
                if (!info.Enabled || !ship) continue;
                const engine::Vector3 vp = camera->WorldToViewportPoint(ship->position());
                const float d = (vp.x - 0.5f) * (vp.x - 0.5f) + (vp.y - 0.5f) * (vp.y - 0.5f);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = ship;
                }
            }
        } else {
            engine::Transform* own = player.Get();
            if (!own) return;
            for (const auto& info : MissionMap::MapShipManager::GetMapShipInfoList()) {
                engine::Transform* ship = info.Target.Get();
                if (!info.Enabled || !ship || ship == _playerTarget.Get()) continue;
                const float d = (ship->position() - own->position()).SqrMagnitude();
                if (d < bestDistance) {
                    bestDistance = d;
                    best = ship;
                }
            }
        }
        _target = best;
    }

    // Card 0: the nearest ship.
    engine::Transform* target = _target.Get();
    if (!target) {
        HideSlot(0);
    } else {
        const auto record = RecordOf(target);
        if (record) _currentInfoUI[0] = ChooseKind(0, KindOf(*record));
        if (target != _previousTarget.Get() || target == _playerTarget.Get()) {
            HideSlot(0);
            _previousTarget = target;
        }
        const int kind = _currentInfoUI[0];
        if (record && target != _playerTarget.Get() && kind >= 0) {
            if (MissionMapShipInfoUI* card =
                    ShipMenus[static_cast<std::size_t>(kind)].MissionMapShipInfoUI[0].Get())
                Fill(*card, *record, target);
        }
    }

    // Card 1: the ship the player has targeted.
    engine::Transform* targeted = _playerTarget.Get();
    if (!targeted) {
        _previousPlayerTarget = engine::Ref<engine::Transform>();
        HideSlot(1);
        return;
    }
    const auto record = RecordOf(targeted);
    if (record) _currentInfoUI[1] = ChooseKind(1, KindOf(*record));
    if (targeted != _previousPlayerTarget.Get()) {
        HideSlot(1);
        _previousPlayerTarget = targeted;
    }
    const int kind = _currentInfoUI[1];
    if (record && kind >= 0) {
        if (MissionMapShipInfoUI* card =
                ShipMenus[static_cast<std::size_t>(kind)].MissionMapShipInfoUI[1].Get())
            Fill(*card, *record, targeted);
    }
}
