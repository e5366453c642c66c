#!/usr/bin/env python3
"""scripts/check-unit-names on a small tree: a file-local name that two sources of one library
give fails, as does a `using namespace` line at namespace scope; overloads in one source, the same
name in two libraries or in two named namespaces, members defined out of their class and a
using-directive inside a function pass."""

import os
import unittest

from fixture_tree import run_check_on

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECK = os.path.join(ROOT, "scripts", "check-unit-names")

LIBRARY = "saltreign_library(game_a)\n"
GOOD = {
    "game/a/CMakeLists.txt": LIBRARY,
    "game/a/One.cpp": (
        "namespace game {\nnamespace {\n"
        "void Show(int v) {}\nvoid Show(const char* s) {}  // an overload of its own: fine\n"
        "constexpr long kHour = 36'000'000'000, kDay = 24 * kHour;  // digit separators\n"
        "struct State { int n = 0; };\nState& S() { static State s; return s; }\n"
        "constexpr const char* kPage = \"one\";  // namespace { struct Fake; }\n"
        "}  // namespace\n"
        "void Widget::Show() { S().n = 1; }\n"
        "void Run() { using namespace std; }\n"
        "}  // namespace game\n"),
    "game/a/Two.cpp": (
        "namespace game {\nnamespace {\nvoid Reveal(int v) {}\n}  // namespace\n"
        "void Widget::State() {}  // a member, not a file-local name\n}  // namespace game\n"
        "namespace other {\nnamespace {\nvoid Show(int v) {}  // another namespace\n}\n}\n"),
    # Its own library: the same names again are fine.
    "game/a/sub/CMakeLists.txt": "saltreign_library(game_a_sub)\n",
    "game/a/sub/Three.cpp": "namespace game {\nnamespace {\nstruct State {};\n"
                            "static int S() { return 1; }\n}\n}\n",
}


class CheckUnitNamesTest(unittest.TestCase):
    def run_on(self, files):
        return run_check_on(CHECK, files)

    def test_a_tree_whose_file_local_names_are_their_own_passes(self):
        run = self.run_on(GOOD)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)

    def test_a_name_given_twice_in_one_library_and_an_open_namespace_fail(self):
        bad = dict(GOOD)
        bad["game/a/Four.cpp"] = (
            "#include \"x.h\"\nusing namespace std;\nnamespace game {\n"
            "namespace {\ntemplate <class T>\nvoid Show(const T& v) {}\n}\n"
            "static State* S() { return nullptr; }\n"
            "namespace {\nconstexpr int kWeek = 7, kDay = 1;\n}\n}\n")
        run = self.run_on(bad)
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertIn("game::Show (library game/a): game/a/Four.cpp:5, game/a/One.cpp:3",
                      run.stdout)
        self.assertIn("game::S (library game/a): game/a/Four.cpp:8, game/a/One.cpp:7", run.stdout)
        self.assertIn("  game/a/Four.cpp:2", run.stdout)
        self.assertIn("game::kDay (library game/a): game/a/Four.cpp:10, game/a/One.cpp:5",
                      run.stdout)
        self.assertNotIn("State (library", run.stdout)


if __name__ == "__main__":
    unittest.main()
