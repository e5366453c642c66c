/*
 * Checks signing in and out, avatar delivery, store links and cloud retries of the social layer
 * against a fake game service. The fake keeps the sign-in callback until the test calls Answer, so
 * the state before and after the platform's reply can be examined separately. SetUp swaps the fake
 * into the shared services and hooks a journal to the sign-in and log-out events. Tests compare
 * that journal, to which some callbacks also write, to fix the order of notifications. TearDown
 * puts the former service back.
 */
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/liveops/DeviceProvider.h"
#include "platform/playgames/IPlayGamesPlatform.h"
#include "platform/services/PlatformServices.h"
#include "tests/game/startup/StartupFixture.h"

namespace startup_test::sign_in_test {
namespace {

using Quorvale::SocialPlatforms::SocialLinkID;
using Quorvale::SocialPlatforms::SocialManager;

// A platform game service whose sign-in answer the test gives.
class FakeGames : public platform::playgames::IPlayGamesPlatform {
public:
    bool authenticated = false;
    int prompts = 0;
    // Holds one callback at a time; a second Authenticate before Answer replaces the first.
    std::function<void(bool)> pending;
    std::string imageUrl;
    void InitializeInstance(const platform::playgames::PlayGamesClientConfiguration&) override {}
    void Activate() override {}
    void Authenticate(bool, std::function<void(bool)> callback) override {
        ++prompts;
        pending = std::move(callback);
    }
    // Needs a pending Authenticate, since calling an empty std::function throws. The flag is set
    // first so the callback sees the new state, and the callback is moved out before it runs so
    // that it may ask to sign in again without being overwritten.
    void Answer(bool ok) {
        authenticated = ok;
        auto cb = std::move(pending);
        cb(ok);
    }
    void SignOut() override { authenticated = false; }
    platform::playgames::LocalUser localUser() const override {
        return {"id-1", "Captain", imageUrl, authenticated};
    }
    bool IsAuthenticated() const override { return authenticated; }
    std::string GetUserImageUrl() const override { return imageUrl; }
    // There is no client to return a reference to, so a test that reaches saved games ends the
    // program at once.
    platform::playgames::ISavedGameClient& SavedGame() override { std::abort(); }
    // The stubs from here on that take a callback drop it without calling it, so code waiting for
    // such an answer gets none.
    void ReportProgress(const std::string&, double, std::function<void(bool)>) override {}
    void LoadAchievements(
        std::function<void(const std::vector<platform::playgames::Achievement>&)>) override {}
    void ShowAchievementsUI() override {}
    void ReportScore(std::int64_t, const std::string&, std::function<void(bool)>) override {}
    void LoadScores(
        const std::string&, platform::playgames::LeaderboardStart, int,
        platform::playgames::LeaderboardCollection, platform::playgames::LeaderboardTimeSpan,
        std::function<void(const platform::playgames::LeaderboardScoreData&)>) override {}
    void ShowLeaderboardUI() override {}
    void GetPlayerStats(std::function<void(platform::playgames::ResponseStatus,
                                           const platform::playgames::PlayerStats&)>) override {}
};

class SignInTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        games_ = std::make_shared<FakeGames>();
        // The game's device, over the platform's game service.
        savedGames_ = std::exchange(platform::PlatformServices::Shared().playGames, games_);
        providers::Provider<IDevice>::Install(std::make_unique<DeviceProvider>());
        // The address of the journal serves as the owner key for both handlers.
        SocialManager::OnAuthenticated.Add(
            &journal_, [this](bool ok) { journal_.push_back(ok ? "auth:true" : "auth:false"); });
        SocialManager::OnLogOut.Add(&journal_, [this] { journal_.push_back("logout"); });
    }
    void TearDown() override {
        // The base fixture is torn down while the fake is still installed; the real service
        // returns afterwards.
        StartupTest::TearDown();
        platform::PlatformServices::Shared().playGames = std::move(savedGames_);
    }
    // A preference that was never stored reads as 1, so automatic sign-in is allowed by default.
    int Prompt() { return engine::PlayerPrefs::GetInt("PromptGoogleLogin", 1); }

    std::shared_ptr<FakeGames> games_;
    std::shared_ptr<platform::playgames::IPlayGamesPlatform> savedGames_;
    std::vector<std::string> journal_;
};

TEST_F(SignInTest, AutomaticSignInIsTriedOnlyWhileThePreferenceAllowsIt) {
    engine::PlayerPrefs::SetInt("PromptGoogleLogin", 0);
    std::vector<bool> answers;
    // The first argument marks an automatic attempt. With the preference at 0 it is answered false
    // straight away, without a prompt and without an event.
    SocialManager::SignIn(true, [&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(games_->prompts, 0);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(journal_.empty());

    // A sign-in asked for by the player ignores the stored 0 and turns it back to 1.
    SocialManager::SignIn(false, [&](bool ok) {
        answers.push_back(ok);
        journal_.push_back("callback");
    });
    EXPECT_EQ(Prompt(), 1);  // stored before the platform is asked
    EXPECT_EQ(games_->prompts, 1);
    games_->Answer(true);
    // Listeners hear of one success twice, before and after the caller's own callback, so a
    // handler has to cope with the repeat.
    EXPECT_EQ(journal_, (std::vector<std::string>{"auth:true", "callback", "auth:true"}));
}

TEST_F(SignInTest, FailedSignInWithNetworkStopsAutomaticAttempts) {
    SocialManager::SignIn(true);
    games_->Answer(false);
    EXPECT_EQ(journal_, std::vector<std::string>{"auth:false"});
    // The failure stores 0, so the next automatic attempt would be answered without asking the
    // platform.
    EXPECT_EQ(Prompt(), 0);
}

TEST_F(SignInTest, SignOutNotifiesInOrderAndStopsAutomaticAttempts) {
    SocialManager::SignIn(true);
    games_->Answer(true);
    // Drops the entries of the sign-in, leaving only what the sign-out sends.
    journal_.clear();
    SocialManager::SignOut(
        [this](bool flag) { journal_.push_back(flag ? "cb:true" : "cb:false"); });
    // Listeners learn of the lost authentication first, then the caller is told false, and the
    // log-out event comes last.
    EXPECT_EQ(journal_, (std::vector<std::string>{"auth:false", "cb:false", "logout"}));
    EXPECT_EQ(Prompt(), 0);
    EXPECT_FALSE(SocialManager::Authenticated());
}

TEST_F(SignInTest, AvatarCallersAreAnsweredAndDestroyedOwnersSkipped) {
    SocialManager* social = SocialManager::Instance();
    social->AvatarImage = std::make_shared<engine::Texture2D>("cached", 1, 1);
    std::vector<std::string> got;
    // Without a refresh the cached picture is delivered during the call. A null picture is noted
    // as an empty string, so an empty answer can be told from no answer.
    SocialManager::GetAvatarImage(
        [&](SocialManager::Picture p) { got.push_back(p ? p->name : ""); }, false);
    EXPECT_EQ(got, std::vector<std::string>{"cached"});
    // Refresh while signed out: an empty picture.
    auto* owner = engine::GameObject::Create("card");
    std::vector<std::string> ownerGot;
    // The owner ties this callback to the card's lifetime; the first caller gave none.
    SocialManager::GetAvatarImage(
        [&](SocialManager::Picture p) { ownerGot.push_back(p ? p->name : ""); }, true, owner);
    EXPECT_EQ(ownerGot, std::vector<std::string>{""});
    // The card has to go before the next broadcast, which must then skip its callback.
    engine::Object::DestroyImmediate(owner);
    social->InitializeAuthenticated(false);  // clears the avatar: every live caller hears it
    // The caller without an owner still counts as live and hears the cleared avatar as a second,
    // empty entry, while the card's list stays at one.
    EXPECT_EQ(got, (std::vector<std::string>{"cached", ""}));
    EXPECT_EQ(ownerGot.size(), 1u);
    EXPECT_EQ(social->AvatarImage, nullptr);
}

TEST_F(SignInTest, StoreLinksAndIdsFollowThePlatform) {
    SocialManager* social = SocialManager::Instance();
    auto info = std::make_shared<Quorvale::SocialPlatforms::SocialInfo>();
    // The number in a link is matched against the running platform: 11 is picked on Android and
    // 13, added later, on Linux.
    info->MoreGames = {SocialLinkID{"game.ios", "PubI", 8}, SocialLinkID{"game.android", "P", 11}};
    auto entry = [](std::string id, std::vector<Quorvale::SocialPlatforms::PlatformId> ids) {
        Quorvale::SocialPlatforms::GlobalID global(std::move(id));
        global.SocialPlatform = std::move(ids);
        return global;
    };
    // The entry without a name or platform ids has to be passed over. The id a1 appears in two
    // entries, so the lookup below also shows that the earlier one wins.
    info->GlobalIds = {entry("", {}), entry("first", {{"a1", 11}, {"i1", 8}}),
                       entry("second", {{"a1", 11}})};
    social->socialInfo = info;
    struct Case {
        engine::RuntimePlatform platform;
        std::string rateMe;
    };
    // Android builds a market search from the publisher, here P. Linux has no link yet and gets an
    // empty address.
    for (const Case& c : {Case{engine::RuntimePlatform::Android, "market://search?q=pub:P"},
                          Case{engine::RuntimePlatform::LinuxPlayer, ""}}) {
        engine::Application::SetPlatform(c.platform);
        EXPECT_EQ(social->RateMeURL(), c.rateMe);
    }
    // The manager shares this object, so the added link is seen without setting the info again. On
    // Linux the link's first string is returned as it stands.
    info->MoreGames.push_back(SocialLinkID{"game.linux", "PubL", 13});
    EXPECT_EQ(social->RateMeURL(), "game.linux");
    EXPECT_EQ(social->MoreGamesURL(), "");  // reads the RateMe table, which is empty
    // The platform decides which ids are searched, and a1 is listed under 11, so Android must be
    // set before the lookups.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    EXPECT_EQ(social->GetGlobalID("a1"), "first");
    EXPECT_EQ(social->GetID("first"), "a1");
    EXPECT_EQ(social->GetID("missing"), "");
    // The platform is static, so it is put back for the tests that follow.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
}

TEST_F(SignInTest, CloudLoadsHandTheirRetryToTheIdentifierNoticeOnce) {
    GameStartup::SetUp();
    // Without an identifier a load cannot go ahead and waits for the notice that one was set.
    qv_interstitial::UniqueIdentifier.clear();
    Quorvale::Cloud::CloudDatabase::Load();
    Quorvale::Cloud::CloudDatabase::Load();
    Quorvale::Cloud::CloudDatabase::Load();
    // Three loads leave one waiting handler; otherwise the notice would start the same load three
    // times.
    EXPECT_EQ(qv_interstitial::OnUniqueIdentifierSet.Count(), 1);
}

}  // namespace
}  // namespace startup_test::sign_in_test
