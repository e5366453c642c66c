#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Texture2D.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/quests/api/Factions.h"
#include "game/ships/core/ServerMessageData.h"
#include "game/worldmap/api/TreasureID.h"

namespace engine {
class Animator;
}
class Flag;
class ISpeedBoostEffect;
class ShipObject;

// The visual side of a spawned hull, on the hull template beside its ShipObject: the renderers,
// sails, flags, water masks, ram colliders and effect templates the rest of the ship needs. It
// measures the ship's size, gives the hull and the sails their own material copies and drives
// the two dissolve looks:
//
//   hull materials  "_Dissolve" 1 = shown, 0 = gone       (spawn and leave effects)
//   sail material   "_Dissolve" 0 = shown, 1 = gone       (spawn, leave and damage)
//   both            "_DissolveColor" the edge colour (w 0)
//
// Sail operations do nothing before InitSailsMaterials, hull dissolves nothing before
// InitShipMaterials. Catalogue lookups that find nothing leave the look as it is.
class ShipInfo : public engine::Behaviour {
public:
    engine::Ref<engine::MeshRenderer> ShipRenderer;  // its bounds give the ship's size
    std::vector<engine::Ref<engine::MeshRenderer>> ShipPros;
    std::vector<engine::Ref<engine::GameObject>> WaterMasks;  // shown while the hull is whole
    std::vector<engine::Ref<engine::Collider>> RamColliders;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> MeshSails;  // share one material copy
    std::vector<engine::Ref<engine::Animator>> SailAnim;
    bool DisableFactionSail = false;  // faction sails change only the decal
    std::vector<engine::Ref<engine::GameObject>> Flags;
    engine::Template FiringConeFx;  // instantiated by the ship's CreateCones
    int zoomDistance = 0;
    engine::Ref<engine::Transform> MuzzleFlash;
    engine::Ref<engine::GameObject> ShipFX;
    engine::Template SpeedBoostTemplate;              // its root carries an ISpeedBoostEffect
    engine::Ref<engine::Component> SpeedBoostObject;  // the instance's effect, made on first use
    bool TreasureRequirement = false;
    ::TreasureID TreasureID = ::TreasureID::Treasure_1;
    engine::Vector3 StatusUIOffset;
    std::vector<engine::Ref<engine::Transform>> CompanionSpawnPoints;
    float ShipSize = 0.0f;  // largest half-extent of the hull renderer's world bounds
    engine::Ref<::ShipObject> ShipObject;
    std::vector<engine::Ref<Flag>> flags;
    std::vector<engine::tween::TweenHandle> _dissolveShipTweens;     // per copy + water-mask call
    std::array<engine::tween::TweenHandle, 2> _dissolveSailsTweens;  // dissolve, colour
    std::shared_ptr<engine::Material> _defaultSailsMaterial;
    std::vector<std::shared_ptr<engine::Material>> _shipMaterials;
    static engine::Vector3 SailColorNormal;  // damage edge
    static engine::Vector3 SailColorSpawn;   // spawn and leave edge
    engine::Event<> OnDissolve;
    engine::Event<> OnAssemble;
    std::shared_ptr<engine::Texture2D> FlamingShotsSailsTexture;
    engine::Template BeserkEffect;  // glow of status type 0
    engine::Ref<engine::GameObject> _beserk;
    std::shared_ptr<engine::Material> _beserkMat;
    bool isMaster = false;
    bool networkAwake = false;
    std::shared_ptr<engine::Texture2D> originalTexture;
    std::vector<engine::Ref<engine::Transform>> cubes;  // the four sight blocks
    engine::Event<int> OnVisibilityChanged;             // blocked sight lines, on change
    engine::Color _beserkStartColor{1.0f, 0.0f, 0.0f, 0.0f};
    int inSight = 0;

    // ---- set-up (the armed ship's InitializeShip) ----
    void InitShipMaterials();
    void InitSailsMaterials();
    void SetDissolveActive(bool value);

    // ---- looks ----
    void PlaySpawnEffect(bool value, float duration);
    void PlayTrueSpawnEffect() { PlaySpawnEffect(true, 3.0f); }
    void PlayFalseSpawnEffect() { PlaySpawnEffect(false, 3.0f); }
    // envalue: the sail intactness to reach (1 whole, 0 gone).
    virtual void SetDissolveSailsTween(float envalue, float duration);
    virtual void SetDissolveSailsTween(float envalue, float duration, engine::Vector3 color);
    // value: sail intactness, set at once (running sail tweens go on).
    virtual void SetSailsDissolve(float value);

    // ---- customisation ----
    void SetSails(Factions faction);
    void SetSailsDecal(int id);
    void SetSailsDecal(const std::string& id);
    void SetSkin(const std::string& id);
    void SetFlags(const std::string& ID);
    const std::vector<engine::Ref<Flag>>& GetFlags();
    void DisableFlag(bool state);
    // Hides the flags for three frames, which restarts their cloth.
    void ResetFlags();

    // ---- companions ----
    engine::Vector3 GetCompanionSpawnPosition(int index) const;
    engine::Quaternion GetCompanionSpawnRotation(int index) const;

    // ---- multiplayer ----
    virtual void NetworkAwake(bool isMaster);
    virtual void ServerMessage_InflictStatusEffect(const ServerMessageData& data);
    virtual void ServerMessage_ClearStatusEffect(const ServerMessageData& data);
    void ClearAllStatusEffects();
    virtual void DrawSightBlocks();
    virtual void RaycastToCamera();

    // ---- effects ----
    void PlaySpeedBoostFx(float duration);
    ISpeedBoostEffect* SpeedBoost() const;

    // Editor action: fills ShipRenderer, ShipPros and MeshSails from the hierarchy.
    void SetShipMesh();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine ResetFlagsRoutine();
    void ShowWaterMasks(bool value);
    float ShownSails(float intactness) const;
};
