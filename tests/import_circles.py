#!/usr/bin/python3
"""Fails when the files of src/ include one another in a circle.

A unit is a header with its source (src/app/share_dlg.h and .cpp are "app/share_dlg"); unit A imports B
when either of A's files includes "B.h". A circle means neither side can be read, built or tested
without the other, which is how a window's file grows to do everything.

    import_circles.py SRC_DIR
"""

import os
import re
import sys


def imports(src):
    graph = {}
    for root, _, files in os.walk(src):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            unit = os.path.relpath(path, src).rsplit(".", 1)[0]
            with open(path, encoding="utf-8", errors="replace") as f:
                for line in f:
                    m = re.match(r'\s*#\s*include\s+"([^"]+)\.h"', line)
                    if m and m.group(1) != unit:
                        graph.setdefault(unit, set()).add(m.group(1))
    return graph


def circles(graph):
    """The strongly connected parts of more than one unit (Tarjan), each sorted."""
    index, low, stack, on, found = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on.add(v)
        for w in sorted(graph.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            part = []
            while True:
                w = stack.pop()
                on.discard(w)
                part.append(w)
                if w == v:
                    break
            if len(part) > 1:
                found.append(sorted(part))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return found


def main():
    sys.setrecursionlimit(100000)
    found = circles(imports(sys.argv[1]))
    for part in found:
        print("these include one another in a circle: " + " <-> ".join(part))
    if not found:
        print("no circle of includes in " + sys.argv[1])
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
