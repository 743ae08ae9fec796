#include "engine/render/Rasterizer.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// A rect of one colour blended over every byte value gives, pixel for pixel, the per-pixel blend
// of the same colours; pixels outside the rect keep their bytes.
TEST(Rasterizer, SolidRectBlendsAsThePerPixelBlend)
{
    for (float alpha : {0.0f, 0.25f, 0.6f, 0.999f, 1.0f}) {
        SCOPED_TRACE(alpha);
        PixelBuffer pixels(32, 32, PixelBuffer::Storage::Bytes);
        for (int i = 0; i < 32 * 32; ++i)
            pixels.Bytes()[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i * 7), static_cast<uint8_t>(255 - i),
                                 static_cast<uint8_t>(i * 3)};
        const PixelBuffer before = pixels;
        const Color source(0.3f, 0.61f, 0.9f, alpha);
        DrawBatch batch;
        batch.screenSpace = true;
        batch.depthTest = false;
        batch.AddQuad({2, 3, 0}, {30, 3, 0}, {30, 29, 0}, {2, 29, 0}, {0, 0, 1, 1}, source);
        Rasterizer::Draw({&pixels, nullptr, {0, 0, 32, 32}, Matrix4x4::Identity()}, batch);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const Color32 was = before.Bytes()[y * 32 + x];
                Color32 expected = was;
                if (x >= 2 && x < 30 && y >= 3 && y < 29 && alpha > 0) {
                    const float k = 1.0f / 255.0f;
                    Color destination(was.r * k, was.g * k, was.b * k, was.a * k);
                    expected = alpha >= 1 ? Color32(source)
                                          : Color32(Rasterizer::Blend(destination, source, BlendMode::Alpha));
                }
                const Color32 got = pixels.Bytes()[y * 32 + x];
                ASSERT_TRUE(got.r == expected.r && got.g == expected.g && got.b == expected.b && got.a == expected.a)
                    << "pixel " << x << "," << y;
            }
    }
}

} // namespace
