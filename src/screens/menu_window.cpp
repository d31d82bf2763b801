#include "screens/menu_window.hpp"

#include <array>

#include "platform/engine.hpp"
#include "platform/panel_motion.hpp"
#include "screens/save_notice.hpp"
#include "state/save_game.hpp"
#include "state/vexa_audio_manager.hpp"
#include "state/vexa_flag_manager.hpp"

namespace vexa {

namespace {

constexpr Vec3 kShown{0, 0, 0};

// Every window operation clicks, may record that a window was closed, may hide the saved
// notice, then slides or jumps one panel.
struct PanelMove {
    const char* name;
    ObjectRef MovesWindowVexa::*panel;
    Vec3 target;
    bool slide;    // over 0.8 s; otherwise at once
    int seenFlag;  // set first, or -1
    bool hidesSaved;
};

using W = MovesWindowVexa;
constexpr auto kPanelMoves = std::to_array<PanelMove>({
    {"OpenHowtoplay", &W::Howto, kShown, true, -1, false},
    {"CloseHowtoplay", &W::Howto, {-3000, 0, 0}, true, flag::HowToPlaySeen, false},
    {"CloseStory", &W::storywindow, {-7500, 0, 0}, false, flag::StorySeen, false},
    {"MenuOpen", &W::Menuwindow, kShown, true, -1, false},
    {"MenuClose", &W::Menuwindow, {3000, 0, 0}, true, -1, true},
    {"SNSOpen", &W::SNSwindow, kShown, true, -1, false},
    {"SNSClose", &W::SNSwindow, {-6500, 0, 0}, true, -1, true},
    {"HintOpen", &W::HINTwindow, kShown, true, -1, false},
    {"HintClose", &W::HINTwindow, {-9000, 0, 0}, true, -1, false},
    {"TitleBackOpen", &W::TITLEBACKWINDOW, kShown, false, -1, false},
    {"TitleBackClose", &W::TITLEBACKWINDOW, {6500, 0, 0}, false, -1, false},
});

void hideNotSaved(MovesWindowVexa& w) {
    if (w.NotSaved.valid()) w.NotSaved->setActive(false);
}

void movePanel(MovesWindowVexa& w, const PanelMove& move) {
    if (move.seenFlag >= 0) flagStore()[std::size_t(move.seenFlag)] = true;
    playSE(Se::Click);
    if (move.hidesSaved) {
        w.seikou->setActive(false);
        hideNotSaved(w);
    }
    slideTo(w.*move.panel, move.target, move.slide ? kSlideSeconds : 0);
}

// The links play no sound and move no panel.
struct Link {
    const char* name;
    std::string Settings::Addresses::*address;
};
constexpr auto kLinks = std::to_array<Link>({
    {"OnBBSgoto", &Settings::Addresses::board},
    {"FollowTwitter", &Settings::Addresses::twitter},
    {"FollowFacebook", &Settings::Addresses::facebook},
    {"FollowYouTube", &Settings::Addresses::youtube},
    {"GamesApp", &Settings::Addresses::developerPage},
    {"HintYoutube", &Settings::Addresses::hintVideo},
});

}  // namespace

// Read after the title has reset or loaded the flags, so a window once closed stays closed
// in every save of that game.
void MovesWindowVexa::onStart() {
    seikou->setActive(false);
    hideNotSaved(*this);
    if (!flagStore()[flag::HowToPlaySeen]) jumpTo(Howto, kShown);
    if (!flagStore()[flag::StorySeen]) jumpTo(storywindow, kShown);
}

// A save that did not reach the store says so where "Saved" would be: the notice would be
// a lie, and silence lets the player believe it.
void MovesWindowVexa::Save() {
    std::string cause;
    if (!saveGame(engine(), "MovesWindowVexa.Save", &cause)) {
        seikou->setActive(false);
        showSaveProblem(engine(), NotSaved, cause);
        return;
    }
    hideNotSaved(*this);
    playSE(Se::Saved);
    seikou->setActive(true);
}

VEXA_COMPONENT(MovesWindowVexa) {
    c.doc(
        "The play scene's windows: story, how to play, menu, links, hints and back to the title; "
        "the menu's Save.");
    c.field(VEXA_MEMBER(storywindow))
        .field(VEXA_MEMBER(seikou))
        .field(VEXA_MEMBER(NotSaved))
        .field(VEXA_MEMBER(Howto))
        .field(VEXA_MEMBER(Menuwindow))
        .field(VEXA_MEMBER(SNSwindow))
        .field(VEXA_MEMBER(HINTwindow))
        .field(VEXA_MEMBER(TITLEBACKWINDOW));
    for (const PanelMove& move : kPanelMoves)
        c.op(move.name, [&move](Self& w) { movePanel(w, move); });
    c.op(VEXA_MEMBER(Save));
    for (const Link& link : kLinks)
        c.op(link.name, [&link](Self& w) {
            w.engine().openAddress(w.engine().settings().addresses.*link.address);
        });
}

}  // namespace vexa
