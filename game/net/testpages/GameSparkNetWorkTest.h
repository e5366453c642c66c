#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace Tindrel::Networking {

class NetworkPlayer;

// A developers' page for the match handler: signs in, asks for a two-player match, sends the
// typed text to the other peers and shows the handler's log lines. When a match is found the
// registry's first template is made (for no particular player) and painted red.
class GameSparkNetWorkTest : public engine::Behaviour {
public:
    static constexpr unsigned TWO_PLAYER_MATCH = 1;

    engine::Ref<engine::Button> AuthButton;
    engine::Ref<engine::Button> FindMatch;
    engine::Ref<engine::Button> broadcastButton;
    engine::Ref<engine::Text> console;
    engine::Ref<engine::InputField> inputText;
    bool matchFound = false;

    void Authenticate();
    void FindAMatch();
    // Sends the field's text (as ASCII) to every peer, reliably, and clears the field; an
    // empty field sends nothing.
    void Broadcast();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Print(const std::string& line);
    void OnMatchFound(const std::shared_ptr<NetworkPlayer>& self);
    // The handler's log that this page listens to, while it does.
    bool listening_ = false;
};

}  // namespace Tindrel::Networking
