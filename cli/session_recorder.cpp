/*
 * Writes a played session down as a scenario script that can be replayed. begin() must come first,
 * as it writes the settings, seed and stored keys the game starts from; after that, touches, keys
 * and host events become lines as they happen. Before a line goes out, the frames passed since the
 * last one are written, which keeps the replay in step. finish() closes the script with a dump and
 * puts the files in place.
 */
#include "cli/session_recorder.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "cli/scenario_script.h"
#include "engine/core/log.h"
#include "engine/core/number_chars.h"

namespace cli {
namespace {

std::string onOff(bool on) {
  return on ? "on" : "off";
}

// The shortest text that reads back as the same number.
template <class Number>
std::string number(Number value) {
  char text[32];
  const auto end = eng::numberToChars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

std::string point(eng::Vec2 p) {
  return number(p.x) + " " + number(p.y);
}

// A key a script line can carry: one word that is no comment.
bool writableKey(const std::string& key) {
  // The key "a b" would read back as two words, and the store command would refuse the line for
  // its three arguments. The cast is needed because isspace is undefined for negative values,
  // which bytes of UTF-8 text can be.
  return !key.empty() && key[0] != '#' && std::none_of(key.begin(), key.end(), [](char c) {
    return std::isspace(static_cast<unsigned char>(c));
  });
}

}  // namespace

std::unique_ptr<SessionRecorder> SessionRecorder::open(const std::string& file,
                                                       std::string& error) {
  std::unique_ptr<SessionRecorder> recorder(new SessionRecorder(file));
  // A constructor has no result to report a failure with, so the file is checked here, once the
  // object exists.
  if (recorder->script_.isOpen()) return recorder;
  error = "cannot write the recording " + recorder->script_.partPath().string();
  return nullptr;
}

SessionRecorder::SessionRecorder(const std::string& file) : file_(file), script_(file) {}

void SessionRecorder::begin(const Options& options, const eng::Store& store) {
  const std::string size = std::to_string(static_cast<int>(options.window.width)) + "x" +
                           std::to_string(static_cast<int>(options.window.height));
  line("# A session recorded in a window of " + size + " pixels. Replay it with");
  line("#   pinecamp --headless --script FILE --window " + size);
  line("# or watch it with the same line without --headless.");
  line("host interstitial " + onOff(options.host.interstitial));
  line("host icon " + onOff(options.host.icon));
  line("host rewarded " + onOff(options.host.rewarded));
  line("host banner " + std::to_string(options.host.bannerHeight));
  // The ads keep the window's length, so the replay goes behind them as long.
  line("host ad-seconds " + number(options.host.adSeconds));
  line("seed " + std::to_string(options.seed));
  for (const auto& [key, value] : store.all()) {
    if (writableKey(key))
      line("store " + key + (value ? " true" : " false"));
    else
      eng::log::warn("the stored key \"" + key + "\" cannot go into a script; the replay lacks it");
  }
  // Comes last, so that the settings, seed and keys above are in place when the game starts.
  line("launch");
}

void SessionRecorder::touched(eng::TouchEvent event, int id, eng::Vec2 design) {
  // The first finger down is followed until it lifts. If finger 5 lands while 3 is followed, its
  // events are dropped, and they still are after 3 has lifted, until a new touch begins.
  if (event == eng::TouchEvent::Began && !touch_) touch_ = id;
  if (touch_ != id) {
    eng::log::warnOnce(
        "record:touches",
        "a second touch at once cannot go into the recording; its replay may differ");
    return;
  }
  switch (event) {
    case eng::TouchEvent::Began:
      line("down " + point(design));
      break;
    case eng::TouchEvent::Moved:
      line("move " + point(design));
      break;
    case eng::TouchEvent::Ended:
    // Scripts have no word for a cancelled touch, so it is written as a release. The reset lets
    // the next finger be recorded.
    case eng::TouchEvent::Cancelled:
      line("up " + point(design));
      touch_.reset();
      break;
  }
}

void SessionRecorder::keyReleased(eng::Key key) {
  line(key == eng::Key::Back ? "key" : "key other");
}

void SessionRecorder::hostEvent(desktop::HostEvent event) {
  switch (event) {
    case desktop::HostEvent::CardClosed:
      line("host close");
      break;
    case desktop::HostEvent::GatePassed:
      line("host grown-up");
      break;
    case desktop::HostEvent::IconAdTapped:
      line("host icon-ad");
      break;
    case desktop::HostEvent::RewardedAnnounced:
      line("host notify loaded");
      break;
  }
}

bool SessionRecorder::finish(const std::string& finalDump, std::string& error) {
  // Also writes the frames since the last event, so the replay dumps at the same point in time.
  line("dump");
  // The dump is written before the script is committed, so when it fails the script is not yet put
  // in place.
  if (!eng::replaceFile(file_ + ".json", finalDump + "\n")) {
    error = "cannot write " + file_ + ".json";
    return false;
  }
  if (!script_.commit()) {
    error = "cannot write the recording " + file_ + " (what was recorded is in " +
            script_.partPath().string() + ")";
    return false;
  }
  return true;
}

void SessionRecorder::framesSoFar() {
  // A step of the script holds at most kMaxFrames frames.
  while (written_ < frames_) {
    const long long n = std::min(frames_ - written_, kMaxFrames);
    script_.write("frames " + std::to_string(n) + "\n");
    written_ += n;
  }
}

void SessionRecorder::line(const std::string& text) {
  // The frames go first because they passed before the event this line records.
  framesSoFar();
  script_.write(text + "\n");
}

}  // namespace cli
