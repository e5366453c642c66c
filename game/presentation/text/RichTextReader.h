#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/serial/Fields.h"
#include "game/foundation/core/CloneBaseObject.h"

namespace Quorvale::UI {

// Finds the tag pairs of a rich text: for every start tag that has a matching end tag, one
// element with the positions of both tags. Any tag name is accepted; names match without
// case, and an end tag closes the earliest still-open element of its name. Positions count
// characters (code points), the unit the dialogue box reveals in.
class RichTextReader {
public:
    enum class State { None = 0, AddName = 1, AddValue = 2 };

    // One tag: its name and value (blanks inside the tag are dropped) and the positions of
    // its "<" and ">".
    struct TextInfo : Tools::Cloneable<TextInfo> {
        std::string Name;
        std::string Value;
        int StartIndex = 0;
        int EndIndex = 0;

        int Lengte() const { return EndIndex - StartIndex; }
        bool InRange(int value) const { return StartIndex <= value && value <= EndIndex; }

        SALTREIGN_RECORD("Quorvale.UI.RichTextReader+TextInfo", Name, Value, StartIndex, EndIndex)
    };

    // A start tag and its end tag (none while unmatched).
    struct Element : Tools::Cloneable<Element> {
        std::shared_ptr<TextInfo> Start;
        std::shared_ptr<TextInfo> End;

        std::string StartElementName() const;
        // Rebuilt from the start tag's name, so its case follows the start tag.
        std::string EndElementName() const;
        // From the start tag's "<" to the end tag's ">".
        bool InRange(int value) const;

        SALTREIGN_RECORD("Quorvale.UI.RichTextReader+Element", Start, End)
    };

    RichTextReader() = default;
    explicit RichTextReader(std::string text) : _text(std::move(text)) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    // The matched elements in the order of their start tags. The same list is refilled by
    // every call.
    std::vector<std::shared_ptr<Element>>& GetElements();

    // Deep copies of `list` with every tag position moved by `offset`; `list` is unchanged.
    static std::vector<std::shared_ptr<Element>> ElementsOffset(
        int offset, const std::vector<std::shared_ptr<Element>>& list);

private:
    void Reset();
    void AddElement();

    std::string _text;
    State _currentState = State::None;
    std::vector<std::shared_ptr<Element>> elements;
    std::shared_ptr<TextInfo> _currentTextInfo;
    bool _isEnd = false;
    bool _waitForClose = false;
};

}  // namespace Quorvale::UI

SALTREIGN_ENUM(Quorvale::UI::RichTextReader::State, "Quorvale.UI.RichTextReader+State",
               {Quorvale::UI::RichTextReader::State::None, "None"},
               {Quorvale::UI::RichTextReader::State::AddName, "AddName"},
               {Quorvale::UI::RichTextReader::State::AddValue, "AddValue"})
