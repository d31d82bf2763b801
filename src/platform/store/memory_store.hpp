#pragma once

#include <map>
#include <memory>

#include "platform/store/key_value_store.hpp"

namespace vexa {

// For tests and as the fallback when no file can be used.
class MemoryStore final : public KeyValueStore {
public:
    int getInt(std::string_view key) const override;
    bool hasKey(std::string_view key) const override;
    void setInt(std::string_view key, int value) override;
    std::optional<std::string> writeGroup(
        const std::function<void(KeyValueStore&)>& writes) override;

    // Makes the next group fail to commit with this cause, as a full disk would.
    void failNextCommit(std::string cause) { commitFailure_ = std::move(cause); }
    // Stands in for a store file that cannot be written: every group fails with this cause
    // and keeps nothing, so that no save is reported as kept when it reached no file.
    void refuseGroups(std::string cause) { refusal_ = std::move(cause); }
    std::optional<std::string> refusal() const override { return refusal_; }

private:
    std::map<std::string, int, std::less<>> values_;
    std::optional<std::string> commitFailure_;
    std::optional<std::string> refusal_;
    bool inGroup_ = false;
};

}  // namespace vexa
