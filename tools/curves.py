#!/usr/bin/env python3
"""Draws the campaign's curves from the rows that `playtest campaign` prints, one file a seed.

    tools/curves.py docs/balance.svg seed-1.csv seed-2.csv ...

Four panels share the level axis: time of the winning attempt, attempts, the squad's total damage and
the coins that a level paid. Each file is one line, named after the file; bonus levels are left out
of the time panel.
"""
import csv
import math
import os
import sys

WIDTH, PANEL_HEIGHT, LEFT, RIGHT, TOP, GAP = 960, 170, 70, 20, 30, 50
COLOURS = ["#e4572e", "#29335c", "#17bebb", "#f3a712", "#8a4fff", "#4f9d2d"]
PANELS = [
    ("seconds", "Seconds to win (bonus levels left out)", False),
    ("attempts", "Attempts", False),
    ("damage", "Squad damage (log)", True),
    ("coins", "Coins paid (log)", True),
]


def read_rows(path):
    with open(path, newline="") as file:
        lines = [line for line in file if line[:1].isdigit() or line.startswith("level,")]
    return list(csv.DictReader(lines))


def value(row, key, log):
    if key == "seconds" and row["type"] == "Bonus":
        return None
    number = float(row[key])
    return math.log10(max(number, 1)) if log else number


def ticks(low, high, log):
    if log:
        return [(e, f"{10 ** e:,.0f}") for e in range(math.floor(low), math.ceil(high) + 1)]
    step = next(s for s in (1, 2, 5, 10, 20, 25, 50, 100, 200, 500) if (high - low) / s <= 5)
    return [(t, f"{t:g}") for t in range(int(low), int(high) + step, step)]


def panel(svg, index, key, title, log, runs):
    top = TOP + index * (PANEL_HEIGHT + GAP)
    values = [v for rows in runs for v in (value(r, key, log) for r in rows) if v is not None]
    low, high = (math.floor(min(values)), math.ceil(max(values))) if log else (0, max(values) * 1.1)
    if high <= low:
        high = low + 1
    x = lambda level: LEFT + (level - 1) / 99 * (WIDTH - LEFT - RIGHT)
    y = lambda v: top + PANEL_HEIGHT - (v - low) / (high - low) * PANEL_HEIGHT
    svg.append(f'<text x="{LEFT}" y="{top - 8}" class="title">{title}</text>')
    svg.append(f'<rect x="{LEFT}" y="{top}" width="{WIDTH - LEFT - RIGHT}" height="{PANEL_HEIGHT}" class="frame"/>')
    for t, label in ticks(low, high, log):
        if low <= t <= high:
            svg.append(f'<line x1="{LEFT}" x2="{WIDTH - RIGHT}" y1="{y(t):.1f}" y2="{y(t):.1f}" class="grid"/>')
            svg.append(f'<text x="{LEFT - 6}" y="{y(t) + 4:.1f}" class="tick" text-anchor="end">{label}</text>')
    for level in range(10, 101, 10):
        svg.append(f'<text x="{x(level):.1f}" y="{top + PANEL_HEIGHT + 14}" class="tick" '
                   f'text-anchor="middle">{level}</text>')
    for colour, rows in zip(COLOURS, runs):
        points = [(x(int(r["level"])), y(v)) for r in rows if (v := value(r, key, log)) is not None]
        path = " ".join(f"{px:.1f},{py:.1f}" for px, py in points)
        svg.append(f'<polyline points="{path}" stroke="{colour}" class="run"/>')


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    out, inputs = sys.argv[1], sys.argv[2:]
    runs = [read_rows(path) for path in inputs]
    height = TOP + len(PANELS) * (PANEL_HEIGHT + GAP)
    svg = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{height}" '
           f'viewBox="0 0 {WIDTH} {height}">',
           "<style>text{font-family:sans-serif;fill:#1d1a2f}.title{font-size:14px;font-weight:bold}"
           ".tick{font-size:11px}.frame{fill:#faf7f0;stroke:#1d1a2f}.grid{stroke:#ddd6c8}"
           ".run{fill:none;stroke-width:1.6;opacity:.85}</style>",
           f'<rect width="{WIDTH}" height="{height}" fill="white"/>']
    for index, (key, title, log) in enumerate(PANELS):
        panel(svg, index, key, title, log, runs)
    for i, (colour, path) in enumerate(zip(COLOURS, inputs)):
        svg.append(f'<text x="{WIDTH - RIGHT - 10}" y="{TOP - 8 + 0 * i}" dx="{-i * 90}" '
                   f'text-anchor="end" class="tick" fill="{colour}" style="fill:{colour}">'
                   f'{os.path.splitext(os.path.basename(path))[0]}</text>')
    svg.append("</svg>")
    with open(out, "w") as file:
        file.write("\n".join(svg) + "\n")


if __name__ == "__main__":
    main()
