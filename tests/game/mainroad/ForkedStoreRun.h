#pragma once

// A run of the assembled game in a process of its own, over the local store of the data folder
// and the local stand-ins on a hand-driven dispatcher: what a restart of the game keeps is what
// the next run reads from the data folder.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/SceneBuilders.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "game/liveops/store/IAPManager.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "platform/common/Dispatcher.h"
#include "platform/common/ServiceContext.h"
#include "platform/purchasing/LocalPurchasing.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadTitle.h"
#include "tests/game/startup/StartupFixture.h"

namespace road {

class ForkedStoreRun : public startup_test::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        engine::SceneBuilders::SetBuildList({"Boot", "Initialization"});
    }

    // Forks a game that boots a player past the first story battle through the title screen's
    // CONTINUE to the harbour, with the store initialising 0.1 s after start; `configure` sets
    // more of the stand-ins' settings (and may install services made from them) first, `ready` is
    // waited for in the harbour, then `play` gives the exit status (2: the harbour or `ready` never
    // came).
    int RunGame(const std::function<void(platform::ServiceContext&)>& configure,
                const std::function<bool()>& ready, const std::function<int()>& play) {
        const pid_t child = fork();
        if (child == 0) {
            dispatcher_ = std::make_shared<platform::ManualDispatcher>();
            platform::ServiceContext context = platform::ServiceContext::Default();
            context.dispatcher = dispatcher_;
            context.settings.Set("platform.purchasing.init_delay_ms", 100);
            if (configure) configure(context);
            IAPManager::SetService(
                std::make_shared<platform::purchasing::LocalPurchasing>(context));
            mainroad::ReturningCaptainsSave();
            SecurePlayerPrefs::Save();
            engine::SceneManager::LoadScene("Boot");
            if (!mainroad::PressAtTheTitle(
                    finger_, [this](auto&& done, int frames) { return Until(done, frames); },
                    "ContinueButton", 600) ||
                !Until([] { return engine::SceneManager::IsLoaded("HubEssentials"); }, 600) ||
                (ready && !Until(ready, 100))) {
                _exit(2);
            }
            _exit(play());
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Frames of 0.1 s (the stand-ins' clock with them) until `done`.
    template <class F>
    bool Until(F&& done, int maxFrames) {
        return engine_.StepUntil(
            [&] {
                dispatcher_->Advance(std::chrono::milliseconds(100));
                return done();
            },
            maxFrames);
    }

    static void Write(const std::filesystem::path& file, const nlohmann::json& value) {
        std::ofstream(file) << value.dump();
    }
    static nlohmann::json Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        return nlohmann::json::parse(in, nullptr, false);
    }

    std::shared_ptr<platform::ManualDispatcher> dispatcher_;
    engine::ScriptedInput script_;
    road::Finger finger_{script_, engine_};
};

}  // namespace road
