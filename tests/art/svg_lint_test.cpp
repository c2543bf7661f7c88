// The art lint's rules, each shown by a small drawing that breaks it.
#include "tools/art_catalogue/svg_lint.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Feeds small SVG texts to art::lintSvg and checks the problem lines it returns, where an empty
// list means the drawing passes. This helper wraps a body in an svg root with a 100 x 50 view box;
// a case that needs a faulty or different root passes its own attributes, which replace the
// default completely. One test combines accepted features, one breaks a rule per case, and the
// last puts several faults into one drawing.
std::string drawing(const std::string& body, const std::string& root = R"(viewBox="0 0 100 50")") {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" )" + root + ">" + body + "</svg>";
}

// An empty list gives an empty string, so comparing the result with "" both checks that nothing
// was reported and prints the problems when something was.
std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += line + "\n";
  return all;
}

TEST(SvgLintTest, WhatTheRasteriserDrawsPasses) {
  // Covers the variants that are easy to break: stop offsets as percentages and as plain numbers,
  // a radial gradient with its own focus, and paint set on a group. Opacity appears only on shapes
  // and stops, because on a group it is refused.
  const std::string clean = drawing(R"svg(
    <title>A button</title>
    <defs>
      <linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%">
        <stop offset="0%" stop-color="#8fd0f0"/><stop offset="1" stop-color="#fff" stop-opacity="0.5"/>
      </linearGradient>
      <radialGradient id="sun" cx="50%" cy="50%" r="50%" fx="40%" fy="40%"><stop offset="0" stop-color="#ff0"/></radialGradient>
    </defs>
    <g transform="translate(4 4)" fill="#123456" stroke="#000" stroke-width="3">
      <rect x="0" y="0" width="90" height="40" rx="10" fill="url(#sky)"/>
      <circle cx="20" cy="20" r="8" fill="url(#sun)" fill-opacity="0.8"/>
      <ellipse cx="60" cy="20" rx="8" ry="4" opacity="0.5"/>
      <path d="M0 0 L10 10 Z" stroke-linejoin="round" stroke-linecap="round" fill-rule="evenodd"/>
      <line x1="0" y1="0" x2="5" y2="5"/><polyline points="0,0 5,5"/><polygon points="0,0 5,5 0,5"/>
    </g>)svg");
  EXPECT_EQ(joined(art::lintSvg(clean)), "");
}

TEST(SvgLintTest, WhatTheRasteriserCannotDrawIsNamed) {
  // The svg is a std::string because drawing() builds it at run time, while the other two fields
  // point to literals.
  struct Case {
    const char* what;
    std::string svg;
    const char* problem;  // a part of the one line reported
  };
  // Each drawing is kept free of other faults so that one line comes back. In the user units case,
  // for example, x1 is a bare 0 while y1, x2 and y2 are percentages, so only x1 is named. Single
  // quotes are valid XML and save escaping.
  const Case cases[] = {
      {"not XML", "<svg viewBox='0 0 1 1'><rect", "not well-formed XML"},
      {"not an SVG", "<html/>", "root element is not <svg>"},
      {"no view box", drawing("<rect width='1' height='1'/>", ""), "no usable viewBox"},
      {"a filter", drawing("<filter id='f'/><rect width='1' height='1'/>"),
       "<filter> is not drawn"},
      {"a mask", drawing("<mask id='m'/>"), "<mask> is not drawn"},
      {"a clip path", drawing("<defs><clipPath id='c'/></defs>"), "<clipPath> is not drawn"},
      {"text", drawing("<text x='1' y='1'>Hi</text>"), "<text> is not drawn"},
      {"use", drawing("<use href='#a'/>"), "<use> is not drawn"},
      {"an image", drawing("<image href='a.png'/>"), "<image> is not drawn"},
      {"a style sheet", drawing("<style>rect{fill:red}</style>"), "<style> is not drawn"},
      {"a nested svg", drawing("<svg viewBox='0 0 1 1'/>"), "<svg> is not drawn"},
      {"a style attribute", drawing("<rect width='1' height='1' style='fill:red'/>"), "no CSS"},
      {"a class", drawing("<rect width='1' height='1' class='a'/>"), "no CSS"},
      {"group opacity", drawing("<g opacity='0.5'><rect width='1' height='1'/></g>"),
       "group opacity is not drawn"},
      {"a clip path on a shape", drawing("<rect width='1' height='1' clip-path='url(#c)'/>"),
       "clip-path=\"url(#c)\": not drawn"},
      {"a filter on a shape", drawing("<rect width='1' height='1' filter='url(#f)'/>"),
       "filter=\"url(#f)\": not drawn"},
      {"an editor's attribute", drawing("<path d='M0 0' inkscape:label='x'/>"), "inkscape:label"},
      {"gradient in user units",
       drawing("<linearGradient id='g' x1='0' y1='0%' x2='0%' y2='100%'/><rect fill='url(#g)'/>"),
       "x1=\"0\": gradient coordinates are drawn right only as percentages"},
      {"a radial gradient in user units",
       drawing("<radialGradient id='g' cx='50%' cy='50%' r='20'/>"), "r=\"20\": gradient"},
      {"userSpaceOnUse", drawing("<linearGradient id='g' gradientUnits='userSpaceOnUse'/>"),
       "drawn over the shape they fill"},
      {"an unknown gradient", drawing("<rect width='1' height='1' fill='url(#nowhere)'/>"),
       "no gradient of that id"},
      {"paint on the root", drawing("", "viewBox='0 0 1 1' fill='red'"), "fill=\"red\": not drawn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto problems = art::lintSvg(c.svg);
    // The count matters as much as the text: a fault reported twice, or a second rule firing on
    // the same drawing, fails here.
    ASSERT_EQ(problems.size(), 1u) << joined(problems);
    EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
  }
}

TEST(SvgLintTest, EveryProblemOfADrawingIsReported) {
  const auto problems =
      art::lintSvg(drawing("<text>a</text><g opacity='0.5'/><rect style='fill:red'/>"));
  // The three are the text element, the group's opacity and the rect's style attribute. The lint
  // therefore has to carry on after its first finding.
  EXPECT_EQ(problems.size(), 3u) << joined(problems);
}

}  // namespace
