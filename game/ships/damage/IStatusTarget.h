#pragma once

#include <string>

#include "engine/core/Vector3.h"

// What a ship or ground target tells the battle's status bars and boss bar about itself: its
// name (a localisation key when NameIsLocalised), its level and whether it is a boss. The AI
// ships and ground enemies implement it; the status bars find it on the target's object, so
// the ships layer needs no knowledge of the AI classes.
class IStatusTarget {
public:
    virtual ~IStatusTarget() = default;
    virtual std::string StatusName() const = 0;
    virtual bool StatusNameLocalised() const = 0;
    virtual int StatusLevel() const = 0;
    virtual bool StatusIsBoss() const { return false; }
    // The display name of the ship's content record ("" without one).
    virtual std::string StatusFriendlyName() const { return {}; }

protected:
    IStatusTarget() = default;
    IStatusTarget(const IStatusTarget&) = default;
    IStatusTarget& operator=(const IStatusTarget&) = default;
};

// A boss's health: the offset of its floating bar above the ship. The bosses' health
// implements it beside Health.
class IBossHealth {
public:
    virtual ~IBossHealth() = default;
    virtual engine::Vector3 BossBarOffset() const = 0;

protected:
    IBossHealth() = default;
    IBossHealth(const IBossHealth&) = default;
    IBossHealth& operator=(const IBossHealth&) = default;
};
