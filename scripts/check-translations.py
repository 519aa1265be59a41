#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks the workbench's translation files.

  check-translations.py [--lupdate LUPDATE --sources DIR] FILE.ts...

Names every entry that is unfinished (no translation, or marked so), vanished
(its source text is gone), missing (a text of the sources the file does not
have: needs --sources and lupdate), or whose placeholders (%1, %n…) differ
from its source's. Exit status 1 when any is found. A file for English
("language" en) holds the plural forms only, as `lupdate -pluralonly` writes.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%(n|L?\d+)")


def placeholders(text):
    return sorted(set(m.group(0).replace("%L", "%") for m in PLACEHOLDER.finditer(text or "")))


def messages(path):
    """(context, source, comment) -> (numerus, translation element)."""
    root = ElementTree.parse(path).getroot()
    found = {}
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source") or "", message.findtext("comment") or "")
            found[key] = (message.get("numerus") == "yes", message.find("translation"))
    return root.get("language", ""), found


def source_messages(lupdate, sources, plural_only):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "sources.ts")
        root = os.path.dirname(os.path.dirname(os.path.abspath(sources)))
        includes = ["-I", os.path.join(root, "frontends"), "-I", os.path.join(root, "core")]
        command = [lupdate, "-silent", "-locations", "none", *includes, sources, "-ts", path]
        if plural_only:
            command.insert(1, "-pluralonly")
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
        return set(messages(path)[1])


def problems(path, lupdate, sources):
    language, found = messages(path)
    english = language.split("_")[0] == "en"
    name = os.path.basename(path)
    for (context, source, comment), (numerus, translation) in found.items():
        where = f'{name}: {context}: "{source}"' + (f" ({comment})" if comment else "")
        kind = translation.get("type") if translation is not None else "unfinished"
        if kind in ("vanished", "obsolete"):
            yield f"{where}: vanished"
            continue
        if numerus:
            forms = [form.text or "" for form in translation.iter("numerusform")]
        else:
            forms = [translation.text or ""]
        if kind == "unfinished" or not all(form.strip() for form in forms):
            yield f"{where}: unfinished"
            continue
        for form in forms:
            if placeholders(form) != placeholders(source):
                yield f'{where}: placeholders {placeholders(source)} translated as {placeholders(form)} in "{form}"'
    if sources:
        wanted = source_messages(lupdate, sources, english)
        for context, source, comment in sorted(wanted - set(found)):
            yield f'{name}: {context}: "{source}": missing'
        for context, source, comment in sorted(set(found) - wanted):
            if found[(context, source, comment)][1].get("type") not in ("vanished", "obsolete"):
                yield f'{name}: {context}: "{source}": vanished from the sources'


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--lupdate", default=shutil.which("lupdate") or "/usr/lib/qt6/bin/lupdate")
    parser.add_argument("--sources", help="the folder lupdate reads the texts from, frontends/NAME")
    parser.add_argument("files", nargs="+")
    arguments = parser.parse_args()
    found = [line for path in arguments.files for line in problems(path, arguments.lupdate, arguments.sources)]
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} entries to mend", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
