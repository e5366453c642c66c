"""The files of the tree that the checks read: what git tracks under `root`, or every file there
when git is missing or `root` is no checkout (a test's small tree). Paths are relative to `root`
and sorted; a tracked file deleted but not yet committed is left out."""

import os
import subprocess


def tracked_files(root):
    try:
        listed = subprocess.run(["git", "ls-files", "-z"], cwd=root, check=True,
                                capture_output=True).stdout.decode().split("\0")
    except (OSError, subprocess.CalledProcessError):
        listed = [os.path.relpath(os.path.join(folder, name), root)
                  for folder, _, names in os.walk(root) for name in names]
    return sorted(p for p in listed if p and os.path.isfile(os.path.join(root, p)))
