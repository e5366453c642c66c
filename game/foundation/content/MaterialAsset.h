#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/JsonRecordFwd.h"
#include "engine/render/Material.h"
#include "game/foundation/content/TextureAsset.h"

// A material as content:
//     {"$type": "MaterialAsset", "shader": "Standard", "color": "#FFFFFF",
//      "mainTexture": "ships/skins/GoldHull", "renderQueue": 2000}
// Its name is the asset's name.
class MaterialAsset : public engine::ContentRecord {
public:
    std::string shader = "Standard";
    engine::Color color = engine::Color::White();
    std::shared_ptr<TextureAsset> mainTexture;  // may be none
    int renderQueue = 2000;

    // The engine material; made again when the one handed out was destroyed.
    std::shared_ptr<engine::Material> Material();

    void OnLoaded() override { material_.reset(); }

    SALTREIGN_RECORD("MaterialAsset", shader, color, mainTexture, renderQueue)

private:
    std::shared_ptr<engine::Material> material_;
};
