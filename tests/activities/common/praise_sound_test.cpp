// The praise clip: one 32-bit random number r per praise, the clip picked
// by r mod 8.
#include <gtest/gtest.h>

#include <array>
#include <bitset>

#include "activities/common/praise_sound.h"
#include "engine/runtime/random.h"
#include "tests/common/game_fixture.h"

namespace test {
namespace {

// The test seeds the director's generator and a second one alike, foretells each number that
// playPraiseSound() will draw, and looks the expected clip up here by remainder, so the order of
// the entries matters.
constexpr std::array<const char*, 8> kClipByRemainder{
    "amezing123.mp3",   "awesome123.mp3", "beautyful123.mp3", "wonderful123.mp3",
    "fantastic123.mp3", "great123.mp3",   "perfect123.mp3",   "well_done123.mp3",
};

class PraiseSound : public GameFixture {};

TEST_F(PraiseSound, ClipIsPickedByTheRandomNumberModEight) {
  constexpr std::uint32_t kSeed = 20261223;
  director().random().seed(kSeed);
  eng::Random same(kSeed);
  std::bitset<8> seen;
  for (int i = 0; i < 200 && !seen.all(); ++i) {
    // Both generators must stay in step, one draw here for one praise below; an extra draw on
    // either side would shift all later comparisons.
    const std::uint32_t r = same.next();
    seen.set(r % 8);
    audio().clearLog();
    game::playPraiseSound();
    ASSERT_EQ(audio().log().size(), 1u);
    const auto& call = audio().log().front();
    EXPECT_EQ(call.op, "playEffect");
    EXPECT_EQ(call.file, kClipByRemainder[r % 8]) << "r = " << r;
    EXPECT_FALSE(call.loop);
  }
  EXPECT_TRUE(seen.all()) << "every clip picked at least once";
}

}  // namespace
}  // namespace test
