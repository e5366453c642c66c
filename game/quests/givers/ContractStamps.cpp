/*
 * Keeps times in the save store as decimal ticks and compares them with the clock of
 * BuildingProgress. The queries all go through Read; where it finds no usable stamp, PassesAt
 * gives 0, which the clock has long reached.
 */
#include "game/quests/givers/ContractStamps.h"

#include <charconv>
#include <cstdio>
#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "game/hub/BuildingProgress.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace {

std::optional<std::int64_t> Read(const std::string& key) {
    const std::string text = SecurePlayerPrefs::GetString(key, "");
    if (text.empty()) return std::nullopt;
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The end check rejects trailing text: "12ab" parses as 12 but stops before the end.
    if (error != std::errc() || end != text.data() + text.size() || ticks < 0) {
        engine::Log::Warning("ContractStamps: the stamp \"" + key +
                             "\" is not a time; it counts as passed");
        return std::nullopt;
    }
    return ticks;
}

}  // namespace

void ContractStamps::Write(const std::string& key) {
    SecurePlayerPrefs::SetString(key, std::to_string(Quorvale::Hub::BuildingProgress::Now()));
}

std::int64_t ContractStamps::PassesAt(const std::string& key) {
    const std::optional<std::int64_t> written = Read(key);
    return written ? *written + kPeriodTicks : 0;
}

bool ContractStamps::HasPassed(const std::string& key) {
    // The stamp counts as passed from the very tick at which the day is up.
    return Quorvale::Hub::BuildingProgress::Now() >= PassesAt(key);
}

std::string ContractStamps::PassesAtText(const std::string& key) {
    const engine::DateTime local =
        engine::DateTime(PassesAt(key), engine::DateTimeKind::Utc).ToLocalTime();
    const int hours = local.Hour();
    char text[16];
    // 17:30 gives "5:30 PM", and 12:05 gives "0:05 PM", since 12 modulo 12 is 0.
    std::snprintf(text, sizeof text, "%d:%02d %s", hours % 12, local.Minute(),
                  hours < 12 ? "AM" : "PM");
    return text;
}
