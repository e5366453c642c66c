#pragma once

#include <memory>

#include "game/foundation/content/StatsModifiere.h"
#include "game/foundation/content/TextureAsset.h"

// A sail upgrade; it may put its own sail material in place of the ship's.
class SailsModifiere : public StatsModifiere {
public:
    // The material is content of the rendering layer; until it has one, a sail material is
    // named by the texture it shows.
    std::shared_ptr<TextureAsset> OverrideSailMaterial;

    SALTREIGN_RECORD_DERIVED("SailsModifiere", StatsModifiere, OverrideSailMaterial)
};
