/*
 * Chat lines and player search results arrive as network events and become text and rows, while
 * typed text and presses go out through the community transport. A panel subscribes in OnEnable
 * and draws when the event with its answer comes; no result is read from the request call itself.
 * The chat holds its lines twice, as a queue and as one joined string, and both must change
 * together. OnDisable ends the subscriptions.
 */
#include "game/net/community/clans/ChatAndSearch.h"

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/net/community/SearchPlayersResult.h"
#include "game/net/library/ITransport.h"
#include "game/net/library/NetworkEvents.h"
#include "game/presentation/widgets/UIButton.h"

namespace Tindrel::Networking {

// ---- global chat ----

void GlobalChatPanel::Awake() {
    CheckRequired("GlobalChatPanel",
                  {{_globalChatText.Get() != nullptr, "Text", "Global Chat Text"},
                   {_inputField.Get() != nullptr, "Input", "Input Field"}});
    auto* send = _sendMessageButton.Get();
    if (!send) {
        CheckRequired("GlobalChatPanel", {{false, "Button", "Send Message Button"}}, " not set!");
        return;
    }
    send->onClick.AddListener(this, [this] { OnSendMessageClick(); });
    if (auto* text = _globalChatText.Get()) text->SetSupportRichText(false);
}

void GlobalChatPanel::OnEnable() {
    NetworkEvents::OnGlobalChatMessageReceived.Add(this, &GlobalChatPanel::OnChatMessageReceived);
    NetworkEvents::OnAuthenticated.Add(this, &GlobalChatPanel::OnAuthorized);
    // The handlers are in place before this call makes its request. When sign-in came earlier, no
    // event will announce it, hence the direct call; the auth type passed is not read.
    if (SignedIn()) OnAuthorized(AuthType::Device, true);
}

void GlobalChatPanel::OnDisable() {
    NetworkEvents::OnGlobalChatMessageReceived.RemoveAll(this);
    NetworkEvents::OnAuthenticated.RemoveAll(this);
}

void GlobalChatPanel::OnAuthorized(AuthType, bool isSuccessful) {
    if (!isSuccessful) return;
    Reset();
    if (ITransport* transport = Community()) transport->RequestLastGlobalChatMessages(_maxEntries);
}

void GlobalChatPanel::Reset() {
    _chatLinesQueue.clear();
    shown_.clear();
    ShowTyped(_globalChatText.Get(), shown_);
}

// Adds nothing to the lines on show: a sent message appears only when it comes back through
// OnChatMessageReceived.
void GlobalChatPanel::OnSendMessageClick() {
    engine::InputField* input = _inputField.Get();
    if (!input || input->text().empty()) return;
    if (ITransport* transport = Community()) transport->SendGlobalChatMessage(input->text());
    input->SetText("");
}

void GlobalChatPanel::OnChatMessageReceived(const std::string& sender, const std::string& message) {
    std::string line = sender + ": " + message + "\n";
    shown_ += line;
    _chatLinesQueue.push_back(std::move(line));
    // Up to the limit, appending to the joined string is enough. With _maxEntries at 10, the
    // eleventh line makes the size 11, so the oldest is dropped and the string is rebuilt from the
    // remaining ten.
    if (static_cast<int>(_chatLinesQueue.size()) > _maxEntries) {
        _chatLinesQueue.pop_front();
        CreateChatTextFromLineQueue();
        return;
    }
    ShowTyped(_globalChatText.Get(), shown_);
}

void GlobalChatPanel::CreateChatTextFromLineQueue() {
    shown_.clear();
    for (const std::string& line : _chatLinesQueue) shown_ += line;
    ShowTyped(_globalChatText.Get(), shown_);
}

// ---- player search ----

void SearchPlayersPanelItem::Awake() {
    CheckRequired("SearchPlayersPanel",
                  {{displayNameText.Get() != nullptr, "Text", "Display Name Text"},
                   {inviteButton.Get() != nullptr, "Button", "Invite Button"}});
}

void SearchPlayersPanelItem::Init(const SearchPlayersItem& playerData) {
    ShowTyped(displayNameText.Get(), playerData.displayName.value_or(""));
    if (auto* button = inviteButton.Get()) {
        // A row filled again for another player would otherwise invite both with one press. The id
        // is copied into the action, as playerData is only a reference.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(this, [id = playerData.playerId.value_or("")] {
            if (ITransport* transport = Community()) transport->ClanInvite(id);
        });
    }
}

void SearchPlayersPanel::Awake() {
    SetUp("SearchPlayersPanel", "SearchPlayersPanelItem");
}

void SearchPlayersPanel::OnEnable() {
    if (ready_)
        NetworkEvents::OnPlayerListReceived.Add(this, &SearchPlayersPanel::OnPlayerListReceived);
}

void SearchPlayersPanel::OnDisable() {
    NetworkEvents::OnPlayerListReceived.RemoveAll(this);
}

void SearchPlayersPanel::Search(const std::string& text) {
    if (ITransport* transport = Community()) transport->SearchPlayers(text);
}

void SearchPlayersPanel::OnPlayerListReceived(const std::shared_ptr<SearchPlayersResult>& data) {
    if (!ready_) return;
    // Null entries are dropped first, so that the row count and the index i both refer to this
    // list.
    std::vector<std::shared_ptr<SearchPlayersItem>> players;
    if (data) {
        for (const auto& p : data->players)
            if (p) players.push_back(p);
    }
    ShowResult(players.size(), [&](engine::GameObject& row, std::size_t i) {
        if (auto* item = row.GetComponent<SearchPlayersPanelItem>()) item->Init(*players[i]);
    });
}

}  // namespace Tindrel::Networking
