#pragma once

#include "game/net/library/NetworkEvents.h"

// The networking library's event hub and sign-in kinds under the plain names the game's lower
// libraries (the profile's achievements panel) use.
using Tindrel::Networking::AuthType;
using Tindrel::Networking::NetworkEvents;
using Tindrel::Networking::NetworkPlayer;
