/*
 * Checks the store that saves drawn pictures on disk, so that they need not be drawn again. Each
 * test writes a small SVG into a temporary folder, draws it with Rasterise, hands the image to
 * Keep and asks Find for it. Find must answer only for the same picture file, name and size, and
 * only from an undamaged copy.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/sdl/KeptPictures.h"
#include "support/TempFolder.h"

namespace varnock::sdl {
namespace {

namespace fs = std::filesystem;

// The stream is a temporary that closes at the end of the statement, so the file is complete when
// the function returns.
void WriteSpot(const fs::path& file, const char* colour) {
  std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="80">)"
                      << R"(<circle cx="50" cy="40" r="30" fill=")" << colour << R"("/></svg>)";
}

TEST(KeptPictures, GiveBackWhatWasKeptUntilThePictureOrTheFileChanges) {
  const test::TempFolder folder;
  const Picture picture{folder.Path() / "Spot.svg", {100, 80}};
  WriteSpot(picture.file, "#c02030");
  KeptPictures::UseFolder(folder.Path() / "kept");
  Image drawn = Rasterise(picture, 100, 80);
  // Runs before Keep, because the inked and opaque parts are compared with the kept copy along
  // with the pixels.
  Survey(drawn);

  EXPECT_FALSE(KeptPictures::Find(picture, "spot", 100, 80));
  KeptPictures::Keep(picture, "spot", drawn);
  const std::optional<Image> kept = KeptPictures::Find(picture, "spot", 100, 80);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->pixels, drawn.pixels);
  EXPECT_EQ(kept->inked, drawn.inked);
  EXPECT_EQ(kept->opaque, drawn.opaque);
  // One pixel more in height is another image, and so is another name for the same file.
  EXPECT_FALSE(KeptPictures::Find(picture, "spot", 100, 81));
  EXPECT_FALSE(KeptPictures::Find(picture, "other", 100, 80));

  // The two colours are equally long, so the size of the file does not give the change away.
  WriteSpot(picture.file, "#2030c0");
  EXPECT_FALSE(KeptPictures::Find(picture, "spot", 100, 80));

  KeptPictures::Keep(picture, "spot", drawn);
  // Takes whichever entry the folder lists first, so the check counts on no other file being
  // there. With one byte cut off, the copy must be refused and not returned in part.
  const fs::path file = fs::directory_iterator(folder.Path() / "kept")->path();
  fs::resize_file(file, fs::file_size(file) - 1);
  EXPECT_FALSE(KeptPictures::Find(picture, "spot", 100, 80));
}

TEST(KeptPictures, KeepNothingSmallOrWithoutAFolder) {
  const test::TempFolder folder;
  const Picture picture{folder.Path() / "Spot.svg", {100, 80}};
  WriteSpot(picture.file, "#c02030");
  const Image drawn = Rasterise(picture, 100, 80), small = Rasterise(picture, 20, 16);

  // Called before this test names a folder, Keep has to do nothing and not fail.
  KeptPictures::Keep(picture, "spot", drawn);
  EXPECT_FALSE(KeptPictures::Find(picture, "spot", 100, 80));
  KeptPictures::UseFolder(folder.Path() / "kept");
  // Now a folder is set, so the miss is due to the size alone: 20 by 16 is too small to be kept.
  KeptPictures::Keep(picture, "small", small);
  EXPECT_FALSE(KeptPictures::Find(picture, "small", 20, 16));
}

}  // namespace
}  // namespace varnock::sdl
