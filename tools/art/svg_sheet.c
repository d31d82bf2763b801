/* Renders pictures through SDL2_image (the reader the game uses) into one PNG contact
 * sheet, so a drawer can look at many pictures at once:
 *   svg_sheet OUT.png COLUMNS CELL_WIDTH FILE.svg|FILE.png...
 * Each picture is scaled to CELL_WIDTH keeping its shape (SVG rasterised at that size, PNG
 * shrunk with linear filtering); cells are as tall as the tallest. The background is
 * magenta, to show where a picture is transparent, or SHEET_BACKGROUND=RRGGBB. */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    if (argc < 5) {
        fprintf(stderr, "usage: svg_sheet OUT.png COLUMNS CELL_WIDTH FILE.svg...\n");
        return 2;
    }
    const int cols = atoi(argv[2]), cellW = atoi(argv[3]), n = argc - 4;
    SDL_Surface** pics = calloc((size_t)n, sizeof *pics);
    int cellH = 1;
    for (int i = 0; i < n; ++i) {
        SDL_Surface* full = IMG_Load(argv[4 + i]);
        if (!full) {
            fprintf(stderr, "svg_sheet: %s: %s\n", argv[4 + i], IMG_GetError());
            return 1;
        }
        const int h = full->h * cellW / (full->w ? full->w : 1);
        SDL_RWops* rw = SDL_RWFromFile(argv[4 + i], "rb");
        if (IMG_isSVG(rw)) {
            SDL_FreeSurface(full);
            pics[i] = IMG_LoadSizedSVG_RW(rw, cellW, h > 0 ? h : 1);
        } else {
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(full, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(full);
            pics[i] = SDL_CreateRGBSurfaceWithFormat(0, cellW, h > 0 ? h : 1, 32,
                                                     SDL_PIXELFORMAT_ARGB8888);
            SDL_SoftStretchLinear(rgba, NULL, pics[i], NULL);
            SDL_FreeSurface(rgba);
        }
        SDL_RWclose(rw);
        if (!pics[i]) {
            fprintf(stderr, "svg_sheet: %s: %s\n", argv[4 + i], IMG_GetError());
            return 1;
        }
        if (pics[i]->h > cellH) cellH = pics[i]->h;
    }
    const int rows = (n + cols - 1) / cols, gap = 8;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
        0, cols * (cellW + gap) + gap, rows * (cellH + gap) + gap, 32, SDL_PIXELFORMAT_RGBA32);
    const char* bg = getenv("SHEET_BACKGROUND");
    const unsigned long rgb = bg ? strtoul(bg, NULL, 16) : 0xff00ffUL;
    SDL_FillRect(sheet, NULL,
                 SDL_MapRGBA(sheet->format, (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255, 255));
    for (int i = 0; i < n; ++i) {
        SDL_Rect at = {gap + (i % cols) * (cellW + gap), gap + (i / cols) * (cellH + gap), 0, 0};
        SDL_SetSurfaceBlendMode(pics[i], SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(pics[i], NULL, sheet, &at);
    }
    if (IMG_SavePNG(sheet, argv[1]) != 0) {
        fprintf(stderr, "svg_sheet: %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    return 0;
}
