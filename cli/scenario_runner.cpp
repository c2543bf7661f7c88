#include "cli/scenario_runner.h"

#include <memory>

#include "app/game_state.h"
#include "bridge/host.h"
#include "bridge/quabbitone.h"
#include "cli/dump.h"
#include "cli/engine_setup.h"
#include "cli/program_host.h"
#include "cli/scenario_script.h"
#include "engine/audio/recording_audio.h"
#include "engine/backends/sdl_loader/sdl_loader.h"
#include "engine/runtime/director.h"
#include "engine/runtime/view.h"
#include "game/game_entry.h"

namespace cli {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kTouchId = 0;

// Carries out the commands of one script; each returns an error message or
// nothing.
class Runner {
 public:
  Runner(const Options& options, ProgramHost& host, std::ostream& out, ScenarioProbe* probe)
      : out_(out), probe_(probe), host_(host), settings_(options.host) {
    setUpEngine(options);
    auto audio =
        std::make_unique<eng::RecordingAudio>([] { return eng::Director::instance().time(); });
    audio_ = audio.get();
    eng::Director::instance().setAudio(std::move(audio));
    bridge::setHost(&host_.bridgeHost());
    // Every scenario starts like a fresh process, even when run one after another.
    game::resetGameState();
    bridge::Quabbitone::removeQuabbitoneRewardListener();
    app_ = &game::nativeStartup();
  }
  ~Runner() {
    eng::Director::reset();
    game::nativeShutdown();
    bridge::setHost(nullptr);
  }

  std::string operator()(const command::HostReady& c) {
    settings_.*c.ad = c.on;
    host_.configure(settings_);
    return {};
  }
  std::string operator()(const command::HostBanner& c) {
    settings_.bannerHeight = c.height;
    host_.configure(settings_);
    return {};
  }
  std::string operator()(const command::HostAnswer& c) {
    host_.setAnswer(c.method, c.text);
    return {};
  }
  std::string operator()(const command::HostNotify& c) {
    using Kind = command::HostNotify::Kind;
    host_.notify(c.kind == Kind::Loaded   ? Notification::Loaded
                 : c.kind == Kind::Failed ? Notification::Failed
                                          : Notification::Earned);
    return {};
  }
  std::string operator()(const command::SetStore& c) {
    eng::Director::instance().store().setBool(c.key, c.value);
    return {};
  }
  std::string operator()(const command::SetGlobal& c) {
    if (game::setGlobal(c.name, c.value)) return {};
    return "no global " + c.name + " takes the value " + c.value;
  }
  std::string operator()(const command::Launch&) {
    if (launched_) return "the app has already launched";
    return launch();
  }
  std::string operator()(const command::Scene& c) {
    if (!launched_) {
      if (std::string error = launch(); !error.empty()) return error;
    }
    auto& director = eng::Director::instance();
    // In the background no frame runs, so the new scene could not take over.
    if (!director.isAnimating()) return "scene needs the app in the foreground";
    auto scene = game::createSceneByName(c.className);
    if (!scene) return "the scene " + c.className + " could not be built";
    director.replaceScene(std::move(scene));
    director.tick(0);
    return {};
  }
  std::string operator()(const command::Frames& c) {
    for (long long i = 0; i < c.count; ++i) frame();
    return {};
  }
  std::string operator()(const command::Touch& c) {
    for (int i = 0; i < c.times; ++i) {
      if (i > 0) frame();
      touch(c.event, c.at);
    }
    return {};
  }
  std::string operator()(const command::Drag& c) {
    touch(eng::TouchEvent::Began, c.from);
    frame();
    for (int i = 1; i <= c.moves; ++i) {
      const float f = static_cast<float>(i) / c.moves;
      touch(eng::TouchEvent::Moved, c.from + (c.to - c.from) * f);
      frame();
    }
    touch(eng::TouchEvent::Ended, c.to);
    return {};
  }
  std::string operator()(const command::Key&) {
    eng::Director::instance().dispatchKeyRelease(eng::Key::Back);
    return {};
  }
  std::string operator()(const command::Background&) {
    app_->onEnterBackground();
    return {};
  }
  std::string operator()(const command::Foreground&) {
    app_->onEnterForeground();
    return {};
  }
  std::string operator()(const command::Dump&) {
    out_ << makeDump(*audio_, host_.takeLog()).dump() << '\n';
    out_.flush();
    return {};
  }
  std::string operator()(const command::Shot& c) {
    if (eng::sdl_loader::writeFramePng(eng::Director::instance().windowSize(), c.file,
                                       host_.overlay()))
      return {};
    return "could not write the shot " + c.file;
  }

 private:
  std::string launch() {
    launched_ = true;
    if (!app_->onLaunchFinished()) return "the launch did not finish";
    return {};
  }
  void frame() {
    if (probe_) probe_->beforeFrame();
    eng::Director::instance().tick(kFrame);
    if (eng::Overlay* overlay = host_.overlay()) overlay->advance(kFrame);
    if (probe_) probe_->afterFrame();
  }
  // Design point -> window pixels by the view, as a device would deliver it.
  void touch(eng::TouchEvent event, eng::Vec2 design) {
    auto& director = eng::Director::instance();
    const eng::View* view = director.getView();
    const eng::Vec2 pixel = view ? view->designToView(design)
                                 : eng::Vec2{design.x, director.windowSize().height - design.y};
    director.dispatchTouch(event, kTouchId, pixel);
  }

  std::ostream& out_;
  ScenarioProbe* probe_;
  ProgramHost& host_;
  desktop::HostSettings settings_;
  eng::RecordingAudio* audio_ = nullptr;
  eng::Application* app_ = nullptr;
  bool launched_ = false;
};

}  // namespace

int runScenario(const std::string& scriptText, const Options& options, std::ostream& out,
                std::ostream& err, ScenarioProbe* probe) {
  const std::string file = options.script.empty() ? "script" : options.script;
  const Script script = parseScript(scriptText, game::sceneClassNames());
  if (!script.error.empty()) {
    err << file << ":" << script.errorLine << ": " << script.error << '\n';
    return 1;
  }
  std::string hostError;
  const auto host = makeProgramHost(options, false, hostError);
  if (!host) {
    err << "pinecamp: " << hostError << '\n';
    return 1;
  }
  Runner runner(options, *host, out, probe);
  for (std::size_t i = 0; i < script.commands.size(); ++i) {
    const Command& command = script.commands[i];
    if (const std::string error = std::visit(runner, command.action); !error.empty()) {
      err << file << ":" << command.line << ": " << error << '\n';
      return 1;
    }
    // The game ended its main loop (the back key on the title): the app has
    // closed, as its window would.
    if (eng::Director::instance().hasEnded()) {
      if (const std::size_t left = script.commands.size() - i - 1; left > 0)
        err << file << ":" << command.line << ": the app closed here; " << left
            << (left == 1 ? " command" : " commands") << " not run\n";
      return 0;
    }
    if (probe && !probe->afterCommand()) return 0;
  }
  return 0;
}

}  // namespace cli
