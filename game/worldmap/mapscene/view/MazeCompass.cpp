/*
 * Runs a maze's course and turns a needle towards its next checkpoint, with MissionMapEvents as
 * the link between the two. The player's ship entering a trigger calls the course, which works out
 * the next index and announces that checkpoint or the end. The compass stores the announced
 * transform and steers by it in Update. The checkpoints must be listed before the course's Awake,
 * because their number is taken there and bounds the index from then on.
 */
#include "game/worldmap/mapscene/view/MazeCompass.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "game/worldmap/api/MissionMapEvents.h"

void MazeWayPoints::RemapReferences(const engine::CloneMap& map) {
    for (auto& point : CheckPoints) point = map.Remap(point);
    currentPoint_ = map.Remap(currentPoint_);
}

// A finished course has an index equal to the size, so this gives null for it and requests get no
// answer.
engine::Transform* MazeWayPoints::At(int index) const {
    if (index < 0 || index >= static_cast<int>(CheckPoints.size())) return nullptr;
    return CheckPoints[static_cast<std::size_t>(index)].Get();
}

void MazeWayPoints::Awake() {
    checkPointsLenght_ = static_cast<int>(CheckPoints.size());
}

void MazeWayPoints::Start() {
    if (engine::Transform* first = At(currentCheckPoint_))
        MissionMapEvents::UpdateMazePoints(first);
}

void MazeWayPoints::OnEnable() {
    MissionMapEvents::OnRequestMazePoint.Add(
        this, [this](const std::function<void(engine::Transform*)>& callback) {
            engine::Transform* point = At(currentCheckPoint_);
            if (point && callback) callback(point);
        });
}

void MazeWayPoints::OnDisable() {
    MissionMapEvents::OnRequestMazePoint.RemoveAll(this);
}

// The upper bound is the count itself, one past the last checkpoint: with 3 checkpoints, 2
// announces the last one and 3 or more ends the course. At the end currentPoint_ still holds the
// checkpoint set before.
void MazeWayPoints::SetCheckPoint(int index) {
    if (checkPointsLenght_ == 0) return;
    currentCheckPoint_ = std::clamp(index, 0, checkPointsLenght_);
    if (currentCheckPoint_ == checkPointsLenght_) {
        MissionMapEvents::MazeFinished();
        return;
    }
    currentPoint_ = CheckPoints[static_cast<std::size_t>(currentCheckPoint_)];
    MissionMapEvents::UpdateMazePoints(currentPoint_.Get());
}

void MazeWayPoints::SetCheckPoint(engine::Transform* point) {
    const auto found =
        std::find_if(CheckPoints.begin(), CheckPoints.end(),
                     [point](const engine::Ref<engine::Transform>& p) { return p.Get() == point; });
    // The order of passing is not enforced: of three checkpoints, passing the third gives 3 and
    // ends the course even if the first was due.
    const int next =
        found == CheckPoints.end() ? 0 : static_cast<int>(found - CheckPoints.begin()) + 1;
    if (next == currentCheckPoint_) return;
    SetCheckPoint(next);
}

void MazeCheckPoint::RemapReferences(const engine::CloneMap& map) {
    Course = map.Remap(Course);
}

void MazeCheckPoint::OnTriggerEnter(engine::Collider& other) {
    MazeWayPoints* course = Course.Get();
    engine::Transform* player = MissionMapEvents::RequestPlayer();
    // Roots are compared, so a collider on any child of the ship counts as the ship.
    if (!course || !player || other.transform()->root() != player->root()) return;
    course->SetCheckPoint(transform());
}

float Compass::NeedleAngle(engine::Vector3 ship, engine::Vector3 forward, engine::Vector3 right,
                           engine::Vector3 checkpoint) {
    const engine::Vector3 towards = checkpoint - ship;
    const float angle = engine::Vector3::Angle(forward, towards);
    // The dot product with the left-hand direction gives the sign that Angle lacks. Heading +z
    // with right +x, a checkpoint at -x gives 90 and one at +x gives -90.
    const float side = engine::Vector3::Dot(right * -1.0f, towards.Normalized());
    return side > 0.0f ? angle : -angle;
}

void Compass::RemapReferences(const engine::CloneMap& map) {
    needle = map.Remap(needle);
}

void Compass::OnEnable() {
    MissionMapEvents::OnMazeFinished.Add(this, [] { engine::Log::Info(kFinishedLine); });
    MissionMapEvents::OnUpdateMazePoints.Add(
        this, [this](engine::Transform* point) { currentCheckPoint_ = point; });
}

void Compass::OnDisable() {
    MissionMapEvents::OnMazeFinished.RemoveAll(this);
    MissionMapEvents::OnUpdateMazePoints.RemoveAll(this);
}

void Compass::OnDestroy() {
    turn_.Kill();
}

// Asking here covers a course that made its announcement before this compass was listening.
void Compass::Start() {
    const engine::Ref<Compass> self(this);
    MissionMapEvents::RequestMazePoints([self](engine::Transform* point) {
        if (Compass* compass = self.Get()) compass->currentCheckPoint_ = point;
    });
}

void Compass::Update() {
    engine::Transform* checkpoint = currentCheckPoint_.Get();
    if (!checkpoint || !needle) return;
    if (!playerPos_) {
        if (engine::GameObject* player = engine::GameObject::FindWithTag("Player"))
            playerPos_ = player->transform()->root();
    }
    engine::Transform* ship = playerPos_.Get();
    if (!ship) return;
    const float angle =
        NeedleAngle(ship->position(), ship->forward(), ship->right(), checkpoint->position());
    turn_.Kill();
    turn_ = engine::tween::LocalRotate(needle.Get(), {0.0f, 0.0f, angle}, kTurnSeconds);
}

void Compass::ResetNeedle() {
    if (!needle) return;
    turn_.Kill();
    turn_ = engine::tween::LocalRotate(needle.Get(), {0.0f, 0.0f, 0.0f}, kResetSeconds);
}
