#include "views/elevation/elevation_dimension_change.h"

#include "core/dimension_lines.h"
#include "core/environment_globals.h"
#include "core/panel_readers.h"
#include "model/tables/plan_core_lists.h"
#include "views/elevation/elevation_geometry.h"
#include "views/elevation/section_window_host.h"
#include "views/elevation/section_window_model.h"

namespace {

// The dimension line of the chosen mark nearest the click; -1 none.
int32_t PickDimension(const TSectionWindowModel& Form, const TDanmen& Mark, int32_t MarkIndex, const TPoint2D& P) {
    double x = 0, y = 0, z = 0, dist = 0;
    SecElevToPlan(MarkIndex, P, x, y, z);
    TList_Dimensions& dims = *PlanCoreLists().Dimensions;
    const int32_t i = dims.FindNearest({x, y}, Mark.Lower, Mark.Upper, {Mark.X1, Mark.Y1}, {Mark.X2, Mark.Y2}, z, dist,
                                       Form.GetScale(), gEnvSettings.SectionSearchDist, Form.GetPatternId());
    if (i < 0 || i >= dims.Count()) return -1;
    // One made on another mark is not changed here, even when shown.
    if (dims.GetItem(i)->CmdInt != Mark.ID) return -1;
    return i;
}

TPanelCall CallFor(const TSectionWindowModel& Form, const char* Caption) {
    TPanelCall call;
    call.Silent = Form.IsContinuous();
    call.Caption = Caption;
    if (const ISectionWindowHost* host = SectionWindowHost()) {
        const TPoint at = host->CursorScreenPoint();
        call.X = at.X;
        call.Y = at.Y;
    }
    return call;
}

}  // namespace

uint8_t SecCmd_TextChange(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t&, TInpVar&, uint8_t,
                          TOpeType OpCode, TShiftState) {
    if (!Box || (OpCode != cOpDtld_Chg && OpCode != cOpDtld_DistChg)) return crNothing;
    if (Event < cePress || Event > ceRelease || (Box->ClickState() & ~32) != 1) return crNothing;
    const int32_t markIndex = Form.GetMarkIndex();
    const TDanmen* mark = SectionMarkAt(markIndex);
    ISectionWindowHost* host = SectionWindowHost();
    TPF301Reader* panel = host ? host->Panel() : nullptr;
    if (!mark || !panel) return crNothing;
    const int32_t i = PickDimension(Form, *mark, markIndex, {Box->MouseWorldX(), Box->MouseWorldY()});
    if (i < 0) return crNothing;
    TDimensions* d = PlanCoreLists().Dimensions->GetItem(i);
    d->Mark = 1;  // highlighted while asked
    Form.DrawNow();
    bool ok = false;
    ++Form.ModalDepth;
    try {
        if (OpCode == cOpDtld_Chg) {
            TDimTextValues v;
            v.Angle = d->Angle;
            v.X = d->TextPosH;
            v.Y = d->TextPosV;
            ok = panel->ReadDtldInp(CallFor(Form, "寸法文字位置変更"), v);
            if (ok) {
                d->TextPosH = v.X;
                d->TextPosV = v.Y;
            }
        } else {
            TMoveAmountValues v;
            v.Kind = 5;
            v.Amount = d->LegLength * Form.GetScale();
            ok = panel->ReadGneMov(CallFor(Form, "足長さ変更"), v);
            if (ok) d->LegLength = v.Amount / Form.GetScale();
        }
    } catch (...) {
        --Form.ModalDepth;
        d->Mark = 0;
        throw;
    }
    --Form.ModalDepth;
    d->Mark = 0;
    if (ok) return crModelChanged;
    Form.DrawNow();
    return crNothing;
}
