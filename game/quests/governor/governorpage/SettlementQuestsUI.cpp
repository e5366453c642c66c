/*
 * Lays out a settlement's governor quests, tier after tier, as one run of cards and carries a tap
 * through to accepting or claiming a quest. MenuUpdate takes the settlement and its tabs from the
 * menu data, and UpdateQuestsUIList fills the cards from the tabs' progress, the player's rank and
 * the one running governor quest. A tap passes the checks in OnQuestButtonClick, plays a dialogue
 * or tutorial chapter and only then reaches AddQuest or ClaimQuest. Cards are reused, so a tap
 * carries a card's position, and the card's stored tier and place say which quest it means.
 * _claimPending holds off further taps until a claim has been paid.
 */
#include "game/quests/governor/governorpage/SettlementQuestsUI.h"

#include <algorithm>
#include <cctype>

#include "BuildCheats.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/StaticState.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/events/HubEvents.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/presentation/text/DialogueText.h"
#include "game/quests/QuestManager.h"
#include "game/quests/TutorialChapter.h"
#include "game/quests/factions/NationsManager.h"
#include "game/quests/governor/GovernorQuests.h"

namespace Quorvale::Quests {

// The tabs' announcement of a claimed tier: the tab itself lives in its header, for the
// catalogue.
SALTREIGN_RESET_STATIC_IN(Events, SettlementQuestsTab::OnQuestUnlocked,
                          SettlementQuestsTab::OnQuestUnlocked.Clear());

namespace {

std::string Text(const std::string& key) {
    return engine::LocalizationManager::GetTranslation(key);
}

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values, which a plain char can hold in UTF-8 text,
    // hence the unsigned char. The change goes byte by byte, so multi-byte letters are not
    // converted as letters.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Red(const std::string& text) {
    return "<color=red>" + text + "</color>";
}

}  // namespace

void SettlementQuestsUI::OnEnable() {
    PageBase::OnEnable();
    // Rank comes from the nations' data and the running quest from the quest list, so a change in
    // either can alter what the cards should show.
    NationsManager::OnDataChanged.Add(this, &SettlementQuestsUI::Refresh);
    HubEvents::OnQuestListUpdated.Add(this, &SettlementQuestsUI::Refresh);
}

// Undoes OnEnable in reverse order, so the page's own handlers are gone before the base class
// shuts down.
void SettlementQuestsUI::OnDisable() {
    NationsManager::OnDataChanged.Remove(this, &SettlementQuestsUI::Refresh);
    HubEvents::OnQuestListUpdated.Remove(this, &SettlementQuestsUI::Refresh);
    PageBase::OnDisable();
}

std::shared_ptr<SettlementQuestMissionData> SettlementQuestsUI::GetSettlementQuest() {
    return QuestManager::GetCurrentSettlementQuestData();
}

// False without a record or a settlement, so callers may pass null.
bool SettlementQuestsUI::QuestLocationCheck(const SettlementQuestMissionData* record) const {
    return record && _settlementAddon && record->QuestOwner == _settlementAddon->Location;
}

// Hands out cards from a pool, creating one only past its end. Callers must ask for positions in
// rising order from 0: a new card is appended, and only then does it land at the index its
// listener was given.
GovernorQuestItem* SettlementQuestsUI::GetGovernorQuestItem(int index) {
    if (index < static_cast<int>(_governorQuestItems.size())) {
        GovernorQuestItem* card = _governorQuestItems[static_cast<std::size_t>(index)];
        if (card) card->gameObject()->SetActive(true);
        return card;
    }
    engine::GameObject* copy =
        engine::Object::Instantiate(GovernorQuestPrefab, Content ? Content.Get() : transform());
    GovernorQuestItem* card =
        copy ? copy->GetComponentInChildren<GovernorQuestItem>(true) : nullptr;
    if (copy) {
        copy->SetActive(true);
        copy->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        copy->transform()->SetLocalRotation(engine::Quaternion::Identity());
    }
    // The listener is added once, at creation, and captures the position instead of the quest, as
    // the same card may show another quest after the next refresh.
    if (card && card->QuestButton)
        card->QuestButton->onClick.AddListener(this, [this, index] { OnQuestButtonClick(index); });
    // A failed copy is stored as null too; leaving it out would shift the later cards against
    // their captured positions.
    _governorQuestItems.push_back(card);
    return card;
}

// Hides the cards but keeps them and their listeners. If 6 were shown and the next list needs 4,
// the last two simply stay hidden.
void SettlementQuestsUI::ResetQuestItems() {
    for (GovernorQuestItem* card : _governorQuestItems)
        if (card) card->gameObject()->SetActive(false);
}

void SettlementQuestsUI::MenuUpdate() {
    PageBase::MenuUpdate();
    _settlementAddon = _menuData ? _menuData->GetAddon<Quorvale::Hub::SettlementAddon>() : nullptr;
    if (!_settlementAddon) {
        engine::Log::Error("Settlement Addon is missing in the Menu Data");
        return;
    }
    // Must come before the list is filled, since filling switches on just the cards it uses.
    ResetQuestItems();
    _settlementQuestsTab = _menuData->GetMenuTabs<SettlementQuestsTab>();
    if (ComingSoonObject) ComingSoonObject->SetActive(_settlementQuestsTab.empty());
    if (!_settlementQuestsTab.empty()) UpdateQuestsUIList();
}

void SettlementQuestsUI::UpdateQuestsUIList() {
    const auto record = GetSettlementQuest();
    const ::LocationID location = _settlementAddon->Location;
    // Runs before IsQuestComplete is asked below, so that the cards are drawn from the updated
    // record.
    if (record) record->UpdateQuest(location);
    const ::Factions faction = _settlementAddon->Faction;
    const int rank = NationsManager::GetRank(
        NationsManager::GetAffinity(faction, NationsManager::DEFAULTAFFINITY));
    const bool ours = QuestLocationCheck(record.get());
    const bool done = record && record->IsQuestComplete(location);
    const bool logFull = QuestManager::TotalQuestsCount >= QuestManager::QUESTS_MAX;
    int cardIndex = 0;
    // A tab's place in the menu is its tier and also the level under which its progress is stored.
    // A null tab is skipped but still uses up its number, so later tiers keep theirs.
    for (int tier = 0; tier < static_cast<int>(_settlementQuestsTab.size()); ++tier) {
        const auto& tab = _settlementQuestsTab[static_cast<std::size_t>(tier)];
        if (!tab) continue;
        std::string prerequisite;
        if (const auto menu = tab->PrerequisiteMenu()) {
            // Compares like with like: tier 1 here waits for tier 1 there. With 5 quests in that
            // tab, 4 claimed still blocks this tier and 5 opens it. A prerequisite menu without
            // such a tab blocks nothing.
            const auto other = menu->GetMenuTab<SettlementQuestsTab>(tier);
            if (other && !other->AllQuestUnlocked(tier)) prerequisite = Text(menu->Name());
        }
        // The count is also the place of the next quest: with 2 claimed, quests 0 and 1 are
        // complete, 2 is the current one, and 3 onwards wait.
        const int claimed = tab->GetClaimed(tier);
        for (int k = 0; k < tab->QuestCount(); ++k) {
            const auto definition = tab->GetQuest(k);
            if (!definition) {
                engine::Log::Error("SettlementQuestData " + std::to_string(k) + " is NULL");
                continue;
            }
            // Counts across tiers, unlike k: with 3 quests in tier 0 and 2 in tier 1, card 4 is
            // quest 1 of tier 1. A definition that did not load takes no card.
            GovernorQuestItem* card = GetGovernorQuestItem(cardIndex++);
            if (!card) continue;
            // The rank needed is enough in itself: a quest asking for 3 is locked at 2 and open at
            // 3.
            const bool rankLocked = rank < static_cast<int>(definition->RankType);
            // The running quest shows on its own card only (its tier and place), or on the
            // current card of its tier when the record does not know its place.
            const bool itsCard = ours && (record->TierLevel < 0 ? true
                                                                : record->TierLevel == tier &&
                                                                      record->TierIndex == k);
            // These defaults describe a quest that cannot be taken; the branches below change only
            // what differs. Their order matters, as the first match decides.
            State state = State::InActive;
            std::string text;
            bool red = false;
            bool locked = true;
            // An unfinished prerequisite outranks all else and makes the whole tier inactive, its
            // claimed quests included.
            if (!prerequisite.empty()) {
                text = Text("GovernorMissions2/CompleteOtherSettlementsFirst");
                const std::string token = "%{LOCATION_NAME}";
                if (auto at = text.find(token); at != std::string::npos)
                    text.replace(at, token.size(), prerequisite);
                red = true;
            } else if (k == claimed && itsCard && done) {
                // Completion is tested before the plain running case, which would otherwise match
                // first and hide the claim.
                state = State::Claim;
                text = Text("General/Claim");
                locked = rankLocked;
            } else if (k == claimed && itsCard) {
                state = State::Active;
                text = Text("General/Inprogress");
                locked = rankLocked;
            } else if (k == claimed && record) {
                // Another governor quest is running, so this one keeps the locked icon although
                // its text says available.
                state = State::Available;
                text = Text("General/Available");
            } else if (k == claimed && logFull) {
                state = State::Available;
                // With no governor quest running, a full log is the reason it cannot be taken, so
                // the text says so in red.
                text = Text("Quests/QuestLog_full");
                red = true;
            } else if (k == claimed) {
                state = State::Available;
                text = Text("General/Available");
                locked = rankLocked;
            } else if (k < claimed) {
                state = State::Finished;
                text = Text("General/Complete");
            } else {
                // k is above claimed here, and claimed is never negative, so k - 1 is a valid
                // place. The title is left empty if that definition does not load.
                const auto before = tab->GetQuest(k - 1);
                text = Text("General/Complete mission") + " " + (before ? before->Title() : "");
                red = true;
            }
            // Goes first: the icon and the text colours set below depend on the state stored here.
            card->SetState(state, true);
            card->SetLocked(locked);
            card->SetRewards(definition->RewardItems);
            card->SetTierLevel(tier);
            // The place in the tier, not the card's position; together with the tier it lets a tap
            // find the quest again.
            card->SetIndex(k);
            card->SetStateText(text, red);
            card->SetRankText(NationsManager::GetAffinityRankName(definition->GetRankAffinity()),
                              rankLocked);
            card->SetTitleText(definition->Title());
            card->SetObjectiveText(definition->ObjectiveDescription());
            // The setters above only store their texts, so nothing new is visible until this call.
            card->UpdateText();
        }
    }
}

void SettlementQuestsUI::ShowDialogue(const std::shared_ptr<DialogueData>& dialogue,
                                      const std::string& word, std::function<void()> then) {
    std::vector<Quorvale::UI::IDialogueScript::WordReplace> words;
    // An empty word adds no replacement, for dialogues that have nothing to fill in.
    if (!word.empty()) words.push_back({"{#1}", word});
    Quorvale::UI::DialogueText::ShowDialogue(dialogue.get(), &words, std::move(then));
}

// Decides what a tap means, from the broadest obstacle to the narrowest: a quest running
// elsewhere, too low a rank, a full log, then claiming, then accepting. Each refusal ends the tap
// with its own dialogue.
void SettlementQuestsUI::OnQuestButtonClick(int index) {
    // During the claim delay the finished quest is still in the registry, so a second tap could
    // start a second claim.
    if (_claimPending || !_settlementAddon || _settlementQuestsTab.empty()) return;
    if (index < 0 || index >= static_cast<int>(_governorQuestItems.size())) return;
    GovernorQuestItem* card = _governorQuestItems[static_cast<std::size_t>(index)];
    if (!card || card->TierLevel >= static_cast<int>(_settlementQuestsTab.size())) return;
    const auto& tab = _settlementQuestsTab[static_cast<std::size_t>(card->TierLevel)];
    const auto definition = tab ? tab->GetQuest(card->ItemIndex) : nullptr;
    if (!definition) return;
    const ::Factions faction = _settlementAddon->Faction;
    const int rank = NationsManager::GetRank(
        NationsManager::GetAffinity(faction, NationsManager::DEFAULTAFFINITY));
    const auto record = GetSettlementQuest();
    const bool done = record && record->IsQuestComplete(_settlementAddon->Location);

    // One governor quest at a time: a quest from another settlement blocks every card here, and
    // the dialogue names it.
    if (record && !QuestLocationCheck(record.get())) {
        const auto running = record->SettlementQuestData();
        ShowDialogue(AffinityActive, Red(running ? running->Title() : std::string()), nullptr);
        return;
    }
    if (rank < static_cast<int>(definition->RankType)) {
        ShowDialogue(AffinityLow,
                     Red(Lower(NationsManager::GetAffinityRankName(definition->GetRankAffinity()))),
                     nullptr);
        return;
    }
    // A finished quest gets past a full log, since claiming it adds no entry.
    if ((!record || !done) && QuestManager::TotalQuestsCount >= QuestManager::QUESTS_MAX) {
        ShowDialogue(QuestLogFull, {}, nullptr);
        return;
    }
    if (record) {
        // This settlement's quest is still under way, so a tap on another tier's available card
        // does nothing.
        if (!done) return;
        // The claim plays the running quest's own claim dialogue.
        const auto running = record->SettlementQuestData();
        // Falls back to the tapped card's definition if the record cannot supply its own.
        const auto& claimWith = running ? running : definition;
        // Only the position is captured: ClaimQuest looks up the card and the record again, as the
        // dialogue leaves time for them to change.
        auto then = [this, index] { ClaimQuest(index); };
        if (claimWith->DialogueTypeClaim == ::DialogueType::TutorialChapter)
            ShowTutorialChapter(claimWith->ClaimChapter, then);
        else
            ShowDialogue(claimWith->ClaimDialogue, {}, then);
        return;
    }
    // Only this card's own state decides whether it can be taken.
    if (card->CurrentState == State::Finished || card->CurrentState == State::InActive) return;
    auto then = [this, index] { AddQuest(index); };
    if (definition->DialogueTypeStart == ::DialogueType::TutorialChapter)
        ShowTutorialChapter(definition->StartChapter, then);
    else
        ShowDialogue(definition->StartDialogue, {}, then);
}

// Plays the chapter and then runs the callback. If the name is empty, the template is not found or
// it holds no TutorialChapter, the callback runs at once, so a missing chapter does not keep the
// player from the quest.
void SettlementQuestsUI::ShowTutorialChapter(const std::string& chapter,
                                             std::function<void()> callback) {
    engine::Template found =
        chapter.empty() ? engine::Template() : engine::Templates::Find(chapter);
    engine::GameObject* copy = found ? engine::Object::Instantiate(found) : nullptr;
    TutorialChapter* played = copy ? copy->GetComponentInChildren<TutorialChapter>(true) : nullptr;
    if (!played) {
        // The copy has no chapter to end it, so it has to be removed here.
        if (copy) engine::Object::Destroy(copy);
        if (callback) callback();
        return;
    }
    played->OnComplete = [copy, callback = std::move(callback)] {
        if (callback) callback();
        engine::Object::Destroy(copy);
    };
    // Activated only after OnComplete is set, so that a chapter ending at once still reports back.
    copy->SetActive(true);
}

// Relies on OnQuestButtonClick for rank, log space and state, and checks again only that the
// position leads to a card and a tab.
void SettlementQuestsUI::AddQuest(int index) {
    if (!_settlementAddon || index < 0 || index >= static_cast<int>(_governorQuestItems.size()))
        return;
    GovernorQuestItem* card = _governorQuestItems[static_cast<std::size_t>(index)];
    if (!card || card->TierLevel >= static_cast<int>(_settlementQuestsTab.size())) return;
    const auto& tab = _settlementQuestsTab[static_cast<std::size_t>(card->TierLevel)];
    if (!tab) return;
    const int tier = card->TierLevel;
    const int place = card->ItemIndex;
    // Tier and place go along so that the quest can later be matched to its own card and advance
    // the right tier.
    CreateGovernorQuest(tab->GetQuest(place), tab->GetQuestPath(place), _settlementAddon->Faction,
                        _settlementAddon->Location, tier, place);
}

void SettlementQuestsUI::ClaimQuest(int index) {
    if (index < 0 || index >= static_cast<int>(_governorQuestItems.size())) return;
    GovernorQuestItem* card = _governorQuestItems[static_cast<std::size_t>(index)];
    const auto record = GetSettlementQuest();
    if (!card || !record || !_settlementAddon) return;
    // The tier the record was accepted from; the clicked card's for a record without one.
    const int tier = record->TierLevel >= 0 ? record->TierLevel : card->TierLevel;
    if (tier >= static_cast<int>(_settlementQuestsTab.size())) return;
    // Copied instead of referenced: the delayed call shares ownership of the tab even if the page
    // refills its list meanwhile.
    const auto tab = _settlementQuestsTab[static_cast<std::size_t>(tier)];
    card->PlayClaimFx(true);
    _claimPending = true;
    const auto owner = engine::EnumName(record->FactionOwner);
    Quorvale::Analytics::AnalyticsManager::CreateEvent(
        "SettlementQuests",
        "Completed " + std::string(owner ? *owner : "None") + " level + " + std::to_string(tier));
    // Read now, because by the end of the delay the card may be hidden or show another quest.
    const engine::Vector3 from = card->TreasureFxLocation();
    const ::LocationID location = _settlementAddon->Location;
    // The payment and the tier's advance go together, so that quitting in between leaves both
    // undone.
    engine::tween::Tweens::DelayedCall(
        kClaimDelay,
        [this, record, tab, tier, from, location] {
            // Cleared first, so that taps work again whether or not the claim below succeeds.
            _claimPending = false;
            for (const auto& quest : QuestManager::Quests) {
                // Finds the quest by the identity of its record; if it has left the registry
                // during the delay, nothing is paid and no tier advances.
                if (!quest || quest->QuestData != record) continue;
                // A refused claim leaves the tier's count as it was.
                if (QuestManager::ClaimQuest(quest, from.x, from.y, from.z, location) && tab) {
                    tab->UnlockQuest(tier);
                    // UnlockQuest puts the new count into the store and this writes the store out;
                    // the refresh then draws from the advanced count.
                    tab->Save();
                    Refresh();
                }
                // Ends the loop at once, so it does not go on over a list that the claim may have
                // changed.
                break;
            }
        },
        true)
        .SetTarget(this);
}

engine::Component* SettlementQuestsUI::CloneInto(engine::GameObject& target) const {
    return CloneComponent(*this, target);
}

// The page's own scene references only; the cards handle theirs in their own RemapReferences.
void SettlementQuestsUI::RemapReferences(const engine::CloneMap& map) {
    Content = map.Remap(Content);
    ComingSoonObject = map.Remap(ComingSoonObject);
}

#if SALTREIGN_CHEATS()

// Moves every tier on by one quest without a reward: a tier with 2 claimed goes to 3, and its next
// quest becomes the current one.
void SettlementQuestsUI::UnLockQuestCheat() {
    for (std::size_t tier = 0; tier < _settlementQuestsTab.size(); ++tier) {
        const auto& tab = _settlementQuestsTab[tier];
        if (!tab) continue;
        tab->UnlockQuest(static_cast<int>(tier));
        tab->Save();
    }
    UpdateQuestsUIList();
}

// Sets each tier's count to its number of quests, so running it twice changes nothing more.
void SettlementQuestsUI::UnLockAllQuestCheat() {
    for (std::size_t tier = 0; tier < _settlementQuestsTab.size(); ++tier) {
        const auto& tab = _settlementQuestsTab[tier];
        if (!tab) continue;
        tab->UnlockAllQuest(static_cast<int>(tier));
        tab->Save();
    }
    UpdateQuestsUIList();
}

void SettlementQuestsUI::UnLockParentSettlementCheat() {
    for (const auto& tab : _settlementQuestsTab) {
        const auto parent = tab ? tab->PrerequisiteMenu() : nullptr;
        if (!parent) continue;
        const auto parentTabs = parent->GetMenuTabs<SettlementQuestsTab>();
        for (std::size_t tier = 0; tier < parentTabs.size(); ++tier) {
            if (!parentTabs[tier]) continue;
            // Completes all of the parent's tiers, not just the one a tab waits for. A parent
            // named by several tabs gets the same counts again, which does no harm.
            parentTabs[tier]->UnlockAllQuest(static_cast<int>(tier));
            parentTabs[tier]->Save();
        }
    }
    // Draws the list again, since the prerequisites are evaluated only while the cards are being
    // filled.
    UpdateQuestsUIList();
}

#endif

}  // namespace Quorvale::Quests
