/*
 * Supplies number checks, a median, random numbers and the arithmetic of a thrown object's path.
 * The functions keep no state between calls, but Median reorders the caller's list. The coin
 * spacing builds on the coin count, so the two change together.
 */
#include "foundation/util/Numbers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <random>

#include "engine/Random.h"

namespace varnock {
namespace {

// Compares exact types without conversion, so an empty value or a bool matches none of the lists
// below.
template <class... Types>
bool HoldsOneOf(const std::any& value) {
  return ((value.type() == typeid(Types)) || ...);
}

}  // namespace

bool Util::IsNumber(const std::any& obj) {
  return HoldsOneOf<int, long, long long, float, double>(obj);
}

int Util::Median(std::vector<int>& list) {
  std::sort(list.begin(), list.end());
  // 64 bits keep the sum of two large ints from overflowing. For 1, 2, 3, 4 these are 3 and 2,
  // giving 2; an odd size picks the same element twice.
  const std::int64_t upper = list.at(list.size() / 2);
  const std::int64_t lower = list.at((list.size() - 1) / 2);
  return static_cast<int>((lower + upper) / 2);
}

namespace Orlo::Util {

bool IsNumber(const std::any& obj) {
  return varnock::Util::IsNumber(obj) ||
         HoldsOneOf<signed char, unsigned char, short, unsigned short, unsigned, unsigned long,
                    unsigned long long, long double>(obj);
}

bool IsPrime(int number) {
  // Dividing instead of squaring the divisor cannot overflow. For 49 the loop still reaches 7,
  // since 7 <= 49 / 7.
  for (int divisor = 2; divisor <= number / divisor; ++divisor) {
    if (number % divisor == 0) return false;
  }
  return number >= 2;
}

float GetRandomNumber(float minimum, float maximum) {
  Random::Generator generator;
  return minimum + (maximum - minimum) * std::uniform_real_distribution<float>()(generator);
}

int GetRandomNumber(int minimum, int maximum) { return Random::Range(minimum, maximum); }

float AngleOfProjectile(float Vox, float Voy) { return std::atan(Voy / Vox); }

Vec2 GetTrajectoryCoordinate(float x, float Vox, float Voy, float g) {
  return {x, x * Voy / Vox - g * x * x / (2 * Vox * Vox)};
}

int GetNumCoins(float Vox) {
  if (Vox >= 26) return 13;
  return Vox >= 24 ? 11 : 9;
}

// Divides the throw's full range by the gaps, one fewer than the coins: speeds 20 and 10 with g 10
// give 40 / 8 = 5.
int GetIntervalLength(float Vox, float Voy, float g) {
  const auto intervals = static_cast<float>(GetNumCoins(Vox) - 1);
  const double length = std::floor(2 * Vox * Voy / g / intervals);
  // Zero gravity can give infinity or NaN, and casting either to int is undefined.
  return std::isnan(length) ? 0 : static_cast<int>(std::clamp<double>(length, INT_MIN, INT_MAX));
}

}  // namespace Orlo::Util
}  // namespace varnock
