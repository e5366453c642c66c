// The lobby's online screens: the season reward, the divisions, the community and the clans.
#include "content/scenes/LobbyCommunity.h"

#include <string>

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/net/community/screens/ChatAndSearch.h"
#include "game/net/community/screens/ClanBattleScreens.h"
#include "game/net/community/screens/ClanScreens.h"
#include "game/net/community/screens/FriendChallenges.h"
#include "game/net/divisions/screens/DivisionScreens.h"
#include "game/net/divisions/screens/SeasonRewardUI.h"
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

const engine::Color kFace{0.2f, 0.3f, 0.5f, 1.0f};
const engine::Color kField{0.1f, 0.15f, 0.25f, 1.0f};
const engine::Color kGold{0.9f, 0.75f, 0.2f, 1.0f};

Button* Press(const char* name, engine::Transform* parent, Vector2 at, const char* label,
              Vector2 size = {320, 90}) {
    return ui::LabelledButton(name, parent, at, size, label, kFace, 34);
}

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
    field->SetCharacterLimit(120);
    return field;
}

// A column of rows under `parent`; its template rows are made by the caller.
engine::Transform* Column(const char* name, engine::Transform* parent, Vector2 at, Vector2 size) {
    GameObject* box = ui::Box(name, parent, at, size);
    auto* layout = box->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(6);
    return box->transform();
}

// A row: a text on the left and up to three buttons on the right.
GameObject* Row(const char* name, engine::Transform* parent, engine::Text** text) {
    GameObject* row = ui::Box(name, parent, {0, 0}, {760, 64});
    row->AddComponent<engine::Image>()->SetColor(kField);
    *text = ui::TextBox("Text", row->transform(), {-140, 0}, {460, 64}, 28);
    return row;
}

Button* RowButton(GameObject* row, const char* name, int slot, const char* label) {
    return Press(name, row->transform(), {150.0f + 115.0f * static_cast<float>(slot), 0}, label,
                 {110, 56});
}

// ---- season reward ----

void BuildSeasonReward(Quorvale::UI::MenuManager& menus, GameObject& canvas) {
    GameObject* page = Screen(menus, canvas, kSeasonRewardMenu, "SEASON REWARD");
    auto* screen = page->AddComponent<net::SeasonRewardUI>();

    GameObject* rank = ui::Box("RankPage", page->transform(), {0, 0}, {1200, 700});
    screen->RankPage = Ref<GameObject>(rank);
    screen->RankCG = Ref<engine::CanvasGroup>(rank->AddComponent<engine::CanvasGroup>());
    screen->RankIcon =
        Ref<engine::Image>(ui::Panel("RankIcon", rank->transform(), {0, 160}, {200, 200}, kGold));
    screen->RankTitle =
        Ref<engine::Text>(ui::Label("RankTitle", rank->transform(), {0, -10}, {900, 80}, 52));
    screen->RankTier =
        Ref<engine::Text>(ui::Label("RankTier", rank->transform(), {0, -90}, {900, 60}, 40));
    const Ref<net::SeasonRewardUI> self(screen);
    Press("SeasonNext", rank->transform(), {0, -260}, "NEXT")->onClick.AddListener(page, [self] {
        if (auto* s = self.Get()) s->Next();
    });

    GameObject* rewards = ui::Box("RewardPage", page->transform(), {0, 0}, {1200, 700});
    screen->RewardPage = Ref<GameObject>(rewards);
    screen->RewardCG = Ref<engine::CanvasGroup>(rewards->AddComponent<engine::CanvasGroup>());
    GameObject* container = ui::Box("Rewards", rewards->transform(), {0, 80}, {1100, 220});
    container->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(20);
    screen->Container = Ref<engine::Transform>(container->transform());
    GameObject* tile = ui::Box("RewardTile", container->transform(), {0, 0}, {200, 220});
    tile->AddComponent<engine::Image>()->SetColor(kField);
    auto* item = tile->AddComponent<net::SeasonRewardItem>();
    item->Icon =
        Ref<engine::Image>(ui::Panel("Icon", tile->transform(), {0, 30}, {140, 140}, kGold));
    item->Amount =
        Ref<engine::Text>(ui::Label("Amount", tile->transform(), {0, -80}, {200, 50}, 34));
    tile->SetActive(false);
    // The template stays outside the tiles' row.
    tile->transform()->SetParent(rewards->transform(), false);
    screen->Reward = Ref<net::SeasonRewardItem>(item);
    Press("SeasonClaim", rewards->transform(), {0, -260}, "CLAIM")
        ->onClick.AddListener(page, [self] {
            if (auto* s = self.Get()) s->Claim();
        });
    rewards->SetActive(false);
}

// ---- divisions ----

void BuildDivisions(Quorvale::UI::MenuManager& menus, GameObject& canvas) {
    GameObject* page = Screen(menus, canvas, "LobbyDivisions", "DIVISIONS");
    auto* overview = page->AddComponent<net::DivisionUI>();
    overview->CurrentScore =
        Ref<engine::Text>(ui::Label("CurrentScore", page->transform(), {-700, 320}, {360, 60}, 40));
    overview->NextTier =
        Ref<engine::Text>(ui::Label("NextTier", page->transform(), {-700, 260}, {360, 50}, 30));
    ui::Panel("EloSliderBack", page->transform(), {-700, 210}, {360, 20}, kField);
    auto* slider = ui::Panel("EloSlider", page->transform(), {-700, 210}, {360, 20}, kGold);
    slider->SetType(engine::Image::Type::Filled);
    overview->EloSlider = Ref<engine::Image>(slider);
    overview->TimerText =
        Ref<engine::Text>(ui::Label("TimerText", page->transform(), {-700, 140}, {420, 50}, 32));
    GameObject* blocks = ui::Box("Divisions", page->transform(), {150, -40}, {1100, 800});
    auto* layout = blocks->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(4);
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Division" + std::to_string(i + 1);
        GameObject* block = ui::Box(name.c_str(), blocks->transform(), {0, 0}, {1100, 196});
        auto* category = block->AddComponent<net::DivisionCategory>();
        Press("Bar", block->transform(), {0, 74}, name.c_str(), {1100, 44})
            ->onClick.AddListener(block, [block] {
                if (auto* c = block->GetComponent<net::DivisionCategory>()) c->Toggle();
            });
        category->ToggleGraphic =
            Ref<GameObject>(ui::Label("Closed", block->transform(), {520, 74}, {40, 44}, 30, "+")
                                ->gameObject());
        GameObject* rows = ui::Box("Rows", block->transform(), {0, -22}, {1100, 148});
        category->Container = Ref<engine::RectTransform>(rows->GetComponent<engine::RectTransform>());
        for (int t = 0; t < 3; ++t) {
            GameObject* r = ui::Box("Row", rows->transform(), {0, 50.0f - 50.0f * t}, {1100, 46});
            auto* row = r->AddComponent<net::DivisionRow>();
            row->TierText =
                Ref<engine::Text>(ui::TextBox("Tier", r->transform(), {-380, 0}, {300, 46}, 28));
            row->Reward1Icon =
                Ref<engine::Image>(ui::Panel("Reward1", r->transform(), {0, 0}, {40, 40}, kGold));
            row->Reward1Text =
                Ref<engine::Text>(ui::TextBox("Amount1", r->transform(), {120, 0}, {180, 46}, 28));
            row->CompletedCheck = Ref<GameObject>(
                ui::Label("Done", r->transform(), {480, 0}, {80, 46}, 28, "OK")->gameObject());
            category->Rows[static_cast<std::size_t>(t)] = Ref<net::DivisionRow>(row);
        }
        overview->DivisionCategories[static_cast<std::size_t>(i)] = Ref<net::DivisionCategory>(category);
    }
    GameObject* badge = ui::Box("DivisionBadge", page->transform(), {-700, -60}, {200, 200});
    auto* rank = badge->AddComponent<net::DivisionRank>();
    rank->Icon = Ref<engine::Image>(badge->AddComponent<engine::Image>());
    for (int i = 0; i < 4; ++i) {
        auto* effect = ui::Panel("Effect", badge->transform(), {-75.0f + 50.0f * i, -130}, {40, 20},
                                 kGold);
        effect->gameObject()->SetActive(false);
        rank->RankEffects.emplace_back(effect->gameObject());
    }
    OpensMenu(Press("Back", page->transform(), {-700, -440}, "BACK"), page, "Lobby");
}

// ---- community: chat, player search, friends ----

void BuildCommunity(Quorvale::UI::MenuManager& menus, GameObject& canvas) {
    GameObject* page = Screen(menus, canvas, "LobbyCommunity", "COMMUNITY");
    // The chat on the left.
    auto* chat = page->AddComponent<net::GlobalChatPanel>();
    auto* lines = ui::TextBox("ChatText", page->transform(), {-450, 80}, {900, 560}, 30);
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
    players->searchIndicator = Ref<GameObject>(
        ui::Label("Searching", search->transform(), {0, 100}, {760, 40}, 26, "...")->gameObject());
    engine::Transform* found = Column("Players", search->transform(), {0, -90}, {760, 300});
    engine::Text* name = nullptr;
    GameObject* row = Row("PlayerRow", found, &name);
    auto* item = row->AddComponent<net::SearchPlayersPanelItem>();
    item->displayNameText = Ref<engine::Text>(name);
    item->inviteButton = Ref<Button>(RowButton(row, "Invite", 1, "INVITE"));
    players->itemTemplate = Ref<net::SearchPlayersPanelItem>(item);
    players->itemContainer = Ref<engine::Transform>(found);

    // The friends online and the challenge.
    GameObject* friends = ui::Box("Friends", page->transform(), {500, -200}, {800, 90});
    friends->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(10);
    auto* challenge = friends->AddComponent<net::ChallengeFriendsPanel>();
    auto* friendFace = Press("Friend", friends->transform(), {0, 0}, "", {190, 80});
    auto* button = friendFace->gameObject()->AddComponent<net::FriendButton>();
    button->_name = Ref<engine::Text>(friendFace->gameObject()->GetComponentInChildren<engine::Text>());
    button->_selectionIndicator =
        Ref<engine::Image>(ui::Panel("Selected", friendFace->transform(), {0, -34}, {190, 10},
                                     {1, 1, 1, 1}));
    friendFace->gameObject()->SetActive(false);
    friendFace->transform()->SetParent(page->transform(), false);
    challenge->_friendButton = Ref<GameObject>(friendFace->gameObject());
    challenge->_challengeButton =
        Ref<Button>(Press("Challenge", page->transform(), {500, -300}, "CHALLENGE"));
    GameObject* box = ui::Box("ChallengeBox", page->transform(), {0, 0}, {900, 360});
    box->AddComponent<engine::Image>()->SetColor({0.06f, 0.12f, 0.2f, 1.0f});
    ui::Label("Invited", box->transform(), {0, 110}, {860, 60}, 36, "A friend challenges you:");
    challenge->_invitationText =
        Ref<engine::Text>(ui::Label("Inviter", box->transform(), {0, 40}, {860, 60}, 40));
    challenge->_acceptButton =
        Ref<Button>(Press("AcceptChallenge", box->transform(), {-200, -100}, "ACCEPT"));
    challenge->_declineButton =
        Ref<Button>(Press("DeclineChallenge", box->transform(), {200, -100}, "DECLINE"));
    challenge->_invitationBox = Ref<GameObject>(box);
    OpensMenu(Press("Back", page->transform(), {0, -440}, "BACK"), page, "Lobby");
}

// ---- clans ----

void BuildClans(Quorvale::UI::MenuManager& menus, GameObject& canvas) {
    GameObject* page = Screen(menus, canvas, "LobbyClans", "CLANS");
    // The clan shown, on the left.
    GameObject* info = ui::Box("ClanInfo", page->transform(), {-520, 40}, {820, 760});
    auto* panel = info->AddComponent<net::ClanInfoPanel>();
    panel->clanNameField =
        Ref<engine::InputField>(Field("ClanName", info->transform(), {-120, 340}, {560, 70}));
    panel->roleText =
        Ref<engine::Text>(ui::Label("Role", info->transform(), {280, 340}, {220, 70}, 30));
    const char* names[] = {"CreateClan", "DropClan", "JoinClan", "LeaveClan", "ClearClan",
                           "ClanBattle"};
    const char* labels[] = {"CREATE", "DROP", "JOIN", "LEAVE", "CLEAR", "BATTLE"};
    Ref<Button>* buttons[] = {&panel->createClanButton, &panel->dropClanButton,
                              &panel->joinClanButton,   &panel->leaveClanButton,
                              &panel->clearButton,      &panel->clanBattleButton};
    for (int i = 0; i < 6; ++i) {
        *buttons[i] = Ref<Button>(Press(names[i], info->transform(),
                                        {-340.0f + 136.0f * i, 250}, labels[i], {128, 70}));
    }
    engine::Transform* members = Column("Members", info->transform(), {0, -140}, {780, 460});
    engine::Text* text = nullptr;
    GameObject* applicationRow = Row("ApplicationRow", members, &text);
    auto* application = applicationRow->AddComponent<net::ClanInfoPanelApplication>();
    application->displayNameText = Ref<engine::Text>(text);
    application->approveButton = Ref<Button>(RowButton(applicationRow, "Approve", 0, "YES"));
    application->rejectButton = Ref<Button>(RowButton(applicationRow, "Reject", 1, "NO"));
    panel->applicationTemplate = Ref<net::ClanInfoPanelApplication>(application);
    GameObject* memberRow = Row("MemberRow", members, &text);
    auto* member = memberRow->AddComponent<net::ClanInfoPanelMember>();
    member->displayNameText = Ref<engine::Text>(text);
    member->kickButton = Ref<Button>(RowButton(memberRow, "Kick", 1, "KICK"));
    panel->memberTemplate = Ref<net::ClanInfoPanelMember>(member);
    panel->membersContainer = Ref<engine::Transform>(members);

    // The clan search, the invitations and the clan battles on the right.
    GameObject* search = ui::Box("ClanSearch", page->transform(), {460, 250}, {800, 340});
    auto* clans = search->AddComponent<net::SearchClansPanel>();
    clans->textField =
        Ref<engine::InputField>(Field("ClanSearchField", search->transform(), {0, 140}, {760, 60}));
    clans->searchIndicator = Ref<GameObject>(
        ui::Label("Searching", search->transform(), {0, 90}, {760, 36}, 24, "...")->gameObject());
    engine::Transform* found = Column("Clans", search->transform(), {0, -80}, {760, 220});
    GameObject* clanRow = Row("ClanRow", found, &text);
    auto* clanItem = clanRow->AddComponent<net::SearchClansPanelItem>();
    clanItem->clanNameText = Ref<engine::Text>(text);
    clanItem->infoButton = Ref<Button>(RowButton(clanRow, "Info", 1, "INFO"));
    clans->itemTemplate = Ref<net::SearchClansPanelItem>(clanItem);
    clans->itemContainer = Ref<engine::Transform>(found);

    GameObject* invitations = ui::Box("ClanInvitations", page->transform(), {460, -40}, {800, 200});
    auto* invited = invitations->AddComponent<net::ClanInvitationsPanel>();
    engine::Transform* rows = Column("Invitations", invitations->transform(), {0, 0}, {760, 200});
    GameObject* invitationRow = Row("InvitationRow", rows, &text);
    auto* invitation = invitationRow->AddComponent<net::ClanInvitationItem>();
    invitation->text = Ref<engine::Text>(text);
    invitation->buttonAccept = Ref<Button>(RowButton(invitationRow, "Accept", 0, "YES"));
    invitation->buttonDecline = Ref<Button>(RowButton(invitationRow, "Decline", 1, "NO"));
    invited->itemTemplate = Ref<net::ClanInvitationItem>(invitation);
    invited->itemContainer = Ref<engine::Transform>(rows);

    GameObject* battles = ui::Box("ClanBattles", page->transform(), {460, -270}, {800, 240});
    auto* battlePanel = battles->AddComponent<net::ClanBattleInvitationsPanel>();
    engine::Transform* battleRows = Column("Battles", battles->transform(), {0, 0}, {760, 240});
    GameObject* sentRow = Row("SentRow", battleRows, &text);
    auto* sent = sentRow->AddComponent<net::ClanBattleInvitationSentItem>();
    sent->text = Ref<engine::Text>(text);
    sent->buttonCancel = Ref<Button>(RowButton(sentRow, "Cancel", 1, "CANCEL"));
    GameObject* receivedRow = Row("ReceivedRow", battleRows, &text);
    auto* received = receivedRow->AddComponent<net::ClanBattleInvitationReceivedItem>();
    received->text = Ref<engine::Text>(text);
    received->buttonAccept = Ref<Button>(RowButton(receivedRow, "Accept", 0, "YES"));
    received->buttonReject = Ref<Button>(RowButton(receivedRow, "Reject", 1, "NO"));
    GameObject* acceptedRow = Row("AcceptedRow", battleRows, &text);
    auto* accepted = acceptedRow->AddComponent<net::ClanBattleInvitationAcceptedItem>();
    accepted->text = Ref<engine::Text>(text);
    accepted->buttonJoin = Ref<Button>(RowButton(acceptedRow, "Join", 1, "JOIN"));
    battlePanel->sentItemTemplate = Ref<net::ClanBattleInvitationSentItem>(sent);
    battlePanel->receivedItemTemplate = Ref<net::ClanBattleInvitationReceivedItem>(received);
    battlePanel->acceptedItemTemplate = Ref<net::ClanBattleInvitationAcceptedItem>(accepted);
    battlePanel->itemContainer = Ref<engine::Transform>(battleRows);

    GameObject* active = ui::Box("ClanBattleActive", page->transform(), {460, -430}, {800, 60});
    auto* activeInfo = active->AddComponent<net::ClanBattleInvitationActiveInfo>();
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
    BuildSeasonReward(menus, canvas);
    BuildDivisions(menus, canvas);
    BuildCommunity(menus, canvas);
    BuildClans(menus, canvas);
    OpensMenu(Press("Divisions", main.transform(), {650, 200}, "DIVISIONS", {400, 110}), &main,
              "LobbyDivisions");
    OpensMenu(Press("Community", main.transform(), {650, 60}, "COMMUNITY", {400, 110}), &main,
              "LobbyCommunity");
    OpensMenu(Press("Clans", main.transform(), {650, -80}, "CLANS", {400, 110}), &main,
              "LobbyClans");
}

}  // namespace content
