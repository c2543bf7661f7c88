/*
 * Builds SVG drawings from a JSON recipe: recoloured or scaled variants of a drawing, and
 * thumbnails that fit an item into an image, optionally over a frame. Maker reads the recipe,
 * loads the source drawings, takes each output's size from the manifests and composes a new
 * document for it. The finished texts and the error lines are returned together, and nothing is
 * written at that stage. An error usually costs only its own entry, while the others go on.
 * Afterwards stale compares the texts with the files on disk, and write replaces just those that
 * differ.
 */
#include "tools/families/families.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "engine/backends/sdl/svg_document.h"
#include "tools/art_catalogue/art_catalogue.h"

namespace families {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Colours = std::map<std::string, std::string>;

constexpr const char* kRecipe = "families.json";

// Nothing means the file could not be opened, which callers must tell apart from an empty file.
// Binary mode keeps the bytes as they are, so stale can compare them exactly.
std::optional<std::string> readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A number as a drawing writes it: at most four decimals, no trailing zeros.
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  // The four decimals guarantee a point that stops the stripping: "100.0000" becomes "100." and
  // then "100", keeping its own zeros. A tiny negative such as -0.00001 prints as "-0.0000" and
  // shrinks to "-0", which is given as "0" so that add can recognise no shift.
  std::string out = text;
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out == "-0" ? "0" : out;
}

// "#ABC" and "#aabbcc" alike as "#aabbcc"; anything else as it is, lower case.
std::string normalColour(std::string colour) {
  // tolower needs a value in the unsigned char range, hence the lambda's parameter type.
  std::transform(colour.begin(), colour.end(), colour.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Only the three-digit form is widened: "#A1C" is lowered to "#a1c" and becomes "#aa11cc".
  if (colour.size() == 4 && colour[0] == '#')
    colour = {'#', colour[1], colour[1], colour[2], colour[2], colour[3], colour[3]};
  return colour;
}

// Where a layer of the output goes: its source's view box onto `into`.
struct Placement {
  eng::sdl::ViewBox from, into;
};

// A drawing read for the recipe: its document and view box.
struct Drawing {
  // An XMLDocument can be neither copied nor moved; holding it by pointer lets a Drawing be moved
  // into and out of an optional.
  std::unique_ptr<tinyxml2::XMLDocument> doc = std::make_unique<tinyxml2::XMLDocument>();
  eng::sdl::ViewBox box;
};

// Carries out one recipe. The methods report through fail and return nothing on bad input, so
// callers test the optionals and drop the entry. Since run moves result_ out, a Maker is good for
// a single run.
class Maker {
 public:
  explicit Maker(fs::path assetDir)
      : assetDir_(std::move(assetDir)), art_(assetDir_ / "art"), catalogue_(assetDir_) {}

  Result run() {
    const auto text = readText(art_ / kRecipe);
    // An asset folder without a recipe is not an error: the result is simply empty.
    if (!text) return std::move(result_);
    const Json recipe = Json::parse(*text, nullptr, false);
    if (recipe.is_discarded() || !recipe.is_object()) {
      fail(std::string(kRecipe) + ": not a JSON object");
      return std::move(result_);
    }
    for (const auto& [key, value] : recipe.items())
      if (key != "variants" && key != "thumbnails" && key != "about")
        fail(std::string(kRecipe) + ": unknown field \"" + key + "\"");
    // Variants come before thumbnails in the result, and when two entries claim one output the
    // earlier keeps it.
    for (const Json& entry : listOf(recipe, "variants")) variant(entry);
    for (const Json& entry : listOf(recipe, "thumbnails")) thumbnails(entry);
    return std::move(result_);
  }

 private:
  void fail(const std::string& line) { result_.errors.push_back(line); }

  // A missing list counts as empty without complaint, so a recipe may hold just one kind of entry.
  std::vector<Json> listOf(const Json& recipe, const char* key) {
    if (!recipe.contains(key)) return {};
    if (!recipe[key].is_array()) {
      fail(std::string(kRecipe) + ": \"" + key + "\" is not a list");
      return {};
    }
    return recipe[key].get<std::vector<Json>>();
  }

  // A path under the art folder, from the recipe's field `key` of `entry`.
  std::optional<fs::path> artPath(const Json& entry, const char* key, bool required = true) {
    // An entry that is not an object contains no key either, so it is reported here as lacking a
    // required field.
    if (!entry.contains(key)) {
      if (required)
        fail(std::string(kRecipe) + ": an entry has no \"" + key + "\": " + entry.dump());
      return std::nullopt;
    }
    if (!entry[key].is_string()) {
      fail(std::string(kRecipe) + ": \"" + key + "\" is not a path: " + entry.dump());
      return std::nullopt;
    }
    // Normalising first folds inner steps, so the first component shows whether the path leaves
    // the art folder: "a/../../b.svg" becomes "../b.svg" and is refused. The empty test must
    // precede the dereference of begin().
    const fs::path path = fs::path(entry[key].get<std::string>()).lexically_normal();
    if (path.is_absolute() || path.empty() || *path.begin() == ".." || path.extension() != ".svg") {
      fail(std::string(kRecipe) + ": \"" + key +
           "\" is not an SVG under assets/art: " + path.string());
      return std::nullopt;
    }
    return path;
  }

  // Sources come from disk, not from the outputs gathered in this run. The preset reason stands
  // when the file cannot be read; otherwise svgViewBox supplies its own.
  std::optional<Drawing> load(const fs::path& path) {
    const auto text = readText(art_ / path);
    std::string why = "cannot read it";
    Drawing drawing;
    const auto box = text ? eng::sdl::svgViewBox(*text, &why) : std::nullopt;
    if (!box) {
      fail(path.string() + ": " + why);
      return std::nullopt;
    }
    drawing.box = *box;
    drawing.doc->Parse(text->data(), text->size());
    return drawing;
  }

  // The size the game gives the image `path` draws, from the manifests.
  std::optional<eng::sdl::ViewBox> imageBox(const fs::path& path) {
    // Only the file name counts, not its folder: "icons/boat.svg" is looked up as "boat.png". When
    // several manifests name the image, the last one in file-name order sets the size.
    const std::string image = fs::path(path.filename()).replace_extension(".png").string();
    const auto entries = catalogue_.entriesOf(image);
    if (entries.empty()) {
      fail(path.string() + ": no manifest names " + image);
      return std::nullopt;
    }
    return eng::sdl::ViewBox{0, 0, entries.back().size.width, entries.back().size.height};
  }

  // An empty map means no recolouring was asked for, while nothing means the field is malformed
  // and the variant must be dropped.
  std::optional<Colours> colours(const Json& entry) {
    Colours map;
    if (!entry.contains("colours")) return map;
    if (!entry["colours"].is_object()) {
      fail(std::string(kRecipe) + ": \"colours\" is not an object of colours: " + entry.dump());
      return std::nullopt;
    }
    for (const auto& [from, to] : entry["colours"].items()) {
      if (!to.is_string()) {
        fail(std::string(kRecipe) + ": colour " + from + " is not given a colour");
        return std::nullopt;
      }
      // Both sides are normalised because rewrite looks up normalised colours; "#ABC" in the
      // recipe then matches "#aabbcc" in a drawing.
      map[normalColour(from)] = normalColour(to.get<std::string>());
    }
    return map;
  }

  void variant(const Json& entry) {
    const auto source = artPath(entry, "source");
    const auto output = artPath(entry, "output");
    const auto recolour = colours(entry);
    // Tested only after all three fields are read, so one run reports the mistakes in each of
    // them.
    if (!source || !output || !recolour) return;
    double scale = 1;
    if (entry.contains("scale")) {
      if (!entry["scale"].is_number() || !(entry["scale"].get<double>() > 0)) {
        fail(std::string(kRecipe) + ": \"scale\" is not a positive number: " + entry.dump());
        return;
      }
      scale = entry["scale"].get<double>();
    }
    auto drawing = load(*source);
    const auto box = imageBox(*output);
    if (!drawing || !box) return;
    // The drawing over the image's box, then scaled about its centre.
    const auto w = static_cast<float>(box->width * scale),
               h = static_cast<float>(box->height * scale);
    // Half the difference on each side keeps the centre in place. For a 100 x 80 image, scale 0.5
    // gives 50 x 40 at (25, 20); scale 1.2 gives 120 x 96 at (-10, -8), reaching past the edges.
    const eng::sdl::ViewBox into{(box->width - w) / 2, (box->height - h) / 2, w, h};
    std::set<std::string> used;
    auto doc = start(*box, *source);
    // With a single source no ids can clash between drawings, so the prefix is empty and they stay
    // as they are.
    add(*doc, *drawing, {drawing->box, into}, *recolour, "", used);
    // A colour that matched nothing is reported, which shows when a source has changed under its
    // recipe. The output is still added to the result.
    for (const auto& [from, to] : *recolour)
      if (!used.count(from)) fail(source->string() + ": has no colour " + from + " to recolour");
    finish(*output, *doc);
  }

  void thumbnails(const Json& entry) {
    // Without "numbers" the loop below runs once and the paths are used as written.
    int first = 1, last = 1;
    const bool numbered = entry.contains("numbers");
    if (numbered) {
      const Json& numbers = entry["numbers"];
      // The tests run left to right, so the elements are read as integers only once the list is
      // known to hold two of them.
      if (!numbers.is_array() || numbers.size() != 2 || !numbers[0].is_number_integer() ||
          !numbers[1].is_number_integer() || numbers[0].get<int>() > numbers[1].get<int>()) {
        fail(std::string(kRecipe) + ": \"numbers\" is not [first, last]: " + entry.dump());
        return;
      }
      first = numbers[0].get<int>();
      last = numbers[1].get<int>();
    }
    const auto item = artPath(entry, "item");
    const auto output = artPath(entry, "output");
    const auto frame = artPath(entry, "frame", false);
    if (!item || !output) return;
    double margin = 0;
    if (entry.contains("margin")) {
      if (!entry["margin"].is_number() || entry["margin"].get<double>() < 0) {
        fail(std::string(kRecipe) + ": \"margin\" is not a length: " + entry.dump());
        return;
      }
      margin = entry["margin"].get<double>();
    }
    // Both ends are included: [1, 3] turns "canoe%d.svg" into canoe1.svg, canoe2.svg and
    // canoe3.svg. Only the first %d of a path is replaced, and the frame's path is shared
    // unchanged. An output path without %d repeats, and finish reports each repeat.
    for (int n = first; n <= last; ++n) {
      const auto numberedPath = [&](const fs::path& path) {
        std::string text = path.string();
        if (const auto at = text.find("%d"); numbered && at != std::string::npos)
          text.replace(at, 2, std::to_string(n));
        return fs::path(text);
      };
      thumbnail(numberedPath(*item), numberedPath(*output), frame, margin);
    }
  }

  void thumbnail(const fs::path& itemPath, const fs::path& output,
                 const std::optional<fs::path>& framePath, double margin) {
    auto item = load(itemPath);
    const auto box = imageBox(output);
    std::optional<Drawing> frame;
    if (framePath) frame = load(*framePath);
    // A frame that was asked for but does not load stops the thumbnail, rather than leaving the
    // item to appear without it.
    if (!item || !box || (framePath && !frame)) return;
    // The item as large as fits inside the margin, centred, keeping its shape.
    const double roomW = box->width - 2 * margin, roomH = box->height - 2 * margin;
    if (roomW <= 0 || roomH <= 0) {
      fail(output.string() + ": the margin leaves no room for the item");
      return;
    }
    // The smaller ratio keeps the whole item inside. For a 100 x 100 image with margin 10, a 40 x
    // 20 item has ratios 2 and 4; taking 2 gives 80 x 40 at (10, 30).
    const double fit = std::min(roomW / item->box.width, roomH / item->box.height);
    const auto w = static_cast<float>(item->box.width * fit);
    const auto h = static_cast<float>(item->box.height * fit);
    const eng::sdl::ViewBox into{(box->width - w) / 2, (box->height - h) / 2, w, h};
    std::set<std::string> used;
    auto doc = start(
        *box, framePath ? itemPath.string() + " over " + framePath->string() : itemPath.string());
    // SVG paints in document order, so the frame must be added first to lie behind the item. It is
    // stretched over the whole image, whatever its own proportions. The prefixes keep equal ids in
    // the two drawings apart; an item without a frame needs none.
    if (frame) add(*doc, *frame, {frame->box, *box}, {}, "frame-", used);
    add(*doc, *item, {item->box, into}, {}, frame ? "item-" : "", used);
    finish(output, *doc);
  }

  // Gives the caller an empty drawing of the image's size. The root goes in before add is called,
  // since add looks it up with RootElement().
  std::unique_ptr<tinyxml2::XMLDocument> start(const eng::sdl::ViewBox& box,
                                               const std::string& from) {
    auto doc = std::make_unique<tinyxml2::XMLDocument>();
    doc->InsertEndChild(doc->NewComment(
        (" Made by tools/families from " + from +
         " (assets/art/families.json): change that drawing and run pinecamp_families, not "
         "this file. ")
            .c_str()));
    tinyxml2::XMLElement* root = doc->NewElement("svg");
    root->SetAttribute("xmlns", "http://www.w3.org/2000/svg");
    root->SetAttribute("viewBox", ("0 0 " + number(box.width) + " " + number(box.height)).c_str());
    doc->InsertEndChild(root);
    return doc;
  }

  // The drawing's content placed as `placement` says, recoloured, its ids
  // (and the references to them) given `prefix`.
  void add(tinyxml2::XMLDocument& doc, const Drawing& drawing, const Placement& placement,
           const Colours& recolour, const std::string& prefix, std::set<std::string>& used) {
    // A coordinate p lands at p * s + t. With a source box starting at x 10 and 50 wide, going
    // onto x 25 and 100 wide, sx is 2 and tx is 25 - 10 * 2 = 5, so x 10 lands on 25.
    const double sx = placement.into.width / placement.from.width;
    const double sy = placement.into.height / placement.from.height;
    const double tx = placement.into.x - placement.from.x * sx;
    const double ty = placement.into.y - placement.from.y * sy;
    tinyxml2::XMLElement* root = doc.RootElement();
    tinyxml2::XMLNode* parent = root;
    // The numbers are compared as they would be written, so a difference lost in rounding to four
    // decimals adds no group around the content.
    if (number(sx) != "1" || number(sy) != "1" || number(tx) != "0" || number(ty) != "0") {
      tinyxml2::XMLElement* group = doc.NewElement("g");
      group->SetAttribute("transform", ("translate(" + number(tx) + " " + number(ty) + ") scale(" +
                                        number(sx) + " " + number(sy) + ")")
                                           .c_str());
      parent = root->InsertEndChild(group);
    }
    for (auto* child = drawing.doc->RootElement()->FirstChild(); child;
         child = child->NextSibling()) {
      // A tinyxml2 node belongs to its document, so each child is cloned into the new one. The
      // rewriting touches the copy alone and leaves the loaded drawing as it was.
      tinyxml2::XMLNode* copy = parent->InsertEndChild(child->DeepClone(&doc));
      if (auto* element = copy->ToElement()) rewrite(*element, recolour, prefix, used);
    }
  }

  void rewrite(tinyxml2::XMLElement& element, const Colours& recolour, const std::string& prefix,
               std::set<std::string>& used) {
    // Changes are gathered during the walk and set after it, so no attribute is altered while the
    // list is being read.
    std::vector<std::pair<std::string, std::string>> changes;
    for (auto* a = element.FirstAttribute(); a; a = a->Next()) {
      const std::string name = a->Name(), value = a->Value();
      if (name == "fill" || name == "stroke" || name == "stop-color") {
        const auto to = recolour.find(normalColour(value));
        if (to != recolour.end()) {
          // The normalised key is recorded, which is what variant compares with the recipe
          // afterwards. A recoloured value is replaced whole, so it skips the prefixing below.
          used.insert(to->first);
          changes.emplace_back(name, to->second);
        } else if (!prefix.empty() && value.rfind("url(#", 0) == 0) {
          // Cutting the first 5 characters leaves the name and its bracket: with prefix "item-",
          // "url(#sky)" becomes "url(#item-sky)". It must match the new id set below, or the shape
          // loses its gradient.
          changes.emplace_back(name, "url(#" + prefix + value.substr(5));
        }
      } else if (!prefix.empty() && name == "id") {
        changes.emplace_back(name, prefix + value);
      } else if (!prefix.empty() && (name == "href" || name == "xlink:href") && value[0] == '#') {
        // Only references within the drawing start with "#" and follow the renamed ids; other
        // targets are left alone.
        changes.emplace_back(name, "#" + prefix + value.substr(1));
      }
    }
    for (const auto& [name, value] : changes) element.SetAttribute(name.c_str(), value.c_str());
    for (auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
      rewrite(*child, recolour, prefix, used);
  }

  void finish(const fs::path& output, tinyxml2::XMLDocument& doc) {
    // The set refuses a path already made, so the first text is kept and each file appears once in
    // the result. The lookup by file name in write relies on that.
    if (!outputs_.insert(output).second) {
      fail(output.string() + ": made by two entries of the recipe");
      return;
    }
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    result_.outputs.push_back({output, printer.CStr()});
  }

  // Members are initialised in this order, and both art_ and catalogue_ are built from assetDir_,
  // so it must stay first.
  fs::path assetDir_, art_;
  art::Catalogue catalogue_;
  std::set<fs::path> outputs_;
  Result result_;
};

}  // namespace

Result generate(const fs::path& assetDir) {
  return Maker(assetDir).run();
}

// A file that is missing or cannot be opened reads as nothing, which differs from every text, so
// new outputs count as stale too.
std::vector<fs::path> stale(const Result& result, const fs::path& assetDir) {
  std::vector<fs::path> files;
  for (const Output& output : result.outputs)
    if (readText(assetDir / "art" / output.file) != output.text) files.push_back(output.file);
  return files;
}

bool write(const Result& result, const fs::path& assetDir, std::vector<std::string>& errors) {
  bool written = true;
  // Files already up to date are not touched. A failure is noted and the remaining files are still
  // tried, so the errors cover them all.
  for (const fs::path& file : stale(result, assetDir)) {
    // The search cannot come back empty, because stale takes its names from this same result.
    const Output& output = *std::find_if(result.outputs.begin(), result.outputs.end(),
                                         [&](const Output& o) { return o.file == file; });
    const fs::path path = assetDir / "art" / file;
    // The error code is not examined: if the folder could not be made, the stream fails to open
    // and the test of out below reports it.
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary);
    out << output.text;
    if (!out) {
      errors.push_back("cannot write " + path.string());
      written = false;
    }
  }
  return written;
}

}  // namespace families
