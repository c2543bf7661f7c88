#include "engine/runtime/timers.h"

#include <algorithm>

#include "engine/core/scratch_vector.h"
#include "engine/runtime/frame.h"

namespace eng {
namespace {

// A step due within this much of the frame's end still runs in that frame,
// so 0.2 s summed from twelve 1/60 s frames counts as 0.2 s.
constexpr double kTolerance = 1e-6;

}  // namespace

Timers::Timers() : alive_(std::make_shared<bool>(true)) {}

Timers::~Timers() {
  *alive_ = false;
}

void Timers::schedule(const std::string& key, std::function<void()> step, double interval,
                      unsigned count, double firstDelay) {
  if (count == 0 || !step) {
    unschedule(key);
    return;
  }
  Entry entry;
  entry.key = key;
  entry.step = std::move(step);
  entry.interval = std::max(interval, 0.0);
  entry.firstDelay = firstDelay < 0 ? entry.interval : firstDelay;
  entry.remaining = count;
  entry.generation = nextGeneration_++;
  entry.begunIn = frame::current();
  auto same =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
  if (same != entries_.end()) {
    *same = std::move(entry);
  } else {
    if (entries_.empty()) ++wakes_;
    entries_.push_back(std::move(entry));
  }
}

void Timers::unschedule(const std::string& key) {
  std::erase_if(entries_, [&](const Entry& e) { return e.key == key; });
}

void Timers::unscheduleAll() {
  entries_.clear();
}

bool Timers::isScheduled(const std::string& key) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.key == key; });
}

std::optional<double> Timers::progress(const std::string& key) const {
  const auto entry =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
  if (entry == entries_.end()) return std::nullopt;
  const double previous =
      entry->runs == 0 ? 0 : entry->firstDelay + (entry->runs - 1) * entry->interval;
  const double next = entry->firstDelay + entry->runs * entry->interval;
  if (next <= previous) return 0.0;
  return std::clamp((entry->elapsed - previous) / (next - previous), 0.0, 1.0);
}

Timers::Entry* Timers::find(std::uint64_t generation) {
  for (Entry& e : entries_) {
    if (e.generation == generation) return &e;
  }
  return nullptr;
}

bool Timers::runOnce(std::uint64_t generation) {
  const std::shared_ptr<bool> alive = alive_;
  Entry* entry = find(generation);
  if (!entry) return false;
  // The step is moved out while it runs: it may replace or cancel its own
  // entry, which must not destroy the function being called.
  std::function<void()> step = std::move(entry->step);
  ++entry->runs;
  if (entry->remaining != kForever) --entry->remaining;
  if (entry->remaining == 0) {
    // Gone before its last run, so the step can schedule its own key afresh.
    std::erase_if(entries_, [&](const Entry& e) { return e.generation == generation; });
    step();
    return false;
  }
  step();
  if (!*alive) return false;
  entry = find(generation);
  if (!entry) return false;
  entry->step = std::move(step);
  return true;
}

void Timers::advance(double dt) {
  if (entries_.empty()) return;
  const std::shared_ptr<bool> alive = alive_;
  // Steps scheduled while this advance runs start counting from the next one.
  const std::uint64_t thisFrame = frame::current();
  ScratchVector<std::uint64_t> due;
  for (const Entry& e : entries_) due->push_back(e.generation);

  for (std::uint64_t generation : *due) {
    Entry* entry = find(generation);
    if (!entry || (thisFrame != 0 && entry->begunIn == thisFrame)) continue;
    entry->elapsed += dt;
    if (entry->interval <= 0) {
      if (entry->elapsed >= entry->firstDelay - kTolerance) runOnce(generation);
      if (!*alive) return;
      continue;
    }
    while ((entry = find(generation)) != nullptr &&
           entry->elapsed >= entry->firstDelay + entry->runs * entry->interval - kTolerance) {
      if (!runOnce(generation)) break;
    }
    if (!*alive) return;
  }
}

}  // namespace eng
