// The screen check's measures on a small screen made to hold one fault of each kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <memory>
#include "content/prefabs/UI/UiParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Sprite.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/Pictures.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/game/screencheck/ScreenCheck.h"

namespace screen_check_fixture_test {
namespace {

using content::ui::Label;
using content::ui::Panel;

engine::GameObject* Canvas(const char* name, int order) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Canvas>()->SetSortingOrder(order);
    return go;
}

void Press(engine::Image* face) {
    face->gameObject()->AddComponent<engine::Button>()->SetTargetGraphic(face);
}

std::vector<std::string> Found(const std::vector<screencheck::Finding>& findings) {
    std::vector<std::string> out;
    for (const auto& f : findings) out.push_back(f.kind + " " + f.path);
    return out;
}

// A row that scrolls sideways, 400 wide, with cards at `xs` in its content; `cut` clips the row at
// its sides.
void Row(const char* name, engine::Transform* parent, float y, std::vector<float> xs, bool cut) {
    engine::GameObject* view = content::ui::Box(name, parent, {0, y}, {400, 120});
    engine::GameObject* rowContent =
        content::ui::Box("Content", view->transform(), {0, 0}, {400, 120});
    for (float x : xs) Panel("Tile", rowContent->transform(), {x, 0}, {90, 90}, {1, 1, 1, 1});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetContent(rowContent->GetComponent<engine::RectTransform>());
    scroll->SetViewport(view->GetComponent<engine::RectTransform>());
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    if (cut) view->AddComponent<engine::RectMask2D>();
}

TEST(ScreenCheckFixtureTest, EachFaultIsFoundWithThePathOfItsObject) {
    engine::EngineTestHarness engine;
    engine::Screen::SetResolution(1280, 720);
    engine::GameObject::Create("Events")->AddComponent<engine::EventSystem>();
    engine::GameObject* page = Canvas("Page", 0);
    // A button under a box of a canvas drawn above, and one half off the right edge.
    Press(Panel("Warehouse", page->transform(), {0, 0}, {200, 80}, {0.4f, 0.3f, 0.2f, 1}));
    Press(Panel("Edge", page->transform(), {640, 0}, {200, 80}, {0.4f, 0.3f, 0.2f, 1}));
    Panel("MoreGames", Canvas("Adverts", 10)->transform(), {0, 0}, {300, 100}, {0, 0, 1, 1});
    // A word wider than its box, and a label that fits.
    Label("Invite", page->transform(), {0, -200}, {90, 40}, 34, "INVITE");
    Label("Go", page->transform(), {0, -300}, {200, 40}, 34, "GO");
    // Two cards of one template over each other, and one beside them.
    for (float x : {-400.0f, -380.0f, -100.0f})
        Panel("Card(Clone)", page->transform(), {x, 200}, {100, 140}, {1, 1, 1, 1});
    // An item whose sprite has its picture, and one whose new sprite has none.
    engine::Pictures::Set("Cannon1", {"gps_fixed", 0xE1B3, ""});
    for (const char* sprite : {"Cannon1", "Cannon9"}) {
        auto picture = std::make_shared<engine::Sprite>();
        picture->name = sprite;
        Panel(sprite, page->transform(), {300, -200}, {80, 80}, {1, 1, 1, 1})->SetSprite(picture);
    }
    // A row whose last card stands past its right side, the same row clipped, and one that fits.
    Row("Days", page->transform(), -100, {-100, 0, 260}, false);
    Row("ClippedDays", page->transform(), 80, {-100, 0, 260}, true);
    Row("Shelf", page->transform(), 300, {-100, 0, 100}, false);
    engine.Step(2);

    screencheck::ScreenCheck check;
    const std::vector<std::string> found = Found(check.Look());
    const std::vector<std::string> expected = {
        "picture Untitled: Page/Cannon9",
        "fit Untitled: Page/Invite",
        "covered Untitled: Page/Warehouse under Untitled: Adverts/MoreGames",
        "offscreen Untitled: Page/Edge",
        "overlap Untitled: Page: Card(Clone) and Card(Clone)",
        "spills Untitled: Page/Days",
    };
    EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace screen_check_fixture_test
