#pragma once

#include <string>
#include <vector>

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/widgets/UIToggleGroup.h"

namespace Quorvale::UI {

// A page text: "{Current}" (index + 1), "{Total}" (MaxSelection) and "{CurrentName}" (the
// current page's object name) are replaced in PageExpression.
struct PageExpressionInfo {
    std::string PageExpression;
    engine::Ref<engine::Text> PageText;
};

using IndexEvent = engine::AuthoredEvent<int>;

// A toggle group that also owns pages, of which only the selected one is shown (with its open
// hooks; the others with their close hooks, every time).
class UISwitchMenu : public UIToggleGroup {
public:
    std::vector<PageExpressionInfo> PageExpressions;
    std::vector<engine::Ref<engine::RectTransform>> Menus;
    engine::RectTransform* CurrentMenu = nullptr;
    IndexEvent OnIndexChanged;

    int MaxSelection() const override;
    void SetSelection(int index) override;
    virtual void SetMenusActive(bool value);
    virtual void SetPageText(int index, const PageExpressionInfo& entry);
    virtual void SetPageText(int index, const std::vector<PageExpressionInfo>& entries);
};

}  // namespace Quorvale::UI
