"""Ad and consent components and their covers, for tools/make_scenes.py (see docs/ads.md).

Banners are 1080 x 168 at the top or bottom edge; they go only where that strip holds no
control, so the title and the play scene carry interstitials alone.
"""

from typing import Any, Optional

Json = dict[str, Any]

DESIGN = [1080, 1920]


def _holder(name: str, cls: str, fields: Optional[Json] = None,
            under: Optional[str] = "Canvas") -> Json:
    component: Json = {"class": cls}
    if fields:
        component["fields"] = fields
    obj: Json = {"name": name, "components": [component]}
    if under:
        obj["under"] = under
    return obj


def _cover(name: str, picture: str) -> Json:
    """A full-screen picture over the scene, hidden until its component shows it; it keeps
    taps from the buttons below while it is up."""
    return {"name": name, "active": False, "size": DESIGN,
            "image": {"picture": picture, "blocksTaps": True}, "under": "Canvas"}


def objects(scene: str) -> list[Json]:
    if scene == "splash":
        consent = {"name": "Consent", "components": [{"class": "GdprDoui"},
                                                     {"class": "AttPermissionRequest"}],
                   "under": "Canvas"}
        return [consent, _holder("AdFooter", "KokokuFooter")]
    if scene == "vexatitle":
        return [_cover("KURO", "kuro"),
                _holder("AdOpening", "KokokuOP", {"KURO": "Canvas/KURO"})]
    if scene == "vexaroom1":
        return [_cover("Load1", "load1"),
                _holder("AdResume", "KokokuBG", {"Load1": "Canvas/Load1"})]
    if scene in ("vexaending1", "vexaending2"):
        return [_holder("AdHeader", "KokokuHeader")]
    return []
