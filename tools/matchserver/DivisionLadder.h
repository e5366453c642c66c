#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "game/net/api/DivisionsData.h"

namespace matchserver {

// The divisions the server decides with every new rating, by the content's division table
// (content/data/divisions/DivisionsData.json) and the rule the game shows them by: a rating that
// passes its tier's win value moves up to the new rating's tier, one that falls more than 50
// below its tier's lower bound moves down to it, and any other keeps the division it had.
class DivisionLadder {
public:
    // Nothing (logged) when the table is missing or not valid.
    static std::shared_ptr<const DivisionLadder> Load(const std::filesystem::path& file);

    // The tier index of a player's first rating.
    int Start(std::int32_t elo) const;
    // The division after the rating moved from `before` to `after`.
    int Next(int division, std::int32_t before, std::int32_t after) const;

private:
    Quorvale::Divisions::DivisionsData table_;
};

}  // namespace matchserver
