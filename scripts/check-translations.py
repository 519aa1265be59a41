#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks the workbench's translation files and the web page's catalogues.

  check-translations.py [--lupdate LUPDATE --sources DIR] [--page DIR] [FILE.ts...]

Names every entry that is unfinished (no translation, or marked so), vanished
(its source text is gone), missing (a text of the sources the file does not
have: needs --sources and lupdate), or whose placeholders (%1, %n…) differ
from its source's. Exit status 1 when any is found. A file for English
("language" en) holds the plural forms only, as `lupdate -pluralonly` writes.

With --page, the page's catalogues in DIR (i18n_LANG.js, each registering one
JSON object) are checked against the English one, i18n_en.js: a key missing,
empty or no longer in English, a plural form English does not have, or
placeholders ({name}) that differ from English's; and every key the page's
files name literally (data-i18n…="key", t('key')) must be in English.
"""
import json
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


PAGE_PLACEHOLDER = re.compile(r"\{(\w+)\}")
PAGE_KEY = re.compile(r"""data-i18n[\w-]*="([^"]+)"|\bt\('([^']+)'[,)]""")


def catalogue(path):
    """The object a catalogue script registers: key -> text or {form: text}."""
    with open(path, encoding="utf-8") as file:
        text = file.read()
    start = text.index("register(")
    return json.loads(text[text.index("{", start) : text.rindex("}") + 1])


def page_placeholders(text):
    return sorted(set(PAGE_PLACEHOLDER.findall(text)))


def page_problems(folder):
    english = catalogue(os.path.join(folder, "i18n_en.js"))
    names = sorted(os.listdir(folder))
    for name in names:
        if not name.endswith((".html", ".js")) or name.startswith("i18n_"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as file:
            for match in PAGE_KEY.finditer(file.read()):
                key = match.group(1) or match.group(2)
                if key not in english:
                    yield f'{name}: "{key}": not in i18n_en.js'
    for name in names:
        if not re.fullmatch(r"i18n_\w+\.js", name) or name == "i18n_en.js":
            continue
        translated = catalogue(os.path.join(folder, name))
        for key in sorted(set(english) - set(translated)):
            yield f'{name}: "{key}": missing'
        for key in sorted(set(translated) - set(english)):
            yield f'{name}: "{key}": no longer in English'
        for key in sorted(set(english) & set(translated)):
            source, text = english[key], translated[key]
            sources = source if isinstance(source, dict) else {"": source}
            forms = text if isinstance(text, dict) else {"": text}
            if isinstance(source, dict) != isinstance(text, dict):
                yield f'{name}: "{key}": plural forms in one language only'
                continue
            for form, value in forms.items():
                where = f'{name}: "{key}"' + (f" ({form})" if form else "")
                if form not in sources and form not in ("many", "few", "two", "zero"):
                    yield f"{where}: a plural form English does not have"
                if not isinstance(value, str) or not value.strip():
                    yield f"{where}: empty"
                    continue
                wanted = page_placeholders(sources.get(form, sources.get("other", "")))
                if page_placeholders(value) != wanted:
                    yield f"{where}: placeholders {wanted} translated as {page_placeholders(value)}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--lupdate", default=shutil.which("lupdate") or "/usr/lib/qt6/bin/lupdate")
    parser.add_argument("--sources", help="the folder lupdate reads the texts from, frontends/NAME")
    parser.add_argument("--page", help="the web page's folder, frontends/web/page, whose catalogues to check")
    parser.add_argument("files", nargs="*")
    arguments = parser.parse_args()
    found = [line for path in arguments.files for line in problems(path, arguments.lupdate, arguments.sources)]
    if arguments.page:
        found += list(page_problems(arguments.page))
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} entries to mend", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
