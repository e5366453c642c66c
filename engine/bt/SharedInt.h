#pragma once

namespace engine::bt {

// A behaviour-tree variable holding an int. Trees and the code that hands it to them share the
// one value (it is passed by shared pointer).
class SharedInt {
public:
    SharedInt() = default;
    explicit SharedInt(int value) : value_(value) {}
    int Value() const { return value_; }
    void SetValue(int value) { value_ = value; }

private:
    int value_ = 0;
};

}  // namespace engine::bt
