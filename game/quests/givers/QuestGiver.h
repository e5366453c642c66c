#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"
#include "game/quests/api/Factions.h"
#include "game/quests/givers/QuestPage.h"
#include "game/worldmap/api/LocationID.h"

namespace Quorvale::Quests {

// A quest giver's board: generated contracts in up to six rows. At the harbour the building's
// level opens 2 to 6 places and the rest show a tier lock; at a settlement the faction's
// affinity decides how many are offered. Contracts are capped per period ("DailyContract-
// QuestsFinished", reset once the "LastContractRefreshDay" stamp has passed): at the cap the
// board shows its limit message instead of offers.
class QuestGiver : public QuestPage {
public:
    static constexpr const char* kRefreshKey = "LastContractRefreshDay";

    ::LocationID LocationID = ::LocationID::None;  // taken from the add-on
    engine::Template LockedQuestObject;            // a locked place, with a "Level" text
    engine::Ref<engine::GameObject> QuestLimitMessage;
    engine::Ref<engine::Text> TimeDisplay;
    int dailyCap = 20;

    std::array<engine::Ref<engine::GameObject>, kSlots> LockedQuests;
    int dailyQuestsFinished = 0;
    int virtualQuestAmount = 0;  // finished plus accepted contracts

    virtual bool isDaily() const { return false; }
    virtual void AcceptQuest(QuestObjectiveUI* row);
    virtual void CheckQuestLimit();
    void QuestLimitReached();
    // Active contracts that count against the cap: not daily, and not the governor's quest.
    static int GetNonDailyContractAmount();
    void SetLocation();
    void OnLanguageChanged();
    // The number of offers for a settlement at `affinity` (6 × affinity, halves to even).
    static int OffersFor(float affinity);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void MenuUpdate() override;

    int BuildingLevel() const;
    engine::GameObject* LockedMarker(int place);
};

// The daily board: each place offers one daily quest and waits a day ("LastDailyRefreshDay<i>")
// after its quest was taken. No cap.
class DailyQuestPage : public QuestGiver {
public:
    static constexpr const char* kPlaceKey = "LastDailyRefreshDay";

    bool isDaily() const override { return true; }
    void AcceptQuest(QuestObjectiveUI* row) override;
    void CheckQuestLimit() override {}
    void CheckQuest(int place, QuestObjectiveUI* row);
    void OnQuestAbandoned(QuestObjectiveUI* row);

protected:
    void MenuUpdate() override;

private:
    int PlaceOf(const QuestObjectiveUI* row) const;
};

}  // namespace Quorvale::Quests
