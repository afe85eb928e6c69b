#pragma once

#include <any>
#include <array>
#include <vector>

#include "engine/Math.h"

namespace varnock {

using Vector3 = std::array<float, 3>;
using Vector4 = std::array<float, 4>;

namespace Util {

// An int, a 64-bit int, a float or a double.
bool IsNumber(const std::any& obj);
// Sorts the list. The mean of two middle elements is truncated; std::out_of_range when empty.
int Median(std::vector<int>& list);
inline Vector3 UpdateVector3(Vector3, float x, float y, float z) { return {x, y, z}; }

}  // namespace Util

namespace Orlo::Util {

using varnock::Util::Median, varnock::Util::UpdateVector3;

// An integer of any width and sign, or a floating-point number.
bool IsNumber(const std::any& obj);
bool IsPrime(int number);
// From `minimum` up to, but not including, `maximum`.
float GetRandomNumber(float minimum, float maximum);
int GetRandomNumber(int minimum, int maximum);
inline Vector4 UpdateVector4(Vector4, float x, float y, float z, float w) { return {x, y, z, w}; }

// A throw at the horizontal speed Vox and the vertical speed Voy, under the gravity g.
float AngleOfProjectile(float Vox, float Voy);  // radians
Vec2 GetTrajectoryCoordinate(float x, float Vox, float Voy, float g);
// The coins laid along the throw, and the distance from each to the next.
int GetNumCoins(float Vox);
int GetIntervalLength(float Vox, float Voy, float g);

}  // namespace Orlo::Util
}  // namespace varnock
