#pragma once

#include <functional>
#include <memory>

namespace engine {
class AudioClip;
}

namespace Quorvale::Quality {

// What the settings page needs of subsystems built on top of the foundation: the profile's
// hard-mode flag and the audio manager's interface channel. Each owner sets its piece at
// start-up; a piece left empty reads false or does nothing.
struct QualityServices {
    std::function<bool()> HardMode;
    std::function<void(bool value)> SetHardMode;

    static QualityServices& Current();
    static void Set(QualityServices services);
    static void Reset();
};

}  // namespace Quorvale::Quality
