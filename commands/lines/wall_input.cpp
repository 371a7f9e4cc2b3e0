// The walls of the line input: the wall page's values go to the wall
// placement, which cuts the line at what blocks it and frames each piece;
// openings entered before their wall are then attached and framed.

#include "commands/lines/wall_input.h"
#include "commands/support/command_support.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "commands/lines/linear_member_input.h"
#include "commands/support/wall_calc_fields.h"
#include "commands/support/wall_column_support.h"
#include "core/masters/general_masters.h"
#include "core/operations/input_state.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_code_refusal.h"
#include "core/text/numeric_helpers.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "core/operations/step_fields.h"
#include "geometry/tolerance.h"
#include "model/access/element_lists.h"
#include "model/access/member_info.h"
#include "model/access/member_type_codes.h"
#include "model/edits/wall_contents.h"
#include "model/generation/opening_framing.h"
#include "model/generation/wall_framing.h"
#include "model/generation/wall_placement.h"
#include "model/picking/candidate_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/dialogs.h"
#include "platform/string_list.h"
#include "core/masters/master_columns.h"
#include "model/access/master_code_check.h"

namespace {

// Lengths here are hundredths of a millimetre: the default thickness 10500 is 105 mm, and
// millimetre settings are multiplied by 100. The tolerance therefore only absorbs rounding in the
// arithmetic; it is no snapping distance.
constexpr double kEps = 1e-4;
constexpr double kPi = 3.14159265358979323846;
const char* const kNotPlaced = "配置できませんでした";
const char* const kNoStudSize =
    "間柱の幅・高さが選ばれていません。\n入力画面の「間柱」で幅と高さを選んでください"
    "（環境設定の平面環境で既定のサイズを決めておくこともできます）。";

// Studs asked for without a width or height: nobody chose their section.
bool StudsWithoutSize(Byte SpacingMode, bool AtEnds, Integer WidthCode, Integer HeightCode) {
    // Studs come from spacing mode 1 or 2 or from a stud at either end. A negative code is a size
    // nobody chose, so mode 0 without end studs passes even with both codes at -1.
    const bool studs = SpacingMode == 1 || SpacingMode == 2 || AtEnds;
    return studs && (WidthCode < 0 || HeightCode < 0);
}
// A wall standing where the new one would: both would count.
const char* const kOverlapsWall = "同じ通りの他の壁と重なります。";

// Shifts the line sideways by D, to the left of P1 towards P2 when D is positive and Y points up:
// (0,0)-(100,0) with D = 50 becomes (0,50)-(100,50). A line without length has no normal and comes
// back unchanged, which also avoids dividing by zero.
TSegment2D OffsetLine(const TSegment2D& L, double D) {
    const double len = std::hypot(L.P2.X - L.P1.X, L.P2.Y - L.P1.Y);
    if (len <= 0) return L;
    const double nx = -(L.P2.Y - L.P1.Y) / len * D, ny = (L.P2.X - L.P1.X) / len * D;
    return {{L.P1.X + nx, L.P1.Y + ny}, {L.P2.X + nx, L.P2.Y + ny}};
}

// Turns the plain wall page into a placement order. The bottom offset is left to
// CompleteWallInput, which knows the level being drawn on.
TWallPlacementSpec WallSpec(const TWallInputValues& V) {
    TWallPlacementSpec s;
    // A class above 1 is placed as kind 0, so a plain wall keeps to the kinds that take waiting
    // openings.
    s.Kind = V.WallClass <= 1 ? V.WallClass : 0;
    s.Thickness = V.Thickness > 0 ? V.Thickness : 10500;
    s.Attributes.Multiplier = V.FactorValid ? V.Factor : 0;
    // The wall master code lives at +65; +69 .. +77 hold the brace codes.
    s.Attributes.Attr65 = V.WallCode;
    WallCalcFieldsToRecord(V, s.Attributes);
    s.GridStart = true;
    s.StudAtStart = V.StudAtStart;
    s.StudAtEnd = V.StudAtEnd;
    s.StudMaterial = V.StudMaterial;
    s.StudWidthCode = V.StudWidthCode;
    s.StudDepthCode = V.StudHeightCode;
    s.SpacingMode = V.StudMethod;
    s.Pitch = V.StudPitch;
    s.Count = V.StudCount;
    // The notch flags are stored as bytes, 255 for on and 0 for off.
    s.TopFlag = V.UpperNotch ? 255 : 0;
    s.BottomFlagA = V.LowerNotch ? 255 : 0;
    // The page's flags are masked down to the four brace directions, so other bits of the field do
    // not reach the placement.
    s.BracePatterns = V.Flags & (cBraceFirstSlash | cBraceFirstBack | cBraceSecondSlash | cBraceSecondBack);
    s.BraceMaterial = V.BraceMaterial;
    s.BraceWidthCode = V.BraceWidthCode;
    s.BraceDepthCode = V.BraceHeightCode;
    // Code -1 stands for no section; a plain wall has no head member.
    s.HeadMaterial = s.HeadWidthCode = s.HeadDepthCode = -1;
    return s;
}

// Unlike the other builders, this one takes both height offsets from the page itself, and
// CompleteWallInput leaves them as they are. Lintel and sill have their own on switches here, and
// their notch flags tell whether they cut into the studs.
TWallPlacementSpec PartialWallSpec(const TPartialWallValues& V) {
    TWallPlacementSpec s;
    s.Kind = V.Kind;
    s.Thickness = V.Thickness > 0 ? V.Thickness : 10500;
    s.BottomOffset = V.Bottom;
    s.TopOffset = V.Top;
    WallCalcFieldsToRecord(V, s.Attributes);
    s.GridStart = true;
    s.StudAtStart = V.StudAtStart;
    s.StudAtEnd = V.StudAtEnd;
    s.StudMaterial = V.StudMaterial;
    s.StudWidthCode = V.StudWidthCode;
    s.StudDepthCode = V.StudHeightCode;
    s.SpacingMode = V.StudMethod;
    s.Pitch = V.StudPitch;
    s.Count = V.StudCount;
    s.TopFlag = V.UpperNotch ? 255 : 0;
    s.BottomFlagA = V.LowerNotch ? 255 : 0;
    s.LintelOn = V.Lintel;
    s.LintelMaterial = V.LintelMaterial;
    s.LintelWidthCode = V.LintelWidthCode;
    s.LintelDepthCode = V.LintelHeightCode;
    s.LintelNotch = V.LintelNotchesStuds ? 255 : 0;
    s.SillOn = V.Sill;
    s.SillMaterial = V.SillMaterial;
    s.SillWidthCode = V.SillWidthCode;
    s.SillDepthCode = V.SillHeightCode;
    s.SillNotch = V.SillNotchesStuds ? 255 : 0;
    s.HeadMaterial = s.HeadWidthCode = s.HeadDepthCode = -1;
    return s;
}

// Kind 5 is also what CompleteStudInput passes for studs added to a gable wall later. The heights
// are filled in by CompleteWallInput, and only the lower notch is taken over, since the page's
// values give none for the top.
TWallPlacementSpec GableWallSpec(const TGableWallValues& V) {
    TWallPlacementSpec s;
    s.Kind = 5;
    s.Thickness = V.Thickness > 0 ? V.Thickness : 10500;
    s.Attributes.Multiplier = V.FactorValid ? V.Factor : 0;
    GableCalcFieldsToRecord(V, s.Attributes);
    // The page hands back its panel settings cleared: the outline keeps five empty points.
    s.Outline.assign(V.PanelSettings.size(), TPoint2D{});
    s.GridStart = true;
    s.StudMaterial = V.StudMaterial;
    s.StudWidthCode = V.StudWidthCode;
    s.StudDepthCode = V.StudHeightCode;
    s.SpacingMode = V.StudMethod;
    s.Pitch = V.StudPitch;
    s.Count = V.StudCount;
    s.BottomFlagA = V.LowerNotch ? 255 : 0;
    // Lintel, sill and brace have no place in a gable wall, so their codes are set to -1 for none;
    // the head tie is the one extra member it brings.
    s.LintelMaterial = s.LintelWidthCode = s.LintelDepthCode = -1;
    s.SillMaterial = s.SillWidthCode = s.SillDepthCode = -1;
    s.BraceMaterial = s.BraceWidthCode = s.BraceDepthCode = -1;
    s.HeadMaterial = V.HeadTieMaterial;
    s.HeadWidthCode = V.HeadTieWidthCode;
    s.HeadDepthCode = V.HeadTieHeightCode;
    // The gable reaches the top of the hip rafter: the project's 隅木Ｈ仕様 in millimetres.
    TDataWorkFile settings;
    // The settings are read from the data folder at each entry, so a changed project value counts
    // from the next gable wall on.
    settings.Read(gDataDir);
    s.RoofThickness = static_cast<Double>(settings.SumikiHSpec) * 100;
    return s;
}

// A panel wall has no framing: spacing mode 0 and -1 in each member code. Its thickness is the
// panel's width, 30 mm when the page gives none. CompleteWallInput skips the stud checks for this
// family, which would otherwise look at codes that are -1 on purpose.
TWallPlacementSpec PanelWallSpec(const TPanelWallValues& V) {
    TWallPlacementSpec s;
    s.Kind = 6;
    s.Thickness = V.PanelWidth > 0 ? V.PanelWidth : 3000;
    s.Attributes.Multiplier = V.FactorValid ? V.Factor : 0;
    s.GridStart = false;
    s.SpacingMode = 0;
    s.StudMaterial = s.StudWidthCode = s.StudDepthCode = -1;
    s.LintelMaterial = s.LintelWidthCode = s.LintelDepthCode = -1;
    s.SillMaterial = s.SillWidthCode = s.SillDepthCode = -1;
    s.BraceMaterial = s.BraceWidthCode = s.BraceDepthCode = -1;
    s.HeadMaterial = s.HeadWidthCode = s.HeadDepthCode = -1;
    return s;
}

// Distance of P from the infinite line A-B and its position along it.
void Project(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P, double& Off, double& T) {
    // Divides by the length, so A and B must differ; OpeningOnWall rules out short walls before it
    // calls. For A (0,0), B (100,0) and P (30,-4) the results are T = 30 and Off = 4. T is
    // negative before A and exceeds the length beyond B.
    const double len = std::hypot(B.X - A.X, B.Y - A.Y);
    const double ux = (B.X - A.X) / len, uy = (B.Y - A.Y) / len;
    T = (P.X - A.X) * ux + (P.Y - A.Y) * uy;
    Off = std::fabs(-(P.X - A.X) * uy + (P.Y - A.Y) * ux);
}

// An opening belongs to a wall when both its ends lie within half the thickness of the centre line
// and the two overlap both along the line and in height. It need not lie wholly inside the wall.
bool OpeningOnWall(BuildingModel& Building, const TOpeningRec& O, const TWallRec& W) {
    const double half = W.Thickness / 2;
    double o1, t1, o2, t2;
    if (std::hypot(W.P2.X - W.P1.X, W.P2.Y - W.P1.Y) <= kEps) return false;
    Project(W.P1, W.P2, O.P1, o1, t1);
    Project(W.P1, W.P2, O.P2, o2, t2);
    if (GreaterEps(o1, half, kEps) || GreaterEps(o2, half, kEps)) return false;
    const double len = std::hypot(W.P2.X - W.P1.X, W.P2.Y - W.P1.Y);
    // Overlap has to be more than a touch: on a wall 364000 long, an opening running from 364000
    // to 500000 starts where the wall ends and is not on it, while one from 300000 to 500000 is.
    if (!GreaterEps(std::max(t1, t2), 0, kEps) || !LessEps(std::min(t1, t2), len, kEps)) return false;
    Double ob = 0, ot = 0;
    OpeningHeightRange(Building, O, ob, ot);
    const BuildingModel& m = Building;
    // The wall's height range is measured from its two floor levels plus its own offsets, to be
    // compared with the opening's range; here too, ranges that merely meet do not count.
    const double wb = m.LevelHeight(W.FloorLo) + W.Z1, wt = m.LevelHeight(W.FloorHi) + W.Z2;
    return LessEps(ob, wt, kEps) && LessEps(wb, ot, kEps);
}

// The clearances of the lintel, sill and mullion from the opening's frame,
// kept in tenths of a millimetre on its name's master row.
// False when the name has no row (the sizes stay 0).
bool OpeningFrameSizes(Integer NameCode, TOpeningFramingSpec& Framing) {
    Framing.LintelClearance = Framing.SillClearance = Framing.MullionClearance = 0;
    // A master that is not loaded is treated like a code without a row.
    const int row = gMastOpen ? gMastOpen->IndexOfCode(NameCode) : -1;
    if (row < 0) return false;
    const TMastGeneral& e = *gMastOpen->Get(row);
    // Tenths become hundredths of a millimetre: a stored 50, which is 5 mm, gives 500.
    Framing.LintelClearance = static_cast<Double>(e.GetInt(TOpeningColumns::LintelClearance)) * 10;
    Framing.SillClearance = static_cast<Double>(e.GetInt(TOpeningColumns::SillClearance)) * 10;
    Framing.MullionClearance = static_cast<Double>(e.GetInt(TOpeningColumns::MullionClearance)) * 10;
    return true;
}

// The framing a waiting opening gets: what the opening page offers a new
// opening (the project's sections, else the master's first), so that no
// member takes the settings' "none" codes as its size.
TOpeningFramingSpec WaitingOpeningFraming(TPF301Reader* Panel) {
    // Starts from the project's environment and lays the page's members over it. Without a panel,
    // or when the page offers no defaults, the environment's framing is returned as it stands.
    TOpeningFramingSpec f = OpeningFramingFromEnvironment();
    TOpeningValues v;
    if (!Panel || !Panel->OpeningFramingDefaults(v)) return f;
    TakeFramingMembers(f, v);
    return f;
}

// Whether an opening waiting for its wall lies on the walls an entry along
// Line will place (the line taken as one wall of the entry's thickness and
// levels): the entry then frames it with the opening page's sections.
bool WaitingOpeningOnLine(BuildingModel& Building, const TSegment2D& Line, const TWallPlacementSpec& Spec,
                          Byte LowerLevel, Byte UpperLevel) {
    // A stand-alone record that never enters the wall table; it carries just the fields
    // OpeningOnWall reads, so a new test there on another field needs that field filled here.
    TWallRec w{};
    w.P1 = Line.P1;
    w.P2 = Line.P2;
    w.Thickness = Spec.Thickness;
    w.FloorLo = LowerLevel;
    w.FloorHi = UpperLevel;
    w.Z1 = Spec.BottomOffset;
    w.Z2 = Spec.TopOffset;
    for (Integer i = 1; i <= Building.Openings.Count(); ++i) {
        const TOpeningRec o = Building.Openings[i];
        // WallID -1 marks an opening that still waits for its wall.
        if (o.WallID == -1 && OpeningOnWall(Building, o, w)) return true;
    }
    return false;
}

// Walks the walls from FirstNew to the end of the table, so the new walls must be the last ones in
// it. The first wall an opening lies on takes it: its WallID is then no longer -1, and later
// pieces of the same line pass it by.
void AttachWaitingOpenings(BuildingModel& Building, Integer FirstNew, double EnteredAngle, TPF301Reader* Panel,
                           std::optional<TOpeningFramingSpec> defaults) {
    BuildingModel& m = Building;
    std::string unnamed;  // the first opening whose name no master row carries
    int32_t cutBraces = 0;
    for (Integer w = FirstNew; w <= m.Walls.Count(); ++w) {
        const TWallRec wall = m.Walls[w];
        bool attached = false;
        for (Integer i = 1; i <= m.Openings.Count(); ++i) {
            TOpeningRec o = m.Openings[i];
            if (o.WallID != -1 || !OpeningOnWall(Building, o, wall)) continue;
            o.WallID = wall.ID;
            // The opening is turned to run the way the wall was entered. The difference of two
            // angles can reach nearly 360 degrees, so it is folded back to 0..180: 175 against
            // -175 degrees gives 350, then 10, and the ends stay. An opening drawn backwards gives
            // 180, beyond the limit of 22.5, and its ends are swapped.
            double d = std::fabs(std::atan2(o.P2.Y - o.P1.Y, o.P2.X - o.P1.X) - EnteredAngle);
            if (d > kPi) d = 2 * kPi - d;
            if (d > kPi / 8) std::swap(o.P1, o.P2);
            // The record was copied out of the table, so the new owner and the order of the ends
            // have to be written back.
            m.Openings[i] = o;
            // The sections are read at most once for the whole entry, and not at all when the
            // caller passes the set it has already checked.
            if (!defaults) defaults = WaitingOpeningFraming(Panel);
            // Each opening works on its own copy, because the clearances differ by the opening's
            // name.
            TOpeningFramingSpec framing = *defaults;
            if (!OpeningFrameSizes(o.NameCode, framing) && o.NameCode != -1 && unnamed.empty())
                unnamed = NoMasterRowText({"開口[" + std::to_string(i) + "]", "", "名前", std::to_string(o.NameCode),
                                           OpeningMasterText(), "枠のクリアを読めません",
                                           "まぐさ・窓台・方立てはクリア0で入りました", "開口[詳細変更]"});
            if (PlaceOpeningFraming(Building, 1, o.P1, o.P2, w, o.ID, o, framing)) attached = true;
        }
        // The studs were placed before the openings: they are split around
        // them now; the braces they cut through go.
        if (attached) {
            RebuildWallStuds(m, w);
            cutBraces += RemoveBracesCutByOpenings(m, w);
        }
    }
    // The count is summed over all new walls, so this is called once per entry and not once per
    // wall.
    SayBracesCutByOpenings(cutBraces);
    // A name -1 is none chosen: its clearances are 0 by right.
    if (!unnamed.empty()) MessageDlg(unnamed, mtWarning, {mbOK});
}

}  // namespace

// An operation added here must also be placed in FamilyOf, where any code not named is handled as
// a plain wall.
bool IsWallCompletionOp(TOpeType Op) {
    return Op == cOpWall_Inp || Op == cOpWall_CtoC || Op == cOpWall_InpA || Op == cOpWall_Inp1 ||
           Op == cOpWall_CtoC1 || Op == cOpWall_Inp1A || Op == cOpWall_Inp2 || Op == cOpWall_CtoC2 ||
           Op == cOpWall_Inp2A || Op == cOpWall_Inp3;
}

// The first face on layer 2 within the levels that holds both ends decides; later faces are not
// looked at, even when that face's roof body cannot be found and the result is 0.
Double PanelWallTopValue(BuildingModel& Building, const TPoint2D& Start, const TPoint2D& End, Byte LowerLevel,
                         Byte UpperLevel) {
    BuildingModel& m = Building;
    for (Integer i = 1; i <= m.RoofFaces.Count(); ++i) {
        const TRoofFaceRec f = m.RoofFaces[i];
        if (f.Layer != 2 || f.Floor < LowerLevel || f.Floor > UpperLevel) continue;
        // The corner count is held to 50 because the loop below also reads the outline point at
        // index n, the one after the last corner. Fewer than three corners enclose nothing.
        const int n = std::clamp<int>(+f.PointCount, 0, 50);
        if (n < 3) continue;
        std::vector<TPoint2D> ring;
        for (int k = 0; k <= n; ++k) ring.push_back(f.Outline[static_cast<size_t>(k)]);
        if (Poly_PointInside(Start, ring.data(), n) < 2 || Poly_PointInside(End, ring.data(), n) < 2) continue;
        const int32_t b = FindKeta(m, f.KetaID);
        if (b == 0) return 0;
        const TKetaRec body = m.Keta[b];
        const Double slope = static_cast<Double>(SafeDiv(body.SlopeNum, body.SlopeDen));
        Double sum = 0;
        if (body.PosType == 1) {
            // The eave line stands on the beam's centre: half the beam under the line counts.
            TStringList list;
            ListElementsOfKindsByMark(m, TElementKindSet{kKindBeam}, &list, 0);
            // The beam is looked for at the middle of the line, and the first one whose axis lies
            // within half its width is used. A beam 12000 wide under a slope of 0.4 adds 6000 *
            // 0.4 = 2400.
            const TPoint2D mid{(Start.X + End.X) / 2, (Start.Y + End.Y) / 2};
            for (int k = 0; k < list.Count(); ++k) {
                TBuzaiInfoRec beam{};
                FillMemberInfo(m, static_cast<Integer>(list.Objects(k)), beam);
                double fx = 0, fy = 0;
                const double d = Pt_SegDistFoot(beam.P1.X, beam.P1.Y, beam.P2.X, beam.P2.Y, mid.X, mid.Y, fx, fy);
                if (!LessEqEps(d, beam.W / 2, kEps)) continue;
                sum += beam.W / 2 * slope;
                break;
            }
        }
        // Offset 1 is a height and counts in full, offset 0 is a horizontal distance and counts by
        // the slope. With 2400 from the beam, offsets of 1000 and 500 at slope 0.4 give 2400 +
        // 1000 + 200 = 3600, and the result is -7200.
        if (!IsZeroEps(body.PosOffset[1])) sum += body.PosOffset[1];
        if (!IsZeroEps(body.PosOffset[0])) sum += body.PosOffset[0] * slope;
        return -2 * sum;
    }
    return 0;
}

namespace {

// The family picks the page, the spec builder and the level rules in CompleteWallInput.
enum class TWallFamily { Plain, Partial, Gable, Panel };

TWallFamily FamilyOf(TOpeType Op) {
    if (Op == cOpWall_Inp1 || Op == cOpWall_CtoC1 || Op == cOpWall_Inp1A) return TWallFamily::Partial;
    if (Op == cOpWall_Inp2 || Op == cOpWall_CtoC2 || Op == cOpWall_Inp2A) return TWallFamily::Gable;
    if (Op == cOpWall_Inp3) return TWallFamily::Panel;
    return TWallFamily::Plain;
}

}  // namespace

// Reads the page, builds the spec, settles the line and runs the checks before the model is
// touched, so a refusal with crNothing leaves no half-made wall behind. Only then are the walls
// placed and the openings attached; crStepReset means that no wall could be placed.
uint8_t CompleteWallInput(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, uint8_t Floor, TInpVar& InpVar) {
    TStepFields S(InpVar);
    TPF301Reader* panel = PlanPanelOf(Form);
    const TWallFamily family = FamilyOf(Op);
    const TPageLevel level = CurrentPageLevel(Form, Floor);
    TWallInputValues v;
    TPartialWallValues pv;
    // These two values go into the page before it is read: the level of a partial wall, and
    // whether a panel wall may be shifted, which needs a chosen side.
    pv.Layer = level.Record;
    TGableWallValues gv;
    TPanelWallValues nv;
    nv.ShiftAllowed = S.Side != 0;
    bool ok = false;
    if (panel) {
        switch (family) {
            case TWallFamily::Plain: ok = panel->ReadWallInp(CommandPanelCall(Form, "壁の入力"), v); break;
            case TWallFamily::Partial: ok = panel->ReadWallInp1(CommandPanelCall(Form, "雑壁の入力"), pv); break;
            case TWallFamily::Gable: ok = panel->ReadWallInp2(CommandPanelCall(Form, "妻壁の入力"), gv); break;
            case TWallFamily::Panel: ok = panel->ReadWallInp3(CommandPanelCall(Form, "パネル壁の入力"), nv); break;
        }
    }
    if (!ok) {
        // For these operations a page that gives no values takes the input back to its first
        // point. The band on screen is drawn once more to take it off while the fields still
        // describe it; only then does the point count change and the new band appear.
        if (Op == cOpWall_InpA || Op == cOpWall_Inp1A || Op == cOpWall_Inp2A) {
            if (S.BandShown == 255) DrawLinearBand(Form, Box, Op, InpVar);
            S.PointCount = 1;
            S.BandShown = DrawLinearBand(Form, Box, Op, InpVar);
        }
        return crNothing;
    }
    if (S.BandShown == 255) DrawLinearBand(Form, Box, Op, InpVar);
    S.BandShown = 0;
    TWallPlacementSpec spec;
    // A wall reaches the next level up unless its family says otherwise below.
    Byte upper = static_cast<Byte>(level.Level + 1);
    switch (family) {
        case TWallFamily::Plain:
            spec = WallSpec(v);
            spec.BottomOffset = level.Offset;
            break;
        case TWallFamily::Partial:
            // A hanging wall reaches the level above; the other partial walls stay in theirs.
            spec = PartialWallSpec(pv);
            if (spec.Kind != kWallHanging) upper = level.Level;
            break;
        case TWallFamily::Gable:
            // Stays in its level; its top comes from the roof above it.
            spec = GableWallSpec(gv);
            spec.BottomOffset = level.Offset;
            spec.TopOffset = level.Offset + 200000;
            upper = level.Level;
            break;
        case TWallFamily::Panel:
            spec = PanelWallSpec(nv);
            spec.BottomOffset = level.Offset;
            break;
    }
    // The gable page has no end studs, so its spec is not asked for them.
    const bool atEnds = family != TWallFamily::Gable && (spec.StudAtStart || spec.StudAtEnd);
    if (family != TWallFamily::Panel &&
        StudsWithoutSize(spec.SpacingMode, atEnds, spec.StudWidthCode, spec.StudDepthCode)) {
        MessageDlg(kNoStudSize, mtError, {mbOK});
        return crNothing;
    }
    // The wall's studs are framed by their rows' sizes (wall_framing).
    const bool studs = spec.SpacingMode == 1 || spec.SpacingMode == 2 || atEnds;
    if (family != TWallFamily::Panel && studs)
        if (const std::string p = SectionSizeProblem(spec.StudWidthCode, spec.StudDepthCode, "間柱", "壁を入力できません");
            !p.empty()) {
            MessageDlg(p, mtError, {mbOK});
            return crNothing;
        }
    // The line handed on is the wall's centre line. For side 1 or -1 the side line is moved by
    // half the thickness: a wall of 10500 on side 1 is offset by -5250, on side -1 by 5250. Sides
    // 2 and -2 take the guide points as they are. A panel wall is moved from the middle line by
    // the page's shift, towards the chosen side.
    TSegment2D line;
    if (family == TWallFamily::Panel)
        line = OffsetLine(S.SideLine(0), (S.Side < 0 ? -1 : 1) * nv.Shift);
    else if (S.Side == 1 || S.Side == -1)
        line = OffsetLine(S.SideLine(S.Side), -S.Side * static_cast<double>(DivTol(spec.Thickness, 2, 1e-11)));
    else if (S.Side == 2 || S.Side == -2)
        line = {S.GuidePoint(1), S.GuidePoint(2)};
    else
        line = S.SideLine(0);
    // This needs the final line and upper level, so it cannot move up into PanelWallSpec.
    if (family == TWallFamily::Panel)
        spec.EaveOffsetWidth = PanelWallTopValue(Form.Building(), line.P1, line.P2, level.Level, upper);
    // The openings waiting on the line are framed by the opening page's
    // sections (wall_framing): a row whose name is no size would stand them
    // at 0 mm, so the entry is refused before any wall is placed.
    const bool attaches = family == TWallFamily::Plain && spec.Kind <= 1;
    // Stays empty when no opening waits on the line; AttachWaitingOpenings then reads the sections
    // itself should it need them.
    std::optional<TOpeningFramingSpec> waiting;
    if (attaches && WaitingOpeningOnLine(Form.Building(), line, spec, level.Level, upper)) {
        waiting = WaitingOpeningFraming(panel);
        if (const std::string p = OpeningFramingSizeProblem(*waiting, "壁を入力できません"); !p.empty()) {
            MessageDlg(p, mtError, {mbOK});
            return crNothing;
        }
    }
    // The direction comes from the two points as entered, and the waiting openings are turned to
    // match it.
    const double entered = std::atan2(S.Pt2.Y - S.Pt1.Y, S.Pt2.X - S.Pt1.X);
    // Has to be counted before placing: the walls after this number are the new ones.
    const Integer before = Form.Building().Walls.Count();
    Integer overlapped = 0;
    if (PlaceWallsAlongLine(Form.Building(), level.Level, upper, line.P1, line.P2, S.Pt1, S.Pt2, spec, &overlapped) <=
        0) {
        MessageDlg(overlapped > 0 ? NotFittingMessage(kOverlapsWall) : std::string(kNotPlaced), mtError, {mbOK});
        return crStepReset;
    }
    if (attaches) AttachWaitingOpenings(Form.Building(), before + 1, entered, panel, waiting);
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

// Only finds the wall; the index is meant for S.Pick1, from which StudWallToggle does the marking.
uint8_t StudWallClick(TEditorServices& Form, uint8_t Floor, TInpVar& InpVar, const TPoint2D& Cursor) {
    TStepFields S(InpVar);
    TStringList list;
    const Integer wi =
        FindNearest_Walls(Form.Building(), Cursor, Floor, {}, Form.PickDistance(), &list, S.Pt1, S.Pt2, 1);
    return PostPickOrOfferCandidates(Form, wi, list, S.Pick1);
}

uint8_t StudWallToggle(BuildingModel& Building, TInpVar& InpVar) {
    TStepFields S(InpVar);
    BuildingModel& m = Building;
    // The pick is checked against the table, which starts at 1, so an index that names no wall
    // changes nothing.
    if (S.Pick1 < 1 || S.Pick1 > m.Walls.Count()) return crNothing;
    // Bit 2 of Flags is the mark for the stud input; a second click on the same wall takes it off
    // again.
    m.Walls[S.Pick1].Flags = m.Walls[S.Pick1].Flags ^ 2u;
    return crRedraw;
}

// The corners may come in any order. A drag only adds marks: a wall already marked stays marked,
// unlike with a click.
uint8_t StudWallDrag(BuildingModel& Building, TInpVar& InpVar, const TPoint2D& Corner1, const TPoint2D& Corner2) {
    TStepFields S(InpVar);
    BuildingModel& m = Building;
    const double x1 = std::min(std::round(Corner1.X), std::round(Corner2.X));
    const double x2 = std::max(std::round(Corner1.X), std::round(Corner2.X));
    const double y1 = std::min(std::round(Corner1.Y), std::round(Corner2.Y));
    const double y2 = std::max(std::round(Corner1.Y), std::round(Corner2.Y));
    auto inside = [&](const TPoint2D& P) {
        return GreaterEqEps(P.X, x1, kEps) && LessEqEps(P.X, x2, kEps) && GreaterEqEps(P.Y, y1, kEps) &&
               LessEqEps(P.Y, y2, kEps);
    };
    const double run = std::atan2(S.Pt2.Y - S.Pt1.Y, S.Pt2.X - S.Pt1.X);
    bool any = false;
    for (Integer i = 1; i <= m.Walls.Count(); ++i) {
        const TWallRec w = m.Walls[i];
        if (!(w.Flags & kFlagDisplayed) || !(inside(w.P1) || inside(w.P2))) continue;
        // Along the stud line or against it.
        double d = std::fabs(std::remainder(std::atan2(w.P2.Y - w.P1.Y, w.P2.X - w.P1.X) - run, kPi));
        if (d > 1e-7) continue;
        m.Walls[i].Flags = w.Flags | 2u;
        any = true;
    }
    return any ? crRedraw : crNothing;
}

void UnmarkAllWalls(BuildingModel& Building) {
    BuildingModel& m = Building;
    // Only the mark is cleared; the other flags, such as the one for being displayed, are kept.
    for (Integer i = 1; i <= m.Walls.Count(); ++i) m.Walls[i].Flags = m.Walls[i].Flags & ~2u;
}

// Works from the marks left by StudWallToggle and StudWallDrag. Leaving the page without values
// keeps them, so the choice can be confirmed again; a refused size or a finished run clears them.
uint8_t CompleteStudInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Floor, TInpVar& InpVar) {
    (void)Box;
    (void)Floor;
    TStepFields S(InpVar);
    BuildingModel& m = Form.Building();
    std::vector<Integer> marked;
    bool gable = false;
    for (Integer i = 1; i <= m.Walls.Count(); ++i)
        if (m.Walls[i].Flags & 2u) {
            marked.push_back(i);
            gable = gable || m.Walls[i].WallType == kWallGable;
        }
    if (marked.empty()) {
        MessageDlg("壁を選択して下さい", mtError, {mbOK});
        return crNothing;
    }
    TPF301Reader* panel = PlanPanelOf(Form);
    TStudValues v;
    // A single gable among the marked walls is enough to withdraw the upper notch, as one set of
    // page values serves them all.
    v.UpperNotchOffered = !gable;
    if (!panel || !panel->ReadMabaInp(CommandPanelCall(Form, "間柱入力"), v)) return crNothing;
    // A refusal lets the walls go, as the other refused edits do: the choice
    // is made again once the size is mended.
    const auto refuse = [&](const std::string& Text) {
        MessageDlg(Text, mtError, {mbOK});
        UnmarkAllWalls(m);
        return uint8_t{crRedraw};
    };
    // Mode 1 is passed because studs are always wanted here, which leaves the two size codes to
    // decide.
    if (StudsWithoutSize(1, false, v.StudWidthCode, v.StudHeightCode)) return refuse(kNoStudSize);
    // A size row whose name is no size would stand studs of 0 mm.
    if (const std::string p = SectionSizeProblem(v.StudWidthCode, v.StudHeightCode, "間柱", "間柱入力を実行できません");
        !p.empty())
        return refuse(p);
    // Each marked wall gets its studs from the same two points and the same page values; only the
    // kind differs, 5 for a gable and 0 for the rest.
    for (Integer wi : marked) {
        const Byte kind = m.Walls[wi].WallType == kWallGable ? 5 : 0;
        PlaceStudRun(m, wi, kind, S.Pt1, S.Pt2, v.Pitch, v.StudMaterial, v.StudWidthCode, v.StudHeightCode, v.StudW,
                     v.StudH, v.UpperNotch ? 255 : 0, v.LowerNotch ? 255 : 0, 0, 0, false);
    }
    UnmarkAllWalls(Form.Building());
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}
