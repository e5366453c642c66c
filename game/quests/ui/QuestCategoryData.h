#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Color.h"
#include "engine/core/Sprite.h"
#include "game/quests/Quest.h"
#include "game/quests/SettlementQuests.h"
#include "game/quests/api/QuestData.h"

// The quest log's groups. To the player the story line is the "Main Quest" and the main line a
// "Side Quest".
enum class QuestCategoryType : int {
    MainQuests = 0,
    GovernorQuests = 1,
    ContractQuests = 2,
    TreasureQuests = 3,
    SideQuests = 4,
};

// One group of the quest log: its title key, colour and icon, and which records it holds (the
// base holds none).
class QuestCategoryData {
public:
    virtual ~QuestCategoryData() = default;

    QuestCategoryType CategoryType = QuestCategoryType::ContractQuests;
    std::string QuestCategoryLocalised;
    engine::Color CategoryTextColor{1, 1, 1, 1};
    std::shared_ptr<engine::Sprite> CategorySprite;

    virtual bool SupportType(const QuestData* quest) const { return false; }
};

namespace quest_category_detail {
// The record's kind is exactly T (a derived kind does not match).
template <class T>
bool Exactly(const QuestData* quest) {
    return quest && typeid(*quest) == typeid(T);
}
}  // namespace quest_category_detail

// The story quest's group.
class MainQuestsCategoryData : public QuestCategoryData {
public:
    bool SupportType(const QuestData* quest) const override {
        return quest_category_detail::Exactly<StoryQuestData>(quest);
    }
};

// The main line's group.
class SideQuestsCategoryData : public QuestCategoryData {
public:
    bool SupportType(const QuestData* quest) const override {
        return quest_category_detail::Exactly<MainStoryQuestData>(quest);
    }
};

// The generated contracts: plain records only.
class ContractQuestCategory : public QuestCategoryData {
public:
    bool SupportType(const QuestData* quest) const override {
        return quest_category_detail::Exactly<QuestData>(quest);
    }
};

// The governors' quests: settlement quest records and their kinds.
class GovernorQuestsCategoryData : public QuestCategoryData {
public:
    bool SupportType(const QuestData* quest) const override {
        return dynamic_cast<const SettlementQuestMissionData*>(quest) != nullptr;
    }
};
