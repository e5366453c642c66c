#include "game/worldmap/mapscene/view/MissionMapIcons.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/foundation/events/HubEvents.h"
#include "game/quests/QuestManager.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/view/MapIconManager.h"

void MissionMapIcons::RemapReferences(const engine::CloneMap& map) {
    ViewportRect = map.Remap(ViewportRect);
}

engine::Vector2 MissionMapIcons::Place(engine::Vector2 vp, engine::Vector2 size,
                                       engine::Vector2 offset, float scaledZoom) {
    return {vp.x * size.x - size.x * 0.5f + offset.x * scaledZoom,
            vp.y * size.y - size.y * 0.5f + offset.y * scaledZoom};
}

void MissionMapIcons::Awake() {
    if (!ViewportRect) {
        engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
        if (canvas) canvas = canvas->rootCanvas();
        if (canvas) ViewportRect = canvas->GetComponent<engine::RectTransform>();
    }
    scaledZoom_ = 0.0f;
    if (MapIconManager* icons = MapIconManager::Existing()) {
        icons->GetMapIcon([this](engine::Transform* place,
                                 std::shared_ptr<DatabaseFields::Location> record,
                                 engine::Vector2 offset) { Register(place, record, offset); });
    }
}

void MissionMapIcons::OnEnable() {
    MapIconManager* icons = MapIconManager::Instance();
    icons->OnRegisterMapIcon.Add(
        this, [this](engine::Transform* place, std::shared_ptr<DatabaseFields::Location> record,
                     engine::Vector2 offset) { Register(place, record, offset); });
    icons->OnRemoveMapIcon.Add(this, [this](engine::Transform* place) { Remove(place); });
    HubEvents::OnQuestListUpdated.Add(this, [this] { RefreshQuests(); });
    HubEvents::OnMainQuestUpdated.Add(this, [this] { RefreshQuests(); });
    HubEvents::OnInventoryUpated.Add(this, [this] { RefreshQuests(); });
    MissionMapEvents::OnCameraZoom.Add(this, [this](float zoom) { Zoom(zoom); });
    MissionMapEvents::OnRegisterPlayerShip.Add(
        this, [this](engine::Transform* player) { playerTransform_ = player; });
}

void MissionMapIcons::OnDisable() {
    if (MapIconManager* icons = MapIconManager::Existing()) {
        icons->OnRegisterMapIcon.RemoveAll(this);
        icons->OnRemoveMapIcon.RemoveAll(this);
    }
    HubEvents::OnQuestListUpdated.RemoveAll(this);
    HubEvents::OnMainQuestUpdated.RemoveAll(this);
    HubEvents::OnInventoryUpated.RemoveAll(this);
    MissionMapEvents::OnCameraZoom.RemoveAll(this);
    MissionMapEvents::OnRegisterPlayerShip.RemoveAll(this);
}

void MissionMapIcons::Start() {
    if (engine::Transform* player = MissionMapEvents::RequestPlayer()) playerTransform_ = player;
}

void MissionMapIcons::Register(engine::Transform* place,
                               const std::shared_ptr<DatabaseFields::Location>& record,
                               engine::Vector2 offset) {
    if (!record || !record->MapIconTemplate) return;
    engine::GameObject* made =
        engine::Object::Instantiate(record->MapIconTemplate->gameObject(), transform(), false);
    made->SetActive(true);
    auto* icon = made->GetComponent<MapIconUI>();
    if (!icon) {
        engine::Object::Destroy(made);
        return;
    }
    icon->Target = place;
    icon->IconSize = record->IconSize;
    icon->Offset = offset;
    icon->LocationData = record;
    icon->LocationType = record->LocationType;
    icon->LocationID = record->LocationID;
    icon->ShopData = record->ShopData;
    icon->ConstantQuestRequirement = record->ConstantQuestRequirement;
    mapIcons_.emplace_back(icon);
    if (!icon->QuestRect) {
        engine::GameObject* marker = engine::GameObject::Create("MapIcon", made->transform());
        auto* rect = marker->AddComponent<engine::RectTransform>();
        rect->SetPivot({1.0f, 1.0f});
        rect->SetAnchorMin({1.0f, 1.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({50.0f, 50.0f});
        rect->SetAnchoredPosition({0.0f, 6.0f * scaledZoom_});
        auto* image = marker->AddComponent<engine::Image>();
        image->SetSprite(QuestSprite ? QuestSprite->Sprite() : nullptr);
        image->SetRaycastTarget(false);
        image->SetPreserveAspect(true);
        icon->QuestRect = rect;
    }
    icon->ShowQuestMarker(QuestManager::IsLocationRequiredByQuest(record->LocationID));
    icon->UpdateMapIcon();
    icon->CameraZoom(1.0f - ZOOM_SCALE * currentZoom_);
}

void MissionMapIcons::Remove(engine::Transform* place) {
    const auto found = std::find_if(mapIcons_.begin(), mapIcons_.end(), [place](const auto& i) {
        return i && i->Target.Get() == place;
    });
    if (found == mapIcons_.end()) return;
    engine::Object::Destroy((*found)->gameObject());
    mapIcons_.erase(found);
}

void MissionMapIcons::Zoom(float zoom) {
    currentZoom_ = zoom;
    scaledZoom_ = 1.0f - ZOOM_SCALE * zoom;
    for (const auto& icon : mapIcons_)
        if (icon) icon->CameraZoom(scaledZoom_);
}

void MissionMapIcons::RefreshQuests() {
    for (const auto& icon : mapIcons_) {
        if (icon) icon->ShowQuestMarker(QuestManager::IsLocationRequiredByQuest(icon->LocationID));
    }
}

void MissionMapIcons::OnNewMainQuestAvailible(bool available) {
    mainQuestAvailable_ = available;
    for (const auto& icon : mapIcons_) {
        if (icon && icon->LocationType == ::LocationType::Hub) {
            icon->ShowQuestMarker(available);
            return;
        }
    }
}

void MissionMapIcons::DisableAllIcons(std::initializer_list<::LocationType> exclude) {
    for (const auto& icon : mapIcons_) {
        if (!icon) continue;
        if (std::find(exclude.begin(), exclude.end(), icon->LocationType) == exclude.end())
            icon->gameObject()->SetActive(false);
    }
}

void MissionMapIcons::LateUpdate() {
    PlaceIcons();
}

void MissionMapIcons::PlaceIcons() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !ViewportRect) return;
    const engine::Vector2 size = ViewportRect->rect().size();
    engine::Transform* player = playerTransform_.Get();
    const float step = engine::Time::unscaledDeltaTime() * kFadeRate;
    for (const auto& ref : mapIcons_) {
        MapIconUI* icon = ref.Get();
        engine::Transform* target = icon ? icon->Target.Get() : nullptr;
        if (!target) continue;
        const engine::Vector3 vp = camera->WorldToViewportPoint(target->position());
        if (auto* rect = icon->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(Place({vp.x, vp.y}, size, icon->Offset, scaledZoom_));
        const bool near = player && (player->position() - target->position()).SqrMagnitude() <
                                        kNearDistance * kNearDistance;
        const float goal = near ? kNearAlpha : 1.0f;
        const float alpha = icon->GetAlpha();
        icon->SetAlpha(alpha + (goal - alpha) * engine::Mathf::Clamp01(step));
    }
}
