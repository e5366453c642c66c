/*
 * Runs one quest card, for an accepted quest or for an offer. SetQuest and SetReceivableQuest are
 * the ways in: both fill icons and texts, then call ToggleQuestLogFullMessage before UpdateQuest,
 * which reads the flag set there. SetQuest also ties the quest to the card with two callbacks, so
 * a changed amount runs UpdateQuest again and a removal runs QuestComplete. Unsubscribe works
 * through the `quest` member, so it has to run before that member is cleared or replaced.
 */
#include "game/quests/ui/QuestObjectiveUI.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Rect.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/events/HubEvents.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/QuestGenerator.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuestData.h"
#include "game/worldmap/api/MissionMapEvents.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// For a component it is the owning object that is switched, not the component itself.
template <class C>
void Show(const engine::Ref<C>& component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool shown) {
    for (const auto& object : objects) Show(object, shown);
}

// Gold (None) has no catalogue item.
std::shared_ptr<engine::Sprite> ItemIcon(ItemType type) {
    if (type == ItemType::None) return nullptr;
    Database* db = Database::Instance();
    // A missing database, item or icon gives a null sprite, which callers pass on to clear the
    // image.
    Database::Item* item = db ? db->GetItem(type) : nullptr;
    return item && item->Icon ? item->Icon->Sprite() : nullptr;
}

}  // namespace

engine::Component* QuestObjectiveUI::CloneInto(engine::GameObject& target) const {
    return CloneComponent(*this, target);
}

void QuestObjectiveUI::RemapReferences(const engine::CloneMap& map) {
    // The lists hold pointers to the members, so each one is rewritten in place. A new Ref field
    // has to join a list of its type, or it misses the remap.
    for (auto* image : {&rewardIcon, &objectiveIcon, &questIcon, &questProgressBar})
        *image = map.Remap(*image);
    for (auto* text : {&rewardAmountText, &questProgressText, &questObjectiveText, &settlementText,
                       &timerDisplay})
        *text = map.Remap(*text);
    for (auto* button : {&questObjectiveButton, &abandonQuestButton, &confirmAbandonButton,
                         &cancelAbandonButton, &TurnInButton, &acceptQuestButton})
        *button = map.Remap(*button);
    for (auto* object :
         {&questProgressBarGroup, &questLogFull, &questClaimBackGround, &abandonQuestPanel,
          &acceptQuestPanel, &questDisplay, &questWaitTimer, &questRewardsDisplay})
        *object = map.Remap(*object);
    for (auto& object : inventoryFullUI) object = map.Remap(object);
    for (auto& object : questCompleteUI) object = map.Remap(object);
}

// Progress as a number, taken from where the goods must be: with 5 of an item in the hub and 2 on
// the ship, Collect counts 5 and Deliver counts 2. Without data or, for these two kinds, without
// an account it is 0.
int QuestObjectiveUI::Count(const ::Quest& shown) {
    const QuestData* data = shown.QuestData.get();
    if (!data) return 0;
    Account* account = Account::Instance();
    switch (data->QuestType) {
        case QuestType::Collect:
            return account ? account->GetItemCount(InventoryType::HubInventory, data->ItemType) : 0;
        case QuestType::Deliver:
            return account ? account->GetItemCount(InventoryType::ShipInventory, data->ItemType)
                           : 0;
        // Arrival has no running count. With a positive amount UpdateQuest therefore stops at its
        // count test, and the turn-in button relies on IsQuestComplete instead.
        case QuestType::ReachLocation:
            return 0;
        default:
            return static_cast<int>(data->CurrentAmount());
    }
}

void QuestObjectiveUI::OnEnable() {
    enabled_ = true;
    HubEvents::OnQuestListUpdated.Add(this, &QuestObjectiveUI::ToggleQuestLogFullMessage);
    EventManager::OnLanguageChanged.Add(this, &QuestObjectiveUI::OnLanguageChanged);
    if (acceptQuestButton)
        acceptQuestButton->onClick.AddListener(this, &QuestObjectiveUI::OnAcceptQuestButton);
    // OnDisable drops the callbacks but keeps the quest, so a card switched on again has to
    // reconnect here. The two calls after it catch up on language and quest list events that were
    // missed while disabled.
    if (quest && !subscribed) Subscribe();
    OnLanguageChanged();
    ToggleQuestLogFullMessage();
}

// Takes back each listener OnEnable added; the two must stay in step.
void QuestObjectiveUI::OnDisable() {
    enabled_ = false;
    HubEvents::OnQuestListUpdated.Remove(this, &QuestObjectiveUI::ToggleQuestLogFullMessage);
    EventManager::OnLanguageChanged.Remove(this, &QuestObjectiveUI::OnLanguageChanged);
    if (acceptQuestButton)
        acceptQuestButton->onClick.RemoveListener(this, &QuestObjectiveUI::OnAcceptQuestButton);
    if (subscribed) Unsubscribe();
}

void QuestObjectiveUI::OnLanguageChanged() {
    if (quest && questObjectiveText) questObjectiveText->SetText(quest->GetLocalisedDescription());
}

void QuestObjectiveUI::Subscribe() {
    if (!quest) return;
    // The quest is shared and can outlive the card, so the callbacks hold a Ref and test it before
    // calling in.
    engine::Ref<QuestObjectiveUI> self(this);
    quest->OnAmountUpdated = [self] {
        if (self) self->UpdateQuest();
    };
    quest->OnQuestRemoved = [self] {
        if (self) self->QuestComplete();
    };
    subscribed = true;
}

// Besides clearing both callbacks this sets Actived on the record, so letting go of a quest also
// changes the quest. The flag is reset even when no quest is held.
void QuestObjectiveUI::Unsubscribe() {
    if (quest) {
        if (quest->QuestData) quest->QuestData->Actived = true;
        quest->OnAmountUpdated = nullptr;
        quest->OnQuestRemoved = nullptr;
    }
    subscribed = false;
}

void QuestObjectiveUI::ResetAbandonPanel() {
    Show(abandonQuestPanel, false);
    if (confirmAbandonButton) {
        // This runs for each quest put on the card, so old handlers go first to keep them from
        // piling up. Two toggles answering one click on cancel would leave the panel as it was.
        confirmAbandonButton->onClick.RemoveAllListeners();
        confirmAbandonButton->onClick.AddListener(this, &QuestObjectiveUI::OnConfirmAbandonQuest);
    }
    if (cancelAbandonButton) {
        cancelAbandonButton->onClick.RemoveAllListeners();
        cancelAbandonButton->onClick.AddListener(this,
                                                 &QuestObjectiveUI::OnToggleAbandonQuestPanel);
    }
    abandonPanelActive = false;
}

void QuestObjectiveUI::BindAbandonButton() {
    if (!abandonQuestButton) return;
    // A tutorial quest ends up with no handler at all, so even a visible button would do nothing.
    abandonQuestButton->onClick.RemoveAllListeners();
    if (!tutorialQuest)
        abandonQuestButton->onClick.AddListener(this, &QuestObjectiveUI::OnToggleAbandonQuestPanel);
}

void QuestObjectiveUI::SetIcons(bool activeQuest) {
    const QuestData* data = quest ? quest->QuestData.get() : nullptr;
    if (!data) return;
    Database* db = Database::Instance();
    if (rewardIcon) rewardIcon->SetSprite(ItemIcon(data->RewardType));
    // A catalogue without quest icons leaves the icon as it is.
    if (questIcon && db && !db->QuestIcons.empty()) {
        const auto* main = dynamic_cast<const MainStoryQuestData*>(data);
        // The flag is true only for a main line record with a real id; one whose MainQuestID is
        // None is looked up like any other quest of its type.
        auto icon =
            db->GetQuestIcon(data->QuestType, main && main->MainQuestID != MainQuestID::None);
        questIcon->SetSprite(icon ? icon->Sprite() : nullptr);
    }
    if (!objectiveIcon) return;
    switch (data->QuestType) {
        case QuestType::Kill: {
            Database::Faction* faction = db ? db->GetFaction(data->FactionType) : nullptr;
            objectiveIcon->SetSprite(faction ? faction->Icon.Value() : nullptr);
            objectiveIcon->gameObject()->SetActive(true);
            break;
        }
        case QuestType::Collect:
        case QuestType::Deliver:
            objectiveIcon->SetSprite(ItemIcon(data->ItemType));
            // An objective without a catalogue item hides the icon rather than showing an empty
            // image.
            objectiveIcon->gameObject()->SetActive(data->ItemType != ItemType::None);
            break;
        case QuestType::ReachLocation:
        case QuestType::ReachLevel:
            objectiveIcon->gameObject()->SetActive(false);
            break;
        case QuestType::Custom: {
            // An offer keeps the icon it had; an active custom quest shows its own, if any.
            if (!activeQuest) break;
            std::shared_ptr<engine::Sprite> icon = data->ObjectiveIcon();
            // Has to be read before the move below, which empties `icon`.
            const bool shown = icon != nullptr;
            objectiveIcon->SetSprite(std::move(icon));
            objectiveIcon->gameObject()->SetActive(shown);
            break;
        }
    }
}

// Needs a non-null quest, which both callers check first; the record inside may be missing and
// then counts as a reward of 0.
void QuestObjectiveUI::SetRewardAndText() {
    const QuestData* data = quest->QuestData.get();
    const std::uint32_t reward = data ? data->Reward : 0;
    if (rewardAmountText)
        rewardAmountText->SetText("x" + Quorvale::Utility::UtilityFunctions::AbbreviateMoney(
                                            static_cast<long long>(reward)));
    // Decided by the reward alone for now; the UpdateQuest that follows hides it again if the
    // record shows its claim button.
    Show(questClaimBackGround, reward != 0);
    if (questObjectiveText) questObjectiveText->SetText(quest->GetLocalisedDescription());
}

void QuestObjectiveUI::SetQuest(std::shared_ptr<::Quest> shown, bool isClaimable, bool /*isHQ*/,
                                bool hideLocationText, bool showQuestIsFull, LocationID location) {
    // Must come before `quest` is replaced, so that the old quest's callbacks are the ones
    // cleared. Setting the same quest again keeps its subscription.
    if (subscribed && shown != quest) Unsubscribe();
    quest = std::move(shown);
    OldQuest = quest;
    _location = location;
    canShowQuestIsFull = showQuestIsFull;
    claimable = isClaimable;
    Show(acceptQuestButton, false);
    // With null the card has let go of its old quest and stops here, leaving its visibility as it
    // was.
    if (!quest) return;
    const QuestData* data = quest->QuestData.get();
    if (settlementText && data) {
        settlementText->gameObject()->SetActive(!hideLocationText);
        settlementText->SetText(data->GetLocationText());
    }
    Show(abandonQuestButton, !tutorialQuest && data && data->ShowAbandonQuestButton());
    ResetAbandonPanel();
    // Done before the object is activated, so an OnEnable triggered by that finds `subscribed` set
    // and does not subscribe again.
    if (!subscribed) Subscribe();
    BindAbandonButton();
    SetIcons(true);
    SetRewardAndText();
    // UpdateQuest returns before touching these overlays while the count is short, so leftovers
    // from the previous quest must be cleared here.
    ShowAll(inventoryFullUI, false);
    ShowAll(questCompleteUI, false);
    ToggleQuestLogFullMessage();
    gameObject()->SetActive(true);
    UpdateQuest();
}

// Ends the waiting timer and rebinds the abandon controls for the quest already on the card; its
// icons and texts are not refreshed.
void QuestObjectiveUI::SetQuest(bool isClaimable) {
    SetTimerUnActive();
    claimable = isClaimable;
    ResetAbandonPanel();
    BindAbandonButton();
}

// Shows an offer: abandoning is switched off and the accept button comes up at the end. The method
// itself makes no subscription, as an offer is not yet a quest in progress.
void QuestObjectiveUI::SetReceivableQuest(std::shared_ptr<::Quest> offer, bool /*isSettlement*/,
                                          bool /*isDaily*/) {
    if (subscribed) Unsubscribe();
    quest = std::move(offer);
    OldQuest = quest;
    // Keeps UpdateQuest from changing the completion overlay for an offer.
    claimable = false;
    Show(acceptQuestPanel, false);
    if (abandonQuestButton) {
        abandonQuestButton->gameObject()->SetActive(false);
        abandonQuestButton->onClick.RemoveAllListeners();
    }
    if (!quest) return;
    SetIcons(false);
    SetRewardAndText();
    ShowAll(inventoryFullUI, false);
    ShowAll(questCompleteUI, false);
    gameObject()->SetActive(true);
    ToggleQuestLogFullMessage();
    UpdateQuest();
    Show(acceptQuestButton, true);
}

void QuestObjectiveUI::SetReceivableQuest(bool isSettlement, bool isDaily) {
    SetReceivableQuest(
        QuestGenerator::GenerateQuest(isSettlement, isDaily, Factions::None, LocationID::None),
        isSettlement, isDaily);
}

void QuestObjectiveUI::CameraRule() {
    if (!questObjectiveButton || !quest || !quest->QuestData) return;
    const LocationID location = quest->QuestData->LocationID;
    // The button needs a place on the map to point at, and a scene other than the hub to show it
    // in.
    const bool shown = location != LocationID::None && location != LocationID::Hub &&
                       engine::SceneManager::GetActiveScene().name() != kHubSceneName;
    questObjectiveButton->gameObject()->SetActive(shown);
    // UpdateQuest empties this button's listeners before it calls here, so repeated updates leave
    // a single handler.
    if (shown) questObjectiveButton->onClick.AddListener(this, &QuestObjectiveUI::SetCameraTarget);
}

void QuestObjectiveUI::UpdateQuest() {
    if (!quest || !quest->QuestData) return;
    QuestData* data = quest->QuestData.get();
    // The record is brought up to date first, because the amounts and button states below are read
    // from it.
    data->UpdateQuest(_location);
    // A group that is set while its bar is gone is taken as a card being torn down: the callbacks
    // are dropped so the quest stops calling it.
    if (!gameObject() || (questProgressBarGroup && !questProgressBar)) {
        engine::Log::Info(
            "A gameobject is missing it's probably because this hasn't unsubscribed yet ");
        Unsubscribe();
        return;
    }
    const int count = Count(*quest);
    const int amount = static_cast<int>(data->Amount());
    if (questObjectiveButton) {
        questObjectiveButton->onClick.RemoveAllListeners();
        // A reach quest can point the camera to its goal from the start; other kinds get the
        // button once the amount is met.
        if (data->QuestType == QuestType::ReachLocation || count >= amount)
            CameraRule();
        else
            questObjectiveButton->gameObject()->SetActive(false);
    }
    const bool bar = data->ShowProgressBar();
    Show(questProgressText, bar);
    Show(questProgressBarGroup, bar);
    if (bar) {
        if (questProgressText)
            questProgressText->SetText(std::to_string(count) + "/" + std::to_string(amount));
        if (questProgressBar) {
            questProgressBar->gameObject()->SetActive(true);
            // 3 of 12 fills 0.25. An amount of 0 counts as full, which also avoids dividing by
            // zero, and 7 of 5 gives 1.4, clamped to 1.
            const float fill =
                amount > 0 ? static_cast<float>(count) / static_cast<float>(amount) : 1.0f;
            questProgressBar->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
            questProgressBar->SetColor(questProgressColor);
        }
    }
    // The claim background and the turn-in button exclude each other, and without a reward the
    // background stays hidden too.
    Show(questClaimBackGround, !data->ShowClaimButton() && data->Reward != 0);
    if (TurnInButton) {
        TurnInButton->gameObject()->SetActive(data->ShowClaimButton());
        TurnInButton->SetInteractableValue(data->IsQuestComplete(_location));
    }
    // From here on the amount is met, and what remains is whether the reward fits.
    if (count < amount) return;
    if (questProgressBar) questProgressBar->SetColor(questProgressCompleteColor);
    Account* account = Account::Instance();
    const int reward = static_cast<int>(data->Reward);
    bool space = false;
    if (account) {
        // A delivery's reward has to fit on the ship; for other kinds room in either inventory
        // will do. Without an account there is no space.
        if (data->QuestType == QuestType::Deliver) {
            space =
                account->InventoryHasSpace(InventoryType::ShipInventory, data->RewardType, reward);
        } else {
            space =
                account->InventoryHasSpace(InventoryType::HubInventory, data->RewardType, reward) ||
                account->InventoryHasSpace(InventoryType::ShipInventory, data->RewardType, reward);
        }
    }
    // A full quest log holds the inventory warning back, so the two messages do not compete.
    // Without space the completion overlay is also hidden on a claimable card.
    ShowAll(inventoryFullUI, !space && !shouldShowQuestLogFull);
    if (claimable) ShowAll(questCompleteUI, space);
}

void QuestObjectiveUI::ToggleQuestLogFullMessage() {
    const bool full = static_cast<int>(QuestManager::Quests.size()) == QuestManager::QUESTS_MAX;
    Show(questLogFull, full && canShowQuestIsFull);
    // Set even when this card may not show the message itself, so UpdateQuest still holds back the
    // inventory warning.
    shouldShowQuestLogFull = full;
}

void QuestObjectiveUI::OnAcceptQuestButton() {
    if (static_cast<int>(QuestManager::Quests.size()) >= QuestManager::QUESTS_MAX) return;
    Show(acceptQuestPanel, true);
}

void QuestObjectiveUI::AcceptQuest() {
    // A refused quest stays on the card and OnAccept is not raised. On success the member is
    // cleared before the event, so listeners find the accepted quest in OldQuest.
    if (!quest || !QuestManager::CreateQuest(quest)) return;
    quest = nullptr;
    OnAccept.Invoke(this);
}

void QuestObjectiveUI::Claim() {
    // Nothing to claim, or claimed already: the card just lets go, without the event or the
    // effect.
    if (!quest || quest->RewardClaimed) {
        if (subscribed) Unsubscribe();
        quest = nullptr;
        return;
    }
    OnClaim.Invoke();
    const engine::Vector3 at = transform()->position();
    engine::Rect where;
    where.x = at.x;
    where.y = at.y;
    EventManager::PlayQuestCompleteEffect(where);
    const QuestData* data = quest->QuestData.get();
    const QuestData* current = QuestManager::GetCurrentSettlementQuestData().get();
    // Compares records by address: true only if this card shows the very record the manager holds
    // as the current settlement quest.
    const bool governor = data && current == data;
    // Claiming may run QuestComplete through OnQuestRemoved, which clears `quest`; this copy keeps
    // the quest alive until the end of the method.
    std::shared_ptr<::Quest> claimed = quest;
    // Only a successful claim that is neither daily nor the governor's raises the stored counter,
    // say from 4 to 5. If such a claim fails, the second branch does not match either, so it is
    // not tried twice.
    if (data && !data->Daily && !governor && QuestManager::ClaimQuest(claimed, at.x, at.y, at.z)) {
        SecurePlayerPrefs::SetInt(kDailyContractsKey,
                                  SecurePlayerPrefs::GetInt(kDailyContractsKey, 0) + 1);
    } else if (data && (data->Daily || governor)) {
        QuestManager::ClaimQuest(claimed, at.x, at.y, at.z);
    }
    // The removal callback may already have unsubscribed during the claim, hence the test.
    if (subscribed) Unsubscribe();
    quest = nullptr;
    gameObject()->SetActive(false);
}

// Runs when the quest reports its removal. OldQuest keeps the quest for whoever asks afterwards,
// and Unsubscribe needs the member before it is cleared.
void QuestObjectiveUI::QuestComplete() {
    OldQuest = quest;
    Unsubscribe();
    quest = nullptr;
    gameObject()->SetActive(false);
}

void QuestObjectiveUI::OnToggleAbandonQuestPanel() {
    abandonPanelActive = !abandonPanelActive;
    Show(abandonQuestPanel, abandonPanelActive);
}

void QuestObjectiveUI::OnConfirmAbandonQuest() {
    abandonPanelActive = false;
    if (quest) QuestManager::AbandonQuest(quest);
    // Raised even if the card holds no quest, so listeners should not count on one.
    OnAbandoned.Invoke(this);
}

void QuestObjectiveUI::TutorialDisableAbandonQuest() {
    // The flag outlasts this call: SetQuest and BindAbandonButton read it, so a later quest on
    // this card does not bring the button back.
    tutorialQuest = true;
    if (!abandonQuestButton) return;
    abandonQuestButton->onClick.RemoveAllListeners();
    abandonQuestButton->gameObject()->SetActive(false);
}

void QuestObjectiveUI::SetTimerActive() {
    Show(questDisplay, false);
    Show(questRewardsDisplay, false);
    Show(questWaitTimer, true);
}

void QuestObjectiveUI::SetTimerUnActive() {
    Show(questDisplay, true);
    Show(questRewardsDisplay, true);
    Show(questWaitTimer, false);
}

void QuestObjectiveUI::SetObjectiveCategoryColor(const engine::Color& color) {
    if (questObjectiveText) questObjectiveText->SetColor(color);
}

void QuestObjectiveUI::SetCameraTarget() {
    if (!quest || !quest->QuestData) return;
    engine::Transform* target =
        MissionMapEvents::RequestSettlementLocation(quest->QuestData->LocationID);
    // A camera already on its way to a target is left alone, so clicking again during the move
    // does nothing.
    if (!target || MissionMapEvents::RequestCameraTargetType() == CameraTarget::MoveToTarget)
        return;
    // Once the move calls back, a delayed call of 0 seconds sets the camera target to Free, ending
    // the state that blocks further clicks.
    MissionMapEvents::CameraMoveToTarget(target, [] {
        engine::tween::Tweens::DelayedCall(
            0.0f, [] { MissionMapEvents::SetCameraTarget(CameraTarget::Free); });
    });
}
