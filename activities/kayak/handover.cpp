// The kayak race's hand-over at the win: the course stops, the result popup
// and the celebration come, the next button moves into view, and half a
// second later the win text, after which the popup and the fuel bar leave.
#include <array>

#include "activities/common/sound_step.h"
#include "activities/kayak/scene.h"
#include "activities/kayak/tables.h"
#include "engine/actions/actions.h"

namespace game {

using namespace kayak;
using eng::Vec2;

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
