// What a run of the game leaves in the process is gone after the program's statics are reset
// (engine::StaticState::ResetAll, where each registers itself): the next run starts as a fresh
// process would.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/core/Paths.h"
#include "engine/core/StaticState.h"
#include "engine/core/testing/TempFolder.h"
#include "platform/common/Dispatcher.h"
#include "platform/services/PlatformServices.h"

namespace game_static_state_test {
namespace {

TEST(StaticStateResetTest, APlayerSignedInToTheGameServiceIsSignedOutForTheNextRun) {
    engine::TempFolder data{"staticstate"};
    struct DataFolder {
        std::filesystem::path kept = engine::Paths::DataDir();
        explicit DataFolder(const std::filesystem::path& dir) { engine::Paths::SetDataDir(dir); }
        ~DataFolder() { engine::Paths::SetDataDir(kept); }
    } folder{data.path()};
    bool answered = false;
    platform::PlatformServices::Shared().playGames->Authenticate(false,
                                                                 [&](bool ok) { answered = ok; });
    platform::MainLoopDispatcher::SharedLoop()->RunDueWork(std::chrono::seconds(10));
    ASSERT_TRUE(answered) << "the stand-in signs the player in";
    ASSERT_TRUE(platform::PlatformServices::Shared().playGames->IsAuthenticated());

    engine::StaticState::ResetAll();
    EXPECT_FALSE(platform::PlatformServices::Shared().playGames->IsAuthenticated())
        << "a new run asks the player to sign in again";
}

}  // namespace
}  // namespace game_static_state_test
