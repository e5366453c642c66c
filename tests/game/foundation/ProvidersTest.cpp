/*
 * Checks the provider slot through which code reaches an interface whose operations may not be
 * implemented yet. Calls go through Get to the installed provider, or to a stub that returns
 * neutral values and logs. The interface doubles as its own stub, and a separate list names the
 * operations that an installed provider still leaves to it. The slot is shared by the whole
 * program, so a provider stays in place until a reset.
 */
#include "engine/core/StaticState.h"
#include "game/foundation/core/Providers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace providers_test {
namespace {

// A small interface of two operations, as a higher library would declare it.
class IHarbourBell {
public:
    static constexpr std::string_view kName = "IHarbourBell";
    virtual ~IHarbourBell() = default;

    virtual int Rings() {
        // Reports the call, then returns a harmless value, so that callers keep working without a
        // real provider.
        providers::Unbuilt("IHarbourBell::Rings");
        return 0;
    }
    virtual void Ring(int times) {
        (void)times;
        providers::Unbuilt("IHarbourBell::Ring");
    }

    // P is the provider type to examine. A new operation needs its own entry here, or it will be
    // absent from the wiring list even when nobody has built it.
    template <class P>
    static void Unbuilt(std::vector<std::string>& out) {
        SALTREIGN_UNBUILT(out, P, IHarbourBell, Rings);
        SALTREIGN_UNBUILT(out, P, IHarbourBell, Ring);
    }
};

// Rings, but leaves the count to the stub.
class RingingBell : public IHarbourBell {
public:
    void Ring(int times) override { rung += times; }
    int rung = 0;
};

// Built on a bell that rings: overrides what its base does not.
class CountingBell : public RingingBell {
public:
    // Ring is inherited from RingingBell and counts as built, so this override completes the
    // interface.
    int Rings() override { return rung; }
};

using Bell = providers::Provider<IHarbourBell>;

class ProvidersTest : public ::testing::Test {};

TEST_F(ProvidersTest, TheWiringListNamesExactlyTheOperationsLeftToTheStub) {
    struct Case {
        const char* what;
        void (*install)();
        std::vector<std::string> unbuilt;
    };
    const std::vector<Case> cases = {
        {"nothing installed", [] {}, {}},
        {"the stub itself",
         [] { Bell::Install(std::make_unique<IHarbourBell>()); },
         {"IHarbourBell::Ring", "IHarbourBell::Rings"}},
        {"one of two built",
         [] { Bell::Install(std::make_unique<RingingBell>()); },
         {"IHarbourBell::Rings"}},
        {"the rest built by a derived provider",
         [] { Bell::Install(std::make_unique<CountingBell>()); },
         {}},
    };
    for (const Case& c : cases) {
        // Clears the provider of the previous case, so that the list reflects only the one
        // installed next.
        providers::ResetAll();
        c.install();
        // The expected names are in alphabetical order: Ring comes before Rings although the
        // interface adds them the other way round.
        EXPECT_EQ(providers::UnbuiltOperations(), c.unbuilt) << c.what;
    }
}

TEST_F(ProvidersTest, AStubAnswersNeutrallyAndLogsOnceAtDebugLevel) {
    engine::LogLevel before = engine::Log::MinLevel();
    // The stub logs at debug level, so the threshold is lowered for the capture and put back at
    // the end.
    engine::Log::SetMinLevel(engine::LogLevel::Debug);
    engine::LogCapture log;
    EXPECT_FALSE(Bell::Installed());
    EXPECT_EQ(Bell::Get().Rings(), 0);
    EXPECT_EQ(Bell::Get().Rings(), 0);
    int lines = 0;
    for (const auto& entry : log.Entries())
        if (entry.message.find("IHarbourBell::Rings is not built yet") != std::string::npos) {
            EXPECT_EQ(entry.level, engine::LogLevel::Debug);
            ++lines;
        }
    // Two calls to Rings leave one line, so a stub called every frame does not flood the log.
    EXPECT_EQ(lines, 1);
    engine::Log::SetMinLevel(before);
}

TEST_F(ProvidersTest, AnInstalledProviderAnswersUntilTheResetPutsTheStubBack) {
    Bell::Install(std::make_unique<CountingBell>());
    Bell::Get().Ring(3);
    EXPECT_EQ(Bell::Get().Rings(), 3);
    // The slot registered its reset where it is defined: the reset of the program's statics
    // takes the provider away.
    engine::StaticState::ResetAll();
    EXPECT_FALSE(Bell::Installed());
    EXPECT_EQ(Bell::Get().Rings(), 0);
    // An empty slot lists nothing, whereas a stub installed explicitly lists both operations.
    EXPECT_TRUE(providers::UnbuiltOperations().empty());
}

}  // namespace
}  // namespace providers_test
