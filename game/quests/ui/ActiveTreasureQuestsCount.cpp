/*
 * Fills the badge from the account's treasure map list in Awake and keeps no subscription, so maps
 * gained or found later change neither the number nor the visibility.
 */
#include "game/quests/ui/ActiveTreasureQuestsCount.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "game/profile/account/Account.h"

engine::Component* ActiveTreasureQuestsCount::CloneInto(engine::GameObject& target) const {
    return CloneComponent(*this, target);
}

void ActiveTreasureQuestsCount::RemapReferences(const engine::CloneMap& map) {
    TreasureQuestsText = map.Remap(TreasureQuestsText);
    NotificationObject = map.Remap(NotificationObject);
}

void ActiveTreasureQuestsCount::Awake() {
    Account* account = Account::Instance();
    // Without an account the count is 0, which takes the hiding branch below.
    const std::size_t open = account ? account->ActiveTreasureMaps.Property().size() : 0;
    if (open == 0) {
        if (NotificationObject) NotificationObject->SetActive(false);
        return;
    }
    if (TreasureQuestsText) TreasureQuestsText->SetText(std::to_string(open));
}
