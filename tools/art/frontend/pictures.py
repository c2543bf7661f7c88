from lib import *
from scenery import cloud, tent

def girl_head(cx, cy, r, lw):
    """The girl's head as GIRL.md draws it (face, fringe, ponytail on the viewer's
    right, ears, brows, eyes with catch-lights, cheeks, open smile), in her figure
    units and placed so her face (rx 78) has half-width r, centred on (cx, cy);
    lw is the outline at the card's size."""
    k = r / 78
    w = lw / k  # the outline in figure units
    o = lambda f=1: stroke(w * f)
    s = path('M218 58 C262 52 286 92 276 140 C270 172 252 196 236 206 C246 178 250 150 242 122 '
             'C236 100 226 86 214 80 Z', HAIR, o())
    s += path('M252 92 C262 110 264 134 258 156', 'none', stroke(w * 1.2, HAIR_H))
    s += ell(150, 124, 88, 86, HAIR, o())
    s += circ(72, 142, 14, '#F0BE98', o()) + circ(228, 142, 14, '#F0BE98', o())
    s += ell(150, 132, 78, 80, SKIN, o())
    s += path('M200,200 C222,186 230,160 228,136 C236,170 222,200 186,210 Z', SKIN_S, 'fill-opacity="0.6"')
    s += path('M68 138 C60 72 104 34 150 34 C198 34 242 70 232 138 C226 118 220 104 210 94 Q194 106 176 96 '
              'Q160 110 142 98 Q124 110 106 98 Q88 112 68 138 Z', HAIR, o())
    s += path('M96 70 Q118 48 150 46', 'none', stroke(w * 1.4, HAIR_H))
    s += circ(222, 64, 12, ACC['pink'][0], o())
    s += path('M106 116 Q120 108 134 114', 'none', stroke(w * 0.9, WOOD_D))
    s += path('M166 114 Q180 108 194 116', 'none', stroke(w * 0.9, WOOD_D))
    for ex in (120, 180):
        s += ell(ex, 142, 12, 16, OUT) + circ(ex - 4, 136, 5, WHITE) + circ(ex + 4, 149, 2, WHITE)
    s += ell(102, 170, 15, 10, CHEEK, 'fill-opacity="0.8"') + ell(198, 170, 15, 10, CHEEK, 'fill-opacity="0.8"')
    s += path('M128 176 Q150 182 172 176 Q170 204 150 204 Q130 204 128 176 Z', MOUTH, o(0.75))
    s += path('M138 196 Q150 188 162 196 Q156 202 150 202 Q144 202 138 196 Z', CHEEK)
    return f'<g transform="translate({cx - 150 * k:g} {cy - 132 * k:g}) scale({k:g})">\n{s}</g>\n'


def card(bg_top, bg_bottom, inner, gid='card'):
    """An activity picture: a rounded card with the outline and a lip, for a 0.5 scale."""
    defs = lin(gid, [('0%', bg_top), ('100%', bg_bottom)])
    s = rrect(6, 6, 348, 268, 40, OUT, 'fill-opacity="0.25"')
    s += rrect(6, 6, 348, 262, 40, f'url(#{gid})')
    s += inner
    s += rrect(6, 6, 348, 268, 40, 'none', stroke(8))
    s += ell(80, 40, 46, 14, WHITE, 'fill-opacity="0.45"')
    return svg(360, 280, s, defs)

LW = 7  # line width in the cards, shown at half size
# The card's lower edge, for a band drawn across it from the left edge to the
# right (x 354), so the band keeps the card's rounded corners (268 = its lip top).
CARD_FOOT = ' L354,228 A40,40 0 0 1 314,268 L46,268 A40,40 0 0 1 6,228 Z'

def kayak_card():
    s = cloud(90, 70, 0.6) + cloud(280, 50, 0.45)
    s += path('M6,150 C90,135 270,135 354,150 ' + CARD_FOOT, WATER_L)
    s += path('M6,200 C90,190 270,190 354,200 ' + CARD_FOOT, WATER)
    # paddle behind the girl
    s += pline([(92, 78), (272, 210)], stroke(LW * 2 + 8)) + pline([(92, 78), (272, 210)], stroke(8, WOOD_L))
    for (x, y, a) in [(86, 72, -53), (278, 216, -53)]:
        s += ell(x, y, 18, 34, ACC['sunshine'][0], f'{stroke(LW)} transform="rotate({a} {x} {y})"')
    # the girl: life jacket, head
    s += rrect(140, 118, 80, 70, 26, ACC['tomato'][0], stroke(LW))
    s += rrect(170, 124, 20, 56, 8, ACC['sunshine'][0], stroke(LW * 0.6))
    s += girl_head(180, 92, 40, LW)
    # the kayak's hull
    hull = 'M32,176 C90,168 270,168 330,176 C318,212 260,226 180,226 C100,226 44,212 32,176 Z'
    s += path(hull, ACC['orange'][0], stroke(LW))
    s += path('M60,200 C110,214 250,214 302,200 C280,218 240,222 180,222 C120,222 80,216 60,200 Z', ACC['orange'][1])
    s += path('M70,182 C120,176 240,176 292,182', 'none', stroke(LW * 0.8, WHITE) + ' stroke-opacity="0.6"')
    s += ell(180, 178, 60, 9, OUT)
    for x in (40, 120, 250, 320):
        s += path(f'M{x - 24},{236} Q{x - 12},{226} {x},{236} Q{x + 12},{246} {x + 24},{236}', 'none',
                  stroke(6, FOAM))
    return card(SKY, SKY_L, s, 'k1')

def hair_card():
    s = ''
    for (x, y, r) in [(60, 70, 16), (300, 60, 20), (320, 210, 14), (48, 200, 12), (90, 230, 9)]:
        s += circ(x, y, r, WHITE, 'fill-opacity="0.6" ' + stroke(3, WHITE))
        s += circ(x - r * 0.3, y - r * 0.3, r * 0.25, WHITE)
    s += girl_head(168, 150, 78, LW)
    # a big comb in her hair
    s += ('<g transform="rotate(-20 262 98)">' +
          ''.join(rrect(206 + k * 15, 98, 9, 40, 4.5, ACC['teal'][0], stroke(LW * 0.6)) for k in range(8)) +
          rrect(196, 70, 132, 36, 16, ACC['teal'][0], stroke(LW)) +
          rrect(206, 76, 60, 9, 4.5, WHITE, 'fill-opacity="0.5"') + '</g>\n')
    return card('#FFE3EE', '#FFC6DC', s, 'k2')

def dress_card():
    s = ''
    # hanger
    s += pline([(180, 70), (180, 52)], stroke(LW)) + path('M180,52 C180,30 206,34 200,50', 'none', stroke(LW))
    s += pline([(110, 98), (180, 70), (250, 98)], stroke(LW))
    # the dress
    d = ('M150,86 C160,96 200,96 210,86 L238,112 L222,132 L212,124 L214,150 L262,238 C220,252 140,252 98,238 '
         'L146,150 L148,124 L138,132 L122,112 Z')
    s += path(d, ACC['pink'][0], stroke(LW))
    s += path('M214,150 L262,238 C240,245 220,248 196,250 C214,220 214,180 214,150 Z', ACC['pink'][1])
    s += path('M146,150 C168,160 192,160 214,150', 'none', stroke(LW * 0.8))
    for (x, y) in [(150, 200), (180, 180), (210, 205), (130, 228), (180, 226), (232, 228), (165, 120), (195, 118)]:
        s += circ(x, y, 7, WHITE)
    s += ell(160, 104, 10, 5, WHITE, 'fill-opacity="0.5"')
    # two sparkles
    for (x, y, r) in [(70, 100, 18), (300, 170, 14), (290, 70, 10)]:
        s += sparkle(x, y, r, ACC['sunshine'][0], 4)
    return card('#EEE6FA', '#D9CAF3', s, 'k3')

def fire_card():
    s = ''
    for (x, y) in [(60, 50), (120, 90), (300, 60), (250, 40), (320, 120)]:
        s += circ(x, y, 3.5, WHITE, 'fill-opacity="0.85"')
    s += path('M6,200 C90,190 270,190 354,200 ' + CARD_FOOT, '#5B7F58')
    s += circ(180, 170, 110, 'url(#glow)')
    # flames
    s += path('M138,196 C112,150 150,120 156,80 C170,112 188,104 186,58 C222,104 250,150 222,198 Z',
              ACC['orange'][0], stroke(LW))
    s += path('M158,198 C146,174 164,158 170,136 C178,160 194,154 198,136 C214,162 214,184 204,198 Z',
              ACC['sunshine'][0])
    # logs
    s += rrect(96, 186, 170, 30, 15, WOOD, f'{stroke(LW)} transform="rotate(-12 181 201)"')
    s += rrect(96, 186, 170, 30, 15, WOOD_L, f'{stroke(LW)} transform="rotate(12 181 201)"')
    s += circ(262, 183, 9, WOOD_L, stroke(4))
    # a marshmallow on a stick
    s += pline([(330, 236), (250, 150)], stroke(LW * 2 + 6)) + pline([(330, 236), (250, 150)], stroke(6, WOOD_L))
    s += rrect(226, 124, 40, 34, 12, CREAM, f'{stroke(LW)} transform="rotate(-43 246 141)"')
    return card('#4F5592', '#9A82B4', s, 'k4').replace(
        '<defs>\n', '<defs>\n' + rad('glow', [('0%', '#FFC46B', 0.8), ('100%', '#FF9F1C', 0)]), 1)

def caravan_card():
    s = cloud(70, 60, 0.5) + cloud(300, 80, 0.4)
    s += path('M6,200 C90,192 270,192 354,200 ' + CARD_FOOT, ACC['grass'][2])
    # the caravan: body, stripe, window, door, wheel, tow bar
    body = 'M60,110 C60,84 84,70 110,70 L262,70 C300,70 318,100 318,130 L318,196 L60,196 Z'
    s += pline([(60, 190), (24, 204)], stroke(LW))
    s += path(body, CREAM, stroke(LW))
    s += path('M318,130 L318,196 L240,196 C290,180 306,150 318,130 Z', CREAM_EDGE)
    s += rrect(62, 142, 254, 22, 0, ACC['teal'][0])
    s += path(body, 'none', stroke(LW))
    s += rrect(84, 92, 90, 42, 14, SKY_L, stroke(LW))
    s += path('M92,126 L120,98', 'none', stroke(6, WHITE))
    s += rrect(210, 92, 58, 104, 14, ACC['teal'][0], stroke(LW))
    s += circ(254, 146, 5, OUT)
    s += circ(136, 200, 28, '#5B5B66', stroke(LW)) + circ(136, 200, 10, CREAM_EDGE, stroke(4))
    # soap bubbles: it is being cleaned
    for (x, y, r) in [(300, 56, 20), (330, 104, 13), (48, 86, 15), (200, 44, 12), (290, 226, 14)]:
        s += circ(x, y, r, WHITE, 'fill-opacity="0.55" ' + stroke(4, WHITE))
        s += circ(x - r * 0.3, y - r * 0.3, r * 0.25, WHITE)
    return card(SKY, SKY_L, s, 'k5')

def logo():
    """The studio's mark: a pine and a tent under a sun on a cream badge."""
    s = ell(210, 286, 150, 10, OUT, 'fill-opacity="0.2"')
    s += rrect(20, 14, 380, 262, 120, CREAM, stroke(5))
    s += rrect(40, 30, 340, 230, 104, SKY_L)
    s += circ(130, 96, 36, ACC['sunshine'][0], stroke(4)) + circ(120, 86, 11, WHITE, 'fill-opacity="0.6"')
    # two meadows inside the badge's window, their lower edges on its rounded ends
    s += path('M45.7,190 C120,150 200,170 260,160 C320,150 360,165 378.2,175 '
              'A104,104 0 0 1 276,260 L144,260 A104,104 0 0 1 45.7,190 Z', ACC['grass'][2])
    s += path('M62,220 C140,205 290,205 361.6,215 A104,104 0 0 1 276,260 L144,260 A104,104 0 0 1 62,220 Z',
              ACC['grass'][0])
    s += rrect(40, 30, 340, 230, 104, 'none', stroke(5))
    s += pine(300, 224, 110, 170, ACC['grass'][0], ACC['grass'][1], outline=True)
    s += tent(190, 228, 170, 120, ACC['orange'][0], ACC['orange'][1], OUT, outline=True)
    return svg(420, 300, s)

def title():
    """The game's name on a wooden sign, each letter in its own bright colour."""
    s = ''
    # the sign board, its two posts hidden behind
    s += rrect(22, 48, 656, 214, 60, WOOD_L, stroke(5))
    s += rrect(22, 200, 656, 62, 30, WOOD)
    s += rrect(22, 48, 656, 214, 60, 'none', stroke(5))
    s += path('M70,96 C200,86 420,90 630,100', 'none', stroke(4, WOOD) + ' stroke-opacity="0.6"')
    s += path('M90,228 C260,238 470,236 610,226', 'none', stroke(4, WOOD_D) + ' stroke-opacity="0.5"')
    for (x, y) in [(58, 84), (642, 84), (58, 226), (642, 226)]:
        s += circ(x, y, 7, WOOD_D, stroke(3))
    s += ell(130, 78, 60, 12, WHITE, 'fill-opacity="0.35"')
    colours = ['tomato', 'orange', 'sunshine', 'grass', 'teal', 'blue', 'violet', 'pink']
    letters = glyph_paths('Pinecamp', 350, 198, 124, spacing=4)
    tilt = [-6, 4, -3, 5, -4, 3, -5, 4]
    rise = [0, 6, -4, 4, -2, 6, -3, 2]
    for k, (d, cx) in enumerate(letters):
        base, shade, hi = ACC[colours[k]]
        t = f'transform="translate(0 {rise[k]}) rotate({tilt[k]} {cx:.1f} 150)"'
        s += f'<g {t}>\n' + path(d, OUT, stroke(16)) + path(d, base, stroke(2, base)) + '</g>\n'
    return svg(700, 300, s)

def exit_panel():
    """The question: go back home? A house with a question mark, and the words."""
    s = cream_panel(6, 6, 688, 132, 40, 24)
    s += circ(86, 72, 50, ACC['orange'][0], stroke(4))
    s += house(86, 76, 56, ACC['orange'][0])
    s += circ(144, 36, 24, ACC['sunshine'][0], stroke(4))
    s += path(text_path('?', 144, 52, 44), OUT)
    s += path(text_path('Leave this activity?', 420, 92, 54), OUT)
    return svg(700, 150, s)

def video_popup():
    """The video offer: watch a short video and the locked styles open."""
    s = cream_panel(6, 6, 508, 402, 50, 62)
    # the screen with its play triangle
    s += rrect(120, 70, 220, 150, 26, ACC['blue'][0], stroke(5))
    s += rrect(138, 86, 184, 118, 16, ACC['blue'][2])
    s += play_triangle(232, 145, 64)
    s += pline([(200, 220), (186, 250)], stroke(5)) + pline([(260, 220), (274, 250)], stroke(5))
    s += rrect(168, 246, 124, 14, 7, ACC['blue'][1], stroke(4))
    # an open padlock beside it
    s += path('M372,196 L372,170 C372,140 420,140 420,170', 'none', stroke(20)) + \
         path('M372,196 L372,170 C372,140 420,140 420,170', 'none', stroke(10, '#C9CED6'))
    s += rrect(370, 190, 92, 76, 18, ACC['sunshine'][0], stroke(5))
    s += circ(416, 222, 9, OUT) + rrect(412, 224, 8, 22, 4, OUT)
    for (x, y, r) in [(440, 110, 16), (92, 110, 14), (80, 230, 11), (470, 160, 10)]:
        s += sparkle(x, y, r, ACC['sunshine'][0], 3)
    return svg(520, 420, s)

def dimmer():
    return svg(1024, 768, rrect(0, 0, 1024, 768, 0, '#000000', 'fill-opacity="0.5"'))

def pointer(w=80, h=100):
    """A friendly pointing hand; its fingertip is the image's middle, where the
    scenes put the hand's position, with little tap marks around it. The hand is
    drawn pointing up with its tip at (0, 0), then leant to the left."""
    s = ''
    for (dx, dy) in [(-24, -10), (-4, -26), (18, -18)]:
        s += pline([(dx * 0.5, dy * 0.5), (dx, dy)], stroke(9))
        s += pline([(dx * 0.5, dy * 0.5), (dx, dy)], stroke(3.5, ACC['sunshine'][0]))
    hand = ''
    hand += rrect(-8, 0, 16, 34, 8, SKIN, stroke(3))
    hand += ell(-2.5, 9, 2.5, 5, WHITE, 'fill-opacity="0.6"')
    # the fist: folded fingers as three knuckles to the right of the pointing one
    hand += rrect(-16, 22, 38, 30, 12, SKIN, stroke(3))
    for k in range(3):
        hand += rrect(6, 23 + k * 8.5, 18, 9.5, 4.75, SKIN, stroke(2.5))
    hand += path('M21,30 C24,38 24,44 20,50 L12,50 Z', SKIN_S, 'fill-opacity="0.6"')
    # the thumb across the front
    hand += path('M-16,32 C-10,28 0,30 8,36 C10,40 6,42 0,41 C-6,40 -12,40 -16,42 Z', SKIN, stroke(3))
    # the cuff of her yellow T-shirt sleeve
    hand += rrect(-15, 50, 36, 8, 4, ACC['sunshine'][0], stroke(3))
    s += f'<g transform="rotate(-22) scale(0.8)">\n{hand}</g>\n'
    return svg(w, h, f'<g transform="translate({w / 2:g} {h / 2:g})">\n{s}</g>\n')
