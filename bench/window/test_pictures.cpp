/*
 * Walks the object trees of the scene files to find the largest size at which each picture name is
 * used, then draws one made-up SVG per name and writes it as it is or rasterised to PNG.
 * Collection finishes before the first picture is written, so a name shared by several scenes
 * gives one file. Shapes and colours follow from the name and size alone, which keeps runs
 * comparable.
 */
#include "test_pictures.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace vexa::bench {

namespace {

namespace fs = std::filesystem;

// Stays 0 x 0 when no object naming the picture has a two-element size; the writer raises it
// later.
struct Wanted {
    float width = 0;
    float height = 0;
};

void collect(const nlohmann::json& o, std::map<std::string, Wanted>& out) {
    if (!o.is_object()) return;
    if (auto image = o.find("image"); image != o.end() && image->is_object()) {
        if (auto picture = image->find("picture");
            picture != image->end() && picture->is_string()) {
            Wanted w;
            if (auto size = o.find("size");
                size != o.end() && size->is_array() && size->size() == 2) {
                w.width = size->at(0).get<float>();
                w.height = size->at(1).get<float>();
            }
            Wanted& kept = out[picture->get<std::string>()];
            // Compares areas and replaces both sides together: 200 x 100 (20000) displaces 100 x
            // 150 (15000) whole, never giving 200 x 150.
            if (w.width * w.height > kept.width * kept.height) kept = w;
        }
    }
    // Children are visited even when their parent shows no picture.
    if (auto children = o.find("children"); children != o.end() && children->is_array())
        for (const auto& child : *children)
            collect(child, out);
}

// Unsigned overflow wraps, so a name gives the same seed on every platform, which std::hash does
// not promise.
std::uint32_t hashOf(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s)
        h = (h ^ c) * 16777619u;
    return h;
}

// Flat shapes in the manner of the generated art: a gradient ground, then rectangles,
// circles and paths, about 130 of them on a full screen.
std::string svgFor(const std::string& name, int w, int h) {
    std::uint32_t seed = hashOf(name);
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after very few steps, so they are dropped before
        // callers take remainders.
        return seed >> 8;
    };
    auto colour = [&] {
        // Room for '#', six hex digits and the terminator; the mask below keeps the number to six
        // digits.
        char text[8];
        std::snprintf(text, sizeof text, "#%06x", unsigned(next() & 0xffffff));
        return std::string(text);
    };
    // Both sides must reach 1000: 1080 x 1920 gets 130 shapes, 1080 x 300 only 12.
    const bool full = w >= 1000 && h >= 1000;
    const int shapes = full ? 130 : 12;
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
        << "\" viewBox=\"0 0 " << w << ' ' << h << "\">\n"
        << "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" "
           "stop-color=\""
        << colour() << "\"/><stop offset=\"1\" stop-color=\"" << colour()
        << "\"/></linearGradient></defs>\n"
        << "<rect width=\"" << w << "\" height=\"" << h << "\" fill=\"url(#g)\"/>\n";
    for (int i = 0; i < shapes; ++i) {
        const int x = int(next() % unsigned(w));
        const int y = int(next() % unsigned(h));
        // For 1080 x 1920 the remainder is taken by 270, giving sizes 8 to 277; for 16 x 16 by 4,
        // giving 8 to 11.
        const int s = 8 + int(next() % unsigned(std::max(1, std::min(w, h) / 4)));
        switch (i % 3) {
            case 0:
                svg << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << s << "\" height=\""
                    << s / 2 + 4 << "\" rx=\"6\" fill=\"" << colour() << "\" stroke=\"#202020\" "
                    << "stroke-width=\"3\"/>\n";
                break;
            case 1:
                svg << "<circle cx=\"" << x << "\" cy=\"" << y << "\" r=\"" << s / 2 << "\" fill=\""
                    << colour() << "\" fill-opacity=\"0.8\"/>\n";
                break;
            default:
                svg << "<path d=\"M" << x << ' ' << y << " l" << s << ' ' << s / 3 << " q" << -s / 2
                    << ' ' << s << ' ' << -s << ' ' << s / 2 << " z\" fill=\"" << colour()
                    << "\" stroke=\"#101010\" stroke-width=\"2\" "
                    << "stroke-dasharray=\"6 4\"/>\n";
                break;
        }
    }
    svg << "</svg>\n";
    return svg.str();
}

bool writePngOf(const std::string& svg, const fs::path& file, int w, int h) {
    // The stream reads the string's own memory without copying, so svg must outlive it.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    // The sized loader leaves the stream open, so it is closed here whether or not loading
    // succeeded.
    if (rw) SDL_RWclose(rw);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace

int makeTestPictures(const fs::path& scenesDir, const fs::path& out, bool png) {
    std::map<std::string, Wanted> wanted;
    for (const auto& entry : fs::directory_iterator(scenesDir)) {
        if (entry.path().extension() != ".json" || entry.path().filename() == "scenes.json")
            continue;
        std::ifstream in(entry.path());
        // With exceptions turned off, bad JSON comes back as a discarded value, tested next.
        const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
        if (scene.is_discarded()) {
            std::fprintf(stderr, "%s: not JSON\n", entry.path().c_str());
            return -1;
        }
        if (auto objects = scene.find("objects"); objects != scene.end() && objects->is_array())
            for (const auto& o : *objects)
                collect(o, wanted);
    }
    std::error_code ec;
    fs::create_directories(out / "pictures" / "generated", ec);
    // Removes a link left by an earlier run, not the folder it points to, so the new one can be
    // made.
    fs::remove(out / "scenes", ec);
    // A relative target would be resolved from the link's own folder, hence the absolute path.
    fs::create_directory_symlink(fs::absolute(scenesDir), out / "scenes", ec);
    int written = 0;
    for (const auto& [name, size] : wanted) {
        // The minimum also keeps the remainders by w and h in svgFor from dividing by zero.
        const int w = std::max(16, int(size.width));
        const int h = std::max(16, int(size.height));
        const std::string svg = svgFor(name, w, h);
        const fs::path file = out / "pictures" / "generated" / (name + (png ? ".png" : ".svg"));
        if (png) {
            if (!writePngOf(svg, file, w, h)) {
                std::fprintf(stderr, "%s: cannot write: %s\n", file.c_str(), IMG_GetError());
                return -1;
            }
        } else {
            std::ofstream(file) << svg;
        }
        ++written;
    }
    return written;
}

}  // namespace vexa::bench
