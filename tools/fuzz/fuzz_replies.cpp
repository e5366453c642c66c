// libFuzzer target: the network replies the game reads. The first byte picks the reply; the
// rest is its bytes: a daytime line, a house-ads server's body, and, served from a loopback
// server to the game's own client, the probe page's HTTP answer, a mail server's SMTP replies
// and a relay's datagram (to a connected datagram host).
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/DatagramHost.h"
#include "engine/io/SmtpClient.h"
#include "game/liveops/houseads/qv_interstitial.h"
#include "game/profile/time/HTMLFromUrl.h"
#include "game/profile/time/InternetConnectivity.h"
#include "game/profile/time/ParseDateFromServerResponse.h"
#include "tools/fuzz/FuzzFiles.h"
#include "tools/fuzz/FuzzLoopback.h"

namespace {

using namespace Quorvale::Services::Impl;

void Daytime(const std::string& reply) {
    (void)ParseDateFromServerResponse().ParseDate(reply);
}

void HouseAds(const std::string& reply) {
    const auto parsed = Quorvale::HouseAds::ParseReply(reply);
    // A reply without a banner leaves nothing to look up, and the pointer must not be followed.
    if (!parsed.banner) return;
    for (const char* name : {"adid", "image", "link", "packed", "showtimeout", "spotid"}) {
        (void)parsed.banner->Text(name);
    }
    for (const char* name : {"adadmobid", "adcounter", "adfbid", "adplumeid"}) {
        (void)parsed.banner->Inner(name);
    }
    // The company text is parsed only if the banner has that element.
    if (auto company = parsed.banner->Inner("showadcompany")) {
        (void)qv_interstitial::ParseAdCompany(*company);
    }
}

void ProbePage(const std::string& reply) {
    fuzz::OneReplyServer server(reply);
    // Port 0 means there is no server to connect to, so the input is skipped.
    if (server.Port() == 0) return;
    InternetConnectivity probe(std::make_shared<HTMLFromUrl>(500),
                               "http://127.0.0.1:" + std::to_string(server.Port()) + "/probe",
                               "http://schema.org/WebPage");
    (void)probe.HasInternetConnectivity();
}

void Smtp(const std::string& reply) {
    fuzz::OneReplyServer server(reply);
    if (server.Port() == 0) return;
    engine::SmtpAccount account;
    account.host = "127.0.0.1";
    account.port = server.Port();
    account.username = "player";
    account.password = engine::Secret("not-a-password");
    account.tls = engine::SmtpTls::IfOffered;
    // A reply that stops halfway would leave the client waiting for more; the short limit keeps
    // such inputs from stalling the run.
    account.timeout = std::chrono::milliseconds(500);
    (void)engine::SmtpClient::Send(account, {.from = "game@127.0.0.1",
                                             .to = {"support@127.0.0.1"},
                                             .subject = "Report",
                                             .body = "Text"});
}

// The relay's datagram arrives at a host that has connected out to it.
void Relay(const std::string& reply) {
    auto host = engine::DatagramHost::Create({.bindAddress = "127.0.0.1"});
    const int relay = ::socket(AF_INET, SOCK_DGRAM, 0);
    // Either side may fail to open. The descriptor is a plain int with no owner, so it is closed
    // by hand on this path as well as at the end.
    if (!host || relay < 0) {
        if (relay >= 0) ::close(relay);
        return;
    }
    // The zeroed port asks the system for any free one. After the bind, getsockname writes the
    // chosen port back into the same structure.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(relay, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(relay, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        // The structure holds the port in network byte order. Port 5000 is 0x1388, which a
        // little-endian machine would read as 0x8813, or 34835, without the conversion.
        host->Connect("127.0.0.1", ntohs(address.sin_port));
        (void)host->Poll(0);
        // The copy keeps the loopback address and changes only the port. Sending from the bound
        // socket makes the datagram come from the very address the host connected to.
        sockaddr_in to = address;
        to.sin_port = htons(host->Port());
        ::sendto(relay, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
        // Several polls give the host more than one turn to take in the datagram and act on it.
        for (int i = 0; i < 3; ++i) (void)host->Poll(1);
    }
    ::close(relay);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        engine::Log::SetEnabled(false);
        return true;
    }();
    (void)ready;
    // Without a first byte there is no reader to pick, and size - 1 would wrap round.
    if (size == 0) return 0;
    const std::string reply(fuzz::Text(data + 1, size - 1));
    using Reader = void (*)(const std::string&);
    // The order is part of the input format: a first byte of 7 gives 7 % 5 = 2, ProbePage. Moving
    // or adding an entry changes which reader a stored input reaches.
    static const Reader readers[] = {Daytime, HouseAds, ProbePage, Smtp, Relay};
    readers[data[0] % std::size(readers)](reply);
    return 0;
}
