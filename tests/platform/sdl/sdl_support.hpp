/*
 * Gives drawing tests a throwaway assets folder, the JSON text of a scene of rooms, and helpers to
 * read and print one pixel. The folder's pictures and sounds are directories of its own, while its
 * scenes are a link to the bundled ones, so generated files stay out of the bundled assets. The
 * scene text asks for pictures called `arrow` and `view001` onward, names which the folder object
 * can write under.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/draw/draw_list.hpp"
#include "platform/screen_share.hpp"

namespace vexa::test {

// An assets folder of the test's own: the bundled scenes, and the pictures and clips the
// test makes.
class TestAssets {
public:
    TestAssets() {
        // This is null while no test runs, so the object has to be made inside a test or its
        // fixture.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("vexa-sdl-" + std::to_string(::getpid()) + "-" + info->name());
        // Clears what an earlier process with the same id left; an existing link would make the
        // symlink call below throw. A second object in the same test would wipe the first one's
        // folder here.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "pictures");
        std::filesystem::create_directories(dir_ / "sounds");
        std::filesystem::create_directory_symlink(std::filesystem::path(VEXA_ASSETS_DIR) / "scenes",
                                                  dir_ / "scenes");
    }
    ~TestAssets() {
        std::error_code ec;
        // Removing the tree deletes the scenes link itself, not the bundled folder behind it. The
        // error code keeps a failure from throwing out of the destructor.
        std::filesystem::remove_all(dir_, ec);
    }
    const std::filesystem::path& dir() const { return dir_; }

    void picture(const std::string& name, draw::Color color, int width = 108, int height = 192) {
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, color.r, color.g, color.b, 255));
        ASSERT_EQ(IMG_SavePNG(s, (dir_ / "pictures" / (name + ".png")).c_str()), 0);
        SDL_FreeSurface(s);
    }

    // One second of silence, 16-bit mono.
    void clip(const std::string& name) {
        std::ofstream out(dir_ / "sounds" / (name + ".wav"), std::ios::binary);
        const std::uint32_t rate = 22050, samples = rate, bytes = samples * 2;
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4);
        // RIFF counts what follows its first 8 bytes: 36 of headers and 44100 of samples make
        // 44136, in a file of 44144.
        u32(36 + bytes);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(1);
        u32(rate);
        u32(rate * 2);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(bytes);
        const std::string silence(bytes, '\0');
        out.write(silence.data(), std::streamsize(silence.size()));
    }

private:
    std::filesystem::path dir_;
};

// A room panel of `views` full-screen views laid out as the play scene lays them, each with
// arrows to its neighbours, and the MovesVexa that shows them; nothing else in front.
inline std::string roomScene(int views) {
    auto name = [](int view) {
        char text[16];
        std::snprintf(text, sizeof text, "%03d", view);
        return std::string(text);
    };
    auto arrow = [&](const char* side, int x, int to) {
        return std::string(R"({"name": ")") + side + R"(", "position": [)" + std::to_string(x) +
               R"(, -700], "size": [160, 160], "image": {"picture": "arrow"}, "button": {"calls": )"
               R"([{"target": "Canvas/GameController", "class": "MovesVexa", "op": "STAGE)" +
               name(to) + R"("}]}})";
    };
    std::string rooms;
    for (int v = 1; v <= views; ++v) {
        std::string children;
        if (v > 1) children += arrow("ArrowLeft", -460, v - 1);
        // The comma depends on a left arrow having been added, so view 1 starts its list without
        // one. A single view gets no arrows.
        if (v < views) children += (children.empty() ? "" : ", ") + arrow("ArrowRight", 460, v + 1);
        // Views stand 2500 apart, view 3 at 5000; being 1080 wide, neighbours leave a gap of 1420.
        rooms += std::string(v > 1 ? ", " : "") + R"({"name": "View)" + name(v) +
                 R"(", "position": [)" + std::to_string(2500 * (v - 1)) +
                 R"(, 0], "size": [1080, 1920], "image": {"picture": "view)" + name(v) +
                 R"("}, "children": [)" + children + "]}";
    }
    return R"({"objects": [{"name": "Canvas", "size": [1080, 1920], "children": [
      {"name": "PanelRooms", "children": [)" +
           rooms + R"(]},
      {"name": "GameController", "components": [{"class": "MovesVexa",
       "fields": {"PanelRooms": "Canvas/PanelRooms"}}]}]}]})";
}

// Pixels lie row by row, 3 bytes each: in a 540 wide image (10, 2) starts at 3270. Nothing checks
// the range, so x and y must lie inside the image.
inline draw::Color pixelAt(const RgbImage& image, int x, int y) {
    const std::size_t at = (std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 3;
    return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2], 255};
}

inline std::string describe(draw::Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

}  // namespace vexa::test
