#pragma once

// One active burn on a Health: `ticksLeft` more ticks of `damage` each.
struct FireDot {
    int ticksLeft = 0;
    float damage = 0.0f;  // per tick

    FireDot(float damage_, int ticksLeft_) : ticksLeft(ticksLeft_), damage(damage_) {}
};
