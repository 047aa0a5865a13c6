/*
 * Declares stateless groups of static functions over floats and the vector and quaternion types
 * from Types.h. Vec2, Vec3 and Quat build on Mathf for clamping and degree conversion. Angles are
 * in degrees throughout the interface. Blend factors are clamped to 0..1 except in LerpUnclamped.
 * The SmoothDamp functions are the ones that carry state between calls, through a velocity the
 * caller owns.
 */
#pragma once
// The scalar, vector and rotation math the games use, with the usual component-engine conventions.
#include <limits>

#include "platform/core/Types.h"

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.f;
    static constexpr float Rad2Deg = 180.f / PI;
    // Serves as the default maxSpeed of the SmoothDamp functions, where it leaves the speed
    // uncapped.
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    // The smallest positive float, far too small to serve as a comparison tolerance; Approximately
    // uses its own.
    static constexpr float Epsilon = 1.401298e-45f;

    // +1 for zero and positive values, -1 for negative ones.
    static float Sign(float value) { return value >= 0.f ? 1.f : -1.f; }
    static float Abs(float value) { return value < 0 ? -value : value; }
    // min is tested first, so it wins for values below it even if min exceeds max. NaN fails both
    // tests and passes through.
    static float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
    static int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    static float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    // Extrapolates outside 0..1: from 0 to 10 with t 1.5 it gives 15, where Lerp stops at 10.
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float InverseLerp(float a, float b, float value);
    static float MoveTowards(float current, float target, float maxDelta);
    // Call once per step with the same velocity variable, which is read and rewritten each time;
    // start it at zero for a rest start. A negative deltaTime means the current frame's time.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float maxSpeed = Infinity, float deltaTime = -1.f);
    // Wraps t into 0..length, negatives included; a zero length gives 0.
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    // The shortest signed turn from current to target, above -180 and up to 180.
    static float DeltaAngle(float current, float target);
    static float LerpAngle(float a, float b, float t);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    static float Atan2Deg(float y, float x);
    // Rounds to the nearest integer, halves to the even neighbour.
    static float Round(float value);
    // The rounded value must fit an int, since converting an out-of-range float is undefined; this
    // holds for FloorToInt and CeilToInt too.
    static int RoundToInt(float value) { return int(Round(value)); }
    static int FloorToInt(float value);
    static int CeilToInt(float value);
    // Relative comparison, so 0 and 1e-7 count as different.
    static bool Approximately(float a, float b);
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
};

struct Vec2 {
    // Length-one copy; vectors shorter than 1e-5 become zero.
    static Vector2 Normalized(Vector2 v);
    static float Magnitude(Vector2 v);
    // Saves the square root where only lengths are compared; compare it with a squared limit.
    static float SqrMagnitude(Vector2 v) { return v.x * v.x + v.y * v.y; }
    static float Distance(Vector2 a, Vector2 b) { return Magnitude(a - b); }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // Unsigned angle between two directions in degrees, 0..180.
    static float Angle(Vector2 from, Vector2 to);
    // Signed angle in degrees, counter-clockwise positive.
    static float SignedAngle(Vector2 from, Vector2 to);
    // Counter-clockwise for positive degrees: (1, 0) by 90 gives (0, 1).
    static Vector2 Rotate(Vector2 v, float degrees);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float maxSpeed = Mathf::Infinity, float deltaTime = -1.f);
    // A quarter turn counter-clockwise with the length kept: (1, 0) becomes (0, 1).
    static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static Vector2 Reflect(Vector2 direction, Vector2 normal);
    static Vector2 FromAngle(float degrees);
};

struct Vec3 {
    // Uses the same 1e-5 cut-off as Vec2, so a tiny vector gives zero rather than a noisy
    // direction.
    static Vector3 Normalized(Vector3 v);
    static float Magnitude(Vector3 v);
    static float Distance(Vector3 a, Vector3 b) { return Magnitude(a - b); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed = Mathf::Infinity, float deltaTime = -1.f);
};

struct Quat {
    // The constructor takes w first, so this is w 1 with a zero vector part.
    static Quaternion identity() { return Quaternion(1, 0, 0, 0); }
    // Rotation by Euler angles in degrees, applied about z, then x, then y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Euler angles in degrees, each in [0, 360).
    static Vector3 EulerAngles(Quaternion q);
    // The axis may have any length above 1e-5, as it is normalised first.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // Normalised linear blend of two rotations.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    // Turns by at most maxDegrees and stops at the target rotation without passing it.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    static float Angle(Quaternion a, Quaternion b);
    // The shortest rotation taking one direction to the other; the lengths of the inputs don't
    // matter.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Inverse(Quaternion q) { return glm::inverse(q); }
};

}  // namespace engine
