#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "game/foundation/content/DatabaseFields.h"

// The map scene's registry of screen icons: every map location (and every special map ship)
// registers its transform, its icon record and the icon's screen offset here, and the map's
// parts hear of each registration and removal. The registry lives in the scene (an object
// named "MapIconManager", made on first use) and starts empty on every map load. The icon
// layer (MissionMapIcons) draws the widgets from it.
class MapIconManager : public engine::Behaviour {
public:
    using Location = DatabaseFields::Location;
    struct Entry {
        engine::Ref<engine::Transform> Transform;
        std::shared_ptr<Location> Record;
        engine::Vector2 Offset;
    };

    engine::Event<engine::Transform*, std::shared_ptr<Location>, engine::Vector2> OnRegisterMapIcon;
    engine::Event<engine::Transform*> OnRemoveMapIcon;

    // The scene's registry, made when there is none.
    static MapIconManager* Instance() {
        if (MapIconManager* existing = Existing()) return existing;
        return engine::GameObject::Create("MapIconManager")->AddComponent<MapIconManager>();
    }
    // The scene's registry, or none.
    static MapIconManager* Existing() { return Current().Get(); }

    static void RegisterMapIcon(engine::Transform* icon, std::shared_ptr<Location> record,
                                engine::Vector2 offset) {
        if (!icon) return;
        MapIconManager* manager = Instance();
        manager->icons_.push_back({icon, record, offset});
        manager->OnRegisterMapIcon.Invoke(icon, record, offset);
    }
    static void RemoveMapIcon(engine::Transform* icon) {
        MapIconManager* manager = Existing();
        if (!manager) return;
        auto& icons = manager->icons_;
        icons.erase(std::remove_if(icons.begin(), icons.end(),
                                   [icon](const Entry& e) {
                                       return e.Transform.Get() == icon || !e.Transform;
                                   }),
                    icons.end());
        manager->OnRemoveMapIcon.Invoke(icon);
    }

    // Replays every registered icon into `handler`.
    void GetMapIcon(const std::function<void(engine::Transform*, std::shared_ptr<Location>,
                                             engine::Vector2)>& handler) const {
        const std::vector<Entry> icons = icons_;
        for (const Entry& e : icons) {
            if (e.Transform) handler(e.Transform.Get(), e.Record, e.Offset);
        }
    }
    const std::vector<Entry>& Icons() const { return icons_; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override { Current() = this; }
    void OnDestroy() override {
        if (Current().Get() == this) Current() = nullptr;
    }

private:
    static engine::Ref<MapIconManager>& Current() {
        static engine::Ref<MapIconManager> current;
        SALTREIGN_RESET_LOCAL(current, current = {});
        return current;
    }
    std::vector<Entry> icons_;
};
