#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/content/TextureAsset.h"
#include "game/ships/core/CharacterShip.h"

// The base of a ship's flag: shows a catalogue flag's texture on its renderer's material. It
// shows the ship's flag at start, when enabled (after it subscribes to the ship's stat changes)
// and on every stat change; on the world map it switches itself off. Kinds of flag (the sail
// emblem) replace SetFlag().
class Flag : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> rend;
    engine::Ref<CharacterShip> characterShip;
    std::shared_ptr<engine::Material> mat;
    std::shared_ptr<engine::Texture2D> Default;  // shown for the "Default" id

    // The ship's own flag (its flag id).
    virtual void SetFlag() {
        if (characterShip) SetFlag(characterShip->GetFlagID());
    }
    // The catalogue flag with that id; an id without one leaves the flag as it is.
    void SetFlag(const std::string& id) {
        if (!mat) return;
        if (id.empty() || id == "Default") {
            mat->SetMainTexture(Default);
        } else {
            Database* db = Database::Instance();
            Database::Flag* entry = db ? db->GetFlag(id) : nullptr;
            if (!entry) return;
            if (entry->Texture) mat->SetMainTexture(entry->Texture->Texture());
        }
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
        if (!rend) rend = GetComponent<engine::Renderer>();
        if (!mat && rend) mat = rend->material();
        if (!characterShip) characterShip = GetComponentInParent<CharacterShip>(true);
    }
    void OnEnable() override {
        if (engine::SceneManager::GetActiveScene().name() == "MissionMap") {
            gameObject()->SetActive(false);
            return;
        }
        if (characterShip && !subscribed_) {
            characterShip->OnShipStatsChanged.Add(this, &Flag::OnShipStatsChanged);
            subscribed_ = true;
        }
        SetFlag();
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
