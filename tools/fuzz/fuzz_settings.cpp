// libFuzzer target: the settings, the input as the user's settings file and as the shipped one.
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "tools/fuzz/FuzzFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetEnabled(false);
    const std::string_view text = fuzz::Text(data, size);
    for (const auto& s : {engine::Settings::FromText(R"({"mail": {"smtp": {"port": 25}}})", text),
                          engine::Settings::FromText(text)}) {
        (void)s.Dump();
        (void)s.GetInt("mail.smtp.port");
        (void)s.GetString("mail.smtp.host");
        (void)s.GetDouble("a.b");
        (void)s.GetBool("a");
        (void)s.GetStringList("network.time_servers");
        (void)s.GetSecret("mail.smtp.password");
    }
    return 0;
}
