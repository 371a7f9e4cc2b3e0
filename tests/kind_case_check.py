#!/usr/bin/env python3
"""Counts the numbered case labels of the switches on a kind.

A switch whose condition names a kind (`switch (Kind)`, `switch (r.BoltKind.get(s))`,
`switch (kind)`) names its cases by the kinds' names (kKind..., kFrame...,
kWall..., cCalcKind..., kNc..., kRegion..., kTable...), as the comparisons
the layer check counts do. A case label of a bare number stays only where
the number names nothing: an index, a code of a file format or master table
that no name stands for. The files that keep some are listed below with
their counts and why; a file not listed, or holding more than its count,
fails, and a count may only fall. A switch nested in a switch on a kind is
counted by its own condition.

  kind_case_check.py <repository>      check the production sources
  kind_case_check.py --files <a.cpp>... print the numbered kind cases of the files
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from unity_check import strip  # noqa: E402

# The folders of the production sources; tests/ folders inside them are not.
FOLDERS = ("platform geometry core model project drawing roof calc views report joints machining errorcheck "
           "tally nc commands editor dialogs startup app").split()

# The most numbered kind cases the production sources may hold.
LIMIT = 80

# "file": (cases, why)
ALLOWED = {
    "core/keisan/keisan_code_tables.cpp": (5, "member rows of the deflection table, the index of its keys"),
    "core/shapes/paper_layout.cpp": (10,
        "column types and piece kinds of the paper layout file's code table; core sits below the model's names"),
    "drawing/plan/floor_drawing.cpp": (2,
        "floor joist types 1 and 2, which the joist types do not name (below 3 a floor joist)"),
    "report/check_lists/check_lists.cpp": (13,
        "article numbers of a check list, the index of the articles' groups"),
    "machining/joint_lengths.cpp": (5, "APS joint kinds of the machine settings file, numbered only"),
    "nc/OU013/ou013_writer.cpp": (41,
        "hardware kinds of the column and beam hardware masters, which name no kinds"),
    "nc/common/member_type_code.cpp": (4,
        "machining kinds 30, 31, 34 and 35, which no machining build makes and the machining kinds do not name; "
        "the format's code table keeps their codes"),
}

_SWITCH = re.compile(r"\bswitch\s*\(")
_CASE = re.compile(r"\bcase\s+(-?\s*(?:0[xX][0-9A-Fa-f]+|[0-9]+))\s*(?:\.\.\.\s*-?\s*[0-9A-Fa-fxX]+\s*)?:")


def _close(text, i, open_, close):
    """The index of the bracket closing the one at i, or len(text)."""
    depth = 0
    for j in range(i, len(text)):
        if text[j] == open_:
            depth += 1
        elif text[j] == close:
            depth -= 1
            if depth == 0:
                return j
    return len(text)


def _switches(text, start, end):
    """(condition, condition offset, body start, body end) of the switches directly in text[start:end]."""
    found = []
    i = start
    while True:
        m = _SWITCH.search(text, i, end)
        if not m:
            return found
        close = _close(text, m.end() - 1, "(", ")")
        brace = text.find("{", close)
        if brace < 0 or brace >= end:
            return found
        stop = _close(text, brace, "{", "}")
        found.append((text[m.end():close], m.start(), brace + 1, stop))
        i = stop + 1


def kind_cases(text):
    """(line, label, condition) of every numbered case label of a switch on a kind."""
    text = strip(text.replace("\\\r\n", "").replace("\\\n", ""))
    out = []

    def scan(start, end):
        for cond, at, body, stop in _switches(text, start, end):
            inner = _switches(text, body, stop)
            if re.search(r"kind", cond, re.IGNORECASE):
                pos = body
                for _, istart, _, istop in inner + [(None, stop, None, stop)]:
                    for m in _CASE.finditer(text, pos, istart):
                        out.append((text.count("\n", 0, m.start()) + 1, m.group(1), " ".join(cond.split())))
                    pos = istop + 1
            scan(body, stop)

    scan(0, len(text))
    return sorted(out)


def sources(root):
    for folder in FOLDERS:
        for path, dirs, files in os.walk(os.path.join(root, folder)):
            dirs[:] = sorted(d for d in dirs if d != "tests")
            for name in sorted(files):
                if name.endswith((".h", ".cpp")):
                    yield os.path.relpath(os.path.join(path, name), root).replace(os.sep, "/")


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def check(root):
    faults = []
    total = 0
    for src in sources(root):
        cases = kind_cases(read(os.path.join(root, src)))
        if not cases:
            continue
        total += len(cases)
        allowed = ALLOWED.get(src, (0, ""))[0]
        if len(cases) > allowed:
            where = ", ".join("%d: case %s (switch on %s)" % c for c in cases)
            faults.append("%s: %d numbered kind cases, %d allowed (name the kinds): %s"
                          % (src, len(cases), allowed, where))
    if total > LIMIT:
        faults.append("%d numbered kind cases, more than %d (name the kinds)" % (total, LIMIT))
    for src in ALLOWED:
        if not os.path.isfile(os.path.join(root, src)):
            faults.append("%s: listed but not found" % src)
    if faults:
        print("kind case check: %d fault(s):\n  %s" % (len(faults), "\n  ".join(faults)))
        return 1
    print("kind case check: %d numbered kind cases (at most %d)" % (total, LIMIT))
    return 0


def main(argv):
    if len(argv) >= 2 and argv[0] == "--files":
        for path in argv[1:]:
            for line, label, cond in kind_cases(read(path)):
                print("%s:%d: case %s (switch on %s)" % (path, line, label, cond))
        return 0
    if len(argv) == 1:
        return check(argv[0])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
