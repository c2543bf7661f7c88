#include "cli/window_program.h"

#include <csignal>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cli/dump.h"
#include "cli/game_run.h"
#include "cli/program_host.h"
#include "cli/scenario_player.h"
#include "cli/script_file.h"
#include "cli/session_recorder.h"
#include "engine/audio/recorded_device_audio.h"
#include "engine/backends/sdl_loader/sdl_loader.h"
#include "engine/runtime/director.h"
#include "engine/runtime/view.h"
#include "engine/runtime/window_session.h"

namespace cli {
namespace {

double gameTime() {
  return eng::Director::instance().time();
}

// The device's audio with the record a dump lists beside it.
std::unique_ptr<eng::Audio> recordedAudio(std::unique_ptr<eng::Audio> device,
                                          eng::RecordingAudio*& record) {
  // The record is fetched while the wrapper's full type is still known, since the caller gets back
  // a plain eng::Audio. `record` is a borrowed pointer.
  auto audio = std::make_unique<eng::RecordedDeviceAudio>(std::move(device), gameTime);
  record = &audio->record();
  return audio;
}

// Ctrl+C (or a plain kill) during a recording ends the session as closing
// the window does, so the recording is finished and put in place; the
// handlers before it come back at the end.
class InterruptWatch {
 public:
  InterruptWatch() {
    // The flag is static and outlives each watch, so an old interrupt must be cleared. Clearing it
    // before the handlers go in means a signal that arrives right after them is not lost.
    interrupted_ = 0;
    struct sigaction action {};
    action.sa_handler = [](int) { interrupted_ = 1; };
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &oldInt_);
    sigaction(SIGTERM, &action, &oldTerm_);
  }
  ~InterruptWatch() {
    sigaction(SIGINT, &oldInt_, nullptr);
    sigaction(SIGTERM, &oldTerm_, nullptr);
  }
  InterruptWatch(const InterruptWatch&) = delete;
  InterruptWatch& operator=(const InterruptWatch&) = delete;
  static bool interrupted() { return interrupted_ != 0; }

 private:
  // A signal handler may portably write little more than a volatile sig_atomic_t, so the handler
  // only sets this and beginStep() acts on it at the next step.
  static inline volatile std::sig_atomic_t interrupted_ = 0;
  struct sigaction oldInt_ {};
  struct sigaction oldTerm_ {};
};

// Passes what the window reports to the recorder as it happens. The recorder and the probe are
// borrowed and must outlive the window's loop.
class RecordingSession : public eng::WindowSession {
 public:
  RecordingSession(SessionRecorder& recorder, WindowProbe* probe)
      : recorder_(recorder), probe_(probe) {}

  std::unique_ptr<eng::Audio> audioFor(std::unique_ptr<eng::Audio> device) override {
    return recordedAudio(std::move(device), record_);
  }
  bool measuresText() const override { return false; }
  bool beginStep() override {
    // The probe goes first, so an interrupt it raises ends the session at this very step. A
    // refused step must not be counted, or the script would replay one frame more than was played.
    if (probe_) probe_->beforeStep();
    if (InterruptWatch::interrupted()) return false;
    recorder_.frameBegins();
    return true;
  }
  void touched(eng::TouchEvent event, int id, eng::Vec2 pixel) override {
    auto& director = eng::Director::instance();
    const eng::View* view = director.getView();
    // Without a view only the y axis is flipped: in a window 600 high, a touch at pixel y 100 is
    // recorded at 500.
    recorder_.touched(event, id,
                      view ? view->viewToDesign(pixel)
                           : eng::Vec2{pixel.x, director.windowSize().height - pixel.y});
  }
  void keyReleased(eng::Key key) override { recorder_.keyReleased(key); }
  void wentToBackground() override { recorder_.wentToBackground(); }
  void cameToForeground() override { recorder_.cameToForeground(); }

  // The sound calls of the session; null until the window opened.
  eng::RecordingAudio* record() const { return record_; }

 private:
  SessionRecorder& recorder_;
  WindowProbe* probe_;
  eng::RecordingAudio* record_ = nullptr;
};

class PlaybackSession : public eng::WindowSession {
 public:
  PlaybackSession(const Script& script, const Options& options, ProgramHost& host,
                  eng::Application& app, std::ostream& out, std::ostream& err, WindowProbe* probe)
      : script_(script),
        options_(options),
        host_(host),
        app_(app),
        out_(out),
        err_(err),
        probe_(probe) {}

  std::unique_ptr<eng::Audio> audioFor(std::unique_ptr<eng::Audio> device) override {
    eng::RecordingAudio* record = nullptr;
    auto audio = recordedAudio(std::move(device), record);
    player_.emplace(script_, options_.script, host_, options_.host, app_, *record, out_,
                    dumpOutName(options_), err_, nullptr);
    return audio;
  }
  bool drivesInput() const override { return true; }
  bool measuresText() const override { return false; }
  bool beginStep() override {
    if (probe_) probe_->beforeStep();
    next_ = player_->toNextFrame();
    return next_ == ScenarioPlayer::Next::Frame;
  }

  // After the window's loop: the exit code. When the app closed in the
  // middle of a command, its frames run out as they would headless; when the
  // window was closed (or Escape pressed twice) the run says where.
  int finish() {
    // Still at Frame means that the loop ended before the script did. player_ is empty if the
    // window never asked for audio.
    if (player_ && next_ == ScenarioPlayer::Next::Frame) {
      if (eng::Director::instance().hasEnded()) {
        // These frames run without the window. Each pass updates next_, so a command that fails in
        // this remainder still makes the exit code 1.
        do runFrame(host_);
        while ((next_ = player_->toNextFrame()) == ScenarioPlayer::Next::Frame);
      } else {
        // next_ stays at Frame here, so a replay cut short by its viewer exits with 0.
        player_->stoppedEarly("the replay was stopped here");
      }
    }
    return next_ == ScenarioPlayer::Next::Failed ? 1 : 0;
  }

 private:
  const Script& script_;
  const Options& options_;
  ProgramHost& host_;
  eng::Application& app_;
  std::ostream& out_;
  std::ostream& err_;
  WindowProbe* probe_;
  std::optional<ScenarioPlayer> player_;
  ScenarioPlayer::Next next_ = ScenarioPlayer::Next::Frame;
};

// The game's application as the window sees it while a script plays: the
// script launches the game itself, and the window's focus never reaches it.
class ScriptLaunchedApp : public eng::Application {
 public:
  explicit ScriptLaunchedApp(eng::Application& game) : game_(game) {}
  eng::ContextAttributes contextAttributes() const override { return game_.contextAttributes(); }
  bool onLaunchFinished() override { return true; }
  void onEnterBackground() override {}
  void onEnterForeground() override {}

 private:
  eng::Application& game_;
};

// What follows the window: given runWindow's status, gives the program's.
using AfterWindow = std::function<int(int)>;

// Runs the window, then `after`; returns what it returns. In the browser a
// launched game's window outlives this call, which then never returns:
// `ended` gets the program's status when the window's loop ends.
int openWindow(eng::Application& app, const Options& options, ProgramHost& host,
               eng::WindowSession* session, std::ostream& err, const AfterWindow& after,
               const ProgramEnd& ended) {
  std::string error;
  // In the browser the window's loop outlives runWindow: the rest of the
  // program follows its end.
  const eng::sdl::WindowOptions window{options.window,    options.fullscreen,
                                       options.quitAfter, options.timeScale,
                                       session,           [&after, &ended] { ended(after(0)); }};
  const int status = eng::sdl_loader::runWindow(app, window, host.overlay(), &error);
  if (status != 0)
    err << "pinecamp: " << (error.empty() ? "the window could not be opened" : error) << '\n';
  return after(status == 0 ? 0 : 1);
}

int play(const Options& options, ProgramHost& host, std::ostream& err, const ProgramEnd& ended) {
  GameRun run(options, host);
  eng::sdl_loader::installFontMeasurer();
  return openWindow(
      run.app(), options, host, nullptr, err, [](int status) { return status; }, ended);
}

int record(const Options& options, ProgramHost& host, std::ostream& err, WindowProbe* probe,
           const ProgramEnd& ended) {
  std::string error;
  const auto recorder = SessionRecorder::open(options.record, error);
  if (!recorder) {
    err << "pinecamp: " << error << '\n';
    return 1;
  }
  const InterruptWatch interrupts;
  GameRun run(options, host);
  recorder->begin(options, eng::Director::instance().store());
  desktop::DesktopHost& desktop = *host.desktop();
  desktop.setEventListener([&](desktop::HostEvent event) { recorder->hostEvent(event); });
  RecordingSession session(*recorder, probe);
  const auto finish = [&](int status) {
    desktop.setEventListener({});
    if (status != 0 || !session.record()) {
      recorder->abandon();
      return 1;
    }
    if (!recorder->finish(makeDump(*session.record(), host.takeLog()), error)) {
      err << "pinecamp: " << error << '\n';
      return 1;
    }
    return 0;
  };
  return openWindow(run.app(), options, host, &session, err, finish, ended);
}

int playScript(const Options& options, ProgramHost& host, std::ostream& out, std::ostream& err,
               WindowProbe* probe, const ProgramEnd& ended) {
  std::string text;
  if (!readScriptFile(options, text, err)) return 1;
  const std::optional<Script> script = parseGameScript(text, options.script, err);
  if (!script) return 1;
  std::ofstream file;
  std::ostream* dumps = openDumpOut(options, out, file, err);
  if (!dumps) return 1;
  GameRun run(options, host);
  PlaybackSession session(*script, options, host, run.app(), *dumps, err, probe);
  ScriptLaunchedApp app(run.app());
  const auto finish = [&](int status) {
    if (status != 0) return 1;
    const int end = session.finish();
    // The browser's program ends with the file still open.
    dumps->flush();
    return end;
  };
  return openWindow(app, options, host, &session, err, finish, ended);
}

}  // namespace

int runInWindow(const Options& options, std::ostream& out, std::ostream& err, WindowProbe* probe,
                const ProgramEnd& ended) {
  std::string error;
  // A script delivers the rewarded video's notifications itself.
  const auto host = makeProgramHost(options, options.script.empty(), error);
  if (!host) {
    err << "pinecamp: " << error << '\n';
    return 1;
  }
  if (!options.script.empty()) return playScript(options, *host, out, err, probe, ended);
  if (!options.record.empty()) return record(options, *host, err, probe, ended);
  return play(options, *host, err, ended);
}

}  // namespace cli
