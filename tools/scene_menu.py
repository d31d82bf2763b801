"""The play scene's menu window, its panels and dialogs, for tools/make_scenes.py.

Every panel lies at its parked position outside the screen until an operation moves it to
(0, 0); panels later in the list draw over earlier ones, so the quit confirmation comes last.
"""

DESIGN = [1080, 1920]
WINDOW = "Canvas/MenuController"
TITLE_DIALOG = "Canvas/TitleDialog"
QUIT_DIALOG = "Canvas/QuitDialog"
SHARE = "Canvas/ShareController"


def _call(target, cls, op):
    return {"target": target, "class": cls, "op": op}


def _button(name, x, y, target, cls, op, size=(480, 140)):
    return {"name": name, "position": [x, y], "size": list(size),
            "image": {"picture": f"button_{name.lower()}"},
            "button": {"calls": [_call(target, cls, op)]}}


def _window_button(name, x, y, op, size=(480, 140)):
    return _button(name, x, y, WINDOW, "MovesWindowVexa", op, size)


def _close(op):
    return _window_button("Close", 440, 800, op, (140, 140))


def _panel(name, parked_x, children):
    return {"name": name, "position": [parked_x, 0], "size": DESIGN,
            "image": {"picture": name.lower()}, "children": children, "under": "Canvas"}


def _column(entries, top=500, step=200):
    """Buttons of one window, one under the other."""
    return [_window_button(name, 0, top - step * i, op) for i, (name, op) in enumerate(entries)]


def _room_objects():
    menu_button = {"name": "MenuButton", "position": [0, -860], "size": [200, 120],
                   "image": {"picture": "menu_button"},
                   "button": {"calls": [_call(WINDOW, "MovesWindowVexa", "MenuOpen")]},
                   "under": "Canvas"}
    saved = {"name": "Saved", "position": [0, -700], "size": [600, 100],
             "text": {"text": "Saved", "fontSize": 56}}
    menu = _column([("HowToPlay", "OpenHowtoplay"), ("Hints", "HintOpen"), ("Links", "SNSOpen"),
                    ("Save", "Save"), ("BackToTitle", "TitleBackOpen")])
    menu.append(_button("Share", 0, -500, SHARE, "Share", "GoShare"))
    links = _column([("Twitter", "FollowTwitter"), ("Facebook", "FollowFacebook"),
                     ("YouTube", "FollowYouTube"), ("OtherGames", "GamesApp")])
    hints = _column([("HintVideo", "HintYoutube"), ("Board", "OnBBSgoto")])
    title_back = [_button("Yes", -250, -300, TITLE_DIALOG, "TitleDaiarogu", "PushYesBot", (400, 160)),
                  _window_button("No", 250, -300, "TitleBackClose", (400, 160))]
    quit_confirmation = [_button("Yes", -250, -300, QUIT_DIALOG, "Daiarogu", "PushYes", (400, 160)),
                         _button("No", 250, -300, QUIT_DIALOG, "Daiarogu", "PushNo", (400, 160))]
    panels = [
        # The story opens over the how-to-play window when both are unseen.
        _panel("HowtoWindow", -3000, [_close("CloseHowtoplay")]),
        _panel("StoryWindow", -7500, [_close("CloseStory")]),
        _panel("MenuWindow", 3000, menu + [saved, _close("MenuClose")]),
        _panel("SNSWindow", -6500, links + [_close("SNSClose")]),
        _panel("HintWindow", -9000, hints + [_close("HintClose")]),
        _panel("TitleBackWindow", 6500, title_back),
        _panel("QuitWindow", 4500, quit_confirmation),
    ]
    window = {"name": "MenuController", "under": "Canvas", "components": [
        {"class": "MovesWindowVexa", "fields": {
            "storywindow": "Canvas/StoryWindow",
            "seikou": "Canvas/MenuWindow/Saved",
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
    return [menu_button] + panels + [window, title_dialog, quit_dialog, share]


def objects(scene):
    return _room_objects() if scene == "vexaroom1" else []
