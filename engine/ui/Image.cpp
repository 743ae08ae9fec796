/*
 * Turns the settings of images and raw images into quads and triangle fans in the rect's local
 * space. Image::Populate asks DrawnAsQuad first, so the single quad it emits is the same one that
 * DrawnAsQuad reports to other callers. The remaining images may have their rect fitted to the
 * sprite's aspect, then take the sliced or filled path or fall back to one full quad. Positions
 * and uvs are cut by matching fractions, so a partly filled image reveals part of the picture
 * instead of squeezing it. Sprites are read through OverrideSprite, so an override wins over the
 * sprite set normally.
 */
#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
const TypeRegistrar<Image, Graphic, Component> s_image("Image", &Image::RegisterFields);
const TypeRegistrar<RawImage, Graphic, Component> s_raw("RawImage", &RawImage::RegisterFields);

Vector2 Lerp2(Rect r, float tx, float ty) { return {r.x + r.width * tx, r.y + r.height * ty}; }

// Where a ray from `c` at `angle` (radians) leaves the rect; `c` lies inside or on it.
Vector2 RayExit(Rect r, Vector2 c, float angle)
{
    float dx = std::cos(angle), dy = std::sin(angle);
    // Each axis the ray moves along gives the distance to the side it heads for, and the nearest
    // side wins. From (50, 50) in a 100 by 100 rect at angle 0, t is 50 and the exit is (100, 50).
    float t = std::numeric_limits<float>::infinity();
    // The threshold leaves out an axis the ray runs almost parallel to. The float cosine of PI / 2
    // is tiny but not zero, so for a centre on the left edge a plain sign test could give t = 0
    // and end the ray where it starts.
    if (dx > 1e-6f)
        t = std::min(t, (r.XMax() - c.x) / dx);
    if (dx < -1e-6f)
        t = std::min(t, (r.XMin() - c.x) / dx);
    if (dy > 1e-6f)
        t = std::min(t, (r.YMax() - c.y) / dy);
    if (dy < -1e-6f)
        t = std::min(t, (r.YMin() - c.y) / dy);
    if (!std::isfinite(t))
        t = 0;
    return {c.x + dx * t, c.y + dy * t};
}

// The part of the rect swept from `start` by `sweep` radians (negative is clockwise) around `c`,
// as a fan polygon.
std::vector<Vector2> SweptPolygon(Rect r, Vector2 c, float start, float sweep)
{
    // Points run in sweep order: centre, first exit, corners passed, last exit. On a 100 by 100
    // rect, a clockwise quarter from the bottom about the middle gives (50, 50), (50, 0), (0, 0),
    // (0, 50).
    std::vector<Vector2> points{c, RayExit(r, c, start)};
    const Vector2 corners[4] = {{r.XMin(), r.YMin()}, {r.XMax(), r.YMin()}, {r.XMax(), r.YMax()}, {r.XMin(), r.YMax()}};
    std::vector<std::pair<float, Vector2>> between;
    float span = std::fabs(sweep);
    float direction = sweep < 0 ? -1.0f : 1.0f;
    for (const Vector2& corner : corners) {
        Vector2 d = corner - c;
        // With a corner as the centre, that corner has no direction from itself and is already the
        // first point.
        if (d.SqrMagnitude() < 1e-12f)
            continue;
        float a = std::atan2(d.y, d.x);
        // The angle from the start to the corner, measured along the sweep. fmod keeps the sign of
        // its input, so two full turns are added first: from -90 degrees to a corner at -135 the
        // result is 45 clockwise and 315 the other way.
        float travelled = std::fmod((a - start) * direction + 4 * Mathf::PI, 2 * Mathf::PI);
        // Corners lying on the first or last ray are left out, because RayExit already adds those
        // points.
        if (travelled > 1e-6f && travelled < span - 1e-6f)
            between.emplace_back(travelled, corner);
    }
    // The corners were visited in a fixed order; without sorting by distance travelled the outline
    // could cross itself.
    std::sort(between.begin(), between.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [t, p] : between)
        points.push_back(p);
    points.push_back(RayExit(r, c, start + sweep));
    return points;
}
} // namespace

void Image::RegisterFields(TypeBuilder<Image>& t)
{
    Graphic::AddBaseFields(t);
    // The override sprite is not among these fields; it is set from code through
    // SetOverrideSprite.
    t.Field("sprite", &Image::m_sprite)
        .Field("type", &Image::m_type)
        .Field("fillMethod", &Image::m_fillMethod)
        .Field("fillAmount", &Image::m_fillAmount)
        .Field("fillOrigin", &Image::m_fillOrigin)
        .Field("fillClockwise", &Image::m_fillClockwise)
        .Field("fillCenter", &Image::m_fillCenter)
        .Field("preserveAspect", &Image::m_preserveAspect);
}

// While an override sprite is set, the new sprite is stored but not shown, since drawing and sizes
// go through OverrideSprite.
void Image::SetSprite(std::shared_ptr<Sprite> sprite)
{
    m_sprite = std::move(sprite);
    SetAllDirty();
}

// Sprite pixels per canvas unit. A sprite at 200 on a canvas with reference 100 gives 2, so 64
// pixels take 32 units; without a canvas the reference is 100.
float Image::PixelsPerUnit() const
{
    const auto& sprite = OverrideSprite();
    float reference = 100;
    if (Canvas* canvas = GetCanvas())
        reference = canvas->ReferencePixelsPerUnit();
    return sprite ? sprite->PixelsPerUnit() / reference : 1.0f;
}

bool Image::HasBorder() const
{
    const auto& sprite = OverrideSprite();
    if (!sprite)
        return false;
    Vector4 b = sprite->Border();
    return b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0;
}

float Image::PreferredWidth() const
{
    const auto& sprite = OverrideSprite();
    return sprite ? sprite->GetRect().width / PixelsPerUnit() : 0.0f;
}

float Image::PreferredHeight() const
{
    const auto& sprite = OverrideSprite();
    return sprite ? sprite->GetRect().height / PixelsPerUnit() : 0.0f;
}

void Image::SetNativeSize()
{
    auto* rect = GetRectTransform();
    if (!rect || !OverrideSprite())
        return;
    // The size is set on the anchors' own size, so stretched anchors get the native size too.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({PreferredWidth(), PreferredHeight()});
}

// The pointer is borrowed from the sprite, and is null for a plain coloured image.
const Texture* Image::MainTexture() const
{
    const auto& sprite = OverrideSprite();
    return sprite ? sprite->GetTexture().get() : nullptr;
}

// Simple and tiled images whose sprite's aspect is not kept are the rect's quad.
bool Image::DrawnAsQuad(Rect& rect, Rect& uv) const
{
    // On false, rect and uv are left unset, so Populate works them out again. Any change to which
    // images count as one quad must hold for both methods, as kept draws are compared by this
    // answer.
    const auto& sprite = OverrideSprite();
    auto* rectTransform = GetRectTransform();
    if (!rectTransform || (m_type != Type::Simple && m_type != Type::Tiled) || (m_preserveAspect && sprite))
        return false;
    rect = rectTransform->GetRect();
    uv = sprite ? sprite->UvRect() : Rect(0, 0, 1, 1);
    return true;
}

void Image::Populate(UIGeometry& geometry) const
{
    Rect rect, uv;
    if (DrawnAsQuad(rect, uv)) {
        geometry.AddQuad(rect, uv, m_color);
        return;
    }
    auto* rectTransform = GetRectTransform();
    if (!rectTransform)
        return;
    rect = rectTransform->GetRect();
    const auto& sprite = OverrideSprite();
    uv = sprite ? sprite->UvRect() : Rect(0, 0, 1, 1);
    // Sliced images ignore the aspect setting. The height tests guard the two divisions below.
    if (m_preserveAspect && sprite && sprite->GetRect().height > 0 && rect.height > 0 && m_type != Type::Sliced) {
        float spriteAspect = sprite->GetRect().width / sprite->GetRect().height;
        float rectAspect = rect.width / rect.height;
        Vector2 pivot = rectTransform->Pivot();
        // The side with room to spare shrinks and the pivot shares out the slack. A 200 by 100
        // sprite in a 100 by 100 rect gets h = 50, and a pivot y of 0.5 moves it up by 25.
        if (spriteAspect > rectAspect) {
            float h = rect.width / spriteAspect;
            rect = {rect.x, rect.y + (rect.height - h) * pivot.y, rect.width, h};
        } else {
            float w = rect.height * spriteAspect;
            rect = {rect.x + (rect.width - w) * pivot.x, rect.y, w, rect.height};
        }
    }
    switch (m_type) {
    case Type::Sliced:
        // PopulateSliced reads the sprite without a null check and relies on HasBorder being true,
        // which implies a sprite. Without a border the image is drawn as one quad.
        if (HasBorder()) {
            PopulateSliced(geometry, rect, uv, m_color);
            return;
        }
        break;
    case Type::Filled:
        PopulateFilled(geometry, rect, uv, m_color);
        return;
    default:
        break;
    }
    geometry.AddQuad(rect, uv, m_color);
}

void Image::PopulateSliced(UIGeometry& geometry, Rect rect, Rect uv, Color color) const
{
    const auto& sprite = OverrideSprite();
    Vector4 b = sprite->Border(); // left, bottom, right, top in pixels
    float ppu = PixelsPerUnit();
    Rect sr = sprite->GetRect();
    // Borders shrink together when the rect is smaller than they are.
    float left = b.x / ppu, bottom = b.y / ppu, right = b.z / ppu, top = b.w / ppu;
    // Borders of 20 and 20 in a rect 30 wide give sx = 0.75, so each becomes 15 and the middle
    // column has no width. The uvs below keep the full border, so it is squashed, not cropped.
    float sx = left + right > rect.width && left + right > 0 ? rect.width / (left + right) : 1.0f;
    float sy = bottom + top > rect.height && bottom + top > 0 ? rect.height / (bottom + top) : 1.0f;
    left *= sx;
    right *= sx;
    bottom *= sy;
    top *= sy;
    float xs[4] = {rect.XMin(), rect.XMin() + left, rect.XMax() - right, rect.XMax()};
    float ys[4] = {rect.YMin(), rect.YMin() + bottom, rect.YMax() - top, rect.YMax()};
    // Border pixels become fractions of the sprite's own part of the texture: 15 of 60 pixels puts
    // the inner edge a quarter of the way through uv.
    float us[4] = {uv.x, uv.x + uv.width * (b.x / sr.width), uv.x + uv.width * (1 - b.z / sr.width), uv.x + uv.width};
    float vs[4] = {uv.y, uv.y + uv.height * (b.y / sr.height), uv.y + uv.height * (1 - b.w / sr.height),
                   uv.y + uv.height};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !m_fillCenter)
                continue;
            // A side without a border, or a middle squeezed to nothing, makes an empty cell that
            // needs no quad.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y])
                continue;
            geometry.AddQuad(Rect::MinMax(xs[x], ys[y], xs[x + 1], ys[y + 1]),
                             Rect::MinMax(us[x], vs[y], us[x + 1], vs[y + 1]), color);
        }
}

void Image::PopulateFilled(UIGeometry& geometry, Rect rect, Rect uv, Color color) const
{
    float fill = m_fillAmount;
    if (fill <= 0)
        return;
    if (m_fillMethod == FillMethod::Horizontal || m_fillMethod == FillMethod::Vertical) {
        bool horizontal = m_fillMethod == FillMethod::Horizontal;
        bool fromFar = m_fillOrigin == 1;
        // The visible stretch as fractions of the rect. A fill of 0.25 from the far end gives 0.75
        // to 1, so a 100 wide rect shows x 75 to 100 with the last quarter of the uv.
        float t0 = fromFar ? 1 - fill : 0, t1 = fromFar ? 1 : fill;
        Rect part = horizontal ? Rect(rect.x + rect.width * t0, rect.y, rect.width * (t1 - t0), rect.height)
                               : Rect(rect.x, rect.y + rect.height * t0, rect.width, rect.height * (t1 - t0));
        Rect partUv = horizontal ? Rect(uv.x + uv.width * t0, uv.y, uv.width * (t1 - t0), uv.height)
                                 : Rect(uv.x, uv.y + uv.height * t0, uv.width, uv.height * (t1 - t0));
        geometry.AddQuad(part, partUv, color);
        return;
    }
    // A full radial fill covers the whole rect for each of the radial methods, so no fan is
    // needed.
    if (fill >= 1) {
        geometry.AddQuad(rect, uv, color);
        return;
    }
    // Radial fills sweep from the origin's direction around a centre: the middle of the rect,
    // the middle of the origin's edge, or the origin's corner.
    Vector2 centre;
    float start = 0, span = 0;
    // Brings any origin into 0..3, negative ones too: 5 becomes 1, and -1 becomes 3 because %
    // keeps the sign before 4 is added.
    int o = ((m_fillOrigin % 4) + 4) % 4;
    const float half = Mathf::PI / 2;
    float clockwise = m_fillClockwise ? -1.0f : 1.0f;
    if (m_fillMethod == FillMethod::Radial360) {
        centre = Lerp2(rect, 0.5f, 0.5f);
        const float starts[4] = {-half, Mathf::PI, half, 0}; // bottom, left, top, right
        start = starts[o];
        span = 2 * Mathf::PI;
    } else if (m_fillMethod == FillMethod::Radial180) {
        const Vector2 centres[4] = {Lerp2(rect, 0.5f, 0), Lerp2(rect, 0, 0.5f), Lerp2(rect, 0.5f, 1),
                                    Lerp2(rect, 1, 0.5f)};
        // The sweep starts along the edge, on the side the direction turns away from.
        const float startsCw[4] = {Mathf::PI, half, 0, -half};
        const float startsCcw[4] = {0, -half, Mathf::PI, half};
        centre = centres[o];
        start = m_fillClockwise ? startsCw[o] : startsCcw[o];
        span = Mathf::PI;
    } else {
        const Vector2 corners[4] = {Lerp2(rect, 0, 0), Lerp2(rect, 0, 1), Lerp2(rect, 1, 1), Lerp2(rect, 1, 0)};
        // Both tables sweep the same quarter from opposite ends. At the bottom left corner
        // clockwise starts upwards (PI / 2) and turns to the right, while the other direction
        // starts to the right and turns upwards.
        const float startsCw[4] = {half, 0, -half, Mathf::PI};
        const float startsCcw[4] = {0, -half, Mathf::PI, half};
        centre = corners[o];
        start = m_fillClockwise ? startsCw[o] : startsCcw[o];
        span = half;
    }
    // The sign carries the direction: Radial360 at 0.25 clockwise sweeps by -PI / 2.
    auto polygon = SweptPolygon(rect, centre, start, clockwise * span * fill);
    std::vector<DrawVertex> fan;
    for (const Vector2& p : polygon) {
        // The uv follows each point's place in the rect, so the picture stays still as the fill
        // grows. A rect without width or height uses 0 instead of dividing by it.
        float tx = rect.width != 0 ? (p.x - rect.x) / rect.width : 0;
        float ty = rect.height != 0 ? (p.y - rect.y) / rect.height : 0;
        fan.push_back({{p.x, p.y, 0}, {uv.x + uv.width * tx, uv.y + uv.height * ty}, color});
    }
    geometry.AddFan(fan);
}

void RawImage::RegisterFields(TypeBuilder<RawImage>& t)
{
    Graphic::AddBaseFields(t);
    t.Field("texture", &RawImage::m_texture).Field("uvRect", &RawImage::m_uvRect);
}

void RawImage::SetTexture(std::shared_ptr<Texture> texture)
{
    m_texture = std::move(texture);
    SetAllDirty();
}

void RawImage::SetNativeSize()
{
    auto* rect = GetRectTransform();
    if (!rect || !m_texture)
        return;
    // Joined anchors make the size delta the full size. Texture pixels count as units directly,
    // scaled by the uv rect: a 256 wide texture with uv width 0.5 gives 128.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({static_cast<float>(m_texture->Width()) * m_uvRect.width,
                        static_cast<float>(m_texture->Height()) * m_uvRect.height});
}

void RawImage::Populate(UIGeometry& geometry) const
{
    Rect rect, uv;
    if (DrawnAsQuad(rect, uv))
        geometry.AddQuad(rect, uv, m_color);
}

bool RawImage::DrawnAsQuad(Rect& rect, Rect& uv) const
{
    auto* rectTransform = GetRectTransform();
    if (!rectTransform)
        return false;
    rect = rectTransform->GetRect();
    uv = m_uvRect;
    return true;
}

} // namespace Engine
