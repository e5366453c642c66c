#pragma once

namespace engine {

class Settings;

// Applies the "device" settings over what the machine reports, so that a run (or a test) can
// pose as another device. Keys, each optional; an empty text or 0 keeps the machine's fact:
//   "device.language"      a SystemLanguage name ("French")
//   "device.memory_mb"     installed memory in MB
//   "device.model", "device.name"
//   "device.screen_width", "device.screen_height"   pixels
//   "device.orientation"   a ScreenOrientation name ("Portrait")
// An unknown name is logged and ignored.
void ApplyDeviceSettings(const Settings& settings);

}  // namespace engine
