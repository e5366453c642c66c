/*
 * Exercises GameSparksDatabase, which saves and loads player data by dotted path, and
 * PlayerSaveData, which holds the whole record. Most cases run over LocalGameSparks in a fresh
 * folder; where the exact request or an unusual reply matters, CannedBackend takes its place.
 * Requests are answered later, on the main loop, so a test sends, calls Pump() and only then looks
 * at the results. Failures are scripted for one send at a time and show up as log lines, not as
 * callbacks.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Paths.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/io/Settings.h"
#include "game/profile/api/ISaveStore.h"
#include "game/profile/save/GameSparksDatabase.h"
#include "game/profile/save/PlayerSaveData.h"
#include "platform/common/Dispatcher.h"
#include "platform/common/Script.h"
#include "platform/common/ServiceContext.h"
#include "platform/gamesparks/LocalGameSparks.h"

namespace player_data_test {
namespace {

using engine::LogCapture;
using platform::gamesparks::GSData;
using platform::gamesparks::GSRequest;
using platform::gamesparks::GSResponse;
using Longs = std::vector<std::int64_t>;
using Ints = std::vector<int>;
using Texts = std::vector<std::string>;

// The save store's networking debug level, as the test sets it.
class DebugStore : public ISaveStore {
public:
    // Keeps a reference, not a copy: a test changes the fixture's debug_ and the installed store
    // reports the new level at once. The number must therefore outlive the store.
    explicit DebugStore(const int& level) : level_(level) {}
    int NetworkDebugLevel() override { return level_; }

private:
    const int& level_;
};

// A backend that answers every request with one fixed reply on the main loop and keeps what
// was sent: for replies the local backend never gives and for the requests' wire form.
class CannedBackend : public platform::gamesparks::IGameSparks {
public:
    explicit CannedBackend(nlohmann::json reply) : reply_(std::move(reply)) {}
    void AddAvailabilityListener(const void*, std::function<void(bool)>) override {}
    void RemoveAvailabilityListener(const void*) override {}
    bool Available() const override { return true; }
    void Send(const GSRequest& request, std::function<void(const GSResponse&)> reply) override {
        sent.push_back(request);
        // The reply is posted instead of called, so it arrives after Send has returned. The
        // callback and the answer are captured by value and stay valid even if the backend is
        // replaced before the queue runs.
        engine::MainThreadQueue::Post([reply, answer = reply_] { reply(GSResponse(answer)); });
    }
    int AddMessageListener(const std::string&, std::function<void(const GSData&)>) override {
        return 0;
    }
    void RemoveMessageListener(int) override {}
    std::string DeviceID() const override { return "canned"; }

    std::vector<GSRequest> sent;

private:
    nlohmann::json reply_;
};

// The player data over the local backend in a fresh data folder, signed in on this device.
class PlayerDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetDataDir(dataDir_.path());
        engine::Engine::Reset();
        platform::ServiceContext context;
        context.settings = engine::Settings::FromText("{}");
        context.dispatcher = dispatcher_;
        context.script = script_;
        context.nowUnixMs = [] { return std::int64_t{1'700'000'000'000}; };
        backend_ = std::make_shared<platform::gamesparks::LocalGameSparks>(context);
        // Signing in is a request like the others and takes effect through its answer, so the
        // Pump() below has to come before the tests use the backend.
        backend_->Send(platform::gamesparks::DeviceAuthenticationRequest("Captain"),
                       [](const GSResponse& r) { ASSERT_FALSE(r.HasErrors()) << r.JSON(); });
        Pump();
        GameSparksDatabase::SetBackend(backend_);
        providers::Provider<ISaveStore>::Install(std::make_unique<DebugStore>(debug_));
    }
    void TearDown() override {
        providers::ResetAll();
        engine::Engine::Reset();
    }
    // Lets the backend's answers reach the main loop and runs them.
    void Pump() {
        // The order matters: the dispatcher first lets the answers through to the main-thread
        // queue, then the queue is run. The other way round, answers would still be waiting when
        // Pump() returns. CannedBackend posts to the queue itself and needs only the second step.
        dispatcher_->Advance(std::chrono::milliseconds(0));
        engine::MainThreadQueue::RunPending();
    }
    // The value a typed load hands its callback, or none when it never calls back.
    template <typename T, typename Load>
    std::optional<T> Loaded(Load load, const std::string& path) {
        // Stays empty when no callback comes, so a test can tell silence from a neutral value such
        // as 0 or an empty list.
        std::optional<T> got;
        int calls = 0;
        load(path, [&](const T& v) {
            got = v;
            ++calls;
        });
        // The callback refers to the locals above, so it has to run here, before they go out of
        // scope.
        Pump();
        EXPECT_LE(calls, 1);
        return got;
    }
    // The text comes back as the error body {"error":"DOWN"}, which the failure cases look for in
    // the log.
    void FailNextSend() { script_->Push("gamesparks.Send", {.fail = true, .text = "DOWN"}); }

    engine::TempFolder dataDir_{"playerdata"};
    std::shared_ptr<platform::ManualDispatcher> dispatcher_ =
        std::make_shared<platform::ManualDispatcher>();
    std::shared_ptr<platform::Script> script_ = std::make_shared<platform::Script>();
    std::shared_ptr<platform::gamesparks::LocalGameSparks> backend_;
    int debug_ = 0;
};

TEST_F(PlayerDataTest, SavedValuesOfEveryKindReadBackFromTheirPath) {
    GameSparksDatabase::SaveValue("ship.name", std::string("Brig"));
    // A literal is a const char*, which C++ would sooner turn into a bool than into a std::string,
    // so this form has its own check.
    GameSparksDatabase::SaveValue("ship.flag", "Red");
    GameSparksDatabase::SaveValue("ship.gold", 42);
    // Too large for 32 bits, as is the second entry of ship.logs: a value cut down to an int on
    // the way would not read back equal.
    GameSparksDatabase::SaveValue("ship.xp", std::int64_t{5'000'000'000});
    GameSparksDatabase::SaveValue("ship.speed", 2.7f);
    GameSparksDatabase::SaveValue("ship.drift", -1.9f);
    GameSparksDatabase::SaveValue("ship.crew", Texts{"Ann", "Bo"});
    GameSparksDatabase::SaveValue("ship.guns", Ints{4, -6});
    GameSparksDatabase::SaveValue("ship.logs", Longs{1, 6'000'000'000});
    Pump();

    using DB = GameSparksDatabase;
    EXPECT_EQ(Loaded<std::string>(DB::LoadStringValue, "ship.name"), "Brig");
    EXPECT_EQ(Loaded<std::string>(DB::LoadStringValue, "ship.flag"), "Red");
    EXPECT_EQ(Loaded<int>(DB::LoadIntValue, "ship.gold"), 42);
    EXPECT_EQ(Loaded<std::int64_t>(DB::LoadLongValue, "ship.xp"), 5'000'000'000);
    // Real numbers travel as whole numbers truncated toward zero.
    EXPECT_EQ(Loaded<float>(DB::LoadFloatValue, "ship.speed"), 2.0f);
    // This one tells truncation from the alternatives: both rounding and flooring -1.9 would give
    // -2.
    EXPECT_EQ(Loaded<float>(DB::LoadFloatValue, "ship.drift"), -1.0f);
    EXPECT_EQ(Loaded<Texts>(DB::LoadStringListValue, "ship.crew"), (Texts{"Ann", "Bo"}));
    EXPECT_EQ(Loaded<Ints>(DB::LoadIntListValue, "ship.guns"), (Ints{4, -6}));
    EXPECT_EQ(Loaded<Longs>(DB::LoadLongListValue, "ship.logs"), (Longs{1, 6'000'000'000}));
}

TEST_F(PlayerDataTest, AMissingOrOtherKindOfValueGivesTheNeutralValue) {
    GameSparksDatabase::SaveValue("ship.name", std::string("Brig"));
    Pump();
    using DB = GameSparksDatabase;
    // A path never saved, and one holding text read as every other kind.
    for (const std::string path : {"ship.none", "ship.name"}) {
        SCOPED_TRACE(path);
        // "ship.name" holds text, so reading it as text gives "Brig"; only the path never saved is
        // expected to be empty here.
        if (path == "ship.none") {
            EXPECT_EQ(Loaded<std::string>(DB::LoadStringValue, path), "");
        }
        // The callback does come, with 0. That differs from a failed request, after which Loaded
        // would return none and this check would fail.
        EXPECT_EQ(Loaded<int>(DB::LoadIntValue, path), 0);
        EXPECT_EQ(Loaded<std::int64_t>(DB::LoadLongValue, path), 0);
        EXPECT_EQ(Loaded<float>(DB::LoadFloatValue, path), 0.0f);
        EXPECT_EQ(Loaded<Texts>(DB::LoadStringListValue, path), Texts{});
        EXPECT_EQ(Loaded<Ints>(DB::LoadIntListValue, path), Ints{});
        EXPECT_EQ(Loaded<Longs>(DB::LoadLongListValue, path), Longs{});
    }
}

TEST_F(PlayerDataTest, SeveralPathsAreAnsweredInOneDataObject) {
    GameSparksDatabase::SaveValue("ship.gold", 42);
    GameSparksDatabase::SaveValue("rank", std::string("Captain"));
    Pump();

    std::vector<GSData> answers;
    // Three paths go out in one request and bring one callback. In the answer the whole dotted
    // path is the key, "ship.gold" and not "gold" inside "ship", and a path with no value is left
    // out.
    GameSparksDatabase::Query(Texts{"ship.gold", "rank", "ship.none"},
                              [&](const GSData& d) { answers.push_back(d); });
    Pump();

    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].GetInt("ship.gold"), 42);
    EXPECT_EQ(answers[0].GetString("rank"), "Captain");
    EXPECT_FALSE(answers[0].ContainsKey("ship.none"));
}

TEST_F(PlayerDataTest, FailuresAreLoggedAndNeverCallBack) {
    struct Case {
        const char* name;
        // The count is passed in by reference because the callback runs later, in Pump(); the loop
        // below keeps it alive until then.
        std::function<void(int& calls)> send;
        const char* log;
    };
    // Every way of asking is listed, since each has its own overload or callback type. The update
    // takes no callback, so for it only the log line tells anything, and its wording differs from
    // the others.
    const Case cases[] = {
        {"query",
         [](int& calls) { GameSparksDatabase::Query("a", [&](const GSData&) { ++calls; }); },
         "Error loading Player Data: "},
        {"several paths",
         [](int& calls) {
             GameSparksDatabase::Query(Texts{"a", "b"}, [&](const GSData&) { ++calls; });
         },
         "Error loading Player Data: "},
        {"typed load",
         [](int& calls) { GameSparksDatabase::LoadIntValue("a", [&](int) { ++calls; }); },
         "Error loading Player Data: "},
        {"load list",
         [](int& calls) { GameSparksDatabase::Load([&](const std::vector<GSData>&) { ++calls; }); },
         "Error loading Player Data: "},
        {"load text",
         [](int& calls) { GameSparksDatabase::Load([&](const std::string&) { ++calls; }); },
         "Error loading Player Data: "},
        {"update", [](int&) { GameSparksDatabase::SaveValue("a", 1); },
         "Error saving/loading Player Data: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        int calls = 0;
        // Scripted anew in each round, just before the send it is meant to fail.
        FailNextSend();
        c.send(calls);
        Pump();
        EXPECT_EQ(calls, 0);
        // The prefix and the error body must stand together in the log at Error level, as in:
        // Error loading Player Data: {"error":"DOWN"}
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Error, std::string(c.log) + "{\"error\":\"DOWN\"}"))
            << log.All();
    }
}

TEST_F(PlayerDataTest, TheDebugLevelAddsTheReceivedLogToQueriesAndLoadsOnly) {
    struct Case {
        const char* name;
        std::function<void()> send;
        const char* debugLog;  // none: no "Received" line at any level
    };
    const Case cases[] = {
        {"query", [] { GameSparksDatabase::Query("a", nullptr); }, "Received Player Data: {"},
        {"several paths",
         [] {
             GameSparksDatabase::Query(Texts{"a", "b"}, nullptr);
         },
         nullptr},
        {"load", [] { GameSparksDatabase::Load([](const std::string&) {}); },
         "Received Player Data"},
    };
    for (const auto& c : cases) {
        for (int level : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + " at level " + std::to_string(level));
            // The store installed in SetUp reads this variable by reference, so nothing has to be
            // installed again.
            debug_ = level;
            LogCapture log;
            c.send();
            Pump();
            // A query of several paths has no text of its own and must stay silent at level 1 too;
            // the general "Received Player Data" is then searched for and must be absent.
            const bool expected = c.debugLog && level > 0;
            EXPECT_EQ(log.Contains(c.debugLog ? c.debugLog : "Received Player Data"), expected)
                << log.All();
        }
    }
}

TEST_F(PlayerDataTest, RequestsCarryTheirEventKeyPathAndValue) {
    auto canned = std::make_shared<CannedBackend>(nlohmann::json{{"scriptData", {}}});
    GameSparksDatabase::SetBackend(canned);

    // Given a path alone, SaveValue only builds the request and returns it: it carries PATH but no
    // VAL, and nothing is sent.
    GSRequest built = GameSparksDatabase::SaveValue("ship.gold");
    GameSparksDatabase::SaveValue("ship.speed", 2.7f);
    GameSparksDatabase::Query(Texts{"a", "b.c"}, nullptr);
    // No Pump() follows: CannedBackend records a request inside Send, and the answers don't matter
    // here.
    GameSparksDatabase::Load([](const std::string&) {});

    EXPECT_EQ(built.Body(), (nlohmann::json{{"eventKey", "SAVEDATA_UPDATE"},
                                            {"attributes", {{"PATH", "ship.gold"}}}}));
    ASSERT_EQ(canned->sent.size(), 3u);  // the built request alone was not sent
    const auto& val = canned->sent[0].Body()["attributes"]["VAL"];
    // The type needs its own check, because nlohmann::json compares numbers by value and 2.0 would
    // equal 2.
    EXPECT_TRUE(val.is_number_integer());
    EXPECT_EQ(val, 2);
    EXPECT_EQ(canned->sent[1].Body(),
              (nlohmann::json{{"eventKey", "SAVEDATA_QUERY"},
                              {"attributes", {{"PATH", nlohmann::json::array({"a", "b.c"})}}}}));
    // Loading everything sends the event key alone, without attributes.
    EXPECT_EQ(canned->sent[2].Body(), (nlohmann::json{{"eventKey", "SAVEDATA_LOAD"}}));
}

TEST_F(PlayerDataTest, AQueryAnsweredWithoutDataObjectsDoesNotCallBack) {
    // An empty list, no list at all, and text where the list belongs: all three are replies
    // without an error that hold nothing to hand over.
    const nlohmann::json replies[] = {
        {{"scriptData", {{"data", nlohmann::json::array()}}}},
        {{"scriptData", nlohmann::json::object()}},
        {{"scriptData", {{"data", "not a list"}}}},
    };
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.dump());
        GameSparksDatabase::SetBackend(std::make_shared<CannedBackend>(reply));
        int calls = 0;
        GameSparksDatabase::Query("a", [&](const GSData&) { ++calls; });
        // The typed load is silent as well. It gives 0 for a missing value only when the reply
        // holds a data object to look in.
        GameSparksDatabase::LoadIntValue("a", [&](int) { ++calls; });
        Pump();
        EXPECT_EQ(calls, 0);
    }
}

TEST_F(PlayerDataTest, TheWholeRecordIsReadUnderPlayerDataAndWalkedByKey) {
    // "player_Data" is the root of the record. It is part of the path when saving but is left off
    // when walking the loaded record, so this value is found under {"ship", "gold"}.
    GameSparksDatabase::SaveValue("player_Data.ship.gold", 42);
    GameSparksDatabase::SaveValue("player_Data.name", std::string("Ann"));
    GameSparksDatabase::SaveValue("other.secret", 1);
    Pump();
    // saveData is static and could hold another test's record; the checks below mean something
    // only if it starts out null.
    ASSERT_TRUE(PlayerSaveData::saveData.is_null());

    PlayerSaveData::LoadData();
    Pump();

    EXPECT_EQ(PlayerSaveData::LoadJSONValue({"ship", "gold"}), 42);
    EXPECT_EQ(PlayerSaveData::LoadJSONValue({"name"}), "Ann");
    EXPECT_FALSE(PlayerSaveData::saveData.contains("other"));
    // The walk meets a missing key halfway and still gives null for the whole path. A key below a
    // plain text, in the next line, ends the same way.
    EXPECT_TRUE(PlayerSaveData::LoadJSONValue({"ship", "none", "deeper"}).is_null());
    EXPECT_TRUE(PlayerSaveData::LoadJSONValue({"name", "below a text"}).is_null());
}

TEST_F(PlayerDataTest, AFailedRecordLoadKeepsTheRecordHeld) {
    // Set directly, without a load, so the name found afterwards can only be the one held before
    // the failure.
    PlayerSaveData::saveData = {{"name", "Ann"}};
    LogCapture log;
    FailNextSend();
    PlayerSaveData::LoadData();
    Pump();
    EXPECT_EQ(PlayerSaveData::LoadJSONValue({"name"}), "Ann");
    EXPECT_TRUE(log.Contains("Error loading Player Data: "));
}

}  // namespace
}  // namespace player_data_test
