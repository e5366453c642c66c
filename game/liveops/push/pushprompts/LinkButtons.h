#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace Quorvale::UI {
class UIButton;
}

// Opens the game's store page ("market://details?id=" and the bundle id).
void OpenStorePage();

// Small controls that send the player out of the game through the platform's link opener.
// Every address comes from the content or the settings; an empty one opens nothing.

// Opens its `_linkToOpen` (bound to a control in the content).
class OpenLink : public engine::Behaviour {
public:
    std::string _linkToOpen;
    void Open();
};

// A button on the same object that opens one link when clicked.
class LinkButton : public engine::Behaviour {
public:
    virtual void OnClick() = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<Quorvale::UI::UIButton> _button;
};

// Opens the game's store page.
class OpenPlaystore : public LinkButton {
public:
    void OnClick() override;
};

// Opens a mail to the support address (`Email`, else the setting "mail.support_address"),
// its subject naming the game and its body the device's facts for the support team.
class FeedbackButton : public LinkButton {
public:
    static constexpr const char* kSetting = "mail.support_address";
    std::string Email;
    void OnClick() override;
    // The "mailto:" link: the subject and the body are percent-encoded, as a link needs.
    std::string MailLink() const;
};

// Opens the game's community page (setting "links.facebook").
class FacebookButton : public LinkButton {
public:
    void OnClick() override;
};

// A click anywhere on its area opens the privacy policy (setting "links.privacy_policy").
class PrivacyPolicy : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    static constexpr const char* kSetting = "links.privacy_policy";
    void OnPointerClick(engine::PointerEventData& data) override;
};
