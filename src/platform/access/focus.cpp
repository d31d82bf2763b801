/*
 * Keeps a keyboard and screen reader model of the screen, rebuilt from the scene on each update.
 * One walk gathers tap targets, the described object and live captions; from these come the
 * sorted, named items and the description, and then the focus is carried over and changes are
 * announced. Keys work on the items of the latest update and act on the game through simulated
 * taps, slider moves or the back key. The steps of an update share member buffers, so their order
 * matters, and item names stay valid only until the next one.
 */
#include "platform/access/focus.hpp"

#include <algorithm>
#include <cctype>
#include <typeindex>

#include "platform/access/accessible.hpp"
#include "platform/draw/draw_list.hpp"
#include "platform/draw/pointer.hpp"
#include "platform/engine.hpp"

namespace vexa {

namespace {

constexpr float kRingGap = 6;
constexpr float kRingOuter = 8;
constexpr float kRingInner = 4;
constexpr draw::Color kRingColor{255, 196, 0, 255};
constexpr draw::Color kRingEdge{20, 20, 20, 255};
constexpr float kSliderStep = 0.1f;  // of the slider's range per arrow key

// The side strips leave out the corners that the top and bottom strips already cover.
void addFrame(draw::DrawList& list, draw::Rect r, float thickness, draw::Color color) {
    list.addFill({r.x, r.y, r.w, thickness}, color);
    list.addFill({r.x, r.y + r.h - thickness, r.w, thickness}, color);
    list.addFill({r.x, r.y + thickness, thickness, r.h - 2 * thickness}, color);
    list.addFill({r.x + r.w - thickness, r.y + thickness, thickness, r.h - 2 * thickness}, color);
}

draw::Rect grown(draw::Rect r, float by) {
    return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}

// The words an object shows: its own text, else its first child's that has one.
std::string_view shownText(Engine& engine, const SceneObject& o) {
    if (o.text && !o.text->text.empty()) return o.text->text;
    for (ObjectId child : o.children()) {
        const SceneObject* c = engine.find(child);
        if (c && c->activeSelf() && c->text && !c->text->text.empty()) return c->text->text;
    }
    return {};
}

// Another sentence after what is there: a heading that ends in no stop gets one.
void addSentence(std::string& to, std::string_view sentence) {
    if (!to.empty()) {
        // "A door" followed by "It is open" becomes "A door. It is open", while text that already
        // ends in a stop only gets the space. The cast matters because isalnum is undefined for
        // negative char values.
        if (std::isalnum(static_cast<unsigned char>(to.back()))) to += '.';
        to += ' ';
    }
    to += sentence;
}

// An object without an image counts as shown, so plain containers and text objects can still carry
// words.
bool imageShown(const SceneObject& o) {
    return !o.image || o.image->enabled;
}

}  // namespace

// The match is exact, including case. Both "enter" and "space" give Activate.
std::optional<FocusKey> focusKeyNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, FocusKey> kNames[] = {
        {"tab", FocusKey::Next},       {"shift+tab", FocusKey::Previous},
        {"enter", FocusKey::Activate}, {"space", FocusKey::Activate},
        {"left", FocusKey::Left},      {"right", FocusKey::Right},
        {"down", FocusKey::Down},      {"menu", FocusKey::Menu},
        {"back", FocusKey::Back},      {"1", FocusKey::Digit1},
        {"2", FocusKey::Digit2},       {"3", FocusKey::Digit3},
        {"4", FocusKey::Digit4},       {"5", FocusKey::Digit5},
        {"6", FocusKey::Digit6},       {"7", FocusKey::Digit7},
        {"8", FocusKey::Digit8},       {"9", FocusKey::Digit9},
        {"0", FocusKey::Digit0},
    };
    for (const auto& [word, key] : kNames)
        if (word == name) return key;
    return std::nullopt;
}

FocusModel::FocusModel(Engine& engine) : engine_(engine), announcer_(new SilentAnnouncer) {}
FocusModel::~FocusModel() = default;

void FocusModel::setAnnouncer(std::unique_ptr<Announcer> announcer) {
    // Once the model is in use it stays so: passing null later silences it but does not stop the
    // updates.
    inUse_ = inUse_ || announcer != nullptr;
    announcer_ = announcer ? std::move(announcer) : std::make_unique<SilentAnnouncer>();
}

const Accessible* FocusModel::accessOf(ObjectId id) const {
    // Until an update has found the component's class in the registry, no object has access data.
    if (!accessible_) return nullptr;
    return static_cast<const Accessible*>(engine_.componentOn(id, *accessible_));
}

// The walk must come first, since the other steps read its lists. The description is settled
// before the focus moves, so that a returning focus knows whether the view has just been announced
// and must wait behind it.
void FocusModel::update() {
    if (!accessible_) accessible_ = Registry::global().find(std::type_index(typeid(Accessible)));
    walk();
    collect();
    composeDescription();
    const bool viewChanged = description_ != lastDescription_;
    if (viewChanged) {
        lastDescription_ = description_;
        // A description that becomes empty counts as a view change but is not spoken.
        if (!description_.empty()) say(Announcement::Kind::View, description_, true);
    }
    follow(viewChanged);
    bool spoke = viewChanged;
    announceLive(spoke);
}

void FocusModel::walk() {
    // One walk over the active objects a frame: what catches the finger on screen (by the hit
    // test's own rule), the described thing drawn last over the centre, what is said on sight.
    targets_.clear();
    live_.clear();
    shown_ = {};
    const Size2& design = engine_.catalog().design;
    engine_.eachActive([&](ObjectId id, const SceneObject& o, Vec3 at) {
        // An enabled image that blocks taps is listed even without a button, so that it can shield
        // what lies under it when collect runs the hit test.
        const bool catches =
            o.button || o.slider || (o.image && o.image->enabled && o.image->blocksTaps);
        // Positions are centres measured from the middle of the screen, so this asks whether the
        // two boxes overlap or touch. On a design 1000 wide, an object 100 wide counts up to x =
        // 550, as 1100 <= 1000 + 100.
        const bool onScreen = std::abs(at.x) * 2 <= design.width + o.size.width &&
                              std::abs(at.y) * 2 <= design.height + o.size.height;
        if (catches && o.size.width > 0 && onScreen)
            targets_.push_back({id, at.x, at.y, o.size.width, o.size.height});
        // This exit must stay below the target test: an object without components can still catch
        // a tap.
        if (o.components().empty()) return;
        const Accessible* a = accessOf(id);
        if (!a) return;
        if (!a->description.empty() && imageShown(o) && std::abs(at.x) * 2 <= o.size.width &&
            std::abs(at.y) * 2 <= o.size.height)
            shown_ = id;
        // Unlike the target test, this needs the centre of the object to be on screen, not just an
        // edge.
        if (a->live && std::abs(at.x) * 2 <= design.width && std::abs(at.y) * 2 <= design.height)
            live_.push_back(id);
    });
}

void FocusModel::collect() {
    const Size2& design = engine_.catalog().design;
    entries_.clear();
    for (const HitTarget& t : targets_) {
        const SceneObject* o = engine_.find(t.id);
        // Pure blockers and buttons that are not interactable drop out here but stay in targets_,
        // where they still count in the hit test below.
        if (!o || !(o->slider || (o->button && o->button->interactable))) continue;
        // Turns centre-based coordinates with y up into design points from the top left with y
        // down. On a 1000 by 600 design, (-200, 100) becomes (300, 200).
        const float cx = t.x + design.width / 2;
        const float cy = design.height / 2 - t.y;
        if (cx < 0 || cy < 0 || cx > design.width || cy > design.height) continue;
        // Only what a tap at its centre reaches: a window over it shields it.
        if (!(engine_.topmostIn(targets_, cx, cy) == t.id)) continue;
        entries_.push_back({t.id, {cx - t.width / 2, cy - t.height / 2, t.width, t.height}});
    }
    // Reading order: rows from the top, each row from the left. A row is what starts above
    // the middle of its first member.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.rect.y < b.rect.y; });
    for (std::size_t row = 0; row < entries_.size();) {
        // If the first member starts at y = 100 and is 80 high, the row ends at 140: an item at
        // 130 joins it, one at 150 starts the next. The limit stays that of the first member, so a
        // staircase of items cannot stretch a row.
        const float rowEnd = entries_[row].rect.y + entries_[row].rect.h / 2;
        std::size_t end = row + 1;
        while (end < entries_.size() && entries_[end].rect.y < rowEnd)
            ++end;
        std::stable_sort(entries_.begin() + std::ptrdiff_t(row),
                         entries_.begin() + std::ptrdiff_t(end),
                         [](const Entry& a, const Entry& b) { return a.rect.x < b.rect.x; });
        row = end;
    }
    // All names share one buffer. Entries keep offsets while it grows, because an append may move
    // the storage; the views are taken only once the last name is written.
    names_.clear();
    for (Entry& e : entries_)
        composeName(e);
    items_.clear();
    for (const Entry& e : entries_)
        items_.push_back({e.id, e.rect, std::string_view(names_).substr(e.nameAt, e.nameLength)});
}

void FocusModel::composeName(Entry& e) {
    const SystemLanguage language = engine_.platform().language;
    e.access = accessOf(e.id);
    e.nameAt = std::uint32_t(names_.size());
    // The name of the last shown thing inside that has one wins: a bar slot is named by the
    // icon it shows, the icon by its current form.
    std::string_view name;
    // Goes depth first, parent before children. An inactive object hides its whole branch, while a
    // disabled image only silences the object's own name and its children are still visited.
    auto visit = [&](auto& self, ObjectId id) -> void {
        const SceneObject* o = engine_.find(id);
        if (!o || !o->activeSelf()) return;
        if (const Accessible* a = accessOf(id); a && imageShown(*o)) {
            if (std::string_view n = inLanguage(a->name, language); !n.empty()) name = n;
        }
        for (ObjectId child : o->children())
            self(self, child);
    };
    visit(visit, e.id);
    // Visible text serves as the name only when no accessible name was found.
    if (name.empty())
        if (const SceneObject* o = engine_.find(e.id)) name = shownText(engine_, *o);
    names_ += name;
    if (const SceneObject* o = engine_.find(e.id); e.access && o && o->image) {
        const std::vector<std::string>& values = e.access->values;
        const auto at = std::find(values.begin(), values.end(), o->image->picture);
        // valueNames holds four entries per picture. For the third picture (index 2) in Korean
        // (index 2), k is 2 * 4 + 2 = 10. A picture not in values, or an index past the end of the
        // names, adds nothing.
        const std::size_t k = std::size_t(at - values.begin()) * 4 + languageIndex(language);
        if (at != values.end() && k < e.access->valueNames.size()) {
            names_ += ", ";
            names_ += e.access->valueNames[k];
        }
    }
    // Then the states of what is inside ("selected").
    auto states = [&](auto& self, ObjectId id) -> void {
        const SceneObject* o = engine_.find(id);
        if (!o || !o->activeSelf()) return;
        if (const Accessible* a = accessOf(id))
            if (std::string_view s = inLanguage(a->state, language); !s.empty()) {
                names_ += ", ";
                names_ += s;
            }
        for (ObjectId child : o->children())
            self(self, child);
    };
    states(states, e.id);
    e.nameLength = std::uint32_t(names_.size()) - e.nameAt;
}

// Builds the description of shown_ and then adds sentences from its active descendants in
// depth-first order. It stays empty when nothing described covers the centre.
void FocusModel::composeDescription() {
    description_.clear();
    if (!accessible_) return;
    const SystemLanguage language = engine_.platform().language;
    // The screen shows the last described thing drawn over its centre (walk).
    const ObjectId shown = shown_;
    const Accessible* a = shown.empty() ? nullptr : accessOf(shown);
    if (!a) return;
    description_ += inLanguage(a->description, language);
    auto adds = [&](auto& self, ObjectId id) -> void {
        // The pointer is used unchecked, so id must exist: the first comes from this frame's walk,
        // and each deeper one was looked up just before the recursion.
        for (ObjectId child : engine_.find(id)->children()) {
            const SceneObject* o = engine_.find(child);
            if (!o || !o->activeSelf()) continue;
            if (const Accessible* c = accessOf(child); c && imageShown(*o)) {
                if (std::string_view s = inLanguage(c->adds, language); !s.empty())
                    addSentence(description_, s);
                if (std::string_view text = shownText(engine_, *o); c->reads && !text.empty()) {
                    // With the name "Display" and the text "42" this adds "Display: 42"; without a
                    // name, just "42".
                    if (std::string_view n = inLanguage(c->name, language); !n.empty()) {
                        addSentence(description_, n);
                        description_ += ": ";
                        description_ += text;
                    } else {
                        addSentence(description_, text);
                    }
                }
            }
            self(self, child);
        }
    };
    adds(adds, shown);
}

void FocusModel::announceLive(bool& spoke) {
    const SystemLanguage language = engine_.platform().language;
    for (ObjectId id : live_) {
        // Only objects missing from the previous update's list are spoken, so a caption that stays
        // up is not repeated, even if its text changes.
        if (std::find(liveBefore_.begin(), liveBefore_.end(), id) != liveBefore_.end()) continue;
        const SceneObject* o = engine_.find(id);
        const Accessible* a = accessOf(id);
        if (!o || !a) continue;
        std::string_view text = shownText(engine_, *o);
        if (text.empty()) text = inLanguage(a->name, language);
        if (text.empty()) continue;
        // Captions wait their turn, so they do not cut off a view or focus announcement from the
        // same update.
        say(Announcement::Kind::Caption, text, false);
        spoke = true;
    }
    // The current list becomes the one to compare with next time. The old one is cleared by the
    // next walk, which reuses its storage.
    std::swap(live_, liveBefore_);
}

void FocusModel::follow(bool viewChanged) {
    if (!focused_.empty() && indexOf(focused_) < 0) {
        // When the history is full, the oldest entry is dropped to make room at the end.
        if (goneCount_ == gone_.size()) {
            std::move(gone_.begin() + 1, gone_.end(), gone_.begin());
            --goneCount_;
        }
        gone_[goneCount_++] = focused_;
        focused_ = {};
    }
    if (!focused_.empty()) return;
    // A window closed, a close-up was left: the focus goes back to what opened it.
    for (std::size_t k = goneCount_; k-- > 0;) {
        const int at = indexOf(gone_[k]);
        if (at < 0) continue;
        // Forgets the returning object and everything recorded after it. With A, B, C recorded and
        // only B back on screen, B gets the focus and A alone remains.
        goneCount_ = k;
        // After a view change the name waits, so the new description is heard first.
        moveTo(std::size_t(at), !viewChanged);
        return;
    }
}

// Climbs from each item through its parents until it meets shown_. Forward gives the first item
// inside the view and backward the last; if none is inside, it falls back to the first or last of
// all items. The caller must make sure items_ is not empty.
int FocusModel::firstShown(bool forward) const {
    // With nothing focused, Tab starts in what the screen shows (the view, not the top strip).
    const int n = int(items_.size());
    for (int k = 0; k < n; ++k) {
        const int i = forward ? k : n - 1 - k;
        for (ObjectId up = items_[std::size_t(i)].id; !up.empty();) {
            if (up == shown_) return i;
            const SceneObject* o = engine_.find(up);
            up = o ? o->parent() : ObjectId{};
        }
    }
    return forward ? 0 : n - 1;
}

int FocusModel::indexOf(ObjectId id) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].id == id) return int(i);
    return -1;
}

const Focusable* FocusModel::focusedItem() const {
    const int at = indexOf(focused_);
    return at < 0 ? nullptr : &items_[std::size_t(at)];
}

// The index must be valid for the current items_. The name is announced even when the focus was
// already there, as when Tab wraps round a single item.
void FocusModel::moveTo(std::size_t index, bool interrupts) {
    focused_ = items_[index].id;
    say(Announcement::Kind::Focus, items_[index].name, interrupts);
}

// Looks only at the items of the latest update and does not refresh them. Focusing what already
// has the focus succeeds without saying its name again.
bool FocusModel::focusOn(ObjectId id) {
    inUse_ = true;
    const int at = indexOf(id);
    if (at < 0) return false;
    if (!(focused_ == id)) moveTo(std::size_t(at), true);
    return true;
}

bool FocusModel::activate(ObjectId id) {
    const int at = indexOf(id);
    if (at < 0) return false;
    const Focusable& f = items_[std::size_t(at)];
    const SceneObject* o = engine_.find(id);
    if (!o || o->slider) return false;  // a slider moves by the arrow keys
    draw::Pointer finger(engine_);
    // This centre is the point collect checked with the hit test, so when the item was listed, a
    // tap there reached it and nothing above it.
    finger.press({f.rect.x + f.rect.w / 2, f.rect.y + f.rect.h / 2});
    finger.release();
    ringShown_ = true;
    return true;
}

// The service gives the point to tap when something covers the game; without the service or a
// point, nothing is tapped and the key keeps its usual meaning.
bool FocusModel::closeCover() {
    const auto& cover = engine_.services().coverClose;
    const std::optional<draw::Point> close = cover ? cover(engine_) : std::nullopt;
    if (!close) return false;
    draw::Pointer finger(engine_);
    finger.press(*close);
    finger.release();
    return true;
}

bool FocusModel::tapShortcut(std::string_view key) {
    // The first item in reading order with this key is tapped, and the search ends there whatever
    // the result. Covered or disabled things are not in entries_, so their shortcuts do nothing.
    for (const Entry& e : entries_)
        if (e.access && e.access->key == key) return activate(e.id);
    return false;
}

bool FocusModel::nudgeSlider(float direction) {
    SceneObject* o = engine_.find(focused_);
    if (!o || !o->slider) return false;
    const Slider& s = *o->slider;
    // The step scales with the range: a slider from 0 to 5 moves by 0.5 per key.
    return engine_.slide(focused_, s.value + direction * kSliderStep * (s.max - s.min));
}

bool FocusModel::press(FocusKey key) {
    // Updates do not run before the model is in use, so the first key fills the items itself;
    // otherwise it would find an empty list.
    if (!inUse_) {
        inUse_ = true;
        update();
    }
    if (key != FocusKey::Back) ringShown_ = true;
    // The cover comes before the focused item, so Enter or Space closes it instead of tapping
    // something in the game.
    if (key == FocusKey::Activate && closeCover()) return true;
    switch (key) {
        case FocusKey::Next:
        case FocusKey::Previous: {
            if (items_.empty()) return false;
            const int at = indexOf(focused_);
            const int n = int(items_.size());
            // Adding n - 1 steps back without going negative: with 5 items, Previous from 0 gives
            // 4 % 5 = 4, and Next from 4 gives 5 % 5 = 0.
            const int next = at < 0 ? firstShown(key == FocusKey::Next)
                                    : (at + (key == FocusKey::Next ? 1 : n - 1)) % n;
            moveTo(std::size_t(next), true);
            return true;
        }
        case FocusKey::Activate:
            return !focused_.empty() && activate(focused_);
        case FocusKey::Left:
            // A focused slider takes the arrow first; the view's own arrow is tapped only if the
            // slider did not take it.
            return nudgeSlider(-1) || tapShortcut("left");
        case FocusKey::Right:
            return nudgeSlider(1) || tapShortcut("right");
        case FocusKey::Down:
            return tapShortcut("down");
        case FocusKey::Menu:
            return tapShortcut("menu");
        case FocusKey::Back:
            engine_.pressBack();
            return true;
        default: {
            // Relies on Digit1 to Digit0 being consecutive and last in the enum: Digit1 gives 1,
            // Digit9 gives 9, and Digit0 gives (9 + 1) % 10 = 0.
            const int digit = (int(key) - int(FocusKey::Digit1) + 1) % 10;
            const char name[2] = {char('0' + digit), 0};
            return tapShortcut(name);
        }
    }
}

void FocusModel::drawRing(draw::DrawList& list) const {
    const Focusable* f = ringShown() ? focusedItem() : nullptr;
    if (!f) return;
    // Three bands that touch without overlapping, measured outward from the item: dark from 2 to 6
    // points, yellow from 6 to 14, dark from 14 to 18. The dark edges keep the ring visible on
    // light and yellow backgrounds.
    const draw::Rect outer = grown(f->rect, kRingGap + kRingOuter);
    addFrame(list, outer, kRingOuter, kRingColor);
    addFrame(list, grown(f->rect, kRingGap), kRingInner, kRingEdge);
    addFrame(list, grown(outer, kRingInner), kRingInner, kRingEdge);
}

void FocusModel::say(Announcement::Kind kind, std::string_view text, bool interrupts) {
    announcer_->announce({kind, text, interrupts});
}

}  // namespace vexa
