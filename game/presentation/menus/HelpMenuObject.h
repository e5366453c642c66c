#pragma once

#include <string>
#include <vector>

#include "engine/core/ContentRecord.h"
#include "engine/serial/Fields.h"

namespace Quorvale::UI {

// The content record "Quorvale/HelpMenuData": the help menu's topics, each with its questions
// and their answers. The plain texts show when the menu does not read the localisation keys.
class HelpMenuObject : public engine::ContentRecord {
public:
    struct Questions {
        std::string question;
        std::string awnser;
        std::string questionLocalizationID;
        std::string awnserLocalizationID;
        SALTREIGN_RECORD("Quorvale.UI.HelpMenuObject+Questions", question, awnser,
                         questionLocalizationID, awnserLocalizationID)
    };
    struct Topics {
        std::string topicName;
        std::string topicLocalizationID;
        std::vector<Questions> questions;
        SALTREIGN_RECORD("Quorvale.UI.HelpMenuObject+Topics", topicName, topicLocalizationID,
                         questions)
    };

    std::vector<Topics> topics;

    SALTREIGN_RECORD("Quorvale.UI.HelpMenuObject", topics)
};

}  // namespace Quorvale::UI
