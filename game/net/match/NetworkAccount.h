#pragma once

// The online account lives with the account library; the match's code reaches it here.
#include "game/net/account/NetworkAccount.h"
