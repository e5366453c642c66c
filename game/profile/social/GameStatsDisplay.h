#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One row of the statistics screen. Its title follows the language.
class GameStatsDisplay : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> Stat;
    std::string Name;

    void Awake() override;
    void OnDestroy() override;
    // Shows the localised "Game Stats/" + Name in Title.
    void ShowTitle();
};
