// MakeKakoData: the common part of every member kind, the end preparation
// and the finishing pass. The builders of the kinds' own machining run at
// the places marked below once they exist; until then their groups stay as
// Clear left them.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "core/settings/environment_globals.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "machining/kako_build.h"
#include "machining/roof_members.h"
#include "model/access/element_address.h"
#include "model/tables/element_bases.h"
#include "model/access/grid_address_names.h"
#include "model/access/member_info.h"
#include "model/access/member_type_codes.h"
#include "model/edits/member_edit_helpers.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/access/joint_store.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/exceptions.h"
#include "platform/text_field.h"
#include "core/settings/nc_kinds.h"
#include "core/masters/master_columns.h"

namespace {

using BeamHw = TBeamHardwareColumns;

// Masks into a record's Flags word: this one is copied to FlagBit7, the next one to MasterNamed.
constexpr Cardinal cBit7 = 1u << 7;
constexpr Cardinal cBit28 = 1u << 28;

// Bytes is a limit in bytes, not characters; Cp932FitLength picks the place to cut at or below it.
std::string Cut(const std::string& S, size_t Bytes) { return S.substr(0, Cp932FitLength(S, Bytes)); }

// The setting is stored as an unsigned byte but read as signed, so 255 becomes -1.0 and turns an
// offset round, 1 keeps it and 0 suppresses it.
double Factor(uint8_t V) { return static_cast<int8_t>(V); }

// The side a fascia or barge board is seen from: 1 when it runs against
// the direction of the face edge it lies along, -1 when with it or along
// no edge; 0 without a roof face.
Integer RoofBoardSlopeSense(const BuildingModel& Building, const TMemberView& R) {
    const int32_t f = FindRoofFace(Building, RoofMemberCategory(R.RecordKind), R.FaceNo);
    if (f == 0) return 0;
    const TRoofFaceRec& face = Building.RoofFaces[f];
    // Directions are compared in tenths of a degree, the unit in which 900 is a quarter turn.
    const int32_t dir = RadToDeg10(Pt_Angle(R.P1.X, R.P1.Y, R.P2.X, R.P2.Y));
    const int32_t n = face.PointCount;
    for (int32_t i = 0; i < n; ++i) {
        // The modulo joins the last point to the first, so the closing edge is tested too. A face
        // with no points skips the loop and gives -1.
        const TPoint2D a = face.Outline.get(size_t(i)), c = face.Outline.get(size_t((i + 1) % n));
        if (!Seg_RelationNoGap(a, c, R.P1, R.P2, R.H / 2, 0)) continue;
        // The first edge that passes the relation test decides. Only equal directions give -1: a
        // board at 900 on an edge at 900 gives -1, a board at 2700 on the same edge gives 1.
        return EqualEps(RadToDeg10(Pt_Angle(a.X, a.Y, c.X, c.Y)), dir, 1e-4) ? -1 : 1;
    }
    return -1;
}

// Wall framing kinds by framing type.
Byte HagaraKakoKind(Byte Type) {
    switch (Type) {
        case kFrameMabashira: return kKakoMabashira;
        case kFrameMadoMagusa: return kKakoMadoMagusa;
        case kFrameMadodai: return kKakoMadodai;
        case kFrameHodate: return kKakoHodate;
        case kFrameMabashiraUke: return kKakoMabashiraUke;
        case kFrameKirizumaMabashira: return kKakoKirizumaMabashira;
        case kFrameAtamaTsunagi: return kKakoAtamaTsunagi;
        case kFrameSujikai: return kKakoSujikai;
        case kFrameMabashiraUke2: return kKakoMabashiraUke;
        case kFrameIrisumiChosei: return kKakoIrisumiChosei;
        case kFrameKasagi: return kKakoKasagi;
        // An unknown framing type is not an error: the build goes on and the record carries the
        // not-machined kind.
        default: return kKakoNotMachined;
    }
}

// The families that share Line. They differ in which view fields feed the header, whether heights
// are set, how the length is measured and which builders follow.
enum class TLineKind { Sill, Sleeper, Beam, Rosu, Joist, Taru, JoistLedger, RoofBoard };

// Fills one machining record for one model element. Run picks a method from the index range; that
// method copies the header fields from the member view or the table row and then calls the
// builders on TKakoBuild, which add joints, holes and cuts to the same record. Finish comes last
// and settles the lengths from what the builders left, so the order of header, builders and Finish
// matters.
class TEntry {
public:
    // k refers to the record inside B, so what is written here and what the builders write through
    // b land in one place. The class holds references only; B must outlive it.
    explicit TEntry(TKakoBuild& B) : b(B), k(B.Kako), m(B.Building) {}

    void Run() {
        // One index covers the elements of several tables; the base says which table's range it
        // lies in.
        const int base = OfsBaseOf(b.Index);
        switch (base) {
            case kBaseSill: Line(TLineKind::Sill); break;
            case kBaseSleeper: Line(TLineKind::Sleeper); break;
            case kBaseBeam: Line(TLineKind::Beam); break;
            case kBaseRosu: Line(TLineKind::Rosu); break;
            case kBaseJoist: Line(TLineKind::Joist); break;
            case kBaseTaru: Line(TLineKind::Taru); break;
            case kBaseJoistLedger: Line(TLineKind::JoistLedger); break;
            case kBaseRoofBoard: Line(TLineKind::RoofBoard); break;
            case kBaseColumn:
            case kBaseTuka: Post(base == kBaseTuka); break;
            case kBaseFloor: FloorPanel(); break;
            case kBaseHiuchi: Brace(); break;
            case kBaseHagara: WallFraming(); break;
            case kBaseRopl: RoofPanel(); break;
            case kBaseDanNet: k.KakoKind = kKakoDanNet; break;
            case kBaseGohan: k.KakoKind = kKakoGohan; break;
            default: break;
        }
        // Finish runs for each base, also when Line or Post returned early, so it has to cope with
        // a record that holds only its header.
        Finish();
    }

private:
    TKakoBuild& b;
    TKakoData& k;
    const BuildingModel& m;

    // The row within the element's own table: with a base value of 3000, index 3005 is row 5.
    int32_t Record() const { return b.Index - OfsBaseValue(OfsBaseOf(b.Index)); }

    // The member's view, which the builders read from here on.
    const TMemberView& ReadView() {
        // The view is filled in place in the shared build state, so the reference returned shows
        // whatever the latest call read.
        FillMemberInfo(b.Building, b.Index, b.Member);
        return b.Member;
    }

    void Line(TLineKind Kind) {
        const int32_t r = Record();
        const TMemberView& info = ReadView();
        // An OfsID of zero means the view holds no usable member. MakeKakoData turns this
        // exception into the out-of-range message for the user.
        if (info.OfsID == 0) throw ERangeError("Range check error");
        const Byte floor = info.FloorS;
        const Byte elementKind = Kind == TLineKind::Taru ? info.RecordKind : info.Kind;
        const double startOffset = info.ZOffS, endOffset = info.ZOffE;
        double levelOffset = 0;
        // These end heights serve only the sloped length further down, so only the two families
        // measured in space set them.
        double z1 = 0, z2 = 0;
        // When this turns false, StartTop and EndTop stay at the zero Clear gave them.
        bool heights = true;
        k.MemberClass = 3;
        switch (Kind) {
            case TLineKind::Sill:
            case TLineKind::Sleeper:
                k.KakoKind = Kind == TLineKind::Sill ? kKakoSill : kKakoSleeper;
                k.MemberClass = Kind == TLineKind::Sill ? 1 : 2;
                if (Kind == TLineKind::Sleeper) k.MasterNamed = (info.Flags & cBit28) != 0;
                levelOffset = startOffset;
                break;
            case TLineKind::Beam:
                k.KakoKind = kKakoBeam;
                k.MasterNamed = (info.Flags & cBit28) != 0;
                k.TypeByte = info.SubType;
                k.Attr14 = info.AttrA;
                levelOffset = startOffset;
                break;
            case TLineKind::Rosu:
                // A roof member of another kind gets the header-only code here and leaves the
                // method before joints and cuts are built.
                k.KakoKind = elementKind == kKindMunagi       ? kKakoMunagi
                             : elementKind == kKindMoya       ? kKakoMoya
                             : elementKind == kKindSumigi     ? kKakoSumigi
                             : elementKind == kKindTanigi     ? kKakoTanigi
                             : elementKind == kKindNoboriBari ? kKakoNoboriBari
                                                              : kKakoHeaderOnly;
                k.MemberClass = elementKind == kKindMunagi ? 6 : 5;
                k.Attr14 = info.AttrA;
                levelOffset = startOffset;
                z1 = info.ZTopS, z2 = info.ZTopE;
                break;
            case TLineKind::Joist:
                k.KakoKind = info.Kind == kKindCeilingJoist ? kKakoCeilingJoist : kKakoJoist;
                heights = false;
                break;
            case TLineKind::Taru:
                k.KakoKind = elementKind == kKindTaru ? kKakoTaru : kKakoHeaderOnly;
                k.MemberClass = 5;
                break;
            case TLineKind::JoistLedger:
                k.KakoKind = kKakoJoistLedger;
                heights = false;
                break;
            case TLineKind::RoofBoard:
                k.KakoKind = elementKind == kKindHanakakushi ? kKakoHanakakushi
                             : elementKind == kKindHafuShita ? kKakoHafuShita
                                                             : kKakoHeaderOnly;
                heights = false;
                z1 = info.ZTopS, z2 = info.ZTopE;
                break;
        }
        const Cardinal endFlags1 = info.EndFlagsS, endFlags2 = info.EndFlagsE;
        if (Kind != TLineKind::JoistLedger) k.FlagBit7 = (info.Flags & cBit7) != 0;
        // The master row's name needs the timber-name step; until it runs
        // the record's name stands.
        k.Name = Cut(info.Name.str(), 200);
        k.Attr15 = 0;
        k.FinishCode = info.Finish;
        k.LevelOffset = levelOffset;
        k.MasterCode = info.MatCode1;
        k.Floor = floor;
        if (heights) {
            k.StartTop = b.Level(floor) + startOffset;
            k.EndTop = b.Level(floor) + endOffset;
        }
        k.Width = info.W;
        k.Height = info.H;
        k.StartPt = info.P1;
        k.EndPt = info.P2;
        k.StartPt2 = info.Line2.P1;
        k.EndPt2 = info.Line2.P2;
        // End code 1 or 2 moves that end by the matching clearance; other codes leave it. The
        // angle is taken before either point moves, and each end moves away from the other, so a
        // negative clearance shortens the member. From x 1000 to 5000 with -50 at both ends, the
        // points become 1050 and 4950 and the length 3900. StartPt2 and EndPt2 are not moved.
        if (Kind == TLineKind::Sleeper || Kind == TLineKind::Beam) {
            const double angle = Pt_Angle(k.StartPt.X, k.StartPt.Y, k.EndPt.X, k.EndPt.Y);
            auto extend = [&](Cardinal Flags, TPoint2D& P, double Outward) {
                const Byte code = GetEndCodeFromFlags(Flags);
                const double by = code == 1 ? gEnvSettings.SleeperClear1 : code == 2 ? gEnvSettings.SleeperClear2 : 0;
                if (by != 0) P = Pt_Polar(P, Outward, by);
            };
            extend(endFlags1, k.StartPt, angle + std::numbers::pi);
            extend(endFlags2, k.EndPt, angle);
        }
        // These two families may slope, so their length includes the height difference. The others
        // are measured in plan, between points that already include the clearances applied above.
        if (Kind == TLineKind::Rosu || Kind == TLineKind::RoofBoard)
            k.Length = Pt3_DistRound(info.P1.X, info.P1.Y, z1, info.P2.X, info.P2.Y, z2);
        else
            k.Length = Pt_Dist(k.StartPt.X, k.StartPt.Y, k.EndPt.X, k.EndPt.Y);
        CopyKanaRec(m, info.JointNoS, k.StartJoint);
        CopyKanaRec(m, info.JointNoE, k.EndJoint);
        // For this machine the joists' end joints come from the settings, so the ones just copied
        // from the joint table are replaced. Ceiling joists have another KakoKind and keep theirs.
        if (k.KakoKind == kKakoJoist && Kind == TLineKind::Joist && b.Set.NcKind == kNcTostemTS) {
            MakeDefaultEndJoint(b.Set, k.StartJoint);
            MakeDefaultEndJoint(b.Set, k.EndJoint);
        }
        if (Kind == TLineKind::Sill || Kind == TLineKind::Sleeper || Kind == TLineKind::Beam) {
            k.StartValue = info.CutAngleA;
            k.EndValue = info.CutAngleB;
        }
        if (Kind == TLineKind::Rosu && (elementKind < kKindMunagi || elementKind > kKindNoboriBari)) return;

        // Grid offset of a member along a grid axis.
        const int32_t a = RadToDeg10(Pt_Angle(info.P1.X, info.P1.Y, info.P2.X, info.P2.Y));
        // Only members lying along X or Y get an offset; for an oblique one SnapOffset stays zero.
        // An even number of quarter turns means the member runs along X, so the distance to the
        // grid is taken in Y; an odd number takes it in X. At 2700 the quarter is 3, hence X.
        if (IntModTol(a, 900) == 0) {
            TPoint2D q{};
            SnapPointToGrid(m, info.P1, floor, q);
            const int32_t quarter = DivTol(a, 900, 1e-11);
            const double d = quarter % 2 == 0 ? q.Y - info.P1.Y : q.X - info.P1.X;
            k.SnapOffset = {d * Factor(b.Set.MachineIni ? b.Set.MachineIni->BeamY : 1), 0};
        }
        // Clear keeps the cut records, so both are rewritten here, once the end joints are known,
        // before Finish adds their ExtraLength to the length.
        b.ComputeEndCutInfo(0, k.StartJoint, k.StartCutInfo);
        b.ComputeEndCutInfo(1, k.EndJoint, k.EndCutInfo);
        if (b.HasMode(0) || Kind == TLineKind::RoofBoard) b.LoadEndJointPartners();
        // Roof boards build their joints in any mode. Joists, ledgers and the Taru family need
        // mode 0 or 3; the remaining families also build them in mode 2.
        const bool joins = Kind == TLineKind::RoofBoard ||
                           (Kind == TLineKind::Joist || Kind == TLineKind::Taru || Kind == TLineKind::JoistLedger
                                ? b.HasMode(0) || b.HasMode(3)
                                : b.HasMode(0) || b.HasMode(2) || b.HasMode(3));
        if (joins) {
            const Integer anchor = Kind == TLineKind::Sill && b.Set.EnvIni ? b.Set.EnvIni->AnchorNcOutput : 1;
            // The plan's own end points are passed, not StartPt and EndPt, which the clearances
            // may have moved.
            b.BuildMemberJoints(floor, k.MemberId, anchor, info.P1, info.P2, info.W, info.H, startOffset, endOffset);
        }
        // The end codes and the roof member builders run here.
        if (Kind == TLineKind::Taru && elementKind == kKindTaru) MakeRafterKakoData(b, kKindTaru, r);
        if (Kind == TLineKind::Rosu && (elementKind == kKindSumigi || elementKind == kKindTanigi))
            MakeRafterKakoData(b, elementKind, r);
        if (Kind == TLineKind::Rosu && elementKind == kKindNoboriBari) {
            MakeSlopedBeamKakoData(b);
            // Finish skips this kind, so the length its builder worked out is copied to the other
            // two length fields here.
            k.Length = k.StockLength = k.Length2;
        }
        if (Kind == TLineKind::RoofBoard && (elementKind == kKindHanakakushi || elementKind == kKindHafuShita)) {
            k.SlopeSense = RoofBoardSlopeSense(m, info);
            // The ends must change places before the roof board builder runs, as it works on the
            // record in its final direction. The view is not turned: info.P1 still belongs to the
            // plan's start.
            if (k.SlopeSense == 1) k.SwapEnds();
            MakeRoofBoardKakoData(b, elementKind, r);
        }
        if (Kind == TLineKind::Joist || Kind == TLineKind::JoistLedger) {
            MakeGridName(m, info.P1, k.StartGridName);
            MakeGridName(m, info.P2, k.EndGridName);
        }
        // Finish sets no Length2 for this kind, so it is taken from Length here, after the rafter
        // builder has run.
        if (Kind == TLineKind::Taru && elementKind == kKindTaru) k.Length2 = k.Length;
        if (Kind == TLineKind::Rosu && (elementKind == kKindSumigi || elementKind == kKindTanigi))
            k.Length2 = k.Length;
    }

    void Post(bool Strut) {
        const TMemberView& info = ReadView();
        if (info.OfsID == 0) throw ERangeError("Range check error");
        k.KakoKind = Strut ? kKakoTuka : kKakoColumn;
        k.FlagBit7 = (info.Flags & cBit7) != 0;
        if (!Strut) {
            k.MasterNamed = (info.Flags & cBit28) != 0;
            k.TypeByte = info.SubType;
        }
        k.Name = Cut(info.Name.str(), 200);
        k.PostFlags = info.Exposure;
        // The mask covers bits 1 to 12. If one of them is set, Attr14 is PostByte1 plus one, so
        // that zero can stand for none: flags 2 with PostByte1 2 give 3, while flags 1 give 0.
        k.Attr14 = (k.PostFlags & 0x1FFEu) ? static_cast<Byte>(info.PostByte1 + 1) : 0;
        k.Attr15 = info.PostByte2;
        k.Attr13 = info.PostByte3;
        k.FinishCode = info.Finish;
        // Struts and columns of SubType 0 are class 13 on whatever floor; other columns are 11 on
        // floor 1 and 12 above or elsewhere.
        k.MemberClass = Strut || info.SubType == 0 ? 13 : info.FloorS == 1 ? 11 : 12;
        k.LevelOffset = 0;
        k.MasterCode = info.MatCode1;
        k.Floor = info.FloorS;
        k.UpperFloor = info.FloorE;
        k.StartTop = info.ZTopS;
        k.EndTop = info.ZTopE;
        k.Width = info.W;
        k.Height = info.H;
        CopyKanaRec(m, info.JointNoS, k.StartJoint);
        CopyKanaRec(m, info.JointNoE, k.EndJoint);
        // A post has a single plan point, so both ends share it and the length has to come from
        // the heights.
        k.StartPt = k.EndPt = info.P1;
        k.StartPt2 = k.EndPt2 = info.RefPoint;
        b.BuildColumnEndKabutoCuts();
        if (!Strut) b.AdjustColumnEndsForBaseHardware();
        // Measured after the end cuts and the base hardware step, so that it follows the heights
        // they leave in the record.
        k.Length = std::fabs(k.EndTop - k.StartTop);
        {
            // The plan's angle turns the section; the record keeps the machine's.
            const Double planAngle = info.Angle, height0 = k.Height, width0 = k.Width;
            // The section is handed over as copies because Width and Height are also the targets
            // of the call.
            OrientPointMemberSection(k.Width, k.Height, k.Angle, planAngle, height0, width0);
        }
        const TMachineIni* mi = b.Set.MachineIni.get();
        const double fy = Factor(mi ? mi->ColmY : 1), fz = Factor(mi ? mi->ColmZ : 1);
        switch (b.Set.NcKind) {
            case kNcTostem: {
                // The joint with more plan offsets gives them to both ends.
                auto count = [](const TKanaRec& j) { return (j.Real145 != 0) + (j.Real153 != 0); };
                // On a tie the start joint wins. If the start has one nonzero offset and the end
                // has two, the end's pair is written to both joints and to SnapOffset.
                const TKanaRec& from = count(k.StartJoint) < count(k.EndJoint) ? k.EndJoint : k.StartJoint;
                const double x = from.Real145, y = from.Real153;
                k.StartJoint.Real145 = k.EndJoint.Real145 = x;
                k.StartJoint.Real153 = k.EndJoint.Real153 = y;
                k.SnapOffset = {x, y};
                break;
            }
            case kNcTostemTS: break;
            case kNcMiyakawaTW:
                // Here the offset runs to the member's reference point, where the default case
                // runs to the snapped grid point.
                k.SnapOffset = {(info.RefPoint.X - info.P1.X) * fy, (info.RefPoint.Y - info.P1.Y) * fz};
                break;
            default: {
                TPoint2D q{};
                SnapPointToGrid(m, info.P1, info.FloorS, q);
                k.SnapOffset = {(q.X - info.P1.X) * fy, (q.Y - info.P1.Y) * fz};
                break;
            }
        }
        if (b.HasMode(0) || b.HasMode(3)) b.BuildColumnFaceJoints(info.P1);
        // Level marks, top cuts, end codes and hold-down holes are made in mode 0 only; in other
        // modes the post is complete at this point.
        if (!b.HasMode(0)) return;
        // Heights are passed relative to their own storey: the head against the upper floor's
        // level, the foot against the lower one's.
        b.BuildColumnLevelMarks(k.Floor, k.UpperFloor, k.EndTop - b.Level(k.UpperFloor), k.StartTop - b.Level(k.Floor));
        b.BuildPostTopCuts(info.PostByte2, info.ZTopE);
        // Six code pairs, foot and head of each after the other.
        std::array<Byte, 6> foot{}, head{};
        for (size_t i = 0; i < 6; ++i) {
            foot[i] = info.SideData[2 * i];
            head[i] = info.SideData[2 * i + 1];
        }
        b.SplitEndCodes(0, foot);
        b.SplitEndCodes(1, head);
        b.AddColumnHoldDownHoles();
    }

    void FloorPanel() {
        const TMemberView& r = ReadView();
        k.KakoKind = kKakoFloorPanel;
        k.FlagBit7 = (r.Flags & cBit7) != 0;
        k.Name = Cut(r.Name.str(), 200);
        // A panel without a name is given "0", so the name is not left empty; RoofPanel does the
        // same.
        if (k.Name.empty()) k.Name = "0";
        // The panel's material (+18), as for every other member; +14 is its
        // thickness code.
        k.MasterCode = r.MatCode1;
        k.Floor = r.FloorS;
        k.Width = r.W;
        k.Height = r.H;
        // For a panel, Length carries the thickness T, which is also the difference between EndTop
        // and StartTop. Finish excludes this kind, so no joint allowance is added to it.
        k.Length = r.T;
        k.StartPt = k.StartPt2 = r.Layout1;
        k.EndPt = k.EndPt2 = r.Layout2;
        k.PanelRefPt = r.PanelRef1;
        k.PanelRefPt2 = r.PanelRef2;
        k.PanelMark = r.Mark;
        k.StartTop = b.Level(r.FloorS) + r.ZOffS;
        k.EndTop = k.StartTop + r.T;
        MakeFloorPanelKakoData(b, Record());
        TPoint2D ring[5];
        // The buffer has room for five points, but only the first four, the corners, get a grid
        // name.
        RectOutline(r.Layout1, r.Layout2, std::span<TPoint2D>(ring, 5), false);
        for (int c = 0; c < 4; ++c) MakeGridName(m, ring[c], k.PanelGridName[c]);
        k.PanelCode = r.MatCode1;
    }

    void Brace() {
        THiuchiRec r = m.Hiuchi[Record()];
        k.KakoKind = kKakoHiuchi;
        k.FlagBit7 = (r.Flags & cBit7) != 0;
        Integer v = 0;
        // The row's MasterCode points into the Hiuchi master, while the record wants the material
        // found there. It becomes -1 when the master is not loaded or the lookup fails.
        const bool known = gMastHiuchi && gMastHiuchi->GetValueOfCode(THiuchiColumns::Material, v, r.MasterCode);
        k.MasterCode = known ? v : -1;
        k.Attr14 = r.Finish;
        k.FinishCode = r.Finish;
        k.Floor = r.Floor;
        k.Width = r.Width;
        k.Height = r.Depth2;
        k.StartPt = k.StartPt2 = r.Line.P1;
        k.EndPt = k.EndPt2 = r.Line.P2;
        const double notch = b.Set.EnvIni ? b.Set.EnvIni->HiuchiNotchDepth : 1500;
        // The notch depth divided by the square root of two, as for a 45-degree cut: 1500 gives
        // 1060.66, rounded to 1061. With a width of 9000 the seat is then 7939.
        const Integer n = RoundHalfUpInt(notch / std::sqrt(2.0L));
        k.EndValues.Hiuchi.BraceSeatWidth = k.Width - n;
        k.EndValues.Hiuchi.BraceSeatWidth2 = k.Width - n;
        k.EndValues.Hiuchi.BraceNotchOffset = n;
        // Kind 1 means the length comes from the master's Distance. It is also the fallback when
        // the kind cannot be read, and an unreadable Distance gives a length of zero.
        Integer fixedLength = 1, length = 0;
        if (gMastHiuchi) {
            if (!gMastHiuchi->GetValueOfCode(THiuchiColumns::Kind, fixedLength, r.MasterCode)) fixedLength = 1;
            if (!gMastHiuchi->GetValueOfCode(THiuchiColumns::Distance, length, r.MasterCode)) length = 0;
        }
        if (fixedLength == 1) {
            k.Length = Mul100(length);
            k.StockLength = k.Length;
        } else {
            // A brace of free length is the plan distance plus its width and two notch offsets,
            // and its stock takes two more. Distance 10000, width 9000 and n 1061 give a length of
            // 21122 and a stock length of 23244.
            k.Length = Pt_Dist(r.Line.P1.X, r.Line.P1.Y, r.Line.P2.X, r.Line.P2.Y) + k.Width + 2.0 * n;
            k.StockLength = k.Length + 2.0 * n;
        }
        k.Length2 = k.Length;
        MakeGridName(m, k.StartPt, k.StartGridName);
        MakeGridName(m, k.EndPt, k.EndGridName);
    }

    void WallFraming() {
        THagaraRec r = m.Hagara[Record()];
        k.KakoKind = HagaraKakoKind(r.FrameKind);
        k.TypeByte = r.SubKind;
        k.FlagBit7 = (r.Flags & cBit7) != 0;
        k.Name = Cut(r.Name.str(), 200);
        k.MemberClass = 3;
        k.LevelOffset = 0;
        k.MasterCode = r.MatCode1;
        // The two ends may stand on different storeys. The record is filed under the lower one,
        // while the heights below each use the level of their own floor.
        k.Floor = std::min(r.FloorLo, r.FloorHi);
        k.StartTop = b.Level(r.FloorLo) + r.Z1;
        k.EndTop = b.Level(r.FloorHi) + r.Z2;
        k.Width = r.Width;
        k.Height = r.Depth;
        k.StartPt = k.StartPt2 = r.P1;
        k.EndPt = k.EndPt2 = r.P2;
        k.Angle = r.Angle;
        // The framing builder reads the view, read once the storeys are
        // known to exist: on a damaged storey the build stops above with the
        // head fields set, as the summary of a failed build shows them.
        ReadView();
        b.MakeWallFramingKakoData(Record());
        MakeGridName(m, k.StartPt, k.StartGridName);
        MakeGridName(m, k.EndPt, k.EndGridName);
    }

    void RoofPanel() {
        const TMemberView& r = ReadView();
        k.KakoKind = r.RecordKind == kKindNojiGohan ? kKakoNojiGohan : kKakoNotMachined;
        k.FlagBit7 = (r.Flags & cBit7) != 0;
        std::string name = r.Name.str();
        const int32_t face = FindRoofFace(b.Building, 1, r.FaceNo);
        // The face's name goes in front: face "A" and panel "3" give "A-3". The prefix is limited
        // to 21 bytes and the whole to 41, so a long face name cannot crowd out the panel's own.
        if (face > 0) name = Cut(Cut(m.RoofFaces[face].Name.str() + "-", 21) + name, 41);
        k.Name = name.empty() ? "0" : name;
        k.MasterCode = r.MatCode1;
        k.Floor = r.FloorS;
        // Fractions are dropped, not rounded: 9100.7 becomes 9100.
        k.Width = std::trunc(r.W);
        k.Height = std::trunc(r.H);
        k.Length = std::trunc(r.T);
        NormalizePanelOutline(m, MemberIdFromIndex(b.Building, b.Index), k.OutlineHigh, k.OutlinePts);
    }

    void Finish() {
        const TMachineIni* mi = b.Set.MachineIni.get();
        // This stands before the exclusion test, so the rule reaches excluded kinds too, in every
        // mode, but only for this machine. Without a machine setting the diameter is 5000.
        if (b.Set.NcKind == kNcShinx) ApplyCounterboreRule(k, mi ? mi->ZahoriDiameter : 5000);
        const Byte kind = k.KakoKind;
        // These kinds keep the lengths their own methods or builders gave them. The range test
        // relies on the numeric order of the kind constants, so a constant inserted between its
        // two ends becomes excluded as well.
        const bool excluded = kind == kKakoSumigi || kind == kKakoTanigi || kind == kKakoNoboriBari ||
                              kind == kKakoTaru || kind == kKakoFloorPanel || kind == kKakoSujikai ||
                              kind == kKakoHiuchi || (kind >= kKakoMabashira && kind <= kKakoHodate) ||
                              kind == kKakoIrisumiChosei || kind == kKakoKasagi;
        if ((b.HasMode(0) || b.HasMode(1)) && !excluded) {
            b.GetEndJointLengths(k.StartExtension, k.EndExtension, k.StartJointAllowance, k.EndJointAllowance);
            // Length is increased in place, so this may run only once per build. A length of 36000
            // with allowances of 900 and 900 and extra cuts of 0 and 50 becomes 37850; extensions
            // of 100 and 200 then make Length2 38150.
            k.Length = k.Length + k.StartJointAllowance + k.EndJointAllowance + k.StartCutInfo.ExtraLength +
                       k.EndCutInfo.ExtraLength;
            k.Length2 = k.Length + k.StartExtension + k.EndExtension;
            k.StockLength = mi && mi->ZaiLong == 1 ? k.Length2 : k.Length;
            // Hip cuts past an end are measured again from the extended end. With a StartExtension
            // of 100, an overshoot of -300 becomes -200 at position 0; with an EndExtension of
            // 200, one of 400 becomes 200 at StockLength, which must therefore be set first. An
            // overshoot of about zero is left alone.
            for (int i = 1; i <= k.HipCutCount; ++i) {
                THipCutRec& h = k.HipCuts[i];
                if (LessEps(h.Overshoot, 0, 1e-4)) {
                    h.Overshoot += k.StartExtension;
                    h.CrossPos = 0;
                } else if (GreaterEps(h.Overshoot, 0, 1e-4)) {
                    h.Overshoot -= k.EndExtension;
                    h.CrossPos = k.StockLength;
                }
            }
        }
    }

};

// The reason a user reads. The run-time checks of the tables carry English
// stock texts; those are said in Japanese with the stock text kept after it.
std::string BuildFailureReason(const std::exception& E) {
    const std::string what = E.what();
    // A byte with its high bit set cannot be ASCII, so such a text is taken as already written for
    // the user and returned unchanged.
    const bool japanese = std::any_of(what.begin(), what.end(), [](char c) { return (c & 0x80) != 0; });
    if (japanese) return what;
    std::string text = "加工データの計算中にエラーが発生しました";
    if (dynamic_cast<const ERangeError*>(&E)) text = "部材の値が範囲を超えています";
    else if (dynamic_cast<const EZeroDivide*>(&E) || dynamic_cast<const EInvalidOp*>(&E))
        text = "計算できない値があります";
    return what.empty() ? text + "。" : text + "（" + what + "）。";
}

}  // namespace

// A counterbored hardware hole under a joint's hardware seat gets the
// hardware's extra counterbore once, from the first joint that fits.
void ApplyCounterboreRule(TKakoData& k, double Dcb) {
    // Posts and line members number their faces differently and measure a hole's place along
    // different axes, which is why the steps below branch on this.
    const bool post = k.KakoKind == kKakoColumn || k.KakoKind == kKakoTuka;
    for (int i = 1; i <= k.HoleCount; ++i) {
        THoleRec& h = k.Holes[i];
        // Only class 1 holes that already have a counterbore are deepened; the rule never adds one
        // to a plain hole.
        if (h.HoleClass != 1 || h.Counterbore == 0) continue;
        // Holes from the top or the bottom of a line member have no
        // opposite side face: the rule leaves them as they are.
        if (!post && h.Face > 1) continue;
        // The face opposite the hole's: on a post 1 gives 3 and 3 gives 1, on a line member 0 and
        // 1 change places.
        const int f = post ? (h.Face + 2) % 4 : 1 - h.Face;
        for (int j = 1; j <= k.MidJointCount; ++j) {
            const TMidJointRec& mj = k.MidJoints[j];
            const size_t fs = static_cast<size_t>(f);
            if (mj.FaceUsed.get(fs) == 0) continue;
            const TKanaRec joint = mj.FaceJoint.get(fs);
            // The joint's first value, rounded, is the hardware code looked up in the master.
            const double c = std::nearbyint(joint.Values[0]);
            Integer a = 0, extra = 0;
            if (!post) {
                Integer w = 0;
                const double width =
                    gMastBeamMetal && gMastBeamMetal->GetIntOfCode(BeamHw::Width, w, c) ? w
                                                                                        : std::nearbyint(Mul100(20));
                // Along the member the hole must lie within half the hardware's width plus half
                // the counterbore: width 2000 and Dcb 5000 allow less than 3500 on either side.
                // Written as a negated test, it also passes over a joint whose position is not a
                // number.
                if (!(std::fabs(mj.Pos - h.X) < (width + Dcb) / 2)) continue;
            }
            if (!gMastBeamMetal || !gMastBeamMetal->GetIntOfCode(BeamHw::Length, a, c)) a = 0;
            if (!gMastBeamMetal || !gMastBeamMetal->GetIntOfCode(BeamHw::CounterboreExtra, extra, c)) extra = 0;
            const double bottom = mj.PartnerLevel.get(fs) - mj.PartnerDepth.get(fs);
            const double top = bottom + Mul100(a / 100.0);
            const double y = post ? h.X - h.Z : -h.Z;
            // The seat reaches from the partner's underside up by the hardware's length, widened
            // by Dcb at both ends. With the bottom at -24000, a length of 15000 and Dcb 5000, the
            // window is -29000 to -4000, so a hole at -12000 fits. An unknown length counts as
            // zero.
            if (LessEps(bottom - Dcb, y, 1e-4) && LessEps(y, top + Dcb, 1e-4)) {
                h.Counterbore += Mul100(extra / 100.0);
                break;
            }
        }
    }
}

// The places along the member in the order they lie, not in the order their
// partners were met: that is the order of the plan's records, and the
// writers number the steps as they come. Places at one position keep the
// order they were made in.
namespace {

void MidJointsAlongTheMember(TKakoData& Kako) {
    // The clamp keeps both loops within places 1 to 100 whatever the count says.
    const int count = std::clamp<int>(int(Kako.MidJointCount), 0, 100);
    std::vector<TMidJointRec> along;
    along.reserve(static_cast<size_t>(count));
    for (int i = 1; i <= count; ++i) along.push_back(Kako.MidJoints[i]);
    std::stable_sort(along.begin(), along.end(),
                     [](const TMidJointRec& A, const TMidJointRec& B) { return double{A.Pos} < double{B.Pos}; });
    // The record's table starts at 1 and the vector at 0, hence the shift.
    for (int i = 1; i <= count; ++i) Kako.MidJoints[i] = along[static_cast<size_t>(i - 1)];
}

}  // namespace

// Builds the whole record for one index and returns the result set gathered on the way. On failure
// it throws instead, and Kako keeps whatever was filled in until then.
TKakoResultSet MakeKakoData(const BuildingModel& Building, TKakoMode Mode, TNCSet& Set, Integer Index,
                            TKakoData& Kako) {
    TKakoBuild build(Building, Mode, Set, Index, Kako);
    try {
        Kako.Clear();
        // Clear zeroes MemberId, so it is set afterwards, and before Run, because the joint
        // builder is given it.
        Kako.MemberId = MemberIdFromIndex(Building, Index);
        build.CandidateCount = 0;
        build.Candidates.Zero();
        TEntry(build).Run();
        // Sorting waits until Run is done, so the counterbore rule, which stops at the first joint
        // that fits, meets the joints in the order they were built.
        MidJointsAlongTheMember(Kako);
    } catch (const EKakoBuildError&) {
        // Handlers are tried in order, so this one and the next must stay ahead of the general
        // one. A build error already has its text, and an abort must reach the caller as an abort
        // and not as a failure message.
        throw;
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& E) {
        throw EKakoBuildError(BuildFailureReason(E));
    }
    return build.Result;
}
