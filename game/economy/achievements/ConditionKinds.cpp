/*
 * Supplies the target numbers and text handling that the condition kinds build on. Random targets
 * come from a private generator state that is swapped into the shared generator for a single draw,
 * then swapped out again.
 */
#include "game/economy/achievements/ConditionKinds.h"

#include <algorithm>
#include <optional>

#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/profile/account/Account.h"

namespace Quorvale::Achievements {

std::string Localize(std::string_view term) {
    return engine::LocalizationManager::GetTranslation(term);
}

std::string ReplaceX(std::string text, const std::string& value) {
    // Only the first "{x}" is replaced; 3 is its length.
    const std::string::size_type at = text.find("{x}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

namespace {

std::optional<engine::Random::State>& OwnDraws() {
    static std::optional<engine::Random::State> state;
    SALTREIGN_RESET_LOCAL(state, state.reset());
    return state;
}

}  // namespace

int DrawAmount(int min, int max) {
    // The achievements draw from a stream of their own, started from the shared generator's
    // state without advancing it: the battle's draws stay as they would be without them.
    const engine::Random::State shared = engine::Random::state();
    std::optional<engine::Random::State>& own = OwnDraws();
    // Seeding happens on the first draw only; later draws go on from the saved state.
    if (!own) {
        own = shared;
        own->s0 ^= 0x9E3779B9u;
        own->s1 ^= 0x85EBCA6Bu;
        own->s2 ^= 0xC2B2AE35u;
        own->s3 ^= 0x27D4EB2Fu;
        if (own->s0 == 0 && own->s1 == 0 && own->s2 == 0 && own->s3 == 0) own->s0 = 1;
    }
    engine::Random::SetState(*own);
    const int draw = engine::Random::Range(min, max);
    // Must be read before the shared state is put back, or the next draw would not continue this
    // stream.
    own = engine::Random::state();
    engine::Random::SetState(shared);
    return draw;
}

int GeneratedAmountData::GetAmount() const {
    switch (GenerateType) {
        case GenerateType::None:
            return Amount;
        case GenerateType::Random:
            return DrawAmount(MinAmount, Amount);
        case GenerateType::XpLevel: {
            Account* account = Account::UnSafeInstance();
            const int level = account ? account->Level() : 0;
            // With XpMultiply 2, MinAmount 5 and Amount 30, level 0 gives 2, raised to 5, and
            // level 9 gives 20. The inner max keeps the bounds ordered, which std::clamp requires.
            return std::clamp(XpMultiply * (level + 1), MinAmount, std::max(MinAmount, Amount));
        }
    }
    return Amount;
}

}  // namespace Quorvale::Achievements
