// The governor's page of a settlement menu: a grid of quest cards and the line shown while the
// governor has no quests; and the card itself (title, objective, state, rank, two reward
// slots, the mission icon and the claim flash), coloured by state.
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/i18n/Localize.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/quests/DialogueData.h"
#include "game/quests/governor/governorpage/GovernorQuestItem.h"
#include "game/quests/governor/governorpage/SettlementQuestsUI.h"

namespace {

using content::ui::Box;
using content::ui::Panel;
using content::ui::TextBox;
using Quorvale::Quests::GovernorQuestItem;
using State = GovernorQuestItem::GovernorQuestState;

constexpr const char* kCard = "UI/GovernorQuestCard";

// Builds the card's widgets and binds them to its GovernorQuestItem. Positions are offsets from
// the card's middle, so the visible area runs from -150 to 150 across and -190 to 190 up and down.
const engine::RegisterTemplate kCardTemplate(kCard, [](engine::GameObject& root) {
    // The page's grid cell size and the claim flash below repeat this size; change the three
    // together.
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({300.0f, 380.0f});
    auto* card = root.AddComponent<GovernorQuestItem>();
    card->BackGroundImage = root.AddComponent<engine::Image>();
    auto* button = root.AddComponent<Quorvale::UI::UIButton>();
    button->rect = root.GetComponent<engine::RectTransform>();
    card->QuestButton = button;
    card->TitleBackGroundImage =
        Panel("TitleBackground", root.transform(), {0, 160}, {300, 50}, {0.3f, 0.2f, 0.1f, 1});
    card->TitleText = TextBox("Title", root.transform(), {0, 160}, {280, 44}, 24);
    card->MissionIconImage =
        Panel("MissionIcon", root.transform(), {-110, 100}, {56, 56}, engine::Color::White());
    card->ObjectiveText = TextBox("Objective", root.transform(), {30, 90}, {220, 70}, 18);
    card->StateText = TextBox("State", root.transform(), {-70, 30}, {140, 30}, 18);
    card->StateInfoText = TextBox("StateInfo", root.transform(), {70, 30}, {150, 30}, 18);
    card->RankText = TextBox("Rank", root.transform(), {0, -10}, {280, 30}, 18);
    engine::GameObject* rewards = Box("Rewards", root.transform(), {0, -110}, {280, 140});
    // The group sits on the box around both reward slots, so its settings reach the rewards and
    // leave the title, texts and mission icon alone.
    card->TreasureCanvasGroup = rewards->AddComponent<engine::CanvasGroup>();
    for (int i = 0; i < 2; ++i) {
        // Slots 130 wide at -70 and 70 span -135 to -5 and 5 to 135, which leaves a gap of 10
        // inside the 280 wide box.
        const float x = i == 0 ? -70.0f : 70.0f;
        engine::GameObject* slot =
            Box(i == 0 ? "Reward0" : "Reward1", rewards->transform(), {x, 0}, {130, 130});
        GovernorQuestItem::TreasureUIInfo info;
        info.TreasureObject = slot;
        info.TreasureImage =
            Panel("Icon", slot->transform(), {0, 15}, {100, 100}, engine::Color::White());
        info.NameText = TextBox("Name", slot->transform(), {0, -45}, {130, 24}, 16);
        info.AmountText = TextBox("Amount", slot->transform(), {0, -65}, {130, 24}, 16);
        // Index 0 is the left slot and index 1 the right one.
        card->TreasureUI.push_back(info);
    }
    card->ClaimFxImage =
        Panel("ClaimFx", root.transform(), {0, 0}, {300, 380}, engine::Color::White());
    // The flash covers the whole card, so without this it could take the presses meant for the
    // card's button while it shows. It starts inactive.
    card->ClaimFxImage->SetRaycastTarget(false);
    card->ClaimFxImage->gameObject()->SetActive(false);
    const engine::Color parchment{0.85f, 0.78f, 0.6f, 1.0f};
    const engine::Color dim{0.55f, 0.5f, 0.42f, 1.0f};
    const engine::Color gold{0.95f, 0.8f, 0.35f, 1.0f};
    // Each entry names its state, then gives two colours and a number. InActive and Finished share
    // the dim first colour and carry 0.5 where the others have 1.0. The second colour of Available
    // equals the title background's starting colour, so a change to one should be matched in the
    // other.
    card->QuestStateInfos = {
        {State::Available, parchment, {0.3f, 0.2f, 0.1f, 1}, 1.0f},
        {State::Active, parchment, {0.2f, 0.35f, 0.15f, 1}, 1.0f},
        {State::InActive, dim, {0.25f, 0.22f, 0.2f, 1}, 0.5f},
        {State::Finished, dim, {0.2f, 0.2f, 0.2f, 1}, 0.5f},
        {State::ButtonClick, {0.75f, 0.68f, 0.5f, 1}, {0.3f, 0.2f, 0.1f, 1}, 1.0f},
        {State::Claim, gold, {0.45f, 0.3f, 0.05f, 1}, 1.0f},
    };
});

// Defined after kCardTemplate, so the card is already registered when this builder looks it up by
// kCard.
const engine::RegisterTemplate kPage("Settlement/GovernorPage", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({1300.0f, 820.0f});
    auto* grid = Box("Cards", root.transform(), {0, -20}, {1280, 780})
                     ->AddComponent<engine::GridLayoutGroup>();
    // Four cards across take 1200 of the box's 1280 width and two rows take 760 of its 780 height,
    // before any spacing.
    grid->SetCellSize({300.0f, 380.0f});
    engine::Text* soon = TextBox("ComingSoon", root.transform(), {0, 0}, {800, 60}, 30);
    // The text box is created without words of its own; the line comes from this term through the
    // Localize component on the same object.
    soon->gameObject()->AddComponent<engine::Localize>()->SetTerm("Settlement/ComingSoon");
    // Starts hidden; the page component receives the object below as ComingSoonObject.
    soon->gameObject()->SetActive(false);
    auto* page = root.AddComponent<Quorvale::Quests::SettlementQuestsUI>();
    page->GovernorQuestPrefab = engine::Templates::Find(kCard);
    page->Content = grid->transform();
    page->ComingSoonObject = soon->gameObject();
    // The three dialogues are found by path when the builder runs, so renaming one of these
    // records means changing its string here too.
    page->AffinityLow = engine::Resources::Load<DialogueData>("dialogue/GovernorAffinityLow");
    page->AffinityActive = engine::Resources::Load<DialogueData>("dialogue/GovernorAffinityActive");
    page->QuestLogFull = engine::Resources::Load<DialogueData>("dialogue/GovernorQuestLogFull");
});

}  // namespace
