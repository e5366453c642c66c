/*
 * Plays the server side of an SMTP conversation for each connection, in plain text first and over
 * TLS after STARTTLS. The constructor loads the certificate and starts a LoopbackServer that hands
 * connections to Serve, which passes them on to ServeTls once the client asks for TLS. The
 * handlers leave their results in atomic flags and in a mail body guarded by a mutex, for a test
 * to read. A certificate that fails to load does not stop the server from starting;
 * CertificateLoaded() tells.
 */
#pragma once

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <csignal>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tests/engine/io/LoopbackServer.h"

namespace mail_test {

// A loopback SMTP server that offers STARTTLS and, when asked, starts TLS with the given
// certificate and key; then it takes AUTH PLAIN, one mail and QUIT. It records what it saw.
class TlsSmtpServer {
public:
    TlsSmtpServer(const std::string& certFile, const std::string& keyFile) {
        // OpenSSL writes its alerts with plain send(): a client that hangs up on a refused
        // certificate must not end the test binary.
        std::signal(SIGPIPE, SIG_IGN);
        ctx_ = SSL_CTX_new(TLS_server_method());
        // The key is tried only once the chain has loaded, and certOk_ needs both; OpenSSL returns
        // 1 for success.
        certOk_ = SSL_CTX_use_certificate_chain_file(ctx_, certFile.c_str()) == 1 &&
                  SSL_CTX_use_PrivateKey_file(ctx_, keyFile.c_str(), SSL_FILETYPE_PEM) == 1;
        // Started last, because the handler needs ctx_ as soon as a client connects.
        server_ = std::make_unique<testing_io::LoopbackServer>([this](int fd) { Serve(fd); });
    }
    ~TlsSmtpServer() {
        // The handler uses ctx_, mutex_ and data_, so the server goes first. Left to member order,
        // data_ and mutex_ would be destroyed before it.
        server_.reset();
        SSL_CTX_free(ctx_);
    }

    std::uint16_t Port() const { return server_->Port(); }
    bool CertificateLoaded() const { return certOk_; }

    std::atomic<int> connections{0};
    // These flags are never cleared: they tell what happened during the server's whole life, not
    // on one connection.
    std::atomic<bool> tlsStarted{false};
    std::atomic<bool> authenticated{false};
    std::atomic<bool> mailAccepted{false};

    std::string Data() {
        std::lock_guard lock(mutex_);
        return data_;
    }

private:
    // Reads one line over TLS (without its line end); false when the peer closed.
    static bool ReadLine(SSL* ssl, std::string& line) {
        line.clear();
        char c;
        while (SSL_read(ssl, &c, 1) == 1) {
            if (c == '\n') {
                // Both "QUIT\r\n" and "QUIT\n" give "QUIT".
                if (!line.empty() && line.back() == '\r') line.pop_back();
                return true;
            }
            line += c;
        }
        return false;
    }
    static void Send(SSL* ssl, const std::string& text) {
        const std::string wire = text + "\r\n";
        SSL_write(ssl, wire.data(), static_cast<int>(wire.size()));
    }

    void Serve(int fd) {
        ++connections;
        using testing_io::LoopbackServer;
        LoopbackServer::SendAll(fd, "220 mini ESMTP\r\n");
        std::string line;
        while (LoopbackServer::ReadLine(fd, line)) {
            // Four characters are enough to tell the commands apart ("STARTTLS" gives "STAR"), and
            // a shorter line is simply taken whole.
            const std::string verb = line.substr(0, 4);
            if (verb == "EHLO") {
                LoopbackServer::SendAll(fd, "250-mini\r\n250-STARTTLS\r\n250 SIZE 100000\r\n");
            } else if (verb == "STAR") {
                LoopbackServer::SendAll(fd, "220 go ahead\r\n");
                ServeTls(fd);
                return;
            } else if (verb == "QUIT") {
                LoopbackServer::SendAll(fd, "221 bye\r\n");
                return;
            } else {
                LoopbackServer::SendAll(fd, "530 start TLS first\r\n");
            }
        }
    }

    void ServeTls(int fd) {
        SSL* ssl = SSL_new(ctx_);
        // The SSL object does not own the descriptor, so SSL_free leaves it open for the caller.
        SSL_set_fd(ssl, fd);
        if (SSL_accept(ssl) != 1) {  // the client refused the certificate
            SSL_free(ssl);
            return;
        }
        tlsStarted = true;
        std::string line;
        while (ReadLine(ssl, line)) {
            const std::string verb = line.substr(0, 4);
            if (verb == "EHLO") {
                Send(ssl, "250-mini");
                Send(ssl, "250 AUTH PLAIN");
            } else if (verb == "AUTH") {
                // The credentials may follow on the same line or come alone after an empty 334
                // challenge. In the second form they must be read here, or the loop would take
                // them for a command.
                if (line == "AUTH PLAIN") {
                    Send(ssl, "334 ");
                    if (!ReadLine(ssl, line)) break;
                }
                authenticated = true;
                Send(ssl, "235 ok");
            } else if (verb == "MAIL" || verb == "RCPT") {
                Send(ssl, authenticated ? "250 ok" : "530 authenticate first");
            } else if (verb == "DATA") {
                Send(ssl, "354 go on");
                std::string body;
                while (ReadLine(ssl, line) && line != ".") body += line + "\n";
                {
                    std::lock_guard lock(mutex_);
                    data_ = body;
                }
                // Set after data_ and before the reply, so a client that has seen "250 queued"
                // finds both in place.
                mailAccepted = true;
                Send(ssl, "250 queued");
            } else if (verb == "QUIT") {
                Send(ssl, "221 bye");
                break;
            } else {
                Send(ssl, "502 no");
            }
        }
        SSL_shutdown(ssl);
        SSL_free(ssl);
    }

    SSL_CTX* ctx_ = nullptr;
    bool certOk_ = false;
    std::unique_ptr<testing_io::LoopbackServer> server_;
    std::mutex mutex_;
    std::string data_;
};

}  // namespace mail_test
