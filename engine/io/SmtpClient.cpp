#include "engine/io/SmtpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"

namespace engine {
namespace {

std::string OneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return text;
}

// An address for the SMTP envelope: one line, without angle brackets.
std::string EnvelopeAddress(const std::string& address) {
    std::string out = OneLine(address);
    out.erase(std::remove_if(out.begin(), out.end(), [](char c) { return c == '<' || c == '>'; }),
              out.end());
    return "<" + out + ">";
}

struct Upload {
    std::string data;
    size_t offset = 0;
};

size_t ReadUpload(char* buffer, size_t size, size_t count, void* user) {
    auto* up = static_cast<Upload*>(user);
    size_t n = std::min(size * count, up->data.size() - up->offset);
    std::memcpy(buffer, up->data.data() + up->offset, n);
    up->offset += n;
    return n;
}

}  // namespace

SmtpAccount SmtpAccount::FromSettings(const Settings& settings, const std::string& prefix) {
    SmtpAccount a;
    a.host = settings.GetString(prefix + ".host", "127.0.0.1");
    a.port = static_cast<std::uint16_t>(settings.GetInt(prefix + ".port", 587));
    a.username = settings.GetString(prefix + ".username");
    a.password = settings.GetSecret(prefix + ".password");
    a.tls =
        settings.GetBool(prefix + ".require_tls", true) ? SmtpTls::Required : SmtpTls::IfOffered;
    a.verifyCertificate = settings.GetBool(prefix + ".verify_certificate", true);
    a.caFile = settings.GetString(prefix + ".ca_file");
    a.timeout = std::chrono::milliseconds(settings.GetInt(prefix + ".timeout_ms", 15000));
    return a;
}

std::string SmtpClient::Format(const SmtpMessage& message) {
    std::string out = "From: " + OneLine(message.from) + "\r\n";
    std::string to;
    for (const auto& r : message.to) to += (to.empty() ? "" : ", ") + OneLine(r);
    out += "To: " + to + "\r\n";
    out += "Subject: " + OneLine(message.subject) + "\r\n";
    out += "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n";
    // Body lines end in CRLF on the wire whatever the platform's newline is.
    for (size_t i = 0; i < message.body.size(); ++i) {
        char c = message.body[i];
        if (c == '\r') continue;
        if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    out += "\r\n";
    return out;
}

SmtpResult SmtpClient::Send(const SmtpAccount& account, const SmtpMessage& message) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    SmtpResult result;
    if (account.host.empty() || message.to.empty()) {
        result.error = "no mail server or no recipient";
        Log::Error("SmtpClient: " + result.error);
        return result;
    }
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
        result.error = "cannot create a mail request";
        return result;
    }
    std::string url = "smtp://" + account.host + ":" + std::to_string(account.port);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USE_SSL,
                     account.tls == SmtpTls::Required ? CURLUSESSL_ALL : CURLUSESSL_TRY);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, account.verifyCertificate ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, account.verifyCertificate ? 2L : 0L);
    if (!account.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, account.caFile.c_str());
    if (!account.username.empty()) {
        curl_easy_setopt(easy, CURLOPT_USERNAME, account.username.c_str());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, account.password.Reveal().c_str());
    }
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(account.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(account.timeout.count()));
    std::string from = EnvelopeAddress(message.from);
    curl_easy_setopt(easy, CURLOPT_MAIL_FROM, from.c_str());
    curl_slist* rcpt = nullptr;
    for (const auto& r : message.to) rcpt = curl_slist_append(rcpt, EnvelopeAddress(r).c_str());
    curl_easy_setopt(easy, CURLOPT_MAIL_RCPT, rcpt);
    Upload upload{Format(message), 0};
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, &ReadUpload);
    curl_easy_setopt(easy, CURLOPT_READDATA, &upload);
    curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
    CURLcode code = curl_easy_perform(easy);
    curl_slist_free_all(rcpt);
    curl_easy_cleanup(easy);
    if (code != CURLE_OK) {
        result.error = curl_easy_strerror(code);
        Log::Error("SmtpClient: sending to " + account.host + " failed: " + result.error);
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace engine
