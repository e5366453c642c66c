/*
 * Composes a feedback mail and sends it. SendFeedback passes the entered sender to Send, which
 * calls BuildBody, which ends with the PrepareBody override of the concrete form. The account is
 * checked before anything is built, and the form is hidden only after the mail server accepted the
 * message.
 */
#include "game/profile/mail/EMailServiceBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/io/SmtpClient.h"
#include "engine/ui/Text.h"
#include "game/profile/IDevice.h"

void EMailServiceBase::SendFeedback() {
    Send(mailSenderText ? mailSenderText->text() : std::string());
}

std::string EMailServiceBase::PrepareBody() {
    // A form without an override sends just the sender and device lines.
    return {};
}

std::string EMailServiceBase::BuildBody(const std::string& sender) {
    IDevice& device = providers::Provider<IDevice>::Get();
    std::string body = "From: " + sender + "\n";
    body += "DeviceModel: " + device.DeviceModel() + "\n";
    body += "UniqueIdentifier: " + device.DeviceIdentifier() + "\n";
    body += "RegistrationId: " + device.PushRegistrationId() + "\n";
    body += PrepareBody();
    return body;
}

bool EMailServiceBase::Send(const std::string& sender) {
    const engine::Settings& settings = engine::Settings::Shared();
    const std::string mailbox = settings.GetString("mail.support_address");
    engine::SmtpAccount account = engine::SmtpAccount::FromSettings(settings, "mail.smtp");
    // The mailbox doubles as the login name when the settings give no user name.
    if (account.username.empty()) account.username = mailbox;
    if (mailbox.empty() || account.password.Empty()) {
        engine::Log::Warning(
            "EMailServiceBase: no support mailbox or password set; feedback not sent");
        if (statusText) statusText->SetText(NoAccountMessage);
        return false;
    }
    engine::SmtpMessage message;
    // The mail goes from the support mailbox to itself; what the player entered as sender appears
    // only in the body.
    message.from = mailbox;
    message.to = {mailbox};
    message.subject = "Feedback " + providers::Provider<IDevice>::Get().ProductName();
    message.body = BuildBody(sender);
    const engine::SmtpResult result = engine::SmtpClient::Send(account, message);
    if (!result.ok) {
        engine::Log::Warning("EMailServiceBase: feedback not sent: " + result.error);
        return false;
    }
    gameObject()->SetActive(false);
    return true;
}
