#pragma once

#include <string>

#include "engine/core/testing/EngineTestHarness.h"
#include "game/quests/QuestManager.h"
#include "game/quests/givers/QuestPage.h"
#include "tests/game/mainroad/RoadPointer.h"

namespace mainroad {

// The offers a quest giver's page shows: how many, their kinds as numbers (for a failure's
// message) and the first of `type`.
struct Offers {
    int shown = 0;
    std::string kinds;
    QuestObjectiveUI* first = nullptr;
};

inline Offers OffersOn(const Quorvale::Quests::QuestPage& page, QuestType type) {
    Offers offers;
    for (const auto& row : page.QuestSlots) {
        if (!row || !row->gameObject()->activeInHierarchy() || !row->quest) continue;
        ++offers.shown;
        const QuestType kind = row->quest->QuestData->QuestType;
        offers.kinds += std::to_string(static_cast<int>(kind)) + " ";
        if (!offers.first && kind == type) offers.first = row.Get();
    }
    return offers;
}

// Takes `row`'s offer as a player does, through its accept button and the confirmation; the
// quest it became, or none.
inline std::shared_ptr<Quest> TakeOffer(road::Finger& finger, engine::EngineTestHarness& engine,
                                        QuestObjectiveUI& row) {
    row.acceptQuestButton->gameObject()->SetName("OfferAccept");
    const std::size_t before = QuestManager::Quests.size();
    for (const char* name : {"OfferAccept", "QuestAcceptConfirm"}) {
        if (!engine.StepUntil([name] { return road::Finger::Blocked(name).empty(); }, 60) ||
            !finger.Tap(name))
            return nullptr;
        engine.Step();
    }
    return QuestManager::Quests.size() == before + 1 ? QuestManager::Quests.back() : nullptr;
}

}  // namespace mainroad
