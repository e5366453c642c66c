/*
 * Fills a quest board and counts contracts against a cap. On enabling, the stored count and the
 * open contracts are added up, and CheckQuestLimit shows either the rows or the limit message.
 * MenuUpdate lets QuestPage find the add-on and create the rows, then SetLocation asks
 * QuestGenerator for offers and fills them. AcceptQuest passes the quest on and raises the count.
 * DailyQuestPage reuses the filling of rows, but replaces the cap with a stamp for each place.
 */
#include "game/quests/givers/QuestGiver.h"

#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/RecordFields.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/foundation/events/EventManager.h"
#include "game/hub/BuildingProgress.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/QuestGenerator.h"
#include "game/quests/QuestManager.h"
#include "game/quests/factions/NationsManager.h"
#include "game/quests/givers/ContractStamps.h"

namespace Quorvale::Quests {
namespace {

std::string TierLabel(int place) {
    return engine::LocalizationManager::GetTranslation("General/Tier") + " " +
           std::to_string(place);
}

}  // namespace

void QuestGiver::Awake() {
    QuestPage::Awake();
    QuestGenerator::UpdateQuests();
    EventManager::OnLanguageChanged.Add(this, &QuestGiver::OnLanguageChanged);
}

void QuestGiver::OnDestroy() {
    for (const auto& row : QuestSlots) {
        if (row) row->OnAccept.Remove(this, &QuestGiver::AcceptQuest);
    }
    EventManager::OnLanguageChanged.Remove(this, &QuestGiver::OnLanguageChanged);
}

void QuestGiver::OnEnable() {
    QuestPage::OnEnable();
    dailyQuestsFinished = SecurePlayerPrefs::GetInt(QuestObjectiveUI::kDailyContractsKey, 0);
    // With 12 finished and 8 open contracts this is 20, which meets the default cap.
    virtualQuestAmount = dailyQuestsFinished + GetNonDailyContractAmount();
    CheckQuestLimit();
}

int QuestGiver::GetNonDailyContractAmount() {
    int amount = 0;
    for (const auto& quest : QuestManager::Quests) {
        if (quest && quest->QuestData && !quest->QuestData->Daily) ++amount;
    }
    // Takes off the settlement quest, which the loop is expected to have counted: three non-daily
    // quests, that one included, give 2. This relies on it being in the list and not daily.
    if (QuestManager::GetCurrentSettlementQuestData()) --amount;
    return amount;
}

void QuestGiver::CheckQuestLimit() {
    if (ContractStamps::HasPassed(kRefreshKey)) {
        dailyQuestsFinished = 0;
        virtualQuestAmount = 0;
        SecurePlayerPrefs::SetInt(QuestObjectiveUI::kDailyContractsKey, 0);
        // Without the new stamp, every opening would reset the count again.
        ContractStamps::Write(kRefreshKey);
    } else if (dailyCap == dailyQuestsFinished || virtualQuestAmount >= dailyCap) {
        QuestLimitReached();
        return;
    }
    if (QuestLimitMessage) QuestLimitMessage->SetActive(false);
    if (questHolder) questHolder->gameObject()->SetActive(true);
}

void QuestGiver::QuestLimitReached() {
    if (QuestLimitMessage) QuestLimitMessage->SetActive(true);
    if (questHolder) questHolder->gameObject()->SetActive(false);
    // The time at which the period's stamp passes and the count starts again.
    if (TimeDisplay)
        TimeDisplay->SetText(engine::LocalizationManager::GetTranslation("Quests/NEW QUEST IN") +
                             " " + ContractStamps::PassesAtText(kRefreshKey));
}

void QuestGiver::MenuUpdate() {
    QuestPage::MenuUpdate();
    if (_settlementAddon) SetLocation();
}

int QuestGiver::BuildingLevel() const {
    return _menuData ? Quorvale::Hub::BuildingProgress::Of(_menuData).GetLevel() : 0;
}

// In the default rounding mode 0.25 gives 1.5 and so 2, while 0.75 gives 4.5 and so 4; the clamp
// keeps the result within 0 to 6.
int QuestGiver::OffersFor(float affinity) {
    return static_cast<int>(std::nearbyint(6.0f * std::clamp(affinity, 0.0f, 1.0f)));
}

// Creates the marker on first use and returns the same one afterwards. The result is null if none
// exists and the template or holder is unset; the place must be a valid index.
engine::GameObject* QuestGiver::LockedMarker(int place) {
    auto& marker = LockedQuests[static_cast<std::size_t>(place)];
    if (!marker && LockedQuestObject && questHolder) {
        marker = engine::Object::Instantiate(LockedQuestObject, questHolder.Get(), false);
        if (marker) {
            if (engine::Transform* at = Containers[static_cast<std::size_t>(place)].Get())
                marker->transform()->SetLocalPosition(at->localPosition());
            marker->transform()->SetLocalScale({1, 1, 1});
        }
    }
    return marker.Get();
}

void QuestGiver::SetLocation() {
    // The add-on must be set here; MenuUpdate checks it before calling.
    LocationID = _settlementAddon->Location;
    const bool harbour = LocationID == ::LocationID::Hub;
    const int level = BuildingLevel();
    int number = 0;
    if (harbour) {
        // Level 1 opens 3 places, and 4 - level below locks the other 3 of six.
        number = level + 2;
    } else {
        number = OffersFor(Quorvale::Quests::NationsManager::GetAffinity(
            _settlementAddon->Faction, Quorvale::Quests::NationsManager::DEFAULTAFFINITY));
    }
    const auto offers =
        QuestGenerator::GetQuests(number, true, isDaily(), _settlementAddon->Faction, LocationID);
    if (!offers.empty()) {
        for (std::size_t i = 0; i < QuestSlots.size(); ++i) {
            QuestObjectiveUI* row = QuestSlots[i].Get();
            if (!row) continue;
            // Removing first leaves one subscription per row when the menu is updated again, and
            // none on a row that is about to be hidden.
            row->OnAccept.Remove(this, &QuestGiver::AcceptQuest);
            if (i < offers.size() && offers[i]) {
                row->gameObject()->SetActive(true);
                row->SetReceivableQuest(offers[i], false, false);
                row->OnAccept.Add(this, &QuestGiver::AcceptQuest);
            } else {
                row->gameObject()->SetActive(false);
            }
        }
    }
    if (!harbour) return;
    int locked = 4 - level;
    // Locks fill from the last place down, so level 1 locks indices 5, 4 and 3 of six.
    for (int place = kSlots - 1; place >= 0; --place) {
        QuestObjectiveUI* row = QuestSlots[static_cast<std::size_t>(place)].Get();
        if (locked >= 1) {
            // A missing row uses up no lock; the next lower row takes it.
            if (!row) continue;
            row->gameObject()->SetActive(false);
            if (engine::GameObject* marker = LockedMarker(place)) {
                if (auto* label = marker->transform()->Find("Level"))
                    if (auto* text = label->gameObject()->GetComponent<engine::Text>())
                        text->SetText(TierLabel(place));
                marker->SetActive(true);
            }
            --locked;
        } else if (LockedQuests[static_cast<std::size_t>(place)]) {
            // Hides a marker left from a lower building level.
            LockedQuests[static_cast<std::size_t>(place)]->SetActive(false);
        }
    }
}

void QuestGiver::OnLanguageChanged() {
    for (int place = 0; place < kSlots; ++place) {
        engine::GameObject* marker = LockedQuests[static_cast<std::size_t>(place)].Get();
        if (!marker) continue;
        if (auto* label = marker->transform()->Find("Level"))
            if (auto* text = label->gameObject()->GetComponent<engine::Text>())
                text->SetText(TierLabel(place));
    }
}

void QuestGiver::AcceptQuest(QuestObjectiveUI* row) {
    if (!row) return;
    QuestGenerator::OnAcceptQuest(row->OldQuest,
                                  _settlementAddon ? _settlementAddon->Location : LocationID);
    row->gameObject()->SetActive(false);
    ++virtualQuestAmount;
    // Going from 19 to 20 with the default cap closes the board at once, without waiting for the
    // next OnEnable.
    if (virtualQuestAmount >= dailyCap) QuestLimitReached();
    const auto name = engine::EnumName(LocationID);
    Quorvale::Analytics::AnalyticsManager::CreateEvent(
        "Quests", "Accepted at " + std::string(name ? *name : "None"));
}

int DailyQuestPage::PlaceOf(const QuestObjectiveUI* row) const {
    for (int place = 0; place < kSlots; ++place) {
        if (QuestSlots[static_cast<std::size_t>(place)].Get() == row) return place;
    }
    // The row is not on this page; AcceptQuest then writes no stamp.
    return -1;
}

void DailyQuestPage::MenuUpdate() {
    QuestGiver::MenuUpdate();
    for (int place = 0; place < kSlots; ++place) {
        QuestObjectiveUI* row = QuestSlots[static_cast<std::size_t>(place)].Get();
        if (!row) continue;
        row->OnAbandoned.Remove(this, &DailyQuestPage::OnQuestAbandoned);
        row->OnAbandoned.Add(this, &DailyQuestPage::OnQuestAbandoned);
        row->OnAccept.Remove(this, &QuestGiver::AcceptQuest);
        // AcceptQuest is virtual, so a call through this pointer reaches the daily override. The
        // removal above matters because SetLocation may already have subscribed this row.
        row->OnAccept.Add(this, &QuestGiver::AcceptQuest);
        CheckQuest(place, row);
        // SetLocation may have hidden this row; a daily place stays visible to show its quest or
        // its timer.
        row->gameObject()->SetActive(true);
    }
}

// Place 2 uses the stamp LastDailyRefreshDay2, so each place waits on its own.
void DailyQuestPage::CheckQuest(int place, QuestObjectiveUI* row) {
    if (ContractStamps::HasPassed(kPlaceKey + std::to_string(place)))
        row->SetQuest(true);
    else
        row->SetTimerActive();
}

void DailyQuestPage::AcceptQuest(QuestObjectiveUI* row) {
    if (!row) return;
    row->OnAbandoned.Remove(this, &DailyQuestPage::OnQuestAbandoned);
    row->gameObject()->SetActive(true);
    const int place = PlaceOf(row);
    // Must come before MenuUpdate, whose CheckQuest reads the stamp to switch this row to its
    // timer.
    if (place >= 0) ContractStamps::Write(kPlaceKey + std::to_string(place));
    MenuUpdate();
}

void DailyQuestPage::OnQuestAbandoned(QuestObjectiveUI* row) {
    if (!row) return;
    row->OnAbandoned.Remove(this, &DailyQuestPage::OnQuestAbandoned);
    row->gameObject()->SetActive(true);
}

}  // namespace Quorvale::Quests
