// Lists every image the manifests name with the file that draws it (a
// studio's file, our SVG, or its placeholder) and how many of each manifest
// are still placeholders:
//
//     ./build/tools/pinecamp_art_list [ASSET_DIR]    (default: the source tree's assets/)
#include <iostream>

#include "tools/art_catalogue/art_catalogue.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: pinecamp_art_list [ASSET_DIR]\n";
    return 2;
  }
  art::Catalogue catalogue(argc == 2 ? argv[1] : PINECAMP_ASSET_DIR);
  for (const auto& problem : catalogue.problems()) std::cerr << "warning: " << problem << "\n";
  catalogue.list(std::cout);
  return 0;
}
