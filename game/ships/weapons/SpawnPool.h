#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

// A named pool of copies of template objects ("Projectiles", "Ships"). Spawn hands out an
// idle copy of the template (or a new one), active and under the pool's object; Despawn
// deactivates a copy that this pool handed out and keeps it for the next Spawn of the same
// template. Live pools are found by name.
class SpawnPool : public engine::Behaviour {
public:
    std::string poolName;

    // The live pool of that name, or none.
    static SpawnPool* Find(std::string_view name);

    engine::Transform* Spawn(engine::Transform* prefab);
    engine::Transform* Spawn(engine::Transform* prefab, const engine::Vector3& position,
                             const engine::Quaternion& rotation);
    void Despawn(engine::Transform* instance);
    bool IsSpawned(const engine::Transform* instance) const;

    engine::Component* CloneInto(engine::GameObject&) const override { return nullptr; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Copy {
        engine::Ref<engine::Transform> instance;
        const engine::Transform* prefab = nullptr;
    };
    std::unordered_map<const engine::Transform*, Copy> spawned_;  // by the copy handed out
    std::map<const engine::Transform*, std::vector<engine::Ref<engine::Transform>>> idle_;
};
