/*
 * Lets the player claim, unlock and open chests, both the one on offer and those in slots.
 * BaseTreasureUI builds the catalogue and the slot widgets, ClaimTreasureUI adds the offer and its
 * buttons, and TreasureScreen ties them to a battle. The offer is _currentTreasure while
 * _hasCurrent is true; claiming copies it to the saved chests, opening discards it. Unlocking by
 * video or gems ends in UnlockTreasure, which changes the record, saves and redraws. Slots draw
 * from copies in _treasureInfoList, but changes reach the saved records through
 * _slotOnlyTreasureIndex, so both lists must be rebuilt when the saved chests change.
 */
#include "game/economy/chests/ClaimTreasureUI.h"

#include <cmath>
#include <cstdio>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/foundation/events/EventManager.h"
#include "game/liveops/ads/VideoAdHandler.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/store/IAPManager.h"
#include "game/missions/api/IBattle.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/Account.h"
#include "game/profile/time/ProtectedTime.h"
#include "game/ships/api/PlayerShipData.h"

namespace Quorvale::MiniGames::Treasury {

using Ads::VideoAdHandler;
using Analytics::AnalyticsManager;
using TimeTools::ProtectedTime;
using Utility::UtilityFunctions;

namespace {

// A tick is 100 ns, so ten million of them make one second.
constexpr std::int64_t kClaimTicksPerSecond = 10'000'000;

template <class T>
void ShowClaim(const engine::Ref<T>& part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}

// RemainingTime is an end instant in UTC ticks, so it may only be compared with a time in the same
// unit and zone.
std::int64_t TrustedNow() {
    return ProtectedTime::GetUTCTime().Ticks();
}

}  // namespace

// ---- TreasurySlotItem ----

void TreasurySlotItem::RemapReferences(const engine::CloneMap& map) {
    Button = map.Remap(Button);
    IconImage = map.Remap(IconImage);
    TimerText = map.Remap(TimerText);
    NormalState = map.Remap(NormalState);
    InActiveState = map.Remap(InActiveState);
    Selected = map.Remap(Selected);
    OpenButton = map.Remap(OpenButton);
    GemUnlockButton = map.Remap(GemUnlockButton);
    AdButton = map.Remap(AdButton);
}

void TreasurySlotItem::OnEnable() {
    engine::LocalizationManager::OnLocalizeEvent.Add(this, &TreasurySlotItem::SetLocalizationText);
    SetLocalizationText();
}

void TreasurySlotItem::OnDisable() {
    engine::LocalizationManager::OnLocalizeEvent.Remove(this,
                                                        &TreasurySlotItem::SetLocalizationText);
}

// Keeps both translations in fields, because the timers ask for the bottom text every frame; a
// language change comes back here through OnLocalizeEvent.
void TreasurySlotItem::SetLocalizationText() {
    _readyLocalized = engine::LocalizationManager::GetTranslation(ReadyLocalization);
    _lockedLocalized = engine::LocalizationManager::GetTranslation(LockedLocalization);
}

void TreasurySlotItem::SetBottomText(const std::string& value, const engine::Color& color) {
    if (!TimerText) return;
    TimerText->SetText(value);
    TimerText->SetColor(color);
}

// Picks the locked, countdown or ready text from the record, and may change the record: once the
// time is up, RemainingTime becomes -1 in whatever the caller passed. UpdateSlotTimers passes the
// saved record itself, UpdateSlotsUI a copy from _treasureInfoList. Nothing is written to the save
// store here.
void TreasurySlotItem::SetBottomText(TreasureInfoSaveData& info) {
    if (info.SlotOnly && !info.Unlocking) {
        SetBottomText(_lockedLocalized, LockedColor);
        return;
    }
    // Negative once the end instant has passed, and also for a record whose RemainingTime is -1,
    // so both fall through to the ready text.
    const std::int64_t left = info.RemainingTime - TrustedNow();
    if (left >= 0 && info.SlotOnly) {
        // Whole seconds, rounded down: 36,615,000,000 ticks are 3661.5 s and show as 01:01:01. The
        // gem price below is worked out from the unrounded time.
        const std::int64_t seconds = left / kClaimTicksPerSecond;
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600 % 24),
                      static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
        SetBottomText(text, TimerColor);
        if (GemUnlockButton)
            GemUnlockButton->SetText(std::to_string(TreasureCatalogue::GemPriceOf(
                static_cast<double>(left) / static_cast<double>(kClaimTicksPerSecond))));
        return;
    }
    SetBottomText(_readyLocalized, ReadyColor);
    info.RemainingTime = -1;
}

void TreasurySlotItem::SetState(bool active) {
    if (NormalState) NormalState->SetActive(active);
    if (InActiveState) InActiveState->SetActive(!active);
}

void TreasurySlotItem::SetIcon(const std::shared_ptr<SpriteAsset>& icon) {
    if (IconImage) IconImage->SetSprite(icon ? icon->Sprite() : nullptr);
}

void TreasurySlotItem::SetSelected(bool selected) {
    if (Selected) Selected->SetActive(selected);
}

// ---- BaseTreasureUI ----

void BaseTreasureUI::RemapReferences(const engine::CloneMap& map) {
    SlotParent = map.Remap(SlotParent);
    for (auto& slot : SlotItems) slot = map.Remap(slot);
}

// Uses the global chest data when none is assigned. With neither, _catalogue stays null, which the
// methods below check for. The data must be found before CreateSlotItems, which reads MaxSlots
// from it.
void BaseTreasureUI::Awake() {
    if (!Data) {
        if (Database* db = Database::Instance()) Data = db->GlobalTreasuryItems;
    }
    if (Data) {
        _catalogue = std::make_shared<TreasureCatalogue>(*Data);
        _catalogue->Load();
    }
    CreateSlotItems();
}

void BaseTreasureUI::CreateSlotItems() {
    SlotItems.clear();
    if (!TreasurySlotTemplate || !Data) return;
    for (int i = 0; i < Data->MaxSlots; ++i) {
        engine::GameObject* copy =
            engine::Object::Instantiate(TreasurySlotTemplate, SlotParent.Get());
        UtilityFunctions::ResetLocalRectTransform(copy->GetComponent<engine::RectTransform>());
        auto* slot = copy->GetComponentInChildren<TreasurySlotItem>(true);
        if (!slot) continue;
        // The listener captures the slot's number and not a record, so the chest behind it is
        // looked up at the time of the tap.
        if (slot->Button) slot->Button->onClick.AddListener(this, [this, i] { ShowTreasure(i); });
        SlotItems.emplace_back(slot);
    }
}

// OnChanged events are missed while the screen is disabled; SetLocalizationText makes up for that,
// as it calls OnChanged and so rebuilds the index list.
void BaseTreasureUI::OnEnable() {
    engine::LocalizationManager::OnLocalizeEvent.Add(this, [this] { SetLocalizationText(); });
    if (Data) Data->OnChanged.Add(this, [this] { OnChanged(); });
    SetLocalizationText();
    UpdateButton();
}

void BaseTreasureUI::OnDisable() {
    // The listeners were added as lambdas, which cannot be named again for removal, so they are
    // removed by owner.
    engine::LocalizationManager::OnLocalizeEvent.RemoveAll(this);
    if (Data) Data->OnChanged.RemoveAll(this);
}

void BaseTreasureUI::SetLocalizationText() {
    OnChanged();
}

// Refreshes the positions of the slot chests within the saved list. SavedSlot relies on them, so
// this must run after chests are added or removed.
void BaseTreasureUI::OnChanged() {
    _slotOnlyTreasureIndex =
        _catalogue ? _catalogue->GetSavedSlotOnlyTreasureIndex() : std::vector<int>{};
}

void BaseTreasureUI::ShowTreasure(int) {}

void BaseTreasureUI::UpdateButton() {
    for (auto& slot : SlotItems)
        if (slot && slot->AdButton) slot->AdButton->SetInteractableValue(true);
}

// ---- ClaimTreasureUI ----

void ClaimTreasureUI::RemapReferences(const engine::CloneMap& map) {
    BaseTreasureUI::RemapReferences(map);
    ClaimButton = map.Remap(ClaimButton);
    OpenButton = map.Remap(OpenButton);
    GemUnlockButton = map.Remap(GemUnlockButton);
    AdUnlockButton = map.Remap(AdUnlockButton);
    SlotsFull = map.Remap(SlotsFull);
    TitleText = map.Remap(TitleText);
    TreasureImage = map.Remap(TreasureImage);
}

// The base call comes first because it clears and refills SlotItems; the buttons are then wired on
// the new widgets.
void ClaimTreasureUI::CreateSlotItems() {
    BaseTreasureUI::CreateSlotItems();
    for (int i = 0; i < static_cast<int>(SlotItems.size()); ++i) {
        TreasurySlotItem* slot = SlotItems[static_cast<std::size_t>(i)].Get();
        if (!slot) continue;
        if (slot->OpenButton)
            slot->OpenButton->onClick.AddListener(this, [this, i] { OnOpenClick(i); });
        if (slot->AdButton)
            slot->AdButton->onClick.AddListener(this, [this, i] { OnUnlockAdClick(i); });
        if (slot->GemUnlockButton)
            slot->GemUnlockButton->onClick.AddListener(this,
                                                       [this, i] { OnUnlockIAPCurrencyClick(i); });
    }
}

// The base call comes first, since the steps after it need the catalogue and the slot widgets. The
// slots are drawn before the offer is made, because UpdateSlotsUI sets _filled, which decides
// whether the claim button is enabled.
void ClaimTreasureUI::Awake() {
    BaseTreasureUI::Awake();
    if (ClaimButton) ClaimButton->onClick.AddListener(this, [this] { OnClaimButton(); });
    if (OpenButton) OpenButton->onClick.AddListener(this, [this] { OnOpenUnclaimed(); });
    if (AdUnlockButton)
        AdUnlockButton->onClick.AddListener(this, [this] { OnUnlockAdClickUnclaimed(); });
    if (GemUnlockButton)
        GemUnlockButton->onClick.AddListener(this, [this] {
            // Passes null when the offer has been claimed or opened, and the handler then returns
            // before charging gems.
            OnUnlockIAPCurrencyClick(_hasCurrent ? &_currentTreasure : nullptr, true);
        });
    UpdateSlotsUI();
    GiveTreasure();
}

void ClaimTreasureUI::OnEnable() {
    if (_catalogue) _treasureInfoList = _catalogue->GetSavedSlotOnlyTreasureSlots();
    BaseTreasureUI::OnEnable();
}

void ClaimTreasureUI::Update() {
    UpdateSlotTimers();
}

void ClaimTreasureUI::SetLocalizationText() {
    BaseTreasureUI::SetLocalizationText();
    _claimlocalized = engine::LocalizationManager::GetTranslation(ClaimLocalization);
    _slotsAreFullLocalized = engine::LocalizationManager::GetTranslation(SlotsAreFullLocalization);
    SetTreasureUI();
}

void ClaimTreasureUI::GiveTreasure() {
    _currentTreasure = TreasureCatalogue::GetNewFixed(TreasureID, true);
    _hasCurrent = true;
    SetTreasureUI();
}

// Turns a slot number into the saved record itself: with _slotOnlyTreasureIndex at {1, 3}, slot 1
// gives Saved()[3]. Null when the slot is empty or the stored position lies outside the saved
// list. The pointer leads into a vector, so it must not be kept across a call that adds or removes
// chests.
TreasureInfoSaveData* ClaimTreasureUI::SavedSlot(int index) {
    if (!_catalogue || index < 0 || index >= static_cast<int>(_slotOnlyTreasureIndex.size()))
        return nullptr;
    auto& saved = _catalogue->Saved();
    const int at = _slotOnlyTreasureIndex[static_cast<std::size_t>(index)];
    return at >= 0 && at < static_cast<int>(saved.size()) ? &saved[static_cast<std::size_t>(at)]
                                                          : nullptr;
}

void ClaimTreasureUI::UpdateSlotTimers() {
    for (int i = 0; i < static_cast<int>(SlotItems.size()); ++i) {
        TreasureInfoSaveData* record = SavedSlot(i);
        // Records without a running timer hold -1 and are skipped. SetBottomText writes that value
        // when a timer runs out, so an expired chest is handled here once and then left alone.
        if (record && record->RemainingTime >= 0 && SlotItems[static_cast<std::size_t>(i)])
            SlotItems[static_cast<std::size_t>(i)]->SetBottomText(*record);
    }
}

// Rebuilds both lists from the catalogue and redraws the slots from them. Slots beyond the number
// of chests show their inactive state: with two chests and four slots, slots 2 and 3 are inactive
// and _filled becomes 2, which RefreshClaim compares with MaxSlots.
void ClaimTreasureUI::UpdateSlotsUI() {
    if (!_catalogue) return;
    _treasureInfoList = _catalogue->GetSavedSlotOnlyTreasureSlots();
    _slotOnlyTreasureIndex = _catalogue->GetSavedSlotOnlyTreasureIndex();
    int filled = 0;
    for (int i = 0; i < static_cast<int>(SlotItems.size()); ++i) {
        TreasurySlotItem* slot = SlotItems[static_cast<std::size_t>(i)].Get();
        if (!slot) continue;
        if (i >= static_cast<int>(_treasureInfoList.size())) {
            slot->SetState(false);
            continue;
        }
        TreasureInfoSaveData& record = _treasureInfoList[static_cast<std::size_t>(i)];
        const TreasureChest* chest = _catalogue->GetTreasureChest(record);
        slot->SetState(true);
        slot->SetIcon(chest ? chest->Icon : nullptr);
        // Must run before the buttons are chosen below: it sets RemainingTime to -1 on an expired
        // timer, and the test for the open button looks for a negative value.
        slot->SetBottomText(record);
        ++filled;
        // Ready to open: a chest that is not bound to a slot, or one whose unlocking has begun and
        // has no time left. Otherwise the chest kind decides between video and gems, with gems
        // also for a kind the catalogue does not know.
        if (!record.SlotOnly || (record.Unlocking && record.RemainingTime < 0)) {
            ShowClaim(slot->OpenButton, true);
            ShowClaim(slot->AdButton, false);
            ShowClaim(slot->GemUnlockButton, false);
        } else if (chest && chest->UnlockType == ::UnlockType::Ad) {
            ShowClaim(slot->AdButton, true);
        } else {
            ShowClaim(slot->GemUnlockButton, true);
            if (slot->GemUnlockButton)
                slot->GemUnlockButton->SetText(std::to_string(_catalogue->GetGemPrice(record)));
        }
    }
    _filled = filled;
    RefreshClaim();
}

// With MaxSlots at 4, three filled slots leave the claim button usable and a fourth disables it
// and shows SlotsFull. Without data the limit is 0, so no slot counts as free.
void ClaimTreasureUI::RefreshClaim() {
    const bool free = _filled < (Data ? Data->MaxSlots : 0);
    // Claiming needs a free slot and an offered chest: once claimed or opened it is gone.
    if (ClaimButton) ClaimButton->SetInteractableValue(free && _hasCurrent);
    if (SlotsFull) SlotsFull->SetActive(!free);
}

void ClaimTreasureUI::SetTreasureUI() {
    RefreshClaim();
    // Without an offer only the claim button and the full notice are refreshed; picture and title
    // keep showing the last chest.
    if (!_catalogue || !_hasCurrent) return;
    const TreasureChest* chest = _catalogue->GetTreasureChest(_currentTreasure);
    if (!chest) return;
    if (TreasureImage) TreasureImage->SetSprite(chest->Icon ? chest->Icon->Sprite() : nullptr);
    if (TitleText) TitleText->SetText(chest->ItemName());
    // Unlocking together with -1 is the state UnlockTreasure leaves behind, so the offer's open
    // button appears once it has been unlocked.
    ShowClaim(OpenButton, _currentTreasure.Unlocking && _currentTreasure.RemainingTime == -1);
    if (chest->UnlockType == ::UnlockType::Ad) {
        ShowClaim(AdUnlockButton, true);
    } else {
        ShowClaim(GemUnlockButton, true);
        // The offer is priced by its kind's full WaitTime, whereas a running slot timer is priced
        // by the time left.
        if (GemUnlockButton)
            GemUnlockButton->SetText(
                std::to_string(TreasureCatalogue::GemPriceOf(chest->WaitTime)));
    }
}

void ClaimTreasureUI::OnClaimButton() {
    if (!_catalogue || !_hasCurrent || !_catalogue->SlotsFull()) return;
    // Stores a copy at the end of the list. The vector may move its elements here, so pointers
    // from SavedSlot do not survive this line.
    _catalogue->Saved().push_back(_currentTreasure);
    // The offer is now a slot chest: a second claim or an open of the offer must not repeat it.
    _hasCurrent = false;
    _catalogue->Save();
    _treasureInfoList = _catalogue->GetSavedSlotOnlyTreasureSlots();
    UpdateSlotsUI();
    OnClaimed();
}

void ClaimTreasureUI::OnOpenClick(int index) {
    if (!_catalogue || index < 0 || index >= static_cast<int>(_treasureInfoList.size())) return;
    // A copy, because UpdateSlotsUI replaces _treasureInfoList when the room's callback runs.
    curInfo = _treasureInfoList[static_cast<std::size_t>(index)];
    TreasureReward reward;
    reward.TreasureInfo = curInfo;
    reward.Rewards = _catalogue->OpenTreasure(curInfo.TreasureChestId);
    // The callback may come after this screen is destroyed; the reference then tests false and
    // nothing is touched.
    engine::Ref<ClaimTreasureUI> self(this);
    TreasureSceneLoaderUI::OpenTreasure(std::optional<TreasureReward>(reward), [self] {
        if (!self) return;
        self->UpdateSlotsUI();
        self->SetTreasureUI();
        self->OnTreasureInSlotsOpened();
    });
}

void ClaimTreasureUI::OnOpenUnclaimed() {
    if (!_catalogue || !_hasCurrent) return;
    curInfo = _currentTreasure;
    TreasureReward reward;
    reward.TreasureInfo = curInfo;
    // The contents are rolled before the room is shown, so the room only displays the result.
    reward.Rewards = _catalogue->OpenTreasure(_currentTreasure);
    // Opening grants and discards the offer.
    _hasCurrent = false;
    UpdateSlotsUI();
    engine::Ref<ClaimTreasureUI> self(this);
    TreasureSceneLoaderUI::OpenTreasure(std::optional<TreasureReward>(reward), [self] {
        if (!self) return;
        self->UpdateSlotsUI();
        self->SetTreasureUI();
        self->OnUnclaimedTreasureOpened();
    });
}

void ClaimTreasureUI::OnUnlockAdClick(int index) {
    engine::Ref<ClaimTreasureUI> self(this);
    VideoAdHandler::ShowRewardVideo(
        [self, index] {
            // The slot is looked up when the reward arrives, not at the tap, because the saved
            // list may change while the video runs. If the slot is empty by then, UnlockTreasure
            // only redraws.
            if (self) self->UnlockTreasure(index);
        },
        this);
}

void ClaimTreasureUI::OnUnlockAdClickUnclaimed() {
    engine::Ref<ClaimTreasureUI> self(this);
    VideoAdHandler::ShowRewardVideo(
        [self] {
            // Tests the offer again, as it may have been claimed or opened during the video.
            if (self && self->_hasCurrent)
                self->UnlockTreasure(&self->_currentTreasure, true, true);
        },
        this);
}

void ClaimTreasureUI::OnUnlockIAPCurrencyClick(int index) {
    OnUnlockIAPCurrencyClick(SavedSlot(index), false);
}

// Asks for the gem price and unlocks only if PurchaseItem answers true. The treasure must point at
// the saved record or at _currentTreasure, since a change to a copy would be lost after payment.
void ClaimTreasureUI::OnUnlockIAPCurrencyClick(TreasureInfoSaveData* treasure, bool unclaimed) {
    if (!treasure || !_catalogue) return;
    Account* account = Account::Instance();
    if (!account) return;
    const int price = _catalogue->GetGemPrice(*treasure);
    const TreasureChest* chest = _catalogue->GetTreasureChest(*treasure);
    const std::string label = "Unlock: " + (chest ? chest->ItemName() : treasure->TreasureChestId);
    if (account->IapCurrencyProperty.PurchaseItem(price, label, false))
        UnlockTreasure(treasure, unclaimed, false);
}

void ClaimTreasureUI::UnlockTreasure(int index) {
    UnlockTreasure(SavedSlot(index), false, true);
}

// Every unlock ends here. It makes the chest ready at once by ending its timer, saves, and then
// redraws the slots and the offer. A null treasure changes no record but still refreshes the
// display.
void ClaimTreasureUI::UnlockTreasure(TreasureInfoSaveData* treasure, bool, bool ad) {
    if (treasure) {
        treasure->Unlocking = true;
        treasure->RemainingTime = -1;
        OnChanged();
        if (_catalogue) _catalogue->Save();
    }
    if (ad) UpdateButton();
    UpdateSlotsUI();
    SetTreasureUI();
}

void ClaimTreasureUI::UpdateButton() {
    BaseTreasureUI::UpdateButton();
    if (AdUnlockButton) AdUnlockButton->SetInteractableValue(true);
}

// ---- TreasureScreen ----

namespace {

// The battle's "treasure handled" flag, none outside a battle.
bool* BattleTreasureHandled() {
    return providers::Provider<IBattle>::Get().TreasureHandled();
}

// The bands double for a Neptune-class current ship.
bool NeptuneShip() {
    Account* account = Account::UnSafeInstance();
    PlayerShipData* ship = account ? account->CurrentPlayerShipData() : nullptr;
    return ship && ship->ShipClass == ShipClass::Neptune;
}

}  // namespace

// The base call makes the offer, so the event can name the chest received.
void TreasureScreen::Awake() {
    ClaimTreasureUI::Awake();
    AnalyticsManager::CreateEvent("TreasureChests",
                                  "Game: Received: " + _currentTreasure.TreasureChestId);
}

void TreasureScreen::OnEnable() {
    // The flag lets the screen appear once per battle: the first enable finds it false and sets
    // it, a later one finds it true and closes the menu. Outside a battle the pointer is null and
    // the screen stays open.
    if (bool* handled = BattleTreasureHandled()) {
        if (*handled) CloseMenu();
        *handled = true;
    }
    ClaimTreasureUI::OnEnable();
}

void TreasureScreen::SetHandled() {
    if (bool* handled = BattleTreasureHandled()) *handled = true;
}

void TreasureScreen::CloseMenu() {
    if (auto* menus = UI::MenuManager::Instance()) menus->CloseMenu(TreasureMenu);
}

// Draws a random chest in place of the fixed one. Without a catalogue no offer is made and
// _hasCurrent stays as it was.
void TreasureScreen::GiveTreasure() {
    if (!_catalogue) return;
    const float multiplier = NeptuneShip() ? 2.0f : 1.0f;
    _currentTreasure = _catalogue->GetNewRandom(true, false, multiplier);
    _hasCurrent = true;
    SetTreasureUI();
}

// Runs at the end of OnClaimButton, when the chest is already saved, so closing the menu loses
// nothing.
void TreasureScreen::OnClaimed() {
    SetHandled();
    EventManager::ShowLoot();
    AnalyticsManager::CreateEvent("TreasureChests", "Game: Claimed Chest");
    CloseMenu();
}

void TreasureScreen::OnOpenClick(int index) {
    ClaimTreasureUI::OnOpenClick(index);
    AnalyticsManager::CreateEvent("TreasureChests", "Game: Opened Slot Chest");
}

void TreasureScreen::OnOpenUnclaimed() {
    ClaimTreasureUI::OnOpenUnclaimed();
    // The flag is set without waiting for the treasure room; the menu closes in
    // OnUnclaimedTreasureOpened, when the room's callback runs.
    SetHandled();
    AnalyticsManager::CreateEvent("TreasureChests", "Game: Opened Unclaimed Chest");
}

void TreasureScreen::OnUnclaimedTreasureOpened() {
    CloseMenu();
}

void TreasureScreen::UnlockTreasure(TreasureInfoSaveData* treasure, bool unclaimed, bool ad) {
    // Copied before the base call, which saves and redraws, so the event does not depend on the
    // pointer afterwards.
    const std::string id = treasure ? treasure->TreasureChestId : std::string();
    ClaimTreasureUI::UnlockTreasure(treasure, unclaimed, ad);
    // In test mode the chest is still unlocked, but no event is recorded.
    if (IAPManager::TestMode()) return;
    const std::string kind = ad ? "Ad" : "Gem";
    AnalyticsManager::CreateEvent("TreasureChests",
                                  unclaimed ? "Game: " + kind + " Unlocked Unclaimed " + id
                                            : "Game: " + kind + " Unlocked " + id + " in slots");
}

}  // namespace Quorvale::MiniGames::Treasury
