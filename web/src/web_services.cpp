#include "web_services.hpp"

#include <cstdint>

#include "page.hpp"
#include "platform/engine.hpp"
#include "platform/store/record_store.hpp"
#include "platform/store/sqlite_store.hpp"

namespace vexa {

// No SQLite in the page: the engine is always handed the browser's store, and a store file
// asked for all the same is refused in memory.
std::unique_ptr<KeyValueStore> openSqliteStore(const std::filesystem::path& file, Log& log,
                                               const char*) {
    log.error("no store file in the web page (" + file.string() + "): keeping to memory");
    return nullptr;
}

}  // namespace vexa

namespace vexa::web {

namespace {

class LocalStorage final : public RecordStorage {
public:
    std::optional<std::string> read(std::string_view name) override {
        return page::storageRead(std::string(name));
    }
    std::optional<std::string> write(std::string_view name, const std::string& text) override {
        return page::storageWrite(std::string(name), text);
    }
    std::optional<std::string> refusal() override { return page::storageRefusal(); }
    std::optional<std::string> copy(std::string_view from, std::string_view to) override {
        return page::storageCopy(std::string(from), std::string(to));
    }
};

}  // namespace

void PageShareSheet::share(const ShareRequest& request) {
    page::share(request.subject, request.text);
}

RgbImage CanvasCapture::capture(int width, int height) {
    RgbImage image{width, height, {}};
    image.pixels.assign(std::size_t(width) * std::size_t(height) * 3, 0);
    page::capture(image.pixels.data(), width, height);
    return image;
}

namespace {

std::uint64_t gStoreGeneration = 0;

// Opened on first use, so that a broken record is reported in the engine's own log.
class BrowserStore final : public KeyValueStore {
public:
    int getInt(std::string_view key) const override { return inner().getInt(key); }
    bool hasKey(std::string_view key) const override { return inner().hasKey(key); }
    void setInt(std::string_view key, int value) override { inner().setInt(key, value); }
    std::optional<std::string> writeGroup(
        const std::function<void(KeyValueStore&)>& writes) override {
        return inner().writeGroup(writes);
    }
    std::optional<std::string> refusal() const override { return inner().refusal(); }

private:
    // Each write is whole, so the copy dropped holds nothing the record lacks.
    KeyValueStore& inner() const {
        if (!inner_ || generation_ != gStoreGeneration) {
            inner_ = openRecordStore(std::make_unique<LocalStorage>(), kStoreItem,
                                     Engine::current().log());
            generation_ = gStoreGeneration;
        }
        return *inner_;
    }
    mutable std::unique_ptr<KeyValueStore> inner_;
    mutable std::uint64_t generation_ = 0;
};

}  // namespace

std::unique_ptr<KeyValueStore> browserStore() {
    return std::make_unique<BrowserStore>();
}

void browserStoreChanged() {
    ++gStoreGeneration;
}

}  // namespace vexa::web
