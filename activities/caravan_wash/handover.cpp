// The caravan wash's hand-over from each washing tool to the next: the
// praise and the burst, the finished tool and its bar leaving, the next tool,
// its bar and its hint hand coming; after the second towel, the panel.
#include "activities/caravan_wash/scene.h"
#include "activities/caravan_wash/tables.h"
#include "activities/common/sound_step.h"

namespace game {
namespace {

using eng::Vec2;

// --- the hand-over between phases ----------------------------------------------
constexpr char kPhaseDone[] = "fix_success.mp3";
constexpr double kGeneralParticleDelay = 0.01;
constexpr double kPraiseDelay = 1;
constexpr float kBarDone = 100;
constexpr double kBarResetDelay = 1;
constexpr Vec2 kBarFrameAway{-200, 384};
constexpr double kToolRestWait = 1;
constexpr double kNextToolDelay = 3;
constexpr double kNextHintDelay = 4;
// The hint hand that shows the next tool (1 or 2), none after the last.
constexpr std::array<int, 4> kNextHint{2, 1, 2, 0};

}  // namespace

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
