#pragma once

#include <string>

#include "game/foundation/devtools/attributes/FieldAttribute.h"

// A button under a field that runs the named method of its object, passing the field's value
// when `useValue` is on. A missing button name is the method's name; missing flags are the
// public instance members.
class InspectorMethodAttribute : public FieldAttribute {
public:
    static constexpr int PublicInstance = 20;  // member lookup flags: instance | public

    InspectorMethodAttribute(std::string methodName, std::string buttonName, bool useValue,
                             int flags)
        : methodName(std::move(methodName)),
          buttonName(std::move(buttonName)),
          useValue(useValue),
          flags(flags) {}
    InspectorMethodAttribute(std::string methodName, bool useParameterBelow,
                             int flags = PublicInstance)
        : InspectorMethodAttribute(methodName, methodName, useParameterBelow, flags) {}
    InspectorMethodAttribute(std::string methodName, std::string buttonName,
                             int flags = PublicInstance)
        : InspectorMethodAttribute(std::move(methodName), std::move(buttonName), false, flags) {}
    InspectorMethodAttribute(std::string methodName, const char* buttonName,
                             int flags = PublicInstance)
        : InspectorMethodAttribute(std::move(methodName), std::string(buttonName), false, flags) {}
    explicit InspectorMethodAttribute(std::string methodName, int flags = PublicInstance)
        : InspectorMethodAttribute(methodName, methodName, false, flags) {}

    std::string methodName;
    std::string buttonName;
    bool useValue = false;
    int flags = PublicInstance;
};
