// The modules' resets that Engine::Reset runs: by id, replaced and removed by id, after the world
// and the content records are cleared.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace engine_reset_test {
namespace {

using engine::Engine;

// A record that notes when it is freed.
struct NotedRecord : engine::ContentRecord {
    ~NotedRecord() override { coretest::Journal().push_back(name() + " freed"); }
};

// Reads a record it holds by plain pointer when it is destroyed, as objects keep what they were
// handed from the content.
class RecordReader : public engine::Behaviour {
public:
    const engine::ContentRecord* record = nullptr;

protected:
    void OnDestroy() override { coretest::Journal().push_back("reads " + record->name()); }
};

// Registers resets under ids of its own and takes them away again, so that no other test runs
// them.
class EngineResetTest : public ::testing::Test {
protected:
    ~EngineResetTest() override {
        for (const std::string& id : ids_) Engine::RemoveResetHook(id);
        Engine::Reset();
    }
    void Add(const std::string& id, std::function<void()> reset) {
        ids_.push_back(id);
        Engine::AddResetHook(id, std::move(reset));
    }
    // A reset that notes `what` when it runs.
    void Noting(const std::string& id, const std::string& what) {
        Add(id, [this, what] { ran.push_back(what); });
    }

    std::vector<std::string> ran;

private:
    std::vector<std::string> ids_;
};

TEST_F(EngineResetTest, ResetsRunInTheOrderOfTheirIdsAndAnIdAddedAgainReplacesItsReset) {
    Noting("test.reset.b", "b");
    Noting("test.reset.a", "first a");
    Noting("test.reset.c", "c");
    Noting("test.reset.a", "a");
    Engine::Reset();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));

    ran.clear();
    Engine::RemoveResetHook("test.reset.b");
    Engine::Reset();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "c"})) << "a removed reset runs no more";
}

TEST_F(EngineResetTest, TheWorldIsClearedBeforeTheModulesResetsRun) {
    engine::GameObject::Create("Ship")->AddComponent<coretest::Recorder>();
    coretest::TakeJournal();
    Add("test.reset.module", [] { coretest::Journal().push_back("module reset"); });
    Engine::Reset();
    EXPECT_EQ(coretest::TakeJournal(),
              (std::vector<std::string>{"Ship.OnDisable", "Ship.OnDestroy", "module reset"}));
}

TEST_F(EngineResetTest, ContentRecordsGoAfterTheWorldAndBeforeTheModulesResets) {
    engine::Resources::AddInMemory("EngineResetTest/Chart", std::make_shared<NotedRecord>());
    auto* reader = engine::GameObject::Create("Ship")->AddComponent<RecordReader>();
    reader->record = engine::Resources::LoadAssets("EngineResetTest/Chart").front().get();
    coretest::TakeJournal();
    Add("test.reset.module", [] {
        coretest::Journal().push_back(engine::Resources::LoadAssets("EngineResetTest/Chart").empty()
                                          ? "module reset"
                                          : "chart still held");
    });
    Engine::Reset();
    EXPECT_EQ(coretest::TakeJournal(),
              (std::vector<std::string>{"reads Chart", "Chart freed", "module reset"}));
}

TEST_F(EngineResetTest, AFailingResetIsLoggedWithItsIdAndTheOthersStillRun) {
    Add("test.reset.a", [] { throw std::runtime_error("no sound device"); });
    Noting("test.reset.b", "b");
    engine::LogCapture log;
    Engine::Reset();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "reset hook 'test.reset.a': no sound device"));
    EXPECT_EQ(ran, std::vector<std::string>{"b"});
}

// A module registers its reset on first use, and a reset may be that first use: the pass goes
// on in the order of the ids as they stand after each reset.
TEST_F(EngineResetTest, AResetMayAddOrRemoveTheResetsAfterIt) {
    Add("test.reset.a", [this] {
        ran.push_back("a");
        Noting("test.reset.late", "late");
        Engine::RemoveResetHook("test.reset.b");
    });
    Noting("test.reset.b", "b");
    Engine::Reset();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "late"}));
}

}  // namespace
}  // namespace engine_reset_test
