#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vexa {

// 8 bits per channel, rows top to bottom, no alpha.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 3
};

// Copies the drawn screen after a frame. Front ends draw for real; headless, a plain frame
// of the screen's size stands in.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    virtual RgbImage capture(int width, int height) = 0;
};

class BlankCapture final : public ScreenCapture {
public:
    RgbImage capture(int width, int height) override {
        RgbImage image{width, height, {}};
        image.pixels.assign(std::size_t(width) * std::size_t(height) * 3, 0x40);
        return image;
    }
};

struct ShareRequest {
    std::string file;
    std::string contentType;  // empty: let the sheet decide
    std::string subject;
    std::string text;
};

// The platform's share sheet. The game expects nothing back from it.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void share(const ShareRequest& request) = 0;
};

// Keeps every request, for tests and scripts.
class RecordingShareSheet final : public ShareSheet {
public:
    void share(const ShareRequest& request) override { requests.push_back(request); }
    std::vector<ShareRequest> requests;
};

}  // namespace vexa
