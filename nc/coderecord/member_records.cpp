// The code records of a member: its end joints and bolts, the joint items
// along it, holes, brace notches and seats.

#include <cmath>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/joint_code_names.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "geometry/tolerance.h"
#include "machining/joint_lengths.h"
#include "machining/kako_record.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/outlines/post_faces.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "nc/coderecord/code_record_writer.h"
#include "nc/common/kako_fields.h"
#include "nc/common/nc_numbers.h"
#include "nc/common/post_face_marks.h"
#include "platform/sysutils.h"

namespace {
using BeamHw = TBeamHardwareColumns;
using ColumnHw = TColumnHardwareColumns;
}  // namespace

namespace nc_coderec {

namespace {

// Tolerance of the eps comparisons below. Several sign tests compare with zero exactly instead, so
// a tiny negative value can get a different mark depending on which test a record uses.
constexpr double cEps = 1e-4;

// The digit in the name is the field width, and N and T differ in the second argument. None of
// these helpers adds a sign or side letter, so callers that need one pass the absolute value and
// put the mark in front.
std::string N4(double X) { return FormatNumberField(4, 0, '0', X); }
std::string T4(double X) { return FormatNumberField(4, 1, '0', X); }
std::string N3(double X) { return FormatNumberField(3, 0, '0', X); }
std::string T3(double X) { return FormatNumberField(3, 1, '0', X); }
std::string N2(double X) { return FormatNumberField(2, 0, '0', X); }
// A plain signed value: exact sign test, no level sign.
std::string PlainSigned(double X) { return (X < 0 ? "-" : "+") + N3(std::fabs(X)); }
// The orientation settings are stored as unsigned bytes, so a stored 255 has to be read back as -1
// before it can serve as a direction factor.
int8_t Signed(uint8_t B) { return static_cast<int8_t>(B); }

// With no master list loaded the name is empty, so the record is still looked up, just without a
// label.
std::string MetalName(const TList_MetalData* List, double Code) { return List ? List->GetNameOfCode(Code) : ""; }

// Linear scan over both end joints of the sleepers. The table is one-based, hence the inclusive
// upper bound.
bool IsSleeperEndJoint(const BuildingModel& Building, Integer Number) {
    const auto& sleepers = Building.Sleepers;
    for (int32_t i = 1; i <= sleepers.Count(); ++i)
        if (sleepers[i].JointNo1 == Number || sleepers[i].JointNo2 == Number) return true;
    return false;
}

// Holes of a face's hardware as running positions (beam master, array A).
struct THolePos {
    // X is taken from the master as it stands, while Y is already summed up and shifted by the
    // face's level, so holes of two faces can be compared directly.
    double X, Y;
};
// Yields an empty list when the face carries no hardware (code other than 1), when the beam master
// is not loaded or when it lacks the code. Callers therefore need no check of their own before
// comparing holes.
std::vector<THolePos> FaceHoles(const TKanaRec& F, double Level) {
    std::vector<THolePos> holes;
    TMetalData m;
    if (F.Code != 1 || !gMastBeamMetal || !gMastBeamMetal->CopyOfCode(m, F.Values[0]))
        return holes;
    const int k = m.GetInt(BeamHw::Holes);
    double y = 0;
    for (int j = 0; j < k; ++j) {
        const TPoint3D p = m.GetPosA(j);
        // The first hole is placed absolutely and the later ones are steps from the hole before.
        // With Real161 3000, Level 1000 and master values 30 and 40, the holes lie at 30 + 20 = 50
        // and at 90. The division by 100 brings the level difference to the unit of the master
        // positions.
        y = j == 0 ? p.Y + (F.Real161 - Level) / 100 : y + p.Y;
        holes.push_back({p.X, y});
    }
    return holes;
}

}  // namespace

// --- shared conventions ---------------------------------------------------

std::string TCodeRecordMember::FaceLetter(int Face) const {
    const TMachineIni& ini = Ini();
    // A post's faces 0..3 are its footprint's edges: south, east, north,
    // west; any other number is the west.
    if (fVertical) return PostFaceMark(ini, Face >= 0 && Face <= 2 ? PostFaceAt(Face) : TPostFace::West);
    // Beam faces pair up as 0 with 1 (near and far) and 2 with 3 (top and bottom). Code that needs
    // the opposite face relies on this numbering.
    switch (Face) {
        case 0: return ini.MarkNear;
        case 1: return ini.MarkFar;
        case 2: return ini.MarkTop;
        default: return ini.MarkBottom;
    }
}

// Direction factor for levels, taken from the column or the beam setting. It affects the printed
// sign, not the magnitude.
int TCodeRecordMember::LevelSign() const { return Signed(fVertical ? Ini().ColmZ : Ini().BeamZ); }

std::string TCodeRecordMember::SignedLevel(double X) const {
    // A level within the tolerance of zero gets the plus sign. With a LevelSign of -1 a level of
    // 150 is marked "-" and one of -150 is marked "+".
    return (LessEps(LevelSign() * X, 0, cEps) ? "-" : "+") + N3(std::fabs(X));
}

// Names the neighbouring face towards which the offset runs, followed by its size. Positive X
// points to the right as one looks at a post's face from outside: face 0 (south) gives face 1
// (east), and face 2 (north) gives face 3 (west).
std::string TCodeRecordMember::CrossOffset(int Face, double X, bool Exact) const {
    const double v = (Face == 2 || Face == 3) ? -X : X;
    // The exact test gives a value such as -0.00001 the negative letter, while the tolerant one
    // treats it as zero and gives the positive letter.
    const bool negative = Exact ? v < 0 : LessEps(v, 0, cEps);
    const int letter = (Face % 2 == 1) ? (negative ? 0 : 2) : (negative ? 3 : 1);
    return FaceLetter(letter) + T3(std::fabs(X));
}

double TCodeRecordMember::SectionDepthOf(int OfsId) const {
    TBuzaiInfoRec info{};
    // The record is zeroed first, so a lookup that fills nothing in gives a depth of 0 instead of
    // a random value.
    GetMemberInfo(fWriter.Building(), OfsId, info);
    return info.H;
}

// Negative ids on both sides mean that no member is linked at this face, and the mark is then a
// plain zero. Otherwise it is the section depth of the joint's partner, with a plus if that
// partner is this member itself and a minus if it is another one.
std::string TCodeRecordMember::DepthMark(const TMidJointRec& Item, int Face, const TKanaRec& J) const {
    if (Item.BelowId.get(static_cast<size_t>(Face)) < 0 && Item.AboveId.get(static_cast<size_t>(Face)) < 0)
        return "+000";
    const Integer member = J.Partner;
    return (member == fKako.MemberId ? "+" : "-") + N3(SectionDepthOf(member));
}

// The caller passes both the raw level and the level less the linked member's depth. This form
// prints the first and ignores the second, and an override may choose the other.
std::string TCodeRecordMember::DovetailSideLevel(double Level, double) const { return SignedLevel(Level); }

// --- member ends ----------------------------------------------------------

std::string TCodeRecordMember::EndHardwareRecord(int, const TKanaRec& J, const std::string&, std::string& Label) {
    const TMachineIni& ini = Ini();
    // Fields 3 to 8 are zeroed here because this generic record has no sizes to report. Position
    // and face, in fields 1 and 2, were set by the caller and stay.
    for (int i = 3; i <= 8; ++i) fParam.Fields[static_cast<size_t>(i)] = "0000";
    const double code = J.Values[0];
    if (fVertical) {
        const double e0 = J.Real145, e1 = J.Real153;
        // These tests are exact, and zero falls on the east side here and on the south side in the
        // next field.
        fParam.Fields[9] = (e0 < 0 ? ini.MarkWest : ini.MarkEast) + T3(std::fabs(e0));
        fParam.Fields[10] = (e1 > 0 ? ini.MarkNorth : ini.MarkSouth) + T3(std::fabs(e1));
        Label = MetalName(gMastColmMetal.get(), code);
    } else {
        Label = MetalName(gMastBeamMetal.get(), code);
    }
    return "ZZ";
}

// Fills one record for the joint at the start or foot (End 0) or at the other end. The joint code
// selects the record key and the meaning of the numbered fields. The key, label and face text then
// go to LookupMachiningCode, and the record is emitted only if that succeeds.
void TCodeRecordMember::BuildEndJointRecord(int End) {
    const TMachineIni& ini = Ini();
    const TKanaRec J = End == 0 ? fKako.StartJoint : fKako.EndJoint;
    TBuzaiInfoRec partner{};
    GetMemberInfo(fWriter.Building(), J.Partner, partner);
    const double W = partner.W, D = partner.H;
    InitNcParam(0, "", "");
    std::string face = fVertical ? (End == 0 ? ini.MarkColmFoot : ini.MarkColmHead) : (End == 0 ? ini.MarkStart : ini.MarkEnd);
    const int ySign = Signed(fVertical ? ini.ColmY : ini.BeamY), zSign = Signed(fVertical ? ini.ColmZ : ini.BeamZ);
    fParam.Position = End == 0 ? 0 : fKako.Length;
    fParam.Fields[1] = FormatNumberField(6, 1, '0', fParam.Position);
    fParam.Fields[2] = face;
    // P(1) is Fields[3], because fields 1 and 2 hold the position and the face. The same shift by
    // two applies to every P helper in this code.
    auto P = [this](int N) -> std::string& { return fParam.Fields[static_cast<size_t>(N + 2)]; };
    const auto sign = [zSign](double X) { return LessEps(zSign * X, 0, cEps) ? "-" : "+"; };
    const auto v = [&J](int K) { return J.Values[K]; };
    // Gives the joint's three separate offsets an index like that of Values. An index other than 0
    // or 1 reads Real161.
    const auto e = [&J](int K) { return K == 0 ? J.Real145 : K == 1 ? J.Real153 : J.Real161; };
    const double halfW = DivTol(W, 2, 1e-11);
    const int code = J.Code;
    std::string key, label;
    switch (code) {
        case 2:
            // The exact zero decides between the centred form and the form shifted to one side, so
            // even a very small side offset gives 1B.
            if (e(0) == 0) {
                key = "1A";
                P(1) = N4(W), P(2) = N4(v(1)), P(3) = N4(v(0)), P(4) = sign(e(2)) + N3(std::fabs(e(2)));
                // The partner's depth is added when it differs from the joint's own value by more
                // than the tolerance. Otherwise P(6) keeps what InitNcParam put there.
                if (!EqualEps(D, v(1), cEps)) P(6) = N4(D);
            } else {
                key = "1B";
                // The side depends on the run of the member as well as on the offset. An offset of
                // 50 means near when AlongY is 1, and far when it is not.
                const double t = fKako.AlongY == 1 ? 1 : -1;
                const std::string L = e(0) * t < 0 ? ini.MarkFar : ini.MarkNear;
                P(1) = N4(W), P(2) = N4(D), P(3) = "000" + L, P(4) = N4(v(0)),
                P(5) = sign(e(2)) + N3(std::fabs(e(2)));
                // The side letter is put in front for the lookup alone. Fields[2] was filled
                // earlier and keeps the bare end mark.
                face = L + face;
            }
            break;
        case 33: key = "1C", P(1) = N4(W), P(2) = N4(D); break;
        case 3: {
            key = "1D";
            const double d = fKako.StartTop - partner.ZTopS;
            // Half the partner's width is taken off the joint's value: with W 1200 and v(0) 900
            // the field gets 300.
            P(1) = N4(W), P(2) = N4(D), P(3) = (d >= 0 ? "+" : "-") + N3(std::fabs(d)), P(5) = T4(v(0) - halfW);
            break;
        }
        case 4:
            key = "1E";
            P(1) = N4(W), P(2) = N4(v(2)), P(3) = N4(v(1)), P(4) = N4(std::fabs(e(2))), P(5) = T4(v(0) - halfW);
            if (!EqualEps(D, v(2), cEps)) P(6) = N4(D);
            break;
        case 19:
        case 48:
        case 50:
            key = "1F";
            P(1) = N4(W), P(2) = N4(D), P(3) = N4(v(2)), P(4) = N4(v(0)), P(5) = N4(v(1));
            // The field that takes the housing allowance is not fixed here, so
            // HousingAllowanceField must not name one of P(1) to P(5), which were filled just
            // before.
            fParam.Fields[static_cast<size_t>(HousingAllowanceField())] = T4(e(0));
            break;
        case 49: key = "1G", P(1) = N4(v(0)), P(2) = N4(v(1)), P(8) = T4(e(0)); break;
        case 5: case 6: case 7: case 8: case 34: case 35: case 36: case 37: {
            // Eight codes share one layout and differ in the key alone. The mapping does not
            // follow the code order: 36 and 37 give 0C and 0D, while 7 and 8 give 0E and 0F.
            key = code == 5 ? "0A" : code == 6 ? "0B" : code == 7 ? "0E" : code == 8 ? "0F"
                : code == 34 ? "0G" : code == 35 ? "0H" : code == 36 ? "0C" : "0D";
            const double u = fKako.Reversed ? -1 : 1;
            P(1) = N4(W), P(2) = N4(D);
            // Both a reversed member and a negative axis setting turn the side over, and together
            // they cancel out. With ySign 1 and Reversed set, an offset of 30 becomes -30 and is
            // marked near. A zero offset is also marked near.
            P(8) = (GreaterEps(u * ySign * e(1), 0, cEps) ? ini.MarkFar : ini.MarkNear) + T3(std::fabs(e(1)));
            break;
        }
        case 9: case 10: case 11: case 12: case 13: case 14: case 15: case 16: case 17: case 18:
            // Codes 14 to 18 repeat the variants of 9 to 13 five places higher, which is why the
            // tests below name them in pairs such as 10 and 15.
            key = code <= 13 ? "1H" : "1I";
            P(1) = N4(W);
            if (code == 10 || code == 12 || code == 15 || code == 17) P(2) = N4(v(1));
            if (code == 11 || code == 16) P(3) = N4(v(0));
            // Here the field takes what is left of the member's height: Height 2400 and v(1) 900
            // give 1500.
            if (code == 12 || code == 17) P(3) = N4(fKako.Height - v(1));
            P(4) = (code == 13 || code == 18) ? "0001" : "0000";
            break;
        case 20: case 21: case 22: case 23: case 24: case 25: case 26: {
            key = (code == 20 || code == 23) ? "6A" : code == 26 ? "6C" : "6B";
            static const char* const cDigit[] = {"2", "6", "5", "1", "3", "4", "7"};
            // For these codes field 2 carries a digit for the variant in place of the end mark, so
            // code 20 writes 2 and code 23 writes 1. The end mark still reaches the lookup through
            // face.
            fParam.Fields[2] = cDigit[code - 20];
            const std::string dir = (code == 20 || code == 21) ? ini.MarkSouth : code == 22 ? ini.MarkNorth
                                  : (code == 23 || code == 24) ? ini.MarkEast : code == 25 ? ini.MarkWest : "";
            face = dir + face;
            P(1) = N4(e(2));
            const std::string first = (LessEps(e(0), 0, cEps) ? ini.MarkWest : ini.MarkEast) + T3(std::fabs(e(0)));
            const std::string second = (LessEps(e(1), 0, cEps) ? ini.MarkSouth : ini.MarkNorth) + T3(std::fabs(e(1)));
            // One offset is printed, the one across the direction of the joint: east or west for
            // codes 20 to 22, north or south for 23 to 25. Code 26 has no direction of its own, so
            // an odd number of quarter turns of the partner selects the first and an even number
            // the second.
            if (code <= 22) P(8) = first;
            else if (code <= 25) P(8) = second;
            else P(8) = PostQuarterTurns(partner.Angle) % 2 == 1 ? first : second;
            break;
        }
        // Hardware is left to a virtual method, which fills the remaining fields itself, returns
        // the key and may set the label.
        case 1: key = EndHardwareRecord(End, J, face, label); break;
        case 46:
            key = "02";
            P(1) = N4(W), P(2) = N4(v(1)), P(3) = N4(v(0)), P(4) = sign(e(2)) + N3(std::fabs(e(2)));
            if (!EqualEps(D, v(1), cEps)) P(6) = N4(D);
            break;
        default: key = ExtraEndJointRecord(End, J, W, D); break;
    }
    // Has to run before the record is emitted, as it may write into fParam. The keys listed leave
    // field 9 unused, which is where the kind 8 form puts its mark.
    if (key == "1A" || key == "1B" || key == "1C" || key == "1D" || key == "1E" || key == "02") MarkExposedFinish();
    if (LookupMachiningCode(key, label, face)) EmitNcParam(true);
}

// Works in two passes. The first writes a 4P record for each bolt slot in use and collects the
// levels in a and b. The second writes a 1U record at the member's end for the collected levels,
// the lower one first.
void TCodeRecordMember::BuildEndPartnerRecords(int End) {
    const TMachineIni& ini = Ini();
    const TShikuEndRec ends = End == 0 ? fKako.StartShikuEnd : fKako.EndShikuEnd;
    const auto& pos = End == 0 ? fKako.StartPartnerDepth : fKako.EndPartnerDepth;
    double a = 0, b = 0;
    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<size_t>(i);
        const int code = ends.BoltKind.get(k);
        // A slot counts when it is in use and its bolt kind is one of these four. Skipped slots
        // add no level to the second pass either.
        if (!ends.InUse.get(k) || !(code == 1 || code == 2 || code == 4 || code == 102)) continue;
        const double level = ends.Height.get(k);
        // Slot 0 is measured from the top and slot 1 from the bottom, so with Height 2400 a level
        // of 1800 in slot 1 gives 600.
        const double d = i == 0 ? level : fKako.Height - level;
        const std::string face = i == 0 ? ini.MarkTop : ini.MarkBottom;
        // The first level found goes to a and the next to b. Whether a still counts as empty is
        // decided by a virtual test on its value, not by the slot number.
        if (PartnerLevelUnset(a)) a = level;
        else b = level;
        InitNcParam(0, "", "");
        // The partner depths are indexed from 1, hence i + 1. At the far end they are counted back
        // from Length2, while the 1U records below stand at Length.
        fParam.Position = End == 0 ? pos[i + 1] : fKako.Length2 - pos[i + 1];
        fParam.Fields[1] = FormatNumberField(6, 1, '0', fParam.Position);
        fParam.Fields[2] = face;
        // Without environment settings both bolt values fall back to 5700. Both are written for
        // either slot.
        const double boltA = fSet.EnvIni ? fSet.EnvIni->GetJointBolt(0) : 5700;
        const double boltB = fSet.EnvIni ? fSet.EnvIni->GetJointBolt(1) : 5700;
        fParam.Fields[3] = N4(boltA), fParam.Fields[4] = N4(boltB), fParam.Fields[5] = N4(d);
        if (LookupMachiningCode("4P", "", face)) EmitNcParam(false);
    }
    if (!(GreaterEps(a, 0, cEps) || GreaterEps(b, 0, cEps))) return;
    // Levels of 1800 and 600 are exchanged so that 600 is written first. If b is not above zero
    // nothing is exchanged, since a is then the one level to write.
    if (GreaterEps(a, b, cEps) && GreaterEps(b, 0, cEps)) std::swap(a, b);
    const double at = End == 0 ? 0 : fKako.Length;
    const auto heightRecord = [&](double H) {
        InitNcParam(0, "", "");
        fParam.Position = at;
        fParam.Fields[1] = FormatNumberField(6, 1, '0', at);
        fParam.Fields[2] = at == 0 ? ini.MarkStart : ini.MarkEnd;
        fParam.Fields[3] = N4(H);
        const std::string face = fParam.Fields[2];
        if (LookupMachiningCode("1U", "", face)) EmitNcParam(true);
    };
    heightRecord(a);
    if (GreaterEps(b, 0, cEps)) heightRecord(b);
}

// --- records along the member -----------------------------------------------

void TCodeRecordMember::BuildMemberCodeRecords() {
    // Joint items and holes are stored one-based. The brace, seat and strip lists used further on
    // start at 0.
    for (int i = 1; i <= fKako.MidJointCount; ++i) {
        const TMidJointRec item = fKako.MidJoints[i];
        for (int a = 0; a < 4; ++a) BuildJointItemFace(item, a);
    }
    for (int i = 1; i <= fKako.HoleCount; ++i) {
        THoleRec hole = fKako.Holes[i];
        BuildHoleRecord(hole);
        // BuildHoleRecord may change the hole through PrepareHole, and the change is stored back.
        // Run this once per member: with the kind 8 form a second run would mirror the holes of a
        // sloped beam back again.
        fKako.Holes[i] = hole;
    }
    BuildBraceNotchRecords();
    if (fVertical) BuildColumnNotchRecords();
    else BuildSeatRecords();
}

// Writes one record for each of the four faces that has a column top, with the position at the top
// of the column. The common fields are filled first, and ColumnTopRecord then picks the key.
void TCodeRecordMember::BuildColumnTopRecords() {
    auto P = [this](int N) -> std::string& { return fParam.Fields[static_cast<size_t>(N + 2)]; };
    for (int f = 0; f < 4; ++f) {
        const nc_fields::TColumnTop t = nc_fields::ColumnTop(fKako, f);
        if (!t.On) continue;
        InitNcParam(0, "", "");
        fParam.Position = fKako.Length2;
        fParam.Fields[1] = FormatNumberField(6, 1, '0', fParam.Position);
        fParam.Fields[2] = FaceLetter(f);
        P(1) = N4(t.Width), P(2) = N4(t.Depth), P(3) = N4(t.Value);
        P(4) = (LessEps(t.Over, 0, cEps) ? "-" : "+") + N3(std::fabs(t.Over));
        P(5) = N4(t.Seat);
        // Must come after the fields above, because an implementation may overwrite them. The kind
        // 8 form replaces the Seat value in P(5) when the member on top has a housing joint.
        const std::string key = ColumnTopRecord(f, t);
        if (LookupMachiningCode(key, "", FaceLetter(f))) EmitNcParam(false);
    }
}

void TCodeRecordMember::BuildColumnNotchRecords() {
    BuildColumnTopRecords();
    // Faces is a bit set with bit F for face F, so a value of 10 means faces 1 and 3.
    const auto has = [](Integer Faces, int F) { return (Faces & (1 << F)) != 0; };
    for (int i = 1; i <= fKako.ColmNukiCount; ++i) {
        const TNukiPassRec n = fKako.ColmNuki[i];
        const Integer F = n.Faces;
        int m;
        // A pass through two opposite faces is recorded once, from the lower-numbered face of the
        // pair. Otherwise the lowest face present is taken, so 12 (faces 2 and 3) gives face 2.
        if ((has(F, 0) && has(F, 2)) || (has(F, 1) && has(F, 3))) m = has(F, 0) ? 0 : 1;
        else m = has(F, 0) ? 0 : has(F, 1) ? 1 : has(F, 2) ? 2 : 3;
        const double cross = n.FaceOffset;
        // FaceOffset is not turned with the face as the offset given to CrossOffset is. A positive
        // value points to face 1 (east) from both face 0 and face 2, and to face 2 (north) from
        // both 1 and 3, so the sign is flipped for the two higher faces.
        const double v = (m == 2 || m == 3) ? -cross : cross;
        int d = LessEps(v, 0, cEps) ? m - 1 : m + 1;
        // Wraps round the four faces: from face 0 a step down gives -1 and so face 3, and from
        // face 3 a step up gives 4 and so face 0. Adding 4 first keeps the remainder from being
        // negative.
        d = (d + 4) % 4;
        InitNcParam(0, "", "");
        // Moves from the height given to the lower edge of the pass: Height 3000 and Depth 120
        // give 2940.
        fParam.Position = n.Height - DivTol(n.Depth, 2, 1e-11);
        fParam.Fields[1] = FormatNumberField(6, 1, '0', fParam.Position);
        fParam.Fields[2] = FaceLetter(m);
        fParam.Fields[3] = N4(n.Depth);
        fParam.Fields[4] = N4(n.Width);
        fParam.Fields[5] = FaceLetter(d) + T3(std::fabs(cross));
        fParam.Fields[10] = T4(n.EndDist);
        // The lookup distinguishes just two directions here: face 1 stands for east and west, face
        // 0 for south and north.
        if (LookupMachiningCode("7L", "", FaceLetter(has(F, 1) || has(F, 3) ? 1 : 0))) EmitNcParam(false);
    }
    for (int i = 0; i < fKako.DouBList.Count(); ++i) {
        const TColmDouB& c = *fKako.DouBList.GetItem(i);
        const Integer F = c.Faces;
        // Entries that cover two opposite faces get no 7M record.
        if ((has(F, 0) && has(F, 2)) || (has(F, 1) && has(F, 3))) continue;
        InitNcParam(0, "", "");
        fParam.Position = c.Level;
        fParam.Fields[1] = FormatNumberField(6, 1, '0', fParam.Position);
        // The direction is written as a plain number without padding, unlike the other fields.
        fParam.Fields[2] = std::to_string(c.Direction);
        fParam.Fields[3] = N4(c.StripWidth);
        fParam.Fields[4] = N4(c.EndDist);
        fParam.Fields[5] = N4(c.StripDepth);
        if (LookupMachiningCode("7M", "", FaceLetter(has(F, 1) || has(F, 3) ? 1 : 0))) EmitNcParam(false);
    }
}

std::string TCodeRecordMember::JointHardwareRecord(const TMidJointRec&, int, const TKanaRec&, std::string& Label,
                                                   std::string&) {
    // Clears fields 3 to 10 for the generic hardware record. The label comes from MarkText2, so
    // the caller must have set up the record with InitNcParam beforehand.
    for (int i = 3; i <= 10; ++i) fParam.Fields[static_cast<size_t>(i)] = "0000";
    Label = fParam.MarkText2;
    return "ZZ";
}

// Writes the record for one face of a joint item, where another member meets this one along its
// length. The joint code chooses the key, the fields and in some cases another position. A code
// that sets no key reaches the lookup with an empty one.
void TCodeRecordMember::BuildJointItemFace(const TMidJointRec& Item, int a) {
    const auto f = static_cast<size_t>(a);
    if (!Item.FaceUsed.get(f)) return;
    const TKanaRec J = Item.FaceJoint.get(f);
    // The joining member's end is hardware: its holes stand for it.
    if (FaceOffSkips() && J.Code == 1) return;
    const int code = J.Code;
    std::string name;
    if (code == 1) {
        // On the top and bottom faces of a beam the hardware belongs to a column, so its name is
        // in the column master. Side faces and post faces use the beam master.
        const bool colm = !fVertical && (a == 2 || a == 3);
        name = MetalName(colm ? gMastColmMetal.get() : gMastBeamMetal.get(), J.Values[0]);
    } else if (code > 0 && code < cJointCodeCount) {
        // The bounds test above keeps the code inside the name table. An unknown code leaves the
        // name empty.
        name = JointCodeNames[static_cast<size_t>(code)];
    }
    InitNcParam(a >= 2 ? 6 : 5, Item.GridName.XName.str() + Item.GridName.YName.str(), name);
    std::string face = FaceLetter(a), label, key;
    const TMachineIni& ini = Ini();
    const double sizeA = Item.PartnerWidth.get(f), sizeB = Item.PartnerDepth.get(f), level = Item.PartnerLevel.get(f);
    const double shift = Item.PartnerOffset.get(f);
    const Integer link = Item.AboveId.get(f);
    const auto v = [&J](int K) { return J.Values[K]; };
    const auto e = [&J](int K) { return K == 0 ? J.Real145 : K == 1 ? J.Real153 : J.Real161; };
    auto P = [this](int N) -> std::string& { return fParam.Fields[static_cast<size_t>(N + 2)]; };
    fParam.Position = Item.Pos;
    fParam.Fields[2] = face;
    // When a member is linked above, its section depth is taken off the level: a level of 3000 and
    // a depth of 1800 give 1200. Some cases below use this value and others the raw level.
    const double d = link < 0 ? level : level - SectionDepthOf(link);
    // The highest code handled depends on the class. Codes above it skip the switch, including the
    // ExtraJointFamily call in its default case.
    if (code <= LastJointCode()) {
        switch (code) {
            case 2: {
                double s = e(0);
                if (J.Byte1 != 0) s = -s;
                // The side offset is turned over once for Byte1 and once for face 0, so both
                // together cancel out: 40 stays 40 and points to the start.
                if (a == 0) s = -s;
                if (s == 0) {
                    key = "2A";
                    P(1) = N4(sizeA), P(2) = N4(sizeB), P(3) = SignedLevel(d), P(4) = N4(v(0));
                    P(5) = DepthMark(Item, a, J);
                } else {
                    key = "2B";
                    P(1) = N4(sizeA), P(2) = N4(sizeB);
                    P(3) = "000" + (LessEps(s, 0, cEps) ? ini.MarkEnd : ini.MarkStart);
                    // The two forms of DovetailSideLevel differ in which of these two values they
                    // print.
                    P(4) = DovetailSideLevel(level, d), P(5) = N4(v(0));
                    face = (s >= 0 ? ini.MarkStart : ini.MarkEnd) + face;
                }
                break;
            }
            case 33:
                // On a post this joint sets no key.
                if (!fVertical) key = "2C", P(1) = N4(sizeA), P(2) = N4(sizeB);
                break;
            case 3: key = "2D", P(1) = N4(sizeA), P(2) = N4(sizeB), P(3) = SignedLevel(level); break;
            case 4:
                key = "2E";
                P(1) = N4(sizeA), P(2) = N4(sizeB), P(3) = N4(std::fabs(e(2))), P(4) = N4(v(1));
                P(5) = DepthMark(Item, a, J);
                break;
            case 9: case 10: case 11: case 12: case 13: case 14: case 15: case 16: case 17: case 18:
                // These codes describe a machining on posts. On a beam the key stays empty.
                if (!fVertical) break;
                key = code <= 13 ? "7A" : "7B";
                // On a post the partner's level is the place along the member, so it replaces
                // Item.Pos. Field 1 is formatted after the switch for this reason.
                fParam.Position = level;
                P(1) = N4(sizeA), P(2) = N4(sizeB);
                if (code == 10 || code == 12 || code == 15 || code == 17) P(3) = N4(v(1));
                if (code == 11 || code == 16) P(4) = N4(v(0));
                // This variant takes the rest of the partner's depth: sizeB 2400 and v(0) 900 give
                // 1500.
                if (code == 12 || code == 17) P(4) = N4(sizeB - v(0));
                if (code == 13 || code == 18) P(5) = "0001";
                if (code <= 13) P(6) = N4(sizeB);
                // Whether a tiny negative offset counts as negative is left to the class here,
                // while the 7D record below uses the tolerant test.
                P(8) = CrossOffset(a, shift, ExactCrossLetterIn7AB());
                break;
            case 19: case 48: case 49: case 50:
                if (fVertical) {
                    key = "7D";
                    const double top = fKako.Length2;
                    const bool above = GreaterEps(level, top, cEps);
                    // A partner that rises above the post is recorded at the post's top, and the
                    // excess goes to P(4). With top 30000 and level 30100 the position is 30000
                    // and the excess 100.
                    fParam.Position = above ? top : level;
                    P(1) = N4(sizeA), P(2) = N4(sizeB), P(3) = N4(v(2));
                    P(4) = above ? SignedLevel(level - top) : "+000";
                    P(5) = N4(v(0)), P(6) = N4(v(1));
                    // R marks a partner above the top. L marks one whose depth is greater than its
                    // level, so that it reaches below the foot. M is the case between.
                    P(7) = above ? "000R" : LessEps(sizeB - level, 0, cEps) ? "000L" : "000M";
                    P(8) = CrossOffset(a, shift, false);
                    // Called last because an override may replace the position, P(4) and P(7),
                    // which were just filled.
                    AdjustColumnHousing(level, sizeB, top, J);
                } else if (code != 49 &&
                           !(HousingSleeperTest() && IsSleeperEndJoint(fWriter.Building(), J.JointNo))) {
                    key = "2F";
                    // The side selector is stored as a floating-point value, so it is rounded
                    // before comparison. 1 and 2 take the first two letters and other values the
                    // third.
                    const int r = static_cast<int>(std::nearbyint(v(3)));
                    const auto letters = HousingSideLetters();
                    P(1) = N4(sizeA), P(2) = N4(sizeB), P(3) = letters[r == 1 ? 0 : r == 2 ? 1 : 2];
                    P(4) = SignedLevel(level), P(5) = N4(v(2)), P(6) = N4(v(0)), P(7) = N4(v(1));
                    // The joint's own allowance is added to one that the class may read from a
                    // dimension table.
                    P(8) = T4(e(0) + HousingTableAllowance(sizeA, sizeB));
                    // Tells where the housing lies in the height. Level 300 with v(0) 200 leaves
                    // 100 and gives D. Level -300 with sizeB 3000 and v(1) 300 leaves 3000, which
                    // reaches a Height of 2400 and gives U. D is tested first, and M is the rest.
                    const std::string at = GreaterEps(level - v(0), 0, cEps) ? "D"
                                         : GreaterEqEps((sizeB - level) - v(1), fKako.Height, cEps) ? "U" : "M";
                    face = at + face;
                } else {
                    // Used on beams for code 49, and for the other housing codes when the class
                    // asks for the sleeper test and the joint is a sleeper's end joint.
                    key = "2G";
                    P(1) = N4(sizeA), P(2) = N4(sizeB), P(3) = SignedLevel(level), P(4) = N4(v(0));
                    P(5) = N4(v(1)), P(8) = T4(e(0));
                }
                break;
            case 20: case 23: key = "4A", P(1) = N4(e(2)); break;
            case 21: case 22: case 24: case 25: {
                key = "4B";
                // Codes 22 and 24 point to the end of the member, 21 and 25 to the start. The
                // letter goes both into P(2) and in front of the lookup face.
                const std::string L = (code == 22 || code == 24) ? ini.MarkEnd : ini.MarkStart;
                P(1) = N4(e(2)), P(2) = "000" + L;
                face = L + face;
                break;
            }
            case 26: key = "4C", P(1) = N4(e(2)); break;
            case 27:
                key = "4F", P(1) = N4(sizeA), P(2) = N4(e(2));
                // The grid address was handed to InitNcParam, so it is removed again unless the
                // class wants it printed for studs.
                if (!StudPrintsAddress()) fParam.MarkText.clear();
                break;
            case 28:
                key = "4G";
                P(1) = N4(sizeA), P(2) = N4(e(2));
                P(3) = "000" + (J.Byte1 == 1 ? ini.MarkFar : ini.MarkNear);
                // Two independent choices of side: P(3) follows Byte1, while the lookup face
                // follows the second offset, where exactly 2 means far.
                face = (e(1) == 2 ? ini.MarkFar : ini.MarkNear) + face;
                if (!StudPrintsAddress()) fParam.MarkText.clear();
                break;
            case 1: key = JointHardwareRecord(Item, a, J, label, face); break;
            case 46:
                key = "23";
                P(1) = N4(sizeA), P(2) = N4(sizeB), P(3) = SignedLevel(d), P(4) = N4(v(0));
                P(5) = DepthMark(Item, a, J);
                break;
            default: key = ExtraJointFamily(Item, a, J, face); break;
        }
    }
    // Formatted after the switch, since several cases and the virtual methods change the position.
    fParam.Fields[1] = FormatNumberField(6, 1, '0', fParam.Position);
    if (key == "2A" || key == "2B" || key == "2C" || key == "2D" || key == "2E" || key == "23") MarkExposedFinish();
    if (LookupMachiningCode(key, label, face)) EmitNcParam(false);
}

// Turns a hole's face into the opposite one. On a post 0 goes with 2 and 1 with 3, on a beam 0
// goes with 1 and 2 with 3.
int TCodeRecordMember::PlainHoleFace(int Face) const {
    return fVertical ? (Face + 2) % 4 : (Face % 2 == 0 ? Face + 1 : Face - 1);
}

// Handles hole classes 0 and 2 as plain holes and class 4 as a separate group. Other classes
// return without a record, though PrepareHole has already run on them.
void TCodeRecordMember::BuildHoleRecord(THoleRec& H) {
    // Must run before the values are read below, because it may change the hole's position.
    PrepareHole(H);
    const int type = H.HoleClass;
    const int face = H.Face;
    const double pos = H.X, cross = H.Y, depth = H.Counterbore, back = H.Z, len = H.Z2;
    auto P = [this](int N) -> std::string& { return fParam.Fields[static_cast<size_t>(N + 2)]; };
    std::string key, faceText;
    InitNcParam(0, "", "");
    if (type == 0 || type == 2) {
        faceText = FaceLetter(PlainHoleFace(face));
        fParam.Fields[2] = faceText;
        const bool deep = GreaterEps(depth, 0, cEps);
        if (fVertical) {
            key = "7F";
            fParam.Position = pos - back;
            if (deep) P(1) = "0001", P(7) = N4(depth);
            // The offset letter is worked out from the hole's own face, not from the opposite face
            // written to field 2.
            P(8) = CrossOffset(face, cross, false);
        } else if (face == 0 || face == 1) {
            key = "3C";
            fParam.Position = pos;
            const TMachineIni& ini = Ini();
            // The offset along the beam is marked with the start or end letter. Within the
            // tolerance of zero it is written as the start letter with 000.
            P(1) = EqualEps(cross, 0, cEps) ? ini.MarkStart + "000"
                                            : (LessEps(cross, 0, cEps) ? ini.MarkStart : ini.MarkEnd) + N3(std::fabs(cross));
            P(2) = N4(back), P(3) = N4(len);
            if (deep) P(4) = "0001", P(7) = N4(depth);
            const double top = fKako.Length2;
            if (ShiftsOutsideHoles() && !EqualEps(cross, 0, cEps) &&
                (LessEps(fParam.Position, 0, cEps) || LessEps(top, fParam.Position, cEps))) {
                // A hole placed beyond either end is moved by its offset, and the offset is then
                // written as zero so that it is not counted twice. A position of -50 with an
                // offset of 80 becomes 30.
                fParam.Position += cross;
                P(1) = ini.MarkStart + "000";
            }
        } else {
            key = "4Q";
            fParam.Position = pos;
            if (deep) P(1) = "0001", P(7) = N4(depth);
            P(6) = "000C";
            // An override may write the angle into P(4), which this record otherwise leaves alone.
            SlantedHoleAngle(H);
        }
        // The Z for a counterbored hole goes to the lookup alone, as field 2 already holds the
        // bare face.
        if (deep) faceText = "Z" + faceText;
    } else if (type == 4) {
        faceText = FaceLetter(face);
        fParam.Fields[2] = faceText;
        // HoleKind 4 gives its size as two values. The other kinds on a beam are written by
        // diameter, which is twice the radius.
        const bool sized = H.HoleKind == 4;
        const double sizeA = H.Value1, sizeB = H.Value2;
        if (fVertical) {
            key = sized ? "72" : "7V";
            fParam.Position = pos - back;
            if (sized) P(1) = N4(sizeA), P(2) = N4(sizeB), P(4) = N4(depth);
            P(8) = CrossOffset(face, cross, false);
        } else if (!sized) {
            key = "41";
            fParam.Position = pos;
            P(1) = N4(depth), P(2) = N4(2 * H.Radius);
            P(8) = (LessEps(cross, 0, cEps) ? FaceLetter(1) : FaceLetter(0)) + T3(std::fabs(cross));
        } else {
            key = "22";
            fParam.Position = pos;
            P(1) = N4(sizeA), P(2) = N4(sizeB), P(3) = N4(back), P(4) = N4(depth);
        }
    } else {
        return;
    }
    fParam.Fields[1] = FormatNumberField(6, 1, '0', fParam.Position);
    if (LookupMachiningCode(key, "", faceText)) EmitNcParam(false);
}

// Looks at both ends of each brace, with -1 standing for face 0 and 1 for face 1, and writes a 3B
// record for an end that is cut into this beam.
void TCodeRecordMember::BuildBraceNotchRecords() {
    for (int i = 0; i < fKako.HiuchiList.Count(); ++i) {
        const TBeamHiuchi& brace = *fKako.HiuchiList.GetItem(i);
        for (int e : {-1, 1}) {
            TKanaRec j{};
            brace.GetEndKana(e, j);
            const int code = j.Code;
            // An end counts when its flag is set, its integer value is zero and its joint code is
            // 19 or 50.
            if (brace.GetEndFlag(e) == 0 || brace.GetEndInt(e) != 0 || !(code == 19 || code == 50)) continue;
            const std::string face = FaceLetter(e == 1 ? 1 : 0);
            InitNcParam(e == 1 ? 6 : 5, "", "火打彫");
            fParam.Position = brace.Pos;
            fParam.Fields[1] = FormatNumberField(6, 1, '0', fParam.Position);
            fParam.Fields[2] = face;
            // Root two gives the length that a width covers when it is crossed at 45 degrees: 900
            // becomes about 1272.8 before the conversion to a whole number.
            fParam.Fields[3] = N4(NcInt32(std::sqrt(2.0L) * brace.GetEndReal1(e)));
            fParam.Fields[4] = N4(brace.GetEndReal2(e));
            // Half the end's second value is taken off the size of its third: 1000 and 900 give
            // 550. The sign of the third value is dropped.
            fParam.Fields[5] = N4(std::fabs(brace.GetEndReal3(e)) - DivTol(brace.GetEndReal2(e), 2, 1e-11));
            fParam.Fields[6] = T4(brace.NotchDepth);
            MarkExposedFinish();
            if (LookupMachiningCode("3B", "", face)) EmitNcParam(false);
        }
    }
}

// Writes the seats of both side lists as records on the top face, then the crossing notches on the
// top or bottom face.
void TCodeRecordMember::BuildSeatRecords() {
    for (int s = 0; s < 2; ++s) {
        const auto& list = fKako.TaruList[static_cast<size_t>(s)];
        for (int i = 0; i < list.Count(); ++i) {
            const TBeamTaru& t = *list.GetItem(i);
            InitNcParam(0, "", "");
            double width = t.SeatLength;
            fParam.Position = t.Centre;
            // A seat centred before the start is cut to the part that lies on the beam. Length
            // 1000 and centre -200 leave 500 - 200 = 300, centred at 150.
            if (LessEps(t.Centre, 0, cEps)) {
                const double h = DivTol(width, 2, 1e-11) + t.Centre;
                width = h;
                fParam.Position = DivTol(h, 2, 1e-11);
            }
            fParam.Fields[1] = FormatNumberField(6, 1, '0', fParam.Position);
            fParam.Fields[2] = FaceLetter(2);
            fParam.Fields[3] = N4(width);
            // The index of the list is also the face number, so list 0 is written with the near
            // letter and list 1 with the far letter.
            fParam.Fields[4] = "000" + FaceLetter(s);
            fParam.Fields[5] = N4(t.Rise * 10);
            fParam.Fields[6] = N4(t.Drop);
            if (LookupMachiningCode("4H", "", FaceLetter(2))) EmitNcParam(false);
        }
    }
    const double lap = fSet.EnvIni ? fSet.EnvIni->WatariNotchDepth : 1500;
    for (int i = 0; i < fKako.SokuList.Count(); ++i) {
        const TBeamSoku& t = *fKako.SokuList.GetItem(i);
        // Types above 1 get no record here. Type 0 is cut in the top face and type 1 in the bottom
        // face.
        if (t.NotchType > 1) continue;
        InitNcParam(0, "", "");
        fParam.Position = t.Pos;
        fParam.Fields[1] = FormatNumberField(6, 1, '0', fParam.Position);
        const std::string face = FaceLetter(t.NotchType == 0 ? 2 : 3);
        fParam.Fields[2] = face;
        std::string key;
        if (t.NotchType == 0) {
            key = "5Q";
            fParam.Fields[3] = N4(t.PartnerWidth), fParam.Fields[4] = N4(lap), fParam.Fields[5] = N4(t.NotchDepth);
            MarkExposedFinish();
        } else {
            key = "5P";
            // The lap is taken off both sides of the partner's width: 10500 less twice 1500 gives
            // 7500. The top notch keeps the full width and writes the lap as a field of its own.
            fParam.Fields[3] = N4(t.PartnerWidth - 2 * lap), fParam.Fields[4] = N4(t.NotchDepth);
        }
        if (LookupMachiningCode(key, "", face)) EmitNcParam(false);
    }
}

// --- the metal-maker form ---------------------------------------------------

std::string TMetalMakerMember::MetalMakerMark(int Mode) {
    // The maker type decides the second letter of the hardware keys. Mode 0 returns that letter,
    // and another mode returns the name. Other types return an empty text, which
    // JointHardwareRecord takes as a reason to give no key.
    const int type = TOU004Writer::MetalMakerType();
    if (type == 2) return Mode == 0 ? "C" : "HSﾒﾀﾙ";
    if (type == 4) return Mode == 0 ? "B" : "ｸﾚﾃｯｸ";
    return "";
}

// Looks the name up in a list whose rows hold the name, its abbreviation and the name to print.
// The first match wins, and a row without a third cell blanks the name. An unlisted name is kept
// with an empty abbreviation, which makes the callers drop their key.
void TMetalMakerMember::MapHardwareName(std::string& Name, std::string& Abbreviation) const {
    Abbreviation.clear();
    const std::string name = Trim(Name);
    const TStringList& list = Ini().KanaList;
    for (int i = 0; i < list.Count(); ++i) {
        TStringList f;
        f.SetCommaText(list[i]);
        if (f.Count() == 0 || Trim(f[0]) != name) continue;
        Abbreviation = f.Count() > 1 ? f[1] : "";
        Name = f.Count() > 2 ? f[2] : "";
        return;
    }
}

// Gives the height offset and two field texts for column hardware. Without a master record the
// offset is 0 and the hole text is "0000".
void TMetalMakerMember::ColumnHardwareFields(int End, const TKanaRec& J, double& Offset, std::string& P2,
                                             std::string& P3) const {
    Offset = 0;
    std::string holes;
    TMetalData m;
    if (gMastColmMetal && gMastColmMetal->CopyOfCode(m, J.Values[0])) {
        const bool letterC = MetalMakerMark(0) == "C";
        const int f3 = m.GetInt(ColumnHw::Type), f10 = m.GetKind(ColumnHw::Kind);
        // The head holes are used at the upper end, for types 1 and 3, when the joint's second
        // value is 1. Other cases use the foot holes, and the offset of the C form then has the
        // opposite sign.
        if (End == 1 && (f3 == 1 || f3 == 3) && J.Values[1] == 1) {
            // A negative count is raised to 0 first, because it would become a huge length once
            // converted to an unsigned size.
            holes = std::string(static_cast<size_t>(std::max(0, m.GetInt(ColumnHw::HeadHoles))), '1');
            if (letterC && (f10 == 5 || f10 == 6 || f10 == 7)) Offset = -2000;
        } else {
            holes = std::string(static_cast<size_t>(std::max(0, m.GetInt(ColumnHw::FootHoles))), '1');
            if (letterC && (f10 == 3 || f10 == 4)) Offset = 2000;
        }
    }
    P2 = J.Values[2] == 1 ? "0001" : "0000";
    // One digit per hole, padded with zeros and cut to four: two holes give "1100", and a fifth
    // hole would not show.
    P3 = (holes + "0000").substr(0, 4);
}

std::string TMetalMakerMember::EndHardwareRecord(int End, const TKanaRec& J, const std::string&, std::string& Label) {
    const TMachineIni& ini = Ini();
    const std::string letter = MetalMakerMark(0);
    const double code = J.Values[0];
    const bool joinedFrame = [this, &J] {
        const Integer c = GetMemberCategory(fWriter.Building(), J.Partner);
        return c == 0 || c == 7;
    }();
    std::string key, abbreviation;
    if (fVertical) {
        Label = MetalName(gMastColmMetal.get(), code);
        // The suffix is added before the name is looked up, so the rows for this maker must
        // contain it as part of the name.
        if (letter == "B") Label += J.Values[1] == 1 ? "$" : "?";
        key = "D" + letter;
        MapHardwareName(Label, abbreviation);
        double offset = 0;
        // Fills fields 4 and 5 directly through its reference arguments. The block below may then
        // replace field 5 for certain kinds.
        ColumnHardwareFields(End, J, offset, fParam.Fields[4], fParam.Fields[5]);
        if (key == "DB") {
            Integer n = -1;
            // If the master is missing or the code unknown, the kind is set to -1, which matches
            // neither replacement below.
            if (!gMastColmMetal || !gMastColmMetal->GetKindOfCode(ColumnHw::Kind, n, code)) n = -1;
            if (n == 4 || n == 7) fParam.Fields[5] = "0100";
            else if (n == 14) fParam.Fields[5] = "1100";
        }
        if (abbreviation.empty()) {
            key.clear();
        } else {
            // The joint's own offset changes sign at the head, but the maker's offset does not. At
            // End 1 an offset of -2000 and a Real161 of 300 give -2300.
            const double d = offset + J.Real161 * (End == 1 ? -1 : 1);
            fParam.Fields[3] = abbreviation + (LessEps(d, 0, cEps) ? "-" : "+") + N2(std::fabs(d));
        }
        fParam.Fields[6] = joinedFrame ? "0001" : "0000";
        const double e0 = J.Real145, e1 = J.Real153;
        fParam.Fields[9] = (e0 < 0 ? ini.MarkWest : ini.MarkEast) + T3(std::fabs(e0));
        fParam.Fields[10] = (e1 > 0 ? ini.MarkNorth : ini.MarkSouth) + T3(std::fabs(e1));
    } else {
        Label = MetalName(gMastBeamMetal.get(), code);
        key = "A" + letter;
        MapHardwareName(Label, abbreviation);
        if (abbreviation.empty()) key.clear();
        else fParam.Fields[3] = abbreviation + N3(fKako.Height);
        // 0 means that the partner is not of the two categories tested above. Otherwise the value
        // tells the direction of this beam, 2 when AlongY is 1 and 1 when it is not.
        const int v = joinedFrame ? (fKako.AlongY == 1 ? 2 : 1) : 0;
        fParam.Fields[4] = v == 0 ? "0000" : v == 1 ? "0001" : "0002";
        Integer n = 0;
        const double e =
            gMastBeamMetal && gMastBeamMetal->GetIntOfCode(BeamHw::ReferenceDepth, n, code) ? n - J.Real161 : 0;
        fParam.Fields[5] = (e < 0 ? "-" : "+") + N3(std::fabs(e));
    }
    return key;
}

// Zero within the tolerance counts as unset, so a first slot with level 0 leaves room for the
// second one.
bool TMetalMakerMember::PartnerLevelUnset(double A) const { return IsZeroEps(A); }

// Returns 0, 1 or 2. HardwareOffset lowers class 0, raises class 2 and leaves class 1 as it is, so
// 1 is the neutral answer for makers without a rule of their own.
int TMetalMakerMember::HardwareSizeClass(double Code) {
    Integer n = 0;
    // A code without a master record is of the middle class.
    if (!gMastBeamMetal || !gMastBeamMetal->GetKindOfCode(BeamHw::Kind, n, Code)) return 1;
    const int type = TOU004Writer::MetalMakerType();
    if (type == 4) {
        const int r = n - 10 * DivTol(n, 10, 1e-11);
        if (r == 1 || r == 7) return 0;
        if (n == 3 || n == 5 || n == 8) return 2;
        return 1;
    }
    if (type == 2) return (n == 12 || n == 17 || n == 22 || n == 27 || n == 32 || n == 37) ? 0 : 1;
    return 1;
}

// The distance from Real161 to the master's reference depth, corrected by size class. A reference
// of 3000 and a Real161 of 1000 give 2000, which becomes -500 for class 0 and 4500 for class 2.
// Without a master record the distance is 0, but the class is still applied.
double TMetalMakerMember::HardwareOffset(const TKanaRec& J) {
    Integer n = 0;
    const double code = J.Values[0];
    double d = gMastBeamMetal && gMastBeamMetal->GetIntOfCode(BeamHw::ReferenceDepth, n, code) ? n - J.Real161 : 0;
    const int c = HardwareSizeClass(code);
    if (c == 0) d -= 2500;
    else if (c == 2) d += 2500;
    return d;
}

// Writes one digit for each hole of the first face: 0 if the opposite face has the same hole, 1 if
// not. Three holes with a twin for the second give "1010". The text is padded or cut to four
// digits.
std::string TMetalMakerMember::HoleMatchMask(double L0, double L1, const TKanaRec& F0, const TKanaRec& F1) {
    const auto h0 = FaceHoles(F0, L0), h1 = FaceHoles(F1, L1);
    std::string digits;
    for (const auto& p : h0) {
        bool twin = false;
        for (const auto& q : h1)
            if (EqualEps(p.Y, q.Y, cEps) && EqualEps(p.X, -q.X, cEps)) twin = true;
        digits += twin ? "0" : "1";
    }
    return (digits + "0000").substr(0, 4);
}

// Returns "0000" when a hole of the column hardware lies at the same height as a hole on one of
// the two side faces, and "0001" when none does. Only heights are compared, not the positions
// across.
std::string TMetalMakerMember::ColumnHoleClearMark(const TKanaRec& J, const TKanaRec& F0, const TKanaRec& F1,
                                                   double L0, double L1, double Depth) {
    auto side = FaceHoles(F0, L0);
    const auto side1 = FaceHoles(F1, L1);
    side.insert(side.end(), side1.begin(), side1.end());
    TMetalData m;
    if (J.Code != 1 || !gMastColmMetal || !gMastColmMetal->CopyOfCode(m, J.Values[0]))
        return "0001";
    double y = 0;
    for (int j = 0; j < m.GetInt(ColumnHw::HeadHoles); ++j) {
        y = j == 0 ? m.GetPosB(j).Y + J.Real161 / 100 : y + m.GetPosB(j).Y;
        // With a depth given, the hole is counted from the opposite face, to match the side holes:
        // a depth of 24000 is 240 in master units, and a hole at 30 then lies at 210.
        const double own = Depth > 0 ? Depth / 100 - y : y;
        for (const auto& s : side)
            if (EqualEps(own, s.Y, cEps)) return "0000";
    }
    return "0001";
}

// The key is a family letter and the maker's letter. The family is E on a post, C on the top or
// bottom of a beam and B on its sides. An abbreviation is needed as well, and without one the key
// is cleared at the end.
std::string TMetalMakerMember::JointHardwareRecord(const TMidJointRec& Item, int a, const TKanaRec& J,
                                                   std::string& Label, std::string& FaceText) {
    const std::string letter = MetalMakerMark(0);
    if (letter.empty()) return {};
    const auto f = static_cast<size_t>(a);
    fParam.Fields[2] = FaceLetter(a);
    FaceText = FaceLetter(a);
    const std::string family = fVertical ? "E" : (a >= 2 ? "C" : "B");
    std::string key = family + letter;
    const double code = J.Values[0];
    Label = MetalName(family == "C" ? gMastColmMetal.get() : gMastBeamMetal.get(), code);
    std::string abbreviation;
    MapHardwareName(Label, abbreviation);
    auto P = [this](int N) -> std::string& { return fParam.Fields[static_cast<size_t>(N + 2)]; };
    const double sizeB = Item.PartnerDepth.get(f), level = Item.PartnerLevel.get(f);
    const double counterbore = fSet.EnvIni ? fSet.EnvIni->ZahoriDepth : 1500;
    if (family == "E") {
        // On a post the opposite face is two further on. On the side of a beam it is 1 - a.
        const int o = (a + 2) % 4;
        fParam.Position = level;
        if (!abbreviation.empty()) P(1) = abbreviation + N3(sizeB);
        P(2) = HoleMatchMask(level, Item.PartnerLevel.get(static_cast<size_t>(o)), J,
                             Item.FaceJoint.get(static_cast<size_t>(o)));
        // A hardware face is always one the joining member leaves out.
        P(3) = key == "EB" ? "M" + N3(SectionDepthOf(J.Partner)) : "0000";
        P(4) = N4(HardwareSizeClass(code) * 100);
        P(5) = PlainSigned(HardwareOffset(J));
        P(7) = N4(counterbore);
    } else if (family == "C") {
        fParam.Position = Item.Pos;
        // The offset changes sign on the top face. Zero within the tolerance gets the mark "0"
        // here instead of a plus.
        const double e = a == 2 ? -J.Real161 : J.Real161;
        const std::string s = LessEps(e, 0, cEps) ? "-" : GreaterEps(e, 0, cEps) ? "+" : "0";
        if (!abbreviation.empty()) P(1) = abbreviation + s + N2(std::fabs(e));
        // The column's holes are compared with those on the two side faces of the beam. The height
        // is passed for the bottom face alone, where they have to be counted from the other side.
        P(2) = ColumnHoleClearMark(J, Item.FaceJoint.get(0), Item.FaceJoint.get(1), Item.PartnerLevel.get(0),
                                   Item.PartnerLevel.get(1), a == 3 ? fKako.Height : 0);
    } else {
        const int o = 1 - a;
        fParam.Position = Item.Pos;
        if (!abbreviation.empty()) P(1) = abbreviation + N3(sizeB);
        P(2) = PlainSigned(level);
        P(3) = HoleMatchMask(level, Item.PartnerLevel.get(static_cast<size_t>(o)), J,
                             Item.FaceJoint.get(static_cast<size_t>(o)));
        P(4) = PlainSigned(HardwareOffset(J));
        P(7) = N4(counterbore);
    }
    if (abbreviation.empty()) key.clear();
    return key;
}

// --- kind 8 -------------------------------------------------------------------

void TKind8Member::AdjustColumnHousing(double Level, double SizeB, double Top, const TKanaRec& J) {
    // A partner can reach the top, the foot, both or neither. One alone moves the position to that
    // end and writes the distance. Both or neither is the middle case, recorded at the level
    // itself.
    const bool up = GreaterEqEps(Level, Top, cEps), down = LessEqEps(Level - SizeB, 0, cEps);
    std::string letter = "M";
    if (up && !down) {
        letter = "U", fParam.Fields[6] = "+" + N3(Level - Top), fParam.Position = Top;
    } else if (down && !up) {
        // The foot is position 0, so the level itself is the distance written.
        letter = "L", fParam.Fields[6] = "+" + N3(Level), fParam.Position = 0;
    } else {
        fParam.Fields[6] = "+000", fParam.Position = Level;
    }
    fParam.Fields[9] = letter + T3(J.Real145);
}

// Chooses between the 7E and 7D records by the joint at the end of the member that lies on the
// column. If no joint number is found the joint stays zeroed and the record is 7E.
std::string TKind8Member::ColumnTopRecord(int Face, const nc_fields::TColumnTop& Top) {
    Integer number = 0;
    GetMemberEndJointNo(fWriter.Building(), Top.MemberId, static_cast<Byte>(Top.MemberEnd), number);
    TKanaRec k{};
    if (number > 0) CopyKanaRec(fWriter.Building(), number, k);
    fParam.Fields[10] = CrossOffset(Face, Top.Offset, false);
    if (k.Code != 19) return "7E";
    // Replaces the Seat value that BuildColumnTopRecords had put in field 7, which the 7D record
    // uses for the housing.
    fParam.Fields[7] = N4(k.Values[0]);
    fParam.Fields[8] = N4(k.Values[1]);
    fParam.Fields[9] = "U" + T3(k.Real145);
    return "7D";
}

// Takes one value from the dimensions for this beam's section against the partner's, and the 2F
// record adds it to the joint's own allowance.
double TKind8Member::HousingTableAllowance(double SizeA, double SizeB) const {
    TJointDimRec dims;
    fSet.GetArikamaSet(3).GetJointDims(dims, 0, fKako.Width, fKako.Height, SizeA, SizeB);
    return dims[21];
}

void TKind8Member::PrepareHole(THoleRec& H) {
    // A sloped beam measures its holes from the far end.
    if (fKako.KakoKind == kKakoNoboriBari) H.X = fKako.Length2 - H.X;
}

int TKind8Member::PlainHoleFace(int Face) const {
    // On a sloped beam, holes in the top and bottom keep their own face. Its side holes are turned
    // to the opposite face as on other beams.
    if (fKako.KakoKind == kKakoNoboriBari && (Face == 2 || Face == 3)) return Face;
    return TCodeRecordMember::PlainHoleFace(Face);
}

void TKind8Member::MarkExposedFinish() {
    if (fExposed) fParam.Fields[9] = "0001";
}

std::string TKind8Member::DovetailSideLevel(double, double Depth) const { return SignedLevel(Depth); }

void TKind8Member::SlantedHoleAngle(const THoleRec& H) {
    const double angle = H.Value3;
    // The angle is in radians. It is turned into degrees and multiplied by 100 before formatting,
    // so 0.1 gives about 573, and the sign is written separately.
    const double degrees = std::fabs(angle) * 180 / M_PI;
    fParam.Fields[6] = (LessEps(angle, 0, cEps) ? "-" : "+") + T3(degrees * 100);
}

std::string TKind8Member::ExtraEndJointRecord(int, const TKanaRec& J, double W, double) {
    const int code = J.Code;
    // These six codes use the same two keys as codes 9 to 18. Other codes return an empty key.
    if (!((code >= 53 && code <= 56) || code == 59 || code == 60)) return {};
    fParam.Fields[3] = N4(W);
    fParam.Fields[4] = N4(J.Values[0]);
    fParam.Fields[5] = N4(J.Values[1]);
    fParam.Fields[6] = (code == 55 || code == 56) ? "0001" : "0000";
    return code <= 56 ? "1H" : "1I";
}

std::string TKind8Member::ExtraJointFamily(const TMidJointRec& Item, int a, const TKanaRec& J, std::string&) {
    const auto f = static_cast<size_t>(a);
    const int code = J.Code;
    if (code == 44) {
        fParam.Position = Item.Pos;
        // Code 44 shares key 4C with code 26 but writes the partner's level where code 26 writes
        // the joint's own offset.
        fParam.Fields[3] = N4(Item.PartnerLevel.get(f));
        return "4C";
    }
    // Beyond code 44, the same six codes as at the member's end are handled here, and on posts
    // alone.
    if (!((code >= 53 && code <= 56) || code == 59 || code == 60) || !fVertical) return {};
    const double sizeB = Item.PartnerDepth.get(f);
    fParam.Position = Item.PartnerLevel.get(f);
    fParam.Fields[3] = N4(Item.PartnerWidth.get(f));
    fParam.Fields[4] = N4(sizeB);
    fParam.Fields[5] = N4(J.Values[0]);
    fParam.Fields[6] = N4(J.Values[1]);
    fParam.Fields[7] = (code == 55 || code == 56) ? "0001" : "0000";
    fParam.Fields[8] = N4(sizeB);
    // The exact sign test is used here, so even a tiny negative offset gets the negative letter.
    fParam.Fields[10] = CrossOffset(a, Item.PartnerOffset.get(f), true);
    return code <= 56 ? "7A" : "7B";
}

}  // namespace nc_coderec
