// Named scheduled steps of one node. Time is kept in double with the
// remainder carried from run to run, so 100 runs at 0.6 s end at 60 s.
// A step whose time falls inside a frame runs in that frame; a step due more
// than once in one frame runs that many times.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Timers {
 public:
  static constexpr unsigned kForever = std::numeric_limits<unsigned>::max();

  Timers();
  ~Timers();
  Timers(const Timers&) = delete;
  Timers& operator=(const Timers&) = delete;

  // Adds or replaces the step named `key`. `firstDelay` < 0 means one interval.
  void schedule(const std::string& key, std::function<void()> step, double interval, unsigned count,
                double firstDelay);
  void unschedule(const std::string& key);
  void unscheduleAll();
  bool isScheduled(const std::string& key) const;
  // How far the step named `key` is on its way to its next run: 0 right after
  // a run (or the scheduling), nearly 1 just before the next; none when no
  // such step waits. Lets what is drawn glide between a step's runs.
  std::optional<double> progress(const std::string& key) const;
  bool empty() const { return entries_.empty(); }
  // How many times, in the whole process, timers with no step got one.
  static std::uint64_t wakeCount() { return wakes_; }
  // Runs the steps that fall due within the next `dt` seconds; steps
  // scheduled during the frame under way wait for the next one. Steps may
  // schedule or cancel steps (their own included) while they run, and may
  // even release the node that owns these timers.
  void advance(double dt);

 private:
  // Times are counted from the moment the step was scheduled: run k is due
  // at firstDelay + k * interval, so no rounding builds up from run to run.
  struct Entry {
    std::string key;
    std::function<void()> step;
    double interval = 0;
    double firstDelay = 0;
    unsigned remaining = 0;
    unsigned runs = 0;
    double elapsed = 0;
    std::uint64_t generation = 0;
    // The frame during which it was scheduled, which it does not count.
    std::uint64_t begunIn = 0;
  };
  Entry* find(std::uint64_t generation);
  // Runs the step of `generation` once; false when it was cancelled meanwhile.
  bool runOnce(std::uint64_t generation);

  std::vector<Entry> entries_;
  std::uint64_t nextGeneration_ = 1;
  static inline std::uint64_t wakes_ = 0;
  // Cleared when the timers die, so an advance whose step released the
  // owning node returns without touching freed memory.
  std::shared_ptr<bool> alive_;
};

}  // namespace eng
