/*
 * Drives the dialog shown when the player meets an enemy ship: it pauses the game, shows the
 * enemy's strength and cargo, and ends in battle or escape. StartCombat opens it. The ways out by
 * escaping, watching an ad, bribing or abandoning a convoy quest meet in EscapeSucceeded, which
 * closes the dialog and clears the pursuit flags. Those flags are set by map events and decide
 * whether the Escape button works. A separate ad button reveals bonus loot, kept in
 * PlayerData::BonusLoot until ResetBonusLoot clears it.
 */
#include "game/worldmap/mapscene/view/EngageCombatUI.h"

#include <cmath>
#include <string>

#include "BuildCheats.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/economy/core/RewardManager.h"
#include "game/foundation/content/Database.h"
#include "game/liveops/ads/VideoAdHandler.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/QuestManager.h"
#include "game/quests/factions/NationsManager.h"
#include "game/worldmap/Encounters.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/MapShip.h"
#if SALTREIGN_CHEATS()
#include "engine/core/StaticState.h"
#include "game/worldmap/mapscene/view/EngageCombatCheats.h"
#endif

using Quorvale::UI::UIButton;

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

std::shared_ptr<engine::Sprite> Picture(const std::shared_ptr<SpriteAsset>& sprite) {
    return sprite ? sprite->Sprite() : nullptr;
}

// An amount as a whole number.
std::string Whole(float amount) {
    // Rounds to the nearest whole number, halves away from zero: 2.4 gives "2" and 2.5 gives "3".
    return std::to_string(std::lround(amount));
}

// Gives null if the database, the item or its icon is missing, which leaves the slot without a
// picture.
std::shared_ptr<engine::Sprite> ItemIcon(ItemType type) {
    Database* db = Database::Instance();
    Database::Item* item = db ? db->GetItem(type) : nullptr;
    return item ? Picture(item->Icon) : nullptr;
}

}  // namespace

#if SALTREIGN_CHEATS()
bool EngageCombatCheats::SkipCombat = false;
SALTREIGN_RESET_STATIC(EngageCombatCheats::SkipCombat, EngageCombatCheats::SkipCombat = false);
#endif

void EngageCombatSlotUI::RemapReferences(const engine::CloneMap& map) {
    Icon = map.Remap(Icon);
    Amount = map.Remap(Amount);
    QuestMarker = map.Remap(QuestMarker);
}

// Passes the dialog's references through the clone map, entry by entry for the glow and slot
// lists. A new reference field has to be added here too, or a cloned dialog would not have it
// remapped.
void EngageCombatUI::RemapReferences(const engine::CloneMap& map) {
    WatchAdToEscapeButton = map.Remap(WatchAdToEscapeButton);
    EscapeButton = map.Remap(EscapeButton);
    BattleButton = map.Remap(BattleButton);
    UnlockLootButton = map.Remap(UnlockLootButton);
    EscapeBribeButton = map.Remap(EscapeBribeButton);
    UnlockLootDisabled = map.Remap(UnlockLootDisabled);
    for (auto& glow : UnlockLootGlow) glow = map.Remap(glow);
    ShipNameText = map.Remap(ShipNameText);
    ShipLevelText = map.Remap(ShipLevelText);
    CrewCountText = map.Remap(CrewCountText);
    BonusAmount = map.Remap(BonusAmount);
    FactionIcon = map.Remap(FactionIcon);
    CrewSlider = map.Remap(CrewSlider);
    UnlockedLootIcon = map.Remap(UnlockedLootIcon);
    BonusGlow = map.Remap(BonusGlow);
    EnemyAttackWindow = map.Remap(EnemyAttackWindow);
    EngageCombatPanel = map.Remap(EngageCombatPanel);
    CombatInfo = map.Remap(CombatInfo);
    CannotEscapePanel = map.Remap(CannotEscapePanel);
    LootContentParent = map.Remap(LootContentParent);
    for (auto& slot : LootUI) slot = map.Remap(slot);
    canvas = map.Remap(canvas);
}

// Blends from green to red by the enemy's power relative to the player's: green at kGreenAt times
// the player's power, red at kRedAt times. An enemy halfway between the two gives t = 0.5 and the
// colour (0.5, 0.5, 0).
engine::Color EngageCombatUI::StrengthColour(float enemyPower, float playerPower) {
    const float t =
        engine::Mathf::InverseLerp(kGreenAt * playerPower, kRedAt * playerPower, enemyPower);
    return engine::Color::Lerp(engine::Color(0, 1, 0, 1), engine::Color(1, 0, 0, 1), t);
}

void EngageCombatUI::Awake() {
    // These events are tied to Awake and OnDestroy rather than to enabling, so a pursuit announced
    // while the dialog is disabled is still recorded.
    MissionMapEvents::OnSetPersuitCombat.Add(this, [this] { OnSetPersuitCombat(); });
    MissionMapEvents::OnSetPersistantCombat.Add(this, [this] { OnSetPersistantCombat(); });
    MissionMapEvents::OnAbandonConvoyQuest.Add(this, [this] { OnAbandonConvoyQuest(); });
    // FillCargo asks the quest manager which goods are wanted, so it has to be initialised before
    // a combat opens.
    if (!QuestManager::init) QuestManager::Initialise();
    PlayerData::BonusLoot = nullptr;
    enemyPersuit_ = false;
    if (!canvas) canvas = engine::Ref<engine::Canvas>(GetComponentInParent<engine::Canvas>());
    const auto bind = [this](const engine::Ref<UIButton>& button, void (EngageCombatUI::*click)()) {
        if (button) button->onClick.AddListener(this, click);
    };
    bind(BattleButton, &EngageCombatUI::OnBattleClick);
    bind(EscapeButton, &EngageCombatUI::OnEscapeClick);
    bind(WatchAdToEscapeButton, &EngageCombatUI::OnWatchAdToEscapeClick);
    bind(EscapeBribeButton, &EngageCombatUI::OnEscapeBribeClick);
    bind(UnlockLootButton, &EngageCombatUI::OnUnlockLootClick);
    if (SlotTemplate && LootContentParent) {
        // Builds the fixed set of loot slots once and hides them; FillCargo later shows those it
        // needs. Without a template or parent, the slots already assigned are kept.
        for (auto& slot : LootUI) {
            engine::GameObject* made =
                engine::Object::Instantiate(SlotTemplate, LootContentParent->transform(), false);
            slot = engine::Ref<EngageCombatSlotUI>(made->GetComponent<EngageCombatSlotUI>());
            made->SetActive(false);
        }
    }
}

void EngageCombatUI::OnDestroy() {
    MissionMapEvents::OnSetPersuitCombat.RemoveAll(this);
    MissionMapEvents::OnSetPersistantCombat.RemoveAll(this);
    MissionMapEvents::OnAbandonConvoyQuest.RemoveAll(this);
    // The registered escape action captures this object directly, so it must not outlive the
    // dialog.
    if (EscapeHandler* escape = EscapeHandler::UnSafeInstance())
        escape->UnRegister(kEscapePriority, this, true);
}

// Finds the enemy from a transform on or below its map ship. Bonus loot from an earlier encounter
// is cleared first, even if no ship is found.
void EngageCombatUI::StartCombat(engine::Transform* ship) {
    ResetBonusLoot();
    auto* mapShip = ship ? ship->GetComponentInParent<MissionMap::MapShip>() : nullptr;
    if (mapShip && mapShip->ShipData) StartCombat(mapShip->ShipData);
}

void EngageCombatUI::StartCombat(const std::shared_ptr<MissionMap::EnemyShipData>& enemy) {
    if (!enemy) return;
    auto* menus = Quorvale::UI::MenuManager::Instance();
    if (menus && EngageCombatPanel) menus->AddMenusToHistory(EngageCombatPanel.Get(), kMenuId);
    // The running time scale has to be handed over before the next line stops time, or 0 would be
    // stored as the default.
    if (menus) menus->DefaultTimeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);

    // The name's frame fits the final text once the appended blank is gone.
    if (ShipNameText) {
        ShipNameText->SetText(enemy->Name + " ");
        StartCoroutine(TrimName());
    }
    if (ShipLevelText)
        ShipLevelText->SetText(
            std::to_string(enemy->MainShipTypeLevel ? enemy->MainShipTypeLevel->level : 0));
    Account* account = Account::Instance();
    const auto stats = account ? account->GetPlayerStats(true, true) : nullptr;
    // Without an account the player's power counts as 0.
    const float playerPower = stats ? stats->PowerLevel() : 0.0f;
    if (CrewSlider) {
        // The bar stays full; its colour alone tells how strong the enemy is compared with the
        // player.
        CrewSlider->SetFillAmount(1.0f);
        CrewSlider->SetColor(
            StrengthColour(static_cast<float>(enemy->TotalPowerLevel), playerPower));
    }
    if (CrewCountText) CrewCountText->SetText(std::to_string(enemy->TotalPowerLevel));
    if (FactionIcon) {
        Database* db = Database::Instance();
        Database::Faction* faction = db ? db->GetFaction(enemy->Faction) : nullptr;
        FactionIcon->SetSprite(faction ? faction->Icon.Value() : nullptr);
    }
    FillCargo(*enemy);
    // Lifts the dialog in front while it is open; EscapeSucceeded sets the order back to 0.
    SetSortingOrder(kFrontSortingOrder);
    SetShown(EngageCombatPanel, true);
    SetShown(CombatInfo, true);
    // Puts the bonus loot offer back to its unwatched look, which a finished ad in an earlier
    // encounter will have switched off.
    SetShown(UnlockLootButton, true);
    SetShown(UnlockLootDisabled, false);
    for (const auto& glow : UnlockLootGlow) SetShown(glow, true);
    // Gives the escape handler the same action as the Escape button, so the pursuit rules apply
    // there too. Escaping, starting the battle and destroying the dialog each remove it.
    EscapeHandler::Instance()->Register(
        kEscapePriority, [this] { OnEscapeClick(); }, this);
}

// Shows the cargo while keeping part of it secret: the first filled slot and goods wanted by a
// quest show their icon, the others a placeholder. Amounts are shown for all of them. Cargo past
// MAX_LOOT_UI entries gets no slot.
void EngageCombatUI::FillCargo(const MissionMap::EnemyShipData& enemy) {
    bool revealedFirst = false;
    for (int i = 0; i < MAX_LOOT_UI; ++i) {
        EngageCombatSlotUI* slot = LootUI[static_cast<std::size_t>(i)].Get();
        if (!slot) continue;
        // Slots without an entry, with a null entry or with goods of type None are hidden, and the
        // slots after them do not move up.
        const bool has = i < static_cast<int>(enemy.Cargo.size()) &&
                         enemy.Cargo[static_cast<std::size_t>(i)] &&
                         enemy.Cargo[static_cast<std::size_t>(i)]->Type != ItemType::None;
        slot->gameObject()->SetActive(has);
        if (!has) continue;
        const InventoryItem& goods = *enemy.Cargo[static_cast<std::size_t>(i)];
        const bool wanted = QuestManager::IsItemRequiredByQuest(goods.Type);
        SetShown(slot->QuestMarker, wanted);
        // With three goods of which just the third is wanted, the first shows as the first, the
        // second is hidden and the third shows as wanted.
        const bool revealed = !revealedFirst || wanted;
        revealedFirst = true;
        if (slot->Icon)
            slot->Icon->SetSprite(revealed ? ItemIcon(goods.Type) : Picture(spriteHidden));
        if (slot->Amount) slot->Amount->SetText(Whole(goods.Amount));
    }
}

engine::Routine EngageCombatUI::TrimName() {
    // The blank must stay for one frame, so that removing it is a real text change on a later
    // frame.
    co_await engine::NextFrame();
    if (ShipNameText && !ShipNameText->text().empty()) {
        std::string name = ShipNameText->text();
        // Removes exactly the one blank that StartCombat appended: "Gull " becomes "Gull".
        name.pop_back();
        ShipNameText->SetText(name);
    }
}

void EngageCombatUI::SetSortingOrder(int order) {
    if (engine::Canvas* c = canvas.Get()) {
        c->SetOverrideSorting(true);
        c->SetSortingOrder(order);
    }
}

void EngageCombatUI::OnSetPersuitCombat() {
    SetShown(EnemyAttackWindow, true);
    // cantEscape_ blocks the plain Escape button, while enemyPersuit_ remembers that a successful
    // escape must be announced to the map.
    enemyPersuit_ = cantEscape_ = true;
}

// A stricter pursuit: the Escape button disappears altogether, and OnEscapeClick ignores calls
// that come through the escape handler.
void EngageCombatUI::OnSetPersistantCombat() {
    OnSetPersuitCombat();
    persistantPersuit_ = true;
    SetShown(EscapeButton, false);
}

void EngageCombatUI::OnAbandonConvoyQuest() {
    if (!persistantPersuit_) return;
    SetShown(EnemyAttackWindow, false);
    // The flags are cleared before EscapeSucceeded runs, so this way out does not raise
    // EscapePersuitCombat.
    enemyPersuit_ = cantEscape_ = persistantPersuit_ = false;
    SetShown(EscapeButton, true);
    EscapeSucceeded();
}

void EngageCombatUI::OnEscapeClick() {
    if (persistantPersuit_) return;
    // In an ordinary pursuit the player is told that escape is blocked and the dialog stays open.
    if (cantEscape_) {
        SetShown(CannotEscapePanel, true);
        return;
    }
    EscapeSucceeded();
}

// Goes straight to EscapeSucceeded once the ad pays out, without asking cantEscape_. The Ref
// covers the dialog being gone by then.
void EngageCombatUI::OnWatchAdToEscapeClick() {
    const engine::Ref<EngageCombatUI> self(this);
    Quorvale::Ads::VideoAdHandler::ShowRewardVideo(
        [self] {
            if (EngageCombatUI* dialog = self.Get()) dialog->EscapeSucceeded();
        },
        this);
}

void EngageCombatUI::OnEscapeBribeClick() {
    Account* account = Account::Instance();
    if (!account) return;
    const engine::Vector3 at =
        EscapeBribeButton ? EscapeBribeButton->transform()->position() : engine::Vector3();
    // A refused payment leaves both the encounter and the faction's affinity as they were.
    if (!account->IapCurrencyProperty.PurchaseItem(kBribeGems, at, "", false)) return;
    const ::Factions faction =
        PlayerData::CurrentEnemy ? PlayerData::CurrentEnemy->Faction : ::Factions::None;
    using Quorvale::Quests::NationsManager;
    // Adds to the present affinity, starting from the default if none is stored, so repeated
    // bribes add up.
    NationsManager::SetAffinity(
        faction,
        NationsManager::GetAffinity(faction, NationsManager::DEFAULTAFFINITY) + kBribeAffinity);
    EscapeSucceeded();
}

// The shared ending of the escape routes. It hides the panels, drops any bonus loot, restores the
// Escape button, tells listeners, and closes the menu entry that StartCombat added.
void EngageCombatUI::EscapeSucceeded() {
    SetShown(EnemyAttackWindow, false);
    ResetBonusLoot();
    SetSortingOrder(0);
    SetShown(EngageCombatPanel, false);
    SetShown(EscapeButton, true);
    SetShown(CombatInfo, false);
    OnEscapeCombat.Invoke();
    if (EscapeHandler* escape = EscapeHandler::UnSafeInstance())
        escape->UnRegister(kEscapePriority, this, true);
    cantEscape_ = false;
    // Must be tested before the next line clears the flag, or the map would not hear that the
    // pursuit ended.
    if (enemyPersuit_) MissionMapEvents::EscapePersuitCombat();
    enemyPersuit_ = persistantPersuit_ = false;
    SetShown(CannotEscapePanel, false);
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->CloseMenu(kMenuId);
}

void EngageCombatUI::OnBattleClick() {
#if SALTREIGN_CHEATS()
    if (EngageCombatCheats::SkipCombat) {
        if (PlayerData::CurrentEnemy)
            MissionMap::Encounters::ResolveSuccessfulCombat(*PlayerData::CurrentEnemy, true);
        SetShown(EngageCombatPanel, false);
        SetShown(CombatInfo, false);
        SetSortingOrder(0);
        MissionMapEvents::CloseMenu();
        return;
    }
#endif
    OnEngageCombat.Invoke();
    // Once the battle is chosen, the escape action must not fire any more. Bonus loot is left in
    // PlayerData here, unlike on escape.
    if (EscapeHandler* escape = EscapeHandler::UnSafeInstance())
        escape->UnRegister(kEscapePriority, this, true);
}

void EngageCombatUI::OnUnlockLootClick() {
    if (lootUnlocked_) return;
    // Set before the ad is requested, so a second click while it is loading or playing does
    // nothing. It stays set after a reward until ResetBonusLoot runs.
    lootUnlocked_ = true;
    Quorvale::Analytics::AnalyticsManager::CreateEvent("VideoRewards", "Watch Bonus Loot");
    const engine::Ref<EngageCombatUI> self(this);
    Quorvale::Ads::VideoAdHandler::ShowRewardVideo(
        [self] {
            EngageCombatUI* dialog = self.Get();
            if (!dialog) return;
            // The bonus is worked out from the enemy's experience, or from 0 if there is no
            // current enemy.
            const int experience =
                PlayerData::CurrentEnemy ? PlayerData::CurrentEnemy->Experience : 0;
            const InventoryItem bonus = RewardManager::GetBonusLoot(experience);
            // Stored outside the dialog, so the bonus does not depend on this object staying
            // alive.
            PlayerData::BonusLoot = std::make_shared<InventoryItem>(bonus);
            if (dialog->UnlockedLootIcon) dialog->UnlockedLootIcon->SetSprite(ItemIcon(bonus.Type));
            SetShown(dialog->BonusGlow, false);
            if (dialog->BonusAmount) {
                dialog->BonusAmount->SetText(Whole(bonus.Amount));
                SetShown(dialog->BonusAmount, true);
            }
            SetShown(dialog->UnlockLootButton, false);
            SetShown(dialog->UnlockLootDisabled, true);
            for (const auto& glow : dialog->UnlockLootGlow) SetShown(glow, false);
            Quorvale::Analytics::AnalyticsManager::CreateEvent("VideoRewards",
                                                               "Complete Bonus Loot");
        },
        [self] {
            // Puts the offer back on this path, including lootUnlocked_, so that the player can
            // try again.
            if (EngageCombatUI* dialog = self.Get()) dialog->ResetBonusLoot();
        },
        nullptr, this);
}

// Clears the stored bonus and restores the mystery icon, but leaves the unlock button and its glow
// alone; StartCombat switches those on.
void EngageCombatUI::ResetBonusLoot() {
    PlayerData::BonusLoot = nullptr;
    lootUnlocked_ = false;
    if (UnlockedLootIcon) UnlockedLootIcon->SetSprite(Picture(spriteBonusLoot));
    SetShown(BonusGlow, true);
    SetShown(BonusAmount, false);
}
