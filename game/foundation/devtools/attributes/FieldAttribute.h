#pragma once

// The base of the field annotations: a small class that holds only its settings. The content
// tools read them; the running game never does, so none of them has behaviour of its own
// beyond the colour tables and ranges that a check can use.
class FieldAttribute {
public:
    virtual ~FieldAttribute() = default;
};
