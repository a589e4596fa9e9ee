/*
 * Loads the manifest, then generates its assets, and reports success through the exit code.
 * Nothing is generated unless the whole manifest loads.
 */
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "tools/assets/AssetGenerator.h"
#include "tools/assets/Manifest.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: xq-assets MANIFEST ASSET_ROOT\n";
    return EXIT_FAILURE;
  }
  const auto manifest = assets::Manifest::load(argv[1]);
  if (!manifest) return EXIT_FAILURE;
  // The source folder is the manifest's own, not the working directory.
  assets::AssetGenerator generator(std::filesystem::path(argv[1]).parent_path(), argv[2]);
  return generator.generate(*manifest) ? EXIT_SUCCESS : EXIT_FAILURE;
}
