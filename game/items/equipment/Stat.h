#pragma once

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Quorvale::Equipment {

// One row of a stat panel: the value text, an optional bar and the preview of a change (a
// positive change green and a negative one red, or the other way round with flip). Numbers by
// value are truncated and abbreviated (12K, 10M); previews are written as plain numbers.
struct Stat {
    static constexpr engine::Color kGreen{0, 1, 0, 1};
    static constexpr engine::Color kRed{1, 0, 0, 1};
    static constexpr engine::Color kWhite{1, 1, 1, 1};
    static constexpr engine::Color kBetter{0.13f, 0.85f, 0.13f, 1};
    static constexpr engine::Color kWorse{0.85f, 0.13f, 0.13f, 1};

    engine::Ref<engine::GameObject> Container;  // the whole row
    engine::Ref<engine::Text> MainText;
    engine::Ref<engine::Text> Preview;
    engine::Ref<engine::Image> Slider;  // optional: fill 0..1
    float _curAmount = 0.0f;
    float _previewAmount = 0.0f;  // 0: no preview

    void SetMainText(float amount, const std::string& suffix);
    void SetMainText(const std::string& text);
    void SetSlider(float value);
    void SetPreviewText(float amount, bool flip);
    void ResetPreview();
    void Show();
    void Hide();
    void SetColorValue(int current, int other);
    static engine::Color GetColor(int value1, int value2);
    void ResetColor();

    void Remap(const engine::CloneMap& map);

private:
    engine::GameObject* PreviewGO();
    engine::Ref<engine::GameObject> previewGO_;  // looked up once
};

}  // namespace Quorvale::Equipment
