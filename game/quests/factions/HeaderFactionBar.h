#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/core/MinMax.h"
#include "game/quests/api/Factions.h"

namespace Quorvale::Quests {

// The harbour header's bar of nations: one icon per nation shown in the header, placed along
// the bar by its affinity, higher affinities drawn on top; icons whose affinities round to the
// same tenth stack upwards by 15 units, the higher affinity lowest. A meter turns to the mean.
class HeaderFactionBar : public engine::Behaviour {
public:
    struct NationInfo {
        engine::GameObject* Icon = nullptr;
        float Affinity = 0.5f;
        ::Factions FactionType = ::Factions::None;
    };

    static constexpr float kStackStep = 15.0f;

    engine::Template IconTemplate;  // an image with children "Icon" and "Arrow"
    engine::Ref<engine::Image> Meter;
    Quorvale::Tools::MinMax MeterMinMax;
    float ArrowOffset = -20.0f;
    engine::Ref<engine::RectTransform> FactionSpawn;
    std::vector<NationInfo> _nationIcons;

    void Refresh();

    // The vertical offsets of icons given lowest affinity first: each icon rises by 15 for every
    // icon of a higher affinity (placed before it) that rounds to the same tenth. Every icon
    // takes part, however many nations the header shows.
    static std::vector<float> StackOffsets(const std::vector<float>& affinitiesLowestFirst);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quorvale::Quests
