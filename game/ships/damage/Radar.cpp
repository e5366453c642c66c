/*
 * Keeps a list pairing targets with blip images and places those images on a turning disc.
 * SetEntitiy copies a template image and adds a pair; RemoveEntity destroys the image and drops
 * the pair. FixedUpdate does nothing until Initialize has run, then turns the disc, drops blips
 * whose target is gone and moves the rest.
 */
#include "game/ships/damage/Radar.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

void Radar::RemapReferences(const engine::CloneMap& map) {
    thisRadar = map.Remap(thisRadar);
    EnemySprite = map.Remap(EnemySprite);
    AllySprite = map.Remap(AllySprite);
    DestinationSprite = map.Remap(DestinationSprite);
}

void Radar::Initialize() {
    SetRadar();
    initialized = true;
}

void Radar::SetRadar() {
    // A disc 180 wide gives Radius 120, and BlipPosition then holds blips within 80 of the centre,
    // inside the disc's half width of 90.
    if (thisRadar) Radius = thisRadar->rect().width / 1.5f;
}

void Radar::ResetRadar() {
    Blips.clear();
}

// The pointer leads into Blips, so adding or removing an entry can invalidate it.
Radar::Blip* Radar::Find(const engine::GameObject* target) {
    auto it = std::find_if(Blips.begin(), Blips.end(),
                           [target](const Blip& b) { return b.target.Get() == target; });
    return it == Blips.end() ? nullptr : &*it;
}

// Builds a new object instead of cloning the template's, so only the name, parent, layout values
// and sprite carry over. The caller sets the colour.
engine::Image* Radar::CopyBlip(const engine::Image& templateImage) {
    engine::GameObject* made = engine::GameObject::Create(templateImage.gameObject()->name(),
                                                          templateImage.transform()->parent());
    auto* rect = made->AddComponent<engine::RectTransform>();
    if (const auto* from = templateImage.gameObject()->GetComponent<engine::RectTransform>()) {
        rect->SetAnchorMin(from->anchorMin());
        rect->SetAnchorMax(from->anchorMax());
        rect->SetPivot(from->pivot());
        rect->SetSizeDelta(from->sizeDelta());
    }
    auto* image = made->AddComponent<engine::Image>();
    image->SetSprite(templateImage.sprite());
    return image;
}

void Radar::SetEntitiy(engine::GameObject* target, engine::Image* templateImage) {
    if (!target || !templateImage) return;
    if (Find(target)) engine::Log::Info("ENEMY ALREAYD EXISTS: " + target->name());
    engine::Image* image = CopyBlip(*templateImage);
    image->SetColor(engine::Color::White());
    Blips.push_back({engine::Ref<engine::GameObject>(target), engine::Ref<engine::Image>(image)});
}

void Radar::RemoveEntity(const engine::GameObject* target) {
    if (Blip* blip = Find(target)) RemoveEntity(*blip);
}

void Radar::RemoveEntity(const Blip& blip) {
    if (blip.image) engine::Object::Destroy(blip.image->gameObject());
    const engine::Image* image = blip.image.Get();
    const engine::GameObject* target = blip.target.Get();
    // The argument may be an element of Blips or a separate copy, so it matches by address or by
    // equal image and target. Erasing comes last because it can invalidate the reference passed
    // in.
    auto it = std::find_if(Blips.begin(), Blips.end(), [&](const Blip& b) {
        return &b == &blip || (b.image.Get() == image && b.target.Get() == target);
    });
    if (it != Blips.end()) Blips.erase(it);
}

float Radar::GetPlayerRotation() {
    return player ? player->transform()->localEulerAngles().y : 0.0f;
}

engine::Vector2 Radar::BlipPosition(engine::Vector3 player, engine::Vector3 target, float zoom,
                                    float radius) {
    const engine::Vector2 d{target.x - player.x, target.z - player.z};
    const float m = d.Magnitude();
    if (m <= 0.0f) return {0.0f, 0.0f};
    // For an offset of (30, 40), m is 50. With zoom 1 and radius 60 the limit is 40, giving (24,
    // 32); with zoom 2 the distance is 25, giving (15, 20). The direction is kept either way.
    const float r = std::min(m / zoom, radius * 2.0f / 3.0f);
    return d * (r / m);
}

void Radar::FixedUpdate() {
    if (!initialized) return;
    if (thisRadar) thisRadar->SetLocalEulerAngles({0.0f, 0.0f, GetPlayerRotation()});
    // Without a player, offsets are measured from the world origin.
    const engine::Vector3 at = player ? player->transform()->position() : engine::Vector3{};
    for (std::size_t i = 0; i < Blips.size();) {
        Blip& blip = Blips[i];
        if (!blip.target) {
            RemoveEntity(blip);
            // Removal shifts the next blip into slot i, so the index must not advance here.
            continue;
        }
        if (blip.image) {
            engine::Transform* t = blip.image->transform();
            // The disc's own turn adds to this one: player and target both at 90 degrees give 90 -
            // 90 = 0, so a target on the player's heading points straight up.
            t->SetLocalEulerAngles({0.0f, 0.0f, -blip.target->transform()->eulerAngles().y});
            const engine::Vector2 p =
                BlipPosition(at, blip.target->transform()->position(), Zoom, Radius);
            t->SetLocalPosition({p.x, p.y, 0.0f});
        }
        ++i;
    }
}
