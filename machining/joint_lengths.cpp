/*
 * Turns a joint's code, the joint dimension sets and the maker and machine settings into lengths
 * for machining a member's end, and searches the building for neighbours that change them.
 * GetKanaJointLength and GetApsHeight work from settings and sections, with fixed fallbacks where
 * the machine settings are absent. GetEndJointExtension drives the building search: it looks at
 * posts first, partly through EndJointPartnerTest, and turns to FindBeamAlongPartner when no post
 * decides. The model is read and not changed; results leave through return values and reference
 * parameters.
 */
#include "machining/joint_lengths.h"

#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "calc/common/keisan_plan_geometry.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/paths/program_paths.h"
#include "geometry/face_list.h"
#include "geometry/geometry_routines.h"
#include "geometry/tolerance.h"
#include "geometry/vector_math.h"
#include "machining/kako_record.h"
#include "model/access/element_address.h"
#include "model/tables/element_bases.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/edits/member_end_lists.h"
#include "model/tables/building_model.h"
#include "model/access/joint_store.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/post_faces.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_records.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

// Reverses the sense of the quarter turns: 1 becomes 3 and 3 becomes 1, while 0 and 2 stay. The
// remainder brings the 4 that comes from 0 turns back to 0.
int AngleToQuadrant(double Angle) { return (4 - PostQuarterTurns(Angle)) % 4; }

// Codes 20 and 23 swap, but 21 and 22 go to 24 and 25 and stay there, so a second call does not
// undo the first for them.
Byte RotateTenonCode(Byte Code) {
    switch (Code) {
        case 20: return 23;
        case 23: return 20;
        case 21:
        case 24: return 24;
        case 22:
        case 25: return 25;
        default: return Code;
    }
}

namespace {

// Dimension values are numbered from 1 in the rules.
double Dim(const TJointDimRec& D, int OneBased) { return D[OneBased - 1]; }

// With the default arguments the set is asked without pins or section sizes; callers whose
// dimensions depend on the sections must pass them.
TJointDimRec Dims(const TNCSet& Set, int SetNo, int Pins = 0, double FW = 0, double FH = 0, double MW = 0,
                  double MH = 0) {
    TJointDimRec d;
    Set.GetArikamaSet(SetNo).GetJointDims(d, Pins, FW, FH, MW, MH);
    return d;
}

// 0 stands for no maker loaded, so none of the maker branches below applies then.
int MetalMakerType() { return gMetalMaker ? gMetalMaker->Kind : 0; }

}  // namespace

// Works in three stages whose order matters: the joint code gives a base length, maker kind 10 may
// replace it, and the cut angle then stretches whatever length is left. A code without a case
// keeps length 0 but still goes through the last two stages.
void GetKanaJointLength(const BuildingModel& Building, const TNCSet& Set, Byte KakoKind, Double Width, Double Height,
                        const TKanaRec& Joint, Double CutAngle, Double& JointLength, Double& JointOffset) {
    JointLength = 0;
    JointOffset = 0;
    const Byte code = Joint.Code;
    // Codes that do not call this report an offset of 0 even when the joint has one set.
    auto offset = [&] {
        if (Joint.Byte79) JointOffset = Joint.Real88;
    };
    bool divide = true;
    switch (code) {
        case 2:
        case 33:
        case 41:
        case 51:
        case 52: {
            // The code picks the dimension set here; codes 2 and 41 share set 0. The dimensions
            // depend on both sections, so the partner's size is read first.
            int setNo = code == 33 ? 14 : code == 51 ? 13 : code == 52 ? 7 : 0;
            Double pw = 0, pd = 0;
            GetMemberSection(Building, Joint.Partner, pw, pd);
            TJointDimRec d;
            Set.GetArikamaSet(setNo).GetJointDimsChecked(d, pw, pd, Width, Height);
            JointLength = Dim(d, 5) + Dim(d, 6);
            offset();
            break;
        }
        case 3:
        case 4: JointLength = Joint.Values[0]; break;
        case 5:
        case 36: {
            // Codes 5 and 36 are the counterpart of 6 and 37. Koshikake moves dimension 12 from
            // this side to the other, so the two lengths add up to dimensions 5 + 6 + 12 either
            // way.
            TJointDimRec d = Dims(Set, 2);
            JointLength = Dim(d, 5) + Dim(d, 6) + (Set.GetArikamaSet(2).Koshikake ? 0 : Dim(d, 12));
            break;
        }
        case 6:
        case 37: {
            TJointDimRec d = Dims(Set, 2);
            JointLength = Set.GetArikamaSet(2).Koshikake ? Dim(d, 12) : 0;
            break;
        }
        case 7:
        case 34: {
            // The same split as for set 2, but without dimension 5: this side and codes 8 and 35
            // together give dimensions 6 + 12.
            TJointDimRec d = Dims(Set, 1);
            JointLength = Dim(d, 6) + (Set.GetArikamaSet(1).Koshikake ? 0 : Dim(d, 12));
            break;
        }
        case 8:
        case 35: {
            TJointDimRec d = Dims(Set, 1);
            JointLength = Set.GetArikamaSet(1).Koshikake ? Dim(d, 12) : 0;
            break;
        }
        case 9: case 10: case 11: case 12: case 13:
            JointLength = Joint.Values[3] + Joint.Values[4];
            offset();
            break;
        case 14: case 15: case 16: case 17: case 18:
            JointLength = Joint.Values[3];
            offset();
            break;
        case 53: case 54: case 55: case 56:
            JointLength = Joint.Values[5] + Joint.Values[6];
            offset();
            break;
        case 59:
        case 60:
            JointLength = Joint.Values[5];
            offset();
            break;
        case 19: case 48: case 49: case 50:
            JointLength = Joint.Real145;
            offset();
            break;
        case 20: case 21: case 22: case 23: case 24: case 25: case 26: case 27: case 28: case 43: case 47:
            JointLength = Joint.Real161;
            break;
        case 29: JointLength = Joint.Real145; break;
        case 38:
        case 39: JointLength = Set.EnvIni ? Set.EnvIni->OikakeLength : 19750; break;
        case 57:
        case 58: JointLength = Set.EnvIni ? Set.EnvIni->DaimochiLength : 19750; break;
        case 1: {
            // The joint record does not say which member it belongs to, so its owner is looked up
            // by joint number; member stays 0 when none is found, which the sill test below relies
            // on.
            Integer member = 0;
            Byte atEnd = 0;
            FindMemberByJointNo(Building, Joint.JointNo, member, atEnd);
            Integer v = 0;
            bool found = gMastBeamMetal && gMastBeamMetal->GetKindOfCode(TBeamHardwareColumns::Kind, v, Joint.Values[0]);
            const int type = MetalMakerType();
            if (type == 1) {
                if (member > 0 && GetMemberKind(Building, member) == kKindSill && found && (v == 13 || v == 15)) {
                    Double pw = 0, pd = 0;
                    GetMemberSection(Building, Joint.Partner, pw, pd);
                    // Half the partner's width less 950: a partner 10500 wide gives 5250 - 950 =
                    // 4300.
                    JointLength = DivTol(pw, 2, 1e-11) - 950;
                }
            } else if (type == 4 || type == 5) {
                if (found && v >= 107 && v <= 118 && CutAngle != 0) {
                    Double w = 0, pd = 0;
                    GetMemberSection(Building, Joint.Partner, w, pd);
                    const Extended a = std::fabs(CutAngle);
                    // t is the partner's width measured along the skew. For w = 10500 at 45
                    // degrees t is 14849, the sine term gives -1538, and kind 107 takes off 2500
                    // more, leaving -4038.
                    const Extended t = std::nearbyint(w / CosSnap(a));
                    JointLength = static_cast<Double>(std::nearbyint(-(SinSnap(a) * (t - w) / 2)));
                    if (v == 107 || v == 108 || v == 113 || v == 114) JointLength -= 2500;
                    else if (v == 109 || v == 110 || v == 115 || v == 116) JointLength -= 3500;
                    else JointLength -= 5000;
                    // The angle is already worked into this length, so the division by the cosine
                    // below must be skipped; the half-width term is still added.
                    divide = false;
                }
            }
            break;
        }
        default: break;
    }
    // Replaces the length found above but leaves JointOffset alone. Codes in neither list, such as
    // 5 or 37, keep their own length.
    if (MetalMakerType() == 10 &&
        (Joint.SubCount > 0 || (code == 2 && (KakoKind == kKakoSill || KakoKind == kKakoSleeper)))) {
        if (code == 2 || code == 7 || code == 33 || code == 34 || code == 41 || code == 42 || code == 51 ||
            code == 52)
            JointLength = Set.MachineIni ? Set.MachineIni->ApsAriNeckDepth : 1800;
        else if (code == 8 || code == 35)
            JointLength = 0;
    }
    // A square cut skips this. Otherwise the length is taken along the skew and half the width
    // times the tangent of the angle is added. Length 3000 and Width 10500 at 45 degrees: 4243 +
    // 5250 = 9493.
    if (std::fabs(CutAngle) > 0.00001) {
        const Extended c = CosSnap(CutAngle);
        if (c != 0 && divide) JointLength = static_cast<Double>(std::nearbyint(JointLength / c));
        // The tangent of the complementary angle is the divisor, so the test for 0 guards the case
        // of a cut angle of 90 degrees.
        const Extended t = TanSnap(std::numbers::pi / 2 - std::fabs(CutAngle));
        if (t != 0) JointLength = static_cast<Double>(std::nearbyint(JointLength + DivTol(Width, 2, 1e-11) / t));
    }
}

namespace {

Double ApsHeightOfList(const TStringList& List, Double Size) {
    // Sizes are compared as text, so a row matches when its first field is written just as
    // Inner100ToStr writes the size. The first matching row wins.
    const std::string size = Trim(Inner100ToStr(Size));
    for (int i = 0; i < List.Count(); ++i) {
        const std::string& row = List[i];
        size_t comma = row.find(',');
        if (comma == std::string::npos) continue;
        if (Trim(row.substr(0, comma)) != size) continue;
        std::string rest = row.substr(comma + 1);
        // Without a second comma next is npos and substr takes the whole rest; further fields are
        // ignored.
        size_t next = rest.find(',');
        return static_cast<Double>(StrToInner100(Trim(rest.substr(0, next))));
    }
    return 8500;
}

}  // namespace

// Kinds 0 and 6 share one list. A kind without a list, a size without a row and absent machine
// settings all give 8500.
Double GetApsHeight(const TNCSet& Set, int Kind, Double Size) {
    if (!Set.MachineIni) return 8500;
    const TMachineIni& m = *Set.MachineIni;
    switch (Kind) {
        case 0:
        case 6: return ApsHeightOfList(m.ApsAriHeights, Size);
        case 1: return ApsHeightOfList(m.ApsAriTugiHeights, Size);
        case 4: return ApsHeightOfList(m.ApsKabutoHeights, Size);
        case 5: return ApsHeightOfList(m.ApsChausuHeights, Size);
        default: return 8500;
    }
}

namespace {

// A beam X along B that lies under B (Under) or on it and holds member A's
// end; the search goes on down (up) from X. Writes Extension only at the
// last beam found.
bool FindBeamAlongPartner(const BuildingModel& m, const TNCSet& Set, bool Under, const TBuzaiInfoRec& A,
                          const TBuzaiInfoRec& B, Double& Extension, int Depth) {
    // Each level moves on to another beam, so a chain deeper than the number of beams must repeat
    // one; this ends such a loop.
    if (Depth > m.Beams.Count()) return false;
    const Double rest = Set.DropHousingMinRest;
    for (int32_t i = 1; i <= m.Beams.Count(); ++i) {
        TBuzaiInfoRec x;
        FillMemberInfo(m, OfsAddress(kBaseBeam, i), x);
        if (x.OfsID == A.OfsID || x.OfsID == B.OfsID) continue;
        if (!Seg_Relation(B.P1, B.P2, x.P1, x.P2, 100, 0, 4)) continue;
        // Stacked beams must touch: the top of x at the bottom of B when searching down, the
        // reverse when searching up. Heights are compared at the start ends.
        if (Under ? !EqualEps(x.ZTopS, B.ZBotS, 1e-4) : !EqualEps(x.ZBotS, B.ZTopS, 1e-4)) continue;
        auto holds = [&](const TPoint2D& p) {
            double side = 0, before = 0, rest2 = 0;
            if (!Pt_LineRelPos(x.P1.X, x.P1.Y, x.P2.X, x.P2.Y, p.X, p.Y, side, before, rest2)) return false;
            // The point must lie between the ends of x and within half its width of the axis.
            return before < 0 && rest2 < 0 && std::fabs(side) <= x.W / 2;
        };
        if (!holds(A.P1) && !holds(A.P2)) continue;
        if (!Range_Relation(8, A.ZTopS, A.H, x.ZTopS, x.H, 0)) continue;
        // x takes the place of B for the next step. If a further beam is found, that call has
        // dealt with Extension and this level must not overwrite it.
        if (!FindBeamAlongPartner(m, Set, Under, A, x, Extension, Depth + 1)) {
            if (Under) {
                // Reaches from A's top down to rest above the bottom of x: top 130000, bottom
                // 100000 and rest 3000 give 27000. If A's bottom is not below that level Extension
                // stays as it was, yet the beam still counts as found.
                if (LessEps(A.ZBotS, x.ZBotS + rest, 1e-4)) Extension = A.ZTopS - x.ZBotS - rest;
            } else if (LessEps(x.ZTopS - rest, A.ZTopS, 1e-4)) {
                Extension = x.ZTopS - rest - A.ZBotS;
            }
        }
        // The first beam that passes ends the search at this level; later ones are not tried.
        return true;
    }
    return false;
}

// The bearers a post can stand on or carry: sills, sleepers, beams,
// ridges, purlins and sloped beams, in that order.
std::vector<Integer> PostBearerCandidates(const BuildingModel& m) {
    // The order matters to EndJointPartnerTest, which takes the first fitting candidate as the
    // bearer.
    std::vector<Integer> out;
    for (int32_t i = 1; i <= m.Sills.Count(); ++i) out.push_back(OfsAddress(kBaseSill, i));
    for (int32_t i = 1; i <= m.Sleepers.Count(); ++i) out.push_back(OfsAddress(kBaseSleeper, i));
    for (int32_t i = 1; i <= m.Beams.Count(); ++i) out.push_back(OfsAddress(kBaseBeam, i));
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
        const Byte kind = m.Rosu[i].Kind;
        if (kind == kKindMunagi || kind == kKindMoya || kind == kKindNoboriBari) out.push_back(OfsAddress(kBaseRosu, i));
    }
    return out;
}

}  // namespace

// Finds the bearer at the post's end, then looks for a member ending near the post whose joint
// still leaves room between itself and that bearer. Without a bearer the answer is false.
bool EndJointPartnerTest(const BuildingModel& Building, const TNCSet& Set, Integer Post) {
    TBuzaiInfoRec e;
    GetMemberInfo(Building, Post, e);
    if (e.OfsID == 0) return false;
    TPoint2D foot[5];
    PointMemberOutline(e.P1, std::span<TPoint2D>(foot, 5), e.W, e.H, e.Angle);
    const Double startZ = e.ZTopS, endZ = e.ZTopE;
    const std::vector<Integer> candidates = PostBearerCandidates(Building);

    // The member under or over the post's end that holds its position.
    Integer bearer = 0;
    TBuzaiInfoRec b{};
    for (Integer index : candidates) {
        TBuzaiInfoRec c;
        FillMemberInfo(Building, index, c);
        Double top = 0, bottom = 0;
        GetMemberHeightsOfIndex(Building, index, 0, top, bottom);
        if (!Val_Differ10(bottom, endZ)) continue;
        TPoint2D outline[5];
        MemberOutline(c.P1, c.P2, c.W, std::span<TPoint2D>(outline, 5), 0, 0);
        // Closes the ring, since the point test gets four edges and the fifth point is the first
        // again.
        outline[4] = outline[0];
        if (Poly_PointInside(e.P1, outline, 4) == 0) continue;
        bearer = index;
        b = c;
        break;
    }
    TPoint2D catchArea[5];
    {
        Double w = e.W, d = e.H;
        if (bearer != 0) {
            // The difference is added whichever section is wider: a post of 10500 grows to 12000
            // on a bearer of 12000 and also on one of 9000. With no bearer the area is the post's
            // own foot.
            w += std::fabs(w - b.W);
            d += std::fabs(d - b.W);
        }
        PointMemberOutline(e.P1, std::span<TPoint2D>(catchArea, 5), w, d, e.Angle);
    }

    bool result = false;
    for (Integer index : candidates) {
        TBuzaiInfoRec c;
        FillMemberInfo(Building, index, c);
        Byte inside = 0;
        // The start end is tested first, so a member with both ends in the area is judged by its
        // start.
        if (Poly_PointInside(c.P1, catchArea, 4) != 0)
            inside = 0;
        else if (Poly_PointInside(c.P2, catchArea, 4) != 0)
            inside = 1;
        else
            continue;
        const TPoint2D end = inside == 0 ? c.P1 : c.P2;
        const bool endOutside = Poly_PointInside(end, foot, 4) == 0;
        TPoint2D cross{};
        bool crosses = false;
        for (int j = 0; j < 4 && !crosses; ++j) {
            double x = 0, y = 0;
            if (IntersectLines2D(x, y, c.P1.X, c.P1.Y, c.P2.X, c.P2.Y, catchArea[j].X, catchArea[j].Y,
                                 catchArea[j + 1].X, catchArea[j + 1].Y) != 3)
                continue;
            // This call overwrites x and y, so cross is taken from the foot's edge and not from
            // the edge of the catch area. Result 255 gives up on the candidate.
            if (IntersectLines2D(x, y, c.P1.X, c.P1.Y, c.P2.X, c.P2.Y, foot[j].X, foot[j].Y, foot[j + 1].X,
                                 foot[j + 1].Y) == 255)
                break;
            cross = {x, y};
            crosses = true;
        }
        if (!crosses) continue;
        Double top = 0, bottom = 0;
        GetMemberHeightsOfIndex(Building, index, inside, top, bottom);
        if (!(LessEps(bottom, endZ, 1e-4) && GreaterEps(top, startZ, 1e-4))) continue;
        // b is still empty when no bearer was found, so the candidate must be dropped before b is
        // used below.
        if (!GreaterEps(top, endZ, 1e-4) || c.Kind == kKindNoboriBari || bearer == 0) continue;
        TKanaRec j{};
        CopyKanaRec(Building, inside == 0 ? c.JointNoS : c.JointNoE, j);
        const TPoint2D onBearer = Pt_ProjectOnLine(b.P1, b.P2, cross);
        // Room from the crossing to the bearer's axis, less dimension 12 of set 8. At 5250 with a
        // dimension of 3000, 2250 is left; an end 1000 from the crossing brings it to 1250 and the
        // test succeeds.
        double seat = Pt_Dist(cross.X, cross.Y, onBearer.X, onBearer.Y) -
                      Dim(Dims(Set, 8, j.SubCount, b.W), 12);
        double endDist = endOutside ? 0 : Pt_Dist(cross.X, cross.Y, end.X, end.Y);
        // -1 marks that there is no room to count, so it is kept apart from the subtraction.
        if (seat != -1)
            seat -= endDist;
        else if (endDist != 0)
            seat = 0;
        // Comes after the subtraction, so the joint's offset has an effect just for codes 0 and 1
        // below.
        if (j.Byte79) endDist += j.Real88;
        const Byte code = j.Code;
        if (code == 0 || code == 1)
            seat = endDist == 0 ? -1 : endDist;
        else if (code == 3 || (code >= 9 && code <= 18) || (code >= 53 && code <= 56) || code == 59 || code == 60)
            seat = -1;
        // A seat of 0 still counts. Later candidates cannot take a true result back.
        if (GreaterEps(seat, -1, 1e-4)) result = true;
    }
    return result;
}

bool GetEndJointExtension(const BuildingModel& Building, const TNCSet& Set, const TKanaRec& Joint, Integer M,
                          Integer P, Double A, Double B, Double C, Double& Extension) {
    // Extension holds B on each path that finds nothing better, including a true result that comes
    // from a post.
    Extension = B;
    // With B = 25000 and C = 3000 the search goes on for A = 20000 but stops at once for A =
    // 23000.
    if (!LessEps(A, B - C, 1e-4)) return false;
    bool result = false;
    if (Joint.Code != 3) {
        // Posts that carry the partner (rows "1") and stand on this member's end.
        TStringList ends;
        ListMemberEnds(Building, P, ends);
        for (int i = 0; i < ends.Count() && !result; ++i) {
            if (CommaField(ends[i], 1) != "1") continue;
            TStringList partners;
            ListMemberEndPartners(Building, static_cast<Integer>(ends.Objects(i)), partners, true);
            // A post that lists M itself among its partners settles it, and the costlier geometric
            // test below is skipped.
            for (int k = 0; k < partners.Count() && !result; ++k)
                if (MemberIdFromIndex(Building, static_cast<Integer>(partners.Objects(k))) == M) result = true;
            if (!result && EndJointPartnerTest(Building, Set, static_cast<Integer>(ends.Objects(i)))) result = true;
        }
    }
    if (!result) {
        TBuzaiInfoRec a, p;
        GetMemberInfo(Building, M, a);
        GetMemberInfo(Building, P, p);
        const Double before = Extension;
        // Code 3 searches upward, other codes downward. It is also the code that skips the posts
        // above.
        if (FindBeamAlongPartner(Building, Set, Joint.Code != 3, a, p, Extension, 0)) {
            result = true;
            // The extra dimension, number 41 counted from 1, belongs to a length set by the beam
            // search; a found beam that left Extension at B gets no addition.
            if (Extension != before) Extension += Dims(Set, 8)[40];
        }
    }
    return result;
}

bool FacesMeetInBand(const TList_Point3D& A, const TList_Point3D& B, Double BandWidth) {
    // The band where B lies up to the band width above A; the offset plane
    // alone would turn with the ring of A and the band with the line's sense.
    TList_Face3D faces;
    // Just the yes or no is wanted; the overlap faces are dropped with the local list.
    return PlaneStripOverlap(A, B, faces, BandWidth);
}
