#!/usr/bin/env python3
"""Fails when a game folder includes, directly or through others, a folder that includes it back.

Each folder under game/ is one subsystem; when two must talk both ways, one publishes signals or a
value and the other listens. Usage: include_cycles.py ROOT
"""
import re
import sys
from pathlib import Path

root = Path(sys.argv[1]) / "game"
include = re.compile(r'^\s*#\s*include\s+"game/([A-Za-z0-9_]+)/', re.MULTILINE)
edges = {}
for folder in sorted(p for p in root.iterdir() if p.is_dir()):
    targets = {}
    for source in folder.rglob("*"):
        if source.suffix not in (".h", ".cpp"):
            continue
        for target in include.findall(source.read_text(errors="replace")):
            if target != folder.name:
                targets.setdefault(target, str(source.relative_to(root.parent)))
    edges[folder.name] = targets

# A folder is on a cycle when it can reach itself; report each cycle once, as its path.
cycles = set()
def walk(start, node, path, seen):
    for target in edges.get(node, {}):
        if target == start:
            cycle = path + [start]
            turn = cycle.index(min(cycle[:-1]))
            cycles.add(tuple(cycle[turn:-1] + cycle[:turn] + [cycle[turn]]))
        elif target not in seen:
            seen.add(target)
            walk(start, target, path + [target], seen)

for folder in edges:
    walk(folder, folder, [folder], {folder})

if cycles:
    print("Game folders that include each other (one must publish, the other listen):")
    for cycle in sorted(cycles):
        steps = [f"{a} -> {b} ({edges[a][b]})" for a, b in zip(cycle, cycle[1:])]
        print("  " + "; ".join(steps))
    sys.exit(1)
print(f"include cycles: none among {len(edges)} game folders")
