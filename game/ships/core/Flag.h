#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture2D.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/content/TextureAsset.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/hub/api/FactionFlagName.h"
#include "game/ships/core/CharacterShip.h"

// The flag cloth of a ship model: shows the catalogue flag its ship names (the player's ship
// and the shipyard's model their record's FlagId, a computer-controlled ship its faction's
// flag). It shows the ship's flag at start, when enabled (after it subscribes to the ship's
// stat changes) and on every stat change; on the world map ("MissionMap") it switches itself
// off. Kinds of flag (the sail emblem) replace SetFlag().
class Flag : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> rend;
    engine::Ref<CharacterShip> characterShip;
    std::shared_ptr<engine::Material> mat;
    std::shared_ptr<engine::Texture2D> Default;  // shown for "Default" when its record has none
    std::shared_ptr<engine::Texture2D> newFlag;  // the texture last applied
    FactionFlagName factionFlag = FactionFlagName::None;

    // The ship's own flag (its flag id).
    virtual void SetFlag() {
        if (characterShip) SetFlag(characterShip->GetFlagID());
    }
    // The catalogue flag with that id ("" is "Default"); an id the catalogue does not hold
    // leaves the last applied texture.
    void SetFlag(const std::string& flagId) {
        const std::string id = flagId.empty() ? std::string("Default") : flagId;
        Database* db = Database::UnSafeInstance();
        Database::Flag* entry = db ? db->GetFlag(id) : nullptr;
        if (entry && entry->Texture && entry->Texture->Texture()) {
            newFlag = entry->Texture->Texture();
        } else if (id == "Default") {
            newFlag = Default;
        } else {
            return;
        }
        if (!mat) return;
        mat->SetMainTexture(newFlag);
        // The flat-shaded view draws the cloth in its texture's palette colour.
        if (newFlag) mat->SetName(newFlag->name);
        if (rend) rend->SetMaterial(mat);
    }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override {
        rend = map.Remap(rend);
        characterShip = map.Remap(characterShip);
    }

protected:
    void Awake() override {
        if (LoadInScenes::GetCurrentScene() == "MissionMap") {
            gameObject()->SetActive(false);
            return;
        }
        if (!rend) rend = GetComponent<engine::Renderer>();
        if (!mat && rend) mat = rend->material();
        if (!characterShip) {
            engine::Transform* root = transform()->root();
            characterShip = root ? root->GetComponent<CharacterShip>() : nullptr;
        }
        if (!characterShip) characterShip = GetComponentInParent<CharacterShip>(true);
    }
    void OnEnable() override {
        if (characterShip && !subscribed_) {
            characterShip->OnShipStatsChanged.Add(this, &Flag::OnShipStatsChanged);
            subscribed_ = true;
            SetFlag();
        }
        // A cloth takes no hits: the colliders of its mesh go.
        for (engine::MeshCollider* collider : GetComponents<engine::MeshCollider>())
            engine::Object::Destroy(collider);
    }
    void OnDisable() override {
        if (subscribed_ && characterShip)
            characterShip->OnShipStatsChanged.Remove(this, &Flag::OnShipStatsChanged);
        subscribed_ = false;
    }
    void Start() override { SetFlag(); }

private:
    void OnShipStatsChanged() { SetFlag(); }
    bool subscribed_ = false;
};
