#pragma once

#include <string>

#include "game/profile/mail/EMailServiceBase.h"

namespace engine {
class InputField;
}

// The feedback form with a free-text message.
class EMailServiceMessage : public EMailServiceBase {
public:
    engine::Ref<engine::InputField> MessageField;

    std::string PrepareBody() override;
};
