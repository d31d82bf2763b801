"""What the player is told when nothing was saved: one line for each kind of problem, named
as the game's saveProblemName names it, all but the one that applies hidden by the game."""
from typing import Sequence

from scene_common import Json, label

PROBLEMS = [("DiskFull", "save.not_saved.disk_full"),
            ("FolderNotWritable", "save.not_saved.folder_not_writable"),
            ("PathTooLong", "save.not_saved.path_too_long"),
            ("BrowserRefuses", "save.not_saved.browser_refuses"),
            ("Other", "save.not_saved.other")]


def _lines(size: Sequence[float], font: float) -> list[Json]:
    lines: list[Json] = []
    for name, key in PROBLEMS:
        line = label(name, key, (0, 0), size, font)
        line["active"] = False
        lines.append(line)
    return lines


def not_saved(position: Sequence[float], size: Sequence[float] = (900, 120),
              font: float = 40) -> Json:
    """In the menu, where "Saved" would be."""
    return {"name": "NotSaved", "active": False, "position": list(position), "size": [1000, 150],
            "image": {"picture": "notice_wide_strip", "blocksTaps": False},
            "children": _lines(size, font)}


def saving_off(position: Sequence[float]) -> Json:
    """On the title, once in a run whose store takes no saves: a heading and the reason."""
    return {"name": "SavingOff", "active": False, "position": list(position), "size": [1000, 300],
            "image": {"picture": "caption_strip", "blocksTaps": False},
            "children": [label("Heading", "save.off.heading", (0, 60), (900, 100), 48),
                         {"name": "Reason", "position": [0, -60], "size": [900, 100],
                          "children": _lines((900, 100), 40)}]}
