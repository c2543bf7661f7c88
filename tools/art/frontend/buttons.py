from lib import *

def home_button(door='#FF9F1C'):
    return svg(100, 100, round_button(100, 'orange', house(50, 52, 50, ACC['orange'][0])))

def more_round():
    return svg(100, 100, round_button(100, 'violet', dots(50, 48, 23, 9.5)))

def yes():
    return svg(180, 110, button_body(5, 5, 170, 100, 34, 'grass') + tick(90, 52, 62))

def no():
    return svg(180, 110, button_body(5, 5, 170, 100, 34, 'tomato') + cross(90, 51, 58))

def more_wide():
    return svg(180, 110, button_body(5, 5, 170, 100, 34, 'violet') + dots(90, 51, 34, 11))

def play():
    return svg(260, 130, button_body(5, 5, 250, 120, 55, 'grass') + play_triangle(134, 61, 72))

def more12():
    # Drawn clear of the image's left 14 units, which the interlude's bar reaches.
    return svg(140, 80, button_body(16, 6, 119, 68, 32, 'violet') + dots(75.5, 37, 25, 8.5))

def close70():
    return svg(70, 70, round_button(70, 'tomato', cross(35, 34, 34, 3), 3))

def watch_ad():
    # a little screen with a play triangle: "watch a video"
    b = button_body(5, 5, 210, 70, 30, 'blue')
    b += rrect(72, 16, 76, 44, 10, WHITE, stroke(4))
    pts = [(100, 27), (124, 38), (100, 49)]
    b += poly(pts, ACC['blue'][0], stroke(3))
    return svg(220, 80, b)

def ad_frame():
    """A frame for the icon ad. The screens put the ad's 100 x 100 picture 10 units
    above the frame's middle, so the window is high in the frame and the frame
    shows as a rim with a tray below the ad."""
    base, shade, hi = ACC['sunshine']
    outer = 'M16,2 H94 Q108,2 108,16 V94 Q108,108 94,108 H16 Q2,108 2,94 V16 Q2,2 16,2 Z '
    window = 'M15,6 Q9,6 9,12 V85 Q9,91 15,91 H95 Q101,91 101,85 V12 Q101,6 95,6 Z'
    s = path(outer + window, base, 'fill-rule="evenodd"')
    s += path('M2,96 Q2,108 16,108 H94 Q108,108 108,96 V99 Q108,103 96,103 H14 Q2,103 2,99 Z', shade)
    s += ell(30, 98, 12, 3, WHITE, 'fill-opacity="0.5"')
    s += path(outer + window, 'none', stroke(3))
    return svg(110, 110, s)


def gen_default():
    # The activity select's hit areas: never shown, only their boxes count.
    return svg(50, 50, rrect(2, 2, 46, 46, 10, CREAM, stroke(3)))


def page_arrow(left):
    """The item panel's page buttons: an arrow on a teal pill; Back points left
    and Next right (the dress-up panel turns both a quarter clockwise)."""
    s = button_body(5, 5, 80, 50, 22, 'teal')
    pts = [(56, 16), (34, 30), (56, 44)] if left else [(34, 16), (56, 30), (34, 44)]
    s += white_stroke_glyph(pts, 10)
    return svg(90, 60, s)


def video_badge():
    """The badge on a locked style: a little blue screen with a play triangle."""
    s = button_body(2.5, 2.5, 35, 25, 7, 'blue', 3)
    s += poly([(16, 9), (27, 15), (16, 21)], WHITE, stroke(2))
    return svg(40, 30, s)
