#!/usr/bin/env python3
"""Prints which source folder includes headers of which other folder (the layer picture).

    tools/layer-picture.py [src]

A folder is src/<subsystem>, src/<subsystem>/windows, src/store/exchange or src/platform/<part>.
Each line names a folder and the folders it includes, with the number of include lines. The
last lines list the uses between two subsystems' windows folders, which the layers forbid.
"""
import collections
import os
import re
import sys


def folder(path):
    parts = path.split('/')
    if len(parts) >= 3 and (parts[1] in ('windows', 'exchange') or parts[0] == 'platform'):
        return '/'.join(parts[:2])
    return parts[0] if len(parts) > 1 else '.'


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else 'src'
    uses = collections.defaultdict(collections.Counter)
    for directory, _, files in os.walk(root):
        for name in files:
            if not name.endswith(('.cpp', '.h')):
                continue
            path = os.path.join(directory, name)
            source = folder(os.path.relpath(path, root))
            with open(path, errors='replace') as f:
                for included in re.findall(r'#include "([^"]+/[^"]+)"', f.read()):
                    target = folder(included)
                    if target != source:
                        uses[source][target] += 1
    for source in sorted(uses):
        print(f'{source:20} -> ' + ', '.join(f'{t}({n})' for t, n in sorted(uses[source].items())))
    sideways = [(s, t) for s in uses for t in uses[s] if s.endswith('/windows') and t.endswith('/windows')]
    for s, t in sorted(sideways):
        print(f'windows folder using another: {s} -> {t}')


if __name__ == '__main__':
    main()
