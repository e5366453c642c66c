#pragma once

#include "game/worldmap/api/LocationID.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace Quorvale::Tutorial {
class TutorialEventTracker;
}
class PlayerSpawner;
namespace Quorvale::UI {
class MenuManager;
}

// The step-indexed tutorial's lessons over its steps' pages (content/scenes/TutorialLessons.cpp):
// the tutorial battles' ship, the second battle's chapter, the map and harbour cameras and the
// equipment lesson.
namespace content::TutorialLessons {

// The tutorial battles' ship: the player's ship with a fixed hold.
inline constexpr const char* kPlayer = "Tutorial/Player";
inline constexpr float kCargo = 30.0f;
// The equipment lesson's menu.
inline constexpr const char* kEquipmentMenu = "TutorialEquipment";
// The equipment lesson's pages, in order; each page's start moves the lesson to its next task.
inline constexpr const char* kEquipmentPages[] = {"EquipPickItem", "EquipPickSlot", "EquipPress",
                                                  "EquipPickBoth", "EquipSwitch",   "EquipCombine",
                                                  "EquipConfirm",  "EquipDone"};
// The second battle's chapter pages, in order.
inline constexpr const char* kBattlePages[] = {"LessonSailOut", "LessonChainShot", "LessonSink",
                                               "LessonBoard",   "LessonTakeAll",   "LessonWon"};
// The harbour step's chapter pages, in order.
inline constexpr const char* kHarbourPages[] = {"HarbourQuestLog",   "HarbourShipyard",
                                                "HarbourUpgrades",   "HarbourBuyUpgrade",
                                                "HarbourBackAshore", "HarbourSetSail"};
// The volume the second battle's first page waits for the ship to sail into.
inline constexpr const char* kSailOutMark = "SailOutMark";

// The scenes' names of the tutorial battles begin with this.
inline constexpr const char* kMissionTutorial = "MissionTutorial";
// While the set being loaded is a tutorial battle's, the battle's player spawner places the
// tutorial ship (kPlayer).
void UseTutorialShip(PlayerSpawner& spawner);
// The second battle's chapter on its step page: sail out to the mark, load chain shot, sink the
// enemy, board it and take all of its hold.
void PlaceBattleChapter(engine::GameObject& page,
                        Quorvale::Tutorial::TutorialEventTracker* tracker);
// The harbour step's chapter on its step page: the quest log, the shipyard, the ship's page and
// an upgrade, back ashore, and set sail (which ends the step).
void PlaceHarbourChapter(engine::GameObject& page,
                         Quorvale::Tutorial::TutorialEventTracker* tracker);
// A map camera on a step page, named `name`: it looks at the location `location` once the page
// shows; with `thenPlayer` a second one, "<name>Back", then looks back at the player's ship and
// gives the camera back to it.
void PlaceMapCamera(engine::GameObject& page, const char* name, LocationID location,
                    bool thenPlayer);
// A harbour camera on a step page that frames the harbour as its main menu does (the menu
// camera on the object `mainMenu`).
void PlaceHubCamera(engine::GameObject& page, const engine::GameObject& mainMenu);
// The equipment lesson: the menu kEquipmentMenu on `canvas`, a second equipment screen in
// lesson mode with its chapter of kEquipmentPages.
void PlaceEquipmentLesson(Quorvale::UI::MenuManager& menus, engine::Transform* canvas);

}  // namespace content::TutorialLessons
