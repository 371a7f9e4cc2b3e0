/*
 * Steps the brace pattern of a picked wall to the next one in a fixed cycle and rebuilds the
 * wall's framing. The work runs through posted events: a press stores the wall index, the index
 * event checks it and posts the confirmation, and the confirmation changes the record. The step
 * counter has to stay 0 throughout.
 */
#include "commands/wall_frame_commands.h"

#include <array>

#include "core/input_state.h"
#include "core/step_fields.h"
#include "model/generation/wall_framing.h"
#include "model/picking/candidate_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"

namespace {

// Patterns 1..7 in cycle order.
constexpr std::array<Cardinal, 7> kPatterns{0x800 | 0x4000, 0x2000 | 0x1000, 0x800, 0x1000, 0x2000, 0x4000, 0};

}  // namespace

// The two-bit patterns are tested before the single bits they contain; otherwise 0x4800 would
// answer 3 instead of 1. A mix that is no listed pair takes the first single bit that matches.
int BracePattern(Cardinal Flags) {
    auto has = [&](Cardinal Bits) { return (Flags & Bits) == Bits; };
    if (has(0x800 | 0x4000)) return 1;
    if (has(0x2000 | 0x1000)) return 2;
    if (has(0x800)) return 3;
    if (has(0x1000)) return 4;
    if (has(0x2000)) return 5;
    if (has(0x4000)) return 6;
    return 7;
}

// Patterns count from 1 and the array from 0, so the pattern number already indexes its successor:
// 0x800 is pattern 3 and gives entry 3, 0x1000. Pattern 7 wraps to entry 0.
Cardinal NextBraceBits(Cardinal Flags) { return kPatterns[static_cast<size_t>(BracePattern(Flags) % 7)]; }

uint8_t Cmd_BraceSwap(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op, uint8_t Floor,
                      TInpVar& InpVar, uint8_t&) {
    TStepFields s(InpVar);
    if (Op != cOpSuji_Chg) {
        if (Event == ceTitleRequest) StepTitleText(InpVar).clear();
        if (Event == cePromptRequest) StepPromptText(InpVar).clear();
        return crNothing;
    }
    BuildingModel& m = Model();
    switch (Event) {
        case ceTitleRequest: StepTitleText(InpVar) = "筋交い[入替]"; return crNothing;
        case cePromptRequest: StepPromptText(InpVar) = "変更する壁を指示"; return crNothing;
        case ceIndexPicked:
            if (s.PointCount == 0 && s.Pick1 >= 1 && s.Pick1 <= m.Walls.Count()) Form.PostCommandEvent(ceConfirm);
            return crNothing;
        case ceConfirm: {
            if (s.PointCount != 0 || s.Pick1 < 1 || s.Pick1 > m.Walls.Count()) return crNothing;
            TWallRec w = m.Walls[s.Pick1];
            // Only the brace bits are replaced; the wall's other flags survive the swap.
            w.Flags = (w.Flags & ~cBraceBits) | NextBraceBits(w.Flags);
            m.Walls[s.Pick1] = w;
            RegenerateWallFramingKind7(s.Pick1, w.Flags, w.MatCode1, w.MatCode2, w.MatCode3);
            return crModelChanged;
        }
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    if (Form.PaintBoxBandRect(Box, Event, 0, p) != 1 || s.PointCount != 0) return crNothing;
    TKindSet32 kinds;
    kinds.set(0);
    kinds.set(1);
    // Two walls equally near answer 0 with both listed: nothing is picked.
    TStringList tied;
    const Integer w = FindNearest_Walls(p, Floor, kinds, Form.PickDistance(), &tied, {}, {}, 0);
    if (w <= 0) return crNothing;
    s.Pick1 = w;
    Form.PostCommandEvent(ceIndexPicked);
    return crNothing;
}
