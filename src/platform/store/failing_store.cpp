/*
 * Spends one requested failure on an outermost write before the inner store is touched, and passes
 * other writes through.
 */
#include "platform/store/failing_store.hpp"

#include <string>

namespace vexa {

void FailingStore::setInt(std::string_view key, int value) {
    if (depth_ == 0 && failuresLeft_ > 0) {
        --failuresLeft_;
        throw std::runtime_error(std::string(kCause) + ": " + std::string(key) + " not written");
    }
    inner_->setInt(key, value);
}

std::optional<std::string> FailingStore::writeGroup(
    const std::function<void(KeyValueStore&)>& writes) {
    if (depth_ == 0 && failuresLeft_ > 0) {
        --failuresLeft_;
        return std::string(kCause);
    }
    // While depth_ is above 0, writes through this wrapper use up no failures; Leave lowers it
    // even on a throw.
    ++depth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth_};
    return inner_->writeGroup(writes);
}

}  // namespace vexa
