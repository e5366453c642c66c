// libFuzzer target: the binary object reader, the record mapping and a rewrite of what was read.
#include <cstdlib>
#include <stdexcept>

#include "tools/fuzz/FuzzRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Prepare();
    std::span<const std::uint8_t> bytes(data, size);
    auto graph = engine::serial::ReadKnownNrbf(bytes);
    auto record = engine::serial::FromNrbf<fuzz::BinaryRecord>(bytes);
    if (record) (void)engine::serial::ToNrbf(*record);
    if (graph.Ok() && graph.root) {
        std::vector<std::uint8_t> again;
        try {
            again = engine::serial::nrbf::WriteNrbf(graph.root);
        } catch (const std::runtime_error&) {
            return 0;
        }
        // What was read must be written back as a stream that reads again.
        auto reread = engine::serial::nrbf::ReadNrbf(again);
        if (!reread.Ok()) std::abort();
    }
    return 0;
}
