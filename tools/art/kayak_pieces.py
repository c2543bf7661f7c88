#!/usr/bin/env python3
"""Draws the kayak race's pieces: the fuel can, the three logs, the countdown,
the instruction panel, the win banner, the fuel bar, the next button and the
dimmer. Each picture is a function returning the SVG's inner drawing in its
own view box; the instruction panel reuses the can and a log, so a change to
either shows there too.

usage: kayak_pieces.py OUT_DIR
"""
import math
import os
import sys

O = "#3B2A20"  # the outline
SUN, SUN_SHADE, SUN_LIGHT = "#FFD23F", "#CCA832", "#FFDF78"
ORANGE, ORANGE_SHADE = "#FF9F1C", "#CC7F16"
TOMATO, TOMATO_SHADE, TOMATO_LIGHT = "#F25C54", "#C14943", "#F58C87"
GRASS, GRASS_SHADE, GRASS_LIGHT = "#5CC25A", "#499B48", "#8CD48B"
BLUE, BLUE_SHADE = "#3D8BFF", "#306FCC"
VIOLET = "#9B7BD8"
PINK = "#FF7EB3"
TEAL = "#2EC4B6"
CREAM, CREAM_EDGE = "#FFF6E0", "#E9D8B4"
WOOD_LIGHT, WOOD, WOOD_DARK, SAND = "#D9A066", "#B07A45", "#7A4E2A", "#F1DDB0"


def grad(gid, c0, c1, vertical=False):
    x2, y2 = ("0%", "100%") if vertical else ("100%", "100%")
    return (f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">'
            f'<stop offset="0%" stop-color="{c0}"/><stop offset="100%" stop-color="{c1}"/>'
            f"</linearGradient>")


def svg(w, h, body, defs=()):
    d = "".join(f"\n    {g}" for g in defs)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}">\n'
            f"  <!-- Made by tools/art/kayak_pieces.py; edit that and run it again. -->\n"
            f"  <defs>{d}\n  </defs>\n{body}</svg>\n")


def star(cx, cy, r, fill, line=4, rot=0):
    """A five-pointed star with soft, rounded points."""
    pts = []
    for i in range(10):
        a = math.radians(rot - 90 + 36 * i)
        rr = r if i % 2 == 0 else r * 0.5
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"
    return (f'  <path d="{d}" fill="{fill}" stroke="{O}" stroke-width="{line}" '
            f'stroke-linejoin="round"/>\n'
            f'  <ellipse cx="{cx - r * 0.2:.1f}" cy="{cy - r * 0.2:.1f}" rx="{r * 0.2:.1f}" '
            f'ry="{r * 0.13:.1f}" fill="#FFFFFF" fill-opacity="0.5"/>\n')


# --- the fuel can (100 x 100, drawn at 65 x 65) -----------------------------
CAN_DEFS = [grad("can", "#FF7A70", TOMATO_SHADE)]


def can_body(line=4.5):
    return f"""  <path d="M24 8 L58 8 Q66 8 66 16 L66 24 L24 24 Q16 24 16 16 Q16 8 24 8 Z" fill="{TOMATO}" stroke="{O}" stroke-width="{line}" stroke-linejoin="round"/>
  <rect x="26" y="12" width="30" height="7" rx="3.5" fill="#FFFFFF" stroke="{O}" stroke-width="{line * 0.6:.1f}"/>
  <path d="M70 26 L80 10 Q83 6 87 9 L90 12 Q92 15 89 18 L80 32 Z" fill="{SUN}" stroke="{O}" stroke-width="{line}" stroke-linejoin="round"/>
  <rect x="10" y="22" width="80" height="72" rx="14" fill="url(#can)" stroke="{O}" stroke-width="{line}"/>
  <path d="M18 36 Q18 28 28 28" fill="none" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="7" stroke-linecap="round"/>
  <circle cx="50" cy="59" r="22" fill="{SUN}" stroke="{O}" stroke-width="{line * 0.7:.1f}"/>
  <path d="M50 43 Q62 58 61 64 Q60 74 50 74 Q40 74 39 64 Q38 58 50 43 Z" fill="{ORANGE}" stroke="{O}" stroke-width="{line * 0.6:.1f}" stroke-linejoin="round"/>
  <ellipse cx="45" cy="62" rx="3.5" ry="5" fill="#FFFFFF" fill-opacity="0.7"/>
"""


def fuel_can():
    return svg(100, 100, can_body(), CAN_DEFS)


# --- the logs (their boxes are what a hit counts) ---------------------------
LOG_DEFS = [grad("bark", WOOD_LIGHT, WOOD_DARK, vertical=True)]


def log_body(w, h, variant, line=4):
    """A log lying in the water, bark from end to end and a cut face at the
    right, filling its box so the wood is where a hit counts."""
    top, bottom = 7, h - 7
    mid = (top + bottom) / 2
    ry = (bottom - top) / 2
    face_x = w - 6 - ry * 0.55
    out = [f'  <path d="M{6 + ry * 0.55:.1f} {top} L{face_x:.1f} {top} '
           f'A{ry * 0.55:.1f} {ry:.1f} 0 0 1 {face_x:.1f} {bottom} L{6 + ry * 0.55:.1f} {bottom} '
           f'A{ry * 0.55:.1f} {ry:.1f} 0 0 1 {6 + ry * 0.55:.1f} {top} Z" fill="url(#bark)" '
           f'stroke="{O}" stroke-width="{line}" stroke-linejoin="round"/>']
    # Bark lines along the length, a highlight along the top.
    for i, (x0, x1, dy) in enumerate([(0.16, 0.46, -0.35), (0.4, 0.78, 0.3), (0.22, 0.6, 0.62)]):
        y = mid + dy * ry
        out.append(f'  <path d="M{w * x0:.1f} {y:.1f} Q{w * (x0 + x1) / 2:.1f} {y - 4:.1f} '
                   f'{w * x1:.1f} {y:.1f}" fill="none" stroke="{WOOD_DARK}" stroke-width="{line / 2}" '
                   f'stroke-linecap="round"/>')
    out.append(f'  <path d="M{w * 0.1:.1f} {top + 7:.1f} L{w * 0.5:.1f} {top + 7:.1f}" fill="none" '
               f'stroke="#FFFFFF" stroke-opacity="0.4" stroke-width="5" stroke-linecap="round"/>')
    # The cut face with its rings.
    out.append(f'  <ellipse cx="{face_x:.1f}" cy="{mid:.1f}" rx="{ry * 0.55:.1f}" ry="{ry:.1f}" '
               f'fill="{SAND}" stroke="{O}" stroke-width="{line}"/>')
    for k in (0.62, 0.3):
        out.append(f'  <ellipse cx="{face_x:.1f}" cy="{mid:.1f}" rx="{ry * 0.55 * k:.1f}" '
                   f'ry="{ry * k:.1f}" fill="none" stroke="{WOOD_LIGHT}" stroke-width="{line / 2}"/>')
    # A knot or a stub with a leaf tells the three logs apart.
    if variant == 1:
        x = w * 0.34
        out.append(f'  <path d="M{x - 8:.1f} {top + 2} L{x - 6:.1f} {top - 4} L{x + 6:.1f} {top - 4} '
                   f'L{x + 8:.1f} {top + 2} Z" fill="{WOOD}" stroke="{O}" stroke-width="{line * 0.75}" '
                   f'stroke-linejoin="round"/>')
        out.append(f'  <path d="M{x + 4:.1f} {top - 3} Q{x + 22:.1f} {top - 8} {x + 28:.1f} {top + 4} '
                   f'Q{x + 12:.1f} {top + 8} {x + 4:.1f} {top - 3} Z" fill="{GRASS}" stroke="{O}" '
                   f'stroke-width="{line * 0.75}" stroke-linejoin="round"/>')
    elif variant == 2:
        x = w * 0.55
        out.append(f'  <ellipse cx="{x:.1f}" cy="{mid + 2:.1f}" rx="9" ry="6" fill="{WOOD_DARK}" '
                   f'stroke="{O}" stroke-width="{line / 2}"/>')
    else:
        for x, flip in ((w * 0.28, 1), (w * 0.62, -1)):
            out.append(f'  <path d="M{x:.1f} {top + 1} Q{x + 10 * flip:.1f} {top - 6} '
                       f'{x + 22 * flip:.1f} {top + 2} Q{x + 10 * flip:.1f} {top + 9} {x:.1f} {top + 1} Z" '
                       f'fill="{GRASS}" stroke="{O}" stroke-width="{line * 0.75}" stroke-linejoin="round"/>')
    return "\n".join(out) + "\n"


def log(w, h, variant):
    return svg(w, h, log_body(w, h, variant), LOG_DEFS)


# --- the countdown ----------------------------------------------------------
def glyph(d, width=30):
    """A letter or digit as one thick rounded stroke: the outline, then white."""
    return (f'  <path d="{d}" fill="none" stroke="{O}" stroke-width="{width + 10}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>\n'
            f'  <path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>\n')


def badge_circle(colour, shade, light):
    return (f'  <circle cx="100" cy="100" r="92" fill="{shade}" stroke="{O}" stroke-width="4"/>\n'
            f'  <circle cx="100" cy="94" r="84" fill="{colour}"/>\n'
            f'  <ellipse cx="62" cy="50" rx="26" ry="15" transform="rotate(-35 62 50)" '
            f'fill="{light}" fill-opacity="0.6"/>\n')


DIGITS = {
    "3": "M66 62 Q84 44 106 46 Q134 48 134 74 Q134 96 104 98 Q136 100 138 126 Q138 154 104 156 Q80 157 64 140",
    "2": "M66 72 Q76 46 104 46 Q134 46 134 76 Q134 98 104 120 L68 152 L138 152",
    "1": "M76 72 L108 48 L108 154",
}
DIGIT_COLOURS = {
    "3": (TOMATO, TOMATO_SHADE, TOMATO_LIGHT),
    "2": (ORANGE, ORANGE_SHADE, "#FFBB60"),
    "1": (SUN, SUN_SHADE, SUN_LIGHT),
}


def digit(n):
    return svg(200, 200, badge_circle(*DIGIT_COLOURS[n]) + glyph(DIGITS[n]))


def go():
    body = (f'  <rect x="8" y="14" width="284" height="176" rx="70" fill="{GRASS_SHADE}" stroke="{O}" stroke-width="4"/>\n'
            f'  <rect x="10" y="16" width="280" height="158" rx="66" fill="{GRASS}"/>\n'
            f'  <ellipse cx="66" cy="50" rx="34" ry="14" transform="rotate(-20 66 50)" fill="{GRASS_LIGHT}" fill-opacity="0.7"/>\n')
    g = "M150 66 Q136 48 108 48 Q64 50 62 96 Q64 144 108 146 Q146 146 150 112 L118 112"
    o = "M206 48 Q250 50 250 97 Q250 144 206 146 Q162 144 162 97 Q162 50 206 48 Z"
    return svg(300, 200, body + glyph(g, 28) + glyph(o, 28))


# --- the instruction panel: catch the cans, keep clear of the logs ----------
def panel():
    w, h = 700, 480
    body = [f'  <rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="48" fill="{CREAM_EDGE}" stroke="{O}" stroke-width="4"/>',
            f'  <rect x="22" y="22" width="{w - 44}" height="{h - 56}" rx="38" fill="{CREAM}"/>',
            f'  <ellipse cx="120" cy="60" rx="70" ry="16" fill="#FFFFFF" fill-opacity="0.6"/>']
    # Left half: a can, and a tick: catch it.
    body.append('  <circle cx="190" cy="210" r="118" fill="#DDF3DA"/>')
    body.append('  <g transform="translate(110 120) scale(1.6)">\n' + can_body(3) + "  </g>")
    body.append(tick_badge(248, 330))
    # Right half: a log, and a cross: keep away.
    body.append('  <circle cx="510" cy="210" r="118" fill="#F9DDD9"/>')
    body.append('  <g transform="translate(400 176) scale(1.0)">\n' + log_body(220, 70, 1) + "  </g>")
    body.append(cross_badge(568, 330))
    # Stars along the bottom: a cheerful finish.
    for x in (280, 350, 420):
        body.append(star(x, 410, 26, SUN, 4).rstrip("\n"))
    return svg(w, h, "\n".join(body) + "\n", CAN_DEFS + LOG_DEFS)


def tick_badge(cx, cy):
    return (f'  <circle cx="{cx}" cy="{cy}" r="44" fill="{GRASS_SHADE}" stroke="{O}" stroke-width="4"/>\n'
            f'  <circle cx="{cx}" cy="{cy - 3}" r="40" fill="{GRASS}"/>\n'
            f'  <ellipse cx="{cx - 16}" cy="{cy - 22}" rx="14" ry="8" fill="#FFFFFF" fill-opacity="0.45"/>\n'
            + glyph(f"M{cx - 20} {cy} L{cx - 5} {cy + 15} L{cx + 20} {cy - 14}", 12))


def cross_badge(cx, cy):
    return (f'  <circle cx="{cx}" cy="{cy}" r="44" fill="{TOMATO_SHADE}" stroke="{O}" stroke-width="4"/>\n'
            f'  <circle cx="{cx}" cy="{cy - 3}" r="40" fill="{TOMATO}"/>\n'
            f'  <ellipse cx="{cx - 16}" cy="{cy - 22}" rx="14" ry="8" fill="#FFFFFF" fill-opacity="0.45"/>\n'
            + glyph(f"M{cx - 15} {cy - 17} L{cx + 15} {cy + 13} M{cx + 15} {cy - 17} L{cx - 15} {cy + 13}", 12))


# --- the win banner: a trophy, stars and a ribbon ---------------------------
def congratulations():
    w, h = 600, 360
    defs = [grad("cup", SUN_LIGHT, "#E0A820"), grad("ribbon", TOMATO, TOMATO_SHADE, vertical=True)]
    b = []
    # A cream sunburst behind the trophy, solid so the river and the girl
    # do not show through the picture.
    n = 16

    def rim(k, r):
        a = math.radians(k * 360 / n)
        return f"{300 + r * math.cos(a):.1f} {150 + r * 0.78 * math.sin(a):.1f}"

    d = f"M{rim(0, 140)}" + "".join(f" Q{rim(k + 0.5, 168)} {rim(k + 1, 140)}" for k in range(n)) + " Z"
    # A cream band down to the ribbon, so nothing shows between the two;
    # the sunburst covers its top.
    b.append(f'  <ellipse cx="300" cy="236" rx="178" ry="40" fill="{CREAM}" stroke="{O}" stroke-width="4"/>')
    b.append(f'  <path d="{d}" fill="{CREAM}" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>')
    b.append(f'  <ellipse cx="300" cy="150" rx="112" ry="86" fill="#FFF0C2"/>')
    # The trophy: cup, handles, stem and base.
    b.append(f'  <path d="M236 78 Q196 78 196 112 Q196 146 244 152" fill="none" stroke="{O}" stroke-width="18" stroke-linecap="round"/>')
    b.append(f'  <path d="M236 78 Q196 78 196 112 Q196 146 244 152" fill="none" stroke="{SUN}" stroke-width="9" stroke-linecap="round"/>')
    b.append(f'  <path d="M364 78 Q404 78 404 112 Q404 146 356 152" fill="none" stroke="{O}" stroke-width="18" stroke-linecap="round"/>')
    b.append(f'  <path d="M364 78 Q404 78 404 112 Q404 146 356 152" fill="none" stroke="{SUN}" stroke-width="9" stroke-linecap="round"/>')
    b.append(f'  <rect x="258" y="224" width="84" height="30" rx="10" fill="{WOOD}" stroke="{O}" stroke-width="4"/>')
    b.append(f'  <path d="M284 176 L316 176 L322 226 L278 226 Z" fill="url(#cup)" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>')
    b.append(f'  <path d="M226 62 L374 62 Q372 160 300 182 Q228 160 226 62 Z" fill="url(#cup)" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>')
    b.append('  <path d="M246 80 Q248 128 276 154" fill="none" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="10" stroke-linecap="round"/>')
    b.append(star(300, 114, 30, ORANGE, 4).rstrip("\n"))
    # Stars around it.
    for x, y, r, c, rot in ((120, 110, 38, SUN, -12), (480, 110, 38, SUN, 12),
                            (60, 200, 24, PINK, 0), (540, 200, 24, TEAL, 0),
                            (170, 40, 18, VIOLET, 8), (430, 40, 18, GRASS, -8)):
        b.append(star(x, y, r, c, 4, rot).rstrip("\n"))
    # The ribbon across the bottom, with folded ends.
    b.append(f'  <path d="M40 268 L110 262 L110 330 L40 336 L62 302 Z" fill="{TOMATO_SHADE}" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>')
    b.append(f'  <path d="M560 268 L490 262 L490 330 L560 336 L538 302 Z" fill="{TOMATO_SHADE}" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>')
    b.append(f'  <path d="M96 250 Q300 226 504 250 L504 318 Q300 294 96 318 Z" fill="url(#ribbon)" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>')
    b.append('  <path d="M116 262 Q300 240 484 262" fill="none" stroke="#FFFFFF" stroke-opacity="0.45" stroke-width="6" stroke-linecap="round"/>')
    for x in (220, 300, 380):
        b.append(star(x, 276, 18, SUN, 3).rstrip("\n"))
    # Confetti.
    for x, y, c, a in ((200, 30, PINK, 20), (400, 24, BLUE, -30), (30, 130, TEAL, 40),
                       (570, 130, ORANGE, -40), (150, 200, GRASS, 10), (450, 200, VIOLET, -10)):
        b.append(f'  <rect x="{x - 8}" y="{y - 4}" width="16" height="8" rx="4" transform="rotate({a} {x} {y})" fill="{c}" stroke="{O}" stroke-width="2"/>')
    return svg(w, h, "\n".join(b) + "\n", defs)


# --- the fuel bar -----------------------------------------------------------
def bar_frame():
    w, h = 80, 460
    defs = [grad("trough", "#E4D2AE", "#F3E7CB")]
    b = (f'  <rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="37" fill="{WOOD}" stroke="{O}" stroke-width="4"/>\n'
         f'  <rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="32" fill="{WOOD_LIGHT}"/>\n'
         f'  <rect x="12" y="10" width="56" height="440" rx="28" fill="url(#trough)" stroke="{WOOD_DARK}" stroke-width="2"/>\n'
         f'  <path d="M11 60 L11 120" stroke="#FFFFFF" stroke-opacity="0.45" stroke-width="4" stroke-linecap="round"/>\n')
    # Marks every quarter of the way up, on the trough.
    for f in (0.25, 0.5, 0.75):
        y = 10 + 440 * (1 - f)
        b += (f'  <path d="M20 {y:.1f} L28 {y:.1f} M52 {y:.1f} L60 {y:.1f}" stroke="{WOOD}" '
              f'stroke-width="3" stroke-linecap="round"/>\n')
    return svg(w, h, b, defs)


def bar_fill():
    w, h = 56, 440
    defs = ['<linearGradient id="fuel" x1="0%" y1="0%" x2="100%" y2="0%">'
            f'<stop offset="0%" stop-color="{SUN_LIGHT}"/><stop offset="100%" stop-color="{ORANGE}"/>'
            "</linearGradient>"]
    b = (f'  <rect x="0" y="0" width="{w}" height="{h}" rx="28" fill="url(#fuel)"/>\n'
         f'  <path d="M12 24 L12 {h - 24}" stroke="#FFFFFF" stroke-opacity="0.55" stroke-width="7" stroke-linecap="round"/>\n'
         f'  <path d="M46 30 L46 {h - 30}" stroke="{ORANGE_SHADE}" stroke-opacity="0.5" stroke-width="5" stroke-linecap="round"/>\n')
    # Bubbles rising in the fuel, so any crop of it reads as fuel.
    for i, y in enumerate(range(30, h - 20, 44)):
        x = 26 + (8 if i % 2 else -2)
        r = 5 + (i % 3) * 2
        b += f'  <circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" fill-opacity="0.45"/>\n'
    return svg(w, h, b, defs)


# --- the next button and the dimmer -----------------------------------------
def next_button():
    s = 160
    b = (f'  <circle cx="80" cy="82" r="72" fill="{GRASS_SHADE}" stroke="{O}" stroke-width="4"/>\n'
         f'  <circle cx="80" cy="76" r="66" fill="{GRASS}"/>\n'
         f'  <ellipse cx="52" cy="42" rx="22" ry="12" transform="rotate(-35 52 42)" fill="#FFFFFF" fill-opacity="0.45"/>\n'
         f'  <path d="M46 62 L84 62 L84 40 L124 78 L84 116 L84 94 L46 94 Z" fill="#FFFFFF" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>\n')
    return svg(s, s, b)


def dimmer():
    return svg(1024, 768, '  <rect x="0" y="0" width="1024" height="768" fill="#000000" fill-opacity="0.5"/>\n')


PIECES = {
    "Fuel_Can1": fuel_can,
    "Wood_0421": lambda: log(220, 70, 1),
    "Wood_0422": lambda: log(200, 70, 2),
    "Wood_0423": lambda: log(240, 70, 3),
    "3": lambda: digit("3"),
    "2": lambda: digit("2"),
    "1": lambda: digit("1"),
    "Go": go,
    "Paenl": panel,
    "Congratulations": congratulations,
    "Progress_Bar_02514": bar_frame,
    "Progress_Bar_0151": bar_fill,
    "next": next_button,
    "flappy_girl_view_popup_black_screen": dimmer,
}

out_dir = sys.argv[1]
for stem, draw in PIECES.items():
    with open(os.path.join(out_dir, stem + ".svg"), "w") as f:
        f.write(draw())
