#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Image;
class Text;

// A choice among options. A click shows the list (one button per option, below the control,
// above everything else on its canvas, with a screen-wide blocker that closes it); choosing
// an option sets `value`, updates the caption and closes the list. `onValueChanged` fires
// when the value changes (not through SetValueWithoutNotify).
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    AuthoredEvent<int> onValueChanged;

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();
    int value() const { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    Text* captionText() const { return captionText_.Get(); }
    void SetCaptionText(Text* t);
    Image* captionImage() const { return captionImage_.Get(); }
    void SetCaptionImage(Image* i);
    float itemHeight() const { return itemHeight_; }
    void SetItemHeight(float h) { itemHeight_ = h; }

    void RefreshShownValue();
    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The list while shown ("Dropdown List"), its option buttons named "Item <i>: <text>".
    GameObject* listObject() const { return list_.Get(); }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Set(int v, bool notify);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    float itemHeight_ = 30.0f;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace engine
