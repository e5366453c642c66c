/*
 * Gives map places their translated names and enemy ships a random name in the style of their
 * faction. A ship name comes from a small class per faction that fills three word lists, from
 * which the shared base draws and joins one word each. A place name comes from a table that maps
 * the id to a translation key, and the text of some places is then raised to capitals. That
 * raising decodes UTF-8 by hand and maps single code points, so it does not depend on the system
 * locale.
 */
#include "game/worldmap/GetGameplayNames.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Utf8.h"
#include "engine/i18n/LocalizationManager.h"

namespace {

// The three word lists of one faction's ship names; each kind fills them in SetNames.
class ShipNamesList {
public:
    // Virtual because GetRandomShipName deletes the faction classes through a pointer to this
    // base.
    virtual ~ShipNamesList() = default;
    virtual void SetNames() = 0;

    // SetNames has to run before the draws, as the lists start out empty. It assigns the lists
    // instead of appending, so calling this again does not make them grow.
    std::string GenerateName() {
        SetNames();
        // The pieces are joined without a separator, so words of the first two lists carry their
        // own trailing space: "Le " + "Victor " + "Royal" gives "Le Victor Royal".
        std::string name = Draw(NamePrimary);
        name += Draw(NameSecondary);
        name += Draw(NameTertiary);
        return name;
    }

protected:
    std::vector<std::string> NamePrimary;
    std::vector<std::string> NameSecondary;
    std::vector<std::string> NameTertiary;

private:
    static std::string Draw(const std::vector<std::string>& words) {
        // Keeps the index below from reading an empty list, for which no valid index exists.
        if (words.empty()) return {};
        return words[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(words.size())))];
    }
};

class PirateShipNamesList : public ShipNamesList {
public:
    void SetNames() override {
        // A single entry makes each pirate name begin the same way.
        NamePrimary = {"The "};
        NameSecondary = {"Golden ", "Ghostly ",   "Howling ", "Salty ",
                         "Dirty ",  "Wandering ", "Thirsty ", ""};
        NameTertiary = {"Dragon",  "Galleon", "Plague", "Sea-Dog", "Demon",
                        "Hangman", "Doom",    "Wolf",   "Skull",   "Chaos"};
    }
};

class SpanishShipNamesList : public ShipNamesList {
public:
    void SetNames() override {
        // Five, nine and nine words give 405 possible names.
        NamePrimary = {"Santa ", "La ", "Dama ", "Señora ", "Nuestra "};
        NameSecondary = {"Sofia ",  "Maria ",  "Valeria ", "Esmeralda ", "Isabella ",
                         "Camila ", "Regina ", "Ana ",     "Diana "};
        NameTertiary = {"de la Rosa",    "del Mar",   "Belladonna",   "Gloriosa",  "Ardiente",
                        "de los Cielos", "Ilustrado", "de Andalusia", "la Hermosa"};
    }
};

class PortugueseShipNamesList : public ShipNamesList {
public:
    void SetNames() override {
        NamePrimary = {"Senhora ", "Senhorita ", "Princesa ", "Rainha ", "La "};
        NameSecondary = {"Adriana ", "Calista ", "Catarina ", "Daniela ", "Emilia ",
                         "Amanda ",  "Anabela ", "Lúcia ",    "Paulina ", "Sonia "};
        NameTertiary = {"o Radiante", "o Espantosa", "Silenciosa",  "o Ascendeu",
                        "Real",       "de Lisboa",   "o Explorador"};
    }
};

class DutchShipNamesList : public ShipNamesList {
public:
    void SetNames() override {
        NamePrimary = {"Baron ", "Koning ", "Hertog "};
        NameSecondary = {"Willem ", "Hans ",    "Reuben ", "Hendrik ",
                         "Rutger ", "Dedrick ", "Michiel "};
        NameTertiary = {"van Dyke",   "de Grote",   "de Stralende", "de Jager",     "de Ongeslagen",
                        "de Moedige", "van Nassau", "Oskerwyn",     "van Aldenburg"};
    }
};

class BritishShipNamesList : public ShipNamesList {
public:
    void SetNames() override {
        // The draw is uniform over entries, so the repeats are weights: three of six make half of
        // the British ships "HMS".
        NamePrimary = {"HMS ", "HMS ", "HMS ", "Lord ", "Saint ", "King "};
        NameSecondary = {"Edward ", "Andrew ", "James ",   "Henry ",  "Charles ", "Edgar ",
                         "Rupert ", "John ",   "William ", "George ", "Joseph "};
        NameTertiary = {"I",
                        "II",
                        "III",
                        "the Great",
                        "the Merciless",
                        "of Portsmouth",
                        "the Victorious",
                        "of Glasgow",
                        "of Dundee",
                        "of Newcastle"};
    }
};

class FrenchShipNamesList : public ShipNamesList {
public:
    void SetNames() override {
        NamePrimary = {"Le "};
        NameSecondary = {"Maxime ", "Antoine ", "Mathis ", "Clément ", "Valentin ",
                         "Victor ", "Gaspard ", "Léo ",    "Louís "};
        NameTertiary = {"Glorieux", "Vigoureux", "Vaillant",    "Imparable",
                        "Royal",    "de Toulon", "de Bordeaux", "de Marseille"};
    }
};

// One row of the place table. The key is the part after "General/" of a translation key, not the
// text shown, and `capitals` asks for the translated text to be raised.
struct PlaceName {
    LocationID id;
    const char* key;
    bool capitals;
};

// A place needs a row here to get a name of its own. Keys must match the translation entries
// exactly, including spaces and hyphens; "EasterIsland" is written without a space.
constexpr PlaceName kPlaceNames[] = {
    {LocationID::Hub, "Zeriv Bay", false},
    {LocationID::Settlement_Havanna, "Havana", false},
    {LocationID::Settlement_Trinidad, "Trinidad", false},
    {LocationID::Settlement_FloridaKeys, "Florida Keys", false},
    {LocationID::Settlement_Nassau, "Nassau", false},
    {LocationID::Settlement_Jeremie, "Port Jeremie", false},
    {LocationID::Settlement_ClarenceTown, "Clarence Town", false},
    {LocationID::Settlement_PortAuPrince, "Port-au-Prince", false},
    {LocationID::Settlement_Tortuga, "Tortuga", false},
    {LocationID::Settlement_SantaClara, "Santa Clara", false},
    {LocationID::Settlement_TurkIslands, "Turk Islands", false},
    {LocationID::Settlement_SanJuan, "San Juan", false},
    {LocationID::Settlement_CaymanIslands, "Cayman Islands", false},
    {LocationID::Settlement_Batabano, "Batabano", false},
    {LocationID::Island_Cuba, "Cuba", true},
    {LocationID::Island_Florida, "Florida", true},
    {LocationID::Island_Jamaica, "Jamaica", true},
    {LocationID::Settlement_St_Augustine, "St. Augustine", false},
    {LocationID::Settlement_Tobago, "Tobago", false},
    {LocationID::Settlement_New_Providence, "New Providence", false},
    {LocationID::Settlement_Old_Providence, "Old Providence", false},
    {LocationID::Settlement_Grenada, "Grenada", false},
    {LocationID::Settlement_NorthPole, "North Pole", false},
    {LocationID::Island_Easter, "EasterIsland", true},
};

// The capital of one code point, for the scripts the game's languages write in.
char32_t UpperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    // Capitals lie 0x20 below: é (0xE9) becomes É (0xC9). 0xF7 is the division sign, which sits
    // among the letters but has no capital.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // Latin-1
    // The capital of ÿ lies outside Latin-1, so the fixed distance does not work for it.
    if (c == 0xFF) return 0x178;
    if (c == 0x131) return U'I';     // dotless i
    if (c >= 0x100 && c <= 0x17F) {  // Latin Extended-A: pairs, capital first ...
        // In these two stretches the capital has the odd code and the small letter the even one
        // after it: ź (0x17A) becomes Ź (0x179). Elsewhere in the block it is the reverse: š
        // (0x161) becomes Š (0x160).
        const bool oddCapital = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (c == 0x138 || c == 0x149 || c == 0x17F) return c;  // ... but for these
        if (oddCapital) return (c % 2 == 0) ? c - 1 : c;
        return (c % 2 == 1) ? c - 1 : c;
    }
    // Final sigma is left out because 0x20 below it lies an unassigned code; the next line gives
    // it the same capital as the ordinary sigma.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;  // Greek
    if (c == 0x3C2) return 0x3A3;                                 // final sigma
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;                // Cyrillic
    // This second row of small letters lies 0x50 above its capitals: ё (0x451) becomes Ё (0x401).
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

}  // namespace

// Reads one UTF-8 sequence at a time, raises its code point and encodes it again. Bytes that do
// not form a sequence are copied as they are, so damaged text is neither lost nor a reason to
// stop.
std::string GetGameplayNames::ToUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // The cast matters where char is signed: a byte above 0x7F would be negative and fail the
        // tests below.
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte tell the length of the sequence. 0 marks a byte that
        // cannot start one, such as a stray continuation byte.
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
        // Also rejects a sequence cut off by the end of the text, so the loop below cannot read
        // past it.
        bool valid = length > 0 && i + length <= text.size();
        // Keeps only the payload bits of the lead byte; the loop then adds six bits per
        // continuation byte. For é (0xC3 0xA9), 3 shifted by six and joined with 0x29 gives 0xE9.
        char32_t c = length == 1   ? lead
                     : length == 2 ? (lead & 0x1F)
                     : length == 3 ? (lead & 0x0F)
                                   : (lead & 0x07);
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            c = (c << 6) | (next & 0x3F);
        }
        if (!valid) {
            // Moves on by one byte, not by the expected length, so a good letter after a broken
            // lead is still raised: 0xC3 followed by "a" gives 0xC3 and "A".
            out += text[i];
            ++i;
            continue;
        }
        engine::utf8::Append(out, UpperOf(c));
        // Advances by the length read, which can differ from the length written: the dotless i
        // takes two bytes, its capital one.
        i += length;
    }
    return out;
}

std::string GetGameplayNames::GetLocationName(LocationID locationID) {
    const PlaceName* place = nullptr;
    // The search runs to the end, so the last row would win if an id were listed twice.
    for (const PlaceName& entry : kPlaceNames) {
        if (entry.id == locationID) place = &entry;
    }
    // Translation comes first and raising second, because the lookup needs the key in its original
    // spelling.
    const std::string text = engine::LocalizationManager::GetTranslation(std::string("General/") +
                                                                         (place ? place->key : ""));
    return place && place->capitals ? ToUpper(text) : text;
}

std::string GetGameplayNames::GetRandomShipName(Factions Faction) {
    std::unique_ptr<ShipNamesList> list;
    // Each case either sets `list` or returns, which the call at the end relies on. A new faction
    // needs its own case here, or its ships get the default text.
    switch (Faction) {
        case Factions::Pirate:
            list = std::make_unique<PirateShipNamesList>();
            break;
        case Factions::Spanish:
            list = std::make_unique<SpanishShipNamesList>();
            break;
        case Factions::Portuguese:
            list = std::make_unique<PortugueseShipNamesList>();
            break;
        case Factions::Dutch:
            list = std::make_unique<DutchShipNamesList>();
            break;
        case Factions::British:
            list = std::make_unique<BritishShipNamesList>();
            break;
        case Factions::French:
            list = std::make_unique<FrenchShipNamesList>();
            break;
        case Factions::Christmas:
            return "Zivor's Cult";
        default:
            return "No Faction!";
    }
    return list->GenerateName();
}
