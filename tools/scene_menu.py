"""The play scene's menu window, its panels and dialogs, for tools/make_scenes.py.

Every panel lies at its parked position outside the screen until an operation moves it to
(0, 0); panels later in the list draw over earlier ones, so the quit confirmation comes last.
"""
from typing import Sequence, Union

import scene_hints
from scene_common import DESIGN, Json, accessible, button, call, label, panel_heading, with_access
from scene_save_notices import not_saved

WINDOW = "Canvas/MenuController"
TITLE_DIALOG = "Canvas/TitleDialog"
QUIT_DIALOG = "Canvas/QuitDialog"
SHARE = "Canvas/ShareController"
LARGE_TEXT = "Canvas/LargeText"


def _window_button(name: str, x: float, y: float, op: str, key: str,
                   size: Sequence[float] = (480, 140), font: float = 48) -> Json:
    return button(name, (x, y), size, [call(WINDOW, "MovesWindowVexa", op)], key=key, font=font)


def _close(op: str) -> Json:
    return with_access(button("Close", (440, 800), (150, 150), [call(WINDOW, "MovesWindowVexa", op)], picture="close"),
                       name="access.close")


def _panel(name: str, parked_x: float, children: list[Json], description: str = "access.dialog") -> Json:
    """A window; its heading or question is its description's first words, its texts read
    after it."""
    for child in children:
        if "text" in child and child["name"] in ("Body", "Question"):
            with_access(child, reads=True)
    return {"name": name, "position": [parked_x, 0], "size": DESIGN,
            "image": {"picture": name.lower()}, "children": children, "under": "Canvas",
            "components": [accessible(description=description)]}


def _column(entries: Sequence[Union[Json, tuple[str, str, str]]], top: float = 500,
            step: float = 200) -> list[Json]:
    """Buttons of one window, one under the other: (name, op, key) for an operation of the
    window, or a button already made, which is put in its place."""
    out: list[Json] = []
    for i, entry in enumerate(entries):
        y = top - step * i
        out.append(dict(entry, position=[0, y]) if isinstance(entry, dict)
                   else _window_button(entry[0], 0, y, entry[1], entry[2]))
    return out


def _text_window(title_key: str, body_key: str, body_font: float = 40) -> list[Json]:
    return [panel_heading(title_key),
            label("Body", body_key, (0, 0), (900, 1300), body_font, left=True)]


def _room_objects() -> list[Json]:
    menu_button = with_access({"name": "MenuButton", "position": [-445, 865], "size": [150, 150],
                               "image": {"picture": "menu_button"},
                               "button": {"calls": [call(WINDOW, "MovesWindowVexa", "MenuOpen")]},
                               "under": "Canvas"}, name="access.menu", key="menu")
    saved = with_access(label("Saved", "menu.saved", (0, -700), (620, 110), 56), live=True)
    saved["image"] = {"picture": "notice_strip", "blocksTaps": False}
    menu = [panel_heading("menu.title")]
    # The column ends well above the room's down arrow (screen y 1430-1580), where a player's
    # thumb goes to step back: that place holds "Back to the game", and Share, which leaves
    # the game, sits mid-column, on no arrow's place.
    menu += _column([("HowToPlay", "OpenHowtoplay", "menu.howto"), ("Hints", "HintOpen", "menu.hints"),
                     ("Links", "SNSOpen", "menu.links"),
                     button("Share", (0, 0), (480, 140), [call(SHARE, "Share", "GoShare")], key="menu.share"),
                     ("Save", "Save", "menu.save"),
                     button("LargeText", (0, 0), (480, 140), [call(LARGE_TEXT, "LargeTextVexa", "Toggle")],
                            picture="button_save", key="menu.large_text"),
                     ("BackToTitle", "TitleBackOpen", "menu.title_back")],
                    top=560, step=150)
    menu.append(_window_button("Back", 0, -545, "MenuClose", "menu.back", (480, 150), 42))
    links = [panel_heading("links.title")]
    links += _column([("Twitter", "FollowTwitter", "links.twitter"), ("Facebook", "FollowFacebook", "links.facebook"),
                      ("YouTube", "FollowYouTube", "links.youtube"), ("OtherGames", "GamesApp", "links.games")])
    hints = scene_hints.window(_window_button)
    title_back = [label("Question", "dialog.title_back", (0, 100), (960, 300), 52),
                  button("Yes", (-250, -300), (400, 160), [call(TITLE_DIALOG, "TitleDaiarogu", "PushYesBot")],
                         key="dialog.yes"),
                  _window_button("No", 250, -300, "TitleBackClose", "dialog.no", (400, 160))]
    quit_confirmation = [label("Question", "dialog.quit", (0, 100), (960, 200), 56),
                         button("Yes", (-250, -300), (400, 160), [call(QUIT_DIALOG, "Daiarogu", "PushYes")],
                                key="dialog.yes"),
                         button("No", (250, -300), (400, 160), [call(QUIT_DIALOG, "Daiarogu", "PushNo")],
                                key="dialog.no")]
    panels = [
        # The story opens over the how-to-play window when both are unseen.
        _panel("HowtoWindow", -3000, _text_window("howto.title", "howto.body") + [_close("CloseHowtoplay")],
               "howto.title"),
        _panel("StoryWindow", -7500, _text_window("story.title", "story.body", 42) + [_close("CloseStory")],
               "story.title"),
        _panel("MenuWindow", 3000, menu + [saved, with_access(not_saved((0, -700)), live=True), _close("MenuClose")],
               "menu.title"),
        _panel("SNSWindow", -6500, links + [_close("SNSClose")], "links.title"),
        _panel("HintWindow", -9000, hints + [_close("HintClose")], "hints.title"),
        _panel("TitleBackWindow", 6500, title_back),
        _panel("QuitWindow", 4500, quit_confirmation),
    ]
    window = {"name": "MenuController", "under": "Canvas", "components": [
        {"class": "MovesWindowVexa", "fields": {
            "storywindow": "Canvas/StoryWindow",
            "seikou": "Canvas/MenuWindow/Saved",
            "NotSaved": "Canvas/MenuWindow/NotSaved",
            "Howto": "Canvas/HowtoWindow",
            "Menuwindow": "Canvas/MenuWindow",
            "SNSwindow": "Canvas/SNSWindow",
            "HINTwindow": "Canvas/HintWindow",
            "TITLEBACKWINDOW": "Canvas/TitleBackWindow"}}]}
    title_dialog = {"name": "TitleDialog", "under": "Canvas", "components": [
        {"class": "TitleDaiarogu", "fields": {"Title1": "Canvas/TitleBackWindow"}}]}
    quit_dialog = {"name": "QuitDialog", "under": "Canvas", "components": [
        {"class": "Daiarogu", "fields": {"End1": "Canvas/QuitWindow"}}]}
    share = {"name": "ShareController", "under": "Canvas", "components": [
        {"class": "Share", "fields": {"Menuwindow": "Canvas/MenuWindow"}}]}
    large_text = {"name": "LargeText", "under": "Canvas", "components": [{"class": "LargeTextVexa"}]}
    return [menu_button] + panels + [window, title_dialog, quit_dialog, share, large_text]


def objects(scene: str) -> list[Json]:
    return _room_objects() if scene == "vexaroom1" else []
