// The world map's event hub: requests answered by their last handler, the defaults and log
// lines of unanswered requests, and plain events without listeners.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/worldmap/api/MissionMapEvents.h"

namespace mission_map_events_test {
namespace {

// Every request here is asked before anything in this test adds a handler. The events are static
// and shared by the whole process, so a handler left behind by another test would answer in place
// of the default and fail the case.
TEST(MissionMapEventsTest, UnansweredRequestsGiveTheirDefaultAndTheirLogLine) {
    struct Case {
        const char* name;
        // Holds a lambda without captures, which converts to a plain function pointer. It compares
        // inside and gives back a bool, so requests with different answer types fit in one table.
        bool (*askIsDefault)();
        const char* line;  // nullptr: silent
    };
    const Case cases[] = {
        {"RequestPlayer", [] { return MissionMapEvents::RequestPlayer() == nullptr; }, nullptr},
        {"RequestSettlementLocation",
         [] { return MissionMapEvents::RequestSettlementLocation(LocationID::Hub) == nullptr; },
         "No listeners found for OnRequestSettlementLocation, returning null"},
        {"RequestCameraTargetType",
         [] { return MissionMapEvents::RequestCameraTargetType() == CameraTarget::Player; },
         "No listeners found for OnRequestCameraTargetType, defaulting to player camera target"},
        {"RequestPersuingEnemy", [] { return !MissionMapEvents::RequestPersuingEnemy(); },
         "No listeners for OnRequestPersuingEnemy found, returning false"},
        {"RequestFromShipPool",
         [] { return MissionMapEvents::RequestFromShipPool("Brig") == nullptr; }, nullptr},
        {"RequestShipInventory", [] { return MissionMapEvents::RequestShipInventory() == nullptr; },
         "No listeners found for OnRequestShipInventory, returning null"},
        {"RequestWarehouseInventory",
         [] { return MissionMapEvents::RequestWarehouseInventory() == nullptr; },
         "No listeners found for OnRequestWarehouseInventory, returning null"},
        {"RequestSettlementQuests",
         [] { return MissionMapEvents::RequestSettlementQuests(LocationID::Hub) == nullptr; },
         "No listeners found for OnRequestSettlementQuests, returning null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the count of one entry below covers this request alone
        // and not the lines of earlier cases.
        engine::LogCapture log;
        EXPECT_TRUE(c.askIsDefault());
        if (c.line) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.line)) << log.All();
            EXPECT_EQ(log.Entries().size(), 1u);
        } else {
            EXPECT_TRUE(log.Entries().empty()) << log.All();
        }
    }
}

// Handlers are filed under the address of an owner. The two ints are never read; they only supply
// two distinct addresses, so one handler can be removed without the other.
TEST(MissionMapEventsTest, ARequestTakesTheLastAnswerAndATwiceAddedHandlerRunsTwice) {
    int owner = 0;
    int other = 0;
    MissionMapEvents::OnRequestCameraTargetType.Add(&owner, [] { return CameraTarget::Free; });
    MissionMapEvents::OnRequestCameraTargetType.Add(&other,
                                                    [] { return CameraTarget::MoveToTarget; });
    engine::LogCapture log;
    EXPECT_EQ(MissionMapEvents::RequestCameraTargetType(), CameraTarget::MoveToTarget);
    // Removing the later handler brings back the earlier one's answer: MoveToTarget first, then
    // Free. Both handlers stay registered until removed; the later one does not replace the
    // earlier.
    MissionMapEvents::OnRequestCameraTargetType.RemoveAll(&other);
    EXPECT_EQ(MissionMapEvents::RequestCameraTargetType(), CameraTarget::Free);
    EXPECT_TRUE(log.Entries().empty());

    int zooms = 0;
    auto handler = [&zooms](float) { ++zooms; };
    // The same handler under the same owner is kept twice, so one CameraZoom raises the count from
    // 0 to 2. One RemoveAll drops both entries, and the second CameraZoom leaves it at 2.
    MissionMapEvents::OnCameraZoom.Add(&owner, handler);
    MissionMapEvents::OnCameraZoom.Add(&owner, handler);
    MissionMapEvents::CameraZoom(0.5f);
    EXPECT_EQ(zooms, 2);
    MissionMapEvents::OnCameraZoom.RemoveAll(&owner);
    MissionMapEvents::CameraZoom(0.5f);
    EXPECT_EQ(zooms, 2);
    // Without this the Free handler would outlive the test and answer the camera target request
    // that another test expects to go unanswered.
    MissionMapEvents::OnRequestCameraTargetType.RemoveAll(&owner);
}

TEST(MissionMapEventsTest, RaisersWithoutListenersDoNothingAndTheTwoOddRaisersReachTheirEvents) {
    engine::LogCapture log;
    MissionMapEvents::StartCombat(nullptr);
    MissionMapEvents::MapPaused(true);
    MissionMapEvents::EnterSettlementMissionLocation(2);
    EXPECT_TRUE(log.Entries().empty());

    int owner = 0;
    int v2 = 0;
    int points = 0;
    // CameraMoveToTarget is raised through the V2 event. The listener runs the callback itself, so
    // the arrived flag shows that it was handed on along with the null target and settings.
    MissionMapEvents::OnCameraMoveToTargetV2.Add(
        &owner, [&v2](engine::Transform*, std::shared_ptr<CameraTargetSettings>,
                      std::function<void()> done) {
            ++v2;
            done();
        });
    // This request is answered through a callback instead of a return value. A null point still
    // counts as an answer, because the callback counts its calls and ignores its argument.
    MissionMapEvents::OnRequestMazePoint.Add(
        &owner, [](std::function<void(engine::Transform*)> callback) { callback(nullptr); });
    bool arrived = false;
    MissionMapEvents::CameraMoveToTarget(nullptr, nullptr, [&arrived] { arrived = true; });
    MissionMapEvents::RequestMazePoints([&points](engine::Transform*) { ++points; });
    EXPECT_EQ(v2, 1);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(points, 1);
    // The V2 handler writes to a local by reference, so it has to be gone before the test returns.
    MissionMapEvents::OnCameraMoveToTargetV2.RemoveAll(&owner);
    MissionMapEvents::OnRequestMazePoint.RemoveAll(&owner);
    MissionMapEvents::RequestMazePoints([&points](engine::Transform*) { ++points; });
    EXPECT_EQ(points, 1) << "nobody listens: the callback never runs";
}

}  // namespace
}  // namespace mission_map_events_test
