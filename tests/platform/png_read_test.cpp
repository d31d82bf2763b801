/*
 * Tests readPngScaled with real pictures and with files built to mislead it. Good input comes from
 * encodePng; bad input comes from claimingPng, which assembles a PNG chunk by chunk so that its
 * header can promise more than its data holds. The fixture writes the bytes to numbered files in a
 * temporary folder, since the reader takes a path.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/png_file.hpp"
#include "platform/png_read.hpp"

namespace vexa {
namespace {

namespace fs = std::filesystem;

void be32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // PNG stores its integers with the high byte first: 0x01020304 is appended as 01 02 03 04.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(v >> shift));
}

void chunk(std::vector<std::uint8_t>& out, const char* type,
           const std::vector<std::uint8_t>& data) {
    be32(out, std::uint32_t(data.size()));
    // The length field counts the data alone, while the checksum covers the type and the data but
    // not the length. So the start is noted after the length has been written.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    be32(out, std::uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

// A PNG whose header claims width x height, its image data a run of zeros compressed to
// little: what a hostile file looks like.
std::vector<std::uint8_t> claimingPng(std::uint32_t width, std::uint32_t height, int zeroRows) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> ihdr;
    be32(ihdr, width);
    be32(ihdr, height);
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
    chunk(out, "IHDR", ihdr);
    // Each row is one filter byte plus three bytes a pixel: 4 rows at a width of 20000 make 4 *
    // 60001 = 240004 bytes. zeroRows may be far below the height in the header.
    std::vector<std::uint8_t> raw(std::size_t(zeroRows) * (width * 3 + 1), 0);
    // compress needs room for the worst case and then sets size to the bytes it used; the resize
    // below cuts off the unused tail, which would otherwise land in the chunk.
    uLongf size = compressBound(uLong(raw.size()));
    std::vector<std::uint8_t> packed(size);
    compress(packed.data(), &size, raw.data(), uLong(raw.size()));
    packed.resize(size);
    chunk(out, "IDAT", packed);
    chunk(out, "IEND", {});
    return out;
}

class PngRead : public ::testing::Test {
protected:
    PngRead() {
        dir_ = fs::temp_directory_path() / ("vexa-png-read-" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    ~PngRead() override { fs::remove_all(dir_); }
    fs::path file(const std::vector<std::uint8_t>& bytes) {
        // The counter gives each call its own file, so a test can write several pictures.
        const fs::path p = dir_ / ("p" + std::to_string(++n_) + ".png");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is returned.
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return p;
    }
    fs::path dir_;
    int n_ = 0;
};

TEST_F(PngRead, APictureIsReadAtTheSizeItIsDrawnItsShapeKept) {
    RgbImage half{400, 200, std::vector<std::uint8_t>(400 * 200 * 3)};
    for (int i = 0; i < 400 * 200; ++i) {
        const bool left = (i % 400) < 200;
        half.pixels[std::size_t(i) * 3] = left ? 200 : 0;
        half.pixels[std::size_t(i) * 3 + 2] = left ? 0 : 200;
    }
    RgbaImage out;
    std::string problem;
    // 400 x 200 has to fit into 100 x 100. The width needs the stronger reduction, to a quarter,
    // and the same factor makes the height 50.
    ASSERT_TRUE(readPngScaled(file(encodePng(half)), 100, 100, out, problem)) << problem;
    EXPECT_EQ(out.width, 100);
    EXPECT_EQ(out.height, 50);
    // The row length of 100 is fixed here, so px is right only for the first result, not for the
    // 400-wide picture read later into the same out.
    const auto px = [&](int x, int y, int k) {
        return out.pixels[std::size_t(y * 100 + x) * 4 + std::size_t(k)];
    };
    EXPECT_EQ(px(10, 25, 0), 200);  // red on the left
    EXPECT_EQ(px(90, 25, 2), 200);  // blue on the right
    // The source has no alpha channel, so the reader has to fill in full opacity.
    EXPECT_EQ(px(90, 25, 3), 255);

    // A box of 0 x 0 sets no bound, and the picture keeps its own size.
    ASSERT_TRUE(readPngScaled(file(encodePng(half)), 0, 0, out, problem)) << problem;
    EXPECT_EQ(out.width, 400);  // never made larger than its own size
}

// A header is only a claim: beyond the limit it is refused before anything is decoded, and
// a file cut short fails on its own data.
TEST_F(PngRead, HostileHeadersAndCutFilesAreRefusedWithTheirReason) {
    const std::vector<std::uint8_t> zeros = claimingPng(20000, 20000, 4);
    // Both sides are within 8192 and all 3000 rows are present, so only the cut made below can be
    // what fails.
    const std::vector<std::uint8_t> modest = claimingPng(4000, 3000, 3000);
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"30000 x 30000 in 545 bytes", claimingPng(30000, 30000, 1),
         "its header asks for 30000 x 30000 pixels, more than 8192 on a side"},
        {"20000 x 20000 of zeros", zeros, "its header asks for 20000 x 20000 pixels"},
        {"its first 300 bytes", std::vector<std::uint8_t>(zeros.begin(), zeros.begin() + 300),
         "its header asks for 20000 x 20000 pixels"},
        {"a modest picture cut short",
         std::vector<std::uint8_t>(modest.begin(), modest.begin() + 200),
         "the PNG is cut short or damaged"},
        {"no PNG at all", {'G', 'I', 'F', '8', '9', 'a', 0, 0}, "not a readable PNG"},
    };
    // The cut copy of the 20000 x 20000 file must still give the header's reason, which shows that
    // the size is checked before the missing data matters.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RgbaImage out;
        std::string problem;
        EXPECT_FALSE(readPngScaled(file(c.bytes), 1080, 1920, out, problem));
        EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
        // Even after a failure, the output may not have grown beyond what the requested box needs
        // at four bytes a pixel.
        EXPECT_LE(out.pixels.size(), std::size_t(1080) * 1920 * 4);
    }
}

}  // namespace
}  // namespace vexa
