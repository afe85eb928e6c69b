/*
 * Keeps an index of the SVG pictures below the asset folder and answers questions about them by
 * name. The index is built once, on first use, and takes no new names afterwards; size, detail and
 * border are filled in when FindPicture first meets a picture. Has and NamesStartingWith look at
 * names alone, so they can report a picture whose header later makes FindPicture throw.
 */
#include "engine/Atlas.h"

#include <map>
#include <mutex>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/sdl/KeptPictures.h"
#include "engine/sdl/Picture.h"
#include "platform/Folders.h"

namespace varnock {
namespace {

namespace fs = std::filesystem;

// A picture has no size until its file has been read, on first use.
using Index = std::map<std::string, sdl::Picture, std::less<>>;

Index ListPictures() {
  Index index;
  std::error_code noFolder;
  for (const auto& entry :
       fs::recursive_directory_iterator(platform::AssetFolder() / "pictures", noFolder)) {
    // Subfolders are not part of the name, so two files with the same stem share one entry and the
    // one walked last wins.
    if (entry.path().extension() == ".svg") index[entry.path().stem()].file = entry.path();
  }
  return index;
}

Index& Pictures() {
  static Index index = ListPictures();
  return index;
}

void ReadHeader(sdl::Picture& picture) {
  pugi::xml_document document;
  const bool parsed = document.load_file(picture.file.c_str());
  const pugi::xml_node root = document.child("svg");
  const Vec2 size(root.attribute("width").as_float(), root.attribute("height").as_float());
  // Put as a negated test so that a NaN size fails too. Nothing has been stored by then, so a bad
  // picture throws again on each lookup.
  if (!parsed || !(size.x > 0 && size.y > 0)) {
    throw std::runtime_error(picture.file.string() + " is not an SVG picture with a size");
  }
  picture.size = size;
  picture.detail = root.attribute("data-detail").as_float(1);
  sdl::Border& border = picture.border;
  std::istringstream(root.attribute("data-border").value()) >> border.left >> border.top >>
      border.right >> border.bottom;
}

}  // namespace

const sdl::Picture* sdl::FindPicture(std::string_view name) {
  // Pictures are drawn on several threads, and each reads its size on first use.
  static std::mutex reading;
  const std::lock_guard lock(reading);
  const auto found = Pictures().find(name);
  if (found == Pictures().end()) return nullptr;
  // A zero size marks a header not yet read. Once it is set the entry no longer changes, so the
  // pointer can be used after the lock is released.
  if (found->second.size == Vec2()) ReadHeader(found->second);
  return &found->second;
}

bool Atlas::Has(std::string_view name) { return Pictures().contains(name); }

std::optional<Vec2> Atlas::NaturalSize(std::string_view name) {
  const sdl::Picture* picture = sdl::FindPicture(name);
  return picture ? std::optional(picture->size) : std::nullopt;
}

std::vector<std::string> Atlas::NamesStartingWith(std::string_view prefix) {
  std::vector<std::string> names;
  // The map is sorted, so the matching names stand side by side from the lower bound on; an empty
  // prefix gives them all.
  for (auto entry = Pictures().lower_bound(prefix);
       entry != Pictures().end() && entry->first.starts_with(prefix); ++entry) {
    names.push_back(entry->first);
  }
  return names;
}

BitmapPtr Atlas::Rasterise(std::string_view name, int width, int height) {
  const sdl::Picture* picture = sdl::FindPicture(name);
  if (!picture) return nullptr;
  const Vec2 size(width, height);
  return std::make_shared<Bitmap>(
      ToBitmap(sdl::Rasterise(*picture, sdl::SideOf(size.x), sdl::SideOf(size.y))));
}

void Atlas::KeepRasterisedIn(const std::filesystem::path& folder) {
  sdl::KeptPictures::UseFolder(folder);
}

}  // namespace varnock
