/*
 * Reads a picture's own size from the head of its file, chooses the size to decode it at, and
 * turns SVG and PNG files into SDL surfaces, either in the caller's thread or on one background
 * thread. There a job moves from jobs_ through working_ to done_, each move made under mutex_, and
 * leaves through take() or await(). wake_ tells the thread of a new job or of the end, and
 * doneSignal_ tells await() of a result. Decoding on that thread and both callbacks run with the
 * mutex released, so requests are not held up meanwhile.
 */
#include "platform/sdl/picture_decoder.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string_view>

#include "platform/png_read.hpp"

namespace vexa::sdl {

namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kMaxSvgBytes = 2 * 1024 * 1024;

bool isSvg(const fs::path& file) {
    std::string ext = file.extension().string();
    // Setting bit 0x20 lowercases ASCII letters and leaves the dot alone, so .SVG matches too.
    // Whatever does not match is read as a PNG.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return c | 0x20; });
    return ext == ".svg";
}

// The number at the start of an attribute's value ("1080", "1080px", "1080.5").
float leadingNumber(std::string_view text) {
    // strtof needs a terminating zero, which a view into a larger buffer lacks, so a short copy is
    // parsed.
    const std::string copy(text.substr(0, std::min<std::size_t>(text.size(), 32)));
    char* end = nullptr;
    const float value = std::strtof(copy.c_str(), &end);
    return end == copy.c_str() ? 0.0f : value;
}

// Accepts the name only at the start or after whitespace, and only before an equals sign, so that
// a search for width passes over stroke-width. The result points into the tag's buffer and must
// not outlive it; it is empty when nothing matches.
std::string_view attribute(std::string_view tag, std::string_view name) {
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        const bool starts = at == 0 || tag[at - 1] == ' ' || tag[at - 1] == '\n' ||
                            tag[at - 1] == '\t' || tag[at - 1] == '\r';
        std::size_t eq = at + name.size();
        while (eq < tag.size() && tag[eq] == ' ')
            ++eq;
        if (starts && eq + 1 < tag.size() && tag[eq] == '=') {
            const char quote = tag[eq + 1];
            const std::size_t close = tag.find(quote, eq + 2);
            if ((quote == '"' || quote == '\'') && close != std::string_view::npos)
                return tag.substr(eq + 2, close - eq - 2);
        }
        at += name.size();
    }
    return {};
}

// Searches the first 4096 bytes only; a tag cut off there is used as far as it goes. A width of
// 1080.5px rounds to 1081, and a viewBox of 0 0 1080 1920 gives 1080 x 1920 from its last two
// numbers.
PixelSize svgSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), std::streamsize(head.size()));
    head.resize(std::size_t(in.gcount()));
    const std::size_t open = head.find("<svg");
    if (open == std::string::npos) return {};
    const std::size_t close = head.find('>', open);
    const std::string_view tag = std::string_view(head).substr(
        open, close == std::string::npos ? std::string::npos : close - open);
    const std::string_view w = attribute(tag, "width");
    const std::string_view h = attribute(tag, "height");
    // A size in per cent says nothing of pixels; the viewBox does.
    if (!w.empty() && !h.empty() && w.find('%') == std::string_view::npos &&
        h.find('%') == std::string_view::npos) {
        const PixelSize size{int(std::lround(leadingNumber(w))),
                             int(std::lround(leadingNumber(h)))};
        if (size.width > 0 && size.height > 0) return size;
    }
    const std::string box(attribute(tag, "viewBox"));
    float x = 0, y = 0, bw = 0, bh = 0;
    if (std::sscanf(box.c_str(), "%f%*[ ,]%f%*[ ,]%f%*[ ,]%f", &x, &y, &bw, &bh) == 4 && bw > 0 &&
        bh > 0)
        return {int(std::lround(bw)), int(std::lround(bh))};
    return {};
}

PixelSize pngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    if (in.gcount() != sizeof head || head[1] != 'P' || head[2] != 'N' || head[3] != 'G' ||
        std::string_view(reinterpret_cast<const char*>(head + 12), 4) != "IHDR")
        return {};
    // PNG stores its numbers high byte first: 00 00 04 38 gives 4 * 256 + 56 = 1080. The width
    // begins at byte 16 and the height at byte 20, right after the chunk's name.
    auto be32 = [&](int at) {
        return int((std::uint32_t(head[at]) << 24) | (std::uint32_t(head[at + 1]) << 16) |
                   (std::uint32_t(head[at + 2]) << 8) | std::uint32_t(head[at + 3]));
    };
    return {be32(16), be32(20)};
}

}  // namespace

PixelSize pictureFileSize(const fs::path& file) {
    return isSvg(file) ? svgSize(file) : pngSize(file);
}

PixelSize scaled(PixelSize own, float scale) {
    if (own.width <= 0 || own.height <= 0 || scale <= 0) return {};
    // A tiny picture must not round away to nothing: 3 pixels at 0.1 give 0.3, which rounds to 0
    // and is lifted to 1.
    return {std::max(1, int(std::lround(float(own.width) * scale))),
            std::max(1, int(std::lround(float(own.height) * scale)))};
}

PixelSize decodeSize(const fs::path& file, PixelSize own, PixelSize want) {
    if (want.width <= 0 || want.height <= 0) return own;
    if (isSvg(file)) return want;
    // A bitmap of 1000 x 800 wanted at 500 x 400 is decoded at 500 x 400; wanted at 2000 x 1600 it
    // stays at its own size, leaving the enlarging to whoever draws it.
    if (own.width > 0 && own.height > 0 && want.width < own.width && want.height <= own.height)
        return want;
    return own;
}

bool slowToDecode(const fs::path& file, PixelSize own) {
    constexpr std::uintmax_t kLargeSvgBytes = 256 * 1024;
    constexpr std::int64_t kLargeBitmapPixels = std::int64_t(2) * 1080 * 1920;
    if (isSvg(file)) {
        std::error_code ec;
        const std::uintmax_t bytes = fs::file_size(file, ec);
        return !ec && bytes > kLargeSvgBytes;
    }
    // Widened before multiplying, as the product of two header values can overflow an int. The
    // limit is 4,147,200 pixels, and a bitmap of exactly that many does not count as slow.
    return std::int64_t(own.width) * own.height > kLargeBitmapPixels;
}

SDL_Surface* decodePicture(const fs::path& file, PixelSize size, std::string& problem) {
    if (isSvg(file)) {
        // The SVG reader's time and memory grow with the file: a picture of this game is tens
        // of kilobytes, and a file of millions of shapes would hold up its thread for long.
        std::error_code ec;
        if (const auto bytes = fs::file_size(file, ec); !ec && bytes > kMaxSvgBytes) {
            problem = "the SVG file is " + std::to_string(bytes / 1024) + " KB, more than " +
                      std::to_string(kMaxSvgBytes / 1024) + " KB";
            return nullptr;
        }
        // SDL_image keeps what it parsed of an SVG with no size of its own.
        if (svgSize(file).width <= 0) {
            problem = "no width and height or viewBox in its <svg> element";
            return nullptr;
        }
        SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
        // This call leaves the stream open, so it is closed here whether or not the decode worked.
        SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, size.width, size.height) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (!s) problem = rw ? IMG_GetError() : SDL_GetError();
        return s;
    }
    // Read row by row at the drawn size: the header's claim never decides what it costs.
    RgbaImage image;
    // The surface below takes its size from the image that comes back, not from the size asked
    // for.
    if (!readPngScaled(file, size.width, size.height, image, problem)) return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        problem = SDL_GetError();
        return nullptr;
    }
    // Copied row by row because SDL may pad a surface's rows: its pitch can exceed width * 4,
    // while the source rows are packed.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + std::size_t(y) * surface->pitch,
                    image.pixels.data() + std::size_t(y) * std::size_t(image.width) * 4,
                    std::size_t(image.width) * 4);
    return surface;
}

// An SDL thread rather than a std::thread: SDL keeps a failed decode's message per thread
// and frees it only for threads it started.
PictureDecoder::PictureDecoder(std::function<void()> finished) : finished_(std::move(finished)) {
    // Started in the constructor's body, once every member is initialised, since run() uses them
    // at once. If no thread comes, thread_ stays null and request() decodes by itself.
    thread_ = SDL_CreateThread(
        [](void* self) {
            static_cast<PictureDecoder*>(self)->run();
            return 0;
        },
        "pictures", this);
}

PictureDecoder::~PictureDecoder() {
    {
        // stop_ is set under the mutex so that the thread cannot miss it between testing its
        // condition and falling asleep. A decode already under way is finished before the join
        // below returns.
        std::lock_guard lock(mutex_);
        stop_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (thread_) SDL_WaitThread(thread_, nullptr);
    // The thread has ended, so done_ needs no lock; surfaces nobody took are still owned here.
    for (Done& d : done_)
        if (d.surface) SDL_FreeSurface(d.surface);
}

// Duplicates are not looked for: a name asked for twice is decoded twice.
void PictureDecoder::request(std::string name, fs::path file, PixelSize size,
                             std::uint64_t generation) {
    if (!thread_) {
        // No thread to be had: decode now.
        Done done{name, generation, nullptr, {}, file};
        done.surface = decodePicture(file, size, done.problem);
        std::lock_guard lock(mutex_);
        done_.push_back(std::move(done));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(name), std::move(file), size, generation});
    }
    wake_.notify_one();
}

void PictureDecoder::take(std::vector<Done>& into) {
    std::lock_guard lock(mutex_);
    for (Done& d : done_)
        into.push_back(std::move(d));
    // Cleared under the same lock as the moves: a moved Done still holds its raw surface pointer,
    // which the destructor would otherwise free a second time.
    done_.clear();
}

bool PictureDecoder::await(std::string_view name, std::uint64_t generation, Done& out) {
    std::unique_lock lock(mutex_);
    auto wanted = [&](const auto& j) { return j.name == name && j.generation == generation; };
    auto queued = [&] {
        return (working_ == name && workingGeneration_ == generation) ||
               std::any_of(jobs_.begin(), jobs_.end(), wanted);
    };
    auto finished = [&] { return std::find_if(done_.begin(), done_.end(), wanted); };
    // Someone else's waits may come first: move this one to the front.
    if (auto it = std::find_if(jobs_.begin(), jobs_.end(), wanted);
        it != jobs_.end() && it != jobs_.begin()) {
        Job job = std::move(*it);
        jobs_.erase(it);
        jobs_.push_front(std::move(job));
    }
    const auto ready = [&] { return finished() != done_.end() || !queued(); };
    constexpr auto kSlice = std::chrono::milliseconds(30);
    // The wait is cut into slices of 30 ms to let the callback run. Each slice also tests the
    // condition again, which is how a job dropped by cancelWaiting() is noticed, as that sends no
    // signal.
    while (!doneSignal_.wait_for(lock, kSlice, ready)) {
        if (!whileWaiting_) continue;
        // Released so that the decoding thread can deliver its result meanwhile, and so that the
        // callback may call this object without deadlock.
        lock.unlock();
        whileWaiting_();
        lock.lock();
    }
    const auto it = finished();
    if (it == done_.end()) return false;
    out = std::move(*it);
    done_.erase(it);
    return true;
}

// The picture being decoded is not stopped and still arrives in done_.
void PictureDecoder::cancelWaiting() {
    std::lock_guard lock(mutex_);
    jobs_.clear();
}

void PictureDecoder::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
        if (stop_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set under the same lock as the removal from jobs_, so that await() finds the job in one
        // place or the other.
        working_ = job.name;
        workingGeneration_ = job.generation;
        lock.unlock();
        Done done{job.name, job.generation, nullptr, {}, job.file};
        done.surface = decodePicture(job.file, job.size, done.problem);
        lock.lock();
        // Clearing the name and adding the result are one step under the lock; between them
        // await() would take the picture for one never asked for.
        working_.clear();
        done_.push_back(std::move(done));
        doneSignal_.notify_all();
        // Called after the result is in done_, so that a take() it prompts finds the picture.
        // Failed decodes are reported as well.
        if (finished_) {
            lock.unlock();
            finished_();
            lock.lock();
        }
    }
}

}  // namespace vexa::sdl
