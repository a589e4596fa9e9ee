/*
 * Declares the object that main.cpp builds from the manifest's folder and the asset root, then
 * calls once with the loaded manifest. Fonts and the text database are members rather than locals,
 * so what one entry adds to them lives on for later entries. That makes the order of entries
 * matter.
 */
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "tools/assets/Manifest.h"
#include "tools/assets/TextDatabase.h"
#include "tools/assets/Typefaces.h"

namespace assets {

// Writes the files of a manifest, in its order, under an asset root that starts out empty.
class AssetGenerator {
 public:
  AssetGenerator(std::filesystem::path sourceFolder, std::filesystem::path assetRoot)
      : sourceFolder_(std::move(sourceFolder)), assetRoot_(std::move(assetRoot)) {}

  bool generate(const Manifest& manifest);

 private:
  using Entry = Manifest::Entry;

  bool generateEntry(const Entry& entry);
  bool prepareOutput(const std::filesystem::path& path);
  bool writePicture(const std::filesystem::path& path, const Entry& entry);
  bool writeFlagSheet(const std::filesystem::path& path, const Entry& entry);
  bool writeSound(const std::filesystem::path& path, const Entry& entry);
  bool writeDatabase(const std::filesystem::path& path, const Entry& entry);
  bool writeCopy(const std::filesystem::path& path, const Entry& entry);

  const std::filesystem::path sourceFolder_;
  const std::filesystem::path assetRoot_;
  // Declared before anything drawn with it is created, and it lives as long as the generator, as
  // Typefaces requires.
  Typefaces typefaces_;
  TextDatabase database_;
  std::set<std::string> bareNames_;
};

}  // namespace assets
