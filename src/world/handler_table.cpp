/*
 * Writes what each operation can show as nested JSON objects, class by class. The library's
 * default object orders its keys by name, so the order of the input lists does not show in the
 * text.
 */
#include "world/handler_table.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

#include "world/close_up_table.hpp"

namespace vexa {

std::string handlerShowsJson(std::span<const ClassShows> classes) {
    nlohmann::json out = nlohmann::json::object();
    for (const ClassShows& cls : classes) {
        nlohmann::json& ops = out[cls.cls] = nlohmann::json::object();
        for (const HandlerShows& h : cls.operations) {
            nlohmann::json shown = nlohmann::json::array();
            for (int view : std::set<int>(h.views.begin(), h.views.end()))
                shown.push_back(view);
            // Sorted as numbers before naming, so ITEM1_2 comes ahead of ITEM10_1; sorting the
            // names would reverse them.
            for (int index : std::set<int>(h.closeUps.begin(), h.closeUps.end()))
                shown.push_back(closeUpName(index));
            ops[h.operation] = std::move(shown);
        }
    }
    return out.dump(1) + "\n";
}

}  // namespace vexa
