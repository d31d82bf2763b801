#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/scene_loader.hpp"

namespace vexa {

class Registry;

// Scene files read and checked once and kept while they stay the same on disk (same time
// and size): going back to the title and on to the play scene again need not parse its
// 400 KB once more, and a file changed meanwhile is read again.
class ScenePlanCache {
public:
    // The plan of the file; a fault throws DataError naming the file and the place, and
    // nothing is kept for it.
    std::shared_ptr<const ScenePlan> get(const std::filesystem::path& file,
                                         const Registry& registry);
    void clear() { plans_.clear(); }

private:
    struct Entry {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        std::shared_ptr<const ScenePlan> plan;
    };
    std::unordered_map<std::string, Entry> plans_;
};

}  // namespace vexa
