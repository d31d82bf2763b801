#pragma once

#include <array>
#include <initializer_list>
#include <vector>

namespace vexa {

// Up to three flag indices; unused places hold -1, so none stands for a real flag.
class FlagList {
public:
    constexpr FlagList() { indices_.fill(-1); }
    constexpr FlagList(std::initializer_list<int> indices) {
        indices_.fill(-1);
        std::size_t i = 0;
        for (int k : indices)
            indices_.at(i++) = k;
    }
    constexpr const std::array<int, 3>& indices() const { return indices_; }

private:
    std::array<int, 3> indices_{};
};

// "These flags set and those clear": the test of one row of a handler table. Two distinct
// list types keep `{{a}, {b}}` from collapsing into one list of two flags.
class FlagCondition {
public:
    constexpr FlagCondition(FlagList set, FlagList clear = {}) : set_(set), clear_(clear) {}

    bool holds(const std::vector<bool>& flags) const {
        for (int k : set_.indices())
            if (k >= 0 && !flags[std::size_t(k)]) return false;
        for (int k : clear_.indices())
            if (k >= 0 && flags[std::size_t(k)]) return false;
        return true;
    }

private:
    FlagList set_;
    FlagList clear_;
};

}  // namespace vexa
