#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/sdl/Image.h"
#include "engine/sdl/Picture.h"

// Large rasterised pictures, kept on disk between runs: drawing a backdrop takes several frames,
// reading it back a fraction of one. A kept image names its picture's files by a fingerprint of
// their bytes, so an edited picture is drawn afresh.
namespace varnock::sdl::KeptPictures {

// Until this is called nothing is kept. Starts the folder afresh when it has grown too large.
void UseFolder(const std::filesystem::path& folder);
// Keeps nothing from now on, as before the first UseFolder. For tests, whose folders go.
void StopKeeping();

// `key` tells apart the sizes at which one picture is drawn.
std::optional<Image> Find(const Picture& picture, const std::string& key, int width, int height);
bool InUse();
// Whether there is one to find, judged by its header alone.
bool Has(const std::filesystem::path& pictureFile, const std::string& key);
void Keep(const Picture& picture, const std::string& key, const Image& image);

}  // namespace varnock::sdl::KeptPictures
