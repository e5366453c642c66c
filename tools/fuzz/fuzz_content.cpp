// libFuzzer target: content records read through Resources from a content file.
#include "engine/core/ContentRecord.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"
#include "engine/core/Vector3.h"
#include "tools/fuzz/FuzzFiles.h"

namespace {

// Used by FuzzShip both by value, in a list, and through a pointer that may be null.
struct FuzzGun : engine::ContentRecord {
    int calibre = 0;
    std::vector<float> ranges;
    SALTREIGN_RECORD("FuzzGun", calibre, ranges)
};

struct FuzzShip : engine::ContentRecord {
    std::string title;
    float speed = 0;
    engine::Vector3 offset;
    std::vector<FuzzGun> guns;
    std::map<std::string, int> crew;
    std::shared_ptr<FuzzGun> gun;
    SALTREIGN_RECORD("FuzzShip", title, speed, offset, guns, crew, gun)
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Type registration outlives a single input, so it is done on the first call only.
    static const bool ready = [] {
        engine::Log::SetEnabled(false);
        engine::Resources::RegisterType<FuzzGun>();
        engine::Resources::RegisterType<FuzzShip>();
        return true;
    }();
    (void)ready;
    // The path joins up with the content folder set next: the asset asked for as "Fuzz" is
    // data/Fuzz.json below it.
    fuzz::FreshFile("content/data/Fuzz.json", fuzz::Text(data, size));
    engine::Paths::SetContentDir(fuzz::ScratchFolder() / "content");
    // Every input uses the same asset name, so a cached result from the previous one would hide
    // the new file.
    engine::Resources::ResetCache();
    (void)engine::Resources::LoadAllAssets("Fuzz");
    (void)engine::Resources::Load<FuzzShip>("Fuzz");
    return 0;
}
