/*
 * Puts drawings read from DXF files under the plan and finds the ones lying under a point. A new
 * underlay is read and filled in while still outside the list, so a failed read leaves the list as
 * it was. The figure settings pointer is shared: the list hands it to the items it holds and to
 * each one placed later.
 */
#include "model/generation/dxf_underlays.h"

#include "core/text/data_registry.h"
#include "core/shapes/dxf_reader.h"
#include "geometry/tolerance.h"
#include "model/picking/pick_candidate_lines.h"
#include "model/tables/element_kinds.h"
#include "model/tables/record_types.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/sysutils.h"

void TList_DXFData::SetFigureVar(const TCustomDrawData* FigureVar) {
    fFigureVar = FigureVar;
    for (int32_t i = 0; i < Count(); ++i) GetItem(i).Reference = FigureVar;
}

Double DXFUnderlayScale(const TDXFPlacing& Placing, Double DrawingScale) {
    if (Placing.FollowDrawingScale) return DrawingScale != 0 ? 1 / DrawingScale : 1;
    if (Placing.ScaleNum == 0) return 1;
    // ScaleNum 100 with ScaleDen 5000 gives 5000 / 100 / 100 = 0.5.
    return Placing.ScaleDen / 100 / Placing.ScaleNum;
}

int32_t PlaceDXFUnderlay(TList_DXFData& List, const std::string& FileName, const TDXFPlacing& Placing,
                         Double DrawingScale, Double X, Double Y) {
    auto d = std::make_unique<TDXFData>();
    int32_t n = 0;
    std::string why;  // the reader's, naming the file
    try {
        n = ReadDxfFile(FileName, TCadAttrTemplate{}, *d->Entities);
    } catch (const EInOutError& e) {
        n = 0;
        why = e.Message();
    }
    // A file that reads well but holds no entity also ends here, with no reason line in the
    // message.
    if (n <= 0) {
        ShowMessage("図形ファイルを読み込めませんでした。" + (why.empty() ? std::string() : "\n" + why));
        return -1;
    }
    d->FileName = FileName;
    d->PatternSet = Placing.PatternBit;
    d->ShownStoreys = Placing.ShownStoreys;
    d->ScaleNum = Placing.ScaleNum;
    d->ScaleDen = Placing.ScaleDen;
    d->FollowPosition = d->FollowScale = Placing.FollowDrawingScale;
    d->Scale = DXFUnderlayScale(Placing, DrawingScale);
    d->Reference = List.FigureVar();
    // Moving the unique_ptr does not move the item, so this reference stays good after Add.
    TDXFData& placed = *d;
    const int32_t at = List.Add(std::move(d));
    placed.SetX(X);
    placed.SetY(Y);
    return at;
}

int32_t FindDxfUnderlaysAt(const TList_DXFData& List, const TPoint2D& P, Byte Storey, Double DrawingScale,
                           TStringList& Candidates) {
    int32_t hit = -1, hits = 0;
    for (int32_t i = 0; i < List.Count(); ++i) {
        const TDXFData& d = List.GetItem(i);
        // Storey is tested first because a shift by 32 or more is undefined. ShownStoreys 6 has
        // bits 1 and 2, so the figure shows on storeys 1 and 2.
        if (Storey > 31 || !(static_cast<uint32_t>(d.ShownStoreys) & (1u << Storey))) continue;
        TRect2D r;
        if (!d.ModelBounds(DrawingScale, r)) continue;
        if (!(GreaterEps(P.X, r.X1, 1e-4) && LessEps(P.X, r.X2, 1e-4) && GreaterEps(P.Y, r.Y1, 1e-4) &&
              LessEps(P.Y, r.Y2, 1e-4)))
            continue;
        const std::string name =
            d.FileName.empty() ? "(不明な" + ElementKindName(kKindDXFData) + ")" : ExtractFileName(d.FileName);
        AddMemberCsvLine(i, name, (d.Flags & kFlagMarked) != 0, i, Candidates, false);
        hit = i;
        ++hits;
    }
    return hits == 1 ? hit : -1;
}
