#include "engine/runtime/director.h"

#include <algorithm>
#include <utility>

#include "engine/audio/recording_audio.h"
#include "engine/core/log.h"
#include "engine/runtime/frame.h"

namespace eng {
namespace {

// Slack when comparing the fade's summed frame times with its length.
constexpr double kFadeTolerance = 1e-9;

std::unique_ptr<Director>& slot() {
  static std::unique_ptr<Director> director;
  return director;
}

bool inTree(const Node& node, const Node& root) {
  for (const Node* n = &node; n; n = n->getParent()) {
    if (n == &root) return true;
  }
  return false;
}

// Hands `visit` the parent's own pointer of each node under `node`, in tree
// order: cheaper than shared_from_this per node.
template <class Visit>
void eachBelow(const Node& node, const Visit& visit) {
  for (const auto& child : node.getChildren()) {
    visit(child);
    eachBelow(*child, visit);
  }
}

}  // namespace

Director& Director::instance() {
  auto& director = slot();
  if (!director) director.reset(new Director());
  return *director;
}

void Director::reset() {
  // The old director goes only once the new one is in place, so anything
  // its scenes do while being destroyed reaches a working director.
  auto old = std::move(slot());
  slot().reset(new Director());
  old.reset();
}

Director::Director()
    : audio_(std::make_unique<RecordingAudio>([this] { return time_; })),
      store_(std::make_unique<Store>()) {}

void Director::seedRandom(std::uint32_t seed) {
  random_.seed(seed);
  effectsRandom_.seed(seed);
}

Director::~Director() {
  touches_.clear();
  release(std::move(pending_));
  release(std::move(outgoing_));
  release(std::move(running_));
}

// --- view -------------------------------------------------------------------

void Director::setView(std::shared_ptr<View> view) {
  view_ = std::move(view);
  if (!view_) return;
  if (windowSizeTold_) {
    view_->setFrameSize(windowSize_);
  } else {
    windowSize_ = view_->frameSize();
  }
}

void Director::setWindowSize(Size pixels) {
  windowSize_ = pixels;
  windowSizeTold_ = true;
  if (view_) view_->setFrameSize(pixels);
}

Size Director::getWinSize() const {
  return view_ ? view_->designSize() : windowSize_;
}

// --- scenes -------------------------------------------------------------------

void Director::runWithScene(std::shared_ptr<Scene> scene) {
  if (running_ || outgoing_) {
    replaceScene(std::move(scene));
    return;
  }
  if (!scene) {
    log::warn("runWithScene: no scene given");
    return;
  }
  running_ = std::move(scene);
}

void Director::replaceScene(std::shared_ptr<Scene> scene) {
  if (!scene) {
    log::warn("replaceScene: no scene given; the running scene stays");
    return;
  }
  if (!inFrame_ && !running_ && !outgoing_) {
    dropPending(scene.get());
    running_ = std::move(scene);
    return;
  }
  dropPending(scene.get());
  pending_ = std::move(scene);
}

void Director::replaceSceneWithFade(double seconds, std::shared_ptr<Scene> scene) {
  if (!scene) {
    log::warn("replaceSceneWithFade: no scene given; the running scene stays");
    return;
  }
  // The latest request wins over a plain replacement asked earlier.
  dropPending(scene.get());
  if (!running_) {
    running_ = std::move(scene);
    return;
  }
  // From now on touches reach neither scene, not even the rest of the one
  // being delivered.
  touches_.clear();
  // A fade over a fade: the scene already going away goes at once.
  release(std::move(outgoing_));
  outgoing_ = std::move(running_);
  running_ = std::move(scene);
  fadeLength_ = std::max(seconds, 0.0);
  fadeElapsed_ = 0;
  fadeStartFrame_ = frames_;
}

float Director::fadeProgress() const {
  if (!outgoing_ || fadeLength_ <= 0) return 1.0f;
  return static_cast<float>(std::min(1.0, fadeElapsed_ / fadeLength_));
}

void Director::finishFade() {
  touches_.clear();
  fadeLength_ = fadeElapsed_ = 0;
  release(std::move(outgoing_));
}

void Director::dropPending(const Scene* kept) {
  auto dropped = std::move(pending_);
  pending_.reset();
  if (dropped.get() != kept) release(std::move(dropped));
}

void Director::applyReplacement() {
  auto old = std::move(running_);
  auto fading = std::move(outgoing_);
  running_ = std::move(pending_);
  fadeLength_ = fadeElapsed_ = 0;
  touches_.clear();
  release(std::move(fading));
  release(std::move(old));
}

void Director::release(std::shared_ptr<Scene> scene) {
  if (!scene) return;
  // Steps, actions and listeners often hold the scene's own objects;
  // dropping them breaks those cycles so the whole tree goes with the scene.
  std::vector<std::shared_ptr<Node>> nodes;
  collectTree(*scene, nodes);
  for (const auto& node : nodes) node->cleanup();
}

void Director::collectTree(Node& root, std::vector<std::shared_ptr<Node>>& out) const {
  out.push_back(root.shared_from_this());
  eachBelow(root, [&out](const std::shared_ptr<Node>& node) { out.push_back(node); });
}

// --- clock --------------------------------------------------------------------

void Director::runPosted() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(postedMutex_);
    work.swap(posted_);
  }
  for (auto& fn : work) fn();
}

void Director::tick(double dt) {
  // Host notifications are handled even while in the background.
  runPosted();
  if (!animating_) return;

  inFrame_ = true;
  frame::begin();
  ++frames_;
  time_ += dt;
  if (!paused_) {
    if (auto scene = running_) advanceScene(*scene, dt);
    if (outgoing_ && fadeStartFrame_ < frames_) {
      fadeElapsed_ += dt;
      if (fadeElapsed_ >= fadeLength_ - kFadeTolerance) finishFade();
    }
  }
  inFrame_ = false;
  frame::end();
  if (pending_) applyReplacement();
}

void Director::advanceScene(Scene& scene, double dt) {
  // The tree is read as the frame begins: nodes added during the frame start
  // next frame, nodes removed during it are skipped (and kept alive until
  // its end, so they can be asked), and a scene that stops running (a fade
  // began) is frozen at once. Actions and steps given during the frame wait
  // for the next one, so only the nodes busy as it begins are walked for
  // them, each asked at its pass whether it still has any; a resting node
  // woken during the frame gets its frame update in it.
  TreeOrder order = takeTreeOrder(scene);
  const Node::HoldRemoved hold;
  // Until some node leaves its parent, every node read is still in the tree.
  const std::uint64_t detaches = Node::detachCount();
  auto live = [&](const Node& node) {
    return running_.get() == &scene && (Node::detachCount() == detaches || inTree(node, scene));
  };
  for (Node* node : order.busy) {
    if (node->hasActions() && live(*node)) node->advanceActions(dt);
  }
  for (Node* node : order.busy) {
    if (node->hasScheduledSteps() && live(*node)) node->advanceTimers(dt);
  }
  for (Node* node : order.updated) {
    if (!node->isResting() && live(*node)) node->frameUpdate(dt);
  }
  treeOrder_ = std::move(order);
}

Director::TreeOrder Director::takeTreeOrder(Scene& scene) {
  // Moved out while a frame walks it, so a tick inside the frame reads its own.
  TreeOrder order = std::move(treeOrder_);
  treeOrder_ = {};
  const bool sameTree = !order.nodes.empty() && order.nodes.front() == &scene &&
                        order.treeVersion == Node::treeVersion();
  const std::uint64_t wakes = ActionRunner::wakeCount() + Timers::wakeCount();
  if (sameTree && order.wakes == wakes) return order;
  if (!sameTree) {
    order.nodes.clear();
    order.nodes.push_back(&scene);
    eachBelow(scene,
              [&order](const std::shared_ptr<Node>& node) { order.nodes.push_back(node.get()); });
    order.treeVersion = Node::treeVersion();
    order.updated.clear();
    for (Node* node : order.nodes) {
      if (node->receivesFrameUpdates()) order.updated.push_back(node);
    }
  }
  order.busy.clear();
  for (Node* node : order.nodes) {
    if (node->hasActions() || node->hasScheduledSteps()) order.busy.push_back(node);
  }
  order.wakes = wakes;
  return order;
}

// --- input --------------------------------------------------------------------

void Director::dispatchTouch(TouchEvent event, int id, Vec2 pixel) {
  const Vec2 design =
      view_ ? view_->viewToDesign(pixel) : Vec2{pixel.x, windowSize_.height - pixel.y};
  dispatchDesignTouch(event, id, design);
}

void Director::dispatchDesignTouch(TouchEvent event, int id, Vec2 design) {
  if (!running_ || outgoing_) return;
  auto scene = running_;
  touches_.dispatch(*scene, event, id, design);
}

void Director::cancelTouches() {
  if (!running_) return;
  auto scene = running_;
  touches_.cancelAll(*scene);
}

void Director::stopAnimation() {
  animating_ = false;
  cancelTouches();
}

void Director::dispatchKeyRelease(Key key) {
  if (!running_ || outgoing_) return;
  auto scene = running_;
  std::vector<std::shared_ptr<Node>> nodes;
  collectTree(*scene, nodes);
  for (const auto& node : nodes) {
    // A key that started a cross-fade goes no further.
    if (outgoing_) return;
    if (!inTree(*node, *scene)) continue;
    if (auto* layer = dynamic_cast<Layer*>(node.get()); layer && layer->isKeypadEnabled()) {
      layer->onKeyReleased(key);
    }
    const auto listeners = node->keyListeners();
    for (const auto& listener : listeners) {
      if (outgoing_) return;
      if (listener) listener(key);
    }
  }
}

// --- threads ------------------------------------------------------------------

void Director::postToMainThread(std::function<void()> fn) {
  if (!fn) return;
  std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(fn));
}

}  // namespace eng
