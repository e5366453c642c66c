#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Quorvale::UI {
class UIButton;
}

namespace Tindrel::Networking {

// The multiplayer announcement with its e-mail opt-in. Players of the English game see the
// variant with the opt-in, whose checkbox makes the send button pressable; the others see the
// plain variant. Send opens a mail to the registration address (the setting
// "links.registration_mail") with a fixed subject and body.
class MultiplayerAnnouncement : public engine::Behaviour {
public:
    static constexpr const char* AddressSetting = "links.registration_mail";
    static constexpr const char* Subject = "E-mail registration";
    static constexpr const char* Body =
        "I would like to receive e-mail communication from Brisquel Games.";

    engine::Ref<engine::GameObject> NonEnglish;
    engine::Ref<engine::GameObject> English;
    engine::Ref<Quorvale::UI::UIButton> SendButton;
    bool hideSubscribe = false;  // the language is not English

    void OnCheckbox(bool state);
    void Send();

    // The mail link to `address` with the subject and the body percent-encoded; "" when the
    // address is empty or holds anything but the characters of a plain mail address.
    static std::string MailLink(const std::string& address);

protected:
    void Awake() override;
};

}  // namespace Tindrel::Networking
