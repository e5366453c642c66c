/*
 * Clan battle invitations, the accepted battle and the scores inside a match are drawn from
 * network events, and presses go back out through the transport. The invitations panel first needs
 * a clan info that tells it the player's clan; that triggers the list request, and each list
 * received replaces the rows. A change to an invitation is not patched into the rows: its event
 * asks for the list again. Button actions hold copied ids or object references, so they do not
 * need the invitation once Init has returned.
 */
#include "game/net/community/clans/ClanBattleScreens.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/net/community/ClanBattleInvitation.h"
#include "game/net/community/ClanBattleScoreUpdate.h"
#include "game/net/community/ClanInfo.h"
#include "game/net/community/clans/PanelParts.h"
#include "game/net/library/ITransport.h"
#include "game/net/library/NetworkEvents.h"
#include "game/presentation/widgets/UIButton.h"

namespace Tindrel::Networking {

namespace {

// Gives an empty string both for a null clan and for one without a name, so a label can be joined
// from the result in either case.
std::string NameOf(const std::shared_ptr<ClanInfo>& clan) {
    return clan ? clan->clanName.value_or("") : std::string();
}
std::string IdOf(const std::shared_ptr<ClanInfo>& clan) {
    return clan ? clan->clanId.value_or("") : std::string();
}

// Leaves the button with exactly one action: old listeners go first, so filling a row twice does
// not make one press send two requests. The button is also switched on, in case its object was
// inactive. A null button is skipped, which lets Init run even when the check in Awake found it
// missing.
template <class F>
void Wire(Quorvale::UI::UIButton* button, engine::Behaviour* owner, F action) {
    if (!button) return;
    button->gameObject()->SetActive(true);
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(owner, std::move(action));
}

}  // namespace

// ---- rows ----

void ClanBattleInvitationSentItem::Awake() {
    CheckRequired("ClanBattleInvitationSentItem",
                  {{buttonCancel.Get() != nullptr, "Button", "Button CANCEL"},
                   {text.Get() != nullptr, "Text", "Text"}});
}
void ClanBattleInvitationSentItem::Init(const ClanBattleInvitation& invitation) {
    ShowTyped(text.Get(), NameOf(invitation.inviteeClan));
    // Held as a Ref and looked up again at the press, because the row object may be gone by then.
    const engine::Ref<engine::GameObject> row(gameObject());
    Wire(buttonCancel.Get(), this, [row] {
        if (ITransport* t = Community()) t->ClanBattleInvitationCancel();
        if (auto* go = row.Get()) engine::Object::Destroy(go);
    });
}

void ClanBattleInvitationReceivedItem::Awake() {
    CheckRequired("ClanBattleInvitationReceivedItem",
                  {{buttonAccept.Get() != nullptr, "Button", "Button Accept"},
                   {buttonReject.Get() != nullptr, "Button", "Button Reject"},
                   {text.Get() != nullptr, "Text", "Text"}});
}
void ClanBattleInvitationReceivedItem::Init(const ClanBattleInvitation& invitation) {
    ShowTyped(text.Get(), NameOf(invitation.inviterClan));
    // Each action takes its own copy of the id, as the invitation is only a reference. Unlike the
    // sent row, this one stays after a press and goes when the panel next rebuilds its rows.
    const std::string id = invitation.id.value_or("");
    Wire(buttonAccept.Get(), this, [id] {
        if (ITransport* t = Community()) t->ClanBattleInvitationAccept(id);
    });
    Wire(buttonReject.Get(), this, [id] {
        if (ITransport* t = Community()) t->ClanBattleInvitationReject(id);
    });
}

void ClanBattleInvitationAcceptedItem::Awake() {
    CheckRequired("ClanBattleInvitationAcceptedItem",
                  {{buttonJoin.Get() != nullptr, "Button", "Button Join"},
                   {text.Get() != nullptr, "Text", "Text"}});
}
void ClanBattleInvitationAcceptedItem::Init(const ClanBattleInvitation& invitation) {
    ShowTyped(text.Get(), NameOf(invitation.inviterClan) + " vs " + NameOf(invitation.inviteeClan));
    Wire(buttonJoin.Get(), this, [id = invitation.id.value_or("")] {
        if (ITransport* t = Community()) t->ClanBattleJoin(id);
    });
}

// ---- invitations panel ----

void ClanBattleInvitationsPanel::Awake() {
    // With a reference missing, ready_ is false and OnEnable subscribes to nothing, so the list
    // handlers can count on the templates and the container.
    ready_ = CheckRequired(
        "ClanBattleInvitationsPanel",
        {{sentItemTemplate.IsValid(), "ClanBattleInvitationSentItem", "Sent Item Template"},
         {receivedItemTemplate.IsValid(), "ClanBattleInvitationReceivedItem",
          "Received Item Template"},
         {acceptedItemTemplate.IsValid(), "ClanBattleInvitationAcceptedItem",
          "Accepted Item Template"},
         {itemContainer.Get() != nullptr, "Transform", "Item Container"}});
    if (!ready_) return;
}

void ClanBattleInvitationsPanel::OnEnable() {
    if (!ready_) return;
    NetworkEvents::OnClanInfoReceived.Add(this, &ClanBattleInvitationsPanel::OnClanInfoReceived);
    NetworkEvents::OnClanBattleInvitationListReceived.Add(
        this, &ClanBattleInvitationsPanel::OnClanBattleInvitationListReceived);
    // The invitation in the event is ignored: whichever of the four changes happened, the whole
    // list is requested and its answer redraws the rows.
    auto again = [](const std::shared_ptr<ClanBattleInvitation>&) {
        if (ITransport* t = Community()) t->ClanBattleInvitationList();
    };
    NetworkEvents::OnClanBattleInvitationCreated.Add(this, again);
    NetworkEvents::OnClanBattleInvitationCanceled.Add(this, again);
    NetworkEvents::OnClanBattleInvitationRejected.Add(this, again);
    NetworkEvents::OnClanBattleInvitationAccepted.Add(this, again);
    NetworkEvents::OnClanBattleStarted.Add(this, [](const std::shared_ptr<ClanBattleInvitation>&) {
        engine::Log::Info("OnClanBattleStarted");
    });
}

void ClanBattleInvitationsPanel::OnDisable() {
    NetworkEvents::OnClanInfoReceived.RemoveAll(this);
    NetworkEvents::OnClanBattleInvitationListReceived.RemoveAll(this);
    NetworkEvents::OnClanBattleInvitationCreated.RemoveAll(this);
    NetworkEvents::OnClanBattleInvitationCanceled.RemoveAll(this);
    NetworkEvents::OnClanBattleInvitationRejected.RemoveAll(this);
    NetworkEvents::OnClanBattleInvitationAccepted.RemoveAll(this);
    NetworkEvents::OnClanBattleStarted.RemoveAll(this);
}

void ClanBattleInvitationsPanel::OnClanInfoReceived(const std::shared_ptr<ClanInfo>& clanInfo) {
    if (!clanInfo) return;
    const std::string role = clanInfo->role.value_or("");
    // Clan infos also arrive for clans the player only looks at. One with the role "None" or
    // "Pending", or without a role, must not replace myClan, or sent and received would be judged
    // against the wrong clan.
    if (role != "Owner" && role != "Member") return;
    myClan = clanInfo;
    // Asked for only now, because the list handler refuses a list while myClan is null.
    if (ITransport* t = Community()) t->ClanBattleInvitationList();
}

void ClanBattleInvitationsPanel::OnClanBattleInvitationListReceived(
    const std::vector<std::shared_ptr<ClanBattleInvitation>>& list) {
    if (!ready_) return;
    if (!myClan) {
        engine::Log::Error("myClan is null");
        return;
    }
    // Each list stands for the whole state, so the old rows go first; an empty list leaves no
    // rows.
    ClearRows(itemContainer.Get());
    for (const auto& invitation : list) OnClanBattleInvitationReceived(invitation);
}

void ClanBattleInvitationsPanel::OnClanBattleInvitationReceived(
    const std::shared_ptr<ClanBattleInvitation>& invitation) {
    if (!ready_ || !invitation) return;
    if (!myClan) {
        engine::Log::Error("myClan is null");
        return;
    }
    const std::string mine = myClan->clanId.value_or("");
    engine::GameObject* row = nullptr;
    // The order of the tests matters: an accepted invitation can also carry the player's clan id
    // on one side, so the seconds are tested before the ids. If the player's clan "c1" invited
    // "c2" and secondsLeft holds 30, the accepted row is made; without secondsLeft the same
    // invitation gives a sent row. Only the presence of a value counts, so 0 still means accepted.
    if (invitation->secondsLeft) {
        row = AddRow(acceptedItemTemplate, itemContainer.Get());
        if (auto* item = row ? row->GetComponent<ClanBattleInvitationAcceptedItem>() : nullptr)
            item->Init(*invitation);
    } else if (IdOf(invitation->inviterClan) == mine) {
        row = AddRow(sentItemTemplate, itemContainer.Get());
        if (auto* item = row ? row->GetComponent<ClanBattleInvitationSentItem>() : nullptr)
            item->Init(*invitation);
    } else if (IdOf(invitation->inviteeClan) == mine) {
        row = AddRow(receivedItemTemplate, itemContainer.Get());
        if (auto* item = row ? row->GetComponent<ClanBattleInvitationReceivedItem>() : nullptr)
            item->Init(*invitation);
    } else {
        engine::Log::Error("Got invalid invitation");
    }
}

// ---- the accepted battle ----

void ClanBattleInvitationActiveInfo::Awake() {
    ready_ = CheckRequired("ClanBattleInvitationActiveInfo",
                           {{inviter.Get() != nullptr, "Text", "Inviter"},
                            {invitee.Get() != nullptr, "Text", "Invitee"},
                            {secondsLeft.Get() != nullptr, "Text", "Seconds Left"}});
    // Puts the dashes in at once, so the text the labels were laid out with does not stay until
    // the first event.
    if (ready_) UpdateInfo(nullptr);
}

void ClanBattleInvitationActiveInfo::OnEnable() {
    if (!ready_) return;
    auto show = [this](const std::shared_ptr<ClanBattleInvitation>& i) { UpdateInfo(i); };
    NetworkEvents::OnClanBattleInvitationAccepted.Add(this, show);
    NetworkEvents::OnClanBattleJoined.Add(this, show);
    NetworkEvents::OnClanBattleReminder.Add(this, show);
    NetworkEvents::OnClanBattleStarted.Add(
        this, [this](const std::shared_ptr<ClanBattleInvitation>&) { UpdateInfo(nullptr); });
}

void ClanBattleInvitationActiveInfo::OnDisable() {
    NetworkEvents::OnClanBattleInvitationAccepted.RemoveAll(this);
    NetworkEvents::OnClanBattleJoined.RemoveAll(this);
    NetworkEvents::OnClanBattleReminder.RemoveAll(this);
    NetworkEvents::OnClanBattleStarted.RemoveAll(this);
}

void ClanBattleInvitationActiveInfo::UpdateInfo(
    const std::shared_ptr<ClanBattleInvitation>& invitation) {
    if (!ready_) return;
    if (!invitation) {
        for (engine::Text* t : {inviter.Get(), invitee.Get(), secondsLeft.Get()})
            ShowTyped(t, "---");
        return;
    }
    // A clan "Foxes" with three members reads "Foxes (3)"; without a member list the count is 0.
    auto side = [](const std::shared_ptr<ClanInfo>& clan, const auto& members) {
        return NameOf(clan) + " (" + std::to_string(members ? members->size() : 0) + ")";
    };
    ShowTyped(inviter.Get(), side(invitation->inviterClan, invitation->inviterMembers));
    ShowTyped(invitee.Get(), side(invitation->inviteeClan, invitation->inviteeMembers));
    // An invitation without a value keeps the seconds shown last.
    if (invitation->secondsLeft)
        ShowTyped(secondsLeft.Get(), std::to_string(*invitation->secondsLeft));
}

// ---- the score inside a match ----

void ClanBattleMatchManager::Awake() {
    // The handler can be absent or already destroyed, so both are tested before it is asked about
    // the battle, null first. The early return leaves the texts as they are until a score update
    // fills them.
    auto* handler = NetworkGameHandler::UnSafeInstance();
    if (handler && engine::IsAlive(handler) && handler->IsClanBattleInProgress()) {
        handler->Transport().ClanBattleRequestScore();
        return;
    }
    for (engine::Text* t : {clanAScore.Get(), clanBScore.Get()})
        if (t) t->SetEnabled(false);
}

void ClanBattleMatchManager::OnEnable() {
    NetworkEvents::OnClanBattleScoreChanged.Add(
        this, &ClanBattleMatchManager::NetworkEventOnClanScoreChanged);
    NetworkEvents::OnClanBattleEnded.Add(this, [](bool) {});
}

void ClanBattleMatchManager::OnDisable() {
    NetworkEvents::OnClanBattleScoreChanged.RemoveAll(this);
    NetworkEvents::OnClanBattleEnded.RemoveAll(this);
}

void ClanBattleMatchManager::NetworkEventOnClanScoreChanged(
    const std::shared_ptr<ClanBattleScoreUpdate>& update) {
    if (!update) return;
    if (auto* a = clanAScore.Get()) {
        // Awake may have disabled the text, so each update enables it again. A is the invited
        // clan: "Foxes" with a score of 3 reads "Foxes: 3".
        a->SetEnabled(true);
        ShowTyped(a, NameOf(update->inviteeClan) + ": " + std::to_string(update->inviteeScore));
    }
    if (auto* b = clanBScore.Get()) {
        b->SetEnabled(true);
        ShowTyped(b, NameOf(update->inviterClan) + ": " + std::to_string(update->inviterScore));
    }
}

}  // namespace Tindrel::Networking
