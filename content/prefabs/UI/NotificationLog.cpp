// The notification log beside the quest log: the row template, the panel with its pop-up and
// detail window, the what's-new detail page, the entries the log shows by itself (what's new,
// a newly available main or story quest) and the log button with its counter and glow.
#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/i18n/Localize.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/presentation/text/NotificationBase.h"
#include "game/presentation/text/NotificationGlowIcon.h"
#include "game/presentation/text/NotificationItem.h"
#include "game/presentation/text/NotificationLogUI.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/quests/LogUIWindow.h"
#include "game/quests/QuestLogUI.h"
#include "game/quests/ui/QuestCategoryData.h"

namespace {

using Quorvale::UI::NotificationBase;

using content::ui::Box;
using content::ui::TextBox;

// One row: the whole row folds or activates when pressed; the action button runs the action.
const engine::RegisterTemplate kRow("UI/NotificationRow", [](engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({560, 90});
    root.AddComponent<engine::Image>()->SetColor({0.15f, 0.12f, 0.08f, 0.9f});
    auto* row = root.AddComponent<Quorvale::UI::NotificationItem>();
    auto* press = root.AddComponent<Quorvale::UI::UIButton>();
    press->rect = rect;
    // The listener holds a bare pointer to the row, which sits on the same object as the button
    // that calls it. The action button further down does the same from a child object.
    press->onClick.AddListener([row] { row->OnButtonPress(); });

    row->NotificationIconImage =
        Box("Icon", root.transform(), {-230, 0}, {70, 70})->AddComponent<engine::Image>();
    row->NotificationTitleText = TextBox("Title", root.transform(), {0, 15}, {360, 40}, 24);
    row->Arrow = Box("Arrow", root.transform(), {250, 15}, {30, 30})->transform();
    row->Arrow->gameObject()->AddComponent<engine::Image>();
    engine::GameObject* badge = Box("New", root.transform(), {-265, 35}, {24, 24});
    badge->AddComponent<engine::Image>()->SetColor({0.9f, 0.2f, 0.1f, 1});
    row->newIcon = badge;
    // The text is a child of this box, so switching the box on or off takes its text along.
    engine::GameObject* foldOut = Box("FoldOut", root.transform(), {0, -30}, {520, 60});
    row->foldOutObject = foldOut;
    row->NotificationFoldOutText = TextBox("Text", foldOut->transform(), {0, 0}, {500, 56}, 20);

    // A sibling of the fold-out, not its child, so hiding the fold-out leaves this button alone.
    // It is made later and so lies over the fold-out where the two overlap.
    engine::GameObject* action = Box("Action", root.transform(), {200, -20}, {140, 44});
    action->AddComponent<engine::Image>()->SetColor({0.3f, 0.5f, 0.2f, 1});
    auto* button = action->AddComponent<Quorvale::UI::UIButton>();
    button->text = TextBox("Label", action->transform(), {0, 0}, {130, 40}, 20);
    button->onClick.AddListener([row] { row->ActivateNotification(); });
    row->Button = button;
});

// The what's-new entry's detail page.
const engine::RegisterTemplate kWhatsNew("UI/WhatsNewLog", [](engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({600, 400});
    engine::Text* text = TextBox("Text", root.transform(), {0, 0}, {560, 360}, 22);
    // The text gets no wording of its own here; the term on its object supplies it in the current
    // language.
    text->gameObject()->AddComponent<engine::Localize>()->SetTerm("Notifications/WhatsNew Detail");
});

// The quest log's categories, in the order the log needs: the story's at 0 ("Main Quest"), the
// main line's at 3 ("Side Quest").
std::vector<std::shared_ptr<QuestCategoryData>> Categories() {
    std::vector<std::shared_ptr<QuestCategoryData>> categories;
    // Takes the base pointer, so each subclass made below passes through the same steps. `key` is
    // a localisation key, not the text to show.
    const auto add = [&](std::shared_ptr<QuestCategoryData> category, QuestCategoryType type,
                         const char* key, engine::Color colour) {
        category->CategoryType = type;
        category->QuestCategoryLocalised = key;
        category->CategoryTextColor = colour;
        // Has to come last: the move leaves `category` empty, and the writes above would then go
        // through a null pointer.
        categories.push_back(std::move(category));
    };
    // The order of these calls is the index: main 0, governor 1, contracts 2, side 3, treasure 4.
    // Putting a new category before the side quests would push them from 3 to 4.
    add(std::make_shared<MainQuestsCategoryData>(), QuestCategoryType::MainQuests,
        "Quests/Category Main", {1.0f, 0.85f, 0.4f, 1});
    add(std::make_shared<GovernorQuestsCategoryData>(), QuestCategoryType::GovernorQuests,
        "Quests/Category Governor", {0.7f, 0.85f, 1.0f, 1});
    add(std::make_shared<ContractQuestCategory>(), QuestCategoryType::ContractQuests,
        "Quests/Category Contracts", {0.9f, 0.9f, 0.85f, 1});
    add(std::make_shared<SideQuestsCategoryData>(), QuestCategoryType::SideQuests,
        "Quests/Category Side", {0.75f, 1.0f, 0.7f, 1});
    // Uses the base class itself, with no subclass of its own. New categories can follow it
    // without moving 0 or 3.
    add(std::make_shared<QuestCategoryData>(), QuestCategoryType::TreasureQuests,
        "Quests/Category Treasure", {1.0f, 0.75f, 0.5f, 1});
    return categories;
}

// The quest log (opened by its button) with the notification log's rows beside it, the pop-up
// and the detail window, which shows the accept panels of a waiting main or story quest.
const engine::RegisterTemplate kLog("UI/NotificationLog", [](engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    // Anchors on opposite corners with a zero size delta make the root exactly as large as its
    // parent, whatever the screen's size.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    // Made first because the closing button's listener below captures it.
    auto* questLog = root.AddComponent<Quorvale::UI::QuestLogUI>();
    // Behind the open log: a tap outside it closes it.
    engine::GameObject* outside = Box("QuestLogClose", root.transform(), {0, 0}, {1920, 1080});
    // This object is made before the panels, so as the earlier sibling it is drawn under them, and
    // taps on the panels reach them first.
    outside->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.35f});
    auto* closing = outside->AddComponent<Quorvale::UI::UIButton>();
    closing->rect = outside->GetComponent<engine::RectTransform>();
    closing->onClick.AddListener([questLog] { questLog->Close(); });
    // The log starts closed: this backdrop and the panels below are both switched off, and the
    // quest log is given both so that it can switch them together.
    outside->SetActive(false);
    questLog->ClosePanel = outside;
    // Holds the quest panel on the left and the notification list on the right, so one switch
    // shows or hides both. Measured from the centre, the first spans -620 to -20 and the second 30
    // to 610, within the 1240 units.
    engine::GameObject* panels = Box("QuestLogPanel", root.transform(), {0, 0}, {1240, 760});
    panels->SetActive(false);
    questLog->Panel = panels;
    engine::GameObject* questPanel = Box("QuestPanel", panels->transform(), {-320, 0}, {600, 740});
    questPanel->AddComponent<engine::Image>()->SetColor({0.1f, 0.08f, 0.05f, 0.9f});
    engine::Text* title = TextBox("Title", questPanel->transform(), {0, 335}, {560, 56}, 32);
    title->gameObject()->AddComponent<engine::Localize>()->SetTerm("Quests/Quest Log");
    engine::GameObject* categories =
        Box("QuestCategories", questPanel->transform(), {0, 290}, {560, 10});
    auto* categoriesRect = categories->GetComponent<engine::RectTransform>();
    // With the pivot on the top edge, the height set by the fitter grows downwards only. A centred
    // pivot would send half of the growth up over the title.
    categoriesRect->SetPivot({0.5f, 1.0f});
    auto* stack = categories->AddComponent<engine::VerticalLayoutGroup>();
    stack->SetSpacing(6);
    // The headers size themselves to their open rows.
    stack->SetChildControlHeight(false);
    stack->SetChildForceExpandHeight(false);
    questLog->CategoryLayoutGroup = stack;
    // The layout group works out the height its headers need and the fitter applies it, so the 10
    // units given above are just a starting value. The width stays at 560, as only the vertical
    // fit is set.
    auto* fitter = categories->AddComponent<engine::ContentSizeFitter>();
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    questLog->CategorySizeFitter = fitter;
    questLog->QuestCategoryParent = categories->transform();
    questLog->QuestContent =
        Box("QuestContent", questPanel->transform(), {0, 0}, {0, 0})->transform();
    questLog->MainQuestParentRect =
        Box("MainQuestParent", questPanel->transform(), {0, 0}, {0, 0})->transform();
    // Each call makes new category objects, so two logs built from this template would not share
    // them.
    questLog->QuestCategories = Categories();
    questLog->QuestCategoryPrefab = engine::Templates::Find("UI/QuestCategoryHeader");
    questLog->QuestUIPrefab = engine::Templates::Find("UI/QuestRow");
    engine::Text* none = TextBox("NoQuests", questPanel->transform(), {0, -220}, {560, 50}, 24);
    none->gameObject()->AddComponent<engine::Localize>()->SetTerm("Quests/No Quests");
    // The log gets the whole object here, to show or hide a line whose wording is fixed by its
    // term. The level line below is handed over as a text instead, without a term.
    questLog->NoQuestsText = none->gameObject();
    questLog->ReachLevelMainQuestText =
        TextBox("ReachLevel", questPanel->transform(), {0, -320}, {560, 50}, 24);

    auto* log = root.AddComponent<Quorvale::UI::NotificationLogUI>();
    // Lies under `panels`, so the notifications open and close with the quest log although a
    // different component fills them.
    engine::GameObject* list = Box("NotificationList", panels->transform(), {320, 0}, {580, 700});
    auto* layout = list->AddComponent<engine::VerticalLayoutGroup>();
    // At their built height of 90, seven rows with six gaps of 8 take 678 of the list's 700 units.
    layout->SetSpacing(8);
    // The rows keep their own height (they have no preferred height to be given).
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandHeight(false);
    log->NotificationList = list->transform();
    // The name must match the registration of the row at the top of this file.
    log->NotificationItemTemplate = engine::Templates::Find("UI/NotificationRow");

    // A child of the root and not of `panels`, so it can appear while the log is closed.
    engine::GameObject* popUp = Box("PopUp", root.transform(), {0, 300}, {520, 100});
    popUp->AddComponent<engine::Image>()->SetColor({0.2f, 0.16f, 0.1f, 0.95f});
    auto* group = popUp->AddComponent<engine::CanvasGroup>();
    // Hidden through the group while the object stays active. Alpha 0 alone would still let the
    // unseen pop-up catch taps, hence the two switches below; showing it means turning all three
    // back.
    group->SetAlpha(0);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    log->PopUp = group;
    TextBox("Text", popUp->transform(), {40, 0}, {400, 80}, 24);
    log->PopUpIcon =
        Box("Icon", popUp->transform(), {-200, 0}, {80, 80})->AddComponent<engine::Image>();
    auto* popUpButton = popUp->AddComponent<Quorvale::UI::UIButton>();
    popUpButton->onClick.AddListener([log] { log->OnPopUpClick(); });
    log->PopUpButton = popUpButton;

    // Has the quest panel's centre and width and is made after it, so the open window covers the
    // quests and leaves the notification list in view.
    engine::GameObject* windowObject = Box("LogWindow", root.transform(), {-320, 0}, {600, 700});
    windowObject->AddComponent<engine::Image>()->SetColor({0.12f, 0.1f, 0.07f, 0.95f});
    auto* window = windowObject->AddComponent<Quorvale::UI::LogUIWindow>();
    window->Title = TextBox("Title", windowObject->transform(), {0, 310}, {560, 60}, 28);
    // Reaches from -330 to 270, which leaves 10 units below the title, whose lower edge is at 280.
    window->Content = Box("Content", windowObject->transform(), {0, -30}, {580, 600})->transform();
    auto* windowGroup = windowObject->AddComponent<engine::CanvasGroup>();
    // Hidden in the same way as the pop-up: active, but unseen and deaf to taps.
    windowGroup->SetAlpha(0);
    windowGroup->SetInteractable(false);
    windowGroup->SetBlocksRaycasts(false);
    window->Group = windowGroup;
    log->logWindow = window;
    // These are templates, not built panels. The main and story entries below name the same two,
    // so a renamed template has to change in both places.
    window->MainQuestFrame = engine::Templates::Find("UI/MainQuestAccept");
    window->StoryQuestFrame = engine::Templates::Find("UI/StoryQuestAccept");
    // Both logs hold this one window, so they share a single detail view.
    questLog->logWindow = window;

    // The page is the template registered above. Of the three entries, this one alone passes a
    // non-empty fifth argument.
    log->UpdateLogBase = std::make_shared<NotificationBase>(
        "Notifications/WhatsNew", "", nullptr, nullptr, "Notifications/Open",
        engine::Templates::Find("UI/WhatsNewLog"));
    log->MainQuestLogBase =
        std::make_shared<NotificationBase>("Notifications/NewMainQuest", "", nullptr, nullptr, "",
                                           engine::Templates::Find("UI/MainQuestAccept"));
    log->StoryQuestLogBase =
        std::make_shared<NotificationBase>("Notifications/NewStoryQuest", "", nullptr, nullptr, "",
                                           engine::Templates::Find("UI/StoryQuestAccept"));
});

// The button that opens the log, with the count of new rows and the glow of each pop-up.
const engine::RegisterTemplate kButton("UI/NotificationButton", [](engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({100, 100});
    root.AddComponent<engine::Image>();
    root.AddComponent<Quorvale::UI::UIButton>()->rect = rect;
    auto* icon = root.AddComponent<Quorvale::UI::NotificationGlowIcon>();
    // At 140 units against the button's 100, the glow stands out by 20 on each side. It is made
    // before the indicator, so it stays beneath the count.
    engine::GameObject* glow = Box("Glow", root.transform(), {0, 0}, {140, 140});
    glow->AddComponent<engine::Image>()->SetColor({1, 0.85f, 0.3f, 1});
    icon->Glow = glow->transform();
    // The count is a child of this badge and disappears with it. The badge spans 22 to 58 on both
    // axes, 8 units past the button's corner.
    engine::GameObject* indicator = Box("Indicator", root.transform(), {40, 40}, {36, 36});
    indicator->AddComponent<engine::Image>()->SetColor({0.9f, 0.2f, 0.1f, 1});
    icon->NotificationIndicator = indicator;
    icon->NotificationCountText = TextBox("Count", indicator->transform(), {0, 0}, {34, 34}, 20);
});

}  // namespace
