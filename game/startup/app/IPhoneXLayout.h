/*
 * Holds plain layout data for components on scene objects: paddings, a scale and references to the
 * layout elements. The types have no methods and do not refer to each other. Two of them are
 * empty, so only their type tells them apart.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

// The notched-screen layout values. This build has no notched screens: they only hold their
// authored values.
class IPhoneXLayoutPadding : public engine::Behaviour {
public:
    int _padRight = 0;
    int _padLeft = 0;
    int _padTop = 0;
    int _padBottom = 0;
    engine::Ref<engine::LayoutGroup> _layoutGroup;
};

class IPhoneXPading : public engine::Behaviour {
public:
    engine::Vector2 _padding{0.0f, 0.0f};
    engine::Ref<engine::RectTransform> _rectTransform;
};

class IPhoneXScale : public engine::Behaviour {
public:
    engine::Vector3 _newScale{1.0f, 1.0f, 1.0f};
};

class IPhoneXCanvasScale : public engine::Behaviour {};
class IPhoneXExpandRect : public engine::Behaviour {};
