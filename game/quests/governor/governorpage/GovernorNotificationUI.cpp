/*
 * Shows an icon on a settlement's menu while the current governor quest can be claimed there.
 * Quest and nation updates each work out its visibility afresh, and a click hides it until an
 * update finds it due again.
 */
#include "game/quests/governor/governorpage/GovernorNotificationUI.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/api/SettlementAddon.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuestData.h"
#include "game/quests/factions/NationsManager.h"

namespace Quorvale::Quests {

void GovernorNotificationUI::OnEnable() {
    HubEvents::OnMainQuestUpdated.Add(this, &GovernorNotificationUI::OnUIUpdate);
    NationsManager::OnDataChanged.Add(this, &GovernorNotificationUI::OnUIUpdate);
    if (Button) Button->onClick.AddListener(this, &GovernorNotificationUI::OnClick);
}

// Mirrors `OnEnable` entry for entry; a subscription added there needs its removal here, or events
// would go on calling a disabled component.
void GovernorNotificationUI::OnDisable() {
    HubEvents::OnMainQuestUpdated.Remove(this, &GovernorNotificationUI::OnUIUpdate);
    NationsManager::OnDataChanged.Remove(this, &GovernorNotificationUI::OnUIUpdate);
    if (Button) Button->onClick.RemoveListener(this, &GovernorNotificationUI::OnClick);
}

void GovernorNotificationUI::OnUIUpdate() {
    if (!Icon || !_MenuBaseData) return;
    // The quest must belong to this settlement, point back to it and be complete there. A quest
    // owned by A but pointing to B shows at neither; once it points to A and is complete, A's icon
    // appears, unless its button is selected.
    const auto addon = _MenuBaseData->GetAddon<Quorvale::Hub::SettlementAddon>();
    const auto record = QuestManager::GetCurrentSettlementQuestData();
    // A delivery or convoy still under way points elsewhere than its owner.
    const bool show = (!Button || !Button->Selected()) && addon && record &&
                      record->QuestOwner == addon->Location &&
                      record->LocationID == record->QuestOwner &&
                      record->IsQuestComplete(addon->Location);
    Icon->gameObject()->SetActive(show);
}

void GovernorNotificationUI::OnClick() {
    if (Icon) Icon->gameObject()->SetActive(false);
}

engine::Component* GovernorNotificationUI::CloneInto(engine::GameObject& target) const {
    return CloneComponent(*this, target);
}

void GovernorNotificationUI::RemapReferences(const engine::CloneMap& map) {
    // A copied component still refers to the original's icon and button. The map swaps in their
    // copies; otherwise the copy would switch the original's icon.
    Icon = map.Remap(Icon);
    Button = map.Remap(Button);
}

}  // namespace Quorvale::Quests
