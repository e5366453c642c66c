#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/items/api/NetworkEntityStatsMod.h"
#include "game/items/equipment/Stat.h"

class ShipDataObject;
class StatsModifierData;
namespace engine {
class Text;
}

namespace Quorvale::Equipment {

// A stat panel: a ship's damage, health, reload and speed, each a Stat row, with previews of
// the change an action would bring. The numbers set by value are kept until the next SetStats
// or delta; they are not saved.
class EquipmentStats : public engine::Behaviour {
public:
    Stat Damage;
    Stat Health;
    Stat Reload;
    Stat Speed;
    int _damage = 0;
    int _health = 0;
    int _speed = 0;
    float _reload = 0.0f;  // seconds
    bool active = false;   // a preview is set

    void SetStats(int damage, int health, int speed, float reload);
    void SetStatsDelta(int damage, int health, int speed);
    // The three rows show the stored values, the reload row the stored reload and "s".
    virtual void Refresh();
    void SetPreview(int damage, int health, int speed);
    void ResetPreview();
    void Show();
    void Hide();
    // Shown only for a non-zero amount: "+" and the amount in green, or the amount in red.
    static void SetPreviewText(engine::Text* text, float amount);
    // The four numbers without suffix and the four bars.
    void SetStats(float damage, float health, float speed, float reload, float damageBar,
                  float healthBar, float speedBar, float reloadBar);
    void SetStats(const std::string& damage, const std::string& health, const std::string& speed,
                  const std::string& reload, float damageBar, float healthBar, float speedBar,
                  float reloadBar);
    // A match ship's figures: values rounded (halves to even), the reload from the cooldown
    // to a tenth times the cannons, the bars from the factors (the reload bar empties at 60
    // cannons).
    void SetStats(const StatsModifierData& record, const NetworkEntityStatsMod& factors);
    // A buyable ship's figures: its own stat records with the equipped items' record and the
    // player's level as level bonus; damage per broadside, the reload of a broadside, the bars
    // from its multiplayer factors.
    void SetStats(const ShipDataObject& ship);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    // The damage, health and speed rows show the stored values.
    void ShowValues();
};

// The stat panel of the equipment shop card: the three rows take their values and are then
// hidden; the reload row is not touched.
class ShopEquipmentStats : public EquipmentStats {
public:
    void Refresh() override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

}  // namespace Quorvale::Equipment
