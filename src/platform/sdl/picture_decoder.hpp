#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

typedef struct SDL_Surface SDL_Surface;
typedef struct SDL_Thread SDL_Thread;

namespace vexa::sdl {

struct PixelSize {
    int width = 0;
    int height = 0;
};

// A picture file's own size, read from its first bytes (a PNG's header, an SVG's width and
// height or viewBox) without decoding it; zero when it cannot be told.
PixelSize pictureFileSize(const std::filesystem::path& file);

// `own` times `scale`, rounded; zero stays zero.
PixelSize scaled(PixelSize own, float scale);

// The size to decode a picture of size `own` at when `want` is asked: an SVG at `want`, a
// bitmap only ever made smaller. Zero means the file's own size.
PixelSize decodeSize(const std::filesystem::path& file, PixelSize own, PixelSize want);

// Whether decoding the file may take long enough to be felt (a bitmap far larger than a
// screen, a large SVG): such a picture needed now is still decoded on the decoding thread.
bool slowToDecode(const std::filesystem::path& file, PixelSize own);

// Decodes straight to `size`: an SVG rasterised at that size, a bitmap scaled once and its
// full-size copy freed at once. Null, with the reason, when the file cannot be read. Safe
// from any thread.
SDL_Surface* decodePicture(const std::filesystem::path& file, PixelSize size, std::string& problem);

// Decodes pictures on a thread of its own, so that reading the pictures a next tap may show
// never holds up a frame. Finished surfaces wait until the owner takes them.
class PictureDecoder {
public:
    struct Done {
        std::string name;
        std::uint64_t generation = 0;
        SDL_Surface* surface = nullptr;  // null on failure
        std::string problem;
        std::filesystem::path file;
    };

    // `finished` runs on the decoding thread after each picture (to wake the owner's loop).
    explicit PictureDecoder(std::function<void()> finished = {});
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    void request(std::string name, std::filesystem::path file, PixelSize size,
                 std::uint64_t generation);
    // Everything finished so far; the caller owns the surfaces.
    void take(std::vector<Done>& into);
    // Waits until the named picture of this generation is finished (or was never asked
    // for) and takes it, running `whileWaiting` (set below) every few tens of milliseconds
    // meanwhile; one of an earlier generation is left for take().
    bool await(std::string_view name, std::uint64_t generation, Done& out);
    // What a long wait does now and then on the waiting thread: a window takes in the
    // system's events, so that it stays responsive while a large picture decodes.
    void setWhileWaiting(std::function<void()> whileWaiting) {
        whileWaiting_ = std::move(whileWaiting);
    }
    // Forgets requests not started yet.
    void cancelWaiting();

private:
    struct Job {
        std::string name;
        std::filesystem::path file;
        PixelSize size;
        std::uint64_t generation;
    };
    void run();

    std::function<void()> finished_;
    std::function<void()> whileWaiting_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable doneSignal_;
    std::deque<Job> jobs_;
    std::string working_;  // the name being decoded, empty when none
    std::uint64_t workingGeneration_ = 0;
    std::vector<Done> done_;
    bool stop_ = false;
    SDL_Thread* thread_ = nullptr;
};

}  // namespace vexa::sdl
