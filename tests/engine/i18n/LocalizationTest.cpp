/*
 * Runs the localisation manager and its label components against the shipped language tables, with
 * the device's locale variables replaced by a map. The language is chosen when the engine resets,
 * so a test that needs another device locale sets the map first and resets afterwards. Changing
 * the language then rewrites the live labels and raises events, which the tests count. The last
 * test points the content folder at a temporary one holding broken tables and puts the old folder
 * back.
 */
#include "engine/i18n/LocalizationManager.h"

#include <filesystem>
#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/i18n/Localize.h"
#include "engine/i18n/SetLanguage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace localization_test {
namespace {

using engine::LocalizationManager;

class LocalizationTest : public ::testing::Test {
protected:
    // The order matters: the reset chooses the language from the environment, so the empty one
    // must be in place first. Otherwise the tests would start in the language of the machine they
    // run on instead of English.
    void SetUp() override {
        SetEnvironment({});
        StartAgain();
    }
    // The replaced reader goes before the reset, so that no language chosen from a test's map
    // lasts into later tests.
    void TearDown() override {
        LocalizationManager::SetEnvironmentReader(nullptr);
        StartAgain();
    }
    // The game starts again: the language is chosen anew from the device and the texts are
    // read again from the content folder.
    static void StartAgain() { engine::Engine::Reset(); }
    static void SetEnvironment(std::map<std::string, std::string> vars) {
        LocalizationManager::SetEnvironmentReader(
            [vars](const char* name) -> std::optional<std::string> {
                auto it = vars.find(name);
                // An unset variable is nullopt, which is not the same as one set to empty text.
                if (it == vars.end()) return std::nullopt;
                return it->second;
            });
    }
    // The Text exists and holds "authored" before the term is set, so a test can tell a label that
    // was translated from one left alone. An empty term leaves the authored text.
    static std::pair<engine::Text*, engine::Localize*> MakeLabel(const std::string& term) {
        auto* go = engine::GameObject::Create("Label " + term);
        go->AddComponent<engine::RectTransform>();
        auto* label = go->AddComponent<engine::Text>();
        label->SetText("authored");
        auto* localize = go->AddComponent<engine::Localize>();
        localize->SetTerm(term);
        return {label, localize};
    }
};

TEST_F(LocalizationTest, TextsByKeyInTheCurrentLanguage) {
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    EXPECT_EQ(LocalizationManager::GetTranslation("GemMine/Days"), "Days");
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("German"));
    EXPECT_EQ(LocalizationManager::GetTranslation("GemMine/Days"), "Tage");
    // A key the language lacks comes from the complete English table.
    EXPECT_EQ(LocalizationManager::GetTranslation("General/OK"), "OK");
}

TEST_F(LocalizationTest, MissingKeyPassesThroughAndIsLoggedOnce) {
    engine::LogCapture log;
    EXPECT_EQ(LocalizationManager::GetTranslation("Hub/NoSuchKey"), "Hub/NoSuchKey");
    EXPECT_EQ(LocalizationManager::GetTranslation("Hub/NoSuchKey"), "Hub/NoSuchKey");
    // Counts matching lines instead of asking whether one exists, since a second lookup of the
    // same key must add none.
    int lines = 0;
    for (const auto& entry : log.Entries()) {
        lines +=
            entry.message.find("Missing localisation key \"Hub/NoSuchKey\"") != std::string::npos;
    }
    EXPECT_EQ(lines, 1);
}

TEST_F(LocalizationTest, UnknownLanguageIsRefusedAndNothingChanges) {
    int changes = 0;
    LocalizationManager::OnLocalizeEvent.Add(this, [&] { ++changes; });
    engine::LogCapture log;
    EXPECT_FALSE(LocalizationManager::SetCurrentLanguage("Klingon"));
    // A name that reads like a path is refused in the same way as any other unknown language.
    EXPECT_FALSE(LocalizationManager::SetCurrentLanguage("../data/bt/GlobalVariables"));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    EXPECT_TRUE(LocalizationManager::SetCurrentLanguage("French"));
    EXPECT_TRUE(LocalizationManager::SetCurrentLanguage("French"));  // no change, no event
    // Five names were not five changes: the two refused ones and the repeated French raise
    // nothing, which leaves the move from English to French.
    EXPECT_EQ(changes, 1);
    // The handler refers to a local counter, so it must be gone before this test returns; the
    // reset in TearDown would come too late.
    LocalizationManager::OnLocalizeEvent.RemoveAll(this);
}

struct LocaleCase {
    std::map<std::string, std::string> env;
    std::string language;
};

// Takes the environment handling from the fixture and adds one locale case per run.
class DeviceLanguageTest : public LocalizationTest,
                           public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(DeviceLanguageTest, MapsTheSystemLocaleToAGameLanguage) {
    SetEnvironment(GetParam().env);
    // DeviceLanguage reads the new environment at once, while CurrentLanguage follows it only
    // after the restart below.
    EXPECT_EQ(LocalizationManager::DeviceLanguage(), GetParam().language);
    StartAgain();
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), GetParam().language);
}

// LC_ALL and LC_MESSAGES each win over LANG, so German with a Japanese LC_ALL gives Japanese. A
// bare "tr" is enough without a region. A locale with no matching game language, and an
// environment with nothing set, both give English.
INSTANTIATE_TEST_SUITE_P(
    Locales, DeviceLanguageTest,
    ::testing::Values(LocaleCase{{{"LANG", "pt_BR.UTF-8"}}, "Portuguese"},
                      LocaleCase{{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}}, "Japanese"},
                      LocaleCase{{{"LANG", "en_US"}, {"LC_MESSAGES", "ko_KR"}}, "Korean"},
                      LocaleCase{{{"LANG", "tr"}}, "Turkish"},
                      LocaleCase{{{"LANG", "uk_UA.UTF-8"}}, "English"},
                      LocaleCase{{{"LANG", "zh_CN.UTF-8"}}, "English"},
                      LocaleCase{{{"LANG", "nl_NL"}}, "English"},
                      LocaleCase{{{"LANG", "C"}}, "English"}, LocaleCase{{}, "English"}));

TEST_F(LocalizationTest, LanguageChangeUpdatesEveryLiveLabel) {
    auto [day, dayLocalize] = MakeLabel("GemMine/Day");
    auto [free, freeLocalize] = MakeLabel("General/Free");
    auto [hidden, hiddenLocalize] = MakeLabel("General/Yes");
    auto [plain, plainLocalize] = MakeLabel("");
    EXPECT_EQ(day->text(), "Day");
    EXPECT_EQ(plain->text(), "authored");
    // Switched off before the language changes, so its text must stay in English until it is
    // active again.
    hiddenLocalize->gameObject()->SetActive(false);

    int written = 0;
    // Added after the label was first filled in, so the counter holds only later writes.
    freeLocalize->LocalizeEvent.Add(this, [&] { ++written; });
    engine::SetLanguage button;
    button._Language = "Spanish";
    ASSERT_TRUE(button.ApplyLanguage());
    EXPECT_EQ(day->text(), "Día");
    EXPECT_EQ(free->text(), "Gratis");
    EXPECT_EQ(written, 1);
    EXPECT_EQ(hidden->text(), "Yes") << "an inactive label waits";
    hiddenLocalize->gameObject()->SetActive(true);
    EXPECT_EQ(hidden->text(), "Sí");

    // A destroyed label is left alone: one whose object went at the end of a frame, and one
    // whose Text went while its Localize stays (nothing is written, no event is raised).
    engine::Object::Destroy(day->gameObject());
    engine::Engine::Frame(1.0f / 30.0f);
    // Only the Text goes; its object and the Localize on it stay and still meet the next language
    // change.
    engine::Object::DestroyImmediate(free);
    EXPECT_TRUE(LocalizationManager::SetCurrentLanguage("Italian"));
    EXPECT_EQ(written, 1);
    // The Italian word has a grave accent where the Spanish one has an acute, so this shows the
    // label was written again.
    EXPECT_EQ(hidden->text(), "S\u00ec");
    EXPECT_EQ(plain->text(), "authored");
}

TEST_F(LocalizationTest, LabelWithoutTextIsLeftAsAuthored) {
    auto* go = engine::GameObject::Create("Bare");
    auto* localize = go->AddComponent<engine::Localize>();
    int written = 0;
    localize->LocalizeEvent.Add(this, [&] { ++written; });
    localize->SetTerm("GemMine/Day");
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("Spanish"));
    // With no Text on the object there is nothing to write, so neither setting the term nor
    // changing the language raises the event.
    EXPECT_EQ(written, 0);
    // A Text added later gets the term on the next language change.
    auto* text = go->AddComponent<engine::Text>();
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("Italian"));
    EXPECT_EQ(text->text(), "Giorno");
    EXPECT_EQ(written, 1);
}

TEST_F(LocalizationTest, EveryShippedTableReadsCleanly) {
    for (const auto& language : LocalizationManager::GetAllLanguages()) {
        // A new capture for each language, opened before the switch so that errors from reading
        // the table are caught and belong to this language.
        engine::LogCapture log;
        ASSERT_TRUE(LocalizationManager::SetCurrentLanguage(language));
        EXPECT_NE(LocalizationManager::GetTranslation("GemMine/Day"), "GemMine/Day") << language;
        // Needed beside the lookup above: a key missing from one language is answered from
        // English, so a translation alone does not prove that this table was read.
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Language table")) << language;
    }
}

}  // namespace

namespace {

TEST_F(LocalizationTest, ADamagedTableHasNoTextsAndTheLogQuotesNoneOfIt) {
    const engine::TempFolder content("i18n-damaged");
    // Kept so that the tests after this one find the shipped tables again.
    const auto previous = engine::Paths::ContentDir();
    engine::Paths::SetContentDir(content.path());
    std::filesystem::create_directories(content / "i18n");
    // The first text breaks off at a bare word where a value belongs. The second has matching
    // brackets but nests them 100,000 deep, so it tests depth and not syntax.
    const std::string cases[] = {
        R"({"terms": {"Hub/RECRUIT": SECRET-LOOKING-BYTES}})",
        R"({"terms": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
    };
    for (const std::string& text : cases) {
        // Drops the texts of the case before. The table is read at the first lookup and not here,
        // which is why the file can be written after the restart.
        StartAgain();
        // The stream is a temporary, closed at the end of the statement, so the whole text is on
        // disk before the lookup.
        std::ofstream(content / "i18n" / "English.json", std::ios::trunc) << text;
        engine::LogCapture log;
        // English is itself the fallback, so when its table has no texts only the key is left to
        // return.
        EXPECT_EQ(LocalizationManager::GetTranslation("Hub/RECRUIT"), "Hub/RECRUIT");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "it has no texts"));
        EXPECT_FALSE(log.Contains("SECRET"));
        EXPECT_FALSE(log.Contains("[[["));
    }
    engine::Paths::SetContentDir(previous);
}

}  // namespace
}  // namespace localization_test
