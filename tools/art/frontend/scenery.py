from lib import *
import math, random

def hill(points, bottom, fill, extra=''):
    """A soft ridge through points (x, y), closed down to `bottom`."""
    d = f'M{points[0][0]:g},{bottom:g} L{points[0][0]:g},{points[0][1]:g} '
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        mx = (x0 + x1) / 2
        d += f'C{mx:g},{y0:g} {mx:g},{y1:g} {x1:g},{y1:g} '
    d += f'L{points[-1][0]:g},{bottom:g} Z'
    return path(d, fill, extra)

def cloud(x, y, s, fill=WHITE, op=0.85):
    e = f'fill-opacity="{op}"'
    return (ell(x, y, 60 * s, 22 * s, fill, e) + circ(x - 22 * s, y - 14 * s, 24 * s, fill, e) +
            circ(x + 16 * s, y - 20 * s, 30 * s, fill, e))

def pine_row(x0, x1, base, h, c1, c2, seed, gap=34):
    r = random.Random(seed)
    s = ''
    x = x0
    while x < x1:
        hh = h * (0.75 + 0.45 * r.random())
        s += pine(x, base + r.random() * 8, hh * 0.55, hh, c1, c2)
        x += gap * (0.7 + 0.6 * r.random())
    return s

def tent(x, base, w, h, body, shade, door=OUT, outline=False):
    """A soft A-frame tent, door flap open, seen from the front."""
    ex = stroke(4) if outline else ''
    s = path(f'M{x - w/2:g},{base:g} Q{x - w*0.22:g},{base - h*0.55:g} {x:g},{base - h:g} '
             f'Q{x + w*0.22:g},{base - h*0.55:g} {x + w/2:g},{base:g} Z', body, ex)
    s += path(f'M{x:g},{base - h:g} Q{x + w*0.22:g},{base - h*0.55:g} {x + w/2:g},{base:g} L{x:g},{base:g} Z',
              shade)
    s += path(f'M{x:g},{base - h*0.62:g} Q{x - w*0.1:g},{base - h*0.2:g} {x - w*0.18:g},{base:g} '
              f'L{x + w*0.18:g},{base:g} Q{x + w*0.1:g},{base - h*0.2:g} {x:g},{base - h*0.62:g} Z', door,
              'fill-opacity="0.55"' if not outline else stroke(3))
    if outline:
        s += path(f'M{x - w/2:g},{base:g} Q{x - w*0.22:g},{base - h*0.55:g} {x:g},{base - h:g} '
                  f'Q{x + w*0.22:g},{base - h*0.55:g} {x + w/2:g},{base:g} Z', 'none', stroke(4))
    return s

def grass_tufts(pts, fill, s=1):
    out = ''
    for x, y in pts:
        out += path(f'M{x - 10*s:g},{y:g} Q{x - 8*s:g},{y - 14*s:g} {x - 4*s:g},{y - 18*s:g} '
                    f'Q{x - 2*s:g},{y - 8*s:g} {x:g},{y - 22*s:g} Q{x + 3*s:g},{y - 8*s:g} {x + 6*s:g},{y - 16*s:g} '
                    f'Q{x + 8*s:g},{y - 8*s:g} {x + 10*s:g},{y:g} Z', fill)
    return out

def flower(x, y, c, s=1):
    out = ''
    for k in range(5):
        a = k * 2 * math.pi / 5
        out += circ(x + 5 * s * math.cos(a), y + 5 * s * math.sin(a), 4 * s, c, 'fill-opacity="0.8"')
    return out + circ(x, y, 3 * s, '#FFF3C4')

def sky(w, h, top, bottom, gid):
    return lin(gid, [('0%', top), ('100%', bottom)]), rrect(0, 0, w, h, 0, f'url(#{gid})')
