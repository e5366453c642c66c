"""A compile-database entry's command, and the same command turned into preprocessing only
(used by scripts/tidy-cached and bench/build/report)."""

import os
import shlex


def unit_arguments(entry):
    if "arguments" in entry:
        return list(entry["arguments"])
    return shlex.split(entry["command"])


def preprocess_command(args, line_markers=False):
    """The unit's own compile command turned into 'preprocess to stdout', without warnings and,
    unless asked for, without line markers."""
    out = []
    skip = False
    for a in args:
        if skip:
            skip = False
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if a in ("-c", "-MD", "-MMD") or a.startswith("-fdiagnostics"):
            continue
        out.append(a)
    # The launcher (ccache) is not wanted for preprocessing.
    if out and os.path.basename(out[0]) == "ccache":
        out = out[1:]
    return out + (["-E", "-w"] if line_markers else ["-E", "-P", "-w"])
