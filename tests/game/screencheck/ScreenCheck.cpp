/*
 * Examines the loaded scene for what a player would see as broken at the current screen size, and
 * returns findings made of a kind, a place and a sentence. Look() runs seven passes and joins
 * their results. The passes find objects by type, leave out what is hidden or does not apply, and
 * mostly measure rectangles in screen pixels through the helpers at the top. Two cursors,
 * coloursSeen_ and keysSeen_, live on between calls, so a missing colour or key is reported once,
 * while other findings come back on each call for as long as they hold.
 */
#include "tests/game/screencheck/ScreenCheck.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/Scene.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/i18n/Localize.h"
#include "engine/render/Palette.h"
#include "engine/render/Pictures.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClippingArea.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"

namespace screencheck {

namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;

std::string Size() {
    return std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height());
}

// Rounds for the messages only; the checks compare unrounded floats. An edge at 1921.3 is printed
// as 1921. snprintf cuts a longer result at the buffer's end instead of writing past it.
std::string Pixels(const Rect& r) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.0f,%.0f)-(%.0f,%.0f)", r.xMin(), r.yMin(), r.xMax(),
                  r.yMax());
    return buffer;
}

// In screen pixels (origin bottom left): a root overlay or camera canvas's world space is the
// screen.
Rect ScreenRect(const RectTransform& rect) {
    // Corners 0 and 2 are taken as diagonal opposites. Sorting each axis with min and max keeps
    // the width and height from going negative when the rectangle is mirrored by a negative scale.
    const auto c = rect.GetWorldCorners();
    return Rect::MinMaxRect(std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y),
                            std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y));
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not meet give zero size, never a negative one: for x ranges 0 to 10 and
    // 20 to 30, x0 is 20 and x1 is 10, so the result runs from 20 to 20. Callers rely on this when
    // they compare the width and height with a small threshold.
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

bool OnScreenCanvas(const GameObject& go) {
    // Corners on a world-space canvas are not in pixels, so comparing them with the screen would
    // mean nothing. An object under no canvas is refused as well.
    const auto* canvas = go.GetComponentInParent<engine::Canvas>();
    return canvas && canvas->rootCanvas() &&
           canvas->rootCanvas()->renderMode() != engine::RenderMode::WorldSpace;
}

// Whether `go` is `ancestor` or lies below it.
bool Below(const GameObject* go, const GameObject* ancestor) {
    // A null `go` skips the loop and gives false, which lets callers pass a raycast hit's object
    // unchecked. `ancestor` is dereferenced and must not be null.
    for (const engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        if (t == ancestor->transform()) return true;
    }
    return false;
}

// What is left of the rectangle inside the clipping areas above it (a scrolled list's rows).
Rect Clipped(const GameObject& go, Rect r) {
    // The walk starts at the parent, so an area on the object itself does not cut it. Nested areas
    // cut one after another, leaving the part common to them all; an object scrolled fully out of
    // view ends with zero width or height.
    for (const engine::Transform* t = go.transform()->parent(); t; t = t->parent()) {
        for (const auto* area : t->gameObject()->GetComponents<engine::ClippingArea>()) {
            if (!area->Clips()) continue;
            if (const auto* rt = t->gameObject()->GetComponent<RectTransform>())
                r = Intersect(r, ScreenRect(*rt));
        }
    }
    return r;
}

// A graphic shown to the eye: drawn, with colour (a text with no words shows nothing).
bool Shows(const engine::Graphic& g) {
    // An alpha of 0.01 or less counts as invisible, so a fully faded graphic is not taken for
    // something on the screen.
    if (!g.isActiveAndEnabled() || g.drawColor().a <= 0.01f) return false;
    const auto* text = dynamic_cast<const engine::Text*>(&g);
    return !text || !text->visibleText().empty();
}

// Shown to the eye: some graphic of it or below it shows.
template <class G = engine::Graphic>
bool Drawn(const GameObject& go) {
    // G narrows what counts: Drawn<engine::Image> ignores an object that shows only words, which
    // is how Overlaps() tells a card from a floating text.
    for (const G* g : go.GetComponentsInChildren<G>()) {
        if (Shows(*g)) return true;
    }
    return false;
}

// A face with a picture on it: some image of it or below it shows a sprite.
bool Pictured(const GameObject& go) {
    // Asks only for an active image with a sprite and does not look at its colour. A plain
    // coloured face without a sprite is no picture here, though Drawn() accepts it.
    for (const engine::Image* image : go.GetComponentsInChildren<engine::Image>()) {
        if (image->isActiveAndEnabled() && image->sprite()) return true;
    }
    return false;
}

// The words of a text, split at white space.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    // Extraction skips runs of white space, so no empty word comes out, and a blank text gives an
    // empty list.
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// Why the text does not fit its box at the size it is drawn ("" when it does).
std::string Misfit(const engine::Text& text) {
    const engine::Vector2 box = text.rectTransform()->rect().size();
    // An empty result means "fits", so a box without area, or a font size of zero just below,
    // yields no finding.
    if (box.x <= 0.0f || box.y <= 0.0f) return {};
    engine::TextGenerationSettings st = text.GetGenerationSettings(box);
    // Best fit may have drawn the text at another size than the one in its settings. The size
    // really used is pinned here and best fit is switched off, so that the measuring below cannot
    // shrink the text again and hide a misfit.
    st.fontSize = text.generation(box).fontSizeUsed;
    if (st.fontSize <= 0) return {};
    st.resizeTextForBestFit = false;
    // With truncation left on, lines past the box would be dropped from the layout and its height
    // would look fine. Overflow keeps them, so the height test sees the whole text.
    st.verticalOverflow = engine::VerticalWrapMode::Overflow;
    // Up to half a pixel too wide still fits. In a box 100 wide, 100.4 passes and 100.6 is
    // reported, though the message cuts both numbers to 100.
    constexpr float kSlack = 0.5f;
    // A truncating text loses every line past its box (as the layout cuts them); one that
    // overflows spills, which the last line's descenders may do a little.
    const float heightSlack = text.verticalOverflow() == engine::VerticalWrapMode::Truncate
                                  ? 0.001f
                                  : 0.25f * static_cast<float>(st.fontSize);
    // The words come from the visible text, so markup is switched off for them and an angle
    // bracket is measured as a character.
    engine::TextGenerationSettings word = st;
    word.richText = false;
    // Wrapping at spaces cannot help a word wider than the box, so this is tested under either
    // wrap mode, and before the lines, to name the word at fault.
    for (const std::string& w : Words(text.visibleText())) {
        const float width = engine::TextGenerator::GetPreferredWidth(w, word);
        if (width > box.x + kSlack) {
            return "the word \"" + w + "\" is " + std::to_string(static_cast<int>(width)) +
                   " wide in a box " + std::to_string(static_cast<int>(box.x)) + " wide at size " +
                   std::to_string(st.fontSize);
        }
    }
    const engine::TextGeneration laid = engine::TextGenerator::Populate(text.text(), st);
    if (st.horizontalOverflow == engine::HorizontalWrapMode::Overflow &&
        laid.width > box.x + kSlack)
        return "a line " + std::to_string(static_cast<int>(laid.width)) + " wide in a box " +
               std::to_string(static_cast<int>(box.x)) + " wide at size " +
               std::to_string(st.fontSize);
    // One line may stand taller than its box (it is always drawn); more lines must fit.
    if (laid.lines.size() > 1 && laid.height > box.y + heightSlack)
        return std::to_string(laid.lines.size()) + " lines " +
               std::to_string(static_cast<int>(laid.height)) + " tall in a box " +
               std::to_string(static_cast<int>(box.y)) + " tall at size " +
               std::to_string(st.fontSize);
    return {};
}

// Whether `go` lies on a drawn page over the whole screen (the 16:9 middle of a wider one),
// which covers what is behind it on purpose.
bool OnFullScreenPage(const GameObject& go, const Rect& screen) {
    const float w = screen.width, h = screen.height;
    for (const engine::Transform* t = go.transform(); t; t = t->parent()) {
        const auto* rt = t->gameObject()->GetComponent<RectTransform>();
        const auto* face = t->gameObject()->GetComponent<engine::Graphic>();
        // The alpha limit is higher than in Shows(): a full-screen graphic at alpha 0.03 is drawn,
        // but is too faint to count as a page that hides what is behind it.
        if (!rt || !face || !face->isActiveAndEnabled() || face->drawColor().a <= 0.05f) continue;
        // Only the part on the screen counts. At 2560x1080 the 16:9 middle is 1920 wide, so a page
        // needs at least 1728 by 972. At 1024x768 the screen is narrower than 16:9, so min() picks
        // its own width and 921.6 is enough.
        const Rect c = Intersect(ScreenRect(*rt), screen);
        if (c.width >= 0.9f * std::min(w, h * 16.0f / 9.0f) && c.height >= 0.9f * h) return true;
    }
    return false;
}

// A control a player presses: an enabled click handler that is interactable.
bool Pressable(const engine::Behaviour& b) {
    if (!b.isActiveAndEnabled() || !dynamic_cast<const engine::IPointerClickHandler*>(&b))
        return false;
    // A Selectable answers for itself and ends the test here. A UIButton must pass its own check
    // and then the canvas groups; other click handlers are asked about the groups alone.
    if (const auto* s = dynamic_cast<const engine::Selectable*>(&b)) return s->IsInteractable();
    if (const auto* u = dynamic_cast<const Quorvale::UI::UIButton*>(&b)) {
        if (!u->Interactable()) return false;
    }
    return engine::CanvasGroup::AllowsInteraction(b.gameObject());
}

// Made from one template: the name without its clone ending.
std::string TemplateName(const std::string& name) {
    // "Card(Clone)" gives "Card", and "Card" gives "", so callers read an empty result as "not a
    // clone".
    const auto at = name.find("(Clone)");
    return at == std::string::npos ? std::string() : name.substr(0, at);
}

}  // namespace

std::string PathOf(const GameObject& go) {
    std::vector<std::string> names;
    for (const engine::Transform* t = go.transform(); t; t = t->parent())
        names.push_back(t->gameObject()->name());
    std::string path = go.scene().name() + ":";
    // The names were gathered from the object up to its root, so they are read backwards: "Scene:
    // Root/Panel/Button". Siblings with the same name share one path.
    for (auto it = names.rbegin(); it != names.rend(); ++it)
        path += (it == names.rbegin() ? " " : "/") + *it;
    return path;
}

std::vector<Finding> ScreenCheck::Look() {
    std::vector<Finding> out = Colours();
    // The braced list is evaluated from left to right and complete before the first result is
    // appended, so findings come out grouped by pass in this order.
    for (auto part : {Pictures(), Texts(), Fits(), Controls(), Overlaps(), Spills()})
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

std::vector<Finding> ScreenCheck::Colours() {
    std::vector<Finding> out;
    // The cursor only moves forward, which relies on new names being added at the end of the list.
    // A name put in before the cursor would never be reported.
    const auto& missing = engine::Palette::Missing();
    for (; coloursSeen_ < missing.size(); ++coloursSeen_) {
        const std::string& name = missing[coloursSeen_];
        std::string where;
        for (GameObject* go : engine::Object::FindObjectsOfType<GameObject>()) {
            const auto* image = go->GetComponent<engine::Image>();
            // The missing name may belong to an object or to an image's sprite, so both are
            // compared. The first match gives the place; without one, the finding is still made
            // but names no place.
            if (go->name() == name || (image && image->sprite() && image->sprite()->name == name)) {
                where = PathOf(*go);
                break;
            }
        }
        out.push_back({"colour", name,
                       "no palette colour for \"" + name + "\"" +
                           (where.empty() ? std::string() : ", drawn by " + where)});
    }
    return out;
}

std::vector<Finding> ScreenCheck::Pictures() {
    std::vector<Finding> out;
    // The names whose character the font lacks (nothing is known of them without the font).
    std::vector<std::string> lacking;
    engine::Pictures::FontLacks(lacking);
    for (const engine::Image* image : engine::Object::FindObjectsOfType<engine::Image>()) {
        if (!image->isActiveAndEnabled() || !image->sprite() || image->drawColor().a <= 0.01f)
            continue;
        const std::string& name = image->sprite()->name;
        // A sprite without a picture is not looked up in the font list too, so an image gets one
        // finding at most. The same sprite on three images gives three findings, one for each
        // place.
        if (!engine::Pictures::Find(name)) {
            out.push_back({"picture", PathOf(*image->gameObject()),
                           "the sprite \"" + name + "\" has no picture and shows a bare shape"});
        } else if (std::find(lacking.begin(), lacking.end(), name) != lacking.end()) {
            out.push_back({"picture", PathOf(*image->gameObject()),
                           "the icon font has no character for the sprite \"" + name + "\""});
        }
    }
    return out;
}

std::vector<Finding> ScreenCheck::Texts() {
    std::vector<Finding> out;
    const auto& keys = engine::LocalizationManager::MissingKeys();
    const auto texts = engine::Object::FindObjectsOfType<engine::Text>();
    // Works like the cursor in Colours() and needs the same append-only list.
    for (; keysSeen_ < keys.size(); ++keysSeen_) {
        const std::string& key = keys[keysSeen_];
        std::string where;
        for (const engine::Text* t : texts) {
            // The key is looked for anywhere inside the raw text, so a label that puts other words
            // around it is still found.
            if (t->text().find(key) != std::string::npos) {
                where = PathOf(*t->gameObject());
                break;
            }
        }
        out.push_back({"key", key,
                       "no text for the key \"" + key + "\"" +
                           (where.empty() ? std::string() : ", shown raw by " + where)});
    }
    for (const engine::Text* t : texts) {
        // An empty text alone is no fault, since it may be filled later. It becomes a finding only
        // when an active Localize beside it has a term, which means words were due.
        if (!t->isActiveAndEnabled() || !t->text().empty()) continue;
        const auto* localize = t->gameObject()->GetComponent<engine::Localize>();
        if (localize && localize->isActiveAndEnabled() && !localize->Term().empty()) {
            out.push_back({"empty", PathOf(*t->gameObject()),
                           "the label of \"" + localize->Term() + "\" shows nothing"});
        }
    }
    for (const auto* b : engine::Object::FindObjectsOfType<Quorvale::UI::UIButton>()) {
        // A button without a label, or with its label switched off, is left alone, and so is one
        // that draws nothing. What is reported is a visible face whose active label is empty and
        // which has no sprite either.
        const engine::Text* label = b->Text();
        if (b->isActiveAndEnabled() && label && label->isActiveAndEnabled() &&
            label->visibleText().empty() && Drawn(*b->gameObject()) && !Pictured(*b->gameObject()))
            out.push_back(
                {"empty", PathOf(*b->gameObject()), "a button with neither a label nor a picture"});
    }
    return out;
}

std::vector<Finding> ScreenCheck::Fits() {
    std::vector<Finding> out;
    // World-space canvases are not left out here: Misfit() compares a text with its box in the
    // rectangle's own units, so screen pixels play no part.
    for (const engine::Text* t : engine::Object::FindObjectsOfType<engine::Text>()) {
        if (!t->isActiveAndEnabled() || t->text().empty() || t->drawColor().a <= 0.01f) continue;
        const std::string why = Misfit(*t);
        if (!why.empty())
            out.push_back({"fit", PathOf(*t->gameObject()),
                           "\"" + t->visibleText() + "\" does not fit at " + Size() + ": " + why});
    }
    return out;
}

std::vector<Finding> ScreenCheck::Controls() {
    std::vector<Finding> out;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const Rect screen = Rect::MinMaxRect(0.0f, 0.0f, w, h);
    // The open pages, the front one first: a page covers what lies behind it on purpose.
    std::vector<const GameObject*> pages;
    for (const auto* m : engine::Object::FindObjectsOfType<Quorvale::UI::MenuManager>()) {
        for (const auto& menu : m->History())
            if (const GameObject* root = menu ? menu->MenuRect.Get() : nullptr)
                pages.push_back(root);
    }
    // A smaller index is nearer the front. With pages {Dialog, Shop}, an object in Dialog gives 0,
    // one in Shop gives 1 and one on neither gives 2.
    auto pageOf = [&pages](const GameObject* go) {
        std::size_t i = 0;
        while (i < pages.size() && !Below(go, pages[i])) ++i;
        return i;  // pages.size(): on no open page, behind them all
    };
    for (const engine::Behaviour* b : engine::Object::FindObjectsOfType<engine::Behaviour>()) {
        if (!Pressable(*b)) continue;
        GameObject* go = b->gameObject();
        const auto* rt = go->GetComponent<RectTransform>();
        if (!rt || !OnScreenCanvas(*go)) continue;
        const Rect r = ScreenRect(*rt);
        // The clipped part is what gets judged, so a list row that reaches past the screen inside
        // a smaller scrolled view is not called off the screen.
        const Rect seen = Clipped(*go, r);
        if (seen.width <= 0.5f || seen.height <= 0.5f) continue;  // scrolled out of its view
        constexpr float kSlack = 1.0f;
        const bool inside = seen.xMin() >= -kSlack && seen.yMin() >= -kSlack &&
                            seen.xMax() <= w + kSlack && seen.yMax() <= h + kSlack;
        // Only a control that straddles the edge is reported. On a screen 1920 wide, one from 1900
        // to 1950 is a finding, while one from 2000 to 2050 lies wholly outside and is passed
        // over.
        if (!inside && Intersect(seen, screen).width > 0.0f &&
            Intersect(seen, screen).height > 0.0f) {
            out.push_back({"offscreen", PathOf(*go),
                           "lies partly off the screen at " + Size() + ": " + Pixels(seen)});
        }
        // Taken from the visible part, not the whole rectangle, so a row half scrolled away is
        // pressed where the player can still see it.
        const engine::Vector2 centre = seen.center();
        if (!screen.Contains(centre)) continue;
        const auto hits = engine::EventSystem::RaycastAll(centre);
        const bool catches = std::any_of(hits.begin(), hits.end(), [go](const auto& hit) {
            return Below(hit.gameObject.Get(), go);
        });
        // The hits are read as front first. A control absent from them cannot be pressed at this
        // point for some other reason than cover, so it is skipped. The order of the two tests
        // matters: `catches` proves the list is not empty before front() is used. A hit on the
        // control's own child counts as reaching it.
        if (!catches || Below(hits.front().gameObject.Get(), go)) continue;
        const GameObject* top = hits.front().gameObject.Get();
        if (!top) continue;
        // A page nearer the front may cover the control: for a control in Shop (1) under something
        // in Dialog (0), 0 < 1 skips it. Two objects on the same page have equal indices and go on
        // to be reported.
        if (pageOf(top) < pageOf(go)) continue;
        if (OnFullScreenPage(*top, screen)) continue;
        out.push_back({"covered", PathOf(*go) + " under " + PathOf(*top),
                       "at " + Size() + " a press at the centre of " + Pixels(seen) + " reaches " +
                           PathOf(*top)});
    }
    return out;
}

std::vector<Finding> ScreenCheck::Overlaps() {
    std::vector<Finding> out;
    std::vector<const engine::Transform*> lists;
    for (const auto* g : engine::Object::FindObjectsOfType<engine::LayoutGroup>())
        if (g->isActiveAndEnabled()) lists.push_back(g->transform());
    for (const auto* s : engine::Object::FindObjectsOfType<engine::ScrollRect>())
        if (s->isActiveAndEnabled() && s->content()) lists.push_back(s->content()->transform());
    // Parents of cards made from one template.
    for (const auto* t : engine::Object::FindObjectsOfType<engine::Transform>()) {
        // Pushes the parent once for each clone below it, so a list of twenty cards is entered
        // twenty times until the duplicates are removed.
        if (!TemplateName(t->gameObject()->name()).empty() && t->parent())
            lists.push_back(t->parent());
    }
    // unique() drops only neighbouring duplicates, so the sort must come first. It orders by
    // address, so the order of the findings may differ from run to run.
    std::sort(lists.begin(), lists.end());
    lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
    for (const engine::Transform* list : lists) {
        if (!list->gameObject()->activeInHierarchy() || !OnScreenCanvas(*list->gameObject()))
            continue;
        // With one of these on the object itself, each drawn child that takes part in the layout
        // is a row. Otherwise children may be placed freely, and only clones with a visible image
        // are compared, and only with clones of the same template.
        const bool laidOut = list->gameObject()->GetComponent<engine::LayoutGroup>() ||
                             list->gameObject()->GetComponent<engine::ScrollRect>();
        struct Row {
            const GameObject* go;
            Rect rect;
        };
        // Holds just the children that pass the filters, so the row numbers in a message count
        // these and may differ from the child indices.
        std::vector<Row> rows;
        for (int i = 0; i < list->childCount(); ++i) {
            const GameObject* child = list->GetChild(i)->gameObject();
            const auto* rt = child->GetComponent<RectTransform>();
            if (!child->activeInHierarchy() || !rt || !Drawn(*child)) continue;
            // A child that opts out of the layout, such as a backdrop, may lie over its siblings
            // on purpose.
            if (const auto* e = child->GetComponent<engine::LayoutElement>();
                e && e->ignoreLayout())
                continue;
            // A card has a face; a floating text made from a template is no card.
            const bool card = !TemplateName(child->name()).empty() && Drawn<engine::Image>(*child);
            if (!laidOut && !card) continue;
            // Clipping first drops rows scrolled out of view, and an overlap hidden by the
            // clipping area is not counted.
            const Rect r = Clipped(*child, ScreenRect(*rt));
            if (r.width > 0.5f && r.height > 0.5f) rows.push_back({child, r});
        }
        // Clones share their names, so many overlapping pairs in one list come down to the same
        // path. Only the first such pair is reported, which keeps one bad spacing from giving
        // dozens of findings.
        std::map<std::string, bool> reported;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (std::size_t j = i + 1; j < rows.size(); ++j) {
                if (!laidOut &&
                    TemplateName(rows[i].go->name()) != TemplateName(rows[j].go->name()))
                    continue;
                const Rect both = Intersect(rows[i].rect, rows[j].rect);
                // The shared part must be over one pixel both ways. Rows spanning 0 to 100 and
                // 99.5 to 200 share half a pixel and pass as touching.
                if (both.width <= 1.0f || both.height <= 1.0f) continue;
                const std::string path = PathOf(*list->gameObject()) + ": " + rows[i].go->name() +
                                         " and " + rows[j].go->name();
                if (reported[path]) continue;
                reported[path] = true;
                out.push_back({"overlap", path,
                               "rows " + std::to_string(i) + " " + Pixels(rows[i].rect) + " and " +
                                   std::to_string(j) + " " + Pixels(rows[j].rect) + " overlap at " +
                                   Size()});
            }
        }
    }
    return out;
}

std::vector<Finding> ScreenCheck::Spills() {
    std::vector<Finding> out;
    for (const auto* scroll : engine::Object::FindObjectsOfType<engine::ScrollRect>()) {
        if (!scroll->isActiveAndEnabled() || !scroll->content() ||
            !OnScreenCanvas(*scroll->gameObject()))
            continue;
        const RectTransform* view = scroll->viewport();
        // Without a viewport of its own, the scroll rect's own rectangle serves as the view.
        if (!view) view = scroll->gameObject()->GetComponent<RectTransform>();
        if (!view) continue;
        const Rect bounds = ScreenRect(*view);
        // Tests only the directions the list scrolls in, with one pixel of slack. For a vertical
        // list with a view from y 100 to 500, a graphic reaching down to 40 is past it, while one
        // too wide sideways is not.
        const auto past = [&](const Rect& r) {
            return (scroll->horizontal() &&
                    (r.xMin() < bounds.xMin() - 1.0f || r.xMax() > bounds.xMax() + 1.0f)) ||
                   (scroll->vertical() &&
                    (r.yMin() < bounds.yMin() - 1.0f || r.yMax() > bounds.yMax() + 1.0f));
        };
        // What a row shows is its graphics, which may stand outside the row's own rectangle.
        std::string spilt;
        for (const auto* g : scroll->content()->GetComponentsInChildren<engine::Graphic>()) {
            if (!Shows(*g)) continue;
            const auto* rt = g->gameObject()->GetComponent<RectTransform>();
            if (!rt) continue;
            // A clipping area on the view cuts the graphic to the view's bounds, so past() cannot
            // hold for it. A spill therefore shows up where nothing clips the content, or where
            // the clipping area is larger than the view.
            const Rect r = Clipped(*g->gameObject(), ScreenRect(*rt));
            if (r.width <= 0.5f || r.height <= 0.5f || !past(r)) continue;
            spilt = PathOf(*g->gameObject()) + " drawn at " + Pixels(r);
            break;  // one graphic tells it
        }
        if (spilt.empty()) continue;
        out.push_back({"spills", PathOf(*scroll->gameObject()),
                       spilt + ", past the view " + Pixels(bounds) + " at " + Size()});
    }
    return out;
}

}  // namespace screencheck
