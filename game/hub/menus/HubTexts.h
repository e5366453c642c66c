#pragma once

#include <string>
#include <string_view>

#include "engine/i18n/LocalizationManager.h"

namespace Quorvale::Hub {

// The hub's localised texts: a key without a translation shows as itself.
struct HubTexts {
    static std::string Localised(std::string_view key) {
        std::string text;
        if (engine::LocalizationManager::TryGetTranslation(key, text) && !text.empty()) return text;
        return std::string(key);
    }
};

}  // namespace Quorvale::Hub
