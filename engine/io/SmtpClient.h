#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/Secret.h"

namespace engine {

class Settings;

// How the mail connection is protected. Required: the server must offer STARTTLS, else the
// send fails. IfOffered: STARTTLS when the server offers it, plain otherwise (loopback tests).
enum class SmtpTls : std::uint8_t { Required, IfOffered };

struct SmtpAccount {
    std::string host;
    std::uint16_t port = 587;
    std::string username;
    Secret password;
    SmtpTls tls = SmtpTls::Required;
    // The server certificate is checked by the system's rules; only a test may switch it off.
    bool verifyCertificate = true;
    // A file of trusted certificate authorities to check the server against in place of the
    // system's (a private mail server, the tests' loopback server); empty: the system's.
    std::string caFile;
    std::chrono::milliseconds timeout{15000};

    // Reads "<prefix>.host", ".port", ".username", ".password" (a secret), ".require_tls",
    // ".verify_certificate", ".ca_file" and ".timeout_ms".
    static SmtpAccount FromSettings(const Settings& settings, const std::string& prefix);
};

struct SmtpMessage {
    std::string from;
    std::vector<std::string> to;
    std::string subject;
    std::string body;
};

struct SmtpResult {
    bool ok = false;
    std::string error;
};

// Sends one mail over SMTP (libcurl), blocking until the exchange ends or times out. Header
// values are stripped of line breaks so that no outside text can add headers or recipients.
// The password is never logged.
class SmtpClient {
public:
    static SmtpResult Send(const SmtpAccount& account, const SmtpMessage& message);
    // The message as it goes on the wire (headers, blank line, body with CRLF line ends).
    static std::string Format(const SmtpMessage& message);
};

}  // namespace engine
