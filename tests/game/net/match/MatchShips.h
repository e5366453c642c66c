#pragma once

// A match ship for tests: its networked object owned by a player the test names, announced to
// the match as the registry announces it.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "game/net/library/NetworkEntity.h"
#include "game/net/library/NetworkPlayer.h"
#include "game/net/match/NetworkPlayerShip.h"

namespace matchtest {

// The ship `id` of `user` (peer: the id's first digit; ours when `mine`) at `at`.
inline Tindrel::Networking::NetworkPlayerShip* MakeShip(const std::string& user,
                                                        const std::string& id, bool mine = false,
                                                        engine::Vector3 at = {}) {
    auto* go = engine::GameObject::Create("Ship" + id);
    go->transform()->SetLocalPosition(at);
    auto* entity = go->AddComponent<Tindrel::Networking::NetworkEntity>();
    auto owner = std::make_shared<Tindrel::Networking::NetworkPlayer>();
    owner->SetGlobalUserId(user);
    owner->SetPeerId(id.substr(0, 1));
    owner->SetIsOurself(mine);
    entity->owner = owner;
    entity->ID = id;
    auto* ship = go->AddComponent<Tindrel::Networking::NetworkPlayerShip>();
    ship->NetworkAwake();
    return ship;
}

}  // namespace matchtest
