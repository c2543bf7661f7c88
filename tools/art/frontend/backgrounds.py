from lib import *
from scenery import *

MEADOW, MEADOW_S = '#B5D99C', '#9CCB8A'
TENT, TENT_S = '#E3A07E', '#C98466'

def landscape(seed, lake=False, tent_at=None, w=1024, h=768):
    """A plain muted day landscape: sky, hills, a pine line, a meadow."""
    defs, s = sky(w, h, SKY, SKY_L, 'sky')
    s += cloud(200 + seed * 37 % 300, 110, 1.0) + cloud(700 - seed * 53 % 200, 70, 0.8)
    s += hill([(0, 330), (260, 280), (520, 320), (780, 270), (1024, 310)], h, HILL_L)
    s += pine_row(-10, 1040, 360, 80, HILL, FOREST, seed, 38)
    s += hill([(0, 380), (300, 360), (640, 392), (1024, 365)], h, MEADOW)
    if lake:
        s += ell(560, 470, 330, 60, WATER_L, 'fill-opacity="0.8"') + ell(560, 478, 270, 40, FOAM, 'fill-opacity="0.35"')
    s += hill([(0, 600), (400, 580), (700, 610), (1024, 590)], h, MEADOW_S, 'fill-opacity="0.6"')
    if tent_at:
        s += tent(tent_at, 520, 170, 130, TENT, TENT_S, WOOD_D)
    return svg(w, h, s, defs)

def main_screen_bg():
    defs, s = sky(1024, 768, SKY, SKY_L, 'sky')
    defs += rad('sun', [('0%', '#FFF4C2'), ('40%', '#FFF4C2', 0.7), ('100%', '#FFF4C2', 0)])
    s += circ(70, 60, 170, 'url(#sun)') + circ(70, 60, 52, '#FFF1B8', 'fill-opacity="0.9"')
    s += cloud(330, 70, 1.0) + cloud(880, 150, 0.9) + cloud(620, 40, 0.7)
    s += hill([(0, 360), (220, 300), (480, 350), (760, 290), (1024, 330)], 768, HILL_L)
    s += pine_row(-10, 1040, 400, 90, HILL, FOREST, 3, 40)
    s += hill([(0, 430), (350, 410), (700, 440), (1024, 420)], 768, MEADOW)
    # the lake in the middle distance
    s += path('M180,470 C300,440 760,440 1024,456 L1024,520 C760,540 330,545 150,505 C120,495 140,478 180,470 Z',
              WATER_L, 'fill-opacity="0.85"')
    s += path('M260,482 C420,470 620,470 760,478', 'none', stroke(4, FOAM) + ' stroke-opacity="0.7"')
    s += path('M420,505 C560,498 700,498 860,504', 'none', stroke(4, FOAM) + ' stroke-opacity="0.6"')
    s += hill([(0, 540), (300, 520), (640, 560), (1024, 530)], 768, MEADOW_S)
    # the camp on the right: a tent, pines, a log bench
    s += pine(760, 540, 90, 170, FOREST, PINE) + pine(1000, 560, 100, 200, FOREST, PINE)
    s += tent(880, 580, 220, 170, TENT, TENT_S, WOOD_D)
    s += rrect(790, 600, 120, 22, 11, WOOD, 'fill-opacity="0.9"')
    # near meadow with tufts and flowers
    s += hill([(0, 640), (260, 630), (560, 655), (1024, 632)], 768, '#A6D18F')
    s += grass_tufts([(60, 700), (210, 735), (640, 720), (760, 690), (930, 730)], MEADOW_S, 1.3)
    s += flower(120, 690, '#F7B8C8') + flower(720, 745, '#F9E3A0') + flower(980, 690, '#D7C8F0')
    s += pine(40, 470, 110, 230, FOREST, PINE)
    return svg(1024, 768, s, defs)

def demobg():
    defs = lin('bg', [('0%', '#7DB88A'), ('100%', '#3E7D55')])
    defs += rad('glow', [('0%', WHITE, 0.35), ('100%', WHITE, 0)])
    s = rrect(0, 0, 1024, 768, 0, 'url(#bg)')
    s += circ(512, 228, 330, 'url(#glow)')
    s += hill([(0, 620), (300, 590), (650, 630), (1024, 600)], 768, '#4F8E62', 'fill-opacity="0.8"')
    s += pine_row(-10, 1040, 700, 120, '#3B7350', '#336847', 11, 46)
    s += hill([(0, 700), (400, 690), (800, 712), (1024, 695)], 768, '#35694A')
    return svg(1024, 768, s, defs)

def camp_fire_bg():
    defs = lin('sky', [('0%', '#4F5592'), ('60%', '#8E7BAE'), ('100%', '#E6A98A')])
    defs += lin('ground', [('0%', '#5B7F58'), ('100%', '#3C5C43')])
    s = rrect(0, 0, 1024, 430, 0, 'url(#sky)')
    for k, (x, y, r) in enumerate([(80, 60, 2.5), (190, 120, 2), (300, 40, 3), (420, 95, 2), (560, 50, 2.5),
                                   (660, 130, 2), (740, 30, 2), (330, 170, 1.8), (120, 200, 2), (470, 210, 1.6),
                                   (620, 240, 1.6), (40, 140, 1.8)]):
        s += circ(x, y, r, WHITE, 'fill-opacity="0.8"')
    # the moon, top right: a crescent, the disc at (880, 110) r 52 less the
    # disc at (902, 96) r 46, so the sky's gradient shows through the bite
    s += path('M875.83,58.17 A52,52 0 1 0 925.19,135.73 A46,46 0 0 1 875.83,58.17 Z', '#FFF3C9')
    s += hill([(0, 380), (260, 330), (560, 370), (820, 320), (1024, 350)], 768, '#56708A')
    s += pine_row(-10, 1040, 440, 110, '#3F5D5E', '#355152', 5, 44)
    s += rrect(0, 430, 1024, 338, 0, 'url(#ground)')
    s += hill([(0, 445), (500, 430), (1024, 450)], 768, '#62875E')
    # the tent on the left; the middle is left open, since the camp fire
    # scene builds its fire there (soil, stones, sticks and flame)
    s += tent(210, 520, 230, 170, '#C98B6E', '#A87058', '#3C2C26')
    s += pine(60, 520, 120, 260, '#3F5D5E', '#355152') + pine(980, 540, 120, 280, '#3F5D5E', '#355152')
    s += grass_tufts([(120, 650), (380, 720), (820, 660), (960, 730)], '#4D7050', 1.4)
    return svg(1024, 768, s, defs)

# --- the activity select ---------------------------------------------------
# The pictures' middles in this image's own units (y down), kayak to caravan.
SPOTS = [(163, 344), (452, 325), (920, 341), (293, 626), (727, 641)]

def bg4():
    defs, s = sky(1024, 768, SKY, SKY_L, 'sky')
    s += cloud(430, 60, 0.8) + cloud(820, 90, 1.0)
    s += hill([(0, 170), (280, 130), (560, 170), (820, 120), (1024, 160)], 768, HILL_L)
    s += pine_row(-10, 1040, 205, 80, HILL, FOREST, 7, 36)
    s += rrect(0, 196, 1024, 572, 0, MEADOW)
    s += hill([(0, 200), (512, 190), (1024, 205)], 768, MEADOW)
    # the river on the left, where the kayak goes
    s += path('M120,196 C170,260 40,300 80,380 C120,460 20,520 0,560 L0,600 C60,540 170,470 130,380 '
              'C100,310 230,260 200,196 Z', WATER_L)
    s += path('M150,230 C130,270 90,300 100,350', 'none', stroke(4, FOAM) + ' stroke-opacity="0.7"')
    # the sandy path that joins the five places
    d = ('M163,420 C230,500 300,380 452,400 C600,420 700,300 840,340 C940,370 900,520 727,560 '
         'C600,590 450,560 293,560')
    s += path(d, 'none', stroke(60, '#E6CF9E'))
    s += path(d, 'none', stroke(48, SAND))
    for x, y in SPOTS:
        s += ell(x, y + 62, 112, 26, '#E6CF9E') + ell(x, y + 60, 100, 20, SAND)
    # trees and bushes in the gaps, away from the pictures
    s += pine(620, 270, 70, 130, FOREST, PINE) + pine(690, 250, 60, 110, HILL, FOREST)
    s += pine(40, 740, 80, 150, FOREST, PINE) + pine(1000, 600, 70, 140, FOREST, PINE)
    s += pine(520, 760, 60, 110, HILL, FOREST) + pine(980, 760, 80, 150, FOREST, PINE)
    for x, y in [(560, 480), (330, 470), (1000, 460), (130, 560)]:
        s += ell(x, y, 34, 20, HILL) + ell(x - 10, y - 6, 14, 8, HILL_L)
    s += grass_tufts([(600, 520), (400, 720), (880, 720), (180, 690), (960, 420)], MEADOW_S, 1.2)
    s += flower(470, 500, '#F7B8C8') + flower(620, 690, '#F9E3A0') + flower(90, 470, '#D7C8F0')
    return svg(1024, 768, s, defs)
