/*
 * Turns the joints, holes and notches of one member into numbered machine records. Each Collect
 * method first writes the name, project and address records, then walks the cut items and joint
 * points and hands the results to AddRecord; the horizontal one also calls the helpers for braces,
 * studs, rafters and joists. Most holes are gathered as entries and merged by GroupHoles before
 * they are written. Lengths are mm x 100, and the options in fSettings widen or replace computed
 * sizes. Columns are written from the opposite end, so a position becomes the length minus that
 * position.
 */
#include <cmath>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/text/numeric_helpers.h"
#include "core/text/text_helpers.h"
#include "geometry/tolerance.h"
#include "machining/kako_record.h"
#include "model/access/member_access.h"
#include "model/tables/joint_records.h"
#include "nc/OU014/ou014_writer.h"
#include "nc/common/nc_field_defaults.h"
#include "nc/common/nc_numbers.h"
#include "platform/exceptions.h"
#include "platform/sysutils.h"

namespace {
using BeamHw = TBeamHardwareColumns;
using ColumnHw = TColumnHardwareColumns;
}  // namespace

// The records of columns, roof struts, horizontal members and rising beams.
namespace nc_ou014 {

namespace {

constexpr double cTol = 1e-4;
constexpr double cPitch = 7000;       // 70 mm
constexpr double cNear = 10000;       // 100 mm
constexpr double c45 = 4500;

bool Above0(double V) { return V > cTol; }

// Codes arrive as doubles and are made whole 32-bit numbers before the search. A missing list and
// an unknown code both give nullptr, which the callers take as no usable fitting.
const TMetalData* ItemOf(const TList_MetalData* List, double Code) {
    if (!List) return nullptr;
    const int i = List->IndexOfCode(static_cast<double>(NcInt32(Code)));
    return i < 0 ? nullptr : List->Get(i);
}

std::vector<std::string> Addresses(const TKakoData& K) {
    return {K.StartGridName.XName.str(), K.StartGridName.YName.str(),
            K.EndGridName.XName.str(), K.EndGridName.YName.str()};
}

TKanaRec Face(const TMidJointRec& P, int F) { return P.FaceJoint.get(static_cast<size_t>(F)); }
bool Used(const TMidJointRec& P, int F) { return P.FaceUsed.get(static_cast<size_t>(F)) != 0; }

// The record code of a machine hardware list field: a whole number of a
// signed byte.
int RecordCode(const std::string& Text) {
    // The callers skip an empty field before they call this. A code of 127 passes, while 128
    // throws ERangeError instead of being cut down to a byte.
    const Integer v = StrToInt(Trim(Text));
    if (v < -128 || v > 127) throw ERangeError("金物の加工コード「" + Text + "」が範囲外です。");
    return v;
}

// Adds an option to a computed value, or puts it in its place.
double Adjust(double X, double Option, bool Add) {
    // An option of zero or less leaves X as it is. With X 4500 and option 300 the result is 4800
    // when Add is set and 300 when it is not.
    if (Option > 0) return Add ? X + Option : Option;
    return X;
}

// Starts as a group of one. GroupHoles may merge it into another entry, and one left with a Count1
// of 0 is skipped by the loops that write the groups.
THoleEntry Entry(double Pos, double Across, double Pitch, double Key, int Code) {
    THoleEntry e;
    e.Pos = Pos;
    e.Count1 = 1;
    e.Across = Across;
    e.Pitch = Pitch;
    e.Key = Key;
    e.Code1 = Code;
    return e;
}

// 1 face side set, 2 clear, 0 without a seat (a through hole).
int SideCode(const TKuretecCut& C) { return Above0(C.Depth) ? ((C.Flags & 1) ? 1 : 2) : 0; }

}  // namespace

// --------------------------------------------------- columns and struts

void TOU014Writer::AddVerticalEndRecords(const TNCSet& Set, int End, const TKanaRec& H, double Base, double Length,
                                         const std::vector<TKuretecCut>& Items) {
    // End 0 is called with the joint at index 1 and Base equal to the length, which gives record
    // position 0; End 1 has Base 0 and lands at the full length. Fittings of kinds 103 to 105 get
    // no record here, and their bolts are left out with them.
    if (H.Code != 1) return;
    const TMetalData* m = ItemOf(gMastColmMetal.get(), H.Values[0]);
    if (!m) return;
    const int cls = m->GetKind(ColumnHw::Kind);
    if (cls == 103 || cls == 104 || cls == 105) return;
    double d = m->GetInt(ColumnHw::ColumnSideDepth) * 10.0;  // tenths of mm
    if (End == 0) {
        if (H.Values[1] == 1.0) {
            d = m->GetInt(ColumnHw::BeamSideDepth) * 10.0;
            // A fitting reaching into the member above leaves out its height.
            if (m->GetInt(ColumnHw::Type) == 2) {
                Double w = 0, h = 0;
                GetMemberSection(fBuilding, H.Partner, w, h);
                d -= h;
            }
        }
        // Real161 works in opposite directions at the two ends: it reduces the depth here and
        // increases it at the other end.
        d -= H.Real161;
    } else {
        d += H.Real161;
    }
    const double t = EqualEps(m->GetInt(ColumnHw::TenonHoleColumn) / 10.0, 27, cTol) ? 2 : 1;
    AddRecord(3, {Length - Base, d, -H.Real153, -H.Real145, t});
    const std::string label = HardwareField(Set, m->Name, 1);

    struct TBolt {
        double Offset, Pos;
        int Face;
    };
    std::vector<TBolt> bolts;
    for (const auto& c : Items)
        if (c.Kind == kHoleHardware && c.SubKind == kHoleHardwareBolt && c.EndIndex == End)
            bolts.push_back({c.Offset, c.Pos, c.Flags & 1});
    // Sorted by falling position, because the record uses the length minus the position: with
    // length 300000, bolts at 290000 and 285000 are written as 10000 and 15000.
    for (size_t i = 0; i + 1 < bolts.size(); ++i)
        for (size_t j = i + 1; j < bolts.size(); ++j)
            if (LessEps(bolts[i].Pos, bolts[j].Pos, cTol)) std::swap(bolts[i], bolts[j]);
    // The face number is swapped and the offset changes sign, in step with the reversed length.
    for (const auto& b : bolts) AddRecord(4, {1, Length - b.Pos, 1.0 - b.Face, 3, -b.Offset, 0, 0, 0}, {label});
}

void TOU014Writer::CollectVerticalMember(const TNCSet& Set, const TKakoData& K, const std::vector<TKuretecCut>& Items) {
    const double len = K.Length;
    AddRecord(6, {}, {K.Name});
    AddRecord(9, {}, {fSettings.KojiMei});
    AddRecord(7, {0}, Addresses(K));
    AddVerticalEndRecords(Set, 0, nc_fields::JointAt(K, 1), len, len, Items);
    AddVerticalEndRecords(Set, 1, nc_fields::JointAt(K, 0), 0, len, Items);

    const int n = K.MidJointCount;
    // Writes the holes of one side, S: either the hardware holes (Seats) or the plain bolt holes.
    // Bit 0 of Flags tells the side, and a value of 2 or more turns the sign of the offset and,
    // where there is a seat, changes the code from 1 to 2.
    auto holes = [&](int S, bool Seats) {
        std::vector<THoleEntry> e;
        for (const auto& c : Items) {
            const bool take =
                Seats ? (c.Kind == kHoleHardware && (c.SubKind == kHolePlain || c.SubKind == kHoleHardwareFixing))
                      : (c.Kind == kHoleBolt && c.SubKind == kHolePlain);
            if (!take || (c.Flags & 1) != S) continue;
            const int code = Above0(c.Depth) ? (c.Flags < 2 ? 1 : 2) : 0;
            // The place along the column goes into both Pos and Across of the entry, so Across,
            // which the record below reads back, runs along the length and not across the face.
            const double at = c.Pos - c.Across;
            e.push_back(Entry(at, at, cPitch, c.Flags == S ? c.Offset : -c.Offset, code));
        }
        GroupHoles(-1, e);
        for (const auto& h : e) {
            if (h.Count1 == 0) continue;
            const int code = S == 0 ? SwapSideDigits(h.Code1) : h.Code1;
            AddRecord(4, {double(h.Count1), len - h.Across, 1.0 - S, double(code), -h.Key, cPitch, 0, fSettings.ZahoriFuka},
                      {""});
            // Labels go with the hardware holes only. Joints less than 100 mm from the group are
            // looked up on faces S and S + 2; equal names make one record ending in 3, different
            // names one record each, ending in 1 and 2.
            if (!Seats) continue;
            for (int i = 1; i <= n; ++i) {
                const TMidJointRec P = K.MidJoints[i];
                if (!Used(P, S) && !Used(P, S + 2)) continue;
                if (!LessEps(std::fabs(P.Pos - h.Across), cNear, cTol)) continue;
                const TKanaRec fa = Face(P, S), fb = Face(P, S + 2);
                const std::string la =
                    fa.Code == 1 ? BeamHardwareField(Set, 2, fa.Values[0]) : "";
                const std::string lb =
                    fb.Code == 1 ? BeamHardwareField(Set, 2, fb.Values[0]) : "";
                if (!LessEqEps(0, P.Pos, cTol) || !LessEqEps(P.Pos, len, cTol)) continue;
                const double q = len - P.Pos;
                if (!Trim(la).empty() && Trim(la) == Trim(lb)) {
                    AddRecord(8, {q, 0, double(S), 3}, {la});
                } else {
                    if (!Trim(la).empty()) AddRecord(8, {q, 0, double(S), 1}, {la});
                    if (!Trim(lb).empty()) AddRecord(8, {q, 0, double(S), 2}, {lb});
                }
            }
        }
    };
    for (int s = 0; s <= 1; ++s) holes(s, true);
    for (int s = 0; s <= 1; ++s) holes(s, false);
}

// ------------------------------------------------------ horizontal members

void TOU014Writer::AddHorizontalEndRecord(const TNCSet& Set, int End, const TKanaRec& H, double Base) {
    if (H.Code != 1) return;
    const TMetalData* m = ItemOf(gMastBeamMetal.get(), H.Values[0]);
    if (!m) return;
    const std::string t = HardwareField(Set, m->Name, End == 0 ? 3 : 4);
    if (t.empty()) return;
    // Text without digits and values below 1 lead to no record; 12.7 is written as 12.
    const double n = std::trunc(static_cast<double>(StrToFloatLoose(t)));
    if (n <= 0) return;
    // Without pins the value stays at 50 mm. With pins it comes from the first one: a Y of 60 and
    // a Real161 of 500 give 6500.
    double d = 5000;
    if (m->GetInt(BeamHw::Pins) > 0) d = 100.0 * m->PosB[0].Y + H.Real161;
    AddRecord(0, {Base, n, d, 0});
}

void TOU014Writer::CollectHorizontalMember(const TNCSet& Set, const TKakoData& K,
                                           const std::vector<TKuretecCut>& Items) {
    const double len = K.Length;
    const double half = K.Height / 2;
    const double seat = fSettings.ZahoriFuka;
    AddRecord(6, {}, {K.Name});
    AddRecord(9, {}, {fSettings.KojiMei});
    AddRecord(7, {0}, Addresses(K));
    AddRecord(7, {1, len}, Addresses(K));
    AddHorizontalEndRecord(Set, 0, nc_fields::JointAt(K, 0), 0);
    AddHorizontalEndRecord(Set, 1, nc_fields::JointAt(K, 1), len);

    const int n = K.MidJointCount;
    auto label = [&](const TKanaRec& F) {
        return F.Code == 1 ? BeamHardwareField(Set, 2, F.Values[0]) : "";
    };
    // Front and back: seat holes and the labels of the members joining there.
    for (int i = 1; i <= n; ++i) {
        const TMidJointRec P = K.MidJoints[i];
        if (!Used(P, 0) && !Used(P, 1)) continue;
        std::vector<THoleEntry> e;
        for (const auto& c : Items) {
            if (c.Kind != kHoleHardware ||
                (c.SubKind != kHolePlain && c.SubKind != kHoleHardwareBolt && c.SubKind != kHoleHardwareFixing))
                continue;
            if (!EqualEps(c.Pos, P.Pos, cTol) || c.Flags >= 2) continue;
            // Hardware bolts take code 3 whatever their depth; for the other holes the seat depth
            // and the face decide through SideCode.
            e.push_back(Entry(c.Pos, c.Across, cPitch, 0, c.SubKind == kHoleHardwareBolt ? 3 : SideCode(c)));
        }
        GroupHoles(1, e);
        const double pos = P.Pos;  // the packed field is copied, not pointed at
        AddGroupRecords(e, &pos, seat);
        const std::string l0 = label(Face(P, 0)), l1 = label(Face(P, 1));
        if (!Trim(l0).empty() && Trim(l0) == Trim(l1)) {
            AddRecord(8, {P.Pos, 1, 1, 3}, {l0});
        } else {
            if (!Trim(l0).empty()) AddRecord(8, {P.Pos, 1, 1, 1}, {l0});
            if (!Trim(l1).empty()) AddRecord(8, {P.Pos, 1, 1, 2}, {l1});
        }
    }
    // Below and above: the fittings of the columns meeting the member.
    for (int i = 1; i <= n; ++i) {
        const TMidJointRec P = K.MidJoints[i];
        if (!Used(P, 2) && !Used(P, 3)) continue;
        // f[0] is the fitting at face 2 and f[1] the one at face 3. Code 0 means there is nothing
        // to machine at this step, though a name may still be set and is then printed as a label.
        struct TFit {
            int Code = 0;
            std::string Name;
            double Depth = 0, Offset = 0;
        } f[2];
        for (int k = 0; k < 2; ++k) {
            const int face = 2 + k;
            const TKanaRec h = Face(P, face);
            if (h.Code != 1) continue;
            const double code = h.Values[0];
            const std::string t = ColumnHardwareField(Set, k == 0 ? 3 : 4, code);
            if (t.empty()) continue;
            f[k].Code = RecordCode(t);
            f[k].Name = ColumnHardwareField(Set, 2, code);
            f[k].Offset = P.PartnerOffset[face];
            if (const TMetalData* m = ItemOf(gMastColmMetal.get(), code)) {
                f[k].Depth = m->GetInt(ColumnHw::Type) == 4 ? 0 : m->GetInt(ColumnHw::BeamSideDepth) * 10.0;
                // These two kinds are machined from the cut items further down, so the code is
                // cleared to keep them out of this record, while the name remains for the label.
                if (m->GetKind(ColumnHw::Kind) == 103 || m->GetKind(ColumnHw::Kind) == 104) f[k].Code = 0;
            }
            // The allowance goes only on a depth that is not zero, because a zero depth is what
            // selects the half-height record below.
            if (k == 1 && !IsZeroEps(f[k].Depth)) f[k].Depth += nc_default::cFaceDepthAllowance;
        }
        const TFit& lo = f[0];
        const TFit& up = f[1];
        bool labels = true;
        // Equal codes at the same offset become one record for both faces. The labels are written
        // right here, so the flag keeps the common label step from writing them twice.
        if (lo.Code > 0 && up.Code == lo.Code && EqualEps(up.Offset, lo.Offset, cTol)) {
            AddRecord(1, {P.Pos, 2, lo.Depth, up.Depth, -lo.Offset}, {std::to_string(lo.Code)});
            AddRecord(8, {P.Pos, 1, 0, 1}, {lo.Name});
            AddRecord(8, {P.Pos, 1, 0, 2}, {up.Name});
            labels = false;
        } else if (lo.Code == 74) {
            AddRecord(4, {1, P.Pos, 1, 0, -lo.Offset, 0, 0, 0}, {""});
        } else if ((lo.Code > 0 && IsZeroEps(lo.Depth)) || (up.Code > 0 && IsZeroEps(up.Depth))) {
            AddRecord(1, {P.Pos, 3, half, half, -lo.Offset}, {std::to_string(lo.Code)});
        } else {
            if (lo.Code > 0) AddRecord(1, {P.Pos, 0, lo.Depth, 0, -lo.Offset}, {std::to_string(lo.Code)});
            if (up.Code > 0) AddRecord(1, {P.Pos, 1, 0, up.Depth, -up.Offset}, {std::to_string(up.Code)});
        }
        if (labels) {
            if (!lo.Name.empty()) AddRecord(8, {P.Pos, 1, 0, 1}, {lo.Name});
            if (!up.Name.empty()) AddRecord(8, {P.Pos, 1, 0, 2}, {up.Name});
        }
        // Bolt holes, where no beam fitting meets the front or back face.
        if (Face(P, 0).Code == 1 || Face(P, 1).Code == 1) continue;
        std::vector<THoleEntry> e;
        for (const auto& c : Items)
            if (c.Kind == kHoleHardware && c.SubKind == kHoleHardwareBolt && EqualEps(c.Pos, P.Pos, cTol) &&
                c.Flags < 2)
                e.push_back(Entry(c.Pos, c.Across, cPitch, 0, 3));
        for (size_t a = 0; a + 1 < e.size(); ++a)
            for (size_t b = a + 1; b < e.size(); ++b)
                if (GreaterEps(e[a].Across, e[b].Across, cTol)) std::swap(e[a], e[b]);
        GroupHoles(1, e);
        const double pos = P.Pos;
        AddGroupRecords(e, &pos, 0);
    }
    // Fittings standing on the member, given as cut items.
    {
        int code = 0;
        std::vector<TPoint2D> points;
        for (const auto& c : Items) {
            if (c.Flags != 2 && c.Flags != 3) continue;
            const std::string t = ColumnHardwareField(Set, 3, c.HardwareRef);
            if (t.empty()) continue;
            code = RecordCode(t);
            const TMetalData* m = ItemOf(gMastColmMetal.get(), c.HardwareRef);
            if (!m || (m->GetKind(ColumnHw::Kind) != 103 && m->GetKind(ColumnHw::Kind) != 104)) continue;
            // Cut items with the same position and offset, within the tolerance, would repeat a
            // record, so their point is kept once.
            bool known = false;
            for (const auto& p : points)
                known = known || (EqualEps(p.X, c.Pos, cTol) && EqualEps(p.Y, c.Offset, cTol));
            if (!known) points.push_back({c.Pos, c.Offset});
        }
        if (code > 0)
            for (const auto& p : points) AddRecord(1, {p.X, 3, half, half, p.Y}, {std::to_string(code)});
    }
    // Anchor bolts.
    for (const auto& c : Items) {
        // An anchor reference is cAnchorHardwareBase plus the anchor's own code. References
        // outside the range are passed over, and the subtraction below recovers the code for the
        // lookup.
        if (c.HardwareRef < nc_fields::cAnchorHardwareBase || c.HardwareRef > nc_fields::cAnchorHardwareBase + 1000000) continue;
        const std::string t = AnchorBoltField(Set, c.HardwareRef - nc_fields::cAnchorHardwareBase, 3);
        if (t.empty()) continue;
        const int code = RecordCode(t);
        if (code > 0) AddRecord(1, {c.Pos, 3, half, half, 0}, {std::to_string(code)});
    }
    AddBraceRecords(K, Items);
    AddStudRecords(K);
    if (fSettings.TarukiOn) AddRafterRecords(K);
    // Hole points.
    for (const auto& c : Items) {
        if (c.Kind != kHoleDoubledBeamBolt || c.Flags >= 2) continue;
        std::vector<THoleEntry> e;
        // One item holds up to four holes at the same position, and an across value of zero or
        // less marks an unused place. Values of 3000 and 9000 with two zeros give two entries.
        for (double a : {c.Across, c.Across2, c.Across3, c.Across4})
            if (Above0(a)) e.push_back(Entry(c.Pos, a, cPitch, 0, SideCode(c)));
        GroupHoles(1, e);
        AddGroupRecords(e, nullptr, seat);
    }
    AddJoistRecords(K);
}

// ------------------------------------------------------------ rising beams

void TOU014Writer::CollectRisingBeam(const TNCSet& Set, const TKakoData& K, const std::vector<TKuretecCut>& Items) {
    AddRecord(6, {}, {K.Name});
    AddRecord(9, {}, {fSettings.KojiMei});
    AddRecord(7, {0}, Addresses(K));
    AddRecord(7, {1, K.Length}, Addresses(K));
    std::vector<THoleEntry> e;
    // Items are taken whatever their kind, and holes with the same whole-number position and
    // across value are kept once. With a height of 24000, an across value of 9000 becomes 15000.
    for (const auto& c : Items) {
        if (c.Flags >= 2) continue;
        // Across from the opposite face.
        const THoleEntry h = Entry(NcInt32(c.Pos), NcInt32(K.Height - c.Across), cPitch, 0, 3);
        bool known = false;
        for (const auto& o : e)
            known = known || (EqualEps(o.Pos, h.Pos, cTol) && EqualEps(o.Across, h.Across, cTol) &&
                              EqualEps(o.Key, h.Key, cTol));
        if (!known) e.push_back(h);
    }
    GroupHoles(1, e);
    AddGroupRecords(e, nullptr, fSettings.ZahoriFuka);
    // Labels measured back from the shoulder, last joint point first.
    const double shoulder = K.Length2;
    // Going backwards makes the written values rise when the joint points are stored in rising
    // order: with the shoulder at 400000, points at 300000 and 100000 are written as 100000 and
    // 300000.
    for (int i = K.MidJointCount; i >= 1; --i) {
        const TMidJointRec P = K.MidJoints[i];
        if (!Used(P, 0) && !Used(P, 1)) continue;
        const double q = shoulder - P.Pos;
        auto label = [&](int F) {
            const TKanaRec h = Face(P, F);
            return h.Code == 1 ? BeamHardwareField(Set, 2, h.Values[0]) : "";
        };
        const std::string l0 = label(0), l1 = label(1);
        if (!Trim(l0).empty() && Trim(l0) == Trim(l1)) {
            AddRecord(8, {q, 1, 1, 3}, {l0});
        } else {
            if (!Trim(l0).empty()) AddRecord(8, {q, 1, 1, 1}, {l0});
            if (!Trim(l1).empty()) AddRecord(8, {q, 1, 1, 2}, {l1});
        }
    }
}

// ------------------------------------------------------------------ notches

void TOU014Writer::AddBraceRecords(const TKakoData& K, const std::vector<TKuretecCut>& Items) {
    const TKakoSet& o = fSettings;
    const TList_TBeamHiuchi& list = K.HiuchiList;
    for (int bi = 0; bi < list.Count(); ++bi) {
        const TBeamHiuchi& B = *list.GetItem(bi);
        const double base = B.NotchDepth;
        auto counts = [&](int End) { return B.GetEndFlag(End) != 0 && B.GetEndInt(End) == 0; };
        const bool lo = counts(-1), hi = counts(1);
        // State 0 is end -1 alone, 1 is end 1 alone, 2 is both and -1 is neither. With -1 the
        // notch is left out, but the holes near the brace are still written below.
        const int state = lo && hi ? 2 : lo ? 0 : hi ? 1 : -1;
        if (state >= 0) {
            double w[2], a[2], q[2];
            for (int k = 0; k < 2; ++k) {
                const int end = k == 0 ? -1 : 1;
                a[k] = Adjust(B.GetEndReal2(end), o.HiuchiKakiT, o.HiuchiAmountAdd);
                w[k] = Adjust(B.GetEndReal1(end), o.HiuchiKakiH, o.HiuchiWidthAdd);
                // The middle of the notch uses the adjusted width, so the near edge stays at
                // B.Pos. With B.Pos 100000 and a width of 9000 widened by 300, the middle is
                // 104650.
                q[k] = w[k] / 2 + B.Pos;
            }
            auto notch = [&](int k, double FaceValue) { AddRecord(12, {q[k], a[k], w[k], base, FaceValue}, {"80"}); };
            auto print = [&](int k, double Word) { AddRecord(8, {q[k], 1, 1, Word}, {"火打ち"}); };
            if (state == 0) {
                notch(0, 0);
                print(0, 1);
            } else if (state == 1) {
                notch(1, 1);
                print(1, 2);
            } else if (EqualEps(w[0], w[1], cTol) && EqualEps(a[0], a[1], cTol)) {
                notch(0, 2);
                print(0, 3);
            } else {
                notch(0, 0);
                notch(1, 1);
                print(0, 1);
                print(1, 2);
            }
        }
        std::vector<THoleEntry> e;
        for (const auto& c : Items) {
            if (c.Kind == kHoleHardware || c.Flags >= 2 || !LessEps(std::fabs(B.Pos - c.Pos), cNear, cTol)) continue;
            e.push_back(Entry(c.Pos, c.Across, 0, 0, c.SubKind == kHoleHardwareBolt ? 3 : SideCode(c)));
        }
        GroupHoles(1, e);
        for (const auto& h : e) {
            if (h.Count1 == 0) continue;
            AddRecord(2, {double(h.Count1), double(h.Count2), h.Pos, h.Across, double(h.Code1), h.Pitch,
                          h.SecondAcross, double(h.Code2), h.RowGap, o.ZahoriFukaHiuchi});
            if (state == 0) AddRecord(8, {B.Pos, 1, 1, h.Code1 != 0 ? double(h.Code1) : 3}, {"火打ち"});
        }
    }
}

void TOU014Writer::AddStudRecords(const TKakoData& K) {
    const TKakoSet& o = fSettings;
    for (int i = 1; i <= K.MidJointCount; ++i) {
        const TMidJointRec P = K.MidJoints[i];
        if (!Used(P, 2) && !Used(P, 3)) continue;
        int state = -1;
        double w2 = 0, w3 = 0, d2 = 0, d3 = 0;
        for (int k = 2; k <= 3; ++k) {
            const TKanaRec h = Face(P, k);
            const int hk = h.Code;
            // Only codes 27 and 28 are notched here. A joint with neither leaves state at -1 and
            // writes nothing.
            if (hk != 27 && hk != 28) continue;
            double w = P.PartnerWidth[k];
            double d = h.Real161;
            // The partner's own width picks the option before it is changed: 4500 uses
            // MColmWide45, and adding 1000 gives 5500. The depth option below is only ever added,
            // unlike the options handled by Adjust.
            const double s = LessEqEps(c45, w, cTol) ? o.MColmWide45 : o.MColmWide;
            if (s > cTol) w = o.MColmAdd ? w + s : s;
            if (o.MColmFuka > 0) d += o.MColmFuka;
            // Face 2 must be handled first: it sets state to 0, and face 3 then turns 0 into 2 for
            // both faces, or -1 into 1 for itself alone.
            if (k == 2) {
                state = 0, w2 = w, d2 = d;
            } else {
                state = state == 0 ? 2 : 1, w3 = w, d3 = d;
            }
        }
        if (state >= 0) AddRecord(10, {P.Pos, w2, double(state), d2, d3, w3}, {"85"});
    }
}

void TOU014Writer::AddRafterRecords(const TKakoData& K) {
    const TKakoSet& o = fSettings;
    struct TRow {
        double Pos;
        int Side;
        double Slope, W0, W1, Depth;
    };
    // Rafters of the two sides that match in position, slope and depth share one row with Side 2.
    // Their widths are not compared, since a row has room for one from each side.
    std::vector<TRow> rows;
    for (int s = 0; s <= 1; ++s) {
        const TList_BeamTaru& list = K.TaruList[static_cast<size_t>(s)];
        for (int i = 0; i < list.Count(); ++i) {
            const TBeamTaru& T = *list.GetItem(i);
            const double w = Adjust(T.SeatLength, o.TarukiWide, o.TarukiAdd);
            // This option replaces the computed drop outright; there is no choice to add it, as
            // there is for the width.
            const double r = o.TarukiKaki > 0 ? o.TarukiKaki : T.Drop;
            const double pos = T.Centre, slope = T.Rise;
            TRow* found = nullptr;
            for (auto& row : rows)
                if (row.Side != 2 && row.Side != s && EqualEps(row.Pos, pos, cTol) &&
                    EqualEps(row.Slope, slope, cTol) && EqualEps(row.Depth, r, cTol)) {
                    found = &row;
                    break;
                }
            // found points into rows and is used up before the next push_back, which could move
            // the rows and leave it dangling.
            if (found) {
                found->Side = 2;
                (s == 0 ? found->W0 : found->W1) = w;
            } else {
                rows.push_back({pos, s, slope, s == 0 ? w : 0, s == 1 ? w : 0, r});
            }
        }
    }
    for (const auto& r : rows) AddRecord(11, {r.Pos, r.W0, double(r.Side), r.Slope, r.Depth, r.W1}, {"86"});
}

void TOU014Writer::AddJoistRecords(const TKakoData& K) {
    const TKakoSet& o = fSettings;
    const std::string code = fPlacement == 0 ? "30" : "80";
    for (int i = 1; i <= K.MidJointCount; ++i) {
        const TMidJointRec P = K.MidJoints[i];
        if (!Used(P, 0) && !Used(P, 1)) continue;
        int state = -1;
        double w[2] = {0, 0}, a[2] = {0, 0}, off[2] = {0, 0}, q[2] = {0, 0};
        for (int k = 0; k <= 1; ++k) {
            const TKanaRec h = Face(P, k);
            if (!Used(P, k) || h.Code != 48) continue;
            const double nw = P.PartnerWidth[k];
            w[k] = Adjust(nw, LessEqEps(c45, nw, cTol) ? o.NetaKakiH45 : o.NetaKakiH, o.NetaWidthAdd);
            // A partner 10500 deep with a level of 3000 gives 7500 before the option is applied.
            a[k] = Adjust(P.PartnerDepth[k] - P.PartnerLevel[k], o.NetaKakiT, o.NetaAmountAdd);
            off[k] = h.Real145;
            // The middle uses the partner's own width, so a clearance spreads to both sides: at
            // 100000, a joist of 4500 widened to 4800 has its middle at 102250 and its notch
            // reaches from 99850 to 104650. Brace notches keep their near edge instead.
            q[k] = nw / 2 + P.Pos;
            state = k == 0 ? 0 : (state == 0 ? 2 : 1);
        }
        auto notch = [&](int k, double FaceValue) { AddRecord(12, {q[k], a[k], w[k], off[k], FaceValue}, {code}); };
        if (state == 0) {
            notch(0, 0);
        } else if (state == 1) {
            notch(1, 1);
        } else if (state == 2) {
            // The partner widths are compared as well as the notch widths, because a fixed width
            // makes the notches equal while their middles still differ. One record with face value
            // 2 can stand for both faces only when the middles agree too.
            if (EqualEps(P.PartnerWidth[0], P.PartnerWidth[1], cTol) && EqualEps(a[0], a[1], cTol) &&
                EqualEps(w[0], w[1], cTol) && EqualEps(off[0], off[1], cTol)) {
                notch(0, 2);
            } else {
                notch(0, 0);
                notch(1, 1);
            }
        }
    }
}

}  // namespace nc_ou014
