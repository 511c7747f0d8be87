#!/usr/bin/python3
"""Writes every sprite sheet: content/art/NAME.svg and content/resources/Sprites/NAME.sheet.json.

The soldier's animation sets, content/resources/Animations/Soldier*.anim.json, come with its sheet,
and each enemy kind's set, content/resources/Enemies/KIND.anim.json, with the kind's main sheet.

Run from anywhere: /usr/bin/python3 tools/art/make_art.py [--only NAME ...] [--check]
--check writes nothing and fails when a committed file differs from what the rig makes.
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

import backgrounds  # noqa: E402
import effects  # noqa: E402
import enemies  # noqa: E402
import enemy_fx  # noqa: E402
import enemy_sets  # noqa: E402
import guns  # noqa: E402
import helicopter_sets  # noqa: E402
import menu_art  # noqa: E402
import objectives  # noqa: E402
import props  # noqa: E402
import range_art  # noqa: E402
import soldier  # noqa: E402
import soldier_sets  # noqa: E402
import strike  # noqa: E402
import ui  # noqa: E402
import wave_fx  # noqa: E402
import world_props  # noqa: E402
import worlds  # noqa: E402
import zones  # noqa: E402
from sheet import ColumnSheet, Sheet  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def builder(name, fill, max_width=2048):
    def build():
        sheet = Sheet(name, max_width)
        fill(sheet)
        return sheet
    return build


def filled(sheet, fill):
    fill(sheet)
    return sheet


BUILDERS = {
    "Soldier": builder("Soldier", soldier.build),
    **{name: builder(name, lambda sheet, kind=kind: enemies.build(sheet, kind))
       for kind in enemies.KINDS for name in enemies.sheet_names(kind)},
    "Guns": builder("Guns", guns.icon_sheet, 1024),
    "Barrels": builder("Barrels", props.barrels),
    "Pickups": builder("Pickups", props.pickups, 512),
    "Helicopter": lambda: helicopter_sets.build("Helicopter", 1424),
    "Effects": builder("Effects", effects.effects, 1040),
    "EnemyEffects": builder("EnemyEffects", enemy_fx.enemy_effects, 1024),
    "UI": builder("UI", ui.ui, 1024),
    "Menu": builder("Menu", menu_art.menu, 1024),
    "Strike": builder("Strike", strike.strike, 1024),
    "WaveEffects": builder("WaveEffects", wave_fx.wave_effects, 1024),
    "Backgrounds": lambda: filled(ColumnSheet("Backgrounds", backgrounds.STRIP_W), worlds.backgrounds),
    "Fence": builder("Fence", objectives.fence_sheet, 1024),
    "Girl": builder("Girl", objectives.girl_sheet, 1024),
    "Zones": builder("Zones", zones.zones, 1280),
    "Range": builder("Range", range_art.range_sheet, 512),
    "Hazards": builder("Hazards", world_props.hazards, 1024),
}


# Animation sets made from a sheet's frames and points: sheet name -> (folder under
# content/resources, sheet -> {set name: text}).
ANIM_SETS = {"Soldier": ("Animations", soldier_sets.anim_sets),
             "Helicopter": ("Animations", helicopter_sets.anim_sets),
             **{kind.name: ("Enemies", lambda _, kind=kind: enemy_sets.anim_sets(kind)) for kind in enemies.KINDS},
             "Girl": ("Objectives", objectives.anim_sets)}


def outputs(sheet):
    files = {os.path.join(ROOT, "content", "art", sheet.name + ".svg"): sheet.svg(),
             os.path.join(ROOT, "content", "resources", "Sprites", sheet.name + ".sheet.json"): sheet.frame_list()}
    folder, make = ANIM_SETS.get(sheet.name, ("", lambda _: {}))
    for name, text in make(sheet).items():
        files[os.path.join(ROOT, "content", "resources", folder, name + ".anim.json")] = text
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--only", nargs="*", choices=sorted(BUILDERS), help="sheets to make (default: all)")
    parser.add_argument("--check", action="store_true", help="compare with the committed files instead of writing")
    args = parser.parse_args()
    stale = []
    for name in args.only or BUILDERS:
        for file, text in outputs(BUILDERS[name]()).items():
            old = open(file, encoding="utf-8").read() if os.path.exists(file) else None
            if old == text:
                continue
            if args.check:
                stale.append(os.path.relpath(file, ROOT))
            else:
                os.makedirs(os.path.dirname(file), exist_ok=True)
                with open(file, "w", encoding="utf-8") as out:
                    out.write(text)
    if stale:
        print("out of date (run tools/art/make_art.py): " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
