/*
 * Checks the walk of ObjectTable::eachActive over a small tree with two roots. The fixture builds
 * the tree from local positions, and the tests collect what the visitor is given: names, order and
 * positions summed down from the root.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/object_table.hpp"

namespace vexa {
namespace {

struct Visited {
    std::string name;
    float x, y;
    bool operator==(const Visited&) const = default;
};

// Root (10, 0) > A (1, 2) > A1 (0, 5); Root > Off (inactive) > Under; Root > B (-3, 0) > B1;
// and a second root Other (0, -7).
class EachActive : public testing::Test {
protected:
    EachActive() {
        const ObjectId root = at(table.create("Root", {}), 10, 0);
        const ObjectId a = at(table.create("A", root), 1, 2);
        at(table.create("A1", a), 0, 5);
        const ObjectId off = table.create("Off", root);
        table.create("Under", off);
        table.find(off)->setActive(false);
        const ObjectId b = at(table.create("B", root), -3, 0);
        table.create("B1", b);
        at(table.create("Other", {}), 0, -7);
    }
    // Returns the id it was given, so that creating an object and placing it fit in one
    // expression.
    ObjectId at(ObjectId id, float x, float y) {
        table.find(id)->localPosition = {x, y, 0};
        return id;
    }
    ObjectTable table;
};

TEST_F(EachActive, ActiveObjectsInDrawingOrderWithWorldPositions) {
    std::vector<Visited> seen;
    // A visitor that returns nothing walks the whole active tree. A1 shows the sum: 10 + 1 + 0
    // across and 0 + 2 + 5 up give (11, 7).
    table.eachActive([&](ObjectId, const SceneObject& o, Vec3 p) {
        seen.push_back({o.name, p.x, p.y});
    });
    EXPECT_EQ(seen, (std::vector<Visited>{{"Root", 10, 0},
                                          {"A", 11, 2},
                                          {"A1", 11, 7},
                                          {"B", 7, 0},
                                          {"B1", 7, 0},
                                          {"Other", 0, -7}}));
}

TEST_F(EachActive, AVisitThatSkipsLeavesOutTheSubtreeOnly) {
    std::vector<std::string> seen;
    table.eachActive([&](ObjectId, const SceneObject& o, Vec3) {
        seen.push_back(o.name);
        // A itself is still visited and only A1 below it is left out; the walk goes on with A's
        // sibling B.
        return o.name == "A" ? Walk::SkipChildren : Walk::Children;
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"Root", "A", "B", "B1", "Other"}));
}

}  // namespace
}  // namespace vexa
