/*
 * Lets callers that hold an INations change affinities without depending on NationsManager's own
 * header.
 */
#pragma once

#include "game/quests/api/INations.h"

// The nations' standings of NationsManager.
class NationsProvider : public INations {
public:
    void FactionShipKilled(Factions faction) override;
    void AddAffinity(Factions faction, float amount) override;
    void SaveAffinities() override;
};
