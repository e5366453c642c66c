/*
 * Fills the statistics screen on enable by cloning the row template once per StatDisplay entry and
 * writing icon, title and value into the clone, then empties it on disable. Values are read from
 * PlayerStatsManager only while the rows are built, so a stat that changes while the screen is
 * open shows after the next enable.
 */
#include "game/profile/social/GameStatsCanvas.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/profile/social/PlayerStatsManager.h"

void GameStatsCanvas::OnEnable() {
    if (!Tile || !ScrolableContent) {
        engine::Log::Warning("GameStatsCanvas: no row template or content to build the rows in");
        return;
    }
    for (const GameStatInfo& info : StatDisplay) {
        inst = engine::Object::Instantiate(Tile);
        disp = inst ? inst->GetComponent<GameStatsDisplay>() : nullptr;
        if (!disp) {
            engine::Log::Warning("GameStatsCanvas: the row template has no GameStatsDisplay");
            // This clone has no parent yet, so the clean-up in OnDisable would not reach it.
            if (inst) engine::Object::Destroy(inst);
            continue;
        }
        if (disp->Icon) disp->Icon->SetSprite(info.Icon);
        // Has to be set before ShowTitle, which builds the translation key from it.
        disp->Name = info.Name;
        disp->ShowTitle();
        const std::int64_t value =
            Quorvale::SocialPlatforms::PlayerStatsManager::Instance().GetStat(info.ID);
        if (disp->Stat) {
            switch (info.ValueType) {
                case GameStatInfo::GameStatsValueType::Time:
                    disp->Stat->SetText(ParseTime(value));
                    break;
                case GameStatInfo::GameStatsValueType::Number:
                    disp->Stat->SetText(std::to_string(value));
                    break;
            }
        }
        inst->transform()->SetParent(ScrolableContent.Get(), false);
    }
}

void GameStatsCanvas::OnDisable() {
    if (!ScrolableContent) return;
    // Removes all children of the content, not just the rows built here, so nothing permanent can
    // be kept under it.
    Quorvale::Utility::UtilityFunctions::DestroyChildren(*ScrolableContent);
}

std::string GameStatsCanvas::ParseTime(std::int64_t value) {
    // For example, 3725 is 1 hour, 2 minutes and 5 seconds. A float holds whole seconds exactly up
    // to 16777216, about 194 days; larger values may be rounded.
    return Quorvale::Utility::UtilityFunctions::FormatToTime(static_cast<float>(value),
                                                             Quorvale::Utility::TimeFormat::HHMMSS);
}
