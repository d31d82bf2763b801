#pragma once

#include <memory>
#include <string>

#include "platform/log.hpp"
#include "platform/screen_share.hpp"
#include "platform/store/key_value_store.hpp"

namespace vexa::web {

// The share goes to the page: the Web Share API with the canvas as a PNG file where the
// browser offers it, else a download of that PNG.
class PageShareSheet final : public ShareSheet {
public:
    void share(const ShareRequest& request) override;
};

// The canvas as last drawn.
class CanvasCapture final : public ScreenCapture {
public:
    RgbImage capture(int width, int height) override;
};

// The saved game in the browser's localStorage, one item for the whole store, opened when
// the game first reads or writes it, and read again after browserStoreChanged().
std::unique_ptr<KeyValueStore> browserStore();
// Another tab wrote the record (or may have, while this one slept): the next read takes the
// newest one rather than this tab's copy.
void browserStoreChanged();

inline constexpr const char* kStoreItem = "vexa.store";

}  // namespace vexa::web
