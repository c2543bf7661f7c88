// Keys belong to the host card on top: a key release taken from SDL's own
// event queue reaches the desktop host's card first, and the game only when
// no card is shown. The back key closes the parental gate and the pages
// behind it; during an ad's countdown it does nothing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/backends/sdl/input_pump.h"
#include "engine/core/layer.h"
#include "host/desktop_host.h"
#include "host/host_layout.h"
#include "tests/support/gate_keys.h"
#include "tests/support/scene_fixture.h"

namespace {

using desktop::Card;

constexpr eng::Size kWindow{1024, 768};

class HostKeys : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    auto scene = eng::Scene::create();
    scene->addChild(eng::Layer::create())->addKeyListener([this](eng::Key) { ++gameKeys; });
    run(scene);
  }
  void TearDown() override {
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    SceneFixture::TearDown();
  }

  // Escape pressed and let go, through SDL's queue into the input pump.
  void escape() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event sent{};
      sent.type = type;
      sent.key.keysym.sym = SDLK_ESCAPE;
      ASSERT_EQ(SDL_PushEvent(&sent), 1) << SDL_GetError();
    }
    SDL_Event taken;
    while (SDL_PollEvent(&taken)) pump.handle(taken, kWindow, kWindow);
  }
  void answerTheGate() {
    const auto layout = desktop::HostLayout::forWindow(kWindow);
    const auto answer = host.gate()->answer();
    for (int digit : answer) {
      const eng::Vec2 key = test::keyShowing(*host.gate(), layout, digit);
      host.onPointer(eng::TouchEvent::Began, key);
      host.onPointer(eng::TouchEvent::Ended, key);
    }
  }

  desktop::DesktopHost host{desktop::HostSettings{}};
  eng::sdl::InputPump pump{&host};
  int gameKeys = 0;
};

TEST_F(HostKeys, WithNoCardTheGameHearsTheKey) {
  escape();
  EXPECT_EQ(gameKeys, 1);
}

struct CardCase {
  const char* method;  // the host call that shows the card
  bool throughTheGate;
  std::optional<Card> after;  // the card on top after the back key
};

void PrintTo(const CardCase& c, std::ostream* os) {
  *os << c.method << (c.throughTheGate ? " (page)" : "");
}

class HostKeysOnACard : public HostKeys, public ::testing::WithParamInterface<CardCase> {};

TEST_P(HostKeysOnACard, TheCardTakesTheKeyAndTheGameNeverHearsIt) {
  host.call(GetParam().method);
  ASSERT_TRUE(host.card().has_value());
  if (GetParam().throughTheGate) {
    answerTheGate();
    ASSERT_NE(host.card(), Card::ParentalGate) << "the page is open";
  }
  escape();
  EXPECT_EQ(host.card(), GetParam().after);
  EXPECT_EQ(gameKeys, 0);
}

INSTANTIATE_TEST_SUITE_P(Cards, HostKeysOnACard,
                         ::testing::Values(CardCase{"interstitialAd", false, Card::Interstitial},
                                           CardCase{"RewardVideoAD", false, Card::RewardedVideo},
                                           CardCase{"moreApps", false, std::nullopt},
                                           CardCase{"Review_Popup", false, std::nullopt},
                                           CardCase{"moreApps", true, std::nullopt},
                                           CardCase{"Review_Popup", true, std::nullopt}));

}  // namespace
