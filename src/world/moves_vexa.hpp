#pragma once

#include <span>
#include <string>

#include "platform/component.hpp"
#include "platform/refs.hpp"
#include "world/handler_table.hpp"

namespace vexa {

// The play scene's main handler: shows views on the room panel. Later handlers (navigation,
// close-ups, items, save, music, endings) are added to it as operations.
class MovesVexa final : public Component {
public:
    ObjectRef PanelRooms;
    ObjectRef PanelItems;
    ObjectRef Waku1, Waku2, Waku3, Waku4, Waku5, Waku6, Waku7, Waku8, Waku9, Waku10;
    SoundRef MIZU_BGM;

    // The cold tap's water (MIZU_BGM) runs exactly while flag ColdTapOff is clear.
    void onFrame() override;

    // What STAGE001 … STAGE210 do: view n fills the screen, nothing else changes.
    void showView(int view);
    // Writes the flag store to the persistent store; nothing else.
    void Save();

    // The cold tap turned on and off: its water, the play scene's second sound source, and
    // the flag that records it; neither reads nor writes the music-off flag.
    void BgmPlay();
    void BgmStop();

    // Selection frame N (1..10).
    const ObjectRef& waku(int item) const;
};

// Registers MovesVexa: its views, close-ups, save and music, and the operations of the
// families of handlers (navigation, items, endings), bound here by the game's list so that
// this folder includes none of theirs.
void registerMovesVexa(Registry& registry, std::span<const HandlerTable> families);

// What every handler of MovesVexa can show.
ClassShows movesVexaShows(std::span<const HandlerTable> families);

}  // namespace vexa
