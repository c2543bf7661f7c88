#!/usr/bin/env python3
"""Draws the girl in her kayak for the kayak race: Character_Boat_01.svg and
Character_Boat_02.svg (the paddle dipping on one side, then the other) and
Boat.svg (the kayak alone: the scene's hidden hit box).

The girl is drawn in the figure units of assets/art/GIRL.md and placed by the
kayak mapping given there; the hull sits where the scene's hit box is.

usage: kayak_girl_boat.py OUT_DIR
"""
import os
import sys

OUTLINE = "#3B2A20"
SCALE = 0.42
# Figure units to the picture's: x' = 150 + 0.42 (x - 150), y' = 63 + 0.42 (y - 132).
GIRL_PLACE = f"translate({150 - 150 * SCALE:.2f} {63 - 132 * SCALE:.2f}) scale({SCALE})"
LINE = 8.5  # in figure units: about 3.6 units in the picture

GRADIENTS = """    <radialGradient id="skin" cx="38%" cy="34%" r="70%">
      <stop offset="0%" stop-color="#FCDCC0"/>
      <stop offset="70%" stop-color="#F7CBA8"/>
      <stop offset="100%" stop-color="#EDB690"/>
    </radialGradient>
    <linearGradient id="hair" x1="0%" y1="0%" x2="100%" y2="100%">
      <stop offset="0%" stop-color="#9A5632"/>
      <stop offset="100%" stop-color="#74401F"/>
    </linearGradient>
    <linearGradient id="jacket" x1="0%" y1="0%" x2="100%" y2="100%">
      <stop offset="0%" stop-color="#FF7A72"/>
      <stop offset="100%" stop-color="#D94A43"/>
    </linearGradient>
    <linearGradient id="hull" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0%" stop-color="#FFE070"/>
      <stop offset="55%" stop-color="#FFD23F"/>
      <stop offset="100%" stop-color="#E0AE1E"/>
    </linearGradient>
    <linearGradient id="blade" x1="0%" y1="0%" x2="100%" y2="100%">
      <stop offset="0%" stop-color="#5CA8FF"/>
      <stop offset="100%" stop-color="#2F72D9"/>
    </linearGradient>"""


def girl_body():
    """Ponytail, back hair, T-shirt sleeves and life jacket, in figure units."""
    o = OUTLINE
    return f"""    <path d="M218 58 C262 52 286 92 276 140 C270 172 252 196 236 206 C246 178 250 150 242 122 C236 100 226 86 214 80 Z" fill="url(#hair)" stroke="{o}" stroke-width="{LINE}" stroke-linejoin="round"/>
    <path d="M252 92 C262 110 264 134 258 156" fill="none" stroke="#B86B3C" stroke-width="9" stroke-linecap="round"/>
    <ellipse cx="150" cy="124" rx="88" ry="86" fill="url(#hair)" stroke="{o}" stroke-width="{LINE}"/>
    <path d="M128 212 Q150 224 172 212 L206 224 Q232 238 240 276 L208 290 L198 270 L198 360 L102 360 L102 270 L92 290 L60 276 Q68 238 94 224 Z" fill="#FFD23F" stroke="{o}" stroke-width="{LINE}" stroke-linejoin="round"/>
    <path d="M104 226 L132 218 Q150 240 168 218 L196 226 Q204 240 204 270 L204 366 L96 366 L96 270 Q96 240 104 226 Z" fill="url(#jacket)" stroke="{o}" stroke-width="{LINE}" stroke-linejoin="round"/>
    <path d="M150 238 L150 366" stroke="{o}" stroke-width="6" stroke-linecap="round"/>
    <rect x="104" y="296" width="92" height="16" rx="8" fill="#FFD23F" stroke="{o}" stroke-width="6"/>
    <path d="M112 246 Q106 270 110 290" fill="none" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="10" stroke-linecap="round"/>
"""


def girl_head():
    """Ears, face, fringe, tie and face features, in figure units."""
    o = OUTLINE
    return f"""    <circle cx="72" cy="142" r="14" fill="#F0BE98" stroke="{o}" stroke-width="{LINE}"/>
    <circle cx="228" cy="142" r="14" fill="#F0BE98" stroke="{o}" stroke-width="{LINE}"/>
    <ellipse cx="150" cy="132" rx="78" ry="80" fill="url(#skin)" stroke="{o}" stroke-width="{LINE}"/>
    <path d="M68 138 C60 72 104 34 150 34 C198 34 242 70 232 138 C226 118 220 104 210 94 Q194 106 176 96 Q160 110 142 98 Q124 110 106 98 Q88 112 68 138 Z" fill="url(#hair)" stroke="{o}" stroke-width="{LINE}" stroke-linejoin="round"/>
    <path d="M96 70 Q118 48 150 46" fill="none" stroke="#B86B3C" stroke-width="11" stroke-linecap="round"/>
    <circle cx="222" cy="64" r="13" fill="#FF7EB3" stroke="{o}" stroke-width="{LINE}"/>
    <path d="M106 116 Q120 108 134 114" fill="none" stroke="#7A4E2A" stroke-width="7" stroke-linecap="round"/>
    <path d="M166 114 Q180 108 194 116" fill="none" stroke="#7A4E2A" stroke-width="7" stroke-linecap="round"/>
    <ellipse cx="120" cy="142" rx="13" ry="17" fill="#3B2A20"/>
    <ellipse cx="180" cy="142" rx="13" ry="17" fill="#3B2A20"/>
    <circle cx="115" cy="135" r="6" fill="#FFFFFF"/>
    <circle cx="175" cy="135" r="6" fill="#FFFFFF"/>
    <ellipse cx="102" cy="170" rx="16" ry="11" fill="#F4978E" fill-opacity="0.85"/>
    <ellipse cx="198" cy="170" rx="16" ry="11" fill="#F4978E" fill-opacity="0.85"/>
    <path d="M126 174 Q150 182 174 174 Q172 206 150 206 Q128 206 126 174 Z" fill="#C9514C" stroke="{o}" stroke-width="6" stroke-linejoin="round"/>
    <path d="M138 196 Q150 188 162 196 Q156 203 150 203 Q144 203 138 196 Z" fill="#F4978E"/>
"""


def hull(dx=0.0, dy=0.0, sx=1.0, sy=1.0, line=4):
    """The kayak seen from the side, bow to the right, in picture units."""

    def p(x, y):
        return f"{dx + x * sx:.1f} {dy + y * sy:.1f}"

    o = OUTLINE
    body = (f"M{p(30, 150)} Q{p(150, 140)} {p(270, 148)} Q{p(284, 150)} {p(274, 160)} "
            f"Q{p(240, 194)} {p(150, 195)} Q{p(62, 194)} {p(30, 166)} Q{p(20, 154)} {p(30, 150)} Z")
    stripe = (f"M{p(44, 166)} Q{p(150, 178)} {p(258, 160)}")
    shine = f"M{p(56, 152)} Q{p(100, 147)} {p(132, 146)}"
    return f"""  <path d="{body}" fill="url(#hull)" stroke="{o}" stroke-width="{line}" stroke-linejoin="round"/>
  <path d="{stripe}" fill="none" stroke="#FF9F1C" stroke-width="{7 * sy:.1f}" stroke-linecap="round"/>
  <path d="{shine}" fill="none" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="{5 * sy:.1f}" stroke-linecap="round"/>
"""


def cockpit():
    o = OUTLINE
    return f"""  <path d="M104 149 Q150 141 196 149" fill="none" stroke="{o}" stroke-width="7" stroke-linecap="round"/>
"""


def paddle(dip_front):
    """The paddle across her, its low blade dipping in the water in front of
    her (frame 1) or behind her (frame 2), and her arms holding it."""
    o = OUTLINE
    if dip_front:
        top, low = (42, 62), (262, 176)
    else:
        top, low = (258, 62), (38, 176)

    def at(t):
        return (top[0] + (low[0] - top[0]) * t, top[1] + (low[1] - top[1]) * t)

    def blade(end, towards):
        # An oval blade along the shaft, centred past the shaft's end.
        import math
        ang = math.degrees(math.atan2(low[1] - top[1], low[0] - top[0]))
        return (f'  <ellipse cx="{end[0]:.1f}" cy="{end[1]:.1f}" rx="21" ry="10" '
                f'transform="rotate({ang:.1f} {end[0]:.1f} {end[1]:.1f})" fill="url(#blade)" '
                f'stroke="{o}" stroke-width="3.5"/>\n')

    out = [f'  <path d="M{top[0]} {top[1]} L{low[0]} {low[1]}" stroke="{o}" stroke-width="9" stroke-linecap="round"/>\n',
           f'  <path d="M{top[0]} {top[1]} L{low[0]} {low[1]}" stroke="#B07A45" stroke-width="4" stroke-linecap="round"/>\n',
           blade(top, -1), blade(low, 1)]
    # Splash where the low blade meets the water.
    sx = low[0]
    out.append(f'  <path d="M{sx - 22} 190 Q{sx - 12} 178 {sx - 4} 188 Q{sx + 6} 176 {sx + 14} 188 '
               f'Q{sx + 22} 180 {sx + 26} 192 Z" fill="#EAF8FF" stroke="#3A9BD0" stroke-width="2.5" '
               f'stroke-linejoin="round"/>\n')
    # Shoulders to the two hands on the shaft.
    shoulders = [(127, 107), (173, 107)]
    hands = sorted([at(0.36), at(0.60)], key=lambda h: h[0])
    for (sx_, sy_), (hx, hy) in zip(shoulders, hands):
        out.append(f'  <path d="M{sx_} {sy_} L{hx:.1f} {hy:.1f}" stroke="{o}" stroke-width="13" stroke-linecap="round"/>\n')
        out.append(f'  <path d="M{sx_} {sy_} L{hx:.1f} {hy:.1f}" stroke="#F7CBA8" stroke-width="7.5" stroke-linecap="round"/>\n')
    for hx, hy in hands:
        out.append(f'  <circle cx="{hx:.1f}" cy="{hy:.1f}" r="7.5" fill="#F7CBA8" stroke="{o}" stroke-width="3.5"/>\n')
    return "".join(out)


def boat_frame(dip_front):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 200">\n'
            f"  <!-- Made by tools/art/kayak_girl_boat.py; edit that and run it again. -->\n"
            f"  <defs>\n{GRADIENTS}\n  </defs>\n"
            f'  <g transform="{GIRL_PLACE}">\n{girl_body()}{girl_head()}  </g>\n'
            f"{hull()}{cockpit()}{paddle(dip_front)}</svg>\n")


def boat_alone():
    # The hull spans x 20..284, y 140..195 in the frames; fit it to 220 x 50.
    sx, sy = 216 / 264, 46 / 55
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 220 50">\n'
            f"  <!-- Made by tools/art/kayak_girl_boat.py; edit that and run it again. -->\n"
            f"  <defs>\n{GRADIENTS}\n  </defs>\n"
            f"{hull(2 - 20 * sx, 2 - 140 * sy, sx, sy, 3)}</svg>\n")


out_dir = sys.argv[1]
for name, text in [("Character_Boat_01.svg", boat_frame(True)),
                   ("Character_Boat_02.svg", boat_frame(False)),
                   ("Boat.svg", boat_alone())]:
    with open(os.path.join(out_dir, name), "w") as f:
        f.write(text)
