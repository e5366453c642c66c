/*
 * Answers questions about the device by laying optional overrides over facts read from the
 * machine. The first getter call reads the environment, /proc, /sys and the host name into one
 * cached Machine, which stays as it is from then on. Setters fill the matching override and make
 * sure that an engine reset hook will clear them all. The overrides are shared and have no lock of
 * their own, unlike the one-time set-up around them.
 */
#include "engine/core/SystemInfo.h"

#include <unistd.h>

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <mutex>

#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

// An empty optional means "use the machine's value", so 0 or an empty string still counts as a
// replacement.
struct Overrides {
    std::optional<SystemLanguage> language;
    std::optional<int> memory;
    std::optional<std::string> model;
    std::optional<std::string> name;
};

// The defaults are the answers for readings that fail: ReadMachine assigns a field when it has
// something to put there and otherwise leaves it.
struct Machine {
    SystemLanguage language = SystemLanguage::English;
    int memory = 0;
    std::string model = "PC";
    std::string name = "<unknown>";
};

Overrides& O() {
    static Overrides o;
    return o;
}

std::string Trimmed(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    return text.substr(start);
}

Machine ReadMachine() {
    Machine m;
    // The first variable that is set and not empty decides, and the rest are not looked at. With
    // LC_ALL empty, LC_MESSAGES unset and LANG "de_DE.UTF-8", the result is German.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (!value || !*value) continue;
        if (auto lang = SystemInfo::LanguageFromLocale(value)) m.language = *lang;
        break;
    }
    if (auto text = ReadWholeFile("/proc/meminfo")) {
        if (auto mb = SystemInfo::MemoryFromMeminfo(*text)) m.memory = *mb;
    }
    if (auto text = ReadWholeFile("/sys/devices/virtual/dmi/id/product_name")) {
        // Trimming removes a trailing newline that would otherwise end up in the model name. A
        // blank file trims to nothing and leaves the default.
        std::string model = Trimmed(*text);
        if (!model.empty()) m.model = model;
    }
    // gethostname need not terminate a name it cuts short; the zeroed buffer and a size one less
    // than its length leave a terminator at the end.
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) == 0 && host[0] != '\0') m.name = host;
    return m;
}

// Read once: the machine does not change while the game runs.
const Machine& M() {
    static const Machine m = ReadMachine();
    return m;
}

// call_once lets each setter call this without adding the hook twice. The hook empties the
// overrides and leaves the cached machine readings alone.
void EnsureResetHook() {
    static std::once_flag once;
    std::call_once(once, [] { Engine::AddResetHook("engine.systeminfo", [] { O() = {}; }); });
}

struct Code {
    std::string_view code;
    SystemLanguage language;
};

// Codes are lower case because the lookup lowers the locale's language first and then compares
// exactly. Several codes may share a language: "no", "nb" and "nn" all give Norwegian.
constexpr Code kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},
    {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
};

}  // namespace

// "pt_BR.UTF-8" is cut at the dot to "pt_BR", then split into "pt" and "BR", which gives
// Portuguese. When a separator is absent, find_first_of returns npos and substr takes the whole
// text.
std::optional<SystemLanguage> SystemInfo::LanguageFromLocale(std::string_view locale) {
    if (locale.empty()) return std::nullopt;
    // "ll_CC.charset@modifier": the language and, for Chinese, the script by region.
    const std::string_view base = locale.substr(0, locale.find_first_of(".@"));
    if (base == "C" || base == "POSIX") return SystemLanguage::English;
    const std::size_t sep = base.find_first_of("_-");
    std::string lang(base.substr(0, sep));
    // The cast matters: tolower is undefined for negative values, which a plain char can hold.
    for (char& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string_view region = sep == std::string_view::npos ? "" : base.substr(sep + 1);
    if (lang == "zh") {
        // The region is compared as written, case included. A bare "zh" has an empty region and so
        // falls through to ChineseSimplified.
        if (region == "TW" || region == "HK" || region == "MO" || region == "Hant") {
            return SystemLanguage::ChineseTraditional;
        }
        return SystemLanguage::ChineseSimplified;
    }
    for (const Code& c : kCodes) {
        if (c.code == lang) return c.language;
    }
    return SystemLanguage::Unknown;
}

std::optional<int> SystemInfo::MemoryFromMeminfo(std::string_view text) {
    constexpr std::string_view kKey = "MemTotal:";
    const std::size_t at = text.find(kKey);
    if (at == std::string_view::npos) return std::nullopt;
    // from_chars does not skip spaces, so the padding after the key has to be stepped over first.
    std::size_t i = at + kKey.size();
    while (i < text.size() && text[i] == ' ') ++i;
    long long kb = 0;
    const auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), kb);
    if (ec != std::errc() || kb <= 0 || end == text.data() + i) return std::nullopt;
    // The figure is in kB and the division drops the remainder: 16318480 becomes 15936.
    return static_cast<int>(kb / 1024);
}

SystemLanguage SystemInfo::systemLanguage() {
    // The argument of value_or is evaluated even when an override is set, so the first getter call
    // reads the machine either way.
    return O().language.value_or(M().language);
}
int SystemInfo::systemMemorySize() {
    return O().memory.value_or(M().memory);
}
std::string SystemInfo::deviceModel() {
    return O().model.value_or(M().model);
}
std::string SystemInfo::deviceName() {
    return O().name.value_or(M().name);
}

void SystemInfo::SetSystemLanguage(SystemLanguage language) {
    EnsureResetHook();
    O().language = language;
}
void SystemInfo::SetSystemMemorySize(int megabytes) {
    EnsureResetHook();
    O().memory = megabytes;
}
void SystemInfo::SetDeviceModel(std::string model) {
    EnsureResetHook();
    O().model = std::move(model);
}
void SystemInfo::SetDeviceName(std::string name) {
    EnsureResetHook();
    O().name = std::move(name);
}
void SystemInfo::ClearOverrides() {
    O() = {};
}

}  // namespace engine
