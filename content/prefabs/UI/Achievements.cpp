// The achievements panel of the social menus: a header, a grid of rows filled after the backend
// sign-in, and the row template (title, description, earned indicator).
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/i18n/Localize.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/profile/servicescreens/AchievementsPanel.h"

namespace {

using content::ui::Box;
using content::ui::TextBox;

// The row's 520 by 80 is also the cell size of the panel's grid below; change the two together.
const engine::RegisterTemplate kRow("UI/AchievementRow", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({520.0f, 80.0f});
    auto* box = root.AddComponent<AchievementInfoBox>();
    auto* indicator = Box("Indicator", root.transform(), {-230.0f, 0.0f}, {40.0f, 40.0f})
                          ->AddComponent<engine::Image>();
    // The colour is read from the row's own component, which is therefore added before the
    // indicator. A new row looks locked until it is told otherwise.
    indicator->SetColor(box->LOCKED);
    box->_achievedIndicator = indicator;
    // Title and description sit 18 above and below the middle and start at -190, which leaves 20
    // free beside the indicator.
    box->_titleTxt = TextBox("Title", root.transform(), {30.0f, 18.0f}, {440.0f, 30.0f}, 24);
    box->_descriptionTxt =
        TextBox("Description", root.transform(), {30.0f, -18.0f}, {440.0f, 30.0f}, 18);
});

const engine::RegisterTemplate kPanel("UI/AchievementsPanel", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({560.0f, 640.0f});
    engine::Text* header = TextBox("Header", root.transform(), {0.0f, 290.0f}, {520.0f, 40.0f}, 30);
    header->gameObject()->AddComponent<engine::Localize>()->SetTerm("Social/Achievements");
    auto* grid = Box("Grid", root.transform(), {0.0f, -20.0f}, {520.0f, 560.0f})
                     ->AddComponent<engine::GridLayoutGroup>();
    // A cell is as wide as the grid, so the rows form a single column, and seven of them fill its
    // height of 560.
    grid->SetCellSize({520.0f, 80.0f});
    auto* panel = root.AddComponent<AchievementsPanel>();
    // The row template is found by the name registered above, and the rows are meant to be created
    // under the grid, which then places them.
    panel->_achievementPrefab = engine::Templates::Find("UI/AchievementRow");
    panel->_achievementSpawnPlace = grid;
});

}  // namespace
