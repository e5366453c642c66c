// libFuzzer target: one received peer message, read as its receivers read it (the code byte,
// then the fields of that message; a synchronised transform by every sync type), then the same
// bytes as a free sequence of values chosen by the input itself. An argument array that reads
// whole must write back to bytes that read as the same array.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "engine/core/Log.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkReader.h"
#include "game/net/library/NetworkWriter.h"

namespace {

using Tindrel::Networking::MessageConstants;
using Tindrel::Networking::NetworkArguments;
using Tindrel::Networking::NetworkReader;
using Tindrel::Networking::NetworkWriter;

void Check(bool condition) {
    if (!condition) std::abort();
}

void CheckCursor(const NetworkReader& r) {
    Check(r.Position() >= 0 && static_cast<std::size_t>(r.Position()) <= r.Data().size());
}

void CheckArrayRoundTrip(const NetworkArguments& args) {
    bool hasNull = false;
    for (const auto& a : args) hasNull |= std::holds_alternative<std::monostate>(a);
    NetworkWriter writer(256);
    writer.WriteArray(args);
    Check(writer.Ok() == !hasNull);
    if (hasNull) return;
    const std::vector<std::uint8_t> bytes = writer.ToArray();
    NetworkReader again(bytes, 0);
    const NetworkArguments reread = again.ReadArray();
    Check(again.Ok() && static_cast<std::size_t>(again.Position()) == bytes.size());
    Check(reread.size() == args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        Check(reread[i].index() == args[i].index());
        // Floats may be NaN: compare strings and integers only.
        if (const auto* s = std::get_if<std::string>(&args[i])) {
            Check(std::get<std::string>(reread[i]) == *s);
        }
        if (const auto* n = std::get_if<std::int64_t>(&args[i])) {
            Check(std::get<std::int64_t>(reread[i]) == *n);
        }
    }
}

// The fields of each peer message, as its receiver reads them.
void ReadAsReceivers(std::span<const std::uint8_t> message) {
    NetworkReader reader;
    for (int syncType = 0; syncType <= 5; ++syncType) {
        NetworkReader& r = reader.SetData(message, 0);
        if (message.empty()) return;
        const std::uint8_t code = message[0];
        r.ReadByte();
        switch (code) {
            case MessageConstants::SYNCTRANSFORM: {
                r.ReadString();
                const int vectors = syncType == 1 || syncType == 2 ? 1
                                    : syncType == 3                ? 2
                                    : syncType == 5                ? 4
                                                                   : 0;
                for (int i = 0; i < vectors; ++i) r.ReadVector3();
                break;
            }
            case MessageConstants::SPAWNOBJECT:
                r.ReadInt();
                r.ReadString();
                r.ReadVector3();
                r.ReadVector3();
                break;
            case MessageConstants::DESTROYOBJECT:
                r.ReadString();
                r.ReadFloat();
                break;
            case MessageConstants::OBJECTRPC: {
                r.ReadString();
                r.ReadString();
                const NetworkArguments args = r.ReadArray();
                if (r.Ok()) CheckArrayRoundTrip(args);
                break;
            }
            default:
                break;
        }
        CheckCursor(r);
        if (code != MessageConstants::SYNCTRANSFORM) return;
    }
}

// Every reader operation, in the order the input's bytes choose (from the message's end).
void ReadFreely(std::span<const std::uint8_t> message) {
    NetworkReader r(message, 0);
    for (std::size_t i = message.size(); i > 0 && r.Ok(); --i) {
        switch (message[i - 1] % 14) {
            case 0:
                r.ReadByte();
                break;
            case 1:
                r.ReadBoolean();
                break;
            case 2:
                r.ReadChar();
                break;
            case 3:
                r.ReadShort();
                break;
            case 4:
                r.ReadUShort();
                break;
            case 5:
                r.ReadInt();
                break;
            case 6:
                r.ReadUInt();
                break;
            case 7:
                r.ReadLong();
                break;
            case 8:
                r.ReadULong();
                break;
            case 9:
                r.ReadFloat();
                break;
            case 10:
                r.ReadDouble();
                break;
            case 11:
                r.ReadVector3();
                break;
            case 12:
                r.ReadString();
                break;
            default: {
                const NetworkArguments args = r.ReadArray();
                if (r.Ok()) CheckArrayRoundTrip(args);
                break;
            }
        }
        CheckCursor(r);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    // A buffer of exactly the message's size, so that the address sanitizer sees any byte read
    // past its end.
    const std::vector<std::uint8_t> message(data, data + size);
    ReadAsReceivers(message);
    ReadFreely(message);
    return 0;
}
