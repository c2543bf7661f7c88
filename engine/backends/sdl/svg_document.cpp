/*
 * Reads the coordinate box of an SVG text and rewrites its root so that the drawing fills a given
 * pixel size. Both entry points parse into a document of their own, check the root and derive the
 * box, so nothing is kept between calls. Failure is an empty optional, with a reason if the caller
 * gave somewhere to put it.
 */
#include "engine/backends/sdl/svg_document.h"

#include <tinyxml2.h>

#include <cstdio>
#include <sstream>

namespace eng::sdl {
namespace {

// The root <svg> element of `doc` parsed from `svg`; null, with the reason, otherwise.
tinyxml2::XMLElement* parseRoot(tinyxml2::XMLDocument& doc, std::string_view svg,
                                std::string* why) {
  if (doc.Parse(svg.data(), svg.size()) != tinyxml2::XML_SUCCESS) {
    if (why) *why = std::string("not well-formed XML: ") + doc.ErrorStr();
    return nullptr;
  }
  tinyxml2::XMLElement* root = doc.RootElement();
  if (!root || std::string_view(root->Name()) != "svg") {
    if (why) *why = "the root element is not <svg>";
    return nullptr;
  }
  return root;
}

// A length written as a plain number, or in px.
std::optional<float> plainLength(const char* text) {
  if (!text) return std::nullopt;
  float value = 0;
  char unit[4] = {};
  // Three characters plus the terminator fill `unit`, enough to tell longer units from px: "12px"
  // gives 12, while "50%" and "2em" are refused.
  const int read = std::sscanf(text, "%f%3s", &value, unit);
  if (read < 1 || (read == 2 && std::string_view(unit) != "px")) return std::nullopt;
  return value;
}

std::optional<ViewBox> rootBox(const tinyxml2::XMLElement& root) {
  ViewBox box;
  if (const char* text = root.Attribute("viewBox")) {
    std::string spaced(text);
    for (char& c : spaced)
      if (c == ',') c = ' ';
    std::istringstream in(spaced);
    // A viewBox that is present but malformed fails here; width and height count only when the
    // attribute is absent.
    if (!(in >> box.x >> box.y >> box.width >> box.height)) return std::nullopt;
  } else {
    const auto w = plainLength(root.Attribute("width"));
    const auto h = plainLength(root.Attribute("height"));
    if (!w || !h) return std::nullopt;
    box.width = *w;
    box.height = *h;
  }
  // The negated comparisons refuse NaN along with zero and negative sizes.
  if (!(box.width > 0) || !(box.height > 0)) return std::nullopt;
  return box;
}

}  // namespace

std::optional<ViewBox> svgViewBox(std::string_view svg, std::string* why) {
  tinyxml2::XMLDocument doc;
  const tinyxml2::XMLElement* root = parseRoot(doc, svg, why);
  if (!root) return std::nullopt;
  auto box = rootBox(*root);
  if (!box && why) *why = "no usable viewBox";
  return box;
}

std::optional<std::string> svgSizedTo(std::string_view svg, int width, int height,
                                      std::string* why) {
  tinyxml2::XMLDocument doc;
  tinyxml2::XMLElement* root = parseRoot(doc, svg, why);
  if (!root) return std::nullopt;
  const auto box = rootBox(*root);
  if (!box) {
    if (why) *why = "no usable viewBox";
    return std::nullopt;
  }
  // Without a viewBox the new size would change the drawing's coordinate area instead of scaling
  // it, so a 200 by 100 root first gets "0 0 200 100".
  if (!root->Attribute("viewBox")) {
    std::ostringstream viewBox;
    viewBox << "0 0 " << box->width << ' ' << box->height;
    root->SetAttribute("viewBox", viewBox.str().c_str());
  }
  root->SetAttribute("width", width);
  root->SetAttribute("height", height);
  root->SetAttribute("preserveAspectRatio", "none");
  tinyxml2::XMLPrinter printer(nullptr, true);
  doc.Print(&printer);
  // CStrSize counts the terminating null, which must stay out of the string.
  return std::string(printer.CStr(), printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0);
}

}  // namespace eng::sdl
