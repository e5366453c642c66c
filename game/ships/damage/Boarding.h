#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace engine {
class Button;
class Camera;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine
class Health;

// The boarding window of the battle screen. When an enemy announces that it can be boarded
// the window fades in between the two ships, with both crews' labels; InitiateCombat starts the
// melee: bout by bout on game time, the side that wins a bout takes one sailor from the other,
// until a crew is gone or the enemy surrenders after a streak of lost bouts. A won melee opens
// the end screen (take all, leave and sink the ship, send it to the dock); a lost one is the
// player's death. Crews are the stored crews: the player's is the count kept in the profile,
// the one its losses come from.
class Boarding : public engine::Behaviour {
public:
    struct Stats {
        engine::Ref<engine::RectTransform> Frame;
        engine::Ref<engine::Text> Crew;
    };

    std::vector<Stats> StatWindows;  // [0] the player's label, [1] the enemy's
    engine::Ref<engine::RectTransform> Window;
    engine::Ref<engine::RectTransform> EndScreen;
    engine::Ref<engine::Button> SendToDockButton;
    engine::Ref<Health> curEnemy;
    engine::Ref<Health> player;
    engine::Ref<engine::GameObject> _enemy;
    engine::Ref<engine::GameObject> _player;
    engine::Ref<engine::Camera> mainCam;
    bool active = false;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float screenHeight = 0.0f;  // screen height / 3.3
    engine::Vector3 up;
    engine::Vector3 upMultiplied;
    engine::Vector3 middle;
    engine::Vector3 screenPoint;
    engine::Vector3 playerDir;
    engine::Vector3 enemyDir;
    float pcrew = 0.0f;
    float ecrew = 0.0f;

    // Starts the melee; ignored while one runs.
    void InitiateCombat();
    void TakeAll();
    void LeaveShip();
    void SendToDock();
    void Close();
    bool InMelee() const { return inMelee_; }
    // The crew a side fights with: the stored count for the player's ship.
    static float StoredCrew(const Health* health);
    // The send-to-dock rule: at most a third of the boarded ship's full crew left aboard.
    static bool CanSendToDock(int curCrew, int startCrew) { return curCrew <= startCrew / 3; }

    void EventManager_OnRegisterPlayer(engine::Transform* tr);
    void EventManager_OnBoardingTriggered(bool state, Health* enemy);
    void EventManager_OnBoardingIsOver();
    void WarehouseEvents_OnBoardingDefeatedCrewTransferAmount(int curCrew, int maxCrew);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    engine::Routine Melee();
    void WriteCrewLabels();
    void FollowShips();
    void End(bool won);
    bool inMelee_ = false;
};
