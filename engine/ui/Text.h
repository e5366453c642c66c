#pragma once

#include <memory>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/SizedGraphic.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

// A label. Rich-text tags (see RichText.h) style it when `supportRichText` is on; its
// preferred width is the unwrapped width of the text as shown, its preferred height the
// height wrapped at the rectangle's width.
class Text : public SizedGraphic {
public:
    Text();

    const std::string& text() const { return text_; }
    virtual void SetText(std::string value);
    const std::shared_ptr<Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<Font> f);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle s);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool v);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float v);
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool v);
    int resizeTextMinSize() const { return bestFitMin_; }
    void SetResizeTextMinSize(int v);
    int resizeTextMaxSize() const { return bestFitMax_; }
    void SetResizeTextMaxSize(int v);

    // The settings for laying the text out in a rectangle of `extents`.
    TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
    // The text laid out in the current rectangle (cached until something changes).
    const TextGeneration& generation() const;
    // The same in a rectangle of `extents` the caller has placed already (the draw pass).
    const TextGeneration& generation(Vector2 extents) const;
    // The text as shown, tags removed.
    std::string visibleText() const;

    float preferredWidth() const override;
    float preferredHeight() const override;

    void SetVerticesDirty() override;

private:
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        SetAllDirty();
    }

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1.0f;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;

    mutable TextGeneration cache_;
    mutable Vector2 cacheExtents_{-1.0f, -1.0f};
    mutable bool cacheValid_ = false;
};

}  // namespace engine
