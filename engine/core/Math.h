/*
 * Small value types passed mostly by copy, with the arithmetic in the header so that it can be
 * inlined. The scalar helpers in Mathf carry the clamping and wrapping the types build on;
 * quaternions are made from axes, angles or directions and turned into matrices by
 * Matrix4x4::Rotate, and TRS joins them with a position and a scale. In products of quaternions
 * and of matrices the right-hand factor acts first. Degenerate input to the normalising and
 * inverting functions gives a fixed fallback, such as the zero vector or the identity, instead of
 * a division by zero. Equality of the float types other than the integer and byte ones allows a
 * small tolerance, so it does not suit hashing or ordered keys.
 */
#pragma once

// Value types of the engine's maths: vectors, quaternions, 4x4 matrices, colours, rectangles,
// bounds and rays. The conventions are the usual ones of a left-handed game engine: +Y up, +Z
// forward, Euler angles in degrees applied Z, then X, then Y.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

namespace Engine {

namespace Mathf {
constexpr float PI = 3.14159265358979323846f;
constexpr float Deg2Rad = PI / 180.0f;
constexpr float Rad2Deg = 180.0f / PI;
// The gap between 1 and the next float, about 1.19e-7, not the smallest positive float.
constexpr float Epsilon = std::numeric_limits<float>::epsilon();
constexpr float Infinity = std::numeric_limits<float>::infinity();

// The low bound is tested first, so it wins when the bounds are crossed and `v` is below it. A NaN
// fails both tests and comes back as it is.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// `t` is held to 0..1, so the result does not run past either end; LerpUnclamped extrapolates
// instead.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
// The tolerance grows with the larger value, a millionth of it, and has a floor of about 9.5e-7
// for values near zero. At 1000 a difference under 0.001 passes.
inline bool Approximately(float a, float b)
{
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}
// Lands exactly on the target once it is within reach, so repeated steps settle instead of
// swinging around it. A negative maxDelta moves away from the target.
inline float MoveTowards(float current, float target, float maxDelta)
{
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// Floor, unlike fmod, wraps negatives upwards: -30 over 360 gives -30 + 360 = 330. The clamp takes
// up rounding, so `length` itself can come back. `length` must be above zero.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Folds a wave of twice the length: for t = 3 and length 2, Repeat over 4 gives 3, and 2 - |3 - 2|
// = 1, on the way back down.
inline float PingPong(float t, float length)
{
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
// Zero counts as positive, so the result is 1 or -1 and not 0.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
// `t` is the fraction of the way, not a value between the two ends as in shader languages. From 0
// to 10 at 0.25 the curve gives 0.15625, hence 1.5625.
inline float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}
// Rounds half to even, as the engine's float conversions do.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
// The floor comes before the cast because a cast cuts towards zero: -1.5 gives -2 here, not -1.
// The value must fit an int.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
// The shortest signed turn, above -180 and up to 180. From 350 to 10 the difference -340 wraps to
// 20; from 10 to 350, 340 becomes -20.
inline float DeltaAngle(float current, float target)
{
    float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}
} // namespace Mathf

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Right() { return {1, 0}; }

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    float SqrMagnitude() const { return x * x + y * y; }
    // A vector no longer than 1e-5 gives zero, not a unit vector, so callers that need a direction
    // must expect that.
    Vector2 Normalized() const
    {
        float m = Magnitude();
        return m > 1e-5f ? Vector2(x / m, y / m) : Vector2();
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).Magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t)
    {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // No check for zero: dividing by it gives infinities or NaN.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    // Equality within 1e-5 of distance, as game code expects of positions.
    bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
};
inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Conversions to and from Vector2 are both implicit, and the left operand decides the result:
    // a Vector3 plus a Vector2 keeps its z, a Vector2 plus a Vector3 is a Vector2 and drops it.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const
    {
        float m = Magnitude();
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Vector3();
    }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters, as swapping the operands flips the sign. Right cross Up gives (0, 0, 1),
    // which is Forward.
    static Vector3 Cross(Vector3 a, Vector3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).Magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t)
    {
        t = Mathf::Clamp01(t);
        return LerpUnclamped(a, b, t);
    }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
    static Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
    // The offset is written out by component, scaled to length maxDelta and added: from the origin
    // towards (10, 0, 0) by 3 gives (3, 0, 0).
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta)
    {
        Vector3 d(target.x - current.x, target.y - current.y, target.z - current.z);
        float m = d.Magnitude();
        // The test for zero length matters when maxDelta is negative, where the first test fails
        // for equal points and the division below would be 0 / 0.
        if (m <= maxDelta || m == 0.0f)
            return target;
        return {current.x + d.x / m * maxDelta, current.y + d.y / m * maxDelta, current.z + d.z / m * maxDelta};
    }
    // Angle between two directions, in degrees.
    static float Angle(Vector3 from, Vector3 to)
    {
        // Neither vector has to be of unit length, since the dot product is divided by both
        // lengths. If either is practically zero there is no angle, and 0 is returned.
        float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denom < 1e-15f)
            return 0.0f;
        // Rounding can take the cosine of parallel vectors just past 1, where acos gives NaN,
        // hence the clamp. The result is unsigned, 0 to 180.
        return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (2, 0, 0) is 6
    // / 4 times (2, 0, 0), or (3, 0, 0). One shorter than about 0.00035 gives zero.
    static Vector3 Project(Vector3 v, Vector3 onNormal)
    {
        float sqr = onNormal.SqrMagnitude();
        if (sqr < Mathf::Epsilon)
            return {};
        return onNormal * (Dot(v, onNormal) / sqr);
    }
    // What is left once the part along the normal is removed. A zero normal removes nothing, and
    // `v` comes back unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    // 0 is x and 1 is y; any other index gives z.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    // The same 1e-5 distance as for Vector2. A vector holding a NaN equals nothing, itself
    // included.
    bool operator==(Vector3 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
};
inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // The default w of 0 makes a direction, which a matrix does not translate; a point needs w =
    // 1, as MultiplyPoint passes.
    constexpr Vector4(Vector3 v, float w_ = 0) : x(v.x), y(v.y), z(v.z), w(w_) {}

    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    bool operator==(Vector4 o) const
    {
        Vector4 d = *this - o;
        return d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w < 1e-10f;
    }
};

struct Vector2Int {
    int x = 0, y = 0;
    // Exact, member by member, unlike the float vectors.
    constexpr bool operator==(const Vector2Int&) const = default;
};

struct Quaternion {
    // The default is the identity, not all zeros. Rotating a vector and Matrix4x4::Rotate assume
    // unit length and do not normalise, so a quaternion filled in by hand must be normalised
    // first.
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

    // Rotation of `angle` degrees about `axis`.
    static Quaternion AngleAxis(float angle, Vector3 axis)
    {
        // The axis may have any length above 1e-5; it is brought to unit length here so that the
        // result is a unit quaternion.
        Vector3 n = axis.Normalized();
        // Quaternions hold half the angle: 90 degrees about Up gives (0, 0.7071, 0, 0.7071).
        float half = angle * Mathf::Deg2Rad * 0.5f;
        float s = std::sin(half);
        return {n.x * s, n.y * s, n.z * s, std::cos(half)};
    }
    // Rotation from Euler angles in degrees, applied Z, then X, then Y.
    static Quaternion Euler(float ex, float ey, float ez)
    {
        // The rightmost factor acts first, which is why Z stands last. EulerAngles takes this very
        // order apart, so the two must change together.
        return AngleAxis(ey, Vector3::Up()) * AngleAxis(ex, Vector3::Right()) * AngleAxis(ez, Vector3::Forward());
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }

    // Euler angles in degrees, each in [0, 360), the inverse of Euler().
    Vector3 EulerAngles() const
    {
        // Rotation matrix entries needed for the Y-X-Z decomposition.
        float sinX = 2.0f * (w * x - y * z);
        // Rounding can push the sine slightly past 1, where asin gives NaN.
        sinX = Mathf::Clamp(sinX, -1.0f, 1.0f);
        float ex, ey, ez;
        if (std::fabs(sinX) > 0.99999f) {
            // Gimbal lock: put all of the remaining rotation into Y.
            ex = std::copysign(90.0f, sinX);
            // With X at 90 degrees either way, Y and Z turn about the same line and just their
            // combination is defined. It is read from the matrix's first column, which holds cos Y
            // and -sin Y once Z is 0. The branch starts about a quarter of a degree short of 90.
            ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg;
            ez = 0.0f;
        } else {
            ex = std::asin(sinX) * Mathf::Rad2Deg;
            // Both sine and cosine terms carry the same factor cos X, which cancels in atan2; it
            // is above zero here since the near-90 case was taken out.
            ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
            ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
        }
        // fmod keeps the sign, so -30 is lifted to 330, and a pitch of -10 reads as 350. Values a
        // hair under 360 become 0, so that a tiny negative angle does not show as a full turn.
        auto wrap = [](float a) {
            a = std::fmod(a, 360.0f);
            if (a < 0)
                a += 360.0f;
            if (a >= 359.9999f)
                a = 0.0f;
            return a;
        };
        return {wrap(ex), wrap(ey), wrap(ez)};
    }

    // For unit quaternions, the cosine of half the angle between the two rotations; negative when
    // they lie on opposite signs.
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Falls back to the identity, since a zero quaternion is no rotation.
    Quaternion Normalized() const
    {
        float m = std::sqrt(x * x + y * y + z * z + w * w);
        return m > 1e-12f ? Quaternion(x / m, y / m, z / m, w / m) : Identity();
    }
    // The conjugate divided by the squared length, so it also inverts a quaternion that is not of
    // unit length.
    static Quaternion Inverse(Quaternion q)
    {
        float n = Dot(q, q);
        return n > 0 ? Quaternion(-q.x / n, -q.y / n, -q.z / n, q.w / n) : Identity();
    }
    static float Angle(Quaternion a, Quaternion b)
    {
        // q and -q are the same rotation, so the sign is dropped, which keeps the angle within 0
        // to 180. The cap at 1 keeps acos defined.
        float d = std::min(std::fabs(Dot(a, b)), 1.0f);
        // Near 1 acos magnifies rounding, so rotations closer than about 0.16 degrees count as no
        // angle at all.
        return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
    }
    // Expects unit quaternions. `t` outside 0..1 carries on along the same arc.
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t)
    {
        float d = Dot(a, b);
        // -b is the same rotation as b; taking the one on a's side makes the blend go the short
        // way round.
        if (d < 0) {
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        // Nearly equal rotations would divide by a sine close to zero below. Over so small an arc
        // a straight blend, normalised, is as good.
        if (d > 0.9995f)
            return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                              a.w + (b.w - a.w) * t)
                .Normalized();
        float theta = std::acos(d);
        float s = std::sin(theta);
        // The weights keep unit length: halfway along a 60 degree theta both are 0.5 / 0.866 =
        // 0.577.
        float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // The same as Slerp, arc and constant speed included, not a cheaper straight blend.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return Slerp(a, b, t); }
    // A rotation whose forward is `forward` and whose up is as close to `up` as possible.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to)
    {
        // Lengths do not matter. A zero vector on either side stays zero, makes `d` and the cross
        // product zero, and so ends as the identity.
        Vector3 f = from.Normalized(), t = to.Normalized();
        float d = Vector3::Dot(f, t);
        if (d >= 0.999999f)
            return Identity();
        if (d <= -0.999999f) {
            // For opposite vectors the cross product vanishes and any perpendicular axis serves.
            // Right gives one unless `f` itself lies along X, and then Up does.
            Vector3 axis = Vector3::Cross(Vector3::Right(), f);
            if (axis.SqrMagnitude() < 1e-6f)
                axis = Vector3::Cross(Vector3::Up(), f);
            return AngleAxis(180.0f, axis);
        }
        Vector3 c = Vector3::Cross(f, t);
        // The cross product with 1 + cos is the half-angle quaternion up to scale, so no
        // trigonometry is needed. Right to Up gives (0, 0, 1, 1), normalised to 90 degrees about
        // Z.
        return Quaternion(c.x, c.y, c.z, 1.0f + d).Normalized();
    }

    // Turns by `b` first, then by this one; the order cannot be swapped in general.
    constexpr Quaternion operator*(Quaternion b) const
    {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    Vector3 operator*(Vector3 v) const
    {
        // v' = v + 2w(q x v) + 2 q x (q x v)
        Vector3 q(x, y, z);
        // The doubled cross product is shared by both terms. For 90 degrees about Up and v = (0,
        // 0, 1), t is (1.414, 0, 0), and the sum (0, 0, 1) + (1, 0, 0) + (0, 0, -1) gives Right.
        Vector3 t = Vector3::Cross(q, v) * 2.0f;
        return v + t * w + Vector3::Cross(q, t);
    }
    // Two quaternions are equal when they describe the same rotation.
    bool operator==(Quaternion o) const { return std::fabs(Dot(*this, o)) > 1.0f - 1e-6f; }
};

inline Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up)
{
    // A forward too short to have a direction gives the identity.
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() < 1e-12f)
        return Identity();
    // `up` need be neither of unit length nor square to `forward`; it just fixes the side vector.
    // When it is parallel to `forward` the product is zero, and the turn from +Z is used with its
    // own roll.
    Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r.SqrMagnitude() < 1e-12f)
        return FromToRotation(Vector3::Forward(), f);
    // Already of unit length, as `f` and `r` are unit vectors at right angles.
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix with columns r, u, f to quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    // The trace is 4w² - 1. The branches pick a component that is large enough to divide by: w
    // when the trace is positive, else the one with the largest diagonal entry.
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0) {
        // s is 4w. For the identity the trace is 3, s is 4 and w comes out as 1.
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        // s is 4y. Looking Back gives the diagonal -1, 1, -1, so s = 4 and the result is (0, 1, 0,
        // 0), half a turn about Up.
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

// Column-major 4x4 matrix; m[col][row], read and written through (row, col).
struct Matrix4x4 {
    // The inner braces are columns, so m[3] holds the translation. A default matrix is the
    // identity, and the builders below set just the entries that differ.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 Identity() { return {}; }
    // Clears explicitly because a default matrix is the identity.
    static Matrix4x4 Zero()
    {
        Matrix4x4 r;
        for (auto& c : r.m)
            for (float& v : c)
                v = 0;
        return r;
    }
    float& operator()(int row, int col) { return m[col][row]; }
    float operator()(int row, int col) const { return m[col][row]; }

    static Matrix4x4 Translate(Vector3 t)
    {
        Matrix4x4 r;
        r(0, 3) = t.x;
        r(1, 3) = t.y;
        r(2, 3) = t.z;
        return r;
    }
    static Matrix4x4 Scale(Vector3 s)
    {
        Matrix4x4 r;
        r(0, 0) = s.x;
        r(1, 1) = s.y;
        r(2, 2) = s.z;
        return r;
    }
    // Needs a unit quaternion; the entries 1 - 2(...) hold for that length alone. The three
    // columns are where the X, Y and Z axes end up.
    static Matrix4x4 Rotate(Quaternion q)
    {
        Matrix4x4 r;
        float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        r(0, 0) = 1 - 2 * (yy + zz);
        r(0, 1) = 2 * (xy - wz);
        r(0, 2) = 2 * (xz + wy);
        r(1, 0) = 2 * (xy + wz);
        r(1, 1) = 1 - 2 * (xx + zz);
        r(1, 2) = 2 * (yz - wx);
        r(2, 0) = 2 * (xz - wy);
        r(2, 1) = 2 * (yz + wx);
        r(2, 2) = 1 - 2 * (xx + yy);
        return r;
    }
    // Scales first, then rotates, then translates: with scale 2 and a move of 10 along X, the
    // point (1, 0, 0) lands on 12, not 22.
    static Matrix4x4 TRS(Vector3 t, Quaternion q, Vector3 s) { return Translate(t) * Rotate(q) * Scale(s); }
    // Orthographic projection to clip space [-1, 1] on every axis.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar)
    {
        Matrix4x4 r;
        r(0, 0) = 2.0f / (right - left);
        r(1, 1) = 2.0f / (top - bottom);
        // The view looks along -Z: z = -zNear maps to -1 and z = -zFar to 1. Opposite planes must
        // differ, as their distance is divided by.
        r(2, 2) = -2.0f / (zFar - zNear);
        r(0, 3) = -(right + left) / (right - left);
        r(1, 3) = -(top + bottom) / (top - bottom);
        r(2, 3) = -(zFar + zNear) / (zFar - zNear);
        return r;
    }
    // Perspective projection with a vertical field of view in degrees.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar)
    {
        // Starts from zero, not the identity, because the bottom-right entry must be 0 for w to be
        // just -z.
        Matrix4x4 r = Zero();
        // A field of view of 90 degrees gives f = 1; the horizontal scale follows from `aspect`,
        // width over height.
        float f = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
        r(0, 0) = f / aspect;
        r(1, 1) = f;
        r(2, 2) = (zFar + zNear) / (zNear - zFar);
        r(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
        // Puts -z into w, so the later divide shrinks what is far away. zNear must be above zero
        // for the depth to spread over -1 to 1.
        r(3, 2) = -1.0f;
        return r;
    }

    // The product applies `b` first, then this matrix. It is built in a separate matrix, so `a = a
    // * b` works.
    Matrix4x4 operator*(const Matrix4x4& b) const
    {
        Matrix4x4 r = Zero();
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) {
                float s = 0;
                for (int k = 0; k < 4; ++k)
                    s += (*this)(row, k) * b(k, col);
                r(row, col) = s;
            }
        return r;
    }
    Vector4 operator*(Vector4 v) const
    {
        const Matrix4x4& a = *this;
        return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
                a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
                a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
                a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
    }
    // Transforms a point with the projective divide.
    Vector3 MultiplyPoint(Vector3 p) const
    {
        Vector4 r = *this * Vector4(p, 1.0f);
        // A point in the plane where w is 0 has no finite image; its undivided coordinates are
        // returned.
        float w = r.w != 0 ? r.w : 1.0f;
        return {r.x / w, r.y / w, r.z / w};
    }
    // Transforms a point by the affine part only.
    Vector3 MultiplyPoint3x4(Vector3 p) const
    {
        // The bottom row is ignored, so this is for placements and not for projections.
        Vector4 r = *this * Vector4(p, 1.0f);
        return {r.x, r.y, r.z};
    }
    // With w = 0 the translation drops out. Scale still applies, so a unit vector need not stay
    // one.
    Vector3 MultiplyVector(Vector3 v) const
    {
        Vector4 r = *this * Vector4(v, 0.0f);
        return {r.x, r.y, r.z};
    }
    Matrix4x4 Transposed() const
    {
        Matrix4x4 r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                r(i, j) = (*this)(j, i);
        return r;
    }
    // General inverse by Gauss-Jordan elimination; a singular matrix gives the zero matrix.
    Matrix4x4 Inverse() const
    {
        // The matrix on the left, the identity on the right; row steps that turn the left half
        // into the identity turn the right half into the inverse. Doubles keep the rounding of the
        // steps down.
        double a[4][8];
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 8; ++j)
                a[i][j] = j < 4 ? (*this)(i, j) : (j - 4 == i ? 1.0 : 0.0);
        for (int c = 0; c < 4; ++c) {
            int pivot = c;
            // Takes the largest entry left in the column as the pivot, since dividing by a small
            // one magnifies errors, and a zero on the diagonal may only need a row swap.
            for (int r = c + 1; r < 4; ++r)
                if (std::fabs(a[r][c]) > std::fabs(a[pivot][c]))
                    pivot = r;
            // The limit is absolute, so a matrix with an extremely small scale counts as singular
            // too.
            if (std::fabs(a[pivot][c]) < 1e-12)
                return Zero();
            for (int j = 0; j < 8; ++j)
                std::swap(a[c][j], a[pivot][j]);
            double inv = 1.0 / a[c][c];
            for (int j = 0; j < 8; ++j)
                a[c][j] *= inv;
            // Clears the column above the pivot as well as below, so no back substitution is
            // needed afterwards.
            for (int r = 0; r < 4; ++r)
                if (r != c) {
                    // Kept aside because the loop overwrites a[r][c] itself when j reaches c.
                    double f = a[r][c];
                    for (int j = 0; j < 8; ++j)
                        a[r][j] -= f * a[c][j];
                }
        }
        Matrix4x4 r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                r(i, j) = static_cast<float>(a[i][j + 4]);
        return r;
    }
};

// Colour with float channels, usually in 0..1.
struct Color {
    // The default is opaque black; Clear() is the one with alpha 0.
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    // The green and blue parts are 235 / 255 and 4 / 255, a warm yellow and not the full (1, 1,
    // 0).
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    static Color Lerp(Color x, Color y, float t)
    {
        t = Mathf::Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // Channel by channel, alpha included, and without clamping, so sums and scaled colours can
    // leave 0..1. White times 0.5 is also half transparent.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Each channel is compared on its own, not the distance as for vectors.
    bool operator==(Color o) const
    {
        return std::fabs(r - o.r) < 1e-5f && std::fabs(g - o.g) < 1e-5f && std::fabs(b - o.b) < 1e-5f &&
               std::fabs(a - o.a) < 1e-5f;
    }
};

// Colour with byte channels.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    // Float to byte: clamp to 0..1, times 255, rounded half to even.
    static uint8_t FromFloat(float v) { return static_cast<uint8_t>(std::nearbyint(Mathf::Clamp01(v) * 255.0f)); }
    // Implicit, and it clamps: channels above 1 or below 0 are lost. 0.5 becomes 127.5 and rounds
    // to the even 128.
    Color32(Color c) : r(FromFloat(c.r)), g(FromFloat(c.g)), b(FromFloat(c.b)), a(FromFloat(c.a)) {}
    // Dividing by 255 undoes FromFloat, so bytes turned into floats and back keep their value.
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;
};

// Axis-aligned rectangle from a minimum corner and a size.
struct Rect {
    // Width and height may be negative; the corner is then not the minimum, and XMin to YMax sort
    // the edges.
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static constexpr Rect MinMax(float xmin, float ymin, float xmax, float ymax)
    {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    // For x = 10 and width -4 the edges are 6 and 10. Contains and Overlaps go through these four,
    // so they hold for negative sizes too.
    constexpr float XMin() const { return std::min(x, x + width); }
    constexpr float XMax() const { return std::max(x, x + width); }
    constexpr float YMin() const { return std::min(y, y + height); }
    constexpr float YMax() const { return std::max(y, y + height); }
    // The stored corner, which differs from Min() when a size is negative.
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    // Contains the minimum edges, not the maximum ones.
    constexpr bool Contains(Vector2 p) const { return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax(); }
    // Rectangles that merely share an edge do not overlap. One of zero size strictly inside
    // another does, though it contains no point itself.
    constexpr bool Overlaps(const Rect& o) const
    {
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }
    // Compares the stored fields, so one area written with a positive and with a negative width
    // counts as different.
    bool operator==(const Rect& o) const
    {
        return std::fabs(x - o.x) < 1e-5f && std::fabs(y - o.y) < 1e-5f && std::fabs(width - o.width) < 1e-5f &&
               std::fabs(height - o.height) < 1e-5f;
    }
};

struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
    // Exact equality of the stored fields.
    constexpr bool operator==(const RectInt&) const = default;
};

// Axis-aligned box from a centre and half-size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    // A default box is a single point at the origin, and growing it with Encapsulate keeps the
    // origin inside. Start from the first point instead.
    constexpr Bounds() = default;
    // Takes the full size and stores half: a size of 2 gives extents of 1.
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    void SetMinMax(Vector3 mn, Vector3 mx)
    {
        // The extents come first because the centre is worked out from them: 0 to 4 gives extents
        // 2, then centre 2. `mn` must not exceed `mx` on any axis, or the extents turn negative.
        extents = (mx - mn) * 0.5f;
        center = mn + extents;
    }
    void Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(Min(), p), Vector3::Max(Max(), p)); }
    void Encapsulate(const Bounds& b)
    {
        Encapsulate(b.Min());
        // The two extreme corners are enough, since the box lies between them on each axis.
        Encapsulate(b.Max());
    }
    // All faces belong to the box, unlike Rect, which leaves out its maximum edges.
    bool Contains(Vector3 p) const
    {
        Vector3 mn = Min(), mx = Max();
        return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
    }
    // Boxes that just touch count as intersecting, again unlike Rect::Overlaps.
    bool Intersects(const Bounds& o) const
    {
        Vector3 a0 = Min(), a1 = Max(), b0 = o.Min(), b1 = o.Max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
};

// The axis-aligned box around a local box placed by `m`: the box of its eight corners.
inline Bounds TransformBounds(const Matrix4x4& m, const Bounds& local)
{
    Vector3 mn = local.Min(), mx = local.Max();
    // Starts as a box of no size at the first corner, so that the origin is not drawn in.
    Bounds out(m.MultiplyPoint3x4(mn), {});
    // The bits of `i` choose the corner: 5 is binary 101, hence maximum x, minimum y, maximum z.
    // All eight are needed, since a rotation can make any of them the extreme one.
    for (int i = 1; i < 8; ++i)
        out.Encapsulate(m.MultiplyPoint3x4({i & 1 ? mx.x : mn.x, i & 2 ? mx.y : mn.y, i & 4 ? mx.z : mn.z}));
    return out;
}

struct Ray {
    Vector3 origin;
    // Unit length is what makes the `distance` of GetPoint a true distance. The constructor sees
    // to it; code that assigns the field directly must do so itself.
    Vector3 direction = Vector3::Forward();

    constexpr Ray() = default;
    // A direction of practically zero length becomes zero, and GetPoint then stays at the origin
    // of the ray.
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.Normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Ray2D {
    Vector2 origin;
    Vector2 direction = Vector2::Right();

    constexpr Ray2D() = default;
    // Normalised as for Ray: from the origin along (0, 5), GetPoint(2) is (0, 2).
    Ray2D(Vector2 o, Vector2 d) : origin(o), direction(d.Normalized()) {}
    Vector2 GetPoint(float distance) const { return origin + direction * distance; }
};

// Vector2 and Vector3 convert into each other, so each has its own operator; through the other's,
// a z would be lost or added.
inline std::ostream& operator<<(std::ostream& os, Vector2 v) { return os << "(" << v.x << ", " << v.y << ")"; }
inline std::ostream& operator<<(std::ostream& os, Vector3 v)
{
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& os, Quaternion q)
{
    return os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline std::ostream& operator<<(std::ostream& os, Color c)
{
    return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
inline std::ostream& operator<<(std::ostream& os, Color32 c)
{
    // The casts print numbers; a uint8_t would be written to the stream as a character.
    return os << "RGBA(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Rect& r)
{
    return os << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height << ")";
}

} // namespace Engine
