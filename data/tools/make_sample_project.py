#!/usr/bin/env python3
"""Writes data/program/Data/サンプル住宅, the shipped sample project.

The house is the designer's-day house of tests/designer_day_test.cpp: entered
by the program's own commands and panel pages, calculated, and saved by the
program's project save. This script runs that test with NUPERAKU_SAMPLE_OUT
set, which keeps the project it makes, and puts it in place of the shipped
one. The same test without the variable checks the shipped folder against a
fresh one, byte for byte.

Usage: make_sample_project.py [build folder]   (default build/ci; the
nuperaku_program_tests target must be built there)
Run after changing the house or anything the project files hold; commit the
script and its output.
"""

import os
import shutil
import subprocess
import sys
import tempfile

NAME = "サンプル住宅"
TEST = "DesignersDaySample.TheShippedSampleIsThisHouseCalculated"


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build", "ci")
    binary = os.path.join(build, "bin", "nuperaku_program_tests")
    if not os.path.isfile(binary):
        sys.exit("not built: " + binary)
    target = os.path.join(root, "data", "program", "Data", NAME)
    with tempfile.TemporaryDirectory() as out:
        env = dict(os.environ, NUPERAKU_SAMPLE_OUT=out, QT_QPA_PLATFORM="offscreen")
        subprocess.run([binary, "--gtest_filter=" + TEST], env=env, check=True,
                       stdout=subprocess.DEVNULL)
        made = os.path.join(out, NAME)
        if not os.path.isfile(os.path.join(made, "Keisan.dat")):
            sys.exit("the test made no calculated project in " + made)
        if os.path.isdir(target):
            shutil.rmtree(target)
        shutil.copytree(made, target)
    print("written", target)


if __name__ == "__main__":
    main()
