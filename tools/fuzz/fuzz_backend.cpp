// libFuzzer target: the stand-ins' stored messages and records. The first byte picks the file
// (the backend's player store, the messaging inbox, the games service's achievements and
// leaderboards); the rest is its text. Each stand-in then reads and writes it as the game does.
#include "platform/firebase/LocalMessaging.h"
#include "platform/gamesparks/LocalGameSparks.h"
#include "platform/playgames/LocalPlayGamesPlatform.h"
#include "tools/fuzz/FuzzServices.h"

namespace gs = platform::gamesparks;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no selector byte, and size - 1 below would wrap round to a huge length.
    if (size == 0) return 0;
    const char* files[] = {"gamesparks/store.json", "firebase/inbox.json",
                           "playgames/achievements.json", "playgames/leaderboards.json"};
    const std::string_view text = fuzz::Text(data + 1, size - 1);
    // With four files a first byte of 6 gives 6 % 4 = 2, the achievements. Remainders 2 and 3
    // share the last branch below, which touches both achievements and scores.
    const char* file = files[data[0] % std::size(files)];
    fuzz::FreshFile(file, text);
    fuzz::Services services;
    if (data[0] % std::size(files) == 0) {
        gs::LocalGameSparks backend(services.context);
        // Each request is followed by a frame, which moves the manual clock on by 5000 ms and runs
        // the main-thread queue. An answer due in that time arrives before the next request goes
        // out.
        auto send = [&](const gs::GSRequest& r) {
            backend.Send(r, [](const gs::GSResponse& response) { (void)response.JSON(); });
            services.Frame();
        };
        // The byte 0xFF never occurs in valid UTF-8, so this name also tests how malformed text is
        // stored and written.
        send(gs::RegistrationRequest("Name\xff", backend.DeviceID(), backend.DeviceID()));
        send(gs::AuthenticationRequest(backend.DeviceID(), backend.DeviceID()));
        send(gs::LogEventRequest().SetEventKey("SAVEDATA_LOAD"));
        auto query = gs::LogEventRequest().SetEventKey("SAVEDATA_QUERY");
        query.SetEventAttribute("PATH", "player_Data.level");
        send(query);
        send(gs::AccountDetailsRequest());
    } else if (data[0] % std::size(files) == 1) {
        platform::firebase::LocalMessaging messaging(services.context);
        // The handler is added before the inbox is delivered, so the messages have a receiver.
        messaging.AddMessageReceived(&services, [](const auto&) {});
        messaging.DeliverInbox();
        services.Frame();
    } else {
        platform::playgames::LocalPlayGamesPlatform games(services.context);
        games.InitializeInstance({});
        games.Authenticate(true, [](bool) {});
        // Lets the sign-in's answer arrive before progress and scores are reported.
        services.Frame();
        games.ReportProgress("ach", 50.0, [](auto&&...) {});
        games.LoadAchievements(nullptr);
        games.ReportScore(10, "board", [](auto&&...) {});
        games.LoadScores("board", platform::playgames::LeaderboardStart::PlayerCentered, 10,
                         platform::playgames::LeaderboardCollection::Public,
                         platform::playgames::LeaderboardTimeSpan::AllTime, [](auto&&...) {});
        services.Frame();
    }
    return 0;
}
