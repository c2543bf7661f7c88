// Families of pictures made from one drawing, so that a change to the
// drawing reaches the whole family: numbered variants (recoloured, or the
// drawing at another image's size) and the panel thumbnails of items (the
// item fitted into its button, over the button's frame). The recipe is
// assets/art/families.json (its README describes it); the outputs are
// ordinary SVGs committed beside the rest of the art, each saying where it
// comes from.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace families {

// One file the recipe makes: where it goes (under the art folder) and its text.
struct Output {
  std::filesystem::path file;
  std::string text;
};

struct Result {
  std::vector<Output> outputs;
  std::vector<std::string> errors;  // one line each; nothing is made for a broken entry
};

// Everything the recipe `assetDir`/art/families.json makes, sizes taken from
// the manifests of `assetDir`/manifest. No recipe makes nothing.
Result generate(const std::filesystem::path& assetDir);

// The outputs whose file is missing or differs from what the recipe makes now.
std::vector<std::filesystem::path> stale(const Result& result,
                                         const std::filesystem::path& assetDir);

// Writes the outputs that changed; false, with a line in `errors`, when one cannot be written.
bool write(const Result& result, const std::filesystem::path& assetDir,
           std::vector<std::string>& errors);

}  // namespace families
