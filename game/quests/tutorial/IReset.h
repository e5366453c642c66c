#pragma once

namespace Quorvale::Tutorial {

// A scene component the tutorial can put back to its start state (the tracker's ResetObjects
// resets every one in the loaded scenes).
class IReset {
public:
    virtual ~IReset() = default;
    virtual void Reset() = 0;
};

}  // namespace Quorvale::Tutorial
