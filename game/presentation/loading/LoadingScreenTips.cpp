#include "game/presentation/loading/LoadingScreenTips.h"

#include "engine/core/Random.h"
#include "engine/i18n/LocalizationManager.h"

namespace Quorvale::LoadingScreen {

std::string LoadingScreenTips::GetTip() {
    int tip = engine::Random::Range(0, tipLength);
    // With a single tip there is nothing else to draw.
    while (tipLength > 1 && tip == lastTip) tip = engine::Random::Range(0, tipLength);
    lastTip = tip;
    return engine::LocalizationManager::GetTranslation("Loading Screen/Tip " + std::to_string(tip));
}

void LoadingScreenTips::OnEnable() {
    if (text) text->SetText(GetTip());
}

}  // namespace Quorvale::LoadingScreen
