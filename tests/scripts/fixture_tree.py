"""Runs one of scripts/'s checks on a small tree written to a temporary folder."""

import os
import subprocess
import tempfile


def run_check_on(check, files):
    """Writes `files` ({path: text}) under a new folder and runs `check --root` on it."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        return subprocess.run([check, "--root", root], capture_output=True, text=True)
