from lib import *

def bar_frame(w, h, fw, fh, body, body_s, gid):
    """A trough with the outline; the fill (fw x fh) sits in its middle."""
    defs = lin(gid, [('0%', body), ('100%', body_s)])
    mx, my = (w - fw) / 2, (h - fh) / 2
    s = rrect(2, 2, w - 4, h - 4, (h - 4) / 2, f'url(#{gid})', stroke(4))
    s += ell(w * 0.12, h * 0.26, w * 0.06, h * 0.09, WHITE, 'fill-opacity="0.5"')
    s += rrect(mx - 1, my - 1, fw + 2, fh + 2, (fh + 2) / 2, WOOD_D, stroke(3))
    s += rrect(mx + 3, my + fh * 0.55, fw - 6, fh * 0.3, fh * 0.15, OUT, 'fill-opacity="0.25"')
    return svg(w, h, s, defs)

def bar_fill(w, h, colour, gid, stripe):
    """A band that reads when cropped from the left: rounded left end, highlight along
    the top, soft stripes along its length."""
    base, shade, hi = ACC[colour]
    defs = lin(gid, [('0%', hi), ('45%', base), ('100%', shade)])
    s = rrect(0, 0, w, h, h / 2, f'url(#{gid})')
    step = h * 1.1
    x = h * 0.6
    while x < w - h * 0.5:
        s += poly([(x, 2), (x + h * 0.45, 2), (x + h * 0.05, h - 2), (x - h * 0.4, h - 2)], stripe,
                  'fill-opacity="0.28"')
        x += step
    s += rrect(h * 0.35, h * 0.14, w - h * 0.7, h * 0.2, h * 0.1, WHITE, 'fill-opacity="0.55"')
    return svg(w, h, s, defs)

def splash_frame():
    return bar_frame(620, 60, 600, 40, CREAM, CREAM_EDGE, 'frame')

def splash_fill():
    return bar_fill(600, 40, 'grass', 'fill', WHITE)

def interlude_frame():
    return bar_frame(700, 60, 680, 40, WOOD_L, WOOD, 'frame')

def interlude_fill():
    return bar_fill(680, 40, 'sunshine', 'fill', ACC['orange'][0])

def loading_dots(k):
    """Three marshmallow-soft dots; dot k (1..3) is up and bright, the others rest."""
    s = ''
    cols = ['sunshine', 'orange', 'tomato']
    for i in range(3):
        cx = 90 + i * 60
        base, shade, hi = ACC[cols[i]]
        up = (i + 1 == k)
        cy, r = (24, 19) if up else (36, 14)
        s += ell(cx, 55, r * 0.8, 3, OUT, 'fill-opacity="0.25"')
        s += circ(cx, cy, r, base, stroke(3))
        s += circ(cx - r * 0.35, cy - r * 0.35, r * 0.3, WHITE, 'fill-opacity="0.55"')
    return svg(300, 60, s)
