// A particle emitter from a property-list file of emitter settings. The
// settings it understands are read, the rest ignored; a missing or broken
// file gives a small default burst and one warning. A finished system stays
// in the tree, inert.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace eng {

struct ParticleSettings {
  int maxParticles = 30;
  double duration = 0.3;  // seconds of emission; -1 emits for ever
  double lifespan = 0.6, lifespanVariance = 0.2;
  float angle = 90, angleVariance = 180;  // degrees, 0 along +x, counter-clockwise
  float speed = 150, speedVariance = 50;
  Vec2 gravity{0, -200};
  Vec2 sourceVariance{10, 10};
  float startSize = 16, startSizeVariance = 4, finishSize = 4;
  Color4 startColor{255, 230, 120, 255}, finishColor{255, 255, 255, 0};
  // Each particle's colours differ from these by up to the variance, channel by channel.
  Color4 startColorVariance{0, 0, 0, 0}, finishColorVariance{0, 0, 0, 0};
  std::string texture;  // image drawn per particle; a soft dot when empty
  // Free particles stay where they were emitted when the emitter moves (a
  // trail); otherwise they move along with it.
  bool free = false;
  // Particles a second; 0 keeps a full set alive (maxParticles / lifespan),
  // more lets a short burst give out its whole set at once.
  double rate = 0;
  double emissionRate() const {
    if (rate > 0) return rate;
    return lifespan > 0 ? maxParticles / lifespan : maxParticles;
  }
};

struct Particle {
  Vec2 position;  // in the system's content space
  Vec2 velocity;
  float size = 0, sizeDelta = 0;
  float colour[4] = {1, 1, 1, 1};
  float colourDelta[4] = {0, 0, 0, 0};
  double life = 0;
};

class ParticleSystem : public Node {
 public:
  // Reads `plistFile` from the asset directory (one warning and the default
  // burst when it is missing or broken).
  static std::shared_ptr<ParticleSystem> create(const std::string& plistFile);
  ParticleSystem(std::string file, ParticleSettings settings);

  const char* kind() const override { return "particle"; }
  std::string assetName() const override { return file_; }
  const ParticleSettings& settings() const { return settings_; }

  void stopSystem();
  void resetSystem();
  // Still emitting.
  bool isActive() const { return active_; }
  const std::vector<Particle>& particles() const { return particles_; }

  void frameUpdate(double dt) override;

 private:
  void emitOne();
  void leaveBehind();
  std::string file_;
  ParticleSettings settings_;
  std::vector<Particle> particles_;
  bool active_ = true;
  double elapsed_ = 0;
  double emitCarry_ = 0;
  // Where the emitter stood in its parent at the last frame (free particles).
  std::optional<Affine> placedAt_;
};

// Reads emitter settings from a plist; false when the file is missing or broken.
bool loadParticleSettings(const std::string& path, ParticleSettings& out);

}  // namespace eng
