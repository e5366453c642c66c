#pragma once

#include <string>

namespace engine {

// What a localised label writes its text to: a text element on the same object.
class ILocalizedTarget {
public:
    virtual ~ILocalizedTarget() = default;
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace engine
