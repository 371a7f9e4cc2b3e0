/*
 * Streams the room records, finds a room by its number and builds the text that names the uses of
 * a building. The text starts from the main use and adds the differing uses of the rooms in the
 * order they first appear in the list.
 */
#include "calc/results/records/keisan_rooms.h"

#include <algorithm>
#include <vector>

template <class Self, class Io>
void TKeisanRoom::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.RoomIndex, s.Area, s.CeilingLoadName, s.CeilingLoad, s.FloorLoadName, s.FloorLoad, s.UseName,
       s.LiveLoadFloor, s.LiveLoadBeam, s.LiveLoadSeismic, s.SnowLoad, s.DiaphragmSymbol, s.DiaphragmName,
       s.JoistEndKind, s.JoistPitch, s.DiaphragmMultiplier, s.SystemFactor, s.ShearAngle, s.JoistCheck, s.Joist);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanRoom)

int32_t TList_KeisanRoom::IndexOfId(int32_t RoomIndex) const {
    return PositionOfKey(RoomIndex, [](const auto& E) { return E.RoomIndex; });
}

std::string TList_KeisanRoom::GetUsesText(const std::string& MainUse) const {
    std::vector<std::string> uses{MainUse};
    for (const auto& room : *this) {
        // A room without a use would otherwise add an empty name between the separators.
        if (room->UseName.empty()) continue;
        if (std::find(uses.begin(), uses.end(), room->UseName) == uses.end()) uses.push_back(room->UseName);
    }
    std::string text = MainUse;
    if (uses.size() > 1) {
        text += "（一部　";
        // Starts at 1 because entry 0 is the main use, already in the text.
        for (size_t i = 1; i < uses.size(); ++i) {
            if (i > 1) text += "、";
            text += uses[i];
        }
        text += "）";
    }
    return text;
}
