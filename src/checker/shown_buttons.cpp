/*
 * Finds the buttons a finger can reach, with one point for each. find keeps the on-screen targets
 * in their given order, cuts each button's rectangle along the edges of the catchers after it, and
 * tries the middle of each cell until one works. The cheap test in covered comes first, so the
 * engine is asked only about promising points. The work lists are members refilled by each call.
 */
#include "checker/shown_buttons.hpp"

#include <algorithm>
#include <cmath>

namespace vexa::checker {

// Looks only at later catchers, which lie on top; edges count as covered.
bool ShownButtonFinder::covered(std::size_t index, float x, float y) const {
    for (std::size_t j = index + 1; j < catchers_.size(); ++j) {
        const Catcher& c = catchers_[j];
        if (x >= c.left && x <= c.right && y >= c.bottom && y <= c.top) return true;
    }
    return false;
}

void ShownButtonFinder::find(const Engine& engine, const std::vector<HitTarget>& targets,
                             std::vector<ShownButton>& out) {
    out.clear();
    catchers_.clear();
    halfW_ = engine.catalog().design.width / 2;
    halfH_ = engine.catalog().design.height / 2;
    for (const HitTarget& t : targets) {
        const float hw = t.width / 2, hh = t.height / 2;
        const SceneObject* o = engine.find(t.id);
        Catcher c{t.id, t.x - hw, t.x + hw, t.y - hh, t.y + hh, o && o->button};
        if (c.right >= -halfW_ && c.left <= halfW_ && c.top >= -halfH_ && c.bottom <= halfH_)
            catchers_.push_back(c);
    }

    for (std::size_t i = 0; i < catchers_.size(); ++i) {
        const Catcher& b = catchers_[i];
        if (!b.button) continue;
        const float left = std::max(b.left, -halfW_), right = std::min(b.right, halfW_);
        const float bottom = std::max(b.bottom, -halfH_), top = std::min(b.top, halfH_);
        // A button from 0 to 100 under a catcher from 40 to 200 gets the cuts 0, 40, 100 and is
        // tried at 20 and 70.
        xs_.assign({left, right});
        ys_.assign({bottom, top});
        for (std::size_t j = i + 1; j < catchers_.size(); ++j) {
            const Catcher& c = catchers_[j];
            if (c.right < left || c.left > right || c.top < bottom || c.bottom > top) continue;
            for (float e : {c.left, c.right})
                if (e > left && e < right) xs_.push_back(e);
            for (float e : {c.bottom, c.top})
                if (e > bottom && e < top) ys_.push_back(e);
        }
        std::sort(xs_.begin(), xs_.end());
        std::sort(ys_.begin(), ys_.end());
        bool found = false;
        for (std::size_t xi = 0; xi + 1 < xs_.size() && !found; ++xi) {
            // Catchers that share an edge leave cells of no width, which have no inside to test.
            if (xs_[xi + 1] <= xs_[xi]) continue;
            const float x = (xs_[xi] + xs_[xi + 1]) / 2;
            for (std::size_t yi = 0; yi + 1 < ys_.size() && !found; ++yi) {
                if (ys_[yi + 1] <= ys_[yi]) continue;
                const float y = (ys_[yi] + ys_[yi + 1]) / 2;
                if (covered(i, x, y)) continue;
                // From the centre with y up to the top left with y down.
                const float sx = x + halfW_, sy = halfH_ - y;
                if (engine.topmostIn(targets, sx, sy) == b.id) {
                    out.push_back({b.id, sx, sy});
                    found = true;
                }
            }
        }
    }
}

}  // namespace vexa::checker
