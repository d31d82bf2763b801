/*
 * Keeps integers in a map and makes groups atomic by copying the map beforehand and restoring it
 * on failure.
 */
#include "platform/store/map_store.hpp"

#include <utility>

namespace vexa {

int MapStore::getInt(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

bool MapStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void MapStore::setInt(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), value);
    else
        it->second = value;
    // Inside a group the commit at its end covers this write, so the subclass is not told yet.
    if (!inGroup_) wroteAlone();
}

std::optional<std::string> MapStore::writeGroup(const std::function<void(KeyValueStore&)>& writes) {
    // Only the outermost group keeps a copy to fall back to.
    if (inGroup_) {
        writes(*this);
        return std::nullopt;
    }
    Values before = values_;
    inGroup_ = true;
    try {
        writes(*this);
    } catch (...) {
        inGroup_ = false;
        values_ = std::move(before);
        throw;
    }
    inGroup_ = false;
    // commitGroup() sees the new values through values(), so they stay in place until it reports a
    // problem.
    if (auto problem = commitGroup()) {
        values_ = std::move(before);
        return problem;
    }
    return std::nullopt;
}

}  // namespace vexa
