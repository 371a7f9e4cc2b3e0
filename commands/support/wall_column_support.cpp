/*
 * Links the wall, column, stud and opening commands with the panel pages, the environment file and
 * the model generators. Page values are turned into opening records, framing settings and column
 * placements, while the environment file supplies framing where no opening page is used. Heights
 * pass through CurrentPageLevel and JoistTopAboveStorey, which relate them to a level record or a
 * storey. After an opening has been added, FrameWallAroundItsOpenings brings the wall's studs and
 * braces into line with it.
 */
#include "commands/support/wall_column_support.h"

#include "core/operations/editor_services.h"
#include "core/shapes/polygon_boolean.h"
#include "core/paths/program_paths.h"
#include "model/edits/wall_contents.h"
#include "model/generation/column_placement.h"
#include "model/generation/opening_framing.h"
#include "model/outlines/grid_crossings.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "platform/ini_file.h"
#include "model/access/master_code_check.h"
#include "platform/dialogs.h"

namespace {

const char* const kPlanSection = "平面環境";

}  // namespace

// Unlike CommandPanel, which throws, this hands a missing panel back as nullptr, so the caller
// must test it.
TPF301Reader* PlanPanelOf(TEditorServices& Form) { return Form.Panel(); }

TPanelCall CommandPanelCall(TEditorServices& Form, const std::string& Caption) {
    TPanelCall c;
    c.Mode = cPanelModeModal;
    c.Silent = Form.IsContinuous();
    c.Caption = Caption;
    const TPoint at = Form.CursorScreenPoint();
    c.X = at.X;
    c.Y = at.Y;
    return c;
}

bool PlanEnvironmentBool(const char* Key, bool Default) {
    // No environment file name means no project settings: the default is returned without opening
    // anything.
    if (gIniFile.empty()) return Default;
    TMemIniFile ini(gIniFile);
    return ini.ReadBool(kPlanSection, Key, Default);
}

Integer PlanEnvironmentInteger(const char* Key, Integer Default) {
    if (gIniFile.empty()) return Default;
    TMemIniFile ini(gIniFile);
    return ini.ReadInteger(kPlanSection, Key, Default);
}

// Reads all nine keys through one ini object. Without a file, or for a missing key, each member is
// switched on and its material and size codes are -1. Clearances and notches are not read and keep
// the defaults of TOpeningFramingSpec.
TOpeningFramingSpec OpeningFramingFromEnvironment() {
    TOpeningFramingSpec f;
    TMemIniFile ini(gIniFile.empty() ? std::string() : gIniFile);
    auto flag = [&](const char* k) { return gIniFile.empty() ? true : ini.ReadBool(kPlanSection, k, true); };
    auto code = [&](const char* k) { return gIniFile.empty() ? -1 : ini.ReadInteger(kPlanSection, k, -1); };
    f.LintelOn = flag("窓まぐさ_配置");
    f.SillOn = flag("窓台_配置");
    f.MullionOn = flag("方立て_配置");
    f.LintelMaterial = code("窓まぐさ_材種");
    f.LintelWidthCode = code("窓まぐさ_横幅");
    f.LintelDepthCode = code("窓まぐさ_高幅");
    f.SillMaterial = code("窓台_材種");
    f.SillWidthCode = code("窓台_横幅");
    f.SillDepthCode = code("窓台_高幅");
    f.MullionMaterial = code("方立て_材種");
    f.MullionWidthCode = code("方立て_横幅");
    f.MullionDepthCode = code("方立て_高幅");
    return f;
}

TOpeningRec OpeningFromPanel(const TOpeningValues& V, Byte Level) {
    TOpeningRec o{};
    // The opening belongs to no wall yet; the real wall has to be set when it is placed.
    o.WallID = -1;
    o.NameCode = V.NameCode;
    // A level of 0 from the page means none was given, so the caller's level is used: page 0 with
    // Level 2 stores 2, page 3 stores 3.
    o.Level = V.Level != 0 ? V.Level : Level;
    o.Shape = V.Shape;
    // The display-layer choice has been turned into a level height by the page.
    o.HeightBase = V.HeightBase == 1 ? 1 : 0;
    // The page's 開口上部 (0) and 開口下部 (1) are the stored references.
    o.HeightRef = V.HeightType == 1 ? 1 : 0;
    o.Width = V.W;
    o.Height = V.H;
    o.Height1 = V.H1;
    o.Z = V.Z;
    o.LoadOn = V.LoadOn;
    o.LoadCode = V.LoadCode;
    o.ShutterCode = V.Shutter;
    o.ShutterPos = V.ShutterPosition;
    o.KindCode = V.OpeningKind;
    o.DoorBox = V.Pocket;
    o.DoorBoxWidth = V.PocketWidth;
    o.DoorBoxThickness = V.PocketThickness;
    o.DoorBoxFace = V.PocketInside;
    o.DoorBoxSide = V.PocketRight;
    return o;
}

// Overwrites just the switches, materials and size codes, so clearances, notches and the other
// settings already in f survive.
void TakeFramingMembers(TOpeningFramingSpec& f, const TOpeningValues& V) {
    f.LintelOn = V.Lintel != 0;
    f.SillOn = V.Sill != 0;
    f.MullionOn = V.Mullion != 0;
    f.LintelMaterial = V.LintelMaterial;
    f.LintelWidthCode = V.LintelWidthCode;
    f.LintelDepthCode = V.LintelHeightCode;
    f.SillMaterial = V.SillMaterial;
    f.SillWidthCode = V.SillWidthCode;
    f.SillDepthCode = V.SillHeightCode;
    f.MullionMaterial = V.MullionMaterial;
    f.MullionWidthCode = V.MullionWidthCode;
    f.MullionDepthCode = V.MullionHeightCode;
}

TOpeningFramingSpec OpeningFramingFromPanel(const TOpeningValues& V) {
    TOpeningFramingSpec f;
    TakeFramingMembers(f, V);
    f.LintelClearance = V.LintelClearance;
    f.SillClearance = V.SillClearance;
    f.MullionClearance = V.MullionClearance;
    // The opening input never notches the studs.
    f.SillStudNotch = f.LintelStudNotch = false;
    f.RoughOpening = V.Rough != 0;
    f.LintelColumnNotch = V.LintelColumnNotch != 0;
    f.SillColumnNotch = V.SillColumnNotch != 0;
    f.MullionsAtStuds = V.MullionAtStud != 0;
    // Choices 0 to 4 are passed on; a larger one, such as 5, becomes 0.
    f.DoorChoice = V.PullIn <= 4 ? V.PullIn : 0;
    return f;
}

TPageLevel CurrentPageLevel(TEditorServices& Form, uint8_t Floor) {
    const auto& grids = Form.Building().Grids;
    TPageLevel out;
    int32_t r = Form.CurrentLevelRecord();
    // The chosen record is dropped when it is out of range or on another storey. The range is
    // tested first, because grids[r] may be read only from 1 to Count.
    if (r < 1 || r > grids.Count() || grids[r].Floor != Floor) r = FindGridRecOfLevel(Form.Building(), Floor);
    // Tested again, since the lookup by storey may find no record either.
    if (r >= 1 && r <= grids.Count()) {
        out.Record = r;
        out.Level = grids[r].Floor;
        out.Offset = grids[r].Z;
    } else {
        // Record and Offset stay 0 here, and the level is capped at 6: storey 3 gives 3, storey 8
        // gives 6.
        out.Level = Floor < 6 ? Floor : 6;
    }
    return out;
}

Double JoistTopAboveStorey(const BuildingModel& Building, int32_t Record, uint8_t Storey, Double PageTop) {
    // With no valid record the value already counts from the storey and is returned unchanged.
    if (Record < 1 || Record > Building.Grids.Count()) return PageTop;
    // A top of 3000 on a storey whose level height is 2800 gives 200.
    return PageTop - Building.LevelHeight(Storey);
}

TPoint2D ColumnReference(const TColumnInputValues& V, const TPoint2D& I, const TPoint2D& Position) {
    TPoint2D ring[5];
    PointMemberOutline(I, ring, V.Member.Width, V.Member.Height, V.Angle);
    // The ring array has room for five points but four corners are passed. Any answer other than
    // 3, a point on the edge included, makes Position its own reference.
    return Poly_PointInside(Position, ring, 4) == 3 ? I : Position;
}

Integer PlaceColumnFromPanel(BuildingModel& Building, const TColumnInputValues& V, Byte Level, const TPoint2D& Position,
                             const TPoint2D& Ref) {
    const Byte lo = Level;
    // The head must lie above the foot. With Level 2, a HeadLevel of 4 is kept, while 0, 1 or 2
    // becomes 3.
    const Byte hi = V.HeadLevel > lo ? V.HeadLevel : static_cast<Byte>(lo + 1);
    return PlaceColumnOrStrut(Building, Building.Columns.Count(), Position, Ref, V.Member.Material, V.Member.WidthCode,
                              V.Member.HeightCode, V.Member.Width, V.Member.Height, V.Angle, V.Kind, lo, hi, V.FootWins,
                              V.HeadWins, V.FootHeight, V.HeadHeight, V.Finish, V.Split, V.Lamina,
                              static_cast<Integer>(V.Faces), static_cast<Byte>(V.ToRoof), V.Zero, V.Zero != 0);
}

bool SectionSizesRefused(Integer WidthCode, Integer DepthCode, const std::string& Whose, const std::string& Caption) {
    // An empty text means both sizes can be used; otherwise the text is shown and the caller must
    // not place the member.
    const std::string p = SectionSizeProblem(WidthCode, DepthCode, Whose, Caption + "を実行できません");
    if (!p.empty()) MessageDlg(p, mtError, {mbOK});
    return !p.empty();
}

void SayBracesCutByOpenings(int32_t Removed) {
    // A count of 0 stays silent, so callers can pass the removal result straight in.
    if (Removed > 0) MessageDlg("開口と交差する筋違いを削除しました。", mtInformation, {mbOK});
}

// Call this once the opening is in the wall's data, because both steps work from the openings
// found there.
void FrameWallAroundItsOpenings(BuildingModel& Building, Integer WallIndex) {
    // The studs stood there before the opening: cut around it now.
    RebuildStudsAroundOpenings(Building, WallIndex);
    // A brace through a window carries nothing: it goes, and it is said.
    SayBracesCutByOpenings(RemoveBracesCutByOpenings(Building, WallIndex));
}
