// The achievement pages' templates: the card (title, objective, state, progress bar and
// amount, rewards, three stars, claim button), the large card of the daily checklist with its
// rows, a checklist row, the two pages, and the completion banner.
#include "content/prefabs/UI/AchievementPages.h"

#include <string>

#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/i18n/Localize.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/economy/achievements/AchievementCompletedUIElement.h"
#include "game/economy/achievements/AchievementConditionItemUI.h"
#include "game/economy/achievements/AchievementItemUI.h"
#include "game/economy/achievements/AchievementUI.h"
#include "game/economy/achievements/DailyAchievementsUI.h"
#include "game/presentation/widgets/ButtonAlpha.h"
#include "game/presentation/widgets/UIButton.h"

namespace content::ui {
namespace {

using engine::GameObject;
using Quorvale::Achievements::AchievementItemUI;
using State = Quorvale::Quests::GovernorQuestItem::GovernorQuestState;

// The card's plain, claimable and finished colours. They share one alpha, so a change of state
// alters the hue and not how much shows through.
const engine::Color kCard{0.2f, 0.16f, 0.1f, 0.95f};
const engine::Color kClaimCard{0.25f, 0.35f, 0.15f, 0.95f};
const engine::Color kDoneCard{0.14f, 0.14f, 0.14f, 0.95f};

// Stops the image from taking touches, so that they reach the button or list behind it. It returns
// the pointer it was given, which lets it wrap a Panel call inside an assignment; the pointer must
// not be null.
engine::Image* Quiet(engine::Image* image) {
    image->SetRaycastTarget(false);
    return image;
}

// The parts every card has; `height` is the card's. The checklist runs along the card's
// bottom (`inRow`) or down its lower part.
template <class Card>
Card* CardParts(GameObject& root, float height, bool inRow) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({1020, height});
    engine::Image* back = root.AddComponent<engine::Image>();
    back->SetColor(kCard);
    back->SetRaycastTarget(false);
    auto* card = root.AddComponent<Card>();
    card->BackGroundImage = back;
    // Each state has a row with its two colours and a last number, which is below 1 only for
    // Finished. ButtonClick repeats the Claim row, so the card keeps its look while the press is
    // being handled.
    card->QuestStateInfos = {{State::Active, kCard, kCard, 1.0f},
                             {State::Claim, kClaimCard, kClaimCard, 1.0f},
                             {State::Finished, kDoneCard, kDoneCard, 0.6f},
                             {State::ButtonClick, kClaimCard, kClaimCard, 1.0f}};
    // The upper parts are placed down from the card's top edge, so both card sizes share one
    // layout and the extra height falls below. The icon, 50 under the edge, sits at 25 on a card
    // of 150 (top 75) and at 80 on one of 260 (top 130).
    const float top = height * 0.5f;
    card->MissionIconImage =
        Quiet(Panel("Icon", root.transform(), {-470, top - 50}, {70, 70}, {0.8f, 0.7f, 0.4f, 1}));
    card->TitleText = Label("Title", root.transform(), {-230, top - 28}, {380, 40}, 28);
    card->ObjectiveText = Label("Objective", root.transform(), {-230, top - 72}, {380, 36}, 22);
    card->StateText = Label("State", root.transform(), {120, top - 28}, {200, 36}, 20);
    card->StateInfoText = Label("StateInfo", root.transform(), {120, top - 60}, {240, 36}, 22);
    // The progress bar and its amount.
    GameObject* bar = Box("ProgressBar", root.transform(), {120, top - 92}, {240, 20});
    Quiet(Panel("Back", bar->transform(), {0, 0}, {240, 20}, {0.1f, 0.1f, 0.1f, 1}));
    engine::Image* fill =
        Quiet(Panel("Fill", bar->transform(), {0, 0}, {240, 20}, {0.9f, 0.7f, 0.2f, 1}));
    // The fill amount only shows on an image of the Filled type. It starts at 0, so a card that
    // has not been set up yet shows an empty bar.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.0f);
    card->ProgressSilderImage = fill;
    card->ProgressAmountText = Label("Amount", bar->transform(), {0, 0}, {240, 20}, 16);
    // The card keeps the whole bar object, so the back, the fill and the amount can be switched
    // together.
    card->ProgressBarGroup = bar;
    // The end date takes exactly the place of the progress bar, so the two are not meant to show
    // together; it starts hidden.
    card->EndDateText = Label("EndDate", root.transform(), {120, top - 92}, {240, 20}, 16);
    card->EndDateText->gameObject()->SetActive(false);
    // The stars.
    for (int i = 0; i < 3; ++i) {
        // The stars are 30 wide and 40 apart, at x -400, -360 and -320, which leaves gaps of 10.
        // They are made white, and the card holds the two colours that tell an earned star from a
        // missing one.
        const std::string name = "Star" + std::to_string(i);
        card->StartsImage.emplace_back(Quiet(Panel(
            name.c_str(), root.transform(), {-400.0f + 40.0f * static_cast<float>(i), top - 100},
            {30, 30}, engine::Color::White())));
    }
    card->StartActive = {1.0f, 0.85f, 0.2f, 1.0f};
    card->StartsInActive = {0.2f, 0.2f, 0.2f, 1.0f};
    // The reward slot.
    GameObject* rewards = Box("Rewards", root.transform(), {310, top - 50}, {150, 90});
    // One canvas group sits on the box around the slot, so the whole reward can be faded in one
    // go.
    card->TreasureCanvasGroup = rewards->AddComponent<engine::CanvasGroup>();
    Quorvale::Quests::GovernorQuestItem::TreasureUIInfo slot;
    slot.TreasureObject = Box("Reward0", rewards->transform(), {0, 0}, {150, 90});
    slot.TreasureImage = Quiet(
        Panel("Image", slot.TreasureObject->transform(), {-45, 0}, {50, 50}, {1, 0.85f, 0.3f, 1}));
    slot.NameText = Label("Name", slot.TreasureObject->transform(), {25, 18}, {100, 30}, 18);
    slot.AmountText = Label("Amount", slot.TreasureObject->transform(), {25, -18}, {100, 30}, 22);
    // The list stores a copy of the slot, so it is added only after its fields are filled;
    // anything set on `slot` later would not reach the card.
    card->TreasureUI.push_back(slot);
    // The claim button and its flash.
    Quorvale::UI::UIButton* claim =
        LabelledButton("QuestButton", root.transform(), {440, top - 50}, {120, 70}, "CLAIM",
                       {0.3f, 0.55f, 0.25f, 1.0f}, 24);
    card->QuestButton = claim;
    // The button looks pressable only while the card can be claimed.
    GameObject* look = GameObject::Create("ClaimLook", claim->transform());
    // The object is off while the component is added and filled, and goes on after the last field,
    // so that the component does not wake without its image and button.
    look->SetActive(false);
    auto* alpha = look->AddComponent<Quorvale::UI::ButtonAlpha>();
    alpha->Image = claim->GetComponent<engine::Image>();
    alpha->UIButton = claim;
    // This is the same colour the button was created with above; change both together, or the
    // button's shade will shift once this component sets it.
    alpha->InteractableColor = {0.3f, 0.55f, 0.25f, 1.0f};
    alpha->NotInteractableColor = {0.3f, 0.3f, 0.3f, 0.8f};
    look->SetActive(true);
    // The flash is 20 larger than the button each way, so it shows 10 beyond every edge. It is
    // created after the button and so drawn over it, which is why it must not take touches.
    engine::Image* flash = Quiet(
        Panel("ClaimFx", root.transform(), {440, top - 50}, {140, 90}, engine::Color::White()));
    flash->gameObject()->SetActive(false);
    card->ClaimFxImage = flash;
    // The checklist.
    GameObject* footer =
        inRow ? Box("Footer", root.transform(), {-60, -height * 0.5f + 20}, {880, 32})
              : Box("Footer", root.transform(), {-260, -40}, {480, 150});
    // The two layout groups are different types, and the conditional needs one common pointer
    // type. The cast of the first branch to the shared base supplies it; the second then converts
    // by itself.
    engine::HorizontalOrVerticalLayoutGroup* rows =
        inRow ? static_cast<engine::HorizontalOrVerticalLayoutGroup*>(
                    footer->AddComponent<engine::HorizontalLayoutGroup>())
              : footer->AddComponent<engine::VerticalLayoutGroup>();
    // With control and expansion off the group only positions the rows, and they keep the 290 by
    // 30 of their own template. Three of them take 870 of the 880 wide strip; the upright list,
    // 150 high, has room for five.
    rows->SetChildControlWidth(false);
    rows->SetChildControlHeight(false);
    rows->SetChildForceExpandWidth(false);
    rows->SetChildForceExpandHeight(false);
    // The checklist starts hidden, so a card without conditions shows no empty strip.
    footer->SetActive(false);
    card->Footer = footer;
    card->ConditionSpawnParent = footer->transform();
    // The name is the one kRow registers below; the two strings have to stay the same.
    card->ConditionsPrefab = engine::Templates::Find("UI/AchievementCondition");
    return card;
}

const engine::RegisterTemplate kRow("UI/AchievementCondition", [](GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({290, 30});
    auto* row = root.AddComponent<Quorvale::Achievements::AchievementConditionItemUI>();
    row->TitleText = Label("Title", root.transform(), {15, 0}, {250, 30}, 18);
    // Both marks lie on the same spot at the row's left end, so just one of them should be active
    // at a time. The row keeps their objects, not their images, because it is the objects that get
    // switched.
    row->Complete =
        Quiet(Panel("Complete", root.transform(), {-130, 0}, {22, 22}, {0.3f, 0.8f, 0.3f, 1}))
            ->gameObject();
    row->InComplete =
        Quiet(Panel("InComplete", root.transform(), {-130, 0}, {22, 22}, {0.4f, 0.4f, 0.4f, 1}))
            ->gameObject();
});

const engine::RegisterTemplate kCardTemplate("UI/AchievementCard", [](GameObject& root) {
    // A normal card needs nothing beyond the common parts, so the returned pointer is dropped.
    CardParts<AchievementItemUI>(root, 150, true);
});

// The large card: the daily checklist, its rows one under the other below the card's parts.
const engine::RegisterTemplate kLargeCard("UI/AchievementCardLarge", [](GameObject& root) {
    // The daily card uses the same parts with its own component type, and the returned pointer is
    // needed to hand it the "DONE" mark. That mark starts hidden.
    auto* card = CardParts<Quorvale::Achievements::DailyAchievementItemUI>(root, 260, false);
    GameObject* finished = Box("Finished", root.transform(), {440, 50}, {120, 40});
    Label("Text", finished->transform(), {0, 0}, {120, 40}, 22, "DONE");
    finished->SetActive(false);
    card->Finished = finished;
});

// A list of `size` at `at` whose cards stack from the top and scroll.
engine::Transform* CardList(const char* name, GameObject& page, engine::Vector2 at,
                            engine::Vector2 size) {
    // The result is the scroll's content and not the list box, so cards created under it move with
    // the scroll and are clipped by the mask. The list's backing still takes touches, unlike the
    // card backs, so a drag that starts on a card gets through to it.
    GameObject* list = Box(name, page.transform(), at, size);
    list->AddComponent<engine::Image>()->SetColor({0.08f, 0.06f, 0.04f, 0.6f});
    list->AddComponent<engine::RectMask2D>();
    return VerticalScroll(*list, size, 6)->content();
}

}  // namespace

void BuildAchievementPage(GameObject& page) {
    auto* ui = page.AddComponent<Quorvale::Achievements::AchievementUI>();
    ui->AchievementPrefab = engine::Templates::Find("UI/AchievementCard");
    // At 1060 wide the list leaves 20 on each side of a card of 1020, and its height of 480 shows
    // three cards of 150 before it has to scroll. Centred at -20, it ends at -260, the bottom edge
    // of the 520 high page.
    ui->Content = CardList("AchievementList", page, {0, -20}, {1060, 480});
}

void BuildDailyAchievementPage(GameObject& page) {
    auto* ui = page.AddComponent<Quorvale::Achievements::DailyAchievementsUI>();
    ui->AchievementPrefab = engine::Templates::Find("UI/AchievementCard");
    ui->AchievemenBigPrefab = engine::Templates::Find("UI/AchievementCardLarge");
    // The upper list runs from 230 down to -40 and holds one large card of 260; the lower one runs
    // from -50 to -230. That leaves a gap of 10 between them and the time line underneath, so a
    // change to one height moves the rest.
    ui->AchievemenBigContent = CardList("DailyBigList", page, {0, 95}, {1060, 270});
    ui->Content = CardList("DailyList", page, {0, -140}, {1060, 180});
    engine::Text* label = Label("DailyTimeLabel", page.transform(), {230, -248}, {260, 30}, 22);
    // The caption is translated through its term, while the time is a separate text, so that
    // writing the time never overwrites the caption.
    label->gameObject()->AddComponent<engine::Localize>()->SetTerm("Achievements/New set in");
    ui->TimeText = Label("DailyTime", page.transform(), {430, -248}, {160, 30}, 24);
}

namespace {

// The completion banner: title, progress, three stars over their backs, the star bar, and the
// mark of an achievement without stars. It rises from below the screen's bottom to the free
// strip above the harbour's cargo overview.
const engine::RegisterTemplate kBanner("UI/AchievementBanner", [](GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({560, 76});
    // Both anchors lie at the middle of the bottom edge, so the banner's positions below count
    // from there whatever the screen's height.
    rect->SetAnchorMin({0.5f, 0.0f});
    rect->SetAnchorMax({0.5f, 0.0f});
    Quiet(root.AddComponent<engine::Image>())->SetColor({0.15f, 0.12f, 0.08f, 0.95f});
    auto* group = root.AddComponent<engine::CanvasGroup>();
    // The banner passes over pages in use, so its group neither reacts to touches nor blocks them.
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    auto* banner = root.AddComponent<Quorvale::Achievements::AchievementCompletedUIElement>();
    banner->CanvasGroup = group;
    banner->TitleText = Label("Title", root.transform(), {-70, 14}, {400, 36}, 26);
    banner->ProgressText = Label("Progress", root.transform(), {-70, -20}, {300, 28}, 20);
    for (int i = 0; i < 3; ++i) {
        const engine::Vector2 at{170.0f + 40.0f * static_cast<float>(i), 12};
        Quorvale::Achievements::AchievementCompletedUIElement::StarInfo star;
        // The back is created first and the star second at the same place, so the star covers it,
        // and hiding or scaling the star uncovers the back. The three pairs stand at x 170, 210
        // and 250.
        star.StarBg = Quiet(Panel(("StarBg" + std::to_string(i)).c_str(), root.transform(), at,
                                  {30, 30}, {0.25f, 0.25f, 0.25f, 1}));
        star.Star = Quiet(Panel(("Star" + std::to_string(i)).c_str(), root.transform(), at,
                                {30, 30}, {1.0f, 0.85f, 0.2f, 1}));
        banner->Stars.push_back(star);
    }
    engine::Image* bar =
        Quiet(Panel("StarBar", root.transform(), {210, -22}, {130, 10}, {0.9f, 0.7f, 0.2f, 1}));
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    banner->ProgressImage = bar;
    // This mark is centred on the middle star and spans 150 to 270, over the same area as the
    // stars, since it is shown in their stead.
    banner->NoStarsImage =
        Quiet(Panel("NoStars", root.transform(), {210, 0}, {120, 50}, {0.5f, 0.4f, 0.2f, 1}));
    // The banner is 76 high, so at -60 its top edge is at -22, out of sight under the screen. At
    // 186 it covers 148 to 224. OutBack carries it a little past 186 before it settles, so some
    // room above is needed.
    banner->StartPostition = {0, -60, 0};
    banner->EndPostition = {0, 186, 0};
    banner->EasePostition = engine::tween::Ease::OutBack;
    banner->PostitionDuration = 1.0f;
    banner->delayFade = 3.0f;
});

}  // namespace
}  // namespace content::ui
