/*
 * Turns a JSON list of layers into mono samples. Each layer is parsed into a plain struct, which
 * gives one event, one per listed note, or a random scatter, and every event is added into the
 * same buffer. Within an event a sample goes from its oscillator or noise through the filters in
 * series, then is scaled by the envelope, tremolo and flutter. Random numbers come from one
 * generator per layer, drawn in a fixed order, so adding or moving a draw changes what follows in
 * that layer. Layers are summed without limiting, so samples can pass 1.
 */
#include "tools/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace sound {
namespace {

using nlohmann::json;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// splitmix64: small, fast, and the same on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  // Keeps the top 53 bits, as many as a double holds exactly, so the value runs from 0 up to but
  // never reaching 1. The scatter's logarithm of 1 - unit() depends on that.
  double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
  double centred() { return 2.0 * unit() - 1.0; }

 private:
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  std::uint64_t state_;
};

// A value that moves from `from` to `to` over an event, exponentially (so
// pitch and cutoff sweeps sound even).
struct Sweep {
  double from = 0, to = 0;
  double at(double u) const {
    // A ratio needs both ends above 0; otherwise the move is a straight line. From 200 to 800,
    // halfway is 400 by ratio, where a straight line would give 500.
    if (from <= 0 || to <= 0) return from + (to - from) * u;
    return from * std::pow(to / from, u);
  }
};

Sweep sweepOf(const json& v, double fallback) {
  if (v.is_null()) return {fallback, fallback};
  if (v.is_number()) return {v.get<double>(), v.get<double>()};
  if (v.is_array() && v.size() == 2) return {v[0].get<double>(), v[1].get<double>()};
  throw RecipeError("a sweep is a number or [from, to]: " + v.dump());
}

// Zavalishin's state-variable filter: stable while its cutoff sweeps.
class Filter {
 public:
  enum class Type { Low, High, Band };
  Filter(Type type, Sweep cutoff, double q) : type_(type), cutoff_(cutoff), k_(1.0 / q) {}
  double run(double x, double u) {
    // The tangent below grows without bound as the cutoff nears half the sample rate, so the
    // cutoff is held at 0.45 of the rate.
    const double fc = std::clamp(cutoff_.at(u), 10.0, kRate * 0.45);
    const double g = std::tan(std::numbers::pi * fc / kRate);
    const double a1 = 1.0 / (1.0 + g * (g + k_)), a2 = g * a1, a3 = g * a2;
    const double v3 = x - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    switch (type_) {
      case Type::Low:
        return v2;
      case Type::High:
        return x - k_ * v1 - v2;
      case Type::Band:
        return v1 * k_;  // unity gain at the centre
    }
    return v2;
  }

 private:
  Type type_;
  Sweep cutoff_;
  double k_;
  // The filter's memory between samples. It starts at rest, so each event needs a filter of its
  // own.
  double ic1_ = 0, ic2_ = 0;
};

struct Partial {
  double ratio = 1, amp = 1, decay = 0;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise, Pink, Brown };

Wave waveOf(const std::string& name) {
  static const std::pair<const char*, Wave> kWaves[] = {
      {"sine", Wave::Sine},  {"triangle", Wave::Triangle}, {"square", Wave::Square},
      {"saw", Wave::Saw},    {"noise", Wave::Noise},       {"pink", Wave::Pink},
      {"brown", Wave::Brown}};
  for (const auto& [key, wave] : kWaves)
    if (name == key) return wave;
  throw RecipeError("unknown wave \"" + name + "\"");
}

// One layer of a recipe: the sound event and where it is played.
struct Layer {
  Wave wave = Wave::Sine;
  Sweep pitch{440, 440};
  // Times are in seconds; a dur of 0 or less stands for the rest of the effect after start.
  double start = 0, dur = -1, gain = 1;
  double attack = 0.004, decay = 0, release = 0.01;
  double vibRate = 0, vibDepth = 0, tremRate = 0, tremDepth = 0, flutterRate = 0, flutterDepth = 0;
  std::vector<std::pair<Filter::Type, Sweep>> filters;
  // Runs alongside filters: the Q at an index belongs to the filter at the same index.
  std::vector<double> filterQ;
  std::vector<Partial> partials;
  json notes, scatter;
};

// An absent field gives a depth of 0, which the renderer takes as switched off.
std::pair<double, double> pairOf(const json& layer, const char* key) {
  const json& v = layer.value(key, json());
  if (v.is_null()) return {0, 0};
  if (!v.is_array() || v.size() != 2) throw RecipeError(std::string(key) + " is [rate, depth]");
  return {v[0].get<double>(), v[1].get<double>()};
}

Layer layerOf(const json& j) {
  if (!j.is_object()) throw RecipeError("a layer is an object: " + j.dump());
  Layer layer;
  layer.wave = waveOf(j.value("wave", std::string("sine")));
  layer.pitch = sweepOf(j.value("f", json()), 440);
  layer.start = j.value("t", 0.0);
  layer.dur = j.value("dur", -1.0);
  layer.gain = j.value("gain", 1.0);
  layer.attack = j.value("attack", 0.004);
  layer.decay = j.value("decay", 0.0);
  layer.release = j.value("release", 0.01);
  std::tie(layer.vibRate, layer.vibDepth) = pairOf(j, "vib");
  std::tie(layer.tremRate, layer.tremDepth) = pairOf(j, "trem");
  std::tie(layer.flutterRate, layer.flutterDepth) = pairOf(j, "flutter");
  static const std::pair<const char*, Filter::Type> kFilters[] = {
      {"lp", Filter::Type::Low}, {"hp", Filter::Type::High}, {"bp", Filter::Type::Band}};
  // The filters run in this order, low, high, band, whatever order the recipe names them in, and
  // all share the one "q".
  for (const auto& [key, type] : kFilters) {
    if (!j.contains(key)) continue;
    layer.filters.emplace_back(type, sweepOf(j[key], 1000));
    layer.filterQ.push_back(j.value("q", 0.707));
  }
  for (const json& p : j.value("partials", json::array())) {
    if (!p.is_array() || p.size() < 2) throw RecipeError("a partial is [ratio, amp, decay?]");
    layer.partials.push_back(
        {p[0].get<double>(), p[1].get<double>(), p.size() > 2 ? p[2].get<double>() : 0.0});
  }
  layer.notes = j.value("notes", json());
  layer.scatter = j.value("scatter", json());
  return layer;
}

// Smooth 0..1 ramp.
double ramp(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

// PolyBLEP: rounds the steps of square and saw waves, so they do not alias
// into harsh highs.
double blep(double phase, double step) {
  // Within one sample after the step the correction climbs from -1 to 0, and within one sample
  // before it from 0 to 1. A saw at phase 0 would be -1; taking away -1 gives 0, the middle of its
  // jump.
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    const double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Keeps references only, so the layer and the generator must outlive it. Filters, phases and noise
// memory are made anew for each event; what events share is the generator and the buffer they add
// to.
class EventRenderer {
 public:
  EventRenderer(const Layer& layer, Random& random) : layer_(layer), random_(random) {}

  // Adds one event at `t0` (seconds) lasting `dur`, its pitch times `ratio`.
  void render(std::vector<float>& out, double t0, double dur, double ratio, double gain) {
    const auto first = static_cast<std::ptrdiff_t>(std::lround(t0 * kRate));
    const auto count = static_cast<std::ptrdiff_t>(std::lround(dur * kRate));
    std::vector<Filter> filters;
    for (std::size_t i = 0; i < layer_.filters.size(); ++i)
      filters.emplace_back(layer_.filters[i].first, layer_.filters[i].second, layer_.filterQ[i]);
    std::vector<double> phases(std::max<std::size_t>(1, layer_.partials.size()), 0.0);
    double pink[3] = {0, 0, 0}, brown = 0;
    // Drawn even when the layer has no flutter, so these two draws are part of every event's
    // random sequence.
    double flutterFrom = random_.unit(), flutterTo = random_.unit(), flutterAt = 0;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
      const std::ptrdiff_t at = first + i;
      // An event may start before the buffer does. Its time still counts from its own start, so it
      // is heard from partway through its envelope and sweep.
      if (at < 0) continue;
      if (at >= static_cast<std::ptrdiff_t>(out.size())) break;
      const double t = static_cast<double>(i) / kRate;
      // Dividing by count - 1 puts the last sample at exactly 1, where a sweep reaches its end
      // value; a single sample stays at 0 rather than divide by zero.
      const double u = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.0;
      double freq = layer_.pitch.at(u) * ratio;
      // The depth is in semitones: a depth of 1 swings the pitch up and down by a factor of about
      // 1.059.
      if (layer_.vibDepth != 0)
        freq *= std::pow(2.0, layer_.vibDepth / 12.0 * std::sin(kTwoPi * layer_.vibRate * t));
      const double step = freq / kRate;
      double x = 0;
      switch (layer_.wave) {
        case Wave::Sine:
          if (layer_.partials.empty()) {
            x = std::sin(kTwoPi * phases[0]);
          } else {
            for (std::size_t p = 0; p < layer_.partials.size(); ++p) {
              const Partial& partial = layer_.partials[p];
              const double fade = partial.decay > 0 ? std::exp(-t / partial.decay) : 1.0;
              x += partial.amp * fade * std::sin(kTwoPi * phases[p]);
              // Each partial keeps its own phase because ratios need not be whole: one shared,
              // wrapped phase would cut a partial at ratio 1.5 off in mid-cycle.
              phases[p] += step * partial.ratio;
              phases[p] -= std::floor(phases[p]);
            }
          }
          break;
        case Wave::Triangle:
          x = 1.0 - 4.0 * std::fabs(phases[0] - 0.5);
          break;
        case Wave::Square:
          // The wave steps up at phase 0 and down at 0.5, so one correction is added and the
          // other, half a cycle on, is subtracted.
          x = (phases[0] < 0.5 ? 1.0 : -1.0) + blep(phases[0], step) -
              blep(std::fmod(phases[0] + 0.5, 1.0), step);
          break;
        case Wave::Saw:
          x = 2.0 * phases[0] - 1.0 - blep(phases[0], step);
          break;
        case Wave::Noise:
          x = random_.centred();
          break;
        case Wave::Pink: {
          const double white = random_.centred();
          // Three low-passes of different speeds plus a little white noise approximate pink
          // noise's fall of 3 dB an octave.
          pink[0] = 0.99765 * pink[0] + white * 0.0990460;
          pink[1] = 0.96300 * pink[1] + white * 0.2965164;
          pink[2] = 0.57000 * pink[2] + white * 1.0526913;
          x = (pink[0] + pink[1] + pink[2] + white * 0.1848) * 0.3;
          break;
        }
        case Wave::Brown:
          // A leaky running sum of white noise: the factor just under 1 pulls it back towards 0,
          // and the clamp bounds it where chance still carries it far.
          brown = std::clamp(brown * 0.996 + random_.centred() * 0.06, -1.0, 1.0);
          x = brown * 2.0;
          break;
      }
      // Sine partials have already moved their phases on above; a second step here would raise the
      // first one's pitch.
      if (layer_.partials.empty() || layer_.wave != Wave::Sine) {
        phases[0] += step;
        phases[0] -= std::floor(phases[0]);
      }
      for (Filter& f : filters) x = f.run(x, u);
      double env = ramp(layer_.attack > 0 ? t / layer_.attack : 1.0);
      // The decay is a time constant: that many seconds after the attack, the level is down to
      // about 0.37.
      if (layer_.decay > 0 && t > layer_.attack)
        env *= std::exp(-(t - layer_.attack) / layer_.decay);
      // Counted back from the end: with dur 0.5 and release 0.1 the fade begins at 0.4 s. In an
      // event shorter than attack and release together the two overlap, and it stays below full
      // level.
      if (layer_.release > 0) env *= ramp((dur - t) / layer_.release);
      if (layer_.tremDepth != 0)
        env *= 1.0 - layer_.tremDepth * (0.5 + 0.5 * std::sin(kTwoPi * layer_.tremRate * t));
      // Glides between random levels, flutterRate new ones a second. Like tremolo it only lowers
      // the sound, at most by its depth.
      if (layer_.flutterDepth != 0) {
        flutterAt += layer_.flutterRate / kRate;
        if (flutterAt >= 1.0) {
          flutterAt -= 1.0;
          flutterFrom = flutterTo;
          flutterTo = random_.unit();
        }
        const double level = flutterFrom + (flutterTo - flutterFrom) * ramp(flutterAt);
        env *= 1.0 - layer_.flutterDepth * level;
      }
      out[static_cast<std::size_t>(at)] += static_cast<float>(x * env * gain * layer_.gain);
    }
  }

 private:
  const Layer& layer_;
  Random& random_;
};

// Listed notes win over a scatter when a layer has both; with neither, the layer is a single event
// at its own pitch.
void renderLayer(const Layer& layer, std::vector<float>& out, double seconds, Random& random) {
  EventRenderer renderer(layer, random);
  const double dur = layer.dur > 0 ? layer.dur : seconds - layer.start;
  if (layer.notes.is_array()) {
    // [start, semitones, dur?, gain?] relative to the layer.
    for (const json& note : layer.notes) {
      if (!note.is_array() || note.size() < 2) throw RecipeError("a note is [t, semitones, ...]");
      const double noteDur = note.size() > 2 ? note[2].get<double>() : dur;
      const double gain = note.size() > 3 ? note[3].get<double>() : 1.0;
      renderer.render(out, layer.start + note[0].get<double>(), noteDur,
                      std::pow(2.0, note[1].get<double>() / 12.0), gain);
    }
    return;
  }
  if (layer.scatter.is_object()) {
    // Events at random times over `span` seconds from the layer's start,
    // `rate` a second on average, their pitch, gain and length jittered.
    const double rate = layer.scatter.value("rate", 10.0);
    const double span = layer.scatter.value("span", seconds - layer.start);
    const double pitch = layer.scatter.value("pitch", 0.0);
    const double gainJitter = layer.scatter.value("gain", 0.0);
    const double durJitter = layer.scatter.value("len", 0.0);
    // A negative rate would make the gaps below negative, and t would move away from the end of
    // the span.
    if (rate <= 0) throw RecipeError("a scatter's rate is above 0");
    // Exponential gaps make the events fall independently of one another: at rate 10 they average
    // 0.1 s apart, but some nearly coincide and overlap.
    for (double t = -std::log(1.0 - random.unit()) / rate; t < span;
         t += -std::log(1.0 - random.unit()) / rate) {
      const double ratio = std::pow(2.0, pitch * random.centred() / 12.0);
      // Gain is only ever lowered, a jitter of 0.3 giving 0.7 to 1, while pitch and length vary
      // both ways.
      const double gain = 1.0 - gainJitter * random.unit();
      const double length = dur * (1.0 + durJitter * random.centred());
      renderer.render(out, layer.start + t, length, ratio, gain);
    }
    return;
  }
  renderer.render(out, layer.start, dur, 1.0, 1.0);
}

}  // namespace

std::uint64_t seedOf(const std::string& name) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  // Read as unsigned, so a byte above 127 gives the same seed whether or not the platform's char
  // is signed.
  for (const unsigned char c : name) hash = (hash ^ c) * 0x100000001b3ull;
  return hash;
}

AudioBuffer synthesise(const json& layers, double seconds, std::uint64_t seed) {
  if (!layers.is_array() || layers.empty()) throw RecipeError("an effect needs a list of layers");
  // Written as a negation so that NaN is refused too; 0 and 60 themselves are outside the range.
  if (!(seconds > 0 && seconds < 60)) throw RecipeError("an effect lasts from 0 to 60 s");
  AudioBuffer audio;
  audio.samples.assign(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0f);
  std::uint64_t index = 0;
  for (const json& j : layers) {
    // A generator per layer keeps a change in one layer's draws from disturbing the others. The
    // seed depends on the layer's place, so inserting a layer changes the random parts of those
    // after it.
    Random random(seed + 0x51ED27ull * ++index);
    try {
      // A value of the wrong JSON type surfaces here and is rethrown with the layer's number,
      // counted from 1; a RecipeError passes through as it is.
      renderLayer(layerOf(j), audio.samples, seconds, random);
    } catch (const json::exception& e) {
      throw RecipeError(std::string("layer ") + std::to_string(index) + ": " + e.what());
    }
  }
  return audio;
}

}  // namespace sound
