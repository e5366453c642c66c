/*
 * Builds a strip of three bars for hull, crew and cargo and hands their fill images, with a colour
 * gradient, to the component on the strip. Each bar is a label over a dark track with the fill
 * inside it. No fill amount is set here.
 */
#include "content/prefabs/UI/PlayerStats.h"

#include <string>

#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Gradient.h"
#include "game/ships/damage/PlayerStatsUI.h"

namespace content {

void PlayerStats::Place(engine::Transform* parent, engine::Vector2 position) {
    engine::GameObject* strip = ui::Box("PlayerStats", parent, position, {780, 70});
    engine::Image* back =
        ui::Panel("Back", strip->transform(), {0, 0}, {780, 70}, {0.08f, 0.08f, 0.1f, 0.7f});
    // Raycasts are off on this and on every label, track and fill below, so touches on the strip
    // reach whatever lies behind it.
    back->SetRaycastTarget(false);
    auto* stats = strip->AddComponent<PlayerStatsUI>();
    // Empty is red, half is amber, full is green.
    stats->BarColor.SetColorKeys({{{0.8f, 0.15f, 0.1f, 1}, 0.0f},
                                  {{0.9f, 0.7f, 0.15f, 1}, 0.5f},
                                  {{0.25f, 0.7f, 0.25f, 1}, 1.0f}});
    auto bar = [&](const char* name, const char* label, float x) {
        engine::Text* text = ui::TextBox((std::string(name) + "Label").c_str(), strip->transform(),
                                         {x, 14}, {240, 30}, 24, label);
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        text->SetRaycastTarget(false);
        engine::Image* track = ui::Panel((std::string(name) + "Track").c_str(), strip->transform(),
                                         {x, -16}, {220, 18}, {0.15f, 0.15f, 0.15f, 1});
        track->SetRaycastTarget(false);
        engine::Image* fill = ui::Panel(name, track->transform(), {0, 0}, {220, 18}, {1, 1, 1, 1});
        fill->SetRaycastTarget(false);
        // A filled image is cut by its fill amount and keeps its size: at 0.5, 110 of the 220
        // units show.
        fill->SetType(engine::Image::Type::Filled);
        fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
        return fill;
    };
    stats->healthBar = bar("HullBar", "HULL", -250);
    stats->crewBar = bar("CrewBar", "CREW", 0);
    stats->cargoBar = bar("CargoBar", "CARGO", 250);
}

}  // namespace content
