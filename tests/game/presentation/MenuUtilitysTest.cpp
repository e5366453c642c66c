/*
 * Drives menus, menu buttons, a drag handle and material animators on the engine harness and
 * checks what comes out: hook counts, object activity, history and material values. The
 * scene-based tests follow one order: records go into a MenuTestScene, Build activates the canvas
 * and runs the first frame, and only then are menus opened or closed through a record, the manager
 * or a button. Buttons are kept inactive while their fields are set, so that enabling sees
 * finished values. The time scale is global, so the test that stops it also sets it back.
 */
#include "game/presentation/menus/MenuUtilitys.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/menus/MenuButton.h"
#include "game/presentation/menus/OpenMenuDrag.h"
#include "game/presentation/widgets/BlingShaderAnim.h"
#include "game/presentation/widgets/UIRotationEffect.h"
#include "game/presentation/widgets/UISwitchMenu.h"
#include "game/presentation/widgets/scrolling_texture.h"
#include "tests/game/presentation/MenuTestScene.h"

namespace menu_utilitys_test {

using namespace Quorvale::UI;

namespace {

// Implements all three hook interfaces at once, so a call sent through the wrong one shows up as a
// wrong count.
class Hooks : public engine::Behaviour, public IMenuOpen, public IMenuClose, public IMenuDisable {
public:
    int opens = 0, closes = 0, disables = 0;
    void MenuOpen() override { ++opens; }
    void MenuClose() override { ++closes; }
    void MenuDisable() override { ++disables; }
};

TEST(MenuUtilitysTest, SetMenuActiveCallsHooksOnlyOnAChangeUnlessForced) {
    // The variable has the namespace's name. Lookup in front of :: ignores variables, so
    // engine::GameObject still names the type below.
    engine::EngineTestHarness engine;
    engine::GameObject* go = engine::GameObject::Create("Menu");
    auto* hooks = go->AddComponent<Hooks>();
    MenuUtilitys::SetMenuActive(go, true, false);  // already active
    EXPECT_EQ(hooks->opens, 0);
    // With force set, the open hook runs although the object was active already.
    MenuUtilitys::SetMenuActive(go, true, true);
    EXPECT_EQ(hooks->opens, 1);
    // The object goes from active to inactive here, a real change, so the close hook runs without
    // any force.
    MenuUtilitys::SetMenuActive(go, ActiveState::Disable);
    EXPECT_EQ(hooks->closes, 1);
    EXPECT_FALSE(go->activeSelf());
    // The object is inactive by now and the disable hook still runs, which sets this overload
    // apart from the ones above.
    MenuUtilitys::SetMenuActive(go, MenuState::Disable);  // no check of the active flag
    EXPECT_EQ(hooks->disables, 1);
    MenuUtilitys::InterfaceFunctionCall<IMenuOpen>(go, "MenuClose");  // not IMenuOpen's
    EXPECT_EQ(hooks->opens, 1);
    // A null object must be accepted even when forced; returning at all is the whole check.
    MenuUtilitys::SetMenuActive(static_cast<engine::GameObject*>(nullptr), true, true);
}

TEST(MenuUtilitysTest, PositionsByCoordinateKind) {
    engine::EngineTestHarness engine;
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    // AnchorPos3D on an object with a plain transform falls back to the local position; with a
    // RectTransform, as below, it writes the anchored position.
    MenuUtilitys::SetPosition(plain, {1, 2, 3}, CoordinatePositionsType::AnchorPos3D);
    EXPECT_EQ(plain->transform()->localPosition(), engine::Vector3(1, 2, 3));
    engine::GameObject* ui = engine::GameObject::Create("Ui");
    auto* rect = ui->AddComponent<engine::RectTransform>();
    MenuUtilitys::SetPosition(ui, {4, 5, 6}, CoordinatePositionsType::AnchorPos3D);
    EXPECT_EQ(rect->anchoredPosition3D(), engine::Vector3(4, 5, 6));
    EXPECT_EQ(MenuUtilitys::GetPosition(ui, CoordinatePositionsType::AnchorPos3D),
              engine::Vector3(4, 5, 6));
}

TEST(MenuUtilitysTest, PlainOpenRunsHooksEventsPlacementAndSorting) {
    MenuTestScene scene;
    auto shop = scene.Add("Shop");
    // A second menu gives Last something to show: Shop starts as child 0 and must end as child 1.
    scene.Add("Other");
    auto* hooks = shop->MenuRect->AddComponent<Hooks>();
    shop->SiblingIndex->SiblingIndexType = SiblingIndexType::Last;
    shop->CanvasSorting->SortingOrder = 9;  // written even without the override
    int opened = 0, finished = 0;
    shop->MenuOpen.AddListener(&opened, [&] { ++opened; });
    // The test configures no opening effect, and the finish event is still expected exactly once.
    shop->OnEffectFinish.Add(&finished, [&](MenuInfo*) { ++finished; });
    scene.Build();
    shop->SetMenuState(MenuState::Open, scene.manager);
    EXPECT_TRUE(shop->MenuRect->activeSelf());
    EXPECT_EQ(hooks->opens, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(shop->MenuRect->transform()->GetSiblingIndex(), 1);
    // The menu has no Canvas of its own here, so the order lands on the scene's canvas, which
    // MenuTestScene had set to 3.
    EXPECT_EQ(scene.canvas->sortingOrder(), 9);
    EXPECT_FALSE(scene.canvas->overrideSorting());
    // Closing through the record works without a manager.
    shop->SetMenuState(MenuState::Close, nullptr);
    EXPECT_FALSE(shop->MenuRect->activeSelf());
    EXPECT_EQ(hooks->closes, 1);
}

TEST(MenuButtonTest, ButtonsMirrorWhetherTheirMenuIsCurrent) {
    MenuTestScene scene;
    scene.Add("Main");
    auto upgrades = scene.Add("Upgrades");
    scene.manager->StartupMenu = "Main";
    auto makeButton = [&](MenuButton::ButtonType type, const std::string& id) {
        engine::GameObject* go = engine::GameObject::Create(id + "Button");
        // Inactive while it is put together, so the button is not enabled before its type, menu id
        // and active state are set.
        go->SetActive(false);
        go->AddComponent<UIButton>();
        auto* b = go->AddComponent<MenuButton>();
        b->Type = type;
        b->MenuId = id;
        b->ButtonActiveState = ButtonState::HideButton;
        return go;
    };
    engine::GameObject* open = makeButton(MenuButton::ButtonType::OpenMenu, "Upgrades");
    engine::GameObject* back = makeButton(MenuButton::ButtonType::CloseCurrentMenu, "");
    scene.Build();
    // The buttons are enabled only after Build, when the startup menu is already current and there
    // is a state to mirror.
    open->SetActive(true);
    back->SetActive(true);
    // HideButton deactivates the button's whole object, here because Upgrades is not the current
    // menu.
    EXPECT_FALSE(open->activeSelf());
    EXPECT_FALSE(back->activeSelf());  // nothing to close over the lone startup menu

    // No frame is stepped between this call and the checks, so the buttons must react to the menu
    // change itself, and do so while their own objects are inactive.
    scene.manager->OpenMenu("Upgrades", true, true);
    EXPECT_TRUE(open->activeSelf());
    EXPECT_TRUE(back->activeSelf());

    engine::PointerEventData data;
    // The click goes through the UIButton, which also covers the link from it to the MenuButton.
    // Closing Upgrades leaves Main alone, so the back button hides itself again.
    back->GetComponent<UIButton>()->OnPointerClick(data);
    EXPECT_EQ(scene.History(), (std::vector<std::string>{"Main"}));
    EXPECT_FALSE(back->activeSelf());
    EXPECT_EQ(upgrades->MenuState(), MenuState::Close);
}

TEST(MenuButtonTest, SwitchMenuButtonPicksThePageOfTheMenuItOpens) {
    MenuTestScene scene;
    auto paged = scene.Add("Paged");
    auto* pages = paged->MenuRect->AddComponent<UISwitchMenu>();
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* page = engine::GameObject::Create("P", paged->MenuRect->transform());
        page->AddComponent<engine::RectTransform>();
        // Adding a RectTransform makes it the object's transform, which is why the cast succeeds;
        // without the component it would give null.
        pages->Menus.push_back(dynamic_cast<engine::RectTransform*>(page->transform()));
    }
    paged->InitializeMenu = true;
    engine::GameObject* go = engine::GameObject::Create("Go");
    go->SetActive(false);
    go->AddComponent<UIButton>();
    auto* button = go->AddComponent<SwitchMenuButton>();
    button->MenuId = "Paged";
    // Pages count from zero, so 2 is the third and last page.
    button->SelectionIndex = 2;
    scene.Build();
    go->SetActive(true);
    button->OnPointerClick();
    EXPECT_EQ(pages->SelectedIndex(), 2);
    EXPECT_TRUE(pages->Menus[2]->gameObject()->activeSelf());
}

TEST(OpenMenuDragTest, ASwipePastFiftyUnitsOpensOnceAndEndsTheDrag) {
    engine::EngineTestHarness engine;
    auto* drag = engine::GameObject::Create("Handle")->AddComponent<OpenMenuDrag>();
    int opens = 0, closes = 0;
    drag->OnOpen.AddListener(&opens, [&] { ++opens; });
    drag->OnClose.AddListener(&closes, [&] { ++closes; });
    engine::PointerEventData data;
    drag->OnPointerDown(data);
    // The movement adds up: -30 stays within the limit, -60 passes fifty and opens. That ends the
    // drag, so the third step must not open a second time.
    for (float dy : {-30.0f, -30.0f, -30.0f}) drag->DragStep(dy);
    EXPECT_EQ(opens, 1);
    // A new press starts the sum from zero. With the -60 of the last swipe still in it, 51 would
    // only reach -9 and nothing would close.
    drag->OnPointerDown(data);
    drag->DragStep(51.0f);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(drag->isDragging);
}

TEST(MaterialAnimatorsTest, BlingWrapsOnGameTimeAndScrollingFollowsGameTime) {
    engine::EngineTestHarness engine(0.25f);
    auto material = std::make_shared<engine::Material>();
    auto* bling = engine::GameObject::Create("Bling")->AddComponent<BlingShaderAnim>();
    bling->Mat = material;
    // Min is where the value starts and Max the length of its run, so it goes from 2 to just under
    // 2 + 3 = 5.
    bling->Min = 2;
    bling->Max = 3;
    std::vector<float> seen;
    // Fourteen frames of 0.25 s make 3.5 s, half a second more than the run, so the range check
    // below also covers values after the wrap: the last one is about 2.5.
    for (int i = 0; i < 14; ++i) {
        engine.Step();
        seen.push_back(material->GetFloat("_time"));
    }
    for (float v : seen) {
        EXPECT_GE(v, 2.0f);
        EXPECT_LT(v, 5.0f);
    }
    EXPECT_NEAR(seen[10], 2.0f + std::fmod(11 * 0.25f, 3.0f), 1e-4f);  // wrapped after 3 s

    // At a time scale of zero frames still run but game time stands still, so the value must hold.
    engine::Time::SetTimeScale(0.0f);
    const float held = material->GetFloat("_time");
    engine.Step(4);
    EXPECT_FLOAT_EQ(material->GetFloat("_time"), held);
    // Set back for the scrolling check, which needs game time to move, and for whatever runs later
    // in the process.
    engine::Time::SetTimeScale(1.0f);

    engine::GameObject* sea = engine::GameObject::Create("Sea");
    sea->AddComponent<engine::MeshRenderer>();
    sea->AddComponent<scrolling_texture>();
    engine.Step(8);
    const engine::Vector2 offset =
        sea->GetComponent<engine::MeshRenderer>()->material()->GetTextureOffset("_MainTex");
    EXPECT_GT(offset.x, 0.0f);
    // The texture moves by the same amount on both axes, in opposite directions.
    EXPECT_NEAR(offset.y, -offset.x, 1e-4f);
}

TEST(MaterialAnimatorsTest, RotationMatricesLeaveTheLastDiagonalAtZero) {
    const engine::Matrix4x4 m = UIRotationEffect::RotationZ(0.5f);
    // The signs are those of a counterclockwise turn applied to column vectors. The last diagonal
    // element is pinned at 0, so this matrix cannot be swapped for a usual homogeneous rotation,
    // which has 1 there.
    EXPECT_NEAR(m(0, 1), -std::sin(0.5f), 1e-6f);
    EXPECT_NEAR(m(1, 0), std::sin(0.5f), 1e-6f);
    EXPECT_FLOAT_EQ(m(2, 2), 1.0f);
    EXPECT_FLOAT_EQ(m(3, 3), 0.0f);
}

}  // namespace
}  // namespace menu_utilitys_test
