// libFuzzer target: XML reading of a record with every kind of field, then writing.
#include "engine/serial/Xml.h"
#include "tools/fuzz/FuzzRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Prepare();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto record = engine::serial::FromXmlText<fuzz::WithEngineValues>(text);
    if (record) (void)engine::serial::ToXmlText(*record);
    auto list = engine::serial::FromXmlText<std::vector<std::string>>(text);
    if (list) (void)engine::serial::ToXmlText(*list);
    return 0;
}
