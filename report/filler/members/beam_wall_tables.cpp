/*
 * Turns each stored beam decision of the wanted storey into rows of the Hari table, one per beam
 * section, for the stiffness or the bending table. FillBeamWallRows resolves the primary beam,
 * gathers a section's members and walls in a TSectionRows and hands it to StiffnessValues or
 * BendingValues, which lay the numbers into 59 fixed slots. Both tables use one slot numbering,
 * and slots that a table does not put stay 0. The flags and verdicts beside the values must follow
 * the same span-type rules.
 */
#include "report/filler/members/beam_wall_tables.h"

#include <array>
#include <string>
#include <utility>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_labels.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "report/filler/rows/row_helpers.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_table_kind_names.h"
#include "report/tables/report_work.h"

namespace {

using V = TBeamDecSectionData;

std::string SupportName(uint8_t Kind) { return Kind < std::size(BeamEndSupportNames) ? BeamEndSupportNames[Kind] : ""; }

// The beam record of an address in index form; nullptr for anything else.
const TBeamRec* BeamOf(const BuildingModel& Building, int32_t Address) {
    const BuildingModel& m = Building;
    // Subtracting 1 first keeps the records one-based: an address equal to a whole multiple of the
    // step is the last record of its block, not record 0 of the next.
    const int base = Address > 0 ? (Address - 1) / kOfsBaseStep : -1;
    const int32_t rec = Address - base * kOfsBaseStep;
    if ((base != kBaseBeam && base != kBaseBeamAlias) || rec < 1 || rec > m.Beams.Count()) return nullptr;
    return &m.Beams[rec];
}

// The plan ends of a calculation wall, (0, 0) when the calculation has no
// such wall any more.
TSegment2D WallSpan(const TKeisanMain& Main, int32_t Address) {
    // The wall list is keyed by the bare wall number, so the address base comes off before the
    // search.
    const int32_t at = Main.Walls.IndexOfId(Address - OfsBaseValue(kBaseWall));
    if (at < 0) return {};
    const TKeisanWall& w = *Main.Walls.GetItem(at);
    return {{Mul100(w.StartX), Mul100(w.StartY)}, {Mul100(w.EndX), Mul100(w.EndY)}};
}

// What one row needs about a beam section. S and D refer into the calculation results, so the
// object must not outlive them; the caller fills it by position, which ties it to the field order.
struct TSectionRows {
    const TBeamDecSection& S;
    const V& D;  // the record of the load sense
    THari1Gen Beam, Sub1, Sub2;
    bool Has1 = false, Has2 = false;
    std::array<bool, 3> Wall{};
    double Of(int Which) const { return D.GetValue(Which); }
    // A value of wall a, b or c; 0 where the wall does not exist.
    double OfWall(int W, int First) const { return Wall[static_cast<size_t>(W)] ? Of(First + W) : 0; }
};

TRowValues<59> StiffnessValues(const TSectionRows& R) {
    TRowValues<59> v{};
    auto put = [&](int K, double X) { v[static_cast<size_t>(K - 1)] = X; };
    put(1, R.Beam.Width), put(2, R.Beam.Depth), put(3, R.Beam.SecondMoment);
    put(4, R.Sub1.SecondMoment), put(5, R.Sub2.SecondMoment);
    put(6, R.Beam.E), put(7, R.Sub1.E), put(8, R.Sub2.E);
    put(9, R.S.LossRatioDefl), put(10, R.S.SecondaryBeam1.LossRatioDefl), put(11, R.S.SecondaryBeam2.LossRatioDefl);
    for (int w = 0; w < 3; ++w) {
        // The groups hold walls a, b, c in turn: wall b (w = 1) fills slots 13, 21, 24, 27, 30, 35
        // and 38. A missing wall leaves its slots at 0.
        if (R.Wall[static_cast<size_t>(w)]) put(12 + w, R.S.WallLengths[static_cast<size_t>(w)]);
        put(20 + w, R.OfWall(w, V::vHa));
        put(23 + w, R.OfWall(w, V::vPa));
        put(26 + w, R.OfWall(w, V::vGammaA));
        put(29 + w, R.OfWall(w, V::vKa));
        put(34 + w, R.OfWall(w, V::vCRa));
        put(37 + w, R.OfWall(w, V::vCa));
    }
    put(15, R.S.L);
    put(16, R.S.SecondaryBeam1.A), put(17, R.S.SecondaryBeam2.A);
    put(18, R.S.SecondaryBeam1.B), put(19, R.S.SecondaryBeam2.B);
    if (R.Has1) put(32, R.Of(V::vCR1));
    if (R.Has2) put(33, R.Of(V::vCR2));
    return v;
}

TRowValues<59> BendingValues(const TSectionRows& R, const TBeamDecInfo& Primary) {
    const uint8_t t = R.S.SpanType, s = R.S.SupportKind;
    // Span AB drops out just for support kind 1 with span type 1; span BC exists just for type 3.
    const bool ab = !(s == 1 && t == 1), bc = t == 3;
    TRowValues<59> v{};
    auto put = [&](int K, double X) { v[static_cast<size_t>(K - 1)] = X; };
    put(9, R.S.LossRatioBend), put(10, R.S.SecondaryBeam1.LossRatioBend), put(11, R.S.SecondaryBeam2.LossRatioBend);
    put(12, R.S.WallLengths[0]);
    // Lengths follow the span type here, not the presence of a wall: type 1 has length a, type 2
    // has a and b, other types have all three.
    if (t != 1) put(13, R.S.WallLengths[1]);
    if (t != 1 && t != 2) put(14, R.S.WallLengths[2]);
    put(15, R.S.L);
    put(16, R.S.SecondaryBeam1.A), put(17, R.S.SecondaryBeam2.A);
    put(18, R.S.SecondaryBeam1.B), put(19, R.S.SecondaryBeam2.B);
    put(40, R.Of(V::vSumP));
    put(41, R.Beam.SectionModulus);
    // From slot 44 on, each group of four runs AB, BC, secondary beam 1, secondary beam 2. AB and
    // BC are spans of the same beam, so they share its fb.
    put(44, Primary.fb), put(45, Primary.fb);
    if (ab) put(48, R.Of(V::vShortMab)), put(52, R.Of(V::vLongMab)), put(56, R.Of(V::vCheckAB));
    if (bc) put(49, R.Of(V::vShortMbc)), put(53, R.Of(V::vLongMbc)), put(57, R.Of(V::vCheckBC));
    if (R.Has1) {
        put(42, R.Sub1.SectionModulus), put(46, R.S.SecondaryBeam1.fb);
        put(50, R.Of(V::vShortM1)), put(54, R.Of(V::vLongM1)), put(58, R.Of(V::vCheck1));
    }
    if (R.Has2) {
        put(43, R.Sub2.SectionModulus), put(47, R.S.SecondaryBeam2.fb);
        put(51, R.Of(V::vShortM2)), put(55, R.Of(V::vLongM2)), put(59, R.Of(V::vCheck2));
    }
    return v;
}

uint8_t Verdict(bool Ok) { return Ok ? 1 : 2; }

}  // namespace

void FillBeamWallRows(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const bool bending = Context.TableKind == kTableBearingWallBeamBending;
    const bool plusSense = Context.TableParam3 == 0;
    for (int b = 0; b < main.BeamDecs.Count(); ++b) {
        const TBeamDec& dec = *main.BeamDecs.GetItem(b);
        const TBeamRec* beam = BeamOf(*Context.Building, dec.PrimaryBeam.OfsIndex);
        if (!beam) continue;
        const uint8_t floor = beam->Floor;
        const TSegment2D line = beam->Line;
        if (floor != Context.TableParam1) continue;
        TPoint2D start = line.P1, end = line.P2;
        // Section positions are measured from start, so the line is turned before the angle is
        // taken; in the other order the angle would point away from the beam.
        if (IsBackwardDirection(start.X, start.Y, end.X, end.Y)) std::swap(start, end);
        const double angle = Pt_Angle(start.X, start.Y, end.X, end.Y);
        for (int k = 0; k < dec.Sections.Count(); ++k) {
            const TBeamDecSection& s = *dec.Sections.GetItem(k);
            TSectionRows r{s, plusSense ? s.PlusData : s.MinusData, {}, {}, {}, false, false, {}};
            FindMemberSection(*Context.Building, Work, main, dec.PrimaryBeam.OfsIndex, r.Beam);
            r.Has1 = FindMemberSection(*Context.Building, Work, main, s.SecondaryBeam1.OfsIndex, r.Sub1);
            r.Has2 = FindMemberSection(*Context.Building, Work, main, s.SecondaryBeam2.OfsIndex, r.Sub2);
            std::array<TSegment2D, 3> spans{};
            for (size_t w = 0; w < 3; ++w) {
                // -1 marks a free place. A wall that is named but not found in the calculation
                // still counts as present, with its span at (0, 0).
                r.Wall[w] = s.Walls[w] != -1;
                if (r.Wall[w]) spans[w] = WallSpan(main, s.Walls[w]);
            }
            const TRowTexts<3> texts{SupportName(s.SupportKind), r.Has1 ? SupportName(s.SecondaryBeam1.SupportKind) : "",
                                     r.Has2 ? SupportName(s.SecondaryBeam2.SupportKind) : ""};
            const TRowInts<3> ints{r.Beam.RowNo, r.Sub1.RowNo, r.Sub2.RowNo};
            const TPoint2D from = Pt_Polar(start, angle, Mul100(s.MinusPos));
            const TPoint2D to = Pt_Polar(start, angle, Mul100(s.PlusPos));
            const TRowFlags<2> found{static_cast<uint8_t>(r.Has1), static_cast<uint8_t>(r.Has2)};
            if (!bending) {
                Work.Hari.AddRow(
                    *Context.Building, texts, ints, {0, 0, 0, 0}, 1, found,
                    {static_cast<uint8_t>(r.Wall[0]), static_cast<uint8_t>(r.Wall[1]), static_cast<uint8_t>(r.Wall[2])},
                    {1, 1, 1, 1}, from, to, spans[0], spans[1], spans[2], StiffnessValues(r));
                continue;
            }
            const uint8_t t = s.SpanType, support = s.SupportKind;
            const auto& ok = r.D.Verdicts;
            // 0 stands for not judged: type 1 gives 0 and 0, type 2 a verdict and 0, type 3 two
            // verdicts. A missing secondary beam yields 2; the found flags passed with the row
            // tell it from a failed one.
            const TRowFlags<4> verdicts{static_cast<uint8_t>(t == 1 ? 0 : Verdict(ok[V::jAB])),
                                        static_cast<uint8_t>(t == 1 || t == 2 ? 0 : Verdict(t == 3 && ok[V::jBC])),
                                        Verdict(ok[V::j1] && r.Has1), Verdict(ok[V::j2] && r.Has2)};
            // Wall b, wall c, span AB, span BC, by the same conditions as in BendingValues; change
            // them together, or a shown cell gets no value. Type 2 gives 1, 0, 1, 0.
            const TRowFlags<4> shown{static_cast<uint8_t>(t != 1), static_cast<uint8_t>(t != 1 && t != 2),
                                     static_cast<uint8_t>(support == 1 && t == 1 ? 0 : 1),
                                     static_cast<uint8_t>(t == 3)};
            Work.Hari.AddRow(*Context.Building, texts, ints, verdicts, 0, found, {0, 0, 0}, shown, from, to, spans[0],
                             spans[1], spans[2], BendingValues(r, dec.PrimaryBeam));
        }
    }
}
