#!/usr/bin/env python3
"""The layering check on small trees: each kind of gap fails it, a clean tree passes it."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECK = os.path.join(ROOT, "scripts", "check-layering")

# engine_core <- game_low <- game_high: game_high may take from game_low, never the other way.
BASE = {
    "engine/core/CMakeLists.txt": "saltreign_library(engine_core DEPS Threads::Threads)\n",
    "engine/core/Component.h": "#pragma once\nnamespace engine { class Component {}; "
                               "class Behaviour : public Component {}; }\n",
    "engine/core/Log.h": "#pragma once\n",
    "engine/core/Log.cpp": '#include "engine/core/Log.h"\n',
    "game/low/CMakeLists.txt": "saltreign_library(game_low DEPS engine_core)\n",
    "game/low/Hull.h": '#pragma once\n#include "engine/core/Log.h"\n',
    "game/low/Hull.cpp": '#include "game/low/Hull.h"\n',
    "game/high/CMakeLists.txt": "# the harbour\nsaltreign_library(game_high\n  DEPS game_low engine_core)\n",
    "game/high/Harbour.h": '#pragma once\n#include "game/low/Hull.h"\n',
    "game/high/Harbour.cpp": '#include "game/high/Harbour.h"\n#include "engine/core/Component.h"\n',
    "game/high/api/Tides.h": "#pragma once\nenum class Tide { Low, High };\n",
    "game/high/api/IHarbour.h": '#pragma once\n#include "game/high/api/Tides.h"\n'
                                "class IHarbour { public: virtual ~IHarbour() = default; };\n",
}


def run(files, gaps="", targets=None, extra_args=()):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        db = []
        for path in files:
            if path.endswith(".cpp"):
                folder = os.path.dirname(path)
                target = (targets or {}).get(path)
                if target is None:
                    # The library of the nearest folder with a CMakeLists.txt.
                    d = folder
                    while d and d + "/CMakeLists.txt" not in files:
                        d = os.path.dirname(d)
                    text = files[d + "/CMakeLists.txt"]
                    target = text.split("(")[1].split()[0]
                db.append({"directory": os.path.join(root, "build"), "file": os.path.join(root, path),
                           # As the real build writes it: a shared precompiled header of
                           # another target before the unit's own object.
                           "command": "c++ -include CMakeFiles/shared_pch.dir/cmake_pch.hxx "
                                      "-o %s/CMakeFiles/%s.dir/x.cpp.o -c %s" % (folder, target, path)})
        with open(os.path.join(root, "compile_commands.json"), "w") as f:
            json.dump(db, f)
        with open(os.path.join(root, "gaps.txt"), "w") as f:
            f.write(gaps)
        result = subprocess.run([sys.executable, CHECK, "--root", root, "--compile-db",
                                 os.path.join(root, "compile_commands.json"), "--gaps",
                                 os.path.join(root, "gaps.txt")] + list(extra_args),
                                capture_output=True, text=True)
        return result.returncode, result.stdout + result.stderr


class CheckLayeringTest(unittest.TestCase):
    def test_a_clean_tree_passes_with_header_only_api_headers_from_above(self):
        files = dict(BASE)
        files["game/low/Dock.cpp"] = ('#include "game/high/api/IHarbour.h"\n'
                                      '#include "game/high/api/Tides.h"\n')
        code, out = run(files)
        self.assertEqual(code, 0, out)
        code, out = run(files, extra_args=["--list-upward"])
        self.assertEqual(code, 0, out)
        self.assertEqual(sorted(out.splitlines()), [
            "game/high/api/IHarbour.h (game_low) includes game/high/api/Tides.h (game_high)",
            "game/low/Dock.cpp (game_low) includes game/high/api/IHarbour.h (game_high)",
            "game/low/Dock.cpp (game_low) includes game/high/api/Tides.h (game_high)",
        ])

    def test_each_kind_of_gap_fails_and_names_the_file(self):
        cases = [
            ("a header of a library it does not depend on",
             {"game/low/Keel.cpp": '#include "game/high/Harbour.h"\n'},
             "game/low/Keel.cpp (game_low) includes game/high/Harbour.h"),
            ("a header whose .cpp has another name",
             {"game/high/Quay.h": "#pragma once\nint Quay();\n",
              "game/high/QuayWork.cpp": '#include "game/high/Quay.h"\nint Quay() { return 1; }\n',
              "game/low/Keel.cpp": '#include "game/high/Quay.h"\n'},
             "includes game/high/Quay.h: of library game_high"),
            ("a header-only component derived from another component",
             {"game/high/api/Flag.h": '#pragma once\n#include "engine/core/Component.h"\n'
                                      "class Banner : public engine::Behaviour {};\n"
                                      "class Flag final : public Banner {};\n",
              "game/low/Sail.h": '#pragma once\n#include "game/high/api/Flag.h"\n'},
             "game/low/Sail.h (game_low) includes game/high/api/Flag.h: a component"),
            ("a header-only api header that includes a higher library's header",
             {"game/high/api/Berth.h": '#pragma once\n#include "game/high/Harbour.h"\n',
              "game/low/Keel.cpp": '#include "game/high/api/Berth.h"\n'},
             "includes game/high/api/Berth.h: header-only, but it includes game/high/Harbour.h"),
            ("a header-only header of a higher library outside its api/ folder",
             {"game/high/Moorings.h": "#pragma once\nenum class Mooring { Buoy, Quay };\n",
              "game/low/Keel.cpp": '#include "game/high/Moorings.h"\n'},
             "game/low/Keel.cpp (game_low) includes game/high/Moorings.h: of library game_high, "
             "which game_low does not depend on; from above only the headers of an api/ folder"),
            ("an api header that includes a header-only one outside api/",
             {"game/high/Moorings.h": "#pragma once\nenum class Mooring { Buoy, Quay };\n",
              "game/high/api/Berth.h": '#pragma once\n#include "game/high/Moorings.h"\n',
              "game/low/Keel.cpp": '#include "game/high/api/Berth.h"\n'},
             "header-only, but it includes game/high/Moorings.h (of library game_high"),
            ("an api header that a .cpp implements",
             {"game/high/api/Wharf.h": "#pragma once\nint Wharf();\n",
              "game/high/api/Wharf.cpp": '#include "game/high/api/Wharf.h"\nint Wharf() { return 1; }\n'},
             "game/high/api/Wharf.cpp: an api/ folder holds headers only"),
            ("a build file in an api/ folder",
             {"game/high/api/CMakeLists.txt": "# nothing\n"},
             "game/high/api/CMakeLists.txt: an api/ folder holds headers only"),
            ("our own header in angle brackets",
             {"game/high/Pier.cpp": "#include <game/low/Hull.h>\n"},
             "game/high/Pier.cpp includes <game/low/Hull.h>"),
            ("a source compiled into another folder's library",
             {"game/high/Crane.cpp": "int crane;\n"},
             "game/high/Crane.cpp is compiled into game_low, not its folder's library game_high"),
        ]
        for what, extra, expected in cases:
            with self.subTest(what):
                files = dict(BASE)
                files.update(extra)
                code, out = run(files, targets={"game/high/Crane.cpp": "game_low"})
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)

    def test_the_gaps_list_holds_what_is_left_and_a_closed_gap_must_leave_it(self):
        files = dict(BASE)
        files["game/low/Keel.cpp"] = '#include "game/high/Harbour.h"\n'
        code, out = run(files)
        self.assertEqual(code, 1, out)
        gap = next(l.strip() for l in out.splitlines() if l.startswith("  "))
        code, out = run(files, gaps="# still to close\n" + gap + "\n")
        self.assertEqual(code, 0, out)
        del files["game/low/Keel.cpp"]
        code, out = run(files, gaps=gap + "\n")
        self.assertEqual(code, 1, out)
        self.assertIn("closed", out)


if __name__ == "__main__":
    unittest.main()
