/*
 * Shows the model of a requested product on a pivot that the player turns by swiping. Start builds
 * missing ship models under the pivot, and Show3DObject switches on the requested one and takes
 * over its turning mode. Update then reads the touch panel's force and writes the pivot's angles.
 * The simpler turntable at the end has no models or frame step: it turns the pivot from the
 * panel's drag event.
 */
#include "game/liveops/store/shop/Turntables.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/foundation/content/Database.h"
#include "game/liveops/store/ShipProduct.h"
#include "game/ships/core/ShipInfo.h"

namespace Quorvale::IAP::UI {

namespace {

float Sign(float v) {
    return v < 0.0f ? -1.0f : 1.0f;
}

// The yaw of a local rotation, with the fixed order of the engine's Euler angles.
float Yaw(const engine::Transform& t) {
    return t.localEulerAngles().y;
}

}  // namespace

// The bounds are strict, so a size on a limit takes the band below: 30 gives 30 / 300 = 0.1, while
// 36 gives 36 / 600 = 0.06.
float ShipModelScale(float size) {
    if (size > 30.0f) return size / 600.0f;
    if (size > 20.0f) return size / 300.0f;
    if (size > 15.0f) return size / 150.0f;
    if (size > 10.0f) return size / 100.0f;
    return size;
}

void Spin3DObject::ChangeLayers(engine::GameObject* object, int layer) {
    if (!object) return;
    object->SetLayer(layer);
    engine::Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i) ChangeLayers(t->GetChild(i)->gameObject(), layer);
}

void Spin3DObject::ChangeLayers(engine::GameObject* object, const std::string& layerName) {
    int layer = engine::LayerMask::NameToLayer(layerName);
    // Without a layer of that name the models stay with the interface.
    if (layer < 0) layer = engine::LayerMask::NameToLayer("UI");
    ChangeLayers(object, layer);
}

void Spin3DObject::StopTweens() {
    for (auto& tween : SpinTweens) {
        if (auto* t = tween.Get()) t->SetEnabled(false);
    }
}

// Leaves entry.Object empty when the product is no ship, or its record or template is missing;
// Show3DObject tests the reference, so such an entry shows nothing.
void Spin3DObject::MakeShipModel(SpinObject& entry) {
    auto* ship = dynamic_cast<ShipProduct*>(entry.Product);
    Database* db = Database::Instance();
    engine::Transform* pivot = rotationPivot.Get();
    if (!ship || !db || !pivot) return;
    Database::Ship* record = db->GetShip(ship->ShipName);
    if (!record || !record->Prefab) return;
    engine::GameObject* model = engine::Object::Instantiate(record->Prefab, pivot, false);
    if (!model) return;
    model->transform()->SetLocalPosition({});
    model->transform()->SetLocalRotation(engine::Quaternion::Identity());
    entry.Object = model;
    ChangeLayers(model, "UI_FX");
    if (auto* info = model->GetComponentInChildren<ShipInfo>(true)) {
        const float scale = ShipModelScale(info->ShipSize);
        model->transform()->SetLocalScale({scale, scale, scale});
        for (auto& sail : info->SailAnim) {
            if (auto* animator = sail.Get()) animator->SetBool("LowerSails", true);
        }
    }
    model->SetActive(false);
}

void Spin3DObject::Start() {
    tweenComplete = false;
    doSpin = true;
    for (SpinObject& entry : spinObjects) {
        if (auto* object = entry.Object.Get()) {
            object->SetActive(true);
        } else {
            MakeShipModel(entry);
        }
        if (entry.DoSpin) StopTweens();
        tweenComplete = !entry.DoSpin;
        doSpin = entry.DoSpin;
    }
    // Set before the replay: if ShowStartProduct was switched on while firstSpawn is still true,
    // Show3DObject would otherwise store the request again and return without showing anything.
    started_ = true;
    if (ShowStartProduct) {
        ShowStartProduct = false;
        Show3DObject(StartProduct);
    }
}

void Spin3DObject::Show3DObject(::IAPProduct* product) {
    if (firstSpawn) {
        firstSpawn = false;
        StartProduct = product;
        // A first request after the start step is shown at once; one before waits for it.
        if (!started_) {
            ShowStartProduct = true;
            return;
        }
    }
    // Lets Update run even if TweenComplete was never called, since the intro animations are
    // switched off just below.
    ignoreTween = true;
    doSpin = true;
    StopTweens();
    for (SpinObject& entry : spinObjects) {
        // Compared by pointer; if no entry matches, the models are all hidden and doSpin keeps the
        // true set above.
        const bool shown = entry.Product == product;
        if (auto* object = entry.Object.Get()) object->SetActive(shown);
        if (shown) doSpin = entry.DoSpin;
    }
}

void Spin3DObject::ResetRotation() {
    if (auto* pivot = rotationPivot.Get()) pivot->SetLocalEulerAngles({});
    if (auto* panel = touchPanel.Get()) panel->ResetForce();
}

void Spin3DObject::Update() {
    if (!tweenComplete && !ignoreTween) return;
    engine::Transform* pivot = rotationPivot.Get();
    auto* panel = touchPanel.Get();
    if (!panel || !pivot) return;
    if (AlwaysSpin) pivot->SetLocalEulerAngles({10.0f, Yaw(*pivot) + SpinSpeed, 0.0f});
    const float f = panel->Force().x;
    if (doSpin) {
        // With the default factor 1000 and limit 1, a force of 0.02 gives 0.0004 * 1000 = 0.4 per
        // call, -0.02 gives -0.4, and 0.05 gives 2.5, cut to 1.
        const float d =
            std::clamp(f * f * Sign(f) * rotationFactor, -maxRotationSpeed, maxRotationSpeed);
        pivot->SetLocalEulerAngles({10.0f, Yaw(*pivot) + d, 0.0f});
    } else {
        // The force sets the angle itself instead of adding to it, so zero force means zero yaw.
        // With the defaults, 0.01 gives -50 and 0.02 gives -100, held at -80.
        pivot->SetLocalEulerAngles(
            {0.0f, std::clamp(f * lockedRotationFactor, -maxAngleLocked, maxAngleLocked), 0.0f});
    }
}

void IAPSpin::Awake() {
    tweenComplete = false;
    doSpin = true;
    if (auto* panel = touchPanel.Get())
        panel->OnDragChanged.AddListener(this, [this](engine::Vector2 v) { OnDrag(v); });
}

void IAPSpin::OnDestroy() {
    // The panel may be destroyed before this object, so it is tested before the listener is
    // removed.
    if (auto* panel = touchPanel.Get(); panel && engine::IsAlive(panel))
        panel->OnDragChanged.RemoveListener(this);
}

void IAPSpin::OnDrag(engine::Vector2 v) {
    engine::Transform* pivot = rotationPivot.Get();
    if (!pivot) return;
    const float d =
        std::clamp(v.x * v.x * Sign(v.x) * rotationFactor, -maxRotationSpeed, maxRotationSpeed);
    pivot->SetLocalEulerAngles({0.0f, Yaw(*pivot) + d, 0.0f});
}

void IAPSpin::ResetRotation() {
    if (auto* pivot = rotationPivot.Get()) pivot->SetLocalEulerAngles({});
    if (auto* panel = touchPanel.Get()) panel->ResetForce();
}

}  // namespace Quorvale::IAP::UI
