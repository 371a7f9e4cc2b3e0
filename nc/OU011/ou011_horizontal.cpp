/*
 * Builds the output records of one horizontal member and passes them to AddRecord.
 * CollectHorizontalMember drives the work: prints of number, grid and owner, then the hardware at
 * both ends, then the intermediate joints in two passes, side faces first and columns second.
 * Fittings are found by code in the beam and column metal masters, and holes are picked from the
 * member's cut items by joint position. Positions are in hundredths of a millimetre along the
 * member, with 0 at the start and the member length at the end.
 */
#include <cmath>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/settings/nc_joint_env.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/text/text_helpers.h"
#include "geometry/tolerance.h"
#include "machining/kako_record.h"
#include "model/tables/joint_records.h"
#include "nc/OU011/ou011_writer.h"
#include "nc/common/kako_fields.h"
#include "nc/common/nc_numbers.h"
#include "platform/sysutils.h"

namespace {
using BeamHw = TBeamHardwareColumns;
using ColumnHw = TColumnHardwareColumns;
}  // namespace

// The records of horizontal members (梁, 土台, 大引, 棟木, 母屋).
namespace nc_ou011 {

namespace {

constexpr double cTol = 1e-4;

// Codes arrive as doubles and are converted to whole numbers before the search. A master that is
// not loaded and a code it lacks both give null, which callers must test.
const TMetalData* ItemOfCode(const TList_MetalData* List, double Code) {
    if (!List) return nullptr;
    const int i = List->IndexOfCode(static_cast<double>(NcInt32(Code)));
    return i < 0 ? nullptr : List->Get(i);
}

// Holes of one joint position; only SubKind 2 (bolts) when BoltsOnly.
std::vector<THoleEntry> CollectHoles(const TKakoData& K, double Pos, bool BoltsOnly) {
    std::vector<THoleEntry> out;
    for (const auto& c : nc_fields::CutItems(K)) {
        // Bolts are taken in both modes, plain holes just when BoltsOnly is false.
        if (c.Kind != kHoleHardware || !(c.SubKind == kHoleHardwareBolt || (!BoltsOnly && c.SubKind == kHolePlain)))
            continue;
        if (!EqualEps(c.Pos, Pos, cTol) || c.Flags >= 2) continue;
        THoleEntry e;
        e.Count1 = 1;
        e.Across = c.Across;
        e.Pitch = 7000;
        // A bolt gives 3. A plain hole gives 0 without a depth; with one it gives 1 when the low
        // flag bit is set, otherwise 2.
        e.Code1 = c.SubKind == 2 ? 3 : (c.Depth > 0 ? ((c.Flags & 1) ? 1 : 2) : 0);
        out.push_back(e);
    }
    return out;
}

// Depth of a column fitting below or above, in hundredths of a millimetre.
double ColumnDepth(const TKanaRec& H) {
    if (H.Code != 1) return 0;
    const TMetalData* m = ItemOfCode(gMastColmMetal.get(), H.Values[0]);
    if (!m || m->GetInt(ColumnHw::Type) == 4) return 0;
    // The master holds tenths of a millimetre: 900 is 90 mm and comes back as 9000. A result of 0
    // stands for no depth, also for fittings of type 4.
    return m->GetInt(ColumnHw::BeamSideDepth) / 10.0 * 100.0;
}

}  // namespace

bool HasFaceHardware(Byte Used, const TKanaRec& H) { return Used != 0 && H.Code != 0; }

// A face without a code 1 fitting counts as unmachined, as does a fitting of kind 3. A code the
// master lacks does not: it returns false.
bool IsUnmachinedEnd(const TKanaRec& H) {
    if (H.Code != 1) return true;
    const TMetalData* m = ItemOfCode(gMastBeamMetal.get(), H.Values[0]);
    return m && m->GetKind(BeamHw::Kind) == 3;
}

void TOU011Writer::AddHoleRecords(const std::vector<THoleEntry>& Entries, double Pos) {
    // CollectHoles starts each entry with Count1 = 1, so an entry with 0 is one that no longer
    // stands for a hole of its own and gets no record.
    for (const auto& e : Entries)
        if (e.Count1 != 0)
            AddRecord(kRecordHoleGroup, {double(e.Count1), double(e.Count2), Pos, e.Across, e.SecondAcross},
                      {e.Code1Text, e.Code2Text});
}

// X must be 0 for the start and the member length for the end, since the hole position below is
// measured inwards according to it. Unknown fittings and those of kind 3 leave no record at all,
// not even a label.
void TOU011Writer::AddHorizontalEndRecords(const TNCSet& Set, const TKakoData& K, const TKanaRec& H, double X) {
    if (H.Code != 1) return;
    const double code = H.Values[0];
    const TMetalData* m = ItemOfCode(gMastBeamMetal.get(), code);
    if (!m || m->GetKind(BeamHw::Kind) == 3) return;
    const int type = m->GetKind(BeamHw::Kind);
    const int kind = K.KakoKind;
    if (type == 2) {
        const bool side70 = H.Values[1] == 1.0;
        const double thp = Set.EnvIni ? (side70 ? Set.EnvIni->Thp1Side70 : Set.EnvIni->Thp1Side50) : 0;
        const double depth = (side70 ? m->GetInt(5) : m->GetInt(4)) / 10.0 * 100.0;
        // The offset defaults to 70 or 50 mm by side, but the fitting's own first position
        // replaces it when it has one. The setting is added in hundredths: 50 mm with a setting of
        // 100 gives 5100.
        double offsetMm = side70 ? 70 : 50;
        if (side70 && m->GetInt(BeamHw::Pins) > 0) offsetMm = m->PosB[0].X;
        if (!side70 && m->GetInt(BeamHw::Holes) > 0) offsetMm = m->PosA[0].X;
        const double offset = offsetMm * 100.0 + thp;
        if (kind == kKakoSleeper) {
            AddRecord(kRecordEndHardware, {X, depth, 0, 0});
            // Measured from the near end: an offset of 7000 is used as it is at the start, and on
            // a member of 300000 becomes 293000 at the end.
            const double q = IsZeroEps(X) ? offset : X - offset;
            AddRecord(kRecordHoleColumn, {1, q, H.Values[2] == 1.0 ? 0.0 : 1.0, 0}, {"00003"});
        } else if (kind == kKakoMunagi || kind == kKakoMoya) {
            // Members 150 mm high or more take a gap of 30 mm, lower ones 50 mm.
            const double gap = GreaterEqEps(K.Height, 15000, cTol) ? 3000 : 5000;
            AddRecord(kRecordRidgeEnd, {X, depth, gap, offset, H.Values[2] + 1});
        }
    } else {
        int cut = 0;
        if (type == 1) cut = 59;
        else if (type >= 10 && type <= 12) cut = 51;
        else if (type == 20 || type == 21) cut = 53;
        else if (type == 30 || type == 31) cut = 54;
        // With positions of its own the item gives the cut's depth.
        if (cut != 0)
            AddRecord(kRecordEndCut, {double(cut), X, m->GetInt(BeamHw::Pins) > 0 ? 100.0 * m->PosB[0].Y : 5000.0, 0});
    }
    AddRecord(kRecordLabelPrint, {X, 1, 0, 4}, {BeamHardwareLabel(Set, code)});
}

void TOU011Writer::CollectHorizontalMember(const TNCSet& Set, const TKakoData& K) {
    const int kind = K.KakoKind;
    const double len = K.Length;
    // Members with MasterNamed set are numbered from the running counter instead of
    // MemberNumberOf, and end here: they get no grid prints and no records for intermediate
    // joints.
    if (K.MasterNamed != 0) {
        if (kind != kKakoBeam && kind != kKakoSleeper) return;
        AddRecord(kRecordNumberPrint, {30000}, {std::to_string(fCounterOfMember)});
        AddRecord(kRecordOwnerPrint, {len});
        AddHorizontalEndRecords(Set, K, K.StartJoint, 0);
        AddHorizontalEndRecords(Set, K, K.EndJoint, len);
        return;
    }
    // Mode 2, for ridges and purlins, goes on to GroupHoles and also fixes the owner print at 2000
    // mm instead of the member length.
    const int mode = (kind == kKakoMunagi || kind == kKakoMoya) ? 2 : 1;
    if (kind <= kKakoSleeper)
        AddRecord(kRecordNumberPrint, {30000},
                  {std::to_string(MemberNumberOf(K))});
    AddRecord(kRecordGridPrint, {0, K.StartPt.X, K.StartPt.Y});
    AddRecord(kRecordGridPrint, {len, K.EndPt.X, K.EndPt.Y});
    AddRecord(kRecordOwnerPrint, {mode == 2 ? 200000.0 : len});
    AddHorizontalEndRecords(Set, K, K.StartJoint, 0);
    AddHorizontalEndRecords(Set, K, K.EndJoint, len);

    // MidJoints is read from index 1 up to and including this count.
    const int n = K.MidJointCount;
    // Front and back faces.
    for (int i = 1; i <= n; ++i) {
        const TMidJointRec P = K.MidJoints[i];
        const TKanaRec f0 = P.FaceJoint.get(0), f1 = P.FaceJoint.get(1);
        if (!HasFaceHardware(P.FaceUsed.get(0), f0) && !HasFaceHardware(P.FaceUsed.get(1), f1)) continue;
        // Any fitting code other than 0 on a used side face brings the holes in, while the labels
        // below need code 1.
        auto holes = CollectHoles(K, P.Pos, false);
        GroupHoles(mode, holes);
        AddHoleRecords(holes, P.Pos);
        const std::string l0 = f0.Code == 1 ? BeamHardwareLabel(Set, f0.Values[0]) : "";
        const std::string l1 = f1.Code == 1 ? BeamHardwareLabel(Set, f1.Values[0]) : "";
        // The same label on both faces becomes one print with side value 3; different ones are
        // printed singly, 1 for the front and 2 for the back. Blank labels are left out.
        if (!Trim(l0).empty() && Trim(l0) == Trim(l1)) {
            AddRecord(kRecordLabelPrint, {P.Pos, 1, 1, 3}, {l0});
        } else {
            if (!Trim(l0).empty()) AddRecord(kRecordLabelPrint, {P.Pos, 1, 1, 1}, {l0});
            if (!Trim(l1).empty()) AddRecord(kRecordLabelPrint, {P.Pos, 1, 1, 2}, {l1});
        }
    }
    // Columns below and above.
    for (int i = 1; i <= n; ++i) {
        const TMidJointRec P = K.MidJoints[i];
        if (P.FaceUsed.get(2) == 0 && P.FaceUsed.get(3) == 0) continue;
        const TKanaRec f2 = P.FaceJoint.get(2), f3 = P.FaceJoint.get(3);
        const std::string l2 = f2.Code == 1 ? ColumnHardwareLabel(Set, f2.Values[0]) : "";
        const std::string l3 = f3.Code == 1 ? ColumnHardwareLabel(Set, f3.Values[0]) : "";
        double d2 = ColumnDepth(f2), d3 = ColumnDepth(f3);
        // The shift is applied just to a real depth, so that 0 keeps meaning none. It has opposite
        // signs: with 9000 on both sides and a shift of 500, d2 becomes 8500 and d3 9500.
        if (!IsZeroEps(d2)) d2 -= f2.Real161;
        if (!IsZeroEps(d3)) d3 += f3.Real161;
        if (!l2.empty() && !l3.empty()) {
            AddRecord(kRecordHardwareDepths, {P.Pos, 1, d2, d3});
            if (Trim(l2) == Trim(l3)) {
                AddRecord(kRecordLabelPrint, {P.Pos, 1, 0, 3}, {l2});
            } else {
                AddRecord(kRecordLabelPrint, {P.Pos, 1, 0, 2}, {l2});
                AddRecord(kRecordLabelPrint, {P.Pos, 1, 0, 1}, {l3});
            }
        } else if (!l2.empty()) {
            AddRecord(kRecordHardwareDepths, {P.Pos, 0, d2, 0});
            AddRecord(kRecordLabelPrint, {P.Pos, 1, 0, 1}, {l2});
        } else if (!l3.empty()) {
            AddRecord(kRecordHardwareDepths, {P.Pos, 2, 0, d3});
            AddRecord(kRecordLabelPrint, {P.Pos, 1, 0, 2}, {l3});
        }
        // Bolt holes at a column are added when neither side face carries a machined fitting. This
        // does not depend on the column labels, so it also runs when both are empty.
        if (IsUnmachinedEnd(P.FaceJoint.get(0)) && IsUnmachinedEnd(P.FaceJoint.get(1))) {
            auto holes = CollectHoles(K, P.Pos, true);
            // Puts the holes in ascending order of Across before GroupHoles sees them: 7000 and
            // 3500 become 3500 and 7000. Differences within the tolerance cause no swap.
            for (size_t a = 0; a < holes.size(); ++a)
                for (size_t b = a + 1; b < holes.size(); ++b)
                    if (holes[a].Across - holes[b].Across > cTol) std::swap(holes[a], holes[b]);
            GroupHoles(mode, holes);
            AddHoleRecords(holes, P.Pos);
        }
    }
}

}  // namespace nc_ou011
