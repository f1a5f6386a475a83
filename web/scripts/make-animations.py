#!/usr/bin/env python3
"""Writes the page's own animation files (dotLottie) into public/animations/.

Run once after changing a drawing; the files are committed. Each file is a zip with a
manifest and one Lottie animation of 100 x 100 at 30 frames a second, looping over 2 s.
"""
import json
import zipfile
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "public" / "animations"
FRAMES = 60


def rgb(hex_colour):
    value = hex_colour.lstrip("#")
    return [int(value[i:i + 2], 16) / 255 for i in (0, 2, 4)] + [1]


def static(value):
    return {"a": 0, "k": value}


def keyed(*frames):
    """Key frames (frame, value); linear easing."""
    keys = []
    for frame, value in frames:
        keys.append({"t": frame, "s": value if isinstance(value, list) else [value],
                     "i": {"x": [0.5], "y": [0.5]}, "o": {"x": [0.5], "y": [0.5]}})
    return {"a": 1, "k": keys}


def transform(position=(50, 50), scale=None, opacity=None, rotation=None):
    return {"ty": "tr", "p": static(list(position)), "a": static([0, 0]),
            "s": scale or static([100, 100]), "r": rotation or static(0),
            "o": opacity or static(100)}


def ellipse(size):
    return {"ty": "el", "p": static([0, 0]), "s": static([size, size])}


def rect(w, h, radius=4):
    return {"ty": "rc", "p": static([0, 0]), "s": static([w, h]), "r": static(radius)}


def path(points, closed=False):
    zeros = [[0, 0]] * len(points)
    return {"ty": "sh", "ks": static({"i": zeros, "o": zeros, "v": points, "c": closed})}


def fill(colour):
    return {"ty": "fl", "c": static(rgb(colour)), "o": static(100)}


def stroke(colour, width):
    return {"ty": "st", "c": static(rgb(colour)), "o": static(100), "w": static(width), "lc": 2, "lj": 2}


def group(*items, tr=None):
    return {"ty": "gr", "it": list(items) + [tr or transform()]}


def layer(name, *shapes):
    return {"ddd": 0, "ind": 1, "ty": 4, "nm": name, "sr": 1, "ip": 0, "op": FRAMES, "st": 0,
            "ks": {"o": static(100), "r": static(0), "p": static([0, 0]), "a": static([0, 0]), "s": static([100, 100])},
            "shapes": list(shapes)}


def animation(name, *layers):
    stacked = []
    for index, item in enumerate(layers, start=1):
        item["ind"] = index
        stacked.append(item)
    return {"v": "5.7.0", "fr": 30, "ip": 0, "op": FRAMES, "w": 100, "h": 100, "nm": name, "ddd": 0,
            "assets": [], "layers": stacked}


PULSE = keyed((0, [92, 92]), (30, [100, 100]), (60, [92, 92]))


def success(colour):
    return animation("success",
                     layer("check", group(path([[-18, 2], [-5, 15], [20, -12]]), stroke("#ffffff", 8))),
                     layer("disc", group(ellipse(80), fill(colour), tr=transform(scale=PULSE))))


def failure(colour):
    return animation("error",
                     layer("cross", group(path([[-14, -14], [14, 14]]), path([[14, -14], [-14, 14]]), stroke("#ffffff", 8))),
                     layer("disc", group(ellipse(80), fill(colour), tr=transform(scale=PULSE))))


def printing(colour):
    sheet = keyed((0, [50, 40]), (45, [50, 62]), (60, [50, 62]))
    return animation("printing",
                     layer("body", group(rect(70, 34, 6), fill(colour), tr=transform(position=(50, 50)))),
                     layer("paper", group(rect(34, 30, 2), fill("#ffffff"), stroke(colour, 3),
                                          tr={"ty": "tr", "p": sheet, "a": static([0, 0]), "s": static([100, 100]),
                                              "r": static(0), "o": static(100)})))


def qr_read(colour):
    line = keyed((0, [50, 22]), (30, [50, 78]), (60, [50, 22]))
    corners = []
    for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        corners.append(path([[sx * 36, sy * 20], [sx * 36, sy * 36], [sx * 20, sy * 36]]))
    squares = [group(rect(14, 14, 1), fill(colour), tr=transform(position=(50 + dx, 50 + dy)))
               for dx, dy in ((-12, -12), (12, -12), (-12, 12))]
    return animation("qr-read",
                     layer("line", group(rect(76, 3, 1), fill("#e23d3c"),
                                         tr={"ty": "tr", "p": line, "a": static([0, 0]), "s": static([100, 100]),
                                             "r": static(0), "o": static(100)})),
                     layer("corners", group(*corners, stroke(colour, 4), tr=transform())),
                     layer("code", *squares))


def write(name, data):
    target = OUT / f"{name}.lottie"
    manifest = {"version": "1", "generator": "quorvel", "animations": [{"id": name}]}
    with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr("manifest.json", json.dumps(manifest))
        archive.writestr(f"animations/{name}.json", json.dumps(data, separators=(",", ":")))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    write("success", success("#2dba6c"))
    write("error", failure("#e23d3c"))
    write("printing", printing("#3958A8"))
    write("printing-contrast", printing("#ffffff"))
    write("qr-read", qr_read("#3958A8"))
    write("qr-read-contrast", qr_read("#ffffff"))


if __name__ == "__main__":
    main()
