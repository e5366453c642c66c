// The match HUD's widgets: the cooldown overlays, the match clock and the restart countdown, the
// kill feed's lookups and its lines of the match HUD's content, the clock and the objective
// score apart at the top, the quit button and the announcement's mail link.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/scenes/ArenaObjectives.h"
#include "content/scenes/MatchHud.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/arena/ui/CombatText.h"
#include "game/arena/ui/CooldownButton.h"
#include "game/arena/ui/GameTimeDisplay.h"
#include "game/arena/ui/MultiplayerAnnouncement.h"
#include "game/arena/ui/QuitMultiplayerGame.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/net/match/NetworkEventManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "tests/game/net/match/MatchFixture.h"

namespace match_hud_test {
namespace {

using namespace Tindrel::Networking;
using NEM = NetworkEventManager;

// Gives the object a child whose image is of the Filled type, because the cooldown tests read
// fillAmount, the share of the picture that is drawn. The caller still has to point the button's
// Cooldown at the returned image; nothing here links the two.
engine::Image* Overlay(engine::GameObject& on) {
    auto* image =
        engine::GameObject::Create("Cooldown", on.transform())->AddComponent<engine::Image>();
    image->SetType(engine::Image::Type::Filled);
    return image;
}

TEST(CooldownButtonTest, TheOverlayDrainsOverItsTimeStaysWithoutOneAndEachCallReplacesTheLast) {
    engine::EngineTestHarness engine(0.1f);
    auto* go = engine::GameObject::Create("Fire");
    go->AddComponent<engine::RectTransform>();
    auto* button = go->AddComponent<CooldownButton>();
    engine::Image* overlay = Overlay(*go);
    button->Cooldown = engine::Ref<engine::Image>(overlay);

    // The first argument is the time in seconds and the second the fill to start from. With a time
    // of 0 there is nothing to drain over, so the overlay must still be full after 3 s.
    button->SetCooldown(0, 1);
    engine.StepSeconds(3);
    EXPECT_FLOAT_EQ(overlay->fillAmount(), 1.0f) << "no time: the overlay never drains";

    button->SetCooldown(2, 0.5f);
    EXPECT_FLOAT_EQ(overlay->fillAmount(), 0.5f);
    // The drain starts at the given fill, not at a full overlay: 0.5 over 2 s loses 0.25 a second,
    // which leaves 0.25 after 1 s. The tolerance of 0.03 is worth 0.12 s at that rate.
    engine.StepSeconds(1);
    EXPECT_NEAR(overlay->fillAmount(), 0.25f, 0.03f) << "linear from 0.5 to 0 over 2 s";
    // A new cooldown replaces the running drain: only the new one writes the overlay.
    button->SetCooldown(4, 1);
    // The earlier drain had 1 s left when it was replaced. If it still wrote to the overlay, it
    // would have brought it to 0 by now instead of 1 - 0.375 = 0.625.
    engine.StepSeconds(1.5f);
    EXPECT_NEAR(overlay->fillAmount(), 1 - 1.5f / 4, 0.03f);
    // This makes 4.5 s of a 4 s cooldown. The exact comparison with 0 checks that the drain stops
    // at its end and does not run on below zero.
    engine.StepSeconds(3);
    EXPECT_FLOAT_EQ(overlay->fillAmount(), 0.0f);

    // The reset comes while the whole 10 s are still ahead. The overlay has to be empty at once,
    // without a step, and a drain left running would fill it again during the next second.
    button->SetCooldown(10, 1);
    button->ResetCooldown();
    EXPECT_FLOAT_EQ(overlay->fillAmount(), 0.0f);
    engine.StepSeconds(1);
    EXPECT_FLOAT_EQ(overlay->fillAmount(), 0.0f) << "the killed drain writes nothing more";
}

TEST(CooldownButtonTest, NoSkillHidesTheIconAndASkillThePlayerLacksLeavesIt) {
    engine::EngineTestHarness engine;
    auto* go = engine::GameObject::Create("Skill1");
    go->AddComponent<engine::RectTransform>();
    auto* button = go->AddComponent<NetworkSkillCooldownButton>();
    auto* icon = engine::GameObject::Create("Icon", go->transform())->AddComponent<engine::Image>();
    button->Icon = engine::Ref<engine::Image>(icon);
    // The icon has no picture to show for a skill that is not held, but its object stays active.
    // Only None, below, switches the object off.
    button->SetSkill(SkillNames::Reload);  // no profile holds it
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    EXPECT_EQ(icon->sprite(), nullptr);
    button->SetSkill(SkillNames::None);
    EXPECT_FALSE(icon->gameObject()->activeSelf());
}

class GameTimeDisplayTest : public ::testing::Test {
protected:
    // Builds a display of the given type with its own countdown text. The display sits on the same
    // object as the clock's text, and just the countdown's text and transform are handed to it.
    // Each call points countdown_ and clock_ at the newest texts, so a test that calls it twice
    // reads the second display from then on.
    GameTimeDisplay* Clock(GameTimeDisplay::TimerType type) {
        auto* root = engine::GameObject::Create("Hud");
        root->SetActive(false);  // as the content builds it: the fields before creation
        auto* countdown = engine::GameObject::Create("Countdown", root->transform());
        countdown->AddComponent<engine::RectTransform>();
        countdown_ = countdown->AddComponent<engine::Text>();
        // The authored size. The match clock's test measures growth from it and expects to see it
        // again once a new match starts.
        countdown_->SetFontSize(90);
        auto* clock = engine::GameObject::Create("Clock", root->transform());
        clock->AddComponent<engine::RectTransform>();
        clock_ = clock->AddComponent<engine::Text>();
        auto* display = clock->AddComponent<GameTimeDisplay>();
        display->Type = type;
        display->Countdown = engine::Ref<engine::Text>(countdown_);
        display->CountdownTransform =
            engine::Ref<engine::RectTransform>(countdown->GetComponent<engine::RectTransform>());
        // Switching the root on comes last, so the display wakes with its type and both references
        // already set.
        root->SetActive(true);
        return display;
    }
    engine::EngineTestHarness engine_;
    // Neither text is owned here: they belong to objects in the engine, and both pointers are null
    // until Clock is called.
    engine::Text* countdown_ = nullptr;
    engine::Text* clock_ = nullptr;
};

TEST_F(GameTimeDisplayTest, TheMatchClockCountsDownAndANewMatchEndsTheCountdown) {
    Clock(GameTimeDisplay::TimerType::MatchTimer);
    const std::string timesUp = engine::LocalizationManager::GetTranslation("Multiplayer/TimesUp");
    // One display runs through all the rows and keeps its state between them, so their order
    // matters. Above 5 s the clock shows minutes and seconds (125 is 2 * 60 + 5, so 02:05); from 5
    // s down the clock is empty and the countdown takes over.
    const struct {
        int time;
        const char* clock;
        std::string countdown;
        int font;
    } steps[] = {
        {125, "02:05", "", 90},
        {6, "00:06", "", 90},
        {5, "", "5", 100},
        {4, "", "4", 110},
        {0, "", timesUp, 120},
        // The next match: its clock starts afresh, the countdown's font as authored.
        {180, "03:00", "", 90},
        {7, "00:07", "", 90},
        {5, "", "5", 100},
    };
    // The font grows by 10 with each countdown update, not with each second: 5, 4 and 0 give 100,
    // 110 and 120, although 3, 2 and 1 were never sent. The jump to 180 has to undo that growth,
    // or the next countdown would start at 130.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.time);
        NEM::NetworkMatchTimeLeftUpdated(step.time);
        EXPECT_EQ(clock_->text(), step.clock);
        EXPECT_EQ(countdown_->text(), step.countdown);
        EXPECT_EQ(countdown_->fontSize(), step.font);
    }
    NEM::NetworkMatchRestartTimeLeftUpdated(30);
    EXPECT_EQ(clock_->text(), "") << "the match clock does not show the restart countdown";
}

TEST_F(GameTimeDisplayTest, TheRestartClockShowsMinutesAndSecondsAndNoneShowsNothing) {
    Clock(GameTimeDisplay::TimerType::RestartTimer);
    // The two kinds of time arrive as separate events, and a restart clock must leave the match's
    // time alone.
    NEM::NetworkMatchTimeLeftUpdated(42);
    EXPECT_EQ(clock_->text(), "");
    // Unlike the match clock, this one has no large countdown for the last seconds: 5 stays 00:05,
    // 0 is shown as 00:00 and the countdown text remains empty.
    for (const auto& [time, shown] :
         std::vector<std::pair<int, std::string>>{{75, "01:15"}, {5, "00:05"}, {0, "00:00"}}) {
        NEM::NetworkMatchRestartTimeLeftUpdated(time);
        EXPECT_EQ(clock_->text(), shown);
        EXPECT_EQ(countdown_->text(), "");
    }
    // The restart display from above is still alive, but clock_ now belongs to the new one, so the
    // checks that follow see just the display of type None.
    auto* none = Clock(GameTimeDisplay::TimerType::None);
    NEM::NetworkMatchRestartTimeLeftUpdated(3);
    NEM::NetworkMatchTimeLeftUpdated(3);
    EXPECT_EQ(clock_->text(), "");
    engine::Object::DestroyImmediate(none->gameObject());
}

class CombatTextTest : public ::testing::Test {
protected:
    // Registers a bare kill line, gives it to the feed and plays the part of the score holder. The
    // template has to be registered before Find can return it, and the feed needs it before the
    // first kill is reported.
    void SetUp() override {
        engine::Templates::Register("Tests/KillLine", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            auto* entry = root.AddComponent<CombatTextEntry>();
            entry->CanvasGroup = root.AddComponent<engine::CanvasGroup>();
            // The first letter decides the field: the text made for "Victim" goes to VictimText,
            // the other to SourceText. A further name in this list would overwrite SourceText.
            for (const char* name : {"Victim", "Source"}) {
                auto* text = engine::GameObject::Create(name, root.transform())
                                 ->AddComponent<engine::Text>();
                (*name == 'V' ? entry->VictimText : entry->SourceText) =
                    engine::Ref<engine::Text>(text);
            }
        });
        auto* column = engine::GameObject::Create("KillFeed");
        column->AddComponent<engine::RectTransform>();
        feed_ = column->AddComponent<CombatText>();
        feed_->MessageTemplate = engine::Templates::Find("Tests/KillLine");
        // The score screen's answer: at once, only for the players it holds.
        NEM::OnRequestNetworkScore.Add(
            this, [this](const std::string& id, const NEM::ScoreCallback& callback) {
                // For an unknown id the callback is not run at all, not even with an empty score.
                // The feed has to notice by itself that an answer is missing.
                if (auto it = scores_.find(id); it != scores_.end()) callback(it->second);
            });
    }
    // SetUp registers the same name for every test of this fixture, so each test gives it back.
    void TearDown() override { engine::Templates::Unregister("Tests/KillLine"); }
    // Collects the feed's lines as pairs of killer and victim, in the order of its entries. An
    // entry can be present without being in use, so those are skipped. The cast relies on the
    // line's template having a CombatTextEntry.
    std::vector<std::pair<std::string, std::string>> Shown() const {
        std::vector<std::pair<std::string, std::string>> lines;
        for (auto* entry : feed_->entries) {
            auto* line = static_cast<CombatTextEntry*>(entry);
            if (line->InUse())
                lines.emplace_back(line->SourceText->text(), line->VictimText->text());
        }
        return lines;
    }
    engine::EngineTestHarness engine_;
    engine::LogCapture log_;
    CombatText* feed_ = nullptr;
    // Looked up when a kill asks for a score, so a test can change a name up to the moment it
    // reports the kill.
    std::map<std::string, NetworkScores> scores_{
        {"u1", NetworkScores("u1", "Gull", 1000, 1, 0, 0, 0, 0, 0)},
        {"u2", NetworkScores("u2", "Heron", 1000, 1, 0, 0, 0, 0, 0)}};
};

TEST_F(CombatTextTest, AKillShowsBothNamesOrTheVictimAloneAndAnUnknownPlayerShowsNothing) {
    // The victim comes first and the killer second, the reverse of the order Shown uses: u2 sunk
    // by u1 reads as Gull, then Heron.
    NEM::PlayerKilled("u2", "u1");
    NEM::PlayerKilled("u1", "");  // sunk on a rock: nobody is credited
    using Lines = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(Shown(), (Lines{{"Gull", "Heron"}, {"", "Gull"}}));
    EXPECT_FALSE(log_.Contains("Could not find some of the scores"));

    // The unknown player is once the killer and once the victim. Either way no half-filled line
    // may appear, and each kill logs one error, hence the count of 2.
    NEM::PlayerKilled("u2", "stranger");
    NEM::PlayerKilled("stranger", "u1");
    EXPECT_EQ(Shown().size(), 2u) << "a kill with a player the scores lack is dropped";
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Could not find some of the scores"));

    // Both players of the next kill are known, so the disabled feed is the one reason for it not
    // to appear.
    feed_->SetEnabled(false);
    NEM::PlayerKilled("u1", "u2");
    EXPECT_EQ(Shown().size(), 2u) << "a disabled feed listens to nothing";
}

TEST_F(CombatTextTest, TheMatchHudsLinesShowANameWithMarkupAsItIs) {
    // Replaces the fixture's bare line with the one the match HUD uses, before any kill is
    // reported, so that the line under test is made from the real template.
    feed_->MessageTemplate = engine::Templates::Find("Multiplayer/KillFeedEntry");
    ASSERT_TRUE(feed_->MessageTemplate.IsValid()) << "the match HUD's kill feed line";
    // One name has a complete pair of tags; the other adds a size tag that is never closed. If
    // either were read as markup, its tags would be missing from the visible text.
    scores_.at("u1").DisplayName = "<b>Gull</b>";
    scores_.at("u2").DisplayName = "<color=red>Heron</color> <size=90>!";
    NEM::PlayerKilled("u2", "u1");
    std::vector<std::pair<std::string, std::string>> drawn;
    for (auto* entry : feed_->entries) {
        auto* line = static_cast<CombatTextEntry*>(entry);
        // Reads visibleText, not text as Shown does: text could hold the right name while the
        // drawn line had lost its tags.
        if (line->InUse())
            drawn.emplace_back(line->SourceText->visibleText(), line->VictimText->visibleText());
    }
    EXPECT_EQ(drawn, (std::vector<std::pair<std::string, std::string>>{
                         {"<b>Gull</b>", "<color=red>Heron</color> <size=90>!"}}));
}

TEST(MatchHudLayoutTest, TheClockAndTheObjectiveScoreDoNotOverlapAtTheTop) {
    engine::EngineTestHarness engine;
    // Built as the match's scene builds them: switched on once placed.
    engine::GameObject* hud = engine::GameObject::Create("Essentials");
    hud->SetActive(false);
    engine::GameObject* canvas = engine::GameObject::Create("MatchCanvas", hud->transform());
    content::BattleCanvas::Make(*canvas);
    content::PlaceObjectiveScore(*canvas);
    content::PlaceMatchHud(*hud, *canvas);
    hud->SetActive(true);
    engine.Step();
    // Finds a widget by name anywhere under the HUD and returns its corners. A missing widget or
    // RectTransform gives four zero corners, so the test goes on to its checks instead of
    // following a null pointer.
    const auto box = [&](const char* name) {
        engine::Transform* found = hud->transform()->FindDeep(name);
        EXPECT_NE(found, nullptr) << name;
        auto* rect = found ? found->GetComponent<engine::RectTransform>() : nullptr;
        return rect ? rect->GetWorldCorners() : std::array<engine::Vector3, 4>{};
    };
    // Two boxes are apart if one ends before the other begins on at least one axis. Boxes that
    // merely touch count as apart, because the comparisons allow equality.
    const auto clock = box("MatchClock"), score = box("ObjectiveScore");
    // Corners 0 and 2: bottom left and top right.
    const bool apart = clock[2].x <= score[0].x || score[2].x <= clock[0].x ||
                       clock[2].y <= score[0].y || score[2].y <= clock[0].y;
    EXPECT_TRUE(apart) << "clock " << clock[0].y << ".." << clock[2].y << ", score " << score[0].y
                       << ".." << score[2].y;
    // A box of no size could pass for apart: a score at zero lies below any clock whose bottom
    // edge is at or above zero. The score must therefore have a real height.
    EXPECT_GT(score[2].y - score[0].y, 0.0f);
}

using QuitMultiplayerGameTest = matchtest::MatchTest;

TEST_F(QuitMultiplayerGameTest, TheButtonLeavesTheMatchAndWithoutAMatchDoesNothing) {
    auto* go = engine::GameObject::Create("Quit");
    go->AddComponent<engine::RectTransform>();
    // The quit component shares the button's object and the test never connects them by hand, so a
    // click reaches the match only if the component attaches itself to the button.
    auto* button = go->AddComponent<Quorvale::UI::UIButton>();
    go->AddComponent<QuitMultiplayerGame>();
    engine::PointerEventData click;

    // The match's scenes, as the loader left them when the match began, and the lobby beside
    // them (a lobby that is not there would be loaded in place of everything).
    auto* loader = engine::GameObject::Create("LoadInScenes")->AddComponent<LoadInScenes>();
    loader->lastMatch = "Multiplayer_Islands";
    for (const char* scene :
         {"NetworkEssentials", "Multiplayer_Islands", SaltreignNetworkGameHandler::LobbyScene})
        engine::SceneManager::CreateScene(scene);
    ASSERT_TRUE(engine::SceneManager::IsLoaded("Multiplayer_Islands"));

    handler_->SwitchGameState(matchtest::GameState::Playing);
    button->OnPointerClick(click);
    EXPECT_EQ(handler_->gameState(), matchtest::GameState::Aborted) << "the match is left";
    // The state changes within the click, but the scenes are given three steps to unload. The
    // lobby must still be loaded afterwards.
    engine_.Step(3);
    for (const char* scene : {"NetworkEssentials", "Multiplayer_Islands"})
        EXPECT_FALSE(engine::SceneManager::IsLoaded(scene)) << scene;
    EXPECT_TRUE(engine::SceneManager::IsLoaded(SaltreignNetworkGameHandler::LobbyScene));

    // Without a match handler the button does nothing.
    engine::Object::DestroyImmediate(handler_->gameObject());
    // There is nothing left to compare here. The test passes if the click returns without
    // following the missing handler.
    button->OnPointerClick(click);
}

TEST(MultiplayerAnnouncementTest, TheMailLinkIsEncodedAndAnAddressThatIsNotPlainIsRefused) {
    // The subject and the body are part of a link, so each of their spaces has to be written as
    // %20.
    EXPECT_EQ(MultiplayerAnnouncement::MailLink("news@example.org"),
              "mailto:news@example.org?subject=E-mail%20registration&body=I%20would%20like%20to%20"
              "receive%20e-mail%20communication%20from%20Brisquel%20Games.");
    // Apart from the empty one, each address holds a character that would end the address early: a
    // question mark or an ampersand adds fields to the link, and a space or a line break cannot
    // stand in it as it is. Refusal is an empty string, not a shortened address.
    for (const char* address :
         {"", "a@b.org?cc=x@y.org", "a@b.org&body=x", "a b@c.org", "a@b.org\r\nBcc: x"}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(MultiplayerAnnouncement::MailLink(address), "");
    }
}

TEST(MultiplayerAnnouncementTest, TheCheckboxDrivesTheSendButtonOnlyInTheEnglishGame) {
    engine::EngineTestHarness engine;
    // The language is shared by the whole program, so it is remembered here and put back at the
    // end. The checks in between are all EXPECT, which lets a failing test still reach that last
    // line.
    const std::string before = engine::LocalizationManager::CurrentLanguage();
    for (const char* language : {"English", "German"}) {
        SCOPED_TRACE(language);
        // A language that cannot be set is skipped, so its round checks nothing.
        if (!engine::LocalizationManager::SetCurrentLanguage(language)) continue;
        auto* root = engine::GameObject::Create("Announcement");
        root->SetActive(false);
        auto* english = engine::GameObject::Create("English", root->transform());
        auto* other = engine::GameObject::Create("NonEnglish", root->transform());
        auto* send = engine::GameObject::Create("Send", root->transform());
        send->AddComponent<engine::RectTransform>();
        auto* button = send->AddComponent<Quorvale::UI::UIButton>();
        auto* panel = root->AddComponent<MultiplayerAnnouncement>();
        panel->English = engine::Ref<engine::GameObject>(english);
        panel->NonEnglish = engine::Ref<engine::GameObject>(other);
        panel->SendButton = engine::Ref<Quorvale::UI::UIButton>(button);
        // The panel chooses between its two texts when it wakes, so its references have to be in
        // place before the root is switched on.
        root->SetActive(true);
        const bool isEnglish = std::string(language) == "English";
        EXPECT_EQ(panel->hideSubscribe, !isEnglish);
        EXPECT_EQ(english->activeSelf(), isEnglish);
        EXPECT_EQ(other->activeSelf(), !isEnglish);
        // In English an unticked box disables the button. In another language the subscription is
        // hidden, and the button must stay usable even when the box reports false.
        panel->OnCheckbox(false);
        EXPECT_EQ(button->Interactable(), !isEnglish);
        panel->OnCheckbox(true);
        EXPECT_TRUE(button->Interactable());
        engine::Object::DestroyImmediate(root);
    }
    engine::LocalizationManager::SetCurrentLanguage(before);
}

}  // namespace
}  // namespace match_hud_test
