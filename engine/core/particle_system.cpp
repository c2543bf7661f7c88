/*
 * Turns a property list of emitter settings into a node that simulates its particles frame by
 * frame. create finds the file through the image cache and hands the settings to the constructor,
 * which asks for frame updates. Each frameUpdate moves and ages the living particles, removes the
 * dead and then emits new ones, so a new particle is first moved a frame later. Stopping, or
 * reaching the duration, ends only the emission; once the last particle is gone the node rests
 * until resetSystem wakes it.
 */
#include "engine/core/particle_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/media/plist.h"
#include "engine/runtime/director.h"

namespace eng {
namespace {

// More than any effect needs; a file asking for more is held to it.
constexpr int kMaxParticles = 5000;

// Colour channels in the file are 0..1.
std::uint8_t channel(double v) {
  // Clamping comes before the cast so that the result fits a byte; 0.5 gives 127.5, which rounds
  // to 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

// Copies values over fields that already hold their defaults: a key that is absent or of the wrong
// type leaves its field as it was. It keeps a reference, so the dictionary must outlive it.
class SettingsReader {
 public:
  explicit SettingsReader(const PlistDict& dict) : dict_(dict) {}

  template <class T>
  void read(const char* key, T& out) const {
    if (const auto it = dict_.find(key); it != dict_.end() && isNumber(it->second)) {
      double v = it->second.number();
      // Casting a double beyond the range of an int is undefined, so integers are held to a range
      // that fits: 3e9 is read as 1e9.
      if constexpr (std::is_integral_v<T>) v = std::clamp(v, -1e9, 1e9);
      out = static_cast<T>(v);
    }
  }
  void readColour(const char* prefix, Color4& out) const {
    readChannel(prefix, "Red", out.r);
    readChannel(prefix, "Green", out.g);
    readChannel(prefix, "Blue", out.b);
    readChannel(prefix, "Alpha", out.a);
  }
  void readText(const char* key, std::string& out) const {
    if (const auto it = dict_.find(key);
        it != dict_.end() && it->second.type == PlistValue::Type::String)
      out = it->second.text;
  }

 private:
  static bool isNumber(const PlistValue& v) {
    return v.type == PlistValue::Type::Real || v.type == PlistValue::Type::Integer;
  }
  void readChannel(const char* prefix, const char* name, std::uint8_t& out) const {
    // The prefix and channel name form the key, such as startColorRed. Channels are looked up one
    // by one, so a file may give some and leave the others at their defaults.
    if (const auto it = dict_.find(std::string(prefix) + name);
        it != dict_.end() && isNumber(it->second))
      out = channel(it->second.number());
  }
  const PlistDict& dict_;
};

float spread(Random& random) {
  return random.uniform(-1.0f, 1.0f);
}

// A colour moved by up to `variance` either way, channel by channel, as 0..1.
std::array<float, 4> varied(Color4 colour, Color4 variance, Random& random) {
  const std::uint8_t channels[4] = {colour.r, colour.g, colour.b, colour.a};
  const std::uint8_t spreads[4] = {variance.r, variance.g, variance.b, variance.a};
  std::array<float, 4> out{};
  for (int i = 0; i < 4; ++i) {
    // With a variance of 0 the channel stays exact and no random number is drawn. A channel of 200
    // with variance 100 and a draw of 0.8 reaches 280, which the next line holds to 1.
    const float moved = spreads[i] == 0 ? channels[i] : channels[i] + spreads[i] * spread(random);
    out[i] = std::clamp(moved / 255.0f, 0.0f, 1.0f);
  }
  return out;
}

}  // namespace

bool loadParticleSettings(const std::string& path, ParticleSettings& out) {
  const auto dict = readPlistFile(path);
  if (!dict) return false;
  const SettingsReader in(*dict);
  // Filled apart from `out`, which is assigned only at the end, so a failed read leaves the
  // caller's settings untouched.
  ParticleSettings s;
  in.read("maxParticles", s.maxParticles);
  in.read("duration", s.duration);
  in.read("emissionRate", s.rate);
  in.read("particleLifespan", s.lifespan);
  in.read("particleLifespanVariance", s.lifespanVariance);
  in.read("angle", s.angle);
  in.read("angleVariance", s.angleVariance);
  in.read("speed", s.speed);
  in.read("speedVariance", s.speedVariance);
  in.read("gravityx", s.gravity.x);
  in.read("gravityy", s.gravity.y);
  in.read("sourcePositionVariancex", s.sourceVariance.x);
  in.read("sourcePositionVariancey", s.sourceVariance.y);
  in.read("startParticleSize", s.startSize);
  in.read("startParticleSizeVariance", s.startSizeVariance);
  in.read("finishParticleSize", s.finishSize);
  in.readColour("startColor", s.startColor);
  in.readColour("finishColor", s.finishColor);
  in.readColour("startColorVariance", s.startColorVariance);
  in.readColour("finishColorVariance", s.finishColorVariance);
  in.readText("textureFileName", s.texture);
  // Starting at -1 makes a file without this key give particles that move with the emitter.
  int positionType = -1;  // 0 free; the other types move with the emitter
  in.read("positionType", positionType);
  s.free = positionType == 0;
  // A negative count would become huge in the casts to size_t that reserve and limit the
  // particles.
  s.maxParticles = std::clamp(s.maxParticles, 0, kMaxParticles);
  out = s;
  return true;
}

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& plistFile) {
  ParticleSettings settings;
  const auto path = Director::instance().imageCache().fileOf(plistFile);
  if (!path) {
    log::warnOnce("particle:" + plistFile,
                  "particle effect " + plistFile + ": no such file, using a default burst");
  } else if (!loadParticleSettings(path->string(), settings)) {
    log::warnOnce("particle:" + plistFile,
                  "particle effect " + plistFile + ": not a property list, using a default burst");
  }
  return std::make_shared<ParticleSystem>(plistFile, std::move(settings));
}

ParticleSystem::ParticleSystem(std::string file, ParticleSettings settings)
    : file_(std::move(file)), settings_(std::move(settings)) {
  // frameUpdate emits only below this count, so adding particles does not reallocate.
  particles_.reserve(static_cast<std::size_t>(settings_.maxParticles));
  enableFrameUpdate();
}

void ParticleSystem::stopSystem() {
  active_ = false;
}

void ParticleSystem::resetSystem() {
  // frameUpdate does nothing for a resting node, so it has to be woken here. placedAt_ can stay:
  // with no particles left, leaveBehind merely records the new place.
  setResting(false);
  particles_.clear();
  active_ = true;
  elapsed_ = 0;
  emitCarry_ = 0;
}

void ParticleSystem::frameUpdate(double dt) {
  // Finished, it rests until reset.
  setResting(!active_ && particles_.empty());
  if (isResting()) return;
  // This comes before the motion and the emission, so the old particles are in the emitter's
  // present space and the new ones need no correction.
  if (settings_.free) leaveBehind();
  // Age the living particles first, so new ones start at the emitter.
  const float step = static_cast<float>(dt);
  const Vec2 fall = settings_.gravity * step;
  for (auto& p : particles_) {
    p.life -= dt;
    // Velocity changes first and the new value moves the particle: at 150 upwards, gravity -200
    // and a step of 0.1 s give 130, a move of 13.
    p.velocity = p.velocity + fall;
    p.position = p.position + p.velocity * step;
    p.size = std::max(0.0f, p.size + p.sizeDelta * step);
  }
  // Colours in a loop of their own, which compiles to one vector operation per
  // particle; min(max()) gives what std::clamp to 0..1 gives, NaN included.
  for (auto& p : particles_) {
    for (int i = 0; i < 4; ++i)
      p.colour[i] = std::min(std::max(p.colour[i] + p.colourDelta[i] * step, 0.0f), 1.0f);
  }
  // Removing the dead before emitting frees their places for new particles in the same frame.
  std::erase_if(particles_, [](const Particle& p) { return p.life <= 0; });

  if (!active_) return;
  // Never more than a full set in one frame, however short the lifespan.
  emitCarry_ = std::min(emitCarry_ + dt * settings_.emissionRate(),
                        static_cast<double>(settings_.maxParticles));
  // The fraction is carried over to the next frame. At 50 a second and 0.016 s a frame, the carry
  // is 0.8 and nothing comes out; the next frame makes it 1.6, which emits one and keeps 0.6.
  for (; emitCarry_ >= 1; emitCarry_ -= 1) {
    // The carry is spent even when the set is full, so no backlog bursts out when places come
    // free.
    if (particles_.size() < static_cast<std::size_t>(settings_.maxParticles)) emitOne();
  }
  elapsed_ += dt;
  // Tested after the emission, so even a duration of 0 emits for one frame. A negative duration
  // does not end by itself.
  if (settings_.duration >= 0 && elapsed_ >= settings_.duration) active_ = false;
}

// Free particles keep their place in the parent's space: what the emitter
// moved, turned or scaled since the last frame is taken back from them.
void ParticleSystem::leaveBehind() {
  const Affine now = nodeToParentTransform();
  if (placedAt_ && !particles_.empty()) {
    if (const auto back = now.inverse()) {
      // Old content space to parent, then parent to new content space: if the emitter moved from x
      // 100 to 110, a particle at 5 goes to -5 and still stands at 105 in the parent.
      const Affine shift = *back * *placedAt_;
      for (auto& p : particles_) {
        p.position = shift.apply(p.position);
        // A velocity is a direction, so it takes the turn and scale but not the translation.
        p.velocity = {shift.a * p.velocity.x + shift.c * p.velocity.y,
                      shift.b * p.velocity.x + shift.d * p.velocity.y};
      }
    }
  }
  placedAt_ = now;
}

void ParticleSystem::emitOne() {
  auto& random = Director::instance().effectsRandom();
  const auto& s = settings_;
  Particle p;
  p.life = s.lifespan + s.lifespanVariance * spread(random);
  // No particle comes of a draw without life, which also keeps the divisions by life below from
  // meeting zero.
  if (p.life <= 0) return;
  p.position = {s.sourceVariance.x * spread(random), s.sourceVariance.y * spread(random)};
  const float radians =
      (s.angle + s.angleVariance * spread(random)) * std::numbers::pi_v<float> / 180;
  const float speed = s.speed + s.speedVariance * spread(random);
  p.velocity = {std::cos(radians) * speed, std::sin(radians) * speed};
  p.size = std::max(0.0f, s.startSize + s.startSizeVariance * spread(random));
  // A negative finish size keeps the start size, as emitter files use -1.
  const float finish = s.finishSize < 0 ? p.size : s.finishSize;
  const auto life = static_cast<float>(p.life);
  // Change per second that reaches the finish as life runs out: from 16 to 4 in 0.6 s is -20. The
  // colours below work the same way.
  p.sizeDelta = (finish - p.size) / life;
  const auto start = varied(s.startColor, s.startColorVariance, random);
  const auto end = varied(s.finishColor, s.finishColorVariance, random);
  for (int i = 0; i < 4; ++i) {
    p.colour[i] = start[i];
    p.colourDelta[i] = (end[i] - start[i]) / life;
  }
  particles_.push_back(p);
}

}  // namespace eng
