#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/quests/story/CustomQuestUI.h"
#include "game/worldmap/mapscene/locations/MapIcon.h"

// The quest-menu spots of the map share their entry: the quest menu `MenuName` is looked up
// (global menus too, made when needed) and, when its root carries the quest popup
// (`CustomQuestUI`), is handed
// the spot's quest record and opened. Accepting in that menu runs the kind's
// `LoadCustomScenes`. `SetUIInfo` keeps exactly one accept handler on the record.
class MapQuestMenuSpot : public MapIcon {
public:
    std::string MenuName;
    std::shared_ptr<CustomQuestUIInfo> _UIInfo;

    void SetUIInfo(std::shared_ptr<CustomQuestUIInfo> info);
    void PlayerTriggerEnter() override;
    virtual void LoadCustomScenes() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Subscribe();
    void Unsubscribe();
};

// A spot that opens its quest menu and, when the quest is accepted, loads its battle's scenes.
class MapLocationCustomScenes : public MapQuestMenuSpot {
public:
    std::vector<std::string> Scenes;
    std::function<void()> OnAccept;

    void LoadCustomScenes() override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

// A spot that opens its quest menu; accepting runs only `OnAccept` (the quest code's battle).
class MapLocationBattleMapMenu : public MapQuestMenuSpot {
public:
    MapLocationBattleMapMenu() { MenuName = "SettlementQuestMenu"; }
    std::function<void()> OnAccept;

    void LoadCustomScenes() override {
        if (OnAccept) OnAccept();
    }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};
