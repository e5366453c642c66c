/*
 * Runs the gem mine's page: a cart slides along as the cycle fills, icons jump into it, and a
 * button pays the gems that are ready. MenuUpdate is the centre: it saves the record, starts a
 * cycle if none is running, spawns the icons and begins the opening slide. Start calls it, and
 * collecting calls it again after ending the cycle. In between, Update refreshes texts and cart
 * from the time. SetCartPosition stores _cartPosition and the gem counter reads it, so the number
 * shown rises with the cart.
 */
#include "game/economy/gemmine/GemMineUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/economy/gemmine/GemMineCollectedGems.h"
#include "game/economy/gemmine/GemMineTab.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/foundation/events/EventManager.h"
#include "game/hub/BuildingProgress.h"
#include "game/profile/account/Account.h"

namespace Quorvale::GemMine {

namespace {

// Rich-text colour tags: a text opened with kRed or kGreen has to be closed with kEnd.
constexpr const char* kRed = "<Color=#B40000FF>";
constexpr const char* kGreen = "<Color=Green>";
constexpr const char* kEnd = "</Color>";

// A label that is not assigned is skipped, so a page can do without some of them.
void Write(const engine::Ref<engine::Text>& field, const std::string& text) {
    if (engine::Text* shown = field.Get()) shown->SetText(text);
}

}  // namespace

engine::Component* GemMineUI::CloneInto(engine::GameObject& target) const {
    auto* copy = CloneComponent(*this, target);
    // The record, the hidden kinds, the icons, the slide and the subscription belong to the source
    // page. The copy gets its own in Awake, OnEnable and MenuUpdate; a copied _listening would
    // keep it from subscribing.
    copy->_saveData = nullptr;
    copy->_kinds.clear();
    copy->_spawnedGems.clear();
    copy->_cartAnimation = {};
    copy->_listening = false;
    return copy;
}

void GemMineUI::RemapReferences(const engine::CloneMap& map) {
    Cart = map.Remap(Cart);
    StartPoint = map.Remap(StartPoint);
    EndPoint = map.Remap(EndPoint);
    for (auto& image : CartGems) image = map.Remap(image);
    GemImageSpawn = map.Remap(GemImageSpawn);
    CollectGemsButton = map.Remap(CollectGemsButton);
    InCardText = map.Remap(InCardText);
    RemainingTimeText = map.Remap(RemainingTimeText);
    NextGemTimeText = map.Remap(NextGemTimeText);
    GemMineCurrentState = map.Remap(GemMineCurrentState);
}

void GemMineUI::Awake() {
    PageBase::Awake();
    for (const engine::Template& kind : GemItems) {
        engine::GameObject* made = kind ? engine::Object::Instantiate(kind, transform()) : nullptr;
        auto* gem = made ? made->GetComponent<Quorvale::Hub::GemItemUI>() : nullptr;
        if (!gem) {
            engine::Log::Error("GemMineUI: a gem kind without its widget is left out: " +
                               kind.path());
            if (made) engine::Object::Destroy(made);
            continue;
        }
        // This instance stays hidden and stands for its kind, so that CalcGemAmount can read its
        // Value without an icon on screen.
        made->SetActive(false);
        _kinds.emplace_back(gem);
    }
    if (_kinds.empty())
        engine::Log::Error("GemMineUI: the page has no gem kinds; the mine stays inactive");
    _saveData = Quorvale::Hub::GemMineSaveData::Load();
    // A first value from the page's own MaxHours; MenuUpdate builds it anew and then sets the
    // level's length.
    _timeInfo = Quorvale::Hub::TimeInfo(_saveData->Time, static_cast<double>(MaxHours));
    if (auto* button = CollectGemsButton.Get())
        button->onClick.AddListener(this, &GemMineUI::OnClickCollectGems);
}

void GemMineUI::OnEnable() {
    PageBase::OnEnable();
    if (!_listening) {
        EventManager::OnLanguageChanged.Add(this, &GemMineUI::Localization);
        _listening = true;
    }
    // The language may have changed while the page was disabled and not subscribed, so the texts
    // are read again on each enable.
    Localization();
}

void GemMineUI::OnDisable() {
    PageBase::OnDisable();
    if (_listening) {
        EventManager::OnLanguageChanged.Remove(this, &GemMineUI::Localization);
        _listening = false;
    }
    // Stops the slide and removes the icons, so that no tween step keeps working on a disabled
    // page.
    ResetGemMine();
}

void GemMineUI::Start() {
    MenuUpdate();
}

void GemMineUI::Update() {
    if (_menuData) SetUIInformation();
}

void GemMineUI::Localization() {
    using engine::LocalizationManager;
    // Kept in members because SetUIInformation needs these texts on each frame.
    _activeText = LocalizationManager::GetTranslation(ActiveStateLocalization);
    _inActiveText = LocalizationManager::GetTranslation(InActiveStateLocalization);
    _dayText = LocalizationManager::GetTranslation(DayLocalization);
    _daysText = LocalizationManager::GetTranslation(DaysLocalization);
    _fullText = LocalizationManager::GetTranslation(FullLocalization);
}

// A pass that finds no running cycle draws the gems, sets the end time and goes round again. The
// second pass rebuilds _timeInfo from the new end, saves the started record, finds Active set and
// leaves the loop.
void GemMineUI::MenuUpdate() {
    for (;;) {
        if (!_saveData) return;
        _timeInfo = Quorvale::Hub::TimeInfo(_saveData->Time, static_cast<double>(MaxHours));
        Quorvale::Hub::GemMineSaveData::Save(_saveData.get());
        if (_menuData) {
            const int level = Quorvale::Hub::BuildingProgress::Of(_menuData).GetLevel();
            // A level without a mine tab keeps the former MaxGems and MaxHours.
            if (auto tab = _menuData->GetMenuTab<Quorvale::Hub::GemMineTab>(level)) {
                MaxGems = tab->GemAmount;
                MaxHours = tab->MaxHours;
            }
        }
        _cartPosition = 0.0f;
        if (!_saveData->Active) {
            // Without gem kinds there is nothing to lay down: the mine stays inactive.
            if (GemKinds() == 0) return;
            // Reset is on because the list of the finished cycle is still there and would
            // otherwise stay if its length matched.
            _saveData->GenerateGems(GemKinds(), MaxGems, true);
            _saveData->SetActive(MaxHours);
            continue;
        }
        break;
    }
    // At 0 the images in the cart are hidden and no icon is sent jumping, so the page starts from
    // an empty cart.
    SetCartPosition(0.0f);
    // After a fresh draw the length already fits and nothing changes. It matters when the level's
    // gem count changed during a running cycle, for example from 5 to 7.
    _saveData->GenerateGems(GemKinds(), MaxGems, false);
    SpawnGems(_saveData->Gems);
    // The countdown runs over the level's cycle length.
    _timeInfo.MaxHours = static_cast<double>(MaxHours);
    _timeInfo.UpdateTime();
    _cartAnimation.Kill();
    // The slide lasts 5 s after a delay of 0.3 s and the page may be destroyed meanwhile, so the
    // step goes through a Ref and not through `this`.
    const engine::Ref<GemMineUI> self(this);
    _cartAnimation = engine::tween::Tweens::Float(0.0f, FillProgress(), 5.0f,
                                                  [self](float value) {
                                                      if (auto* page = self.Get())
                                                          page->SetCartPosition(value);
                                                  })
                         .SetDelay(0.3f)
                         .SetUpdate(true);
}

// Null covers both a number out of range and a widget that is gone; callers treat the two alike
// and skip the gem.
const Quorvale::Hub::GemItemUI* GemMineUI::Kind(int kind) const {
    if (kind < 0 || kind >= GemKinds()) return nullptr;
    return _kinds[static_cast<std::size_t>(kind)].Get();
}

int GemMineUI::CalcGemAmount(float value) const {
    if (!_saveData) return 0;
    const auto& gems = _saveData->Gems;
    const int count =
        std::clamp(static_cast<int>(std::floor(static_cast<float>(gems.size()) * value)), 0,
                   static_cast<int>(gems.size()));
    int amount = 0;
    for (int i = 0; i < count; ++i) {
        const int kind = gems[static_cast<std::size_t>(i)];
        // A saved kind the page no longer has pays nothing.
        if (const auto* gem = Kind(kind)) amount += gem->Value;
    }
    return amount;
}

// Pays by the time passed and not by where the cart is, so a click during the opening slide still
// pays each gem that is ready. Gems not ready yet are given up, since the next cycle draws a whole
// new list.
void GemMineUI::OnClickCollectGems() {
    if (!_saveData) return;
    _timeInfo.UpdateTime();
    const int amount = CalcGemAmount(FillProgress());
    const engine::Vector3 from = StartPoint ? StartPoint->position() : transform()->position();
    if (Account* account = Account::UnSafeInstance())
        account->IapCurrencyProperty.AddCurrency(amount, from);
    GemMineCollectedGems::AddCollectedGem(amount);
    // Has to be false before MenuUpdate, which starts a new cycle on this sign alone. Left true,
    // the same gems could be collected again.
    _saveData->Active = false;
    MenuUpdate();
}

void GemMineUI::SpawnGems(const std::vector<int>& gemIndex) {
    ResetGemMine();
    engine::Transform* parent = GemImageSpawn ? GemImageSpawn.Get() : transform();
    // Limits the icons and not the payment: CalcGemAmount counts the whole list.
    const int shown = std::min(static_cast<int>(gemIndex.size()), kMaxGemIcons);
    for (int i = 0; i < shown; ++i) {
        const int kind = gemIndex[static_cast<std::size_t>(i)];
        if (!Kind(kind)) continue;
        engine::GameObject* copy =
            engine::Object::Instantiate(GemItems[static_cast<std::size_t>(kind)], parent);
        if (auto* rect = copy->GetComponent<engine::RectTransform>())
            Utility::UtilityFunctions::ResetLocalRectTransform(rect);
        copy->SetActive(true);
        auto* gem = copy->GetComponent<Quorvale::Hub::GemItemUI>();
        if (!gem) continue;
        // The value grows by 0.15 with the position in the list (0, 0.15, 0.30), so the icons do
        // not all start together.
        gem->SetActive(true, static_cast<float>(i) * 0.15f);
        _spawnedGems.emplace_back(gem);
    }
    // A layout of the spawn point places the new icons before the cart reads where they are.
    if (auto* rect = parent->gameObject()->GetComponent<engine::RectTransform>())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

// Places everything that depends on progress: the cart, the images inside it and the icons that
// jump in. It runs on each step of the slide and on later frames, so repeated calls with the same
// value must do no harm.
void GemMineUI::SetCartPosition(float value) {
    engine::RectTransform* cart = Cart.Get();
    if (!cart) return;
    const engine::Vector3 from = StartPoint ? StartPoint->localPosition() : cart->localPosition();
    const engine::Vector3 to = EndPoint ? EndPoint->localPosition() : cart->localPosition();
    cart->SetLocalPosition(engine::Vector3::LerpUnclamped(from, to, value));
    const int images = static_cast<int>(CartGems.size());
    // Dividing by one more than the number of images shows the last one before the end. With 3
    // images, 0.25 shows one, 0.5 shows two, and 0.75 already shows all three.
    const int a = static_cast<int>(std::floor(static_cast<float>(images + 1) * value));
    for (int i = 0; i < images; ++i) {
        if (engine::Image* image = CartGems[static_cast<std::size_t>(i)].Get())
            image->gameObject()->SetActive(a >= i + 1);
    }
    // Icons leave in list order: of 5 icons, a value of 0.5 sends the first 2.
    const int shown = static_cast<int>(std::floor(static_cast<float>(_spawnedGems.size()) * value));
    engine::Transform* into =
        !CartGems.empty() && CartGems[0] ? CartGems[0]->transform() : cart->transform();
    // The second bound matters for a value above 1, which is not clamped in this method.
    for (int i = 0; i < shown && i < static_cast<int>(_spawnedGems.size()); ++i) {
        Quorvale::Hub::GemItemUI* gem = _spawnedGems[static_cast<std::size_t>(i)].Get();
        // An icon that is already jumping, or whose image is switched off, is left alone;
        // otherwise each frame would start its jump anew.
        if (!gem || !gem->GemImage || !gem->GemImage->enabled() || gem->IsPlaying()) continue;
        gem->DoJumpFx(into, 1.0f);
    }
    _cartPosition = value;
}

void GemMineUI::ResetGemMine() {
    // Stopped first, so that no further step moves the cart while its icons are being removed.
    _cartAnimation.Kill();
    for (const auto& gem : _spawnedGems) {
        if (auto* shown = gem.Get()) {
            // Out of the spawn point's layout at once; gone at the end of the frame.
            shown->gameObject()->SetActive(false);
            engine::Object::Destroy(shown->gameObject());
        }
    }
    _spawnedGems.clear();
}

void GemMineUI::SetUIInformation() {
    if (!_saveData) return;
    const std::string maxGems = std::to_string(MaxGems);
    if (!_saveData->Active) {
        Write(InCardText, std::string(kRed) + "0/" + maxGems + kEnd);
        Write(RemainingTimeText, "--:--:--");
        Write(NextGemTimeText, "--:--:--");
        Write(GemMineCurrentState, kRed + _inActiveText + kEnd);
        return;
    }
    _timeInfo.UpdateTime();
    // During the opening slide the tween moves the cart; setting it here as well would make it
    // leap straight to its final place.
    if (!_cartAnimation.IsPlaying()) SetCartPosition(FillProgress());
    // Read from the cart's place so that the number climbs during the slide. The collect button
    // follows the same number and opens once it is above 0.
    const int ready = CalcGemAmount(_cartPosition);
    Write(InCardText, (ready > 0 ? kGreen : kRed) + std::to_string(ready) + "/" + maxGems + kEnd);
    Write(RemainingTimeText, DrawTime(_timeInfo.TimeSpan()));
    // A full cycle stays Active in the record until it is collected, yet it is shown with the
    // inactive text because nothing more is being dug.
    const bool full = _timeInfo.NormalizedTime() <= 0.0;
    if (full) {
        Write(NextGemTimeText, std::string(kRed) + "00:00:00" + kEnd);
    } else if (MaxGems > 0) {
        const double hourTicks = static_cast<double>(engine::TimeSpan::TicksPerHour);
        const double step = static_cast<double>(MaxHours) / static_cast<double>(MaxGems);
        // Number of the next gem, counted from 1. With 24 hours and 5 gems a gem takes 4.8 h; at
        // 10 h the fill is 10/24, which gives 2 finished gems and 3 as the next.
        const double next =
            std::floor(static_cast<double>(FillProgress()) * static_cast<double>(MaxGems)) + 1.0;
        // Remaining time less the cycle length is minus the time passed, and the next gem's due
        // time is added to it. In the same example: 14 - 24 + 3 * 4.8 = 4.4 h.
        const double ticks = static_cast<double>(_timeInfo.RemainingTime()) -
                             static_cast<double>(MaxHours) * hourTicks + next * step * hourTicks;
        Write(NextGemTimeText, DrawTime(engine::TimeSpan(static_cast<std::int64_t>(ticks))));
    }
    if (auto* button = CollectGemsButton.Get()) button->SetInteractableValue(ready > 0);
    Write(GemMineCurrentState, full ? kRed + _inActiveText + kEnd : kGreen + _activeText + kEnd);
}

// From one day on, just whole days are shown: 47 hours read as 1 day. Below that the clock is
// written, and Hours() then holds all the hours there are. Zero and negative spans become red
// zeros.
std::string GemMineUI::DrawTime(engine::TimeSpan time) const {
    if (time.Days() >= 2) return kGreen + std::to_string(time.Days()) + " " + _daysText + kEnd;
    if (time.Days() >= 1) return kGreen + std::to_string(time.Days()) + " " + _dayText + kEnd;
    if (time.Ticks() < 1) return std::string(kRed) + "00:00:00" + kEnd;
    char clock[32];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", time.Hours(), time.Minutes(),
                  time.Seconds());
    return kGreen + std::string(clock) + kEnd;
}

}  // namespace Quorvale::GemMine
