/*
 * Scans rich text one code point at a time with a small state machine and pairs start tags with
 * end tags. GetElements drives the scan: characters fill the tag in _currentTextInfo, and
 * AddElement files the finished tag either as a new element or as the end of an open one. Elements
 * and the tag in progress share TextInfo objects through shared pointers, so a filed tag must be
 * replaced before the next one is read.
 */
#include "game/presentation/text/RichTextReader.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/RichText.h"
#include "game/presentation/text/CodePoints.h"

namespace Quorvale::UI {

namespace {

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    // The size test must come first: std::equal reads as many characters from b as a holds.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string RichTextReader::Element::StartElementName() const {
    // For name "color" and value "red" this gives "<color=red>"; without a value the "=" is left
    // out too.
    if (!Start) return "<>";
    std::string name = "<" + Start->Name;
    if (!Start->Value.empty()) name += "=" + Start->Value;
    return name + ">";
}

std::string RichTextReader::Element::EndElementName() const {
    return "</" + (Start ? Start->Name : std::string()) + ">";
}

bool RichTextReader::Element::InRange(int value) const {
    // For "<b>hi</b>" the tags span 0 to 2 and 5 to 8, so positions 0 through 8 are in range. An
    // element missing either tag contains nothing.
    return Start && End && Start->StartIndex <= value && value <= End->EndIndex;
}

void RichTextReader::Reset() {
    if (!_currentTextInfo) _currentTextInfo = std::make_shared<TextInfo>();
    _currentTextInfo->Name.clear();
    _currentTextInfo->Value.clear();
    _currentTextInfo->StartIndex = 0;
    _currentTextInfo->EndIndex = 0;
    _isEnd = false;
    _waitForClose = false;
    _currentState = State::None;
}

void RichTextReader::AddElement() {
    if (_isEnd) {
        for (const auto& element : elements) {
            // The list is in start tag order, so stopping at the first open match closes the
            // earliest one. An end tag that matches nothing is dropped.
            if (!element->End && EqualsIgnoreCase(element->Start->Name, _currentTextInfo->Name)) {
                element->End = _currentTextInfo;
                break;
            }
        }
    } else {
        auto element = std::make_shared<Element>();
        element->Start = _currentTextInfo;
        elements.push_back(std::move(element));
    }
    // The element just filed still points at the old TextInfo. Reset clears the current one in
    // place, so without a fresh object it would wipe the stored name and positions.
    _currentTextInfo = std::make_shared<TextInfo>();
    Reset();
}

std::vector<std::shared_ptr<RichTextReader::Element>>& RichTextReader::GetElements() {
    // Clears whatever an unfinished tag left behind in the last scan, and on first use creates the
    // TextInfo that the states write into.
    Reset();
    elements.clear();
    const std::u32string text = engine::RichText::Decode(_text);
    for (int i = 0; i < static_cast<int>(text.size()); ++i) {
        const char32_t c = text[static_cast<std::size_t>(i)];
        switch (_currentState) {
            case State::None:
                if (c == U'<') {
                    _currentTextInfo->StartIndex = i;
                    _currentState = State::AddName;
                }
                break;
            case State::AddName:
                if (CodePoints::IsBlank(c)) break;
                if (c == U'/') {
                    _isEnd = true;
                } else if (c == U'=') {
                    _currentState = State::AddValue;
                } else if (c == U'>') {
                    // _waitForClose is set once a name character has been read, so "<>" and "</>"
                    // are discarded here.
                    if (_waitForClose) {
                        _currentTextInfo->EndIndex = i;
                        AddElement();
                    } else {
                        Reset();
                    }
                } else if (c == U'<') {
                    Reset();
                } else {
                    _currentTextInfo->Name += engine::RichText::Encode(c);
                    _waitForClose = true;
                }
                break;
            case State::AddValue:
                if (CodePoints::IsBlank(c)) break;
                if (c == U'>') {
                    _currentTextInfo->EndIndex = i;
                    AddElement();
                } else {
                    _currentTextInfo->Value += engine::RichText::Encode(c);
                }
                break;
        }
    }
    // This has to wait until the whole text is read, since an end tag can come at any later point.
    std::erase_if(elements, [](const std::shared_ptr<Element>& e) { return !e->End; });
    return elements;
}

std::vector<std::shared_ptr<RichTextReader::Element>> RichTextReader::ElementsOffset(
    int offset, const std::vector<std::shared_ptr<Element>>& list) {
    std::vector<std::shared_ptr<Element>> copies;
    copies.reserve(list.size());
    for (const auto& element : list) {
        // Null entries are skipped, so the result can be shorter than the input and indexes need
        // not line up.
        if (!element) continue;
        auto copy = element->CloneAs();
        for (TextInfo* tag : {copy->Start.get(), copy->End.get()}) {
            if (!tag) continue;
            tag->StartIndex += offset;
            tag->EndIndex += offset;
        }
        copies.push_back(std::move(copy));
    }
    return copies;
}

}  // namespace Quorvale::UI
