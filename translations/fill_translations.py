#!/usr/bin/env python3
"""Fills the French and Spanish .ts files from the dictionaries in translations_text.py.

Run from the repository root after refreshing the .ts files with lupdate:

    lupdate -locations absolute -no-obsolete src app cli \
        -ts translations/tallyweave_fr.ts translations/tallyweave_es.ts
    python3 translations/fill_translations.py

Every message whose source text is in the dictionary gets its translation (an entry for the
message's context wins over the general one) and loses type="unfinished". A message that stays
unfinished is listed and the script exits with status 1. The files are then rewritten by lconvert
so that their layout is the one lupdate writes.
"""

import os
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from translations_text import BY_CONTEXT, TEXTS  # noqa: E402

LANGUAGES = {"fr": 0, "es": 1}


def translation_for(context, source, column):
    entry = BY_CONTEXT.get((context, source))
    if entry is None:
        entry = TEXTS.get(source)
    return None if entry is None else entry[column]


def fill(path, column):
    tree = ET.parse(path)
    missing = []
    for ctx in tree.getroot().iter("context"):
        context = ctx.findtext("name")
        for msg in ctx.iter("message"):
            source = msg.findtext("source")
            tr = msg.find("translation")
            text = translation_for(context, source, column)
            if text is None:
                if tr.get("type") == "unfinished" or not (tr.text or tr.findall("numerusform")):
                    missing.append((context, source))
                continue
            for child in list(tr):
                tr.remove(child)
            if msg.get("numerus") == "yes":
                forms = text if isinstance(text, (list, tuple)) else [text, text]
                tr.text = None
                for form in forms:
                    nf = ET.SubElement(tr, "numerusform")
                    nf.text = form
            else:
                if isinstance(text, (list, tuple)):
                    missing.append((context, source + " (not a plural)"))
                    continue
                tr.text = text
            if "type" in tr.attrib:
                del tr.attrib["type"]
    with open(path, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(f, encoding="utf-8", xml_declaration=False)
    return missing


def lconvert():
    for candidate in (shutil.which("lconvert"), "/usr/lib/qt6/bin/lconvert"):
        if candidate and os.path.exists(candidate):
            return candidate
    return None


def main():
    failed = False
    tool = lconvert()
    for lang, column in LANGUAGES.items():
        path = os.path.join(HERE, "tallyweave_%s.ts" % lang)
        missing = fill(path, column)
        if tool:
            subprocess.run([tool, "-i", path, "-o", path], check=True)
        for context, source in missing:
            print("%s: no translation for [%s] %r" % (lang, context, source))
        failed = failed or bool(missing)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
