/*
 * Builds the harbour's reward menus and the templates they draw on. The day card and both forms of
 * the older set are registered as templates while statics are initialised, so Place can look the
 * card up by name. Place assembles the login track's menu, its milestone card and the opener, and
 * PlaceGifts adds the gift tree and the one-time gift. Menus are created inactive and recorded
 * with the MenuManager under an id, and that id is what buttons and screens use to refer to them.
 */
#include "content/scenes/DailyRewards.h"

#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/core/ChristmasTreePage.h"
#include "game/economy/daily/DailyCard.h"
#include "game/economy/daily/DailyRewardInitialize.h"
#include "game/economy/daily/DailyRewardService.h"
#include "game/economy/daily/DailyRewardsData.h"
#include "game/economy/daily/DailyRewardsScroll.h"
#include "game/economy/daily/DailyRewardsUI.h"
#include "game/economy/rewards/ChestReward.h"
#include "game/presentation/menus/MenuButton.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/text/ExternalInputScrollRect.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/quests/tutorial/TutorialUI.h"

namespace content {
namespace {

using engine::GameObject;
using Quorvale::DailyReward::DailyRewardsScrollItem;

constexpr float kCardStep = 180.0f;  // the row's element size

using ui::Label;

// A day card: day, icon, amount and name, the claim mark while collectable, the cross once
// collected, and the glows.
void Card(GameObject& root, bool milestone) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    // The card is 170 wide in a step of 180, which leaves a gap of 10 between neighbours.
    rect->SetSizeDelta({kCardStep - 10.0f, 300.0f});
    root.AddComponent<engine::Image>()->SetColor({0.16f, 0.22f, 0.34f, 1.0f});
    auto* layout = root.AddComponent<engine::LayoutElement>();
    // Minimum and preferred width are equal, so a layout group does not squeeze a card below the
    // step that the scroll counts in.
    layout->SetMinWidth(kCardStep);
    layout->SetPreferredWidth(kCardStep);
    auto* card = root.AddComponent<DailyRewardsScrollItem>();
    card->rect = rect;
    // The card itself is the first of its own buttons, and the claim mark joins as the second, so
    // a press on either belongs to this card.
    card->Buttons.emplace_back(card);
    engine::Image* rotation =
        ui::Panel("RotationGlow", root.transform(), {0, 40}, {150, 150}, {1, 1, 1, 0.15f});
    // The pictures laid over the card give up raycasts, here and below, so that a press reaches
    // the card instead of stopping at a decoration. The claim panel keeps its raycasts because it
    // is a button.
    rotation->SetRaycastTarget(false);
    card->RotationGlow = rotation;
    engine::Image* icon =
        ui::Panel("Icon", root.transform(), {0, 40}, {110, 110}, {0.9f, 0.8f, 0.3f, 1});
    icon->SetRaycastTarget(false);
    card->Icon = icon;
    card->DayText = Label("DayText", root.transform(), {0, 120}, {170, 40}, 28);
    card->ItemAmountText = Label("ItemAmountText", root.transform(), {0, -50}, {170, 40}, 30);
    card->ItemNameText = Label("ItemNameText", root.transform(), {0, -85}, {170, 34}, 24);
    // The milestone flag changes nothing but this object's name; layout and parts are the same for
    // both kinds of card.
    engine::Image* claim =
        ui::Panel(milestone ? "FinalClaimButton" : "ClaimButton", root.transform(), {0, -125},
                  {150, 44}, {0.3f, 0.6f, 0.25f, 1});
    auto* claimPress = claim->gameObject()->AddComponent<Quorvale::UI::UIButton>();
    claimPress->rect = claim->GetComponent<engine::RectTransform>();
    card->Buttons.emplace_back(claimPress);
    Label("Label", claim->transform(), {0, 0}, {150, 44}, 26, "CLAIM");
    // The claim mark, the cross and the glow start hidden, so a fresh card shows no state until
    // one is set through the references kept on it.
    claim->gameObject()->SetActive(false);
    card->ClaimButton = claim->gameObject();
    engine::Image* cross =
        ui::Panel("Cross", root.transform(), {0, 40}, {120, 120}, {0.8f, 0.15f, 0.1f, 0.6f});
    cross->SetRaycastTarget(false);
    cross->gameObject()->SetActive(false);
    card->Cross = cross;
    // The glow starts with zero alpha as well as inactive, so activating it is not enough to make
    // it visible: its alpha has to be raised too.
    engine::Image* glow =
        ui::Panel("Glow", root.transform(), {0, 0}, {kCardStep, 300}, {1, 1, 1, 0});
    glow->SetRaycastTarget(false);
    glow->gameObject()->SetActive(false);
    card->Glow = glow;
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(
        engine::Resources::Load<engine::AnimatorController>("anim/DailyRewardCard"));
    card->Animator = animator;
}

Quorvale::UI::UIButton* Button(const char* name, engine::Transform* parent, engine::Vector2 at,
                               engine::Vector2 size, const char* label, engine::Color colour) {
    return ui::LabelledButton(name, parent, at, size, label, colour, 36);
}

// Makes an empty menu page and records it. The id serves as both the object's name and the menu's
// id. The page is inactive before its first component is added, so what callers put on it
// afterwards stays dormant until the menu is shown.
GameObject* Menu(Quorvale::UI::MenuManager& menus, engine::Transform* canvas, const char* id,
                 engine::Vector2 size) {
    GameObject* menu = ui::Box(id, canvas, {0, 0}, size);
    menu->SetActive(false);
    menu->AddComponent<engine::Image>()->SetColor({0.06f, 0.1f, 0.16f, 0.95f});
    ui::AddMenu(menus, menu, id);
    return menu;
}

void CloseOnClick(Quorvale::UI::UIButton* button) {
    button->onClick.AddListener(button, [] {
        // The manager is looked up at the click, not captured when the button is built, so a click
        // without a manager does nothing.
        if (auto* m = Quorvale::UI::MenuManager::Instance()) m->CloseCurrentMenu(false);
    });
}

// Only the plain day card needs a template, since the row repeats it; the milestone card is built
// once, directly, in Place.
const engine::RegisterTemplate kCardTemplate(DailyRewards::kCard,
                                             [](GameObject& root) { Card(root, false); });

using Quorvale::GamerServices::DailyReward::RewardModel;
using Quorvale::GamerServices::DailyReward::RewardType;

// The older design's seven days: gold and gems, and a ship on the last day.
std::vector<RewardModel> OlderRewards() {
    // Seven entries, to match the seven cards that OlderSet creates; change the two together.
    return {
        {"Gold", 100, "", RewardType::Gold},
        {"Gold", 200, "", RewardType::Gold},
        {"Gems", 5, "", RewardType::Gems},
        {"Gold", 400, "", RewardType::Gold},
        {"Gems", 10, "", RewardType::Gems},
        {"Gold", 800, "", RewardType::Gold},
        {"Grimjaw", 1, "Grimjaw", RewardType::Ship1},
    };
}

void OlderCard(GameObject& root, Quorvale::UI::DailyCard& card, int day) {
    // The three faces have the same size and place and all start active here, so the card has to
    // leave just one of them showing.
    auto look = [&](const char* name, engine::Color colour) {
        engine::Image* face = ui::Panel(name, root.transform(), {0, 0}, {170, 260}, colour);
        face->SetRaycastTarget(false);
        return face->gameObject();
    };
    card.LockedCard = look("Locked", {0.2f, 0.2f, 0.22f, 1});
    card.UnlockedCard = look("Unlocked", {0.18f, 0.3f, 0.18f, 1});
    GameObject* current = look("Current", {0.5f, 0.38f, 0.12f, 1});
    card.CurrentCard = current;
    // The button is a child of the "Current" face, so it appears and disappears with it and cannot
    // be pressed on a locked or collected day.
    card.CurrentButton = Button("Collect", current->transform(), {0, -95}, {150, 50}, "COLLECT",
                                {0.3f, 0.6f, 0.25f, 1});
    // Each text pairs a pattern with the label that shows it. The tokens in braces are plain
    // strings that the compiler does not check, so their spelling must stay in step with
    // DailyCard. The labels are made after the faces and therefore lie over them.
    card.CardExpression = {
        {"{Localise} {CardNumber}", Label("DayText", root.transform(), {0, 100}, {170, 40}, 28)},
        {"{Titel}", Label("TitleText", root.transform(), {0, 20}, {170, 40}, 28)},
        {"{Ammount}", Label("AmountText", root.transform(), {0, -30}, {170, 40}, 30)},
    };
    card.CloseMenu = DailyRewards::kOlderMenu;
    card.CardNumber = day;
}

// The set on its root: the view first, so that the mediator finds it when it is created.
void OlderSet(GameObject& root, bool cards) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({1400, 320});
    if (cards) {
        auto* view = root.AddComponent<Quorvale::GamerServices::DailyReward::DailyRewardUI>();
        for (int i = 0; i < 7; ++i) {
            const std::string name = "OlderDay" + std::to_string(i + 1);
            // Steps of 190 centre the row on its root: day 1 is at -570, day 4 at 0 and day 7 at
            // 570. With cards 170 wide, the outer edges are at 655, inside the root's half width
            // of 700.
            GameObject* go = ui::Box(name.c_str(), root.transform(),
                                     {-570.0f + 190.0f * static_cast<float>(i), 0}, {170, 260});
            auto* card = go->AddComponent<Quorvale::UI::DailyCard>();
            // Days count from 1 while the loop counts from 0.
            OlderCard(*go, *card, i + 1);
            view->dailyCards.emplace_back(card);
        }
    } else {
        // This form has no cards; it carries only the name of the menu that holds them.
        root.AddComponent<Quorvale::GamerServices::DailyReward::DailyRewardMessage>()->RewardMenu =
            DailyRewards::kOlderMenu;
    }
    auto* mediator = root.AddComponent<Quorvale::GamerServices::DailyReward::DailyRewardMediator>();
    // Both forms get the same rewards and the same reset rules, so they agree on the track
    // whichever one is created.
    mediator->Rewards = OlderRewards();
    mediator->ResetAfterAbscence = true;
    mediator->ResetAfterMaxDays = true;
}

const engine::RegisterTemplate kOlderCards(DailyRewards::kOlderCards,
                                           [](GameObject& root) { OlderSet(root, true); });
const engine::RegisterTemplate kOlderMessage(DailyRewards::kOlderMessage,
                                             [](GameObject& root) { OlderSet(root, false); });

}  // namespace

void DailyRewards::Place(Quorvale::UI::MenuManager& menus, engine::Transform* canvas) {
    // Comes before the load, so that the reward kinds are registered by the time the asset is
    // read.
    Quorvale::DailyReward::RegisterDailyRewardKinds();
    auto data = engine::Resources::Load<Quorvale::DailyReward::DailyRewardsData>(kData);
    // A missing asset is logged and the building goes on, so the menu and its record exist either
    // way, with the screen's data left empty.
    if (!data) engine::Log::Error(std::string("The daily rewards asset is missing: ") + kData);

    GameObject* menu =
        ui::Box(kMenu, canvas, {0, 0}, {BattleCanvas::kWidth, BattleCanvas::kHeight});
    menu->SetActive(false);
    // Created before the menu's other children, so it lies behind them.
    engine::Image* background =
        ui::Panel("Background", menu->transform(), {0, 0},
                  {BattleCanvas::kWidth, BattleCanvas::kHeight}, {0.05f, 0.08f, 0.15f, 0.92f});
    auto* screen = menu->AddComponent<Quorvale::DailyReward::DailyRewardsUI>();
    screen->DailyRewardsData = data;
    screen->BackGroundImage = background;
    screen->PremiumColor = {0.08f, 0.06f, 0.16f, 0.94f};
    // Must equal the Id of the record pushed below, as both name the same menu.
    screen->DailyRewardMenuName = kMenu;
    Label("Title", menu->transform(), {0, 420}, {900, 80}, 56, "DAILY REWARDS");

    // The row of day cards, scrolled by drags forwarded from the cards.
    // The day in focus stands in the middle of the row; the days beyond the row's ends are cut
    // at its sides, clear of the milestone card beside it (the view is taller than the row so
    // that nothing of a card is cut above or below).
    GameObject* view = ui::Box("DailyRewardsScroll", menu->transform(), {-180, 40}, {1080, 700});
    auto* scroll = ui::ForwardedRow(*view, {1080, 320});
    view->AddComponent<engine::RectMask2D>();
    auto* cards = view->AddComponent<Quorvale::DailyReward::DailyRewardsScroll>();
    // The same constant sets the card's layout width. If the two differed, the scroll's idea of
    // where a day lies would drift further from the real card with each day.
    cards->ElementSize = kCardStep;
    cards->CardTemplate = engine::Templates::Find(kCard);
    cards->_customScrollRect = scroll;
    screen->DailyRewardsScroll = cards;

    // The milestone card and the days to go until it.
    GameObject* final = ui::Box("FinalCollectButton", menu->transform(), {640, 40}, {0, 0});
    Card(*final, true);
    final->GetComponent<engine::RectTransform>()->SetAnchoredPosition({640, 40});
    screen->FinalCollectButton = final->GetComponent<DailyRewardsScrollItem>();
    GameObject* countDown =
        ui::Box("DaysCountDownObject", menu->transform(), {640, -170}, {300, 50});
    // The screen holds both the object and its label, so the whole count can be hidden as well as
    // its text changed.
    screen->DaysCountDownObject = countDown;
    screen->DaysCountDown = Label("DaysCountDown", countDown->transform(), {0, 0}, {300, 50}, 30);

    GameObject* close = ui::Box("DailyRewardsClose", menu->transform(), {0, -380}, {300, 90});
    close->AddComponent<engine::Image>()->SetColor({0.35f, 0.3f, 0.25f, 1.0f});
    auto* back = close->AddComponent<Quorvale::UI::UIButton>();
    back->rect = close->GetComponent<engine::RectTransform>();
    Label("Label", close->transform(), {0, 0}, {300, 90}, 40, "BACK");
    back->onClick.AddListener(close, [] {
        if (auto* m = Quorvale::UI::MenuManager::Instance()) m->CloseCurrentMenu(false);
    });

    // This menu fills its record by hand where the gift menus go through ui::AddMenu.
    auto record = std::make_shared<Quorvale::UI::MenuInfo>();
    record->Id = kMenu;
    record->Name = kMenu;
    record->MenuRect = menu;
    menus.Menus.push_back(record);

    // The opener: once per run, when a day's reward waits. The first explanation of the harbour
    // goes first: when it shows, the opener stands down for the rest of the run.
    GameObject* openerObject = GameObject::Create("DailyRewardInitialize", canvas);
    auto* opener = openerObject->AddComponent<Quorvale::DailyReward::DailyRewardInitialize>();
    opener->DailyRewardsUI = screen;
    // The listeners below capture this reference and not the raw pointer, because a tutorial page
    // may raise its event after the opener is gone; Get then gives null and the event is ignored.
    const engine::Ref<Quorvale::DailyReward::DailyRewardInitialize> standDown(opener);
    // Passing true takes in inactive pages too. Only pages that exist at this moment are hooked,
    // so the tutorial has to be in the scene before Place is called.
    for (auto* pages : engine::Object::FindObjectsOfType<Quorvale::UI::TutorialUI>(true)) {
        pages->TutorialActive.AddListener(openerObject, [standDown](bool shown) {
            auto* o = standDown.Get();
            // The event also reports hiding, which must not stop the opener; one that is already
            // disabled is left alone.
            if (!shown || !o || !o->enabled()) return;
            o->StandDownForRun();
        });
    }
}

void DailyRewards::PlaceGifts(Quorvale::UI::MenuManager& menus, engine::Transform* canvas,
                              engine::Transform* main) {
    // The gift tree: a present a day, a video takes an hour off.
    GameObject* tree = Menu(menus, canvas, kGiftMenu, {900, 600});
    Label("Title", tree->transform(), {0, 230}, {800, 70}, 48, "GIFT TREE");
    auto* page = tree->AddComponent<ChristmasTreePage>();
    // The two groups share one place and are meant to take turns. The claim button sits in the
    // first, the countdown and the video in the second, so switching groups switches their
    // controls with them.
    GameObject* ready = ui::Box("GiftAvailableGroup", tree->transform(), {0, 40}, {800, 200});
    GameObject* waiting = ui::Box("GiftNotAvailableGroup", tree->transform(), {0, 40}, {800, 200});
    page->GiftAvailableGroup = ready;
    page->GiftNotAvailableGroup = waiting;
    page->ClaimGiftButton =
        Button("GiftClaim", ready->transform(), {0, 0}, {320, 100}, "OPEN", {0.3f, 0.6f, 0.25f, 1});
    page->CountdownTimerText =
        Label("CountdownTimerText", waiting->transform(), {0, 40}, {600, 60}, 44);
    page->AdSkipTimerButton = Button("GiftVideo", waiting->transform(), {0, -50}, {420, 90},
                                     "WATCH: -1 HOUR", {0.5f, 0.35f, 0.15f, 1});
    auto present = std::make_shared<ChestReward>();
    // The present is identified by this name alone; its contents are not set here.
    present->_name = "ChristmasPresent";
    page->GiftReward = present;
    CloseOnClick(Button("GiftClose", tree->transform(), {0, -230}, {300, 90}, "BACK",
                        {0.35f, 0.3f, 0.25f, 1}));
    // A MenuButton is added beside the UIButton on the same object, so the menu to open is given
    // as an id and no click listener is needed.
    auto* open =
        Button("GiftTreeButton", main, {-820, 200}, {240, 90}, "GIFTS", {0.2f, 0.45f, 0.25f, 1})
            ->gameObject()
            ->AddComponent<Quorvale::UI::MenuButton>();
    open->MenuId = kGiftMenu;

    // The one-time gem gift.
    GameObject* special = Menu(menus, canvas, kSpecialMenu, {800, 500});
    Label("Title", special->transform(), {0, 170}, {700, 70}, 44, "A GIFT FOR YOU");
    auto* gift = special->AddComponent<SpecialRewards>();
    gift->RewardAmount = Label("RewardAmount", special->transform(), {0, 40}, {400, 80}, 60);
    auto* claim = Button("SpecialRewardsClaim", special->transform(), {0, -150}, {320, 100},
                         "CLAIM", {0.3f, 0.6f, 0.25f, 1});
    gift->ClaimButton = claim->transform();
    const engine::Ref<SpecialRewards> giver(gift);
    claim->onClick.AddListener(claim, [giver] {
        // The gift is given before the menu closes. If the page no longer exists, nothing is given
        // but the menu still closes.
        if (auto* g = giver.Get()) g->GiveReward();
        if (auto* m = Quorvale::UI::MenuManager::Instance()) m->CloseCurrentMenu(false);
    });
}

}  // namespace content
