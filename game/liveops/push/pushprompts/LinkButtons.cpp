/*
 * Turns a tap on a small control into a link handed to the platform. The buttons share one path:
 * Awake wires the button's click to OnClick, and each subclass picks its address there. Links,
 * mails and the privacy policy pass through the local Open, which refuses an empty address, while
 * the store page goes through the house ads' OpenLink.
 */
#include "game/liveops/push/pushprompts/LinkButtons.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "game/liveops/houseads/HouseAdComponent.h"
#include "game/liveops/houseads/HouseAdFetch.h"
#include "game/liveops/houseads/HouseAdsRequest.h"
#include "game/liveops/houseads/qv_interstitial.h"
#include "game/liveops/push/FCMBridge.h"
#include "game/presentation/widgets/UIButton.h"
#include "platform/android/IAndroidPlatform.h"

namespace {

void Open(const std::string& url) {
    if (url.empty()) {
        engine::Log::Warning("Links: no address set for this link");
        return;
    }
    Quorvale::HouseAds::HouseAdComponent::Platform().OpenURL(url);
}

}  // namespace

// The leading "::" is needed: a plain Open here would find this method and not the helper above.
void OpenLink::Open() {
    ::Open(_linkToOpen);
}

void LinkButton::Awake() {
    _button =
        engine::Ref<Quorvale::UI::UIButton>(gameObject()->GetComponent<Quorvale::UI::UIButton>());
    // OnClick is virtual, so this one registration reaches the subclass's version. An object
    // without a UIButton gets no listener.
    if (auto* button = _button.Get()) button->onClick.AddListener(this, &LinkButton::OnClick);
}

void LinkButton::OnDestroy() {
    if (auto* button = _button.Get()) button->onClick.RemoveListener(this, &LinkButton::OnClick);
}

void OpenStorePage() {
    Quorvale::HouseAds::OpenLink(
        Quorvale::HouseAds::HouseAdComponent::Platform(),
        "market://details?id=" + Quorvale::HouseAds::PercentEncode(qv_interstitial::GBundleId));
}

void OpenPlaystore::OnClick() {
    OpenStorePage();
}

std::string FeedbackButton::MailLink() const {
    const std::string address =
        Email.empty() ? engine::Settings::Shared().GetString(kSetting) : Email;
    // An empty link makes Open log a warning and start no mail.
    if (address.empty()) return "";
    auto& phone = Quorvale::HouseAds::HouseAdComponent::Platform();
    const std::string nl = "\n";
    const std::string body = "DeviceModel: " + phone.DeviceModel() + nl +
                             "Game version: " + engine::Application::version() + nl +
                             "OS: Android API level " + std::to_string(phone.SdkInt()) + nl +
                             "UniqueIdentifier: " + qv_interstitial::UniqueIdentifier + nl +
                             "RegistrationId: " + FCMBridge::RegistrationId() + nl +
                             "Message: " + nl;
    const std::string product =
        engine::Settings::Shared().GetString("app.product_name", "Saltreign");
    using Quorvale::HouseAds::PercentEncode;
    // Without the encoding, an "&" or a line break in the text would disturb the link's fields.
    return "mailto:" + address + "?subject=" + PercentEncode("Feedback " + product) +
           "&body=" + PercentEncode(body);
}

void FeedbackButton::OnClick() {
    ::Open(MailLink());
}

void FacebookButton::OnClick() {
    ::Open(engine::Settings::Shared().GetString("links.facebook"));
}

void PrivacyPolicy::OnPointerClick(engine::PointerEventData& /*data*/) {
    ::Open(engine::Settings::Shared().GetString(kSetting));
}
