#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/quests/Quest.h"
#include "game/worldmap/api/LocationID.h"

// The card of one quest: icons, objective text, location, progress (count / amount with a
// bar), reward, and the accept, turn-in, claim and abandon controls. An active quest's row
// follows the quest's notifications; an offered quest's row shows its accept button.
class QuestObjectiveUI : public engine::Behaviour {
public:
    static constexpr const char* kDailyContractsKey = "DailyContractQuestsFinished";
    static constexpr const char* kHubSceneName = "Hub";

    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Image> objectiveIcon;
    engine::Ref<engine::Image> questIcon;
    engine::Ref<engine::Text> rewardAmountText;
    engine::Ref<engine::Text> questProgressText;
    engine::Ref<engine::Text> questObjectiveText;
    engine::Ref<engine::Text> settlementText;
    engine::Ref<engine::Text> timerDisplay;
    engine::Ref<Quorvale::UI::UIButton> questObjectiveButton;  // points the map camera
    engine::Ref<engine::GameObject> questProgressBarGroup;
    engine::Ref<engine::Image> questProgressBar;
    engine::Color questProgressColor{0.9f, 0.75f, 0.3f, 1};
    engine::Color questProgressCompleteColor{0.3f, 0.8f, 0.3f, 1};
    std::vector<engine::Ref<engine::GameObject>> inventoryFullUI;
    std::vector<engine::Ref<engine::GameObject>> questCompleteUI;
    engine::Ref<engine::GameObject> questLogFull;
    engine::Ref<engine::GameObject> questClaimBackGround;
    engine::Ref<Quorvale::UI::UIButton> abandonQuestButton;
    engine::Ref<engine::GameObject> abandonQuestPanel;
    engine::Ref<Quorvale::UI::UIButton> confirmAbandonButton;
    engine::Ref<Quorvale::UI::UIButton> cancelAbandonButton;
    engine::Ref<engine::GameObject> acceptQuestPanel;
    engine::Ref<Quorvale::UI::UIButton> TurnInButton;
    engine::Ref<Quorvale::UI::UIButton> acceptQuestButton;
    engine::Ref<engine::GameObject> questDisplay;
    engine::Ref<engine::GameObject> questWaitTimer;
    engine::Ref<engine::GameObject> questRewardsDisplay;

    std::shared_ptr<Quest> quest;
    std::shared_ptr<Quest> OldQuest;  // the last quest shown; outlives accept and completion
    bool claimable = false;
    bool abandonPanelActive = false;
    bool subscribed = false;
    bool tutorialQuest = false;  // abandoning is off for good
    bool canShowQuestIsFull = true;
    bool shouldShowQuestLogFull = false;
    LocationID _location = LocationID::None;

    engine::Event<> OnClaim;
    engine::Event<QuestObjectiveUI*> OnAccept;
    engine::Event<QuestObjectiveUI*> OnAbandoned;

    void SetQuest(std::shared_ptr<Quest> shown, bool isClaimable, bool isHQ, bool hideLocationText,
                  bool showQuestIsFull, LocationID location);
    void SetQuest(bool isClaimable);
    void SetReceivableQuest(std::shared_ptr<Quest> offer, bool isSettlement, bool isDaily);
    void SetReceivableQuest(bool isSettlement, bool isDaily);
    void UpdateQuest();
    void QuestComplete();
    void OnAcceptQuestButton();
    void AcceptQuest();
    void Claim();
    void OnToggleAbandonQuestPanel();
    void OnConfirmAbandonQuest();
    void TutorialDisableAbandonQuest();
    void SetTimerActive();
    void SetTimerUnActive();
    void SetObjectiveCategoryColor(const engine::Color& color);
    void ToggleQuestLogFullMessage();
    // Flies the map camera to the quest's place (unless it is flying already); once there it
    // is left free to drag. Off the map nobody answers and nothing moves.
    void SetCameraTarget();
    void ResetQuest() { quest = nullptr; }

    // The count the row shows for `shown`: goods held for Collect (harbour) and Deliver (ship),
    // the record's progress for Kill, ReachLevel and Custom, 0 for ReachLocation.
    static int Count(const ::Quest& shown);

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();
    void ResetAbandonPanel();
    void BindAbandonButton();
    void SetIcons(bool activeQuest);
    void SetRewardAndText();
    void OnLanguageChanged();
    void CameraRule();

    bool enabled_ = false;
};
