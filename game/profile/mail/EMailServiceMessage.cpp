/*
 * Adds the typed message to the mail body, empty without a field.
 */
#include "game/profile/mail/EMailServiceMessage.h"

#include "engine/ui/InputField.h"

std::string EMailServiceMessage::PrepareBody() {
    return "Message: \n\n" + (MessageField ? MessageField->text() : std::string());
}
