// Push messages: the token's registration, the notification, and the rewards the messages
// carry, from the configured sender only, and their claims.
#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/economy/api/ITreasures.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/Providers.h"
#include "game/items/upgrades/UpgradeMaterial.h"
#include "game/liveops/api/IShop.h"
#include "game/liveops/api/PushRewardData.h"
#include "game/liveops/houseads/HouseAdComponent.h"
#include "game/liveops/push/FCMBridge.h"
#include "game/liveops/push/PushNotificationRewardManager.h"
#include "game/profile/account/Account.h"
#include "platform/android/LocalAndroidPlatform.h"
#include "platform/firebase/IMessaging.h"
#include "tests/game/liveops/FakeAdServer.h"
#include "tests/game/liveops/LiveOpsFixture.h"

namespace liveops_test::push_rewards_test {
namespace {

using Quorvale::PushNotificationRewards::PushNotificationRewardManager;

// A store that holds the products the test names, each under a title of its own.
class TitledShop : public IShop {
public:
    // Maps a product id to its title, for example "gem" to "Gem Pack". Ids are compared exactly,
    // letter case included.
    explicit TitledShop(std::map<std::string, std::string> titles) : titles_(std::move(titles)) {}
    bool HasProduct(const std::string& id) override { return titles_.count(id) != 0; }
    // Gives no title for an id the store does not hold, in step with HasProduct.
    std::optional<std::string> ProductTitle(const std::string& id) override {
        auto it = titles_.find(id);
        if (it == titles_.end()) return std::nullopt;
        return it->second;
    }

private:
    std::map<std::string, std::string> titles_;
};

// The treasures as the push gifts reach them: the chest catalogue knows the ids of `known`; the
// room takes chests (and is done with them at once) while `roomTakes`.
class GiftTreasures : public ITreasures {
public:
    // A refusal records nothing and leaves onDone uncalled. When the room takes the chests, onDone
    // runs before this returns, so a chest claim can complete inside the call to Claim.
    bool OpenTreasure(const std::vector<TreasureInfo>& chests,
                      std::function<void()> onDone) override {
        if (!roomTakes) return false;
        for (const auto& chest : chests) opened.emplace_back(chest.Name, chest.Amount);
        if (onDone) onDone();
        return true;
    }
    void ReloadSpins(bool paid) override { reloads.push_back(paid); }
    // A known id serves as its own name. With `known` left empty, no id is found, and a chest gift
    // has to fall back to its default.
    std::optional<std::string> ChestName(const std::string& chestId) override {
        if (std::find(known.begin(), known.end(), chestId) == known.end()) return std::nullopt;
        return chestId;
    }
    void LevelChanged(int newLevel, int levelledBy) override {
        levels.emplace_back(newLevel, levelledBy);
    }

    bool roomTakes = true;
    std::vector<std::string> known;
    // Name and amount of each chest taken, in the order they were opened.
    std::vector<std::pair<std::string, int>> opened;
    std::vector<bool> reloads;
    // Pairs of the new level and the number of levels gained, one for each report.
    std::vector<std::pair<int, int>> levels;
};

// Takes the reference before the pointer is moved away. Moving a unique_ptr leaves the object
// where it is, so the reference holds for as long as the provider keeps this instance.
GiftTreasures& InstallGiftTreasures() {
    auto provider = std::make_unique<GiftTreasures>();
    GiftTreasures& fake = *provider;
    providers::Provider<ITreasures>::Install(std::move(provider));
    return fake;
}

// Messaging the test drives: it keeps the handlers and the topics asked for.
class FakeMessaging : public platform::firebase::IMessaging {
public:
    // Handlers are keyed by owner: a second one from the same owner replaces the first, and
    // removing an owner that has none does nothing.
    void AddTokenReceived(const void* owner,
                          std::function<void(const std::string&)> handler) override {
        token_[owner] = std::move(handler);
    }
    void RemoveTokenReceived(const void* owner) override { token_.erase(owner); }
    void AddMessageReceived(const void* owner,
                            std::function<void(const platform::firebase::Message&)> h) override {
        message_[owner] = std::move(h);
    }
    void RemoveMessageReceived(const void* owner) override { message_.erase(owner); }
    // Repeats are kept, so a test can count how often a topic was asked for.
    void Subscribe(const std::string& topic) override { topics.push_back(topic); }
    // Nothing is held back here: messages reach the handlers through Deliver alone.
    void DeliverInbox() override {}

    // Loops over a copy, as a handler may add or remove handlers while it runs, which could
    // invalidate the iterator of the live map. Deliver does the same.
    void Token(const std::string& token) {
        auto copy = token_;
        for (auto& [owner, handler] : copy) handler(token);
    }
    void Deliver(const platform::firebase::Message& message) {
        auto copy = message_;
        for (auto& [owner, handler] : copy) handler(message);
    }
    std::size_t MessageHandlers() const { return message_.size(); }
    std::vector<std::string> topics;

private:
    std::map<const void*, std::function<void(const std::string&)>> token_;
    std::map<const void*, std::function<void(const platform::firebase::Message&)>> message_;
};

// Supplies a catalogue with a maximum for each kind, and one messaging object that the bridge and
// the reward manager share. Both are members of the fixture, so they stay the same across NewRun.
class PushTest : public LiveOpsTest {
protected:
    // The catalogue is complete before the base set-up runs, because InstallServices hands
    // catalogue_ to the database and must not find it null.
    void SetUp() override {
        auto catalogue = std::make_shared<PushRewardData>();
        for (auto [kind, maximum] :
             std::initializer_list<std::pair<const char*, int>>{{"Chest", 10},
                                                                {"FreeSpin", 50},
                                                                {"PaidSpin", 20},
                                                                {"Gems", 5000},
                                                                {"Gold", 100000},
                                                                {"Level", 10},
                                                                {"SetLevel", 100},
                                                                {"Material", 5000},
                                                                {"IAP", 1}}) {
            PushReward reward;
            reward.Key = kind;
            reward.Maximum = maximum;
            // The products that may come as a gift. A key names one in its second piece, in any
            // letter case, so "IAP_gem_pack" matches "Gem".
            if (reward.Key == "IAP") reward.Products = {"Gem", "Ship"};
            catalogue->Rewards.push_back(reward);
        }
        catalogue_ = catalogue;
        LiveOpsTest::SetUp();
    }
    // The messaging stand-in and the reward catalogue, again in every new run.
    void InstallServices() override {
        // The base installs its services first, and the push ones are then set on top of them.
        LiveOpsTest::InstallServices();
        FCMBridge::SetMessaging(messaging_);
        PushNotificationRewardManager::SetMessaging(messaging_);
        Database::Instance()->PushRewardData = catalogue_;
    }
    void TearDown() override { LiveOpsTest::TearDown(); }

    // Builds a data message from the configured sender unless another is named. The data is a
    // sorted map, so the gifts of one message are read in key order and not as written. A
    // notification part is added by the test that needs one.
    static platform::firebase::Message Message(std::map<std::string, std::string> data,
                                               std::string id,
                                               std::string from = "saltreign-push") {
        platform::firebase::Message m;
        m.From = std::move(from);
        m.MessageId = std::move(id);
        m.Data = std::move(data);
        return m;
    }
    // The keys in list order. The list must have been created already, as the pointer is used
    // unchecked.
    static std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        for (const auto& r : *PushNotificationRewardManager::RewardData) keys.push_back(r.Key);
        return keys;
    }

    std::shared_ptr<FakeMessaging> messaging_ = std::make_shared<FakeMessaging>();
    std::shared_ptr<PushRewardData> catalogue_;
};

// The bridge sends each token to the server with the bundle and device ids, and asks for the
// "global" topic once per token.
TEST_F(PushTest, EachTokenIsRegisteredEncodedAndNeverLogged) {
    FakeAdServer server([](const std::string&) { return std::string("ok"); });
    // These settings are static and go into the request, so they are set before a token arrives.
    // The space in "dev 1" and the & and / in the tokens show that values are encoded: a bare &
    // would end the parameter early.
    qv_interstitial::houseadslink = server.Base();
    qv_interstitial::GBundleId = "com.saltreign.game";
    qv_interstitial::UniqueIdentifier = "dev 1";
    engine::GameObject::Create("FCMBridge")->AddComponent<FCMBridge>();
    // Capturing starts before the first token, so a line logged during registration would be seen.
    engine::LogCapture log;
    messaging_->Token("tok&one");
    messaging_->Token("tok/two");
    // The requests do not arrive within the call, so this runs frames until both are in, and gives
    // up after 200 rounds of 2 ms so that a failure cannot hang the test.
    for (int i = 0; i < 200 && server.Requests().size() < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Frame();
    }
    auto requests = server.Requests();
    // The two requests may arrive in either order, so they are sorted before being compared.
    std::sort(requests.begin(), requests.end());
    EXPECT_EQ(requests, (std::vector<std::string>{
                            "/androidpush.php?savedevicecode=tok%26one&bid=com.saltreign.game"
                            "&deviceid=dev%201",
                            "/androidpush.php?savedevicecode=tok%2Ftwo&bid=com.saltreign.game"
                            "&deviceid=dev%201"}));
    EXPECT_EQ(FCMBridge::RegistrationId(), "tok/two");
    EXPECT_EQ(messaging_->topics, (std::vector<std::string>{"global", "global"}));
    // Both tokens begin with "tok", so one search covers them.
    EXPECT_FALSE(Has(log.All(), "tok"));
}

// The local Android platform writes each notification as a line of a log file, which is how the
// test sees whether one was shown.
TEST_F(PushTest, OnlyAMessageWithTitleAndBodyShowsANotification) {
    auto android = std::make_shared<platform::android::LocalAndroidPlatform>(context_);
    Quorvale::HouseAds::HouseAdComponent::SetPlatform(android);
    engine::GameObject::Create("FCMBridge")->AddComponent<FCMBridge>();
    auto message = Message({}, "m1");
    message.notification = platform::firebase::Notification{"Title", ""};
    messaging_->Deliver(message);
    // The flag is raised even when the message shows nothing, and reading it clears it, hence true
    // and then false.
    EXPECT_TRUE(FCMBridge::CheckNotificationReceivedFlag());
    EXPECT_FALSE(FCMBridge::CheckNotificationReceivedFlag());
    const auto path = dataDir_ / "android" / "notifications.log";
    // The file may be there already, as long as it holds no entry.
    EXPECT_FALSE(std::filesystem::exists(path) && !ReadJsonLines(path).empty());
    message.notification = platform::firebase::Notification{"Title", "Body"};
    messaging_->Deliver(message);
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(ReadJsonLines(path).size(), 1u);
}

// Sends messages through the fake and checks which of them add to the list. A gift needs the
// configured sender, a message id not yet taken, a known kind and a value within its limits.
TEST_F(PushTest, RewardsComeOnlyFromTheSenderOncePerMessageWithinTheirMaximum) {
    // The first use creates the manager, which registers its message handler; before that, a
    // delivery would reach nobody.
    PushNotificationRewardManager::Instance();
    ASSERT_EQ(messaging_->MessageHandlers(), 1u);
    messaging_->Deliver(Message({{"Gold", "1000"}, {"Chest_Normal", "2"}}, "m1"));
    ASSERT_TRUE(PushNotificationRewardManager::RewardData);
    // One message can carry several gifts, and "Chest_Normal" sorts before "Gold".
    EXPECT_EQ(Keys(), (std::vector<std::string>{"Chest_Normal", "Gold"}));
    const auto& list = *PushNotificationRewardManager::RewardData;
    // 36 characters is the length of a UUID written with its hyphens. Two gifts of one message
    // still get different ids, since a claim finds its gift by id.
    EXPECT_EQ(list[0].UniqueIdentifier.size(), 36u);
    EXPECT_NE(list[0].UniqueIdentifier, list[1].UniqueIdentifier);

    struct Case {
        const char* name;
        platform::firebase::Message message;
    };
    // Apart from the repeat, the ids are new, so each row is dropped for its own reason and not as
    // a duplicate. The gems are one over their maximum of 5000. The same product key is accepted
    // as m7 further down, once a store that holds "gem" is installed.
    const Case dropped[] = {
        {"a repeat", Message({{"Gold", "1000"}}, "m1")},
        {"a foreign sender", Message({{"Gold", "1000"}}, "m2", "someone-else")},
        {"no id", Message({{"Gold", "1000"}}, "")},
        {"over the maximum", Message({{"Gems", "5001"}}, "m3")},
        {"negative gold", Message({{"Gold", "-50"}}, "m4")},
        {"an unknown kind", Message({{"Diamonds", "5"}}, "m5")},
        {"a product that is no push reward", Message({{"IAP_gem_pack", "1"}}, "m6")},
    };
    for (const Case& c : dropped) {
        SCOPED_TRACE(c.name);
        messaging_->Deliver(c.message);
        EXPECT_EQ(Keys().size(), 2u);
    }
    // Saved, with the ids taken: after a restart a repeat still pays nothing.
    NewRun();
    messaging_->Deliver(Message({{"Gold", "1000"}}, "m1"));
    PushNotificationRewardManager::Load();
    EXPECT_EQ(Keys(), (std::vector<std::string>{"Chest_Normal", "Gold"}));

    // Kinds match in any letter case; the argument is the key's second piece.
    ASSERT_TRUE(catalogue_->GetReward("gold"));
    EXPECT_EQ(catalogue_->GetReward("gold")->Key, "Gold");
    ASSERT_TRUE(catalogue_->GetReward("IAP_gem_pack"));
    EXPECT_EQ(catalogue_->GetReward("IAP_gem_pack")->Key, "IAP");
    // The key is split at the underscores into "IAP", "gem" and "pack"; the third piece plays no
    // part.
    EXPECT_EQ(PushNotificationRewardManager::GetKeyValue("IAP_gem_pack"), "gem");
    EXPECT_EQ(PushNotificationRewardManager::GetKey("Chest_Normal"), "Chest");
    // A key without an underscore gives an empty string here, so GetKey alone does not yield the
    // kind of a plain "Gold".
    EXPECT_EQ(PushNotificationRewardManager::GetKey("Gold"), "");
    // A product is given only when the catalogue lists it and the store holds it.
    providers::Provider<IShop>::Install(std::make_unique<TitledShop>(
        std::map<std::string, std::string>{{"gem", "Gem"}, {"gold", "Gold"}}));
    // "gold" is in the store but not among the listed products, while "Ship" is listed but not in
    // the store. Either one alone is not enough.
    messaging_->Deliver(Message({{"IAP_gold", "1"}}, "m8"));
    messaging_->Deliver(Message({{"IAP_Ship", "1"}}, "m9"));
    EXPECT_EQ(Keys().size(), 2u);
    messaging_->Deliver(Message({{"IAP_gem_pack", "1"}}, "m7"));
    EXPECT_EQ(Keys().size(), 3u);
}

// The first part claims kinds that complete within the call. The second claims kinds that complete
// later or not at all, and restarts the game in between.
TEST_F(PushTest, ClaimsGrantTheirKindAndLeaveTheListOnlyWhenComplete) {
    Account* account = Account::Instance();
    GiftTreasures& treasures = InstallGiftTreasures();
    using Levels = std::vector<std::pair<int, int>>;
    struct Case {
        const char* key;
        const char* value;
        const char* text;  // the amount text
        std::function<void()> check;
    };
    // Each row starts from 2 spins and level 12. The -3 free spins add 3, making 5. A Level of 0
    // adds 10 levels, giving 22, while SetLevel 5 does not lower the level from 12. Material is
    // split over four counts: 130 gives one each of the middle two, 260 gives ten of the first and
    // one of the last.
    const Case cases[] = {
        {"FreeSpin", "-3", "+-3",
         [&] {
             EXPECT_EQ(SecurePlayerPrefs::GetInt("SpinTheWheel_SpinCount", 0), 5);
             EXPECT_EQ(treasures.reloads, std::vector<bool>{false}) << "the daily wheel reloads";
         }},
        // The header, the statistic and the quests hear the new level and the levels gained.
        {"Level", "0", "+0",
         [&] {
             EXPECT_EQ(account->Level(), 22);
             EXPECT_EQ(treasures.levels, (Levels{{22, 10}}));
         }},
        {"SetLevel", "5", "Level set to 5",
         [&] {
             EXPECT_EQ(account->Level(), 12);
             EXPECT_EQ(treasures.levels, (Levels{{12, 12}}));
         }},
        {"Material", "130", "X130",
         [] {
             EXPECT_EQ(UpgradeMaterials::OwnedUpgradeMaterials(), (std::vector<int>{0, 1, 1, 0}));
         }},
        {"Material", "260", "X260",
         [] {
             EXPECT_EQ(UpgradeMaterials::OwnedUpgradeMaterials(), (std::vector<int>{10, 0, 0, 1}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        account->SetLevel(12);
        // Cleared after SetLevel, so a report caused by that preparation is not taken for one from
        // the claim.
        treasures.levels.clear();
        SecurePlayerPrefs::SetInt("SpinTheWheel_SpinCount", 2);
        SecurePlayerPrefs::SetString("OwnedUpgradeMaterial", "");
        // Loads the counts again from the saved text, so that materials from one row are not added
        // to the next.
        UpgradeMaterials::LoadOwnedMaterial();
        PushNotificationRewardManager::GiveReward(c.key, c.value);
        // The newest gift is at the back. The id is copied because the claim removes the entry
        // that holds it.
        const std::string id = PushNotificationRewardManager::RewardData->back().UniqueIdentifier;
        EXPECT_EQ(PushNotificationRewardManager::GetValue(c.key, c.value), c.text);
        bool done = false;
        ASSERT_TRUE(
            PushNotificationRewardManager::Claim(*catalogue_, id, {}, [&] { done = true; }));
        // No frame has run since the claim, so these kinds must complete before Claim returns.
        EXPECT_TRUE(done);
        c.check();
        EXPECT_TRUE(PushNotificationRewardManager::RewardData->empty());
    }

    // Each gift leaves the list in the save that pays it: a game killed before the completion
    // (a second later on real time for gold, after the treasure room for a chest) restarts
    // with it paid and gone.
    const int gold = account->HardCurrency();
    const int gems = account->IAPCurrency();
    // From here the installed treasures refuse chests, so the chest claim starts but its
    // completion never comes.
    treasures.roomTakes = false;
    int completed = 0;
    for (const char* key : {"Gold", "Gems", "Chest_Normal"})
        PushNotificationRewardManager::GiveReward(key, "2");
    engine::Time::SetTimeScale(0.0f);
    // Loops over a copy, since each claim takes its gift out of the list being walked.
    for (const auto& reward : std::vector(*PushNotificationRewardManager::RewardData))
        ASSERT_TRUE(PushNotificationRewardManager::Claim(*catalogue_, reward.UniqueIdentifier, {},
                                                         [&] { ++completed; }));
    EXPECT_EQ(completed, 0);
    NewRun();
    PushNotificationRewardManager::Load();
    EXPECT_TRUE(Keys().empty());
    // Read from the saved preferences and not through `account`, which was fetched in the run
    // before the restart.
    EXPECT_EQ(SecurePlayerPrefs::GetInt("HardCurrency", 0), gold + 2);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("IAPCurrency", 0), gems + 2);
    Frames(12);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(completed, 2) << "gold and gems complete on real time; the busy room never does";
}

// The ids already taken must outlast 600 newer ones; a short memory of recent ids would let
// "first" pay again.
TEST_F(PushTest, AMessageDeliveredAgainAfterManyOthersPaysNothing) {
    PushNotificationRewardManager::Instance();
    messaging_->Deliver(Message({{"Gold", "10"}}, "first"));
    for (int i = 0; i < 600; ++i)
        messaging_->Deliver(Message({{"Gold", "10"}}, "other-" + std::to_string(i)));
    // Empties the list and saves it, so a gift found at the end can only have come from the
    // repeated message.
    PushNotificationRewardManager::RewardData->clear();
    PushNotificationRewardManager::Save();
    messaging_->Deliver(Message({{"Gold", "10"}}, "first"));
    EXPECT_TRUE(Keys().empty());
}

// Checks the names shown for chests and products, then that the chest actually opened follows the
// same fallback.
TEST_F(PushTest, AChestOfNoKnownIdIsAFreeNormalChestAndAProductShowsItsTitle) {
    GiftTreasures& treasures = InstallGiftTreasures();
    treasures.known = {"Golden"};
    providers::Provider<IShop>::Install(
        std::make_unique<TitledShop>(std::map<std::string, std::string>{{"gem", "Gem Pack"}}));
    const PushReward& chest = *catalogue_->GetReward("Chest");
    const std::string chestWord =
        engine::LocalizationManager::GetTranslation("TreasureChest/Chest");
    // With no chest id the name is that of the free chest; a known id is put in front of the
    // translated word for a chest.
    EXPECT_EQ(PushNotificationRewardManager::GetName(chest, ""),
              engine::LocalizationManager::GetTranslation("IAP Screen/FreeChest"));
    EXPECT_EQ(PushNotificationRewardManager::GetName(chest, "Golden"), "Golden " + chestWord);
    EXPECT_EQ(PushNotificationRewardManager::GetName(*catalogue_->GetReward("IAP"), "gem"),
              "Gem Pack");
    EXPECT_EQ(PushNotificationRewardManager::GetName(*catalogue_->GetReward("IAP"), "none"), "");

    // A bare "Chest" and the unknown id both open as "Normal", and only "Golden" keeps its name.
    // The amount of 3 is passed on unchanged each time.
    for (const char* key : {"Chest", "Chest_Unknown", "Chest_Golden"}) {
        PushNotificationRewardManager::GiveReward(key, "3");
        const std::string id = PushNotificationRewardManager::RewardData->back().UniqueIdentifier;
        // The completion callback is left empty, which Claim must accept although the room
        // finishes at once.
        ASSERT_TRUE(PushNotificationRewardManager::Claim(*catalogue_, id, {}, {}));
    }
    EXPECT_EQ(treasures.opened, (std::vector<std::pair<std::string, int>>{
                                    {"Normal", 3}, {"Normal", 3}, {"Golden", 3}}));
    EXPECT_TRUE(PushNotificationRewardManager::RewardData->empty());
}

}  // namespace
}  // namespace liveops_test::push_rewards_test
