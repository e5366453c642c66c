/*
 * Runs SmtpClient::Send against a small scripted server on the loopback address and checks both
 * the result and what was sent. Account and Feedback supply the login and a mail that tries to
 * smuggle in a header and to end its data early. MiniSmtp answers and records the session; the
 * tests read that record under its mutex after Send returns, since Serve may still be busy with
 * the closing QUIT. The last case has no server and uses a port that refuses.
 */
#include "engine/io/SmtpClient.h"

#include <gtest/gtest.h>

#include <mutex>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "tests/engine/io/LoopbackServer.h"

namespace engine::smtp_client_test {
namespace {

using namespace std::chrono_literals;
using testing_io::LoopbackServer;

// Speaks just enough SMTP for one mail: EHLO (AUTH PLAIN, STARTTLS only when asked to offer
// it, which this server cannot then do), AUTH, MAIL, RCPT, DATA, QUIT. Records the session.
struct MiniSmtp {
    bool offerStartTls = false;
    std::mutex mutex;
    std::vector<std::string> commands;
    std::string data;

    void Serve(int fd) {
        auto send = [&](const std::string& s) { LoopbackServer::SendAll(fd, s + "\r\n"); };
        send("220 mini ESMTP");
        std::string line;
        while (LoopbackServer::ReadLine(fd, line)) {
            {
                // Recorded before the reply goes out, so a command the client has had an answer to
                // is already in the list when the test looks.
                std::lock_guard lock(mutex);
                commands.push_back(line);
            }
            // STARTTLS shows up here as "STAR". A line shorter than four letters gives a shorter
            // verb and falls through to the 502 answer.
            std::string verb = line.substr(0, 4);
            if (verb == "EHLO") {
                send("250-mini");
                if (offerStartTls) send("250-STARTTLS");
                send("250 AUTH PLAIN");
            } else if (verb == "STAR") {
                send("454 TLS not available");
            } else if (verb == "AUTH") {
                if (line == "AUTH PLAIN") {  // credentials follow on their own line
                    send("334 ");
                    // The credentials line is neither recorded nor checked: whatever it holds, the
                    // answer is 235.
                    if (!LoopbackServer::ReadLine(fd, line)) return;
                }
                send("235 ok");
            } else if (verb == "MAIL" || verb == "RCPT") {
                send("250 ok");
            } else if (verb == "DATA") {
                send("354 go on");
                std::string body;
                while (LoopbackServer::ReadLine(fd, line) && line != ".") body += line + "\n";
                {
                    // Stored before "250 queued" is sent, so the mail is there to read once the
                    // client has seen that reply.
                    std::lock_guard lock(mutex);
                    data = body;
                }
                send("250 queued");
            } else if (verb == "QUIT") {
                send("221 bye");
                return;
            } else {
                send("502 no");
            }
        }
    }
};

// The server's port is known only at run time, so it is set after the settings are read; tls
// likewise overrides the require_tls value in the text.
SmtpAccount Account(std::uint16_t port, SmtpTls tls) {
    auto settings = Settings::FromText(R"({"mail": {"smtp": {"host": "127.0.0.1",
        "username": "support@saltreign.invalid", "password": "pa55-word",
        "require_tls": false, "timeout_ms": 3000}}})");
    auto account = SmtpAccount::FromSettings(settings, "mail.smtp");
    account.port = port;
    account.tls = tls;
    return account;
}

SmtpMessage Feedback() {
    return {"support@saltreign.invalid",
            {"support@saltreign.invalid"},
            "Feedback Saltreign\r\nBcc: someone@else.invalid",
            "From: Ann\nDeviceModel: Desktop\n.\nMessage: hi"};
}

TEST(SmtpClientTest, SendsThroughAPlainLoopbackServerWhenTlsIsOptional) {
    MiniSmtp smtp;
    LoopbackServer server([&](int fd) { smtp.Serve(fd); });
    LogCapture log;
    auto result = SmtpClient::Send(Account(server.Port(), SmtpTls::IfOffered), Feedback());
    ASSERT_TRUE(result.ok) << result.error;
    // Declared after the server, this guard is released before the server is destroyed, so a Serve
    // call waiting to record QUIT can go on.
    std::lock_guard lock(smtp.mutex);
    auto has = [&](const std::string& prefix) {
        for (const auto& c : smtp.commands) {
            if (c.rfind(prefix, 0) == 0) return true;
        }
        return false;
    };
    EXPECT_TRUE(has("AUTH PLAIN"));
    EXPECT_TRUE(has("MAIL FROM:<support@saltreign.invalid>"));
    EXPECT_TRUE(has("RCPT TO:<support@saltreign.invalid>"));
    // The injected header stays inside the subject line; the lone dot is escaped, not an end.
    EXPECT_NE(smtp.data.find("Subject: Feedback Saltreign  Bcc: someone@else.invalid\n"),
              std::string::npos)
        << smtp.data;
    EXPECT_EQ(smtp.data.find("\nBcc:"), std::string::npos);
    // This text follows the lone dot in the body. Had that dot gone out as it is, Serve would have
    // stopped collecting there and taken "Message: hi" for a command with the verb "Mess",
    // answered by 502.
    EXPECT_NE(smtp.data.find("Message: hi"), std::string::npos);
    EXPECT_EQ(log.All().find("pa55-word"), std::string::npos);
}

TEST(SmtpClientTest, RequiredTlsRefusesAServerWithoutIt) {
    // Without the offer the EHLO answer has no STARTTLS line; with it, a client that tries
    // STARTTLS gets 454. In both cases it must give up before AUTH and before any mail data.
    for (bool offer : {false, true}) {
        MiniSmtp smtp;
        smtp.offerStartTls = offer;
        LoopbackServer server([&](int fd) { smtp.Serve(fd); });
        LogCapture log;
        auto result = SmtpClient::Send(Account(server.Port(), SmtpTls::Required), Feedback());
        EXPECT_FALSE(result.ok) << "offer " << offer;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "SmtpClient: sending to 127.0.0.1 failed"));
        std::lock_guard lock(smtp.mutex);
        for (const auto& c : smtp.commands) {
            EXPECT_NE(c.rfind("AUTH", 0), 0u) << "credentials went out in clear: " << c;
        }
        EXPECT_TRUE(smtp.data.empty());
    }
}

TEST(SmtpClientTest, RefusedServerIsAFailure) {
    auto result =
        SmtpClient::Send(Account(testing_io::RefusedPort(), SmtpTls::IfOffered), Feedback());
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
}

}  // namespace
}  // namespace engine::smtp_client_test
