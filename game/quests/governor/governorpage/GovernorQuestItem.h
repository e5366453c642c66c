#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/core/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/api/QuestRewardList.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::Quests {

// One governor quest on the governor page: title, objective, state and required rank, its
// rewards, a mission icon (normal, locked or complete), background colours by state and a claim
// flash. Texts are stored by the setters and shown by UpdateText.
class GovernorQuestItem : public engine::Behaviour {
public:
    enum class GovernorQuestState : int {
        Available = 0,
        Active = 1,
        InActive = 2,
        Finished = 3,
        ButtonClick = 4,
        Claim = 5,
    };

    // The look of a card in one state.
    struct QuestStateInfo {
        GovernorQuestState State = GovernorQuestState::Available;
        engine::Color BackGroundColor = engine::Color::White();
        engine::Color TitleBackGroundColor = engine::Color::White();
        float CanvasGroupAplha = 1.0f;
    };

    // One reward slot.
    struct TreasureUIInfo {
        engine::Ref<engine::GameObject> TreasureObject;
        engine::Ref<engine::Image> TreasureImage;
        engine::Ref<engine::Text> NameText;
        engine::Ref<engine::Text> AmountText;
    };

    struct TextData {
        std::string Value;
        bool IsRed = false;
    };

    engine::Ref<engine::Image> BackGroundImage;
    engine::Ref<engine::Image> TitleBackGroundImage;
    engine::Ref<engine::Image> MissionIconImage;
    engine::Ref<engine::Text> TitleText, ObjectiveText, StateText, StateInfoText, RankText;
    engine::Ref<Quorvale::UI::UIButton> QuestButton;
    std::vector<TreasureUIInfo> TreasureUI;
    engine::Ref<engine::CanvasGroup> TreasureCanvasGroup;
    std::vector<QuestStateInfo> QuestStateInfos;
    std::shared_ptr<engine::Sprite> IconNormal, IconLocked, IconComplete;
    GovernorQuestState CurrentState = GovernorQuestState::Available;
    engine::Ref<engine::Image> ClaimFxImage;
    int TierLevel = 0;
    int ItemIndex = 0;

    virtual void SetState(GovernorQuestState state, bool setCurrentState);
    virtual void SetQuestStateInfo(const QuestStateInfo& info);
    void QuestButtonOnDown() { SetState(GovernorQuestState::ButtonClick, false); }
    void QuestButtonOnUp() { SetState(CurrentState, true); }
    void SetLocked(bool value);
    void SetRewards(const QuestRewardList& rewards);
    void SetTitleText(const std::string& value) { _title = value; }
    void SetObjectiveText(const std::string& value) { _objective = value; }
    void SetStateText(const std::string& value, bool isRed) { _state = {value, isRed}; }
    void SetRankText(const std::string& value, bool isRed) { _rank = {value, isRed}; }
    void SetTierLevel(int value) { TierLevel = value; }
    void SetIndex(int value) { ItemIndex = value; }
    void UpdateText();
    // The value itself on a Finished card, else in red or green colour tags.
    std::string SetTextColor(const std::string& value, bool isRed) const;
    // The claim flash: scale to 1 in 0.4 s (then Finished when asked) and fade in 0.6 s, on
    // real time; the button stops taking touches at once.
    void PlayClaimFx(bool finishedState);
    // Where claimed rewards fly from: the reward group, else the card.
    engine::Vector3 TreasureFxLocation() const;

    const TextData& RankTextData() const { return _rank; }
    const TextData& StateTextData() const { return _state; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    TextData _rank;
    TextData _state;
    std::string _title;
    std::string _objective;
};

}  // namespace Quorvale::Quests
