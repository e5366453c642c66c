/*
 * Hands the component's language name to LocalizationManager and passes its success flag back.
 */
#include "engine/i18n/SetLanguage.h"

#include "engine/i18n/LocalizationManager.h"

namespace engine {

bool SetLanguage::ApplyLanguage() const {
    return LocalizationManager::SetCurrentLanguage(_Language);
}

}  // namespace engine
