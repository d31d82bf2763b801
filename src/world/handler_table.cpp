#include "world/handler_table.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

#include "world/close_up_table.hpp"

namespace vexa {

std::string handlerShowsJson(std::span<const HandlerTable> tables) {
    std::vector<HandlerShows> all;
    for (const HandlerTable& table : tables)
        table.shows(all);
    nlohmann::json ops = nlohmann::json::object();
    for (const HandlerShows& h : all) {
        nlohmann::json shown = nlohmann::json::array();
        for (int view : std::set<int>(h.views.begin(), h.views.end()))
            shown.push_back(view);
        for (int index : std::set<int>(h.closeUps.begin(), h.closeUps.end()))
            shown.push_back(closeUpName(index));
        ops[h.operation] = std::move(shown);
    }
    return nlohmann::json{{"MovesVexa", ops}}.dump(1) + "\n";
}

}  // namespace vexa
