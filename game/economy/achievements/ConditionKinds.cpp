#include "game/economy/achievements/ConditionKinds.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/profile/account/Account.h"

namespace Quorvale::Achievements {

std::string Localize(std::string_view term) {
    return engine::LocalizationManager::GetTranslation(term);
}

std::string ReplaceX(std::string text, const std::string& value) {
    const std::string::size_type at = text.find("{x}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

int DrawAmount(int min, int max) {
    return engine::Random::Range(min, max);
}

int GeneratedAmountData::GetAmount() const {
    switch (GenerateType) {
        case GenerateType::None: return Amount;
        case GenerateType::Random: return DrawAmount(MinAmount, Amount);
        case GenerateType::XpLevel: {
            Account* account = Account::UnSafeInstance();
            const int level = account ? account->Level() : 0;
            return std::clamp(XpMultiply * (level + 1), MinAmount, std::max(MinAmount, Amount));
        }
    }
    return Amount;
}

}  // namespace Quorvale::Achievements
