#pragma once

#include <memory>

#include "platform/store/map_store.hpp"

namespace vexa {

// For tests and as the fallback when no file can be used.
class MemoryStore final : public MapStore {
public:
    // Makes the next group fail to commit with this cause, as a full disk would.
    void failNextCommit(std::string cause) { commitFailure_ = std::move(cause); }
    // Stands in for a store file that cannot be written: every group fails with this cause
    // and keeps nothing, so that no save is reported as kept when it reached no file.
    void refuseGroups(std::string cause) { refusal_ = std::move(cause); }
    std::optional<std::string> refusal() const override { return refusal_; }

private:
    std::optional<std::string> commitGroup() override;

    std::optional<std::string> commitFailure_;
    std::optional<std::string> refusal_;
};

}  // namespace vexa
