/*
 * Renders draw lists into bitmaps without a window and checks the pixels, then checks the parts
 * that make this fast against the plain result. A Stamper turns draw items into stamps, reusing
 * images where it can; a Canvas paints stamps and repaints what changed; Workers share out tasks;
 * ImageCache keeps images between frames. RenderFrame and a single pass of Paint serve as the
 * reference that the quicker ways must match pixel for pixel.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <random>
#include <stdexcept>

#include "engine/Atlas.h"
#include "engine/Window.h"
#include "engine/sdl/Canvas.h"
#include "engine/sdl/Stamper.h"
#include "engine/sdl/Workers.h"

namespace varnock::sdl {
namespace {

using Quality = Stamper::Quality;

// Painted first, it makes the red of a pixel show how much of a white picture covers it.
const DrawItem kBlackScreen{SolidDraw{}, kEverywhere, {}, kBlack};
const Rect kSquare = Rect::Around({}, {200, 200});

// Reads the pixel that holds a point given in stage units. The point has to lie within the frame:
// at() checks only the combined index, so an x past the right edge would read from the next row.
Bitmap::Pixel PixelAt(const Bitmap& frame, Vec2 units) {
  const Vec2 at = Viewport{frame.width, frame.height}.ToPixels(units);
  return frame.pixels.at(static_cast<int>(at.y) * frame.width + static_cast<int>(at.x));
}

TEST(Atlas, EveryPictureDrawsSomething) {
  const auto names = Atlas::NamesStartingWith("");
  // Without names the loop would check nothing and the test would still pass.
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    const auto pixels = Atlas::Rasterise(name, 40, 40)->pixels;
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](auto p) { return p.a > 0; })) << name;
  }
  EXPECT_FALSE(Atlas::Rasterise("NoSuchPicture", 40, 40));
}

TEST(Drawing, FillsAndFlipsShowTheRightQuarters) {
  // Each string tells which quarters are lit. A radial fill runs clockwise from the top, so 0.25
  // lights the top right; with the last flag it runs the other way, and 0.75 leaves out just that
  // quarter. Flips and a negative scale act on the filled picture, so they move the lit quarter as
  // well.
  const struct {
    PictureDraw picture;
    Vec2 scale;
    const char* lit;  // clockwise from the top right
  } cases[] = {{{"Disc", false, false, Fill::Radial, 0.25f}, {1, 1}, "1000"},
               {{"Disc", false, false, Fill::Radial, 0.75f, true}, {1, 1}, "0111"},
               {{"Disc", false, false, Fill::Horizontal, 0.5f}, {1, 1}, "0011"},
               {{"Disc", false, false, Fill::Vertical, 0.5f}, {1, 1}, "0110"},
               {{"Disc", false, false, Fill::Radial, 0}, {1, 1}, "0000"},
               {{"Disc", true, false, Fill::Radial, 0.25f}, {1, 1}, "0001"},
               {{"Disc", false, false, Fill::Radial, 0.25f}, {1, -1}, "0100"}};
  for (const auto& c : cases) {
    const Bitmap frame = RenderFrame({kBlackScreen, {c.picture, kSquare, {{}, c.scale}}}, {});
    std::string lit;
    // The points lie well inside the disc, 57 from its centre, and in the order of the digits.
    for (const Vec2 at : {Vec2(40, 40), Vec2(40, -40), Vec2(-40, -40), Vec2(-40, 40)}) {
      lit += PixelAt(frame, at).r > 128 ? '1' : '0';
    }
    EXPECT_EQ(lit, c.lit);
  }
}

TEST(Drawing, AStretchedPictureWithABorderKeepsItsCorners) {
  const Rect wide = Rect::Around({}, {600, 100});
  const Bitmap frame = RenderFrame({kBlackScreen, {PictureDraw{"RoundedRect"}, wide}}, {});
  // Takes offsets from the top left corner, with y pointing up, so points inside have a negative
  // y.
  const auto lit = [&](Vec2 from) { return PixelAt(frame, wide.At({0, 1}) + from).r > 128; };
  // The rounding leaves (2, -2) dark but is over before 20 units along either edge. Corners
  // stretched along with the 600 by 100 shape would curve on further along the top.
  EXPECT_FALSE(lit({2, -2}));
  EXPECT_TRUE(lit({20, -2}));
  EXPECT_TRUE(lit({2, -20}));
  EXPECT_TRUE(lit({300, -50}));
}

TEST(Drawing, TintsClipsAndKeepsOutOfTheMargins) {
  // The clip keeps only the right half of the disc. Red at half alpha over white leaves green at
  // 127, while (-40, 0) stays white.
  const Bitmap frame = RenderFrame(
      {{SolidDraw{}, kEverywhere},
       {PictureDraw{"Disc"}, kSquare, {}, kRed.WithAlpha(0.5f), {{0, -500}, {500, 500}}}},
      {900, 640});
  EXPECT_EQ(PixelAt(frame, {40, 0}).r, 255);
  EXPECT_NEAR(PixelAt(frame, {40, 0}).g, 127, 1);
  EXPECT_EQ(PixelAt(frame, {-40, 0}).g, 255);
  // In 900 by 640 pixels the stage of 720 by 1280 units is drawn at half size, 360 pixels wide. It
  // ends at x = 360, so 359 is still white and 361 already lies in the dark margin, which even an
  // item drawn everywhere must not reach.
  EXPECT_EQ(PixelAt(frame, {359, 0}).g, 255);
  EXPECT_LT(PixelAt(frame, {361, 0}).g, 40);
}

TEST(Drawing, TurnedEdgesAreSmoothAndHaveNoDarkFringe) {
  const DrawItem turned{PictureDraw{"RoundedRect"}, kSquare, {.angle = 10}};
  const auto onWhite = RenderFrame({{SolidDraw{}, kEverywhere}, turned}, {}).pixels;
  // A white picture on white must vanish. If the edge pixels were mixed with the black of
  // transparent ones, a darker outline would show up here.
  EXPECT_TRUE(std::all_of(onWhite.begin(), onWhite.end(), [](auto p) { return p.r >= 254; }));
  const auto onBlack = RenderFrame({kBlackScreen, turned}, {}).pixels;
  // Counts the pixels that are neither black nor full, which are the softened ones along the
  // edges.
  EXPECT_GT(std::count_if(onBlack.begin(), onBlack.end(), [](auto p) { return p.r % 255 != 0; }),
            400);
}

TEST(Drawing, SurvivesAbsurdPoses) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  // Covers a position and an angle that are not numbers, a width scaled to nothing or nearly so,
  // an enormous scale and a place far off the stage. Each goes through pictures, texts and solids,
  // and a frame of the right width must still come back.
  const Pose poses[] = {{{kNan, 0}},       {{}, {0, 1}}, {{}, {1e-9, 1}, 30},
                        {{}, {1e9, 1e-3}}, {{1e30, 0}},  {{}, {1, 1}, kNan}};
  for (const Pose& pose : poses) {
    const Bitmap frame = RenderFrame({{PictureDraw{"ButtonGold"}, kSquare, pose},
                                      {TextDraw{"Hi"}, kSquare, pose},
                                      {SolidDraw{}, kSquare, pose}},
                                     {90, 160});
    EXPECT_EQ(frame.width, 90);
  }
}

TEST(Canvas, RepaintingOnlyTheChangesGivesTheSameFrame) {
  const Viewport viewport{225, 400};
  // The fixed seed gives the same moves on each run, so a failing step can be repeated.
  std::mt19937 chance(1);
  const auto upTo = [&](std::size_t count) { return static_cast<int>(chance() % count); };
  DrawList list{{PictureDraw{"Backdrop"}, viewport.Area()}};
  for (int i = 0; i < 3; ++i) {
    list.push_back({PictureDraw{"CARD_BASE"}, kSquare});
    list.push_back({TextDraw{"Your turn"}, kSquare});
    list.push_back({SolidDraw{}, kSquare, {}, kRed.WithAlpha(1.f / (i + 1))});
  }
  // Both live through all the steps, since what they carry over from one frame to the next is what
  // is being tested.
  Stamper stamper;
  Canvas canvas;
  const auto update = [&] {
    return canvas.Update(stamper.Prepare(list, viewport, Quality::Final), 225, 400);
  };
  for (int step = 0; step < 60; ++step) {
    // Index 0 is left out, so the backdrop stays behind the rest. Every third step also swaps the
    // item to the front, because a change of order alone must be repainted too.
    DrawItem& item = list.at(1 + upTo(list.size() - 1));
    item.pose = {{upTo(800) - 400, upTo(800) - 400}, {1, 1}, upTo(3) * 20.f};
    if (step % 3 == 0) std::swap(item, list.back());
    update();
    ASSERT_TRUE(ToBitmap(canvas.Pixels()).pixels == RenderFrame(list, viewport).pixels) << step;
  }
  // An unchanged list leaves nothing to repaint, so no areas are returned.
  EXPECT_TRUE(update().empty());
}

TEST(Canvas, AFrameSharedOutInBandsIsTheFrameOfOnePass) {
  const Viewport viewport{720, 1280};
  DrawList list{{PictureDraw{"Backdrop"}, viewport.Area()}};
  for (int i = 0; i < 12; ++i) {
    // The items step down the whole height, turned and partly see-through, so they cross the seams
    // between bands and overlap in ways where the order of painting shows.
    const Vec2 at(i * 45.f - 270, i * 90.f - 540);
    list.push_back({PictureDraw{"CARD_BASE"}, kSquare, {at, {1.5f, 1.5f}, i * 17.f}});
    list.push_back({TextDraw{"Your turn"}, kSquare, {at}});
    list.push_back({SolidDraw{}, kSquare, {at, {3, 0.5f}, i * 7.f}, kRed.WithAlpha(0.4f)});
  }
  Stamper stamper;
  // Both ways paint these same stamps, so a difference can only come from the painting.
  const std::vector<Stamp> stamps = stamper.Prepare(list, viewport, Quality::Final);
  Image onePass(viewport.width, viewport.height);
  for (const Stamp& stamp : stamps) Paint(onePass, stamp, onePass.Bounds());
  Canvas canvas;
  canvas.Update(stamps, viewport.width, viewport.height);
  EXPECT_TRUE(canvas.Pixels().pixels == onePass.pixels);
}

TEST(Workers, RunEachTaskOnceAndPassOnTheFirstError) {
  Workers workers(3);
  // The counts are atomic because tasks may run on several threads at once. They can be read right
  // after ForEach, which returns only when the tasks are done.
  std::vector<std::atomic<int>> runs(1000);
  workers.ForEach(runs.size(), [&](std::size_t index) { ++runs[index]; });
  EXPECT_TRUE(std::all_of(runs.begin(), runs.end(), [](const auto& count) { return count == 1; }));

  std::atomic<int> done = 0;
  const auto failing = [&](std::size_t index) {
    // Counted before the throw, so the failing task is among the 20 as well.
    ++done;
    if (index == 7) throw std::runtime_error("bad picture");
  };
  EXPECT_THROW(workers.ForEach(20, failing), std::runtime_error);
  EXPECT_EQ(done, 20);  // the others still ran, and the workers can go on
  workers.ForEach(runs.size(), [&](std::size_t index) { ++runs[index]; });
  EXPECT_EQ(runs.back(), 2);
}

// A window keeps its last frame up while the new one's large pictures are drawn aside.
TEST(Stamper, HoldsAFrameUntilItsLargePicturesAreDrawn) {
  if (!PictureJobs::HasHelpers()) GTEST_SKIP() << "a single core draws every picture at once";
  const Viewport viewport{720, 1280};
  const DrawList list{{PictureDraw{"Backdrop"}, viewport.Area()}, {TextDraw{"Your turn"}, kSquare}};
  // Declared before the stamper and so destroyed after it, as its callbacks hold references to
  // them. The mutex guards both flags.
  std::mutex mutex;
  std::condition_variable changed;
  bool mayDraw = false, ready = false;
  // The bound only keeps a stamper that waits where it should not from hanging the test.
  constexpr auto kStuck = std::chrono::seconds(30);
  // However quickly a helper would draw it, the picture is drawn only once the frame was held.
  Stamper stamper([&](const Picture& picture, Vec2 size, int width, int height) {
    std::unique_lock lock(mutex);
    // The predicate is checked before waiting, so a permission given before the helper gets here
    // is not lost.
    if (!changed.wait_for(lock, kStuck, [&] { return mayDraw; })) {
      ADD_FAILURE() << "the frame waited for its picture";
    }
    // Drawing goes on without the lock, so the test and the other callback are not held up by it.
    lock.unlock();
    return RasteriseOver(picture, size, width, height);
  });
  // Set before the first frame is held, so that the message cannot be missed.
  stamper.WhenHeldFrameReady([&] {
    const std::lock_guard lock(mutex);
    ready = true;
    changed.notify_all();
  });
  // Texts alone are drawn at once.
  EXPECT_TRUE(stamper.PrepareOrHold({list.back()}, viewport, Quality::Final));

  // The backdrop is not drawn yet, so there are no stamps to show.
  EXPECT_FALSE(stamper.PrepareOrHold(list, viewport, Quality::Final));
  // The lock is held from giving permission until the wait, which releases it while sleeping. That
  // lets the helper see mayDraw and the callback set ready.
  std::unique_lock lock(mutex);
  mayDraw = true;
  changed.notify_all();
  ASSERT_TRUE(changed.wait_for(lock, kStuck, [&] { return ready; })) << "not told it was drawn";
  lock.unlock();
  // Asking again with the same list now yields the stamps, made with the picture drawn in the
  // meantime.
  const std::optional<std::vector<Stamp>> stamps =
      stamper.PrepareOrHold(list, viewport, Quality::Final);
  ASSERT_TRUE(stamps);
  Canvas canvas;
  canvas.Update(*stamps, viewport.width, viewport.height);
  EXPECT_TRUE(ToBitmap(canvas.Pixels()).pixels == RenderFrame(list, viewport).pixels);
}

TEST(Stamper, ReusesOneImageWhileScalingAndSharpensAtRest) {
  Stamper stamper;
  const auto stampAt = [&](float scale) {
    const DrawItem disc{PictureDraw{"Disc"}, kSquare, {{0.3, 0.3}, {scale, scale}}};
    return stamper.Prepare({disc}, {}, Quality::AllowDrafts).back();
  };
  const ImagePtr draft = stampAt(0.8f).image;
  // The scale differs on each frame, so the first image is reused by pointer and only stretched.
  for (const float scale : {0.9f, 1.1f, 1.2f}) EXPECT_EQ(stampAt(scale).image, draft);
  EXPECT_TRUE(stamper.HasDrafts());

  // The same scale twice running counts as rest: the disc is drawn anew at 200 * 1.2 = 240 pixels
  // and set on whole pixels, although its position of 0.3 is not.
  const Stamp resting = stampAt(1.2f);
  EXPECT_EQ(resting.image->width, 240);
  EXPECT_TRUE(resting.placement.IsAligned());
  EXPECT_FALSE(stamper.HasDrafts());
}

TEST(Stamper, StretchesAPictureWhileItsSizeChangesAndDrawsItAnewAtRest) {
  Stamper stamper;
  const auto stampOver = [&](float width, Quality quality = Quality::AllowDrafts) {
    const DrawItem panel{PictureDraw{"RoundedRect"}, Rect::Around({}, {width, 100})};
    return stamper.Prepare({panel}, {}, quality).back();
  };
  const ImagePtr first = stampOver(200).image;
  for (const float width : {220.f, 240.f, 260.f}) EXPECT_EQ(stampOver(width).image, first);
  EXPECT_TRUE(stamper.HasDrafts());
  // Final quality does not wait for rest but draws the panel at its true width at once.
  const ImagePtr sharp = stampOver(260, Quality::Final).image;
  EXPECT_EQ(sharp->width, 260);

  // A new width first stretches the sharp image; asked for a second time, it is at rest and drawn
  // 300 wide.
  EXPECT_EQ(stampOver(300).image, sharp);
  EXPECT_EQ(stampOver(300).image->width, 300);
  EXPECT_FALSE(stamper.HasDrafts());
}

TEST(ImageCache, DropsTheLongestUnusedButNothingOnTheScreen) {
  constexpr std::size_t kRoomForTwo = 100'000;
  ImageCache cache;
  std::string made;
  // Each string is a frame and each letter an image used in it. Making c drops b, the longest
  // unused, so b must be made again, which in turn drops c. In xyz three images exceed the room,
  // yet all are on the screen, so the second xyz makes none. That gives abcbxyz.
  for (const std::string frame : {"a", "b", "a", "c", "a", "b", "xyz", "xyz"}) {
    for (const char key : frame) {
      cache.Get({key}, [&] {
        made += key;
        return ImageCache::Entry{std::make_shared<Image>(100, 100)};
      });
    }
    cache.EndFrame(kRoomForTwo);
  }
  EXPECT_EQ(made, "abcbxyz");
}

}  // namespace
}  // namespace varnock::sdl
