#pragma once

// The mark of a computer-controlled ship: the AI ship component derives from this interface as
// well as from the armed ship. Effects that only the player's side shows (the sail emblem, the
// speed particles) test for it with IsAIShip.
class IAIShip {
public:
    virtual ~IAIShip() = default;

    // Sets the avoidance priority of the ship's navigation agent (a lower number takes right of
    // way); a ship without an agent ignores it.
    virtual void SetNavAgentPriority(int priority) {}
};

// Whether `ship` (any polymorphic object, may be null) is a computer-controlled ship.
template <class T>
bool IsAIShip(const T* ship) {
    return dynamic_cast<const IAIShip*>(ship) != nullptr;
}
