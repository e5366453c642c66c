/*
 * Supplies a ship profile whose crew upgrade is pinned while other upgrades come from the
 * catalogue, and a recorder that registers itself as a log sink so that tests can count the lines
 * by exact text or by error level.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/ships/core/ShipProfile.h"

namespace testing_support {

// The player's ship of the reward tests, with a crew capacity of 50.
class FixedCrewProfile : public CatalogueShipProfile {
public:
    float CalcUpgrade(UpgradeSlotType type) override {
        return type == UpgradeSlotType::Crew ? 50.0f : CatalogueShipProfile::CalcUpgrade(type);
    }
};

// Keeps every log line written while it lives.
class LogLines {
public:
    LogLines()
        : id_(engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
              // The text arrives as a view, so it is copied into a string that outlives the call.
              lines.push_back({level, std::string(text)});
          })) {}
    ~LogLines() { engine::Log::RemoveSink(id_); }
    // The sink holds this object's address and id_ is removed once, so a copy would remove the
    // same sink again.
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    int Count(std::string_view text) const {
        int n = 0;
        for (const auto& line : lines) n += line.text == text ? 1 : 0;
        return n;
    }
    int Errors() const {
        int n = 0;
        for (const auto& line : lines) n += line.level == engine::LogLevel::Error ? 1 : 0;
        return n;
    }

    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;

private:
    int id_;
};

}  // namespace testing_support
