#!/usr/bin/env python3
"""Checks Ventaro's translation catalogues (.ts files).

A catalogue fails when an entry is unfinished, obsolete or vanished, when a translation is
empty, or when a translation does not keep its source's placeholders (%1, %L1, %n), its
keyboard accelerator (&), a trailing ellipsis or its leading and trailing line breaks.

With --lupdate the catalogues are first refreshed from the sources into a temporary copy
(the checked-in files are left alone), so a text added to the program but not yet
translated fails as unfinished and a text that left the program as vanished. With
--lrelease each catalogue is compiled as the build does, and lrelease must count no
unfinished entry.

--self-test checks the checker on a catalogue with one fault of each kind.
"""

import argparse
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?(\d{1,2}|n)")
# A single & before a letter or digit marks the accelerator; && is a literal ampersand.
ACCELERATOR = re.compile(r"(?<!&)&(?=\w)")


def placeholders(text):
    return collections.Counter(PLACEHOLDER.findall(text))


def accelerators(text):
    return len(ACCELERATOR.findall(text.replace("&&", "")))


def ends_with_ellipsis(text):
    return text.rstrip("\n").endswith(("...", "\u2026"))


def line_breaks(text):
    return (len(text) - len(text.lstrip("\n")), len(text) - len(text.rstrip("\n")))


def format_problems(source, translation):
    """What a finished translation does not keep of its source."""
    problems = []
    if not translation and source:
        problems.append("empty translation")
        return problems
    if placeholders(source) != placeholders(translation):
        problems.append(
            "placeholders differ: %s in the source, %s in the translation"
            % (sorted(placeholders(source).elements()), sorted(placeholders(translation).elements()))
        )
    if accelerators(source) != accelerators(translation):
        problems.append("the keyboard accelerator (&) is not kept")
    if ends_with_ellipsis(source) != ends_with_ellipsis(translation):
        problems.append("the trailing ellipsis is not kept")
    if line_breaks(source) != line_breaks(translation):
        problems.append("the leading or trailing line breaks differ")
    return problems


def check_catalogue(path):
    """Returns (context, source, problem) for every fault of one catalogue."""
    faults = []
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("unfinished", "obsolete", "vanished"):
                faults.append((name, source, kind))
                continue
            forms = translation.findall("numerusform")
            texts = [form.text or "" for form in forms] if forms else [translation.text or ""]
            for text in texts:
                for problem in format_problems(source, text):
                    faults.append((name, source, problem))
    return faults


def lrelease_unfinished(lrelease, path, workdir):
    """Compiles one catalogue and returns the number of unfinished entries lrelease counts."""
    qm = os.path.join(workdir, os.path.basename(path) + ".qm")
    result = subprocess.run(
        [lrelease, path, "-qm", qm], capture_output=True, text=True, check=False
    )
    output = result.stdout + result.stderr
    match = re.search(r"\((\d+) finished and (\d+) unfinished\)", output)
    if result.returncode != 0 or not match:
        raise RuntimeError("lrelease failed on %s:\n%s" % (path, output))
    return int(match.group(2))


def check(args):
    failed = False
    with tempfile.TemporaryDirectory() as workdir:
        catalogues = []
        for path in args.catalogues:
            copy = os.path.join(workdir, os.path.basename(path))
            shutil.copyfile(path, copy)
            catalogues.append((path, copy))
        if args.lupdate:
            command = [args.lupdate, "-silent", "-extensions", "h,cpp,ui"]
            for include in args.include:
                command += ["-I", include]
            command += [args.sources, "-ts"] + [copy for _, copy in catalogues]
            subprocess.run(command, check=True)
        for path, copy in catalogues:
            name = os.path.basename(path)
            for context, source, problem in check_catalogue(copy):
                failed = True
                print("%s: %s: %r: %s" % (name, context, source, problem))
            if args.lrelease:
                unfinished = lrelease_unfinished(args.lrelease, path, workdir)
                if unfinished:
                    failed = True
                    print("%s: lrelease counts %d unfinished entries" % (name, unfinished))
    if failed:
        print(
            "Refresh the catalogues with `cmake --build build --target update_translations` "
            "and translate every entry."
        )
        return 1
    print("%d catalogues complete" % len(args.catalogues))
    return 0


SELF_TEST_CATALOGUE = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Sample</name>
    <message><source>Fine %1 of %2</source><translation>Gut %2 von %1</translation></message>
    <message><source>Keele &amp; Hoge</source><translation>Keele &amp; Hoge</translation></message>
    <message><source>Open...</source><translation>Öffnen …</translation></message>
    <message><source>Not done</source><translation type="unfinished"></translation></message>
    <message><source>Gone</source><translation type="vanished">Weg</translation></message>
    <message><source>Old</source><translation type="obsolete">Alt</translation></message>
    <message><source>Saved to %1.</source><translation>Gespeichert.</translation></message>
    <message><source>&amp;Save</source><translation>Speichern</translation></message>
    <message><source>Print...</source><translation>Drucken</translation></message>
    <message><source>cannot write: %1\n</source><translation>Fehler: %1</translation></message>
    <message><source>Empty</source><translation></translation></message>
    <message numerus="yes"><source>%n driver(s)</source>
        <translation><numerusform>ein Chassis</numerusform><numerusform>%n Chassis</numerusform></translation>
    </message>
</context>
</TS>
"""


def self_test():
    with tempfile.TemporaryDirectory() as workdir:
        path = os.path.join(workdir, "sample.ts")
        with open(path, "w", encoding="utf-8") as file:
            file.write(SELF_TEST_CATALOGUE)
        found = {(source, problem.split(":")[0]) for _, source, problem in check_catalogue(path)}
    expected = {
        ("Not done", "unfinished"),
        ("Gone", "vanished"),
        ("Old", "obsolete"),
        ("Saved to %1.", "placeholders differ"),
        ("&Save", "the keyboard accelerator (&) is not kept"),
        ("Print...", "the trailing ellipsis is not kept"),
        ("cannot write: %1\n", "the leading or trailing line breaks differ"),
        ("Empty", "empty translation"),
        ("%n driver(s)", "placeholders differ"),
    }
    if found != expected:
        print("missed: %s" % sorted(expected - found))
        print("wrongly found: %s" % sorted(found - expected))
        return 1
    print("every kind of fault found, none in the good entries")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("catalogues", nargs="*", help="the .ts files")
    parser.add_argument("--lupdate", help="refresh the catalogues from --sources first")
    parser.add_argument("--sources", help="the source folder lupdate reads")
    parser.add_argument("--include", action="append", default=[], help="include folder")
    parser.add_argument("--lrelease", help="compile each catalogue and count unfinished")
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    if not args.catalogues or (args.lupdate and not args.sources):
        parser.error("name the catalogues, and --sources with --lupdate")
    return check(args)


if __name__ == "__main__":
    sys.exit(main())
