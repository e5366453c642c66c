// Ship names drawn from the faction's word lists, the fixed names, and the place names with
// their capitals in every language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/worldmap/GetGameplayNames.h"

namespace get_gameplay_names_test {
namespace {

// Searching backwards from position 0 leaves only position 0 to match, so this is a prefix test
// that doesn't scan the whole name. An empty word list gives false.
bool StartsWithOneOf(const std::string& name, const std::vector<std::string>& words) {
    for (const std::string& w : words)
        if (name.rfind(w, 0) == 0) return true;
    return false;
}
// The size check has to come first: both sizes are unsigned, so for a name shorter than the word
// the subtraction would wrap to a huge position and compare would throw.
bool EndsWithOneOf(const std::string& name, const std::vector<std::string>& words) {
    for (const std::string& w : words)
        if (name.size() >= w.size() && name.compare(name.size() - w.size(), w.size(), w) == 0)
            return true;
    return false;
}

TEST(GetGameplayNamesTest, ShipNamesJoinAFirstAndALastPartOfTheFactionsLists) {
    struct Case {
        Factions faction;
        std::vector<std::string> first;
        std::vector<std::string> last;
    };
    // The first parts carry their trailing space, so "HMS " matches only as a whole word. Whatever
    // stands between the first and the last part goes unchecked, which lets a pirate name with a
    // middle word pass too.
    const Case cases[] = {
        {Factions::Pirate,
         {"The "},
         {"Dragon", "Wolf", "Chaos", "Sea-Dog", "Doom", "Skull", "Galleon", "Plague", "Demon",
          "Hangman"}},
        {Factions::British,
         {"HMS ", "Lord ", "Saint ", "King "},
         {"I", "the Great", "of Portsmouth", "the Victorious", "of Glasgow", "of Dundee",
          "of Newcastle", "the Merciless"}},
        {Factions::French,
         {"Le "},
         {"Glorieux", "Vigoureux", "Vaillant", "Imparable", "Royal", "de Toulon", "de Bordeaux",
          "de Marseille"}},
        {Factions::Dutch,
         {"Baron ", "Koning ", "Hertog "},
         {"van Dyke", "de Grote", "de Stralende", "de Jager", "de Ongeslagen", "de Moedige",
          "van Nassau", "Oskerwyn", "van Aldenburg"}},
        {Factions::Spanish,
         {"Santa ", "La ", "Dama ", "Señora ", "Nuestra "},
         {"de la Rosa", "del Mar", "Belladonna", "Gloriosa", "Ardiente", "de los Cielos",
          "Ilustrado", "de Andalusia", "la Hermosa"}},
        {Factions::Portuguese,
         {"Senhora ", "Senhorita ", "Princesa ", "Rainha ", "La "},
         {"o Radiante", "o Espantosa", "Silenciosa", "o Ascendeu", "Real", "de Lisboa",
          "o Explorador"}},
    };
    // Seeded once before the loops, so the order of the draws below belongs to the sequence:
    // adding a case shifts the names that later cases get.
    engine::Random::InitState(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.faction));
        // The draws show that each name is built from the lists, not that every listed word turns
        // up.
        for (int i = 0; i < 200; ++i) {
            const std::string name = GetGameplayNames::GetRandomShipName(c.faction);
            EXPECT_TRUE(StartsWithOneOf(name, c.first)) << name;
            EXPECT_TRUE(EndsWithOneOf(name, c.last)) << name;
        }
    }
    // One pirate name in eight has no middle word: "The Wolf".
    bool bare = false;
    bool hms = false;
    // With one bare name in eight, 400 draws without one have a chance of (7/8)^400, about 10^-23,
    // so the check doesn't hang on the seed.
    for (int i = 0; i < 400; ++i) {
        const std::string pirate = GetGameplayNames::GetRandomShipName(Factions::Pirate);
        // "The " fills positions 0 to 3, so a space found from 4 on means a middle word. "The
        // Sea-Dog" has only a hyphen there and counts as bare.
        bare = bare || pirate.find(' ', 4) == std::string::npos;
        // Once hms is true the right side is skipped, so British names are drawn only until the
        // first "HMS ".
        hms = hms || GetGameplayNames::GetRandomShipName(Factions::British).rfind("HMS ", 0) == 0;
    }
    EXPECT_TRUE(bare);
    EXPECT_TRUE(hms);
    EXPECT_EQ(GetGameplayNames::GetRandomShipName(Factions::Christmas), "Zivor's Cult");
    EXPECT_EQ(GetGameplayNames::GetRandomShipName(Factions::None), "No Faction!");
    // A number cast to the enum gets the same text as None.
    EXPECT_EQ(GetGameplayNames::GetRandomShipName(static_cast<Factions>(42)), "No Faction!");
}

TEST(GetGameplayNamesTest, PlaceNamesComeFromTheGeneralKeysAndIslandsInCapitals) {
    engine::LocalizationManager::SetCurrentLanguage("English");
    EXPECT_EQ(GetGameplayNames::GetLocationName(LocationID::Hub), "Zeriv Bay");
    EXPECT_EQ(GetGameplayNames::GetLocationName(LocationID::Settlement_PortAuPrince),
              "Port-au-Prince");
    EXPECT_EQ(GetGameplayNames::GetLocationName(LocationID::Island_Cuba), "CUBA");
    EXPECT_EQ(GetGameplayNames::GetLocationName(LocationID::Island_Easter), "EASTER ISLAND");
    // An id without a display name looks up the bare area key, which passes through.
    EXPECT_EQ(GetGameplayNames::GetLocationName(LocationID::Main_Quest), "General/");

    // An assertion, because the two Russian names below mean nothing if the language can't be
    // switched.
    ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage("Russian"));
    EXPECT_EQ(GetGameplayNames::GetLocationName(LocationID::Island_Jamaica), "ЯМАЙКА");
    EXPECT_EQ(GetGameplayNames::GetLocationName(LocationID::Settlement_Havanna), "Гавана");
    // The language is a static setting that outlives this test, so it is put back for the tests
    // that follow.
    engine::LocalizationManager::SetCurrentLanguage("English");
}

TEST(GetGameplayNamesTest, CapitalsCoverTheLettersOfTheGamesLanguages) {
    struct Case {
        const char* text;
        const char* upper;
    };
    // The rows cover more than ASCII: the dotless ı becomes a plain I, scripts without case stay
    // as they are, and ß stays one letter instead of growing to SS. The byte \xff can't occur in
    // UTF-8 and has to pass through while the text around it is still raised. The space after it
    // also ends the hex escape, which would otherwise take in the b of "byte".
    const Case cases[] = {
        {"jamaica", "JAMAICA"},
        {"île de la tortue", "ÎLE DE LA TORTUE"},
        {"ямайка ё", "ЯМАЙКА Ё"},
        {"çağlayan ışık", "ÇAĞLAYAN IŞIK"},
        {"łódź", "ŁÓDŹ"},
        {"ジャマイカ", "ジャマイカ"},
        {"자메이카", "자메이카"},
        {"straße", "STRAßE"},
        {"bad \xff byte", "BAD \xff BYTE"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GetGameplayNames::ToUpper(c.text), c.upper);
    }
}

}  // namespace
}  // namespace get_gameplay_names_test
