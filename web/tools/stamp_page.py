#!/usr/bin/env python3
"""Lays out the page beside the module in the build folder, lists the baked art for the
page (art/index.json) and writes the service worker with a version taken from the contents
of every file it caches, so that a new build (and only a new build) replaces the offline
copy."""
import hashlib
import json
import pathlib
import shutil
import struct
import sys

PAGE_FILES = ["index.html", "page.css", "shell.js", "painter.js", "text.js", "sound.js", "controls.js",
              "art-worker.js", "manifest.webmanifest"]
BUILT_FILES = ["evac.js", "evac.wasm", "evac.data", "text.woff2", "icon-192.png", "icon-512.png"]


def png_size(path):
    """Width and height from a PNG's header chunk."""
    header = path.read_bytes()[:24]
    return {"width": struct.unpack(">I", header[16:20])[0], "height": struct.unpack(">I", header[20:24])[0]}


def main(page_dir, out_dir):
    page, out = pathlib.Path(page_dir), pathlib.Path(out_dir)
    for name in PAGE_FILES:
        shutil.copyfile(page / name, out / name)
    sheets = sorted((out / "art").glob("*.png"))
    art_list = [dict(name=sheet.stem, bytes=sheet.stat().st_size, **png_size(sheet)) for sheet in sheets]
    (out / "art" / "index.json").write_text(json.dumps(art_list), encoding="utf-8")
    files = PAGE_FILES + BUILT_FILES + ["art/index.json"] + [f"art/{sheet.name}" for sheet in sheets]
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
