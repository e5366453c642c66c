#pragma once

#include <string>

// What the backend transport tells the match handler. Only the earned-achievement notice so far.
class ITransportListener {
public:
    virtual ~ITransportListener() = default;
    virtual void OnAchievementUnlocked(const std::string& achievementId, const std::string& title,
                                       const std::string& message) = 0;
};
