/*
 * Runs the check on statics planted in this test program, so that both outcomes, a static with a
 * reset and one without, are known beforehand. Each planted static exists twice: as a real
 * variable whose address the registry is asked about, and as a line of nm text with the same
 * mangled name. ParseNm reads the text, ReadOwnProgram supplies the addresses, and Unregistered
 * joins the two by name. Renaming a planted variable or its function therefore means changing the
 * text too. The last two tests call the name filters directly and need no program.
 */
#include <gtest/gtest.h>

#include "engine/core/StaticState.h"
#include "tests/game/statics/StaticsCheck.h"

// Statics of this program for the check to judge: one of each kind registers, one does not.
namespace statics_fixture {

// Both counters start at zero and have external linkage, which is why the nm text lists them under
// B; a non-zero start would move them to the initialised data and its letter D.
int registeredCounter = 0;
SALTREIGN_RESET_STATIC(registeredCounter, registeredCounter = 0);
int unregisteredCounter = 0;

// Nothing in this file calls the function, so the registration inside it never runs; it has to
// pass on the strength of the hitsStaticReset guard in the nm text.
int& CountedHits() {
    static int hits = 0;
    SALTREIGN_RESET_LOCAL(hits, hits = 0);
    return hits;
}

// Marked as constant instead of being given a reset. The marker's symbol shares the function's
// mangled prefix but does not contain the variable's name.
int& MarkedTable() {
    static int table = 0;
    SALTREIGN_CONSTANT_STATIC(table);
    return table;
}

// The static that must be reported. Its guard is listed in the nm text as well and must neither
// count as a registration nor appear as a second finding.
int& UncountedHits() {
    static int misses = 0;
    return misses;
}

}  // namespace statics_fixture

namespace statics_check_test {
namespace {

using statics_check::Finding;

// The fixture's statics as nm prints them for its object file, with the local registrations (a
// registration that nothing reads keeps only its guard) and what the compiler adds.
constexpr std::string_view kFixtureNm =
    "lib/libgame_fixture.a:StaticsCheckTest.cpp.o:0000000000000000 B "
    "_ZN15statics_fixture17registeredCounterE\n"
    "lib/libgame_fixture.a:StaticsCheckTest.cpp.o:0000000000000004 B "
    "_ZN15statics_fixture19unregisteredCounterE\n"
    "lib/libgame_fixture.a:StaticsCheckTest.cpp.o:0000000000000008 b "
    "_ZZN15statics_fixture11CountedHitsEvE4hits\n"
    "lib/libgame_fixture.a:StaticsCheckTest.cpp.o:000000000000000c b "
    "_ZGVZN15statics_fixture11CountedHitsEvE15hitsStaticReset\n"
    "lib/libgame_fixture.a:StaticsCheckTest.cpp.o:0000000000000010 b "
    "_ZZN15statics_fixture13UncountedHitsEvE6misses\n"
    "lib/libgame_fixture.a:StaticsCheckTest.cpp.o:0000000000000014 b "
    "_ZZN15statics_fixture11MarkedTableEvE5table\n"
    "lib/libgame_fixture.a:StaticsCheckTest.cpp.o:0000000000000020 b "
    "_ZZN15statics_fixture11MarkedTableEvE25saltreignStaticConstant12\n"
    "lib/libgame_fixture.a:StaticsCheckTest.cpp.o:0000000000000018 b "
    "_ZGVZN15statics_fixture13UncountedHitsEvE6misses\n"
    "lib/libgame_fixture.a:StaticsCheckTest.cpp.o:0000000000000000 T "
    "_ZN15statics_fixture11CountedHitsEv\n"
    "lib/libgame_fixture.a:StaticsCheckTest.cpp.o:0000000000000000 r .LC0\n";

// All symbols of the text are put in game/fixture, so the folders argument alone decides whether
// they are judged.
std::vector<Finding> CheckFixture(const std::vector<std::string>& folders) {
    std::string error;
    const statics_check::Program program = statics_check::ReadOwnProgram(error);
    // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value.
    EXPECT_EQ(error, "");
    return statics_check::Unregistered(
        statics_check::ParseNm(kFixtureNm, "game/fixture"), program, folders,
        [](std::uintptr_t address) {
            // The registry is asked by the address at run time; an address as it stands in the
            // file of a position-independent executable would match nothing.
            return engine::StaticState::Registered(reinterpret_cast<const void*>(address));
        });
}

TEST(StaticsCheckTest, NamesEachStaticThatRegistersNoResetWithItsObject) {
    const std::vector<Finding> findings = CheckFixture({"game/fixture"});
    std::vector<std::string> names;
    for (const Finding& finding : findings) {
        names.push_back(finding.name);
        // The directory in front of the archive's name is dropped: lib/libgame_fixture.a becomes
        // libgame_fixture.a.
        EXPECT_EQ(finding.object, "libgame_fixture.a:StaticsCheckTest.cpp.o");
    }
    // The comparison includes the order, which follows the nm text. The check on findings.back()
    // below relies on the local static coming last.
    EXPECT_EQ(names, (std::vector<std::string>{"statics_fixture::unregisteredCounter",
                                               "statics_fixture::UncountedHits()::misses"}));
    // The local one is judged by its registration's name, so a function that never ran passes.
    EXPECT_NE(findings.back().why.find("SALTREIGN_RESET_LOCAL(misses"), std::string::npos);
}

TEST(StaticsCheckTest, ASymbolOfAFolderNotCoveredYetIsLeftAlone) {
    EXPECT_TRUE(CheckFixture({"game/other"}).empty());
    // A folder's name is a whole folder, not the start of another's.
    EXPECT_TRUE(CheckFixture({"game/fix"}).empty());
    // A parent folder does cover what lies below it, so the same two statics are found again.
    EXPECT_EQ(CheckFixture({"game"}).size(), 2U);
}

TEST(StaticsCheckTest, AStaticMissingFromTheProgramIsReported) {
    std::string error;
    const statics_check::Program program = statics_check::ReadOwnProgram(error);
    // The predicate answers true for any address, so the finding can come only from the failed
    // lookup by name.
    const auto findings = statics_check::Unregistered(
        statics_check::ParseNm("lib/libgame_x.a:X.cpp.o:0000000000000000 B _ZN1x7missingE\n",
                               "game/x"),
        program, {"game/x"}, [](std::uintptr_t) { return true; });
    ASSERT_EQ(findings.size(), 1U);
    EXPECT_EQ(findings[0].name, "x::missing");
    EXPECT_EQ(findings[0].why, "is not in the program's symbols");
}

TEST(StaticsCheckTest, LeavesOutWhatTheCompilerMakesAndWhatOthersOwn) {
    struct Case {
        const char* mangled;
        bool candidate;
    };
    // Local statics are judged by the namespace of their function, as the last row shows: lines is
    // left out because Log belongs to engine.
    const Case cases[] = {
        {"_ZN3Foo9instance_E", true},
        {"_ZN12_GLOBAL__N_1L5countE", true},
        {"counter", true},                     // a file-scope static of the global namespace
        {"_ZZN3Foo3BarEvE7entries", true},     // a function-local static
        {"_ZGVZN3Foo3BarEvE7entries", false},  // its guard
        {"_ZZN3Foo3BarEvE18entriesStaticReset", false},
        {"_ZL20saltreignStaticReset3", false},
        {"_ZN12EventManager22OnWaveStartStaticResetE", false},
        {"_ZN12_GLOBAL__N_1L24saltreignStaticConstant7E", false},
        {"_ZTV3Foo", false},
        {"_ZTI3Foo", false},
        {"_ZTS3Foo", false},
        {"_ZGR3Foo", false},
        {".LC3", false},
        {"DW.ref.__gxx_personality_v0", false},
        {"__dso_handle", false},
        {"_ZStL8__ioinit", false},
        {"_ZZNSt8__detail18__to_chars_10_implIjEEvPcjT_E8__digits", false},
        {"_ZN6engine11ObjectSlots12generations_E", false},
        {"_ZN8platform16PlatformServices7shared_E", false},
        {"_ZZN6engine3LogEvE5lines", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(statics_check::IsCandidate(c.mangled), c.candidate) << c.mangled;
}

TEST(StaticsCheckTest, SplitsAFunctionLocalStaticIntoItsFunctionAndName) {
    struct Case {
        const char* mangled;
        const char* function;
        const char* name;
    };
    // The number before the name gives its length, which separates a discriminator from a digit of
    // the name: 7entries_0 yields entries, while 8entries2 keeps its 2. In the last row the
    // function is itself a lambda inside Bar, so the split must come at the last closing E and not
    // at the first.
    const Case cases[] = {
        {"_ZZN3Foo3BarEvE7entries", "_ZZN3Foo3BarEvE", "entries"},
        {"_ZZN3Foo3BarEvE7entries_0", "_ZZN3Foo3BarEvE", "entries"},
        {"_ZZN3Foo3BarEvE7entries__12_", "_ZZN3Foo3BarEvE", "entries"},
        {"_ZZN3Foo3BarEvE8entries2", "_ZZN3Foo3BarEvE", "entries2"},
        {"_ZZZN3Foo3BarEvENKUlvE_clEvE5cache", "_ZZZN3Foo3BarEvENKUlvE_clEvE", "cache"},
    };
    for (const Case& c : cases) {
        std::string function;
        std::string name;
        ASSERT_TRUE(statics_check::SplitLocalStatic(c.mangled, function, name)) << c.mangled;
        EXPECT_EQ(function, c.function) << c.mangled;
        EXPECT_EQ(name, c.name) << c.mangled;
    }
    // A class's static member starts with _ZN and has no enclosing function to split off.
    std::string function;
    std::string name;
    EXPECT_FALSE(statics_check::SplitLocalStatic("_ZN3Foo9instance_E", function, name));
}

}  // namespace
}  // namespace statics_check_test
