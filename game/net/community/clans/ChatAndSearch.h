#pragma once

#include <deque>
#include <memory>
#include <string>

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

struct SearchPlayersItem;
struct SearchPlayersResult;

// The game-wide chat: the last `_maxEntries` lines ("sender: message"), oldest first, shown as
// typed; the input's text is sent with the send button. Starts over at every sign-in, and when
// it opens while signed in.
class GlobalChatPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _globalChatText;
    engine::Ref<engine::InputField> _inputField;
    engine::Ref<Quorvale::UI::UIButton> _sendMessageButton;
    int _maxEntries = 10;

    void OnSendMessageClick();
    void OnChatMessageReceived(const std::string& sender, const std::string& message);
    void CreateChatTextFromLineQueue();
    void Reset();
    void OnAuthorized(AuthType type, bool isSuccessful);
    const std::deque<std::string>& Lines() const { return _chatLinesQueue; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::deque<std::string> _chatLinesQueue;
    std::string shown_;
};

// One player found by the search: the name as typed, and the button inviting them into the
// player's clan.
class SearchPlayersPanelItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> displayNameText;
    engine::Ref<Quorvale::UI::UIButton> inviteButton;

    void Init(const SearchPlayersItem& playerData);

protected:
    void Awake() override;
};

// Finds players by display name as the player types (one search `searchDelay` seconds after
// the last keystroke), a row per player found.
class SearchPlayersPanel : public SearchPanel {
public:
    void OnPlayerListReceived(const std::shared_ptr<SearchPlayersResult>& data);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Search(const std::string& text) override;
};

}  // namespace Tindrel::Networking
