#pragma once

#include <ostream>
#include <string>
#include <utility>

namespace engine {

// A secret value from the settings (a password, a backend key). It never turns into text by
// accident: printing it gives "<redacted>", and the value is only reached through Reveal(),
// which the code that hands it to a library calls at the last moment.
class Secret {
public:
    Secret() = default;
    explicit Secret(std::string value) : value_(std::move(value)) {}

    const std::string& Reveal() const { return value_; }
    bool Empty() const { return value_.empty(); }

    static constexpr const char* kRedacted = "<redacted>";

    friend std::ostream& operator<<(std::ostream& out, const Secret&) { return out << kRedacted; }

private:
    std::string value_;
};

}  // namespace engine
