#pragma once

#include <functional>
#include <memory>

namespace engine {
class AudioClip;
}

namespace Quorvale::Quality {

// What the settings page needs of subsystems built on top of the foundation: the audio
// manager's interface channel. Each owner sets its piece at start-up; a piece left empty does
// nothing.
struct QualityServices {

    static QualityServices& Current();
    static void Set(QualityServices services);
    static void Reset();
};

}  // namespace Quorvale::Quality
