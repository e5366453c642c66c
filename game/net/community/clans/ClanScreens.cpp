/*
 * Clan info, membership invitations and clan search are filled from network events, and presses
 * are answered with transport requests. The clan info panel does not edit its rows after a change
 * such as a join or a kick; it requests the clan again and redraws from the answer. The info
 * button of a search row requests that clan's info, whose answer reaches the same handler and
 * replaces the clan on show. The role in the info decides which buttons work. Each panel's
 * handlers depend on ready_, so Awake has to run its check before they do anything.
 */
#include "game/net/community/clans/ClanScreens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/net/community/ClanInfo.h"
#include "game/net/community/ClanMember.h"
#include "game/net/community/ClanMembershipApplication.h"
#include "game/net/community/ClanMembershipInvitation.h"
#include "game/net/library/ITransport.h"
#include "game/net/library/NetworkEvents.h"
#include "game/presentation/widgets/UIButton.h"

namespace Tindrel::Networking {

namespace {

// Hides the button's whole object, whereas Interactable leaves it in view but unusable. Rows use
// the first, the clan info panel the second, and both skip a null button.
void Show(Quorvale::UI::UIButton* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

void Interactable(Quorvale::UI::UIButton* button, bool on) {
    if (button) button->SetInteractableValue(on);
}

// The button's one action (a row filled again replaces it).
template <class F>
void OnPress(Quorvale::UI::UIButton* button, engine::Behaviour* owner, F action) {
    if (!button) return;
    // Without the removal, pressing Approve on a row filled twice would send the ids of both the
    // old and the new application.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(owner, std::move(action));
}

}  // namespace

// ---- member and application rows ----

void ClanInfoPanelMember::Awake() {
    CheckRequired("ClanInfoPanelMember",
                  {{displayNameText.Get() != nullptr, "Text", "Display Name Text"},
                   {kickButton.Get() != nullptr, "Button", "Kick Button"}});
}

void ClanInfoPanelMember::Init(const ClanMember& player, bool isOwner) {
    ShowTyped(displayNameText.Get(), player.displayName.value_or(""));
    // Set on each fill in both directions, so a row filled first for an owner and then for someone
    // else loses its kick button. The return below may leave an old action on the button, but a
    // hidden button cannot be pressed.
    Show(kickButton.Get(), isOwner);
    if (!isOwner) return;
    OnPress(kickButton.Get(), this, [id = player.id.value_or("")] {
        if (ITransport* t = Community()) t->ClanKickMember(id);
    });
}

void ClanInfoPanelApplication::Awake() {
    CheckRequired("ClanInfoPanelApplication",
                  {{displayNameText.Get() != nullptr, "Text", "Display Name Text"},
                   {approveButton.Get() != nullptr, "Button", "Approve Button"},
                   {rejectButton.Get() != nullptr, "Button", "Reject Button"}});
}

void ClanInfoPanelApplication::Init(const ClanMembershipApplication& application, bool isOwner) {
    // An application without a player shows an empty name, yet its buttons still work, because
    // approving and rejecting go by the id of the application and not of the player.
    ShowTyped(displayNameText.Get(),
              application.player ? application.player->displayName.value_or("") : "");
    Show(approveButton.Get(), isOwner);
    Show(rejectButton.Get(), isOwner);
    if (!isOwner) return;
    const std::string id = application.id.value_or("");
    OnPress(approveButton.Get(), this, [id] {
        if (ITransport* t = Community()) t->ClanApplicationApprove(id);
    });
    OnPress(rejectButton.Get(), this, [id] {
        if (ITransport* t = Community()) t->ClanApplicationReject(id);
    });
}

// ---- clan info panel ----

void ClanInfoPanel::Awake() {
    ready_ = CheckRequired(
        "ClanInfoPanel",
        {{clanNameField.Get() != nullptr, "InputField", "Clan Name Field"},
         {createClanButton.Get() != nullptr, "Button", "Create Clan Button"},
         {dropClanButton.Get() != nullptr, "Button", "Drop Clan Button"},
         {joinClanButton.Get() != nullptr, "Button", "Join Clan Button"},
         {leaveClanButton.Get() != nullptr, "Button", "Leave Clan Button"},
         {clearButton.Get() != nullptr, "Button", "Clear Button"},
         {clanBattleButton.Get() != nullptr, "Button", "Clan Battle Button"},
         {roleText.Get() != nullptr, "Text", "Role Text"},
         {memberTemplate.IsValid(), "ClanInfoPanelMember", "Member Template"},
         {applicationTemplate.IsValid(), "ClanInfoPanelApplication", "Application Template"},
         {membersContainer.Get() != nullptr, "Transform", "Members Container"}});
    if (!ready_) return;
    // Starts with an empty panel and its five clan buttons off until a clan info arrives. The
    // clear button is not one of them and is left alone. ready_ has to be true by now, as
    // ClearPanel does nothing otherwise.
    ClearPanel();
    // Looks the id up at the press and not at the wiring: currentClanInfo is null here and changes
    // with each clan info, so an id stored now would make join and clan battle name the wrong
    // clan.
    auto shownId = [this] {
        return currentClanInfo ? currentClanInfo->clanId.value_or("") : std::string();
    };
    OnPress(createClanButton.Get(), this, [this] {
        if (ITransport* t = Community()) t->ClanCreate(clanNameField->text());
    });
    OnPress(dropClanButton.Get(), this, [] {
        if (ITransport* t = Community()) t->ClanDrop();
    });
    OnPress(joinClanButton.Get(), this, [shownId] {
        if (ITransport* t = Community()) t->ClanJoin(shownId());
    });
    OnPress(leaveClanButton.Get(), this, [] {
        if (ITransport* t = Community()) t->ClanLeave();
    });
    // Hands the handler a null clan, which is the state for creating one: an empty, editable name
    // and the create button on. No request is sent.
    OnPress(clearButton.Get(), this, [this] { OnClanInfoReceived(nullptr); });
    OnPress(clanBattleButton.Get(), this, [shownId] {
        if (ITransport* t = Community()) t->ClanBattleInvitationCreate(shownId());
    });
}

void ClanInfoPanel::OnEnable() {
    if (!ready_) return;
    NetworkEvents::OnAuthenticated.Add(this, [this](AuthType, bool ok) {
        if (ok) RequestOwnClan();
    });
    NetworkEvents::OnClanInfoReceived.Add(this, &ClanInfoPanel::OnClanInfoReceived);
    // The three lambdas differ only in the arguments their events pass. Each drops them and asks
    // for the clan afresh, since role, members and applications may all have changed.
    auto again = [this] { RequestOwnClan(); };
    NetworkEvents::OnClanCreated.Add(this, again);
    NetworkEvents::OnDroppedClan.Add(this, again);
    auto againMember = [this](const std::shared_ptr<ClanMember>&) { RequestOwnClan(); };
    NetworkEvents::OnJoinedClan.Add(this, againMember);
    NetworkEvents::OnLeftClan.Add(this, againMember);
    NetworkEvents::OnKickedFromClan.Add(this, againMember);
    auto againApplication = [this](const std::shared_ptr<ClanMembershipApplication>&) {
        RequestOwnClan();
    };
    NetworkEvents::OnClanApplicationCreated.Add(this, againApplication);
    NetworkEvents::OnClanApplicationRemoved.Add(this, againApplication);
    NetworkEvents::OnClanApplicationApproved.Add(this, againApplication);
    NetworkEvents::OnClanApplicationRejected.Add(this, againApplication);
    // Comes last, so that the handler for the answer is already in place. It covers a panel that
    // opens after sign-in, when no event will announce it.
    if (SignedIn()) RequestOwnClan();
}

void ClanInfoPanel::OnDisable() {
    NetworkEvents::OnAuthenticated.RemoveAll(this);
    NetworkEvents::OnClanInfoReceived.RemoveAll(this);
    NetworkEvents::OnClanCreated.RemoveAll(this);
    NetworkEvents::OnDroppedClan.RemoveAll(this);
    NetworkEvents::OnJoinedClan.RemoveAll(this);
    NetworkEvents::OnLeftClan.RemoveAll(this);
    NetworkEvents::OnKickedFromClan.RemoveAll(this);
    NetworkEvents::OnClanApplicationCreated.RemoveAll(this);
    NetworkEvents::OnClanApplicationRemoved.RemoveAll(this);
    NetworkEvents::OnClanApplicationApproved.RemoveAll(this);
    NetworkEvents::OnClanApplicationRejected.RemoveAll(this);
}

// Only sends the request; the answer comes as OnClanInfoReceived, and until then the old clan
// stays on show.
void ClanInfoPanel::RequestOwnClan() {
    if (ITransport* t = Community()) t->ClanInfo("");
}

void ClanInfoPanel::ClearPanel() {
    if (!ready_) return;
    currentClanInfo = nullptr;
    // The variant without notify keeps a change made by code from reaching the field's listeners
    // as if the player had typed.
    clanNameField->SetTextWithoutNotify("");
    clanNameField->SetInteractable(false);
    ShowTyped(roleText.Get(), "");
    for (auto* b : {createClanButton.Get(), dropClanButton.Get(), joinClanButton.Get(),
                    leaveClanButton.Get(), clanBattleButton.Get()})
        Interactable(b, false);
    ClearRows(membersContainer.Get());
}

void ClanInfoPanel::OnClanInfoReceived(const std::shared_ptr<ClanInfo>& data) {
    if (!ready_) return;
    // Everything is switched off first, so the code below only turns on what the new clan allows
    // and nothing of the last one remains. ClearPanel also sets currentClanInfo to null, so the
    // assignment has to follow it.
    ClearPanel();
    currentClanInfo = data;
    if (!data) {
        clanNameField->SetInteractable(true);
        Interactable(createClanButton.Get(), true);
        return;
    }
    clanNameField->SetTextWithoutNotify(data->clanName.value_or(""));
    const std::string role = data->role.value_or("");
    ShowTyped(roleText.Get(), role);
    // "Owner" can drop the clan, "Member" and "Pending" can leave, and "None" can join or invite
    // to a clan battle. With another role, or none sent, all of these stay off. Create is turned
    // on only in the null branch above, so it is never usable beside a shown clan.
    if (role == "Owner") Interactable(dropClanButton.Get(), true);
    if (role == "Member" || role == "Pending") Interactable(leaveClanButton.Get(), true);
    if (role == "None") {
        Interactable(joinClanButton.Get(), true);
        Interactable(clanBattleButton.Get(), true);
    }
    const bool isOwner = role == "Owner";
    // Applications and members share one container, with the applications added first. A missing
    // list and null entries are skipped.
    if (data->applications) {
        for (const auto& application : *data->applications) {
            if (!application) continue;
            auto* row = AddRow(applicationTemplate, membersContainer.Get());
            if (auto* item = row ? row->GetComponent<ClanInfoPanelApplication>() : nullptr)
                item->Init(*application, isOwner);
        }
    }
    if (data->members) {
        for (const auto& member : *data->members) {
            if (!member) continue;
            auto* row = AddRow(memberTemplate, membersContainer.Get());
            if (auto* item = row ? row->GetComponent<ClanInfoPanelMember>() : nullptr)
                item->Init(*member, isOwner);
        }
    }
}

// ---- invitations ----

void ClanInvitationItem::Awake() {
    CheckRequired("ClanInvitationItem",
                  {{buttonAccept.Get() != nullptr, "Button", "Button Accept"},
                   {buttonDecline.Get() != nullptr, "Button", "Button Decline"},
                   {text.Get() != nullptr, "Text", "Text"}});
}

void ClanInvitationItem::Init(const ClanMembershipInvitation& invitation) {
    const std::string inviter =
        invitation.inviter ? invitation.inviter->displayName.value_or("") : "";
    const std::string clan = invitation.clan ? invitation.clan->clanName.value_or("") : "";
    // The inviter "P1" and the clan "Foxes" give: P1 invited to join "Foxes". A missing name
    // leaves its place empty.
    ShowTyped(text.Get(), inviter + " invited to join \"" + clan + "\"");
    Show(buttonAccept.Get(), !invitation.declined);
    Show(buttonDecline.Get(), !invitation.declined);
    // A declined invitation keeps its row, as text without buttons, and needs no actions.
    if (invitation.declined) return;
    const std::string id = invitation.id.value_or("");
    // Lets the row remove itself after either answer, without waiting for a new list. The Ref is
    // looked up at the press, as the object may be gone by then.
    const engine::Ref<engine::GameObject> row(gameObject());
    OnPress(buttonAccept.Get(), this, [id, row] {
        if (ITransport* t = Community()) t->ClanInvitationAccept(id);
        if (auto* go = row.Get()) engine::Object::Destroy(go);
    });
    OnPress(buttonDecline.Get(), this, [id, row] {
        if (ITransport* t = Community()) t->ClanInvitationDecline(id);
        if (auto* go = row.Get()) engine::Object::Destroy(go);
    });
}

void ClanInvitationsPanel::Awake() {
    ready_ = CheckRequired("ClanInvitationsPanel",
                           {{itemTemplate.IsValid(), "ClanInvitationItem", "Item Template"},
                            {itemContainer.Get() != nullptr, "Transform", "Item Container"}});
}

void ClanInvitationsPanel::OnEnable() {
    if (!ready_) return;
    NetworkEvents::OnAuthenticated.Add(this, [](AuthType, bool ok) {
        if (!ok) return;
        if (ITransport* t = Community()) t->ClanInvitationList("", "");
    });
    NetworkEvents::OnClanInvitationListReceived.Add(
        this, &ClanInvitationsPanel::OnClanInvitationListReceived);
    NetworkEvents::OnClanInvitationReceived.Add(this,
                                                &ClanInvitationsPanel::OnClanInvitationReceived);
    if (SignedIn()) {
        if (ITransport* t = Community()) t->ClanInvitationList("", "");
    }
}

void ClanInvitationsPanel::OnDisable() {
    NetworkEvents::OnAuthenticated.RemoveAll(this);
    NetworkEvents::OnClanInvitationListReceived.RemoveAll(this);
    NetworkEvents::OnClanInvitationReceived.RemoveAll(this);
}

void ClanInvitationsPanel::OnClanInvitationListReceived(
    const std::vector<std::shared_ptr<ClanMembershipInvitation>>& list) {
    if (!ready_) return;
    // The rows are cleared once, then each entry goes through the handler for a single invitation,
    // which only appends. A list of two followed by one single invitation thus gives three rows.
    ClearRows(itemContainer.Get());
    for (const auto& invitation : list) OnClanInvitationReceived(invitation);
}

void ClanInvitationsPanel::OnClanInvitationReceived(
    const std::shared_ptr<ClanMembershipInvitation>& invitation) {
    if (!ready_ || !invitation) return;
    auto* row = AddRow(itemTemplate, itemContainer.Get());
    if (auto* item = row ? row->GetComponent<ClanInvitationItem>() : nullptr)
        item->Init(*invitation);
}

// ---- clan search ----

void SearchClansPanelItem::Awake() {
    CheckRequired("SearchClansPanelItem",
                  {{clanNameText.Get() != nullptr, "Text", "Clan Name Text"},
                   {infoButton.Get() != nullptr, "Button", "Info Button"}});
}

void SearchClansPanelItem::Init(const ClanInfo& clanInfo) {
    ShowTyped(clanNameText.Get(), clanInfo.clanName.value_or(""));
    // The action keeps a copy of the id, because the clan info passed in may not live until the
    // press.
    OnPress(infoButton.Get(), this, [id = clanInfo.clanId.value_or("")] {
        if (ITransport* t = Community()) t->ClanInfo(id);
    });
}

void SearchClansPanel::Awake() {
    SetUp("ClanSearchPanel", "SearchClansPanelItem");
}

void SearchClansPanel::OnEnable() {
    if (!ready_) return;
    NetworkEvents::OnClanListReceived.Add(this, &SearchClansPanel::OnClanListReceived);
    // Unlike the player search, this panel does not wait for typing: it searches after each
    // successful sign-in, and on opening when already signed in.
    NetworkEvents::OnAuthenticated.Add(this, [this](AuthType, bool ok) {
        if (ok) Search("");
    });
    if (SignedIn()) Search("");
}

void SearchClansPanel::OnDisable() {
    NetworkEvents::OnClanListReceived.RemoveAll(this);
    NetworkEvents::OnAuthenticated.RemoveAll(this);
}

void SearchClansPanel::Search(const std::string& text) {
    if (ITransport* t = Community()) t->ClanSearch(text);
}

void SearchClansPanel::OnClanListReceived(const std::vector<std::shared_ptr<ClanInfo>>& list) {
    if (!ready_) return;
    // Nulls are dropped before counting: a list of five with one null gives four rows, and i runs
    // over those four. The lambda refers to this local list, so it is valid only during this call.
    std::vector<std::shared_ptr<ClanInfo>> clans;
    for (const auto& c : list)
        if (c) clans.push_back(c);
    ShowResult(clans.size(), [&](engine::GameObject& row, std::size_t i) {
        if (auto* item = row.GetComponent<SearchClansPanelItem>()) item->Init(*clans[i]);
    });
}

}  // namespace Tindrel::Networking
