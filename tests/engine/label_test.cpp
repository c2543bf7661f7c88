/*
 * Checks how a label's content size follows its text, first with the built-in estimate and then
 * with a measurer callback installed in its place. The measurer is static state shared by all
 * labels, so the fixture resets it after each test.
 */
#include "engine/core/label.h"

#include <gtest/gtest.h>

namespace {

class LabelTest : public ::testing::Test {
 protected:
  // An empty measurer brings the estimate back, so no test depends on which ran before it.
  void TearDown() override { eng::Label::setMeasurer({}); }
};

TEST_F(LabelTest, EstimatedSizeFollowsTheText) {
  struct Case {
    const char* text;
    float width, height;
  };
  // 0.55 of the size per character of the widest line, 1.25 of it per line.
  const Case cases[] = {
      {"", 0, 50},
      {"0", 22, 50},
      {"100 %", 110, 50},
      {"ab\nabcd", 88, 100},
      {"\xc3\xa9t\xc3\xa9", 66, 50},  // three characters in five bytes
  };
  // At size 40, "ab\nabcd" is 4 × 0.55 × 40 = 88 wide and 2 × 1.25 × 40 = 100 high; empty text
  // still counts as one line.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto label = eng::Label::createWithTTF(c.text, "arial.ttf", 40);
    EXPECT_FLOAT_EQ(label->getContentSize().width, c.width);
    EXPECT_FLOAT_EQ(label->getContentSize().height, c.height);
  }
}

TEST_F(LabelTest, SizeChangesWithTheText) {
  const auto label = eng::Label::createWithSystemFont("2", "fonts/Arial.ttf", 50);
  const float narrow = label->getContentSize().width;
  label->setString("100");
  EXPECT_EQ(label->getString(), "100");
  EXPECT_FLOAT_EQ(label->getContentSize().width, 3 * narrow);
  label->setString("");
  EXPECT_EQ(label->getContentSize().width, 0);
}

TEST_F(LabelTest, AMeasurerReplacesTheEstimate) {
  std::string seenFont, seenText;
  float seenSize = 0;
  // Captures locals by reference, so it must not be called once the test body has returned.
  eng::Label::setMeasurer([&](const std::string& font, float size, const std::string& text) {
    seenFont = font, seenSize = size, seenText = text;
    return eng::Size(7.0f * static_cast<float>(text.size()), 9);
  });
  const auto label = eng::Label::createWithTTF("abc", "arial.ttf", 40);
  EXPECT_EQ(label->getContentSize(), eng::Size(21, 9));
  label->setString("abcdef");
  EXPECT_EQ(label->getContentSize(), eng::Size(42, 9));
  EXPECT_EQ(seenFont, "arial.ttf");
  EXPECT_EQ(seenSize, 40);
  EXPECT_EQ(seenText, "abcdef");
}

}  // namespace
