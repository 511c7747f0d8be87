#!/usr/bin/env python3
"""Writes every character the game can show: printable ASCII plus each other character in
the content's JSON and the game's sources. The web font is cut down to these."""
import pathlib
import sys


def main(out, *roots):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for root in roots:
        for path in pathlib.Path(root).rglob("*"):
            if path.suffix in (".json", ".cpp", ".h") and path.is_file():
                chars.update(c for c in path.read_text(encoding="utf-8", errors="ignore") if ord(c) >= 0x80)
    pathlib.Path(out).write_text("".join(sorted(chars)), encoding="utf-8")


if __name__ == "__main__":
    main(*sys.argv[1:])
