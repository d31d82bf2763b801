/*
 * Decodes a PNG file into RGBA pixels, shrunk on the way to fit a maximum width and height.
 * readPngScaled() opens the file, reads the header, checks the size, sets up the conversion to
 * four bytes per pixel and then feeds the rows from top to bottom to a Shrinker, which averages
 * them into the output. A Reader holds the libpng state shared by these steps, and a Closer
 * releases it on return. A libpng error jumps back into the step that was running, which returns
 * false and leaves the text in message.
 */
#include "platform/png_read.hpp"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "platform/regular_file.hpp"

namespace vexa {

namespace {

// libpng reports errors by longjmp: the functions that call it hold nothing that needs a
// destructor, and everything they fill lives in this plain record.
struct Reader {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    char message[160] = {};
    png_uint_32 width = 0, height = 0;
    int interlaced = 0;
};

// libpng requires that an error handler does not return. The text is copied into the Reader first
// so that it outlives the jump.
void onError(png_structp png, png_const_charp text) {
    auto* r = static_cast<Reader*>(png_get_error_ptr(png));
    std::snprintf(r->message, sizeof r->message, "%s", text ? text : "unknown error");
    std::longjmp(png_jmpbuf(png), 1);
}
void onWarning(png_structp, png_const_charp) {}

bool readHeader(Reader& r) {
    // The steps each call setjmp anew: the place saved by an earlier step lies in a function that
    // has already returned, and jumping there is undefined.
    if (setjmp(png_jmpbuf(r.png))) return false;
    png_init_io(r.png, r.file);
    // The header's size is checked by the caller before any pixel is read.
    png_set_user_limits(r.png, 0x7fffffff, 0x7fffffff);
    png_read_info(r.png, r.info);
    r.width = png_get_image_width(r.png, r.info);
    r.height = png_get_image_height(r.png, r.info);
    r.interlaced = png_get_interlace_type(r.png, r.info) != PNG_INTERLACE_NONE;
    return true;
}

bool startRows(Reader& r) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    // Palette, grey, 16-bit and alpha-less pictures come out as 8-bit RGBA, with alpha 255 filled
    // in where the file has none. The row buffers and the Shrinker count on these four bytes.
    // png_read_update_info must come last, as it applies the settings made before it.
    png_set_expand(r.png);
    png_set_strip_16(r.png);
    png_set_gray_to_rgb(r.png);
    png_set_filler(r.png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(r.png);
    png_read_update_info(r.png, r.info);
    return true;
}

using RowSink = void (*)(void* sink, const png_byte* row);

// Each row of a plain PNG goes to `sink` as it is read.
bool readRows(Reader& r, png_bytep row, RowSink take, void* sink) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    for (png_uint_32 y = 0; y < r.height; ++y) {
        png_read_row(r.png, row, nullptr);
        take(sink, row);
    }
    return true;
}

// An interlaced PNG gives each row in several passes: it is read whole.
bool readWhole(Reader& r, png_bytepp rows) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    png_read_image(r.png, rows);
    return true;
}

// Averages the rows of a picture W x H into out.width x out.height as they arrive, weighting
// colour by alpha so that transparent pixels lend no colour to their neighbours.
class Shrinker {
public:
    Shrinker(int width, int height, RgbaImage& out)
        : width_(width),
          height_(height),
          out_(out),
          sums_(std::size_t(out.width) * 4),
          counts_(std::size_t(out.width)) {
        column_.resize(std::size_t(width));
        // Source column to output column, rounded down: 10 columns into 4 go to 0 0 0 1 1 2 2 2 3
        // 3. The product is taken in 64 bits so that it cannot overflow.
        for (int x = 0; x < width; ++x)
            column_[std::size_t(x)] = int(std::int64_t(x) * out.width / width);
    }
    static void take(void* self, const png_byte* row) { static_cast<Shrinker*>(self)->add(row); }
    void add(const png_byte* row) {
        const int target = int(std::int64_t(y_) * out_.height / height_);
        // A new output row begins, so the sums of the last one are written out first. Rows must
        // therefore arrive in order.
        if (target != row_) flush();
        row_ = target;
        for (int x = 0; x < width_; ++x) {
            const png_byte* p = row + 4 * x;
            const std::size_t c = std::size_t(column_[std::size_t(x)]);
            const std::uint64_t a = p[3];
            sums_[4 * c] += p[0] * a;
            sums_[4 * c + 1] += p[1] * a;
            sums_[4 * c + 2] += p[2] * a;
            sums_[4 * c + 3] += a;
            ++counts_[c];
        }
        ++y_;
    }
    void finish() { flush(); }

private:
    void flush() {
        if (row_ < 0) return;
        std::uint8_t* to = out_.pixels.data() + std::size_t(row_) * std::size_t(out_.width) * 4;
        for (std::size_t c = 0; c < counts_.size(); ++c) {
            const std::uint64_t alpha = sums_[4 * c + 3];
            const std::uint64_t n = std::max<std::uint64_t>(1, counts_[c]);
            // A pixel of red 200 and alpha 255 averaged with a fully transparent one gives red 200
            // * 255 / 255 = 200, not 100, and alpha 255 / 2 = 127. Where the alpha sum is zero the
            // colour is set to 0.
            for (int k = 0; k < 3; ++k)
                to[4 * c + std::size_t(k)] =
                    alpha ? std::uint8_t(sums_[4 * c + std::size_t(k)] / alpha) : 0;
            to[4 * c + 3] = std::uint8_t(alpha / n);
        }
        std::fill(sums_.begin(), sums_.end(), 0);
        std::fill(counts_.begin(), counts_.end(), 0);
        row_ = -1;
    }

    int width_, height_;
    RgbaImage& out_;
    std::vector<std::uint64_t> sums_;
    std::vector<std::uint32_t> counts_;
    std::vector<int> column_;
    int y_ = 0;
    int row_ = -1;
};

struct Closer {
    Reader& r;
    ~Closer() {
        if (r.png) png_destroy_read_struct(&r.png, r.info ? &r.info : nullptr, nullptr);
        if (r.file) std::fclose(r.file);
    }
};

}  // namespace

bool readPngScaled(const std::filesystem::path& path, int maxWidth, int maxHeight, RgbaImage& out,
                   std::string& problem) {
    Reader r;
    // Declared after r, so it runs while r is still alive. It sits here and not in the functions
    // that call setjmp, where a longjmp would skip its destructor.
    Closer closer{r};
    const int fd = openRegularFile(path, O_RDONLY, problem);
    if (fd < 0) return false;
    // Once this succeeds the FILE owns fd and Closer closes both; only when it fails must fd be
    // closed by hand.
    r.file = fdopen(fd, "rb");
    if (!r.file) {
        problem = std::strerror(errno);
        ::close(fd);
        return false;
    }
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r, onError, onWarning);
    if (r.png) r.info = png_create_info_struct(r.png);
    if (!r.png || !r.info) {
        problem = "no memory to read it";
        return false;
    }
    if (!readHeader(r)) {
        problem = std::string("not a readable PNG (") + r.message + ")";
        return false;
    }
    const std::int64_t pixels = std::int64_t(r.width) * std::int64_t(r.height);
    if (r.width > png_uint_32(kMaxPictureSide) || r.height > png_uint_32(kMaxPictureSide) ||
        pixels > kMaxPicturePixels) {
        problem = "its header asks for " + std::to_string(r.width) + " x " +
                  std::to_string(r.height) + " pixels, more than " +
                  std::to_string(kMaxPictureSide) + " on a side";
        return false;
    }
    // An interlaced file gives its rows in several passes and must be held whole.
    constexpr std::int64_t kMaxInterlacedPixels = std::int64_t(4096) * 4096;
    if (r.interlaced && pixels > kMaxInterlacedPixels) {
        problem = "an interlaced PNG of " + std::to_string(r.width) + " x " +
                  std::to_string(r.height) + " pixels is more than this game reads (at most " +
                  std::to_string(kMaxInterlacedPixels) + " pixels; save it without interlacing)";
        return false;
    }
    // A maximum of 0 or less sets no limit, and the 1.0 prevents enlarging. A 4000 x 1000 picture
    // with maxima 1000 x 500 gets min(0.25, 0.5) = 0.25 and becomes 1000 x 250.
    const double scale = std::min({1.0, maxWidth > 0 ? double(maxWidth) / r.width : 1.0,
                                   maxHeight > 0 ? double(maxHeight) / r.height : 1.0});
    out.width = std::max(1, int(std::lround(r.width * scale)));
    out.height = std::max(1, int(std::lround(r.height * scale)));
    // After this a failure leaves out resized and perhaps partly filled; it holds a finished
    // picture only when the result is true.
    out.pixels.assign(std::size_t(out.width) * std::size_t(out.height) * 4, 0);
    if (!startRows(r)) {
        problem = std::string("not a readable PNG (") + r.message + ")";
        return false;
    }
    Shrinker shrink(int(r.width), int(r.height), out);
    bool read = false;
    if (!r.interlaced) {
        std::vector<png_byte> row(std::size_t(r.width) * 4);
        read = readRows(r, row.data(), &Shrinker::take, &shrink);
    } else {
        // At most 4096 * 4096 * 4 bytes, 64 MiB, by the check above.
        std::vector<png_byte> whole(std::size_t(pixels) * 4);
        std::vector<png_bytep> rows(r.height);
        for (png_uint_32 y = 0; y < r.height; ++y)
            rows[y] = whole.data() + std::size_t(y) * r.width * 4;
        read = readWhole(r, rows.data());
        if (read)
            for (png_bytep row : rows)
                shrink.add(row);
    }
    if (!read) {
        problem = std::string("the PNG is cut short or damaged (") + r.message + ")";
        return false;
    }
    // add() writes a row out only when the next one begins, so the last row is still waiting here.
    shrink.finish();
    return true;
}

}  // namespace vexa
