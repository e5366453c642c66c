#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/detail/HitCache.h"

// The hit tests' table of changes: each change from a fresh start, and what the hit test
// answers after it.
namespace engine::testing {

inline std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
    std::vector<std::string> names;
    for (const RaycastResult& r : hits) names.push_back(r.gameObject->name());
    return names;
}

// A change to the interface and what the hit test answers after it.
struct Change {
    const char* change;
    std::function<void()> apply;
    std::vector<std::string> expected;
};

// Each change from a fresh start (`before` answered): the answer kept since the last query is
// the one a test from scratch gives, and the one expected.
inline void ExpectEachChange(const std::vector<Change>& changes,
                             const std::function<void()>& restart,
                             const std::function<std::vector<std::string>()>& answer,
                             const std::vector<std::string>& before) {
    for (const Change& c : changes) {
        SCOPED_TRACE(c.change);
        restart();
        ASSERT_EQ(answer(), before);
        c.apply();
        const std::vector<std::string> kept = answer();
        detail::CanvasHits::Reset();
        EXPECT_EQ(answer(), kept) << "differs from a fresh test";
        EXPECT_EQ(kept, c.expected);
    }
}

}  // namespace engine::testing
