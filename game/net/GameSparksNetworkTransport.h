#pragma once

#include "game/net/backend/GameSparksNetworkTransport.h"

// The backend transport under the plain name the profile's social platform uses.
using Tindrel::Networking::GameSparksNetworkTransport;
