#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/hub/api/SettlementAddon.h"
#include "game/hub/menus/PageBase.h"
#include "game/quests/Quest.h"
#include "game/quests/ui/QuestObjectiveUI.h"

namespace Quorvale::Quests {

// A hub page of six quest rows in fixed places (made once from `questObject` under
// `questHolder`, at the place markers `Containers`), for the building's settlement add-on.
class QuestPage : public Quorvale::Hub::PageBase {
public:
    static constexpr int kSlots = 6;

    std::array<engine::Ref<engine::Transform>, kSlots> Containers;
    std::array<engine::Ref<QuestObjectiveUI>, kSlots> QuestSlots;
    engine::Template questObject;
    engine::Ref<engine::Transform> questHolder;
    std::shared_ptr<Quorvale::Hub::SettlementAddon> _settlementAddon;

    void RefreshQuestSlots();
    virtual void OnQuestAccepted(QuestObjectiveUI* row) {}
    // For each place, the row's last quest, else an empty quest.
    std::vector<std::shared_ptr<Quest>> GetQuests() const;

protected:
    void MenuUpdate() override;
};

}  // namespace Quorvale::Quests
