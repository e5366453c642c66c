/*
 * Checks the feedback mail from the text of its body to its delivery to a local TLS mail server.
 * The fixture installs a fake device and a question-row template, and each sending test starts a
 * server, points the shared settings at its port with UseMailServer and then sends from a form
 * built by MessageForm. The outcome is read on both sides: what the server received, and whether
 * the form closed or shows a status. Settings, providers and templates are global, so TearDown
 * puts them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/io/Settings.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/profile/IDevice.h"
#include "game/profile/mail/EMailServiceMessage.h"
#include "game/profile/mail/EMailServiceQuestions.h"
#include "game/profile/mail/IQuestionRow.h"
#include "tests/game/profile/mail/TlsSmtpServer.h"
#include "tests/support/SourceDir.h"

namespace mail_test::feedback_mail_test {
namespace {

// A distinctive text, so that a search of the captured log would find it if it were ever written
// there.
constexpr const char* kPassword = "pa55-w0rd";
const std::string kFixtures = std::string(test_support::SourceDir()) + "/tests/fixtures/tls/";

// A question row answering "Yes" to everything.
class YesRow : public engine::Behaviour, public IQuestionRow {
public:
    void Init(const std::string& message) override { question = message; }
    // Repeats the question it was given, which shows that each row received its own text through
    // Init.
    std::string Format() const override { return question + ": Yes"; }
    std::string question;
};

// The device the mail describes.
class TestDevice : public IDevice {
public:
    std::string ProductName() override { return "Saltreign"; }
    std::string DeviceModel() override { return "Test Phone"; }
    std::string DeviceIdentifier() override { return "ad-id-1"; }
    std::string PushRegistrationId() override { return "push-1"; }
};

class FeedbackMailTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        // Kept so TearDown can restore it, because UseMailServer replaces the settings of the
        // whole process.
        saved_ = engine::Settings::Shared();
        providers::Provider<IDevice>::Install(std::make_unique<TestDevice>());
        // The questions form makes its rows from a template, so the fake row has to be registered
        // under a name the test can look up.
        engine::Templates::Register("Tests/QuestionRow",
                                    [](engine::GameObject& root) { root.AddComponent<YesRow>(); });
    }
    void TearDown() override {
        engine::Templates::Unregister("Tests/QuestionRow");
        providers::ResetAll();
        engine::Settings::SetShared(saved_);
        engine::Engine::Reset();
    }

    // Settings for the loopback mail server at `port`, trusting the tests' authority.
    void UseMailServer(std::uint16_t port, const std::string& password = kPassword) {
        // Starts from empty settings and not from the shared ones, so no mail option from outside
        // can affect a test.
        auto settings = engine::Settings::FromText("{}");
        settings.Set("mail.support_address", "support@saltreign.invalid");
        settings.Set("mail.smtp.host", "127.0.0.1");
        settings.Set("mail.smtp.port", port);
        settings.Set("mail.smtp.username", "support@saltreign.invalid");
        settings.Set("mail.smtp.password", password);
        settings.Set("mail.smtp.require_tls", true);
        settings.Set("mail.smtp.verify_certificate", true);
        // The server's certificate is issued for the tests, so the check can only pass with this
        // authority named.
        settings.Set("mail.smtp.ca_file", kFixtures + "ca.pem");
        settings.Set("mail.smtp.timeout_ms", 5000);
        engine::Settings::SetShared(settings);
    }

    // Fills in by hand the fields that the form reads: sender, status and message. The status
    // starts empty, so any text in it later comes from the form.
    EMailServiceMessage* MessageForm(const std::string& sender, const std::string& message) {
        engine::GameObject* go = engine::GameObject::Create("MessageForm");
        auto* form = go->AddComponent<EMailServiceMessage>();
        form->mailSenderText = engine::GameObject::Create("Sender")->AddComponent<engine::Text>();
        form->mailSenderText->SetText(sender);
        form->statusText = engine::GameObject::Create("Status")->AddComponent<engine::Text>();
        form->MessageField =
            engine::GameObject::Create("Message")->AddComponent<engine::InputField>();
        form->MessageField->SetText(message);
        return form;
    }

    engine::Settings saved_;
};

TEST_F(FeedbackMailTest, TheBodyListsTheSenderTheIdentifiersAndTheFormsPart) {
    EMailServiceMessage* message = MessageForm("", "Great game");
    // An empty sender still keeps its "From:" line, so the layout of the body does not depend on
    // the input.
    EXPECT_EQ(message->BuildBody(""),
              "From: \nDeviceModel: Test Phone\nUniqueIdentifier: ad-id-1\nRegistrationId: "
              "push-1\nMessage: \n\nGreat game");

    engine::GameObject* go = engine::GameObject::Create("Questions");
    // Switched off before the component is added, so its rows are not built until the template,
    // parent and questions are set.
    go->SetActive(false);
    auto* questions = go->AddComponent<EMailServiceQuestions>();
    // Without rows the heading stands alone.
    EXPECT_EQ(questions->PrepareBody(), "Questions: \n\n");
    questions->QuestionPrefab = engine::Templates::Find("Tests/QuestionRow");
    questions->Content = go->transform();
    questions->QuestionStrings = {"Fun?", "Too hard?"};
    // Activation builds one row per question, and PrepareBody then lists them in the given order,
    // one to a line.
    go->SetActive(true);
    EXPECT_EQ(questions->PrepareBody(), "Questions: \n\nFun?: Yes\nToo hard?: Yes\n");
}

TEST_F(FeedbackMailTest, TheMailGoesOverTlsWithTheCertificateCheckedAndTheFormCloses) {
    TlsSmtpServer server(kFixtures + "loopback.pem", kFixtures + "loopback.key");
    // Stops here if the fixture files cannot be loaded, as the later failures would say little
    // about the mail itself.
    ASSERT_TRUE(server.CertificateLoaded());
    UseMailServer(server.Port());
    engine::LogCapture log;
    EMailServiceMessage* form = MessageForm("captain@example.invalid", "Great game");

    form->SendFeedback();

    EXPECT_TRUE(server.tlsStarted);
    EXPECT_TRUE(server.authenticated);
    // An assertion that ends the test, since the data read next only has meaning once a mail was
    // accepted.
    ASSERT_TRUE(server.mailAccepted);
    const std::string data = server.Data();
    EXPECT_NE(data.find("Subject: Feedback Saltreign"), std::string::npos) << data;
    EXPECT_NE(data.find("To: support@saltreign.invalid"), std::string::npos) << data;
    EXPECT_NE(data.find("From: captain@example.invalid\nDeviceModel: Test Phone\n"
                        "UniqueIdentifier: ad-id-1\nRegistrationId: push-1\n"
                        "Message: \n\nGreat game"),
              std::string::npos)
        << data;
    // A delivered mail closes the form; the failing cases below leave it open.
    EXPECT_FALSE(form->gameObject()->activeSelf());
    EXPECT_FALSE(log.Contains(kPassword));
}

TEST_F(FeedbackMailTest, ACertificateForAnotherHostIsRefusedAndTheFormStaysOpen) {
    // This certificate names a different host, so the connection must fail on the name check.
    TlsSmtpServer server(kFixtures + "otherhost.pem", kFixtures + "otherhost.key");
    ASSERT_TRUE(server.CertificateLoaded());
    UseMailServer(server.Port());
    engine::LogCapture log;
    EMailServiceMessage* form = MessageForm("captain@example.invalid", "Great game");

    EXPECT_FALSE(form->Send("captain@example.invalid"));

    // The client did connect, so the refusal comes from the certificate. It happens before the
    // login, so the password is never sent.
    EXPECT_EQ(server.connections, 1);
    EXPECT_FALSE(server.authenticated);
    EXPECT_FALSE(server.mailAccepted);
    EXPECT_TRUE(form->gameObject()->activeSelf());
    EXPECT_EQ(form->statusText->text(), "");  // the error is not shown
    EXPECT_TRUE(log.Contains("certificate"));
    EXPECT_FALSE(log.Contains(kPassword));
}

TEST_F(FeedbackMailTest, WithoutAMailAccountNothingIsSentAndThePlayerIsTold) {
    TlsSmtpServer server(kFixtures + "loopback.pem", kFixtures + "loopback.key");
    // An empty password counts as having no mail account, even though host and user name are set.
    UseMailServer(server.Port(), "");
    engine::LogCapture log;
    EMailServiceMessage* form = MessageForm("captain@example.invalid", "Great game");

    form->SendFeedback();

    // The account is checked before connecting, so the server sees no attempt at all.
    EXPECT_EQ(server.connections, 0);
    EXPECT_TRUE(form->gameObject()->activeSelf());
    // Unlike the certificate error, this one is shown to the player.
    EXPECT_EQ(form->statusText->text(), EMailServiceBase::NoAccountMessage);
}

}  // namespace
}  // namespace mail_test::feedback_mail_test
