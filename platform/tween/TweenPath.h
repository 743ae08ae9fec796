#pragma once

// Curves that path tweens move along, evaluated by a share t from 0 (start) to 1 (end).
//  * Bezier: cubic segments given as start, control, control, end; each further segment adds
//    control, control, end and starts where the previous one ended (3n + 1 points). Segments
//    share t equally.
//  * Catmull-Rom: a curve through every given point; the first and last points are also used as
//    the outer controls, so the curve starts at the first point and ends at the last.
// Too few points give a degenerate curve: none gives zero, one gives that point.

#include "engine/core/Math.h"

#include <vector>

namespace Platform::Tween {

class BezierPath {
public:
    explicit BezierPath(std::vector<Engine::Vector3> points);
    Engine::Vector3 Evaluate(float t) const;
    int SegmentCount() const;

private:
    std::vector<Engine::Vector3> m_points;
};

class CatmullRomPath {
public:
    explicit CatmullRomPath(std::vector<Engine::Vector3> points);
    Engine::Vector3 Evaluate(float t) const;

private:
    std::vector<Engine::Vector3> m_points;
};

} // namespace Platform::Tween
