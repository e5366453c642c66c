#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {

// A detail group: levels by relative screen height, each with its renderers. Recorded: the
// null backend draws every level; ForceLOD keeps the forced level (-1 = none).
class LODGroup : public Behaviour {
public:
    struct LOD {
        float screenRelativeTransitionHeight = 1.0f;
        std::vector<Ref<Renderer>> renderers;
    };

    const std::vector<LOD>& GetLODs() const { return lods_; }
    void SetLODs(std::vector<LOD> lods) { lods_ = std::move(lods); }
    void RecalculateBounds() { ++boundsRecalculated_; }
    int boundsRecalculated() const { return boundsRecalculated_; }
    void ForceLOD(int index) { forced_ = index; }
    int forcedLOD() const { return forced_; }

    Component* CloneInto(GameObject& target) const override {
        return CloneComponent(*this, target);
    }

private:
    std::vector<LOD> lods_;
    int boundsRecalculated_ = 0;
    int forced_ = -1;
};

}  // namespace engine
