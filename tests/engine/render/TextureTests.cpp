/*
 * Checks how textures store, convert, copy, encode and clear pixels, on the CPU and without
 * drawing a scene. Most tests write known colours or depths through one call, read them back
 * through another and compare exact values, so rounding, clipping and row order all count. Rows
 * run from the bottom up throughout. The render texture tests share one global, the active target,
 * which ReadPixels and FromActiveTarget read from; each test that sets it puts it back to null
 * before its local texture goes away.
 */
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

TEST(Texture2D, FloatToByteClampsScalesAndRoundsHalfToEven)
{
    struct Case {
        float in;
        uint8_t out;
    } cases[] = {
        {-0.5f, 0},
        {0.0f, 0},
        {1.0f, 255},
        {7.0f, 255},
        {127.5f / 255.0f, 128}, // half goes to the even neighbour
        {128.5f / 255.0f, 128},
        {0.5f, 128}, // 127.5
        {1.5f / 255.0f, 2},
        {2.5f / 255.0f, 2},
    };
    Texture2D t(1, 1, TextureFormat::RGBA32, false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        // One value goes into all four channels, so alpha is held to the same rule as the colours.
        t.SetPixel(0, 0, Color(c.in, c.in, c.in, c.in));
        EXPECT_EQ(t.GetPixels32()[0], Color32(c.out, c.out, c.out, c.out));
    }
}

TEST(Texture2D, FormatsKeepWhatTheyStore)
{
    // 0.25, 0.5 and 0.75 are exact in a half float and 0.3 is not, so the alpha shows the loss
    // there. In bytes the channels become 63.75 -> 64, 127.5 -> 128, 191.25 -> 191 and 76.5 -> 76.
    // A channel that the format lacks reads back as 1.
    const Color in(0.25f, 0.5f, 0.75f, 0.3f);
    struct Case {
        TextureFormat format;
        Color expected;
    } cases[] = {
        {TextureFormat::RGBA32, Color(Color32(in))},
        {TextureFormat::ARGB32, Color(Color32(in))},
        {TextureFormat::RGB24, Color(64 / 255.0f, 128 / 255.0f, 191 / 255.0f, 1)},
        {TextureFormat::Alpha8, Color(1, 1, 1, 76 / 255.0f)}, // 76.5 rounds to even
        {TextureFormat::RGBAFloat, in},
        // 0.3 is not a half; the nearest half is 1229 / 4096.
        {TextureFormat::RGBAHalf, Color(0.25f, 0.5f, 0.75f, 1229.0f / 4096.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.format));
        Texture2D t(2, 2, c.format, false);
        // The last pixel of the 2 x 2 texture is used, so a wrong pixel size or row length for a
        // format would show, which it might not at (0, 0).
        t.SetPixel(1, 1, in);
        Color got = t.GetPixel(1, 1);
        EXPECT_FLOAT_EQ(got.r, c.expected.r);
        EXPECT_FLOAT_EQ(got.g, c.expected.g);
        EXPECT_FLOAT_EQ(got.b, c.expected.b);
        EXPECT_FLOAT_EQ(got.a, c.expected.a);
    }
}

TEST(Texture2D, BlocksAndBilinearSampling)
{
    Texture2D t(2, 1, TextureFormat::RGBAFloat, false);
    // Clamp matters for the sample at u = 0, which lies half a pixel left of the first centre:
    // both neighbours are then the black pixel. Wrapping round would mix in the white one.
    t.SetWrapMode(TextureWrapMode::Clamp);
    const Color pixels[] = {Color::Black(), Color::White()};
    t.SetPixels(pixels);
    EXPECT_EQ(t.GetPixel(1, 0), Color::White());
    // Pixel centres are at u = 0.25 and 0.75; halfway between is mid grey.
    EXPECT_NEAR(t.GetPixelBilinear(0.5f, 0.5f).r, 0.5f, 1e-6f);
    // u = 0.25 is 0.25 * 2 - 0.5 = 0 in pixel centres, exactly the left pixel, so no white is
    // mixed in.
    EXPECT_NEAR(t.GetPixelBilinear(0.25f, 0.5f).r, 0.0f, 1e-6f);
    EXPECT_NEAR(t.GetPixelBilinear(0.0f, 0.5f).r, 0.0f, 1e-6f); // clamped

    Texture2D big(4, 4, TextureFormat::RGBA32, false);
    std::vector<Color32> block(4, Color32(10, 20, 30, 40));
    // The block covers columns 1 to 2 of rows 2 to 3, so read[3] below is pixel (2, 3), and pixel
    // (0, 0) lies outside and keeps its zeros.
    big.SetPixels32(1, 2, 2, 2, block);
    auto read = big.GetPixels(1, 2, 2, 2);
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(Color32(read[3]), Color32(10, 20, 30, 40));
    EXPECT_EQ(big.GetPixels32()[0], Color32(0, 0, 0, 0));
}

TEST(Texture2D, BadBlocksAndUnreadableTexturesAreRefusedWithAnError)
{
    LogCapture log;
    Texture2D t(2, 2, TextureFormat::RGBA32, false);
    t.SetName("pic");
    std::vector<Color> tooFew(3);
    // Three colours are too few for four pixels, and the 2 x 2 block read from (1, 1) runs past
    // column and row 1. Each call logs one error, hence the count of two.
    t.SetPixels(tooFew);
    EXPECT_TRUE(t.GetPixels(1, 1, 2, 2).empty());
    EXPECT_EQ(log.Count(LogType::Error), 2u);

    t.SetPixel(0, 0, Color::Red());
    // The second argument gives up read access. From here GetPixel logs an error and returns
    // clear, while Pixels() still reaches the stored red.
    t.Apply(false, true);
    EXPECT_FALSE(t.IsReadable());
    EXPECT_EQ(t.GetPixel(0, 0), Color::Clear());
    EXPECT_TRUE(log.Contains(LogType::Error, "'pic' is not readable"));
    // It still draws: the pixels are there.
    EXPECT_EQ(t.Pixels().Get(0, 0), Color::Red());

    Texture2D compressed(4, 4, TextureFormat::DXT5, false);
    compressed.SetPixel(0, 0, Color::Red());
    EXPECT_TRUE(log.Contains(LogType::Error, "compressed"));
}

TEST(Texture2D, PngWrittenAndReadBackIsPixelIdentical)
{
    // Width and height differ, so swapped sides would show. The largest channel values are 216,
    // 240 and 200, and alpha falls from 255 to 255 - 6 * 4 * 7 = 87, so no cast wraps and every
    // pixel is distinct.
    Texture2D t(7, 5, TextureFormat::RGBA32, false);
    std::vector<Color32> pixels;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            pixels.emplace_back(static_cast<uint8_t>(x * 36), static_cast<uint8_t>(y * 60),
                                static_cast<uint8_t>((x + y) * 20), static_cast<uint8_t>(255 - x * y * 7));
    t.SetPixels32(pixels);
    auto png = t.EncodeToPNG();
    // A PNG starts with an 8-byte signature whose second byte is 'P'. The size check also guards
    // the index below.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');

    // Starts at 1 x 1 on purpose: LoadImage has to take the size from the file.
    Texture2D back(1, 1);
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_EQ(back.Width(), 7);
    EXPECT_EQ(back.Height(), 5);
    EXPECT_EQ(back.GetPixels32(), pixels);
    // Row 0 is the bottom row in the texture and the last row in the file.
    auto raw = ImageCodec::Decode(png);
    // Decode hands its rows back bottom first as well, so index 0 is the same pixel in both. The
    // assertion guards the dereference that follows.
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->pixels[0], pixels[0]);
}

TEST(Texture2D, JpegDecodesToAnOpaqueTextureAndBadBytesAreRefused)
{
    // JPEG is lossy, so a flat grey is used and the result may differ by up to 3 steps of 255. It
    // has no alpha, which is why the decoded format is RGB24.
    std::vector<Color32> grey(16 * 16, Color32(120, 120, 120, 255));
    auto jpg = ImageCodec::EncodeJpg(16, 16, grey, 95);
    ASSERT_FALSE(jpg.empty());
    auto t = Texture2D::DecodeImage(jpg, "photo");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Format(), TextureFormat::RGB24);
    EXPECT_NEAR(t->GetPixel(8, 8).r, 120 / 255.0f, 3 / 255.0f);

    LogCapture log;
    const uint8_t junk[] = {1, 2, 3, 4};
    // Undecodable bytes give a null pointer and an error that carries the name passed in.
    EXPECT_EQ(Texture2D::DecodeImage(junk, "junk"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "'junk' could not be decoded"));
}

TEST(Texture2D, CloneIsIndependent)
{
    Texture2D t(2, 2);
    t.Fill(Color::Green());
    auto copy = t.Clone();
    // Writing to the copy must leave the source green, which fails if the two share one pixel
    // buffer.
    copy->SetPixel(0, 0, Color::Blue());
    EXPECT_EQ(t.GetPixel(0, 0), Color::Green());
    EXPECT_EQ(copy->GetPixel(0, 0), Color::Blue());
}

// A filled rect reaches exactly its pixels, clipped to the buffer, in either storage.
TEST(PixelBuffer, FillRectReachesExactlyItsPixelsClipped)
{
    struct Case {
        const char* name;
        RectInt rect;
        // Row by row from the bottom, split by '|': 'x' filled, '.' as before.
        const char* filled;
    };
    // Rects are x, y, width, height. The lower left case spans columns -2 to 1 and rows -1 to 1,
    // of which columns 0 to 1 and rows 0 to 1 remain.
    const Case cases[] = {
        {"inside", {1, 1, 3, 2}, ".....|.xxx.|.xxx.|....."},
        {"clipped at the lower left", {-2, -1, 4, 3}, "xx...|xx...|.....|....."},
        {"past the top right", {3, 2, 5, 5}, ".....|.....|...xx|...xx"},
        {"one row", {0, 3, 5, 1}, ".....|.....|.....|xxxxx"},
        {"outside", {5, 0, 2, 2}, ".....|.....|.....|....."},
        {"empty", {1, 1, 0, 2}, ".....|.....|.....|....."},
    };
    // These channels are whole bytes, 51, 102, 153 and 204, so both storages read back the same
    // 8-bit colour.
    const Color fill(0.2f, 0.4f, 0.6f, 0.8f);
    for (const PixelBuffer::Storage storage : {PixelBuffer::Storage::Bytes, PixelBuffer::Storage::Floats})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            PixelBuffer px(5, 4, storage, Color::Black());
            px.FillRect(c.rect, fill);
            std::string filled;
            for (int y = 0; y < 4; ++y) {
                if (y > 0)
                    filled += '|';
                // A pixel that is neither the fill nor the old black becomes '?', which matches no
                // expected string, so a blended or half-written pixel fails too.
                for (int x = 0; x < 5; ++x)
                    filled += px.Get32(x, y) == Color32(fill)             ? 'x'
                              : px.Get32(x, y) == Color32(Color::Black()) ? '.'
                                                                          : '?';
            }
            EXPECT_EQ(filled, c.filled);
        }
}

// Step, which the test of temporaries needs to let them expire, comes from the engine fixture.
class RenderTextureTest : public Testing::EngineTest {};

TEST_F(RenderTextureTest, TemporariesAreReusedByDescriptionAndDroppedWhenUnused)
{
    auto a = RenderTexture::GetTemporary(64, 32, 24);
    auto b = RenderTexture::GetTemporary(64, 32, 24);
    EXPECT_NE(a, b);
    // While a and b are both held, equal descriptions give different textures. Once a is released,
    // the next request with the same size and depth gets that very texture back.
    RenderTexture::ReleaseTemporary(a);
    auto c = RenderTexture::GetTemporary(64, 32, 24);
    EXPECT_EQ(c, a);
    auto d = RenderTexture::GetTemporary(64, 32, 0);
    EXPECT_NE(d, a);
    // c is a again, so the three are a, b and d; d differs from them only in its depth bits.
    EXPECT_EQ(RenderTexture::TemporaryCount(), 3u);
    RenderTexture::ReleaseTemporary(b);
    // Released through c and not through a a second time: they are one texture, handed out twice
    // and so released twice in all.
    RenderTexture::ReleaseTemporary(c);
    RenderTexture::ReleaseTemporary(d);
    // Releasing only returns a texture for reuse; stepping the engine is what drops it. The local
    // pointers still refer to the textures, yet the count goes to zero.
    Step(20);
    EXPECT_EQ(RenderTexture::TemporaryCount(), 0u);
}

TEST_F(RenderTextureTest, ReadPixelsCopiesFromTheActiveTarget)
{
    RenderTexture rt(8, 8, 0);
    rt.Create();
    rt.MutablePixels().FillRect({2, 2, 4, 4}, Color::Red());
    RenderTexture::SetActive(&rt);
    Texture2D t(4, 4, TextureFormat::RGB24, false);
    // Reads exactly the red square, source pixels 2 to 5 each way, so the corners checked below
    // come from (2, 2) and (5, 5). An offset of one pixel would miss the red at one of them.
    t.ReadPixels(Rect(2, 2, 4, 4), 0, 0);
    EXPECT_EQ(t.GetPixel(0, 0), Color::Red());
    EXPECT_EQ(t.GetPixel(3, 3), Color::Red());
    RenderTexture::SetActive(nullptr);
    EXPECT_EQ(RenderTexture::Active(), nullptr);

    // A created render texture keeps its size.
    LogCapture log;
    rt.SetWidth(16);
    EXPECT_EQ(rt.Width(), 8);
    EXPECT_TRUE(log.Contains(LogType::Error, "cannot change"));
}

TEST_F(RenderTextureTest, ReadPixelsIntoAnRgbTextureDropsAlphaAndClipsAtBothEdges)
{
    RenderTexture rt(8, 8, 0);
    rt.Create();
    // The source alpha of 0.5 must not come through: the RGB24 texture reads back with alpha 1.
    rt.MutablePixels().Fill(Color(0.2f, 0.4f, 0.6f, 0.5f));
    RenderTexture::SetActive(&rt);
    Texture2D t(6, 6, TextureFormat::RGB24, false);
    t.Fill(Color::Green());
    // Starts two pixels left of the source and lands one pixel in: source columns 0..2 fill
    // destination columns 3..5 of rows 1..4.
    t.ReadPixels(Rect(-2, 0, 5, 4), 1, 1);
    const Color32 read(Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(Color32(t.GetPixel(3, 1)), read);
    EXPECT_EQ(Color32(t.GetPixel(5, 4)), read);
    EXPECT_EQ(t.GetPixel(2, 1), Color::Green()) << "columns read from outside the source stay";
    // Four rows read from row 1 up end at row 4, so row 5 keeps its green.
    EXPECT_EQ(t.GetPixel(3, 5), Color::Green());
    RenderTexture::SetActive(nullptr);
}

// A texture made from the active target holds what a new texture holds after reading the same
// rect: read pixels where the rect meets the source, the new texture's own colour elsewhere,
// whatever the freed memory it may reuse held.
TEST_F(RenderTextureTest, TextureFromTheActiveTargetMatchesANewTextureThatReadTheRect)
{
    RenderTexture rt(8, 6, 0);
    rt.Create();
    // Red follows the column and green the row, so each pixel is distinct and a shifted read
    // shows. Alpha 128 tells the formats that keep it from RGB24.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            rt.MutablePixels().Set32(x, y, Color32(static_cast<uint8_t>(x * 30), static_cast<uint8_t>(y * 40), 7, 128));
    RenderTexture::SetActive(&rt);
    struct Case {
        const char* name;
        TextureFormat format;
        int width, height;
        Rect read;
        bool mipChain;
    };
    // The left case reads columns -2 to 1, so destination columns 0 and 1 keep the new texture's
    // colour and 2 and 3 get source columns 0 and 1. The top right case meets only 3 x 3 source
    // pixels. The fractional corner fixes no rounding rule, only that both ways of reading agree
    // on one.
    const Case cases[] = {
        {"rgb inside", TextureFormat::RGB24, 4, 3, Rect(2, 1, 4, 3), false},
        {"rgba inside", TextureFormat::RGBA32, 4, 3, Rect(2, 1, 4, 3), true},
        {"whole source", TextureFormat::RGB24, 8, 6, Rect(0, 0, 8, 6), false},
        {"fractional corner", TextureFormat::RGB24, 3, 3, Rect(1.5f, 0.7f, 3, 3), false},
        {"left of the source", TextureFormat::RGB24, 4, 3, Rect(-2, 0, 4, 3), false},
        {"past the top right", TextureFormat::RGBA32, 4, 4, Rect(5, 3, 4, 4), false},
        {"rect smaller than the texture", TextureFormat::RGB24, 5, 4, Rect(0, 0, 3, 3), false},
        {"half floats", TextureFormat::RGBAHalf, 3, 2, Rect(1, 1, 3, 2), false},
        {"empty", TextureFormat::RGB24, 0, 0, Rect(0, 0, 0, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texture2D expected(c.width, c.height, c.format, c.mipChain);
        expected.ReadPixels(c.read, 0, 0);
        {
            // Freed memory of the texture's size, so a pixel left unwritten shows.
            Texture2D dirt(c.width, c.height, c.format, false);
            // The colour matches no untouched pixel, and the scope ends before the next texture is
            // made, so the allocator can hand this memory over.
            dirt.Fill(Color(0.3f, 0.9f, 0.1f, 0.6f));
        }
        auto made = Texture2D::FromActiveTarget(c.width, c.height, c.format, c.mipChain, c.read);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Width(), c.width);
        EXPECT_EQ(made->Height(), c.height);
        EXPECT_EQ(made->Format(), c.format);
        EXPECT_EQ(made->MipmapCount(), expected.MipmapCount());
        EXPECT_EQ(made->GetPixels(), expected.GetPixels());
    }
    // The reads reached the source at all.
    auto inside = Texture2D::FromActiveTarget(2, 2, TextureFormat::RGB24, false, Rect(3, 2, 2, 2));
    // Pixel (1, 1) of the copy is source pixel (4, 3), which holds 4 * 30 = 120 and 3 * 40 = 120.
    // Without this check, the cases above would also pass if neither way read anything.
    EXPECT_EQ(Color32(inside->GetPixel(1, 1)), Color32(120, 120, 7, 255));
    RenderTexture::SetActive(nullptr);
}

// A clear of the whole depth buffer is written when the buffer is next read; clears of parts
// keep to their rect, clipped to the texture, and writes after a clear stay.
TEST_F(RenderTextureTest, DepthClearsReachExactlyTheirPixels)
{
    // In this order: the whole clear (when asked), the rect's clear (when it has a size), a write
    // of 0.5 (at an index from 0).
    struct Case {
        const char* name;
        bool clearWhole;
        RectInt rect;
        // -1 means no write. Index 5 is column 1 of row 1, as rows are 4 wide.
        int write;
        // Row by row from the bottom, split by '|': 'f' far, '.' untouched, 'w' the write.
        const char* far;
    };
    const Case cases[] = {
        {"whole", true, {}, -1, "ffff|ffff|ffff"},
        {"rect", false, {1, 1, 2, 1}, -1, "....|.ff.|...."},
        {"clipped at the lower left", false, {-1, -1, 2, 2}, -1, "f...|....|...."},
        {"larger than the texture", false, {-5, -5, 20, 20}, -1, "ffff|ffff|ffff"},
        {"outside", false, {4, 0, 2, 3}, -1, "....|....|...."},
        {"rect after a whole clear", true, {1, 1, 1, 1}, -1, "ffff|ffff|ffff"},
        {"write after a whole clear", true, {}, 5, "ffff|fwff|ffff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderTexture rt(4, 3, 24);
        rt.Create();
        // 0.25 stands for untouched depth, as 1 is what a clear writes. All three depths used are
        // exact in a float, so they can be compared with == below.
        std::fill(rt.DepthBuffer().begin(), rt.DepthBuffer().end(), 0.25f);
        if (c.clearWhole)
            rt.ClearDepth();
        if (c.rect.width > 0)
            rt.ClearDepth(c.rect);
        // Asking for the buffer carries out a pending whole clear first, then 0.5 is written. The
        // reads that follow must not repeat the clear, or the write would be lost.
        if (c.write >= 0)
            rt.DepthBuffer()[static_cast<size_t>(c.write)] = 0.5f;
        std::string far;
        for (size_t i = 0; i < rt.DepthBuffer().size(); ++i) {
            const float d = rt.DepthBuffer()[i];
            if (i > 0 && i % 4 == 0)
                far += '|';
            far += d == 1.0f ? 'f' : d == 0.25f ? '.' : d == 0.5f ? 'w' : '?';
        }
        EXPECT_EQ(far, c.far);
    }
    RenderTexture released(2, 2, 24);
    released.Create();
    released.ClearDepth();
    // Released with the clear still pending, since the buffer was never read. After the second
    // Create, its 2 x 2 depths must all be far.
    released.Release();
    released.Create();
    EXPECT_EQ(released.DepthBuffer(), std::vector<float>(4, 1.0f));

    // The buffer is first asked for after clears and draws that never used it: it is all far.
    RenderTexture unused(4, 3, 24);
    EXPECT_TRUE(unused.DepthBuffer().empty()) << "not created";
    unused.Create();
    // The clear of a part comes first, while the buffer has not been asked for, and the whole
    // clear after it must still cover all 12 values.
    unused.ClearDepth({1, 1, 2, 1});
    unused.ClearDepth();
    EXPECT_EQ(unused.DepthBuffer(), std::vector<float>(12, 1.0f));
    RenderTexture flat(4, 3, 0);
    flat.Create();
    // With 0 depth bits, a clear is accepted but must not bring a buffer into being.
    flat.ClearDepth();
    EXPECT_TRUE(flat.DepthBuffer().empty()) << "no depth";
}

} // namespace
