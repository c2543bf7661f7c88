// The game's particle effects: every effect a scene names is one of ours in
// the assets, read with no warning (never the default burst), small enough
// for a phone, and still emitting whenever a scene shows it again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/particle_system.h"
#include "engine/runtime/director.h"
#include "tests/runtime/run_script.h"
#include "tests/support/scratch_dir.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// What a phone draws comfortably from one emitter.
constexpr int kMostParticles = 120;

// Watches every particle system of the running scene, frame by frame.
class EffectWatch : public cli::ScenarioProbe {
 public:
  void afterFrame() override {
    const eng::Node* scene = eng::Director::instance().getRunningScene();
    if (scene != scene_) hidden_.clear();
    scene_ = scene;
    if (scene) walk(*scene);
  }
  const std::set<std::string>& seen() const { return seen_; }
  // Effects a scene showed again after they had died out: nothing to see.
  const std::set<std::string>& shownSpent() const { return shownSpent_; }

 private:
  void walk(const eng::Node& node) {
    if (const auto* effect = dynamic_cast<const eng::ParticleSystem*>(&node)) {
      seen_.insert(effect->assetName());
      bool& wasHidden = hidden_[effect];
      if (!effect->isVisible()) {
        wasHidden = true;
      } else if (wasHidden && !effect->isActive() && effect->particles().empty()) {
        shownSpent_.insert(effect->assetName());
      }
    }
    for (const auto& child : node.getChildren()) walk(*child);
  }
  const eng::Node* scene_ = nullptr;
  // Within one scene nodes are never freed, so their addresses stay theirs.
  std::map<const eng::ParticleSystem*, bool> hidden_;
  std::set<std::string> seen_, shownSpent_;
};

// The warnings logged while it lives, each warning of a kind again.
struct WarningLog {
  WarningLog() {
    eng::log::resetOnce();
    eng::log::setSink([this](eng::log::Level level, std::string_view, std::string_view text) {
      if (level == eng::log::Level::Warning) warnings.emplace_back(text);
    });
  }
  ~WarningLog() { eng::log::setSink({}); }
  WarningLog(const WarningLog&) = delete;
  WarningLog& operator=(const WarningLog&) = delete;
  std::vector<std::string> warnings;
};

// Every "NAME.plist" the scene code names.
std::set<std::string> effectsNamedInTheCode() {
  const fs::path root = fs::path(PINECAMP_TEST_DATA) / ".." / "..";
  const std::regex literal(R"re("([^"/\\]+\.plist)")re");
  std::set<std::string> names;
  for (const char* folder : {"activities", "screens"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string code = text.str();
      for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it)
        names.insert((*it)[1]);
    }
  }
  return names;
}

TEST(ParticleEffects, EveryEffectTheCodeNamesIsOursAndPhoneSized) {
  const auto names = effectsNamedInTheCode();
  ASSERT_FALSE(names.empty());
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    eng::ParticleSettings settings;
    ASSERT_TRUE(
        eng::loadParticleSettings((fs::path(PINECAMP_ASSET_DIR) / name).string(), settings));
    EXPECT_GT(settings.maxParticles, 0);
    EXPECT_LE(settings.maxParticles, kMostParticles);
    EXPECT_GT(settings.lifespan, 0);
    // Drawn as the soft dot: no image to go missing.
    EXPECT_EQ(settings.texture, "");
  }
}

// The whole game, and a kayak left to drift into the logs, fire every effect
// the code names in its scene.
TEST(ParticleEffects, EveryScenePlaysItsEffectsFromTheAssets) {
  WarningLog log;
  EffectWatch watch;
  const ScratchDir shots{"particle_effects"};
  const ScriptRun game = runScenarioFile("whole_game.txt", shots.path(), {}, &watch);
  ASSERT_EQ(game.exitCode, 0) << game.errors;
  const ScriptRun kayak = runScript("scene Flappy_Girl_View\nframes 1400\n", {}, &watch);
  ASSERT_EQ(kayak.exitCode, 0) << kayak.errors;

  for (const std::string& warning : log.warnings)
    EXPECT_EQ(warning.find("particle effect"), std::string::npos) << warning;
  const std::set<std::string> expected = effectsNamedInTheCode();
  EXPECT_EQ(watch.seen(), expected);
  EXPECT_TRUE(watch.shownSpent().empty())
      << "shown after dying out: " << *watch.shownSpent().begin();
}

}  // namespace
}  // namespace test
