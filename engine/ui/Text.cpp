/*
 * Holds a label's settings and turns them into a cached layout. Each setter goes through Set,
 * which ignores an equal value and otherwise marks the graphic dirty. SetVerticesDirty is the one
 * place that invalidates the cache, and generation lays the text out again when next asked. The
 * preferred sizes bypass the cache and run a layout on each call.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace engine {

Text::Text() : font_(Font::Default()) {
    color_ = Color(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f);
}

void Text::SetText(std::string value) {
    Set(text_, std::move(value));
}
void Text::SetFont(std::shared_ptr<Font> f) {
    // Fonts compare by pointer, so altering a Font in place marks nothing dirty here.
    Set(font_, std::move(f));
}
void Text::SetFontSize(int size) {
    Set(fontSize_, size);
}
void Text::SetFontStyle(FontStyle s) {
    Set(fontStyle_, s);
}
void Text::SetAlignment(TextAnchor a) {
    Set(alignment_, a);
}
void Text::SetSupportRichText(bool v) {
    Set(richText_, v);
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    Set(horizontalOverflow_, m);
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
    Set(verticalOverflow_, m);
}
void Text::SetLineSpacing(float v) {
    Set(lineSpacing_, v);
}
void Text::SetResizeTextForBestFit(bool v) {
    Set(bestFit_, v);
}
void Text::SetResizeTextMinSize(int v) {
    Set(bestFitMin_, v);
}
void Text::SetResizeTextMaxSize(int v) {
    Set(bestFitMax_, v);
}

void Text::SetVerticesDirty() {
    cacheValid_ = false;
    Graphic::SetVerticesDirty();
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    TextGenerationSettings s;
    s.font = font_;
    s.fontSize = fontSize_;
    s.fontStyle = fontStyle_;
    s.richText = richText_;
    s.textAnchor = alignment_;
    s.color = color_;
    s.lineSpacing = lineSpacing_;
    s.horizontalOverflow = horizontalOverflow_;
    s.verticalOverflow = verticalOverflow_;
    s.generationExtents = extents;
    s.resizeTextForBestFit = bestFit_;
    s.resizeTextMinSize = bestFitMin_;
    s.resizeTextMaxSize = bestFitMax_;
    return s;
}

const TextGeneration& Text::generation() const {
    const RectTransform* rt = rectTransform();
    return generation(rt ? rt->rect().size() : Vector2::Zero());
}

const TextGeneration& Text::generation(Vector2 extents) const {
    // Extents are compared exactly, so any resize lays out again. The returned reference is to the
    // single cache slot: a later call with other extents overwrites what an earlier caller still
    // holds.
    if (!cacheValid_ || extents.x != cacheExtents_.x || extents.y != cacheExtents_.y) {
        cache_ = TextGenerator::Populate(text_, GetGenerationSettings(extents));
        cacheExtents_ = extents;
        cacheValid_ = true;
    }
    return cache_;
}

std::string Text::visibleText() const {
    return richText_ ? RichText::StripTags(text_) : text_;
}

float Text::preferredWidth() const {
    // Zero extents suffice, since GetPreferredWidth turns wrapping and truncation off.
    return TextGenerator::GetPreferredWidth(text_, GetGenerationSettings(Vector2::Zero()));
}

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    const float width = rt ? rt->rect().width : 0.0f;
    // The zero height cuts nothing because GetPreferredHeight lets lines overflow; only the width
    // matters, as the wrap limit.
    return TextGenerator::GetPreferredHeight(text_, GetGenerationSettings({width, 0.0f}));
}

}  // namespace engine
