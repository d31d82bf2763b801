#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "platform/sound_record.hpp"

namespace vexa {

// The sound events of the run, for tests, scripts and the audio back end. Only the most
// recent ones are kept, so that a long run does not grow; indices count from the first event
// of the run, so that a mark taken as size() still finds "the events since" later.
class SoundLog {
public:
    static constexpr std::size_t kKept = 4096;

    explicit SoundLog(std::size_t kept = kKept) : kept_(kept > 0 ? kept : 1) {}

    void record(SoundEvent event);

    // Events recorded since the start of the run, kept or not: the mark for since().
    std::size_t size() const { return total_; }
    bool empty() const { return total_ == 0; }
    // The index of the oldest event still kept.
    std::size_t first() const { return total_ - ring_.size(); }
    std::size_t kept() const { return ring_.size(); }
    std::size_t capacity() const { return kept_; }
    // By index since the start of the run; the index must lie in [first(), size()).
    const SoundEvent& operator[](std::size_t index) const { return ring_[index % kept_]; }

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = SoundEvent;
        using difference_type = std::ptrdiff_t;
        using pointer = const SoundEvent*;
        using reference = const SoundEvent&;

        Iterator() = default;
        Iterator(const SoundLog* log, std::size_t index) : log_(log), index_(index) {}
        reference operator*() const { return (*log_)[index_]; }
        pointer operator->() const { return &(*log_)[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index_;
            return before;
        }
        std::size_t index() const { return index_; }
        friend bool operator==(const Iterator& a, const Iterator& b) {
            return a.index_ == b.index_;
        }

    private:
        const SoundLog* log_ = nullptr;
        std::size_t index_ = 0;
    };

    struct Range {
        Iterator from, to;
        Iterator begin() const { return from; }
        Iterator end() const { return to; }
        bool empty() const { return from == to; }
    };

    // Every event kept.
    Iterator begin() const { return {this, first()}; }
    Iterator end() const { return {this, total_}; }
    // The events kept from `mark` on; those dropped before it was read are left out.
    Range since(std::size_t mark) const;
    // How many events from `mark` on were dropped before they could be read.
    std::size_t droppedSince(std::size_t mark) const { return mark < first() ? first() - mark : 0; }

private:
    std::size_t kept_;
    std::size_t total_ = 0;
    std::vector<SoundEvent> ring_;  // event i in slot i % kept_
};

}  // namespace vexa
