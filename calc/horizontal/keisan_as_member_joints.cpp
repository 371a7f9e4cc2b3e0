/*
 * Checks the joints of beam ends, rafters and purlin posts against the loads held on the members'
 * supports. For a beam, CalcBeamEndJoints orients the member, finds the connection at its two ends
 * and hands them to BeamEnd, which gathers hardware, then capacities, then required forces, then
 * ratios; later steps read what earlier ones stored. Joint records are added to Run.Root before
 * they are filled, and failures go to Run.Warnings. The wall results, diaphragm spans and section
 * checks of other members must already be in Run.Root.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "calc/common/keisan_extract_context.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/common/keisan_storey_regions.h"
#include "calc/extraction/keisan_extract_walls.h"
#include "calc/horizontal/keisan_as_joints.h"
#include "calc/horizontal/keisan_nvalue_check.h"
#include "calc/results/basics/check_values.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/masters/general_masters.h"
#include "core/keisan/keisan_env.h"
#include "core/masters/master_catalogue.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/settings/project_settings.h"
#include "geometry/near_reaches.h"
#include "geometry/tolerance.h"
#include "model/outlines/post_faces.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/tables/member_plan_index.h"
#include "model/tables/strip_plates.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/joint_records.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "model/access/member_type_codes.h"
#include "core/keisan/keisan_labels.h"
#include "calc/results/records/keisan_member_joints.h"
#include "core/masters/master_columns.h"

namespace {

constexpr double kEps = 1e-4;
// A brace wall is reported as this base plus its wall number, so wall 12 becomes 19000012.
constexpr int32_t kWallBase = 19000000;

bool Eq(double A, double B) { return EqualEps(A, B, kEps); }

TKanaRec JointRecord(const BuildingModel& Building, Integer JointNo) {
    TKanaRec rec{};
    // A negative or unknown joint number yields a zeroed record, whose code 0 matches none of the
    // codes tested here.
    const Integer at = JointNo >= 0 ? FindKanaRec(Building, JointNo) : 0;
    if (at > 0) rec = Building.Kana[at];
    return rec;
}

// The member as the checks orient it: along the positive axis sense.
struct TOriented {
    TBuzaiInfoRec Info{};
    TPoint2D P[2]{};
    Integer Joint[2]{-1, -1};
    // Tells that P[0] is the model's second end. Bolts and plates are recorded by model end, so
    // their lookup has to turn the index back.
    bool Reversed = false;
};

TOriented Orient(const BuildingModel& Building, Integer OfsIndex) {
    TOriented o;
    FillMemberInfo(Building, OfsIndex, o.Info);
    o.P[0] = {o.Info.P1.X, o.Info.P1.Y};
    o.P[1] = {o.Info.P2.X, o.Info.P2.Y};
    o.Joint[0] = o.Info.JointNoS, o.Joint[1] = o.Info.JointNoE;
    o.Reversed = IsBackwardDirection(o.P[0].X, o.P[0].Y, o.P[1].X, o.P[1].Y);
    // Points and joint numbers swap together so that index 0 is the minus end in both. Info keeps
    // the drawn order, so its ends must not be mixed with these.
    if (o.Reversed) {
        std::swap(o.P[0], o.P[1]);
        std::swap(o.Joint[0], o.Joint[1]);
    }
    return o;
}

// "短期許容引張[N]" of an auxiliary hardware row; 0 for a code no row has.
double AuxTension(const TList_MastGeneral* Master, int Column, Integer Code) {
    Integer v = 0;
    if (!Master || !Master->GetValueOfCode(Column, v, Code)) return 0;
    return v;
}

void AddAux(TList_Longint& Codes, TStringList& Names, const TList_MastGeneral* Master, Integer Code) {
    // Codes and names stay the same length, with an empty name when the table is absent. Repeats
    // are kept, because the number of entries is matched against the capacity table.
    Codes.Add(Code);
    Names.Add(Master ? Master->GetNameOfCode(Code) : std::string());
}

// An end within Reach (half the beam's width) of an edge, across it or past
// its ends: a beam drawn a millimetre off the outline is still on it.
bool OnOutlineEdge(const TList_Point3D& Outline, const TPoint2D& P, double Reach) {
    // A width that is not a finite number leaves just the exact test.
    const double reach = std::isfinite(Reach) ? std::fabs(Reach) : 0;
    // Consecutive points form the edges, so the closing edge is tested when the outline repeats
    // its first point at the end.
    for (int32_t i = 0; i + 1 < Outline.Count(); ++i) {
        const TPoint3D a = Outline.Items()[i], b = Outline.Items()[i + 1];
        double side = 0, before = 0, after = 0;
        if (!Pt_LineRelPos(a.X, a.Y, b.X, b.Y, P.X, P.Y, side, before, after)) continue;
        // before and after are distances past the ends of the edge, 0 or negative between them.
        // This takes a point lying on the edge even when the reach is 0, which the strict test
        // below would refuse.
        if (Eq(side, 0) && LessEqEps(before, 0, kEps) && LessEqEps(after, 0, kEps)) return true;
        // Strictly within: a beam cut at the face of an equally wide one stays off.
        if (LessEps(std::fabs(side), reach, kEps) && LessEps(before, reach, kEps) && LessEps(after, reach, kEps))
            return true;
    }
    return false;
}

struct TBraceWall {
    // Stays -1 when no wall qualifies; Pa is then 0 and no brace force is asked of the joint.
    int32_t Ofs = -1;
    double Pa[2]{0, 0};
    double L = 0, H = 0;
};

// The brace wall under the beam at its end P (Other the beam's other end):
// a braced wall along the beam, both its ends within half its thickness of
// the beam's line, its ends taken where the wall quantity takes them (on the
// post a wall end reaches within half the wall's thickness), the beam's end
// on it.
TBraceWall FindBeamEndBraceWall(const TCalcRun& Run, const TDSantei& M, const TPoint2D& P, const TPoint2D& Other) {
    const BuildingModel& m = Run.Building;
    const TKeisanMain& Root = Run.Root;
    TBraceWall out;
    for (int32_t i = 0; i < M.Connects.Count(); ++i) {
        const TDSanteiConnect& c = *M.Connects.GetItem(i);
        if ((c.OwnFace != 1 && c.OwnFace != 2) || OfsBaseOf(c.TargetOfsIndex) != kBaseWall) continue;
        const int32_t w = c.TargetOfsIndex - OfsAddress(kBaseWall, 0);
        if (w < 1 || w > m.Walls.Count()) continue;
        const TWallRec r = m.Walls[w];
        const TPoint2D p1{r.P1.X, r.P1.Y}, p2{r.P2.X, r.P2.Y};
        const double wBottom = CalcLevelHeight(m, r.FloorLo) + r.Z1, wTop = CalcLevelHeight(m, r.FloorHi) + r.Z2;
        Integer at1 = -1, at2 = -1;
        // Both calls get the drawn ends as the wall's direction, so moving one end to its post
        // does not tilt the search for the other.
        TPoint2D a = SnapWallEndToColumn(p1, p1, p2, wBottom, wTop, r.Thickness / 2, Run, at1);
        TPoint2D b = SnapWallEndToColumn(p2, p1, p2, wBottom, wTop, r.Thickness / 2, Run, at2);
        if (IsBackwardDirection(a.X, a.Y, b.X, b.Y)) std::swap(a, b);
        // A wall across the beam's line is not the beam's.
        const auto onBeamLine = [&](const TPoint2D& Q) {
            double side = 0, before = 0, after = 0;
            return Pt_LineRelPos(P.X, P.Y, Other.X, Other.Y, Q.X, Q.Y, side, before, after) &&
                   LessEqEps(std::fabs(side), AlongAxisReach(r.Thickness), kEps);
        };
        // The drawn ends are tested here, since an end moved to its post may leave the beam's
        // line.
        if (!onBeamLine(p1) || !onBeamLine(p2)) continue;
        // The beam's end on the wall: within half the wall's thickness of its
        // line, between its ends.
        double off = 0, before = 0, after = 0;
        if (!Pt_LineRelPos(a.X, a.Y, b.X, b.Y, P.X, P.Y, off, before, after) ||
            !LessEqEps(std::fabs(off), AlongAxisReach(r.Thickness), kEps) || GreaterEps(before, 0, kEps) ||
            GreaterEps(after, 0, kEps))
            continue;
        const double pa = Pt_Dist(P.X, P.Y, a.X, a.Y), pb = Pt_Dist(P.X, P.Y, b.X, b.Y);
        // The wall end nearer to the beam's end decides which end of a brace is the near one; on a
        // tie it is b.
        const TPoint2D at = LessEps(pa, pb, kEps) ? a : b;
        bool brace = false;
        const Integer wallId = r.ID;
        for (int32_t h = 1; h <= m.Hagara.Count() && !brace; ++h) {
            const THagaraRec f = m.Hagara[h];
            if (f.FrameKind != kFrameSujikai || f.WallID != wallId) continue;
            const double z1 = CalcFloorLevel(m, f.FloorLo) + f.Z1, z2 = CalcFloorLevel(m, f.FloorHi) + f.Z2;
            const double d1 = Pt_Dist(at.X, at.Y, f.P1.X, f.P1.Y), d2 = Pt_Dist(at.X, at.Y, f.P2.X, f.P2.Y);
            const bool first = LessEps(d1, d2, kEps);
            const double nearZ = first ? z1 : z2, farZ = first ? z2 : z1;
            // Face 1 wants a brace rising away from this end, face 2 one falling away. With the
            // near end at 0 and the far end at 2700, face 1 accepts it and face 2 does not.
            brace = c.OwnFace == 1 ? LessEps(nearZ, farZ, kEps) : LessEps(farZ, nearZ, kEps);
        }
        const int32_t cwAt = Root.Walls.IndexOfId(w);
        if (!brace || cwAt < 0) continue;
        const TKeisanWall& cw = *Root.Walls.GetItem(cwAt);
        out.Ofs = kWallBase + w;
        // The wall's plus and minus capacities change places when it runs against the positive
        // sense, so Pa[0] belongs to the plus sense of the axis.
        const bool forward = LessEps(Pt_Angle(a.X, a.Y, b.X, b.Y), std::numbers::pi, kEps);
        const double pPlus = cw.GetAllowCapPlus(0), pMinus = cw.GetAllowCapMinus(0);
        // When several walls qualify, the larger capacity is kept for each sense, not the sum.
        out.Pa[0] = std::max(out.Pa[0], forward ? pPlus : pMinus);
        out.Pa[1] = std::max(out.Pa[1], forward ? pMinus : pPlus);
        out.H = cw.ClearHeight;
        out.L = cw.Length;
    }
    return out;
}

void WarnMember(TCalcRun& Run, TCalcWarning W, const TDSantei& M, uint8_t Storey, const std::string& Detail) {
    Run.Warnings.AddWarning(W, M.OfsIndex, Storey, {}, Detail, 0, -1);
}

// The checks of one end that butts with its end grain against another member.
void BeamEnd(TCalcRun& Run, const TCalcStoreyRegions& Regions, const TDSantei& M, const TOriented& O, int E,
             const TDSanteiConnect& C, TBeamJointData& R) {
    const BuildingModel& m = Run.Building;
    const Byte kind = O.Info.Kind, storey = O.Info.FloorS;
    const Integer memberId = O.Info.OfsID;
    // For a reversed beam, end 0 here is end 1 in the model, which is how bolts and plates name
    // it.
    const Byte modelEnd = static_cast<Byte>(O.Reversed ? 1 - E : E);
    const TPoint2D& p = O.P[E];
    const std::string detail = E == 0 ? "－側端部" : "＋側端部";
    const uint8_t calcKind = Run.Route();
    // Two of the calculation routes check the end for shear alone; the tension and combined
    // results are then not written.
    const bool tension = calcKind != cCalcKindWallSection && calcKind != cCalcKindSection;
    R.SetEndConnect(255);
    if (kind == kKindBeam) {
        // The storey is held to index 5 of the diaphragm table. When the section outline is empty,
        // the storey's wall outline serves instead.
        const TList_Point3D& section = Regions.SectionDiaphragms[std::min<size_t>(storey, 5)];
        const TList_Point3D& outline = section.Count() > 0 ? section : Regions.WallDiaphragm(storey);
        R.SetPerimeterBeam(OnOutlineEdge(outline, p, O.Info.W / 2) ? 255 : 0);
    }
    const TKanaRec rec = JointRecord(m, O.Joint[E]);
    const int32_t code = rec.Code;
    R.SetJointKind(code);
    const TDSanteiEdge& edge = E == 0 ? *M.EdgeMinus : *M.EdgePlus;
    // Kept for joints other than code 1, which take their shear capacity from the member's edge
    // data and not from a catalogue row.
    for (int k = 0; k < TBeamJointData::cLoadCases; ++k) R.SetJointShearCapacity(k, edge.GetJointAllowableShearQa(k));

    for (int32_t i = 1; i <= m.ShikuEnds.Count(); ++i) {
        const TShikuEndRec& r = m.ShikuEnds[i];
        const Integer member = r.Member;
        const Byte end = r.End;
        if (member != memberId || end != modelEnd) continue;
        // Up to eight bolt slots are read. They are sorted into lists by kind because the list
        // counts pick the capacity row further down.
        for (size_t s = 0; s < 8; ++s) {
            if (r.InUse.get(s) == 0) continue;
            const Integer hw = EndBoltMasterCode(r, s);
            switch (r.BoltKind.get(s)) {
                case kEndBoltHagoita:
                case kEndBoltHagoitaThrough:
                case kEndBoltHagoitaThroughOther:
                    AddAux(R.StrapBolts, R.StrapBoltNames, gMastHagoBolt.get(), hw);
                    break;
                case kEndBoltKatabiki:
                    AddAux(R.SingleBolts, R.SingleBoltNames, gMastKataBolt.get(), hw);
                    break;
                case kEndBoltRyobiki:
                case kEndBoltRyobikiOther:
                    AddAux(R.DoubleBolts, R.DoubleBoltNames, gMastRyouBolt.get(), hw);
                    break;
                default: break;
            }
        }
    }
    for (int i = 0; i < m.Tanzaku.Count(); ++i) {
        const TTanzaku& t = m.Tanzaku.GetItem(i);
        // A plate ties two members and may name this one as either. The end must agree too, or the
        // plate would count at both ends of the beam.
        if (!((t.Member1 == memberId && t.End1 == modelEnd) || (t.Member2 == memberId && t.End2 == modelEnd))) continue;
        const int slots = std::min<int>(t.PlateCount, 3);
        for (int s = 0; s < slots; ++s) {
            const auto k = static_cast<size_t>(s);
            AddAux(R.TanzakuMetals, R.TanzakuMetalNames, gMastTanzakuMetal.get(), t.MasterCodes[k]);
            // A plate on two faces is entered twice and so counts double in the number matched and
            // the tension summed: two plates, one of them on two faces, make three entries.
            if (t.Faces[k] == 2) AddAux(R.TanzakuMetals, R.TanzakuMetalNames, gMastTanzakuMetal.get(), t.MasterCodes[k]);
        }
    }

    if (code == 1) {
        TMetalData row;
        // The joint's first value is the catalogue code. Without a matching row the capacities
        // stay as the caller left them.
        if (gMastBeamMetal && gMastBeamMetal->CopyOfCode(row, rec.Values.get(0))) {
            R.SetMetalName(row.Name);
            using B = TBeamHardwareColumns;
            R.SetMetalSymbol(row.GetText(B::Symbol));
            R.SetTa(row.GetInt2(B::ShortTension));
            for (int k = 0; k < 4; ++k) {
                // Load cases 0 and 2 use long-term strengths, 1 and 3 short-term ones; the
                // required shears below follow the same numbering.
                const bool longTerm = k == 0 || k == 2;
                R.SetAllowableShearQa(k, row.GetInt2(longTerm ? B::LongShear : B::ShortShear));
                R.SetAllowableReverseShearQa(k, row.GetInt2(longTerm ? B::LongReverseShear : B::ShortReverseShear));
            }
            R.SetIndependentFlag(row.GetInt2(B::Independent) == 1 ? 255 : 0);
            R.SetExponentN(row.GetInt2(B::Exponent));
        }
    } else {
        const int32_t cls = JointKindClass(code);
        bool matched = false;
        if (cls >= 0 && gMastShikuSetu)
            for (int i = 0; i < gMastShikuSetu->Count() && !matched; ++i) {
                const TMastGeneral& row = *gMastShikuSetu->Get(i);
                using JC = TJointCapacityColumns;
                // The first row agreeing in joint class and all four hardware counts gives the
                // strength of the whole combination; one plate more or less and it does not apply.
                if (row.GetInt(JC::JointKind) == cls && row.GetInt(JC::StrapBoltCount) == R.StrapBolts.Count() &&
                    row.GetInt(JC::SingleBoltCount) == R.SingleBolts.Count() &&
                    row.GetInt(JC::DoubleBoltCount) == R.DoubleBolts.Count() &&
                    row.GetInt(JC::StrapPlateCount) == R.TanzakuMetals.Count()) {
                    R.SetTa(row.GetInt(JC::ShortTermTension));
                    matched = true;
                }
            }
        // Without a row the strengths of the pieces add up: two strap bolts of 5000 and a plate of
        // 3000 give 13000.
        if (!matched) {
            double sum = 0;
            auto add = [&](const TList_Longint& Codes, const TList_MastGeneral* Master, int Column) {
                for (int32_t i = 0; i < Codes.Count(); ++i) sum += AuxTension(Master, Column, Codes.GetItem(i));
            };
            add(R.StrapBolts, gMastHagoBolt.get(), TStrapBoltColumns::ShortTermTension);
            add(R.TanzakuMetals, gMastTanzakuMetal.get(), TStrapPlateColumns::ShortTermTension);
            add(R.SingleBolts, gMastKataBolt.get(), TStraightBoltColumns::ShortTermTension);
            add(R.DoubleBolts, gMastRyouBolt.get(), TStraightBoltColumns::ShortTermTension);
            R.SetTa(sum);
        }
        // A tenon into a mortise of the 茶臼 and 逆蟻 kinds holds only against
        // a force the other way.
        const bool reverseOnly = code == 3 || code == 33;
        for (int k = 0; k < 4; ++k) {
            // One sense gets the whole capacity and the other 0, so a force in the wrong sense
            // later gives the ratio 9999.
            R.SetAllowableShearQa(k, reverseOnly ? 0 : R.GetJointShearCapacity(k));
            R.SetAllowableReverseShearQa(k, reverseOnly ? R.GetJointShearCapacity(k) : 0);
        }
        // Marks tension and shear as not interacting, so the combined check below passes with
        // value 0.
        R.SetIndependentFlag(255);
        R.SetExponentN(1);
    }

    if (tension) {
        const bool alongY = Eq(O.P[0].X, O.P[1].X);
        // From hundredths of a millimetre to metres, the unit of the span positions: 364000
        // becomes 3.64.
        const double x = (alongY ? p.Y : p.X) / 100 / 1000;
        R.SetSectionIndex(-1);
        R.SetEndPos(0);
        R.SetRequiredTN1(Run.Env.BeamEdgeForce);
        double seisTN2[2] = {0, 0}, windTN2[2] = {0, 0};
        // Storey 1 stands on nothing that has spans: no TN2.
        const int32_t below = storey - 1;
        if (kind == kKindBeam && below >= 1 && below <= TKeisanSectionCa::cStoreys) {
            // Spans of the X direction follow one another by Y position, so a beam running along Y
            // reads those, with its Y as x.
            const TList_KeisanSectionData& spans =
                alongY ? *Run.Root.SectionCalc.GetSpansX(below) : *Run.Root.SectionCalc.GetSpansY(below);
            for (int32_t i = 0; i < spans.Count(); ++i) {
                const TKeisanSectionData& s = *spans.GetItem(i);
                // The minus end is included and the plus end is not, so a beam end on the border
                // of two spans belongs to the later one. An end at the plus end of the last span
                // finds none and keeps TN2 at 0.
                if (!(LessEqEps(s.MinusPosition, x, kEps) && LessEps(x, s.PlusPosition, kEps))) continue;
                R.SetSectionIndex(i);
                R.SetEndPos(x - s.MinusPosition);
                const double xp = x - s.MinusPosition;
                for (int k = 0; k < 2; ++k) {
                    // The shear changes linearly over the span, so the moment is a parabola. With
                    // end moment 0, end shears 10 and -10 and span 4, the middle gives 10 * 2 + 4
                    // * -20 / 8 = 10.
                    const double ms = s.GetCorrMinusEndMoment(k) + s.GetCorrMinusEndShearQ(k) * xp +
                                      SafeDivide(xp * xp * (s.GetCorrPlusEndShearQ(k) - s.GetCorrMinusEndShearQ(k)),
                                                 2 * s.Span);
                    const double mw = s.GetWindCorrMinusEndMoment(k) + s.GetWindCorrMinusEndShearQ(k) * xp +
                                      SafeDivide(xp * xp *
                                                     (s.GetWindCorrPlusEndShearQ(k) - s.GetWindCorrMinusEndShearQ(k)),
                                                 2 * s.Span);
                    R.SetSeismicMomentAtPos(k, ms);
                    R.SetWindMomentAtPos(k, mw);
                    if (R.PerimeterBeam) {
                        // The floor acts as a deep beam whose moment becomes a pair of edge
                        // forces: 10 over a depth of 5 asks 2 of the edge beam. Inner beams take
                        // no part.
                        seisTN2[k] = std::fabs(SafeDivide(R.GetSeismicMomentAtPos(k), s.MinDepth));
                        windTN2[k] = std::fabs(SafeDivide(R.GetWindMomentAtPos(k), s.MinDepth));
                    }
                }
                break;
            }
        }
        TBraceWall brace;
        if (kind == kKindBeam) brace = FindBeamEndBraceWall(Run, M, p, O.P[1 - E]);
        R.SetBraceWall(brace.Ofs);
        // The reduction applies when the joint has a short-term reverse capacity, set above. With
        // H 2.7, a wall 1.8 long gives 1 - 0.4 * 1.5 = 0.4; one 0.9 long would give -0.2 and is
        // held at 0.
        const double cmu = GreaterEps(R.GetAllowableReverseShearQa(1), 0, kEps)
                               ? std::max(0.0, 1 - 0.4 * SafeDivide(brace.H, brace.L))
                               : 1.0;
        R.SetReductionCmu(cmu);
        for (int k = 0; k < 2; ++k) {
            R.SetSeismicRequiredTN2(k, seisTN2[k]);
            R.SetWindRequiredTN2(k, windTN2[k]);
            R.SetBraceWallPa(k, brace.Pa[k]);
            R.SetRequiredTN3(k, Run.Env.SujiMetalBeam ? 0 : brace.Pa[k] * R.ReductionCmu);
            // The demands are alternatives and are not added: 2, 5, 3 and 4 give 5.
            R.SetRequiredTN(k, std::max({R.RequiredTN1, R.GetSeismicRequiredTN2(k), R.GetWindRequiredTN2(k),
                                         R.GetRequiredTN3(k)}));
        }
    }

    // Required shear from the support at the end; the male half of a splice
    // takes the support its partner forms.
    int32_t support = C.SupportIndex;
    const TDSanteiSPos* spos = nullptr;
    const TDSantei* owner = &M;
    if (IsNotFemaleSpliceEnd(m, M.OfsIndex, C.OwnFace) && C.SupportIndex < 0) {
        const int32_t at = Run.Root.SectionChecks.IndexOfId(C.TargetOfsIndex);
        if (at >= 0) {
            const TDSantei& partner = *Run.Root.SectionChecks.GetItem(at);
            for (int32_t i = 0; i < partner.Connects.Count(); ++i) {
                const TDSanteiConnect& pc = *partner.Connects.GetItem(i);
                // The index is valid in the partner's support list, so owner has to change with
                // it.
                if (pc.TargetOfsIndex == M.OfsIndex && pc.SupportIndex >= 0) support = pc.SupportIndex, owner = &partner;
            }
        }
    }
    // When no support is found the required shears are not set, and the checks below go on with
    // the values already there.
    if (support >= 0 && support < owner->Supports.Count()) spos = owner->Supports.GetItem(support);
    if (spos) {
        const double g = spos->DeadLoadG;
        const double pl = M.StressPartType == 1 ? spos->FloorLiveLoadP : spos->BeamLiveLoadP;
        R.SetRequiredQN(0, g);
        R.SetRequiredQN(1, g + spos->SeismicLiveLoadP);
        // Snow counts at 0.7 in the long-term case and in full in the short-term one: G 3, P 2 and
        // S 10 give 12 and 15.
        R.SetRequiredQN(2, g + pl + 0.7 * spos->SnowLoadS);
        R.SetRequiredQN(3, g + pl + spos->SnowLoadS);
    }

    if (tension)
        for (int k = 0; k < 2; ++k) {
            const double tn = R.GetRequiredTN(k), ta = R.Ta;
            // No demand and no capacity pass as 0; demand without capacity gives 9999, which
            // fails.
            const double v = Eq(tn, 0) && Eq(ta, 0) ? 0 : Eq(ta, 0) ? 9999 : tn / ta;
            R.SetTensionValue(k, v);
            const bool ok = LessEqEps(R.GetTensionValue(k), 1, kEps);
            R.SetTensionOk(k, ok ? 255 : 0);
            if (!ok)
                WarnMember(Run, k == 0 ? TCalcWarning::BeamEndTensionPlus : TCalcWarning::BeamEndTensionMinus, M,
                           storey, detail);
        }
    for (int k = 0; k < 4; ++k) {
        const double qn = R.GetRequiredQN(k);
        // The sign of the shear picks the capacity and the ratio uses its size: -4 against a
        // reverse capacity of 8 gives 0.5.
        const double qa = qn < -kEps ? R.GetAllowableReverseShearQa(k) : R.GetAllowableShearQa(k);
        const double v = Eq(qn, 0) && Eq(qa, 0) ? 0 : Eq(qa, 0) ? 9999 : std::fabs(qn) / qa;
        R.SetShearValue(k, v);
        // Case 1 gets no verdict or warning of its own; its ratio is the shear term of the
        // combined check below.
        if (k == 1) continue;
        const bool ok = BeamEndShearPasses(code, qn, qa, R.GetShearValue(k), kEps);
        R.SetShearOk(k, ok ? 255 : 0);
        // The verdict is stored first because the long-term snow case is reported just under heavy
        // snow.
        if (ok) continue;
        if (k == 0) WarnMember(Run, TCalcWarning::BeamEndShearLong, M, storey, detail);
        else if (k == 2 && Run.Work.Kouzou.HeavySnow)
            WarnMember(Run, TCalcWarning::BeamEndShearSnowLong, M, storey, detail);
        else if (k == 3) WarnMember(Run, TCalcWarning::BeamEndShearSnowShort, M, storey, detail);
    }
    if (tension)
        for (int k = 0; k < 2; ++k) {
            if (R.IndependentFlag) {
                R.SetTensionShearValue(k, 0);
                R.SetTensionShearOk(k, 255);
                continue;
            }
            // Pairs the tension ratio of this sense with the shear ratio of case 1, whose load
            // includes the seismic live load. Both ratios must be stored before this point.
            R.SetTensionShearValue(k, JointPowerTerm(R.GetTensionValue(k), R.ExponentN) +
                                          JointPowerTerm(R.GetShearValue(1), R.ExponentN));
            const bool ok = LessEqEps(R.GetTensionShearValue(k), 1, kEps);
            R.SetTensionShearOk(k, ok ? 255 : 0);
            // The verdict is stored in any case, but an end that already failed in tension alone
            // brings no second warning.
            if (R.GetTensionOk(k) && !ok)
                WarnMember(Run, k == 0 ? TCalcWarning::BeamEndTensionShearPlus : TCalcWarning::BeamEndTensionShearMinus,
                           M, storey, detail);
        }
}

}  // namespace

bool IsNotFemaleSpliceEnd(const BuildingModel& Building, Integer Member, uint8_t Face) {
    const TOriented o = Orient(Building, Member);
    // Faces follow the oriented member, with 5 the minus end, so the joint number has to come from
    // the swapped pair and not from Info.
    const Byte code = JointRecord(Building, Face == 5 ? o.Joint[0] : o.Joint[1]).Code;
    // An end without a joint has code 0 and so also counts as not female; BeamEnd therefore looks
    // at the support index as well.
    return !(code == 6 || code == 8 || code == 30 || code == 35 || code == 37 || code == 39 || code == 58);
}

void CalcBeamEndJoints(TCalcRun& Run, const TCalcStoreyRegions& Regions, const TDSantei& Member) {
    const TOriented o = Orient(Run.Building, Member.OfsIndex);
    const Byte kind = o.Info.Kind;
    // Kinds 17 to 21 are accepted too, but BeamEnd works out the span and brace demands for
    // kKindBeam alone.
    if (kind != kKindBeam && !(kind >= 17 && kind <= 21)) return;
    auto made = std::make_unique<TBeamJoint>(Run.Root.RoundingMode);
    TBeamJoint& joint = *made;
    // The list takes ownership here; joint stays valid because moving the pointer does not move
    // the object it points to.
    Run.Root.BeamJoints.Add(std::move(made));
    joint.SetOfsIndex(Member.OfsIndex);
    for (int e = 0; e < 2; ++e) {
        TBeamJointData& r = *joint.GetEndData(e);
        r.Clear();
        // An end with no connection on its face keeps these values; BeamEnd changes EndConnect to
        // 255 for the others.
        r.SetEndConnect(0);
        r.SetPerimeterBeam(0);
        r.SetExponentN(0);
        const uint8_t face = e == 0 ? 5 : 6;
        const TDSanteiConnect* c = nullptr;
        for (int32_t i = 0; i < Member.Connects.Count() && !c; ++i)
            if (Member.Connects.GetItem(i)->OwnFace == face) c = Member.Connects.GetItem(i);
        if (c) BeamEnd(Run, Regions, Member, o, e, *c, r);
    }
}

void CalcRafterJoints(TCalcRun& Run, const TDSantei& Member) {
    TBuzaiInfoRec info{};
    FillMemberInfo(Run.Building, Member.OfsIndex, info);
    const Byte kind = info.Kind, storey = info.FloorS;
    if (kind != kKindTaru) return;
    TKeisanMain& root = Run.Root;
    auto made = std::make_unique<TTaruJoint>(root.RoundingMode);
    TTaruJoint& joint = *made;
    root.TaruJoints.Add(std::move(made));
    joint.SetOfsIndex(Member.OfsIndex);
    const TKeisanRosu* face = nullptr;
    const int32_t taru = Member.OfsIndex - OfsAddress(kBaseTaru, 0);
    // Rafter numbers start at 1. The roof face has to be found in the model and in the results;
    // otherwise face stays null and no joint metal is set.
    if (OfsBaseOf(Member.OfsIndex) == kBaseTaru && taru >= 1 && taru <= Run.Building.Taru.Count()) {
        const TTaruRec t = Run.Building.Taru[taru];
        const int32_t f = FindRoofFace(Run.Building, 1, t.FaceNo);
        const int32_t at = f > 0 ? root.RoofFaces.IndexOfId(f) : -1;
        if (at >= 0) face = root.RoofFaces.GetItem(at);
    }
    bool all = true;
    for (int32_t s = 0; s < Member.Supports.Count(); ++s) {
        const TDSanteiSPos& sp = *Member.Supports.GetItem(s);
        auto data = std::make_unique<TTaruJointData>(root.RoundingMode);
        TTaruJointData& d = *data;
        joint.Supports.Add(std::move(data));
        d.SetConnectionKind(0);
        for (int32_t i = 0; i < sp.ConnectIndexes.Count(); ++i) {
            const int32_t ci = sp.ConnectIndexes.GetItem(i);
            if (ci < 0 || ci >= Member.Connects.Count()) continue;
            const TDSanteiConnect& c = *Member.Connects.GetItem(ci);
            if (c.IsVirtual()) continue;
            const Byte pk = GetMemberKindOfIndex(Run.Building, c.TargetOfsIndex);
            // If a support touches members of both groups, the last connection in its list decides
            // the kind.
            if (pk == 2) d.SetConnectionKind(1);
            else if (pk == 17 || pk == 18) d.SetConnectionKind(2);
        }
        bool ownChecks = false;
        if (face) {
            // A roof face with this flag set passes its rafters' supports here, whatever the
            // pull-out.
            ownChecks = face->RafterCheck != 0;
            if (d.ConnectionKind == kRoofJointEave) {
                d.SetMetalSymbol(face->EaveJointSymbol);
                d.SetMetalName(face->EaveJointName);
                d.SetShortTermCapacity(face->EaveJointTa);
            } else if (d.ConnectionKind == kRoofJointPurlin) {
                d.SetMetalSymbol(face->PurlinJointSymbol);
                d.SetMetalName(face->PurlinJointName);
                d.SetShortTermCapacity(face->PurlinJointTa);
            }
        }
        d.SetDeadLoadG(sp.DeadLoadG);
        d.SetWindLoadW(sp.LocalWindLoadW);
        // Uplift is negative: dead load 300 and wind -500 give -200, which a capacity of 200 still
        // holds.
        d.SetPullOut(d.DeadLoadG + d.WindLoadW);
        // A net downward force needs no tie, and a support with no recognised member has no joint
        // to judge.
        const bool ok = ownChecks || GreaterEps(d.PullOut, 0, kEps) ||
                        LessEqEps(std::fabs(d.PullOut), d.ShortTermCapacity, kEps) || d.ConnectionKind == kRoofJointNone;
        d.SetJudgeOk(ok ? 255 : 0);
        all = all && ok;
    }
    joint.SetJudgeOk(all ? 255 : 0);
    // One warning per rafter, however many of its supports failed; the single verdicts stay on the
    // support records.
    if (!all) Run.Warnings.AddWarning(TCalcWarning::RafterJoints, Member.OfsIndex, storey, {}, {}, 0, -1);
}

void CalcPurlinPostJoints(TCalcRun& Run, const TDSantei& Member) {
    TBuzaiInfoRec info{};
    FillMemberInfo(Run.Building, Member.OfsIndex, info);
    const Byte kind = info.Kind, storey = info.FloorS;
    if (kind != kKindTuka) return;
    TKeisanMain& root = Run.Root;
    TColmJointTopBtm work(root.RoundingMode);
    auto made = std::make_unique<TTukaJoint>(root.RoundingMode);
    TTukaJoint& joint = *made;
    root.TukaJoints.Add(std::move(made));
    joint.SetOfsIndex(Member.OfsIndex);
    double g = 0, w = 0;
    for (int32_t s = 0; s < Member.Supports.Count(); ++s) {
        const TDSanteiSPos& sp = *Member.Supports.GetItem(s);
        for (int32_t i = 0; i < sp.ConnectIndexes.Count(); ++i) {
            const int32_t ci = sp.ConnectIndexes.GetItem(i);
            if (ci < 0 || ci >= Member.Connects.Count()) continue;
            const uint8_t own = Member.Connects.GetItem(ci)->OwnFace;
            // Loads count when the support reaches the post through face 1 or 2; connections on
            // its other faces bring none.
            if (own != 1 && own != 2) continue;
            g += sp.DeadLoadG;
            w += sp.LocalWindLoadW;
        }
    }
    joint.SetDeadLoadG(g);
    joint.SetWindLoadW(w);
    // The sum keeps its sign: 400 of dead load and -900 of wind leave -500, which foot and head
    // must both hold.
    joint.SetTensionForce(joint.DeadLoadG + joint.WindLoadW);
    const double t = joint.TensionForce;
    const Integer id = info.OfsID, joints[2] = {info.JointNoS, info.JointNoE};
    for (int k = 0; k < 2; ++k) {
        bool foundation = false;
        FillColumnEndHardware(Run.Building, Member, k, foundation, work, id, joints[k], false);
        joint.SetJointKind(k, work.JointKind);
        joint.SetMetalName(k, work.MetalName);
        joint.SetMetalSymbol(k, work.MetalSymbol);
        joint.SetAllowableTensionTa(k, work.Ta);
        // A post pressed down passes even without capacity, while an upward pull must stay within
        // Ta: -500 needs a Ta of 500 at this end.
        const bool ok = LessEqEps(std::fabs(t), joint.GetAllowableTensionTa(k), kEps) || GreaterEps(t, 0, kEps);
        joint.SetJudgeOk(k, ok ? 255 : 0);
        if (!ok)
            Run.Warnings.AddWarning(k == 0 ? TCalcWarning::PurlinPostFoot : TCalcWarning::PurlinPostHead,
                                    Member.OfsIndex, storey, {}, {}, 0, -1);
    }
}
