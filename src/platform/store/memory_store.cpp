/*
 * Fails every group while a refusal is set, otherwise at most the next one.
 */
#include "platform/store/memory_store.hpp"

#include <utility>

namespace vexa {

std::optional<std::string> MemoryStore::commitGroup() {
    if (refusal_) return "saving is off (" + *refusal_ + ")";
    return std::exchange(commitFailure_, std::nullopt);
}

}  // namespace vexa
