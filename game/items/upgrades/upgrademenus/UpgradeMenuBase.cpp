/*
 * Runs the upgrade screen: cards go into a preview through a held material button or the card
 * strip, and the preview is then forged or cancelled. Both inputs end in PreviewUpgrade, which
 * changes the used counts, the totals and the item's Level while the owned cards stay as they are.
 * ConfirmUpgrade charges the gold, raises the item and writes the cards off; CancelUpgrade clears
 * the preview. A completed change finishes with RefreshUI, which draws texts, bar and strip from
 * that shared state, so the state has to be final before it runs.
 */
#include "game/items/upgrades/upgrademenus/UpgradeMenuBase.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/profile/account/Account.h"

namespace Quorvale::Prototyping {

namespace {

void SetInteractable(const engine::Ref<Quorvale::UI::UIButton>& button, bool value) {
    if (auto* b = button.Get()) b->SetInteractableValue(value);
}

int OwnedOf(int tier) {
    const std::vector<int>& owned = UpgradeMaterials::OwnedUpgradeMaterials();
    return tier >= 0 && tier < static_cast<int>(owned.size())
               ? owned[static_cast<std::size_t>(tier)]
               : 0;
}

}  // namespace

bool UpgradeMenuBase::AddCard(const UpgradeMaterial* card) {
    return UpgradeMaterials::AddCard(card);
}

void UpgradeMenuBase::Awake() {
    starObjects_.clear();
    // Kept at the same length and order as Stars: a null star still gets an empty entry, so one
    // index serves both lists.
    for (const auto& star : Stars) starObjects_.emplace_back(star ? star->gameObject() : nullptr);
    if (auto* forge = ForgeButton.Get())
        forge->onClick.AddListener(this, [this] { ConfirmUpgrade(); });
    if (auto* cancel = CancelButton.Get())
        cancel->onClick.AddListener(this, [this] { CancelUpgrade(); });
    if (UpgradeCardScroll* strip = CardStrip.Get()) {
        // A tap and an upward pull both ask for one card; PreviewUpgrade adds nothing when none of
        // that tier is left or the next tier is already reached.
        const auto putIn = [this](UpgradeMaterial card) { PreviewUpgrade(card.Tier, 1); };
        strip->OnCardSelected = putIn;
        strip->OnDragStarted = putIn;
    }
}

void UpgradeMenuBase::OnEnable() {
    // Remaining counts are raised to at least 0 before they are compared with this, so -1 matches
    // none of them and the next refresh rebuilds the strip.
    stripShown_.fill(-1);
    std::vector<int>& owned = UpgradeMaterials::OwnedUpgradeMaterials();
    // The owned list is lengthened in place with zeros and not shortened, so owned[tier] below is
    // valid for all four tiers.
    if (owned.size() < UpgradeMaterialButtons.size())
        owned.resize(UpgradeMaterialButtons.size(), 0);
    for (std::size_t tier = 0; tier < UpgradeMaterialButtons.size(); ++tier) {
        UsedUpgradeMaterials[tier] = 0;
        UpgradeMaterialDisplay& display = UpgradeMaterialButtons[tier];
        display.isHeldDown = false;
        if (auto* text = display.RemainingAmount.Get()) text->SetText(std::to_string(owned[tier]));
        auto* button = display.ApplyButton.Get();
        if (!button) continue;
        // OnEnable runs at each activation; without this clearing the listeners would pile up and
        // one press would be handled several times.
        button->onClick.RemoveAllListeners();
        button->onDown.RemoveAllListeners();
        button->onUp.RemoveAllListeners();
        button->onExit.RemoveAllListeners();
        button->onDown.AddListener(this, [this, tier] {
            UpgradeMaterialButtons[tier].isHeldDown = true;
            ResetHold();
        });
        const auto release = [this, tier] {
            UpgradeMaterialButtons[tier].isHeldDown = false;
            ResetHold();
        };
        button->onUp.AddListener(this, release);
        // Leaving the button only ends the hold; the pace is reset by the next press.
        button->onExit.AddListener(
            this, [this, tier] { UpgradeMaterialButtons[tier].isHeldDown = false; });
    }
}

// Puts the repeat back to its start. A last time of minus infinity makes the wait in Update count
// as over, so a new press acts in the next Update.
void UpgradeMenuBase::ResetHold() {
    HeldDownCount = 100;
    HeldDownAmount = 1.0f;
    LastHeldDownTime = -std::numeric_limits<float>::infinity();
}

void UpgradeMenuBase::Update() {
    const float now = engine::Time::time();
    // HeldDownCount is the wait in units of 1/200 s, so 80 means 0.4 s. The comparison is strict
    // and each step stores the current time, so a standing clock allows no second step.
    if (!(now > LastHeldDownTime + static_cast<float>(HeldDownCount) / 200.0f)) return;
    int held = -1;
    for (std::size_t tier = 0; tier < UpgradeMaterialButtons.size(); ++tier) {
        // With several buttons held, the lowest tier is served and the others wait.
        if (UpgradeMaterialButtons[tier].isHeldDown) {
            held = static_cast<int>(tier);
            break;
        }
    }
    if (held < 0) return;
    // The count is cut before it serves as the next wait, and its fraction is dropped: 100, 80,
    // 64, 51, 40 and so on down to 1, where the clamp holds it. From the step that reaches 1 the
    // amount grows too: 2 cards, then 3, then 4.
    HeldDownCount = static_cast<int>(
        std::trunc(std::clamp(static_cast<float>(HeldDownCount) * 0.8f, 1.0f, 100.0f)));
    if (HeldDownCount == 1) HeldDownAmount += 1.0f;
    LastHeldDownTime = now;
    PreviewUpgrade(held, static_cast<int>(std::floor(HeldDownAmount)));
}

// Null is accepted: both buttons go off, the stars stay as they were and the progress reads 0 / 0.
void UpgradeMenuBase::SetItem(std::shared_ptr<BaseUpgradeItem> item) {
    if (item) item->DoUpdate();
    CurrentItem = std::move(item);
    TotalUpgradeValue = 0;
    TotalUpgradeCosts = 0;
    SetInteractable(ForgeButton, false);
    SetInteractable(CancelButton, false);
    if (auto* icon = StatIcon.Get()) {
        const auto& data = CurrentItem ? CurrentItem->UpgradeItemData() : nullptr;
        // Without data or an icon the previous picture remains.
        if (data && data->StatIcon) icon->SetSprite(data->StatIcon->Sprite());
    }
    SetStars(false);
    RefreshUI();
}

bool UpgradeMenuBase::CanUpgrade() {
    return CurrentItem && CurrentItem->CanUpgrade(TotalUpgradeValue);
}

// A tier outside the used counts has 0 used, and one outside the owned list has 0 owned. With 7
// owned and 3 in the preview, 4 remain.
int UpgradeMenuBase::Remaining(int tier) const {
    const int used = tier >= 0 && tier < static_cast<int>(UsedUpgradeMaterials.size())
                         ? UsedUpgradeMaterials[static_cast<std::size_t>(tier)]
                         : 0;
    return OwnedOf(tier) - used;
}

// Adds up to `amount` cards of one tier, cut to what is left: asking for 5 with 3 left adds 3.
// While the preview already reaches the next tier, further cards are refused.
void UpgradeMenuBase::PreviewUpgrade(int MaterialIndex, int amount) {
    if (!CurrentItem || CanUpgrade()) return;
    if (MaterialIndex < 0 || MaterialIndex >= static_cast<int>(UsedUpgradeMaterials.size())) return;
    const int available = Remaining(MaterialIndex);
    if (available < 0) return;
    amount = std::clamp(amount, 0, available);
    const int value = UpgradeMaterials::ValueOf(MaterialIndex);
    if (CurrentItem->CanUpgrade(TotalUpgradeValue + amount * value)) {
        SetInteractable(CancelButton, true);
        TotalUpgradeCosts = CurrentItem->UpgradeCosts();
        // Leaving here skips the counting below, so these cards stay available and the preview's
        // value and the item's Level do not move.
        if (TotalUpgradeCosts >= MaxForgePrice) {
            SetInteractable(ForgeButton, false);
            return;
        }
        SetInteractable(ForgeButton, true);
    } else {
        SetInteractable(ForgeButton, false);
    }
    // Used count, value and Level must move together: 2 cards worth 10 each raise the count by 2
    // and the other two by 20. RefreshUI reads the count and the Level.
    UsedUpgradeMaterials[static_cast<std::size_t>(MaterialIndex)] += amount;
    TotalUpgradeValue += amount * value;
    CurrentItem->Level = TotalUpgradeValue;
    SetInteractable(CancelButton, TotalUpgradeValue > 0);
    OnPreviewUpgrade(UpgradeMaterial{MaterialIndex});
    RefreshUI();
}

// Payment comes before any change to item or cards, and each exit up to that point leaves the
// preview intact. After the payment no step returns early.
void UpgradeMenuBase::ConfirmUpgrade() {
    if (!CurrentItem || TotalUpgradeValue < 1) return;
    Account* account = Account::Instance();
    if (!account) return;
    CurrencyProperty& gold = account->HardCurrencyProperty;
    if (!gold.CanPurchaseItem(TotalUpgradeCosts, false)) return;
    if (!gold.PurchaseItem(TotalUpgradeCosts, std::string(), false)) return;
    // Upgrade needs the full preview value, so it runs before the totals are cleared; what it
    // returns is turned back into cards below.
    const int overflow = CurrentItem->Upgrade(TotalUpgradeValue);
    TotalUpgradeValue = 0;
    TotalUpgradeCosts = 0;
    CurrentItem->Level = 0;
    account->EquipUpgradeItem(CurrentItem);
    std::vector<int>& owned = UpgradeMaterials::OwnedUpgradeMaterials();
    for (std::size_t tier = 0; tier < UsedUpgradeMaterials.size(); ++tier) {
        if (tier < owned.size()) owned[tier] -= UsedUpgradeMaterials[tier];
        UsedUpgradeMaterials[tier] = 0;
    }
    // The surplus goes into the same list after the used cards were taken off, and saving comes
    // last so that it stores both changes.
    UpgradeMaterials::SplitIntoCards(overflow, owned);
    UpgradeMaterials::SaveOwnedUpgradeMaterials();
    SetInteractable(ForgeButton, false);
    SetInteractable(CancelButton, false);
    OnUpgradeConfirm();
    // Set only around this refresh: the flag reaches the item card through RefreshUI, and later
    // refreshes must not repeat the punch.
    punchStars_ = true;
    RefreshUI();
    punchStars_ = false;
}

// The owned list needs no repair, because a preview raises only the used counts; zeroing them
// makes the cards available again.
void UpgradeMenuBase::CancelUpgrade() {
    if (TotalUpgradeValue <= 0) return;
    TotalUpgradeValue = 0;
    TotalUpgradeCosts = 0;
    if (CurrentItem) CurrentItem->Level = 0;
    UsedUpgradeMaterials.fill(0);
    SetInteractable(ForgeButton, false);
    SetInteractable(CancelButton, false);
    OnUpgradeCancel();
    RefreshUI();
}

void UpgradeMenuBase::RefreshUI() {
    for (std::size_t tier = 0; tier < UpgradeMaterialButtons.size(); ++tier) {
        if (auto* text = UpgradeMaterialButtons[tier].RemainingAmount.Get())
            text->SetText(std::to_string(Remaining(static_cast<int>(tier))));
    }
    if (auto* cost = UpgradeCostText.Get())
        cost->SetText(Quorvale::Utility::UtilityFunctions::AbbreviateMoney(TotalUpgradeCosts));
    const int level = CurrentItem ? CurrentItem->Level : 0;
    const int max = CurrentItem ? CurrentItem->MaxLevel : 0;
    if (auto* bar = LevelProgressBar.Get()) {
        // A maximum of 0 gives an empty bar instead of a division by zero. The clamp covers a
        // level above the maximum: 12 of 10 fills the bar, while the text reads 12 / 10.
        const float fill = max > 0 ? static_cast<float>(level) / static_cast<float>(max) : 0.0f;
        bar->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
    }
    if (auto* text = LevelProgressText.Get())
        text->SetText(std::to_string(level) + " / " + std::to_string(max));
    if (EquipmentItemUI* card = ItemCard.Get(); card && CurrentItem) {
        card->CurrentItem = CurrentItem;
        card->UpdateUI(!punchStars_, !punchStars_);
    }
    RefreshCardStrip();
}

void UpgradeMenuBase::RefreshCardStrip() {
    UpgradeCardScroll* strip = CardStrip.Get();
    if (!strip) return;
    std::array<int, 4> remaining{};
    for (std::size_t tier = 0; tier < remaining.size(); ++tier)
        remaining[tier] = std::max(0, Remaining(static_cast<int>(tier)));
    if (remaining == stripShown_) return;
    stripShown_ = remaining;
    auto cards = std::make_shared<std::vector<UpgradeMaterial>>();
    // With {2, 0, 1, 0} remaining, the list is tier 2, tier 0, tier 0.
    for (int tier = static_cast<int>(remaining.size()) - 1; tier >= 0; --tier)
        cards->insert(cards->end(),
                      static_cast<std::size_t>(remaining[static_cast<std::size_t>(tier)]),
                      UpgradeMaterial{tier});
    strip->Initialize();
    strip->UpdateElements(cards);
    // A card put in leaves the strip: no card stays marked as the one chosen.
    for (UpgradeCardScrollItem* element : strip->ActiveElements()) element->MarkSelected(false);
}

std::shared_ptr<engine::Sprite> UpgradeMenuBase::TierIconOf(const BaseUpgradeItem* item) {
    if (!item || !item->UpgradeItemData()) return nullptr;
    const auto icon = item->UpgradeItemData()->TierIconData(item->TotalTier).Icon;
    return icon ? icon->Sprite() : nullptr;
}

void UpgradeMenuBase::ShowPicture(Quorvale::UI::UIButton* button, const BaseUpgradeItem* item) {
    if (!button) return;
    // A button whose graphic is not an Image is left as it is; a missing tier icon sets a null
    // sprite.
    if (auto* image = dynamic_cast<engine::Image*>(button->Graphic()))
        image->SetSprite(TierIconOf(item));
}

void UpgradeMenuBase::ShowStar(std::size_t index, bool shown) {
    if (index < starObjects_.size()) {
        if (auto* star = starObjects_[index].Get()) star->SetActive(shown);
    }
}

void UpgradeMenuBase::HideStars() {
    for (std::size_t i = 0; i < starObjects_.size(); ++i) ShowStar(i, false);
}

// Stars count within groups of five tiers: total 7 gives 7 % 5 = 2, so stars 0 to 2 show, and
// total 10 shows star 0 alone. From 20 on the ascension number replaces them.
void UpgradeMenuBase::SetStars(bool checkTier) {
    if (!CurrentItem) return;
    const int total = CurrentItem->TotalTier;
    if (total > 19) {
        HideStars();
        SetAscendedText();
        return;
    }
    // With checkTier set, the sprites change only at a multiple of five; OnUpgradeConfirm, which
    // passes true, has already set which stars are visible.
    if (!checkTier || total % 5 == 0) {
        const auto& data = CurrentItem->UpgradeItemData();
        const auto star = data ? data->TierIconData(total).Star : nullptr;
        for (std::size_t j = 0; j < Stars.size(); ++j) {
            if (auto* image = Stars[j].Get()) image->SetSprite(star ? star->Sprite() : nullptr);
            ShowStar(j, total % 5 >= static_cast<int>(j));
        }
    }
    UnsetAscendedText();
}

// Reads TotalTier as the forge left it, so ConfirmUpgrade has to call Upgrade first.
void UpgradeMenuBase::OnUpgradeConfirm() {
    if (!CurrentItem) return;
    const int total = CurrentItem->TotalTier;
    if (total < 20) {
        if (auto* ascension = CurrentTierObject.Get()) ascension->SetActive(false);
        for (std::size_t i = 0; i < starObjects_.size(); ++i)
            ShowStar(i, total % 5 >= static_cast<int>(i));
        SetStars(true);
    } else {
        SetAscendedText();
        HideStars();
    }
}

// Tier 20 shows 1 and tier 23 shows 4. If the text or its object is missing, neither is changed.
void UpgradeMenuBase::SetAscendedText() {
    auto* text = CurrentTierText.Get();
    auto* ascension = CurrentTierObject.Get();
    if (!text || !ascension || !CurrentItem) return;
    text->SetText(std::to_string(CurrentItem->TotalTier - 19));
    ascension->SetActive(true);
}

void UpgradeMenuBase::UnsetAscendedText() {
    auto* text = CurrentTierText.Get();
    auto* ascension = CurrentTierObject.Get();
    if (!text || !ascension) return;
    text->SetText("");
    ascension->SetActive(false);
}

}  // namespace Quorvale::Prototyping
