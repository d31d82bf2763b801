/*
 * Compares the bundled JSON assets with the tables compiled into the code: counts, cell width and
 * close-up names in the level data, then the position of each cell in the play scene. It reads the
 * files directly and starts no engine, so a mismatch shows up as a plain difference in data.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "world/close_up_table.hpp"
#include "world/view_table.hpp"

namespace vexa {
namespace {

// The level data and the code both know the shape of the two panels; a designer who changes
// one without the other hears it here rather than from a view that shows the wrong picture.
nlohmann::json readAsset(const std::string& relative) {
    std::ifstream in(std::string(VEXA_ASSETS_DIR) + "/" + relative);
    if (!in) throw std::runtime_error("cannot read " + relative);
    return nlohmann::json::parse(in);
}

// Searches direct children only and returns the first match, or null. The pointer leads into
// parent, which must outlive it.
const nlohmann::json* child(const nlohmann::json& parent, const std::string& name) {
    if (!parent.contains("children")) return nullptr;
    for (const auto& c : parent["children"])
        if (c.value("name", "") == name) return &c;
    return nullptr;
}

TEST(LevelData, AgreesWithThePanelsOfTheCode) {
    const nlohmann::json level = readAsset("level/world.json");
    EXPECT_EQ(level.at("viewCount").get<int>(), kViewCount);
    EXPECT_EQ(level.at("cellWidth").get<float>(), kViewCellWidth);
    const auto perItem = level.at("closeUpsPerItem").get<std::vector<int>>();
    EXPECT_EQ(perItem, std::vector<int>(kCloseUpsPerItem.begin(), kCloseUpsPerItem.end()));
    EXPECT_EQ(level.at("closeUps").size(), std::size_t(kCloseUpCount));
    for (int k = 0; k < kCloseUpCount; ++k)
        EXPECT_EQ(level["closeUps"][std::size_t(k)].at("name").get<std::string>(), closeUpName(k));
}

TEST(LevelData, TheBundledPlaySceneHasACellForEveryViewAndCloseUp) {
    const nlohmann::json scene = readAsset("scenes/vexaroom1.json");
    const nlohmann::json& canvas = scene.at("objects").at(0);
    const nlohmann::json* rooms = child(canvas, "PanelRooms");
    const nlohmann::json* items = child(canvas, "PanelItems");
    ASSERT_TRUE(rooms && items);
    ASSERT_EQ(rooms->at("children").size(), std::size_t(kViewCount));
    for (int n = 1; n <= kViewCount; ++n) {
        // Views count from 1, array entries from 0.
        const auto& view = rooms->at("children")[std::size_t(n - 1)];
        // The panel moves to bring a cell to the middle, so cell and panel positions have opposite
        // signs.
        EXPECT_EQ(view.at("position")[0].get<float>(), -viewPosition(n).x) << "view " << n;
    }
    ASSERT_EQ(items->at("children").size(), std::size_t(kCloseUpCount));
    // For example, close-up 3 moves the panel to 7500, so its cell must stand at -7500.
    for (int k = 0; k < kCloseUpCount; ++k)
        EXPECT_EQ(items->at("children")[std::size_t(k)].at("position")[0].get<float>(),
                  -closeUpPosition(k).x)
            << closeUpName(k);
}

}  // namespace
}  // namespace vexa
