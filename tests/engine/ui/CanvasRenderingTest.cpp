/*
 * Builds small interface trees through the UI fixture, runs a frame with Step() and checks the
 * calls that the null backend recorded for it. Names, order, rectangles, colours, characters,
 * meshes and effects are read from copies of the recorded calls, so a change to the tree shows
 * there only after another Step(). The later tests turn whole frames into lines of text and
 * compare a tree that was drawn, changed and drawn again with the same tree drawn for the first
 * time after the change. Sizes and places are in pixels of a 1280 x 720 screen, with y growing
 * upward from the bottom and the canvas origin at (640, 360).
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Palette.h"
#include "engine/render/Pictures.h"
#include "engine/render/Rendering.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "engine/ui/detail/HitCache.h"

namespace engine::canvas_rendering_test {
namespace {

using testing::UiFixture;

// A graphic drawn as its own geometry: one triangle over the left half of its rectangle.
class Wedge : public Graphic, public MeshGraphic {
public:
    // Read when the geometry is asked for. The test sets it directly and tells the graphic
    // nothing, so the next frame must ask for the geometry again to see it.
    bool empty = false;
    Component* CloneInto(GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    // The corners are fixed numbers about the middle of the rectangle, so the triangle covers the
    // left half only of a 100 by 100 rectangle with its pivot in the centre. The vertices are
    // plain red and leave out the graphic's own colour, which the test expects in the call
    // instead.
    void OnPopulateMesh(VertexHelper& vh) const override {
        // Clearing comes before the early return, so an empty wedge hands back no vertices,
        // whatever the helper held before.
        vh.Clear();
        if (empty) return;
        vh.AddVert({-50, -50, 0}, Color32(255, 0, 0, 255), {});
        vh.AddVert({0, -50, 0}, Color32(255, 0, 0, 255), {});
        vh.AddVert({-50, 50, 0}, Color32(255, 0, 0, 255), {});
        vh.AddTriangle(0, 1, 2);
    }
};

class CanvasRenderingTest : public UiFixture {
protected:
    // The interface calls of the last frame.
    static std::vector<DrawCall> Drawn() {
        // The calls are copied out, so a list a test holds keeps its values when the next Step()
        // records a new frame.
        std::vector<DrawCall> out;
        for (const DrawCall& c : Rendering::NullBackend()->lastFrame()) {
            // Other kinds of call are passed over, which lets the tests compare the whole list of
            // names exactly. Mesh graphics and wave images come through here too, as their calls
            // have one of these two kinds.
            if (c.kind == DrawCall::Kind::Rect || c.kind == DrawCall::Kind::Text) out.push_back(c);
        }
        return out;
    }
    // Keeps the drawing order and any repeated name, so comparing the result checks order and
    // number of calls at once.
    static std::vector<std::string> Names(const std::vector<DrawCall>& calls) {
        std::vector<std::string> names;
        for (const DrawCall& c : calls) names.push_back(c.name);
        return names;
    }
    // The font size is fixed at 20 because tests depend on it: one checks the size of a character,
    // another narrows a label to 50 and expects its two words to wrap.
    Text* Label(const std::string& name, Transform* parent, Vector2 size, Vector2 pos,
                const std::string& text) {
        auto* t = Rect(name, parent, size, pos)->gameObject()->AddComponent<Text>();
        t->SetText(text);
        t->SetFontSize(20);
        return t;
    }
};

TEST_F(CanvasRenderingTest, CanvasesDrawBottomFirstWithTheirGraphicsInTreeOrder) {
    RectTransform* back = Panel("Back", canvas->transform(), {200, 100}, {0, 0});
    back->GetComponent<Image>()->SetColor({0.5f, 0.25f, 0.0f, 1.0f});
    Label("Caption", back, {200, 100}, {0, 0}, "Set sail");
    // The higher sorting order puts this canvas after the fixture's own, so its panel must come
    // last in the list.
    Canvas* top = MakeCanvas("Popup", 5);
    Panel("PopupPanel", top->transform(), {50, 50}, {0, 0});
    // The object stays active and only its colour is fully transparent. The expected names leave
    // it out, so an alpha of 0 must give no call at all.
    Panel("Hidden", canvas->transform())->GetComponent<Image>()->SetColor({1, 1, 1, 0});
    Step();

    const std::vector<DrawCall> calls = Drawn();
    EXPECT_EQ(Names(calls), (std::vector<std::string>{"Back", "Caption", "PopupPanel"}));
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, DrawCall::Kind::Rect);
    // The panel is 200 by 100 around the centre, so its left edge is 640 - 100 = 540 and its
    // bottom edge 360 - 50 = 310.
    EXPECT_FLOAT_EQ(calls[0].rect.x, 540.0f);  // centred on 1280 x 720
    EXPECT_FLOAT_EQ(calls[0].rect.y, 310.0f);
    EXPECT_FLOAT_EQ(calls[0].rect.width, 200.0f);
    EXPECT_FLOAT_EQ(calls[0].color.g, 0.25f);

    // The text's characters stand where the layout put them: from its top-left corner.
    const DrawCall& text = calls[1];
    EXPECT_EQ(text.kind, DrawCall::Kind::Text);
    EXPECT_EQ(text.text, "Set sail");
    ASSERT_EQ(text.glyphs.size(), 7u);  // the space is not drawn
    EXPECT_EQ(text.glyphs[0].codePoint, U'S');
    EXPECT_FLOAT_EQ(text.glyphs[0].x, 540.0f);
    // The rectangle's y is its bottom edge and y grows upward, so the top of the first line is 310
    // + 100 = 410.
    EXPECT_FLOAT_EQ(text.glyphs[0].top, 410.0f);
    EXPECT_EQ(text.glyphs[0].size, 20);
    for (std::size_t i = 1; i < text.glyphs.size(); ++i) {
        EXPECT_GT(text.glyphs[i].x, text.glyphs[i - 1].x);
    }
}

// A turned text (the prize wheel's labels) reads along its turn: the characters follow one
// another up the screen, each drawn turned as its line is; an upright one is not turned.
TEST_F(CanvasRenderingTest, ATurnedTextsCharactersAreTurnedWithItsLine) {
    struct Case {
        float turn;       // the label's turn about the screen's axis, degrees
        float rotation;   // what each character carries
        Vector2 advance;  // the way from one character to the next
    };
    // The last number pair is a unit vector along the line of text: right when upright, up at a
    // quarter turn, left at a half turn.
    const Case cases[] = {{0.0f, 0.0f, {1, 0}}, {90.0f, 90.0f, {0, 1}}, {180.0f, 180.0f, {-1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        Text* label = Label("Turned", canvas->transform(), {200, 40}, {0, 0}, "AHOY");
        label->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, c.turn));
        Step();
        const std::vector<DrawCall> calls = Drawn();
        ASSERT_EQ(calls.size(), 1u);
        const std::vector<TextGlyph>& glyphs = calls[0].glyphs;
        ASSERT_EQ(glyphs.size(), 4u);
        for (std::size_t i = 1; i < glyphs.size(); ++i) {
            // The sign is dropped because a half turn can be given as 180 or as -180 degrees,
            // which look the same.
            EXPECT_NEAR(std::fabs(glyphs[i].rotation), c.rotation, 1e-3f);
            const Vector2 step(glyphs[i].x - glyphs[i - 1].x, glyphs[i].top - glyphs[i - 1].top);
            // The dot product measures how far the step goes along the expected direction. At a
            // quarter turn it is simply the step's y, which must be more than 5 pixels upward.
            EXPECT_GT(step.x * c.advance.x + step.y * c.advance.y, 5.0f);
            // The cross product measures the drift to the side of that direction. Zero means that
            // the characters stay on one straight line; at a quarter turn it is the step's x.
            EXPECT_NEAR(step.x * c.advance.y - step.y * c.advance.x, 0.0f, 1e-3f);
        }
        // The label must be gone before the next case steps, or that frame would hold two calls
        // and fail the count above.
        Object::DestroyImmediate(label->gameObject());
    }
}

// Frames draw from what the hit test keeps between them: a reorder, a move, a hidden object
// and a plain transform moved between two frames all show in the next frame's drawing.
TEST_F(CanvasRenderingTest, EachFrameDrawsTheTreeAsItStandsThen) {
    RectTransform* first = Panel("First", canvas->transform(), {100, 100}, {0, 0});
    Panel("Second", canvas->transform(), {100, 100}, {10, 0});
    // The holder has a plain transform and no graphic. It gives no call of its own, but Inner's
    // place on the screen still depends on it.
    GameObject* holder = GameObject::Create("Holder", canvas->transform());
    RectTransform* inner = Panel("Inner", holder->transform(), {40, 40}, {0, 0});
    Step();
    EXPECT_EQ(Names(Drawn()), (std::vector<std::string>{"First", "Second", "Inner"}));

    // First goes behind Second and Holder in the list of siblings, and what is later in the tree
    // is drawn later, so Inner now comes before it too.
    first->SetAsLastSibling();
    Step();
    EXPECT_EQ(Names(Drawn()), (std::vector<std::string>{"Second", "Inner", "First"}));

    first->SetAnchoredPosition({100, 0});
    // Only the parent is moved here. Inner itself is not touched, so its new place must be worked
    // out from the transform above it.
    holder->transform()->SetLocalPosition({0, 50, 0});
    Step();
    const std::vector<DrawCall> moved = Drawn();
    ASSERT_EQ(moved.size(), 3u);
    EXPECT_FLOAT_EQ(moved[1].rect.y, 360.0f + 50.0f - 20.0f);   // Inner, under the moved holder
    EXPECT_FLOAT_EQ(moved[2].rect.x, 640.0f + 100.0f - 50.0f);  // First

    inner->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(Names(Drawn()), (std::vector<std::string>{"Second", "First"}));
}

// The viewport spans 310 to 410 in height. The row is 150 tall around 335, so it reaches from 260
// to 410 and loses its lower 50 when clipped. The label spans 265 to 295, wholly below the
// viewport, so clipping leaves it without characters and without a call.
TEST_F(CanvasRenderingTest, ClippingCutsRectanglesAndDropsCharactersOutside) {
    struct Case {
        const char* what;
        // A plain function pointer is enough as the cases capture nothing: what they change comes
        // in as the argument.
        void (*clip)(GameObject& viewport);
        float rowHeight;  // of the row that reaches below the viewport
        bool viewportDrawn;
        std::size_t glyphs;  // of the label below the viewport
    };
    const Case cases[] = {
        {"no clipping", [](GameObject&) {}, 150.0f, true, 4u},
        {"rect mask", [](GameObject& v) { v.AddComponent<RectMask2D>(); }, 100.0f, true, 0u},
        {"mask that hides its graphic",
         [](GameObject& v) { v.AddComponent<Mask>()->SetShowMaskGraphic(false); }, 100.0f, false,
         0u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a scene of its own. The framework has already run SetUp() before the
        // first case and runs TearDown() again after the last one, so both must bear being called
        // twice in a row.
        SetUp();
        RectTransform* viewport = Panel("Viewport", canvas->transform(), {200, 100}, {0, 0});
        Panel("Row", viewport, {200, 150}, {0, -25});  // 50 below the viewport
        Label("Below", viewport, {200, 30}, {0, -80}, "Hull");
        // The clipping component is added after the children were made, so it has to take effect
        // on children that are already there.
        c.clip(*viewport->gameObject());
        Step();
        const std::vector<DrawCall> calls = Drawn();
        std::vector<std::string> want = {"Viewport", "Row"};
        // A mask that hides its graphic still clips: the viewport's own call goes, while the row
        // is cut to 100 all the same.
        if (!c.viewportDrawn) want.erase(want.begin());
        if (c.glyphs > 0) want.push_back("Below");
        EXPECT_EQ(Names(calls), want);
        for (const DrawCall& call : calls) {
            if (call.name == "Row") {
                EXPECT_FLOAT_EQ(call.rect.height, c.rowHeight);
            }
            if (call.name == "Below") {
                EXPECT_EQ(call.glyphs.size(), c.glyphs);
            }
        }
        TearDown();
    }
}

// The draw colour's group alpha is kept between frames: each way of changing the groups
// above a graphic shows in the next read, after the old value was read and kept.
TEST_F(CanvasRenderingTest, GroupAlphaFollowsEveryChangeOfTheGroupsAbove) {
    RectTransform* outer = Rect("Outer", canvas->transform());
    RectTransform* inner = Rect("Inner", outer);
    RectTransform* elsewhere = Rect("Elsewhere", canvas->transform());
    auto* image = Panel("Image", inner)->gameObject()->GetComponent<Image>();
    auto* outerGroup = outer->gameObject()->AddComponent<CanvasGroup>();
    outerGroup->SetAlpha(0.5f);
    auto* otherGroup = elsewhere->gameObject()->AddComponent<CanvasGroup>();
    otherGroup->SetAlpha(0.25f);
    // Both stay null until a case fills them in. The cases hold them by reference, so a case that
    // uses one must come after the case that creates it.
    CanvasGroup* innerGroup = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    struct Case {
        const char* name;
        std::function<void()> change;
        float alpha;
    };
    // The cases build on each other and cannot be reordered or run alone. The expected alpha is
    // the product of the enabled groups from the image upward: 0.8 with a group of 0.5 below it
    // gives 0.4, and under the other group 0.5 * 0.25 gives 0.125. A group that ignores its
    // parents ends the product at itself. With four groups of 0.5 it is 0.0625.
    const std::vector<Case> cases = {
        {"first read", [] {}, 0.5f},
        {"alpha set", [&] { outerGroup->SetAlpha(0.8f); }, 0.8f},
        {"group added below",
         [&] {
             innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
             innerGroup->SetAlpha(0.5f);
         },
         0.4f},
        {"ignores its parents", [&] { innerGroup->SetIgnoreParentGroups(true); }, 0.5f},
        {"parents count again", [&] { innerGroup->SetIgnoreParentGroups(false); }, 0.4f},
        {"group disabled", [&] { outerGroup->SetEnabled(false); }, 0.5f},
        {"group enabled", [&] { outerGroup->SetEnabled(true); }, 0.4f},
        {"moved under another group", [&] { inner->SetParent(elsewhere); }, 0.125f},
        {"alpha set while hidden",
         [&] {
             // The group above changes while this branch is inactive, so a value kept from before
             // the hiding would be out of date once the branch is shown again.
             inner->gameObject()->SetActive(false);
             otherGroup->SetAlpha(0.5f);
             inner->gameObject()->SetActive(true);
         },
         0.25f},
        {"a group on every level",
         [&] {
             image->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
             canvasGroup = canvas->gameObject()->AddComponent<CanvasGroup>();
             canvasGroup->SetAlpha(0.5f);
         },
         0.0625f},
        {"the farthest of four set", [&] { canvasGroup->SetAlpha(1.0f); }, 0.125f},
        {"group destroyed", [&] { Object::DestroyImmediate(innerGroup); }, 0.25f},
    };
    for (const Case& c : cases) {
        c.change();
        // Read straight after the change, with no frame between, so the old value has to be
        // dropped by the change itself and not by the next frame. This read also stores a value
        // that the next case must replace.
        EXPECT_FLOAT_EQ(image->drawColor().a, c.alpha) << c.name;
        Step();
        EXPECT_FLOAT_EQ(image->drawColor().a, c.alpha) << c.name << ", after a frame";
    }
}

// A HUD whose bars move and fade every frame: each frame's drawing shows every bar where it
// stands then and in the alpha its group has then, also for bars whose parent moved.
TEST_F(CanvasRenderingTest, MovingAndFadingBarsDrawWhereAndHowTheyStandEachFrame) {
    // Forty cells in two rows of twenty, 32 apart, that never move. The bars change among them, so
    // a frame mixes graphics that stand still with ones that do not.
    for (int i = 0; i < 40; ++i) {
        Panel("Cell", canvas->transform(), {30, 30},
              {-300.0f + 32.0f * static_cast<float>(i % 20), 32.0f * static_cast<float>(i / 20)});
    }
    RectTransform* hud = Rect("Hud", canvas->transform(), {400, 300});
    auto* group = hud->gameObject()->AddComponent<CanvasGroup>();
    std::vector<RectTransform*> bars;
    for (int i = 0; i < 4; ++i) {
        RectTransform* bar = Panel("Bar" + std::to_string(i), hud, {60, 8});
        // The bars take no pointer hits, yet they must be drawn and kept up to date like the other
        // graphics.
        bar->GetComponent<Image>()->SetRaycastTarget(false);
        bars.push_back(bar);
    }
    Step();
    for (int frame = 1; frame <= 6; ++frame) {
        SCOPED_TRACE(frame);
        for (std::size_t i = 0; i < bars.size(); ++i) {
            // In frame 1 the second bar goes to (17 + 40, -25) and is 55 wide; by frame 6 the bars
            // have shrunk to 30.
            bars[i]->SetAnchoredPosition(
                {static_cast<float>(frame * 17 + static_cast<int>(i) * 40), -25.0f * frame});
            bars[i]->SetSizeDelta({60.0f - 5.0f * static_cast<float>(frame), 8});
        }
        // In frames 3 and 6 the parent moves after its bars did. The drawing must include both
        // moves in the same frame.
        if (frame % 3 == 0) hud->SetAnchoredPosition({-10.0f * frame, 5.0f * frame});
        group->SetAlpha(1.0f - 0.1f * static_cast<float>(frame));
        Step();
        std::size_t seen = 0;
        for (const DrawCall& call : Drawn()) {
            // Keeps only names that begin with "Bar". The index is read from the single character
            // after it, so this works for at most ten bars.
            if (call.name.rfind("Bar", 0) != 0) continue;
            const RectTransform* bar = bars[static_cast<std::size_t>(call.name[3] - '0')];
            const engine::Rect want = bar->worldRect();
            EXPECT_FLOAT_EQ(call.rect.x, want.x) << call.name;
            EXPECT_FLOAT_EQ(call.rect.y, want.y) << call.name;
            EXPECT_FLOAT_EQ(call.rect.width, want.width) << call.name;
            EXPECT_FLOAT_EQ(call.color.a, 1.0f - 0.1f * static_cast<float>(frame)) << call.name;
            ++seen;
        }
        // The checks in the loop say nothing about a bar that was not drawn; the count catches
        // that.
        EXPECT_EQ(seen, bars.size());
    }
}

// Texts drawn one after another each carry only their own characters, laid out in their
// rectangle as it stands in the frame drawn: a label narrowed between frames wraps.
TEST_F(CanvasRenderingTest, EachTextDrawsItsOwnCharactersInItsRectangleAsItStands) {
    Label("Long", canvas->transform(), {400, 100}, {0, 0}, "Broadsides ready");
    Text* reply = Label("Reply", canvas->transform(), {400, 100}, {0, 0}, "Aye sir");
    Step();
    std::vector<DrawCall> calls = Drawn();
    ASSERT_EQ(calls.size(), 2u);
    // "Broadsides ready" has 16 characters and the space gives none, which leaves 15; "Aye sir"
    // leaves 6 in the same way. A longer second list would mean that characters of the first text
    // were carried over.
    EXPECT_EQ(calls[0].glyphs.size(), 15u);
    ASSERT_EQ(calls[1].glyphs.size(), 6u);
    EXPECT_FLOAT_EQ(calls[1].glyphs[5].top, calls[1].glyphs[0].top);  // one line

    // Only the rectangle changes and the text is not set again, so the new line break must follow
    // from the size alone.
    reply->rectTransform()->SetSizeDelta({50, 100});
    Step();
    calls = Drawn();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].glyphs.size(), 15u);
    ASSERT_EQ(calls[1].glyphs.size(), 6u);
    EXPECT_LT(calls[1].glyphs[5].top, calls[1].glyphs[0].top);  // "sir" a line below
}

// Every field of an interface call that a backend reads, with exact numbers.
std::string Described(const DrawCall& c) {
    // Nine significant digits tell any two different float values apart, so equal lines mean equal
    // rectangles and colours. The name goes through this buffer, and snprintf cuts a head that is
    // too long; the text is added outside it and may have any length.
    char head[256];
    std::snprintf(head, sizeof head, "%d %s [%.9g %.9g %.9g %.9g] (%.9g %.9g %.9g %.9g) %d %d %d",
                  static_cast<int>(c.kind), c.name.c_str(), c.rect.x, c.rect.y, c.rect.width,
                  c.rect.height, c.color.r, c.color.g, c.color.b, c.color.a, c.order,
                  static_cast<int>(c.shape), static_cast<int>(c.radial.sweep));
    std::string out = std::string(head) + " '" + c.text + "' " + std::to_string(c.radial.amount);
    for (const TextGlyph& g : c.glyphs) {
        char glyph[128];
        std::snprintf(glyph, sizeof glyph, " %u@%.9g,%.9g/%d/%.9g",
                      static_cast<unsigned>(g.codePoint), g.x, g.top, g.size, g.color.a);
        out += glyph;
    }
    return out;
}

// What a canvas keeps from frame to frame (placements, grid, group alphas, the backend's
// recorded calls) never shows: after each change, the frame drawn from what was kept is the
// frame a cold start with the same tree draws.
class KeptDrawingTest : public CanvasRenderingTest {
protected:
    // Needs a fresh canvas and empty lists: it appends to panels and labels and does not clear
    // them. The order in which things are made is the drawing order, so moving a line here changes
    // where a hidden part comes in when it is shown.
    void Build() {
        // A popup sorting on its own draws what comes under it in its own pass (made first, so
        // that the graphics after it know the canvases above them).
        RectTransform* popup = Rect("Popup", canvas->transform(), {100, 100}, {300, -200});
        auto* own = popup->gameObject()->AddComponent<Canvas>();
        own->SetOverrideSorting(true);
        own->SetSortingOrder(5);
        popupItem = Hidden(Panel("PopupItem", popup, {40, 40}, {0, 0}));
        board = Rect("Board", canvas->transform(), {600, 300});
        group = board->gameObject()->AddComponent<CanvasGroup>();
        group->SetAlpha(0.75f);
        for (int i = 0; i < 4; ++i) {
            panels.push_back(Panel("P" + std::to_string(i), board, {60, 40},
                                   {-200.0f + 70.0f * static_cast<float>(i), 50}));
            // Hidden parts, shown by the changes: over the second panel's own image, and after
            // that panel with a label of its own.
            if (i == 1) badge = Hidden(Panel("Badge", panels.back(), {20, 20}, {20, 10}));
            labels.push_back(Label("L" + std::to_string(i), panels.back(), {60, 40}, {0, 0},
                                   "Gun " + std::to_string(i)));
            // Made between the second and the third panel, so its calls belong in the middle of
            // the board's when it is shown, not at the end.
            if (i == 1) {
                shown = Hidden(Panel("Shown", board, {50, 30}, {-60, -20}));
                Label("ShownLabel", shown, {50, 30}, {0, 0}, "Hold");
            }
        }
        RectTransform* bar = Panel("Bar", board, {120, 10}, {0, -60});
        fill = bar->gameObject()->GetComponent<Image>();
        // This is the one radial fill in the tree, and Frame() relies on that when it checks that
        // no other call has a sweep.
        fill->SetType(Image::Type::Filled);
        fill->SetFillMethod(Image::FillMethod::Radial360);
        fill->SetFillAmount(0.5f);
        auto sprite = std::make_shared<Sprite>();
        // The sprite's name is expected as the text of the icon's call. Frame() looks for it there
        // and for an empty text in the other rectangles.
        sprite->name = "Anchor";
        sprite->rect = {0, 0, 16, 16};
        Panel("Icon", board, {20, 20}, {100, -60})->GetComponent<Image>()->SetSprite(sprite);
        dim = Panel("Dim", board, {30, 30}, {200, -60})->GetComponent<Image>();
        // Here the component is off while its object stays active, unlike the parts hidden through
        // their objects.
        dim->SetEnabled(false);
        view = Rect("View", canvas->transform(), {100, 60}, {0, -120});
        view->gameObject()->AddComponent<RectMask2D>();
        // The label is 300 wide around 60, so it starts at -90, while the view starts at -50. Its
        // first characters fall outside and are clipped.
        Label("Clipped", view, {300, 60}, {60, 0}, "Powder and shot");
        hint = Hidden(Label("Hint", view, {200, 20}, {-40, 10}, "Reload")->rectTransform());
        // A plain transform between the canvas and its panels, so that moving something without a
        // rectangle is covered too.
        plain = GameObject::Create("Plain", canvas->transform())->transform();
        Panel("OnPlain", plain, {30, 30}, {250, 100});
        onPlain = Hidden(Panel("OnPlainHidden", plain, {30, 30}, {-250, 100}));
        drawer = Hidden(Rect("Drawer", canvas->transform(), {200, 100}, {-300, -200}));
        // The item is hidden on its own as well as through the drawer, so showing the drawer alone
        // brings up only its label.
        drawerItem = Hidden(Panel("DrawerItem", drawer, {40, 40}, {10, 0}));
        Label("DrawerLabel", drawer, {100, 20}, {0, -30}, "Stores");
        Panel("Top", canvas->transform(), {40, 40}, {-100, 100});
    }
    // Returns its argument, so a part can be made, hidden and stored in one expression.
    static RectTransform* Hidden(RectTransform* r) {
        r->gameObject()->SetActive(false);
        return r;
    }
    static void Show(RectTransform* r) { r->gameObject()->SetActive(true); }

    // The calls of one more frame; each carries only what its own graphic gave it.
    std::vector<std::string> Frame() {
        Step();
        std::vector<std::string> out;
        for (const DrawCall& c : Drawn()) {
            if (c.kind == DrawCall::Kind::Rect) {
                // Fields that belong to other kinds of graphic must be empty here. A value left
                // over from another graphic's call would show as a stray character, text or sweep.
                EXPECT_TRUE(c.glyphs.empty()) << c.name;
                EXPECT_EQ(c.text, c.name == "Icon" ? "Anchor" : "") << c.name;
                EXPECT_EQ(c.radial.sweep == RadialFill::Sweep::None, c.name != "Bar") << c.name;
            }
            out.push_back(Described(c));
        }
        // And what a point over each hidden part hits, topmost first.
        for (const Vector2 p : {Vector2(-60, -20), Vector2(-110, 60), Vector2(-40, -110),
                                Vector2(-250, 100), Vector2(-290, -200), Vector2(300, -200)}) {
            // One line for each point, and just "hits" when nothing is there, so the number of
            // lines does not depend on the result. The points follow from Build(): the badge is at
            // (20, 10) in a panel at (-130, 50), which gives (-110, 60).
            std::string hits = "hits";
            for (const RaycastResult& r : EventSystem::RaycastAll(Screen(p)))
                hits += " " + r.gameObject->name();
            out.push_back(hits);
        }
        return out;
    }

    // These point into the tree that Build() made last. They are valid only until the TearDown()
    // that follows.
    RectTransform* board = nullptr;
    CanvasGroup* group = nullptr;
    // Filled by appending, so this and the labels must be cleared before another Build();
    // otherwise index 0 would still name a panel of the destroyed tree.
    std::vector<RectTransform*> panels;
    std::vector<Text*> labels;
    Image* fill = nullptr;
    Image* dim = nullptr;
    RectTransform* view = nullptr;
    Transform* plain = nullptr;
    RectTransform* badge = nullptr;
    RectTransform* shown = nullptr;
    RectTransform* hint = nullptr;
    RectTransform* onPlain = nullptr;
    RectTransform* drawer = nullptr;
    RectTransform* drawerItem = nullptr;
    RectTransform* popupItem = nullptr;
};

TEST_F(KeptDrawingTest, EachChangeDrawsAsAColdStartWould) {
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    // The changes capture the fixture and read its members only when they run. That lets the same
    // change be applied to the first tree and again to the second one, whose objects are
    // different.
    const std::vector<Case> cases = {
        {"nothing", [] {}},
        {"a panel moved",
         [this] {
             panels[1]->SetAnchoredPosition({10, -20});
         }},
        {"a panel resized",
         [this] {
             panels[2]->SetSizeDelta({90, 15});
         }},
        {"the board moved",
         [this] {
             board->SetAnchoredPosition({-30, 40});
         }},
        {"a plain transform moved",
         [this] {
             plain->SetLocalPosition({-500, 0, 0});
         }},
        {"a panel reparented under another", [this] { panels[3]->SetParent(panels[0], false); }},
        {"a panel reparented out of the group",
         [this] { panels[1]->SetParent(canvas->transform(), false); }},
        {"a panel moved into the clipped view", [this] { panels[0]->SetParent(view, false); }},
        {"siblings reordered", [this] { panels[0]->SetAsLastSibling(); }},
        {"a panel deactivated", [this] { panels[2]->gameObject()->SetActive(false); }},
        {"an image disabled", [this] { panels[1]->GetComponent<Image>()->SetEnabled(false); }},
        {"a panel destroyed", [this] { Object::DestroyImmediate(panels[1]->gameObject()); }},
        {"a label destroyed", [this] { Object::DestroyImmediate(labels[0]->gameObject()); }},
        {"the group's alpha", [this] { group->SetAlpha(0.25f); }},
        {"the group disabled", [this] { group->SetEnabled(false); }},
        {"a group added below",
         [this] { panels[2]->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f); }},
        {"a label's text", [this] { labels[3]->SetText("Fire"); }},
        {"a panel's colour",
         [this] {
             panels[0]->GetComponent<Image>()->SetColor({1, 0, 0, 1});
         }},
        {"the fill", [this] { fill->SetFillAmount(0.2f); }},
        {"the clipping view moved",
         [this] {
             view->SetAnchoredPosition({40, -100});
         }},
        {"the clipping view removed",
         [this] { Object::DestroyImmediate(view->GetComponent<RectMask2D>()); }},
        {"a panel added",
         [this] {
             Panel("New", board, {50, 50}, {0, 0});
         }},
        // Shown where the frame before passed over them.
        {"a hidden panel shown among its siblings", [this] { Show(shown); }},
        {"a hidden badge shown over its panel's image", [this] { Show(badge); }},
        {"a hidden label shown in the clipped view", [this] { Show(hint); }},
        {"a hidden panel shown on the plain transform", [this] { Show(onPlain); }},
        {"a hidden drawer shown with its hidden item",
         [this] {
             // The item is switched on while its parent is still hidden, so nothing appears until
             // the drawer itself is shown, and then both must.
             Show(drawerItem);
             Show(drawer);
         }},
        {"a hidden panel shown, moved and resized",
         [this] {
             Show(shown);
             shown->SetAnchoredPosition({-90, 0});
             shown->SetSizeDelta({70, 20});
         }},
        {"a hidden panel shown as its parent moves",
         [this] {
             // The parent moves first and the part is shown afterwards, so the part's place must
             // come from the parent's new position.
             board->SetAnchoredPosition({-30, 40});
             Show(shown);
         }},
        {"a hidden panel shown on the plain transform as it moves",
         [this] {
             Show(onPlain);
             plain->SetLocalPosition({-100, 50, 0});
         }},
        {"a hidden panel shown as a plain transform after it moves",
         [this] {
             // The two changes are in unrelated branches: one brings in a new part while the other
             // moves a panel that was already drawn.
             Show(shown);
             plain->SetLocalPosition({-100, 50, 0});
         }},
        {"hidden panels shown, the later ones first",
         [this] {
             Show(shown);
             Show(badge);
             Show(hint);
         }},
        {"a hidden panel shown after the siblings before it went",
         [this] {
             // Two graphics that came earlier in the drawing order go in the same step, so the
             // place where the new part belongs shifts as well.
             panels[1]->gameObject()->SetActive(false);
             labels[0]->SetEnabled(false);
             Show(shown);
         }},
        {"a hidden panel shown as its siblings are reordered",
         [this] {
             Show(shown);
             panels[0]->SetAsLastSibling();
         }},
        {"a hidden panel shown under a canvas of its own", [this] { Show(popupItem); }},
        {"an image enabled on its shown panel", [this] { dim->SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Ends the scene that the framework or the case before left open, so set-up and tear-down
        // stay paired.
        TearDown();
        SetUp();
        Build();
        // Draws the unchanged tree once so that there is something kept for the change to act on.
        // Its lines are not compared, though the checks inside Frame() still run.
        Frame();
        c.apply();
        const std::vector<std::string> changed = Frame();  // what was kept, brought up to date
        const std::vector<std::string> next = Frame();     // and kept again
        TearDown();
        SetUp();
        // The second Build() appends to the lists, so without this the change would reach for
        // panels of the tree just torn down.
        panels.clear();
        labels.clear();
        Build();
        // The change now comes before the first frame of this tree, so no earlier drawing of it
        // can influence the result.
        c.apply();
        const std::vector<std::string> cold = Frame();
        EXPECT_EQ(changed, cold);
        // The second frame after the change can go wrong even when the first is right, if the
        // change was drawn but not stored properly for later frames.
        EXPECT_EQ(next, cold);
        panels.clear();
        labels.clear();
    }
}

// Numbers from a pool between the board and a panel above them, shown, moved and hidden frame
// after frame as hits come, each shown one where the frames before passed over it or where
// they met it: every frame draws what a cold start with the same tree draws.
TEST_F(KeptDrawingTest, PooledNumbersDrawFrameAfterFrameAsAColdStartWould) {
    // Plays the same steps on a newly built tree each time. The two runs differ only in whether
    // the kept hits are reset before each frame.
    const auto play = [this](bool cold) {
        TearDown();
        SetUp();
        panels.clear();
        labels.clear();
        Build();
        // The pool covers the whole screen but has no graphic, so it gives no call. It stands
        // after the board and before the marker, and shown numbers must be drawn between the two.
        RectTransform* pool = Rect("Numbers", canvas->transform(), {1280, 720});
        Panel("Marker", canvas->transform(), {40, 40}, {0, 100});
        std::vector<RectTransform*> numbers;
        for (int i = 0; i < 4; ++i) {
            numbers.push_back(Hidden(
                Label("N" + std::to_string(i), pool, {160, 80}, {0, 0}, std::to_string(10 * i))
                    ->rectTransform()));
        }
        // The number is shown at its old place first and moved afterwards, both before the frame
        // is drawn.
        const auto show = [&](int i, Vector2 at) {
            Show(numbers[static_cast<std::size_t>(i)]);
            numbers[static_cast<std::size_t>(i)]->SetAnchoredPosition(at);
        };
        // The steps add up: a number stays shown where it is until a later step moves or hides it.
        // Numbers are drawn in the order they were made, so showing 0 and 3 while 2 is visible
        // adds one before it and one after it.
        const std::vector<std::function<void()>> steps = {
            [] {},
            [&] {
                show(2, {10, 20});
            },
            [&] {
                show(0, {-40, 0});
                show(3, {100, 100});
            },
            [&] {
                numbers[2]->SetAnchoredPosition({15, 40});
                Hidden(numbers[0]);
            },
            [&] {
                show(0, {0, 0});
                show(1, {-100, -50});
                Hidden(numbers[3]);
            },
            [&] {
                // Number 3 is hidden already at this point, so hiding it once more must change
                // nothing.
                for (RectTransform* n : numbers) Hidden(n);
            },
            [&] {
                show(3, {60, 0});
                show(2, {-60, 0});
            },
        };
        std::vector<std::vector<std::string>> frames;
        for (const auto& step : steps) {
            step();
            // The reset comes after the step's change and before the frame, so this run never
            // draws from what an earlier frame kept.
            if (cold) detail::CanvasHits::Reset();
            frames.push_back(Frame());
        }
        // The frames are plain text, so the first run's result stays usable after the second run
        // has torn down its tree.
        return frames;
    };
    const auto kept = play(false);
    const auto cold = play(true);
    ASSERT_EQ(kept.size(), cold.size());
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i], cold[i]) << "step " << i;
}

// An image whose sprite has a picture carries the picture's character, in an ink that reads on
// the sprite's palette colour (or the picture's own ink) and fades with the image; other
// images carry none. A table entry without a readable code is left out and said.
TEST_F(CanvasRenderingTest, ASpriteWithAPictureCarriesItsCharacterInAnInkThatReads) {
    // Must exist before the tables are loaded, as the error checked below is logged during
    // loading.
    LogCapture log;
    ASSERT_TRUE(Palette::LoadJson(R"({"entries": {"Sail": "#F2EBD3", "Cannon": "#4A4A52",
        "Empty": "#00000000", "Dim": "#8090A080", "Plain": "#806040"}})",
                                  "test"));
    // Loading succeeds although one entry is unreadable: only that entry is dropped. The codes are
    // hexadecimal and are read in upper or lower case.
    ASSERT_TRUE(Pictures::LoadJson(R"({"font": "icons.ttf", "pictures": {
        "Sail": {"icon": "sailing", "code": "E502"}, "Cannon": {"icon": "gps_fixed", "code": "e1b3"},
        "Empty": {"icon": "sailing", "code": "E502", "ink": "Dim"},
        "Broken": {"icon": "none", "code": "nope"}}})",
                                   "test"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken has no readable code"));
    EXPECT_EQ(Pictures::Find("Broken"), nullptr);
    EXPECT_EQ(Pictures::fontPath(), "icons.ttf");

    // The sprite's name is what links an image to its picture and its palette colour. The panels
    // are called "Slot..." so that their own names match no entry.
    auto sprite = [](const char* name) {
        auto s = std::make_shared<Sprite>();
        s->name = name;
        s->rect = {0, 0, 64, 64};
        return s;
    };
    const char* names[] = {"Sail", "Cannon", "Empty", "Plain"};
    for (int i = 0; i < 4; ++i) {
        Image* image = Panel(std::string("Slot") + names[i], canvas->transform(), {80, 80},
                             {-300.0f + 100.0f * static_cast<float>(i), 0})
                           ->GetComponent<Image>();
        image->SetSprite(sprite(names[i]));
        // Only the cannon is half transparent, so its ink can be compared with the fully opaque
        // one of the sail.
        if (i == 1) image->SetColor({1, 1, 1, 0.5f});
    }
    Step();
    std::map<std::string, DrawCall> byName;
    for (const DrawCall& c : Drawn()) byName[c.name] = c;
    // Checked before the lookups because indexing a map with a missing name would quietly add an
    // empty call.
    ASSERT_EQ(byName.size(), 4u);
    const DrawCall& sail = byName["SlotSail"];
    EXPECT_EQ(sail.icon, U'\uE502');
    EXPECT_LT(sail.ink.r, 0.3f) << "dark ink on a light sail";
    EXPECT_FLOAT_EQ(sail.ink.a, 1.0f);
    const DrawCall& cannon = byName["SlotCannon"];
    EXPECT_EQ(cannon.icon, U'\uE1B3');
    EXPECT_GT(cannon.ink.r, 0.8f) << "light ink on a dark cannon";
    EXPECT_FLOAT_EQ(cannon.ink.a, 0.5f) << "the ink fades with the image";
    const DrawCall& empty = byName["SlotEmpty"];
    EXPECT_EQ(empty.icon, U'\uE502');
    // The ink names the palette entry "Dim", #8090A080, whose blue is hex A0 = 160 and whose alpha
    // is hex 80 = 128.
    EXPECT_NEAR(empty.ink.b, 160.0f / 255.0f, 0.01f) << "the picture's own ink";
    EXPECT_NEAR(empty.ink.a, 128.0f / 255.0f, 0.01f);
    EXPECT_EQ(byName["SlotPlain"].icon, 0u);
}

TEST_F(CanvasRenderingTest, AnImageWithAWaveMaterialDrawsAsWavesFromItsProperties) {
    auto waves = std::make_shared<Material>(ScreenEffectShaders::kWaves);
    waves->SetColor("_Color", {0.1f, 0.2f, 0.3f, 1.0f});
    // The intensity expected below is the largest of the first three numbers, 0.6, while the
    // second one is also looked up on its own as the wave's y.
    waves->SetVector("_wave_Settings", {0.15f, 0.3f, 0.6f, 0.0f});
    waves->SetFloat("_scale", 0.2f);
    waves->SetFloat("_timeSpeed", 15.0f);
    Image* sea = Panel("Sea", canvas->transform(), {400, 200}, {0, 0})->GetComponent<Image>();
    // White with half alpha: the material's colour comes through unchanged, and only its alpha is
    // halved, from 1.0 to 0.5.
    sea->SetColor({1, 1, 1, 0.5f});
    sea->SetMaterial(waves);
    Image* plain = Panel("Plain", canvas->transform(), {50, 50}, {0, 0})->GetComponent<Image>();
    plain->SetMaterial(std::make_shared<Material>("Treasure/Card"));
    Step();
    const std::vector<DrawCall> calls = Drawn();
    ASSERT_EQ(Names(calls), (std::vector<std::string>{"Sea", "Plain"}));
    const DrawCall& drawn = calls[0];
    EXPECT_EQ(drawn.effect, ScreenEffect::Waves);
    EXPECT_FLOAT_EQ(drawn.effectIntensity, 0.6f) << "the strongest channel";
    EXPECT_FLOAT_EQ(drawn.wave.y, 0.3f);
    EXPECT_FLOAT_EQ(drawn.waveScale, 0.2f);
    EXPECT_FLOAT_EQ(drawn.waveSpeed, 15.0f);
    EXPECT_FLOAT_EQ(drawn.color.b, 0.3f) << "over the material's background";
    EXPECT_FLOAT_EQ(drawn.color.a, 0.5f) << "faded with the image";
    EXPECT_FLOAT_EQ(drawn.rect.width, 400.0f);
    EXPECT_EQ(calls[1].effect, ScreenEffect::None) << "any other material draws plainly";

    // A weaker setting is drawn the next frame; the time runs on.
    const float time = drawn.effectTime;
    // Set on the material that the image shares, without telling the image, so the next frame must
    // read the material's values again.
    waves->SetVector("_wave_Settings", {0, 0, 0, 0});
    Step();
    EXPECT_FLOAT_EQ(Drawn()[0].effectIntensity, 0.0f);
    EXPECT_GT(Drawn()[0].effectTime, time);
}

TEST_F(CanvasRenderingTest, AMeshGraphicHandsItsTrianglesPlacedOnTheScreen) {
    RectTransform* rt = Rect("Wedge", canvas->transform(), {100, 100}, {100, 0});
    auto* wedge = rt->gameObject()->AddComponent<Wedge>();
    // The tint must travel in the call's colour and not in the vertices: the red stays 1 in the
    // mesh while the call's alpha is 0.5.
    wedge->SetColor({1, 1, 1, 0.5f});
    Step();
    std::vector<DrawCall> calls = Drawn();
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_TRUE(calls[0].mesh);
    ASSERT_EQ(calls[0].mesh->triangles().size(), 3u);
    // The mesh keeps its own local corners and the matrix places them on the screen: (-50, -50)
    // becomes (690, 310).
    const Vector3 corner = calls[0].localToWorld.MultiplyPoint3x4(calls[0].mesh->vertices()[0]);
    EXPECT_FLOAT_EQ(corner.x, 640.0f + 100.0f - 50.0f) << "placed as its rectangle";
    EXPECT_FLOAT_EQ(corner.y, 360.0f - 50.0f);
    EXPECT_FLOAT_EQ(calls[0].mesh->colors()[0].r, 1.0f);
    EXPECT_FLOAT_EQ(calls[0].color.a, 0.5f);

    // Without triangles nothing is drawn, not even its rectangle; the next call is plain.
    wedge->empty = true;
    // A plain image drawn after the wedge in the same frame, to show whether a mesh is left behind
    // in the call that follows.
    Panel("After", canvas->transform(), {10, 10}, {0, 0});
    Step();
    calls = Drawn();
    ASSERT_EQ(Names(calls), std::vector<std::string>{"After"});
    EXPECT_FALSE(calls[0].mesh) << "what one graphic leaves in the call is set back";
}

}  // namespace
}  // namespace engine::canvas_rendering_test
