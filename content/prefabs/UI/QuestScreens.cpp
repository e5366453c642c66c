// The quest screens: the quest row, the quest log's category header, the harbour's quest board
// page (the contracts on offer, the active quests to claim, the daily contracts) with its locked
// place, and a settlement's quest board page.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/prefabs/UI/AchievementPages.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/i18n/Localize.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/hub/menus/HubMenuBase.h"
#include "game/hub/menus/LockedItem.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/presentation/widgets/UISwitchMenu.h"
#include "game/quests/givers/ActiveQuests.h"
#include "game/quests/givers/QuestGiver.h"
#include "game/quests/governor/governorpage/GovernorNotificationUI.h"
#include "game/quests/governor/governorpage/SettlementQuestsUI.h"
#include "game/quests/tutorial/steptutorial/TutorialEventTracker.h"
#include "game/quests/ui/QuestLogQuestCategory.h"
#include "game/quests/ui/QuestObjectiveUI.h"

namespace {

using content::ui::Box;
using content::ui::Panel;
using content::ui::TextBox;
using Quorvale::UI::UIButton;

// Builds the quest row, the log's category header, the locked place and the two quest boards.
// Small helpers make buttons, fixed heights and stacks; `Board` lays out one page of places and
// `QuestBoard` joins such pages to tabs in a switcher. Both board templates call `QuestBoard`
// first and then append their own pages. Throughout, the switcher's list of pages and its list of
// tab buttons grow together, because the same index in both makes a pair.
UIButton* Button(const char* name, engine::Transform* parent, engine::Vector2 at,
                 engine::Vector2 size, const char* key, engine::Color colour) {
    engine::Image* back = Panel(name, parent, at, size, colour);
    auto* button = back->gameObject()->AddComponent<UIButton>();
    button->rect = back->GetComponent<engine::RectTransform>();
    engine::Text* label = TextBox("Label", back->transform(), {0, 0}, size, 22);
    label->SetRaycastTarget(false);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->gameObject()->AddComponent<engine::Localize>()->SetTerm(key);
    button->SetTextComponent(label);
    return button;
}

// Gives the object a preferred height for a parent stack to read; the stack controls its
// children's heights, so the size from the rectangle alone would not hold there.
void Height(engine::GameObject* go, float height) {
    go->AddComponent<engine::LayoutElement>()->SetPreferredHeight(height);
}

// Children get their preferred heights and do not stretch to share spare room. An empty category
// header shows the sum: its inner stack is 2 + 4 + 2 = 8 high, and the header is 64 for the bar, 4
// spacing and those 8, so 76 in all.
engine::VerticalLayoutGroup* Stack(engine::GameObject* go, float spacing) {
    auto* layout = go->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandHeight(false);
    return layout;
}

// One quest: icons, objective, place, progress, reward; accept (with its confirmation), claim,
// turn-in and abandon (with its confirmation).
const engine::RegisterTemplate kRow("UI/QuestRow", [](engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({540, 130});
    root.AddComponent<engine::Image>()->SetColor({0.2f, 0.16f, 0.1f, 0.95f});
    // Repeats the rectangle's height, so a row is as tall inside a stack as it is in a place of
    // the board.
    Height(&root, 130);
    // The row is off while it is wired, and nothing in this builder switches it on again.
    root.SetActive(false);
    auto* row = root.AddComponent<QuestObjectiveUI>();
    engine::Transform* at = root.transform();
    engine::GameObject* display = Box("QuestDisplay", at, {0, 0}, {540, 130});
    // Holds the icons, the texts and the progress bar. Rewards, timer and buttons are its
    // siblings, so hiding the display leaves them as they are.
    row->questDisplay = display;
    row->questIcon =
        Panel("QuestIcon", display->transform(), {-235, 25}, {50, 50}, {0.6f, 0.5f, 0.3f, 1});
    row->objectiveIcon =
        Panel("ObjectiveIcon", display->transform(), {-235, -30}, {50, 50}, {0.5f, 0.3f, 0.3f, 1});
    row->questObjectiveText = TextBox("Objective", display->transform(), {-20, 35}, {360, 50}, 20);
    row->settlementText = TextBox("Location", display->transform(), {-20, 5}, {360, 30}, 18);
    row->questProgressText = TextBox("Progress", display->transform(), {150, -20}, {100, 30}, 20);
    engine::GameObject* bar = Box("ProgressBar", display->transform(), {-60, -20}, {300, 16});
    bar->AddComponent<engine::Image>()->SetColor({0.1f, 0.1f, 0.1f, 1});
    // The group is the dark bar with the fill inside it, so the progress can be hidden as a whole;
    // how far it has got is shown by the fill image alone.
    row->questProgressBarGroup = bar;
    engine::Image* fill =
        Panel("Fill", bar->transform(), {0, 0}, {300, 16}, {0.9f, 0.75f, 0.3f, 1});
    // A filled image is cut off by its fill amount and keeps its rectangle: at 0.4, 120 of the 300
    // units are drawn.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    row->questProgressBar = fill;
    engine::GameObject* rewards = Box("Rewards", at, {200, 35}, {120, 50});
    row->questRewardsDisplay = rewards;
    row->questClaimBackGround =
        Panel("RewardBack", rewards->transform(), {0, 0}, {120, 50}, {0.35f, 0.28f, 0.12f, 1})
            ->gameObject();
    row->rewardIcon =
        Panel("RewardIcon", rewards->transform(), {-35, 0}, {40, 40}, {0.9f, 0.8f, 0.3f, 1});
    row->rewardAmountText = TextBox("Reward", rewards->transform(), {20, 0}, {80, 40}, 20);
    engine::GameObject* wait = Box("WaitTimer", at, {0, 0}, {540, 130});
    row->timerDisplay = TextBox("Timer", wait->transform(), {0, 0}, {400, 50}, 24);
    row->timerDisplay->gameObject()->AddComponent<engine::Localize>()->SetTerm(
        "Quests/Daily Waiting");
    // The timer covers the same area as the quest display, so it starts hidden.
    wait->SetActive(false);
    row->questWaitTimer = wait;

    UIButton* accept =
        Button("QuestAccept", at, {200, -35}, {120, 44}, "Quests/Accept", {0.3f, 0.5f, 0.2f, 1});
    // Accept, claim, turn-in and the two "full" messages all sit at {200, -35}. Each is built
    // hidden, so a fresh row shows none of them, and whoever switches one on has to keep the
    // others off.
    accept->gameObject()->SetActive(false);
    row->acceptQuestButton = accept;
    engine::GameObject* confirm =
        Panel("AcceptPanel", at, {0, 0}, {540, 130}, {0.1f, 0.15f, 0.1f, 0.97f})->gameObject();
    // Accepting takes two steps: the small button is only handed to the row, while the confirm
    // button here calls AcceptQuest and the cancel button just hides the panel. The handlers hold
    // plain pointers to the row's component and to the buttons' own parent, which belong to the
    // same row as the buttons.
    Button("QuestAcceptConfirm", confirm->transform(), {120, 0}, {200, 60}, "Quests/Accept",
           {0.3f, 0.5f, 0.2f, 1})
        ->onClick.AddListener([row] { row->AcceptQuest(); });
    Button("QuestAcceptCancel", confirm->transform(), {-120, 0}, {200, 60}, "Tutorial/Close",
           {0.35f, 0.3f, 0.25f, 1})
        ->onClick.AddListener([confirm] { confirm->SetActive(false); });
    confirm->SetActive(false);
    row->acceptQuestPanel = confirm;

    UIButton* claim = Button("QuestClaim", at, {200, -35}, {120, 44}, "Quests/Claim reward",
                             {0.6f, 0.45f, 0.1f, 1});
    claim->onClick.AddListener([row] { row->Claim(); });
    claim->gameObject()->SetActive(false);
    row->questCompleteUI.emplace_back(claim->gameObject());
    UIButton* turnIn = Button("QuestTurnIn", at, {200, -35}, {120, 44}, "Quests/Claim reward",
                              {0.6f, 0.45f, 0.1f, 1});
    // Turn-in and claim run the same Claim(). They differ in how the row finds them: claim is an
    // entry in the list questCompleteUI, turn-in has a field of its own.
    turnIn->onClick.AddListener([row] { row->Claim(); });
    turnIn->gameObject()->SetActive(false);
    row->TurnInButton = turnIn;
    engine::Text* full = TextBox("InventoryFull", at, {200, -35}, {140, 44}, 18);
    full->gameObject()->AddComponent<engine::Localize>()->SetTerm("Quests/Inventory full");
    full->gameObject()->SetActive(false);
    row->inventoryFullUI.emplace_back(full->gameObject());
    engine::Text* logFull = TextBox("QuestLogFull", at, {200, -35}, {140, 44}, 18);
    logFull->gameObject()->AddComponent<engine::Localize>()->SetTerm("Quests/QuestLog_full");
    logFull->gameObject()->SetActive(false);
    row->questLogFull = logFull->gameObject();

    UIButton* abandon = Button("QuestAbandon", at, {250, 50}, {36, 36}, "Quests/Abandon mark",
                               {0.5f, 0.15f, 0.1f, 1});
    row->abandonQuestButton = abandon;
    // Unlike the accept panel, this one gets no handlers here. The row receives the opening,
    // confirming and cancelling buttons as fields, together with the panel.
    engine::GameObject* sure =
        Panel("AbandonPanel", at, {0, 0}, {540, 130}, {0.2f, 0.05f, 0.05f, 0.97f})->gameObject();
    row->confirmAbandonButton = Button("QuestAbandonConfirm", sure->transform(), {120, 0},
                                       {200, 60}, "Quests/Abandon", {0.5f, 0.15f, 0.1f, 1});
    row->cancelAbandonButton = Button("QuestAbandonCancel", sure->transform(), {-120, 0}, {200, 60},
                                      "Tutorial/Close", {0.35f, 0.3f, 0.25f, 1});
    sure->SetActive(false);
    row->abandonQuestPanel = sure;
    // Lies exactly over the objective icon, with the same centre and size, and takes its place
    // when it is switched on.
    row->questObjectiveButton =
        Button("QuestGoTo", at, {-235, -30}, {50, 50}, "Quests/GoTo mark", {0.2f, 0.3f, 0.5f, 1});
    row->questObjectiveButton->gameObject()->SetActive(false);
});

// A header of the quest log: the bar (name, icon, count, arrow) and its rows between a first
// and a last spacer.
const engine::RegisterTemplate kHeader("UI/QuestCategoryHeader", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({560, 70});
    auto* header = root.AddComponent<QuestLogQuestCategory>();
    header->QuestLayoutGroup = Stack(&root, 4);
    // Sets the header's height to what its stack asks for, so the header grows and shrinks with
    // its rows; the 70 given above is only a starting value.
    root.AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    engine::Image* bar =
        Panel("CategoryBar", root.transform(), {0, 0}, {560, 64}, {0.3f, 0.22f, 0.12f, 1});
    Height(bar->gameObject(), 64);
    // The whole bar is the button. Icon, name, count plate and arrow take no raycasts, so a press
    // on them still toggles the category.
    auto* press = bar->gameObject()->AddComponent<UIButton>();
    press->rect = bar->GetComponent<engine::RectTransform>();
    press->onClick.AddListener([header] { header->ToggleClicked(); });
    header->Icon = Panel("Icon", bar->transform(), {-245, 0}, {48, 48}, {0.8f, 0.7f, 0.4f, 1});
    header->Icon->SetRaycastTarget(false);
    header->NameText = TextBox("Name", bar->transform(), {-40, 0}, {340, 50}, 26);
    header->NameText->SetRaycastTarget(false);
    // No term is set here; the header keeps the component so that the name can be given per
    // category.
    header->LocalisedName = header->NameText->gameObject()->AddComponent<engine::Localize>();
    engine::Image* count =
        Panel("Count", bar->transform(), {180, 0}, {44, 44}, {0.7f, 0.2f, 0.1f, 1});
    count->SetRaycastTarget(false);
    header->TotalQuestCountObj = count->gameObject();
    header->TotalQuestCount = TextBox("Number", count->transform(), {0, 0}, {40, 40}, 22);
    header->TotalQuestCount->SetAlignment(engine::TextAnchor::MiddleCenter);
    engine::Image* arrow =
        Panel("Arrow", bar->transform(), {245, 0}, {30, 30}, {0.9f, 0.85f, 0.6f, 1});
    arrow->SetRaycastTarget(false);
    header->ArrowImage = arrow->transform();
    engine::GameObject* rows = Box("Quests", root.transform(), {0, 0}, {560, 10});
    Stack(rows, 4);
    // Replaces the starting height of 10 with the sum of the rows, their spacing and the two
    // spacers.
    rows->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    // Both spacers exist before any row does, so a new row has to be inserted ahead of "Bottom" to
    // stay between them.
    Height(Box("Top", rows->transform(), {0, 0}, {560, 2}), 2);
    Height(Box("Bottom", rows->transform(), {0, 0}, {560, 2}), 2);
    header->QuestsParentTransform = rows->transform();
});

// A place of the harbour's board that opens with a higher tier.
const engine::RegisterTemplate kLocked("UI/LockedQuest", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({500, 130});
    root.AddComponent<engine::Image>()->SetColor({0.15f, 0.15f, 0.15f, 0.9f});
    root.AddComponent<Quorvale::Hub::LockedItem>();
    engine::Text* level = TextBox("Level", root.transform(), {0, 0}, {460, 60}, 28);
    level->SetAlignment(engine::TextAnchor::MiddleCenter);
});

// Six places in two columns.
template <class Page>
Page* Board(engine::GameObject& root, const char* name) {
    // `Page` must offer questObject, questHolder and Containers, as the pages used below do.
    engine::GameObject* go = Box(name, root.transform(), {0, -40}, {1100, 520});
    auto* page = go->AddComponent<Page>();
    // Looked up when the board is built, so the row's template has to be registered by then.
    page->questObject = engine::Templates::Find("UI/QuestRow");
    engine::GameObject* holder = Box("Quests", go->transform(), {0, 0}, {1100, 520});
    page->questHolder = holder->transform();
    for (int i = 0; i < Quorvale::Quests::QuestPage::kSlots; ++i) {
        // Even indices go left and odd ones right, and the whole-number i / 2 gives the line.
        // Place 0 is at (-280, 170), place 1 at (280, 170) and place 5 at (280, -130). Rows are
        // 540 by 130, so steps of 560 and 150 leave a gap of 20 both ways.
        const engine::Vector2 at{i % 2 == 0 ? -280.0f : 280.0f, 170.0f - 150.0f * (i / 2)};
        // A place has no size of its own: it is a point on which a row of fixed size is centred.
        page->Containers[static_cast<std::size_t>(i)] =
            Box("Place", go->transform(), at, {0, 0})->transform();
    }
    return page;
}

// The tab button of a quest board's page `tab`, in a row from the left.
UIButton* Tab(engine::GameObject& root, int tab, const char* name, const char* key) {
    // Tab 0 is centred at -440, tab 1 at -220 and tab 4 at 440. A tab is 200 wide, so the fifth
    // ends at 540, just inside the board's half width of 550; a sixth would lie outside it.
    return Button(name, root.transform(), {-440.0f + 220.0f * static_cast<float>(tab), 215},
                  {200, 54}, key, {0.45f, 0.32f, 0.15f, 1});
}

// A quest board page: the building's name and tier above its page switcher, the contracts on
// offer and the quests active at the building to claim, and with `daily` the daily contracts.
// Returns the switcher; further pages follow at the next tab.
Quorvale::UI::UISwitchMenu* QuestBoard(engine::GameObject& root, bool daily) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({1100, 620});
    root.AddComponent<engine::Image>()->SetColor({0.12f, 0.1f, 0.08f, 0.92f});
    // The board is still off when it is returned. Both templates add further pages in that state,
    // and neither switches the root on.
    root.SetActive(false);
    auto* menu = root.AddComponent<Quorvale::Hub::HubMenuBase>();
    menu->MenuName = TextBox("MenuName", root.transform(), {-300, 270}, {460, 60}, 40);
    menu->MenuLevel = TextBox("MenuLevel", root.transform(), {60, 270}, {160, 50}, 28);
    menu->MenuLevelNumber = TextBox("MenuLevelNumber", root.transform(), {160, 270}, {60, 50}, 28);
    auto* pages = root.AddComponent<Quorvale::UI::UISwitchMenu>();
    menu->UISwitchMenu = pages;

    // Kept under its own type because the locked place, the time text and the limit message below
    // are fields that the common page type need not have.
    auto* offers = Board<Quorvale::Quests::QuestGiver>(root, "ContractPage");
    offers->LockedQuestObject = engine::Templates::Find("UI/LockedQuest");
    engine::GameObject* limit = Box("QuestLimit", offers->transform(), {0, 0}, {800, 200});
    engine::Text* limitText = TextBox("Text", limit->transform(), {0, 40}, {780, 60}, 30);
    limitText->gameObject()->AddComponent<engine::Localize>()->SetTerm("Quests/Contract limit");
    offers->TimeDisplay = TextBox("Time", limit->transform(), {0, -30}, {780, 50}, 26);
    // The message lies on the contract page itself, so it appears only with that page, and it
    // starts hidden.
    limit->SetActive(false);
    offers->QuestLimitMessage = limit;
    // The order of this list is the order of the tabs: contracts 0, active 1 and, where wanted,
    // daily 2. The harbour's template relies on active being number 1.
    std::vector<std::tuple<Quorvale::Quests::QuestPage*, const char*, const char*>> shown{
        {offers, "ContractsTab", "Quests/Tab Contracts"},
        {Board<Quorvale::Quests::ActiveQuests>(root, "ActivePage"), "ActiveTab",
         "Quests/Tab Active"}};
    if (daily)
        shown.emplace_back(Board<Quorvale::Quests::DailyQuestPage>(root, "DailyPage"), "DailyTab",
                           "Quests/Tab Daily");
    // Each page starts hidden, and choosing the one to show is left to the switcher.
    for (auto [page, name, key] : shown) {
        page->gameObject()->SetActive(false);
        pages->Menus.emplace_back(page->gameObject()->GetComponent<engine::RectTransform>());
        // The count is read before the new button is added, so it is the index that button is
        // about to get: 0 for an empty list, then 1, and so on.
        pages->UIButtons.emplace_back(
            Tab(root, static_cast<int>(pages->UIButtons.size()), name, key));
    }
    return pages;
}

// The harbour's quest board: the contracts on offer, the active quests to claim, the daily
// contracts, the achievements of its levels and the daily achievement set, one page at a time.
const engine::RegisterTemplate kBoard("Hub/QuestBoardPage", [](engine::GameObject& root) {
    // Comes back with three pages, so the two achievement pages below become tabs 3 and 4 and fill
    // the row. The tag goes to the button at index 1, which has to remain the active quests' tab.
    Quorvale::UI::UISwitchMenu* pages = QuestBoard(root, true);
    // The tutorial's lesson on the active quests waits for this tab.
    pages->UIButtons[1]->gameObject()->SetTag(
        Quorvale::Tutorial::TutorialEventTracker::kActiveQuestsTag);
    // The board's achievements and the daily set (content/prefabs/UI/AchievementPages.cpp).
    for (auto [name, tabName, key, build] :
         {std::tuple{"AchievementPage", "AchievementsTab", "Achievements/Tab",
                     &content::ui::BuildAchievementPage},
          std::tuple{"DailyAchievementPage", "DailyAchievementsTab", "Achievements/Tab Daily",
                     &content::ui::BuildDailyAchievementPage}}) {
        engine::GameObject* page = Box(name, root.transform(), {0, -40}, {1100, 520});
        // The build function fills the box before the box's own switch goes off; the board above
        // it is off all along, so nothing shows meanwhile.
        build(*page);
        page->SetActive(false);
        pages->Menus.emplace_back(page->GetComponent<engine::RectTransform>());
        pages->UIButtons.emplace_back(
            Tab(root, static_cast<int>(pages->UIButtons.size()), tabName, key));
    }
});

// The governor's claim marker in the corner of the governor's tab: lit while the settlement's
// active governor quest can be claimed here. It sits on the board, which hands it the
// settlement's menu asset.
void GovernorMarker(engine::GameObject& root, UIButton* tab) {
    // Without a tab there is nothing to hang the icon on, so the board gets no marker component
    // either.
    if (!tab) return;
    // The component sits on the board and not on the icon: the icon is switched off most of the
    // time, and a component on an inactive object would not be updated.
    auto* marker = root.AddComponent<Quorvale::Quests::GovernorNotificationUI>();
    engine::Image* icon = Panel("GovernorClaimMarker", tab->transform(), {84, 12}, {28, 28},
                                {0.95f, 0.75f, 0.15f, 1});
    icon->SetRaycastTarget(false);
    icon->gameObject()->SetActive(false);
    marker->Icon = icon;
    marker->Button = tab;
}

// A settlement's quest board: the contracts its nation offers (six times the player's standing
// with it) and the quests that end there, to claim; then the governor's own quests and the
// settlement's market, whose prices follow the player's standing with the settlement's nation.
// Both are the pages the harbour and the governor use, made smaller to sit under the tabs.
const engine::RegisterTemplate kSettlementBoard(
    "Settlement/QuestBoardPage", [](engine::GameObject& root) {
        // Without the daily page two tabs are taken, so the governor's page becomes tab 2 at x = 0
        // and the market tab 3 at x = 220.
        Quorvale::UI::UISwitchMenu* pages = QuestBoard(root, false);
        for (auto [tabName, key, path, scale] :
             {std::tuple{"GovernorTab", "Settlement/Tab Governor", "Settlement/GovernorPage", 0.6f},
              std::tuple{"MarketTab", "Settlement/Tab Market", "Hub/MarketPage", 0.8f}}) {
            engine::GameObject* page =
                engine::Object::Instantiate(engine::Templates::Find(path), root.transform());
            // Skips the page and its tab together, which keeps the two lists in step. If the
            // governor's page were missing, the market would move up to tab 2 and leave no gap.
            if (!page) continue;
            // Scaling shrinks the page with its texts and buttons as one piece, so its inner
            // layout needs no second version for this board.
            page->transform()->SetLocalScale({scale, scale, 1.0f});
            page->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -64});
            page->SetActive(false);
            pages->Menus.emplace_back(page->GetComponent<engine::RectTransform>());
            pages->UIButtons.emplace_back(
                Tab(root, static_cast<int>(pages->UIButtons.size()), tabName, key));
            // Recognises the governor's page by its component, not by its place in the list, so
            // changing the order above does not move the marker. The last button is the one just
            // added for this page.
            if (page->GetComponent<Quorvale::Quests::SettlementQuestsUI>())
                GovernorMarker(root, pages->UIButtons.back().Get());
        }
    });

}  // namespace
