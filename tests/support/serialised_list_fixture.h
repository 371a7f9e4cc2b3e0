/*
 * Fills the model's object lists, the core section, dimension and Flpb lists and the strip plates
 * with small hand-made records in one call. Nothing is cleared first, so the records join whatever
 * the lists already hold. The member numbers, such as 2000001, are plain literals; no member is
 * added here for them to refer to.
 */
#pragma once

// One item or more in every list the model stores as a stream, so that a
// test comparing a file or snapshot before and after sees each of them.

#include <array>
#include <memory>

#include "core/shapes/dimension_lines.h"
#include "core/masters/globals_records.h"
#include "core/settings/section_view_settings.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/serialised_lists.h"
#include "model/tables/strip_plates.h"

inline void FillSerialisedLists(const TSerialisedLists& L) {
    // The const on L does not reach the lists: l is a non-const reference, so the adds change the
    // objects L refers to.
    TModelObjects& l = L.Objects;
    auto dxf = std::make_unique<TDXFData>();
    // Japanese text here and in the names below brings the stream's text encoding into the
    // comparison as well.
    dxf->FileName = "図面.dxf";
    dxf->RelX = 5;
    l.DXFData.Add(std::move(dxf));
    l.WariNameCnt.GetCounter(3).SetValue(2, 17);
    TDrawPosi dp;
    dp.Element = 2000004;
    dp.Pos = {1, 2, 3};
    l.DrawPosi.Add(dp);
    TDanNet dn;
    // The ID is asked of the list just before the Add instead of being fixed here, since the list
    // may already hold items.
    dn.ID = l.DanNet.NextId();
    dn.Name.set("断熱");
    dn.Outline = {{0, 0, 0}, {1, 0, 0}};
    l.DanNet.Add(dn);
    TGohan g;
    g.ID = l.Gohan.NextId();
    g.Name.set("合板");
    g.Outline = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
    g.Outline2 = g.Outline;
    l.Gohan.Add(g);
    l.InpLowerH.Add(TInpLowerH{2000003, 12000});
    l.AdjstPos.Add(TAdjstPos{1000002, 0, {5, 6}, 7});
    l.AdjstLine.Add(TAdjstLine{2000002, 1, {{0, 0}, {1, 1}}, 8});
    TAdjstFace af;
    af.VertexCount = 3;
    af.Value = 9;
    l.AdjstFace.Add(af);
    TLoadFlow lf;
    lf.Member = 2000001;
    l.LoadFlow.Add(lf);
    TOutTyo ot;
    ot.Line = TLine3D{{0, 0, 0}, {0, 0, 3000}};
    ot.Length = 30;
    l.OutTyo.Add(ot);
    THojoData hd;
    hd.Points = {{0, 0, 0}, {3, 4, 0}};
    // One attribute for each of the two points, in the same order.
    hd.PointAttrs = {0, 1};
    l.HojoData.Add(hd);
    l.KariLine.AddUnique(1, 2, 3, {4, 5, 6});
    TKiso kiso;
    kiso.Symbol = "F1";
    kiso.Bars[0] = {1, 2};
    l.Kiso.Add(kiso);
    const std::array<TPoint2D, 3> ceiling{{{0, 0}, {910, 0}, {910, 910}}};
    l.InclineCeilling.AddFromPlanPoints(2, 3, ceiling);
    TFlplBeamLoad fb;
    fb.PointCount = 2;
    l.FlplBeamLoad.Add(fb);
    l.KouzouBlockLine.Add(TKouzouBlockLine{1, 0, 0, 1, {{0, 0}, {10, 0}}});
    TKouzouBlock kb;
    kb.Outline = {{0, 0, 0}};
    l.KouzouBlock.Add(kb);
    l.TsuukiSo.Add(1, TLine3D{});

    auto view = TDanmen::CreateWith(1, 0, "X1通り", 0, 0, 1000, 0, 0, 0);
    L.Core.Danmen->Add(view);
    TDimensionInit di;
    di.P2 = {910, 0};
    di.Text = "寸法";
    L.Core.Dimensions->Add(di);
    auto flpb = std::make_unique<TFlpb>();
    flpb->ID = 7;
    // AddPoints takes an address and a count, so the single point needs a named variable.
    const TPoint3D corner{1, 2, 0};
    flpb->Points.AddPoints(&corner, 1);
    L.Core.Flpb->Add(std::move(flpb));

    L.StripPlates.Add(2000001, 1, 2000002, 0, 1, std::array<Integer, 1>{3}, std::array<Double, 1>{0},
                      std::array<Byte, 1>{2}, std::array<Byte, 1>{0});
}
