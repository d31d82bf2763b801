#pragma once

#include <map>
#include <string>

#include "platform/store/key_value_store.hpp"

namespace vexa {

// A store whose values live in a map, with the one set of group rules: a group inside a
// group joins it, and a group that throws or is not committed leaves every value as it was
// before the outermost group began. What keeping means is the subclass's.
class MapStore : public KeyValueStore {
public:
    using Values = std::map<std::string, int, std::less<>>;

    int getInt(std::string_view key) const final;
    bool hasKey(std::string_view key) const final;
    void setInt(std::string_view key, int value) final;
    std::optional<std::string> writeGroup(const std::function<void(KeyValueStore&)>& writes) final;

protected:
    explicit MapStore(Values values = {}) : values_(std::move(values)) {}
    const Values& values() const { return values_; }

private:
    // Keeps the values at the end of the outermost group; nothing once kept, else why not
    // (and the group is undone).
    virtual std::optional<std::string> commitGroup() = 0;
    // A write outside any group.
    virtual void wroteAlone() {}

    Values values_;
    bool inGroup_ = false;
};

}  // namespace vexa
