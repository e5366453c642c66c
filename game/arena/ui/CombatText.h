#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/presentation/text/Message.h"
#include "game/presentation/text/MessageEntry.h"
#include "game/presentation/text/MessageManager.h"

namespace engine {
class Text;
}

namespace Tindrel::Networking {

// The match's kill feed: every sinking the match hub announces (victim and source player ids)
// becomes one line with both display names from the score screen's records. A kill whose victim
// has no record, or whose named source has none, is logged and not shown.
class CombatText : public Quorvale::Messages::MessageManager {
public:
    class CombatMessage : public Quorvale::Messages::Message {
    public:
        std::string VictimName;
        std::string SourceName;  // empty when nobody is credited
    };

    void NetworkEvents_OnPlayerKilled(const std::string& victim, const std::string& source);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// One line of the kill feed: the victim's and the source's names.
class CombatTextEntry : public Quorvale::Messages::MessageEntry {
public:
    engine::Ref<engine::Text> VictimText;
    engine::Ref<engine::Text> SourceText;

    void SetMessage(const Quorvale::Messages::Message& message) override;
};

}  // namespace Tindrel::Networking
