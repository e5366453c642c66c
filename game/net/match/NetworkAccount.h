#pragma once

#include "engine/core/Event.h"

namespace Tindrel::Networking {

// The player's multiplayer account, in the least form the lobby needs: the rating used as the
// matchmaking skill, the division and a pending season reward, with the change notification
// (the loadout and the backend's account details come with the online account, the Elo and
// division table, the lobby shipyard and loadout pages).
class NetworkAccount {
public:
    int Elo = -1;              // -1: not known yet
    int CurrentDivision = -1;  // -1: not known yet
    int SeasonReward = -1;     // -1: none pending
    engine::Event<> OnChanged;

    static NetworkAccount& Instance() {
        static NetworkAccount account;
        return account;
    }
    static void ResetForTests() {
        NetworkAccount& a = Instance();
        a.Elo = -1;
        a.CurrentDivision = -1;
        a.SeasonReward = -1;
        a.OnChanged.Clear();
    }
};

}  // namespace Tindrel::Networking
