/*
 * Writes events into a ring addressed by their running number.
 */
#include "platform/engine/sound_log.hpp"

#include <algorithm>
#include <utility>

namespace vexa {

void SoundLog::record(SoundEvent event) {
    if (ring_.size() < kept_)
        ring_.push_back(std::move(event));
    else
        ring_[total_ % kept_] = std::move(event);
    ++total_;
}

SoundLog::Range SoundLog::since(std::size_t mark) const {
    const std::size_t from = std::clamp(mark, first(), total_);
    return {{this, from}, {this, total_}};
}

}  // namespace vexa
