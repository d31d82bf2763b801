/*
 * Hands out a scene's plan from memory while the file's time and size match the stored ones, and
 * otherwise parses the file again.
 */
#include "platform/engine/scene_plan_cache.hpp"

namespace vexa {

std::shared_ptr<const ScenePlan> ScenePlanCache::get(const std::filesystem::path& file,
                                                     const Registry& registry) {
    // Time and size are taken before the file is read: a save in between leaves an older stamp, so
    // the next call reads again.
    std::error_code timeError, sizeError;
    const auto time = std::filesystem::last_write_time(file, timeError);
    const auto size = std::filesystem::file_size(file, sizeError);
    const bool known = !timeError && !sizeError;
    const std::string key = file.string();
    if (auto it = plans_.find(key);
        known && it != plans_.end() && it->second.time == time && it->second.size == size)
        return it->second.plan;
    // Erased before the read, so that a throw from readScene leaves no outdated entry behind.
    plans_.erase(key);
    auto plan = std::make_shared<const ScenePlan>(readScene(file, registry));
    if (known) plans_[key] = {time, size, plan};
    return plan;
}

}  // namespace vexa
