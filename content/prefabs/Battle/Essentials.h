#pragma once

namespace engine {
class GameObject;
}
class Player;

namespace content {

// Template paths of the battle's essential pieces (content/prefabs/Battle/Essentials.cpp).
//
//   Essentials/GameManager   the battle manager with its voice lines ("audio/ShipSpotted",
//                            "audio/AbandonShip", "audio/ShipsDestroyedCheer") and the sinking
//                            effect "Projectiles/ShipDestroyed" (from the "Projectiles" pool)
//   Essentials/InputManager  the single-player InputManager (pause menu "PauseMenu")
//   Essentials/SpawnManager  the SpawnManager with child pools "Projectiles" and "Ships"
//   Essentials/Player        the player's ship: tag and layer "Player", a Rigidbody held
//                            upright at sea level, a box hull, PlayerHealth and Player with
//                            the hull model under its child "ShipModel"
//   Essentials/GameCamera    the chase-camera rig (tag "GameCamera"): CameraCollisionDetection
//                            (a YawCurve from 0 to 1 at full input, i.e. up to 5 degrees of
//                            yaw per frame; the view blocked by "Ground"), and its child
//                            "MainCamera" (tag "MainCamera") with the Camera and CameraShake
//   Essentials/Targetting    a screen-space overlay canvas with Targetting (TargetLayer:
//                            "Enemy" and "Ally"), the centre mark "Center" and crosshair
//                            "AimCrosshair" above the screen's middle, over the middle of the
//                            firing cone the camera looks along, and the hidden target panel
//                            "TargetHealth" with its hull bar "HealthBar" and "Name"
//   Essentials/SpecialTypes  an overlay canvas with SpecialTypes and the dash button "Dash"
//                            with its cooldown ring "Cooldown"
//   Essentials/SpecialPowers an overlay canvas with the dash counter (SpecialPowers) and its
//                            buy button "BuyDash" (one dash for 5 gems, IAPCurrency)
//   Essentials/ObjectiveDisplay an overlay canvas with the objective line (MissionObjectiveUI):
//                            the frame "ObjectiveFrame", hidden until the line has text, and
//                            its text "ObjectiveText"
//   Essentials/PickupHUD     the pickup HUD (PickupMissionUIBehaviour), hidden until a pickup
//                            mission shows it: the compass needle "Compass", the kind icons
//                            "CrewIcon" and "CargoIcon", the counter "Counter", the collect
//                            button "CollectButton" (its looks "CrewButton" and "CargoButton"
//                            and its progress fill "LoadingFill"), and the hidden item panel
//                            "ItemPanel" with the picture "Item" and the close button "Close"
//   Essentials/TreasureSceneLoader the treasure room's gateway (TreasureSceneLoaderUI) with its
//                            hidden loading overlay "TreasureLoading" (a canvas above the
//                            battle's with a dimmed backdrop and the text "Loading")
struct Essentials {
    // The player's ship of kPlayer on `root`, its control component made by `addPlayer` (the
    // tutorial battles give theirs a fixed fitting).
    static void BuildPlayer(engine::GameObject& root, Player* (*addPlayer)(engine::GameObject&));
    static constexpr const char* kGameManager = "Essentials/GameManager";
    static constexpr const char* kShipDestroyedEffect = "Projectiles/ShipDestroyed";
    static constexpr const char* kInputManager = "Essentials/InputManager";
    static constexpr const char* kSpawnManager = "Essentials/SpawnManager";
    static constexpr const char* kPlayer = "Essentials/Player";
    static constexpr const char* kGameCamera = "Essentials/GameCamera";
    static constexpr const char* kTargetting = "Essentials/Targetting";
    static constexpr const char* kSpecialTypes = "Essentials/SpecialTypes";
    static constexpr const char* kSpecialPowers = "Essentials/SpecialPowers";
    static constexpr const char* kObjectiveDisplay = "Essentials/ObjectiveDisplay";
    static constexpr const char* kPickupHud = "Essentials/PickupHUD";
    static constexpr const char* kTreasureSceneLoader = "Essentials/TreasureSceneLoader";
    static constexpr const char* kProjectilePool = "Projectiles";
    static constexpr const char* kShipPool = "Ships";
};

}  // namespace content
