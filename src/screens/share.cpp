#include "screens/share.hpp"

#include "platform/engine.hpp"
#include "platform/panel_motion.hpp"
#include "platform/png_file.hpp"

namespace vexa {

namespace {
constexpr Vec3 kMenuParked{3000, 0, 0};
constexpr const char* kFileName = "shared img.png";
}  // namespace

void Share::GoShare() {
    slideTo(Menuwindow, kMenuParked);
    invoke("SSS", 1.0);
}

void Share::SSS() {
    engine().startRoutine(*this, TakeSSAndShare(), "TakeSSAndShare");
}

// A failure to capture, encode or write ends the routine there, before the share sheet.
Routine Share::TakeSSAndShare() {
    co_await endOfFrame();
    Engine& e = engine();
    const int width = e.platform().screenWidth;
    const int height = e.platform().screenHeight;
    std::vector<std::uint8_t> png;
    {
        const RgbImage image = e.screenCapture().capture(width, height);
        png = encodePng(image);
    }  // the image is released before the file is written
    const std::filesystem::path path = e.cacheDir() / kFileName;
    writeFileWhole(path, png);
    e.shareSheet().share({path.string(), "", "Share", e.settings().addresses.storePage});
}

VEXA_COMPONENT(Share) {
    c.doc("Shares a screenshot of the game world once the menu is out of the picture.");
    c.field(VEXA_MEMBER(Menuwindow)).op(VEXA_MEMBER(GoShare)).op(VEXA_MEMBER(SSS));
}

}  // namespace vexa
