#pragma once

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/JsonRecordFwd.h"
#include "engine/core/Template.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/economy/api/IRarity.h"
#include "game/foundation/content/SpriteAsset.h"

// How a locked chest can be unlocked at once: a rewarded video, or (any other value) gems.
enum class UnlockType : int {
    None = 0,
    Ad = 1,
    Gems = 2,
};

SALTREIGN_ENUM(UnlockType, "UnlockType", {UnlockType::None, "None"}, {UnlockType::Ad, "Ad"},
               {UnlockType::Gems, "Gems"})

// One chest kind of the catalogue: its id (compared without regard to case), name and icon, its
// band in the random chest draw, the contents the value recipe may draw and the unlock time of
// a slot chest.
class TreasureChest : public IRarity {
public:
    std::string Id;
    std::string NameLocalization;
    engine::Color TextColor = engine::Color::White();
    std::shared_ptr<SpriteAsset> Icon;
    std::string MeshPrefab;  // template path of the chest model
    int _rarity = 0;
    int _Weight = 0;
    std::vector<std::string> SupportedTypes;  // full kind names of the contents
    int TotalTreasureItems = 4;
    int RarityMinItems = 0;
    int RarityMaxItems = 0;
    int WaitTime = 60;  // s
    ::UnlockType UnlockType = ::UnlockType::None;
    bool _isRandomItem = true;

    SALTREIGN_RECORD("TreasureChest", Id, NameLocalization, TextColor, Icon, MeshPrefab, _rarity,
                     _Weight, SupportedTypes, TotalTreasureItems, RarityMinItems, RarityMaxItems,
                     WaitTime, UnlockType, _isRandomItem)

    int Rarity() const override { return _rarity; }
    int Weight() const override { return _Weight; }
    bool IsRandomItem() const override { return _isRandomItem; }
    std::string ItemName() const {
        return engine::LocalizationManager::GetTranslation(NameLocalization);
    }
    // The supported kind names; a name that names no kind stays as an entry no content matches.
    const std::vector<std::string>& GetSupportedTypes() const { return SupportedTypes; }

    // The id lower-cased, as lookups compare it.
    static std::string Lower(std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }
};
