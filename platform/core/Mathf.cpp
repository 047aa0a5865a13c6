/*
 * Implements the scalar, vector and rotation helpers as functions that work on their arguments
 * alone, except that the SmoothDamp family reads Time::deltaTime() when given a negative
 * deltaTime. The angle functions build on Repeat and DeltaAngle, and the vector versions mirror
 * the scalar ones. Angles cross the interface in degrees and become radians just around the
 * trigonometric calls. EulerAngles undoes Euler, so the two must keep the same axis order.
 */
#include "platform/core/Mathf.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"

namespace engine {

// Clamping first keeps the cast from wrapping; lround sends halves away from zero, so 0.5 gives
// 127.5 and then 128.
uint8_t Color::rByte() const { return uint8_t(std::lround(Mathf::Clamp01(r) * 255)); }
uint8_t Color::gByte() const { return uint8_t(std::lround(Mathf::Clamp01(g) * 255)); }
uint8_t Color::bByte() const { return uint8_t(std::lround(Mathf::Clamp01(b) * 255)); }
uint8_t Color::aByte() const { return uint8_t(std::lround(Mathf::Clamp01(a) * 255)); }

Color Color::Lerp(const Color& from, const Color& to, float t) {
    t = Mathf::Clamp01(t);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

float Mathf::InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero. A reversed range works: from 10 to 0, value 2.5 gives -7.5
    // / -10 = 0.75.
    if (a == b) return 0.f;
    return Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target when it is within one step prevents overshoot. A negative maxDelta
    // moves away from the target instead.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    if (deltaTime < 0) deltaTime = Time::deltaTime();
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    // A rational approximation of e^-x: smoothTime 0.5 and deltaTime 0.25 give omega 4, x 1 and
    // exp 1 / 2.715, about 0.368.
    const float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Both sides agree when the output has passed the real target, so it snaps there and the
    // velocity drops to zero. The deltaTime test avoids 0 / 0.
    if ((originalTo - current > 0.f) == (output > originalTo)) {
        output = originalTo;
        velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0.f;
    }
    return output;
}

float Mathf::Repeat(float t, float length) {
    if (length == 0) return 0;
    // floor rounds down, so negatives wrap upward: -30 with length 360 gives -30 + 360 = 330. The
    // clamp catches rounding just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.f, length);
}

float Mathf::PingPong(float t, float length) {
    // One period is there and back, hence twice the length: t 5 with length 3 stays 5, then 3 - |5
    // - 3| = 1.
    t = Repeat(t, length * 2.f);
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    // Exactly half a turn stays +180.
    float delta = Repeat(target - current, 360.f);
    if (delta > 180.f) delta -= 360.f;
    return delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Within reach the target comes back exactly as passed; otherwise the result continues from
    // current and may leave 0..360, as 350 towards 10 by 15 gives 365.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::Atan2Deg(float y, float x) { return std::atan2(y, x) * Rad2Deg; }

float Mathf::Round(float value) { return std::nearbyint(value); }
int Mathf::FloorToInt(float value) { return int(std::floor(value)); }
int Mathf::CeilToInt(float value) { return int(std::ceil(value)); }

bool Mathf::Approximately(float a, float b) {
    // The tolerance scales with the larger magnitude; the tiny second term takes over only next to
    // zero, where a relative tolerance would vanish.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1754944e-38f * 8);
}

Vector2 Vec2::Normalized(Vector2 v) {
    const float length = Magnitude(v);
    return length > 1e-5f ? v / length : Vector2(0, 0);
}

float Vec2::Magnitude(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

float Vec2::Angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    // A zero-length vector has no direction, so the angle is 0 rather than a division by zero.
    if (denominator < 1e-15f) return 0.f;
    // Rounding can push the cosine slightly past 1, where acos returns NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.f, 1.f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vec2::SignedAngle(Vector2 from, Vector2 to) {
    // The sign of the 2D cross product tells the side; zero counts as positive, so opposite
    // vectors give +180.
    const float sign = from.x * to.y - from.y * to.x >= 0 ? 1.f : -1.f;
    return Angle(from, to) * sign;
}

Vector2 Vec2::Rotate(Vector2 v, float degrees) {
    const float radians = degrees * Mathf::Deg2Rad;
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vector2 Vec2::ClampMagnitude(Vector2 v, float maxLength) {
    const float sqr = SqrMagnitude(v);
    // The root is taken only when shortening is needed. An infinite maxLength never passes the
    // test, which SmoothDamp's default maxSpeed relies on.
    if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
    return v;
}

Vector2 Vec2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float distance = Magnitude(delta);
    // The zero test matters for a negative maxDistanceDelta, which would otherwise reach a
    // division by zero.
    if (distance <= maxDistanceDelta || distance == 0.f) return target;
    return current + delta / distance * maxDistanceDelta;
}

Vector2 Vec2::Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

Vector2 Vec2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                         float deltaTime) {
    // Per-axis damping with the length of the change capped as one vector.
    if (deltaTime < 0) deltaTime = Time::deltaTime();
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector2 originalTo = target;
    target = current - change;
    const Vector2 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    Vector2 output = target + (change + temp) * exp;
    // A positive dot product means the output lies beyond the target as seen from current; both
    // axes then snap together.
    if (Dot(originalTo - current, output - originalTo) > 0) {
        output = originalTo;
        velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : Vector2(0, 0);
    }
    return output;
}

// The normal must have length one: (1, -1) against (0, 1) has dot -1 and becomes (1, 1).
Vector2 Vec2::Reflect(Vector2 direction, Vector2 normal) { return direction - 2.f * Dot(direction, normal) * normal; }

Vector2 Vec2::FromAngle(float degrees) {
    return {std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad)};
}

Vector3 Vec3::Normalized(Vector3 v) {
    const float length = Magnitude(v);
    return length > 1e-5f ? v / length : Vector3(0);
}

float Vec3::Magnitude(Vector3 v) { return std::sqrt(glm::dot(v, v)); }
Vector3 Vec3::Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

Vector3 Vec3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float distance = Magnitude(delta);
    if (distance <= maxDistanceDelta || distance == 0.f) return target;
    return current + delta / distance * maxDistanceDelta;
}

Vector3 Vec3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                         float deltaTime) {
    // x and y share one speed cap as a vector, while z is capped on its own.
    Vector2 velocityXY(velocity.x, velocity.y);
    const Vector2 xy = Vec2::SmoothDamp({current.x, current.y}, {target.x, target.y}, velocityXY, smoothTime,
                                        maxSpeed, deltaTime);
    float velocityZ = velocity.z;
    const float z = Mathf::SmoothDamp(current.z, target.z, velocityZ, smoothTime, maxSpeed, deltaTime);
    velocity = {velocityXY.x, velocityXY.y, velocityZ};
    return {xy.x, xy.y, z};
}

Quaternion Quat::Euler(float x, float y, float z) {
    const Quaternion qx = glm::angleAxis(x * Mathf::Deg2Rad, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(y * Mathf::Deg2Rad, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(z * Mathf::Deg2Rad, Vector3(0, 0, 1));
    return qy * qx * qz;
}

namespace {
float Wrap360(float degrees) {
    // fmod keeps the sign, so -90 needs a full turn added to become 270. Values a hair below 360
    // become 0, so rounding noise around zero doesn't read as almost a full turn.
    float wrapped = std::fmod(degrees, 360.f);
    if (wrapped < 0) wrapped += 360.f;
    if (wrapped >= 359.9995f) wrapped = 0.f;
    return wrapped;
}
}  // namespace

Vector3 Quat::EulerAngles(Quaternion q) {
    // Inverse of Euler(): R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // In this axis order the element equals -sin(x), so x comes from its arcsine.
    const float m12 = m[2][1];
    float x, y, z;
    if (std::fabs(m12) < 0.99999f) {
        x = std::asin(-m12);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same axis and cannot be told
        // apart; z is set to 0 and y carries the whole turn.
        x = m12 < 0 ? Mathf::PI / 2 : -Mathf::PI / 2;
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

Quaternion Quat::AngleAxis(float degrees, Vector3 axis) {
    return glm::angleAxis(degrees * Mathf::Deg2Rad, Vec3::Normalized(axis));
}

Quaternion Quat::Slerp(Quaternion a, Quaternion b, float t) { return glm::slerp(a, b, Mathf::Clamp01(t)); }

Quaternion Quat::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // q and -q are the same rotation; flipping one makes the blend take the shorter way.
    if (glm::dot(a, b) < 0) b = -b;
    return glm::normalize(Quaternion(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                                     a.z + (b.z - a.z) * t));
}

float Quat::Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q as equal, and the cap keeps acos in range. The dot
    // product is the cosine of half the angle, hence the doubling; angles below about 0.16 degrees
    // read as 0.
    const float dot = std::min(std::fabs(glm::dot(a, b)), 1.f);
    return dot > 0.999999f ? 0.f : std::acos(dot) * 2.f * Mathf::Rad2Deg;
}

Quaternion Quat::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Avoids dividing by zero below. For rotations 100 degrees apart, a maxDegrees of 25 gives a
    // blend of 0.25.
    if (angle == 0.f) return to;
    return glm::slerp(from, to, std::min(1.f, maxDegrees / angle));
}

Quaternion Quat::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = Vec3::Normalized(from), b = Vec3::Normalized(to);
    const float cosine = glm::dot(a, b);
    if (cosine >= 1.f - 1e-6f) return identity();
    // Opposite directions have a zero cross product, so any perpendicular axis serves for the half
    // turn; the y axis steps in when a lies along x.
    if (cosine <= -1.f + 1e-6f) {
        Vector3 axis = glm::cross(Vector3(1, 0, 0), a);
        if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(Vector3(0, 1, 0), a);
        return glm::angleAxis(Mathf::PI, Vec3::Normalized(axis));
    }
    const Vector3 axis = glm::cross(a, b);
    // s is twice the cosine of the half angle, which yields the quaternion without trigonometry:
    // at 90 degrees s is 1.414 and w 0.707. A zero input vector ends up as the identity.
    const float s = std::sqrt((1 + cosine) * 2);
    return glm::normalize(Quaternion(s * 0.5f, axis.x / s, axis.y / s, axis.z / s));
}

}  // namespace engine
