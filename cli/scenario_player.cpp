/*
 * Plays a parsed scenario one frame at a time. toNextFrame carries out commands until one needs a
 * frame, and returns so that the caller can run it, with runFrame for example, and call again.
 * Commands act at once or queue steps, which are touches and counts of frames, and the next
 * command waits until that queue is empty. A command reports failure as text, which is written
 * with its file and line and ends the run. An optional probe is asked after each finished command
 * and can supply more when the script runs out.
 */
#include "cli/scenario_player.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <variant>

#include "cli/dump.h"
#include "cli/scenario_runner.h"
#include "engine/backends/sdl_loader/sdl_loader.h"
#include "engine/runtime/director.h"
#include "engine/runtime/step_clock.h"
#include "engine/runtime/view.h"
#include "game/game_entry.h"

namespace cli {
namespace {

// Scenario touches share one id, so the Began, Moved and Ended of a drag belong to the same
// finger.
constexpr int kTouchId = 0;
// A scenario's ads take none of the game's time unless it says how long they
// show, so its timeline is the game's alone.
constexpr double kAdSeconds = 0;

}  // namespace

std::optional<Script> parseGameScript(const std::string& text, const std::string& file,
                                      std::ostream& err) {
  Script script = parseScript(text, game::sceneClassNames());
  if (script.error.empty()) return script;
  err << file << ":" << script.errorLine << ": " << script.error << '\n';
  return std::nullopt;
}

// Game and overlay advance by the same fixed step, so ad time is counted in frames and not by the
// real clock. The game goes first, so a card it brings up in this tick also gets this step.
void runFrame(ProgramHost& host) {
  eng::Director::instance().tick(eng::StepClock::kStep);
  if (eng::Overlay* overlay = host.overlay()) overlay->advance(eng::StepClock::kStep);
}

ScenarioPlayer::ScenarioPlayer(const Script& script, std::string file, ProgramHost& host,
                               desktop::HostSettings settings, eng::Application& app,
                               eng::RecordingAudio& audio, std::ostream& out, std::string outName,
                               std::ostream& err, ScenarioProbe* probe)
    : script_(script),
      file_(std::move(file)),
      host_(host),
      settings_(settings),
      app_(app),
      life_(app),
      audio_(audio),
      out_(out),
      outName_(std::move(outName)),
      err_(err),
      probe_(probe) {
  // Replaces whatever ad length came with the options; only a `host ad-seconds` command changes it
  // afterwards.
  settings_.adSeconds = kAdSeconds;
  host_.configure(settings_);
}

// Returns Frame when the caller must run one frame before calling again, End when the play is over
// and Failed once the error has been written.
ScenarioPlayer::Next ScenarioPlayer::toNextFrame() {
  // The frame before may have brought up an ad or ended one.
  life_.follow(host_.overlay());
  for (;;) {
    while (!steps_.empty()) {
      Step& step = steps_.front();
      // A count above 0 is used up one frame per call: a step of 3 returns Frame three times and
      // leaves the queue on the third.
      if (step.frames > 0) {
        if (--step.frames == 0) steps_.pop_front();
        return Next::Frame;
      }
      // Copied because `step` refers to the queue's front and is gone after the pop.
      const Step touchNow = step;
      steps_.pop_front();
      touch(touchNow.event, touchNow.at);
    }
    // Reached only with the queue empty, so the last command's frames have all run and the probe
    // sees their effect.
    if (underWay_) {
      underWay_ = false;
      // The probe hears of the command that closed the app too.
      const bool goOn = !probe_ || probe_->afterCommand();
      if (eng::Director::instance().hasEnded()) {
        if (const std::string error = afterClose(); !error.empty()) {
          err_ << withLine(script_.commands[next_ - 1].line, error) << '\n';
          return Next::Failed;
        }
        return Next::End;
      }
      if (!goOn) return Next::End;
    }
    // Both an ordinary end and a parse error in added text make takeMoreCommands return false; a
    // nonzero errorLine tells them apart.
    if (next_ == script_.commands.size() && !takeMoreCommands()) {
      return script_.errorLine ? Next::Failed : Next::End;
    }
    const Command& command = script_.commands[next_++];
    // The command's type picks the operator() below; empty text means success.
    if (const std::string error = std::visit(*this, command.action); !error.empty()) {
      err_ << withLine(command.line, error) << '\n';
      return Next::Failed;
    }
    underWay_ = true;
  }
}

// Asks the probe for text once the script is used up and appends its commands. Empty text, or text
// without a command, ends the play.
bool ScenarioPlayer::takeMoreCommands() {
  if (!probe_) return false;
  const std::string text = probe_->moreCommands();
  if (text.empty()) return false;
  Script more = parseScript(text, game::sceneClassNames());
  // Their lines follow the script's own.
  const int after = script_.commands.empty() ? 0 : script_.commands.back().line;
  if (!more.error.empty()) {
    script_.errorLine = after + more.errorLine;
    err_ << withLine(script_.errorLine, more.error) << '\n';
    return false;
  }
  for (Command& command : more.commands) {
    command.line += after;
    script_.commands.push_back(std::move(command));
  }
  return !more.commands.empty();
}

void ScenarioPlayer::stoppedEarly(const std::string& why) {
  // A command whose steps are still queued counts as not run. With 10 commands, 4 taken and the
  // fourth unfinished, that makes 6 + 1 = 7. An empty script gives 0 and returns before the list
  // is indexed.
  const std::size_t left = script_.commands.size() - next_ + (steps_.empty() ? 0 : 1);
  if (left == 0) return;
  sayNotRun(script_.commands[next_ > 0 ? next_ - 1 : 0].line, why, left);
}

// Once the app has closed, only dumps still run and the other commands are counted. If dump,
// frames and dump remain, both dumps are written and 1 command is reported as not run, which is a
// message and not a failure.
std::string ScenarioPlayer::afterClose() {
  const int line = script_.commands[next_ - 1].line;
  std::size_t notRun = 0;
  for (; next_ < script_.commands.size(); ++next_) {
    if (!std::holds_alternative<command::Dump>(script_.commands[next_].action))
      ++notRun;
    else if (std::string error = (*this)(command::Dump{}); !error.empty())
      return error;
  }
  if (notRun > 0) sayNotRun(line, "the app closed here", notRun);
  return {};
}

void ScenarioPlayer::sayNotRun(int line, const std::string& why, std::size_t left) {
  err_ << withLine(line, why + "; " + std::to_string(left) +
                             (left == 1 ? " command" : " commands") + " not run")
       << '\n';
}

std::string ScenarioPlayer::withLine(int line, const std::string& message) const {
  return file_ + ":" + std::to_string(line) + ": " + message;
}

// --- commands -----------------------------------------------------------------

std::string ScenarioPlayer::operator()(const command::HostReady& c) {
  // The command carries a pointer to the switch it sets, so one handler serves them all. The full
  // settings are sent each time, which keeps what earlier commands set.
  settings_.*c.ad = c.on;
  host_.configure(settings_);
  return {};
}

std::string ScenarioPlayer::operator()(const command::HostBanner& c) {
  settings_.bannerHeight = c.height;
  host_.configure(settings_);
  return {};
}

std::string ScenarioPlayer::operator()(const command::HostAdSeconds& c) {
  settings_.adSeconds = c.seconds;
  host_.configure(settings_);
  return {};
}

std::string ScenarioPlayer::operator()(const command::HostAnswer& c) {
  host_.setAnswer(c.method, c.text);
  return {};
}

std::string ScenarioPlayer::operator()(const command::HostNotify& c) {
  host_.notify(c.kind);
  return {};
}

std::string ScenarioPlayer::operator()(const command::HostClose&) {
  // Closing, the gate, the icon ad and the keypad exist only on the simulated host; with a Java
  // host these commands fail the scenario.
  desktop::DesktopHost* desktop = host_.desktop();
  if (!desktop) return "host close needs the desktop host";
  desktop->pressClose();
  return {};
}

std::string ScenarioPlayer::operator()(const command::HostGrownUp&) {
  desktop::DesktopHost* desktop = host_.desktop();
  if (!desktop) return "host grown-up needs the desktop host";
  desktop->passGate();
  return {};
}

std::string ScenarioPlayer::operator()(const command::HostIconAd&) {
  desktop::DesktopHost* desktop = host_.desktop();
  if (!desktop) return "host icon-ad needs the desktop host";
  desktop->tapIconAd();
  return {};
}

std::string ScenarioPlayer::operator()(const command::HostKeypad& c) {
  desktop::DesktopHost* desktop = host_.desktop();
  if (!desktop) return "host keypad needs the desktop host";
  desktop->pressKeypad(c.digit);
  return {};
}

std::string ScenarioPlayer::operator()(const command::Seed& c) {
  eng::Director::instance().seedRandom(c.value);
  // The desktop host is seeded separately from the game, so both must be reseeded for a run to
  // repeat.
  if (desktop::DesktopHost* desktop = host_.desktop()) desktop->reseed(c.value);
  return {};
}

std::string ScenarioPlayer::operator()(const command::SetStore& c) {
  eng::Director::instance().store().setBool(c.key, c.value);
  return {};
}

std::string ScenarioPlayer::operator()(const command::SetGlobal& c) {
  if (game::setGlobal(c.name, c.value)) return {};
  return "no global " + c.name + " takes the value " + c.value;
}

std::string ScenarioPlayer::operator()(const command::Launch&) {
  if (launched_) return "the app has already launched";
  return launch();
}

std::string ScenarioPlayer::operator()(const command::Scene& c) {
  // A script may start with a scene; the launch it needs is done here, and a later launch command
  // is then refused.
  if (!launched_) {
    if (std::string error = launch(); !error.empty()) return error;
  }
  auto& director = eng::Director::instance();
  // In the background no frame runs, so the new scene could not take over.
  if (!director.isAnimating()) return "scene needs the app in the foreground";
  auto scene = game::createSceneByName(c.className);
  if (!scene) return "the scene " + c.className + " could not be built";
  director.replaceScene(std::move(scene));
  // A tick of no time lets the new scene take over now, so the next command finds it in place
  // without game time having passed.
  director.tick(0);
  return {};
}

std::string ScenarioPlayer::operator()(const command::Frames& c) {
  frames(c.count);
  return {};
}

std::string ScenarioPlayer::operator()(const command::Touch& c) {
  // Frames go between repeats, not after the last: 3 touches queue touch, frame, touch, frame,
  // touch.
  for (int i = 0; i < c.times; ++i) {
    if (i > 0) frames(1);
    touchStep(c.event, c.at);
  }
  return {};
}

std::string ScenarioPlayer::operator()(const command::Drag& c) {
  touchStep(eng::TouchEvent::Began, c.from);
  frames(1);
  // Moves are evenly spaced and the last lands on the end point: 4 moves from x 0 to 100 go to 25,
  // 50, 75 and 100, a frame after each. With no moves the loop, and so the division, is skipped.
  for (int i = 1; i <= c.moves; ++i) {
    const float f = static_cast<float>(i) / c.moves;
    touchStep(eng::TouchEvent::Moved, c.from + (c.to - c.from) * f);
    frames(1);
  }
  touchStep(eng::TouchEvent::Ended, c.to);
  return {};
}

std::string ScenarioPlayer::operator()(const command::Key& c) {
  // The way a window's key takes: a host card on top keeps it from the game.
  if (eng::Overlay* overlay = host_.overlay(); overlay && overlay->onKey(c.key)) return {};
  eng::Director::instance().dispatchKeyRelease(c.key);
  return {};
}

std::string ScenarioPlayer::operator()(const command::Background&) {
  life_.playerLeaves();
  return {};
}

std::string ScenarioPlayer::operator()(const command::Foreground&) {
  life_.playerReturns();
  return {};
}

std::string ScenarioPlayer::operator()(const command::Dump&) {
  // Cleared so that the message below can't name the cause of some earlier failure.
  errno = 0;
  // Taking the log empties it, so each dump lists the host calls since the one before.
  out_ << makeDump(audio_, host_.takeLog()) << '\n';
  if (out_.flush()) return {};
  return "could not write the dump to " + outName_ +
         (errno ? std::string(": ") + std::strerror(errno) : "");
}

std::string ScenarioPlayer::operator()(const command::Shot& c) {
  if (eng::sdl_loader::writeFramePng(eng::Director::instance().windowSize(), c.file,
                                     host_.overlay()))
    return {};
  return "could not write the shot " + c.file;
}

// --- steps ----------------------------------------------------------------------

void ScenarioPlayer::frames(long long count) {
  // A count of 0 must not be queued, since toNextFrame takes a step without frames for a touch.
  if (count > 0) steps_.push_back({count, {}, {}});
}

void ScenarioPlayer::touchStep(eng::TouchEvent event, eng::Vec2 at) {
  steps_.push_back({0, event, at});
}

std::string ScenarioPlayer::launch() {
  // Set before the call, so the launch is tried only once, whatever its result.
  launched_ = true;
  if (!app_.onLaunchFinished()) return "the launch did not finish";
  return {};
}

// Design point -> window pixels by the view, as a device would deliver it.
void ScenarioPlayer::touch(eng::TouchEvent event, eng::Vec2 design) {
  auto& director = eng::Director::instance();
  const eng::View* view = director.getView();
  // Without a view the point is only flipped, as design y runs up and window y down: in a window
  // 768 high, y 100 becomes 668.
  const eng::Vec2 pixel = view ? view->designToView(design)
                               : eng::Vec2{design.x, director.windowSize().height - design.y};
  director.dispatchTouch(event, kTouchId, pixel);
}

}  // namespace cli
