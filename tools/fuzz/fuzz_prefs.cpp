// libFuzzer target: the preference store reading its file, then writing it back.
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tools/fuzz/FuzzFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetEnabled(false);
    fuzz::FreshFile("prefs.json", fuzz::Text(data, size));
    engine::Paths::SetDataDir(fuzz::ScratchFolder());
    // Forgets the values of the previous input, so that the reads below go to the file just
    // written.
    engine::PlayerPrefs::ResetCache();
    (void)engine::PlayerPrefs::GetInt("a");
    (void)engine::PlayerPrefs::GetFloat("f");
    (void)engine::PlayerPrefs::GetString("s");
    engine::PlayerPrefs::SetString("written", "x");
    (void)engine::PlayerPrefs::Save();
    // Dropped again after the save, so that the last lookup has to read the written file rather
    // than find the key in memory.
    engine::PlayerPrefs::ResetCache();
    (void)engine::PlayerPrefs::HasKey("written");
    return 0;
}
