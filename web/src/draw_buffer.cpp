/*
 * Flattens a draw list into one array of floats: the screen's rectangle, a fixed-length row per
 * command, then the upcoming pictures. Names and texts turn into ids while the array is filled, so
 * the page has been told of each id before it can meet it in a finished frame.
 */
#include "draw_buffer.hpp"

#include "page.hpp"
#include "platform/asset_files.hpp"

namespace vexa::web {

int DrawBuffer::pictureId(std::string_view name) {
    if (auto it = pictures_.find(name); it != pictures_.end()) return it->second;
    // The size before insertion is the next id: 0, 1, 2 and so on. Pictures and texts count
    // separately, so the same number can stand for one of each.
    const int id = int(pictures_.size());
    pictures_.emplace(std::string(name), id);
    // The page's file system holds an empty stand-in for every file the site serves, so
    // the desktop's rule picks the same file here.
    std::string url;
    // Drops the leading slash of the path. With no file found the url stays empty, and the name
    // keeps its id, so the search is not repeated.
    if (auto file = findPictureFile(picturesDir_, name)) url = file->string().substr(1);
    page::definePicture(id, std::string(name), url);
    return id;
}

int DrawBuffer::textId(std::string_view text) {
    if (auto it = texts_.find(text); it != texts_.end()) return it->second;
    const int id = int(texts_.size());
    texts_.emplace(std::string(text), id);
    page::defineText(id, std::string(text));
    return id;
}

void DrawBuffer::fill(const draw::DrawList& list) {
    const auto& commands = list.commands();
    // Ten commands and two upcoming pictures need 4 + 10 * 16 + 2 * 3 = 170 floats.
    const std::size_t need =
        kDrawHeader + commands.size() * kDrawStride + list.upcomingCount() * kUpcomingStride;
    // Only grows, so old floats may lie past the end of a shorter frame; the two counts say how
    // much is valid. Growing can move the array, so data() must be asked again after each fill.
    if (floats_.size() < need) floats_.resize(need);
    float* out = floats_.data();
    const draw::Rect screen = list.letterbox().screen();
    *out++ = screen.x;
    *out++ = screen.y;
    *out++ = screen.w;
    *out++ = screen.h;
    for (const draw::DrawCommand& c : commands) {
        // Stays -1 for a kind that has neither picture nor text.
        int id = -1;
        if (c.kind == draw::DrawKind::Picture)
            id = pictureId(list.text(c));
        else if (c.kind == draw::DrawKind::Text || c.kind == draw::DrawKind::Panel)
            id = textId(list.text(c));
        const float row[kDrawStride] = {
            float(c.kind),    c.rect.x,         c.rect.y,         c.rect.w,
            c.rect.h,         c.rotation,       c.opacity,        c.fill,
            float(c.color.r), float(c.color.g), float(c.color.b), float(c.color.a),
            c.fontSize,       float(id),        float(c.face),    float(c.align)};
        for (float v : row)
            *out++ = v;
    }
    for (std::size_t i = 0; i < list.upcomingCount(); ++i) {
        *out++ = float(pictureId(list.upcoming(i)));
        *out++ = list.upcomingWidth(i);
        *out++ = list.upcomingHeight(i);
    }
    count_ = int(commands.size());
    upcoming_ = int(list.upcomingCount());
}

}  // namespace vexa::web
