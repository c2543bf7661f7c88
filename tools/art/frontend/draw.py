#!/usr/bin/env python3
"""Draws the front end's and the shared pieces' art: every image of
assets/manifest/screens.json, shared.json and item_panel.json (the item panel's
page buttons, video badge and video offer) and the hint hand, into
assets/art/screens/ and assets/art/shared/, and the style sheet's tool and item
into assets/art/hair/ and assets/art/dressup/. The words on the title and the
exit popup are Andika's outlines, so python3-fonttools and fonts-sil-andika are
needed to run it (not to build or play the game).

usage: tools/art/frontend/draw.py REPOSITORY_ROOT
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(__file__))
import buttons as b, bars, backgrounds as bg, pictures as p, items
root = sys.argv[1]
files = {
    'screens/demobg': bg.demobg(), 'screens/logoo': p.logo(),
    'screens/Progress_Bar_01': bars.splash_frame(), 'screens/Progress_Bar_02': bars.splash_fill(),
    'screens/Main_Screen_Bg': bg.main_screen_bg(), 'screens/Title': p.title(),
    'screens/Play_Button': b.play(), 'screens/More_Button': b.more_round(), 'screens/Ad_Button_UI': b.ad_frame(),
    'screens/Bg1': bg.landscape(1), 'screens/Bg2': bg.landscape(2, lake=True),
    'screens/Bg3': bg.landscape(3, tent_at=700), 'screens/Bg4': bg.bg4(),
    'screens/Bg5': bg.landscape(5, lake=True, tent_at=300), 'screens/Bg6': bg.landscape(6),
    'screens/Kayak_Race_01': p.kayak_card(), 'screens/Kayak_Race_02': p.hair_card(),
    'screens/Kayak_Race_03': p.dress_card(), 'screens/Kayak_Race_04': p.fire_card(),
    'screens/Kayak_Race_05': p.caravan_card(), 'screens/Gen_efault': b.gen_default(),
    'screens/Home_Button': b.home_button(), 'screens/Camp_Fire_Bg': bg.camp_fire_bg(),
    'screens/loading_bar_back11': bars.interlude_frame(), 'screens/loading_bar_up11': bars.interlude_fill(),
    'screens/LOADING_text_1': bars.loading_dots(1), 'screens/LOADING_text_2': bars.loading_dots(2),
    'screens/LOADING_text_3': bars.loading_dots(3), 'screens/More_Button12': b.more12(),
    'shared/Level_Screen_Button': b.home_button(), 'shared/exit_popup_bg': p.dimmer(),
    'shared/exit_popup_panel': p.exit_panel(), 'shared/YES': b.yes(), 'shared/NO': b.no(),
    'shared/MORE': b.more_wide(), 'shared/Pointer_01': p.pointer(),
    'shared/FV_BG_Trans_vumex': p.dimmer(), 'shared/watch_ad_popup_vumex': p.video_popup(),
    'shared/watch_ad_vumex': b.watch_ad(), 'shared/close_button_vumex': b.close70(),
    'shared/Back_Button': b.page_arrow(True), 'shared/Next_Button': b.page_arrow(False),
    'shared/Video_Button': b.video_badge(),
    'hair/01_Towel_Use_06': items.hair_dryer(), 'dressup/Dress_Use_01': items.dress(),
}
for name, text in files.items():
    f = os.path.join(root, 'assets/art', name + '.svg')
    os.makedirs(os.path.dirname(f), exist_ok=True)
    open(f, 'w').write(text)
print(len(files))
