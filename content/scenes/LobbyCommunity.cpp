// The lobby's online screens: the season reward, the divisions, the community and the clans.
#include "content/scenes/LobbyCommunity.h"

#include <string>

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/Battle/Essentials.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/net/community/clans/ChatAndSearch.h"
#include "game/net/community/clans/ClanBattleScreens.h"
#include "game/net/community/clans/ClanScreens.h"
#include "game/net/community/clans/FriendChallenges.h"
#include "game/net/divisions/league/DivisionScreens.h"
#include "game/net/divisions/league/LeaguePanel.h"
#include "game/net/divisions/league/SeasonRewardUI.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
namespace ui = content::ui;
namespace net = Tindrel::Networking;
using Button = Quorvale::UI::UIButton;

// kFace is for buttons, kField for rows, input fields and empty bars, kGold for icons and filled
// bars.
const engine::Color kFace{0.2f, 0.3f, 0.5f, 1.0f};
const engine::Color kField{0.1f, 0.15f, 0.25f, 1.0f};
const engine::Color kGold{0.9f, 0.75f, 0.2f, 1.0f};

// The default 320 wide button gets label size 34, the chat's SEND at 180 gets 28, and a width of
// exactly 200 still gets 34.
Button* Press(const char* name, engine::Transform* parent, Vector2 at, const char* label,
              Vector2 size = {320, 90}) {
    // A narrow row button takes a smaller label, so that its word fits.
    return ui::LabelledButton(name, parent, at, size, label, kFace, size.x < 200.0f ? 28 : 34);
}

// Makes a hidden page over the whole canvas and adds it to the menus under id, which is also the
// object's name. OpensMenu must be given the same id to reach it. The builders below add their
// components to the returned page while it is still inactive.
GameObject* Screen(Quorvale::UI::MenuManager& menus, GameObject& canvas, const char* id,
                   const char* title) {
    GameObject* page =
        ui::Box(id, canvas.transform(), {0, 0}, {BattleCanvas::kWidth, BattleCanvas::kHeight});
    page->AddComponent<engine::Image>()->SetColor({0.04f, 0.09f, 0.15f, 0.92f});
    ui::Label("Title", page->transform(), {0, 460}, {1400, 100}, 64, title);
    page->SetActive(false);
    ui::AddMenu(menus, page, id);
    return page;
}

// The manager is looked up when the button is pressed, not when it is built, so the target menu
// may be added later; without a manager the press does nothing. The listener keeps the bare id
// pointer, so id must outlive the button. The callers pass string literals, which do.
void OpensMenu(Button* button, GameObject* owner, const char* id) {
    button->onClick.AddListener(owner, [id] {
        if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->OpenMenu(id, true, true);
    });
}

engine::InputField* Field(const char* name, engine::Transform* parent, Vector2 at, Vector2 size) {
    GameObject* box = ui::Box(name, parent, at, size);
    box->AddComponent<engine::Image>()->SetColor(kField);
    auto* field = box->AddComponent<engine::InputField>();
    field->SetTextComponent(ui::Label("Text", box->transform(), {0, 0}, size, 30));
    // One limit for all the fields built here: the chat line, both searches and the clan's name.
    field->SetCharacterLimit(120);
    return field;
}

// A column of rows under `parent`; its template rows are made by the caller.
engine::Transform* Column(const char* name, engine::Transform* parent, Vector2 at, Vector2 size) {
    // The returned transform is what the panels keep as their container. With a spacing of 6, the
    // 64 high rows come at steps of 70.
    GameObject* box = ui::Box(name, parent, at, size);
    auto* layout = box->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(6);
    return box->transform();
}

// A row: a text on the left and up to two buttons on the right.
engine::Text* RowBase(GameObject& row) {
    // Call this before RowButton, as it gives the row its RectTransform and background. The text
    // spans -370 to 90 of the 760 wide row, which leaves the right part to the buttons: the first
    // one begins at 95.
    row.AddComponent<engine::RectTransform>()->SetSizeDelta({760, 64});
    row.AddComponent<engine::Image>()->SetColor(kField);
    return ui::TextBox("Text", row.transform(), {-140, 0}, {460, 64}, 28);
}

// Slot 0 is centred at 150 and slot 1 at 265, so two buttons of 110 stand 5 apart. Rows with a
// single button use slot 1, which lines it up with the right-hand button of the other rows. A slot
// 2 would reach 435, past the row's edge at 380.
Ref<Button> RowButton(GameObject& row, const char* name, int slot, const char* label) {
    return Ref<Button>(Press(name, row.transform(), {150.0f + 115.0f * static_cast<float>(slot), 0},
                             label, {110, 56}));
}

// The rows of the panels, made for each entry shown.
constexpr const char* kPlayerRow = "Lobby/PlayerRow";
constexpr const char* kApplicationRow = "Lobby/ClanApplicationRow";
constexpr const char* kMemberRow = "Lobby/ClanMemberRow";
constexpr const char* kClanRow = "Lobby/ClanRow";
constexpr const char* kInvitationRow = "Lobby/ClanInvitationRow";
constexpr const char* kSentRow = "Lobby/ClanBattleSentRow";
constexpr const char* kReceivedRow = "Lobby/ClanBattleReceivedRow";
constexpr const char* kAcceptedRow = "Lobby/ClanBattleAcceptedRow";
constexpr const char* kFriendButton = "Lobby/FriendButton";
constexpr const char* kRewardTile = "Lobby/SeasonRewardTile";

// Constructing this array registers the templates as the program starts, before the builders below
// look them up with Templates::Find; nothing else uses the array. The paths are constexpr, so they
// are ready by then. Each function adds the row's component and fills in its parts, and the panels
// only need the template. A new row kind needs a path above, an entry here and a Find in its
// panel's builder.
const engine::RegisterTemplate kRows[] = {
    {kPlayerRow,
     [](GameObject& row) {
         auto* item = row.AddComponent<net::SearchPlayersPanelItem>();
         item->displayNameText = Ref<engine::Text>(RowBase(row));
         item->inviteButton = RowButton(row, "Invite", 1, "INVITE");
     }},
    {kApplicationRow,
     [](GameObject& row) {
         // An application has both an approve and a reject button, so it fills both slots; a
         // member row below has only KICK.
         auto* item = row.AddComponent<net::ClanInfoPanelApplication>();
         item->displayNameText = Ref<engine::Text>(RowBase(row));
         item->approveButton = RowButton(row, "Approve", 0, "YES");
         item->rejectButton = RowButton(row, "Reject", 1, "NO");
     }},
    {kMemberRow,
     [](GameObject& row) {
         auto* item = row.AddComponent<net::ClanInfoPanelMember>();
         item->displayNameText = Ref<engine::Text>(RowBase(row));
         item->kickButton = RowButton(row, "Kick", 1, "KICK");
     }},
    {kClanRow,
     [](GameObject& row) {
         auto* item = row.AddComponent<net::SearchClansPanelItem>();
         item->clanNameText = Ref<engine::Text>(RowBase(row));
         item->infoButton = RowButton(row, "Info", 1, "INFO");
     }},
    {kInvitationRow,
     [](GameObject& row) {
         auto* item = row.AddComponent<net::ClanInvitationItem>();
         item->text = Ref<engine::Text>(RowBase(row));
         item->buttonAccept = RowButton(row, "Accept", 0, "YES");
         item->buttonDecline = RowButton(row, "Decline", 1, "NO");
     }},
    {kSentRow,
     [](GameObject& row) {
         // The three clan battle rows differ in their component and buttons: a sent invitation can
         // be cancelled, a received one answered, an accepted one joined. They all go into the one
         // "Battles" column.
         auto* item = row.AddComponent<net::ClanBattleInvitationSentItem>();
         item->text = Ref<engine::Text>(RowBase(row));
         item->buttonCancel = RowButton(row, "Cancel", 1, "CANCEL");
     }},
    {kReceivedRow,
     [](GameObject& row) {
         auto* item = row.AddComponent<net::ClanBattleInvitationReceivedItem>();
         item->text = Ref<engine::Text>(RowBase(row));
         item->buttonAccept = RowButton(row, "Accept", 0, "YES");
         item->buttonReject = RowButton(row, "Reject", 1, "NO");
     }},
    {kAcceptedRow,
     [](GameObject& row) {
         auto* item = row.AddComponent<net::ClanBattleInvitationAcceptedItem>();
         item->text = Ref<engine::Text>(RowBase(row));
         item->buttonJoin = RowButton(row, "Join", 1, "JOIN");
     }},
    {kFriendButton,
     [](GameObject& root) {
         // This one doesn't use RowBase or Press, so it needs its RectTransform, background and
         // button rect set by hand, and the RectTransform has to come first for the GetComponent
         // below.
         root.AddComponent<engine::RectTransform>()->SetSizeDelta({190, 80});
         root.AddComponent<engine::Image>()->SetColor(kFace);
         auto* face = root.AddComponent<Button>();
         face->rect = root.GetComponent<engine::RectTransform>();
         // Two components share the object: UIButton takes the press, FriendButton holds the name
         // and the selection mark.
         auto* button = root.AddComponent<net::FriendButton>();
         button->_name =
             Ref<engine::Text>(ui::Label("Label", root.transform(), {0, 6}, {190, 60}, 30));
         // The mark is a strip along the lower edge: centred at -34 and 10 high, it ends at -39,
         // just inside the button's edge at -40.
         button->_selectionIndicator = Ref<engine::Image>(
             ui::Panel("Selected", root.transform(), {0, -34}, {190, 10}, {1, 1, 1, 1}));
     }},
    {kRewardTile,
     [](GameObject& tile) {
         tile.AddComponent<engine::RectTransform>()->SetSizeDelta({200, 220});
         tile.AddComponent<engine::Image>()->SetColor(kField);
         auto* item = tile.AddComponent<net::SeasonRewardItem>();
         item->Icon =
             Ref<engine::Image>(ui::Panel("Icon", tile.transform(), {0, 30}, {140, 140}, kGold));
         item->Amount =
             Ref<engine::Text>(ui::Label("Amount", tile.transform(), {0, -80}, {200, 50}, 34));
     }},
};

// ---- season reward ----

void BuildSeasonReward(Quorvale::UI::MenuManager& menus, GameObject& canvas) {
    // The screen has two pages in the same place, first the rank and then the rewards. NEXT and
    // CLAIM only call the SeasonRewardUI on the screen's root, which holds both pages and decides
    // what follows.
    GameObject* page = Screen(menus, canvas, kSeasonRewardMenu, "SEASON REWARD");
    auto* screen = page->AddComponent<net::SeasonRewardUI>();

    GameObject* rank = ui::Box("RankPage", page->transform(), {0, 0}, {1200, 700});
    screen->RankPage = Ref<GameObject>(rank);
    // Each page has its own CanvasGroup, so it can be faded as a whole instead of part by part.
    screen->RankCG = Ref<engine::CanvasGroup>(rank->AddComponent<engine::CanvasGroup>());
    screen->RankIcon =
        Ref<engine::Image>(ui::Panel("RankIcon", rank->transform(), {0, 160}, {200, 200}, kGold));
    screen->RankTitle =
        Ref<engine::Text>(ui::Label("RankTitle", rank->transform(), {0, -10}, {900, 80}, 52));
    screen->RankTier =
        Ref<engine::Text>(ui::Label("RankTier", rank->transform(), {0, -90}, {900, 60}, 40));
    // Both listeners copy this Ref and check it on the press, so a press after the screen is gone
    // does nothing.
    const Ref<net::SeasonRewardUI> self(screen);
    Press("SeasonNext", rank->transform(), {0, -260}, "NEXT")->onClick.AddListener(page, [self] {
        if (auto* s = self.Get()) s->Next();
    });

    GameObject* rewards = ui::Box("RewardPage", page->transform(), {0, 0}, {1200, 700});
    screen->RewardPage = Ref<GameObject>(rewards);
    screen->RewardCG = Ref<engine::CanvasGroup>(rewards->AddComponent<engine::CanvasGroup>());
    GameObject* container = ui::Box("Rewards", rewards->transform(), {0, 80}, {1100, 220});
    // Five tiles at their own width of 200 take 5 * 200 + 4 * 20 = 1080 of the 1100 units; more
    // than five don't fit.
    container->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(20);
    screen->Container = Ref<engine::Transform>(container->transform());
    // The tiles are not made here. The screen gets the template and the container to fill.
    screen->Reward = engine::Templates::Find(kRewardTile);
    Press("SeasonClaim", rewards->transform(), {0, -260}, "CLAIM")
        ->onClick.AddListener(page, [self] {
            if (auto* s = self.Get()) s->Claim();
        });
    // Only the rank page is on at the start, as both pages fill the same area.
    rewards->SetActive(false);
}

// ---- divisions ----

void BuildDivisions(Quorvale::UI::MenuManager& menus, GameObject& canvas) {
    GameObject* page = Screen(menus, canvas, "LobbyDivisions", "DIVISIONS");
    // The DivisionUI sits on the page and gathers what is built below: the score and its bar, the
    // timer, and four division blocks of three tier rows each.
    auto* overview = page->AddComponent<net::DivisionUI>();
    overview->CurrentScore =
        Ref<engine::Text>(ui::Label("CurrentScore", page->transform(), {-700, 320}, {360, 60}, 40));
    overview->NextTier =
        Ref<engine::Text>(ui::Label("NextTier", page->transform(), {-700, 260}, {360, 50}, 30));
    // The empty bar is made first so that the gold one of the same place and size is drawn over
    // it.
    ui::Panel("EloSliderBack", page->transform(), {-700, 210}, {360, 20}, kField);
    auto* slider = ui::Panel("EloSlider", page->transform(), {-700, 210}, {360, 20}, kGold);
    slider->SetType(engine::Image::Type::Filled);
    overview->EloSlider = Ref<engine::Image>(slider);
    overview->TimerText =
        Ref<engine::Text>(ui::Label("TimerText", page->transform(), {-700, 140}, {420, 50}, 32));
    GameObject* blocks = ui::Box("Divisions", page->transform(), {150, -40}, {1100, 800});
    auto* layout = blocks->AddComponent<engine::VerticalLayoutGroup>();
    // Four blocks of 196 with three gaps of 4 make 796, which just fits the 800 high box. A fifth
    // division or a taller block needs new sizes here.
    layout->SetSpacing(4);
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Division" + std::to_string(i + 1);
        // The name serves twice, as the block's object name and as the text on its bar. It counts
        // from 1 while the index counts from 0: i = 0 gives "Division1".
        GameObject* block = ui::Box(name.c_str(), blocks->transform(), {0, 0}, {1100, 196});
        auto* category = block->AddComponent<net::DivisionCategory>();
        // The bar is itself the button that folds its block. It looks up the DivisionCategory on
        // the press and only calls Toggle; the folding is done there, with the "+" sign and the
        // rows' box given to it below.
        Press("Bar", block->transform(), {0, 74}, name.c_str(), {1100, 44})
            ->onClick.AddListener(block, [block] {
                if (auto* c = block->GetComponent<net::DivisionCategory>()) c->Toggle();
            });
        category->ToggleGraphic = Ref<GameObject>(
            ui::Label("Closed", block->transform(), {520, 74}, {40, 44}, 30, "+")->gameObject());
        // The bar spans 52 to 96 in the block and this box spans -96 to 52, so the rows begin
        // exactly where the bar ends. Change one of the two heights only together with the other.
        GameObject* rows = ui::Box("Rows", block->transform(), {0, -22}, {1100, 148});
        category->Container =
            Ref<engine::RectTransform>(rows->GetComponent<engine::RectTransform>());
        for (int t = 0; t < 3; ++t) {
            // The three rows are placed by hand at 50, 0 and -50; being 46 high, they leave gaps
            // of 4 and fill 146 of the box's 148.
            GameObject* r = ui::Box("Row", rows->transform(), {0, 50.0f - 50.0f * t}, {1100, 46});
            auto* row = r->AddComponent<net::DivisionRow>();
            row->TierText =
                Ref<engine::Text>(ui::TextBox("Tier", r->transform(), {-380, 0}, {300, 46}, 28));
            row->Reward1Icon =
                Ref<engine::Image>(ui::Panel("Reward1", r->transform(), {0, 0}, {40, 40}, kGold));
            row->Reward1Text =
                Ref<engine::Text>(ui::TextBox("Amount1", r->transform(), {120, 0}, {180, 46}, 28));
            // The mark is kept as an object, not as a Text, so that it can be switched on for a
            // completed tier without touching its word.
            row->CompletedCheck = Ref<GameObject>(
                ui::Label("Done", r->transform(), {480, 0}, {80, 46}, 28, "OK")->gameObject());
            // Stored by position: Rows[0] is the topmost row. The loop's bound has to agree with
            // the size of Rows.
            category->Rows[static_cast<std::size_t>(t)] = Ref<net::DivisionRow>(row);
        }
        // The same holds for the divisions: index 0 is the block at the top, "Division1".
        overview->DivisionCategories[static_cast<std::size_t>(i)] =
            Ref<net::DivisionCategory>(category);
    }
    GameObject* badge = ui::Box("DivisionBadge", page->transform(), {-700, -60}, {200, 200});
    auto* rank = badge->AddComponent<net::DivisionRank>();
    rank->Icon = Ref<engine::Image>(badge->AddComponent<engine::Image>());
    // The four marks stand below the badge at x = -75, -25, 25 and 75. They are appended from left
    // to right and start hidden, so the list's order is their order on the screen.
    for (int i = 0; i < 4; ++i) {
        auto* effect =
            ui::Panel("Effect", badge->transform(), {-75.0f + 50.0f * i, -130}, {40, 20}, kGold);
        effect->gameObject()->SetActive(false);
        rank->RankEffects.emplace_back(effect->gameObject());
    }
    // BACK opens the menu "Lobby" by its id; it doesn't hide this page itself.
    OpensMenu(Press("Back", page->transform(), {-700, -440}, "BACK"), page, "Lobby");
}

// ---- community: chat, player search, friends ----

void BuildCommunity(Quorvale::UI::MenuManager& menus, GameObject& canvas) {
    GameObject* page = Screen(menus, canvas, "LobbyCommunity", "COMMUNITY");
    // The chat on the left.
    auto* chat = page->AddComponent<net::GlobalChatPanel>();
    auto* lines = ui::TextBox("ChatText", page->transform(), {-450, 80}, {900, 560}, 30);
    // Aligned to the lower left, the last line stays at the bottom, just above the input field,
    // and older ones rise from there.
    lines->SetAlignment(engine::TextAnchor::LowerLeft);
    chat->_globalChatText = Ref<engine::Text>(lines);
    chat->_inputField =
        Ref<engine::InputField>(Field("ChatInput", page->transform(), {-520, -260}, {760, 80}));
    chat->_sendMessageButton =
        Ref<Button>(Press("ChatSend", page->transform(), {-30, -260}, "SEND", {180, 80}));

    // The player search on the right.
    GameObject* search = ui::Box("PlayerSearch", page->transform(), {500, 200}, {800, 400});
    auto* players = search->AddComponent<net::SearchPlayersPanel>();
    players->textField =
        Ref<engine::InputField>(Field("SearchField", search->transform(), {0, 160}, {760, 70}));
    // Only the object is handed over, so that the panel can switch the "..." on and off around a
    // search.
    players->searchIndicator = Ref<GameObject>(
        ui::Label("Searching", search->transform(), {0, 100}, {760, 40}, 26, "...")->gameObject());
    // Four rows take 4 * 64 + 3 * 6 = 274 of the column's 300 units; a fifth would run out of it.
    engine::Transform* found = Column("Players", search->transform(), {0, -90}, {760, 300});
    players->itemTemplate = engine::Templates::Find(kPlayerRow);
    players->itemContainer = Ref<engine::Transform>(found);

    // The friends online and the challenge.
    GameObject* friends = ui::Box("Friends", page->transform(), {500, -200}, {800, 90});
    // Four friend buttons of 190 with gaps of 10 take 790 of the 800 units.
    friends->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(10);
    auto* challenge = friends->AddComponent<net::ChallengeFriendsPanel>();
    challenge->_friendButton = engine::Templates::Find(kFriendButton);
    // The challenge button and the invitation box below are children of the page and not of the
    // friends' row, because that row's layout group would line them up among the friend buttons.
    challenge->_challengeButton =
        Ref<Button>(Press("Challenge", page->transform(), {500, -300}, "CHALLENGE"));
    // Made after the chat and the search and placed in the middle of the page, so that an
    // invitation lies over both of them.
    GameObject* box = ui::Box("ChallengeBox", page->transform(), {0, 0}, {900, 360});
    box->AddComponent<engine::Image>()->SetColor({0.06f, 0.12f, 0.2f, 1.0f});
    ui::Label("Invited", box->transform(), {0, 110}, {860, 60}, 36, "A friend challenges you:");
    challenge->_invitationText =
        Ref<engine::Text>(ui::Label("Inviter", box->transform(), {0, 40}, {860, 60}, 40));
    challenge->_acceptButton =
        Ref<Button>(Press("AcceptChallenge", box->transform(), {-200, -100}, "ACCEPT"));
    challenge->_declineButton =
        Ref<Button>(Press("DeclineChallenge", box->transform(), {200, -100}, "DECLINE"));
    // The panel gets the box as a whole; the texts and both answer buttons are its children and
    // appear and vanish with it.
    challenge->_invitationBox = Ref<GameObject>(box);
    OpensMenu(Press("Back", page->transform(), {0, -440}, "BACK"), page, "Lobby");
}

// ---- clans ----

void BuildClans(Quorvale::UI::MenuManager& menus, GameObject& canvas) {
    // The screen is made of five separate panels, each with its component on a box of its own: the
    // clan shown, the search, the invitations, the clan battles and the running battle's line.
    // They aren't linked to each other here.
    GameObject* page = Screen(menus, canvas, "LobbyClans", "CLANS");
    // The clan shown, on the left.
    GameObject* info = ui::Box("ClanInfo", page->transform(), {-520, 40}, {820, 760});
    auto* panel = info->AddComponent<net::ClanInfoPanel>();
    panel->clanNameField =
        Ref<engine::InputField>(Field("ClanName", info->transform(), {-120, 340}, {560, 70}));
    panel->roleText =
        Ref<engine::Text>(ui::Label("Role", info->transform(), {280, 340}, {220, 70}, 30));
    // These three arrays belong together by index: entry 2 is "JoinClan", "JOIN" and
    // joinClanButton. Reordering one alone would put the wrong word on a button or tie it to the
    // wrong action.
    const char* names[] = {"CreateClan", "DropClan",  "JoinClan",
                           "LeaveClan",  "ClearClan", "ClanBattle"};
    const char* labels[] = {"CREATE", "DROP", "JOIN", "LEAVE", "CLEAR", "BATTLE"};
    // Holds the addresses of the panel's fields, so that the loop can write each new button
    // straight into its field.
    Ref<Button>* buttons[] = {&panel->createClanButton, &panel->dropClanButton,
                              &panel->joinClanButton,   &panel->leaveClanButton,
                              &panel->clearButton,      &panel->clanBattleButton};
    // The bound must match the three arrays. The centres run from -340 to 340 in steps of 136;
    // with a width of 128 this leaves gaps of 8, and the last button ends at 404, inside the box's
    // edge at 410.
    for (int i = 0; i < 6; ++i) {
        *buttons[i] = Ref<Button>(
            Press(names[i], info->transform(), {-340.0f + 136.0f * i, 250}, labels[i], {128, 70}));
    }
    // Applications and members go into this one column, with a template for each kind. Six rows
    // take 6 * 64 + 5 * 6 = 414 of its 460 units.
    engine::Transform* members = Column("Members", info->transform(), {0, -140}, {780, 460});
    panel->applicationTemplate = engine::Templates::Find(kApplicationRow);
    panel->memberTemplate = engine::Templates::Find(kMemberRow);
    panel->membersContainer = Ref<engine::Transform>(members);

    // The clan search, the invitations and the clan battles on the right.
    GameObject* search = ui::Box("ClanSearch", page->transform(), {460, 250}, {800, 340});
    auto* clans = search->AddComponent<net::SearchClansPanel>();
    clans->textField =
        Ref<engine::InputField>(Field("ClanSearchField", search->transform(), {0, 140}, {760, 60}));
    clans->searchIndicator = Ref<GameObject>(
        ui::Label("Searching", search->transform(), {0, 90}, {760, 36}, 24, "...")->gameObject());
    // Shorter than the player search's column: three rows take 204 of the 220 units.
    engine::Transform* found = Column("Clans", search->transform(), {0, -80}, {760, 220});
    clans->itemTemplate = engine::Templates::Find(kClanRow);
    clans->itemContainer = Ref<engine::Transform>(found);

    GameObject* invitations = ui::Box("ClanInvitations", page->transform(), {460, -40}, {800, 200});
    auto* invited = invitations->AddComponent<net::ClanInvitationsPanel>();
    // The rows go into a column inside the panel's box and not directly into the box, so the
    // container holds nothing but rows.
    engine::Transform* rows = Column("Invitations", invitations->transform(), {0, 0}, {760, 200});
    invited->itemTemplate = engine::Templates::Find(kInvitationRow);
    invited->itemContainer = Ref<engine::Transform>(rows);

    GameObject* battles = ui::Box("ClanBattles", page->transform(), {460, -270}, {800, 240});
    auto* battlePanel = battles->AddComponent<net::ClanBattleInvitationsPanel>();
    engine::Transform* battleRows = Column("Battles", battles->transform(), {0, 0}, {760, 240});
    // Three templates but a single container: sent, received and accepted battle invitations are
    // mixed in one list and told apart by their buttons.
    battlePanel->sentItemTemplate = engine::Templates::Find(kSentRow);
    battlePanel->receivedItemTemplate = engine::Templates::Find(kReceivedRow);
    battlePanel->acceptedItemTemplate = engine::Templates::Find(kAcceptedRow);
    battlePanel->itemContainer = Ref<engine::Transform>(battleRows);

    GameObject* active = ui::Box("ClanBattleActive", page->transform(), {460, -430}, {800, 60});
    auto* activeInfo = active->AddComponent<net::ClanBattleInvitationActiveInfo>();
    // Three labels of 260 at -270, 0 and 270 leave gaps of 10 and fill the box's 800 units
    // exactly, so a wider label would overlap its neighbour.
    activeInfo->inviter =
        Ref<engine::Text>(ui::Label("Inviter", active->transform(), {-270, 0}, {260, 60}, 28));
    activeInfo->invitee =
        Ref<engine::Text>(ui::Label("Invitee", active->transform(), {0, 0}, {260, 60}, 28));
    activeInfo->secondsLeft =
        Ref<engine::Text>(ui::Label("SecondsLeft", active->transform(), {270, 0}, {260, 60}, 28));
    OpensMenu(Press("Back", page->transform(), {-520, -440}, "BACK"), page, "Lobby");
}

}  // namespace

void BuildLobbyCommunity(Quorvale::UI::MenuManager& menus, GameObject& canvas, GameObject& main) {
    // The season's chests are shown in the treasure room, reached through its gateway.
    engine::Object::Instantiate(engine::Templates::Find(Essentials::kTreasureSceneLoader),
                                canvas.transform()->parent());
    // The four screens start hidden and can be built in any order, because buttons find their
    // menus by id on the press.
    BuildSeasonReward(menus, canvas);
    BuildDivisions(menus, canvas);
    BuildCommunity(menus, canvas);
    BuildClans(menus, canvas);
    // The ids here must match those given to Screen in the builders above; they are repeated
    // literals, so change both together. The three buttons stand 140 apart. The season reward gets
    // no button here, so it has to be opened from elsewhere through kSeasonRewardMenu.
    OpensMenu(Press("Divisions", main.transform(), {650, 200}, "DIVISIONS", {400, 110}), &main,
              "LobbyDivisions");
    OpensMenu(Press("Community", main.transform(), {650, 60}, "COMMUNITY", {400, 110}), &main,
              "LobbyCommunity");
    OpensMenu(Press("Clans", main.transform(), {650, -80}, "CLANS", {400, 110}), &main,
              "LobbyClans");
    // The league panel sits on the lobby's main page itself, with its two lines right below the
    // three buttons.
    auto* league = main.AddComponent<net::LeaguePanel>();
    league->_leagueText =
        Ref<engine::Text>(ui::Label("League", main.transform(), {650, -210}, {400, 50}, 30));
    league->_skillText =
        Ref<engine::Text>(ui::Label("LeagueRank", main.transform(), {650, -260}, {400, 50}, 30));
}

void PlaceClanBattleScores(GameObject& canvas) {
    // Made with GameObject::Create, so the RectTransform is added by hand before the labels are
    // placed under it.
    GameObject* scores = GameObject::Create("ClanBattleScores", canvas.transform());
    scores->AddComponent<engine::RectTransform>()->SetSizeDelta({600, 120});
    auto* manager = scores->AddComponent<net::ClanBattleMatchManager>();
    // The scores stand 420 to the left and right and 330 up, well outside the root's own 600 by
    // 120. The root serves as their common origin and carries the manager; its size doesn't bound
    // them.
    manager->clanAScore =
        Ref<engine::Text>(ui::Label("ClanAScore", scores->transform(), {-420, 330}, {400, 50}, 30));
    manager->clanBScore =
        Ref<engine::Text>(ui::Label("ClanBScore", scores->transform(), {420, 330}, {400, 50}, 30));
}

}  // namespace content
