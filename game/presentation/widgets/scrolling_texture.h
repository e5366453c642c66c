#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

// Scrolls its renderer's main texture with game time: offset (t x scrollSpeed2,
// -t x scrollSpeed), every physics step.
class scrolling_texture : public engine::Behaviour {
public:
    float scrollSpeed = 0.9f;
    float scrollSpeed2 = 0.9f;

    void FixedUpdate() override;

protected:
    void Awake() override { renderer_ = gameObject()->GetComponent<engine::Renderer>(); }

private:
    engine::Ref<engine::Renderer> renderer_;
};
