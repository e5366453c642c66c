#pragma once

namespace engine {

// How AddForce / AddTorque read their vector.
// - Force: a force in newtons, integrated over the physics step (dv = F / m * dt).
// - Acceleration: an acceleration, integrated over the step regardless of mass (dv = a * dt).
// - Impulse: an impulse, applied at once (dv = J / m).
// - VelocityChange: a change of velocity, applied at once regardless of mass (dv = v).
enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

}  // namespace engine
