/*
 * Checks an SVG against lists of permitted elements and attributes, so anything not listed is
 * reported. The text must first yield a view box; then the tree is walked twice. The first pass
 * gathers gradient ids, and the second checks each element and its attributes, looking up paint
 * references among those ids. Problems pile up in one Linter, so a single run reports many faults
 * in a drawing.
 */
#include "tools/art_catalogue/svg_lint.h"

#include <tinyxml2.h>

#include <map>
#include <set>

#include "engine/backends/sdl/svg_document.h"

namespace art {
namespace {

using Names = std::set<std::string_view>;

// Fill and stroke, inherited by what a group holds.
const Names kPaint = {"fill",
                      "fill-opacity",
                      "fill-rule",
                      "stroke",
                      "stroke-width",
                      "stroke-opacity",
                      "stroke-linecap",
                      "stroke-linejoin",
                      "stroke-miterlimit",
                      "stroke-dasharray",
                      "stroke-dashoffset",
                      "display"};
// Shared by both kinds of gradient, on top of their own coordinates in kElements. Neither
// transform nor paint attributes are permitted on a gradient.
const Names kGradient = {"id",   "gradientTransform", "spreadMethod", "xlink:href",
                         "href", "gradientUnits"};

// The attributes each drawn element may carry beyond id, transform and paint.
const std::map<std::string_view, Names> kElements = {
    {"svg", {"xmlns", "xmlns:xlink", "version", "viewBox", "width", "height"}},
    {"g", {}},
    {"defs", {}},
    {"title", {}},
    {"desc", {}},
    {"path", {"d", "opacity"}},
    {"rect", {"x", "y", "width", "height", "rx", "ry", "opacity"}},
    {"circle", {"cx", "cy", "r", "opacity"}},
    {"ellipse", {"cx", "cy", "rx", "ry", "opacity"}},
    {"line", {"x1", "y1", "x2", "y2", "opacity"}},
    {"polyline", {"points", "opacity"}},
    {"polygon", {"points", "opacity"}},
    {"linearGradient", {"x1", "y1", "x2", "y2"}},
    {"radialGradient", {"cx", "cy", "r", "fx", "fy"}},
    {"stop", {"offset", "stop-color", "stop-opacity"}},
};
const Names kGradients = {"linearGradient", "radialGradient"};
const Names kGradientCoordinates = {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};

bool isGradient(std::string_view element) {
  return kGradients.count(element) != 0;
}

// The element must be a key of kElements, because at() throws for an unknown one; walk turns those
// away before check runs. Stops and gradients are decided first, so the general permission for id,
// transform and paint does not reach them.
bool allowed(std::string_view element, std::string_view attribute) {
  if (element == "stop") return kElements.at("stop").count(attribute) != 0;
  if (isGradient(element))
    return kGradient.count(attribute) != 0 || kElements.at(element).count(attribute) != 0;
  if (attribute == "id" || attribute == "transform") return true;
  // Paint on the root would reach every shape; a drawing says it where it is used.
  if (element != "svg" && element != "defs" && kPaint.count(attribute)) return true;
  return kElements.at(element).count(attribute) != 0;
}

// "url(#name)" gives "name"; anything else nothing.
std::string_view urlTarget(std::string_view paint) {
  // For "url(#sky)" the prefix takes 5 of 9 characters and the bracket one, leaving the 3 of
  // "sky". The size test comes before back() and rules out a bare "url(#".
  constexpr std::string_view kOpen = "url(#";
  if (paint.substr(0, kOpen.size()) != kOpen || paint.size() <= kOpen.size() || paint.back() != ')')
    return {};
  return paint.substr(kOpen.size(), paint.size() - kOpen.size() - 1);
}

class Linter {
 public:
  // Ids are collected from the whole tree first, since a shape may refer to a gradient defined
  // further down. The problems are moved out, so a Linter serves one run.
  std::vector<std::string> run(const tinyxml2::XMLElement& root) {
    collectGradients(root);
    walk(root, true);
    return std::move(problems_);
  }

 private:
  void collectGradients(const tinyxml2::XMLElement& element) {
    if (isGradient(element.Name()) && element.Attribute("id"))
      gradients_.insert(element.Attribute("id"));
    for (auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
      collectGradients(*child);
  }

  void walk(const tinyxml2::XMLElement& element, bool root) {
    const std::string_view name = element.Name();
    const std::string where = "<" + std::string(name) + ">";
    // The second test refuses both a root that is not svg and an svg nested inside another
    // element. Returning here also skips the children, so a refused element gives one line, not
    // one for each thing in it.
    if (!kElements.count(name) || (name == "svg") != root) {
      problems_.push_back(where + " is not drawn by the rasteriser");
      return;
    }
    for (auto* a = element.FirstAttribute(); a; a = a->Next()) check(name, where, *a);
    for (auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
      walk(*child, false);
  }

  void check(std::string_view element, const std::string& where,
             const tinyxml2::XMLAttribute& attribute) {
    const std::string_view name = attribute.Name(), value = attribute.Value();
    const std::string said = where + " " + std::string(name) + "=\"" + std::string(value) + "\"";
    // These three get advice on what to write instead. Opacity passes on the shapes that list it,
    // while style and class are in no list and so are reported wherever they appear.
    if (name == "opacity" || name == "style" || name == "class") {
      if (!allowed(element, name))
        problems_.push_back(said + ": " +
                            (name == "opacity" ? "group opacity is not drawn; set fill-opacity on "
                                                 "each shape"
                                               : "no CSS; write fill and stroke as attributes"));
      return;
    }
    if (!allowed(element, name)) {
      problems_.push_back(said + ": not drawn by the rasteriser");
      return;
    }
    // Only the ending is looked at: "50%" passes, while "0.5" and an empty value are reported.
    if (isGradient(element) && kGradientCoordinates.count(name) &&
        (value.empty() || value.back() != '%'))
      problems_.push_back(said + ": gradient coordinates are drawn right only as percentages");
    if (name == "gradientUnits" && value != "objectBoundingBox")
      problems_.push_back(said + ": gradients are drawn over the shape they fill");
    if (name == "fill" || name == "stroke") {
      // Plain colours skip the lookup. A reference urlTarget cannot take apart, such as "url(#sky)
      // red", gives an empty name and is looked up as that.
      const std::string_view target = urlTarget(value);
      if (value.substr(0, 4) == "url(" && !gradients_.count(std::string(target)))
        problems_.push_back(said + ": no gradient of that id in the drawing");
    }
  }

  std::set<std::string> gradients_;
  std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> lintSvg(std::string_view svg) {
  std::string why;
  // An unusable document returns only this reason. The dereference of RootElement() below relies
  // on this check having refused text without a root.
  if (!eng::sdl::svgViewBox(svg, &why)) return {why};
  tinyxml2::XMLDocument doc;
  doc.Parse(svg.data(), svg.size());
  return Linter().run(*doc.RootElement());
}

}  // namespace art
