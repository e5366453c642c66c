// libFuzzer target: the local save file, read by the save store as the game starts.
#include "tools/fuzz/FuzzSaveStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Paths::SetDataDir(fuzz::ScratchFolder());
    const auto relative =
        std::filesystem::relative(SecurePlayerPrefs::SaveFilePath(), fuzz::ScratchFolder());
    fuzz::FreshFile(relative, fuzz::Text(data, size));
    fuzz::RunSaveStore(false, {});
    return 0;
}
