"""One tool and one item of the later activities, drawn in the house style for
the style sheet; the activities' own art follows them."""
from lib import *


def hair_dryer():
    """01_Towel_Use_06: held at its anchor (0.7, 0.7), that is (140, 48) here; the
    scene blows its air 195 units left of the hand, so the nozzle opens at the
    left edge, level with that point (v 58)."""
    base, shade, hi = ACC['blue']
    s = ''
    # handle, behind the body
    s += path('M118,88 L162,88 L170,146 C171,154 165,158 158,158 L134,158 C127,158 122,153 122,146 Z',
              ACC['violet'][0], stroke(4))
    s += path('M150,92 L162,88 L170,146 C171,154 165,158 158,158 L150,158 Z', ACC['violet'][1])
    s += path('M118,88 L162,88 L170,146 C171,154 165,158 158,158 L134,158 C127,158 122,153 122,146 Z',
              'none', stroke(4))
    s += rrect(133, 108, 18, 24, 7, ACC['tomato'][0], stroke(3))
    # the nozzle, opening at the left edge
    s += path('M60,38 L18,44 C10,45 6,50 6,58 C6,66 10,71 18,72 L60,78 Z', ACC['blue'][1], stroke(4))
    s += rrect(4, 42, 14, 32, 6, OUT)
    # the barrel
    s += rrect(48, 14, 136, 90, 45, base, stroke(4))
    s += path('M60,86 C100,100 150,100 182,74 C180,92 164,104 139,104 L93,104 C76,104 64,98 60,86 Z', shade)
    s += ell(92, 34, 30, 9, WHITE, 'fill-opacity="0.5"')
    s += rrect(48, 14, 136, 90, 45, 'none', stroke(4))
    # the air vent at the back
    s += circ(160, 59, 26, ACC['sunshine'][0], stroke(4))
    for k in (-10, 0, 10):
        s += pline([(160 + k, 44 + abs(k) * 0.4), (160 + k, 74 - abs(k) * 0.4)], stroke(3))
    return svg(200, 160, s)


def dress():
    """Dress_Use_01 on the dress-up girl (GIRL.md): this image's (u, v) is her
    figure point (u + 49, v + 217), so her centre line is u 101, her shoulders
    v 7, her waist v 123 and the hem v 223."""
    base, shade, hi = ACC['pink']
    s = ''
    body = ('M78,2 C88,12 114,12 124,2 L158,14 C170,20 176,34 172,52 L150,58 L148,78 C148,96 146,110 148,122 '
            'C166,150 180,186 188,220 C150,236 52,236 14,220 C22,186 36,150 54,122 C56,110 54,96 54,78 '
            'L52,58 L30,52 C26,34 32,20 44,14 Z')
    s += path(body, base, stroke(4))
    s += path('M148,122 C166,150 180,186 188,220 C170,228 150,231 128,233 C150,200 156,160 148,122 Z', shade)
    s += path('M150,58 L172,52 C176,34 170,20 158,14 C164,30 162,46 150,58 Z', shade)
    s += path(body, 'none', stroke(4))
    # sleeves' hems, the collar, the sash at the waist
    s += path('M30,52 C38,58 46,60 52,58', 'none', stroke(3)) + path('M150,58 C156,60 164,58 172,52', 'none', stroke(3))
    s += path('M78,2 C86,20 116,20 124,2', WHITE, stroke(3))
    s += rrect(50, 112, 102, 18, 9, ACC['violet'][0], stroke(3))
    s += path('M101,121 L86,110 L84,134 Z M101,121 L116,110 L118,134 Z', ACC['violet'][0], stroke(3))
    s += circ(101, 121, 6, ACC['violet'][1], stroke(3))
    for (x, y) in [(70, 150), (101, 160), (132, 150), (50, 196), (86, 190), (118, 192), (152, 196),
                   (70, 214), (134, 216), (101, 216), (80, 40), (122, 40), (101, 80)]:
        s += circ(x, y, 6, WHITE)
    s += ell(70, 30, 12, 6, WHITE, 'fill-opacity="0.5"')
    return svg(220, 280, s)
