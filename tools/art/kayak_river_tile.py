#!/usr/bin/env python3
"""Draws the kayak race's river tile, Kayak_Race_Bg_03.svg.

The scene lays two copies side by side, 1024 units apart, and scrolls them
left, so the tile must join itself seamlessly: every bank edge is a sum of
sines whose periods divide 1024, and anything that crosses the left or right
edge is drawn again one tile width away. A fixed seed keeps the drawing the
same on every run.

usage: kayak_river_tile.py OUT.svg
"""
import math
import random
import sys

W, H = 1024, 768
FAR_BANK = 132  # y of the far water's edge (SVG y down)
NEAR_BANK = 692  # y of the near water's edge

rng = random.Random(28)


def wave(x, base, parts):
    return base + sum(a * math.sin(2 * math.pi * k * x / W + p) for a, k, p in parts)


def edge(base, parts, step=16):
    return [(x, wave(x, base, parts)) for x in range(0, W + 1, step)]


def poly_path(points, close_to=None):
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points)
    if close_to is not None:
        d += f" L{W} {close_to} L0 {close_to} Z"
    return d


def band(top, bottom):
    """A closed path between two edges sampled at the same x."""
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in top)
    d += " L" + " L".join(f"{x:.1f} {y:.1f}" for x, y in reversed(bottom))
    return d + " Z"


def wrapped(x, half_width):
    """The x positions at which a thing centred at x must be drawn."""
    xs = [x]
    if x - half_width < 0:
        xs.append(x + W)
    if x + half_width > W:
        xs.append(x - W)
    return xs


out = []
add = out.append

add(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {W} {H}">')
add("  <!-- Made by tools/art/kayak_river_tile.py; edit that and run it again. -->")
add("  <defs>")
add('    <linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%">')
add('      <stop offset="0%" stop-color="#CFEAF5"/><stop offset="100%" stop-color="#E4F3F8"/>')
add("    </linearGradient>")
add('    <linearGradient id="water" x1="0%" y1="0%" x2="0%" y2="100%">')
add('      <stop offset="0%" stop-color="#7CC9E8"/><stop offset="100%" stop-color="#4FA6D4"/>')
add("    </linearGradient>")
add("  </defs>")

# Sky, far hills and the far forest's floor.
add(f'  <rect x="0" y="0" width="{W}" height="{FAR_BANK + 20}" fill="url(#sky)"/>')
hills = edge(52, [(10, 2, 0.4), (6, 5, 1.3), (3, 9, 2.0)])
add(f'  <path d="{poly_path(hills, FAR_BANK + 20)}" fill="#A8CFA0"/>')

grass_top = edge(96, [(5, 3, 0.9), (3, 7, 2.6)])
# Pines on the far bank, back row first, each standing on the grass edge.
for row, (count, scale, colour, shade) in enumerate(
    [(16, 0.8, "#6FA77A", "#5E9C6E"), (12, 1.0, "#4E8C62", "#3E7D55")]
):
    step = W / count
    for i in range(count):
        x = (i + 0.5) * step + rng.uniform(-0.25, 0.25) * step
        s = scale * rng.uniform(0.85, 1.15)
        foot = wave(x, 96, [(5, 3, 0.9), (3, 7, 2.6)]) + 6 + 6 * row
        h, w = 92 * s, 50 * s
        for cx in wrapped(x, w / 2 + 2):
            add(f'  <rect x="{cx - 4 * s:.1f}" y="{foot - 14 * s:.1f}" width="{8 * s:.1f}" '
                f'height="{16 * s:.1f}" rx="{3 * s:.1f}" fill="#8C6A4A"/>')
            tiers = []
            for t in range(3):
                top = foot - h + t * h * 0.26
                base = foot - h * (0.52 - t * 0.2)
                half = w * (0.3 + 0.11 * t) + w * 0.06
                # Each tier is a soft triangle with a rounded tip.
                tip = 3 * s
                tiers.append(
                    f"M{cx - tip:.1f} {top + tip:.1f} Q{cx:.1f} {top - tip:.1f} {cx + tip:.1f} "
                    f"{top + tip:.1f} Q{cx + half * 0.35:.1f} {top + (base - top) * 0.45:.1f} "
                    f"{cx + half:.1f} {base:.1f} Q{cx:.1f} {base + 8 * s:.1f} {cx - half:.1f} "
                    f"{base:.1f} Q{cx - half * 0.35:.1f} {top + (base - top) * 0.45:.1f} "
                    f"{cx - tip:.1f} {top + tip:.1f} Z"
                )
            add(f'  <path d="{" ".join(tiers)}" fill="{colour}"/>')
            # Light from the top left: a paler left flank on each tree.
            add(f'  <path d="M{cx:.1f} {foot - h:.1f} Q{cx - w * 0.2:.1f} {foot - h * 0.6:.1f} '
                f'{cx - w * 0.42:.1f} {foot - h * 0.1:.1f} L{cx - w * 0.1:.1f} {foot - h * 0.2:.1f} Z" '
                f'fill="#FFFFFF" fill-opacity="0.10"/>')

# The far bank: muted grass, then a strip of sand at the water.
sand_far = edge(FAR_BANK - 14, [(4, 4, 0.2), (2, 11, 1.1)])
water_far = edge(FAR_BANK, [(4, 4, 0.2), (3, 8, 2.2)])
add(f'  <path d="{band(grass_top, sand_far)}" fill="#86B98A"/>')
add(f'  <path d="{band(sand_far, water_far)}" fill="#E6D3A8"/>')

# The water.
water_near = edge(NEAR_BANK, [(5, 3, 1.7), (3, 7, 0.5)])
add(f'  <path d="{band(water_far, water_near)}" fill="url(#water)"/>')
# Lighter water along both banks.
foam_far = [(x, y + 12) for x, y in water_far]
foam_near = [(x, y - 14) for x, y in water_near]
add(f'  <path d="{band(water_far, foam_far)}" fill="#EAF8FF" fill-opacity="0.35"/>')
add(f'  <path d="{band(foam_near, water_near)}" fill="#EAF8FF" fill-opacity="0.30"/>')
# Gentle ripples in rows, none near the lanes' centres being too bright.
for row in range(9):
    y0 = FAR_BANK + 40 + row * 58
    for i in range(5):
        x = rng.uniform(0, W)
        y = y0 + rng.uniform(-14, 14)
        half = rng.uniform(22, 48)
        for cx in wrapped(x, half + 4):
            add(f'  <path d="M{cx - half:.1f} {y:.1f} Q{cx:.1f} {y - 7:.1f} {cx + half:.1f} {y:.1f}" '
                f'fill="none" stroke="#EAF8FF" stroke-opacity="0.35" stroke-width="5" '
                f'stroke-linecap="round"/>')

# The near bank: sand with pebbles, then grass with tufts.
sand_near = edge(NEAR_BANK + 22, [(4, 5, 2.9), (2, 9, 0.3)])
add(f'  <path d="{band(water_near, sand_near)}" fill="#E6D3A8"/>')
add(f'  <path d="{poly_path(sand_near, H)}" fill="#86B98A"/>')
pebble_colours = ["#B9B0A2", "#A79C8C", "#C9BFAF", "#B0A08A"]
for i in range(26):
    x = rng.uniform(0, W)
    y = wave(x, NEAR_BANK + 11, [(5, 3, 1.7), (3, 7, 0.5)]) + rng.uniform(-3, 5)
    rx, ry = rng.uniform(5, 10), rng.uniform(3.5, 6)
    colour = rng.choice(pebble_colours)
    for cx in wrapped(x, rx + 1):
        add(f'  <ellipse cx="{cx:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{colour}"/>')
        add(f'  <ellipse cx="{cx - rx * 0.3:.1f}" cy="{y - ry * 0.35:.1f}" rx="{rx * 0.4:.1f}" '
            f'ry="{ry * 0.3:.1f}" fill="#FFFFFF" fill-opacity="0.35"/>')
for i in range(14):
    x = rng.uniform(0, W)
    y = rng.uniform(NEAR_BANK + 44, H - 8)
    for cx in wrapped(x, 14):
        add(f'  <path d="M{cx - 10:.1f} {y:.1f} Q{cx - 8:.1f} {y - 12:.1f} {cx - 12:.1f} {y - 20:.1f} '
            f'M{cx:.1f} {y:.1f} Q{cx:.1f} {y - 14:.1f} {cx + 2:.1f} {y - 24:.1f} '
            f'M{cx + 10:.1f} {y:.1f} Q{cx + 9:.1f} {y - 10:.1f} {cx + 13:.1f} {y - 18:.1f}" '
            f'fill="none" stroke="#6FA77A" stroke-width="4" stroke-linecap="round"/>')
# Tufts on the far bank's grass too.
for i in range(12):
    x = rng.uniform(0, W)
    y = wave(x, FAR_BANK - 16, [(4, 4, 0.2), (2, 11, 1.1)])
    for cx in wrapped(x, 12):
        add(f'  <path d="M{cx - 8:.1f} {y:.1f} Q{cx - 7:.1f} {y - 8:.1f} {cx - 10:.1f} {y - 13:.1f} '
            f'M{cx:.1f} {y:.1f} Q{cx:.1f} {y - 9:.1f} {cx + 2:.1f} {y - 16:.1f} '
            f'M{cx + 8:.1f} {y:.1f} Q{cx + 7:.1f} {y - 7:.1f} {cx + 10:.1f} {y - 12:.1f}" '
            f'fill="none" stroke="#6FA77A" stroke-width="3" stroke-linecap="round"/>')

add("</svg>")

with open(sys.argv[1], "w") as f:
    f.write("\n".join(out) + "\n")
