/*
 * Drives the notification log through its whole cycle with a panel and row template built in code.
 * Notifications are added through static calls that work with or without a panel; enabling a panel
 * turns the waiting ones into rows and pop-ups. Two id lists, one for shown pop-ups and one for
 * pressed rows, live outside the panel and are kept in the save store, so the tests close and
 * reopen panels and reboot to see what survives. The fixture records the reported counts and
 * pop-up durations, which most assertions read after a call or after stepping frames.
 */
#include "game/presentation/text/NotificationLogUI.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/text/NewLocationNotificationsEvent.h"
#include "game/presentation/text/NotificationGlowIcon.h"
#include "game/quests/LogUIWindow.h"
#include "game/quests/QuestLogUI.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "tests/game/profile/save/SaveFixture.h"

namespace notification_log_test {
namespace {

using Quorvale::UI::LogUIWindow;
using Quorvale::UI::NotificationBase;
using Quorvale::UI::NotificationGlowIcon;
using Quorvale::UI::NotificationItem;
using Quorvale::UI::NotificationLogUI;
using Quorvale::UI::QuestLogUI;

// Builds a named child that already has a RectTransform, so the helpers can add a text, image or
// button to it directly.
engine::GameObject* Child(const char* name, engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
    go->AddComponent<engine::RectTransform>();
    return go;
}

// Quests that say a new main quest is available.
class NewMainQuest : public Quorvale::UI::IQuestAvailability {
public:
    // With the main quest available and the story quest not, a quest pop-up in the test can come
    // from the main-quest check alone.
    bool CheckMainQuest() override { return true; }
    bool CheckStoryQuest() override { return false; }
};

// The log over the save store of a fresh profile: a quest-log object carrying the log panel,
// its pop-up and detail window, and the log button's badge. Frames are a tenth of a second.
class NotificationLogTest : public save_test::SaveTest {
protected:
    void SetUp() override {
        save_test::SaveTest::SetUp();
        // Clearing the preferences also removes the stored UpdateLog version, so each test decides
        // for itself whether the what's-new row starts as new.
        engine::PlayerPrefs::DeleteAll();
        // The templates have to be registered before MakePanel looks them up by name.
        engine::Templates::Register("Tests/NotificationRow", BuildRow);
        engine::Templates::Register("Tests/WhatsNewPage", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
        });
        // Both recorders are added before any panel exists, so reports made while a panel is being
        // enabled are caught too.
        NotificationLogUI::SetNotificationCount.Add(this,
                                                    [this](int count) { counts.push_back(count); });
        NotificationLogUI::OnNotification.Add(this,
                                              [this](float seconds) { popUps.push_back(seconds); });
        MakeBadge();
    }
    void TearDown() override {
        engine::Templates::Unregister("Tests/NotificationRow");
        engine::Templates::Unregister("Tests/WhatsNewPage");
        save_test::SaveTest::TearDown();
    }

    // Fills in by hand the references that a row needs from its template. A part added to the row
    // must be wired here as well, or the tests run with it unset.
    static void BuildRow(engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        auto* row = root.AddComponent<NotificationItem>();
        row->NotificationTitleText = Child("Title", &root)->AddComponent<engine::Text>();
        row->NotificationIconImage = Child("Icon", &root)->AddComponent<engine::Image>();
        engine::GameObject* foldOut = Child("FoldOut", &root);
        // The detail text sits under this object, so switching the one object shows or hides the
        // whole fold-out.
        row->foldOutObject = foldOut;
        row->NotificationFoldOutText = Child("Text", foldOut)->AddComponent<engine::Text>();
        engine::GameObject* action = Child("Action", &root);
        auto* button = action->AddComponent<Quorvale::UI::UIButton>();
        button->text = Child("Label", action)->AddComponent<engine::Text>();
        row->Button = button;
        row->Arrow = Child("Arrow", &root)->transform();
        row->newIcon = Child("New", &root);
    }

    void MakeBadge() {
        engine::GameObject* go = engine::GameObject::Create("LogButton");
        // The object stays inactive while its parts are wired, so the badge is enabled once, with
        // its fields already set.
        go->SetActive(false);
        go->AddComponent<engine::RectTransform>();
        badge = go->AddComponent<NotificationGlowIcon>();
        badge->Glow = Child("Glow", go)->transform();
        badge->Glow->gameObject()->AddComponent<engine::Image>();
        badge->NotificationIndicator = Child("Indicator", go);
        badge->NotificationCountText = Child("Count", go)->AddComponent<engine::Text>();
        go->SetActive(true);
    }

    // A new quest-log object with the log on it, left inactive.
    NotificationLogUI* MakePanel() {
        engine::GameObject* root = engine::GameObject::Create("QuestLog");
        // The log does its work on being enabled: it shows waiting pop-ups and decides whether
        // what's new is new. The root therefore stays inactive until the fields are wired and the
        // caller switches it on.
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        questLog = root->AddComponent<QuestLogUI>();
        questLog->Panel = Child("QuestPanel", root);
        auto* log = root->AddComponent<NotificationLogUI>();
        log->NotificationList = Child("List", root)->transform();
        log->NotificationItemTemplate = engine::Templates::Find("Tests/NotificationRow");
        engine::GameObject* popUp = Child("PopUp", root);
        log->PopUp = popUp->AddComponent<engine::CanvasGroup>();
        // The pop-up starts invisible, so the fade-in can be measured from 0.
        log->PopUp->SetAlpha(0);
        log->PopUpIcon = Child("Icon", popUp)->AddComponent<engine::Image>();
        Child("Text", popUp)->AddComponent<engine::Text>();
        log->PopUpButton = popUp->AddComponent<Quorvale::UI::UIButton>();
        engine::GameObject* windowObject = Child("Window", root);
        window = windowObject->AddComponent<LogUIWindow>();
        window->Title = Child("Title", windowObject)->AddComponent<engine::Text>();
        window->Content = Child("Content", windowObject)->transform();
        window->Group = windowObject->AddComponent<engine::CanvasGroup>();
        log->logWindow = window;
        // The last argument is the page template. The what's-new test asks the window for its
        // instance of this same template to prove that the page was opened.
        log->UpdateLogBase =
            std::make_shared<NotificationBase>("Notifications/WhatsNew", "", nullptr, nullptr, "",
                                               engine::Templates::Find("Tests/WhatsNewPage"));
        log->MainQuestLogBase = std::make_shared<NotificationBase>();
        log->MainQuestLogBase->Title = "Notifications/NewMainQuest";
        return log;
    }
    // Separate from MakePanel because activation is the step under test. Whatever should be seen
    // at enabling, such as a stored version or quest availability, has to be set before this call.
    NotificationLogUI* OpenPanel() {
        NotificationLogUI* log = MakePanel();
        log->gameObject()->SetActive(true);
        return log;
    }
    // Destroys at once instead of at the end of the frame, so a panel opened on the next line does
    // not meet the old one.
    void ClosePanel(NotificationLogUI* log) { engine::Object::DestroyImmediate(log->gameObject()); }
    // Stores the running version as the last one opened, so the what's-new row is not new and adds
    // nothing to the counts. Three added rows then give exactly 3.
    static void SameVersionAsLastOpened() {
        engine::PlayerPrefs::SetString("UpdateLog", engine::Application::version());
    }
    static std::shared_ptr<NotificationBase> Record(const std::string& title) {
        auto record = std::make_shared<NotificationBase>();
        record->Title = title;
        return record;
    }
    // Looks up with find because the index operator would insert an empty entry for a missing id,
    // and a test for a missing row would then change the map it inspects.
    static NotificationItem* Row(NotificationLogUI* log, const std::string& id) {
        auto it = log->notifications.find(id);
        return it == log->notifications.end() ? nullptr : it->second.Get();
    }
    static bool Has(const std::vector<std::string>& list, const std::string& id) {
        return std::find(list.begin(), list.end(), id) != list.end();
    }
    // The small margin absorbs the rounding that builds up when 0.1 is added repeatedly. For 1.1
    // seconds the loop runs 11 frames; without the margin, a sum just below the limit could add a
    // twelfth.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) engine::Engine::Frame(0.1f);
    }

    NotificationGlowIcon* badge = nullptr;
    // Set by MakePanel and tied to the panel made last. After ClosePanel they point to destroyed
    // objects until another panel is made.
    QuestLogUI* questLog = nullptr;
    LogUIWindow* window = nullptr;
    // Each reported count in order, so back() is the latest one and an empty list means that
    // nothing was reported.
    std::vector<int> counts;
    // The duration in seconds of each pop-up shown, so its size is the number of pop-ups.
    std::vector<float> popUps;
};

TEST_F(NotificationLogTest, AddedWithoutAPanelItShowsAsRowAndPopUpAtTheNextEnablingOnlyOnce) {
    SameVersionAsLastOpened();
    // The last argument asks for a pop-up. The counter test passes false there and gets rows
    // without one.
    NotificationLogUI::AddNotification("LegendaryShip", Record("Notifications/Legendary"), false,
                                       true);
    NotificationLogUI::AddNotification("LegendaryShip", Record("Notifications/Legendary"), true,
                                       true);
    NotificationLogUI::AddNotification("LegendaryShip", Record("Notifications/Legendary"), false,
                                       true);
    // Three adds under one id leave one queue entry, and nothing is shown yet because there is no
    // panel to show it.
    EXPECT_EQ(NotificationLogUI::PopUpQueue(), std::vector<std::string>{"LegendaryShip"});
    EXPECT_TRUE(popUps.empty());

    NotificationLogUI* log = OpenPanel();
    NotificationItem* row = Row(log, "LegendaryShip");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->Active());
    EXPECT_TRUE(row->IsNew);
    EXPECT_EQ(popUps, std::vector<float>{10.0f});
    EXPECT_TRUE(NotificationLogUI::PopUpQueue().empty());
    EXPECT_TRUE(Has(NotificationLogUI::ShowedNotifications(), "LegendaryShip"));
    // The quotes are part of the search, so an id that merely contains this name would not match
    // the saved list.
    EXPECT_NE(SecurePlayerPrefs::GetString("ShowedNotifications", "").find("\"LegendaryShip\""),
              std::string::npos);

    // The pop-up fades in at one alpha per second, shows for ten seconds, then fades out.
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(log->PopUp->alpha(), 1.0f);
    EXPECT_TRUE(log->PopUp->interactable());
    Seconds(10.5f);
    // 11 and 105 frames make 11.6 seconds, enough for the fade-in, the display and the fade-out.
    EXPECT_FLOAT_EQ(log->PopUp->alpha(), 0.0f);
    // An invisible pop-up that still took input would block whatever lies beneath it, so both
    // flags have to go off along with the alpha.
    EXPECT_FALSE(log->PopUp->interactable());
    EXPECT_FALSE(log->PopUp->blocksRaycasts());
    // The badge pulsed and counts the one new row.
    EXPECT_TRUE(badge->NotificationIndicator->activeSelf());
    EXPECT_EQ(badge->NotificationCountText->text(), "1");

    // Later panels and later adds show no second pop-up.
    ClosePanel(log);
    log = OpenPanel();
    NotificationLogUI::AddNotification("LegendaryShip", Record("Notifications/Legendary"), true,
                                       true);
    // The new panel knows about the earlier pop-up from the list of shown ids, which does not
    // belong to the panel. The row is a separate matter and is built again.
    EXPECT_EQ(popUps.size(), 1u);
    EXPECT_NE(Row(log, "LegendaryShip"), nullptr);
}

TEST_F(NotificationLogTest, RemovingForgetsThatThePopUpWasShownAndTheRowPressed) {
    SameVersionAsLastOpened();
    NotificationLogUI* log = OpenPanel();
    NotificationLogUI::AddNotification("Merchant", Record("Notifications/Merchant"), false, true);
    ASSERT_EQ(popUps.size(), 1u);
    NotificationItem* row = Row(log, "Merchant");
    ASSERT_NE(row, nullptr);
    // A press both clears the new mark and puts the id on the pressed list; the removal below has
    // to undo the second part.
    row->OnButtonPress();
    EXPECT_FALSE(row->IsNew);
    EXPECT_TRUE(Has(NotificationLogUI::CheckedNotifications(), "Merchant"));

    NotificationLogUI::RemoveNotification("Merchant");
    // The row object is switched off and emptied but not destroyed, which is why this pointer can
    // still be read and is compared again after the next add.
    EXPECT_FALSE(row->Active());
    EXPECT_EQ(row->NotificationInfo, nullptr);
    EXPECT_FALSE(Has(NotificationLogUI::CheckedNotifications(), "Merchant"));
    EXPECT_FALSE(Has(NotificationLogUI::ShowedNotifications(), "Merchant"));
    EXPECT_EQ(NotificationLogUI::Queued("Merchant"), nullptr);
    NotificationLogUI::RemoveNotification("Merchant");  // nothing left to remove

    NotificationLogUI::AddNotification("Merchant", Record("Notifications/Merchant"), false, true);
    // A second pop-up is possible because removal took the id off the shown list. Had it stayed
    // there, the size would still be 1.
    EXPECT_EQ(popUps.size(), 2u);
    EXPECT_EQ(Row(log, "Merchant"), row);  // the row is reused
    EXPECT_TRUE(row->Active());
    EXPECT_TRUE(row->IsNew);
}

TEST_F(NotificationLogTest, AfterAnUpdateTheWhatsNewRowIsNewUntilActivated) {
    // A stored version that differs from the running one stands for an update since the log was
    // last opened.
    engine::PlayerPrefs::SetString("UpdateLog", "0.0.9");
    NotificationLogUI* log = OpenPanel();
    NotificationItem* row = Row(log, "whatsNew");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->IsNew);
    EXPECT_TRUE(row->Button->gameObject()->activeSelf());  // it has its action
    // What's new announces itself through the count alone, without a pop-up.
    EXPECT_TRUE(popUps.empty());
    ASSERT_FALSE(counts.empty());
    EXPECT_EQ(counts.back(), 1);

    row->ActivateNotification();
    EXPECT_FALSE(row->IsNew);
    // Activation writes the running version, and this stored value is what keeps the row from
    // being new in the panel opened at the end.
    EXPECT_EQ(engine::PlayerPrefs::GetString("UpdateLog"), engine::Application::version());
    engine::GameObject* page = window->Instance(engine::Templates::Find("Tests/WhatsNewPage"));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->activeSelf());
    EXPECT_EQ(log->currentLogItem.Get(), row);
    // Six frames are enough for the window to finish fading in.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(window->Group->alpha(), 1.0f);

    ClosePanel(log);
    log = OpenPanel();
    EXPECT_FALSE(Row(log, "whatsNew")->IsNew);
    EXPECT_EQ(counts.back(), 0);
}

TEST_F(NotificationLogTest, ANewlyAvailableMainQuestShowsAPopUpWithoutARow) {
    SameVersionAsLastOpened();
    NewMainQuest quests;
    // Set before the panel opens, because the log asks about quests while it is being enabled.
    NotificationLogUI::SetQuestAvailability(&quests);
    NotificationLogUI* log = OpenPanel();
    EXPECT_EQ(popUps.size(), 1u);
    // The id is still recorded as shown, although no row exists for it.
    EXPECT_TRUE(Has(NotificationLogUI::ShowedNotifications(), "startMainQuest"));
    EXPECT_EQ(Row(log, "startMainQuest"), nullptr);

    // Its pop-up opens the quest log.
    log->OnPopUpClick();
    // One click has three effects: the quest log's toggle goes on, its panel becomes active and
    // the pop-up stops taking input.
    EXPECT_TRUE(questLog->GetToggle());
    EXPECT_TRUE(questLog->Panel->activeSelf());
    EXPECT_FALSE(log->PopUp->interactable());
}

TEST_F(NotificationLogTest, TheCounterFollowsTheNewActiveRowsAndPressingSavesThePressedList) {
    SameVersionAsLastOpened();
    NotificationLogUI* log = OpenPanel();
    for (const char* id : {"Boss", "Location", "Reward"}) {
        NotificationLogUI::AddNotification(id, Record(std::string("Notifications/") + id), false,
                                           false);
    }
    EXPECT_EQ(counts.back(), 3);
    EXPECT_EQ(badge->NotificationCountText->text(), "3");
    EXPECT_TRUE(popUps.empty());

    // Pressing reports the lower count at once, from 3 to 2, with no call from the test.
    Row(log, "Location")->OnButtonPress();
    EXPECT_EQ(counts.back(), 2);
    EXPECT_EQ(badge->NotificationCountText->text(), "2");
    EXPECT_NE(SecurePlayerPrefs::GetString("CheckedNotifications", "").find("\"Location\""),
              std::string::npos);

    Row(log, "Boss")->SetActive(false);
    // Hiding a row directly is followed by an explicit recount. Location is pressed and Boss is
    // inactive though still new, so Reward alone is counted.
    log->UpdateNewCount();
    EXPECT_EQ(counts.back(), 1);

    // The pressed list outlives the run: a new run reads it from the save store.
    SecurePlayerPrefs::LocalSave();
    // The save above has to come before the reboot, and the panel is closed first so that no
    // object of the old run reaches the new one.
    ClosePanel(log);
    Reboot();
    EXPECT_TRUE(Has(NotificationLogUI::CheckedNotifications(), "Location"));
}

TEST_F(NotificationLogTest, ADamagedSavedListReadsAsEmptyWithALogLine) {
    struct Case {
        const char* saved;
        std::vector<std::string> read;
        bool logged;
    };
    // Valid JSON of the wrong shape, such as an object, is refused just like broken text. A
    // damaged list is dropped whole: the readable Boss in the unfinished array is not kept.
    const std::vector<Case> cases = {
        {"", {}, false},          {"[\"Boss\",\"whatsNew\"]", {"Boss", "whatsNew"}, false},
        {"[\"Boss\",", {}, true}, {"{\"Boss\": 1}", {}, true},
        {"not a list", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // The order matters: the reboot makes the lists unread again, then the text is stored, and
        // the first access below parses it. Storing after an access would have no effect on the
        // lists.
        Reboot();  // the lists are read once a run
        SecurePlayerPrefs::SetString("CheckedNotifications", c.saved);
        SecurePlayerPrefs::SetString("ShowedNotifications", c.saved);
        // A new capture for each case keeps the error lines of one case from counting towards the
        // next.
        engine::LogCapture log;
        EXPECT_EQ(NotificationLogUI::CheckedNotifications(), c.read);
        EXPECT_EQ(NotificationLogUI::ShowedNotifications(), c.read);
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "is not a JSON array of ids"), c.logged);
    }
    // The next save writes a valid list over the damaged one.
    NotificationLogUI::SaveNotificationCache();
    // The last case was damaged, so both lists are empty in memory and are written as an empty
    // array.
    EXPECT_EQ(SecurePlayerPrefs::GetString("CheckedNotifications", ""), "[]");
}

TEST_F(NotificationLogTest, TheDetailWindowClosesOnTheSameRowAndWhenAnotherRowIsPressed) {
    SameVersionAsLastOpened();
    engine::Templates::Register("Tests/Detail", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
    });
    NotificationLogUI* log = OpenPanel();
    auto withFoldOut = Record("Notifications/Boss");
    // Gives the Boss row a detail text to fold out; Reward has none.
    withFoldOut->FoldOutText = "Notifications/BossDetail";
    NotificationLogUI::AddNotification("Boss", withFoldOut, false, false);
    NotificationLogUI::AddNotification("Reward", Record("Notifications/Reward"), false, false);
    NotificationItem* boss = Row(log, "Boss");
    NotificationItem* reward = Row(log, "Reward");
    const engine::Template detail = engine::Templates::Find("Tests/Detail");

    // ShowLog acts as a toggle for each row: it returns the opened page, or null when the call
    // closed it.
    EXPECT_NE(log->ShowLog(boss, detail), nullptr);
    EXPECT_TRUE(window->Instance(detail)->activeSelf());
    EXPECT_EQ(log->ShowLog(boss, detail), nullptr);  // the same row again closes
    // Closing hides the page but keeps it, so the window still returns an instance for the
    // template.
    EXPECT_FALSE(window->Instance(detail)->activeSelf());
    EXPECT_EQ(log->currentLogItem.Get(), nullptr);

    log->ShowLog(boss, detail);
    boss->OnButtonPress();  // folds the row out
    EXPECT_TRUE(boss->FoldOut);
    EXPECT_TRUE(boss->foldOutObject->activeSelf());
    // Pressing another row cleans up after the earlier one: it closes the detail window, folds
    // Boss in and makes Reward the current notification.
    reward->OnButtonPress();
    EXPECT_EQ(log->currentLogItem.Get(), nullptr);
    EXPECT_FALSE(window->Instance(detail)->activeSelf());
    EXPECT_EQ(log->currentNotification.Get(), reward);
    EXPECT_FALSE(boss->FoldOut);
    EXPECT_FALSE(boss->foldOutObject->activeSelf());
    engine::Templates::Unregister("Tests/Detail");
}

TEST_F(NotificationLogTest, ANewLocationAnnouncesItselfAndItsRowSendsTheMapCameraToIt) {
    SameVersionAsLastOpened();
    NotificationLogUI* log = OpenPanel();
    engine::Transform* movedTo = nullptr;
    std::vector<CameraTarget> modes;
    // Its address serves as the key under which both handlers are added and later removed.
    int owner = 0;
    MissionMapEvents::OnCameraMoveToTarget.Add(
        &owner, [&](engine::Transform* target, std::function<void()> done) {
            movedTo = target;
            done();
        });
    MissionMapEvents::OnSetCameraTarget.Add(&owner,
                                            [&](CameraTarget mode) { modes.push_back(mode); });

    engine::GameObject* island = engine::GameObject::Create("Island");
    auto* location = island->AddComponent<Quorvale::UI::NewLocationNotificationsEvent>();
    location->Notification = Record("Notifications/NewLocation");
    engine::Engine::Frame(0.1f);  // its first frame announces it
    // The test sets no id, so MyLocation comes from the component itself.
    NotificationItem* row = Row(log, "MyLocation");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(popUps.size(), 1u);

    row->ActivateNotification();
    EXPECT_EQ(movedTo, island->transform());
    // The move has already been reported as done, yet no mode is set at this point. Free follows
    // within the next 11 frames, and exactly once.
    EXPECT_TRUE(modes.empty());
    Seconds(1.1f);
    EXPECT_EQ(modes, std::vector<CameraTarget>{CameraTarget::Free});

    // The record outlives the island's active state because the row still holds it. Clearing the
    // action keeps a later press from sending the camera to a place that is switched off.
    island->SetActive(false);  // its action goes with it
    EXPECT_FALSE(static_cast<bool>(row->NotificationInfo->OnActivate));
    // The handlers refer to locals of this test and have to be gone before those locals are.
    MissionMapEvents::OnCameraMoveToTarget.RemoveAll(&owner);
    MissionMapEvents::OnSetCameraTarget.RemoveAll(&owner);
}

}  // namespace
}  // namespace notification_log_test
