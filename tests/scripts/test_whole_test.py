#!/usr/bin/env python3
"""scripts/test-whole on a small tree with one stand-in test program: the seed comes from the
commit, from SALTREIGN_TEST_SEED when it is given, and is 1 (said so) without git or outside a
checkout; the program is shuffled with the seed GoogleTest makes of it."""

import os
import shutil
import subprocess
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(ROOT, "scripts", "test-whole")

# Records how it was started, then passes or fails as told.
PROGRAM = '#!/bin/sh\necho "$@" > "$PROGRAM_ARGS"\nexit "${PROGRAM_EXIT:-0}"\n'

# What the script runs besides git, for a PATH without git.
TOOLS = ["bash", "sh", "cat", "cut", "dirname", "basename", "find", "grep", "head", "ls",
         "mkdir", "nproc", "rm", "sort", "timeout", "wc", "xargs"]


class TestWholeTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="test-whole-test-")
        os.makedirs(os.path.join(self.root, "scripts"))
        shutil.copy(SCRIPT, os.path.join(self.root, "scripts", "test-whole"))
        program = os.path.join(self.root, "build", "tests", "x", "test_x")
        os.makedirs(os.path.dirname(program))
        with open(program, "w") as f:
            f.write(PROGRAM)
        os.chmod(program, 0o755)
        self.args = os.path.join(self.root, "args")

    def tearDown(self):
        shutil.rmtree(self.root)

    def git(self, *args):
        subprocess.run(["git", "-C", self.root, *args], check=True, capture_output=True,
                       env=self.env())

    def env(self, **extra):
        env = {k: v for k, v in os.environ.items() if not k.startswith("GIT_")}
        env.pop("SALTREIGN_TEST_SEED", None)
        # A temporary folder is no checkout even if one holds it.
        env["GIT_CEILING_DIRECTORIES"] = os.path.dirname(self.root)
        env["PROGRAM_ARGS"] = self.args
        env.update(extra)
        return env

    def run_script(self, **extra):
        result = subprocess.run([os.path.join(self.root, "scripts", "test-whole"), "build", "1"],
                                cwd=self.root, env=self.env(**extra), capture_output=True,
                                text=True, timeout=60)
        return result

    def program_seed(self):
        with open(self.args) as f:
            args = f.read().split()
        self.assertIn("--gtest_shuffle", args)
        seeds = [a.split("=", 1)[1] for a in args if a.startswith("--gtest_random_seed=")]
        self.assertEqual(len(seeds), 1, args)
        return int(seeds[0])

    def commit(self):
        self.git("init", "-q")
        self.git("-c", "user.name=t", "-c", "user.email=t@t", "commit", "-q", "--allow-empty",
                 "-m", "one")
        return subprocess.run(["git", "-C", self.root, "rev-parse", "HEAD"], check=True,
                              capture_output=True, text=True, env=self.env()).stdout.strip()

    def test_the_seed_comes_from_the_commit_and_is_printed(self):
        head = self.commit()
        seed = int(head[:8], 16)
        result = self.run_script()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn(f"seed {seed} (from commit {head[:8]}", result.stdout)
        self.assertIn(f"SALTREIGN_TEST_SEED={seed} replays it", result.stdout)
        # GoogleTest reads no seed past 32 bits: it is given the one it would make of it.
        self.assertEqual(self.program_seed(), (seed - 1) % 99999 + 1)

    def test_a_given_seed_is_replayed_over_the_commits(self):
        self.commit()
        cases = [("7", 7), ("007", 7), ("99999", 99999), ("100005", 6),
                 ("3000000000", (3000000000 - 1) % 99999 + 1)]
        for given, program in cases:
            with self.subTest(given=given):
                result = self.run_script(SALTREIGN_TEST_SEED=given)
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                self.assertIn(f"seed {int(given)} (given by SALTREIGN_TEST_SEED", result.stdout)
                self.assertEqual(self.program_seed(), program)

    def test_a_seed_that_is_no_number_is_refused(self):
        for given in ["0", "-3", "seven", "12x", "1234567890123456789"]:
            with self.subTest(given=given):
                result = self.run_script(SALTREIGN_TEST_SEED=given)
                self.assertEqual(result.returncode, 2)
                self.assertIn("SALTREIGN_TEST_SEED must be a whole number", result.stderr)
                self.assertFalse(os.path.exists(self.args), "no program ran")

    def test_without_a_checkout_or_without_git_the_seed_is_one_and_says_why(self):
        tools = os.path.join(self.root, "tools")
        os.makedirs(tools)
        for tool in TOOLS:
            os.symlink(shutil.which(tool), os.path.join(tools, tool))
        cases = [("not a checkout", {}, "not a git checkout"),
                 ("no git", {"PATH": tools}, "git is not installed")]
        self.commit()
        shutil.rmtree(os.path.join(self.root, ".git"))
        for name, extra, reason in cases:
            with self.subTest(name):
                result = self.run_script(**extra)
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                self.assertIn(f"seed 1 ({reason}", result.stdout)
                self.assertEqual(self.program_seed(), 1)

    def test_a_failing_program_fails_the_run_and_names_the_seed(self):
        result = self.run_script(SALTREIGN_TEST_SEED="42", PROGRAM_EXIT="1")
        self.assertEqual(result.returncode, 1)
        self.assertIn("test_x failed (seed 42)", result.stdout)


if __name__ == "__main__":
    unittest.main()
