#!/usr/bin/env python3
"""scripts/tidy-cached on a small tree with the repository's own .clang-tidy files: faults in
units and in headers are reported, clean units are remembered until their input changes."""

import json
import os
import re
import shutil
import subprocess
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TIDY = os.path.join(ROOT, "scripts", "tidy-cached")


def read(path):
    with open(path) as f:
        return f.read()


CLEAN = {
    "engine/core/Clock.h": "#pragma once\n#include <string>\n\nnamespace engine {\n"
                           "class Clock {\npublic:\n    int ticks() const { return ticks_; }\n\n"
                           "private:\n    int ticks_ = 0;\n};\n}\n",
    "engine/core/Clock.cpp": '#include "engine/core/Clock.h"\n\n#include <map>\n\n'
                             "namespace engine {\nstd::map<int, Clock> clocks;\n}\n",
    # The game's members have no rule: only the engine's .clang-tidy asks for a trailing '_'.
    "game/sea/Tide.cpp": '#include "engine/core/Clock.h"\n\nclass Current {\n    int speed = 0;\n\n'
                         "public:\n    int of(const engine::Clock& c) const "
                         "{ return c.ticks() * 2 + speed; }\n};\n",
}

FAULTS = {
    # The engine's own naming rules apply to its headers, the root's everywhere.
    "engine/core/Faults.h": "#pragma once\n#include <string>\n#include <utility>\n\n"
                            "namespace engine {\nclass lower_class {};\n"
                            "class Holder {\nprivate:\n    int count = 0;\n};\n"
                            "struct Base {\n    virtual ~Base() = default;\n"
                            "    virtual void run() {}\n};\n"
                            "struct Derived : Base {\n    virtual void run() {}\n};\n}\n",
    "engine/core/Faults.cpp": '#include "engine/core/Faults.h"\n\n'
                              "#define unit_macro 2\n\nvoid take(std::string s);\n"
                              "int faults(int x) {\n    std::string moved = \"m\";\n"
                              "    take(std::move(moved));\n    take(moved);\n"
                              "    if (x > 1);\n    return x == x ? 1 : 0;\n}\n",
    # A unit must include what it uses: nothing here brings std::map.
    "game/sea/Chart.cpp": "#include <string>\n\nstd::map<int, int> chart;\n",
}

EXPECTED = [
    ("engine/core/Faults.h", "invalid case style for class 'lower_class'"),
    ("engine/core/Faults.h", "invalid case style for private member 'count'"),
    ("engine/core/Faults.h", r"\[modernize-use-override"),
    ("engine/core/Faults.cpp", "invalid case style for macro definition 'unit_macro'"),
    ("engine/core/Faults.cpp", "'moved' used after it was moved"),
    ("engine/core/Faults.cpp", r"\[bugprone-suspicious-semicolon"),
    ("engine/core/Faults.cpp", r"\[misc-redundant-expression"),
    ("game/sea/Chart.cpp", "no template named 'map'"),
]


class TidyCachedTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="tidy-cached-test-")
        self.cache = os.path.join(self.root, "cache")
        self.build = os.path.join(self.root, "build")
        os.makedirs(self.build)
        for config in (".clang-tidy", "engine/.clang-tidy"):
            self.write(config, read(os.path.join(ROOT, config)))

    def tearDown(self):
        shutil.rmtree(self.root)

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(text)

    def tree(self, files):
        for path, text in files.items():
            self.write(path, text)
        subprocess.run(["git", "init", "-q", self.root], check=True)
        subprocess.run(["git", "-C", self.root, "add", "."], check=True)
        # As the dev build writes it: GCC's precompiled header forced ahead of the unit, which
        # clang-tidy must not be shown (the file is not even there).
        pch = os.path.join(self.build, "CMakeFiles/saltreign_pch.dir/cmake_pch.hxx")
        db = [{"directory": self.build, "file": os.path.join(self.root, path),
               "command": "c++ -I%s -O1 -std=c++20 -Winvalid-pch -include %s -o %s.o -c %s" %
                          (self.root, pch, os.path.basename(path), os.path.join(self.root, path))}
              for path in files if path.endswith(".cpp")]
        with open(os.path.join(self.build, "compile_commands.json"), "w") as f:
            json.dump(db, f)

    def run_tidy(self):
        run = subprocess.run([TIDY, self.build, "^%s/(engine|game)/" % re.escape(self.root), "2"],
                             cwd=self.root, capture_output=True, text=True,
                             env=dict(os.environ, SALTREIGN_TIDY_CACHE=self.cache))
        summary = re.search(r"tidy: (\d+) units, (\d+) already known clean, (\d+) with findings",
                            run.stderr)
        self.assertIsNotNone(summary, run.stderr)
        return run.returncode, run.stdout, tuple(int(n) for n in summary.groups())

    def test_faults_in_units_and_headers_are_reported_every_run(self):
        self.tree(dict(CLEAN, **FAULTS))
        # The faulty units are checked again each run; the clean ones are remembered.
        for known in (0, 2):
            status, out, summary = self.run_tidy()
            self.assertEqual(status, 1)
            self.assertEqual(summary, (4, known, 2))
            for path, finding in EXPECTED:
                with self.subTest(path=path, finding=finding):
                    self.assertRegex(out, re.escape(path) +
                                     r":\d+:\d+: (warning|error): .*" + finding)
            # Nothing from the clean units or the standard library.
            self.assertNotIn("Clock", out)
            self.assertNotIn("/usr/", out)

    def test_a_clean_unit_is_remembered_until_its_input_changes(self):
        self.tree(CLEAN)
        self.assertEqual(self.run_tidy(), (0, "", (2, 0, 0)))
        self.assertEqual(self.run_tidy(), (0, "", (2, 2, 0)))
        changes = [
            # A header both units read.
            ("engine/core/Clock.h",
             CLEAN["engine/core/Clock.h"].replace("ticks_ = 0", "ticks_ = 1"), 0),
            # One unit alone.
            ("game/sea/Tide.cpp", CLEAN["game/sea/Tide.cpp"].replace("* 2", "* 3"), 1),
            # The rules.
            ("engine/.clang-tidy", read(os.path.join(ROOT, "engine/.clang-tidy")) + "\n", 0),
        ]
        for path, text, known in changes:
            with self.subTest(changed=path):
                self.write(path, text)
                self.assertEqual(self.run_tidy(), (0, "", (2, known, 0)))
                self.assertEqual(self.run_tidy(), (0, "", (2, 2, 0)))


if __name__ == "__main__":
    unittest.main()
