#include "screens/menu_window.hpp"

#include "platform/engine.hpp"
#include "platform/panel_motion.hpp"
#include "state/save_game.hpp"
#include "state/vexa_audio_manager.hpp"
#include "state/vexa_flag_manager.hpp"

namespace vexa {

namespace {
constexpr Vec3 kShown{0, 0, 0};
constexpr Vec3 kStoryParked{-7500, 0, 0};
constexpr Vec3 kHowtoParked{-3000, 0, 0};
constexpr Vec3 kMenuParked{3000, 0, 0};
constexpr Vec3 kSnsParked{-6500, 0, 0};
constexpr Vec3 kHintParked{-9000, 0, 0};
constexpr Vec3 kTitleBackParked{6500, 0, 0};
constexpr int kSaved = 0;
constexpr int kClick = 8;
}  // namespace

// Read after the title has reset or loaded the flags, so a window once closed stays closed
// in every save of that game.
void MovesWindowVexa::onStart() {
    seikou->setActive(false);
    if (!flagStore()[flag::HowToPlaySeen]) jumpTo(Howto, kShown);
    if (!flagStore()[flag::StorySeen]) jumpTo(storywindow, kShown);
}

void MovesWindowVexa::OpenHowtoplay() {
    playSE(kClick);
    slideTo(Howto, kShown);
}

void MovesWindowVexa::CloseHowtoplay() {
    flagStore()[flag::HowToPlaySeen] = true;
    playSE(kClick);
    slideTo(Howto, kHowtoParked);
}

void MovesWindowVexa::CloseStory() {
    flagStore()[flag::StorySeen] = true;
    playSE(kClick);
    jumpTo(storywindow, kStoryParked);
}

void MovesWindowVexa::MenuOpen() {
    playSE(kClick);
    slideTo(Menuwindow, kShown);
}

void MovesWindowVexa::MenuClose() {
    playSE(kClick);
    seikou->setActive(false);
    slideTo(Menuwindow, kMenuParked);
}

void MovesWindowVexa::SNSOpen() {
    playSE(kClick);
    slideTo(SNSwindow, kShown);
}

void MovesWindowVexa::SNSClose() {
    playSE(kClick);
    seikou->setActive(false);
    slideTo(SNSwindow, kSnsParked);
}

void MovesWindowVexa::HintOpen() {
    playSE(kClick);
    slideTo(HINTwindow, kShown);
}

void MovesWindowVexa::HintClose() {
    playSE(kClick);
    slideTo(HINTwindow, kHintParked);
}

void MovesWindowVexa::TitleBackOpen() {
    playSE(kClick);
    jumpTo(TITLEBACKWINDOW, kShown);
}

void MovesWindowVexa::TitleBackClose() {
    playSE(kClick);
    jumpTo(TITLEBACKWINDOW, kTitleBackParked);
}

// A save that did not reach the store has already logged why; the notice would be a lie.
void MovesWindowVexa::Save() {
    if (!saveGame(engine(), "MovesWindowVexa.Save")) return;
    playSE(kSaved);
    seikou->setActive(true);
}

void MovesWindowVexa::OnBBSgoto() {
    engine().openAddress(engine().settings().addresses.board);
}
void MovesWindowVexa::FollowTwitter() {
    engine().openAddress(engine().settings().addresses.twitter);
}
void MovesWindowVexa::FollowFacebook() {
    engine().openAddress(engine().settings().addresses.facebook);
}
void MovesWindowVexa::FollowYouTube() {
    engine().openAddress(engine().settings().addresses.youtube);
}
void MovesWindowVexa::GamesApp() {
    engine().openAddress(engine().settings().addresses.developerPage);
}
void MovesWindowVexa::HintYoutube() {
    engine().openAddress(engine().settings().addresses.hintVideo);
}

VEXA_COMPONENT(MovesWindowVexa) {
    c.field(VEXA_MEMBER(storywindow))
        .field(VEXA_MEMBER(seikou))
        .field(VEXA_MEMBER(Howto))
        .field(VEXA_MEMBER(Menuwindow))
        .field(VEXA_MEMBER(SNSwindow))
        .field(VEXA_MEMBER(HINTwindow))
        .field(VEXA_MEMBER(TITLEBACKWINDOW))
        .op(VEXA_MEMBER(OpenHowtoplay))
        .op(VEXA_MEMBER(CloseHowtoplay))
        .op(VEXA_MEMBER(CloseStory))
        .op(VEXA_MEMBER(MenuOpen))
        .op(VEXA_MEMBER(MenuClose))
        .op(VEXA_MEMBER(SNSOpen))
        .op(VEXA_MEMBER(SNSClose))
        .op(VEXA_MEMBER(HintOpen))
        .op(VEXA_MEMBER(HintClose))
        .op(VEXA_MEMBER(TitleBackOpen))
        .op(VEXA_MEMBER(TitleBackClose))
        .op(VEXA_MEMBER(Save))
        .op(VEXA_MEMBER(OnBBSgoto))
        .op(VEXA_MEMBER(FollowTwitter))
        .op(VEXA_MEMBER(FollowFacebook))
        .op(VEXA_MEMBER(FollowYouTube))
        .op(VEXA_MEMBER(GamesApp))
        .op(VEXA_MEMBER(HintYoutube));
}

}  // namespace vexa
