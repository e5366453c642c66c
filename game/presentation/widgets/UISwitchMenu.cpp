/*
 * Extends the button group's selection to pages and page texts. Clicks, Next and Previous in the
 * base class arrive here through the virtual SetSelection, which switches the pages, notifies
 * listeners and then rewrites the texts.
 */
#include "game/presentation/widgets/UISwitchMenu.h"

#include <algorithm>

#include "game/presentation/menus/MenuUtilitys.h"

namespace Quorvale::UI {

namespace {
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that itself contains the
    // placeholder cannot loop forever.
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}
}  // namespace

int UISwitchMenu::MaxSelection() const {
    // With 3 buttons and 5 pages this gives 5, so Next can also reach the pages that have no
    // button.
    return std::max(UIToggleGroup::MaxSelection(), static_cast<int>(Menus.size()));
}

void UISwitchMenu::SetSelection(int index) {
    // The base call stores the index that the loop below compares with, so it must come first.
    UIToggleGroup::SetSelection(index);
    if (Menus.empty()) return;
    for (std::size_t i = 0; i < Menus.size(); ++i) {
        if (engine::RectTransform* page = Menus[i].Get())
            MenuUtilitys::SetMenuActive(page->gameObject(), static_cast<int>(i) == SelectedIndex(),
                                        true);
    }
    // An index outside the list, such as -1, leaves CurrentMenu unchanged.
    if (SelectedIndex() >= 0 && SelectedIndex() < static_cast<int>(Menus.size()))
        CurrentMenu = Menus[static_cast<std::size_t>(SelectedIndex())].Get();
    OnIndexChanged.Invoke(index);
    SetPageText(index, PageExpressions);
}

void UISwitchMenu::SetMenusActive(bool value) {
    for (std::size_t i = 0; i < Menus.size(); ++i) {
        if (engine::RectTransform* page = Menus[i].Get()) {
            const bool shown = value && static_cast<int>(i) == SelectedIndex();
            MenuUtilitys::SetMenuActive(page->gameObject(), shown, false);
        }
    }
}

void UISwitchMenu::SetPageText(int index, const PageExpressionInfo& entry) {
    if (!entry.PageText) return;
    std::string text = entry.PageExpression;
    ReplaceAll(text, "{Current}", std::to_string(index + 1));
    ReplaceAll(text, "{Total}", std::to_string(MaxSelection()));
    // The name goes in last, so a page whose name contains "{Total}" is shown as it is.
    ReplaceAll(text, "{CurrentName}", CurrentMenu ? CurrentMenu->gameObject()->name() : "");
    entry.PageText->SetText(text);
}

void UISwitchMenu::SetPageText(int index, const std::vector<PageExpressionInfo>& entries) {
    for (const PageExpressionInfo& entry : entries) SetPageText(index, entry);
}

}  // namespace Quorvale::UI
