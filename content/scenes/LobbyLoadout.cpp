// The lobby's loadout pages (see LobbyLoadout.h). Every page returns to the shipyard with its
// BACK control; the shipyard returns to the lobby page.
#include "content/scenes/LobbyLoadout.h"

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/UI/UiParts.h"
#include "content/scenes/Upgrades.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/net/lobby/MenuPlayer.h"
#include "game/net/lobby/NetworkEquipmentUpgradeMenu.h"
#include "game/net/lobby/NetworkFlagsUI.h"
#include "game/net/lobby/NetworkSkillsUI.h"
#include "game/net/lobby/PlayerProfileUI.h"
#include "game/net/lobby/Shipyard.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"

namespace content {
namespace {

using engine::GameObject;
namespace net = Tindrel::Networking;

// Button colour for the pages here; ForgeParts brings its own controls and does not take it.
const engine::Color kButton{0.2f, 0.3f, 0.5f, 1.0f};
const engine::Color kMarker{0.9f, 0.75f, 0.2f, 1.0f};

Quorvale::UI::UIButton* Button(const char* name, engine::Transform* parent, engine::Vector2 at,
                               const char* label, engine::Vector2 size = {480, 120}) {
    return ui::LabelledButton(name, parent, at, size, label, kButton, 40);
}

// A full-screen page, hidden until its menu opens.
GameObject* Page(Quorvale::UI::MenuManager& menus, GameObject& canvas, const char* id,
                 const char* title) {
    // The page stays inactive from here until its menu opens. The builders below add their
    // components and fill the fields while it is hidden, so a component on a page wakes with its
    // references already set. The id serves as both the object's name and the menu's id, and the
    // strings given to Opens must match it exactly.
    GameObject* page =
        ui::Box(id, canvas.transform(), {0, 0}, {BattleCanvas::kWidth, BattleCanvas::kHeight});
    page->AddComponent<engine::Image>()->SetColor({0.04f, 0.09f, 0.15f, 0.85f});
    ui::Label("Title", page->transform(), {0, 420}, {1400, 120}, 72, title);
    page->SetActive(false);
    ui::AddMenu(menus, page, id);
    return page;
}

void Opens(Quorvale::UI::UIButton* button, GameObject* owner, const char* id) {
    // The manager is looked up at the click, not while building, so a link may name a page that is
    // built later. Without a manager the click does nothing. The lambda keeps the bare pointer
    // `id`, so callers must pass text that outlives the button, such as a string literal.
    button->onClick.AddListener(owner, [id] {
        if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->OpenMenu(id, true, true);
    });
}

// A selectable row: a button with a label and a marker on its left edge.
template <class Row>
Row* MakeRow(const char* name, engine::Transform* parent, engine::Vector2 at) {
    // The button is made with an empty label, which becomes the row's text below. Any type used as
    // Row needs the fields button, Label and Selected.
    auto* button = Button(name, parent, at, "", {640, 90});
    auto* row = button->gameObject()->AddComponent<Row>();
    row->button = engine::Ref<Quorvale::UI::UIButton>(button);
    row->Label =
        engine::Ref<engine::Text>(button->gameObject()->GetComponentInChildren<engine::Text>());
    // The row is 640 wide, so its left edge lies at -320; a marker 40 wide centred at -290 covers
    // -310 to -270 and stays 10 units inside.
    auto* marker = ui::Panel("Selected", button->transform(), {-290, 0}, {40, 60}, kMarker);
    // The marker takes no pointer hits, so a click on it still counts for the row's button.
    marker->SetRaycastTarget(false);
    marker->gameObject()->SetActive(false);
    row->Selected = engine::Ref<GameObject>(marker->gameObject());
    return row;
}

// Builds the carousel page on the canvas and its preview under `root`, outside the canvas, then
// joins the two through PreviewItem. Shipyard gets all its controls through its fields, so a
// control added here has no effect on it until a field refers to it.
void BuildShipyard(Quorvale::UI::MenuManager& menus, GameObject& canvas, GameObject& root) {
    GameObject* page = Page(menus, canvas, "LobbyShipyard", "SHIPYARD");
    // The preview stands before the lobby camera. The carousel lives on its page: it wakes when
    // the page first opens and opens on the account's ship each time.
    GameObject* preview = GameObject::Create("MenuPlayer", root.transform());
    preview->transform()->SetPosition({0.0f, 0.0f, 30.0f});
    // The player starts with an empty Container child, kept apart from the preview object itself,
    // whose position sets where the preview stands.
    auto* player = preview->AddComponent<net::MenuPlayer>();
    player->Container = engine::Ref<engine::Transform>(
        GameObject::Create("Container", preview->transform())->transform());

    auto* yard = page->AddComponent<net::Shipyard>();
    yard->PreviewItem = engine::Ref<net::MenuPlayer>(player);
    yard->ItemName = engine::Ref<engine::Text>(
        ui::Label("ShipName", page->transform(), {0, 300}, {900, 80}, 48));
    yard->ItemClass = engine::Ref<engine::Text>(
        ui::Label("ShipClass", page->transform(), {0, 230}, {900, 60}, 32));
    yard->PreviousButton = engine::Ref<Quorvale::UI::UIButton>(
        Button("Previous", page->transform(), {-700, 0}, "<", {160, 160}));
    yard->NextButton = engine::Ref<Quorvale::UI::UIButton>(
        Button("Next", page->transform(), {700, 0}, ">", {160, 160}));
    // SELECT and the SELECTED label below share one place and one size, so they cover each other
    // when both are active; Shipyard holds a reference to each to switch them.
    yard->ShipSelected = engine::Ref<Quorvale::UI::UIButton>(
        Button("Select", page->transform(), {0, -120}, "SELECT"));
    GameObject* locked =
        ui::Label("ShipLocked", page->transform(), {0, -120}, {480, 120}, 40, "SELECTED")
            ->gameObject();
    yard->ShipLocked = engine::Ref<GameObject>(locked);
    // The name field: an edit control beside the name, and the confirmation with its price.
    GameObject* fieldBox = ui::Box("NameField", page->transform(), {0, 140}, {700, 70});
    fieldBox->AddComponent<engine::Image>()->SetColor({0.1f, 0.15f, 0.25f, 1.0f});
    auto* field = fieldBox->AddComponent<engine::InputField>();
    // The field needs a Text to write into; it is a child of the box and has the box's size, so
    // the typed name lies over the box's background.
    field->SetTextComponent(ui::Label("Text", fieldBox->transform(), {0, 0}, {700, 70}, 36));
    field->SetCharacterLimit(24);
    yard->NameInputField = engine::Ref<engine::InputField>(field);
    // Field, EDIT and confirmation stand in one line with gaps of 20: the field ends at x 350,
    // EDIT covers 370 to 530 and the confirmation starts at 550. Widening one of them means moving
    // its neighbours.
    yard->EditIcon = engine::Ref<Quorvale::UI::UIButton>(
        Button("Edit", page->transform(), {450, 140}, "EDIT", {160, 70}));
    yard->ConfirmBtn = engine::Ref<Quorvale::UI::UIButton>(
        Button("Confirm", page->transform(), {650, 140}, "", {200, 70}));

    // Three buttons of the default width 480 set 520 apart leave gaps of 40. The pages they name
    // are built after this one, which is fine because the ids are resolved at the click.
    Opens(Button("Skills", page->transform(), {-520, -300}, "SKILLS"), page, "LobbySkills");
    Opens(Button("Flags", page->transform(), {0, -300}, "FLAGS"), page, "LobbyFlags");
    Opens(Button("Sails", page->transform(), {520, -300}, "SAILS"), page, "LobbySails");
    Opens(Button("Back", page->transform(), {0, -440}, "BACK"), page, "Lobby");
}

// A skill row's icon on its right end: the skill's picture, or the empty slot's.
net::NetworkSkillListItem* WithIcon(net::NetworkSkillListItem* row) {
    // Runs on a finished row and returns the same pointer, so it can wrap a MakeRow call. The icon
    // covers x 215 to 285, inside the row's right edge at 320.
    engine::Image* icon = ui::Panel("Icon", row->transform(), {250, 0}, {70, 70}, {1, 1, 1, 1});
    icon->SetRaycastTarget(false);
    row->SkillIcon = engine::Ref<engine::Image>(icon);
    // The empty picture is kept on the row for later use and also shown at once, so a row that has
    // not been filled yet does not appear as a plain white square.
    row->EmptySprite = ui::SpriteAt("ui/equipment/EmptySlot");
    icon->SetSprite(row->EmptySprite);
    return row;
}

// Builds three pages that work on the same skills: the equipped slots, the window to choose from
// and the upgrade window. The slots' component is the link between them: the upgrade button reads
// its rows, and the window's BACK reports to it.
void BuildSkills(Quorvale::UI::MenuManager& menus, GameObject& canvas) {
    GameObject* page = Page(menus, canvas, "LobbySkills", "SKILLS");
    GameObject* window = Page(menus, canvas, "SkillSelect", "CHOOSE A SKILL");
    auto* slots = page->AddComponent<net::NetworkSkillsUI>();
    // This is the menu id of the page built just above; the two strings must stay equal or the
    // slots cannot open their window.
    slots->SkillSelectionWindow = "SkillSelect";
    for (int i = 0; i < 2; ++i) {
        auto* row = WithIcon(MakeRow<net::NetworkSkillListItem>(
            i == 0 ? "Slot1" : "Slot2", page->transform(), {0, 150.0f - 130.0f * i}));
        // The slots are written by index, so EquippedSkills must already hold at least two
        // entries; the loop does not grow it.
        slots->EquippedSkills[static_cast<std::size_t>(i)] =
            engine::Ref<net::NetworkSkillListItem>(row);
    }
    Opens(Button("Back", page->transform(), {0, -440}, "BACK"), page, "LobbyShipyard");

    // The upgrade window of a multiplayer item, on the first filled slot's skill.
    GameObject* forge = Page(menus, canvas, "LobbyUpgrade", "UPGRADE");
    auto* upgrade = forge->AddComponent<net::NetworkEquipmentUpgradeMenu>();
    UpgradeScreens::ForgeParts(*upgrade, forge->transform());
    Opens(Button("Back", forge->transform(), {700, -440}, "BACK", {240, 100}), forge,
          "LobbySkills");
    // The listener captures Refs rather than raw pointers and asks them again at the click, giving
    // up if either component or the manager is absent.
    const engine::Ref<net::NetworkSkillsUI> owner(slots);
    const engine::Ref<net::NetworkEquipmentUpgradeMenu> forgeMenu(upgrade);
    Button("UpgradeSkill", page->transform(), {520, -300}, "UPGRADE")
        ->onClick.AddListener(page, [owner, forgeMenu] {
            auto* skills = owner.Get();
            auto* menu = forgeMenu.Get();
            auto* menus = Quorvale::UI::MenuManager::Instance();
            if (!skills || !menu || !menus) return;
            // The first slot with an item wins. With Slot1 empty and Slot2 filled, the window
            // opens on Slot2's skill; with both empty the click does nothing and the player stays
            // on this page.
            for (const auto& slot : skills->EquippedSkills) {
                const auto* row = slot.Get();
                if (!row || !row->item) continue;
                // The window opens before it receives its item, because its page is inactive until
                // then.
                menus->OpenMenu("LobbyUpgrade", true, true);
                menu->SetItem(row->item);
                return;
            }
        });

    auto* list = window->AddComponent<net::NetworkSkillList>();
    for (int i = 0; i < 4; ++i) {
        static const char* names[] = {"Skill1", "Skill2", "Skill3", "Skill4"};
        // Rows are 90 high and 110 apart, at y 250, 140, 30 and -80, which leaves 20 between
        // neighbours.
        auto* row = WithIcon(MakeRow<net::NetworkSkillListItem>(names[i], window->transform(),
                                                                {0, 250.0f - 110.0f * i}));
        // Set for the rows of this window and not for the two equipped slots. The CanvasGroup acts
        // on the row together with its children, so label and icon can be dimmed as one.
        row->LockWhenUnowned = true;
        row->CanvasGroup = engine::Ref<engine::CanvasGroup>(
            row->gameObject()->AddComponent<engine::CanvasGroup>());
        list->Rows.emplace_back(row);
    }
    const engine::Ref<net::NetworkSkillsUI> filling(slots);
    // This BACK cannot use Opens: the slots' component must first hear that the choice ended, and
    // then its page is shown again. If that component is gone, the page still opens.
    Button("Back", window->transform(), {0, -440}, "BACK")->onClick.AddListener(window, [filling] {
        if (auto* s = filling.Get()) s->OnCloseSkillEquip();
        if (auto* menus = Quorvale::UI::MenuManager::Instance())
            menus->OpenMenu("LobbySkills", true, true);
    });
}

// ListPage is the component placed on the page and must offer a Rows list. The rows are
// NetworkFlagListItem whichever ListPage is used, so flags and sails share them.
template <class ListPage>
void BuildList(Quorvale::UI::MenuManager& menus, GameObject& canvas, const char* id,
               const char* title, int rows) {
    GameObject* page = Page(menus, canvas, id, title);
    auto* list = page->AddComponent<ListPage>();
    for (int i = 0; i < rows; ++i) {
        const std::string name = "Row" + std::to_string(i);
        // Seven rows run from y 300 down to -300, and the last one ends at -345, above the top of
        // BACK at -380. An eighth at -400 would overlap the button.
        auto* row = MakeRow<net::NetworkFlagListItem>(name.c_str(), page->transform(),
                                                      {0, 300.0f - 100.0f * i});
        row->Icon = engine::Ref<engine::Image>(
            ui::Panel("Icon", row->transform(), {250, 0}, {90, 60}, {1, 1, 1, 1}));
        row->Icon.Get()->SetRaycastTarget(false);
        list->Rows.emplace_back(row);
    }
    Opens(Button("Back", page->transform(), {0, -440}, "BACK"), page, "LobbyShipyard");
}

// The profile has no page of its own: its component and labels go straight onto the lobby page, in
// a column at x -650.
void BuildProfile(GameObject& main) {
    auto* profile = main.AddComponent<net::PlayerProfileUI>();
    profile->Rank =
        engine::Ref<engine::Text>(ui::Label("Rank", main.transform(), {-650, 200}, {420, 60}, 36));
    profile->CurElo =
        engine::Ref<engine::Text>(ui::Label("Elo", main.transform(), {-650, 140}, {420, 60}, 36));
    // The dark back is created before the bar of the same place and size, so the bar is drawn over
    // it and the back shows where the bar is not filled.
    ui::Panel("EloBarBack", main.transform(), {-650, 90}, {400, 24}, {0.1f, 0.1f, 0.1f, 1})
        ->SetRaycastTarget(false);
    auto* bar = ui::Panel("EloBar", main.transform(), {-650, 90}, {400, 24}, kMarker);
    bar->SetRaycastTarget(false);
    // A horizontally filled image shows part of its width without being resized: a fill of 0.5
    // would show 200 of the 400 units.
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    profile->EloBar = engine::Ref<engine::Image>(bar);
    profile->NextElo = engine::Ref<engine::Text>(
        ui::Label("NextElo", main.transform(), {-650, 40}, {420, 60}, 32));
    auto* flag = Button("Flag", main.transform(), {-650, -80}, "", {240, 140});
    profile->FlagButton = engine::Ref<Quorvale::UI::UIButton>(flag);
    // The flag's picture is the button's own background image, so the button has no separate icon
    // and its label is left empty.
    profile->Flag = engine::Ref<engine::Image>(flag->gameObject()->GetComponent<engine::Image>());
    // Must equal the id given to BuildList for the flags page.
    profile->FlagSelect = "LobbyFlags";
}

}  // namespace

// `main` must already exist, since it receives the profile and the shipyard button. `root` is used
// for the ship preview alone. The order of the page builders is free as far as the links go,
// because these find their menus by id at the click.
void BuildLobbyLoadout(Quorvale::UI::MenuManager& menus, GameObject& canvas, GameObject& main,
                       GameObject& root) {
    BuildProfile(main);
    Opens(Button("Shipyard", main.transform(), {0, -160}, "SHIPYARD"), &main, "LobbyShipyard");
    BuildShipyard(menus, canvas, root);
    BuildSkills(menus, canvas);
    BuildList<net::NetworkFlagsUI>(menus, canvas, "LobbyFlags", "FLAGS", 7);
    BuildList<net::NetworkSailsUI>(menus, canvas, "LobbySails", "SAILS", 6);
}

}  // namespace content
