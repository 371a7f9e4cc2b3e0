/*
 * Turns one column or roof strut into machining records, which AddRecord gathers for the current
 * member. CollectVerticalMember handles the ends first through AddVerticalEndRecords, top before
 * foot, and then the holes between them, with hardware labels for the joints near each hole group.
 * A master-named member stops after its ends. The code counts on WriteMemberHeader having run just
 * before, since that empties the record buffer and sets fCounterOfMember.
 */
#include <cmath>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/text/numeric_helpers.h"
#include "geometry/tolerance.h"
#include "machining/kako_record.h"
#include "model/access/member_access.h"
#include "model/tables/joint_records.h"
#include "nc/OU011/ou011_writer.h"
#include "nc/common/kako_fields.h"
#include "nc/common/nc_numbers.h"
#include "platform/sysutils.h"

// The records of columns (柱) and roof struts (小屋束).
namespace nc_ou011 {

namespace {

constexpr double cTol = 1e-4;

struct TBoltEntry {
    double Offset = 0;
    double Position = 0;
    int Face = 0;
};

const TMetalData* ColumnItem(double Code) {
    if (!gMastColmMetal) return nullptr;
    const int i = gMastColmMetal->IndexOfCode(static_cast<double>(NcInt32(Code)));
    return i < 0 ? nullptr : gMastColmMetal->Get(i);
}

bool Within(double Pos, double Length) { return LessEqEps(0, Pos, cTol) && LessEqEps(Pos, Length, cTol); }

}  // namespace

void TOU011Writer::AddVerticalEndRecords(const TNCSet& Set, const TKakoData& K, bool UseOffsets, bool Foot,
                                         const TKanaRec& H, double X) {
    if (H.Code != 1) return;
    const TMetalData* m = ColumnItem(H.Values[0]);
    if (!m) return;
    const double a = UseOffsets ? H.Real145 : 0;
    const double b = UseOffsets ? H.Real153 : 0;
    // Master depths become inner units by a factor of ten: a stored 950 gives 9500.
    double d = m->GetInt(TColumnHardwareColumns::ColumnSideDepth) / 10.0 * 100.0;
    if (!Foot) {
        if (H.Values[1] == 1.0) {
            d = m->GetInt(TColumnHardwareColumns::BeamSideDepth) / 10.0 * 100.0;
            // A type-4 slot is not cut into the member above: the partner's depth comes off.
            if (m->GetInt(TColumnHardwareColumns::Type) == 4) {
                double pw = 0, ph = 0;
                GetMemberSection(fBuilding, H.Partner, pw, ph);
                d -= ph;
            }
        }
        // Real161 counts against the depth at the top and towards it at the foot: 9500 with a
        // Real161 of 500 gives 9000 above and 10000 below.
        d -= H.Real161;
    } else {
        d += H.Real161;
    }
    AddRecord(kRecordEndHardware, {X, d, -b, -a});
    // Word number 4 lies outside the 1 to 3 that AddRecord knows, so the label goes out with an
    // empty direction word.
    if (K.KakoKind == kKakoColumn) AddRecord(kRecordLabelPrint, {X, 0, 0, 4}, {HardwareLabel(Set, m->Name)});

    std::vector<TBoltEntry> bolts;
    for (const auto& c : nc_fields::CutItems(K)) {
        if (c.Kind != kHoleHardware || c.SubKind != kHoleHardwareBolt || c.EndIndex != (Foot ? 1 : 0)) continue;
        bolts.push_back({UseOffsets ? c.Offset : 0, c.Pos, c.Flags & 1});
    }
    // Highest position first. Bolts closer together than cTol count as level and are not swapped.
    for (size_t i = 0; i < bolts.size(); ++i)
        for (size_t j = i + 1; j < bolts.size(); ++j)
            if (bolts[j].Position - bolts[i].Position > cTol) std::swap(bolts[i], bolts[j]);
    const TKanaRec& s = K.StartJoint;
    const TKanaRec& e = K.EndJoint;
    // With the same hardware and the same Values[2] at both ends of a master-named member, each
    // bolt is put on face 1, which goes out as 0.
    if (!UseOffsets && s.Code == 1 && e.Code == 1 &&
        s.Values[2] == e.Values[2] && s.Values[0] == e.Values[0])
        for (auto& bolt : bolts) bolt.Face = 1;
    for (const auto& bolt : bolts)
        AddRecord(kRecordHoleColumn, {1, bolt.Position, 1.0 - bolt.Face, -bolt.Offset}, {"00003"});
}

void TOU011Writer::CollectVerticalMember(const TNCSet& Set, const TKakoData& K) {
    const bool strut = K.KakoKind == kKakoTuka;
    const double len = K.Length;
    if (K.MasterNamed != 0) {
        if (strut) return;
        AddRecord(kRecordNumberPrint, {30000}, {std::to_string(fCounterOfMember)});
        AddRecord(kRecordOwnerPrint, {len});
        AddVerticalEndRecords(Set, K, false, false, K.EndJoint, len);
        AddVerticalEndRecords(Set, K, false, true, K.StartJoint, 0);
        return;
    }
    if (!strut)
        AddRecord(kRecordNumberPrint, {30000},
                  {std::to_string(MemberNumberOf(K))});
    AddRecord(kRecordGridPrint, {0, K.StartPt.X, K.StartPt.Y});
    // A column passes its real length, and AddRecord drops the line below 200000. A strut passes
    // exactly that limit, so its owner line is printed whatever its length.
    AddRecord(kRecordOwnerPrint, {strut ? 200000.0 : len});
    AddVerticalEndRecords(Set, K, true, false, K.EndJoint, len);
    AddVerticalEndRecords(Set, K, true, true, K.StartJoint, 0);

    const auto items = nc_fields::CutItems(K);
    const int n = K.MidJointCount;
    // Pass 0 takes flags 0 and 2, pass 1 takes flags 1 and 3, so holes from opposite faces can
    // join one row.
    for (int s = 0; s <= 1; ++s) {
        std::vector<THoleEntry> holes;
        for (const auto& c : items) {
            if (c.Kind != kHoleHardware || c.SubKind != kHolePlain || (c.Flags & 1) != s) continue;
            THoleEntry h;
            h.Count1 = 1;
            h.Across = c.Pos - c.Across;
            h.Pitch = 7000;
            // Flags 2 and 3 count the offset from the other side, so its sign turns: flag 2 with
            // offset 1500 gives a Key of -1500, which is printed as 1500.
            h.Key = c.Flags == s ? c.Offset : -c.Offset;
            h.Code1 = c.Depth > 0 ? ((c.Flags == 2 || c.Flags == 3) ? 1 : 2) : 0;
            holes.push_back(h);
        }
        // Mode -1 of GroupHoles grows rows downwards, so the entries go in from the highest to the
        // lowest.
        for (size_t i = 0; i < holes.size(); ++i)
            for (size_t j = i + 1; j < holes.size(); ++j)
                if (holes[j].Across - holes[i].Across > cTol) std::swap(holes[i], holes[j]);
        GroupHoles(strut ? 2 : -1, holes);
        for (const auto& h : holes) {
            // A count of 0 marks an entry that a row has taken in; it has no Code1Text either.
            if (h.Count1 == 0) continue;
            AddRecord(kRecordHoleColumn, {double(h.Count1), h.Across, 1.0 - s, -h.Key}, {h.Code1Text});
            for (int i = 1; i <= n; ++i) {
                const TMidJointRec P = K.MidJoints[i];
                const auto fs = static_cast<size_t>(s);
                if (P.FaceUsed.get(fs) == 0 && P.FaceUsed.get(fs + 2) == 0) continue;
                // A joint within reach of two hole groups is labelled twice here, and FlushRecords
                // drops the repeated line.
                if (!LessEps(std::fabs(P.Pos - h.Across), 10000, cTol)) continue;
                if (!Within(P.Pos, len)) continue;
                const TKanaRec fa = P.FaceJoint.get(fs), fb = P.FaceJoint.get(fs + 2);
                const std::string la =
                    fa.Code == 1 ? BeamHardwareLabel(Set, fa.Values[0]) : "";
                const std::string lb =
                    fb.Code == 1 ? BeamHardwareLabel(Set, fb.Values[0]) : "";
                // Equal labels on both faces share one line with the joint word, such as 南北.
                // Otherwise each face that has a label gets its own line.
                if (!Trim(la).empty() && Trim(la) == Trim(lb)) {
                    AddRecord(kRecordLabelPrint, {P.Pos, 0, double(s), 3}, {la});
                } else {
                    if (!Trim(la).empty()) AddRecord(kRecordLabelPrint, {P.Pos, 0, double(s), 1}, {la});
                    if (!Trim(lb).empty()) AddRecord(kRecordLabelPrint, {P.Pos, 0, double(s), 2}, {lb});
                }
            }
        }
    }
    // Marked bolt holes bypass the grouping and go out as single holes, code 74.
    for (const auto& c : items)
        if (c.Kind == kHoleBolt && c.SubKind == kHoleMarked)
            AddRecord(kRecordHoleColumn, {1, c.Pos, 1.0 - (c.Flags & 1), 0},
                      {(c.Flags == 2 || c.Flags == 3) ? "00001" : "00002"});
}

}  // namespace nc_ou011
