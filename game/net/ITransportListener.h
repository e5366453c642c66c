#pragma once

#include "game/net/library/ITransportListener.h"

// The transport's listener under the plain name the profile's backend achievements use.
using Tindrel::Networking::ITransportListener;
