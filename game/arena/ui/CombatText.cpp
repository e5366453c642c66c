/*
 * Turns each kill event into a feed line with display names and writes those names into the line's
 * two texts. While enabled, CombatText looks up both players' scores and hands a CombatMessage to
 * AddMessage; CombatTextEntry shows such a message.
 */
#include "game/arena/ui/CombatText.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/net/match/NetworkEventManager.h"

namespace Tindrel::Networking {

void CombatText::OnEnable() {
    MessageManager::OnEnable();
    NetworkEventManager::OnPlayerKilled.Add(this, &CombatText::NetworkEvents_OnPlayerKilled);
}

void CombatText::OnDisable() {
    NetworkEventManager::OnPlayerKilled.Remove(this, &CombatText::NetworkEvents_OnPlayerKilled);
}

void CombatText::NetworkEvents_OnPlayerKilled(const std::string& victim,
                                              const std::string& source) {
    // The score screen answers at once, or not at all when it holds no record.
    std::optional<NetworkScores> victimScore, sourceScore;
    // The callbacks write to locals by reference, which holds only because the answer comes before
    // this method returns; a later call would write to dead variables.
    NetworkEventManager::RequestNetworkScore(
        victim, [&victimScore](NetworkScores score) { victimScore = std::move(score); });
    if (!source.empty()) {
        NetworkEventManager::RequestNetworkScore(
            source, [&sourceScore](NetworkScores score) { sourceScore = std::move(score); });
    }
    // An empty source is a sinking without credit and needs no record.
    if (!victimScore || (!source.empty() && !sourceScore)) {
        engine::Log::Error("Could not find some of the scores");
        return;
    }
    CombatMessage message;
    message.VictimName = victimScore->DisplayName;
    message.SourceName = sourceScore ? sourceScore->DisplayName : std::string();
    AddMessage(message);
}

void CombatTextEntry::SetMessage(const Quorvale::Messages::Message& message) {
    MessageEntry::SetMessage(message);
    // Another kind of message casts to null, and both texts are then blanked.
    const auto* kill = dynamic_cast<const CombatText::CombatMessage*>(&message);
    if (engine::Text* victim = VictimText.Get()) victim->SetText(kill ? kill->VictimName : "");
    if (engine::Text* source = SourceText.Get()) source->SetText(kill ? kill->SourceName : "");
}

}  // namespace Tindrel::Networking
