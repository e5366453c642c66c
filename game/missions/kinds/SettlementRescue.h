#pragma once

#include "game/missions/objectives/Mission.h"

// A plain mission component of a settlement's rescue scene; it adds nothing to Mission.
class SettlementRescue : public Mission {};
