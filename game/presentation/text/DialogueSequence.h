#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Sprite.h"
#include "game/presentation/text/RichTextReader.h"

namespace Quorvale::UI {

// One line of a dialogue.
struct Dialogue {
    std::string Name;                        // the speaker; "" hides the name plate
    std::string Text;                        // the line, rich-text tags included
    std::shared_ptr<engine::Sprite> Sprite;  // the portrait; none hides it
    // The line's tag pairs; none for a plain line.
    std::optional<std::vector<std::shared_ptr<RichTextReader::Element>>> RichTextElement;
    std::string NoRichText;  // the line without tags; read only for a rich line
};

// The lines a dialogue box shows, in order; at least one.
struct DialogueSequence {
    std::vector<Dialogue> Dialogues;
};

}  // namespace Quorvale::UI
