#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/JsonRecordFwd.h"
#include "engine/core/Vector4.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/economy/api/IRarity.h"
#include "game/foundation/content/SpriteAsset.h"

class TreasureChest;

// One content of a chest, as a content template of the chest catalogue: how it shows itself
// on a treasure-room card and how it grants itself. Openings work on copies (Clone), never on
// the catalogue's templates. The base kind shows and grants nothing; the kinds live in
// TreasureKinds.h.
class TreasureItem : public engine::ContentRecord, public IRarity {
public:
    int _rarity = 10;   // chance weight in the value recipe's draw
    int _weight = 25;   // cost against a chest's budget of 100
    float _cap = 1.0f;  // largest share of the remaining gold one content may take
    engine::Color _color = engine::Color::White();

    SALTREIGN_RECORD("Quorvale.MiniGames.Treasury.TreasureItem", _rarity, _weight, _cap, _color)
    // The kind's label (a localisation key), as screens list what a chest can hold; each kind
    // gives its own, display-only contents none.
    static constexpr std::string_view kItemName = "";

    int Rarity() const override { return _rarity; }
    bool IsRandomItem() const override { return true; }
    int Weight() const override { return _weight; }
    virtual float Cap() const { return _cap; }
    virtual std::string Name() const { return {}; }
    virtual std::shared_ptr<SpriteAsset> Icon() const { return nullptr; }
    virtual int Amount() const { return 0; }
    virtual std::string AmountText() const { return {}; }
    virtual engine::Color Color() const { return _color; }
    virtual engine::Vector4 CardHDRIColor() const { return {1, 1, 1, 1}; }
    // The template path of the content's card in the treasure room; empty: the room's default.
    virtual std::string CardPrefab() const { return {}; }
    // Grants the content to the player.
    virtual void GetTreasury() {}
    // Draws the content's random part worth `gold` and answers the gold it used.
    virtual int AssignValue(int gold) { return 0; }
    virtual void DebugContent() const {}
    virtual void SetDataBasedOnChest(const TreasureChest& chest) {}
    // True when `other` is the same content and may be dropped (stacking kinds take its amount).
    virtual bool Duplicate(const TreasureItem& other) { return true; }
    // A fixed gold price, -1 for none.
    virtual int GetFixedValue() const { return -1; }

    // A member-wise copy of the content.
    virtual std::shared_ptr<TreasureItem> Clone() const {
        return std::make_shared<TreasureItem>(*this);
    }
    // The kind's full name, as chests list their supported kinds.
    virtual std::string_view TypeName() const { return kSerialName; }
    virtual std::string_view ItemNameKey() const { return kItemName; }
    // The kind's localised label (empty for display-only contents).
    std::string ItemName() const {
        const std::string_view key = ItemNameKey();
        return key.empty() ? std::string() : engine::LocalizationManager::GetTranslation(key);
    }
};
