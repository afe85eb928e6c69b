/*
 * Stores finished images as raw files, each a header followed by its pixels, and reads them back.
 * A file's name comes from the hashed key, and its header holds a fingerprint of the picture and
 * the pictures it links to, worked out anew at each lookup. UseFolder has to come first, since
 * without a folder Find, Has and Keep do nothing. Exceptions in those three end as "not kept", and
 * the caller draws the picture itself.
 */
#include "engine/sdl/KeptPictures.h"

#include <fmt/core.h>

#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/Files.h"

namespace varnock::sdl::KeptPictures {
namespace {

namespace fs = std::filesystem;

// Smaller pictures draw faster than they could be read.
constexpr int kLeastPixels = 64 * 64;
// 96 MiB, room for about twelve images of 1920 by 1080 at 4 bytes a pixel. Checked in UseFolder
// alone, so the folder may outgrow it during a run.
constexpr std::uintmax_t kLargestFolder = std::uintmax_t{96} << 20;
// Matches the depth to which Picture.cpp draws links; a smaller number here would miss edits to
// the deepest pictures.
constexpr int kDeepestNesting = 8;
// Raise this when the header, the pixels or the way of drawing changes: the fingerprint covers the
// picture files, not the code.
constexpr std::uint32_t kFormat = 1;
constexpr char kMagic[4] = {'V', 'N', 'K', 'P'};

// Written and read as it lies in memory, so the order and types of its fields are the file's
// layout.
struct Header {
  char magic[4];
  std::uint32_t format;
  std::uint64_t fingerprint;
  std::int32_t width, height;
  std::int32_t inked[4];
  std::uint32_t opaque;
};

// Empty means that nothing is kept. No lock guards it, so change it only while no other thread is
// in these functions.
std::optional<fs::path> folder;

// FNV-1a. Passing an earlier result as `hash` carries on from it: "b" after "a" gives the hash of
// "ab". The cast stops a negative char from setting the upper bits.
std::uint64_t Hashed(std::string_view bytes, std::uint64_t hash = 14695981039346656037ULL) {
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
  return hash;
}

// Of the picture's file and of every picture it draws inside itself.
std::uint64_t Fingerprint(const fs::path& file, int depth = 0) {
  const std::optional<std::string> markup = platform::ReadFile(file);
  if (!markup) throw std::runtime_error("cannot read " + file.string());
  std::uint64_t hash = Hashed(*markup, Hashed(file.filename().string()));
  if (depth == kDeepestNesting) return hash;
  constexpr std::string_view kLink = "href=\"";
  // Links to anything but a picture add nothing here; their text is already in the hash of the
  // markup.
  for (std::size_t at = markup->find(kLink); at != std::string::npos;
       at = markup->find(kLink, at + 1)) {
    const std::size_t begin = at + kLink.size(), end = markup->find('"', begin);
    if (end == std::string::npos) break;
    const fs::path link = markup->substr(begin, end - begin);
    if (const Picture* nested = FindPicture(link.stem().string())) {
      hash = Hashed(fmt::format("{:x}", Fingerprint(nested->file, depth + 1)), hash);
    }
  }
  return hash;
}

// Needs a folder; callers check for one first.
fs::path FileFor(const std::string& key) {
  return *folder / fmt::format("{:016x}.px", Hashed(key));
}

// A header of this format, for the picture as its files are now; none for anything else.
std::optional<Header> ReadHeader(std::ifstream& kept, const fs::path& pictureFile) {
  Header header{};
  if (!kept.read(reinterpret_cast<char*>(&header), sizeof header) ||
      std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.format != kFormat ||
      header.fingerprint != Fingerprint(pictureFile)) {
    return std::nullopt;
  }
  return header;
}

// 128 by 32 is exactly 4096 pixels and is kept, 64 by 63 is not. The product is taken in long
// long, where it cannot overflow.
bool IsWorthKeeping(int width, int height) {
  return folder && static_cast<long long>(width) * height >= kLeastPixels;
}

}  // namespace

void UseFolder(const fs::path& where) {
  std::error_code error;
  std::uintmax_t size = 0;
  // With an error code, a folder that does not exist yet yields no entries instead of throwing,
  // and the size stays 0.
  for (const auto& entry : fs::directory_iterator(where, error)) {
    if (entry.is_regular_file(error)) size += entry.file_size(error);
  }
  if (size > kLargestFolder) fs::remove_all(where, error);
  folder = where;
}

std::optional<Image> Find(const Picture& picture, const std::string& key, int width, int height) {
  if (!IsWorthKeeping(width, height)) return std::nullopt;
  try {
    // Read straight into the image: a backdrop is megabytes, and every copy of it shows.
    std::ifstream kept(FileFor(key), std::ios::binary);
    const std::optional<Header> header = ReadHeader(kept, picture.file);
    // Checked before the image is allocated, so a file of another size costs no memory.
    if (!header || header->width != width || header->height != height) return std::nullopt;
    Image image(width, height);
    const auto bytes = static_cast<std::streamsize>(image.pixels.size() * sizeof(Pixel));
    // Too few bytes fail the read and extra ones fail the peek, so the length has to match
    // exactly.
    if (!kept.read(reinterpret_cast<char*>(image.pixels.data()), bytes) ||
        kept.peek() != std::ifstream::traits_type::eof()) {
      return std::nullopt;
    }
    image.opaque = header->opaque != 0;
    image.inked = Intersection(
        {header->inked[0], header->inked[1], header->inked[2], header->inked[3]}, image.Bounds());
    return image;
  } catch (const std::exception&) {
    return std::nullopt;  // Drawn afresh, as if it had never been kept.
  }
}

void StopKeeping() { folder.reset(); }

bool InUse() { return folder.has_value(); }

bool Has(const fs::path& pictureFile, const std::string& key) {
  if (!folder) return false;
  try {
    std::ifstream kept(FileFor(key), std::ios::binary);
    return ReadHeader(kept, pictureFile).has_value();
  } catch (const std::exception&) {
    return false;
  }
}

// `opaque` and `inked` are stored as they stand, so Survey must have run on the image.
void Keep(const Picture& picture, const std::string& key, const Image& image) {
  if (!IsWorthKeeping(image.width, image.height)) return;
  try {
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.format = kFormat;
    header.fingerprint = Fingerprint(picture.file);
    header.width = image.width;
    header.height = image.height;
    const Box& inked = image.inked;
    header.inked[0] = inked.left;
    header.inked[1] = inked.top;
    header.inked[2] = inked.right;
    header.inked[3] = inked.bottom;
    header.opaque = image.opaque;
    std::string content(reinterpret_cast<const char*>(&header), sizeof header);
    content.append(reinterpret_cast<const char*>(image.pixels.data()),
                   image.pixels.size() * sizeof(Pixel));
    platform::WriteFileAtomically(FileFor(key), content);
  } catch (const std::exception&) {
    // A full disk only means that it is drawn again next time.
  }
}

}  // namespace varnock::sdl::KeptPictures
