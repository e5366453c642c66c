// The treasure room's presentation (the game's room scene, reached through its gateway) and the
// battle-end chest screen with its slots (the game's menu template).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/prefabs/Chests/ChestMenus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/chests/Cardfx.h"
#include "game/economy/chests/ClaimTreasureUI.h"
#include "game/economy/chests/OpenTreasureAnimation.h"
#include "game/economy/chests/TreasureInventoryUI.h"
#include "game/economy/chests/TreasureMenuButton.h"
#include "game/economy/chests/TreasureNotificationUI.h"
#include "game/liveops/push/PushNotification.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/time/ProtectedTime.h"
#include "tests/game/economy/RewardsFixture.h"

namespace treasure_room_test {
namespace {

using Quorvale::MiniGames::Treasury::TreasureScreen;

// Base fixture for the room and, through its subclasses, for the chest menus, so this SetUp runs
// before theirs. Show starts a presentation and returns the room at time 0; the tests then step
// frames by hand and read the cards through Dealt and Open, which makes every time in them
// relative to the moment Show returned.
class TreasureRoomTest : public economy_test::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        // Cleared before the loader is made and gets its first frames; the tests that finish a
        // chest press CloseButton themselves and count the callback afterwards.
        closeRoom = false;
        MakeLoader();
        Frames(0.2f);
    }

    // The gold items keep their default values, as the tests look at how many items a chest holds
    // and not at what they pay. With contents 0 the reward list stays empty, which is the case of
    // a chest without cards.
    static TreasureReward Chest(const char* id, int contents) {
        TreasureReward reward;
        reward.TreasureInfo.TreasureChestId = id;
        for (int i = 0; i < contents; ++i) {
            auto gold = std::make_shared<Quorvale::MiniGames::Treasury::GoldTreasure>();
            reward.Rewards.push_back(gold);
        }
        return reward;
    }
    // Hands the chests to the room and waits until it shows the first: time 0 of its timeline.
    OpenTreasureAnimation* Show(std::vector<TreasureReward> chests, int& done) {
        // The counter stays in use after this method returns: it goes up when the last chest is
        // closed, so the caller's variable has to live until then.
        TreasureSceneLoaderUI::OpenTreasure(chests, Counting(done));
        // Waits at most 100 frames of 0.01 s, about one second. If the room has not begun by then
        // the result is null, which is why the callers assert on it before they touch the room.
        for (int i = 0; i < 100; ++i) {
            OpenTreasureAnimation* room = OpenTreasureAnimation::Instance();
            // Tested before the frame is advanced, so no time passes between seeing the room
            // present and returning it. The timeline checks, which leave 0.05 s on either side of
            // an event, depend on that.
            if (room && room->Presenting()) return room;
            engine::Engine::Frame(0.01f);
        }
        return nullptr;
    }
    // activeInHierarchy also takes in the parents: a button whose own flag is on still counts as
    // hidden under an inactive panel. An unset reference counts as hidden too.
    static bool Shown(const engine::Ref<Quorvale::UI::UIButton>& b) {
        return b && b->gameObject()->activeInHierarchy();
    }
    // Uses the card object's own flag, so the count does not depend on whether a parent is active.
    // Cards exist from the start of the chest and are switched on one by one as they are dealt.
    static int Dealt(OpenTreasureAnimation& room) {
        int n = 0;
        for (const auto& c : room.Cards()) n += c.Cardfx->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    static int Open(OpenTreasureAnimation& room) {
        int n = 0;
        for (const auto& c : room.Cards()) n += c.Cardfx->IsOpen() ? 1 : 0;
        return n;
    }
};

TEST_F(TreasureRoomTest, TheTimelineDropsTheChestDealsTheCardsAndOffersOpenAll) {
    int done = 0;
    OpenTreasureAnimation* room = Show({Chest("Rare", 3)}, done);
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->Cards().size(), 3u);
    ASSERT_NE(room->TreasureModel(), nullptr);
    // Times from the start of the chest (defaults): drop at 0.5 s, cards from 2 s 0.3 s apart,
    // the open-all button at 3 x 0.3 + 5 s.
    struct Step {
        float at;
        bool chest;
        int dealt;
        bool openAll;
    };
    // Samples lie 0.05 s before and after the events. For three cards these come at 2.0, 2.3 and
    // 2.6 s. The open-all delay of 3 x 0.3 + 5 = 5.9 s runs from the first card at 2 s, so the
    // button is still hidden at 7.85 s and shown at 7.95 s.
    const Step steps[] = {
        {0.45f, false, 0, false}, {0.55f, true, 0, false}, {1.95f, true, 0, false},
        {2.05f, true, 1, false},  {2.35f, true, 2, false}, {2.65f, true, 3, false},
        {7.85f, true, 3, false},  {7.95f, true, 3, true},
    };
    float t = 0;
    for (const Step& s : steps) {
        // t is a sum of 0.01f steps and drifts a little from the exact decimal. The margin of 1e-4
        // keeps a sum that lands just under s.at from costing one frame more, which would shift
        // the later samples.
        while (t < s.at - 1e-4f) {
            engine::Engine::Frame(0.01f);
            t += 0.01f;
        }
        EXPECT_EQ(room->TreasureModel()->activeSelf(), s.chest) << s.at;
        EXPECT_EQ(Dealt(*room), s.dealt) << s.at;
        EXPECT_EQ(Shown(room->OpenAllCardsButton), s.openAll) << s.at;
        // No card is opened in this test, so the close button has to stay hidden at every sample,
        // even after open-all is offered.
        EXPECT_FALSE(Shown(room->CloseButton)) << s.at;
    }
    EXPECT_EQ(room->CurrentTreasureId(), "Rare");
    EXPECT_EQ(done, 0) << "the room waits for the player";
}

TEST_F(TreasureRoomTest, ThePreviewDealsFourBlankCardsOfTheDefaultChest) {
    int done = 0;
    OpenTreasureAnimation* room = Show({Chest("Rare", 2)}, done);
    ASSERT_NE(room, nullptr);
    // The preview takes over the room that already shows a real chest: its two cards give way to
    // four, and the chest id becomes empty.
    room->Debug_PlayOpenTreasure();
    EXPECT_EQ(room->Cards().size(), 4u);
    EXPECT_TRUE(room->CurrentTreasureId().empty());
    ASSERT_NE(room->TreasureModel(), nullptr);
    // The fourth card is dealt at 2 + 3 x 0.3 = 2.9 s, so 3.5 s is enough for the whole deal.
    Frames(3.5f);
    EXPECT_EQ(Dealt(*room), 4) << "the timeline runs as for a real chest";
    EXPECT_NE(engine::Object::FindObjectOfType<engine::EventSystem>(), nullptr);
}

TEST_F(TreasureRoomTest, CardsOpenByTapsOrAllAtOnceAndEachOpensOnce) {
    struct Case {
        const char* name;
        int tapped;  // cards tapped before open-all (all: no open-all)
        bool openAll;
        float closeAfter;  // s after the last action
    };
    // With one card tapped, two are left and flip at 0 and 0.3 s, so the close button is due at
    // 0.3 + 0.3 = 0.6 s. With none tapped the flips come at 0, 0.3 and 0.6 s, which gives 0.9 s.
    const Case cases[] = {
        {"every card tapped", 3, false, 0.3f},
        // Open-all flips the closed cards 0.3 s apart; the last flip shows the close button
        // 0.3 s later, before open-all's own n x 0.3 + 1 s.
        {"one tapped, then open-all", 1, true, 0.6f},
        {"open-all only", 0, true, 0.9f},
    };
    for (const Case& c : cases) {
        int done = 0;
        OpenTreasureAnimation* room = Show({Chest("Normal", 3)}, done);
        ASSERT_NE(room, nullptr) << c.name;
        // The third card is dealt at 2.6 s, so at 2.8 s all three are on the table, while the
        // timeline's own open-all button is still about five seconds away.
        Frames(2.8f, 0.05f);
        int opened = 0;
        // The listeners write to a counter that lives for one pass of the loop. The room is closed
        // at the end of the pass, before the next chest is shown.
        for (const auto& card : room->Cards()) card.Cardfx->OnCardOpen.Add([&] { ++opened; });
        for (int i = 0; i < c.tapped; ++i) {
            room->Cards()[static_cast<std::size_t>(i)].Cardfx->CardButton->onClick.Invoke();
            // The second click falls on a card that is already open. It must not raise OnCardOpen
            // again, or the count below would exceed 3.
            room->Cards()[static_cast<std::size_t>(i)].Cardfx->CardButton->onClick.Invoke();
        }
        if (c.openAll) room->OpenAllCards();
        // Looks 0.1 s before and 0.1 s after the expected time, so a button that comes too early
        // fails as well as one that comes too late.
        Frames(c.closeAfter - 0.1f, 0.05f);
        EXPECT_FALSE(Shown(room->CloseButton)) << c.name;
        Frames(0.2f, 0.05f);
        EXPECT_TRUE(Shown(room->CloseButton)) << c.name;
        EXPECT_EQ(opened, 3) << c.name << ": each card once";
        EXPECT_EQ(Open(*room), 3) << c.name;
        // Adds up to more than 9 s since the chest appeared, well past the 7.9 s at which an
        // untouched timeline would offer open-all. A timer left running after the cards were
        // opened would show the button here.
        Frames(6.0f, 0.1f);
        EXPECT_FALSE(Shown(room->OpenAllCardsButton)) << c.name << ": its appearance cancelled";
        room->CloseButton->onClick.Invoke();
        // Gives the room time to finish and call back before done is read and the next case hands
        // over its own chest.
        Frames(1.0f);
        EXPECT_EQ(done, 1) << c.name;
    }
}

TEST_F(TreasureRoomTest, AnEmptyChestClosesOnlyAfterOpenAll) {
    int done = 0;
    OpenTreasureAnimation* room = Show({Chest("Epic", 0)}, done);
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->Cards().empty());
    // An empty chest has no last flip to bring up the close button, so waiting alone changes
    // nothing. What remains is open-all's own delay of 0 x 0.3 + 1 = 1 s, sampled below at 0.9 and
    // 1.1 s.
    Frames(4.0f, 0.05f);
    EXPECT_FALSE(Shown(room->CloseButton));
    room->OpenAllCards();
    Frames(0.9f, 0.05f);
    EXPECT_FALSE(Shown(room->CloseButton));
    Frames(0.2f, 0.05f);
    EXPECT_TRUE(Shown(room->CloseButton)) << "1 s after open-all";
}

TEST_F(TreasureRoomTest, ASequenceReportsEachChestAndCallsBackOnce) {
    std::vector<std::string> seen;
    std::vector<std::size_t> contents;
    // The event is static and outlives this test, while the listener refers to local vectors. It
    // is registered under this, so that RemoveAll(this) can take it off before those vectors go.
    OpenTreasureAnimation::OnOpenComplete().Add(this,
                                                [&](const std::string& id, const auto& items) {
                                                    seen.push_back(id);
                                                    contents.push_back(items.size());
                                                });
    int done = 0;
    OpenTreasureAnimation* room =
        Show({Chest("Normal", 1), Chest("rare", 2), Chest("Epic", 3)}, done);
    ASSERT_NE(room, nullptr);
    for (std::size_t i = 0; i < 3; ++i) {
        // No frame runs between the close click at the end of one pass and this check, so the next
        // chest has to start inside the click itself.
        ASSERT_TRUE(room->Presenting()) << i;
        EXPECT_EQ(room->Cards().size(), i + 1);
        // Covers the longest deal of the sequence: the third chest's last card comes at 2.6 s.
        Frames(3.0f, 0.05f);
        for (const auto& card : room->Cards()) card.Cardfx->OnOpenCard();
        // Longer than the 0.3 s between the last flip and the close button.
        Frames(0.5f, 0.05f);
        ASSERT_TRUE(Shown(room->CloseButton)) << "after the last card of chest " << i;
        // The callback belongs to the whole sequence. Before the close click it still has to be 0,
        // even on the last chest.
        EXPECT_EQ(done, 0);
        room->CloseButton->onClick.Invoke();
    }
    Frames(1.0f);
    OpenTreasureAnimation::OnOpenComplete().RemoveAll(this);
    // The second chest was handed in as "rare" and is reported as \"Rare\": listeners get the
    // catalogue's spelling of the id, not the caller's.
    EXPECT_EQ(seen, (std::vector<std::string>{"Normal", "Rare", "Epic"}));
    EXPECT_EQ(contents, (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_EQ(done, 1);
    // The three chests share one visit to the room, so its scene is unloaded once and not after
    // every chest.
    EXPECT_EQ(unloaded, 1);
}

// ---- the battle-end chest screen ----

class ClaimScreenTest : public TreasureRoomTest {
protected:
    void SetUp() override {
        TreasureRoomTest::SetUp();
        // Both values feed the expectations further down. The wait of 3600 s sets the gem prices
        // and the length of the countdown, and the Gems type is what the slot and timer tests rely
        // on, so a change here moves their numbers.
        db->GlobalTreasuryItems->TreasureChest[1].WaitTime = 3600;  // "Rare"
        db->GlobalTreasuryItems->TreasureChest[1].UnlockType = ::UnlockType::Gems;
        // Load hands out the list itself and not a copy. Clearing it empties the saved chests, so
        // a test starts with four free slots unless it calls Save.
        TreasureCatalogue(*db->GlobalTreasuryItems).Load().clear();
    }
    // The frames let the new screen start up and read the saved chests, so a test that needs
    // records has to call Save first. The caller owns the screen and destroys it before making the
    // next one in the same test.
    TreasureScreen* MakeScreen() {
        engine::GameObject* go = engine::Object::Instantiate(
            engine::Templates::Find(content::ChestMenus::kClaimTreasure));
        Frames(0.1f);
        return go->GetComponent<TreasureScreen>();
    }
    // Replaces the whole list of saved chests; nothing is appended. The records are moved into the
    // list that Load returns and then written with Save.
    static void Save(std::vector<TreasureInfoSaveData> records) {
        TreasureCatalogue chests(*Database::Instance()->GlobalTreasuryItems);
        chests.Load() = std::move(records);
        chests.Save();
    }
    // Ticks of 100 ns, 10,000,000 to the second. A record's RemainingTime is on this scale and
    // holds the moment the wait ends, not a length of time.
    static std::int64_t Now() { return Quorvale::TimeTools::ProtectedTime::GetUTCTime().Ticks(); }
};

TEST_F(ClaimScreenTest, FourFullSlotsDisableTheClaim) {
    // Tests both sides of the limit: with three records the claim is still possible, with four the
    // button is off and the full notice is on. The records are blank, since their number is what
    // counts here.
    for (int saved : {3, 4}) {
        Save(std::vector<TreasureInfoSaveData>(static_cast<std::size_t>(saved)));
        TreasureScreen* screen = MakeScreen();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->SlotItems.size(), 4u);
        EXPECT_EQ(screen->ClaimButton->Interactable(), saved < 4) << saved;
        EXPECT_EQ(screen->SlotsFull->activeSelf(), saved == 4) << saved;
        engine::Object::DestroyImmediate(screen->gameObject());
    }
}

TEST_F(ClaimScreenTest, SlotTextsShowLockedCountdownAndGemPrices) {
    struct Case {
        const char* name;
        bool unlocking;
        std::int64_t leftSeconds;  // -1: no timer
        const char* text;          // prefix of the bottom text
        const char* gems;
    };
    // The price follows the time left: 10 gems for the whole 3600 s, and 7 for 2400 s, where an
    // exact share would be 6.67. The 26 hour case reads \"02:\" because whole days are left out of
    // the hours; its extra 30 s keep the minutes at 00 while the screen starts up.
    const Case cases[] = {
        {"locked, whole wait", false, -1, "Locked", "10"},
        {"20 minutes in", true, 2400, "00:", "7"},
        {"26 hours left", true, 26 * 3600 + 30, "02:00:", nullptr},
        {"ready", true, -1, "Ready", nullptr},
    };
    for (const Case& c : cases) {
        TreasureInfoSaveData record;
        record.TreasureChestId = "Rare";
        record.Unlocking = c.unlocking;
        // -1 means that no timer runs. Together with Unlocking it separates two states: false with
        // -1 is a locked chest, true with -1 is one that is ready to open.
        record.RemainingTime = c.leftSeconds < 0 ? -1 : Now() + c.leftSeconds * 10'000'000;
        Save({record});
        TreasureScreen* screen = MakeScreen();
        auto* slot = screen->SlotItems[0].Get();
        const std::string text = slot->TimerText->text();
        // rfind with position 0 can match at the very start and nowhere else, so this is a prefix
        // test. The seconds are left out of the expectation because the clock goes on while the
        // screen is made.
        EXPECT_EQ(text.rfind(c.text, 0), 0u) << c.name << ": " << text;
        // A null price means the case makes no statement about the gem button; it does not mean
        // the button must be hidden.
        if (c.gems) {
            EXPECT_TRUE(slot->GemUnlockButton->gameObject()->activeSelf()) << c.name;
            EXPECT_EQ(slot->GemUnlockButton->Text()->text(), c.gems) << c.name;
        }
        engine::Object::DestroyImmediate(screen->gameObject());
    }
}

TEST_F(ClaimScreenTest, AClaimStoresTheOfferOnceAndAnOpenedOfferIsGone) {
    TreasureScreen* screen = MakeScreen();
    ASSERT_NE(screen->CurrentTreasure(), nullptr);
    TreasureCatalogue chests(*db->GlobalTreasuryItems);
    screen->ClaimButton->onClick.Invoke();
    screen->ClaimButton->onClick.Invoke();
    // The direct call goes past the button, so the button being disabled is not enough:
    // OnClaimButton itself has to notice that the offer is gone.
    screen->OnClaimButton();
    EXPECT_EQ(chests.Load().size(), 1u) << "one record for one offer";
    EXPECT_EQ(screen->CurrentTreasure(), nullptr);
    EXPECT_FALSE(screen->ClaimButton->Interactable());
    engine::Object::DestroyImmediate(screen->gameObject());

    // An offer unlocked and opened is granted once and never reaches the slots.
    screen = MakeScreen();
    const int cards = Cards();
    // The offer is unlocked without being claimed, so opening it grants the contents straight away
    // and leaves the saved list with the one record from the first half.
    screen->UnlockTreasure(screen->CurrentTreasure(), true, true);
    EXPECT_TRUE(screen->OpenButton->gameObject()->activeSelf()) << "open shows once unlocked";
    screen->OnOpenUnclaimed();
    // The second open and the late claim both meet an offer that is already used up. Neither may
    // bring it back or store it.
    screen->OnOpenUnclaimed();
    screen->OnClaimButton();
    EXPECT_EQ(screen->CurrentTreasure(), nullptr);
    EXPECT_GT(Cards(), cards) << "granted";
    EXPECT_EQ(chests.Load().size(), 1u) << "the opened offer is not stored";
}

}  // namespace

// ---- the chest inventory ----

namespace {

using Quorvale::MiniGames::Treasury::TreasureInventoryUI;
using Quorvale::MiniGames::Treasury::TreasureState;
using Quorvale::Notification::PushNotification;

// Builds on the claim fixture because the inventory shows the same saved chests and needs the same
// Rare settings: an hour of waiting, unlocked with gems.
class InventoryTest : public ClaimScreenTest {
protected:
    TreasureInventoryUI* MakeInventory() {
        engine::GameObject* go =
            engine::Object::Instantiate(engine::Templates::Find(content::ChestMenus::kInventory));
        Frames(0.1f);
        return go->GetComponent<TreasureInventoryUI>();
    }
    static TreasureInfoSaveData Record(const char* id, bool unlocking, std::int64_t leftSeconds) {
        TreasureInfoSaveData r;
        r.TreasureChestId = id;
        r.Unlocking = unlocking;
        r.RemainingTime = leftSeconds < 0 ? -1 : Now() + leftSeconds * 10'000'000;
        return r;
    }
};

TEST_F(InventoryTest, TheCarouselHasAPlaceForEverySlotAndTurnsTheShortWay) {
    struct Turn {
        int from, to, places, steps;
    };
    // The sign is the direction. From 3 to 0 among five places it is 2 forward against 3 back,
    // hence 2; from 0 to 3 it is 3 against 2, hence -2. When both ways are equal, as from 0 to 2
    // of four, the turn goes forward.
    const Turn turns[] = {{3, 0, 5, 2}, {0, 3, 5, -2}, {0, 2, 4, 2}, {1, 0, 4, -1}, {3, 0, 4, 1}};
    for (const Turn& t : turns)
        EXPECT_EQ(TreasureInventoryUI::StepsTo(t.from, t.to, t.places), t.steps)
            << t.from << " to " << t.to << " of " << t.places;

    // Two chests (one saved as "rare": ids ignore case) in four places; the rest are empty.
    Save({Record("Normal", false, -1), Record("rare", false, -1)});
    TreasureInventoryUI* screen = MakeInventory();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Positions(), 4);
    EXPECT_EQ(screen->GetTreasureItemsIndex(0), 0);
    EXPECT_EQ(screen->GetTreasureItemsIndex(1), 1) << "the kind is found without regard to case";
    EXPECT_EQ(screen->GetTreasureItemsIndex(2), -1);
    EXPECT_EQ(screen->GetTreasureItemsIndex(3), -1);
    EXPECT_EQ(screen->State(), TreasureState::CanUnlock);
    screen->ShowTreasure(1);
    Frames(1.5f);
    EXPECT_EQ(screen->CurrentIndex(), 1);
    screen->OnNextClick();
    Frames(1.5f);
    EXPECT_EQ(screen->CurrentIndex(), 2);
    EXPECT_EQ(screen->State(), TreasureState::None);
    EXPECT_TRUE(screen->BuyChests->gameObject()->activeSelf()) << "an empty place offers chests";
    // ShowTreasure goes to a saved chest, and with two chests index 3 names none. OnNextClick
    // differs, as it may stop on an empty place and has just done so, so the carousel stays at 2.
    screen->ShowTreasure(3);  // beyond the slot chests: nothing
    Frames(1.5f);
    EXPECT_EQ(screen->CurrentIndex(), 2);
}

TEST_F(InventoryTest, TheTimerShowsTheTimeLeftAndAnHourCutMovesOnlyThisChestsNotification) {
    // 9000 s are two and a half hours, so the timer starts with \"02:\" and the price is 2.5 x 10
    // = 25 gems.
    Save({Record("Rare", true, 9000)});
    // Carries the treasure icon on purpose: a search by icon would find this one too, so the
    // chest's notification has to be told apart by something else.
    const int other = PushNotification::ScheduleLocalNotification(
        "Another feature", engine::TimeSpan::FromSeconds(7200),
        Quorvale::Notification::IconType::TreasureIcon, true);
    TreasureInventoryUI* screen = MakeInventory();
    ASSERT_EQ(screen->State(), TreasureState::Unlocking);
    EXPECT_EQ(screen->TimerButton->Text()->text().rfind("02:", 0), 0u)
        << screen->TimerButton->Text()->text();
    EXPECT_EQ(screen->InstantUnlockButton->Text()->text(), "25");
    EXPECT_TRUE(screen->ReduceTime->gameObject()->activeSelf()) << "a gem chest's timer";

    // One cut takes 3600 s off: 9000 - 3600 = 5400 s, an hour and a half, so the timer now starts
    // with \"01:\".
    screen->OnReduceTime();
    Frames(0.1f);
    EXPECT_EQ(screen->TimerButton->Text()->text().rfind("01:", 0), 0u);
    bool otherKept = false;
    for (const auto& n : PushNotification::Saved()) otherKept |= n.Id == other;
    EXPECT_TRUE(otherKept) << "another feature's notification stays scheduled";

    // With 40 minutes left the cut passes the end: the slot reads ready on the next frame.
    TreasureCatalogue chests(*db->GlobalTreasuryItems);
    // Changes the record while the screen is open. 2400 - 3600 is below zero, and the record must
    // then hold -1, the mark for ready, and not a moment in the past.
    chests.Load()[0].RemainingTime = Now() + 2400LL * 10'000'000;
    chests.Save();
    screen->OnReduceTime();
    Frames(0.1f);
    EXPECT_EQ(chests.Saved()[0].RemainingTime, -1) << "marked ready";
}

}  // namespace

namespace {

using Quorvale::MiniGames::Treasury::TreasureNotificationUI;

TEST_F(InventoryTest, TheBadgeCountsTheChestsAndSparklesOncePerTwoTrustedHours) {
    Save({Record("Normal", false, -1), Record("Rare", true, 600)});
    engine::GameObject* go = engine::GameObject::Create("Badge");
    // The object stays inactive until the count, the text and the icon are assigned, so the badge
    // is first enabled with its parts in place.
    go->SetActive(false);
    go->AddComponent<engine::RectTransform>();
    auto* badge = go->AddComponent<TreasureNotificationUI>();
    badge->NotificationObject = engine::GameObject::Create("Count", go->transform());
    badge->NotificationText =
        engine::GameObject::Create("Text", badge->NotificationObject->transform())
            ->AddComponent<engine::Text>();
    badge->Icon =
        engine::GameObject::Create("Icon", go->transform())->AddComponent<engine::Image>();
    go->SetActive(true);
    ASSERT_NE(badge->BlingIcon(), nullptr);
    // Counts both records, the locked one and the one whose timer runs.
    EXPECT_EQ(badge->NotificationText->text(), "2");
    EXPECT_TRUE(badge->NotificationObject->activeSelf());
    bool sparkled = false;
    for (float t = 0; t < 9.8f; t += 0.1f) {
        engine::Engine::Frame(0.1f);
        // Collected over every frame, so that a short sparkle which has ended by the time of the
        // check is noticed as well.
        sparkled |= badge->BlingIcon()->gameObject()->activeSelf();
    }
    EXPECT_FALSE(sparkled) << "not before 10 s";
    Frames(0.4f);
    EXPECT_TRUE(badge->BlingIcon()->gameObject()->activeSelf()) << "a locked chest sparkles";
    Frames(3.5f);
    EXPECT_FALSE(badge->BlingIcon()->gameObject()->activeSelf());

    // Enabled again within two trusted hours: no sparkle.
    go->SetActive(false);
    go->SetActive(true);
    sparkled = false;
    // Runs past the 10 s after which the first sparkle came, so a badge that merely restarted its
    // delay on enabling would be caught.
    for (float t = 0; t < 12.0f; t += 0.1f) {
        engine::Engine::Frame(0.1f);
        sparkled |= badge->BlingIcon()->gameObject()->activeSelf();
    }
    EXPECT_FALSE(sparkled);
}

}  // namespace

// ---- the chest menus' button ----

namespace {

using Quorvale::MiniGames::Treasury::TreasureMenuButton;

TEST_F(InventoryTest, TheChestButtonOpensItsMenuOrOnAFirmPressTheOtherAndClosesEither) {
    auto* menus = engine::GameObject::Create("Menus")->AddComponent<Quorvale::UI::MenuManager>();
    // The order matters later: Menus[1] is the short menu, the one a firm press opens.
    for (const char* id : {"Chests", "ChestsShort"}) {
        auto record = std::make_shared<Quorvale::UI::MenuInfo>();
        record->Id = id;
        record->Name = id;
        record->MenuRect = engine::GameObject::Create(id, menus->transform());
        record->MenuRect->SetActive(false);
        menus->Menus.push_back(record);
    }
    Frames(0.1f);
    engine::GameObject* go = engine::GameObject::Create("ChestsButton");
    go->SetActive(false);
    go->AddComponent<Quorvale::UI::UIButton>();
    auto* button = go->AddComponent<TreasureMenuButton>();
    button->MenuId = "Chests";
    button->_menuToOpenOnForcePress = "ChestsShort";
    go->SetActive(true);
    EXPECT_EQ(button->MenuToOpenOnRegularPress(), "Chests");

    struct Case {
        TreasureMenuButton::ForcePress press;
        const char* opens;
    };
    // The presses alternate between the two menus, so each step has to change the menu in front
    // and cannot pass on what the previous one left open. Light and Hard lead to the same menu.
    for (const Case& c : {Case{TreasureMenuButton::ForcePress::Hard, "ChestsShort"},
                          Case{TreasureMenuButton::ForcePress::None, "Chests"},
                          Case{TreasureMenuButton::ForcePress::Light, "ChestsShort"}}) {
        button->OnForceTouch(c.press);
        Frames(0.1f);
        EXPECT_EQ(menus->CurrentMenuName(), c.opens) << static_cast<int>(c.press);
    }

    // As a close button it closes the firm press's menu when that one is in front.
    button->Type = TreasureMenuButton::ButtonType::CloseMenu;
    // The last press was Light, so the short menu is in front while MenuId names the other one.
    // The click must close what is in front and not just look for MenuId.
    button->MenuId = "Chests";
    go->GetComponent<Quorvale::UI::UIButton>()->onClick.Invoke();
    Frames(0.1f);
    EXPECT_NE(menus->CurrentMenuName(), "ChestsShort");
    EXPECT_FALSE(menus->Menus[1]->MenuRect->activeSelf()) << "the short menu is closed";
}

}  // namespace
}  // namespace treasure_room_test
