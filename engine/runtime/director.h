// The director owns the running scene, the frame clock and the engine's
// services. One per process (Director::instance()); tests start a fresh one
// with Director::reset().
//
// A frame (tick):
//   1. runs the work posted from other threads;
//   2. if the frame loop is stopped, nothing else happens;
//   3. adds dt to the game time; unless paused, advances the actions, then
//      the scheduled steps, then frameUpdate() of every node of the running
//      scene (and of the incoming scene of a cross-fade), and the fade;
//      steps and actions begun during these start with the next frame;
//   4. applies a plain replacement asked for during the frame.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/layer.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/media/image_cache.h"
#include "engine/runtime/random.h"
#include "engine/runtime/view.h"
#include "engine/store/store.h"

namespace eng {

class Director {
 public:
  static Director& instance();
  // Drops the running scene and every service and starts a fresh director
  // (recording audio, in-memory store, default seed). For tests and runners.
  static void reset();
  ~Director();

  // --- view ---------------------------------------------------------------
  View* getView() const { return view_.get(); }
  void setView(std::shared_ptr<View> view);
  // The window's size in pixels, told by the runtime; views take it. A view
  // set before the runtime told any size gives its own frame size instead.
  void setWindowSize(Size pixels);
  Size windowSize() const { return windowSize_; }
  // The design size once a design resolution is set, else the window size.
  Size getWinSize() const;

  // --- scenes -------------------------------------------------------------
  // The first scene; with a scene already running it is a plain replacement.
  void runWithScene(std::shared_ptr<Scene> scene);
  // Takes effect at the end of the current frame (at once when no scene runs
  // and no frame is under way). The old scene's steps and actions stop.
  void replaceScene(std::shared_ptr<Scene> scene);
  // Cross-fade of `seconds`: `scene` is running (and its clock going) from
  // now, both are drawn while blending, touches reach neither, and the old
  // scene is released at the end.
  void replaceSceneWithFade(double seconds, std::shared_ptr<Scene> scene);
  Scene* getRunningScene() const { return running_.get(); }
  bool isInTransition() const { return outgoing_ != nullptr; }
  // Whether the running scene is on its way out: a replacement has been
  // asked for (it takes effect at the frame's end) or a cross-fade is running.
  bool isChangingScene() const { return pending_ != nullptr || outgoing_ != nullptr; }
  // During a fade: the scene going away and the blend 0..1 of the new one.
  Scene* outgoingScene() const { return outgoing_.get(); }
  float fadeProgress() const;

  // --- pause, frame loop, end -----------------------------------------------
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }
  // Stopping the frame loop (the app leaves the screen, or a host card
  // covers it) also takes away the touches in progress, as cancelTouches().
  void stopAnimation();
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }
  void end() { ended_ = true; }
  bool hasEnded() const { return ended_; }

  // --- clock ----------------------------------------------------------------
  void tick(double dt);
  // Game time: the sum of the dt of the frames that ran (frame loop on).
  double time() const { return time_; }
  std::uint64_t frameCount() const { return frames_; }

  // --- input ----------------------------------------------------------------
  // A touch at a point in window pixels (origin top-left).
  void dispatchTouch(TouchEvent event, int id, Vec2 pixel);
  // A touch already in design points.
  void dispatchDesignTouch(TouchEvent event, int id, Vec2 design);
  void dispatchKeyRelease(Key key);
  // Takes every touch in progress away from the running scene: its listeners
  // hear them cancelled and nothing more of them (see TouchDispatcher).
  void cancelTouches();

  // --- threads --------------------------------------------------------------
  // Safe from any thread; `fn` runs on the main thread at the next frame's start.
  void postToMainThread(std::function<void()> fn);

  // --- services -------------------------------------------------------------
  Audio& audio() { return *audio_; }
  void setAudio(std::unique_ptr<Audio> audio) { audio_ = std::move(audio); }
  Store& store() { return *store_; }
  void setStore(std::unique_ptr<Store> store) { store_ = std::move(store); }
  // The game's generator: every random choice the game makes draws from it.
  Random& random() { return random_; }
  // What is only seen (particles) draws from a stream of its own, so an effect
  // file never changes the game's choices. Seeding seeds both.
  Random& effectsRandom() { return effectsRandom_; }
  void seedRandom(std::uint32_t seed);
  ImageCache& imageCache() { return images_; }

 private:
  Director();
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;
  void runPosted();
  void advanceScene(Scene& scene, double dt);
  void finishFade();
  void applyReplacement();
  // Forgets the scene asked for earlier; it will never run, so it is
  // released at once, unless it is `kept`, the one being asked for again.
  void dropPending(const Scene* kept);
  // Stops everything running on the scene's nodes and lets it go.
  void release(std::shared_ptr<Scene> scene);
  // The scene's nodes in tree order (each node before its children).
  void collectTree(Node& root, std::vector<std::shared_ptr<Node>>& out) const;
  // The running scene's nodes in tree order, as plain pointers, with the
  // Node::treeVersion() they were read at: while that stays the same no node
  // of them has left the tree, so none is gone. `busy` are those that had
  // actions or steps when last read; since then only nodes that woke (a
  // runner or timers with nothing got something, which the wake counts
  // tell) can have joined them.
  struct TreeOrder {
    std::vector<Node*> nodes;
    std::vector<Node*> updated;  // those whose type takes frame updates
    std::vector<Node*> busy;
    std::uint64_t treeVersion = 0;
    std::uint64_t wakes = 0;
  };
  // The order of the last frame when nothing it depends on has changed since,
  // else read afresh.
  TreeOrder takeTreeOrder(Scene& scene);

  std::shared_ptr<View> view_;
  Size windowSize_{1024, 768};
  bool windowSizeTold_ = false;

  std::shared_ptr<Scene> running_;
  std::shared_ptr<Scene> pending_;
  std::shared_ptr<Scene> outgoing_;
  double fadeLength_ = 0, fadeElapsed_ = 0;
  // The frame during which the fade began; the fade counts from the next one.
  std::uint64_t fadeStartFrame_ = 0;
  bool inFrame_ = false;
  TreeOrder treeOrder_;

  bool paused_ = false, animating_ = true, ended_ = false;
  double time_ = 0;
  std::uint64_t frames_ = 0;

  TouchDispatcher touches_;
  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;

  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Store> store_;
  Random random_;
  Random effectsRandom_;
  ImageCache images_;
};

}  // namespace eng
