/*
 * Changes a picked column, reinforcement column or roof strut through its panel page. The pick is
 * kept as an identifier in V.Pick1; the index event marks the post and fills a page that stays
 * open, and the confirm event reads that page back. Each apply edits a copy of the record, removes
 * the old post with its dependants, places a new one at the end of the table and gives it the old
 * identity. A snapshot taken just before the removal puts the tables back when the placement is
 * refused.
 */
#include <array>
#include <cstring>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "commands/edits/detail_change_commands.h"
#include "commands/support/command_support.h"
#include "commands/support/member_edit_support.h"
#include "core/operations/input_state.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/panels/roof_panel_readers.h"
#include "core/operations/step_fields.h"
#include "drawing/params/draw_params.h"
#include "geometry/tolerance.h"
#include "geometry/vcl_canvas.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/edits/marked_deletes.h"
#include "model/edits/member_end_lists.h"
#include "model/generation/column_placement.h"
#include "model/generation/post_removal.h"
#include "model/outlines/grid_crossings.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/element_marks.h"
#include "model/picking/element_pick.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/model_appends.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "platform/dialogs.h"
#include "platform/string_list.h"

namespace {

constexpr double kEps = 1e-4;
constexpr Cardinal kKeptFlag = kColmFlagCreated;  // 0x2000000
constexpr Byte kReinforcementType = 12;
constexpr Byte kKindStrut = 15;
constexpr uint8_t kShowColumn = 1, kShowReinforcement = 153, kShowStrut = 15;

// The identifier is the column base plus the record's ID. The ID is not the table index, and it is
// what memos, bolts and picks refer to.
Integer ColumnOfsId(const TColmRec& C) { return OfsBaseValue(kBaseColumn) + C.ID; }

// The 1-based column (or strut) index of an identifier; 0 when it is none.
int32_t IndexOfBase(const BuildingModel& Building, Integer Id, int Base, int32_t Count) {
    if (Id < 1) return 0;
    const Integer base = OfsBaseValue(Base);
    // Identifiers of one kind fill a range as wide as OfsBaseValue(1). Testing the raw identifier
    // first turns away members of other kinds before anything is resolved.
    if (Id < base || Id >= base + OfsBaseValue(1)) return 0;
    // The resolved value less the base is the record's present index, not its ID; an index outside
    // 1 to Count counts as no member.
    const Integer k = ResolveMemberId(Building, Id) - base;
    return k >= 1 && k <= Count ? k : 0;
}

int32_t ColumnIndexOf(BuildingModel& Building, Integer Id) {
    return IndexOfBase(Building, Id, kBaseColumn, Building.Columns.Count());
}
int32_t StrutIndexOf(BuildingModel& Building, Integer Id) {
    return IndexOfBase(Building, Id, kBaseTuka, Building.Tuka.Count());
}

void HidePanels(TEditorServices& Form) {
    if (TPF301Reader* p = Form.Panel()) p->HidePanel();
    if (TTF301Reader* r = Form.RoofPanel()) r->HidePanel();
}

// The tables a post change may touch, kept so that a refused placement
// leaves the model as it was.
struct TPostChangeSnapshot {
    // Copies whole tables, because removing a post also touches the members and hardware that
    // depend on it. A table that the removal or placement starts to change must be added to the
    // fields, to this constructor and to Restore, or a refusal would leave it half changed.
    explicit TPostChangeSnapshot(BuildingModel& M)
        : Columns(M.Columns), Beams(M.Beams), Sills(M.Sills), Sleepers(M.Sleepers), Walls(M.Walls),
          Hagara(M.Hagara), Openings(M.Openings), HoldDowns(M.HoldDowns), Floors(M.Floors),
          DummyMembers(M.DummyMembers), WallGrooves(M.WallGrooves), Kana(M.Kana), Bolts(M.Bolts),
          ShikuEnds(M.ShikuEnds), AnkBolts(M.AnkBolts), Hiuchi(M.Hiuchi), Tuka(M.Tuka), Rosu(M.Rosu),
          FixID(M.FixID) {
        // The memos sit in a list object rather than a record table, so they are copied one by
        // one.
        const TList_BuzaiMemo& l = M.Lists.BuzaiMemo;
        for (int32_t i = 0; i < l.Count(); ++i) Memo.push_back(l.GetItem(i));
    }
    void Restore(BuildingModel& M) const {
        M.Columns = Columns;
        M.Beams = Beams;
        M.Sills = Sills;
        M.Sleepers = Sleepers;
        M.Walls = Walls;
        M.Hagara = Hagara;
        M.Openings = Openings;
        M.HoldDowns = HoldDowns;
        M.Floors = Floors;
        M.DummyMembers = DummyMembers;
        M.WallGrooves = WallGrooves;
        M.Kana = Kana;
        M.Bolts = Bolts;
        M.ShikuEnds = ShikuEnds;
        M.AnkBolts = AnkBolts;
        M.Hiuchi = Hiuchi;
        M.Tuka = Tuka;
        M.Rosu = Rosu;
        // The list is emptied from its end and then refilled in the old order, so memos added
        // since the snapshot disappear as well.
        TList_BuzaiMemo& l = M.Lists.BuzaiMemo;
        while (l.Count() > 0) l.Delete(l.Count() - 1);
        for (const TBuzaiMemo& e : Memo) l.Add(e);
        M.FixID = FixID;
    }
    TRecordTable<TColmRec> Columns;
    TRecordTable<TBeamRec> Beams;
    TRecordTable<TSillRec> Sills, Sleepers;
    TRecordTable<TWallRec> Walls;
    TRecordTable<THagaraRec, THagaraEndRec> Hagara;
    TRecordTable<TOpeningRec> Openings;
    TRecordTable<THoldDownRec> HoldDowns;
    TRecordTable<TFlplRec, TFlplShapeRec> Floors;
    TRecordTable<TDummyMemberRec> DummyMembers;
    TRecordTable<TWallGrooveRec> WallGrooves;
    TRecordTable<TKanaRec> Kana;
    TRecordTable<TBoltRec> Bolts;
    TRecordTable<TShikuEndRec> ShikuEnds;
    TRecordTable<TAnkBoltRec> AnkBolts;
    TRecordTable<THiuchiRec> Hiuchi;
    TRecordTable<TTukaRec> Tuka;
    TRecordTable<TRosuRec, TRosuExtRec> Rosu;
    std::vector<TBuzaiMemo> Memo;
    TFixID FixID;
};

// The page values of a column record; the head and foot heights are shown
// above their reference level records.
struct TColumnPage {
    TColumnChangeValues V;
    Integer FootRec = 0, HeadRec = 0;
};

std::string ColumnCaption(const BuildingModel& Building, const TColmRec& C) {
    std::string caption = "柱の変更";
    if (C.Attr5 == 1) caption += " (グリッド)";
    else if (C.Attr5 == 2) caption += " (通り線)";
    return TitleWithPoint(Building, caption, C.RefPoint);
}

// Gives 0 when there is no such level record, so that the caller's height stays as it is.
double GridOffset(BuildingModel& Building, Integer Rec) {
    const auto& g = Building.Grids;
    if (Rec < 1 || Rec > g.Count()) return 0;
    const double z = g[Rec].Z;
    return z;
}

TColumnPage ColumnPageOf(BuildingModel& Building, const TColmRec& C) {
    TColumnPage p;
    BuildingModel& m = Building;
    p.FootRec = FindGridRecOfLevel(Building, C.FloorLo);
    double above = 0;
    // The head's record is searched by height from its storey and offset, while the foot's is
    // looked up by storey alone.
    p.HeadRec = NearestGridRecByHeight(Building, C.FloorHi, above, 1, C.Z2);
    TColumnChangeValues& v = p.V;
    v.Layer = p.FootRec;
    v.HeadLayer = p.HeadRec;
    v.Kind = C.ColmType;
    v.Member = {C.MatCode1, C.MatCode2, C.MatCode3, C.Width, C.Depth};
    v.FootWins = C.PostByte131;
    v.HeadWins = C.HeadFlag;
    // Without a level record near the head the page shows the stored offset, and the storey set
    // next stays the stored one. With a record, both height and storey refer to that record.
    v.HeadHeight = p.HeadRec > 0 ? above : C.Z2;
    v.HeadLevel = C.FloorHi;
    if (p.HeadRec > 0) v.HeadLevel = m.Grids[p.HeadRec].Floor;
    v.FootHeight = C.Z1 - GridOffset(Building, p.FootRec);
    v.Finish = C.Finish;
    v.Split = C.Attr132;
    v.Lamina = C.Attr133;
    v.Faces = C.Exposure;
    v.ToRoof = C.Attr150;
    v.Zero = C.Attr151;
    v.Angle = C.Angle;
    // The memo is not part of the column record; it is found in the memo list by the column's
    // identifier.
    v.Text = m.Lists.BuzaiMemo.GetMemo(ColumnOfsId(C));
    return p;
}

// The strut page of a strut record, as its change shows it (the modal page
// and the preview alike).
TStrutInputValues StrutPageOf(BuildingModel& Building, const TTukaRec& T) {
    BuildingModel& m = Building;
    const Integer footRec = FindGridRecOfLevel(m, T.Floor1);
    double above = 0;
    const Integer headRec = NearestGridRecByHeight(m, T.Floor2, above, 1, T.Z2);
    TStrutInputValues v;
    v.Change = true;
    v.InputGridRec = footRec;
    v.TopGridRec = headRec;
    v.Section = {T.MaterialCode, T.WidthCode, T.DepthCode, -1, T.Width, T.Depth, 0};
    // Same rule as for the head of a column: height and storey come from the found level record,
    // or both from the strut when there is none.
    v.Top = headRec > 0 ? above : T.Z2;
    v.TopStorey = headRec > 0 ? m.Grids[headRec].Floor : T.Floor2;
    v.Bottom = T.Z1 - GridOffset(Building, footRec);
    v.ColumnHead = T.HeadWins;
    v.ColumnFoot = T.FootWins;
    v.Text = m.Lists.BuzaiMemo.GetMemo(OfsBaseValue(kBaseTuka) + T.ID);
    return v;
}

struct TReinforcementPage {
    TReinforcementColumnValues V;
    Integer Bolt = 0, Partner = 0;
};

// The bolt of a reinforcement column and its partner's; false without either.
bool ReinforcementBolts(BuildingModel& Building, const TColmRec& C, Integer& Bolt, Integer& Partner) {
    const Integer host = ColumnOfsId(C);
    // When this lookup fails Partner is left untouched, so callers set both indexes to 0
    // beforehand. When only the second lookup fails Bolt is already valid, and the preview uses it
    // to show the bolt row although the result is false.
    Bolt = FindBoltInBox(Building, host, C.Pos, 255);
    if (Bolt < 1) return false;
    const TBoltRec b = Building.Bolts[Bolt];
    Partner = FindBoltOther(Building, b.Code, b.BoltNo, host);
    return Partner >= 1;
}

TReinforcementPage ReinforcementPageOf(BuildingModel& Building, const TColmRec& C, Integer Bolt) {
    TReinforcementPage p;
    // The common values come from the ordinary column page, so both pages show heights and storeys
    // by the same rules.
    const TColumnPage base = ColumnPageOf(Building, C);
    TReinforcementColumnValues& v = p.V;
    v.New = false;
    v.Layer = base.FootRec;
    v.HeadLayer = base.HeadRec;
    v.Member = base.V.Member;
    v.HeadLevel = base.V.HeadLevel;
    v.FootWins = base.V.FootWins;
    v.HeadWins = base.V.HeadWins;
    v.FootHeight = base.V.FootHeight;
    v.HeadHeight = base.V.HeadHeight;
    if (Bolt >= 1) {
        const TBoltRec b = Building.Bolts[Bolt];
        // Params 0 to 3 hold start, pitch, count and code. ApplyReinforcement writes the row back
        // in this same order, so the two places must change together.
        v.BoltStart = b.Params.get(0);
        v.BoltPitch = b.Params.get(1);
        // The count is stored as a floating value; rounding makes 2.9999 a count of 3, where a
        // plain cast would give 2.
        v.BoltCount = static_cast<int32_t>(std::lround(b.Params.get(2)));
        v.BoltCode = static_cast<int32_t>(std::lround(b.Params.get(3)));
    }
    return p;
}

TPanelCall PageCall(TEditorServices& Form, uint8_t Mode, const std::string& Caption, Integer OfsId = 0) {
    TPanelCall c = PanelCallAtCursor(Form, Caption, false);
    c.Mode = Mode;
    // A page shown without waiting has to report back by events: applying posts a confirm followed
    // by a drop, and dropping posts the drop alone. The other modes return their answer directly
    // from the call.
    if (Mode == cPanelModeShow) {
        c.ApplyEvent = ceDetailApplyAndDrop;
        c.DropEvent = ceDetailDrop;
    }
    // Callers with no identifier to give, such as the strut pages, leave it 0 and get no length
    // lines.
    if (OfsId > 0) {
        TStringList lengths;
        try {
            ListMemberLengthInfo(Form.Building(), OfsId, lengths);
        } catch (const EServiceNotAvailable&) {
            // Until the machining data is there the page shows no length lines.
        }
        for (int i = 0; i < lengths.Count(); ++i) c.PropertyLines.push_back(lengths.Strings(i));
    }
    return c;
}

// Fills the page of the post without waiting (the page keeps it until the
// user applies or drops it).
void ShowMemberInDetailPage(TEditorServices& Form, uint8_t Kind, int32_t Index) {
    BuildingModel& m = Form.Building();
    if (Kind == kShowStrut) {
        TTF301Reader* roof = Form.RoofPanel();
        // The index is checked because nothing else here ensures that it is still in the table; a
        // bad one leaves the page as it is.
        if (!roof || Index < 1 || Index > m.Tuka.Count()) return;
        const TTukaRec t = m.Tuka[Index];
        // The strut's own values, as the modal change page shows them: the
        // preview is read back at the confirm.
        TStrutInputValues v = StrutPageOf(m, t);
        roof->ShowRoofPanelPage(m, PageCall(Form, cPanelModeShow, TitleWithPoint(m, "小屋束の変更", t.Pos2)), v);
        return;
    }
    TPF301Reader* panel = Form.Panel();
    if (!panel || Index < 1 || Index > m.Columns.Count()) return;
    const TColmRec c = m.Columns[Index];
    if (Kind == kShowReinforcement) {
        Integer bolt = 0, partner = 0;
        // The result is ignored on purpose: a column without a complete bolt pair is still shown,
        // only with default bolt values if its own bolt is missing. Applying the page is stricter
        // and needs both bolts.
        ReinforcementBolts(Form.Building(), c, bolt, partner);
        TReinforcementPage p = ReinforcementPageOf(Form.Building(), c, bolt);
        panel->ReadHokyoColm(PageCall(Form, cPanelModeShow, "補強柱の変更", ColumnOfsId(c)), p.V);
        return;
    }
    TColumnPage p = ColumnPageOf(Form.Building(), c);
    panel->ReadClmChg(PageCall(Form, cPanelModeShow, ColumnCaption(m, c), ColumnOfsId(c)), p.V);
}

// A dialog mode of 0 in the step fields means that the page is already open and its values are to
// be read back; another mode is handed to the page unchanged.
uint8_t ExchangeMode(TInpVar& V) {
    const uint8_t mode = TStepFields(V).DialogMode;
    return mode == 0 ? cPanelModeReadBack : mode;
}

// Deletes the joint record at a post's head and the one at the start of the
// member it names, clearing the end flag bits 0 and 2 of both.
void DropColumnHeadJoint(BuildingModel& Building, Integer& EndJoint, Cardinal& EndFlags) {
    // Both parameters are changed in place. Callers pass local copies of the record's fields and
    // must store them back into the record afterwards.
    BuildingModel& m = Building;
    if (EndJoint >= 0) {
        for (int32_t i = 1; i <= m.Kana.Count(); ++i) {
            const TKanaRec k = m.Kana[i];
            // The first joint record with this number decides which partner is treated; the loop
            // stops after it.
            if (k.JointNo != EndJoint) continue;
            const Integer other = ResolveMemberId(m, k.Partner);
            // Only the horizontal members keep a start joint in their record.
            if (other > 0) {
                // Splits a resolved identifier into kind and index. If the step between kinds were
                // 1000, 3007 would give kind 3 and index 7.
                const Integer base = other / OfsBaseValue(1), idx = other % OfsBaseValue(1);
                auto dropStart = [&](auto& table) {
                    if (idx < 1 || idx > table.Count()) return;
                    auto r = table[idx];
                    // A negative joint number means that this end has no joint, so there is
                    // nothing to delete and its flags stay.
                    if (r.JointNo1 < 0) return;
                    SetKanaMark(m, r.JointNo1, 1);
                    r.JointNo1 = -1;
                    // 5 is binary 101, so this clears bits 0 and 2 and keeps the rest: flags of 7
                    // become 2.
                    r.EndFlags1 = r.EndFlags1 & ~Cardinal{5};
                    table[idx] = r;
                };
                if (base == kBaseBeam) dropStart(m.Beams);
                else if (base == kBaseSill) dropStart(m.Sills);
                else if (base == kBaseSleeper) dropStart(m.Sleepers);
            }
            break;
        }
        SetKanaMark(m, EndJoint, 1);
    }
    EndJoint = -1;
    EndFlags = EndFlags & ~Cardinal{5};
}

// Marks just this one joint record and forgets its number. Unlike DropColumnHeadJoint it leaves
// the partner's end and the end flags alone.
void MarkJointDropped(BuildingModel& Building, Integer& Joint) {
    if (Joint >= 0) SetKanaMark(Building, Joint, 1);
    Joint = -1;
}

// Removes the old post and places C in its stead; on a refusal the model is
// put back as it was. The placed record's index, 0 when refused.
int32_t Replace(BuildingModel& Building, const TColmRec& Old, const TColmRec& C, bool KeptFlag) {
    BuildingModel& m = Building;
    const TPostChangeSnapshot before(m);
    const Integer id = ColumnOfsId(Old);
    Integer n0 = 0;
    try {
        RemovePostWithDependants(Building, id, &C);
        // Counted after the removal, because the removal shrinks the table. With 12 columns, 11
        // remain and a successful placement makes 12 again, which is more than 11; a count taken
        // before the removal would make that look like a refusal.
        n0 = m.Columns.Count();
        PlaceColumnLike(Building, C, C.Pos, KeptFlag);
    } catch (const EServiceNotAvailable& e) {
        before.Restore(m);
        MessageDlg(e.Message(), mtError, {mbOK});
        return 0;
    }
    // The placement can also refuse without an exception, by adding no record. That case is
    // restored too, but without a message.
    if (m.Columns.Count() <= n0) {
        before.Restore(m);
        return 0;
    }
    return m.Columns.Count();
}

// Compares absolute heights, not level and offset separately. Level 2 at 30000 with offset 500
// equals level 3 at 30500 with offset 0, so a mere change of reference level does not count.
bool HeightChanged(BuildingModel& Building, Byte LevelA, double OfsA, Byte LevelB, double OfsB) {
    const BuildingModel& m = Building;
    return !EqualEps(m.LevelHeight(LevelA) + OfsA, m.LevelHeight(LevelB) + OfsB, kEps);
}

namespace {

// The section, the ends' wins and the heights both column pages give.
template <class TValues>
void TakeSectionAndHeights(TColmRec& C, const TValues& V) {
    C.MatCode1 = V.Member.Material;
    C.MatCode2 = V.Member.WidthCode;
    C.MatCode3 = V.Member.HeightCode;
    C.Width = V.Member.Width;
    C.Depth = V.Member.Height;
    C.PostByte131 = V.FootWins;
    C.HeadFlag = V.HeadWins;
    C.Z1 = V.FootHeight;
    // The head is still relative to the storey chosen on the page here; both callers move it to
    // the nearest level afterwards. The foot's storey is not taken from the page at all.
    C.FloorHi = V.HeadLevel;
    C.Z2 = V.HeadHeight;
}

}  // namespace

uint8_t ApplyColumn(TEditorServices& Form, TInpVar& V, int32_t I) {
    BuildingModel& m = Form.Building();
    TPF301Reader* panel = Form.Panel();
    if (!panel) {
        MessageDlg(cPanelMissingMessage, mtError, {mbOK});
        return crNothing;
    }
    // A copy, not a reference: the record is removed during the replacement, while the old heights
    // and the old ID are still needed.
    const TColmRec old = m.Columns[I];
    TColmRec c = old;
    TColumnPage p = ColumnPageOf(Form.Building(), c);
    // Remembered before the page values overwrite it, to see later whether the head's win was
    // switched.
    const bool headWins = c.HeadFlag != 0;
    const bool keptFlag = (c.Flags & kKeptFlag) != 0;
    const std::string memo = p.V.Text;
    const uint8_t mode = ExchangeMode(V);
    if (!panel->ReadClmChg(PageCall(Form, mode, ColumnCaption(m, c), ColumnOfsId(c)), p.V)) {
        // A refused read-back refills the open page from the model, so it shows the post as it
        // really is.
        if (mode == cPanelModeReadBack) ShowMemberInDetailPage(Form, kShowColumn, I);
        return crNothing;
    }
    const TColumnChangeValues& v = p.V;
    TakeSectionAndHeights(c, v);
    c.ColmType = v.Kind;
    c.Finish = v.Finish;
    c.Attr132 = v.Split;
    c.Attr133 = v.Lamina;
    c.Exposure = v.Faces;
    c.Attr150 = static_cast<Byte>(v.ToRoof);
    c.Attr151 = v.Zero;
    c.Angle = v.Angle;
    // The head goes to the level nearest its absolute height.
    double above = 0;
    const Integer rec = NearestGridRecByHeight(m, c.FloorHi, above, -1, c.Z2);
    if (rec > 0) {
        const Byte level = m.Grids[rec].Floor;
        // Keeps the absolute height while the reference level changes. With the old level at
        // 30000, an offset of 40000 and the new level at 60000, the offset becomes 30000 + 40000 -
        // 60000 = 10000. It must run before FloorHi is overwritten.
        c.Z2 = m.LevelHeight(c.FloorHi) + c.Z2 - m.LevelHeight(level);
        c.FloorHi = level;
    }
    // An end that moved in height gives up its joint. The cleared number stays in c and is copied
    // to the placed record further down.
    if (HeightChanged(Form.Building(), old.FloorLo, old.Z1, c.FloorLo, c.Z1)) {
        Integer j = c.JointNo1;
        MarkJointDropped(m, j);
        c.JointNo1 = j;
    }
    if (HeightChanged(Form.Building(), old.FloorHi, old.Z2, c.FloorHi, c.Z2)) {
        Integer j = c.JointNo2;
        MarkJointDropped(m, j);
        c.JointNo2 = j;
    }
    const int32_t placed = Replace(Form.Building(), old, c, keptFlag);
    if (placed == 0) return crNothing;
    TColmRec n = m.Columns[placed];
    // The page hands back no memo: the old post's memo follows it.
    const std::string newMemo = v.Text.empty() ? memo : v.Text;
    // Must come before the ID is replaced: it removes the memo stored under the ID the placement
    // gave. One line later the same call would name the old post's memo.
    m.Lists.BuzaiMemo.DeleteMemo(ColumnOfsId(n));
    // The new record takes over the old ID, so references by identifier, V.Pick1 among them, still
    // find the post at its new index.
    n.ID = c.ID;
    n.JointNo1 = c.JointNo1;
    n.JointNo2 = c.JointNo2;
    n.Flags = c.Flags;
    n.EndFlags1 = c.EndFlags1;
    n.EndFlags2 = c.EndFlags2;
    n.Name = c.Name;
    // Switching which member wins at the head makes the existing head joint unusable, so it is
    // dropped here together with the partner's start joint.
    if ((n.HeadFlag != 0) != headWins) {
        Integer j = n.JointNo2;
        Cardinal f = n.EndFlags2;
        DropColumnHeadJoint(Form.Building(), j, f);
        n.JointNo2 = j;
        n.EndFlags2 = f;
    }
    ClearSelect_HoldDowns(m);
    n.Flags = keptFlag ? (n.Flags | kKeptFlag) : (n.Flags & ~kKeptFlag);
    std::memcpy(n.SideData, c.SideData, sizeof n.SideData);
    // In read-back mode the post stays picked with its page open, so the new record carries the
    // mark; otherwise it is left unmarked.
    n.Mark = mode == cPanelModeReadBack ? 1 : 0;
    // n is a copy, so changes made to it after this line would be lost.
    m.Columns[placed] = n;
    m.Lists.BuzaiMemo.SetMemo(ColumnOfsId(n), newMemo);
    if (mode == cPanelModeReadBack) ShowMemberInDetailPage(Form, kShowColumn, placed);
    return crModelChanged;
}

uint8_t ApplyReinforcement(TEditorServices& Form, TInpVar& V, int32_t I) {
    BuildingModel& m = Form.Building();
    TPF301Reader* panel = Form.Panel();
    if (!panel) {
        MessageDlg(cPanelMissingMessage, mtError, {mbOK});
        return crNothing;
    }
    const TColmRec old = m.Columns[I];
    Integer bolt = 0, partnerBolt = 0;
    // Without its own bolt and the partner's the change ends here, before a page is read.
    if (!ReinforcementBolts(Form.Building(), old, bolt, partnerBolt)) return crNothing;
    TColmRec c = old;
    TReinforcementPage p = ReinforcementPageOf(Form.Building(), c, bolt);
    const bool headWins = c.HeadFlag != 0;
    const uint8_t mode = ExchangeMode(V);
    if (!panel->ReadHokyoColm(PageCall(Form, mode, "補強柱の変更", ColumnOfsId(c)), p.V)) {
        if (mode == cPanelModeReadBack) ShowMemberInDetailPage(Form, kShowReinforcement, I);
        return crNothing;
    }
    const TReinforcementColumnValues& v = p.V;
    const double w = v.Member.Width;
    // A new width would leave a gap or an overlap at the partner, so the column is seated again
    // against the partner's face. This runs while c.Width still holds the old width. If the
    // partner column is not found, the position stays.
    if (!EqualEps(w, c.Width, kEps)) {
        const TBoltRec pb = m.Bolts[partnerBolt];
        const int32_t k = ColumnIndexOf(Form.Building(), pb.Host);
        if (k >= 1) {
            const TColmRec partner = m.Columns[k];
            std::array<TPoint2D, 5> o{};
            PointMemberOutline(partner.Pos, o, partner.Width, partner.Depth, partner.Angle);
            // The direction runs from the partner to this column, in degrees, as
            // SeatAgainstPartner expects.
            double a = Pt_Angle(partner.Pos.X, partner.Pos.Y, c.Pos.X, c.Pos.Y) * 180 / std::numbers::pi;
            c.Pos = SeatAgainstPartner(c.Pos, o.data(), a, w);
        }
    }
    TakeSectionAndHeights(c, v);
    double above = 0;
    const Integer rec = NearestGridRecByHeight(m, c.FloorHi, above, -1, c.Z2);
    if (rec > 0) {
        const Byte level = m.Grids[rec].Floor;
        c.Z2 = m.LevelHeight(c.FloorHi) + c.Z2 - m.LevelHeight(level);
        c.FloorHi = level;
    }
    // The reinforcement page has no fields for these values, so they are set to 0 before the
    // placement.
    c.Finish = c.Attr132 = c.Attr133 = 0;
    c.Exposure = 0;
    c.Attr150 = c.Attr151 = 0;
    const int32_t placed = Replace(Form.Building(), old, c, false);
    if (placed == 0) return crNothing;
    TColmRec n = m.Columns[placed];
    n.ID = c.ID;
    n.Flags = c.Flags;
    n.Name = c.Name;
    if ((n.HeadFlag != 0) != headWins) {
        Integer j = n.JointNo2;
        Cardinal f = n.EndFlags2;
        DropColumnHeadJoint(Form.Building(), j, f);
        n.JointNo2 = j;
        n.EndFlags2 = f;
    }
    n.Mark = mode == cPanelModeReadBack ? 1 : 0;
    m.Columns[placed] = n;
    // The replacement keeps the post's bolts: the pair takes the new row.
    const std::array<Double, 4> row{v.BoltStart, v.BoltPitch, static_cast<Double>(v.BoltCount),
                                    static_cast<Double>(v.BoltCode)};
    // Both indexes were found before the replacement, so this depends on the bolt table keeping
    // its rows through it; the range check skips an index beyond the table's end.
    for (Integer b : {bolt, partnerBolt}) {
        if (b < 1 || b > m.Bolts.Count()) continue;
        TBoltRec r = m.Bolts[b];
        for (size_t k = 0; k < row.size(); ++k) r.Params.set(k, row[k]);
        // Only the column's own bolt follows it to the new position; the partner's bolt takes the
        // new row and stays in place.
        if (b == bolt) {
            r.X = n.Pos.X;
            r.Y = n.Pos.Y;
        }
        m.Bolts[b] = r;
    }
    if (mode == cPanelModeReadBack) ShowMemberInDetailPage(Form, kShowReinforcement, placed);
    return crModelChanged;
}

// A roof strut in the column layout, as the post removal takes it.
TColmRec StrutRecToColumnRec(const TTukaRec& T) {
    // Starts zeroed, so column fields that are not filled below are 0.
    TColmRec c{};
    c.ID = T.ID;
    c.Mark = T.Mark;
    c.Flags = T.Flags;
    c.Name = T.Name;
    c.MatCode1 = T.MaterialCode;
    c.MatCode2 = T.WidthCode;
    c.MatCode3 = T.DepthCode;
    c.Length = T.Length;
    c.Width = T.Width;
    c.Depth = T.Depth;
    c.Angle = T.Angle;
    c.JointNo1 = T.JointNo1;
    c.JointNo2 = T.JointNo2;
    c.Z1b = T.SavedZ1;
    c.Z2b = T.SavedZ2;
    c.Z1 = T.Z1;
    c.Z2 = T.Z2;
    c.FloorLo = T.Floor1;
    c.FloorHi = T.Floor2;
    c.PostByte131 = T.FootWins;
    c.HeadFlag = T.HeadWins;
    c.EndFlags1 = T.HardwareBits1;
    c.EndFlags2 = T.HardwareBits2;
    c.Pos = T.Pos;
    // The strut's second point plays the part of the column's reference point; the titles of both
    // pages show that point.
    c.RefPoint = T.Pos2;
    return c;
}

// The strut page of the roof option panel, then the strut removed and placed
// again through the roof placement.
uint8_t ApplyStrut(TEditorServices& Form, TInpVar& V, int32_t I) {
    // The roof engine is fetched before the page is read, so the user is not asked for values that
    // could not be placed afterwards.
    IModelRoofEngine* engine = nullptr;
    try {
        engine = &ModelRoofEngine();
    } catch (const EServiceNotAvailable& e) {
        MessageDlg(e.Message(), mtError, {mbOK});
        return crNothing;
    }
    TTF301Reader* roof = Form.RoofPanel();
    if (!roof) return crNothing;
    BuildingModel& m = Form.Building();
    const TTukaRec old = m.Tuka[I];
    TTukaRec c = old;
    const Integer ofsId = OfsBaseValue(kBaseTuka) + c.ID;
    // Read now, because the removal below may take the memo with it. The identifier stays valid to
    // the end, since the new strut gets the old ID back.
    const std::string memo = m.Lists.BuzaiMemo.GetMemo(ofsId);
    TStrutInputValues v = StrutPageOf(m, c);
    const bool headWins = c.HeadWins != 0;
    const uint8_t mode = ExchangeMode(V);
    if (!roof->ShowRoofPanelPage(m, PageCall(Form, mode, TitleWithPoint(m, "小屋束の変更", c.Pos2)), v)) {
        if (mode == cPanelModeReadBack) ShowMemberInDetailPage(Form, kShowStrut, I);
        return crNothing;
    }
    c.MaterialCode = v.Section.Material;
    c.WidthCode = v.Section.WidthCode;
    c.DepthCode = v.Section.HeightCode;
    c.Width = v.Section.Width;
    c.Depth = v.Section.Height;
    c.HeadWins = v.ColumnHead;
    c.FootWins = v.ColumnFoot;
    c.Floor2 = v.TopStorey;
    c.Z2 = v.Top;
    c.Z1 = v.Bottom;
    // Moves the foot and then the head to its nearest level while keeping the absolute height; an
    // end with no level found keeps its storey and offset.
    for (bool head : {false, true}) {
        Byte level = head ? c.Floor2 : c.Floor1;
        double ofs = head ? c.Z2 : c.Z1;
        double d = 0;
        const Integer rec = NearestGridRecByHeight(m, level, d, -1, ofs);
        if (rec < 1) continue;
        const Byte to = m.Grids[rec].Floor;
        ofs = m.LevelHeight(level) + ofs - m.LevelHeight(to);
        (head ? c.Floor2 : c.Floor1) = to;
        (head ? c.Z2 : c.Z1) = ofs;
    }
    // The page gives a shift, not a position. Only Pos moves; the second point stays.
    c.Pos = {c.Pos.X + v.StartX, c.Pos.Y + v.StartY};
    if (HeightChanged(Form.Building(), old.Floor1, old.Z1, c.Floor1, c.Z1)) {
        Integer j = c.JointNo1;
        MarkJointDropped(m, j);
        c.JointNo1 = j;
    }
    if (HeightChanged(Form.Building(), old.Floor2, old.Z2, c.Floor2, c.Z2)) {
        Integer j = c.JointNo2;
        MarkJointDropped(m, j);
        c.JointNo2 = j;
    }
    const TPostChangeSnapshot before(m);
    const TColmRec asColumn = StrutRecToColumnRec(c);
    Integer n0 = 0;
    try {
        RemovePostWithDependants(m, ofsId, &asColumn);
        // Counted after the removal for the same reason as in Replace, but in the strut table.
        n0 = m.Tuka.Count();
        // Mind the order: the head height comes before the foot height, while the storeys and the
        // wins are given foot first.
        engine->PlaceTuka(m, n0, c.Pos, c.Pos2, c.MaterialCode, c.WidthCode, c.DepthCode, c.Width, c.Depth, c.Z2, c.Z1,
                          c.Angle, c.Floor1, c.Floor2, c.FootWins != 0, c.HeadWins != 0, v.FinishKind, v.SplitSide,
                          v.LaminaDirection, v.ExtendToRoof, 0, 0, c.Name.str());
    } catch (const EServiceNotAvailable& e) {
        before.Restore(m);
        MessageDlg(e.Message(), mtError, {mbOK});
        return crNothing;
    }
    if (m.Tuka.Count() <= n0) {
        before.Restore(m);
        return crNothing;
    }
    const int32_t placed = m.Tuka.Count();
    TTukaRec n = m.Tuka[placed];
    // Clears the memo under the freshly given ID while n still has it.
    m.Lists.BuzaiMemo.DeleteMemo(OfsBaseValue(kBaseTuka) + n.ID);
    n.ID = c.ID;
    n.JointNo1 = c.JointNo1;
    n.JointNo2 = c.JointNo2;
    n.Flags = c.Flags;
    n.HardwareBits1 = c.HardwareBits1;
    n.HardwareBits2 = c.HardwareBits2;
    std::memcpy(n.Reserved129, c.Reserved129, sizeof n.Reserved129);
    n.Name = c.Name;
    // Same rule as for columns: a switched win at the head drops the head joint, with the strut's
    // hardware bits as the end flags.
    if ((n.HeadWins != 0) != headWins) {
        Integer j = n.JointNo2;
        Cardinal f = n.HardwareBits2;
        DropColumnHeadJoint(Form.Building(), j, f);
        n.JointNo2 = j;
        n.HardwareBits2 = f;
    }
    n.Mark = mode == cPanelModeReadBack ? 1 : 0;
    m.Tuka[placed] = n;
    m.Lists.BuzaiMemo.SetMemo(ofsId, v.Text.empty() ? memo : v.Text);
    if (mode == cPanelModeReadBack) ShowMemberInDetailPage(Form, kShowStrut, placed);
    return crModelChanged;
}

uint8_t Apply(TEditorServices& Form, TInpVar& V) {
    const Integer id = V.Pick1;
    // The identifier is resolved again at each confirm, so a post that has since gone from the
    // model leads to no action. The column type then decides which of the two column pages is
    // read.
    if (const int32_t i = ColumnIndexOf(Form.Building(), id); i >= 1) {
        const TColmRec c = Form.Building().Columns[i];
        return c.ColmType == kReinforcementType ? ApplyReinforcement(Form, V, i) : ApplyColumn(Form, V, i);
    }
    if (const int32_t i = StrutIndexOf(Form.Building(), id); i >= 1) return ApplyStrut(Form, V, i);
    return crNothing;
}

void ShowPick(TEditorServices& Form, TQPaintBox* Box, TInpVar& V) {
    // V.Pick3 remembers the post that is marked now. When the pick changes, that post is unmarked
    // first, provided it still exists.
    if (V.Pick3 != V.Pick1) {
        if (V.Pick3 >= 1 &&
            (ColumnIndexOf(Form.Building(), V.Pick3) >= 1 || StrutIndexOf(Form.Building(), V.Pick3) >= 1))
            MarkAndDraw(Form, Box, V.Pick3, 0);
        // The panels are hidden only when the pick was dropped; on a change from one post to
        // another the page is simply filled again.
        if (V.Pick3 >= 1 && V.Pick1 == 0) HidePanels(Form);
        V.Pick3 = V.Pick1;
    }
    if (const int32_t i = ColumnIndexOf(Form.Building(), V.Pick1); i >= 1) {
        MarkAndDraw(Form, Box, V.Pick1, 1);
        const TColmRec c = Form.Building().Columns[i];
        ShowMemberInDetailPage(Form, c.ColmType == kReinforcementType ? kShowReinforcement : kShowColumn, i);
        // Columns and struts use different panels, so showing one kind hides the panel of the
        // other.
        if (TTF301Reader* r = Form.RoofPanel()) r->HidePanel();
    } else if (const int32_t k = StrutIndexOf(Form.Building(), V.Pick1); k >= 1) {
        MarkAndDraw(Form, Box, V.Pick1, 1);
        ShowMemberInDetailPage(Form, kShowStrut, k);
        if (TPF301Reader* p = Form.Panel()) p->HidePanel();
    }
}

}  // namespace

std::string TitleWithPoint(const BuildingModel& Building, const std::string& Caption, const TPoint2D& Point) {
    std::string x, y;
    FormatPointTexts(Building, Point, x, y);
    return Caption + "(" + x + "," + y + ")";
}

TPoint2D SeatAgainstPartner(const TPoint2D& Position, const TPoint2D Corners[4], double A, double W) {
    TPoint2D p = Position;
    // The lower bound belongs to the range and the upper one does not, so 135 degrees falls into
    // the second range and not the first.
    auto in = [A](double Lo, double Hi) { return GreaterEqEps(A, Lo, kEps) && LessEps(A, Hi, kEps); };
    // Moves one coordinate only, to half the width W beyond the partner's face. With Corners[2].Y
    // at 5250 and W of 12000, Y becomes 5250 + 6000 = 11250 and X is kept. The last branch takes
    // the angles the three ranges leave, that is from 315 through 0 to 45.
    if (in(45, 135)) p.Y = Corners[2].Y + W / 2;
    else if (in(135, 225)) p.X = Corners[0].X - W / 2;
    else if (in(225, 315)) p.Y = Corners[0].Y - W / 2;
    else p.X = Corners[1].X + W / 2;
    return p;
}

uint8_t Cmd_ColumnDetail(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op, uint8_t,
                         TInpVar& V, uint8_t&) {
    if (Event >= cePress && Event <= ceRelease) {
        TPoint2D p;
        const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
        // Press and move events feed the band but choose nothing; only a release with code 1 goes
        // on to the pick.
        if (Event != ceRelease || code != 1) return crNothing;
        std::vector<Byte> kinds;
        // One operation accepts columns and struts alike; the others pick just the element kind of
        // the operation.
        if (Op == cOpColm_DtlA) kinds = {kKindColumn, kKindStrut};
        else kinds = {static_cast<Byte>(Form.OpElementKind())};
        TStringList list;
        Byte end = 0;
        const Integer found =
            PickElementAt(Form.Building(), true, true, p, Form.PickDistance(), kinds, end, &list, nullptr, false);
        // Nothing found clears the pick, so a click beside the posts also drops the current one.
        V.Pick1 = found > 0 ? found : 0;
        return PostPickOrOfferCandidates(Form, found, list, V.Pick1, false);
    }
    switch (Event) {
        case ceConfirm: return Apply(Form, V);
        case ceDetailApplyAndDrop:
            // The order matters: the drop clears V.Pick1, which the confirm still needs to find
            // the post.
            Form.PostCommandEvent(ceConfirm);
            Form.PostCommandEvent(ceDetailDrop);
            return crNothing;
        case ceDetailDrop:
            // With the pick at 0, the posted event makes ShowPick unmark the previous post and
            // hide the panels.
            V.Pick1 = 0;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceCandidatePicked:
            V.Pick1 = V.PickTag;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: ShowPick(Form, Box, V); return crNothing;
        case ceEnd: HidePanels(Form); return crNothing;
        default: return crNothing;
    }
}
