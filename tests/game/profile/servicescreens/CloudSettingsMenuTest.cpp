/*
 * Drives the cloud settings page from listing the saved games to taking one over. The tests
 * prepare saves and a sign-in, build the page, and answer the fake cloud's listing until nothing
 * is pending, after which the rows can be examined. Message windows are recorded with their
 * handlers instead of being shown, so a test answers a question by calling the stored function. A
 * successful takeover shows up as a scene reload, a failed one as a second window.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/servicescreens/CloudRows.h"
#include "game/profile/servicescreens/CloudSettingsMenu.h"
#include "tests/game/profile/servicescreens/ScreensFixture.h"

namespace screens_test::cloud_settings_menu_test {
namespace {

using Quorvale::Cloud::UI::CloudRowItem;
using Quorvale::Cloud::UI::CloudSettingsMenu;
using Quorvale::UI::MessageType;

// Message windows asked for, kept instead of shown.
class RecordingMenus : public Quorvale::UI::MenuManager {
public:
    struct Asked {
        std::string message, title;
        MessageType type;
        std::vector<std::function<void()>> onClick;
    };
    Quorvale::UI::MessageMenu* MessageBox(const std::string& message, const std::string& title,
                                          MessageType type,
                                          std::vector<std::function<void()>> onClick) override {
        asked.push_back({message, title, type, std::move(onClick)});
        // No window is created, so the caller gets null.
        return nullptr;
    }
    std::vector<Asked> asked;
};

constexpr const char* kRow = "Tests/CloudRow";

class CloudSettingsMenuTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        engine::Templates::Register(kRow, [](engine::GameObject& root) {
            auto* row = root.AddComponent<CloudRowItem>();
            auto* button = root.AddComponent<Quorvale::UI::UIButton>();
            row->Button = button;
            row->DeviceText = engine::GameObject::Create("Device")->AddComponent<engine::Text>();
            row->LastModifiedTimeText =
                engine::GameObject::Create("Time")->AddComponent<engine::Text>();
        });
        menus_ = engine::GameObject::Create("Menus")->AddComponent<RecordingMenus>();
    }

    CloudSettingsMenu* MakePage() {
        auto* object = engine::GameObject::Create("Page");
        // Inactive until the row template and the sign-in button are set, so the page does not
        // start without them.
        object->SetActive(false);
        auto* page = object->AddComponent<CloudSettingsMenu>();
        page->RowTemplate = engine::Templates::Find(kRow);
        page->SignInButton = engine::GameObject::Create("SignIn");
        object->SetActive(true);
        return page;
    }
    void SignInWithSaves(const std::vector<std::string>& names) {
        signedIn_ = true;
        // One byte is enough for a save to appear in the listing, but it is not a readable record.
        for (const auto& name : names) cloud_->games[name] = {1};
        SignIn();
    }

    RecordingMenus* menus_ = nullptr;
};

TEST_F(CloudSettingsMenuTest, TheSavedGameInUseIsMarkedAndAnotherCanBeChosen) {
    SignInWithSaves({"hullmarksaltreign", "other-phone"});
    auto* page = MakePage();
    while (cloud_->AnswerListing()) Pump();
    ASSERT_EQ(page->rowItems.size(), 2u);
    EXPECT_FALSE(page->SignInButton->activeSelf());
    CloudRowItem* inUse = page->rowItems[0];
    CloudRowItem* other = page->rowItems[1];
    // The order of the rows is not part of the check, so the two are swapped when the save in use
    // comes second.
    if (inUse->saveMeta.NameOrEmpty() != "hullmarksaltreign") std::swap(inUse, other);
    // The row of the save in use shows a readable name instead of the raw save name, and its
    // button is disabled because there is nothing to switch to.
    EXPECT_EQ(inUse->DeviceText->text(), "Saltreign");
    EXPECT_FALSE(inUse->Button->Interactable());
    EXPECT_TRUE(other->Button->Interactable());

    // No saved game in use is held, so the takeover fails and says so.
    other->Button->onClick.Invoke();
    ASSERT_EQ(menus_->asked.size(), 1u);
    EXPECT_EQ(menus_->asked[0].type, MessageType::YesNo);
    // The question carries a single handler, the one for yes; answering no has nothing to run.
    ASSERT_EQ(menus_->asked[0].onClick.size(), 1u);
    menus_->asked[0].onClick[0]();
    // The failure adds a second window to the recorded list, this time with only an Okay, and the
    // scene is not reloaded.
    ASSERT_EQ(menus_->asked.size(), 2u);
    EXPECT_EQ(menus_->asked[1].type, MessageType::Okay);
    EXPECT_EQ(SceneReloads(), 0);
}

TEST_F(CloudSettingsMenuTest, AnsweringYesTakesTheChosenSavedGameOverAndRebuildsThePlace) {
    signedIn_ = true;
    for (const char* name : {"hullmarksaltreign", "other-phone"}) {
        // Unlike the one-byte saves above, these are complete serialized records, so the takeover
        // has something it can load.
        auto record = save_test::SaveInfo::Create();
        record->TotalTimePlayed = engine::TimeSpan::FromSeconds(60);
        cloud_->games[name] = engine::serial::ToNrbf(*record);
    }
    SignIn();
    // Runs before the page is built, so that a saved game in use is already held when the takeover
    // starts.
    LoadSignedIn();
    auto* page = MakePage();
    while (cloud_->AnswerListing()) Pump();
    ASSERT_EQ(page->rowItems.size(), 2u);
    for (CloudRowItem* row : page->rowItems)
        if (row->saveMeta.NameOrEmpty() == "other-phone") row->Button->onClick.Invoke();
    ASSERT_EQ(menus_->asked.size(), 1u);
    menus_->asked[0].onClick[0]();
    while (cloud_->AnswerLoad()) Pump();
    EXPECT_EQ(SceneReloads(), 1);
    // The count is still 1, the question itself.
    EXPECT_EQ(menus_->asked.size(), 1u);  // no error window
}

TEST_F(CloudSettingsMenuTest, WithoutSavedGamesOneRowSaysSo) {
    SignInWithSaves({});
    auto* page = MakePage();
    while (cloud_->AnswerListing()) Pump();
    // An empty listing still gives one row, a notice whose button cannot be pressed, and the
    // refresh must have ended.
    ASSERT_EQ(page->rowItems.size(), 1u);
    EXPECT_FALSE(page->rowItems[0]->Button->Interactable());
    EXPECT_FALSE(page->refreshingRows);
}

// No listing is answered here: signed out, the page shows no rows, not even the notice for an
// empty cloud.
TEST_F(CloudSettingsMenuTest, SignedOutThePageOffersTheSignIn) {
    auto* page = MakePage();
    Pump();
    EXPECT_TRUE(page->rowItems.empty());
    EXPECT_TRUE(page->SignInButton->activeSelf());
}

}  // namespace
}  // namespace screens_test::cloud_settings_menu_test
