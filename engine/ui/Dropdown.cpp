/*
 * Keeps a list of options with a chosen index, and builds the popup for choosing among them from
 * scratch at each Show. Show puts a full-size blocker and a list of buttons under the root canvas;
 * a click on either ends in Hide, and an option's button then passes its index to SetValue. Value
 * changes run through Set, which limits the index, refreshes the caption and only then notifies.
 * The popup's objects are held in list_ and blocker_, and list_ also serves as the expanded state.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

RectTransform* MakeRect(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    return go->AddComponent<RectTransform>();
}

// Draws on top of its root canvas.
void RaiseAbove(GameObject* go, int order) {
    auto* c = go->AddComponent<Canvas>();
    c->SetOverrideSorting(true);
    c->SetSortingOrder(order);
}

}  // namespace

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options_.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    // Written directly rather than through Set, so clearing does not fire onValueChanged.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* t) {
    captionText_ = t;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* i) {
    captionImage_ = i;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0; an empty list gives 0, as Clamp would
    // otherwise get an upper bound of -1.
    const int clamped =
        options_.empty() ? 0 : Mathf::Clamp(v, 0, static_cast<int>(options_.size()) - 1);
    // Compared after clamping: asking for 7 while 2 of three options is chosen neither refreshes
    // nor notifies.
    if (clamped == value_) return;
    value_ = clamped;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    // An index with no option behind it, as after ClearOptions, blanks the caption instead of
    // reading past the list.
    const OptionData* shown =
        value_ >= 0 && value_ < static_cast<int>(options_.size()) ? &options_[value_] : nullptr;
    if (Text* t = captionText_.Get()) t->SetText(shown ? shown->text : "");
    if (Image* i = captionImage_.Get()) {
        i->SetSprite(shown ? shown->image : nullptr);
        // Without a sprite the image is switched off, so that no plain rectangle is drawn in its
        // place.
        i->SetEnabled(shown && shown->image);
    }
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    Show();
}

void Dropdown::Show() {
    if (!IsActive() || !IsInteractable() || IsExpanded()) return;
    RectTransform* self = rectTransform();
    Canvas* canvas = self ? self->canvas() : nullptr;
    if (!canvas) return;
    Transform* root = canvas->rootCanvas()->transform();

    RectTransform* blocker = MakeRect("Blocker", root);
    // Anchors at opposite corners with no size delta stretch the blocker over the whole root
    // canvas.
    blocker->SetAnchorMin({0, 0});
    blocker->SetAnchorMax({1, 1});
    blocker->SetSizeDelta({0, 0});
    // One below the list's 30000, so the blocker covers the rest of the interface but not the
    // options.
    RaiseAbove(blocker->gameObject(), 29999);
    blocker->gameObject()->AddComponent<Image>()->SetColor(Color::Clear());
    blocker->gameObject()->AddComponent<Button>()->onClick.AddListener(this, [this] { Hide(); });
    blocker_ = blocker->gameObject();

    // Built under the control to take its width and place it below, then lifted to the root.
    RectTransform* list = MakeRect("Dropdown List", self);
    // Both anchors lie on the control's bottom edge and the pivot on the list's top, so it hangs
    // straight below at the control's width. Three options at the default 30 make it 90 high.
    list->SetAnchorMin({0, 0});
    list->SetAnchorMax({1, 0});
    list->SetPivot({0.5f, 1.0f});
    list->SetSizeDelta({0, itemHeight_ * static_cast<float>(options_.size())});
    list->SetAnchoredPosition({0, 0});
    RaiseAbove(list->gameObject(), 30000);
    list->gameObject()->AddComponent<Image>();
    auto* layout = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->SetChildForceExpandHeight(false);
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        const OptionData& o = options_[static_cast<std::size_t>(i)];
        RectTransform* item = MakeRect("Item " + std::to_string(i) + ": " + o.text, list);
        item->SetSizeDelta({0, itemHeight_});
        item->gameObject()->AddComponent<Image>();
        auto* button = item->gameObject()->AddComponent<Button>();
        // The index is captured by value because the loop variable is gone by the time of the
        // click. Hide comes first, so listeners of onValueChanged already find the dropdown
        // closed.
        button->onClick.AddListener(this, [this, i] {
            Hide();
            SetValue(i);
        });
        auto* element = item->gameObject()->AddComponent<LayoutElement>();
        element->SetPreferredHeight(itemHeight_);
        RectTransform* label = MakeRect("Item Label", item);
        label->SetAnchorMin({0, 0});
        label->SetAnchorMax({1, 1});
        label->SetSizeDelta({0, 0});
        auto* text = label->gameObject()->AddComponent<Text>();
        text->SetText(o.text);
        // The label covers its whole item, so it is kept out of hit tests to leave the click to
        // the button.
        text->SetRaycastTarget(false);
    }
    list->SetParent(root, true);
    list_ = list->gameObject();
    // Places the items now rather than at a later layout pass.
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
}

void Dropdown::Hide() {
    if (GameObject* l = list_.Get()) Object::Destroy(l);
    if (GameObject* b = blocker_.Get()) Object::Destroy(b);
    // Cleared at once, so IsExpanded turns false here and a second Hide does nothing.
    list_ = nullptr;
    blocker_ = nullptr;
}

void Dropdown::OnDisable() {
    // The popup hangs under the root canvas, not under this control, so it would stay on screen if
    // not removed here.
    Hide();
    Selectable::OnDisable();
}

}  // namespace engine
