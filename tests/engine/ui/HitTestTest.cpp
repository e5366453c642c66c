#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/detail/HitCache.h"

namespace engine {
namespace {

using testing::UiFixture;

// The hit test keeps each canvas's placements between queries; whatever changes in between
// must show in the next answer exactly as a test from scratch would give i
class HitTestTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        holder = Rect("Holder", canvas->transform());
        low = Panel("Low", holder);
        high = Panel("High", holder);
        plain = GameObject::Create("Plain", canvas->transform())->transform();
        far = Panel("Far", plain, {100, 100}, {400, 0});
    }

    static std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
        std::vector<std::string> names;
        for (const RaycastResult& r : hits) names.push_back(r.gameObject->name());
        return names;
    }

    RectTransform* holder = nullptr;
    RectTransform* low = nullptr;
    RectTransform* high = nullptr;
    Transform* plain = nullptr;
    RectTransform* far = nullptr;
};

TEST_F(HitTestTest, AnswersFollowEveryChangeSinceTheLastQuery) {
    struct Case {
        const char* change;
        std::function<void()> apply;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"nothing", [] {}, {"High", "Low"}},
        {"reorder under a bare parent", [this] { low->SetAsLastSibling(); }, {"Low", "High"}},
        {"move the top one away",
         [this] {
             high->SetAnchoredPosition({300, 0});
         },
         {"Low"}},
        {"resize the top one to miss",
         [this] {
             high->SetSizeDelta({20, 20});
         },
         {"Low"}},
        {"stop catching rays",
         [this] { high->GetComponent<Image>()->SetRaycastTarget(false); },
         {"Low"}},
        {"deactivate the bare parent", [this] { holder->gameObject()->SetActive(false); }, {}},
        {"move a plain transform over the point",
         [this] {
             plain->SetLocalPosition({-400, 0, 0});
         },
         {"Far", "High", "Low"}},
        {"reparent under the top one", [this] { low->SetParent(high, false); }, {"Low", "High"}},
        {"clip to a small area",
         [this] {
             holder->gameObject()->AddComponent<RectMask2D>();
             holder->SetSizeDelta({20, 20});
         },
         {}},
        {"a group that lets rays through",
         [this] { high->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         {"Low"}},
        {"destroy the top one", [this] { Object::DestroyImmediate(high->gameObject()); }, {"Low"}},
        {"a canvas drawn above",
         [this] { Panel("Cover", MakeCanvas("Above", 5)->transform()); },
         {"Cover", "High", "Low"}},
    };
    const Vector2 point = Screen({30, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        TearDown();
        SetUp();
        ASSERT_EQ(Names(EventSystem::RaycastAll(point)), (std::vector<std::string>{"High", "Low"}));
        c.apply();
        const std::vector<std::string> kept = Names(EventSystem::RaycastAll(point));
        detail::CanvasHits::Reset();
        EXPECT_EQ(Names(EventSystem::RaycastAll(point)), kept) << "differs from a fresh test";
        EXPECT_EQ(kept, c.expected);
    }
}

}  // namespace
}  // namespace engine
