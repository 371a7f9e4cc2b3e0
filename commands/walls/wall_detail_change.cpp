/*
 * Changes an existing wall: the user picks it, points at the line that is to stay, and a page
 * gives the new thickness, framing and calculation values. Cmd_WallDetail runs on V.Step, 0 for
 * the pick and 1 for the choice of side; TakeWall fills the state, ChooseSide updates it and
 * ConfirmWall passes it to one of four routines by wall type. Each writes the new line to the wall
 * record first, and all but the panel routine then rebuild studs and top member from it. A
 * cancelled or refused page returns before the line or the framing is changed.
 */
#include "commands/support/wall_calc_fields.h"
#include "commands/walls/wall_detail_change.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "commands/support/command_support.h"
#include "commands/support/wall_column_support.h"
#include "core/operations/editor_services.h"
#include "core/text/numeric_helpers.h"
#include "core/panels/panel_column_wall_values.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/paths/program_paths.h"
#include "geometry/tolerance.h"
#include "model/generation/opening_framing.h"
#include "model/access/member_info.h"
#include "model/edits/marked_deletes.h"
#include "model/generation/derived_refresh.h"
#include "model/generation/wall_framing.h"
#include "model/outlines/member_pair.h"
#include "model/outlines/wall_heights.h"
#include "model/picking/candidate_pickers.h"
#include "model/picking/element_pick.h"
#include "model/picking/selection_marks.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "model/access/member_type_codes.h"
#include "model/access/master_code_check.h"

double WallHalfThickness(double Thickness) { return DivTol(Thickness, 2, 1e-11); }

// Only the sign of Side counts, so 2 acts as 1. A line along X at y 0 with Thickness 120 gives a
// parallel line at y 60 or -60. A line too short to have a normal comes back unchanged.
TSegment2D WallSideLine(const TSegment2D& Centre, double Thickness, int Side) {
    if (Side == 0) return Centre;
    const double dx = Centre.P2.X - Centre.P1.X, dy = Centre.P2.Y - Centre.P1.Y;
    const double len = std::hypot(dx, dy);
    if (len < 1e-4) return Centre;
    // A normal, turned to the side Pt_Side calls Side.
    double nx = -dy / len, ny = dx / len;
    // The normal is tested with a point of its own, so which side counts as positive is decided by
    // Pt_Side alone.
    if (Pt_Side(Centre.P1.X, Centre.P1.Y, Centre.P2.X, Centre.P2.Y, Centre.P1.X + nx * len, Centre.P1.Y + ny * len) !=
        (Side > 0 ? 1 : -1)) {
        nx = -nx;
        ny = -ny;
    }
    const double h = WallHalfThickness(Thickness);
    return {{Centre.P1.X + nx * h, Centre.P1.Y + ny * h}, {Centre.P2.X + nx * h, Centre.P2.Y + ny * h}};
}

// Side 1 or -1 keeps that face, 2 or -2 takes AlignLine, anything else keeps the centre. With the
// centre at y 0, the kept face at 50 and a thickness going from 100 to 140, back lies at -70 and
// the new centre at -70 + 50 = -20; the wall then spans -90 to 50.
TSegment2D WallLineAfterChange(const TSegment2D& Centre, double OldThickness, double NewThickness, int Side,
                               const TSegment2D& AlignLine) {
    if (Side == 2 || Side == -2) return AlignLine;
    if (Side != 1 && Side != -1) return Centre;
    const TSegment2D face = WallSideLine(Centre, OldThickness, Side);
    // The new centre lies half the new thickness behind the kept face.
    const TSegment2D back = WallSideLine(Centre, NewThickness, -Side);
    // The face is parallel to the centre, so the offset taken at P1 serves for both ends.
    const double ox = face.P1.X - Centre.P1.X, oy = face.P1.Y - Centre.P1.Y;
    return {{back.P1.X + ox, back.P1.Y + oy}, {back.P2.X + ox, back.P2.Y + oy}};
}

// Both plan ends of each stud move to their feet on the new line; the rest of the record stays as
// it was. The result counts the studs written, including those that already stood on the line.
int32_t RealignWallStuds(BuildingModel& Building, Integer WallID, const TSegment2D& Line) {
    auto& t = Building.Hagara;
    int32_t moved = 0;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        THagaraRec r = t[i];
        if (r.WallID != WallID || (r.FrameKind != kFrameMabashira && r.FrameKind != kFrameKirizumaMabashira)) continue;
        TPoint2D a = r.P1, b = r.P2, fa, fb;
        Pt_LineFootDist(Line.P1, Line.P2, a, fa);
        Pt_LineFootDist(Line.P1, Line.P2, b, fb);
        r.P1 = fa;
        r.P2 = fb;
        t[i] = r;
        ++moved;
    }
    return moved;
}

// A thickness of 2 has a half of 1, so the difference between unit and Line is a unit normal that
// Offset scales. A negative Offset moves the line to the other side, and a line without length
// stays where it is.
TSegment2D WallLineShifted(const TSegment2D& Line, double Offset, int Side) {
    if (Side == 0) return Line;
    const TSegment2D unit = WallSideLine(Line, 2, Side);  // one unit to that side
    const double ox = (unit.P1.X - Line.P1.X) * Offset, oy = (unit.P1.Y - Line.P1.Y) * Offset;
    return {{Line.P1.X + ox, Line.P1.Y + oy}, {Line.P2.X + ox, Line.P2.Y + oy}};
}

namespace {

constexpr double kEps = 1e-4;
// Measured in pixels, so the strip around the centre line that selects side 0 looks equally wide
// at any zoom.
constexpr double kSideBandPixels = 20;
// These bits share the wall's Flags with the selection mark and others, so the page gets only
// these, and only these are replaced afterwards.
constexpr Cardinal kBraceBits = cBraceFirstSlash | cBraceFirstBack | cBraceSecondSlash | cBraceSecondBack;

// Step state: Pick1 the wall (1-based), Pt1-Pt2 the wall line, Pick2 and
// Pick3 the end members (OfsID), Mode the side; the three side lines and the
// line through an end member in the first point array.
struct TWallDetailState {
    // The object is built anew for each event; its accessors refer to V, so what they write is
    // still there at the next event.
    explicit TWallDetailState(TInpVar& V) : V(V) {}
    TInpVar& V;
    int32_t& Wall() { return V.Pick1; }
    int32_t& End1() { return V.Pick2; }
    int32_t& End2() { return V.Pick3; }
    int32_t& Side() { return V.Mode; }
    // After TakeWall this can be the centre line between the two end members, not the wall's own
    // line.
    TSegment2D Centre() const { return {V.Pt1, V.Pt2}; }
    void SetCentre(const TSegment2D& L) {
        V.Pt1 = L.P1;
        V.Pt2 = L.P2;
    }
    // Side -1, 0, +1.
    TSegment2D SideLine(int S) const {
        // Each side takes two neighbouring slots: side -1 uses 0 and 1, side 0 uses 2 and 3, side
        // 1 uses 4 and 5.
        const size_t k = static_cast<size_t>(2 * (S + 1));
        return {V.PointArrays[0][k], V.PointArrays[0][k + 1]};
    }
    void SetSideLine(int S, const TSegment2D& L) {
        const size_t k = static_cast<size_t>(2 * (S + 1));
        V.PointArrays[0][k] = L.P1;
        V.PointArrays[0][k + 1] = L.P2;
    }
    // ChooseSide sets this line while the pointer is over an end member, and it is read for side 2
    // or -2.
    TSegment2D AlignLine() const { return {V.PointArrays[1][0], V.PointArrays[1][1]}; }
    void SetAlignLine(const TSegment2D& L) {
        V.PointArrays[1][0] = L.P1;
        V.PointArrays[1][1] = L.P2;
    }
    // Side lines taken in event 12 (off for a wall preset by the object selection).
    uint8_t& HasSideLines() { return V.Flag4; }
};

bool ValidWall(BuildingModel& Building, int32_t I) { return I >= 1 && I <= Building.Walls.Count(); }

void SetWallSelected(BuildingModel& Building, int32_t I, bool On) {
    auto& t = Building.Walls;
    TWallRec w = t[I];
    w.Flags = On ? (w.Flags | Cardinal(kFlagMarked)) : (w.Flags & ~Cardinal(kFlagMarked));
    t[I] = w;
}

// Without a box there is no scale, and the pixel count is used as a world length.
double PixelsToWorld(TQPaintBox* Box, double Pixels) { return Box ? Pixels * Box->Scale() : Pixels; }

// The same call draws and erases, and RubberShown flips between 0 and 255 each time. To erase, the
// centre, the side and the kept line must be those of the drawing.
void DrawWallSideBand(TEditorServices& Form, TQPaintBox* Box, TWallDetailState& S, uint8_t& RubberShown) {
    if (S.V.Step != 1) return;
    auto g = CommandGuide(Form, Box);
    const TSegment2D c = S.Centre();
    const int side = S.Side();
    const TSegment2D kept = (side == 2 || side == -2) ? S.AlignLine() : S.SideLine(side < 0 ? -1 : side > 0 ? 1 : 0);
    // WallSideLine halves the thickness it gets, so twice 25 pixels puts the label 25 pixels
    // beside the start.
    const TSegment2D beside = WallSideLine(c, 2 * PixelsToWorld(Box, 25), 1);
    g->Text(beside.P1, "始", 12, 0);
    g->Cross(c.P1);
    g->Cross(c.P2);
    g->Line(kept.P1, kept.P2);
    // For a panel wall a line from the middle of the centre line to the kept line shows which way
    // the wall will shift.
    if (ValidWall(Form.Building(), S.Wall()) && Form.Building().Walls[S.Wall()].WallType == kWallPanel) {
        const TPoint2D mid{(c.P1.X + c.P2.X) / 2, (c.P1.Y + c.P2.Y) / 2};
        TPoint2D foot;
        Pt_LineFootDist(kept.P1, kept.P2, mid, foot);
        g->Line(mid, foot);
    }
    RubberShown = RubberShown == 255 ? 0 : 255;
}

void EraseBand(TEditorServices& Form, TQPaintBox* Box, TWallDetailState& S, uint8_t& RubberShown) {
    if (RubberShown == 255) DrawWallSideBand(Form, Box, S, RubberShown);
}

// A column or strut at P within the wall's thickness, as an OfsID; 0 none.
Integer EndMemberAt(TEditorServices& Form, const TPoint2D& P, double Reach) {
    Byte side = 0;
    const Integer found =
        PickElementAt(Form.Building(), true, true, P, Reach, {kKindColumn, kKindTuka}, side, nullptr, nullptr, false);
    (void)Form;
    return found > 0 ? found : 0;
}

TPoint2D MemberPosition(const BuildingModel& Building, Integer OfsID) {
    TBuzaiInfoRec info{};
    GetMemberInfo(Building, OfsID, info);
    const TPoint2D p = info.P1;
    return p;
}

void BuildSideLinesFromWall(TWallDetailState& S, double Thickness) {
    const TSegment2D c = S.Centre();
    // Side 0 returns the centre unchanged, so all three slots are filled from one call form.
    for (int k = -1; k <= 1; ++k) S.SetSideLine(k, WallSideLine(c, Thickness, k));
}

// Event 12: take the wall, its end members and its side lines.
bool TakeWall(TEditorServices& Form, TQPaintBox* Box, TWallDetailState& S, uint8_t& RubberShown) {
    const TWallRec w = Form.Building().Walls[S.Wall()];
    SetWallSelected(Form.Building(), S.Wall(), true);
    S.End1() = S.End2() = 0;
    const TPoint2D p1 = w.P1, p2 = w.P2;
    const double thickness = w.Thickness;
    // The wall's own line goes in first because BuildSideLinesFromWall reads it from the state; a
    // usable member pair replaces it further down.
    S.SetCentre({p1, p2});
    const Integer a = EndMemberAt(Form, p1, thickness), b = EndMemberAt(Form, p2, thickness);
    // The lines between the end members are used only for a wall parallel to an axis with two
    // different members at its ends. In other cases the sides come from the wall's thickness.
    const bool axis = std::fabs(p1.X - p2.X) < kEps || std::fabs(p1.Y - p2.Y) < kEps;
    if (a > 0 && b > 0 && a != b && axis) {
        std::array<TSegment2D, 3> lines{TSegment2D{}, TSegment2D{p1, p2}, TSegment2D{}};
        if (!MemberPairPolygon(Form.Building(), a, b, lines, 2)) {
            // Without a polygon the selection mark is taken back, and V.Step stays 0.
            SetWallSelected(Form.Building(), S.Wall(), false);
            return false;
        }
        // The lines run from the first member to the second; keep the sides of the wall line.
        for (int k = -1; k <= 1; ++k) S.SetSideLine(k, lines[static_cast<size_t>(k + 1)]);
        const TSegment2D mc = lines[1];
        // Slot 0 should hold the -1 side of the wall as drawn. If the pair runs the other way the
        // first line lies on the other side, and the two outer lines change places.
        if (Pt_Side(p1.X, p1.Y, p2.X, p2.Y, lines[0].P1.X, lines[0].P1.Y) != -1 && thickness > 0) {
            const TSegment2D minus = lines[0];
            S.SetSideLine(-1, lines[2]);
            S.SetSideLine(1, minus);
        }
        S.SetCentre(mc);
        S.End1() = a;
        S.End2() = b;
    } else {
        BuildSideLinesFromWall(S, thickness);
    }
    S.HasSideLines() = 1;
    // A panel wall starts on side 1, in line with ChooseSide, which turns side 0 into 1 for such
    // walls.
    S.Side() = w.WallType == kWallPanel ? 1 : 0;
    RubberShown = 0;
    // The step must be set before the band is drawn, since DrawWallSideBand does nothing outside
    // step 1. RubberShown is cleared first because the drawing flips it.
    S.V.Step = 1;
    DrawWallSideBand(Form, Box, S, RubberShown);
    return true;
}

// Step 1, pointer move: which line the change keeps.
void ChooseSide(TEditorServices& Form, TQPaintBox* Box, TWallDetailState& S, uint8_t& RubberShown,
                const TPoint2D& P) {
    // Over one of the wall's own end members the side becomes 2 or -2 and the wall will run
    // through that member. Elsewhere the distance from the centre line decides between the centre
    // and a face.
    const TWallRec w = Form.Building().Walls[S.Wall()];
    const TSegment2D c = S.Centre();
    const Integer over = EndMemberAt(Form, P, w.Thickness);
    int side = 0;
    if (over > 0 && (over == S.End1() || over == S.End2())) {
        const TPoint2D m = MemberPosition(Form.Building(), over);
        const int ms = Pt_Side(c.P1.X, c.P1.Y, c.P2.X, c.P2.Y, m.X, m.Y);
        side = 2 * ms;
        TPoint2D foot;
        const double d = Pt_LineFootDist(c.P1, c.P2, m, foot);
        // The centre line moves by the member's distance towards the member, which gives a
        // parallel line through its position.
        S.SetAlignLine(WallLineShifted(c, d, ms));
    } else {
        TPoint2D foot;
        const double d = Pt_LineFootDist(c.P1, c.P2, P, foot);
        // Up to 20 pixels from the centre line the side stays 0; beyond that the face on the
        // pointer's side is kept.
        if (d > PixelsToWorld(Box, kSideBandPixels)) side = Pt_Side(c.P1.X, c.P1.Y, c.P2.X, c.P2.Y, P.X, P.Y);
    }
    if (w.WallType == kWallPanel && side == 0) side = 1;
    // The band is redrawn only when the side changes, not on each pointer move.
    if (side == S.Side()) return;
    EraseBand(Form, Box, S, RubberShown);
    S.Side() = side;
    DrawWallSideBand(Form, Box, S, RubberShown);
}

int32_t FirstStud(BuildingModel& Building, Integer WallID) {
    // Kind 0 is looked for first and kind 5 only if there is none; a result of 0 or less means
    // that the wall has no stud of either kind.
    const int32_t s = FindWallFramingOfKind(Building, WallID, 0);
    return s > 0 ? s : FindWallFramingOfKind(Building, WallID, 5);
}

// DeleteMarked_WallFraming works on marks, so the mark is cleared on each framing member that does
// not match. A member left marked by an earlier selection would otherwise be deleted too. Kind
// gets the frame kind and the opening ID.
void DeleteWallFramingWhere(BuildingModel& Building, Integer WallID, bool (*Kind)(Byte, Integer)) {
    auto& t = Building.Hagara;
    bool any = false;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        THagaraRec r = t[i];
        r.Flags &= ~Cardinal(kFlagMarked);
        if (r.WallID == WallID && Kind(r.FrameKind, r.OpeningID)) {
            r.Flags |= Cardinal(kFlagMarked);
            any = true;
        }
        t[i] = r;
    }
    if (any) DeleteMarked_WallFraming(Building);
}

void DeleteWallStuds(BuildingModel& Building, Integer WallID) {
    DeleteWallFramingWhere(Building, WallID, [](Byte K, Integer) { return K == 0 || K == 5; });
}

// The page values common to the stud group.
struct TStudChoice {
    uint8_t Method = 3;  // 0 無し, 1 ピッチ割, 2 均等割, 3 変更ﾅｼ, 4 通り芯
    Integer Material = -1, WidthCode = -1, DepthCode = -1;
    double Pitch = 0;
    Integer Count = 1;
    Byte TopFlag = 0, BottomFlag = 0;
    bool AtStart = false, AtEnd = false;
};

// A framing member's three material codes, as a page shows them.
void ReadMaterialCodes(BuildingModel& Building, int32_t Hagara, int32_t& Material, int32_t& WidthCode,
                       int32_t& HeightCode) {
    const THagaraRec h = Building.Hagara[Hagara];
    Material = h.MatCode1;
    WidthCode = h.MatCode2;
    HeightCode = h.MatCode3;
}

// What the pages start from: the project's stud pitch and the wall's first stud.
template <class Values>
void PrefillStuds(BuildingModel& Building, Values& V, Integer WallID, const TPoint2D& P1, const TPoint2D& P2,
                  double Module) {
    // Half the module is the fallback: 91000 gives 45500, or 455 mm. The same value is handed to
    // ReadString as its default, so an ini file without the key changes nothing.
    double pitch = Module / 2;
    bool even = true;
    if (!gIniFile.empty()) {
        const TMemIniFile ini(gIniFile);
        pitch = static_cast<double>(StrToInner100(ini.ReadString("平面環境", "間柱_ピッチ", Inner100ToStr(pitch))));
        even = ini.ReadBool("平面環境", "間柱_ピッチ均等", true);
    }
    V.StudPitch = pitch;
    V.EqualPitch = even;
    // Method 3 leaves the studs as they are, so confirming the page untouched only moves them onto
    // the new line.
    V.StudMethod = 3;
    const int32_t s = FirstStud(Building, WallID);
    // With no stud in the wall the codes keep the values the page record started with.
    if (s > 0) ReadMaterialCodes(Building, s, V.StudMaterial, V.StudWidthCode, V.StudHeightCode);
    (void)P1;
    (void)P2;
}

// A stud stands within half its width of the point.
bool StudAtEnd(BuildingModel& Building, Integer WallID, const TPoint2D& P) {
    // The confirm routines call this for both ends of the old line to preset the page's end stud
    // switches. The first match is enough.
    const auto& t = Building.Hagara;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const THagaraRec r = t[i];
        if (r.WallID != WallID || (r.FrameKind != kFrameMabashira && r.FrameKind != kFrameKirizumaMabashira)) continue;
        const TPoint2D a = r.P1;
        if (std::hypot(a.X - P.X, a.Y - P.Y) <= r.Width / 2 + kEps) return true;
    }
    return false;
}

template <class Values>
TStudChoice StudChoiceOf(const Values& V) {
    // The notch and end flags are not copied here and stay off. RebuildNotchedStuds sets all four;
    // ConfirmGable sets only the bottom notch.
    TStudChoice c;
    c.Method = V.StudMethod;
    c.Material = V.StudMaterial;
    c.WidthCode = V.StudWidthCode;
    c.DepthCode = V.StudHeightCode;
    c.Pitch = V.StudPitch;
    c.Count = V.StudCount;
    return c;
}

void RebuildStuds(BuildingModel& Building, int32_t WallIndex, Byte Kind, const TStudChoice& C, const TSegment2D& Line,
                  const TPoint2D& AxisStart, const TPoint2D& AxisEnd) {
    const Integer id = Building.Walls[WallIndex].ID;
    // 0 removes the studs, 3 keeps them and projects them onto the new line, and the other methods
    // lay them out anew between the two axis points.
    switch (C.Method) {
        case 0: DeleteWallStuds(Building, id); break;
        case 3: RealignWallStuds(Building, id, Line); break;
        default:
            WallFramingStep(Building, Kind, WallIndex, true, AxisStart, AxisEnd, C.Method, C.Material, C.WidthCode,
                            C.DepthCode, C.Pitch, C.Count, C.TopFlag, C.BottomFlag, 0, C.AtStart, C.AtEnd);
            break;
    }
}

// The top member a wall of record W takes from the heights around its line:
// 0 none, 255 a top line (its width only), 6 a head tie (width and depth).
struct TTopMember {
    Byte Mode = 0, Code = 0;
    Double FaceAtEnd = 0, FaceAtStart = 0, RoofAtEnd = 0, RoofAtStart = 0;
};
TTopMember TopMemberOf(const BuildingModel& Building, int32_t WallIndex, const TWallRec& W, bool Gable) {
    // Line, heights and thickness come from W and not from the table, so ConfirmGable can ask
    // about a line it has not yet stored.
    TTopMember t;
    Byte up = W.FloorHi, low = W.FloorLo;
    Double top = 0, bottom = 0;
    WallHeightRange(Building, WallIndex, W.WallType, W.P1, W.P2, t.Code, t.FaceAtEnd, t.FaceAtStart, t.RoofAtEnd,
                    t.RoofAtStart, top, bottom, up, low, 0, 0, 0, 0, W.Z2, W.Z1, W.Thickness);
    t.Mode = WallHeadMember(Gable, t.Code).Mode;
    return t;
}

// The wall's top member after the heights of its new line.
void RebuildTopMember(BuildingModel& Building, int32_t WallIndex, bool Gable, Integer Material, Integer WidthCode,
                      Integer DepthCode) {
    // The record is read from the table, so WriteLine must have stored the new line and thickness
    // before this is called.
    BuildingModel& m = Building;
    const TWallRec w = m.Walls[WallIndex];
    const TTopMember t = TopMemberOf(Building, WallIndex, w, Gable);
    if (t.Mode == 0) return;
    // The heights found are absolute, while the member takes them above the wall's lower level:
    // 290000 over a level at 280000 becomes 10000. The alternate case follows the face heights,
    // the other one the roof heights.
    const Double base = m.LevelHeight(w.FloorLo);
    const bool alternate = WallHeadMember(Gable, t.Code).Alternate;
    WallFramingHelper(Building, t.Mode, WallIndex, w.P1, w.P2, w.FloorLo,
                      (alternate ? t.FaceAtStart : t.RoofAtStart) - base, (alternate ? t.FaceAtEnd : t.RoofAtEnd) - base,
                      Material, WidthCode, DepthCode);
}

void WriteLine(BuildingModel& Building, int32_t WallIndex, const TSegment2D& Line, double Thickness) {
    auto& t = Building.Walls;
    TWallRec w = t[WallIndex];
    w.P1 = Line.P1;
    w.P2 = Line.P2;
    w.Thickness = Thickness;
    // The selection mark goes with the same write, so the routines that succeed do not clear it
    // themselves.
    w.Flags &= ~Cardinal(kFlagMarked);
    t[WallIndex] = w;
}

// The line after OK, from the side chosen and the new thickness.
TSegment2D NewWallLine(TWallDetailState& S, double OldThickness, double NewThickness) {
    // Sides 2 and -2 have a finished line, and side 0 keeps the centre. For a face, the stored
    // side line is preferred, since it may come from the end members; without one the face is
    // worked out from the old thickness.
    const int side = S.Side();
    if (side == 2 || side == -2) return S.AlignLine();
    if (side != 1 && side != -1) return S.Centre();
    if (!S.HasSideLines()) return WallLineAfterChange(S.Centre(), OldThickness, NewThickness, side, S.AlignLine());
    // The kept face stays; the new centre lies half the new thickness behind it.
    return WallSideLine(S.SideLine(side), NewThickness, -side);
}

void AxisEnds(const BuildingModel& Building, TWallDetailState& S, const TSegment2D& Line, TPoint2D& A, TPoint2D& B) {
    // An end with a member uses the member's position, otherwise the end of the line. Both are
    // dropped onto the line, so a column standing beside it still gives a point on the wall.
    A = S.End1() > 0 ? MemberPosition(Building, S.End1()) : Line.P1;
    B = S.End2() > 0 ? MemberPosition(Building, S.End2()) : Line.P2;
    TPoint2D fa, fb;
    Pt_LineFootDist(Line.P1, Line.P2, A, fa);
    Pt_LineFootDist(Line.P1, Line.P2, B, fb);
    A = fa;
    B = fb;
}

// The studs of a plain or partial wall, notched and placed at its ends as the page says.
template <class Values>
void RebuildNotchedStuds(BuildingModel& Building, TWallDetailState& S, int32_t WallIndex, const Values& V,
                         const TSegment2D& Line) {
    // The page's switches become the bytes WallFramingStep takes, 255 for a notch and 0 for none.
    TStudChoice c = StudChoiceOf(V);
    c.TopFlag = V.UpperNotch ? 255 : 0;
    c.BottomFlag = V.LowerNotch ? 255 : 0;
    c.AtStart = V.StudAtStart;
    c.AtEnd = V.StudAtEnd;
    TPoint2D a, b;
    AxisEnds(Building, S, Line, a, b);
    RebuildStuds(Building, WallIndex, 0, c, Line, a, b);
}

// The refusal of a stud size row the change would frame by whose name is no
// size; "" when none. Only studs that are placed read it: a run by pitch or
// by count, or an end stud (any other method places the end studs alone).
template <class Values>
std::string StudSizeProblem(const Values& V, bool EndStuds, const std::string& Cannot) {
    const TStudChoice c = StudChoiceOf(V);
    // Removing the studs or keeping them places no new one, so a bad size row does not matter
    // then. In the same way method 2 with a count of 0 and no end studs gives no problem.
    if (c.Method == 0 || c.Method == 3) return {};
    const bool run = (c.Method == 1 && c.Pitch > 0) || (c.Method == 2 && c.Count > 0);
    if (!run && !EndStuds) return {};
    return SectionSizeProblem(c.WidthCode, c.DepthCode, "間柱", Cannot);
}

// For a page that was cancelled or refused: the wall loses its selection mark and the command
// starts over.
uint8_t Cancelled(BuildingModel& Building, int32_t WallIndex) {
    SetWallSelected(Building, WallIndex, false);
    return crStepReset;
}

uint8_t ConfirmPlain(TEditorServices& Form, TWallDetailState& S, TPF301Reader& Panel, int32_t Wi) {
    const TWallRec w = Form.Building().Walls[Wi];
    const TPoint2D p1 = w.P1, p2 = w.P2;
    TWallInputValues v;
    v.Purpose = 1;
    // The page gets class 0 or 1 only; a wall of a higher type is shown as 0 and keeps its own
    // type when the record is written below.
    v.WallClass = w.WallType <= 1 ? w.WallType : 0;
    // A multiplier of 0 means that no factor is set, and it is written back as 0 when the page
    // leaves the factor off.
    v.FactorValid = w.Multiplier != 0;
    v.Factor = w.Multiplier;
    v.Thickness = w.Thickness;
    v.WallCode = w.Attr65;
    v.Flags = Cardinal(w.Flags) & kBraceBits;
    PrefillStuds(Form.Building(), v, w.ID, p1, p2, Form.GridModule());
    v.StudAtStart = StudAtEnd(Form.Building(), w.ID, p1);
    v.StudAtEnd = StudAtEnd(Form.Building(), w.ID, p2);
    const int32_t brace = FindWallFramingOfKind(Form.Building(), w.ID, 7);
    if (brace > 0) ReadMaterialCodes(Form.Building(), brace, v.BraceMaterial, v.BraceWidthCode, v.BraceHeightCode);
    WallCalcFieldsFromRecord(w, v);
    if (!Panel.ReadWallInp(PanelCallAtCursor(Form, "壁の詳細変更", false), v)) return Cancelled(Form.Building(), Wi);
    // The sizes are tested before the first edit, so a refused row leaves the wall and its framing
    // as they were. Brace sizes count only if a brace is chosen.
    std::string unfit = StudSizeProblem(v, v.StudAtStart || v.StudAtEnd, "壁の詳細変更を実行できません");
    if (unfit.empty() && (v.Flags & kBraceBits))
        unfit = SectionSizeProblem(v.BraceWidthCode, v.BraceHeightCode, "筋かい", "壁の詳細変更を実行できません");
    if (!unfit.empty()) {
        MessageDlg(unfit, mtError, {mbOK});
        return Cancelled(Form.Building(), Wi);
    }
    // A page thickness of 0 or less keeps the old thickness.
    const double thickness = v.Thickness > 0 ? v.Thickness : +w.Thickness;
    const TSegment2D line = NewWallLine(S, w.Thickness, thickness);
    // The old top line, kind 255, is removed here; RebuildTopMember adds a new one if the heights
    // over the new line call for it.
    DeleteWallFramingWhere(Form.Building(), w.ID, [](Byte K, Integer) { return K == 255; });
    WriteLine(Form.Building(), Wi, line, thickness);
    // The record is read again because w still holds the old line; writing w back would undo
    // WriteLine.
    TWallRec r = Form.Building().Walls[Wi];
    if (r.WallType <= 1) r.WallType = v.WallClass;
    r.Multiplier = v.FactorValid ? v.Factor : 0;
    r.Attr65 = v.WallCode;
    WallCalcFieldsToRecord(v, r);
    // The wall keeps its brace pattern in its flags; the braces follow it.
    r.Flags = (r.Flags & ~kBraceBits) | (v.Flags & kBraceBits);
    Form.Building().Walls[Wi] = r;
    // The record with its new line is stored before this call, which gets only the wall index and
    // the brace choice.
    RegenerateWallFramingKind7(Form.Building(), Wi, v.Flags & kBraceBits, v.BraceMaterial, v.BraceWidthCode,
                               v.BraceHeightCode);
    // No brace stands through an opening of the wall.
    SayBracesCutByOpenings(RemoveBracesCutByOpenings(Form.Building(), Wi));
    RebuildTopMember(Form.Building(), Wi, false, -1, -1, -1);
    RebuildNotchedStuds(Form.Building(), S, Wi, v, line);
    return crModelChanged;
}

uint8_t ConfirmPartial(TEditorServices& Form, TWallDetailState& S, TPF301Reader& Panel, int32_t Wi) {
    const TWallRec w = Form.Building().Walls[Wi];
    const TPoint2D p1 = w.P1, p2 = w.P2;
    TPartialWallValues v;
    v.Change = true;
    v.Layer = w.FloorLo;
    v.Kind = w.WallType;
    v.Thickness = w.Thickness;
    v.Bottom = w.Z1;
    v.Top = w.Z2;
    PrefillStuds(Form.Building(), v, w.ID, p1, p2, Form.GridModule());
    v.StudAtStart = StudAtEnd(Form.Building(), w.ID, p1);
    v.StudAtEnd = StudAtEnd(Form.Building(), w.ID, p2);
    const int32_t lintel = FindWallFramingOfKind(Form.Building(), w.ID, 1),
                  sill = FindWallFramingOfKind(Form.Building(), w.ID, 2);
    // The switches start from what stands in the wall: a lintel or sill that is found turns its
    // switch on and supplies its codes.
    v.Lintel = lintel > 0;
    v.Sill = sill > 0;
    if (lintel > 0) ReadMaterialCodes(Form.Building(), lintel, v.LintelMaterial, v.LintelWidthCode, v.LintelHeightCode);
    if (sill > 0) ReadMaterialCodes(Form.Building(), sill, v.SillMaterial, v.SillWidthCode, v.SillHeightCode);
    WallCalcFieldsFromRecord(w, v);
    if (!Panel.ReadWallInp1(PanelCallAtCursor(Form, "雑壁の詳細変更", false), v)) return Cancelled(Form.Building(), Wi);
    {
        const char* const cannot = "雑壁の詳細変更を実行できません";
        std::string unfit = StudSizeProblem(v, v.StudAtStart || v.StudAtEnd, cannot);
        // A lintel is placed only on a hanging wall and a sill only on a waist or balcony wall, so
        // the size of one that will not be placed is not held against the change.
        if (unfit.empty() && v.Kind == kWallHanging && v.Lintel)
            unfit = SectionSizeProblem(v.LintelWidthCode, v.LintelHeightCode, "まぐさ", cannot);
        if (unfit.empty() && (v.Kind == kWallWaist || v.Kind == kWallBalcony) && v.Sill)
            unfit = SectionSizeProblem(v.SillWidthCode, v.SillHeightCode, "窓台", cannot);
        if (!unfit.empty()) {
            MessageDlg(unfit, mtError, {mbOK});
            return Cancelled(Form.Building(), Wi);
        }
    }
    const double thickness = v.Thickness > 0 ? v.Thickness : +w.Thickness;
    const TSegment2D line = NewWallLine(S, w.Thickness, thickness);
    DeleteWallFramingWhere(Form.Building(), w.ID, [](Byte K, Integer) { return K == 255; });
    WriteLine(Form.Building(), Wi, line, thickness);
    TWallRec r = Form.Building().Walls[Wi];
    // The page may change the wall type. The placement below tests the new type, so a wall turned
    // from hanging to waist loses its lintel and can get a sill.
    r.WallType = v.Kind;
    r.Z1 = v.Bottom;
    r.Z2 = v.Top;
    WallCalcFieldsToRecord(v, r);
    Form.Building().Walls[Wi] = r;
    // The lintel and sill of the wall as a whole (not those of its openings).
    DeleteWallFramingWhere(Form.Building(), w.ID, [](Byte K, Integer O) { return (K == 1 || K == 2) && O <= 0; });
    BuildingModel& m = Form.Building();
    // The lintel lies at the wall's bottom, Z1. It is placed after the old one is deleted, so the
    // wall does not end up with two.
    if (r.WallType == kWallHanging && v.Lintel)
        PlaceOpeningMember(m, 1, 0, Wi, -1, line.P1, line.P2, r.FloorLo, r.FloorLo, r.Z1, 0, 0, v.LintelMaterial,
                           v.LintelWidthCode, v.LintelHeightCode, v.LintelNotchesStuds ? 255 : 0, 0, 0);
    // Z2 counts from the upper level, and the sill needs a height above the lower one: levels
    // 50000 and 330000 with Z2 -190000 give 330000 - 190000 - 50000 = 90000.
    if ((r.WallType == kWallWaist || r.WallType == kWallBalcony) && v.Sill)
        PlaceOpeningMember(m, 2, 0, Wi, -1, line.P1, line.P2, r.FloorLo, r.FloorLo,
                           m.LevelHeight(r.FloorHi) + r.Z2 - m.LevelHeight(r.FloorLo), 0, 0, v.SillMaterial,
                           v.SillWidthCode, v.SillHeightCode, v.SillNotchesStuds ? 255 : 0, 0, 0);
    RebuildTopMember(Form.Building(), Wi, false, -1, -1, -1);
    RebuildNotchedStuds(Form.Building(), S, Wi, v, line);
    return crModelChanged;
}

uint8_t ConfirmGable(TEditorServices& Form, TWallDetailState& S, TPF301Reader& Panel, int32_t Wi) {
    const TWallRec w = Form.Building().Walls[Wi];
    const TPoint2D p1 = w.P1, p2 = w.P2;
    TGableWallValues v;
    v.Change = true;
    v.FactorValid = w.Multiplier != 0;
    v.Factor = w.Multiplier;
    v.Thickness = w.Thickness;
    PrefillStuds(Form.Building(), v, w.ID, p1, p2, Form.GridModule());
    const int32_t tie = FindWallFramingOfKind(Form.Building(), w.ID, 6);
    // An existing member of kind 6 turns the head tie switch on and gives the page its codes.
    v.HeadTie = tie > 0;
    if (tie > 0) ReadMaterialCodes(Form.Building(), tie, v.HeadTieMaterial, v.HeadTieWidthCode, v.HeadTieHeightCode);
    GableCalcFieldsFromRecord(w, v);
    if (!Panel.ReadWallInp2(PanelCallAtCursor(Form, "妻壁の詳細変更", false), v)) return Cancelled(Form.Building(), Wi);
    const double thickness = v.Thickness > 0 ? v.Thickness : +w.Thickness;
    // The line is worked out before the size check, because the top member depends on the heights
    // over the new line and not over the old one.
    const TSegment2D line = NewWallLine(S, w.Thickness, thickness);
    {
        // The head tie goes on only where the roof or a sloped beam stands
        // over the new line, and a top line reads its width alone.
        const char* const cannot = "妻壁の詳細変更を実行できません";
        // End studs are passed as false: this routine leaves AtStart and AtEnd off, so only a run
        // by pitch or count can read the size.
        std::string unfit = StudSizeProblem(v, false, cannot);
        // This copy serves the question only; the table still holds the old wall until WriteLine.
        TWallRec moved = w;
        moved.P1 = line.P1;
        moved.P2 = line.P2;
        moved.Thickness = thickness;
        const Byte tie = TopMemberOf(Form.Building(), Wi, moved, true).Mode;
        if (unfit.empty() && tie == 6)
            unfit = SectionSizeProblem(v.HeadTieWidthCode, v.HeadTieHeightCode, "頭つなぎ", cannot);
        if (unfit.empty() && tie == 255) unfit = SizeRowProblem(1, v.HeadTieWidthCode, "頭つなぎの幅", cannot);
        if (!unfit.empty()) {
            MessageDlg(unfit, mtError, {mbOK});
            return Cancelled(Form.Building(), Wi);
        }
    }
    WriteLine(Form.Building(), Wi, line, thickness);
    TWallRec r = Form.Building().Walls[Wi];
    r.Multiplier = v.FactorValid ? v.Factor : 0;
    GableCalcFieldsToRecord(v, r);
    Form.Building().Walls[Wi] = r;
    // Only this routine passes on codes from the page; the plain and partial walls pass -1 for all
    // three.
    RebuildTopMember(Form.Building(), Wi, true, v.HeadTieMaterial, v.HeadTieWidthCode, v.HeadTieHeightCode);
    TStudChoice c = StudChoiceOf(v);
    c.BottomFlag = v.LowerNotch ? 255 : 0;
    TPoint2D a, b;
    AxisEnds(Form.Building(), S, line, a, b);
    // Gable studs are framed as kind 5, where plain and partial walls use kind 0.
    RebuildStuds(Form.Building(), Wi, 5, c, line, a, b);
    return crModelChanged;
}

uint8_t ConfirmPanelWall(TEditorServices& Form, TWallDetailState& S, TPF301Reader& Panel, int32_t Wi) {
    const TWallRec w = Form.Building().Walls[Wi];
    TPanelWallValues v;
    v.Fill = true;
    // Side 0 leaves the line where it is in WallLineShifted, so the page offers a shift only for
    // another side.
    v.ShiftAllowed = S.Side() != 0;
    v.FactorValid = w.Multiplier != 0;
    v.Factor = w.Multiplier;
    v.PanelWidth = w.Thickness;
    if (!Panel.ReadWallInp3(PanelCallAtCursor(Form, "パネル壁の入力", false), v)) return Cancelled(Form.Building(), Wi);
    const double thickness = v.PanelWidth > 0 ? v.PanelWidth : +w.Thickness;
    const int side = S.Side();
    const TSegment2D line = (side == 2 || side == -2) ? S.AlignLine() : WallLineShifted(S.Centre(), v.Shift, side);
    WriteLine(Form.Building(), Wi, line, thickness);
    TWallRec r = Form.Building().Walls[Wi];
    r.Multiplier = v.FactorValid ? v.Factor : 0;
    r.Flags |= Cardinal(0x4000000);
    Form.Building().Walls[Wi] = r;
    return crModelChanged;
}

uint8_t ConfirmWall(TEditorServices& Form, TQPaintBox* Box, TWallDetailState& S, uint8_t& RubberShown) {
    const int32_t wi = S.Wall();
    if (!ValidWall(Form.Building(), wi)) return crNothing;
    // The band goes first, while the side, the lines and the wall type it was drawn from are still
    // unchanged.
    EraseBand(Form, Box, S, RubberShown);
    TPF301Reader& panel = CommandPanel(Form);
    const Byte kind = Form.Building().Walls[wi].WallType;
    if (kind == kWallPanel) return ConfirmPanelWall(Form, S, panel, wi);
    if (kind == kWallGable) return ConfirmGable(Form, S, panel, wi);
    if (kind == kWallHanging || kind == kWallWaist || kind == kWallBalcony || kind == kWallParapet || kind == kWallPartition) return ConfirmPartial(Form, S, panel, wi);
    // Wall types not named above are handled as plain walls.
    return ConfirmPlain(Form, S, panel, wi);
}

}  // namespace

uint8_t Cmd_WallDetail(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                       uint8_t Floor, TInpVar& V, uint8_t& RubberShown) {
    TWallDetailState S(V);
    switch (Event) {
        case ceCandidatePicked:
            S.Wall() = V.PickTag;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked:
            // A pick counts only in step 0, so a late event cannot take a second wall while one is
            // being changed.
            if (!ValidWall(Form.Building(), S.Wall()) || V.Step != 0) return crNothing;
            if (Op != cOpWall_Dtl) {
                // These codes share the pick; nothing is built behind it yet.
                MessageDlg(cCommandNotAvailableMessage, mtInformation, {mbOK});
                return crStepReset;
            }
            TakeWall(Form, Box, S, RubberShown);
            return crRedraw;
        case ceConfirm:
            if (Op != cOpWall_Dtl || !ValidWall(Form.Building(), S.Wall())) return crNothing;
            return ConfirmWall(Form, Box, S, RubberShown);
        case ceRestart:
        case ceRepainted:
            // The flag is cleared before drawing because the drawing flips it; left at 255 it
            // would end at 0 with the band on screen, and later erasing would be skipped.
            RubberShown = 0;
            DrawWallSideBand(Form, Box, S, RubberShown);
            return crNothing;
        case ceEnd:
            // Leaving the command takes off the band and, in step 1, the selection mark that
            // TakeWall set.
            EraseBand(Form, Box, S, RubberShown);
            if (V.Step == 1 && ValidWall(Form.Building(), S.Wall())) SetWallSelected(Form.Building(), S.Wall(), false);
            return crNothing;
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    const TCommandPoint p = CommandPointOf(Form, Box, Event);
    if (V.Step == 0) {
        if (p.Code != 1) return crNothing;
        TStringList list;
        const Integer found = FindNearest_WallsListed(Form.Building(), p.Raw, Floor, list, Form.PickDistance(), 1);
        // A miss is stored as 0, which ValidWall rejects.
        S.Wall() = found > 0 ? found : 0;
        return PostPickOrOfferCandidates(Form, found, list, S.Wall(), false);
    }
    if (!ValidWall(Form.Building(), S.Wall())) return crNothing;
    if (p.Code == 0) {
        // The raw point is used, since a snapped one could jump across the pixel limit that
        // ChooseSide measures.
        ChooseSide(Form, Box, S, RubberShown, p.Raw);
        return crNothing;
    }
    if (p.Code == 1) {
        Form.PostCommandEvent(ceConfirm);
        return crNothing;
    }
    if (p.Code == 3) {
        // The band must go before the step returns to 0, because DrawWallSideBand does nothing
        // outside step 1 and the marks would stay on screen.
        EraseBand(Form, Box, S, RubberShown);
        SetWallSelected(Form.Building(), S.Wall(), false);
        V.Step = 0;
        return crRedraw;
    }
    return crNothing;
}

void InstallWallDetailCommand(TCommandHandlerTable& Table) { Table.Install("Cmd_WallDetail", Cmd_WallDetail); }
