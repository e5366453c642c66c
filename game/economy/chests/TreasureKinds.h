#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector4.h"
#include "game/economy/api/TreasureItem.h"
#include "game/items/api/ItemType.h"
#include "game/ships/api/ProjectileType.h"

// The kinds of chest contents. Each is a content template of the catalogue; Clone copies it
// member-wise and TypeName gives the full kind name that chests list.
template <class Derived, class Base = TreasureItem>
class TreasureKind : public Base {
public:
    std::shared_ptr<TreasureItem> Clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
    std::string_view TypeName() const override { return Derived::kSerialName; }
    std::string_view ItemNameKey() const override { return Derived::kItemName; }
};

namespace Quorvale::MiniGames::Treasury {

// An upgrade material card of one tier (0 to 3).
class UpgradeMaterialTreasure : public TreasureKind<UpgradeMaterialTreasure> {
public:
    std::string _name;
    std::vector<std::string> CardPrefabs;             // card template per tier
    std::vector<std::shared_ptr<SpriteAsset>> Icons;  // icon per tier
    int Tier = -1;                                    // the card's tier; -1 = none set
    SALTREIGN_RECORD_DERIVED("Quorvale.MiniGames.Treasury.UpgradeMaterialTreasure", TreasureItem,
                             _name, CardPrefabs, Icons)
    static constexpr std::string_view kItemName = "TreasureChest/Ship";

    void SetTier(int tier) { Tier = tier; }
    std::string Name() const override;
    std::shared_ptr<SpriteAsset> Icon() const override;
    std::string AmountText() const override;
    engine::Vector4 CardHDRIColor() const override { return {-1.62f, 2.08f, 6.69f, 3.48f}; }
    void GetTreasury() override;
    int AssignValue(int) override { return 1; }
    bool Duplicate(const TreasureItem&) override { return false; }
};

// A generated equipment item; it grants a material card of the item's tier (at most 3).
class EquipmentTreasure : public TreasureKind<EquipmentTreasure> {
public:
    std::string _name;
    std::string seed;  // the item's saved form
    int ItemTier = 0;
    SALTREIGN_RECORD_DERIVED("Quorvale.MiniGames.Treasury.EquipmentTreasure", TreasureItem, _name)
    static constexpr std::string_view kItemName = "TreasureChest/Ship";

    std::string Name() const override { return _name; }
    std::string AmountText() const override { return "Level " + std::to_string(ItemTier); }
    engine::Vector4 CardHDRIColor() const override { return {-1.62f, 2.08f, 6.69f, 3.48f}; }
    static constexpr const char* kCardPrefab = "TreasureRoom/EquipmentCard";
    std::string CardPrefab() const override { return kCardPrefab; }
    void SetDataBasedOnChest(const TreasureChest& chest) override;
    void GetTreasury() override;
    int AssignValue(int) override { return 1; }
    void DebugContent() const override;
    // The equipment screens' colour of the item's rarity (Legendary, Epic, Rare, else Common).
    engine::Color GetColor() const;
    bool Duplicate(const TreasureItem&) override { return false; }
};

// A first mate drawn from the catalogue's weighted draw.
class FirstMateTreasure : public TreasureKind<FirstMateTreasure> {
public:
    std::string _name;
    std::shared_ptr<SpriteAsset> _icon;
    std::string FirstMate;  // the first mate's id
    SALTREIGN_RECORD_DERIVED("Quorvale.MiniGames.Treasury.FirstMateTreasure", TreasureItem, _name,
                             _icon)
    static constexpr std::string_view kItemName = "TreasureChest/Ship";

    // Draws a first mate; true when the profile owns it already.
    bool SetFirstMate();
    std::string Name() const override;
    std::shared_ptr<SpriteAsset> Icon() const override { return _icon; }
    // The first mate's name (its id when the catalogue lacks it).
    std::string AmountText() const override;
    engine::Vector4 CardHDRIColor() const override { return {-1.62f, 2.08f, 6.69f, 3.48f}; }
    void GetTreasury() override;
    int AssignValue(int) override { return 1; }
    bool Duplicate(const TreasureItem&) override { return false; }
};

// Kinds that keep an amount (negatives read as 0) and stack with their own kind.
template <class Derived>
class AmountTreasure : public TreasureKind<Derived> {
public:
    std::shared_ptr<SpriteAsset> _icon;
    int _amount = 0;

    int Amount() const override { return _amount < 0 ? 0 : _amount; }
    std::string AmountText() const override { return std::to_string(Amount()); }
    std::shared_ptr<SpriteAsset> Icon() const override { return _icon; }
    engine::Vector4 CardHDRIColor() const override { return {3.85f, 2.24f, 1.0f, 3.48f}; }
    bool Duplicate(const TreasureItem& other) override {
        _amount += other.Amount();
        return true;
    }
};

class GoldTreasure : public AmountTreasure<GoldTreasure> {
public:
    SALTREIGN_RECORD_DERIVED("Quorvale.MiniGames.Treasury.GoldTreasure", TreasureItem, _icon,
                             _amount)
    static constexpr std::string_view kItemName = "TreasureChest/Gold";
    std::string Name() const override;
    void GetTreasury() override;
    int AssignValue(int gold) override {
        _amount = gold;
        return gold;
    }
    void DebugContent() const override;
};

class GemTreasure : public AmountTreasure<GemTreasure> {
public:
    SALTREIGN_RECORD_DERIVED("Quorvale.MiniGames.Treasury.GemTreasure", TreasureItem, _icon,
                             _amount)
    static constexpr std::string_view kItemName = "TreasureChest/Gem";
    std::string Name() const override;
    void GetTreasury() override;
    // ceiling(gold / 500) gems.
    int AssignValue(int gold) override {
        _amount = (gold + 499) / 500;
        return gold;
    }
};

// A goods stack for the hub warehouse.
class GoodsTreasure : public AmountTreasure<GoodsTreasure> {
public:
    ::ItemType ItemType = ::ItemType::None;
    SALTREIGN_RECORD_DERIVED("Quorvale.MiniGames.Treasury.GoodsTreasure", TreasureItem, ItemType,
                             _amount)
    static constexpr std::string_view kItemName = "TreasureChest/Goods";
    std::string Name() const override;
    engine::Vector4 CardHDRIColor() const override { return {1.81f, 2.88f, 1.0f, 3.48f}; }
    void GetTreasury() override;
    // The goods the gold buys, 1 to 250 units; answers their worth.
    int AssignValue(int gold) override;
    void DebugContent() const override;
    bool Duplicate(const TreasureItem& other) override;
};

// Shots of one kind of ammunition.
class AmmoTreasure : public AmountTreasure<AmmoTreasure> {
public:
    ProjectileType Type = ProjectileType::None;
    SALTREIGN_RECORD_DERIVED("Quorvale.MiniGames.Treasury.AmmoTreasure", TreasureItem, _icon, Type,
                             _amount)
    static constexpr std::string_view kItemName = "TreasureChest/Ammo";
    std::string Name() const override;
    engine::Vector4 CardHDRIColor() const override { return {4.02f, 1.0f, 1.0f, 3.48f}; }
    void GetTreasury() override;
    // Fireball or chain shot with even odds, one shot per 50 gold (rounded up).
    int AssignValue(int gold) override;
    void DebugContent() const override;
    bool Duplicate(const TreasureItem& other) override;
};

// Spins of the daily wheel: added to the saved count (2 when none is saved).
class FreeSpinTreasure : public AmountTreasure<FreeSpinTreasure> {
public:
    SALTREIGN_RECORD_DERIVED("Quorvale.MiniGames.Treasury.FreeSpinTreasure", TreasureItem, _icon,
                             _amount)
    static constexpr std::string_view kItemName = "Header/FreeSpins";
    std::string Name() const override;
    void GetTreasury() override;
    int AssignValue(int gold) override;

protected:
    void AddSpins(const char* key, bool premium) const;
};

// Spins of the premium wheel.
class PaidSpinTreasure : public TreasureKind<PaidSpinTreasure, FreeSpinTreasure> {
public:
    SALTREIGN_RECORD_DERIVED("Quorvale.MiniGames.Treasury.PaidSpinTreasure", TreasureItem, _icon,
                             _amount)
    static constexpr std::string_view kItemName = "Header/FreePremiumSpins";
    std::string Name() const override;
    void GetTreasury() override;
};

// An unlock of a catalogue flag (sails and skins alike) appended to its saved unlock list.
class FlagsTreasure : public TreasureKind<FlagsTreasure> {
public:
    std::string _currentFlag;  // the drawn id; empty until drawn
    SALTREIGN_RECORD_DERIVED("Quorvale.MiniGames.Treasury.FlagsTreasure", TreasureItem)
    static constexpr std::string_view kItemName = "TreasureChest/Flags";

    std::string Name() const override;
    int Amount() const override { return 1; }
    engine::Vector4 CardHDRIColor() const override { return {4.39f, 2.97f, 7.08f, 3.48f}; }
    void GetTreasury() override;
    int AssignValue(int) override;
    void DebugContent() const override;
    bool Duplicate(const TreasureItem& other) override;
    int GetFixedValue() const override { return 50; }

protected:
    virtual const char* SaveKey() const { return "FlagUnlocks"; }
    virtual const char* LogName() const { return "Flag: "; }
    virtual std::vector<std::string> Ids() const;
    virtual int LastOffset() const { return 2; }  // the draw keeps off the last entries
    virtual int FirstIndex() const { return 1; }
    virtual int Price() const { return 50; }
};

class SailsTreasure : public TreasureKind<SailsTreasure, FlagsTreasure> {
public:
    SALTREIGN_RECORD_DERIVED("Quorvale.MiniGames.Treasury.SailsTreasure", TreasureItem)
    static constexpr std::string_view kItemName = "TreasureChest/Sails";
    std::string Name() const override;

protected:
    const char* SaveKey() const override { return "SailsUnlocks"; }
    const char* LogName() const override { return "Sail: "; }
    std::vector<std::string> Ids() const override;
};

class SkinsTreasure : public TreasureKind<SkinsTreasure, FlagsTreasure> {
public:
    SALTREIGN_RECORD_DERIVED("Quorvale.MiniGames.Treasury.SkinsTreasure", TreasureItem)
    static constexpr std::string_view kItemName = "TreasureChest/Skins";
    std::string Name() const override;
    int GetFixedValue() const override { return 250; }

protected:
    const char* SaveKey() const override { return "SkinUnlocks"; }
    const char* LogName() const override { return "Skin: "; }
    std::vector<std::string> Ids() const override;
    int FirstIndex() const override { return 0; }
    int Price() const override { return 250; }
};

// A ship, unlocked in the shipyard.
class ShipTreasure : public TreasureKind<ShipTreasure> {
public:
    std::string _name;
    std::shared_ptr<SpriteAsset> _icon;
    std::string ShipName;
    bool FullyUpgraded = false;
    std::string UIFriendlyName;
    SALTREIGN_RECORD_DERIVED("Quorvale.MiniGames.Treasury.ShipTreasure", TreasureItem, _name, _icon,
                             ShipName, FullyUpgraded, UIFriendlyName)
    static constexpr std::string_view kItemName = "TreasureChest/Ship";

    std::string Name() const override { return UIFriendlyName; }
    std::shared_ptr<SpriteAsset> Icon() const override { return _icon; }
    int Amount() const override { return 1; }
    engine::Vector4 CardHDRIColor() const override { return {-1.62f, 2.08f, 6.69f, 3.48f}; }
    void GetTreasury() override;
    int AssignValue(int) override {
        ShipName = "Grimjaw";
        UIFriendlyName = "Dowager's Wrath";
        return 250000;
    }
    void DebugContent() const override;
    bool Duplicate(const TreasureItem& other) override;
    int GetFixedValue() const override { return 250000; }
};

// A display-only content that callers fill to show what they granted.
class DummyTreasure : public TreasureKind<DummyTreasure> {
public:
    std::string itemName;
    int amount = 0;
    std::shared_ptr<SpriteAsset> icon;
    SALTREIGN_RECORD_DERIVED("Quorvale.MiniGames.Treasury.DummyTreasure", TreasureItem)

    std::string Name() const override { return itemName; }
    std::shared_ptr<SpriteAsset> Icon() const override { return icon; }
    int Amount() const override { return amount < 0 ? 0 : amount; }
    std::string AmountText() const override { return std::to_string(Amount()); }
};

}  // namespace Quorvale::MiniGames::Treasury

// Makes the content kinds readable from content files.
void RegisterTreasureKinds();
// The localised label of the content kind of that full name (as chests list their supported
// kinds); empty for a name that names no kind, or a display-only kind.
std::string TreasureItemName(std::string_view kindName);
