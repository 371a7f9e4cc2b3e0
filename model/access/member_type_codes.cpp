#include "model/access/member_type_codes.h"

#include "model/tables/element_kinds.h"

namespace {

struct TFramingRow {
    uint8_t frame;
    uint8_t infoKind;
    uint8_t listKind;  // 0: not listed
};

// Framing kind 9 differs on purpose: the member description files it with
// the other unnamed kinds under 羽柄枠材, while the lists by kind list it
// under its own kind 入り隅調整材 beside the drawing entry of that name.
constexpr TFramingRow kRows[] = {
    {kFrameMabashira, kKindMabashira, 0},
    {kFrameMadoMagusa, kKindMadoMagusa, kKindMadoMagusa},
    {kFrameMadodai, kKindMadodai, kKindMadodai},
    {kFrameHodate, kKindHodate, kKindHodate},
    {kFrameMabashiraUke, kKindMabashiraUke, kKindMabashiraUke},
    {kFrameKirizumaMabashira, kKindKirizumaMabashira, kKindKirizumaMabashira},
    {kFrameAtamaTsunagi, kKindAtamaTsunagi, kKindAtamaTsunagi},
    {kFrameSujikai, kKindSujikai, kKindSujikai},
    {kFrameMabashiraUke2, kKindMabashiraUke, kKindMabashiraUke},
    {kFrameIrisumiChosei, kKindHagara, kKindIrisumiChosei},
    {kFrameKasagi, kKindKasagi, kKindKasagi},
};

const TFramingRow* Row(uint8_t frame) {
    for (const auto& r : kRows)
        if (r.frame == frame) return &r;
    return nullptr;
}

}  // namespace

uint8_t FramingInfoKind(uint8_t frame) {
    const TFramingRow* r = Row(frame);
    return r ? r->infoKind : kKindHagara;
}

uint8_t FramingListKind(uint8_t frame, bool byMark) {
    if (frame == kFrameMabashira) return byMark ? kKindMabashira : 0;
    const TFramingRow* r = Row(frame);
    return r ? r->listKind : 0;
}

uint8_t ColumnKind(uint8_t colmType) { return colmType == kColmTypeHokyo ? kKindHokyoColumn : kKindColumn; }

uint8_t JoistKind(uint8_t joistType) {
    return joistType == kJoistTypeCeiling ? kKindCeilingJoist
           : joistType == kJoistTypeGohanUke ? kKindJoistGohanUke
                                             : kKindJoist;
}
