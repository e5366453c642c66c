#pragma once

namespace engine::bt {

// The damageable interface that tree tasks use to hurt a thing and to ask whether it still
// lives. Components implement it beside Component (a ship's health, for example), and tasks
// find it with GetComponent<IDamageable>().
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void Damage(float amount) = 0;
    virtual bool IsAlive() const = 0;
};

}  // namespace engine::bt
