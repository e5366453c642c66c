#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/core/StaticMember.h"
#include "game/presentation/text/DialogueSequence.h"
#include "game/presentation/text/IDialogueScript.h"
#include "game/presentation/text/RichTextReader.h"

namespace Quorvale::UI {

// The scene's typewriter dialogue box: a panel with the speaker's portrait and name and a line
// revealed one character at a time on real time (so it types while the game is paused),
// waiting longer before a comma. A tap reveals the rest of the line, the next tap shows the
// next line, and the tap after the last line closes the box and calls whoever opened it.
// Tags are revealed whole and the not-yet-revealed rest is laid out invisibly, so words never
// jump between lines while they appear. The back key closes the box (priority 10).
//
// Every completion callback runs exactly once per dialogue: when the box closes, or, when a
// new dialogue replaces a running one, before the new one starts.
class DialogueText : public engine::Behaviour {
public:
    static constexpr int EscapePriority = 10;

    static DialogueText* Instance() { return _instance; }

    engine::Event<> OnDialogueComplete;
    float TextRate = 0.02f;      // seconds (real time) per revealed character
    float TextCommaRate = 0.3f;  // seconds (real time) before the step that reveals a comma
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::GameObject> TextboxPanel;
    engine::Ref<engine::GameObject> textCompleteIcon;
    engine::Ref<engine::GameObject> NameObject;

    // Converts `dialogueData` and shows it in the scene's box, then adds `onDialogueComplete`;
    // without data or without a box it calls `onDialogueComplete` at once and shows nothing.
    static void ShowDialogue(const IDialogueScript* dialogueData,
                             const std::vector<IDialogueScript::WordReplace>* wordReplace,
                             std::function<void()> onDialogueComplete);
    // Closes the scene box's dialogue, when there is a box.
    static void CloseCurrentDialogue();

    // Shows `sequence` and then adds `onDialogueComplete`; a missing sequence calls it at once.
    virtual void ShowDialogue(std::shared_ptr<DialogueSequence> sequence,
                              std::function<void()> onDialogueComplete);
    virtual void ShowDialogue(std::shared_ptr<DialogueSequence> sequence);
    virtual void StartDialogueSequence();
    virtual void SetDialogue();
    virtual void FindRichTextElement(const Dialogue& line, int index);
    virtual std::string TextEndElements() const;
    virtual void UpdateText();
    virtual void TextComplete();
    // The tap handler of the panel's button.
    virtual void OnClick();
    virtual void CloseDialogue();

    // What the box shows (read by screens and tests).
    const std::shared_ptr<DialogueSequence>& CurrentDialogue() const { return currentDialogue; }
    int CurrentDialogueIndex() const { return currentDialogueIndex; }
    bool DialogueActive() const { return dialogueActive; }
    bool NewDialogueAvailable() const { return newDialogueAvailable; }
    bool IsTextComplete() const { return textComplete; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;
    void OnEnable() override;

    // Stops the typing and forgets the box's line state (what closing and replacing share).
    void StopDialogue();
    void ShowSpeaker(const Dialogue& line);
    const Dialogue* CurrentLine() const;

    std::shared_ptr<DialogueSequence> currentDialogue;
    int currentIndex = 0;           // characters of the line's Text revealed, tags included
    int currenNoRichTextIndex = 0;  // characters of NoRichText revealed
    int currentDialogueIndex = 0;
    bool newDialogueAvailable = false;
    bool textComplete = false;
    bool dialogueActive = false;
    bool hasComma = false;
    std::vector<std::shared_ptr<RichTextReader::Element>> _activeElements;

private:
    engine::Routine Typing();
    // One typing step; false when the line is complete.
    bool TypeStep();
    void StartTyping();
    // Calls and clears the callbacks of a dialogue that is being replaced.
    void FinishReplacedDialogue();

    static inline DialogueText* _instance = nullptr;
    SALTREIGN_RESET_MEMBER_IN(Services, _instance, _instance = nullptr);
};

}  // namespace Quorvale::UI
