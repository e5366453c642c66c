/*
 * Lays out the winter map's maze: a course of checkpoints with buoys, and the compass on the
 * screen. Place tags the ship, then builds the course and the compass as two separate root
 * objects. Nothing here links the two to each other; both take their names and sizes from MapMaze.
 */
#include "content/scenes/MapMaze.h"

#include <string>

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/worldmap/mapscene/MapLayers.h"
#include "game/worldmap/mapscene/view/MazeCompass.h"

namespace content {
namespace {

using engine::GameObject;

void PlaceCourse() {
    GameObject* course = GameObject::Create(MapMaze::kCourse);
    // The course stays inactive until the loop has listed every checkpoint, so it first becomes
    // active with its full path.
    course->SetActive(false);
    auto* ways = course->AddComponent<MazeWayPoints>();
    const int layer = engine::LayerMask::NameToLayer(MissionMap::MapLayers::MapLocation);
    for (std::size_t i = 0; i < MapMaze::kCheckPoints.size(); ++i) {
        GameObject* point =
            GameObject::Create("MazeCheckPoint" + std::to_string(i), course->transform());
        point->transform()->SetPosition(MapMaze::kCheckPoints[i]);
        point->SetLayer(layer);
        auto* sphere = point->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(MapMaze::kCheckPointRadius);
        sphere->SetIsTrigger(true);
        // Checkpoint and course refer to each other, and the list keeps the order of kCheckPoints.
        point->AddComponent<MazeCheckPoint>()->Course = ways;
        ways->CheckPoints.emplace_back(point->transform());

        GameObject* buoy = GameObject::Create("Buoy", point->transform());
        buoy->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
        // A sprite stands upright by default; the quarter turn about x lays it flat, and the half
        // unit of height lifts it off the water at height 0.
        buoy->transform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        buoy->transform()->SetLocalScale({20.0f, 20.0f, 20.0f});
        buoy->AddComponent<engine::SpriteRenderer>()->SetColor({1.0f, 0.45f, 0.1f, 0.8f});
    }
    course->SetActive(true);
}

void PlaceCompass() {
    GameObject* canvas = GameObject::Create(MapMaze::kCanvas);
    BattleCanvas::Make(*canvas);
    engine::Image* dial = ui::Panel(MapMaze::kCompass, canvas->transform(), {800.0f, 200.0f},
                                    {150.0f, 150.0f}, {0.1f, 0.15f, 0.25f, 0.75f});
    dial->SetRaycastTarget(false);
    // The dial reaches 75 units from its centre, so the 62-unit needle, turning about its lower
    // end, stays 13 units inside it.
    engine::Image* needle = ui::Panel(MapMaze::kNeedle, dial->transform(), {0.0f, 0.0f},
                                      {14.0f, 62.0f}, {1.0f, 0.45f, 0.1f, 1.0f});
    needle->SetRaycastTarget(false);
    // The needle turns about the dial's centre, its tip pointing the way.
    needle->gameObject()->GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0.0f});
    dial->gameObject()->AddComponent<Compass>()->needle = needle->transform();
}

}  // namespace

void MapMaze::Place(GameObject& player) {
    player.SetTag("Player");
    PlaceCourse();
    PlaceCompass();
}

}  // namespace content
