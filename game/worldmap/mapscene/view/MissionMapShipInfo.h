#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/quests/api/Factions.h"

namespace MissionMap {
class EnemyShipData;
}

// One ship info card: the ship's level, a crew bar coloured by its danger, its cargo and its
// faction, with marks where a quest wants the cargo or the faction. It fades in whenever it is
// shown again and can turn to face the player's ship, its upright parts turned back.
class MissionMapShipInfoUI : public engine::Behaviour {
public:
    static constexpr float FADE_SPEED = 2.5f;  // opacity per second of real time

    engine::Ref<engine::CanvasGroup> Group;  // the card's opacity
    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::Image> CrewBar;
    engine::Ref<engine::Text> CargoText;
    engine::Ref<engine::Image> CargoQuestRequirement;
    engine::Ref<engine::Image> FactionImage;
    engine::Ref<engine::Image> FactionQuestRequirement;
    bool CanRotate = true;
    std::vector<engine::Ref<engine::RectTransform>> RotationGroups;
    std::vector<float> baseRotation;
    bool fading = false;

    void SetLevel(int level);
    // Always full; green at three quarters of the player's power or below, red at one and a
    // half times or above.
    void SetCrew(int crew);
    void SetCargo(int cargo, bool questRequirement);
    void SetFaction(::Factions faction, bool questRequirement);
    void SetCounterRotation(float angle);
    void FadeIn();
    void Hide();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Update() override;
};

// The info cards over the map's ships: card 0 over the ship nearest the player's ship (or, with
// the camera dragged free, nearest the screen's centre), card 1 over the ship the player has
// targeted. Each card kind serves one kind of encounter record (by its exact class name; an
// empty name is the default kind).
class MissionMapShipInfo : public engine::Behaviour {
public:
    static constexpr float ZOOM_SCALE = 0.4f;

    struct ShipInfoUI {
        engine::Template Card;
        std::string Type;  // the record kind's class name; empty: the default kind
        std::array<engine::Ref<::MissionMapShipInfoUI>, 2> MissionMapShipInfoUI;
    };

    std::vector<ShipInfoUI> ShipMenus;
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Transform> _playerTarget;
    engine::Ref<engine::Transform> _previousTarget;
    engine::Ref<engine::Transform> _previousPlayerTarget;
    std::array<int, 2> _currentInfoUI{-1, -1};  // the kind in each slot, an index of ShipMenus
    bool targetLockOn = false;
    engine::Ref<engine::Transform> player;
    float currentZoom = 1.0f;
    engine::Ref<engine::RectTransform> canvasRect;

    // The class name of a record's kind, as the card kinds name it.
    static std::string KindOf(const MissionMap::EnemyShipData& record);
    // The kind for a slot showing `kind`: the slot's kind when it names it exactly, else the
    // first entry naming it, else the last entry with no name; -1 without either.
    int ChooseKind(int slot, const std::string& kind) const;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

private:
    // Makes the two cards of every kind that has none yet, faded out and hidden.
    void MakeCards();
    void HideSlot(int slot);
    void Fill(MissionMapShipInfoUI& card, const MissionMap::EnemyShipData& record,
              engine::Transform* ship);
    engine::Vector2 ScreenPosition(engine::Transform* t) const;
    void SetEnabled(engine::Transform* ship, bool enabled);
};
