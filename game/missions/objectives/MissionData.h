#pragma once

#include <cstdint>
#include <string>

// The rewards of a mission for one difficulty.
struct MissionReward {
    int SoftCurrencyReward = 0;
    int HardCurrencyReward = 0;
};

// The record a mission announces at its start.
class MissionData {
public:
    MissionData(std::string title, std::string description, std::uint32_t number,
                MissionReward easy, MissionReward normal, MissionReward hard)
        : MissionTitle(std::move(title)),
          MissionDescription(std::move(description)),
          MissionNumber(number),
          EasyReward(easy),
          NormalReward(normal),
          HardReward(hard) {}

    std::string MissionTitle;
    std::string MissionDescription;
    std::uint32_t MissionNumber = 0;
    MissionReward EasyReward;
    MissionReward NormalReward;
    MissionReward HardReward;

    // Easy for 0, normal for 1, hard for 2; an empty reward for any other value.
    MissionReward GetDifficultyReward(int difficulty) const {
        switch (difficulty) {
            case 0:
                return EasyReward;
            case 1:
                return NormalReward;
            case 2:
                return HardReward;
            default:
                return MissionReward{};
        }
    }
};
