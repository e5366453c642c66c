#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The languages a device can report, numbered as the original platform numbers them.
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

// Facts about the device: read from the machine where it can tell, each replaceable (the
// host applies the "device" settings; tests set their own). Engine::Reset drops the
// replacements.
//
// From the machine: the language of the locale (LC_ALL, else LC_MESSAGES, else LANG; "C" and
// "POSIX" read as English, anything not listed as Unknown); the memory from /proc/meminfo
// (0 when it cannot be read); the model from the firmware's product name ("PC" when none);
// the name from the host name ("<unknown>" when none).
class SystemInfo {
public:
    static SystemLanguage systemLanguage();
    // Installed memory in MB.
    static int systemMemorySize();
    static std::string deviceModel();
    static std::string deviceName();

    static void SetSystemLanguage(SystemLanguage language);
    static void SetSystemMemorySize(int megabytes);
    static void SetDeviceModel(std::string model);
    static void SetDeviceName(std::string name);
    // Back to the machine's facts.
    static void ClearOverrides();

    // The machine readings, exposed for tests: "fr_FR.UTF-8" -> French, "zh_TW" ->
    // ChineseTraditional, "" -> nullopt (no locale set).
    static std::optional<SystemLanguage> LanguageFromLocale(std::string_view locale);
    // MemTotal of a /proc/meminfo text in MB; nullopt when absent or malformed.
    static std::optional<int> MemoryFromMeminfo(std::string_view text);
};

}  // namespace engine
