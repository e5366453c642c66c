// The lobby's community panels over the match handler's backend transport (its backend a fake
// that records the requests): the chat's ten lines shown as typed, the clan panel's reference
// check, role buttons and rows, the delayed searches, the clan battle rows, and the friend
// challenges with the invitations they answer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/net/community/ClanBattleInvitation.h"
#include "game/net/community/ClanBattleScoreUpdate.h"
#include "game/net/community/ClanInfo.h"
#include "game/net/community/ClanMember.h"
#include "game/net/community/ClanMembershipApplication.h"
#include "game/net/community/clans/ChatAndSearch.h"
#include "game/net/community/clans/ClanBattleScreens.h"
#include "game/net/community/clans/ClanScreens.h"
#include "game/net/community/clans/FriendChallenges.h"
#include "game/net/library/NetworkEvents.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/social/ISocialPlatform.h"
#include "tests/game/net/BackendFakes.h"

namespace community_panels_test {
namespace {

using engine::GameObject;
using engine::Ref;
namespace net = Tindrel::Networking;
using net::NetworkEvents;
using Button = Quorvale::UI::UIButton;

// Sets up the match handler over a recording backend and two row templates. The panels are driven
// by raising NetworkEvents, as the backend's answers would do, and judged by the requests sent and
// the rows shown.
class CommunityPanelsTest : public ::testing::Test {
protected:
    CommunityPanelsTest() {
        // The backend goes in before the handler component is created, so the handler finds the
        // fake from its start.
        net::NetworkGameHandler::SetBackend(backend_);
        GameObject::Create("NetworkGameHandler")->AddComponent<net::NetworkGameHandler>();
        for (const char* path : {kRow, kFriend}) {
            // Templates are kept globally by path, so the destructor takes both out again. The
            // captured path points to a string constant and stays valid for as long as the
            // template does.
            engine::Templates::Register(path, [path](GameObject& row) {
                row.AddComponent<engine::RectTransform>();
                if (std::string(path) == kFriend) {
                    row.AddComponent<Button>();
                    auto* button = row.AddComponent<net::FriendButton>();
                    button->_name = Ref<engine::Text>(Text(row, "Name"));
                    button->_selectionIndicator = Ref<engine::Image>(
                        GameObject::Create("Mark", row.transform())->AddComponent<engine::Image>());
                    return;
                }
                // One row of every kind the panels make.
                auto* member = row.AddComponent<net::ClanInfoPanelMember>();
                member->displayNameText = Ref<engine::Text>(Text(row, "Name"));
                member->kickButton = ButtonOf(row, "Kick");
                auto* application = row.AddComponent<net::ClanInfoPanelApplication>();
                application->displayNameText = member->displayNameText;
                application->approveButton = ButtonOf(row, "Approve");
                application->rejectButton = ButtonOf(row, "Reject");
                auto* sent = row.AddComponent<net::ClanBattleInvitationSentItem>();
                sent->text = member->displayNameText;
                sent->buttonCancel = ButtonOf(row, "Cancel");
                auto* received = row.AddComponent<net::ClanBattleInvitationReceivedItem>();
                received->text = member->displayNameText;
                received->buttonAccept = ButtonOf(row, "Accept");
                received->buttonReject = ButtonOf(row, "RejectBattle");
                auto* accepted = row.AddComponent<net::ClanBattleInvitationAcceptedItem>();
                accepted->text = member->displayNameText;
                accepted->buttonJoin = ButtonOf(row, "Join");
                // Each kind shows the buttons of its own.
                for (int i = 0; i < row.transform()->childCount(); ++i) {
                    GameObject* child = row.transform()->GetChild(i)->gameObject();
                    if (child->GetComponent<Button>()) child->SetActive(false);
                }
            });
        }
    }
    ~CommunityPanelsTest() override {
        engine::Templates::Unregister(kRow);
        engine::Templates::Unregister(kFriend);
        // The active social platform is global as well; clearing it keeps one test's friends out
        // of the next.
        Social::SetActive(nullptr);
    }

    static constexpr const char* kRow = "Test/CommunityRow";
    static constexpr const char* kFriend = "Test/FriendButton";

    // Steps a single frame. The tests call it between a change and reading the rows or buttons, so
    // that what the panels do by frame has happened.
    void Frames() { engine.Step(1); }
    static engine::Text* Text(GameObject& parent, const char* name) {
        return GameObject::Create(name, parent.transform())->AddComponent<engine::Text>();
    }
    static Ref<Button> ButtonOf(GameObject& parent, const char* name) {
        return Ref<Button>(GameObject::Create(name, parent.transform())->AddComponent<Button>());
    }
    static engine::InputField* Field(GameObject& parent) {
        return GameObject::Create("Field", parent.transform())->AddComponent<engine::InputField>();
    }
    // The event keys sent so far (chat lines and list requests by their request type).
    std::vector<std::string> Sent() const {
        std::vector<std::string> keys;
        for (const auto& s : backend_->sent) {
            const auto& body = s.request.Body();
            keys.push_back(body.contains("eventKey") ? body["eventKey"].get<std::string>()
                                                     : s.request.Type());
        }
        return keys;
    }
    // Turns each row into one line: the name, then a mark for each listed button that is active,
    // as in "Cid +Approve". The two reject buttons are not in the list, so their state does not
    // show.
    static std::vector<std::string> Rows(engine::Transform* container) {
        std::vector<std::string> rows;
        for (int i = 0; i < container->childCount(); ++i) {
            GameObject* row = container->GetChild(i)->gameObject();
            std::string line =
                row->transform()->Find("Name")->gameObject()->GetComponent<engine::Text>()->text();
            for (const char* b : {"Kick", "Approve", "Cancel", "Accept", "Join"}) {
                // Find returns null for a row without that button, and such a row just gets no
                // mark.
                engine::Transform* t = row->transform()->Find(b);
                if (t && t->gameObject()->activeSelf()) line += std::string(" +") + b;
            }
            rows.push_back(line);
        }
        return rows;
    }
    // Without a role argument the clan keeps the role that ClanInfo starts with, which suits clans
    // that merely appear in a list or a battle.
    static std::shared_ptr<net::ClanInfo> Clan(const char* id, const char* name,
                                               const char* role = nullptr) {
        auto clan = std::make_shared<net::ClanInfo>();
        clan->clanId = id;
        clan->clanName = name;
        if (role) clan->role = role;
        return clan;
    }
    static std::shared_ptr<net::ClanMember> Member(const char* id, const char* name) {
        auto m = std::make_shared<net::ClanMember>();
        m->id = id;
        m->displayName = name;
        return m;
    }

    // The member shares its name with the namespace. That works because a name before "::" is
    // looked up among namespaces and types only, so engine::Text and engine.Step can stand side by
    // side.
    engine::EngineTestHarness engine{0.1f};
    std::shared_ptr<nettest::FakeBackend> backend_ = std::make_shared<nettest::FakeBackend>();
};

TEST_F(CommunityPanelsTest, TheChatKeepsTenLinesAndShowsNamesAndLinesAsTyped) {
    GameObject* go = GameObject::Create("Chat");
    // The panel is built inactive and switched on once its references are set. Activated earlier,
    // it would start up without them; the clan panel test below shows what that leads to.
    go->SetActive(false);
    auto* chat = go->AddComponent<net::GlobalChatPanel>();
    chat->_globalChatText = Ref<engine::Text>(Text(*go, "Lines"));
    chat->_inputField = Ref<engine::InputField>(Field(*go));
    chat->_sendMessageButton = ButtonOf(*go, "Send");
    go->SetActive(true);

    // One line more than the chat keeps. P1 is the one missing from the expected text, and the
    // others stay in the order of arrival.
    for (int i = 1; i <= 11; ++i)
        NetworkEvents::ReceivedGlobalChatMessage("P" + std::to_string(i),
                                                 "line " + std::to_string(i));
    std::string expected;
    for (int i = 2; i <= 11; ++i)
        expected += "P" + std::to_string(i) + ": line " + std::to_string(i) + "\n";
    EXPECT_EQ(chat->_globalChatText.Get()->text(), expected) << "the eleventh drops the first";

    // Another player's tags are shown, not applied.
    NetworkEvents::ReceivedGlobalChatMessage("<color=red>Bob</color>", "<b>hi</b>");
    engine::Text* lines = chat->_globalChatText.Get();
    // Parses the label with its own rich text setting and joins the characters a player would see.
    // Comparing the raw text would not do: it may hold whatever the panel adds to keep the tags
    // from taking effect.
    const std::string shown = [&] {
        std::string out;
        for (const auto& c : engine::RichText::Parse(lines->text(), lines->supportRichText(), {}))
            out += engine::RichText::Encode(c.codePoint);
        return out;
    }();
    EXPECT_NE(shown.find("<color=red>Bob</color>: <b>hi</b>\n"), std::string::npos) << shown;

    // An empty input sends nothing; a sent line empties it.
    chat->OnSendMessageClick();
    // Receiving lines and clicking with an empty field have both sent nothing so far, so the one
    // request expected below is the typed line.
    EXPECT_TRUE(backend_->sent.empty());
    chat->_inputField.Get()->SetText("ahoy");
    chat->OnSendMessageClick();
    ASSERT_EQ(backend_->sent.size(), 1u);
    EXPECT_EQ(backend_->Last().Body()["message"], "ahoy");
    EXPECT_EQ(chat->_inputField.Get()->text(), "");
}

TEST_F(CommunityPanelsTest, AClanPanelMissingAReferenceLogsItAndStaysInert) {
    engine::LogCapture log;
    GameObject* go = GameObject::Create("Clan");
    go->SetActive(false);
    auto* panel = go->AddComponent<net::ClanInfoPanel>();
    // Two references are set and the others are left out on purpose. The log must name the missing
    // ones, such as the create button, and not the drop button, which is there.
    panel->clanNameField = Ref<engine::InputField>(Field(*go));
    panel->dropClanButton = ButtonOf(*go, "Drop");
    go->SetActive(true);
    EXPECT_TRUE(
        log.Contains("ClanInfoPanel: Error [ Button ] component \"Create Clan Button\" not set !"));
    EXPECT_FALSE(log.Contains("\"Drop Clan Button\""));
    EXPECT_TRUE(log.Contains("\"Members Container\" not set !"));
    // A complete panel asks for the clan on sign-in, as a later test shows. This one must not
    // react, since its handlers would reach for references that are not set.
    NetworkEvents::Authenticated(net::AuthType::Device, true);
    EXPECT_TRUE(backend_->sent.empty()) << "an inert panel asks nothing";
    EXPECT_FALSE(panel->Ready());
}

// A complete clan info panel.
class ClanPanelTest : public CommunityPanelsTest {
protected:
    // The base constructor has already run, so the handler exists and the row template can be
    // found by its path.
    ClanPanelTest() {
        GameObject* go = GameObject::Create("Clan");
        go->SetActive(false);
        panel = go->AddComponent<net::ClanInfoPanel>();
        panel->clanNameField = Ref<engine::InputField>(Field(*go));
        // Goes through pointers to the panel's own fields, so each turn of the loop fills one
        // reference with a new button.
        for (auto [slot, name] : {std::pair{&panel->createClanButton, "Create"},
                                  {&panel->dropClanButton, "Drop"},
                                  {&panel->joinClanButton, "JoinClan"},
                                  {&panel->leaveClanButton, "Leave"},
                                  {&panel->clearButton, "Clear"},
                                  {&panel->clanBattleButton, "Battle"}})
            *slot = ButtonOf(*go, name);
        panel->roleText = Ref<engine::Text>(Text(*go, "Role"));
        // Members and applications use the same template here. Which kind a row has become is told
        // by its active button: Kick for a member, Approve for an applicant.
        panel->memberTemplate = engine::Templates::Find(kRow);
        panel->applicationTemplate = engine::Templates::Find(kRow);
        panel->membersContainer =
            Ref<engine::Transform>(GameObject::Create("Members", go->transform())->transform());
        go->SetActive(true);
    }
    // Lists the buttons that can be pressed, in a fixed order and separated by spaces, as in "join
    // battle". The clear button is left out, as its state is not under test.
    std::string Buttons() const {
        std::string on;
        for (auto [b, name] : {std::pair{panel->createClanButton.Get(), "create"},
                               {panel->dropClanButton.Get(), "drop"},
                               {panel->joinClanButton.Get(), "join"},
                               {panel->leaveClanButton.Get(), "leave"},
                               {panel->clanBattleButton.Get(), "battle"}})
            if (b->Interactable()) on += std::string(on.empty() ? "" : " ") + name;
        return on;
    }
    net::ClanInfoPanel* panel = nullptr;
};

TEST_F(ClanPanelTest, TheRoleDecidesTheButtonsAndTheOwnerSeesTheRowControls) {
    const std::vector<std::pair<const char*, const char*>> roles = {{"Owner", "drop"},
                                                                    {"Member", "leave"},
                                                                    {"Pending", "leave"},
                                                                    {"None", "join battle"},
                                                                    {"Admiral", ""}};
    // One panel goes through the roles in turn, so each step also shows that the buttons of the
    // previous role are switched off. "Admiral" is no known role and leaves none of the five
    // usable.
    for (const auto& [role, buttons] : roles) {
        panel->OnClanInfoReceived(Clan("c1", "Gulls", role));
        EXPECT_EQ(Buttons(), buttons) << role;
    }
    panel->OnClanInfoReceived(nullptr);
    EXPECT_EQ(Buttons(), "create") << "no clan: create one";

    auto info = Clan("c1", "Gulls", "Owner");
    auto applicant = std::make_shared<net::ClanMembershipApplication>();
    applicant->id = "a1";
    applicant->player = Member("p3", "Cid");
    info->applications = std::vector{applicant};
    info->members = std::vector{Member("p1", "Ann"), Member("p2", "Ben")};
    panel->OnClanInfoReceived(info);
    Frames();
    // Applicants come before members, although the clan lists them separately. An owner can
    // approve Cid and kick Ann and Ben.
    EXPECT_EQ(Rows(panel->membersContainer.Get()),
              (std::vector<std::string>{"Cid +Approve", "Ann +Kick", "Ben +Kick"}));
    // The same clan info is changed and sent again. With the role of a member the controls vanish,
    // the applicant is still listed, and Ben's row is gone.
    info->role = "Member";
    info->members = std::vector{Member("p1", "Ann")};
    panel->OnClanInfoReceived(info);
    Frames();
    EXPECT_EQ(Rows(panel->membersContainer.Get()), (std::vector<std::string>{"Cid", "Ann"}))
        << "each reply rebuilds the rows";
}

TEST_F(ClanPanelTest, ChangesAskForTheOwnClanAgainAndTheClearButtonSendsNothing) {
    NetworkEvents::Authenticated(net::AuthType::Device, true);
    // Creating or joining a clan doesn't hand the panel its new state; the panel asks the backend
    // for it. Together with the sign-in that makes three requests.
    NetworkEvents::ClanCreated();
    NetworkEvents::JoinedClan(Member("p1", "Ann"));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"CLAN_INFO", "CLAN_INFO", "CLAN_INFO"}));
    panel->OnClanInfoReceived(Clan("c1", "Gulls", "Owner"));
    panel->clearButton.Get()->onClick.Invoke();
    // Still the three from before: clearing resets the panel on the spot, and the buttons return
    // to those shown without a clan.
    EXPECT_EQ(backend_->sent.size(), 3u);
    EXPECT_EQ(Buttons(), "create");
}

TEST_F(CommunityPanelsTest, ThreeKeystrokesWithinASecondSendOneSearchWithTheWholeText) {
    GameObject* go = GameObject::Create("ClanSearch");
    go->SetActive(false);
    auto* search = go->AddComponent<net::SearchClansPanel>();
    auto* field = Field(*go);
    search->textField = Ref<engine::InputField>(field);
    search->searchIndicator = Ref<GameObject>(GameObject::Create("Indicator", go->transform()));
    search->itemTemplate = engine::Templates::Find(kRow);
    search->itemContainer =
        Ref<engine::Transform>(GameObject::Create("Rows", go->transform())->transform());
    go->SetActive(true);
    // Typing takes 3 * 0.3 = 0.9 seconds and nothing has been sent. Each keystroke starts the wait
    // anew, so at the end of the loop only 0.3 seconds of the last one have passed.
    for (const char* typed : {"G", "Gu", "Gul"}) {
        field->SetText(typed);
        engine.StepSeconds(0.3f);
    }
    EXPECT_TRUE(backend_->sent.empty());
    EXPECT_TRUE(search->searchIndicator.Get()->activeSelf());
    // Now 1.1 seconds have gone by since the last keystroke, and a single search goes out. It
    // carries the text as it is by then, "Gul", and not the earlier "G" or "Gu".
    engine.StepSeconds(0.8f);
    ASSERT_EQ(Sent(), (std::vector<std::string>{"CLAN_SEARCH"}));
    EXPECT_EQ(backend_->Last().Body()["attributes"]["name"], "Gul");
    // A list arriving while a newer search waits keeps the indicator on.
    field->SetText("Gull");
    NetworkEvents::ClanListReceived({Clan("c1", "Gulls")});
    EXPECT_TRUE(search->searchIndicator.Get()->activeSelf());
    engine.StepSeconds(1.2f);
    NetworkEvents::ClanListReceived({Clan("c1", "Gulls"), Clan("c2", "Gullets")});
    EXPECT_FALSE(search->searchIndicator.Get()->activeSelf());
    // The count is that of the newest list. The row for the earlier list's clan does not add a
    // third.
    EXPECT_EQ(search->itemContainer.Get()->childCount(), 2);
}

TEST_F(CommunityPanelsTest, ClanBattleRowsFollowTheInvitationsKind) {
    engine::LogCapture log;
    GameObject* go = GameObject::Create("Battles");
    go->SetActive(false);
    auto* panel = go->AddComponent<net::ClanBattleInvitationsPanel>();
    panel->sentItemTemplate = engine::Templates::Find(kRow);
    panel->receivedItemTemplate = engine::Templates::Find(kRow);
    panel->acceptedItemTemplate = engine::Templates::Find(kRow);
    panel->itemContainer =
        Ref<engine::Transform>(GameObject::Create("Rows", go->transform())->transform());
    go->SetActive(true);
    // Builds an invitation between two clans whose ids equal their names. A timed one has its
    // seconds left set, which is what marks it as accepted.
    auto invitation = [](const char* from, const char* to, bool timed) {
        auto i = std::make_shared<net::ClanBattleInvitation>();
        i->id = std::string(from) + "-" + to;
        i->inviterClan = Clan(from, from);
        i->inviteeClan = Clan(to, to);
        if (timed) i->secondsLeft = 120;
        return i;
    };
    const std::vector<std::shared_ptr<net::ClanBattleInvitation>> list = {
        invitation("Mine", "Gulls", true),  // accepted, though sent by the player's clan
        invitation("Mine", "Gulls", false), invitation("Crows", "Mine", false),
        invitation("Crows", "Gulls", false)};

    // The panel doesn't know the player's clan yet, so it can't tell sent from received. It logs
    // that and makes no rows.
    NetworkEvents::ClanBattleInvitationListReceived(list);
    EXPECT_TRUE(log.Contains("myClan is null"));
    EXPECT_EQ(panel->itemContainer.Get()->childCount(), 0);

    // The same event also reports clans of other players. A role of "None" says that the player is
    // not in this one, so it must not become `myClan`.
    NetworkEvents::ClanInfoReceived(Clan("Gulls", "Gulls", "None"));
    EXPECT_EQ(panel->myClan, nullptr) << "a clan looked at is not the player's";
    NetworkEvents::ClanInfoReceived(Clan("Mine", "Mine", "Member"));
    // Learning the own clan makes the panel ask for the invitations. The clan looked at before
    // caused no request.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"CLANBATTLE_INVITATION_LIST"}));
    NetworkEvents::ClanBattleInvitationListReceived(list);
    Frames();
    // The kind decides the row: an accepted one names both clans, the others just the opposite
    // side. The invitation from Crows to Gulls has no part for Mine, so it gets a log entry
    // instead of a row.
    EXPECT_EQ(Rows(panel->itemContainer.Get()),
              (std::vector<std::string>{"Mine vs Gulls +Join", "Gulls +Cancel", "Crows +Accept"}));
    EXPECT_TRUE(log.Contains("Got invalid invitation"));
}

TEST_F(CommunityPanelsTest, TheActiveBattleShowsBothClansAndDashesOnceStarted) {
    GameObject* go = GameObject::Create("Active");
    go->SetActive(false);
    auto* info = go->AddComponent<net::ClanBattleInvitationActiveInfo>();
    info->inviter = Ref<engine::Text>(Text(*go, "A"));
    info->invitee = Ref<engine::Text>(Text(*go, "B"));
    info->secondsLeft = Ref<engine::Text>(Text(*go, "S"));
    go->SetActive(true);
    auto texts = [&] {
        return std::vector<std::string>{info->inviter.Get()->text(), info->invitee.Get()->text(),
                                        info->secondsLeft.Get()->text()};
    };
    EXPECT_EQ(texts(), (std::vector<std::string>{"---", "---", "---"}));
    auto battle = std::make_shared<net::ClanBattleInvitation>();
    battle->inviterClan = Clan("a", "Gulls");
    battle->inviteeClan = Clan("b", "Crows");
    // Five pointers to one and the same member. That is enough here, because the display shows how
    // many there are: "Gulls (5)".
    battle->inviterMembers = std::vector(5, Member("m", "M"));
    battle->inviteeMembers = std::vector(3, Member("m", "M"));
    battle->secondsLeft = 120;
    NetworkEvents::ClanBattleInvitationAccepted(battle);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Gulls (5)", "Crows (3)", "120"}));
    // Once the battle starts there is nothing left to count down to, so the display returns to the
    // dashes it began with.
    NetworkEvents::ClanBattleStarted(battle);
    EXPECT_EQ(texts(), (std::vector<std::string>{"---", "---", "---"}));
}

// The score display of a match: hidden and silent while no clan battle runs; made once the
// backend has started one, it asks for the scores and shows each update, invited clan first;
// after the battle's end it is hidden and silent again.
TEST_F(CommunityPanelsTest, TheMatchsClanScoresAreAskedForOnlyWhileABattleRuns) {
    // Each call stands for a new match with its own display. The texts are set before activation,
    // since that is when the display decides whether to ask for scores.
    auto make = [&] {
        GameObject* go = GameObject::Create("Scores");
        go->SetActive(false);
        auto* scores = go->AddComponent<net::ClanBattleMatchManager>();
        scores->clanAScore = Ref<engine::Text>(Text(*go, "A"));
        scores->clanBScore = Ref<engine::Text>(Text(*go, "B"));
        go->SetActive(true);
        return scores;
    };
    auto* quiet = make();
    EXPECT_FALSE(quiet->clanAScore.Get()->enabled());
    EXPECT_FALSE(quiet->clanBScore.Get()->enabled());
    EXPECT_TRUE(Sent().empty());

    // Tells the handler the player's own clan, so that the name checked below is theirs and not
    // merely one of the two in the battle.
    NetworkEvents::ClanInfoReceived(Clan("a", "Gulls", "Owner"));
    auto battle = std::make_shared<net::ClanBattleInvitation>();
    battle->inviterClan = Clan("a", "Gulls");
    battle->inviteeClan = Clan("b", "Crows");
    NetworkEvents::ClanBattleStarted(battle);
    auto* handler = net::NetworkGameHandler::Instance();
    EXPECT_TRUE(handler->IsClanBattleInProgress());
    EXPECT_EQ(handler->LocalPlayersLocalPlayerClanName(), "Gulls");
    NetworkEvents::ClanInfoReceived(nullptr);
    EXPECT_EQ(handler->LocalPlayersLocalPlayerClanName(), "Gulls") << "no clan info keeps it";

    auto* scores = make();
    // One request in total. The quiet display from before the battle still exists, but it has not
    // asked for anything.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"GET_CLAN_BATTLE_INFO"}));
    auto update = std::make_shared<net::ClanBattleScoreUpdate>();
    update->inviterClan = Clan("a", "Gulls");
    update->inviteeClan = Clan("b", "Crows");
    // The clan that invited has 4 points and the invited one 7. The invited clan takes the first
    // text, so it reads "Crows: 7".
    update->inviterScore = 4;
    update->inviteeScore = 7;
    NetworkEvents::ClanBattleScoreChanged(update);
    EXPECT_TRUE(scores->clanAScore.Get()->enabled());
    EXPECT_EQ(scores->clanAScore.Get()->text(), "Crows: 7");
    EXPECT_EQ(scores->clanBScore.Get()->text(), "Gulls: 4");

    // Once the battle is over, a later match's display asks for nothing and stays hidden.
    NetworkEvents::ClanBattleEnded(false);
    EXPECT_FALSE(handler->IsClanBattleInProgress());
    // Remembers the count, since the request made during the battle stays in the record. What
    // matters is that the later display adds none.
    const auto before = Sent().size();
    auto* later = make();
    EXPECT_EQ(Sent().size(), before);
    EXPECT_FALSE(later->clanAScore.Get()->enabled());
    EXPECT_FALSE(later->clanBScore.Get()->enabled());
}

// A social platform whose local user holds the friends the test gives it.
class Friends : public ILocalUser {
public:
    void Authenticate(std::function<void(bool)> cb) override {
        if (cb) cb(true);
    }
    void Authenticate(std::function<void(bool, const std::string&)> cb) override {
        if (cb) cb(true, "");
    }
    void LoadFriends(std::function<void(bool)> cb) override {
        if (cb) cb(true);
    }
    // The vector is copied but the profiles are shared, so a state changed through Set shows in
    // lists handed out earlier too.
    std::vector<std::shared_ptr<IUserProfile>> friends() const override { return list; }
    bool authenticated() const override { return true; }
    void Set(const std::string& id, UserState state) {
        for (auto& f : list)
            if (f->id == id) f->state = state;
    }
    std::vector<std::shared_ptr<IUserProfile>> list;
};

// Just the local user does real work here. The other methods only fill the interface: their
// callbacks are not called, and the two create methods return null.
class FriendsPlatform : public ISocialPlatform {
public:
    std::shared_ptr<Friends> user = std::make_shared<Friends>();
    std::shared_ptr<ILocalUser> localUser() override { return user; }
    void LoadUsers(
        const std::vector<std::string>&,
        std::function<void(const std::vector<std::shared_ptr<IUserProfile>>&)>) override {}
    void ReportProgress(const std::string&, double, std::function<void(bool)>) override {}
    void LoadAchievementDescriptions(
        std::function<void(const std::vector<IAchievementDescription>&)>) override {}
    void LoadAchievements(std::function<void(const std::vector<IAchievement>&)>) override {}
    std::shared_ptr<IAchievement> CreateAchievement() override { return nullptr; }
    void ReportScore(std::int64_t, const std::string&, std::function<void(bool)>) override {}
    void LoadScores(const std::string&,
                    std::function<void(const std::vector<std::shared_ptr<IScore>>&)>) override {}
    std::shared_ptr<ILeaderboard> CreateLeaderboard() override { return nullptr; }
    void ShowAchievementsUI() override {}
    void ShowLeaderboardUI() override {}
    void Authenticate(const std::shared_ptr<ILocalUser>&, std::function<void(bool)>) override {}
    void Authenticate(const std::shared_ptr<ILocalUser>&,
                      std::function<void(bool, const std::string&)>) override {}
    void LoadFriends(const std::shared_ptr<ILocalUser>&, std::function<void(bool)>) override {}
    void LoadScores(const std::shared_ptr<ILeaderboard>&, std::function<void(bool)>) override {}
    bool GetLoading(const std::shared_ptr<ILeaderboard>&) override { return false; }
};

TEST_F(CommunityPanelsTest, FriendButtonsFollowTheFriendsOnlineAndTheChallengeNeedsOneToFour) {
    auto platform = std::make_shared<FriendsPlatform>();
    for (int i = 1; i <= 6; ++i) {
        auto f = std::make_shared<IUserProfile>();
        f->id = "f" + std::to_string(i);
        f->userName = "Friend" + std::to_string(i);
        // The sixth friend is offline, so five buttons are expected from six friends.
        f->state = i == 6 ? UserState::Offline : UserState::Online;
        platform->user->list.push_back(f);
    }
    Social::SetActive(platform);
    GameObject* go = GameObject::Create("Friends");
    go->SetActive(false);
    auto* panel = go->AddComponent<net::ChallengeFriendsPanel>();
    panel->_friendButton = engine::Templates::Find(kFriend);
    panel->_challengeButton = ButtonOf(*go, "Challenge");
    go->SetActive(true);
    panel->SyncFriendButtons(true);
    ASSERT_EQ(panel->_friendButtons.size(), 5u);
    // Positions count up from 0 along x, one unit per button, so the third button sits at 2.
    EXPECT_EQ(panel->_friendButtons[2].Get()->transform()->localPosition().x, 2.0f);

    // Selects one more friend each time, from none to five, and checks the challenge button after
    // a frame. It shows for one to four and disappears again at five.
    for (int selected = 0; selected <= 5; ++selected) {
        if (selected > 0) panel->_friendButtons[selected - 1].Get()->OnButtonClicked();
        Frames();
        EXPECT_EQ(panel->_challengeButton.Get()->gameObject()->activeSelf(),
                  selected >= 1 && selected <= 4)
            << selected << " selected";
    }
    // A second click takes the fifth friend out again, which brings the selection back within the
    // limit before the challenge is sent.
    panel->_friendButtons[4].Get()->OnButtonClicked();  // four selected
    panel->OnChallengesButtonClicked();
    Frames();
    EXPECT_FALSE(panel->_challengeButton.Get()->gameObject()->activeSelf())
        << "a challenge sent unselects them";
    // Guards Last() against an empty record. Sending the challenge has issued a matchmaking
    // request.
    ASSERT_FALSE(backend_->sent.empty());
    EXPECT_EQ(backend_->Last().Type(), "MatchmakingRequest");

    // A friend going offline loses the button; back online, a new one at this pass's place.
    platform->user->Set("f2", UserState::Offline);
    panel->SyncFriendButtons(true);
    Frames();
    EXPECT_EQ(panel->_friendButtons.size(), 4u);
    platform->user->Set("f2", UserState::Online);
    panel->SyncFriendButtons(true);
    ASSERT_EQ(panel->_friendButtons.size(), 5u);
    // The returning friend goes to the end of the list and does not get the second place back. Its
    // position counts the buttons added in this pass, and as the first of them it gets 0.
    EXPECT_EQ(panel->_friendButtons.back().Get()->Id(), "f2");
    EXPECT_EQ(panel->_friendButtons.back().Get()->transform()->localPosition().x, 0.0f);
}

TEST_F(CommunityPanelsTest, OnlyAFriendsInvitationIsOfferedAndOnlyTheAcceptJoinsIt) {
    auto platform = std::make_shared<FriendsPlatform>();
    auto f = std::make_shared<IUserProfile>();
    f->id = "f1";
    f->userName = "Ann";
    platform->user->list.push_back(f);
    Social::SetActive(platform);
    GameObject* go = GameObject::Create("Friends");
    go->SetActive(false);
    auto* panel = go->AddComponent<net::ChallengeFriendsPanel>();
    panel->_friendButton = engine::Templates::Find(kFriend);
    // The invitation widgets are set in this test, while the challenge button is left out. The
    // friend test above does it the other way round, so the panel has to work with either set
    // missing.
    panel->_invitationBox = Ref<GameObject>(GameObject::Create("Box", go->transform()));
    panel->_invitationText = Ref<engine::Text>(Text(*go, "Inviter"));
    panel->_acceptButton = ButtonOf(*go, "Accept");
    panel->_declineButton = ButtonOf(*go, "Decline");
    go->SetActive(true);
    EXPECT_FALSE(panel->_invitationBox.Get()->activeSelf());

    // The invitation names its sender by display name. "Stranger" is not the user name of a
    // friend, so the box stays closed.
    NetworkEvents::HasInvitation("Stranger");
    EXPECT_FALSE(panel->_invitationBox.Get()->activeSelf()) << "a stranger's is ignored";
    // Matches the friend's user name; the id "f1" plays no part in the event. The box opens with
    // that name, and the answer is left to the player.
    NetworkEvents::HasInvitation("Ann");
    EXPECT_TRUE(panel->_invitationBox.Get()->activeSelf()) << "a friend's is asked about";
    EXPECT_EQ(panel->_invitationText.Get()->text(), "Ann");
    EXPECT_TRUE(backend_->sent.empty()) << "nothing is accepted before the player says so";
    // Declining just closes the box. The record stays empty, so the backend isn't told about it.
    panel->_declineButton.Get()->onClick.Invoke();
    EXPECT_FALSE(panel->_invitationBox.Get()->activeSelf());
    EXPECT_TRUE(backend_->sent.empty());
}

}  // namespace
}  // namespace community_panels_test
