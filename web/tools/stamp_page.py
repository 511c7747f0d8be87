#!/usr/bin/env python3
"""Lays out the page beside the module in the build folder and writes its service worker
with a version taken from the contents of every file it caches, so that a new build (and
only a new build) replaces the offline copy."""
import hashlib
import json
import pathlib
import shutil
import sys

PAGE_FILES = ["index.html", "page.css", "shell.js", "painter.js", "text.js", "sound.js", "controls.js",
              "manifest.webmanifest"]
BUILT_FILES = ["evac.js", "evac.wasm", "evac.data", "text.woff2", "icon-192.png", "icon-512.png"]


def main(page_dir, out_dir):
    page, out = pathlib.Path(page_dir), pathlib.Path(out_dir)
    for name in PAGE_FILES:
        shutil.copyfile(page / name, out / name)
    files = PAGE_FILES + BUILT_FILES
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode())
        digest.update((out / name).read_bytes())
    worker = (page / "sw.js.in").read_text(encoding="utf-8")
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16])
    worker = worker.replace("@FILES@", json.dumps(["./"] + files))
    (out / "sw.js").write_text(worker, encoding="utf-8")


if __name__ == "__main__":
    main(*sys.argv[1:])
