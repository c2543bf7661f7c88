# The house style's colours and shapes as small SVG writers (only what
# nanosvg draws: paths, shapes, fills, round strokes, percentage gradients).
from fontTools.ttLib import TTFont
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen

OUT = '#3B2A20'
CREAM, CREAM_EDGE, WHITE = '#FFF6E0', '#E9D8B4', '#FFFFFF'
SKY_L, SKY = '#CFEAF5', '#A9DCF0'
HILL_L, HILL, FOREST, PINE = '#A8CFA0', '#86B98A', '#5E9C6E', '#3E7D55'
WATER_L, WATER, WATER_D, FOAM = '#6CC4E8', '#3A9BD0', '#2A78B0', '#EAF8FF'
WOOD_L, WOOD, WOOD_D, SAND = '#D9A066', '#B07A45', '#7A4E2A', '#F1DDB0'
ACC = {  # base, shade, highlight
    'sunshine': ('#FFD23F', '#CCA832', '#FFDF78'),
    'orange': ('#FF9F1C', '#CC7F16', '#FFBB60'),
    'tomato': ('#F25C54', '#C14943', '#F58C87'),
    'pink': ('#FF7EB3', '#CC648F', '#FFA4C9'),
    'violet': ('#9B7BD8', '#7C62AC', '#B9A2E3'),
    'grass': ('#5CC25A', '#499B48', '#8CD48B'),
    'teal': ('#2EC4B6', '#249C91', '#6CD5CB'),
    'blue': ('#3D8BFF', '#306FCC', '#77ADFF'),
}
SKIN, SKIN_S, CHEEK, HAIR, HAIR_H, MOUTH = '#F7CBA8', '#E6A57F', '#F4978E', '#8A4B2A', '#B86B3C', '#C9514C'

def svg(w, h, body, defs=''):
    d = f'<defs>\n{defs}</defs>\n' if defs else ''
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}">\n{d}{body}</svg>\n')


def _stops(stops):
    out = ''
    for t in stops:
        o, c, a = (tuple(t) + (1,))[:3]
        op = '' if a == 1 else f' stop-opacity="{a}"'
        out += f'<stop offset="{o}" stop-color="{c}"{op}/>'
    return out


def lin(id_, stops, x1='0%', y1='0%', x2='0%', y2='100%'):
    s = _stops(stops)
    return f'<linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>\n'


def rad(id_, stops, cx='50%', cy='50%', r='50%'):
    s = _stops(stops)
    return f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>\n'


def stroke(w=4, c=OUT):
    return f'stroke="{c}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'


def rrect(x, y, w, h, r, fill, extra=''):
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" fill="{fill}" {extra}/>\n'


def circ(cx, cy, r, fill, extra=''):
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{fill}" {extra}/>\n'


def ell(cx, cy, rx, ry, fill, extra=''):
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="{fill}" {extra}/>\n'


def path(d, fill, extra=''):
    return f'<path d="{d}" fill="{fill}" {extra}/>\n'


def poly(pts, fill, extra=''):
    p = ' '.join(f'{x:g},{y:g}' for x, y in pts)
    return f'<polygon points="{p}" fill="{fill}" {extra}/>\n'


def pline(pts, extra):
    p = ' '.join(f'{x:g},{y:g}' for x, y in pts)
    return f'<polyline points="{p}" fill="none" {extra}/>\n'


def white_stroke_glyph(pts, w, lw=4):
    """A thick white stroke with the outline around it (a tick, a cross's arms, an arrow)."""
    return pline(pts, stroke(w + 2 * lw)) + pline(pts, stroke(w, WHITE))


def button_body(x, y, w, h, r, colour, lw=4):
    """A rounded accent shape with its darker lip, highlight blob and outline."""
    base, shade, hi = ACC[colour]
    lip = max(3, round(h * 0.08))
    s = rrect(x, y, w, h, r, shade)
    s += rrect(x, y, w, h - lip, r, base)
    s += ell(x + w * 0.3, y + h * 0.24, w * 0.2, h * 0.1, WHITE, 'fill-opacity="0.45"')
    s += rrect(x, y, w, h, r, 'none', stroke(lw))
    return s


def round_button(size, colour, glyph, lw=4):
    m = lw / 2 + 3
    return button_body(m, m, size - 2 * m, size - 2 * m, (size - 2 * m) / 2, colour, lw) + glyph


def play_triangle(cx, cy, s, lw=4):
    pts = [(cx - s * 0.4, cy - s * 0.5), (cx + s * 0.55, cy), (cx - s * 0.4, cy + s * 0.5)]
    return poly(pts, OUT, stroke(lw * 2 + 6)) + poly(pts, WHITE, stroke(6, WHITE))


def house(cx, cy, s, door, lw=4):
    """A white house glyph of width s centred on (cx, cy), its door in the button colour."""
    w = s
    roof = [(cx - w * 0.55, cy - w * 0.02), (cx, cy - w * 0.5), (cx + w * 0.55, cy - w * 0.02)]
    bodyp = [(cx - w * 0.38, cy - w * 0.1), (cx - w * 0.38, cy + w * 0.42), (cx + w * 0.38, cy + w * 0.42),
             (cx + w * 0.38, cy - w * 0.1)]
    g = poly(bodyp, WHITE, stroke(lw))
    g += pline(roof, stroke(w * 0.16 + 2 * lw)) + pline(roof, stroke(w * 0.16, WHITE))
    g += rrect(cx - w * 0.11, cy + w * 0.1, w * 0.22, w * 0.32, w * 0.06, door, stroke(lw * 0.75))
    return g


def tick(cx, cy, s, lw=4):
    pts = [(cx - s * 0.45, cy), (cx - s * 0.12, cy + s * 0.33), (cx + s * 0.5, cy - s * 0.35)]
    return white_stroke_glyph(pts, s * 0.22, lw=lw)


def cross(cx, cy, s, lw=4):
    a = s * 0.38
    arms = [[(cx - a, cy - a), (cx + a, cy + a)], [(cx + a, cy - a), (cx - a, cy + a)]]
    # both outlines first, so neither arm's outline crosses the other's white
    return (''.join(pline(arm, stroke(s * 0.22 + 2 * lw)) for arm in arms) +
            ''.join(pline(arm, stroke(s * 0.22, WHITE)) for arm in arms))


def dots(cx, cy, gap, r, lw=4):
    return ''.join(circ(cx + k * gap, cy, r, WHITE, stroke(lw)) for k in (-1, 0, 1))


def pine(x, base, w, h, c1, c2=None, outline=False):
    """A rounded pine tree: three soft tiers on a trunk; x is the middle, base the ground."""
    ex = stroke(3) if outline else ''
    s = rrect(x - w * 0.07, base - h * 0.22, w * 0.14, h * 0.24, w * 0.04, WOOD_D if outline else c2 or c1, ex)
    for k, (top, bot, ww) in enumerate([(0.0, 0.42, 0.62), (0.22, 0.66, 0.82), (0.44, 0.88, 1.0)]):
        t, b, hw = base - h + h * top, base - h * (1 - bot), w * ww / 2
        d = (f'M{x:g},{t:g} Q{x + hw * 0.25:g},{t:g} {x + hw:g},{b - h * 0.04:g} '
             f'Q{x + hw * 1.05:g},{b:g} {x + hw * 0.8:g},{b:g} L{x - hw * 0.8:g},{b:g} '
             f'Q{x - hw * 1.05:g},{b:g} {x - hw:g},{b - h * 0.04:g} Q{x - hw * 0.25:g},{t:g} {x:g},{t:g} Z')
        s += path(d, c1, ex)
        if c2 and not outline:
            # shade on the right half of each tier
            d2 = (f'M{x:g},{t:g} Q{x + hw * 0.25:g},{t:g} {x + hw:g},{b - h * 0.04:g} '
                  f'Q{x + hw * 1.05:g},{b:g} {x + hw * 0.8:g},{b:g} L{x:g},{b:g} Z')
            s += path(d2, c2)
    return s


_font = {}


def text_path(txt, x, y, size, font='/usr/share/fonts/truetype/andika/Andika-Bold.ttf'):
    """Words as one path, centred on x with their baseline at y."""
    return ' '.join(d for d, _ in glyph_paths(txt, x, y, size, font))


def glyph_paths(txt, x, y, size, font='/usr/share/fonts/truetype/andika/Andika-Bold.ttf', spacing=0):
    """One path per letter (for letters in their own colours); returns [(d, cx)]."""
    if font not in _font:
        _font[font] = TTFont(font)
    f = _font[font]
    gs, cmap, upm = f.getGlyphSet(), f.getBestCmap(), f['head'].unitsPerEm
    k = size / upm
    names = [cmap[ord(c)] for c in txt]
    width = sum(gs[n].width for n in names) * k + spacing * (len(txt) - 1)
    cx = x - width / 2
    out = []
    for n in names:
        pen = SVGPathPen(gs)
        gs[n].draw(TransformPen(pen, (k, 0, 0, -k, cx, y)))
        out.append((pen.getCommands(), cx + gs[n].width * k / 2))
        cx += gs[n].width * k + spacing
    return out


def sparkle(x, y, r, fill, lw):
    """A soft four-pointed twinkle."""
    return path(f'M{x:g},{y - r:g} Q{x + r*0.2:g},{y - r*0.2:g} {x + r:g},{y:g} Q{x + r*0.2:g},{y + r*0.2:g} '
                f'{x:g},{y + r:g} Q{x - r*0.2:g},{y + r*0.2:g} {x - r:g},{y:g} Q{x - r*0.2:g},{y - r*0.2:g} '
                f'{x:g},{y - r:g} Z', fill, stroke(lw))


def cream_panel(x, y, w, h, r, band_h, lw=5):
    """A cream panel with the outline, its shadow below and a darker band along
    its foot."""
    s = rrect(x + 2, y + 4, w - 4, h, r, OUT, 'fill-opacity="0.25"')
    s += rrect(x, y, w, h, r, CREAM, stroke(lw))
    s += rrect(x + 8, y + h - band_h - 4, w - 16, band_h, band_h / 2, CREAM_EDGE)
    return s + rrect(x, y, w, h, r, 'none', stroke(lw))
