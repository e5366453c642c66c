#pragma once

#include <memory>

#include "engine/serial/Fields.h"
#include "game/foundation/core/Singleton.h"

namespace Quorvale::Quality {

// The device's graphics settings: owned here, kept in the plain preference store under
// "QualityData" as the XML text of `QualityData` (so they are neither part of the profile nor
// copied to the cloud), and the texture level applied to the renderer.
//
// The static accessors load the record first when none is loaded. Setting the texture level
// applies it at once; the anti-aliasing level is only kept. A missing or unreadable stored
// record reads as the defaults: both 0, the texture level 2 (quarter resolution) on a device
// with at most 1024 MB of memory.
class QualityManager : public Singleton<QualityManager> {
public:
    struct QualityData {
        static constexpr int LowMemoryMegabytes = 1024;
        static constexpr int LowMemoryTextureQuality = 2;

        QualityData();
        explicit QualityData(int systemMemoryMegabytes);

        int AntiAliasing = 0;
        int TextureQuality = 0;  // 0 full resolution, each step halves the texture size
        SALTREIGN_RECORD("Quorvale.Quality.QualityManager+QualityData", AntiAliasing,
                         TextureQuality)
    };

    static constexpr const char* PrefsKey = "QualityData";

    static int AntiAliasing();
    static void SetAntiAliasing(int value);
    static int TextureQuality();
    static void SetTextureQuality(int value);

    // Reads the stored record (or the defaults) and applies its texture level.
    static void Load();
    // Writes the loaded record under "QualityData"; nothing when none is loaded.
    static void Save();

    // The current record, none until loaded.
    const std::shared_ptr<QualityData>& qualityData() const { return qualityData_; }

    void Start() override { Load(); }

protected:
    void Ini() override {}
    void LoadIfNotLoaded();

private:
    static QualityData& Loaded();

    std::shared_ptr<QualityData> qualityData_;
};

}  // namespace Quorvale::Quality
