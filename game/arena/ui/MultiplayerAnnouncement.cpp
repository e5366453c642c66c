/*
 * Picks the announcement variant by language, lets the checkbox control the send button, and has
 * Send turn the configured address into a mail link that the platform opens.
 */
#include "game/arena/ui/MultiplayerAnnouncement.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/io/Settings.h"
#include "game/liveops/houseads/HouseAdComponent.h"
#include "game/liveops/houseads/HouseAdsRequest.h"
#include "game/presentation/widgets/UIButton.h"
#include "platform/android/IAndroidPlatform.h"

namespace Tindrel::Networking {

void MultiplayerAnnouncement::Awake() {
    // The comparison is exact, so every value other than "English" selects the plain variant.
    hideSubscribe = engine::LocalizationManager::CurrentLanguage() != "English";
    if (auto* plain = NonEnglish.Get()) plain->SetActive(hideSubscribe);
    if (auto* optIn = English.Get()) optIn->SetActive(!hideSubscribe);
}

void MultiplayerAnnouncement::OnCheckbox(bool state) {
    if (hideSubscribe) return;
    if (auto* button = SendButton.Get()) button->SetInteractableValue(state);
}

std::string MultiplayerAnnouncement::MailLink(const std::string& address) {
    const bool plain = !address.empty() && std::all_of(address.begin(), address.end(), [](char c) {
        // isalnum is undefined for negative values, which a plain char above 127 can have.
        const auto u = static_cast<unsigned char>(c);
        return std::isalnum(u) || c == '@' || c == '.' || c == '-' || c == '_' || c == '+';
    });
    // Characters such as "?" or "&" would start extra fields in the link, so one of them rejects
    // the whole address.
    if (!plain) return {};
    using Quorvale::HouseAds::PercentEncode;
    return "mailto:" + address + "?subject=" + PercentEncode(Subject) +
           "&body=" + PercentEncode(Body);
}

void MultiplayerAnnouncement::Send() {
    const std::string address = engine::Settings::Shared().GetString(AddressSetting);
    const std::string link = MailLink(address);
    // Covers both an unset address and a rejected one.
    if (link.empty()) {
        engine::Log::Warning(
            "MultiplayerAnnouncement: no usable registration mail address is set; no mail opened");
        return;
    }
    Quorvale::HouseAds::HouseAdComponent::Platform().OpenURL(link);
}

}  // namespace Tindrel::Networking
