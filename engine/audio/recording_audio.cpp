/*
 * Models music and effects as plain state and plays nothing. Each command updates that state and
 * appends an entry to the log through record; queries log nothing. Effects stay in effects_ after
 * they stop, so their file and state can still be read. Nothing here tracks a sound's length, so
 * an effect reaches Stopped only through a stop call.
 */
#include "engine/audio/recording_audio.h"

#include <algorithm>

namespace eng {
namespace {

float clampVolume(float v) {
  // Gives 0 to 1: 2.5 becomes 1 and -1 becomes 0. NaN fails the comparison and becomes 0 too.
  return v > 0 ? std::min(v, 1.0f) : 0.0f;
}

}  // namespace

RecordingAudio::RecordingAudio(std::function<double()> clock) : clock_(std::move(clock)) {}

void RecordingAudio::record(std::string op, const std::string& file, bool loop, Handle h,
                            float value) {
  // Without a clock every entry is stamped 0.
  log_.push_back({clock_ ? clock_() : 0.0, std::move(op), file, loop, h, value});
}

void RecordingAudio::playMusic(const std::string& file, bool loop) {
  record("playMusic", file, loop);
  musicFile_ = file;
  musicLoop_ = loop;
  musicPlaying_ = true;
  musicPaused_ = false;
}

void RecordingAudio::stopMusic() {
  // The file name is kept after the stop, so musicFile still names the last music.
  record("stopMusic", musicFile_);
  musicPlaying_ = false;
  musicPaused_ = false;
}

void RecordingAudio::pauseMusic() {
  record("pauseMusic", musicFile_);
  if (musicPlaying_) musicPaused_ = true;
}

void RecordingAudio::resumeMusic() {
  record("resumeMusic", musicFile_);
  // Cannot bring back stopped music, because musicPlaying_ stays false.
  musicPaused_ = false;
}

bool RecordingAudio::isMusicPlaying() const {
  return musicPlaying_ && !musicPaused_;
}

void RecordingAudio::setMusicVolume(float volume) {
  // Clamped before logging, so the log holds the volume in force: a request for 1.5 is logged as
  // 1.
  musicVolume_ = clampVolume(volume);
  record("setMusicVolume", {}, false, 0, musicVolume_);
}

void RecordingAudio::preloadEffect(const std::string& file) {
  record("preloadEffect", file);
  preloaded_.push_back(file);
}

Audio::Handle RecordingAudio::playEffect(const std::string& file, bool loop, float /*pitch*/,
                                         float /*pan*/, float gain) {
  const Handle handle = nextHandle_++;
  effects_[handle] = {file, loop, EffectState::Playing};
  // The gain is logged as given, unclamped; pitch and pan leave no trace.
  record("playEffect", file, loop, handle, gain);
  return handle;
}

void RecordingAudio::pauseEffect(Handle handle) {
  const auto it = effects_.find(handle);
  record("pauseEffect", it != effects_.end() ? it->second.file : std::string(), false, handle);
  // A pause by handle takes the effect out of the group, so resumeAllEffects leaves it paused even
  // if pauseAllEffects had paused it first.
  pausedByAll_.erase(handle);
  if (it != effects_.end() && it->second.state == EffectState::Playing)
    it->second.state = EffectState::Paused;
}

void RecordingAudio::resumeEffect(Handle handle) {
  const auto it = effects_.find(handle);
  record("resumeEffect", it != effects_.end() ? it->second.file : std::string(), false, handle);
  pausedByAll_.erase(handle);
  if (it != effects_.end() && it->second.state == EffectState::Paused)
    it->second.state = EffectState::Playing;
}

void RecordingAudio::stopEffect(Handle handle) {
  const auto it = effects_.find(handle);
  record("stopEffect", it != effects_.end() ? it->second.file : std::string(), false, handle);
  // The handle may remain in pausedByAll_; resumeAllEffects checks for Paused, so the stopped
  // effect does not come back.
  if (it != effects_.end()) it->second.state = EffectState::Stopped;
}

void RecordingAudio::pauseAllEffects() {
  record("pauseAllEffects");
  for (auto& [handle, effect] : effects_) {
    // Skipping paused effects keeps those the game paused itself out of the set. A second call in
    // a row adds nothing and the first call's set remains.
    if (effect.state != EffectState::Playing) continue;
    effect.state = EffectState::Paused;
    pausedByAll_.insert(handle);
  }
}

void RecordingAudio::resumeAllEffects() {
  record("resumeAllEffects");
  for (const Handle handle : pausedByAll_)
    if (auto it = effects_.find(handle);
        it != effects_.end() && it->second.state == EffectState::Paused)
      it->second.state = EffectState::Playing;
  pausedByAll_.clear();
}

void RecordingAudio::stopAllEffects() {
  record("stopAllEffects");
  pausedByAll_.clear();
  for (auto& [handle, effect] : effects_) effect.state = EffectState::Stopped;
}

void RecordingAudio::setEffectsVolume(float volume) {
  effectsVolume_ = clampVolume(volume);
  record("setEffectsVolume", {}, false, 0, effectsVolume_);
}

std::vector<AudioCall> RecordingAudio::takeLog() {
  std::vector<AudioCall> taken;
  // The swap hands over the entries without copying and leaves log_ empty.
  taken.swap(log_);
  return taken;
}

RecordingAudio::EffectState RecordingAudio::effectState(Handle handle) const {
  const auto it = effects_.find(handle);
  return it != effects_.end() ? it->second.state : EffectState::Stopped;
}

const std::string& RecordingAudio::effectFile(Handle handle) const {
  // Static, because the returned reference must outlive the call.
  static const std::string kNone;
  const auto it = effects_.find(handle);
  return it != effects_.end() ? it->second.file : kNone;
}

}  // namespace eng
