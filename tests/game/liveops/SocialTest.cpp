// The social login glue and the referral rewards: the login's token stays out of the log, the
// profile and friends are read, the covered game gets its time scale back, and each invited
// friend's install pays its gems once.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/liveops/push/AuthenticateUser.h"
#include "game/liveops/push/GetSocialManager.h"
#include "game/liveops/push/PluginFacebook.h"
#include "game/liveops/push/pushprompts/ReferralScreens.h"
#include "game/profile/account/Account.h"
#include "platform/facebook/LocalFacebook.h"
#include "platform/getsocial/IGetSocial.h"
#include "tests/game/liveops/LiveOpsFixture.h"

namespace liveops_test::social_test {
namespace {

using platform::getsocial::ReferredUser;

// A referral service that keeps each query's answers until the test gives them.
class FakeGetSocial : public platform::getsocial::IGetSocial {
public:
    // Initialisation completes inside the call itself. The check on `done` matters because calling
    // an empty std::function throws.
    void Init(std::function<void()> done) override {
        if (done) done();
    }
    bool IsInitialized() const override { return true; }
    // Nothing is answered here. Both callbacks are stored, so a test decides when the reply
    // arrives and can let several queries wait at once.
    void GetReferredUsers(std::function<void(const std::vector<ReferredUser>&)> onSuccess,
                          std::function<void(const std::string&)> onFailure) override {
        queries.push_back({std::move(onSuccess), std::move(onFailure)});
    }
    // An invite succeeds at once; the two other callbacks are unnamed because they are never
    // called.
    void SendInvite(const std::string&, std::function<void()> done, std::function<void()>,
                    std::function<void(const std::string&)>) override {
        if (done) done();
    }
    void ShowInvitesView() override {}

    void Answer(const std::vector<ReferredUser>& users) {
        // The waiting queries are moved out before any callback runs. A callback that sends a new
        // query then adds to the emptied member instead of the vector being walked, and the new
        // query waits for the next answer.
        auto pending = std::move(queries);
        for (auto& query : pending) query.first(users);
    }
    void Fail(const std::string& error) {
        auto pending = std::move(queries);
        for (auto& query : pending) query.second(error);
    }
    // In each pair the success callback comes first and the failure callback second; Answer and
    // Fail depend on that order.
    std::vector<std::pair<std::function<void(const std::vector<ReferredUser>&)>,
                          std::function<void(const std::string&)>>>
        queries;
};

class SocialTest : public LiveOpsTest {
protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        service_ = std::make_shared<FakeGetSocial>();
        GetSocialManager::SetService(service_);
    }
    void TearDown() override {
        // The service, the Facebook object and the time scale are all set through statics. Each is
        // put back here, or the next test would start with this one's fakes or with a stopped
        // clock.
        GetSocialManager::SetService(nullptr);
        PluginFacebook::SetFacebook(nullptr);
        engine::Time::SetTimeScale(1.0f);
        LiveOpsTest::TearDown();
    }
    std::shared_ptr<FakeGetSocial> service_;
};

TEST_F(SocialTest, EachReferredInstallPaysOnceAndReinstallsNothing) {
    // The claimed ids are stored as a JSON array. They are written before the manager is first
    // used in this test, so that it finds old-friend already paid.
    SecurePlayerPrefs::SetString("ClaimedReferredUsers", R"(["old-friend"])");
    // Only new-friend can pay: its flags are both false and its id is unclaimed. The entries
    // "again" and "odd" each have one flag set, and old-friend is in the stored list.
    const std::vector<ReferredUser> users{{"again", "A", true, false},
                                          {"old-friend", "O", false, false},
                                          {"new-friend", "N", false, false},
                                          {"odd", "S", false, true}};
    // The badge asks; a second query goes out before the first answer: each id counts once.
    auto* badgeHolder = engine::GameObject::Create("badge");
    auto* badgeText = engine::GameObject::Create("count")->AddComponent<engine::Text>();
    badgeHolder->SetActive(false);
    GetSocialManager* manager = GetSocialManager::Instance();
    EXPECT_EQ(manager->GetRewardCount(), 0) << "nothing known before the answer";
    EXPECT_EQ(manager->GetRewardAmount(), 0);
    // Each of the two getters sent its own query. Answer replies to both with the same users, so
    // the single id checked below shows that the second reply added no duplicate.
    ASSERT_EQ(service_->queries.size(), 2u);
    service_->Answer(users);
    EXPECT_EQ(manager->unclaimedUsers, (std::vector<std::string>{"new-friend"}));

    auto* button = engine::GameObject::Create("GetSocialButton");
    // The button stays inactive until its references are set; activating it is what reads the
    // count and turns the badge on.
    button->SetActive(false);
    auto* badge = button->AddComponent<GetSocialButton>();
    badge->NotificationObject = engine::Ref<engine::GameObject>(badgeHolder);
    badge->NotificationText = engine::Ref<engine::Text>(badgeText);
    button->SetActive(true);
    EXPECT_TRUE(badgeHolder->activeSelf());
    EXPECT_EQ(badgeText->text(), "1");

    auto* page = engine::GameObject::Create("Referrals");
    page->SetActive(false);
    auto* window = engine::GameObject::Create("RewardWindow", page->transform());
    window->SetActive(false);
    auto* ui = page->AddComponent<GetSocialUI>();
    ui->RewardWindow = engine::Ref<engine::GameObject>(window);
    ui->GemAmount = engine::Ref<engine::Text>(
        engine::GameObject::Create("Gems", page->transform())->AddComponent<engine::Text>());
    page->SetActive(true);
    EXPECT_TRUE(window->activeSelf());
    // One unclaimed friend is worth 200 gems.
    EXPECT_EQ(ui->GemAmount->text(), "x200");

    // A friend's install arrives after the page showed its amount: the claim pays what it
    // marks rewarded, both installs.
    GetSocialManager::Instance()->intialized = false;
    // With the flag cleared on the line above, this getter sends a new query instead of relying on
    // the earlier answer.
    manager->GetRewardCount();
    // The reply names only late-friend, yet new-friend stays unclaimed from before. Two installs
    // at 200 gems give the 400 paid below, although the page still showed 200.
    service_->Answer({{"late-friend", "L", false, false}});
    Account* account = Account::Instance();
    const int gems = account->IAPCurrency();
    ui->OnRewardClaimed();
    EXPECT_EQ(account->IAPCurrency(), gems + 400);
    EXPECT_FALSE(window->activeSelf());
    // New ids are appended to the ones already stored, so old-friend stays in the list and keeps
    // being refused.
    EXPECT_EQ(SecurePlayerPrefs::GetString("ClaimedReferredUsers", ""),
              R"(["old-friend","new-friend","late-friend"])");

    // Asked again, the claimed ids pay nothing; a failed query is asked again next time.
    manager->intialized = false;
    manager->CheckRewards();
    // This is the first list again, and new-friend is now among the claimed ids. The claim that
    // follows finds nothing to pay and the balance stays at 400 above the start.
    service_->Answer(users);
    ui->OnRewardClaimed();
    EXPECT_EQ(account->IAPCurrency(), gems + 400);
    manager->intialized = false;
    engine::LogCapture log;
    manager->GetRewardCount();
    service_->Fail("offline");
    EXPECT_TRUE(log.Contains("GetSocial fetch installs failure: offline"));
    // A failure leaves the flag clear, so the next getter asks again. Fail emptied the waiting
    // list, and the single query counted below is therefore that new one.
    EXPECT_FALSE(manager->intialized);
    manager->GetRewardCount();
    EXPECT_EQ(service_->queries.size(), 1u);
}

TEST_F(SocialTest, LoginReadsProfileAndFriendsAndNeverLogsTheToken) {
    Set("platform.facebook.first_name", "Anne");
    Set("platform.facebook.last_name", "Bonny");
    Set("platform.facebook.user_id", "fb-7");
    Set("platform.facebook.graph_base_url", "http://127.0.0.1:8092");
    PluginFacebook::SetFacebook(std::make_shared<platform::facebook::LocalFacebook>(context_));
    std::filesystem::create_directories(dataDir_ / "facebook");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // anything reads it. The second friend has no "installed" entry and is the one missing from
    // the friend list later.
    std::ofstream(dataDir_ / "facebook" / "friends.json")
        << R"([{"id": "f1", "first_name": "Mary", "installed": true}, {"id": "f2", "first_name": "Jack"}])";

    // The capture starts before the service is first asked for, so it covers the whole login,
    // including the message about the missing initialisation.
    engine::LogCapture log;
    AuthenticateUser* service = AuthenticateUser::Instance();
    auto facebook = service->Facebook;
    int loggedIn = 0;
    facebook->OnLoggedInSuccessfully.Add(static_cast<const void*>(this), [&] { ++loggedIn; });
    // A login asked for before the SDK is ready follows its initialisation.
    facebook->Login();
    // Initialisation, login and the profile and friend requests need frames to complete; nothing
    // is checked until they have run.
    Frames(3);
    EXPECT_TRUE(log.Contains("PluginFacebook.Login: not initialized"));
    ASSERT_TRUE(facebook->IsLoggedIn());
    EXPECT_EQ(loggedIn, 1) << "one login, though two initialisations were asked for";
    // An empty string is found in any text, so the search of the log means something only for a
    // token that is not empty.
    ASSERT_FALSE(facebook->AccessToken().empty());
    EXPECT_FALSE(log.Contains(facebook->AccessToken())) << "the token stays out of the log";
    ASSERT_TRUE(service->user);
    EXPECT_EQ(service->user->Name, "Anne");
    EXPECT_EQ(SecurePlayerPrefs::GetString("FB_id", ""), "fb-7");
    EXPECT_EQ(SecurePlayerPrefs::GetString("FB_surname", ""), "Bonny");
    ASSERT_EQ(facebook->FriendList().size(), 1u);
    EXPECT_EQ(facebook->FriendList()[0].Id, "f1");
    EXPECT_EQ(facebook->FriendList()[0].AvatarUrl,
              "http://127.0.0.1:8092/f1/picture?type=large&width=300&height=300");

    // A profile without a picture is stored with an empty address; one that is no JSON stores
    // nothing.
    platform::facebook::GraphResult noPicture;
    // From here the profile handler is called directly, without another login, so only its reading
    // of the reply is under test.
    noPicture.RawResult = R"({"id": "fb-8", "first_name": "Ned"})";
    facebook->OnFacebookDataReceived(noPicture);
    // The fallback "x" would come back if the key had never been written, which tells a stored
    // value from a missing one.
    EXPECT_EQ(SecurePlayerPrefs::GetString("FB_avatarUrl", "x"), "");
    EXPECT_EQ(SecurePlayerPrefs::GetString("FB_id", ""), "fb-8");
    platform::facebook::GraphResult broken;
    broken.RawResult = "not json";
    facebook->OnFacebookDataReceived(broken);
    EXPECT_EQ(SecurePlayerPrefs::GetString("FB_id", ""), "fb-8");
    // The count was 1 after the login and two profiles have been handed in since, so only one of
    // them raised the event again.
    EXPECT_EQ(loggedIn, 2);
}

TEST_F(SocialTest, TheCoveredGameGetsBackTheTimeScaleItHad) {
    // One plugin serves all the rounds, so each round also shows that the scale remembered in the
    // round before is no longer used.
    PluginFacebook plugin;
    // The 0.0 round stands for a game that was already paused: it must stay paused rather than go
    // back to 1. All these values are exact in binary, so plain equality is enough.
    for (float before : {1.0f, 0.0f, 0.5f}) {
        SCOPED_TRACE(before);
        engine::Time::SetTimeScale(before);
        plugin.OnHideUnity(false);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        // The scale is already 0 at this second call. If it were saved again, the restore would
        // give 0 instead of the scale from before.
        plugin.OnHideUnity(false);  // told twice, it still remembers the first scale
        plugin.OnHideUnity(true);
        EXPECT_EQ(engine::Time::timeScale(), before);
    }
    // The last round remembered 0.5, so a scale that stays at 0.25 shows that the old value is not
    // applied a second time.
    engine::Time::SetTimeScale(0.25f);
    plugin.OnHideUnity(true);  // shown without being covered: left alone
    EXPECT_EQ(engine::Time::timeScale(), 0.25f);
}

}  // namespace
}  // namespace liveops_test::social_test
