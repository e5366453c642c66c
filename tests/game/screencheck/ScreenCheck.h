#pragma once

// What the screen check looks for on the screen as it is laid out now: the measures of a
// screen a person would read, each a finding with the path of the object it concerns.
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace screencheck {

// One thing wrong on a screen. `kind` and `path` name it (with the screen, the key an accepted
// finding is listed by); `detail` says what a person would see there, at which size.
struct Finding {
    std::string kind;
    std::string path;
    std::string detail;
};

// The object's place: its scene, then the names from the root down ("Hub/HubCanvas/Hub/SetSail").
std::string PathOf(const engine::GameObject& go);

// The checks over what is shown. Each looks at every active object of the loaded scenes;
// the colour and key checks report what was asked for since the previous look (the palette and
// the localisation keep those lists for the whole run).
class ScreenCheck {
public:
    // Every check below, in turn. Each is one function over the shown objects; a new check is
    // one more in the list.
    std::vector<Finding> Look();

    // A colour name the palette lacks (drawn in the missing colour).
    std::vector<Finding> Colours();
    // A shown sprite whose name has no picture in the picture table (drawn as a bare shape), or
    // whose picture's character the icon font lacks.
    static std::vector<Finding> Pictures();
    // A localisation key with no text (shown raw), and a label given a text that shows none.
    std::vector<Finding> Texts();
    // A text wider or taller than its box at the size it is drawn.
    static std::vector<Finding> Fits();
    // A control that takes presses, covered at its centre by another canvas or a later
    // sibling, or lying partly off the screen.
    static std::vector<Finding> Controls();
    // Two shown rows or cards of one list or one template over each other.
    static std::vector<Finding> Overlaps();
    // A shown row or card of a scroll view drawn past its view's sides, along the way it
    // scrolls (over whatever stands beside the view).
    static std::vector<Finding> Spills();

private:
    std::size_t coloursSeen_ = 0;
    std::size_t keysSeen_ = 0;
};

}  // namespace screencheck
