#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// A feedback form: builds a mail from the sender the player entered, the device and push
// identifiers and the form's own part, and sends it to the support mailbox over SMTP with TLS
// started on the connection and the server certificate checked. The mail server, the support
// mailbox and its password are settings ("mail.support_address", "mail.smtp.*"; the password
// is a secret and is never logged). Without a mailbox and password set, nothing is sent and the
// form's status text tells the player. A send that fails leaves the form open so the player can
// try again; a send that succeeds hides it. The send blocks the frame.
class EMailServiceBase : public engine::Behaviour {
public:
    static constexpr const char* NoAccountMessage =
        "Feedback can't be sent from this copy of the game: no mail account is set up.";

    engine::Ref<engine::Text> mailSenderText;
    // Where the form tells the player why nothing was sent (optional).
    engine::Ref<engine::Text> statusText;

    void SendFeedback();
    // Builds and sends the mail; answers whether it was sent.
    bool Send(const std::string& sender);
    // The form's own part of the body.
    virtual std::string PrepareBody();

    // The whole body for `sender` (line breaks "\n").
    std::string BuildBody(const std::string& sender);
};
