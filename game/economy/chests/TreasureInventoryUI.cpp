/*
 * Shows the saved chests as a ring of pooled 3D models and lets the player turn it, start or
 * shorten an unlock, and open the chest in front. `_currentIndex` picks the front place; the
 * texts, buttons and slots follow from it and from the saved record there. Handlers change that
 * record and then call OnChanged, which works out the state again and swaps the buttons. Models
 * are placed anew by SpawnTreasures after a turn or an opening, while Update redraws just the
 * countdowns. Rewarded videos and the opening scene finish later, so their callbacks check that
 * the panel still exists.
 */
#include "game/economy/chests/TreasureInventoryUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/chests/TreasureFX.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/liveops/ads/VideoAdHandler.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/push/PushNotification.h"
#include "game/liveops/store/IAPManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/Account.h"
#include "game/profile/time/ProtectedTime.h"

namespace Quorvale::MiniGames::Treasury {

namespace {

// A tick is 100 ns, so one second is 10,000,000 ticks and one hour 3,600 times that.
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kHour = 36'000'000'000;

// C++ gives a negative remainder for a negative v, so m is added before the second `%`: Mod(-1, 4)
// is 3, the last place. An m of 0 or less gives 0 instead of dividing by zero.
int Mod(int v, int m) {
    return m <= 0 ? 0 : ((v % m) + m) % m;
}

std::int64_t Now() {
    return TimeTools::ProtectedTime::GetUTCTime().Ticks();
}

void ShowInventory(const engine::Ref<UI::UIButton>& b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}

// Takes a duration in ticks, not a point in time. Negative input counts as zero, and part seconds
// are dropped: 37,259,000,000 ticks are 3,725 whole seconds, shown as 01:02:05.
std::string Clock(std::int64_t ticks) {
    const std::int64_t s = std::max<std::int64_t>(ticks, 0) / kTicksPerSecond;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(s / 3600 % 24),
                  static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
    return text;
}

}  // namespace

// A new reference field that must follow a clone to its own objects has to be added here as well.
void TreasureInventoryUI::RemapReferences(const engine::CloneMap& map) {
    BaseTreasureUI::RemapReferences(map);
    for (auto* b :
         {&NextButton, &PreviewButton, &UnlockButton, &OpenButton, &UnlockInProgressButton,
          &TimerButton, &BuyChests, &InstantUnlockButton, &AdButton, &ReduceTime})
        *b = map.Remap(*b);
    CurrentItemNameText = map.Remap(CurrentItemNameText);
    CurrentIndexText = map.Remap(CurrentIndexText);
    ItemNameInfoText = map.Remap(ItemNameInfoText);
    TreasureIconImage = map.Remap(TreasureIconImage);
    TreasuryParent = map.Remap(TreasuryParent);
    RotationPivot = map.Remap(RotationPivot);
}

void TreasureInventoryUI::Awake() {
    BaseTreasureUI::Awake();
    // Buttons left unset are skipped, so a layout may omit some of them. The member pointer is
    // captured by value because `wire` has returned by the time a click comes.
    auto wire = [this](const engine::Ref<UI::UIButton>& b, void (TreasureInventoryUI::*f)()) {
        if (b) b->onClick.AddListener(this, [this, f] { (this->*f)(); });
    };
    wire(NextButton, &TreasureInventoryUI::OnNextClick);
    wire(PreviewButton, &TreasureInventoryUI::OnPreviewClick);
    wire(UnlockButton, &TreasureInventoryUI::OnUnlockClick);
    wire(OpenButton, &TreasureInventoryUI::OnOpenClick);
    wire(ReduceTime, &TreasureInventoryUI::ReduceTimeClick);
    wire(InstantUnlockButton, &TreasureInventoryUI::OnUnlockIAPCurrencyClick);
    wire(AdButton, &TreasureInventoryUI::OnUnlockAdClick);
}

// The texts and buttons are set before the models are spawned. The spawn starts from place 0,
// which matches `_currentIndex` because OnDisable puts it back to 0.
void TreasureInventoryUI::OnEnable() {
    BaseTreasureUI::OnEnable();
    OnChanged();
    SpawnTreasures(false);
    if (TreasuryParent) TreasuryParent->gameObject()->SetActive(true);
}

void TreasureInventoryUI::OnDisable() {
    BaseTreasureUI::OnDisable();
    _currentIndex = 0;
    // The models hang under TreasuryParent, which is switched on and off here along with the
    // panel.
    if (TreasuryParent) TreasuryParent->gameObject()->SetActive(false);
}

void TreasureInventoryUI::Update() {
    if (!_catalogue) return;
    UpdateUnlockButton();
    UpdateSlotTimers();
}

int TreasureInventoryUI::Positions() {
    const int saved = _catalogue ? static_cast<int>(_catalogue->Saved().size()) : 0;
    // With 5 saved chests the ring has 5 places; with 2 it has `MaxSlots`, or 4 when there is no
    // `Data`, and the places past the second are empty.
    return saved > 3 ? saved : (Data ? Data->MaxSlots : 4);
}

// Null for an empty place or without a catalogue, so a non-null result also tells the handlers
// that `_catalogue` is set. The pointer leads into the saved vector: look it up again after
// anything that may add or remove records.
TreasureInfoSaveData* TreasureInventoryUI::CurrentTreasureInfo() {
    if (!_catalogue) return nullptr;
    auto& saved = _catalogue->Saved();
    return _currentIndex >= 0 && _currentIndex < static_cast<int>(saved.size())
               ? &saved[static_cast<std::size_t>(_currentIndex)]
               : nullptr;
}

int TreasureInventoryUI::GetTreasureItemsIndex(int p) {
    // Places wrap, so -1 means the last place, which may itself be empty.
    const int at = Mod(p, Positions());
    if (!_catalogue || at >= static_cast<int>(_catalogue->Saved().size())) return -1;
    const std::string id =
        TreasureChest::Lower(_catalogue->Saved()[static_cast<std::size_t>(at)].TreasureChestId);
    for (std::size_t i = 0; i < Data->TreasureChest.size(); ++i)
        if (TreasureChest::Lower(Data->TreasureChest[i].Id) == id) return static_cast<int>(i);
    return -1;
}

// Tries the direct way and the ways round either end, and keeps the shortest. From 0 to 3 among 4
// the candidates are 3, -1 and 7, so the result is -1. From 0 to 2 they are 2, -2 and 6, and 2
// stays because a later candidate must be strictly shorter. Equal places must be handled by the
// caller: 0 to 0 among 4 gives -4, a full lap.
int TreasureInventoryUI::StepsTo(int c, int t, int m) {
    int best = 0;
    for (int d : {t - c, t - c - m, t - c + m}) {
        if (d == 0 || Mod(c + d, m) != Mod(t, m)) continue;
        if (best == 0 || std::abs(d) < std::abs(best)) best = d;
    }
    return best;
}

// Hands out an active model of the given kind, reusing a hidden one from the pool or building a
// new one. The returned pointer goes into `_treasureChestPool` and may dangle once a later call
// grows that vector. Null means that not even the fallback mesh was found.
TreasureInventoryUI::TreasuresPool* TreasureInventoryUI::GetTreasureItem(int kind) {
    const bool empty = kind < 0;
    // An empty place borrows the model of kind 0 and is set apart by EmptyFx below.
    const int index = empty ? 0 : kind;
    TreasuresPool* found = nullptr;
    // Being inactive is what marks a model as free, so one already in view is never handed out
    // twice.
    for (auto& model : _treasureChestPool)
        if (model.Index == index && model.Obj && !model.Obj->activeSelf()) found = &model;
    if (!found) {
        const TreasureChest* chest = _catalogue ? _catalogue->GetTreasureChest(index) : nullptr;
        engine::Template mesh = chest && !chest->MeshPrefab.empty()
                                    ? engine::Templates::Find(chest->MeshPrefab)
                                    : engine::Template();
        if (!mesh) mesh = engine::Templates::Find("TreasureRoom/Chest");
        if (!mesh) return nullptr;
        engine::GameObject* obj = engine::Object::Instantiate(mesh, TreasuryParent.Get());
        obj->SetActive(false);
        obj->transform()->SetLocalScale({Scale, Scale, Scale});
        auto* fx = obj->GetComponentInChildren<Quorvane::MiniGames::Treasury::TreasureFX>(true);
        // The animator is switched off on models built for the carousel.
        if (fx) fx->DisableAnimtions(false);
        _treasureChestPool.push_back({index, obj, fx});
        found = &_treasureChestPool.back();
    }
    found->Obj->SetActive(true);
    // Set on each hand-out, since a reused model may last have stood for the opposite case.
    if (found->TreasureFX) found->TreasureFX->EmptyFx(empty);
    return found;
}

// Puts a model on a ring of radius PositionOffset around the pivot, with `angle` added to the
// spin's y. With a zero SpinRotation, 180 degrees is the front place, where the scale peaks.
void TreasureInventoryUI::Place(TreasuresPool& model, float angle) {
    const engine::Quaternion r =
        engine::Quaternion::Euler({SpinRotation.x, SpinRotation.y + angle, SpinRotation.z});
    const engine::Vector3 pivot = RotationPivot ? RotationPivot->position() : engine::Vector3{};
    model.Obj->transform()->SetPosition(pivot + r * engine::Vector3::Forward() * PositionOffset);
    model.Obj->transform()->SetLocalEulerAngles(TreasuryRotation);
    // `f` tells how squarely the model sits at the front. With a zero spin it is 1 at 180 degrees
    // and 0 at 90 and 270; the clamp keeps the far half from going negative.
    const float f = std::clamp(
        engine::Vector3::Dot(engine::Quaternion::Euler(SpinRotation) * engine::Vector3::Forward(),
                             r * engine::Vector3::Back()),
        0.0f, 1.0f);
    // The fifth power keeps the growth close to the front: f = 1 gives 1 + 0.9^5, about 1.59 times
    // Scale, while f = 0.5 gives only about 1.02 times.
    const float s = Scale * (1.0f + std::pow(0.9f * f, 5.0f));
    model.Obj->transform()->SetLocalScale({s, s, s});
}

void TreasureInventoryUI::DebugRotation() {
    const engine::Vector3 pivot = RotationPivot ? RotationPivot->position() : engine::Vector3{};
    for (std::size_t i = 0; i < _currentTreasures.size(); ++i) {
        TreasuresPool& model = _treasureChestPool[static_cast<std::size_t>(_currentTreasures[i])];
        if (!model.Obj) continue;
        // The angle starts at 0 here, whereas SpawnTreasures starts at 90, so the models stand a
        // quarter turn away from their usual places.
        const engine::Quaternion r = engine::Quaternion::Euler(
            {SpinRotation.x, SpinRotation.y + 90.0f * static_cast<float>(i), SpinRotation.z});
        model.Obj->transform()->SetPosition(pivot +
                                            r * engine::Vector3::Forward() * PositionOffset);
        model.Obj->transform()->SetRotation(engine::Quaternion::Euler(TreasuryRotation));
    }
}

// Rebuilds the view from the front index when `refresh` is true, or from place 0 when it is false.
void TreasureInventoryUI::SpawnTreasures(bool refresh) {
    // Hiding the old models first returns them to the pool; otherwise GetTreasureItem would find
    // them active and build new ones.
    for (int i : _currentTreasures)
        if (_treasureChestPool[static_cast<std::size_t>(i)].Obj)
            _treasureChestPool[static_cast<std::size_t>(i)].Obj->SetActive(false);
    _currentTreasures.clear();
    const int m = Positions();
    // k = 0, 1, 2 gives the next, front and previous place at 90, 180 and 270 degrees. With the
    // front at 0 among 4 places these are 1, 0 and 3.
    for (int k = 0; k < 3; ++k) {
        const int p = Mod((refresh ? _currentIndex : 0) + 1 - k, m);
        TreasuresPool* model = GetTreasureItem(GetTreasureItemsIndex(p));
        if (!model) continue;
        Place(*model, 90.0f + 90.0f * static_cast<float>(k));
        // Stored as an index because a pointer would not survive growth of the pool.
        _currentTreasures.push_back(static_cast<int>(model - _treasureChestPool.data()));
    }
}

// Moves the front by `steps` places in direction `dir` (+1 or -1). Calls made during a turn are
// dropped, not queued. RotationSpeed is the length of the whole tween, so three steps take as long
// as one.
void TreasureInventoryUI::Turn(int steps, int dir) {
    if (Turning() || steps <= 0) return;
    // Counts the steps already applied; it is shared because the callback needs the count from one
    // tween update to the next.
    auto done = std::make_shared<int>(0);
    _rotationTween = engine::tween::Tweens::Float(0.0f, static_cast<float>(steps), RotationSpeed,
                                                  [this, done, steps, dir](float v) {
                                                      // A slow frame can pass several whole numbers at
                                                      // once: going from 0.4 to 2.3 of 3 applies two
                                                      // steps, so no place is skipped.
                                                      while (*done < steps && v >= *done + 1.0f) {
                                                          ++*done;
                                                          _currentIndex =
                                                              Mod(_currentIndex + dir, Positions());
                                                          OnChanged();
                                                      }
                                                  })
                         .SetEase(RotationEase)
                         .SetUpdate(true)
                         .OnComplete([this] {
                             // The models are replaced only now, when the index has reached its
                             // final place.
                             SpawnTreasures(true);
                             SetTreasureInfoText();
                         });
    SetTreasureInfoText();
}

void TreasureInventoryUI::OnNextClick() {
    Turn(1, +1);
}

void TreasureInventoryUI::OnPreviewClick() {
    Turn(1, -1);
}

// `s` is a slot number, not a carousel place; `_slotOnlyTreasureIndex` turns it into an index into
// the saved chests.
void TreasureInventoryUI::ShowTreasure(int s) {
    if (s < 0 || s >= static_cast<int>(_slotOnlyTreasureIndex.size()) || Turning()) return;
    const int t = _slotOnlyTreasureIndex[static_cast<std::size_t>(s)];
    // Needed before StepsTo, which answers equal places with a full lap.
    if (t == _currentIndex) return;
    const int d = StepsTo(_currentIndex, t, Positions());
    Turn(std::abs(d), d > 0 ? 1 : -1);
}

// The translations are cached because the text methods use them on each redraw, so both are run
// again here to show the new language.
void TreasureInventoryUI::SetLocalizationText() {
    _emptySlotLocalized = engine::LocalizationManager::GetTranslation(EmptySlotLocalization);
    _reduceTimeLocalized = engine::LocalizationManager::GetTranslation(ReduceTimeLocalization);
    if (ReduceTime) ReduceTime->SetText("-1 " + _reduceTimeLocalized);
    SetTreasureInfoText();
    OnChanged();
}

void TreasureInventoryUI::SetTreasureInfoText() {
    TreasureInfoSaveData* current = CurrentTreasureInfo();
    const TreasureChest* chest =
        current && _catalogue ? _catalogue->GetTreasureChest(current->TreasureChestId) : nullptr;
    if (TreasureIconImage)
        TreasureIconImage->SetSprite(chest && chest->Icon ? chest->Icon->Sprite()
                                                          : EmptyTreasureSprite);
    if (ItemNameInfoText)
        ItemNameInfoText->SetText(chest ? chest->ItemName() : _emptySlotLocalized);
}

// Works out the front chest's state from its record and applies it. Call it after changing a
// record or the index, as `_ts` is set nowhere else.
void TreasureInventoryUI::OnChanged() {
    BaseTreasureUI::OnChanged();
    if (!_catalogue) return;
    TreasureInfoSaveData* current = CurrentTreasureInfo();
    const TreasureChest* chest =
        current ? _catalogue->GetTreasureChest(current->TreasureChestId) : nullptr;
    if (CurrentItemNameText)
        CurrentItemNameText->SetText(chest ? chest->ItemName() : _emptySlotLocalized);
    if (CurrentIndexText)
        CurrentIndexText->SetText(std::to_string(_currentIndex + 1) + "/" +
                                  std::to_string(Positions()));
    TreasureState state = TreasureState::None;
    if (current) {
        // A chest outside the slots needs no unlocking and falls through to CanOpen. A slot chest
        // not yet started has to wait if another record is still counting down.
        if (current->SlotOnly && !current->Unlocking) {
            bool other = false;
            for (const auto& r : _catalogue->Saved()) other |= r.Unlocking && r.RemainingTime >= 0;
            state = other ? TreasureState::UnlockInProgress : TreasureState::CanUnlock;
        } else {
            // RemainingTime holds the UTC tick at which the unlock ends, not a duration, and a
            // negative value means no countdown is left. Unlocking set with -1 therefore gives
            // CanOpen.
            state = current->RemainingTime >= 0 && current->SlotOnly ? TreasureState::Unlocking
                                                                     : TreasureState::CanOpen;
        }
    }
    // `_ts` already holds the new state when the buttons are swapped, and the old one is passed
    // along so its button can be hidden.
    const TreasureState old = std::exchange(_ts, state);
    OnTreasureStateChanged(state, old);
    UpdateTreasurySlots();
}

UI::UIButton* TreasureInventoryUI::StateButton(TreasureState state) {
    switch (state) {
        case TreasureState::None:
            return BuyChests.Get();
        case TreasureState::CanOpen:
            return OpenButton.Get();
        case TreasureState::CanUnlock:
            return UnlockButton.Get();
        case TreasureState::UnlockInProgress:
            return UnlockInProgressButton.Get();
        case TreasureState::Unlocking:
            return TimerButton.Get();
    }
    return nullptr;
}

// Also runs when the state has not changed, so the old button has to be hidden before the new one
// is shown; the other way round the button would end up hidden. It uses `_catalogue` unchecked, as
// OnChanged has tested it.
void TreasureInventoryUI::OnTreasureStateChanged(TreasureState now, TreasureState old) {
    if (UI::UIButton* b = StateButton(old)) b->gameObject()->SetActive(false);
    if (old == TreasureState::Unlocking) ShowInventory(ReduceTime, false);
    if (UI::UIButton* b = StateButton(now)) b->gameObject()->SetActive(true);
    TreasureInfoSaveData* current = CurrentTreasureInfo();
    const TreasureChest* chest =
        current ? _catalogue->GetTreasureChest(current->TreasureChestId) : nullptr;
    if (!current || !chest) {
        ShowInventory(AdButton, false);
        ShowInventory(InstantUnlockButton, false);
        return;
    }
    engine::Log::Info("Displaying: " + current->TreasureChestId +
                      " and remaining time is: " + std::to_string(current->RemainingTime));
    // Covers both the time before the unlock starts and the running countdown. UnlockType then
    // decides which offer shows, the video or the gems.
    const bool locked = !current->Unlocking || current->RemainingTime >= 0;
    ShowInventory(AdButton, locked && chest->UnlockType == ::UnlockType::Ad);
    ShowInventory(InstantUnlockButton, locked && chest->UnlockType == ::UnlockType::Gems);
    // An openable chest needs neither a price nor the hour cut.
    if (now == TreasureState::CanOpen) return;
    if (InstantUnlockButton)
        InstantUnlockButton->SetText(std::to_string(_catalogue->GetGemPrice(*current)));
    if (now == TreasureState::Unlocking)
        ShowInventory(ReduceTime, chest->UnlockType == ::UnlockType::Gems);
}

// Runs each frame so that the clock and the gem price fall together. It only draws: at the end
// time the clock rests at 00:00:00 until the record changes and OnChanged runs.
void TreasureInventoryUI::UpdateUnlockButton() {
    if (_ts != TreasureState::Unlocking) return;
    TreasureInfoSaveData* current = CurrentTreasureInfo();
    if (!current) return;
    const std::int64_t left = std::max<std::int64_t>(current->RemainingTime - Now(), 0);
    if (TimerButton) TimerButton->SetText(Clock(left));
    if (InstantUnlockButton)
        InstantUnlockButton->SetText(std::to_string(
            TreasureCatalogue::GemPriceOf(static_cast<double>(left) / kTicksPerSecond)));
}

// Relies on Update having checked `_catalogue`. Records with a negative RemainingTime are skipped,
// as their text does not change with time.
void TreasureInventoryUI::UpdateSlotTimers() {
    auto& saved = _catalogue->Saved();
    for (std::size_t i = 0; i < SlotItems.size() && i < _slotOnlyTreasureIndex.size(); ++i) {
        const int at = _slotOnlyTreasureIndex[i];
        if (at < 0 || at >= static_cast<int>(saved.size()) || !SlotItems[i]) continue;
        if (saved[static_cast<std::size_t>(at)].RemainingTime >= 0)
            SlotItems[i]->SetBottomText(saved[static_cast<std::size_t>(at)]);
    }
}

// Picks a record for each slot. If fewer indices are listed than chests are saved, say 3 against
// 5, slot i shows saved record i; otherwise it shows the record that `_slotOnlyTreasureIndex`
// names.
void TreasureInventoryUI::UpdateTreasurySlots() {
    if (!_catalogue) return;
    auto& saved = _catalogue->Saved();
    const bool mixed = _slotOnlyTreasureIndex.size() < saved.size();
    for (std::size_t i = 0; i < SlotItems.size(); ++i) {
        TreasurySlotItem* slot = SlotItems[i].Get();
        if (!slot) continue;
        int at = -1;
        if (mixed && i < saved.size()) {
            at = static_cast<int>(i);
            engine::Log::Info("Something went wrong with fetching treasures");
        } else if (!mixed && i < _slotOnlyTreasureIndex.size()) {
            at = _slotOnlyTreasureIndex[i];
        }
        // Slots without a record are reset too, or they would keep the look of a chest that has
        // gone.
        if (at < 0 || at >= static_cast<int>(saved.size())) {
            slot->SetState(false);
            slot->SetSelected(false);
            continue;
        }
        TreasureInfoSaveData& record = saved[static_cast<std::size_t>(at)];
        const TreasureChest* chest = _catalogue->GetTreasureChest(record);
        // Both sides are indices into the saved chests, so they compare directly.
        slot->SetSelected(at == _currentIndex);
        slot->SetIcon(chest ? chest->Icon : nullptr);
        slot->SetBottomText(record);
        slot->SetState(true);
    }
}

// Nothing is sent in test mode. The location is optional, hence the fallback.
void TreasureInventoryUI::Report(const std::string& what) {
    if (IAPManager::TestMode()) return;
    Analytics::AnalyticsManager::CreateEvent(
        "TreasureChests", Analytics::AnalyticsFacilitator::IAPLocation.value_or("") + ": " + what);
}

void TreasureInventoryUI::OnUnlockClick() {
    TreasureInfoSaveData* current = CurrentTreasureInfo();
    if (!current) return;
    engine::Log::Info("Starting unlock for: " + current->TreasureChestId);
    _catalogue->UnlockTreasure(*current, false);
}

void TreasureInventoryUI::OnOpenClick() {
    TreasureInfoSaveData* current = CurrentTreasureInfo();
    if (!current) return;
    TreasureReward reward;
    // The record is copied before the chest is opened, and everything after that call reads the
    // copy instead of `current`.
    reward.TreasureInfo = *current;
    reward.Rewards = _catalogue->OpenTreasure(current->TreasureChestId);
    OnChanged();
    engine::Ref<TreasureInventoryUI> self(this);
    // The panel may be gone by the time this runs, so it holds a checked reference and not a bare
    // `this`.
    TreasureSceneLoaderUI::OpenTreasure(std::optional<TreasureReward>(reward), [self] {
        if (!self) return;
        self->UpdateTreasurySlots();
        self->SpawnTreasures(true);
    });
    Report("Opened " + reward.TreasureInfo.TreasureChestId);
}

void TreasureInventoryUI::ReduceTimeClick() {
    engine::Ref<TreasureInventoryUI> self(this);
    Ads::VideoAdHandler::ShowRewardVideo(
        [self] {
            if (self) self->OnReduceTime();
        },
        this);
}

// Runs once the video has been watched, so the front record is looked up afresh and may be null.
void TreasureInventoryUI::OnReduceTime() {
    TreasureInfoSaveData* current = CurrentTreasureInfo();
    if (!current) return;
    // Moving the end time back shortens the wait: with 90 minutes left, 30 remain and the new
    // notification is set 1,800 seconds ahead.
    current->RemainingTime -= kHour;
    const std::int64_t left = current->RemainingTime - Now();
    if (left >= 0) {
        // Only this chest's notification moves; other features' stay scheduled.
        if (current->PushNotificationId >= 0)
            Notification::PushNotification::RemoveLocalNotifications(current->PushNotificationId);
        current->PushNotificationId = Notification::PushNotification::ScheduleLocalNotification(
            engine::LocalizationManager::GetTranslation("TreasureChest/NotificationTitle") + ": " +
                engine::LocalizationManager::GetTranslation("TreasureChest/NotificationBody"),
            engine::TimeSpan::FromSeconds(static_cast<double>(left / kTicksPerSecond)),
            Notification::IconType::TreasureIcon, true);
    }
    // Copied so that the report does not read the record after Save and OnChanged.
    const std::string id = current->TreasureChestId;
    _catalogue->Save();
    OnChanged();
    UpdateButton();
    Report("Reduce time for " + id);
}

void TreasureInventoryUI::OnUnlockIAPCurrencyClick() {
    TreasureInfoSaveData* current = CurrentTreasureInfo();
    Account* account = Account::Instance();
    if (!current || !account) return;
    engine::Log::Info("Buying unlock for: " + current->TreasureChestId);
    // The price is taken at the click, from the record as it stands, and cannot go below 0.
    const int price = std::max(0, _catalogue->GetGemPrice(*current));
    const TreasureChest* chest = _catalogue->GetTreasureChest(*current);
    // The chest unlocks only if the purchase reports success.
    if (account->IapCurrencyProperty.PurchaseItem(price, chest ? chest->Id : std::string()))
        UnlockTreasure(false);
}

void TreasureInventoryUI::OnUnlockAdClick() {
    engine::Ref<TreasureInventoryUI> self(this);
    Ads::VideoAdHandler::ShowRewardVideo(
        [self] {
            if (self) self->UnlockTreasure(true);
        },
        this);
}

// Ends the wait at once for both the gem and the video path. Payment or viewing must already be
// done, as nothing is checked here; `ad` affects just the button refresh and the report text.
void TreasureInventoryUI::UnlockTreasure(bool ad) {
    TreasureInfoSaveData* current = CurrentTreasureInfo();
    if (!current) return;
    // This pair of values is what OnChanged reads as CanOpen for a slot chest.
    current->Unlocking = true;
    current->RemainingTime = -1;
    if (current->PushNotificationId >= 0) {
        Notification::PushNotification::RemoveLocalNotifications(current->PushNotificationId);
        // Cleared so that the cancelled notification is not removed a second time.
        current->PushNotificationId = -1;
    }
    const std::string id = current->TreasureChestId;
    OnChanged();
    _catalogue->Save();
    if (ad) UpdateButton();
    Report(std::string(ad ? "Ad" : "Gem") + " Unlocked " + id + " in slots");
}

// The base call comes first, so whatever it sets, these two buttons end up clickable.
void TreasureInventoryUI::UpdateButton() {
    BaseTreasureUI::UpdateButton();
    if (AdButton) AdButton->SetInteractableValue(true);
    if (ReduceTime) ReduceTime->SetInteractableValue(true);
}

}  // namespace Quorvale::MiniGames::Treasury
