#include "platform/store/memory_store.hpp"

#include <utility>

namespace vexa {

int MemoryStore::getInt(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

bool MemoryStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void MemoryStore::setInt(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), value);
    else
        it->second = value;
}

std::optional<std::string> MemoryStore::writeGroup(
    const std::function<void(KeyValueStore&)>& writes) {
    // A nested group joins the outer one, as the file store does, so only the outermost
    // group keeps a copy to fall back to.
    if (inGroup_) {
        writes(*this);
        return std::nullopt;
    }
    auto before = values_;
    inGroup_ = true;
    try {
        writes(*this);
    } catch (...) {
        inGroup_ = false;
        values_ = std::move(before);
        throw;
    }
    inGroup_ = false;
    if (refusal_) {
        values_ = std::move(before);
        return "saving is off (" + *refusal_ + ")";
    }
    if (commitFailure_) {
        values_ = std::move(before);
        return std::exchange(commitFailure_, std::nullopt);
    }
    return std::nullopt;
}

}  // namespace vexa
