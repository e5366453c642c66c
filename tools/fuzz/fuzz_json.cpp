// libFuzzer target: tolerant JSON reading of a record with every kind of field, then writing.
#include "tools/fuzz/FuzzRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Prepare();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto record =
        engine::serial::FromJsonText<fuzz::JsonRecord>(text, engine::serial::TypeNameHandling::All);
    if (record) (void)engine::serial::ToJsonText(*record);
    return 0;
}
