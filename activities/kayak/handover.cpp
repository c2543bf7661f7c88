// The kayak race's hand-over at the win: the course stops, the result popup
// and the celebration come, the next button moves into view, and half a
// second later the win text, after which the popup and the fuel bar leave.
#include <array>

#include "activities/common/sound_step.h"
#include "activities/kayak/scene.h"
#include "activities/kayak/tables.h"
#include "engine/actions/actions.h"

namespace game {
namespace {

using namespace kayak;

using eng::Vec2;

// --- the win sequence -----------------------------------------------------
constexpr Vec2 kTileAHome{0, 0};
constexpr Vec2 kTileBHome{1024, 0};
constexpr Vec2 kGirlWon{512, 384};
constexpr Vec2 kResultPopupShown{0, 0};
constexpr double kResultPopupSlide = 0.5;
constexpr double kPopupOpenAfterWin = 0.01;
constexpr std::array<const char*, 3> kWinSounds{"cheer.mp3", "win_contest_music_korvinelu.mp3",
                                                "fix_success.mp3"};
constexpr double kWelcdoneDelay = 2;
constexpr char kWellDone[] = "well_done_02_korvinelu.mp3";
constexpr double kCelebrationWait = 1;
constexpr double kCelebrationShown = 1;
constexpr Vec2 kNextIntoView{-1000, 0};
constexpr double kNextMoveTime = 0.01;
constexpr double kWinTextDelay = 0.5;

// --- the win text, half a second later ------------------------------------
constexpr char kWinSound[] = "Win_sound.mp3";
constexpr double kResultPopupStay = 2;
constexpr Vec2 kResultPopupGone{0, 2000};
constexpr double kResultPopupExit = 0.5;
constexpr double kBarStay = 2.5;
constexpr float kBarGoneX = -100;
constexpr double kBarExit = 0.1;
constexpr double kCloseSoundAfterWinText = 2;
constexpr double kOpenSoundAfterWinText = 3;

}  // namespace

void KayakRace::winSequence() {
  raceWon = true;
  for (eng::Sprite* can : cans) {
    can->stopAllActions();
    can->setVisible(false);
  }
  for (eng::Sprite* log : logs) {
    log->stopAllActions();
    log->setVisible(false);
  }
  tileA->setPosition(designPosition(kTileAHome));
  tileB->setPosition(designPosition(kTileBHome));
  paddleFrame1->setPosition(designPosition(kGirlWon));
  paddleFrame2->setPosition(designPosition(kGirlWon));
  resultPopup->runAction(eng::act::moveTo(kResultPopupSlide, designPosition(kResultPopupShown)));
  soundStep(*this, "Popup_Open_Sound", kPopupOpenAfterWin, kPopupOpen);
  for (const char* sound : kWinSounds) playEffect(sound);
  soundStep(*this, "Welcdone", kWelcdoneDelay, kWellDone);
  celebration->runAction(eng::act::sequence({
      eng::act::delay(kCelebrationWait),
      eng::act::show(),
      eng::act::delay(kCelebrationShown),
      eng::act::hide(),
  }));
  nextButton->runAction(eng::act::moveBy(kNextMoveTime, designPosition(kNextIntoView)));
  unschedule("Store_Method");
  unschedule("Move_Method");
  scheduleOnce("Win_Text_Sound_Method", kWinTextDelay, [this] { winTextSound(); });
}

void KayakRace::winTextSound() {
  dragLocked = true;
  playEffect(kWinSound);
  resultPopup->runAction(eng::act::sequence({
      eng::act::delay(kResultPopupStay),
      eng::act::moveTo(kResultPopupExit, designPosition(kResultPopupGone)),
  }));
  for (eng::Node* bar : {static_cast<eng::Node*>(fuelBarFrame), static_cast<eng::Node*>(fuelBar)}) {
    bar->runAction(eng::act::sequence({
        eng::act::delay(kBarStay),
        eng::act::moveTo(kBarExit, {kBarGoneX * designScale.x, bar->getPositionY()}),
    }));
  }
  soundStep(*this, "Popup_Close_Sound", kCloseSoundAfterWinText, kPopupClose);
  soundStep(*this, "Popup_Open_Sound", kOpenSoundAfterWinText, kPopupOpen);
}

}  // namespace game
