/*
 * Fills a quest offer in Awake and handles its acceptance, with the entry, the keys and the line
 * check supplied by virtual hooks. Enabling the panel clears its notification's new state;
 * accepting stores a flag, removes the notification and then runs the line check. Without an entry
 * in Awake the texts stay untouched and no language listener is added, though the accept listener
 * is already in place.
 */
#include "game/quests/story/QuestAcceptPanel.h"

#include "engine/core/CloneMap.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/presentation/text/NotificationLogUI.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/Account.h"

void QuestAcceptPanel::RemapReferences(const engine::CloneMap& map) {
    Title = map.Remap(Title);
    DescriptionText = map.Remap(DescriptionText);
    Reward = map.Remap(Reward);
    AcceptButton = map.Remap(AcceptButton);
}

void QuestAcceptPanel::Awake() {
    // The accept button's press is the panel's acceptance.
    if (AcceptButton) {
        if (auto* button = AcceptButton->GetComponent<Quorvale::UI::UIButton>())
            button->onClick.AddListener(this, &QuestAcceptPanel::Accept);
    }
    const std::optional<Entry> entry = CurrentEntry();
    if (!entry) return;
    if (Title) Title->SetText(entry->title);
    if (DescriptionText) DescriptionText->SetText(entry->description);
    if (Reward)
        Reward->SetText(Quorvale::Utility::UtilityFunctions::AbbreviateMoney(entry->reward));
    if (AcceptButton) {
        Account* account = Account::Instance();
        // The button shows from one level below the requirement: with levelRequired 10, level 9
        // shows it and level 8 hides it. Without an account it is hidden.
        AcceptButton->SetActive(account && account->Level() >= entry->levelRequired - 1);
    }
    engine::LocalizationManager::OnLocalizeEvent.Add(this, &QuestAcceptPanel::OnLanguageChanged);
    // Records that the listener was added, since Awake can return before this point; OnDestroy
    // removes it only then.
    following_ = true;
}

void QuestAcceptPanel::OnDestroy() {
    if (following_)
        engine::LocalizationManager::OnLocalizeEvent.Remove(this,
                                                            &QuestAcceptPanel::OnLanguageChanged);
}

void QuestAcceptPanel::OnEnable() {
    if (auto* log = Quorvale::UI::NotificationLogUI::instance())
        log->SetNotificationNewState(NotificationId(), false);
}

void QuestAcceptPanel::OnLanguageChanged() {
    const std::optional<Entry> entry = CurrentEntry();
    if (!entry) return;
    if (Title) Title->SetText(entry->title);
    if (DescriptionText) DescriptionText->SetText(entry->description);
    if (Reward && RewardFollowsLanguage()) Reward->SetText(std::to_string(entry->reward));
}

void QuestAcceptPanel::Accept() {
    // Stored before CheckLine, so a check that reads the flag already finds the acceptance.
    engine::PlayerPrefs::SetInt(AcceptedKey(), 1);
    Quorvale::UI::NotificationLogUI::RemoveNotification(NotificationId());
    CheckLine();
    if (auto* log = Quorvale::UI::NotificationLogUI::instance())
        log->ShowAndHideNotificationItems(true);
}
