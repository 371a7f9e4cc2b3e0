/*
 * Maps each stream pass to the list that holds its data, for saving, loading and exchanging lists.
 * The table kPasses says which plan files and whether the undo snapshot hold a pass; the three
 * switches below it say which list is meant and which method is called. A caller walks
 * SerialisedListPasses in order, asks whether the pass applies, and then saves or loads at the
 * stream's current position. Nothing here writes a pass number or a length of its own, so reader
 * and writer must visit the same passes in the same order.
 */
#include "model/tables/serialised_lists.h"

#include <array>
#include <string>
#include <utility>

#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/strip_plates.h"
#include "platform/exceptions.h"
#include "platform/streams.h"

namespace {

using P = TListPass;

// Legacy form of the figure and annotation lists: plan files before 10078.
constexpr int32_t cCurrentFiguresFrom = 10078;
// Figure items of files up to 10071 carry item version 2.
constexpr int32_t cOldFigureItemsUntil = 10071;

// The columns after the name are PlanFrom, PlanBefore, NotConverted and InUndo. Kiso, for example,
// is in plan files from 10068 on except converted ones, and in undo. Info indexes this table by
// the enum value, so a pass added to TListPass needs its entry at the same place and the array
// size raised with it.
constexpr std::array<TListPassInfo, 28> kPasses{{
    {P::SectionMarks, "TList_TDanmen", 10016, 0, false, true},
    {P::DXFData, "TList_DXFData", 10035, 0, false, true},
    {P::WariNameCnt, "TWariNameCnt", 10036, 0, false, true},
    {P::DrawPosi, "TList_DrawPosi", 10037, 0, false, true},
    {P::StripPlates, "TList_Tanzaku", 0, 0, false, true},
    {P::DanNet, "TList_DanNet", 10040, 0, false, true},
    {P::Gohan, "TList_Gohan", 10040, 0, false, true},
    {P::InpLowerH, "TList_InpLowerH", 10049, 0, false, true},
    {P::AdjstPos, "TList_AdjstPos", 10050, 0, false, true},
    {P::AdjstLine, "TList_AdjstLine", 10050, 0, false, true},
    {P::AdjstFace, "TList_AdjstFace", 10050, 0, false, true},
    {P::LoadFlow, "TList_LoadFlow", 10051, 0, false, true},
    {P::OutTyo, "TList_OutTyo", 0, 0, false, true},
    {P::HojoData, "TList_HojoData", 10062, 0, false, true},
    {P::DXFDataExt, "TList_DXFData (extension)", 10063, cCurrentFiguresFrom, false, false},
    {P::DrawPosiExt, "TList_DrawPosi (extension)", 10063, 0, false, true},
    {P::DanNetExt, "TList_DanNet (extension)", 10063, 0, false, true},
    {P::GohanExt, "TList_Gohan (extension)", 10063, 0, false, true},
    {P::HojoDataExt, "TList_HojoData (extension)", 10063, cCurrentFiguresFrom, false, false},
    {P::KariLine, "TList_KariLine", 10064, 0, false, true},
    {P::Dimensions, "TList_Dimensions", 10067, 0, false, true},
    {P::Kiso, "TList_Kiso", 10068, 0, true, true},
    {P::InclineCeilling, "TList_InclineCeilling", 0, 0, false, true},
    {P::FlplBeamLoad, "TList_FlplBeamLoad", 10073, 0, true, true},
    {P::KouzouBlockLine, "TList_KouzouBlockLine", 10077, 0, true, true},
    {P::KouzouBlock, "TList_KouzouBlock", 10077, 0, true, true},
    {P::TsuukiSo, "TList_TsuukiSo", 10099, 0, false, true},
    {P::Flpb, "TList_Flpb", 10102, 0, false, true},
}};

// Walks the array, not the enum. An entry left out shifts the ones after it, or leaves an empty
// last entry whose Pass is 0, and either stops the build.
constexpr bool PassesInEnumOrder() {
    for (size_t i = 0; i < kPasses.size(); ++i)
        if (static_cast<size_t>(kPasses[i].Pass) != i) return false;
    return true;
}
static_assert(PassesInEnumOrder(), "one entry per pass, in the order of TListPass");

const TListPassInfo& Info(TListPass p) { return kPasses[static_cast<size_t>(p)]; }

// Never returns, which is why the cases that call it in SaveListPass need no break.
[[noreturn]] void NoWriter(TListPass p) {
    throw EAssertionFailed(std::string("no writer for the legacy pass ") + Info(p).Name);
}

// The using declaration with an unqualified call lets a list type's own swap be chosen where it
// has one, and std::swap otherwise.
template <class T>
void SwapOwned(T& a, T& b) {
    using std::swap;
    swap(a, b);
}

}  // namespace

std::span<const TListPassInfo> SerialisedListPasses() { return kPasses; }

// PlanBefore is exclusive: the DXFData extension still counts as held at version 10077 and no
// longer at 10078. PlanFrom is tested here only for 0; LoadListPass compares it with the version.
bool PlanFileHoldsPass(const TListPassInfo& p, int32_t Version, bool Converted) {
    if (p.PlanFrom == 0) return false;
    if (p.PlanBefore != 0 && Version >= p.PlanBefore) return false;
    return !(Converted && p.NotConverted);
}

// Legacy passes have a PlanBefore, so they are left out and SaveListPass is not asked for the two
// that have no writer.
bool PlanFileWritesPass(const TListPassInfo& p) { return p.PlanFrom != 0 && p.PlanBefore == 0; }

// Each case must write what the same case of LoadListPass reads. The extension passes use the same
// list object as their first pass, through a separate pair of methods.
void SaveListPass(TListPass Pass, const TSerialisedListsView& L, TStream& s) {
    const TModelObjects& o = L.Objects;
    switch (Pass) {
        case P::SectionMarks: L.Core.Danmen->Save(s); break;
        case P::DXFData: o.DXFData.SaveToStream(s); break;
        case P::WariNameCnt: o.WariNameCnt.SaveToStream(s); break;
        case P::DrawPosi: o.DrawPosi.SaveToStream(s); break;
        case P::StripPlates: L.StripPlates.SaveToStream(s); break;
        case P::DanNet: o.DanNet.SaveToStream(s); break;
        case P::Gohan: o.Gohan.SaveToStream(s); break;
        case P::InpLowerH: o.InpLowerH.SaveToStream(s); break;
        case P::AdjstPos: o.AdjstPos.SaveToStream(s); break;
        case P::AdjstLine: o.AdjstLine.SaveToStream(s); break;
        case P::AdjstFace: o.AdjstFace.SaveToStream(s); break;
        case P::LoadFlow: o.LoadFlow.SaveToStream(s); break;
        case P::OutTyo: o.OutTyo.SaveToStream(s); break;
        case P::HojoData: o.HojoData.SaveToStream(s); break;
        case P::DXFDataExt: NoWriter(Pass);
        case P::DrawPosiExt: o.DrawPosi.SaveExtToStream(s); break;
        case P::DanNetExt: o.DanNet.SaveExtToStream(s); break;
        case P::GohanExt: o.Gohan.SaveExtToStream(s); break;
        case P::HojoDataExt: NoWriter(Pass);
        case P::KariLine: o.KariLine.SaveToStream(s); break;
        case P::Dimensions: L.Core.Dimensions->SaveToStream(s); break;
        case P::Kiso: o.Kiso.SaveToStream(s); break;
        case P::InclineCeilling: o.InclineCeilling.SaveToStream(s); break;
        case P::FlplBeamLoad: o.FlplBeamLoad.SaveToStream(s); break;
        case P::KouzouBlockLine: o.KouzouBlockLine.SaveToStream(s); break;
        case P::KouzouBlock: o.KouzouBlock.SaveToStream(s); break;
        case P::TsuukiSo: o.TsuukiSo.SaveToStream(s); break;
        case P::Flpb: L.Core.Flpb->Save(s); break;
    }
}

// The loader is called even when the pass is not present, and the flag passed on tells it so.
// Extension passes read into the list that their first pass has already loaded, so the order of
// the passes matters.
void LoadListPass(TListPass Pass, int32_t v, const TSerialisedLists& L, TStream& s) {
    TModelObjects& o = L.Objects;
    // At version 10070 Kiso (from 10068) is present and KouzouBlock (from 10077) is not. Passes
    // with PlanFrom 0 are present at every version from 0 up.
    const bool present = v >= Info(Pass).PlanFrom;
    // Undo's version is the largest int32_t, so undo reads the current form, never the legacy one.
    const bool legacy = v < cCurrentFiguresFrom;
    switch (Pass) {
        case P::SectionMarks: L.Core.Danmen->Load(v, present, s); break;
        // Two limits apply to the figures: version 10070 has the legacy form with old items, 10075
        // the legacy form with newer items, and 10078 the current form.
        case P::DXFData: o.DXFData.LoadFromStream(legacy, v <= cOldFigureItemsUntil, present, s); break;
        case P::WariNameCnt: o.WariNameCnt.LoadFromStream(v, present, s); break;
        case P::DrawPosi: o.DrawPosi.LoadFromStream(v, present, s); break;
        // Only undo holds them, and reads them with its own version.
        case P::StripPlates: L.StripPlates.LoadFromStream(v, present, s); break;
        case P::DanNet: o.DanNet.LoadFromStream(v, present, s); break;
        case P::Gohan: o.Gohan.LoadFromStream(v, present, s); break;
        case P::InpLowerH: o.InpLowerH.LoadFromStream(present, s); break;
        case P::AdjstPos: o.AdjstPos.LoadFromStream(present, s); break;
        case P::AdjstLine: o.AdjstLine.LoadFromStream(present, s); break;
        case P::AdjstFace: o.AdjstFace.LoadFromStream(present, s); break;
        case P::LoadFlow: o.LoadFlow.LoadFromStream(present, s); break;
        case P::OutTyo: o.OutTyo.LoadFromStream(present, s); break;
        case P::HojoData: o.HojoData.LoadFromStream(legacy, present, s); break;
        case P::DXFDataExt: o.DXFData.LoadExtFromStream(v, present, s); break;
        case P::DrawPosiExt: o.DrawPosi.LoadExtFromStream(v, present, s); break;
        case P::DanNetExt: o.DanNet.LoadExtFromStream(v, present, s); break;
        case P::GohanExt: o.Gohan.LoadExtFromStream(v, present, s); break;
        case P::HojoDataExt: o.HojoData.LoadExtFromStream(v, present, s); break;
        case P::KariLine: o.KariLine.LoadFromStream(v, present, s); break;
        case P::Dimensions: L.Core.Dimensions->LoadFromStream(present, s); break;
        case P::Kiso: o.Kiso.LoadFromStream(v, present, s); break;
        // Takes neither version nor presence: the list's own stream carries its header and
        // lengths.
        case P::InclineCeilling: o.InclineCeilling.LoadFromStream(s); break;
        case P::FlplBeamLoad: o.FlplBeamLoad.LoadFromStream(v, present, s); break;
        case P::KouzouBlockLine: o.KouzouBlockLine.LoadFromStream(v, present, s); break;
        case P::KouzouBlock: o.KouzouBlock.LoadFromStream(v, present, s); break;
        case P::TsuukiSo: o.TsuukiSo.LoadFromStream(v, present, s); break;
        case P::Flpb: L.Core.Flpb->Load(v, present, s); break;
    }
}

// An exchange, not a copy. The parameters are const, but their members are references, so the
// lists behind them can still be changed.
void TakeOverListOfPass(TListPass Pass, const TSerialisedLists& To, const TSerialisedLists& From) {
    TModelObjects& a = To.Objects;
    TModelObjects& b = From.Objects;
    switch (Pass) {
        // The lists in Core are held through pointers, so the pointers change places and the list
        // objects stay where they are.
        case P::SectionMarks: To.Core.Danmen.swap(From.Core.Danmen); break;
        case P::DXFData: SwapOwned(a.DXFData, b.DXFData); break;
        case P::WariNameCnt: SwapOwned(a.WariNameCnt, b.WariNameCnt); break;
        case P::DrawPosi: SwapOwned(a.DrawPosi, b.DrawPosi); break;
        case P::StripPlates: {
            // TakeFrom moves one way, so the exchange goes through a third list. Taking from From
            // first would lose what To held.
            TList_Tanzaku old;
            old.TakeFrom(To.StripPlates);
            To.StripPlates.TakeFrom(From.StripPlates);
            From.StripPlates.TakeFrom(old);
            break;
        }
        case P::DanNet: SwapOwned(a.DanNet, b.DanNet); break;
        case P::Gohan: SwapOwned(a.Gohan, b.Gohan); break;
        case P::InpLowerH: SwapOwned(a.InpLowerH, b.InpLowerH); break;
        case P::AdjstPos: SwapOwned(a.AdjstPos, b.AdjstPos); break;
        case P::AdjstLine: SwapOwned(a.AdjstLine, b.AdjstLine); break;
        case P::AdjstFace: SwapOwned(a.AdjstFace, b.AdjstFace); break;
        case P::LoadFlow: SwapOwned(a.LoadFlow, b.LoadFlow); break;
        case P::OutTyo: SwapOwned(a.OutTyo, b.OutTyo); break;
        case P::HojoData: SwapOwned(a.HojoData, b.HojoData); break;
        // These share the list of their first pass, which has already been exchanged; a second
        // swap would put it back.
        case P::DXFDataExt:
        case P::DrawPosiExt:
        case P::DanNetExt:
        case P::GohanExt:
        case P::HojoDataExt: break;
        case P::KariLine: SwapOwned(a.KariLine, b.KariLine); break;
        case P::Dimensions: To.Core.Dimensions.swap(From.Core.Dimensions); break;
        case P::Kiso: SwapOwned(a.Kiso, b.Kiso); break;
        case P::InclineCeilling: SwapOwned(a.InclineCeilling, b.InclineCeilling); break;
        case P::FlplBeamLoad: SwapOwned(a.FlplBeamLoad, b.FlplBeamLoad); break;
        case P::KouzouBlockLine: SwapOwned(a.KouzouBlockLine, b.KouzouBlockLine); break;
        case P::KouzouBlock: SwapOwned(a.KouzouBlock, b.KouzouBlock); break;
        case P::TsuukiSo: SwapOwned(a.TsuukiSo, b.TsuukiSo); break;
        case P::Flpb: To.Core.Flpb.swap(From.Core.Flpb); break;
    }
}
