"""A compile-database entry's command, the same command turned into preprocessing only, and the
command without the precompiled header (used by scripts/tidy-cached and bench/build/report)."""

import os
import shlex


def unit_arguments(entry):
    if "arguments" in entry:
        return list(entry["arguments"])
    return shlex.split(entry["command"])


def without_pch(args):
    """The command without the build's precompiled header (CMake's forced include of
    cmake_pch.hxx and the flags that go with it): what the unit itself includes. Clang must not
    be shown GCC's precompiled header, and the unit's own weight is what it includes."""
    out = []
    skip = False
    for i, a in enumerate(args):
        if skip:
            skip = False
            continue
        if a == "-include" and i + 1 < len(args) and args[i + 1].endswith("cmake_pch.hxx"):
            skip = True
            continue
        if a.startswith("-include") and a.endswith("cmake_pch.hxx"):
            continue
        if a in ("-Winvalid-pch", "-fpch-preprocess"):
            continue
        out.append(a)
    return out


def preprocess_command(args, line_markers=False):
    """The unit's own compile command turned into 'preprocess to stdout', without the
    precompiled header, without warnings and, unless asked for, without line markers."""
    out = []
    skip = False
    for a in without_pch(args):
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
