/*
 * Runs a message list through whole display cycles in frames of a tenth of a second and reads use,
 * alpha, sibling position and the number of free entries. A message goes to a free entry if there
 * is one, otherwise to a new one built from the template, and at the limit to the newest entry. An
 * entry stays opaque for about ten seconds, then fades, and is freed and deactivated about
 * thirteen seconds after its message came. The cycle runs on game time, so the fixture sets the
 * time scale to 1 before and after each test.
 */
#include "game/presentation/text/MessageManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace message_list_test {
namespace {

using Quorvale::Messages::Message;
using Quorvale::Messages::MessageEntry;
using Quorvale::Messages::MessageManager;

// A column of messages on frames of a tenth of a second.
class MessageListTest : public ::testing::Test {
protected:
    MessageListTest() : engine(0.1f) {
        engine::Time::SetTimeScale(1.0f);
        // The template registry is global, which is why the destructor unregisters the name again.
        engine::Templates::Register("Tests/MessageEntry", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            auto* entry = root.AddComponent<MessageEntry>();
            // The entry must be given its canvas group here, since Alpha reads through that
            // pointer.
            entry->CanvasGroup = root.AddComponent<engine::CanvasGroup>();
        });
        engine::GameObject* column = engine::GameObject::Create("KillFeed");
        column->AddComponent<engine::RectTransform>();
        manager = column->AddComponent<MessageManager>();
        // Set before any message is added, because entries are built from it.
        manager->MessageTemplate = engine::Templates::Find("Tests/MessageEntry");
    }
    ~MessageListTest() override {
        engine::Time::SetTimeScale(1.0f);
        engine::Templates::Unregister("Tests/MessageEntry");
    }

    void Seconds(float seconds) { engine.StepSeconds(seconds); }
    static float Alpha(MessageEntry* entry) { return entry->CanvasGroup->alpha(); }

    engine::EngineTestHarness engine;
    MessageManager* manager = nullptr;
};

TEST_F(MessageListTest, EntriesShowFadeAndAreReusedInTheirPlace) {
    for (const char* text : {"Gull sank Heron", "Heron sank Osprey", "Osprey sank Tern"}) {
        manager->AddMessage(Message(text));
    }
    ASSERT_EQ(manager->entries.size(), 3u);
    // Entries are reused rather than destroyed, so this pointer stays good for the whole test.
    MessageEntry* first = manager->entries[0];
    for (MessageEntry* entry : manager->entries) {
        EXPECT_TRUE(entry->InUse());
        EXPECT_FLOAT_EQ(Alpha(entry), 1.0f);
    }

    Seconds(9.9f);
    EXPECT_FLOAT_EQ(Alpha(first), 1.0f);
    Seconds(1.6f);  // 11.5 s: halfway through the fade
    EXPECT_GT(Alpha(first), 0.0f);
    EXPECT_LT(Alpha(first), 1.0f);
    EXPECT_TRUE(first->InUse());
    Seconds(1.7f);  // 13.2 s: faded and freed
    for (MessageEntry* entry : manager->entries) {
        EXPECT_FALSE(entry->InUse());
        EXPECT_FALSE(entry->gameObject()->activeSelf());
    }
    EXPECT_EQ(manager->UnusedMessages(), 3);

    // With all three free, the message takes the first one and no fourth is built; the free count
    // drops from 3 to 2.
    manager->AddMessage(Message("Tern sank Gull"));
    EXPECT_EQ(manager->entries.size(), 3u);
    EXPECT_TRUE(first->InUse());
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(manager->UnusedMessages(), 2);
}

TEST_F(MessageListTest, AtTheLimitTheNewestEntryMovesToTheTopAndShowsAFullCycle) {
    manager->MaxMessageCount = 2;
    manager->AddMessage(Message("a"));
    manager->AddMessage(Message("b"));
    MessageEntry* older = manager->entries[0];
    MessageEntry* newest = manager->entries[1];
    Seconds(5.0f);

    // Both entries are in use and the limit is 2, so the newest one loses "b" after five seconds,
    // shows "c" and moves above the older one.
    manager->AddMessage(Message("c"));
    ASSERT_EQ(manager->entries.size(), 2u);
    EXPECT_EQ(newest->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(older->transform()->GetSiblingIndex(), 1);
    EXPECT_FLOAT_EQ(Alpha(newest), 1.0f);

    // The older entry is 13.5 s into its cycle and done. The newest began again at 5 s, so it is
    // only 8.5 s in, before any fade.
    Seconds(8.5f);  // 13.5 s: the older one has ended, the newest shows its new message
    EXPECT_FALSE(older->InUse());
    EXPECT_TRUE(newest->InUse());
    EXPECT_FLOAT_EQ(Alpha(newest), 1.0f);
    EXPECT_EQ(manager->UnusedMessages(), 1);

    Seconds(5.0f);  // 18.5 s: the replaced cycle never freed it; the new one did, once
    EXPECT_FALSE(newest->InUse());
    EXPECT_EQ(manager->UnusedMessages(), 2);
}

TEST_F(MessageListTest, MessagesStayWhileTheGameIsPaused) {
    manager->AddMessage(Message("a"));
    MessageEntry* entry = manager->entries[0];
    engine::Time::SetTimeScale(0.0f);
    // Longer than a whole cycle, so an entry timed on real time would have been freed by now.
    Seconds(20.0f);
    EXPECT_TRUE(entry->InUse());
    EXPECT_FLOAT_EQ(Alpha(entry), 1.0f);
    engine::Time::SetTimeScale(1.0f);
    // The pause used up nothing: the entry still needs its full cycle after the game resumes.
    Seconds(13.2f);
    EXPECT_FALSE(entry->InUse());
}

}  // namespace
}  // namespace message_list_test
