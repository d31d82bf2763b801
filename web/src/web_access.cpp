/*
 * Keeps the page's copy of the focus list in step with the engine, and turns page calls into focus
 * actions. Announcements collect in a list shared by PageAnnouncer and the mirror; follow compares
 * the focus model with what it last sent and passes the differences, with those announcements, to
 * the page as one JSON message. The exported functions reach the mirror through gCurrent and call
 * follow after acting, so the page hears the result without waiting for a frame.
 */
#include "web_access.hpp"

#include <emscripten.h>

#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/access/announcer.hpp"
#include "platform/access/focus.hpp"
#include "platform/engine.hpp"

// clang-format off
EM_JS(void, vexa_js_access, (const char* message),
      { Module.vexaHost.access(JSON.parse(UTF8ToString(message))); });
// clang-format on

namespace vexa::web {

namespace {

AccessMirror* gCurrent = nullptr;

// Keeps what the announcer says until the page is next told.
class PageAnnouncer final : public Announcer {
public:
    explicit PageAnnouncer(std::shared_ptr<std::vector<AccessMirror::Said>> said)
        : said_(std::move(said)) {}
    void announce(const Announcement& a) override {
        said_->push_back({int(a.kind), std::string(a.text), a.interrupts});
    }

private:
    // Shared because the announcer is handed over to the focus model and may outlive the mirror:
    // the list stays valid for announcements made after the mirror is gone.
    std::shared_ptr<std::vector<AccessMirror::Said>> said_;
};

bool same(const draw::Rect& a, const draw::Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Null for no object, else the pair [index, generation], the same two numbers vexa_focus_on and
// vexa_activate take back.
nlohmann::json idOf(ObjectId id) {
    if (id.empty()) return nullptr;
    return {id.index, id.generation};
}

const char* kindName(int kind) {
    switch (Announcement::Kind(kind)) {
        case Announcement::Kind::View:
            return "view";
        case Announcement::Kind::Focus:
            return "focus";
        case Announcement::Kind::Caption:
            return "caption";
    }
    return "caption";
}

}  // namespace

AccessMirror::AccessMirror(Engine& engine)
    : engine_(engine), said_(std::make_shared<std::vector<Said>>()) {
    engine_.focus().setAnnouncer(std::make_unique<PageAnnouncer>(said_));
    gCurrent = this;
}

AccessMirror::~AccessMirror() {
    // A newer mirror may have registered itself already; it must stay the current one.
    if (gCurrent == this) gCurrent = nullptr;
}

AccessMirror* AccessMirror::current() {
    return gCurrent;
}

void AccessMirror::follow(const draw::Letterbox& box) {
    box_ = box;
    const FocusModel& focus = engine_.focus();
    const std::vector<Focusable>& items = focus.items();
    // listSent_ gets the first list sent even when it is empty, since no items would equal nothing
    // shown. Items are compared by position, so a new order counts as a change, and in window
    // pixels, so a resized canvas can too.
    bool changed = !listSent_ || items.size() != shown_.size();
    for (std::size_t i = 0; !changed && i < items.size(); i++)
        changed = !(items[i].id == shown_[i].id) ||
                  !same(box.toWindow(items[i].rect), shown_[i].rect) ||
                  items[i].name != shown_[i].name;
    const bool focusMoved = !(focus.focused() == focusSent_);
    if (!changed && !focusMoved && said_->empty()) return;

    nlohmann::json message = nlohmann::json::object();
    if (changed) {
        shown_.clear();
        nlohmann::json& list = message["items"] = nlohmann::json::array();
        for (const Focusable& f : items) {
            const draw::Rect r = box.toWindow(f.rect);
            shown_.push_back({f.id, r, std::string(f.name)});
            list.push_back({{"id", idOf(f.id)}, {"rect", {r.x, r.y, r.w, r.h}}, {"name", f.name}});
        }
        listSent_ = true;
    }
    // A new list carries the focus even if it stayed put; a message without the key means it did
    // not move, while null means nothing is focused.
    if (changed || focusMoved) message["focus"] = idOf(focus.focused());
    focusSent_ = focus.focused();
    if (!said_->empty()) {
        nlohmann::json& said = message["said"] = nlohmann::json::array();
        for (const Said& s : *said_)
            said.push_back(
                {{"kind", kindName(s.kind)}, {"text", s.text}, {"interrupts", s.interrupts}});
        said_->clear();
    }
    // Replaces invalid UTF-8 in names and texts; the default handler would throw.
    const std::string text = message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    vexa_js_access(text.c_str());
}

}  // namespace vexa::web

using vexa::web::AccessMirror;

extern "C" {

// A key of the page by the name play scripts use ("tab", "shift+tab", "enter", "left", "3",
// "back", …): pressed as the desktop presses it. True when it did something.
EMSCRIPTEN_KEEPALIVE int vexa_key(const char* name) {
    AccessMirror* mirror = AccessMirror::current();
    const auto key = vexa::focusKeyNamed(name);
    if (!mirror || !key) return 0;
    const bool did = mirror->engine().focus().press(*key);
    mirror->follow();
    return did ? 1 : 0;
}

// The page's element for the object got the focus (the screen reader moved there).
EMSCRIPTEN_KEEPALIVE int vexa_focus_on(std::uint32_t index, std::uint32_t generation) {
    AccessMirror* mirror = AccessMirror::current();
    if (!mirror) return 0;
    const bool did = mirror->engine().focus().focusOn({index, generation});
    mirror->follow();
    return did ? 1 : 0;
}

// The page's element for the object was activated: the focus goes there and it is tapped.
EMSCRIPTEN_KEEPALIVE int vexa_activate(std::uint32_t index, std::uint32_t generation) {
    AccessMirror* mirror = AccessMirror::current();
    if (!mirror) return 0;
    vexa::FocusModel& focus = mirror->engine().focus();
    // The order matters: activate is called only once focusOn has returned true.
    const bool did = focus.focusOn({index, generation}) && focus.activate({index, generation});
    mirror->follow();
    return did ? 1 : 0;
}

}  // extern "C"
