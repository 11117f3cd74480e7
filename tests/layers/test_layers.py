#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The folders' include directions.

Every quoted include of a source file goes from its room to a room it may use, and no rooms include
each other round a cycle. A room is a folder of one subject: each folder of core/ is a room of its
own, app/pages and app/delegates are rooms beside app, and every other top folder is one as a
whole. The rooms of core/ may use each other as long as no cycle forms; a cycle anywhere is
reported with the includes that close it.

Run with the source tree's root, by default the folder two above this script's.
"""

import re
import sys
from pathlib import Path

# Which layers each layer may include, besides itself. The logic (core/, fonts/, info/, viewer/) and
# the adapters (platform/) know no widgets; only the window (app/) and fontview reach the adapters,
# and hand them to the rest behind the interfaces of core/.
MAY_USE = {
    'core': set(),
    'platform': {'core'},
    'fonts': {'core'},
    'info': {'core'},
    'viewer': {'core', 'info'},
    'widgets': {'core'},
    'components': {'core', 'widgets'},
    'app/delegates': {'core', 'fonts', 'widgets'},
    'app/pages': {'core', 'fonts', 'info', 'viewer', 'widgets', 'app/delegates'},
    'app': {'core', 'platform', 'fonts', 'info', 'viewer', 'widgets', 'components', 'app/delegates', 'app/pages'},
    'fontview': {'core', 'platform', 'widgets'},
}
# The tests and the benchmarks may include anything; nothing may include them.
ANYTHING = {'tests', 'bench'}
SOURCE_SUFFIXES = {'.cpp', '.h'}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def room_of(path):
    """The room of a file's path relative to the root, or None outside every room."""
    parts = Path(path).parts
    if len(parts) < 2:
        return None
    if parts[0] == 'core' and len(parts) > 2:
        return 'core/' + parts[1]
    if parts[0] == 'app' and parts[1] in ('delegates', 'pages') and len(parts) > 2:
        return 'app/' + parts[1]
    if parts[0] in MAY_USE or parts[0] in ANYTHING:
        return parts[0]
    return None


def layer_of(room):
    return 'core' if room.startswith('core/') else room


def includes(root):
    """Every include that goes from one room to another: (file, included, from room, to room)."""
    found = []
    for top in sorted(set(MAY_USE) | ANYTHING):
        folder = root / top
        if '/' in top or not folder.is_dir():
            continue
        for source in sorted(folder.rglob('*')):
            if source.suffix not in SOURCE_SUFFIXES or not source.is_file():
                continue
            name = source.relative_to(root).as_posix()
            origin = room_of(name)
            for included in INCLUDE.findall(source.read_text(encoding='utf-8', errors='replace')):
                target = room_of(included)
                if origin and target and target != origin:
                    found.append((name, included, origin, target))
    return found


def upward(found):
    """The includes that go against the layers, one message each."""
    wrong = []
    for name, included, origin, target in found:
        source, goal = layer_of(origin), layer_of(target)
        if source in ANYTHING or source == goal:
            continue
        if goal in ANYTHING or goal not in MAY_USE[source]:
            allowed = ', '.join(sorted(MAY_USE[source])) or 'nothing but itself'
            wrong.append(f'{name} includes {included}: {origin} may use {allowed}')
    return wrong


def cycles(found):
    """The cycles between rooms, each as the includes that make it, one message each (Tarjan's
    strongly connected components; every component of more than one room holds a cycle)."""
    edges = {}
    for name, included, origin, target in found:
        edges.setdefault(origin, {}).setdefault(target, f'{name} includes {included}')
    index, low, stack, on_stack, components = {}, {}, [], set(), []

    def visit(room):
        index[room] = low[room] = len(index)
        stack.append(room)
        on_stack.add(room)
        for target in edges.get(room, {}):
            if target not in index:
                visit(target)
                low[room] = min(low[room], low[target])
            elif target in on_stack:
                low[room] = min(low[room], index[target])
        if low[room] == index[room]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == room:
                    break
            if len(component) > 1:
                components.append(sorted(component))

    for room in sorted(edges):
        if room not in index:
            visit(room)
    messages = []
    for component in components:
        links = [edges[a][b] for a in component for b in component if b in edges.get(a, {})]
        messages.append(f'cycle between {", ".join(component)}: ' + '; '.join(links))
    return messages


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2]
    found = includes(root)
    if not found:
        print(f'no includes between rooms found under {root}', file=sys.stderr)
        return 1
    problems = upward(found) + cycles(found)
    for problem in problems:
        print(problem, file=sys.stderr)
    print(f'{len(found)} includes between rooms, {len(problems)} against the layers')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
