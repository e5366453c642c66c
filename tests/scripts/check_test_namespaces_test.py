#!/usr/bin/env python3
"""scripts/check-test-namespaces on a small tree: a test file passes when it opens a namespace
named after it, alone or inside another; one that keeps its helpers in the open fails."""

import os
import unittest

from fixture_tree import run_check_on

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECK = os.path.join(ROOT, "scripts", "check-test-namespaces")

FILES = {
    "tests/engine/core/ClockTest.cpp": "namespace engine::clock_test {\nnamespace {\n"
                                       "int Ticks() { return 1; }\n}  // namespace\n}\n",
    "tests/game/foundation/Math3DTest.cpp": "namespace math_3d_test {\nint Dot() { return 0; }\n}\n",
    # Not a test file of its own: a support source may use any namespace.
    "tests/support/Helpers.cpp": "namespace test_support {}\n",
    # Another file's namespace, and none at all.
    "tests/game/items/LootTest.cpp": "namespace clock_test {\nint Take() { return 2; }\n}\n",
    "tests/game/items/StoreTest.cpp": "namespace {\nint Buy() { return 3; }\n}  // namespace\n",
}


class CheckTestNamespacesTest(unittest.TestCase):
    def run_on(self, files):
        return run_check_on(CHECK, files)

    def test_files_without_their_own_namespace_fail_and_the_others_pass(self):
        run = self.run_on(FILES)
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        listed = [line.strip() for line in run.stdout.splitlines()[1:]]
        self.assertEqual(listed, ["tests/game/items/LootTest.cpp",
                                  "tests/game/items/StoreTest.cpp"])

    def test_a_tree_of_named_files_passes(self):
        good = {p: t for p, t in FILES.items() if "items" not in p}
        run = self.run_on(good)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)


if __name__ == "__main__":
    unittest.main()
