#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/net/community/clans/PanelParts.h"
#include "game/net/library/AuthType.h"

namespace engine {
class GameObject;
class InputField;
class Text;
class Transform;
}  // namespace engine
namespace Quorvale::UI {
class UIButton;
}

namespace Tindrel::Networking {

struct ClanInfo;
struct ClanMember;
struct ClanMembershipApplication;
struct ClanMembershipInvitation;

// A member row of the clan info panel; the owner sees a kick button on every row.
class ClanInfoPanelMember : public engine::Behaviour {
public:
    engine::Ref<engine::Text> displayNameText;
    engine::Ref<Quorvale::UI::UIButton> kickButton;

    void Init(const ClanMember& player, bool isOwner);

protected:
    void Awake() override;
};

// An application row; the owner approves or rejects it.
class ClanInfoPanelApplication : public engine::Behaviour {
public:
    engine::Ref<engine::Text> displayNameText;
    engine::Ref<Quorvale::UI::UIButton> approveButton, rejectButton;

    void Init(const ClanMembershipApplication& application, bool isOwner);

protected:
    void Awake() override;
};

// One clan, the player's own or one picked in the search: its name, the player's role, the
// buttons the role allows and a row per application and member. It asks for the player's own
// clan at sign-in and after every change the backend reports, and shows whichever clan info
// arrives. A panel missing a reference logs each one and stays inert.
class ClanInfoPanel : public engine::Behaviour {
public:
    engine::Ref<engine::InputField> clanNameField;
    engine::Ref<Quorvale::UI::UIButton> createClanButton, dropClanButton, joinClanButton,
        leaveClanButton, clearButton, clanBattleButton;
    engine::Ref<engine::Text> roleText;
    engine::Template memberTemplate;       // the row
    engine::Template applicationTemplate;  // the row
    engine::Ref<engine::Transform> membersContainer;

    std::shared_ptr<ClanInfo> currentClanInfo;

    void ClearPanel();
    void OnClanInfoReceived(const std::shared_ptr<ClanInfo>& data);
    bool Ready() const { return ready_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RequestOwnClan();
    bool ready_ = false;
};

// A received clan invitation: "<inviter> invited to join \"<clan>\"", accept and decline.
class ClanInvitationItem : public engine::Behaviour {
public:
    engine::Ref<Quorvale::UI::UIButton> buttonAccept, buttonDecline;
    engine::Ref<engine::Text> text;

    void Init(const ClanMembershipInvitation& invitation);

protected:
    void Awake() override;
};

// The clan invitations the player received, a row each.
class ClanInvitationsPanel : public engine::Behaviour {
public:
    engine::Template itemTemplate;  // the row
    engine::Ref<engine::Transform> itemContainer;

    void OnClanInvitationListReceived(
        const std::vector<std::shared_ptr<ClanMembershipInvitation>>& list);
    void OnClanInvitationReceived(const std::shared_ptr<ClanMembershipInvitation>& invitation);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool ready_ = false;
};

// A clan found by the search: its name and the button showing it in the clan info panel.
class SearchClansPanelItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> clanNameText;
    engine::Ref<Quorvale::UI::UIButton> infoButton;

    void Init(const ClanInfo& clanInfo);

protected:
    void Awake() override;
};

// Searches clans by name as the player types: one search `searchDelay` seconds after the last
// keystroke, a row per clan found.
class SearchClansPanel : public SearchPanel {
public:
    void OnClanListReceived(const std::vector<std::shared_ptr<ClanInfo>>& list);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Search(const std::string& text) override;
};

}  // namespace Tindrel::Networking
