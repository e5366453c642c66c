/*
 * Types dialogue lines out character by character, with the rest of the line already laid out but
 * transparent. ShowDialogue resets the state and starts the first line, the Typing routine repeats
 * TypeStep until the line is complete, and OnClick moves on or closes the box. A finished line
 * sets newDialogueAvailable when another follows and textComplete when it is the last.
 * currentIndex counts characters of the tagged text and currenNoRichTextIndex those of the tagless
 * text, so the two drift apart as tags are skipped.
 */
#include "game/presentation/text/DialogueText.h"

#include <algorithm>

#include "game/presentation/menus/EscapeHandler.h"
#include "game/presentation/text/CodePoints.h"

namespace Quorvale::UI {

void DialogueText::ShowDialogue(const IDialogueScript* dialogueData,
                                const std::vector<IDialogueScript::WordReplace>* wordReplace,
                                std::function<void()> onDialogueComplete) {
    if (dialogueData && _instance) {
        _instance->ShowDialogue(
            std::make_shared<DialogueSequence>(dialogueData->ToDialogueSequence(wordReplace)),
            std::move(onDialogueComplete));
    } else if (onDialogueComplete) {
        // Without data or a box the callback runs at once, so a caller that waits for the end
        // still goes on.
        onDialogueComplete();
    }
}

void DialogueText::CloseCurrentDialogue() {
    if (_instance) _instance->CloseDialogue();
}

void DialogueText::Awake() {
    if (_instance && _instance != this) {
        Destroy(gameObject());
        return;
    }
    _instance = this;
    if (TextboxPanel) TextboxPanel->SetActive(false);
}

void DialogueText::OnDestroy() {
    // A duplicate that Awake destroyed must not clear the reference to the box in use.
    if (_instance == this) _instance = nullptr;
    if (EscapeHandler* handler = EscapeHandler::UnSafeInstance()) {
        handler->UnRegister(EscapePriority, this, true);
    }
}

void DialogueText::OnDisable() {
    // Disabling stops the typing routine (the engine ends a disabled object's routines).
    if (EscapeHandler* handler = EscapeHandler::UnSafeInstance()) {
        handler->UnRegister(EscapePriority, this, true);
    }
}

void DialogueText::OnEnable() {
    // Picks up a line that was cut off while typing, from the index it had reached. A finished
    // line needs no routine, only a click.
    if (dialogueActive && !newDialogueAvailable && !textComplete) StartTyping();
}

void DialogueText::ShowDialogue(std::shared_ptr<DialogueSequence> sequence,
                                std::function<void()> onDialogueComplete) {
    if (!sequence) {
        if (onDialogueComplete) onDialogueComplete();
        return;
    }
    // This overload runs and clears the callbacks already registered, so the new one may only be
    // added afterwards; added before, it would be called straight away.
    ShowDialogue(std::move(sequence));
    if (onDialogueComplete) OnDialogueComplete.Add(std::move(onDialogueComplete));
}

void DialogueText::FinishReplacedDialogue() {
    // A callback may itself show a dialogue with callbacks of its own: those finish too, as
    // the dialogue shown now replaces theirs.
    while (!OnDialogueComplete.Empty()) {
        // The callbacks are copied out and the event emptied before the call, so whatever a
        // callback adds is left for the next round of the loop and nothing runs twice.
        engine::Event<> callbacks = OnDialogueComplete;
        OnDialogueComplete.Clear();
        StopDialogue();
        callbacks.Invoke();
    }
}

void DialogueText::ShowDialogue(std::shared_ptr<DialogueSequence> sequence) {
    FinishReplacedDialogue();
    OnDialogueComplete.Clear();
    StopAllCoroutines();
    if (!sequence || sequence->Dialogues.empty()) {
        engine::Log::Error("DialogueText: a dialogue needs at least one line.");
        StopDialogue();
        if (TextboxPanel) TextboxPanel->SetActive(false);
        return;
    }
    currentDialogue = std::move(sequence);
    currentDialogueIndex = 0;
    currentIndex = 0;
    if (TextboxPanel) TextboxPanel->SetActive(true);
    StartDialogueSequence();
    if (EscapeHandler* handler = EscapeHandler::Instance()) {
        handler->Register(
            EscapePriority, [this] { CloseDialogue(); }, this);
    }
}

// Gives null without a dialogue or with an index outside it. The pointer leads into
// currentDialogue and holds only as long as that sequence does.
const Dialogue* DialogueText::CurrentLine() const {
    if (!currentDialogue || currentDialogueIndex < 0 ||
        currentDialogueIndex >= static_cast<int>(currentDialogue->Dialogues.size())) {
        return nullptr;
    }
    return &currentDialogue->Dialogues[static_cast<std::size_t>(currentDialogueIndex)];
}

void DialogueText::ShowSpeaker(const Dialogue& line) {
    if (characterImage) {
        characterImage->SetSprite(line.Sprite);
        characterImage->SetEnabled(line.Sprite != nullptr);
    }
    if (Name) Name->SetText(line.Name);
    if (NameObject) NameObject->SetActive(!line.Name.empty());
}

void DialogueText::StartDialogueSequence() {
    currentDialogueIndex = 0;
    textComplete = false;
    dialogueActive = false;
    if (textCompleteIcon) textCompleteIcon->SetActive(false);
    if (Text) Text->SetText("");
    if (const Dialogue* line = CurrentLine()) ShowSpeaker(*line);
    dialogueActive = true;
    SetDialogue();
}

void DialogueText::SetDialogue() {
    if (textCompleteIcon) textCompleteIcon->SetActive(false);
    hasComma = false;
    currentIndex = 0;
    currenNoRichTextIndex = 0;
    newDialogueAvailable = false;
    _activeElements.clear();
    const Dialogue* line = CurrentLine();
    if (!line) return;
    ShowSpeaker(*line);
    // Sets the whole line before the routine's first wait, so the previous line does not linger
    // for that time.
    UpdateText();
    StartTyping();
}

void DialogueText::StartTyping() {
    // Two routines at once would both advance the indices and type too fast.
    StopAllCoroutines();
    StartCoroutine(Typing());
}

engine::Routine DialogueText::Typing() {
    do {
        // Real time keeps the typing going while game time is slowed or paused.
        co_await engine::WaitForSecondsRealtime(hasComma ? TextCommaRate : TextRate);
    } while (TypeStep());
}

bool DialogueText::TypeStep() {
    const Dialogue* line = CurrentLine();
    if (!line) return false;
    ++currentIndex;
    ++currenNoRichTextIndex;
    // Has to come before the length check, because skipping a tag can move currentIndex further,
    // even to the end of the line.
    UpdateText();
    if (currentIndex < CodePoints::Length(line->Text)) {
        const std::string& shown = line->RichTextElement ? line->NoRichText : line->Text;
        const int last = CodePoints::Length(shown) - 1;
        // The index equals the number of characters shown and so names the next one: with "Hi" of
        // "Hi, you" revealed, index 2 is the comma, and the wait before it appears is
        // TextCommaRate.
        hasComma = CodePoints::At(shown, std::min(currenNoRichTextIndex, last)) == U',';
        return true;
    }
    TextComplete();
    return false;
}

void DialogueText::UpdateText() {
    const Dialogue* line = CurrentLine();
    if (!line || !Text) return;
    std::string shown;
    if (line->RichTextElement) {
        FindRichTextElement(*line, currentIndex);
        // The visible part comes from the tagged text, and its open elements are closed before the
        // transparent part begins. That part comes from the tagless text, so no tags of the line
        // interfere with its colour. For an a, a three-character bold tag and then bc, the indices
        // 5 and 2 show a and a bold b, with c transparent.
        shown = CodePoints::Left(line->Text, currentIndex) + TextEndElements() + "<color=#0000>" +
                CodePoints::From(line->NoRichText, currenNoRichTextIndex) + "</color>";
    } else {
        shown = CodePoints::Left(line->Text, currentIndex) + "<color=#0000>" +
                CodePoints::From(line->Text, currentIndex) + "</color>";
    }
    Text->SetText(std::move(shown));
}

// Stores the position in currentIndex and updates _activeElements to suit. When it meets a tag it
// calls itself with the position behind that tag, so adjoining tags can be passed in one typing
// step.
void DialogueText::FindRichTextElement(const Dialogue& line, int index) {
    currentIndex = index;
    if (!line.RichTextElement) return;
    std::shared_ptr<RichTextReader::Element> found;
    for (const auto& element : *line.RichTextElement) {
        if (element && element->InRange(index)) {
            found = element;
            break;
        }
    }
    for (std::size_t i = 0; i < _activeElements.size();) {
        const auto& active = _activeElements[i];
        // The nested call may erase from _activeElements, which would invalidate this loop's index
        // and reference, hence the return right after it.
        if (active->End->InRange(index)) {
            // The end tag is revealed whole.
            FindRichTextElement(line, active->End->EndIndex + 1);
            return;
        }
        if (!active->InRange(index)) {
            // The following element moves into slot i, so i is not advanced.
            _activeElements.erase(_activeElements.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
    if (found &&
        std::find(_activeElements.begin(), _activeElements.end(), found) == _activeElements.end()) {
        _activeElements.push_back(found);
        // The start tag is revealed whole. A position already past it (after a tap) stays.
        const int afterTag = found->Start->EndIndex + 1;
        if (afterTag > index) FindRichTextElement(line, afterTag);
    }
}

std::string DialogueText::TextEndElements() const {
    std::string ends;
    for (const auto& element : _activeElements) ends += element->EndElementName();
    return ends;
}

void DialogueText::TextComplete() {
    if (textCompleteIcon) textCompleteIcon->SetActive(true);
    if (currentDialogue &&
        currentDialogueIndex < static_cast<int>(currentDialogue->Dialogues.size()) - 1) {
        newDialogueAvailable = true;
    } else {
        textComplete = true;
    }
}

// During typing a click puts the index one short of the end, because TypeStep counts up before it
// draws: a plain line of 20 characters is set to 19, and the next step reaches 20 and completes
// it.
void DialogueText::OnClick() {
    if (!dialogueActive) return;
    if (newDialogueAvailable) {
        ++currentDialogueIndex;
        SetDialogue();
    } else if (textComplete) {
        CloseDialogue();
    } else if (const Dialogue* line = CurrentLine()) {
        // The routine's next step reveals the rest and completes the line.
        currentIndex = CodePoints::Length(line->Text) - 1;
        currenNoRichTextIndex = CodePoints::Length(line->NoRichText) - 1;
    }
}

// Leaves the panel, currentDialogue and OnDialogueComplete as they are; callers deal with those
// themselves.
void DialogueText::StopDialogue() {
    StopAllCoroutines();
    currentDialogueIndex = 0;
    currentIndex = 0;
    hasComma = false;
    textComplete = false;
    newDialogueAvailable = false;
    dialogueActive = false;
    _activeElements.clear();
}

void DialogueText::CloseDialogue() {
    // A box that shows nothing has nobody left to call.
    if (!dialogueActive) return;
    StopDialogue();
    if (TextboxPanel) TextboxPanel->SetActive(false);
    if (EscapeHandler* handler = EscapeHandler::UnSafeInstance()) {
        handler->UnRegister(EscapePriority, this, true);
    }
    // Runs last and on a copy, since a callback may show a new dialogue: the panel it opens then
    // stays open, and the callback it adds is neither called nor cleared here.
    engine::Event<> callbacks = OnDialogueComplete;
    OnDialogueComplete.Clear();
    callbacks.Invoke();
}

}  // namespace Quorvale::UI
