#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/worldmap/mapscene/locations/TreasureButton.h"
#include "game/worldmap/mapscene/locations/TreasureSpin.h"

class TreasureData;

// The treasure-map menu: one button per treasure, each collected (the found treasure's picture
// and mark), map owned (its map's picture) or locked. Selecting a collected treasure shows its
// page with its spinning object, title and descriptions; a map shows the map's page; a locked
// one the locked page. Collected wins over map owned. Opening it pauses the map's menus.
class TreasureInfoUI : public engine::Behaviour {
public:
    enum class State { Locked, MapOwned, Collected };

    engine::Ref<engine::Image> mapImage;
    engine::Ref<engine::Text> treasureTitle;
    engine::Ref<engine::Text> treasureDescription;
    engine::Ref<engine::Text> treasureRewardDescription;
    engine::Ref<engine::GameObject> TreasurePage;
    engine::Ref<engine::GameObject> MapPage;
    engine::Ref<engine::GameObject> LockedPage;
    std::vector<engine::Ref<TreasureButton>> treasureButtons;
    engine::Ref<TreasureSpin> treasureSpin;
    engine::Ref<TreasureButton> lastTreasureButton;

    // The profile's state of a treasure.
    static State StateOf(::TreasureID id);
    void SetTreasureButtons();
    void SetSelectedTreasure(TreasureButton* button);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
};
