/*
 * Passes each command to the record first and then to the device with the same arguments, except
 * for effect handles. The two sides number their effects separately, so playEffect maps the
 * record's handle, which the caller gets, to the device's, and calls on a single effect translate
 * through that map. Entries leave the map on a stop call; an effect that merely runs out keeps its
 * entry.
 */
#include "engine/audio/recorded_device_audio.h"

namespace eng {

// The device must not be null, as the commands call it unchecked. The clock goes to the record
// alone.
RecordedDeviceAudio::RecordedDeviceAudio(std::unique_ptr<Audio> device,
                                         std::function<double()> clock)
    : device_(std::move(device)), record_(std::move(clock)) {}

void RecordedDeviceAudio::playMusic(const std::string& file, bool loop) {
  record_.playMusic(file, loop);
  device_->playMusic(file, loop);
}

void RecordedDeviceAudio::stopMusic() {
  record_.stopMusic();
  device_->stopMusic();
}

void RecordedDeviceAudio::pauseMusic() {
  record_.pauseMusic();
  device_->pauseMusic();
}

void RecordedDeviceAudio::resumeMusic() {
  record_.resumeMusic();
  device_->resumeMusic();
}

void RecordedDeviceAudio::setMusicVolume(float volume) {
  record_.setMusicVolume(volume);
  device_->setMusicVolume(volume);
}

void RecordedDeviceAudio::preloadEffect(const std::string& file) {
  record_.preloadEffect(file);
  device_->preloadEffect(file);
}

Audio::Handle RecordedDeviceAudio::playEffect(const std::string& file, bool loop, float pitch,
                                              float pan, float gain) {
  const Handle handle = record_.playEffect(file, loop, pitch, pan, gain);
  deviceHandles_[handle] = device_->playEffect(file, loop, pitch, pan, gain);
  return handle;
}

void RecordedDeviceAudio::pauseEffect(Handle handle) {
  record_.pauseEffect(handle);
  device_->pauseEffect(onDevice(handle));
}

void RecordedDeviceAudio::resumeEffect(Handle handle) {
  record_.resumeEffect(handle);
  device_->resumeEffect(onDevice(handle));
}

void RecordedDeviceAudio::stopEffect(Handle handle) {
  record_.stopEffect(handle);
  // Translate before erasing: with the entry gone, onDevice would give 0 and the device would play
  // on.
  device_->stopEffect(onDevice(handle));
  deviceHandles_.erase(handle);
}

void RecordedDeviceAudio::pauseAllEffects() {
  record_.pauseAllEffects();
  device_->pauseAllEffects();
}

void RecordedDeviceAudio::resumeAllEffects() {
  record_.resumeAllEffects();
  device_->resumeAllEffects();
}

void RecordedDeviceAudio::stopAllEffects() {
  record_.stopAllEffects();
  device_->stopAllEffects();
  deviceHandles_.clear();
}

void RecordedDeviceAudio::setEffectsVolume(float volume) {
  record_.setEffectsVolume(volume);
  device_->setEffectsVolume(volume);
}

Audio::Handle RecordedDeviceAudio::onDevice(Handle handle) const {
  // Uses find, so asking for an unknown handle adds no entry.
  const auto it = deviceHandles_.find(handle);
  return it != deviceHandles_.end() ? it->second : 0;
}

}  // namespace eng
