#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// The battle of a treasure map (the scene "MissionHiddenTreasure"). It shows the treasure's
// location picture and a three-step distance bar with a ship picture, driven by the band
// events of the treasure object (the display changes and its sound plays only when the band
// changes), shows the collect panel while the player is at the treasure, and on the first
// collect moves the treasure from the active maps to the collected treasures and, 1 s of real
// time later, plays the victory sequence that opens "MissionComplete". It holds no mission, so
// it also ends a lost battle: the player's loss plays the defeat sequence that opens the
// defeat menu ("MissionFail").
class HiddenTreasureMission : public engine::Behaviour {
public:
    enum class TreasureDistance : std::int32_t { None = 0, Far = 1, Medium = 2, Close = 3 };

    static constexpr float kVictoryDelay = 1.0f;  // seconds of real time
    static constexpr float kMediumFarVolume = 2.5f;
    static constexpr float kCloseVolume = 1.5f;

    engine::Ref<engine::GameObject> ShowTreasureUI;
    engine::Ref<engine::Image> TreasureMapImage;
    engine::Ref<engine::GameObject> TreasureMapObject;
    std::shared_ptr<engine::AudioClip> CloseSound;
    std::shared_ptr<engine::AudioClip> MediumFarSound;
    float ClosePitch = 1.0f;
    float MediumPitch = 1.25f;
    float FarPitch = 1.0f;
    engine::Ref<engine::GameObject> BarClose;
    engine::Ref<engine::GameObject> BarMedium;
    engine::Ref<engine::GameObject> BarFar;
    engine::Ref<engine::GameObject> ShipClose;
    engine::Ref<engine::GameObject> ShipMedium;
    engine::Ref<engine::GameObject> ShipFar;
    TreasureDistance treasureDistance = TreasureDistance::None;

    // Bound to the collect panel's button. Only the first press collects.
    void OnCollectTreasure();
    bool Collected() const { return _collected; }

    void OnPlayerTreasureEnter();
    void OnPlayerTreasureExit();
    void EventManager_OnTreasureCloseDistance();
    void EventManager_OnTreasureMediumDistance();
    void EventManager_OnTreasureFarDistance();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowBand(TreasureDistance band);
    void OnPlayerKilled();

    bool _collected = false;
    bool _ended = false;  // the victory or the defeat sequence was asked for
};
