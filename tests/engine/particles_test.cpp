/*
 * Checks particle systems from reading their settings to the death of the last particle. Settings
 * come from a plist in the test data or are filled in by hand; the system then emits, moves and
 * ages its particles as frames pass. Most tests call the frame update directly, while one runs the
 * system inside a scene to see that it stays in the tree. Where exact positions or counts matter,
 * the variances are set to zero so that chance plays no part.
 */
#include <gtest/gtest.h>

#include "engine/core/layer.h"
#include "engine/core/particle_system.h"
#include "tests/support/scene_fixture.h"

namespace {

using eng::ParticleSystem;

// Particle files come from the test data folder.
class ParticlesTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // It has to be the director's own cache, because ParticleSystem::create is given a bare file
    // name and no folder.
    director().imageCache().setAssetDir(PINECAMP_TEST_DATA);
  }
  // Drives a system that need not be in a scene, so nothing else advances it in between.
  static void step(ParticleSystem& system, int frames) {
    for (int i = 0; i < frames; ++i) system.frameUpdate(kFrame);
  }
};

TEST_F(ParticlesTest, ReadsTheSettingsOfAPlist) {
  const auto system = ParticleSystem::create("sparks.plist");
  const auto& s = system->settings();
  EXPECT_EQ(s.maxParticles, 40);
  EXPECT_DOUBLE_EQ(s.duration, 0.5);
  // This is the file's own rate. Without one the rate follows from the maximum and the lifespan,
  // which would be 40 / 0.8 = 50 a second.
  EXPECT_DOUBLE_EQ(s.emissionRate(), 400);
  EXPECT_DOUBLE_EQ(s.lifespan, 0.8);
  EXPECT_DOUBLE_EQ(s.lifespanVariance, 0.1);
  EXPECT_FLOAT_EQ(s.angle, 270);
  EXPECT_FLOAT_EQ(s.angleVariance, 20);
  EXPECT_FLOAT_EQ(s.speed, 120);
  EXPECT_FLOAT_EQ(s.speedVariance, 30);
  EXPECT_EQ(s.gravity, eng::Vec2(5, -50));
  EXPECT_EQ(s.sourceVariance, eng::Vec2(12, 3));
  EXPECT_FLOAT_EQ(s.startSize, 24);
  EXPECT_FLOAT_EQ(s.startSizeVariance, 6);
  EXPECT_FLOAT_EQ(s.finishSize, 2);
  EXPECT_EQ(s.startColor, (eng::Color4{255, 128, 0, 255}));
  EXPECT_EQ(s.finishColor, (eng::Color4{51, 51, 51, 0}));
  EXPECT_EQ(s.startColorVariance, (eng::Color4{0, 102, 0, 0}));
  EXPECT_EQ(s.finishColorVariance, (eng::Color4{0, 0, 0, 51}));
  EXPECT_EQ(s.texture, "spark.png");
  EXPECT_TRUE(warnings().empty());
  EXPECT_EQ(system->getContentSize(), eng::Size(0, 0));
  EXPECT_EQ(system->assetName(), "sparks.plist");
}

TEST_F(ParticlesTest, MissingOrBrokenFilesGiveTheDefaultBurstWithOneWarning) {
  const eng::ParticleSettings defaults;
  struct Case {
    const char* file;
    std::size_t warnings;
  };
  // A name with a folder in it is also told apart as such.
  const Case cases[] = {{"no_such.plist", 1}, {"broken.plist", 1}, {"../data/sparks.plist", 2}};
  // Each file is loaded twice but its warnings are counted once, so the second load of the same
  // name must stay silent. The defaults are compared with a fresh ParticleSettings, which keeps
  // the test valid when those defaults change.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const auto before = warnings().size();
    const auto first = ParticleSystem::create(c.file);
    ParticleSystem::create(c.file);
    EXPECT_EQ(warnings().size(), before + c.warnings);
    EXPECT_EQ(first->settings().maxParticles, defaults.maxParticles);
    EXPECT_EQ(first->settings().duration, defaults.duration);
    // The system keeps the name that was asked for, even though its settings did not come from
    // that file.
    EXPECT_EQ(first->assetName(), c.file);
  }
  // A failed load must leave the caller's settings as they were; the 7 would be lost if the loader
  // reset or half filled them first.
  eng::ParticleSettings untouched;
  untouched.maxParticles = 7;
  EXPECT_FALSE(eng::loadParticleSettings(PINECAMP_TEST_DATA "/broken.plist", untouched));
  EXPECT_EQ(untouched.maxParticles, 7);
}

TEST_F(ParticlesTest, ABurstAppearsThenDiesOutAndTheSystemStaysInTheTree) {
  auto scene = eng::Scene::create();
  // The scene owns the system and this pointer only borrows it, so it is good for as long as the
  // scene is.
  auto* system = scene->addChild(ParticleSystem::create("no_such.plist"));
  const auto& s = system->settings();
  run(scene);

  frames(3);
  EXPECT_FALSE(system->particles().empty());
  EXPECT_TRUE(system->isActive());

  // Three frames have already passed, so this goes beyond the end of the emission. Particles may
  // still be alive then, which is why only their upper limit is checked.
  advance(s.duration);
  EXPECT_FALSE(system->isActive());
  EXPECT_LE(system->particles().size(), static_cast<std::size_t>(s.maxParticles));

  // The longest possible life, counted from a moment when emission is over, so even the last
  // particle has died.
  advance(s.lifespan + s.lifespanVariance);
  EXPECT_TRUE(system->particles().empty());
  ASSERT_EQ(scene->getChildren().size(), 1u);
  EXPECT_EQ(scene->getChildren()[0].get(), system);
  advance(1);
  EXPECT_TRUE(system->particles().empty());
}

TEST_F(ParticlesTest, ParticlesMoveAlongTheirVelocityAndGravityAndShrink) {
  eng::ParticleSettings s;
  s.maxParticles = 240;  // two a frame: the first is the oldest
  s.lifespan = 2, s.lifespanVariance = 0;
  s.angle = 0, s.angleVariance = 0;
  s.speed = 60, s.speedVariance = 0;
  s.gravity = {0, -120};
  s.sourceVariance = {0, 0};
  s.startSize = 20, s.startSizeVariance = 0, s.finishSize = 0;
  // A negative duration means emission without end.
  s.duration = -1;
  ParticleSystem system("test", s);
  step(system, 1);
  ASSERT_FALSE(system.particles().empty());
  // The oldest particle is now about one second old: x = 60 · 1, y = −½ · 120 · 1² = −60, and its
  // upward speed is −120 · 1. Adding up gravity frame by frame can put y off by about 1, hence the
  // wider tolerance there.
  step(system, 60);
  const auto& p = system.particles()[0];
  EXPECT_NEAR(p.position.x, 60, 1.5);
  EXPECT_NEAR(p.position.y, -60, 3);
  EXPECT_NEAR(p.velocity.y, -120, 0.5);
  EXPECT_NEAR(p.size, 10, 0.1);  // halfway from 20 to 0
}

TEST_F(ParticlesTest, AnEmissionRateGivesAShortBurstItsWholeSet) {
  eng::ParticleSettings s;
  s.maxParticles = 40;
  s.lifespan = 1, s.lifespanVariance = 0;
  s.duration = 0.05;
  ParticleSystem kept("kept", s);  // 40 a second: two in the burst's three frames
  // Changed after "kept" was made, which must go on with the rate it had. At 2400 a second the
  // first frame alone brings all 40, and the lifespan of one second keeps them alive through the
  // ten frames.
  s.rate = 2400;                   // 40 a frame
  ParticleSystem burst("burst", s);
  step(kept, 10);
  step(burst, 10);
  EXPECT_LE(kept.particles().size(), 3u);
  EXPECT_EQ(burst.particles().size(), 40u);
  EXPECT_FALSE(burst.isActive());
}

// A moving emitter: free particles stay where they were let go in the
// parent's space, the others travel along with it.
TEST_F(ParticlesTest, FreeParticlesStayBehindAMovingEmitter) {
  eng::ParticleSettings s;
  s.maxParticles = 60;
  // The maximum of 60 over a life of one second gives one particle a frame, and the duration is
  // shorter than a frame.
  s.duration = 0.01;  // one particle, in the first frame
  s.lifespan = 1, s.lifespanVariance = 0;
  s.speed = 0, s.speedVariance = 0, s.gravity = {0, 0}, s.sourceVariance = {0, 0};
  for (const bool free : {true, false}) {
    SCOPED_TRACE(free ? "free" : "moving along");
    s.free = free;
    ParticleSystem system("trail", s);
    system.setPosition({100, 100});
    step(system, 1);
    ASSERT_EQ(system.particles().size(), 1u);
    system.setPosition({160, 100});
    // Scaling as well as moving shows that a free particle is corrected for the whole transform.
    // To stay at 100 its local x must become (100 − 160) / 2 = −30, as 160 + 2 · (−30) = 100; one
    // that travels along stays at local 0 and is seen at 160.
    system.setScale(2);
    step(system, 1);
    const eng::Vec2 seen = system.nodeToParentTransform().apply(system.particles()[0].position);
    EXPECT_NEAR(seen.x, free ? 100 : 160, 1e-3);
    EXPECT_NEAR(seen.y, 100, 1e-3);
  }
  // The last round of the loop left free at false, so the true checked next must come from the
  // file.
  EXPECT_TRUE(eng::loadParticleSettings(PINECAMP_TEST_DATA "/sparks.plist", s));
  EXPECT_TRUE(s.free);
}

TEST_F(ParticlesTest, ColourVarianceGivesEachParticleItsOwnColourWithinBounds) {
  eng::ParticleSettings s;
  s.maxParticles = 60;  // one a frame
  s.duration = -1;
  s.lifespan = 1, s.lifespanVariance = 0;
  // Settings hold colours from 0 to 255 and particles from 0 to 1. Red may start anywhere from 204
  // − 51 = 153 to 204 + 51 = 255 and fades towards 204, so it never leaves that range. Green
  // varies by 40 around 0, so about half of the draws fall below 0 and need the clamp.
  s.startColor = {204, 0, 128, 255}, s.startColorVariance = {51, 40, 0, 0};
  s.finishColor = {204, 0, 128, 255}, s.finishColorVariance = {0, 0, 0, 0};
  ParticleSystem system("confetti", s);
  step(system, 30);
  ASSERT_GT(system.particles().size(), 20u);
  float lowestRed = 1, highestRed = 0;
  for (const auto& p : system.particles()) {
    lowestRed = std::min(lowestRed, p.colour[0]);
    highestRed = std::max(highestRed, p.colour[0]);
    EXPECT_GE(p.colour[0], 153 / 255.0f - 1e-4f);
    EXPECT_LE(p.colour[0], 1.0f);
    EXPECT_GE(p.colour[1], 0.0f);  // below 0 is held at 0
    EXPECT_LE(p.colour[1], 40 / 255.0f + 1e-4f);
    EXPECT_FLOAT_EQ(p.colour[2], 128 / 255.0f);  // no variance, no change
    EXPECT_FLOAT_EQ(p.colourDelta[2], 0);
  }
  // Guards against one shared draw for all particles: every check in the loop would pass if they
  // had the same colour.
  EXPECT_LT(lowestRed + 0.05f, highestRed);
}

TEST_F(ParticlesTest, StopSystemEndsEmissionAndTheLivingParticlesLiveOut) {
  auto system = ParticleSystem::create("sparks.plist");
  // Ten frames are well inside the file's half second of emission, so it is stopSystem that ends
  // it and not the duration.
  step(*system, 10);
  const auto alive = system->particles().size();
  ASSERT_GT(alive, 0u);
  system->stopSystem();
  EXPECT_FALSE(system->isActive());
  step(*system, 1);
  EXPECT_LE(system->particles().size(), alive);
  EXPECT_FALSE(system->particles().empty());
  // A particle of this file lives at most 0.8 + 0.1 s, which is 54 frames, so 61 frames after the
  // stop none can be left.
  step(*system, 60);
  EXPECT_TRUE(system->particles().empty());

  system->resetSystem();
  EXPECT_TRUE(system->isActive());
  step(*system, 3);
  EXPECT_FALSE(system->particles().empty());
}

TEST_F(ParticlesTest, AnEndlessEmitterNeverExceedsItsMaximum) {
  eng::ParticleSettings s;
  s.duration = -1;
  s.maxParticles = 12;
  ParticleSystem system("endless", s);
  // Checked after each frame, as a brief excess would be missed at the end. The ASSERT stops at
  // the first one instead of reporting hundreds.
  for (int i = 0; i < 300; ++i) {
    system.frameUpdate(kFrame);
    ASSERT_LE(system.particles().size(), 12u);
  }
  EXPECT_TRUE(system.isActive());
  EXPECT_FALSE(system.particles().empty());
}

TEST_F(ParticlesTest, OutlandishValuesAreHeldToSaneLimits) {
  auto system = ParticleSystem::create("huge.plist");
  const auto& s = system->settings();
  EXPECT_GT(s.maxParticles, 0);
  EXPECT_LE(s.maxParticles, 5000);
  EXPECT_EQ(s.duration, 0);  // not a number reads as 0
  EXPECT_EQ(s.speed, 0);
  // The limited values also have to work when emitting, not just look right in the settings.
  step(*system, 5);
  EXPECT_LE(system->particles().size(), static_cast<std::size_t>(s.maxParticles));
}

TEST_F(ParticlesTest, TheSameSeedGivesTheSameParticles) {
  // The seed is set before the system is created, so that whatever it takes from the director at
  // that point is the same in both runs. The particles are returned as a copy, because the system
  // is gone when the lambda ends.
  auto run = [this] {
    director().seedRandom(42);
    auto system = ParticleSystem::create("sparks.plist");
    step(*system, 20);
    return system->particles();
  };
  const auto first = run();
  const auto second = run();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].position, second[i].position);
    EXPECT_EQ(first[i].size, second[i].size);
  }
}

// An effect file, ours or a studio's, must never change which random choice
// the game makes next (a praise sound, say).
TEST_F(ParticlesTest, EmittingLeavesTheGamesGeneratorAlone) {
  director().seedRandom(7);
  // A copy of the generator in its freshly seeded state, which shows what the game would draw next
  // had no effect been played.
  eng::Random untouched = director().random();
  auto system = ParticleSystem::create("sparks.plist");
  step(*system, 20);
  // Without this the test would prove nothing if no particle had been emitted.
  ASSERT_FALSE(system->particles().empty());
  EXPECT_EQ(director().random().next(), untouched.next());
}

}  // namespace
