#pragma once

#include <memory>
#include <stdexcept>

#include "platform/store/key_value_store.hpp"

namespace vexa {

// Wraps a store and, on request, fails its next writes as a full disk would: a failed group
// writes nothing and returns its cause, a failed lone write throws. Reads pass through.
class FailingStore final : public KeyValueStore {
public:
    explicit FailingStore(std::unique_ptr<KeyValueStore> inner) : inner_(std::move(inner)) {}

    int getInt(std::string_view key) const override { return inner_->getInt(key); }
    bool hasKey(std::string_view key) const override { return inner_->hasKey(key); }
    void setInt(std::string_view key, int value) override;
    std::optional<std::string> writeGroup(
        const std::function<void(KeyValueStore&)>& writes) override;

    // A group counts as one write, however many keys it holds.
    void failNextWrites(int count) { failuresLeft_ = count; }
    int failuresLeft() const { return failuresLeft_; }

    static constexpr const char* kCause = "the store is failing on purpose (store fail)";

private:
    std::unique_ptr<KeyValueStore> inner_;
    int failuresLeft_ = 0;
    int depth_ = 0;
};

}  // namespace vexa
