#!/usr/bin/env python3
"""Copies a packaged font to the game's font path and puts its package's licence texts beside it."""
import gzip
import os
import shutil
import sys


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: install_font.py packaged.ttf game/path.ttf /usr/share/doc/<package>")
    src, dest, docdir = sys.argv[1:]
    os.makedirs(os.path.dirname(dest), exist_ok=True)
    base = os.path.splitext(os.path.basename(dest))[0]
    licences = []
    for name in sorted(os.listdir(docdir)):
        lower = name.lower()
        if lower == "copyright" or lower.startswith(("ofl", "license", "licence")):
            licences.append(os.path.join(docdir, name))
    if not licences:
        sys.exit(f"install_font: no licence text found in {docdir}")
    with open(os.path.join(os.path.dirname(dest), base + ".LICENSE.txt"), "w", encoding="utf-8") as out:
        out.write(f"{os.path.basename(dest)} is {os.path.basename(src)} from Debian's "
                  f"{os.path.basename(docdir)} package, shipped under its own licence:\n\n")
        for path in licences:
            opener = gzip.open if path.endswith(".gz") else open
            with opener(path, "rt", encoding="utf-8", errors="replace") as f:
                out.write(f"==== {os.path.basename(path)}\n{f.read()}\n")
    shutil.copyfile(src, dest + ".tmp")
    os.replace(dest + ".tmp", dest)


if __name__ == "__main__":
    main()
