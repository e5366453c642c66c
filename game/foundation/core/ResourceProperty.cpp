/*
 * Turns the content form into a path; on false, ReadJson returns early and so keeps the asset it
 * already holds.
 */
#include "game/foundation/core/ResourceProperty.h"

#include <nlohmann/json.hpp>

namespace Quorvale::Utility {

bool ResourcePropertyBase::ReadPath(const nlohmann::json& json, engine::JsonReader& reader) {
    if (json.is_null()) {
        path.clear();
    } else if (json.is_string()) {
        path = json.get<std::string>();
    } else {
        reader.Error("expected an asset path");
        return false;
    }
    return true;
}

}  // namespace Quorvale::Utility
