#pragma once

#include "engine/core/GameObject.h"

namespace content {

// The multiplayer announcement in the lobby's corner on `page`: the English variant with the
// e-mail opt-in (checkbox "MailOptIn" and button "SendMail"), and the plain one.
void PlaceMultiplayerAnnouncement(engine::GameObject& page);

}  // namespace content
