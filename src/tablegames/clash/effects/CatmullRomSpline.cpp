/*
 * Samples the curve between neighbouring points and joins the samples with straight lines,
 * wrapping indices so that a loop closes.
 */
#include "tablegames/clash/effects/CatmullRomSpline.h"

namespace varnock {
namespace {

constexpr int kLinesPerSegment = 5;

}  // namespace

std::vector<CatmullRomSpline::Line> CatmullRomSpline::Lines() const {
  const int count = static_cast<int>(controlPointsList.size());
  std::vector<Line> lines;
  for (int pos = 0; pos < count; ++pos) {
    // An open path of five points draws from 1 to 2 and from 2 to 3.
    if (isLooping || (pos > 0 && pos < count - 2)) DisplayCatmullRomSpline(pos, lines);
  }
  return lines;
}

void CatmullRomSpline::DisplayCatmullRomSpline(int pos, std::vector<Line>& lines) const {
  const auto point = [&](int step) {
    return controlPointsList.at(ClampListPos(pos + step))->WorldPosition();
  };
  Vec2 from = point(0);
  for (int line = 1; line <= kLinesPerSegment; ++line) {
    const float t = static_cast<float>(line) / kLinesPerSegment;
    const Vec2 to = CatmullRom(t, point(-1), point(0), point(1), point(2));
    // The exchange starts the next line where this one ends.
    lines.push_back({std::exchange(from, to), to});
  }
}

int CatmullRomSpline::ClampListPos(int pos) const {
  const int count = static_cast<int>(controlPointsList.size());
  // Adding the count first keeps -1 from giving a negative remainder: with five points it becomes
  // 4.
  return (pos + count) % count;
}

}  // namespace varnock
