/*
 * Builds the asset files that a manifest lists. generate() takes the entries in order,
 * generateEntry() hands each to the writer of its kind, and the first failure ends the run, with
 * the files written before it left in place. The order of entries matters, because they share
 * state: pictures and flags are painted with the typefaces added so far, and a flag sheet takes
 * its country codes from the database, so the database entry has to come earlier.
 */
#include "tools/assets/AssetGenerator.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <system_error>
#include <vector>

#include "tools/assets/Canvas.h"
#include "tools/assets/Chime.h"
#include "tools/assets/Painter.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

constexpr int kFlagsPerRow = 16;
// Stands for the country code in the layers of a flags entry. Only a whole word is replaced: CODE
// is, CODE.png is not.
constexpr char kCountryCodeWord[] = "CODE";

Area areaOf(int x, int y, Size size) {
  return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(size.width),
          static_cast<double>(size.height)};
}

std::string toLowerCase(std::string text) {
  // std::tolower() is undefined for negative values, which a plain char outside ASCII can have.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Works on a copy, so the entry keeps its placeholder for the next flag.
std::vector<Words> withCountryCode(std::vector<Words> layers, const std::string& code) {
  for (Words& layer : layers) {
    std::replace(layer.begin(), layer.end(), std::string(kCountryCodeWord), code);
  }
  return layers;
}

}  // namespace

bool AssetGenerator::generate(const Manifest& manifest) {
  for (const Entry& entry : manifest.entries()) {
    if (!generateEntry(entry)) return manifest.blame(entry);
  }
  return true;
}

bool AssetGenerator::generateEntry(const Entry& entry) {
  if (entry.head.size() < 2) return fail("an entry starts with its kind and a path");
  const std::string& kind = entry.head[0];
  // A typeface is only loaded and writes no file, so it must not claim an output name below.
  if (kind == "typeface") return typefaces_.add(sourceFolder_ / entry.head[1]);

  const fs::path path = assetRoot_ / entry.head[1];
  if (!prepareOutput(path)) return false;
  if (kind == "picture") return writePicture(path, entry);
  if (kind == "flags") return writeFlagSheet(path, entry);
  if (kind == "sound") return writeSound(path, entry);
  if (kind == "database") return writeDatabase(path, entry);
  if (kind == "copy") return writeCopy(path, entry);
  return fail("unknown kind of entry '" + kind + "'");
}

// Claims the bare name for the whole run and makes the folder: after a/x.png, b/x.png is refused.
bool AssetGenerator::prepareOutput(const fs::path& path) {
  // The game asks for files by their bare names, so one would hide the other.
  if (!bareNames_.insert(path.filename()).second) {
    return fail("a second file is named " + path.filename().string());
  }
  std::error_code error;
  // The return value is no use here, as it is false for a folder that already exists; only the
  // error code tells of a failure.
  fs::create_directories(path.parent_path(), error);
  return !error || fail(path.parent_path().string() + ": " + error.message());
}

bool AssetGenerator::writePicture(const fs::path& path, const Entry& entry) {
  if (entry.head.size() != 3) return fail("expected: picture PATH SIZE | LAYER | ...");
  const auto size = parseSize(entry.head[2]);
  if (!size) return false;
  Canvas canvas(*size);
  // Saved only when every layer was painted, so a bad layer leaves no half-done picture.
  return Painter(canvas, typefaces_, areaOf(0, 0, *size)).paint(entry.parts) && canvas.save(path);
}

bool AssetGenerator::writeFlagSheet(const fs::path& path, const Entry& entry) {
  if (entry.head.size() != 3) return fail("expected: flags PATH SIZE | LAYER | ...");
  const auto size = parseSize(entry.head[2]);
  const auto codes = database_.countryCodes();
  // The entry names the sheet, and the picture goes beside it under the same name with .png.
  // generateEntry() has claimed only the sheet's name, so the picture's is claimed here; an entry
  // that itself ends in .png would clash with its own picture.
  const fs::path texture = fs::path(path).replace_extension(".png");
  if (!size || !codes || !prepareOutput(texture)) return false;

  const int count = static_cast<int>(codes->size());
  // Rounds up: 16 flags fill one row, 17 take two.
  const int rows = (count + kFlagsPerRow - 1) / kFlagsPerRow;
  Canvas canvas({kFlagsPerRow * size->width, rows * size->height});
  std::ostringstream sheet;
  sheet << "texture " << texture.filename().string() << '\n';
  for (int i = 0; i < count; ++i) {
    const std::string& code = (*codes)[i];
    // Flags run left to right, then down. With flags of 60 by 40, number 18 is in column 2 of row
    // 1 and starts at 120, 40.
    const int x = i % kFlagsPerRow * size->width;
    const int y = i / kFlagsPerRow * size->height;
    Painter painter(canvas, typefaces_, areaOf(x, y, *size));
    if (!painter.paint(withCountryCode(entry.parts, code))) return false;
    // Frames are named in small letters whatever the case in the database: code DE becomes de.png.
    sheet << "frame " << toLowerCase(code) << ".png " << x << ' ' << y << ' ' << size->width << ' '
          << size->height << '\n';
  }
  // The picture goes first, so that no new sheet is written for a picture that could not be saved.
  return canvas.save(texture) && writeFile(path, sheet.str());
}

bool AssetGenerator::writeSound(const fs::path& path, const Entry& entry) {
  if (entry.head.size() != 2 || entry.parts.empty()) {
    return fail("expected: sound PATH | NOTE | ...");
  }
  Chime chime;
  for (const Words& part : entry.parts) {
    const auto note = parseNumbers(part);
    if (!note || note->size() != 2) return fail("a note is HERTZ MILLISECONDS");
    if (!chime.addNote((*note)[0], (*note)[1])) return false;
  }
  // Reached only when every note was taken, so a bad one leaves no sound file.
  return chime.saveMp3(path);
}

bool AssetGenerator::writeDatabase(const fs::path& path, const Entry& entry) {
  const Words scripts = dropFirst(entry.head, 2);
  if (scripts.empty()) return fail("expected: database PATH SQL_FILE...");
  // The scripts run in the order named, and all_of() stops at the first that fails, so one may
  // build on the tables of those before it.
  return database_.create(path) &&
         std::all_of(scripts.begin(), scripts.end(), [this](const std::string& script) {
           return database_.runScript(sourceFolder_ / script);
         });
}

bool AssetGenerator::writeCopy(const fs::path& path, const Entry& entry) {
  if (entry.head.size() != 3) return fail("expected: copy PATH SOURCE");
  // Read before anything is written, so a missing source does not leave an empty copy.
  const auto bytes = readFile(sourceFolder_ / entry.head[2]);
  return bytes && writeFile(path, *bytes);
}

}  // namespace assets
