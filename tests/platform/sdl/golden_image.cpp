/*
 * Loads a picture as packed RGB bytes and measures how far two such pictures lie apart. readPng
 * yields the layout compare expects, three bytes per pixel and no gaps between rows. compare fills
 * an ImageDifference, which holds the tolerances itself and can word the result for a test's
 * failure message.
 */
#include "golden_image.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace vexa::test {

std::string ImageDifference::describe() const {
    if (!sameSize) return "the sizes differ";
    char text[160];
    std::snprintf(text, sizeof text,
                  "mean difference %.2f (at most %.2f), %.2f%% of pixels changed by more than %d "
                  "(at most %.2f%%)",
                  meanDifference, kMaxMean, changedShare * 100, kChanged, kMaxChangedShare * 100);
    return text;
}

ImageDifference compare(const RgbImage& expected, const RgbImage& actual) {
    ImageDifference d;
    const std::size_t pixels = std::size_t(expected.width) * std::size_t(expected.height);
    // The buffer sizes are checked as well, because the loop below indexes both by pixel number
    // and would run past a short one.
    if (expected.width != actual.width || expected.height != actual.height ||
        expected.pixels.size() != pixels * 3 || actual.pixels.size() != pixels * 3) {
        d.sameSize = false;
        return d;
    }
    // Two empty images count as equal; going on would divide zero by zero, and a NaN mean fails
    // the tolerance check.
    if (pixels == 0) return d;
    std::uint64_t total = 0;
    std::size_t changed = 0;
    for (std::size_t p = 0; p < pixels; ++p) {
        int largest = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            const int diff =
                std::abs(int(expected.pixels[p * 3 + c]) - int(actual.pixels[p * 3 + c]));
            total += std::uint64_t(diff);
            largest = std::max(largest, diff);
        }
        // A pixel counts once, by its worst channel: differences of 10, 60 and 5 add 75 to total
        // and 1 to changed, since 60 > 48.
        if (largest > ImageDifference::kChanged) ++changed;
    }
    d.meanDifference = double(total) / double(pixels * 3);
    d.changedShare = double(changed) / double(pixels);
    return d;
}

RgbImage readPng(const std::filesystem::path& file, std::string& problem) {
    problem.clear();
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        problem = "cannot read " + file.string() + ": " + IMG_GetError();
        return {};
    }
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) {
        problem = "cannot convert " + file.string() + ": " + SDL_GetError();
        return {};
    }
    RgbImage image{rgb->w, rgb->h, {}};
    image.pixels.resize(std::size_t(rgb->w) * std::size_t(rgb->h) * 3);
    for (int y = 0; y < rgb->h; ++y) {
        // SDL may pad rows, so pitch can exceed w * 3. Copying row by row drops the padding.
        const auto* row = static_cast<const std::uint8_t*>(rgb->pixels) +
                          std::size_t(y) * std::size_t(rgb->pitch);
        std::copy(row, row + std::size_t(rgb->w) * 3,
                  image.pixels.begin() + std::ptrdiff_t(std::size_t(y) * std::size_t(rgb->w) * 3));
    }
    SDL_FreeSurface(rgb);
    return image;
}

}  // namespace vexa::test
