/*
 * Draws all its numbers from one shared 64-bit Mersenne Twister, so every call, shuffles included,
 * advances the same sequence.
 */
#include "engine/Random.h"

#include <random>

#include "engine/Math.h"

namespace varnock::Random {
namespace {

std::mt19937_64& Source() {
  static std::mt19937_64 source = [] {
    std::random_device os;
    std::seed_seq seed{os(), os(), os(), os(), os(), os(), os(), os()};
    return std::mt19937_64(seed);
  }();
  return source;
}

}  // namespace

void Seed(std::uint64_t seed) { Source().seed(seed); }

int Range(int min, int max) {
  // The distribution includes both its ends, hence `max - 1`: Range(0, 3) gives 0, 1 or 2.
  return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Source());
}

float Between(float min, float max) {
  // A float holds every whole number up to 2^24 exactly, so the fraction can be exactly 0 and
  // exactly 1.
  constexpr int kSteps = 1 << 24;
  return Lerp(min, max, static_cast<float>(Range(0, kSteps + 1)) / kSteps);
}

Generator::result_type Generator::operator()() const { return Source()(); }

}  // namespace varnock::Random
