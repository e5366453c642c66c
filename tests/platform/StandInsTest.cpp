#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/android/LocalAndroidPlatform.h"
#include "platform/facebook/LocalFacebook.h"
#include "platform/firebase/LocalMessaging.h"
#include "platform/gamesparks/LocalGameSparks.h"
#include "platform/getsocial/LocalGetSocial.h"
#include "platform/playgames/LocalPlayGamesPlatform.h"
#include "platform/services/PlatformServices.h"
#include "tests/platform/PlatformFixture.h"

namespace platform::stand_ins_test {
namespace {

using namespace std::chrono_literals;

// Adds nothing to the shared fixture; the name groups the tests of this suite.
class StandInsTest : public testing_support::PlatformTest {};

TEST_F(StandInsTest, PermissionCanBeRefusedAskedAgainAndAnswersOffTheMainLoop) {
    // Set before the phone is built, so it starts without the permission.
    context_.settings.Set("platform.android.storage_permission_granted", false);
    android::LocalAndroidPlatform phone(context_);
    EXPECT_FALSE(phone.CheckPermission(android::kWriteExternalStorage));

    // The boot controller's pattern: answers from a platform thread go into a locked queue
    // that the main loop empties.
    std::mutex lock;
    std::vector<std::string> queue;
    std::vector<std::thread::id> threads;
    // The first function is for a grant and the second for a refusal. Both run on platform
    // threads, so the lock guards the two vectors, and the thread ids are noted for the check
    // below.
    android::PermissionCallbacks callbacks{[&](const std::string&) {
                                               std::lock_guard l(lock);
                                               queue.push_back("granted");
                                               threads.push_back(std::this_thread::get_id());
                                           },
                                           [&](const std::string&) {
                                               std::lock_guard l(lock);
                                               queue.push_back("denied");
                                               threads.push_back(std::this_thread::get_id());
                                           }};
    // One scripted failure for two requests: one is refused, and the other finds nothing scripted
    // and is granted.
    script_->Push("android.RequestPermission", {.fail = true});
    phone.RequestUserPermission(android::kWriteExternalStorage, callbacks);
    phone.RequestUserPermission(android::kWriteExternalStorage, callbacks);  // asked again
    // At most 2000 rounds of 5 ms. The lock is taken in an inner block so that it is free during
    // the sleep; held across it, it would keep the callbacks waiting.
    for (int i = 0; i < 2000; ++i) {  // up to ten seconds, for a loaded machine
        {
            std::lock_guard l(lock);
            if (queue.size() == 2) break;
        }
        std::this_thread::sleep_for(5ms);
    }
    // Taken once more for the rest of the test, which reads both vectors directly.
    std::lock_guard l(lock);
    ASSERT_EQ(queue.size(), 2u);
    // The two answers may come from different threads in either order, so they are sorted before
    // the comparison.
    std::sort(queue.begin(), queue.end());
    EXPECT_EQ(queue, (std::vector<std::string>{"denied", "granted"}));
    for (auto id : threads) EXPECT_NE(id, std::this_thread::get_id());
    // The grant is remembered, although the setting still says that the permission is not given.
    EXPECT_TRUE(phone.CheckPermission(android::kWriteExternalStorage));

    // The plug-in form answers on the main loop with the answer text.
    std::string message;
    phone.CheckPermissionAsync(android::kWriteExternalStorage,
                               [&](const std::string& m) { message = m; });
    // The answer must not come from inside the request itself; it waits for the next frame.
    EXPECT_TRUE(message.empty());
    Frame();
    EXPECT_EQ(message, android::kPermissionGranted);
}

TEST_F(StandInsTest, AdvertisingIdentifierIsStableAndEmptyWithoutTracking) {
    std::vector<android::AdvertisingIdAnswer> answers;
    auto ask = [&](android::IAndroidPlatform& p) {
        p.RequestAdvertisingIdentifierAsync(
            [&](const android::AdvertisingIdAnswer& a) { answers.push_back(a); });
        Frame();
    };
    android::LocalAndroidPlatform phone(context_);
    ask(phone);
    ask(phone);
    context_.settings.Set("platform.android.tracking_enabled", false);
    // A new phone is built because the setting was changed after the first one was made.
    android::LocalAndroidPlatform untracked(context_);
    ask(untracked);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_FALSE(answers[0].advertisingId.empty());
    // Asking twice gives the same identifier, so it is kept and not drawn anew for each request.
    EXPECT_EQ(answers[0].advertisingId, answers[1].advertisingId);
    EXPECT_TRUE(answers[2].advertisingId.empty());
    // The empty identifier comes with trackingEnabled false, which tells a player who opted out
    // from a request that failed.
    EXPECT_FALSE(answers[2].trackingEnabled);
}

// New profiles of runs given the same seed get their own advertising and device ids: an id
// kept past the run never repeats, whatever the seed.
TEST_F(StandInsTest, NewProfilesOfRunsSeededAlikeGetTheirOwnDeviceIds) {
    // Takes the program-wide seed back however the test ends, so that tests run after it are not
    // seeded.
    struct Unseed {
        ~Unseed() { SeedIdentifiers(std::nullopt); }
    } unseed;
    std::vector<std::string> advertising, devices;
    for (int run = 0; run < 2; ++run) {
        SeedIdentifiers(11);
        // Removing the two folders makes the next run a new profile; with them in place the ids of
        // the first run would be read back.
        std::filesystem::remove_all(dataDir_.path() / "android");
        std::filesystem::remove_all(dataDir_.path() / "gamesparks");
        android::LocalAndroidPlatform phone(context_);
        phone.RequestAdvertisingIdentifierAsync(
            [&](const android::AdvertisingIdAnswer& a) { advertising.push_back(a.advertisingId); });
        Frame();
        devices.push_back(gamesparks::LocalGameSparks(context_).DeviceID());
    }
    ASSERT_EQ(advertising.size(), 2u);
    EXPECT_FALSE(advertising[0].empty());
    // The seed was the same in both runs, so ids drawn from the seeded sequence at the same point
    // would be equal here.
    EXPECT_NE(advertising[0], advertising[1]);
    EXPECT_NE(devices[0], devices[1]);
}

TEST_F(StandInsTest, BackendAuthenticatesAndKeepsPlayerDataByPath) {
    gamesparks::LocalGameSparks backend(context_);
    std::vector<gamesparks::GSResponse> replies;
    // Sends one request, runs a frame and returns the newest reply. This relies on the answer
    // coming within that frame, since back() would otherwise give the reply to an earlier request.
    auto send = [&](const gamesparks::GSRequest& r) {
        backend.Send(r, [&](const gamesparks::GSResponse& resp) { replies.push_back(resp); });
        Frame();
        return replies.back();
    };
    auto query = gamesparks::LogEventRequest().SetEventKey("SAVEDATA_QUERY");
    query.SetEventAttribute("PATH", "player_Data.level");
    // No player is signed in yet, so the query is refused. The same request object is sent again
    // later and then succeeds.
    EXPECT_EQ(send(query).Errors().GetString("authentication"), "NOTAUTHORIZED");

    // The arguments are the display name, the user name and the password. The device id serves as
    // both of the last two.
    auto reg = send(
        gamesparks::RegistrationRequest("Player#12345", backend.DeviceID(), backend.DeviceID()));
    ASSERT_FALSE(reg.HasErrors()) << reg.JSON();
    EXPECT_FALSE(reg.UserId().empty());
    // The user name alone decides: another display name and another password do not make room for
    // a second account.
    EXPECT_EQ(send(gamesparks::RegistrationRequest("x", backend.DeviceID(), "y"))
                  .Errors()
                  .GetString("USERNAME"),
              "TAKEN");
    auto login = send(gamesparks::AuthenticationRequest(backend.DeviceID(), backend.DeviceID()));
    // Signing in finds the registered player again instead of making a new one.
    EXPECT_EQ(login.UserId(), reg.UserId());
    // The wrong password is refused but does not end the session, as the update below still goes
    // through.
    EXPECT_TRUE(send(gamesparks::AuthenticationRequest(backend.DeviceID(), "wrong")).HasErrors());

    auto update = gamesparks::LogEventRequest().SetEventKey("SAVEDATA_UPDATE");
    // The path has two parts: "player_Data" is the object and "level" the member in it. The value
    // is given as a 64-bit integer so that it is stored as a number and can be read back as one.
    update.SetEventAttribute("PATH", "player_Data.level").SetEventAttribute("VAL", std::int64_t{2});
    ASSERT_FALSE(send(update).HasErrors());
    auto answer = send(query).ScriptData().GetGSDataList("data");
    ASSERT_TRUE(answer && !answer->empty());
    // A query answers with a list whose entry uses the full path as its key, dot included.
    EXPECT_EQ(answer->front().GetLong("player_Data.level"), 2);
    auto whole = send(gamesparks::LogEventRequest().SetEventKey("SAVEDATA_LOAD")).ScriptData();
    // The whole save comes back nested instead, so here "level" is looked up inside "player_Data".
    EXPECT_EQ(whole.GetGSData("player_Data")->GetInt("level"), 2);
    auto details = send(gamesparks::AccountDetailsRequest());
    EXPECT_EQ(details.DisplayName(), "Player#12345");

    // The store keeps a salted hash, never the password itself.
    std::ifstream in(dataDir_ / "gamesparks" / "store.json");
    std::string store((std::istreambuf_iterator<char>(in)), {});
    auto doc = nlohmann::json::parse(store);
    for (const auto& [id, player] : doc["players"].items()) {
        // The device id was the password at registration, so finding it in this field would mean
        // that it was stored as plain text.
        EXPECT_NE(player.value("passwordHash", std::string()), backend.DeviceID());
        EXPECT_EQ(player.count("password"), 0u);
    }
}

TEST_F(StandInsTest, BackendKeepsADamagedStoreAsideAndTakesCallerTextThatIsNotUtf8) {
    const auto storeFile = dataDir_ / "gamesparks" / "store.json";
    std::filesystem::create_directories(storeFile.parent_path());
    // Cut-off JSON, written before the backend is built so that the backend meets it on its first
    // read.
    std::ofstream(storeFile) << "{\"players\": {\"p1\": ";
    gamesparks::LocalGameSparks backend(context_);
    std::vector<gamesparks::GSResponse> replies;
    auto send = [&](const gamesparks::GSRequest& r) {
        backend.Send(r, [&](const gamesparks::GSResponse& resp) { replies.push_back(resp); });
        Frame();
        return replies.back();
    };
    // A display name and an event attribute that are not valid UTF-8.
    const std::string name("Capt\xff\xfe", 6);
    // The name is four letters and two bytes that cannot occur in UTF-8. Registration has to
    // accept it, although the JSON library refuses to write such text by default.
    auto reg = send(gamesparks::RegistrationRequest(name, backend.DeviceID(), backend.DeviceID()));
    ASSERT_FALSE(reg.HasErrors()) << reg.JSON();
    auto event = gamesparks::LogEventRequest().SetEventKey("SAVEDATA_UPDATE");
    event.SetEventAttribute("PATH", "player_Data.title").SetEventAttribute("VAL", name);
    EXPECT_FALSE(send(event).HasErrors());

    std::ifstream kept(dataDir_ / "gamesparks" / "store.json.bad");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), "{\"players\": {\"p1\": ");
    std::ifstream in(storeFile);
    const auto doc = nlohmann::json::parse(std::string((std::istreambuf_iterator<char>(in)), {}));
    // One player, the one just registered: nothing of the damaged "p1" is carried over into the
    // new store.
    ASSERT_EQ(doc["players"].size(), 1u);
    const std::string stored = doc["players"].begin().value().dump();
    // Each bad byte is replaced by U+FFFD, which is EF BF BD in UTF-8, so the two bytes give two
    // replacements after "Capt".
    EXPECT_NE(stored.find("Capt\xEF\xBF\xBD\xEF\xBF\xBD"), std::string::npos) << stored;
}

TEST_F(StandInsTest, DamagedStandInFilesAreKeptAsideOnce) {
    struct Case {
        const char* file;
        nlohmann::json fallback;
        std::string damaged;
    };
    // The damage differs by case: cut-off text, valid JSON of the wrong kind (an object where a
    // list is expected), brackets nested 5000 deep, and a file two bytes over the size limit.
    const Case cases[] = {
        {"android/device.json", nlohmann::json::object(), "[1"},
        {"firebase/inbox.json", nlohmann::json::array(), "{}"},
        {"deep.json", nlohmann::json::object(), std::string(5000, '[') + std::string(5000, ']')},
        // Valid, but past the size a file the game reads may hold.
        {"firebase/messaging.json", nlohmann::json::object(),
         "{}" + std::string(engine::kMaxReadFileBytes, ' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto path = context_.DataPath(c.file);
        std::ofstream(path) << c.damaged;
        // Opened after the file is written and just before the read, so it holds what this one
        // read reports.
        engine::LogCapture log;
        EXPECT_EQ(JsonFile::Read(path, c.fallback), c.fallback);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "starting that store afresh"));
        auto aside = path;
        aside += ".bad";
        std::ifstream kept(aside);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), c.damaged);
        // The damaged file is moved, not copied, so the next read finds no file and does not
        // report the same damage again.
        EXPECT_FALSE(std::filesystem::exists(path));
        // The log must not repeat the contents, which for the nested case would be thousands of
        // brackets.
        EXPECT_FALSE(log.Contains("[[["));
    }
    // A shipped file is only ignored, never moved.
    const auto shipped = dataDir_ / "shipped.json";
    std::ofstream(shipped) << "{";
    // A shipped file belongs to the game and not to the player's data, so damage gives an empty
    // object and leaves the file where it is.
    EXPECT_EQ(JsonFile::ReadShipped(shipped), nlohmann::json::object());
    EXPECT_TRUE(std::filesystem::exists(shipped));
}

// A store whose text is valid JSON but holds a member of another kind is damaged like one with
// a syntax error: each stand-in that reads it names the file, keeps it aside and starts afresh.
TEST_F(StandInsTest, AMemberOfAnotherKindDamagesTheStoreThatHoldsIt) {
    // Three frames of ten seconds each, so that an answer which leads to another delayed step
    // still arrives.
    auto frames = [this] {
        for (int i = 0; i < 3; ++i) Frame(10'000);
    };
    struct Case {
        const char* file;
        const char* text;
        std::function<void()> use;  // the stand-in reading the store as the game does
    };
    const Case cases[] = {
        {"gamesparks/store.json", R"({"deviceId": 5})",
         [&] { EXPECT_FALSE(gamesparks::LocalGameSparks(context_).DeviceID().empty()); }},
        {"gamesparks/store.json", R"({"players": {"p1": {"deviceId": 7}}})",
         [&] {
             gamesparks::LocalGameSparks backend(context_);
             // Becomes true only for an answer without errors, so neither silence nor a failure
             // passes.
             bool answered = false;
             backend.Send(gamesparks::DeviceAuthenticationRequest("Captain"),
                          [&](const gamesparks::GSResponse& r) { answered = !r.HasErrors(); });
             frames();
             EXPECT_TRUE(answered);
         }},
        {"android/device.json", R"({"advertising_id": 5})",
         [&] {
             android::LocalAndroidPlatform phone(context_);
             std::string id;
             phone.RequestAdvertisingIdentifierAsync(
                 [&](const android::AdvertisingIdAnswer& a) { id = a.advertisingId; });
             frames();
             EXPECT_FALSE(id.empty());
         }},
        {"android/pending_notifications.json", R"([{"id": "first", "when": 1}])",
         [&] {
             android::LocalAndroidPlatform phone(context_);
             EXPECT_TRUE(phone.PendingNotifications().empty());
             // The schedule must be usable after the damaged one was dropped: cancelling an id
             // that is not in it still succeeds.
             EXPECT_TRUE(phone.CancelNotification(3));
         }},
        {"playgames/player.json", R"({"sessions": "many", "last_played": 1})",
         [&] {
             playgames::LocalPlayGamesPlatform games(context_);
             bool ok = false;
             // Signing in is the request that needs player.json, and a damaged session count must
             // not keep the player out.
             games.Authenticate(true, [&](bool s) { ok = s; });
             frames();
             EXPECT_TRUE(ok);
         }},
        {"playgames/achievements.json", R"({"a": {"percent": "half"}})",
         [&] {
             playgames::LocalPlayGamesPlatform games(context_);
             games.Authenticate(true, [](bool) {});
             frames();
             // Starts at 99, a number this test cannot get as an answer, so the 0 below shows that
             // the callback ran and gave an empty list.
             std::size_t seen = 99;
             games.LoadAchievements([&](const auto& list) { seen = list.size(); });
             frames();
             EXPECT_EQ(seen, 0u);
         }},
        {"playgames/leaderboards.json", R"({"board": {"u": {"value": 1e51}}})",
         [&] {
             playgames::LocalPlayGamesPlatform games(context_);
             games.Authenticate(true, [](bool) {});
             frames();
             // Starts at -1 for the same reason: a count of 0 has to come from the answer.
             std::int64_t count = -1;
             games.LoadScores("board", playgames::LeaderboardStart::TopScores, 10,
                              playgames::LeaderboardCollection::Public,
                              playgames::LeaderboardTimeSpan::AllTime,
                              [&](const auto& data) { count = data.approximateCount; });
             frames();
             EXPECT_EQ(count, 0);
         }},
        {"firebase/messaging.json", R"({"token": 3})",
         [&] { EXPECT_FALSE(firebase::LocalMessaging(context_).Token().empty()); }},
        {"getsocial/referred_users.json", R"([{"id": "a", "reinstall": "yes"}])",
         [&] {
             getsocial::LocalGetSocial social(context_);
             // The error callback leaves this at 99, so a failure answer cannot pass for an empty
             // list.
             std::size_t users = 99;
             social.GetReferredUsers([&](const auto& list) { users = list.size(); },
                                     [](const std::string&) {});
             frames();
             EXPECT_EQ(users, 0u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.text);
        // Everything goes, because some cases share a file and a .bad file or store left by the
        // case before would blur the result.
        std::filesystem::remove_all(dataDir_.path());
        // The path is asked for after the wipe, since the file's folder has to exist again before
        // the ofstream opens it.
        const auto path = context_.DataPath(c.file);
        std::ofstream(path) << c.text;
        engine::LogCapture log;
        EXPECT_NO_THROW(c.use());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, path.string() + " is damaged"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "starting that store afresh"));
        auto aside = path;
        aside += ".bad";
        std::ifstream kept(aside);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), c.text);
    }
}

TEST_F(StandInsTest, RewardedVideoPlaysInOrderAfterItsDelays) {
    ads::LocalAdNetwork network(context_);
    auto video = network.RewardedVideo("local-rewarded");
    std::vector<std::string> seen;
    // Makes a handler that notes a name. The handlers share one vector, so the order between
    // different events is checked and not just that they came.
    auto record = [&](const char* name) {
        return [&seen, name](const std::string&) { seen.push_back(name); };
    };
    video->events.OnAdLoaded.Add(record("loaded"));
    video->events.OnAdOpening.Add(record("opening"));
    video->events.OnAdStarted.Add(record("started"));
    video->events.OnAdRewarded.Add(record("rewarded"));
    video->events.OnAdClosed.Add(record("closed"));
    video->LoadAd({});
    // 499 ms is one short of the loading time of 500 ms, and the next frame adds the last one.
    Frame(499);
    EXPECT_FALSE(video->IsLoaded());
    Frame(1);
    EXPECT_TRUE(video->IsLoaded());
    video->Show();
    // The advert needs time to play: one frame to get going after Show(), then a full second to
    // reach its end.
    Frame();
    Frame(1000);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"loaded", "opening", "started", "rewarded", "closed"}));
    EXPECT_FALSE(video->IsLoaded());  // each show uses up the advert
}

// Every stand-in's scripted failure reaches the caller as that service's failure answer.
TEST_F(StandInsTest, FailuresReachTheCallerAsFailureAnswers) {
    // Scripts one failure for the named operation. It is called right before the request that
    // should meet it, so that no earlier request takes it.
    auto fail = [&](const char* op, std::string text = "") {
        script_->Push(op, {.fail = true, .text = std::move(text)});
    };
    std::vector<std::string> failures;

    playgames::LocalPlayGamesPlatform games(context_);
    fail("playgames.Authenticate");
    games.Authenticate(true, [&](bool ok) {
        if (!ok) failures.push_back("sign-in");
    });

    gamesparks::LocalGameSparks backend(context_);
    fail("gamesparks.Send");
    backend.Send(gamesparks::AccountDetailsRequest(), [&](const gamesparks::GSResponse& r) {
        // The backend has no failure callback of its own: a request that got no answer comes back
        // as a response with the error "timeout".
        if (r.Errors().GetString("error") == "timeout") failures.push_back("backend");
    });

    ads::LocalAdNetwork network(context_);
    auto interstitial = network.CreateInterstitial("local-interstitial");
    interstitial->events.OnAdFailedToLoad.Add([&](const std::string& m) {
        if (m == "No fill") failures.push_back("advert");
    });
    fail("ads.Load");
    interstitial->LoadAd({});

    facebook::LocalFacebook fb(context_);
    fb.Init([] {}, nullptr);
    // The start is answered before the login is asked for, and the login failure is scripted only
    // after that.
    Frame();
    fail("facebook.Login", "refused");
    fb.LogInWithReadPermissions({"email"}, [&](const facebook::LoginResult& r) {
        if (r.Error == "refused" && !fb.IsLoggedIn()) failures.push_back("facebook");
    });

    getsocial::LocalGetSocial social(context_);
    fail("getsocial.GetReferredUsers", "offline");
    // A success here adds "wrong answer", which is not in the expected list and so fails the
    // comparison.
    social.GetReferredUsers([&](const auto&) { failures.push_back("wrong answer"); },
                            [&](const std::string& e) {
                                if (e == "offline") failures.push_back("referrals");
                            });

    android::LocalAndroidPlatform phone(context_);
    fail("android.AdvertisingId");
    phone.RequestAdvertisingIdentifierAsync([&](const android::AdvertisingIdAnswer& a) {
        if (a.advertisingId.empty() && !a.error.empty()) failures.push_back("advertising id");
    });
    fail("android.Notifications");
    // Sending a notification answers by its return value, with no callback to wait for.
    if (!phone.SendNotification(now_, "Chest", "Ready")) failures.push_back("notification");

    Frame(1000);
    // The services answer after different delays, so the order of arrival means nothing here and
    // is sorted away.
    std::sort(failures.begin(), failures.end());
    EXPECT_EQ(failures, (std::vector<std::string>{"advert", "advertising id", "backend", "facebook",
                                                  "notification", "referrals", "sign-in"}));
}

TEST_F(StandInsTest, ANewRunOfTheEngineGetsNoAnswerTheRunBeforeAwaited) {
    const auto loop = MainLoopDispatcher::SharedLoop();
    std::vector<std::string> ran;
    // One piece of work with a delay and one that is due at once, so that the reset is seen to
    // drop both kinds.
    loop->Post([&] { ran.push_back("delayed"); }, 500ms);
    loop->Post([&] { ran.push_back("next frame"); }, 0ms);
    engine::Engine::Reset();
    // Ten seconds cover both delays, so work that had survived the reset would run now.
    loop->RunDueWork(10s);
    EXPECT_EQ(ran, std::vector<std::string>{}) << "dropped with the run that asked";

    ran.clear();
    loop->Post([&] { ran.push_back("after"); }, 1ms);
    // The loop itself outlives the reset: the same object takes new work and runs it.
    loop->RunDueWork(10s);
    EXPECT_EQ(ran, std::vector<std::string>{"after"}) << "the new run's answers still come";
}

TEST_F(StandInsTest, SlowOrDeadStandInNeverBlocksAFrame) {
    // Real time and the game's dispatcher: a slow answer and one that never comes.
    context_.dispatcher = std::make_shared<MainLoopDispatcher>();
    script_->Push("playgames.Authenticate", {.delay = 1000ms});
    // This request gets no answer at all, while the sign-in gets one after a second. The frames
    // must go on in spite of both.
    script_->Push("gamesparks.Send", {.never = true});
    playgames::LocalPlayGamesPlatform games(context_);
    gamesparks::LocalGameSparks backend(context_);
    std::atomic<bool> signedIn{false};
    bool backendAnswered = false;
    auto start = std::chrono::steady_clock::now();
    games.Authenticate(true, [&](bool) { signedIn = true; });
    backend.Send(gamesparks::AccountDetailsRequest(),
                 [&](const gamesparks::GSResponse&) { backendAnswered = true; });
    // A frame run right away returns before the answer: it never waits for it.
    engine::MainThreadQueue::RunPending();
    // Real time has barely moved, so an answer seen here would mean that the frame had waited for
    // it.
    EXPECT_FALSE(signedIn);
    // Gives up after 20 seconds, so an answer that does not come fails the test instead of hanging
    // it.
    while (!signedIn && std::chrono::steady_clock::now() - start < 20s) {
        engine::MainThreadQueue::RunPending();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_TRUE(signedIn);
    // The clock was read before the request was sent, so the scripted second lies within this
    // span; 10 ms are left for timer rounding.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 990ms);
    EXPECT_FALSE(backendAnswered);
}

TEST_F(StandInsTest, ServicesAreChosenBySettings) {
    context_.settings.Set("platform.ads.impl", "none");
    // The choice is made when the services are created, so this set keeps its network when the
    // setting changes below.
    auto services = PlatformServices::Create(context_);
    auto video = services.ads->RewardedVideo("x");
    video->LoadAd({});
    // Ten times the 500 ms after which the local network has an advert ready, so a late load
    // cannot be the reason that nothing is there.
    Frame(5000);
    EXPECT_FALSE(video->IsLoaded());  // the do-nothing network

    engine::LogCapture log;
    context_.settings.Set("platform.ads.impl", "mystery");
    auto fallback = PlatformServices::Create(context_);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "unknown implementation \"mystery\" for ads"));
    auto real = fallback.ads->RewardedVideo("x");
    real->LoadAd({});
    // An unknown name falls back to the local network: the advert is loaded after the usual 500
    // ms, which the do-nothing network would not manage.
    Frame(500);
    EXPECT_TRUE(real->IsLoaded());
    // Taken from the first set: turning adverts off does not leave the other services out.
    ASSERT_NE(services.playGames, nullptr);
    ASSERT_NE(services.remoteConfig, nullptr);
}

}  // namespace
}  // namespace platform::stand_ins_test
