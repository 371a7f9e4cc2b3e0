#!/usr/bin/env python3
"""Checks that the unity batches of a build compile as their files do one by one.

A unity batch is one translation unit of several .cpp files, so what one file
declares for itself alone is seen by the files after it:
  - a name of internal linkage (in an unnamed namespace, `static`, a namespace
    scope const) that another file of the batch defines or uses as well: at
    best a redefinition or an ambiguity, at worst an overload of the other
    file, or in place of a header's, that silently becomes the better match;
  - a class of one header the file includes that another header, included by
    another file, defines under the same name;
  - a `#define` that the file does not `#undef`;
  - a using-directive or using-declaration in the global namespace (or an
    unnamed one in it); inside a named namespace it reaches only that
    namespace, which is the file's own.
The batches of a library are drawn up here, on configure, so that no file's
own names are named by another file of its batch, and a file that leaks goes
last in its batch. A name given to --groups that each file mentioning it defines for
itself (constants such as kEps) is instead renamed per file by a macro around
the file in its batch. Checking the batches CMake wrote catches an edit made
since the last configure.

  unity_check.py <build folder>      check the libraries' batches CMake wrote
  unity_check.py --files <a.cpp>...  check the given files as one batch
  unity_check.py --groups <size> <name:name...> <a.cpp>...
                                     draw up the batches of one library
"""

import glob
import os
import re
import sys

_TOKEN = re.compile(r"""
    (?P<ws>\s+)
  | (?P<id>[A-Za-z_][A-Za-z_0-9]*)
  | (?P<num>\.?[0-9](?:[eEpP][+-]|[A-Za-z0-9_.']|)*)
  | (?P<op>::|->|\.\.\.|.)
""", re.VERBOSE | re.DOTALL)


def strip(text):
    """Removes comments and literals, keeps the line structure; literals become "" / ''."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j) or " ")
            i = j
        elif c == '"' or c == "'":
            m = re.match(r'(?:u8|u|U|L)?R"([^(\s]*)\(', text[max(0, i - 3):i + 20])
            raw = re.search(r'(?:u8|u|U|L)?R$', text[max(0, i - 3):i]) and c == '"'
            if raw:
                k = text.find("(", i)
                delim = ")" + text[i + 1:k] + '"'
                j = text.find(delim, k)
                j = n if j < 0 else j + len(delim)
            else:
                j = i + 1
                while j < n and text[j] != c and text[j] != "\n":
                    j += 2 if text[j] == "\\" else 1
                j += 1
            out.append('""' if c == '"' else "''")
            out.append("\n" * text.count("\n", i, min(j, n)))
            i = j
        else:
            j = i
            while j < n and text[j] not in "/\"'":
                j += 1
            if j == i:
                j += 1
            out.append(text[i:j])
            i = j
    return "".join(out)


class Source:
    """What one .cpp file declares for itself."""

    def __init__(self, path):
        self.path = path
        self.internal = {}     # (namespace, name) -> line
        self.leaks = []        # (line, what)
        self.words = set()     # every identifier
        self.includes = []     # the "..." includes
        self.types = set()     # qualified names of the classes and enums defined
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        self.includes = re.findall(r'^\s*#\s*include\s*"([^"]+)"', text, re.MULTILINE)
        self._scan(strip(text.replace("\\\r\n", "").replace("\\\n", "")))

    def _scan(self, text):
        tokens = []
        defined = {}
        for lineno, line in enumerate(text.split("\n"), 1):
            s = line.strip()
            if s.startswith("#"):
                m = re.match(r"#\s*(define|undef)\s+([A-Za-z_0-9]+)", s)
                if m and m.group(1) == "define":
                    defined[m.group(2)] = lineno
                elif m:
                    defined.pop(m.group(2), None)
                continue
            for m in _TOKEN.finditer(line):
                if m.lastgroup != "ws":
                    tokens.append((m.group(), lineno))
                if m.lastgroup == "id":
                    self.words.add(m.group())
        for name, lineno in defined.items():
            self.leaks.append((lineno, "#define " + name + " without #undef"))
        self._declarations(tokens)

    def _declarations(self, tokens):
        # scopes: ("ns", name) for a named namespace, ("anon", "") for an
        # unnamed one, ("link", "") for extern "C" { }.
        scopes = []
        stmt = []
        i, n = 0, len(tokens)
        while i < n:
            t, line = tokens[i]
            if t == "{":
                words = [w for w, _ in stmt]
                if words[:1] == ["namespace"] or words[:2] == ["inline", "namespace"]:
                    names = [w for w in words if w not in ("inline", "namespace", "::")]
                    if names:
                        scopes.extend(("ns", w) for w in names)
                        scopes.append(("mark", len(names)))
                    else:
                        scopes.append(("anon", ""))
                    stmt = []
                    i += 1
                    continue
                if words[:2] == ["extern", '""']:
                    scopes.append(("link", ""))
                    stmt = []
                    i += 1
                    continue
                # A body: skip it whole; a function's ends its declaration.
                depth, j = 0, i
                while j < n:
                    if tokens[j][0] == "{":
                        depth += 1
                    elif tokens[j][0] == "}":
                        depth -= 1
                        if depth == 0:
                            break
                    j += 1
                if self._is_function_head(words):
                    self._declaration(stmt, scopes)
                    stmt = []
                else:
                    stmt.append(("{}", line))
                i = j + 1
                continue
            if t == "}":
                if scopes:
                    top = scopes.pop()
                    if top[0] == "mark":
                        del scopes[len(scopes) - top[1]:]
                stmt = []
                i += 1
                continue
            if t == ";":
                self._declaration(stmt, scopes)
                stmt = []
                i += 1
                continue
            stmt.append((t, line))
            i += 1

    @staticmethod
    def _top_level(words):
        """The words outside parentheses, brackets and template arguments."""
        out, depth = [], 0
        for w in words:
            if w in "([<":
                depth += 1
                out.append(w) if depth == 1 else None
            elif w in ")]>" and depth > 0:
                depth -= 1
            elif depth == 0:
                out.append(w)
        return out

    @classmethod
    def _is_function_head(cls, words):
        words = cls._skip_template(words)
        if not words or words[0] in ("struct", "class", "union", "enum", "typedef", "using"):
            return False
        top = cls._top_level(words)
        return "(" in top and ("=" not in top or top.index("(") < top.index("="))

    @staticmethod
    def _skip_template(words):
        while words[:1] == ["template"] and words[1:2] == ["<"]:
            depth, k = 0, 1
            for k in range(1, len(words)):
                if words[k] == "<":
                    depth += 1
                elif words[k] == ">":
                    depth -= 1
                    if depth == 0:
                        break
            words = words[k + 1:]
        return words

    def _declaration(self, stmt, scopes):
        if not stmt:
            return
        words = [w for w, _ in stmt]
        line = stmt[0][1]
        while words[:2] == ["[", "["]:
            k = words.index("]") + 2 if "]" in words else len(words)
            words = words[k:]
        words = self._skip_template(words)
        if not words:
            return
        namespace = "::".join(name for kind, name in scopes if kind == "ns")
        in_anon = any(kind == "anon" for kind, _ in scopes)
        if words[0] == "using":
            if namespace:
                pass  # seen only inside a namespace of the file's own, below
            elif words[1:2] == ["namespace"]:
                self.leaks.append((line, "using namespace " + "".join(words[2:])))
                return
            elif "=" not in words:
                self.leaks.append((line, "using " + "".join(words[1:])))
                return
            if in_anon and "=" in words:
                self._add(namespace, words[1], line)
            return
        if words[0] in ("namespace", "friend", "extern") or words[0] == "static_assert":
            return
        if words[0] in ("struct", "class", "union", "enum"):
            k = 1
            while k < len(words) and words[k] in ("class", "struct", "alignas", "final"):
                k += 1
            name = words[k] if k < len(words) else ""
            after = words[k + 1:k + 2]
            if "{}" in words and re.match(r"[A-Za-z_]", name) and after != ["<"] and not in_anon:
                self.types.add(namespace + "::" + name if namespace else name)
            if in_anon and re.match(r"[A-Za-z_]", name) and after != ["<"]:
                self._add(namespace, name, line)
            # struct X { } x; declares x as well: not followed up, rare.
            return
        static = "static" in words[:words.index("(")] if "(" in words else "static" in words
        top = self._top_level(words)
        if words[0] == "typedef":
            names = [w for w in top if re.match(r"[A-Za-z_]", w)]
            if in_anon and names:
                self._add(namespace, names[-1], line)
            return
        name = self._declared_name(top)
        if not name or (re.fullmatch(r"[A-Z][A-Z_0-9]*", name) and top[:2] == [name, "("]):
            return  # a macro's use: TEST(Suite, Name) { }
        const = ("const" in top or "constexpr" in top) and "inline" not in top and "(" not in top[top.index(name):top.index(name) + 2]
        if not (in_anon or static or const):
            return
        self._add(namespace, name, line)
        if top[top.index(name) + 1:top.index(name) + 2] != ["("]:
            # The further declarators of "int a = 1, b = 2;".
            for k, w in enumerate(top):
                if w == "," and k + 1 < len(top) and re.match(r"[A-Za-z_]", top[k + 1]):
                    self._add(namespace, top[k + 1], line)

    @staticmethod
    def _declared_name(top):
        for k, w in enumerate(top):
            if w in ("(", "=", "[", "{}", ":") or (w == "{" and k > 0):
                if w == "(" and k >= 2 and top[k - 2] == "operator":
                    return None
                if k > 0 and re.match(r"[A-Za-z_]", top[k - 1]) and top[k - 1] != "operator":
                    if k >= 2 and top[k - 2] == "::":
                        return None  # a member or a function of another namespace
                    return top[k - 1]
                return None
        if len(top) >= 2 and re.match(r"[A-Za-z_]", top[-1]) and top[-2] != "::":
            return top[-1]
        return None

    def local_names(self):
        return {name for _, name in self.internal}

    def _add(self, namespace, name, line):
        self.internal.setdefault((namespace, name), line)


_headers = {}


def header_types(src, root):
    """{qualified class name: header} of the project headers src includes, as far as they go."""
    found = {}
    todo = list(src.includes)
    seen = set()
    while todo:
        inc = todo.pop()
        if inc in seen:
            continue
        seen.add(inc)
        path = os.path.join(root, inc)
        if not os.path.isfile(path):
            path = os.path.join(os.path.dirname(src.path), inc)
            if not os.path.isfile(path):
                continue
        if path not in _headers:
            _headers[path] = Source(path)
        h = _headers[path]
        for t in h.types:
            found.setdefault(t, inc)
        todo.extend(h.includes)
    return found


def _root(path):
    """The repository a source lies in: the folder that holds tests/unity_check.py."""
    here = os.path.dirname(os.path.abspath(__file__))
    return os.path.dirname(here)


def _renamable(sources, candidates):
    """The candidates that every file mentioning them defines for itself."""
    names = []
    for name in candidates:
        users = [s for s in sources if name in s.words]
        if users and all(any(k[1] == name for k in s.internal) for s in users):
            names.append(name)
    return names


def groups(files, size, candidates):
    """Splits one target's files into unity batches of at most `size`.

    First fit in the files' order, so that neighbours (which share headers)
    stay together: a file joins the first batch with room where no other file
    names one of its file-local names, nor defines a file-local name the file
    names. A file that leaks goes last in a batch, one per batch. Returns
    (renamed names, [[file, ...], ...]).
    """
    sources = [Source(p) for p in files]
    renamed = _renamable(sources, candidates)
    batches = []
    for src in sources:
        own = src.local_names() - set(renamed)
        words = src.words - set(renamed)
        types = header_types(src, _root(src.path))
        for b in batches:
            if (len(b["files"]) + bool(b["leak"]) < size and not (b["own"] & words) and not (b["words"] & own)
                    and not (src.leaks and b["leak"])
                    and all(b["types"].get(t, h) == h for t, h in types.items())):
                break
        else:
            b = {"files": [], "own": set(), "words": set(), "leak": None, "types": {}}
            batches.append(b)
        for t, h in types.items():
            b["types"].setdefault(t, h)
        if src.leaks:
            b["leak"] = src.path
        else:
            b["files"].append(src.path)
        b["own"] |= own
        b["words"] |= words
    out = [b["files"] + ([b["leak"]] if b["leak"] else []) for b in batches]
    return renamed, out


def check(batches):
    """batches: {name: ([files], [renamed names])}. Returns the faults as lines of text."""
    faults = []
    for batch, (files, renamed) in sorted(batches.items()):
        if len(files) < 2:
            continue
        sources = [Source(p) for p in files]
        for k, src in enumerate(sources):
            if k < len(sources) - 1:
                for line, what in src.leaks:
                    faults.append(f"{src.path}:{line}: {what}: leaks into the next file of {batch}")
        classes = {}
        for src in sources:
            for t, h in header_types(src, _root(src.path)).items():
                classes.setdefault(t, {}).setdefault(h, src.path)
        for t, where in sorted(classes.items()):
            if len(where) > 1:
                places = ", ".join(f"{h} (by {p})" for h, p in sorted(where.items()))
                faults.append(f"{batch}: class '{t}' is defined by {len(where)} headers: {places}")
        owners = {}
        for src in sources:
            for (namespace, name), line in src.internal.items():
                if name not in renamed:
                    owners.setdefault(name, []).append((src.path, line))
        for name, where in sorted(owners.items()):
            places = ", ".join(f"{p}:{l}" for p, l in where)
            if len(where) > 1:
                faults.append(f"{batch}: file-local '{name}' is defined by {len(where)} files: {places}")
                continue
            # One file's own name, named in another file too: there it may be
            # taken for the header's, or become the better overload.
            others = [s.path for s in sources if s.path != where[0][0] and name in s.words]
            if others:
                faults.append(f"{batch}: file-local '{name}' of {places} is a name in {', '.join(others)} too")
    return faults


def unity_batches(build):
    batches = {}
    pattern = os.path.join(build, "**", "CMakeFiles", "*.dir", "Unity", "unity_*.cxx")
    for unity in sorted(glob.glob(pattern, recursive=True)):
        with open(unity, encoding="utf-8") as f:
            text = f.read()
        if "NUPERAKU_UNITY_ID" not in text:
            continue  # batches of a test folder, drawn up by CMake alone
        files = re.findall(r'^#include "([^"]+\.cpp)"', text, re.MULTILINE)
        renamed = set(re.findall(r"^#define (\w+) NUPERAKU_UNITY_NAME\(", text, re.MULTILINE))
        batches[os.path.relpath(unity, build)] = (files, renamed)
    return batches


def main(argv):
    if len(argv) >= 4 and argv[1] == "--groups":
        # --groups <size> <candidate:names> <file>...: one line per file,
        # "<batch><TAB><file>" in the order to compile, after "renamed<TAB><names>".
        renamed, out = groups(argv[4:], int(argv[2]), [n for n in argv[3].split(":") if n])
        print("renamed\t" + ":".join(renamed))
        for k, files in enumerate(out):
            for path in files:
                print(f"{k}\t{path}")
        return 0
    if len(argv) >= 2 and argv[1] == "--files":
        batches = {"the files given": (argv[2:], set())}
    elif len(argv) == 2:
        batches = unity_batches(argv[1])
        if not batches:
            print(f"unity check: no unity batches under {argv[1]}")
            return 1
    else:
        print(__doc__)
        return 2
    faults = check(batches)
    for f in faults:
        print(f)
    if faults:
        print(f"unity check: {len(faults)} fault(s); configure again, which draws the batches up anew")
        return 1
    print(f"unity check: {sum(len(v[0]) for v in batches.values())} files in {len(batches)} batches")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
