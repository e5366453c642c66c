#pragma once

// Something a weighted draw can choose: its chance weight, its cost against a budget of 100 and
// whether the multiplied draw may choose it.
class IRarity {
public:
    virtual ~IRarity() = default;
    virtual int Rarity() const = 0;
    virtual int Weight() const = 0;
    virtual bool IsRandomItem() const = 0;
};
