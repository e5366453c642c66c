/*
 * Fills the engine's type registry with the record classes that content files can hold, one
 * template call per class. DatabaseContent is the record that Database::LoadContent asks for; the
 * other types are the assets it refers to or that lookups load later by path. The calls pass
 * nothing between each other, and each needs the full class definition, which the includes supply.
 */
#include "game/foundation/content/ContentTypes.h"

#include "engine/core/Resources.h"
#include "game/foundation/content/AnimationCurveDatabase.h"
#include "game/foundation/content/CommanderDataObject.h"
#include "game/foundation/content/DamageModifier.h"
#include "game/foundation/content/DatabaseFields.h"
#include "game/foundation/content/EnemyShipData.h"
#include "game/foundation/content/SailsModifiere.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/foundation/content/TextureAsset.h"
#include "game/hub/api/AmmoTab.h"
#include "game/hub/api/MarketBuyTab.h"
#include "game/hub/api/MusicAddon.h"
#include "game/hub/api/SettlementAddon.h"
#include "game/hub/api/ShipyardTab.h"
#include "game/hub/api/ShopData.h"
#include "game/hub/customise/api/FlagsTab.h"
#include "game/ships/api/HealthModifier.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/api/SpeedModifier.h"

// The plain records nested in DatabaseFields, such as Ship, Enemy or Flag, do not appear here:
// DatabaseFields::ReadFields builds those in place from the catalogue file, so they are not looked
// up by type name.
void RegisterContentTypes() {
    using engine::Resources;
    Resources::RegisterType<DatabaseContent>();
    Resources::RegisterType<SpriteAsset>();
    Resources::RegisterType<TextureAsset>();
    // The concrete modifier kind is registered, not its base StatsModifierBase, because GetStats
    // of the concrete class decides which stat record is made.
    Resources::RegisterType<DamageModifier>();
    Resources::RegisterType<HealthModifier>();
    Resources::RegisterType<SpeedModifier>();
    Resources::RegisterType<PlayerShipData>();
    Resources::RegisterType<EnemyShipData>();
    Resources::RegisterType<ProjectileData>();
    Resources::RegisterType<GlobalStats>();
    Resources::RegisterType<MainQuestline>();
    Resources::RegisterType<StoryQuestline>();
    Resources::RegisterType<SettlementGlobalData>();
    Resources::RegisterType<TreasuryItemsData>();
    Resources::RegisterType<PushRewardData>();
    Resources::RegisterType<PowerUpData>();
    Resources::RegisterType<Quorvale::PowerUp::DamagePowerUp>();
    Resources::RegisterType<Quorvale::PowerUp::MortarPowerUp>();
    Resources::RegisterType<Quorvale::PowerUp::ReloadPowerUp>();
    Resources::RegisterType<Quorvale::PowerUp::BarrelDropPowerUp>();
    Resources::RegisterType<Quorvale::Divisions::DivisionsData>();
    Resources::RegisterType<CommanderDataObject>();
    Resources::RegisterType<SailsModifiere>();
    Resources::RegisterType<GunModifiere>();
    Resources::RegisterType<Quorvale::Hub::MenuBaseData>();
    Resources::RegisterType<Quorvale::Hub::ShopData>();
    Resources::RegisterType<Quorvale::Hub::MenuAddon>();
    // Database::GetSettlement and GetRandomSettlement recognise a settlement by this add-on on its
    // ShopData.
    Resources::RegisterType<Quorvale::Hub::SettlementAddon>();
    Resources::RegisterType<Quorvale::Hub::MusicAddon>();
    Resources::RegisterType<Quorvale::Hub::SoundFadeAddon>();
    Resources::RegisterType<Quorvale::Hub::ShopUpgrade>();
    Resources::RegisterType<Quorvale::Hub::ShipyardTab>();
    Resources::RegisterType<Quorvale::Hub::MarketBuyTab>();
    Resources::RegisterType<Quorvale::Hub::MarketSellTab>();
    Resources::RegisterType<Quorvale::Hub::AmmoTab>();
    Resources::RegisterType<Quorvale::Hub::EquipmentTab>();
    Resources::RegisterType<Quorvale::Hub::FlagsTab>();
    Resources::RegisterType<Quorvale::Hub::SailsTab>();
    Resources::RegisterType<Quorvale::Hub::SkinsTab>();
    // One registration serves both the FirstMates list and the single Cannon, Hull and Sail
    // records.
    Resources::RegisterType<BaseUpgradeItemData>();
    Resources::RegisterType<SkillUpgradeItemData>();
    // Used by two catalogue lists, LegendaryShipData and BossShipData.
    Resources::RegisterType<LegendaryShipDataBase>();
    Resources::RegisterType<TreasureData>();
    Resources::RegisterType<AnimationCurveDatabase>();
}
