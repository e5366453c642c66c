// libFuzzer target: the cloud copy's record, answered by the cloud to a signed-in store, which
// reconciles it with the local side.
#include "tools/fuzz/FuzzSaveStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FreshFile("placeholder", "");
    fuzz::RunSaveStore(true, std::vector<std::uint8_t>(data, data + size));
    return 0;
}
