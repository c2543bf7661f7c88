// The back key while a video offer is open closes the offer, as its close
// button would, instead of opening the exit popup under it (where, the
// offer taking every touch, the popup could never be answered). The next
// back key opens the popup, and Yes leaves for the activity select. In both
// scenes with a video offer.
#include <gtest/gtest.h>

#include <string>

#include "tests/runtime/run_script.h"

namespace {

struct OfferCase {
  const char* name;
  const char* toTheOffer;  // a script that ends with the offer open
};

void PrintTo(const OfferCase& c, std::ostream* os) {
  *os << c.name;
}

// The offer's container: the parent of its backdrop.
const nlohmann::ordered_json& offerContainer(const nlohmann::ordered_json& dump) {
  const auto* backdrop = test::nodeNamed(dump, "FV_BG_Trans_vumex.png");
  EXPECT_NE(backdrop, nullptr);
  return dump["nodes"][backdrop->at("parent").get<int>()];
}

class BackKeyOverTheOffer : public ::testing::TestWithParam<OfferCase> {};

TEST_P(BackKeyOverTheOffer, ClosesTheOfferThenOpensThePopupWhoseYesLeaves) {
  const auto run = test::runScript(std::string(GetParam().toTheOffer) +
                                   "dump\n"
                                   "key\nwait 1\ndump\n"
                                   "key\nwait 0.5\ndump\n"
                                   "down 906 600\nup 906 600\nframes 1\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_EQ(run.dumps.size(), 4u);
  const auto& open = run.dumps[0];
  EXPECT_EQ(offerContainer(open)["x"], 0) << "the offer is not open";

  const auto& closed = run.dumps[1];
  EXPECT_FALSE(closed["paused"]);
  EXPECT_EQ(closed["globals"]["open_check"], 0);
  EXPECT_EQ(offerContainer(closed)["x"], 2000) << "the offer is not parked";
  EXPECT_EQ(test::effectPlays(closed, "button_press.mp3"), 1);

  const auto& popup = run.dumps[2];
  EXPECT_TRUE(popup["paused"]);
  EXPECT_EQ(popup["globals"]["open_check"], 1);
  EXPECT_EQ(run.dumps[3]["scene"], "Level_Screen");
}

INSTANTIATE_TEST_SUITE_P(
    BothScenesWithAnOffer, BackKeyOverTheOffer,
    ::testing::Values(
        // Page 2 of the hair; its style 7 is locked.
        OfferCase{"Dressup",
                  "host rewarded on\nhost notify loaded\nscene Dressup\nwait 1\n"
                  "down 84.7 548.73\nup 84.7 548.73\nwait 2\n"
                  "down 940.3 55.51\nup 940.3 55.51\nwait 2\n"
                  "down 936.3 464.87\nup 936.3 464.87\nwait 1\n"},
        // The caravan washed, the roof category open, its style 3 locked.
        OfferCase{"Carvan_Wash_Dressup_View",
                  "host notify loaded\nscene Carvan_Wash_Dressup_View\nwait 1.1\n"
                  "down 161.58 146.39\nmove 468.07 608.61 62\nup 468.07 608.61\nwait 1.1\n"
                  "down 161.58 146.39\nmove 607.84 428.91 62\nup 607.84 428.91\nwait 1.1\n"
                  "down 161.58 146.39\nmove 483.04 416.93 62\nup 483.04 416.93\nwait 4.1\n"
                  "down 891.38 148.39\nmove 680 390 192\nup 680 390\nwait 4.1\n"
                  "down 159.58 141.40\nmove 500 390 192\nup 500 390\nwait 4.1\n"
                  "down 894.37 129.42\nmove 500 390 192\nup 500 390\nwait 4.1\n"
                  "down 82.71 269.19\nup 82.71 269.19\nwait 1.9\n"
                  "down 512 68.52\nup 512 68.52\nwait 1\n"}));

}  // namespace
