// The caravan wash's hand-over from each washing tool to the next: the
// praise and the burst, the finished tool and its bar leaving, the next tool,
// its bar and its hint hand coming; after the second towel, the panel.
#include "activities/caravan_wash/scene.h"
#include "activities/caravan_wash/tables.h"
#include "activities/common/sound_step.h"

namespace game {

using namespace wash;
using eng::Vec2;

void CaravanWash::endPhase(int tool) {
  const wash::ToolRow& row = wash::kTools[static_cast<std::size_t>(tool)];
  if (tool == Soap) audio().stopAllEffects();
  playEffect(kPhaseDone);
  scheduleOnce("General_Particle", kGeneralParticleDelay, [this] { addGeneralParticle(); });
  praiseStep(*this, "rendomsound", kPraiseDelay);
  audio().stopEffect(toolSound[static_cast<std::size_t>(tool)]);
  toolState[static_cast<std::size_t>(tool)] = ToolState::Finished;
  drags[static_cast<std::size_t>(tool)].drop();
  zones[static_cast<std::size_t>(tool)]->setPosition(designPosition(wash::kParked));
  if (tool == Soap) {
    foam->stopAllActions();
    foam->setVisible(false);
    foam->setPosition(designPosition(wash::kParked));
  }
  if (tool == Shower) waterBack();

  handOver.barLeaves(bars[static_cast<std::size_t>(tool)],
                     {.away = kBarFrameAway, .finishedAt = kBarDone, .resetDelay = kBarResetDelay},
                     "Tool1_Progressbar_End");
  handOver.toolLeaves({tools[static_cast<std::size_t>(tool)]},
                      {.rest = row.home, .away = row.away, .wait = kToolRestWait});

  const int next = tool + 1;
  if (next == kToolCount) {
    panelArrives();
    return;
  }
  handOver.toolArrives({tools[static_cast<std::size_t>(next)]},
                       {wash::kTools[static_cast<std::size_t>(next)].home, kNextToolDelay});
  handOver.barArrives(bars[static_cast<std::size_t>(next)], wash::kBarFrameShown, kNextToolDelay);
  const int hand = kNextHint[static_cast<std::size_t>(tool)];
  const wash::HintRow& hint = wash::kHints[static_cast<std::size_t>(hand - 1)];
  hintHands[static_cast<std::size_t>(hand - 1)].run(
      hint::repeat(hint::glidePass(hint.target, hint.home), wash::kHintPasses), kNextHintDelay);
}

}  // namespace game
