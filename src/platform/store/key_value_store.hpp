#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vexa {

// The persistent key-value store: 32-bit integers under text keys, 0 for an absent key.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual int getInt(std::string_view key) const = 0;
    virtual bool hasKey(std::string_view key) const = 0;
    virtual void setInt(std::string_view key, int value) = 0;

    // Runs a group of writes (a save) as one transaction: when `writes` throws or the
    // process dies part-way, the store keeps the values it had before the group. Returns
    // nothing once the group is committed, else why it was not (and nothing was written),
    // so that a save can tell the player the truth. A group inside a group joins it.
    [[nodiscard]] virtual std::optional<std::string> writeGroup(
        const std::function<void(KeyValueStore&)>& writes) = 0;

    // Why every save of this run will fail, when that is known from the start (the store
    // file could not be opened for writing): the player is told once, before playing.
    virtual std::optional<std::string> refusal() const { return std::nullopt; }
};

}  // namespace vexa
