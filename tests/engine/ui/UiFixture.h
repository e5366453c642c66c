#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

// A 1280 x 720 overlay canvas, an event system and scripted input; frames of 1/30 s.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Input::SetSource(&script);
        GameObject* es = GameObject::Create("EventSystem");
        events = es->AddComponent<EventSystem>();
        canvas = MakeCanvas("Canvas", 0);
    }
    void TearDown() override { Engine::Reset(); }

    Canvas* MakeCanvas(const std::string& name, int order) {
        GameObject* go = GameObject::Create(name);
        auto* c = go->AddComponent<Canvas>();
        c->SetSortingOrder(order);
        c->UpdateRootRect();
        return c;
    }

    // A rectangle under `parent`, centred on its anchors.
    static RectTransform* Rect(const std::string& name, Transform* parent,
                               Vector2 size = {100, 100}, Vector2 pos = {0, 0}) {
        GameObject* go = GameObject::Create(name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }
    // A rectangle with an image (a ray target).
    static RectTransform* Panel(const std::string& name, Transform* parent,
                                Vector2 size = {100, 100}, Vector2 pos = {0, 0}) {
        RectTransform* rt = Rect(name, parent, size, pos);
        rt->gameObject()->AddComponent<Image>();
        return rt;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::Frame(1.0f / 30.0f);
    }
    // Screen point of a canvas-local point (canvas centre is the screen centre).
    static Vector2 Screen(Vector2 canvasPoint) { return canvasPoint + Vector2(640, 360); }

    ScriptedInput script;
    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace engine::testing
