// The menu commands that clear the joints, the end locks or the layout
// numbers of one floor, run inside the menu frame.

#include <string>

#include "core/operations/operation_codes.h"
#include "core/shapes/point_helpers.h"
#include "core/paths/program_paths.h"
#include "editor/commands/immediate_commands.h"
#include "editor/commands/sub_menu_click.h"
#include "geometry/tolerance.h"
#include "model/access/joint_store.h"
#include "model/numbering/numbering_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"

namespace {

// Both masks are cleared with & ~mask, so the other flag bits survive: flags 7 become 2 with this
// mask (5) and 6 with kLockLine.
constexpr Cardinal kLockColumn = 1u | 4u;  // bits 0 and 2 of the end flags
constexpr Cardinal kLockLine = 1u;         // bit 0

// The splice length of a joint code from section 仕口環境 (mm; 0 for codes
// without one or without the settings file).
struct TSpliceLengths {
    double Ari = 0, Kama = 0, Aigaki = 0, Okkake = 0, Daimochi = 0;
    // The code picks the length and the caller only tests whether it is above zero, so a joint
    // type missing from this switch counts as having no splice and its member end stays where it
    // is.
    double Of(Byte Code) const {
        switch (Code) {
            case 7: case 8: case 34: case 35: return Ari;
            case 5: case 6: case 36: case 37: return Kama;
            case 29: case 30: return Aigaki;
            case 38: case 39: return Okkake;
            case 57: case 58: return Daimochi;
            default: return 0;
        }
    }
};

// Without a settings file every length stays 0: the joints are still cleared, but no member end is
// moved.
TSpliceLengths ReadSpliceLengths() {
    TSpliceLengths s;
    if (gIniSFile.empty() || !FileExists(gIniSFile)) return s;
    TMemIniFile ini(gIniSFile);
    // A missing key and text that is not a number both end as 0, which reads as "no splice".
    const auto read = [&](const char* Key) { return static_cast<double>(StrToFloatDef(ini.ReadString("仕口環境", Key, "0"), 0)); };
    s.Ari = read("蟻継手");
    s.Kama = read("鎌継手");
    s.Aigaki = read("相欠き継手");
    s.Okkake = read("追掛け継手");
    s.Daimochi = read("台持ち継手");
    return s;
}

// The end of a line member back on the foot of its reference point when its
// joint has a splice length.
bool PullsBack(const BuildingModel& Building, const TSpliceLengths& S, Integer JointNo) {
    // The record starts zeroed, and code 0 has no splice length, so a record that is not filled in
    // answers false.
    TKanaRec k{};
    CopyKanaRec(Building, JointNo, k);
    return GreaterEps(S.Of(k.Code), 0, 1e-4);
}

// Needs the joint records still in place, because each end's joint number leads to the code that
// decides whether the end moves. Line is the line being corrected and Line2 holds the reference
// points. For a line from (0,0) to (1100,0) whose second reference point is (1000,50), a spliced
// second end goes to (1000,0): the length changes, the direction does not.
template <class Rec>
void ClearLineMemberJoints(const BuildingModel& Building, TRecordTable<Rec>& T, const TSpliceLengths& S) {
    for (int32_t i = 1; i <= T.Count(); ++i) {
        Rec r = T[i];
        TSegment2D line = r.Line;
        const TSegment2D refs = r.Line2;
        // Both feet are taken on the line as it stood, so moving P1 has no influence on where P2
        // lands.
        const TSegment2D was = line;
        if (PullsBack(Building, S, r.JointNo1)) line.P1 = Pt_ProjectOnLine(was.P1, was.P2, refs.P1);
        if (PullsBack(Building, S, r.JointNo2)) line.P2 = Pt_ProjectOnLine(was.P1, was.P2, refs.P2);
        r.Line = line;
        // Only after both PullsBack tests: they look the joints up by these numbers.
        r.JointNo1 = r.JointNo2 = -1;
        r.EndCode1 = r.EndCode2 = -1;
        r.EndFlags1 = r.EndFlags1 & ~kLockLine;
        r.EndFlags2 = r.EndFlags2 & ~kLockLine;
        T[i] = r;
    }
}

// Resets the numbers alone; end codes, flags and geometry stay. Record tables count from 1 up to
// and including Count().
template <class Table>
void ClearJointNumbers(Table& T) {
    for (int32_t i = 1; i <= T.Count(); ++i) {
        T[i].JointNo1 = -1;
        T[i].JointNo2 = -1;
    }
}

template <class Table>
void ClearEndLocks(Table& T, Cardinal Bits) {
    for (int32_t i = 1; i <= T.Count(); ++i) {
        T[i].EndFlags1 = T[i].EndFlags1 & ~Bits;
        T[i].EndFlags2 = T[i].EndFlags2 & ~Bits;
    }
}

// The same masking as ClearEndLocks, for the tables that keep these bits in HardwareBits1 and
// HardwareBits2 (Tuka and Rosu).
template <class Table>
void ClearStrutLocks(Table& T, Cardinal Bits) {
    for (int32_t i = 1; i <= T.Count(); ++i) {
        T[i].HardwareBits1 = T[i].HardwareBits1 & ~Bits;
        T[i].HardwareBits2 = T[i].HardwareBits2 & ~Bits;
    }
}

// Goes through every row of each table with no test of the floor. The joint numbers in the members
// and the records they point to must go together, or members would keep numbers of records that no
// longer exist.
void ClearJointInfo(TSubMenuClick& M, TOpeType) {
    TPlanEditorCore& core = M.Core();
    // Any answer but yes leaves before the current operation is touched.
    if (MessageDlg("仕口情報を消去します", mtWarning, {mbYes, mbNo}) != mrYes) return;
    core.SetOperation(cOpNone, 0);
    core.OperationStart(false);
    const TSpliceLengths s = ReadSpliceLengths();
    BuildingModel& m = Model();
    ClearJointNumbers(m.Columns);
    ClearEndLocks(m.Columns, kLockColumn);
    ClearLineMemberJoints(m, m.Beams, s);
    ClearLineMemberJoints(m, m.Sills, s);
    ClearLineMemberJoints(m, m.Sleepers, s);
    // Joists lose numbers and end codes only; their lines and flags are left alone.
    for (int32_t i = 1; i <= m.Joists.Count(); ++i) {
        TJoistRec r = m.Joists[i];
        r.JointNo1 = r.JointNo2 = -1;
        r.EndCode1 = r.EndCode2 = -1;
        m.Joists[i] = r;
    }
    ClearJointNumbers(m.JoistLedgers);
    ClearJointNumbers(m.Tuka);
    ClearStrutLocks(m.Tuka, kLockColumn);
    // The work of ClearLineMemberJoints written out, since this record has separate points (P1, P2
    // with references Q1, Q2) and other names for the end fields.
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
        TRosuRec r = m.Rosu[i];
        // Copies of the old ends, so that the new P1 does not enter the projection of P2.
        const TPoint2D p1 = r.P1, p2 = r.P2, q1 = r.Q1, q2 = r.Q2;
        if (PullsBack(m, s, r.JointNo1)) r.P1 = Pt_ProjectOnLine(p1, p2, q1);
        if (PullsBack(m, s, r.JointNo2)) r.P2 = Pt_ProjectOnLine(p1, p2, q2);
        r.JointNo1 = r.JointNo2 = -1;
        r.EndByte1 = r.EndByte2 = -1;
        r.HardwareBits1 = r.HardwareBits1 & ~kLockLine;
        r.HardwareBits2 = r.HardwareBits2 & ~kLockLine;
        m.Rosu[i] = r;
    }
    ClearJointNumbers(m.Taru);
    ClearJointNumbers(m.Hiuchi);
    ClearEndLocks(m.Hiuchi, kLockColumn);
    ClearJointNumbers(m.Hagara);
    ClearEndLocks(m.Hagara, kLockColumn);
    // The joint tables are emptied last: PullsBack reads Kana for the beams, sills, sleepers and
    // Rosu above, and with it empty their spliced ends would not be moved back.
    m.Kana.Clear();
    m.ShikuEnds.Clear();
    m.Bolts.Clear();
    M.ModelChangedTail();
    core.OperationEnd();
    M.ToNone();
}

// Takes the lock bits off in every row, whatever its floor, and leaves joint numbers, end codes,
// lines and joint records as they are. The mask for each table matches the one in ClearJointInfo;
// keep the two in step.
void ClearLockInfo(TSubMenuClick& M, TOpeType) {
    TPlanEditorCore& core = M.Core();
    if (MessageDlg("ロック情報を消去します", mtWarning, {mbYes, mbNo}) != mrYes) return;
    core.SetOperation(cOpNone, 0);
    core.OperationStart(false);
    BuildingModel& m = Model();
    ClearEndLocks(m.Columns, kLockColumn);
    ClearEndLocks(m.Beams, kLockLine);
    ClearEndLocks(m.Sills, kLockLine);
    ClearEndLocks(m.Sleepers, kLockLine);
    ClearStrutLocks(m.Tuka, kLockColumn);
    ClearStrutLocks(m.Rosu, kLockLine);
    ClearEndLocks(m.Hiuchi, kLockColumn);
    ClearEndLocks(m.Hagara, kLockColumn);
    M.ModelChangedTail();
    core.OperationEnd();
    M.ToNone();
}

// The layout numbers a deletion clears: its element kind and question.
struct TNumberEntry {
    TOpeType Op;
    // Goes to SetOperation with the command; for the two KerabaAreas commands it also selects the
    // rows.
    uint8_t Kind;
    const char* Question;
};

// Serves both the installation and the lookup in DeleteFloorNumbers. A new entry also needs its
// own case there, or it falls to the default branch and clears names in Ropl.
constexpr TNumberEntry kNumberEntries[] = {
    {cOpGnJs_NumDel, 114, "この階の根太領域割付番号を全消去します"},
    {cOpGnJsH_NumDel, 115, "この階の天井根太領域割付番号を全消去します"},
    {cOpFlpl_NumDel, 98, "この階の床合板割付番号を全消去します"},
    {cOpFlplDanNet_NumDel, 133, "この階の床断熱割付番号を全消去します"},
    {cOpFlplGohan_NumDel, 134, "この階の床面材割付番号を全消去します"},
    {cOpRosu_NumDel, 12, "この階の屋根割付番号を全消去します"},
    {cOpRopl_NumDel, 48, "この階の野地合板割付番号を全消去します"},
};

// Empties the Name of the matching rows on the current floor; the rows themselves stay. Unlike the
// two commands above, it sets its operation before asking, so the closing steps must run after a
// "no" as well.
void DeleteFloorNumbers(TSubMenuClick& M, TOpeType Op) {
    TPlanEditorCore& core = M.Core();
    const TNumberEntry* e = nullptr;
    for (const TNumberEntry& x : kNumberEntries)
        if (x.Op == Op) e = &x;
    if (!e) return;
    // Read before SetOperation replaces them, to be put back at the end.
    const TOpeType previous = core.CurrentOperation();
    const uint8_t previousKind = core.CurrentElementKind();
    core.SetOperation(Op, e->Kind);
    core.OperationStart(false);
    if (MessageDlg(e->Question, mtWarning, {mbYes, mbNo}) == mrYes) {
        BuildingModel& m = Model();
        const Byte floor = core.CurrentFloor();
        switch (Op) {
            // Both commands work on one table, and the kind keeps them apart: cOpGnJs_NumDel on
            // floor 2 empties only rows with OwnKind 114 and Floor 2, leaving those of kind 115.
            case cOpGnJs_NumDel:
            case cOpGnJsH_NumDel:
                for (int32_t i = 1; i <= m.KerabaAreas.Count(); ++i)
                    if (m.KerabaAreas[i].OwnKind == e->Kind && m.KerabaAreas[i].Floor == floor)
                        m.KerabaAreas[i].Name = TText<20>{};
                break;
            case cOpFlpl_NumDel:
                for (int32_t i = 1; i <= m.Floors.Count(); ++i)
                    if (m.Floors[i].Floor == floor) m.Floors[i].Name = TText<100>{};
                // Only this command also sets a counter back to 0. The guard limits that to floors
                // 1 to 6; on another floor the names are emptied and the counter is not touched.
                if (floor >= 1 && floor <= 6) m.Lists.WariNameCnt.GetCounter(cCounterFloor).SetValue(floor, 0);
                break;
            case cOpFlplDanNet_NumDel:
                // These object lists count from 0 to Count() - 1, unlike the record tables, and
                // name the floor Storey.
                for (int32_t i = 0; i < m.Lists.DanNet.Count(); ++i)
                    if (m.Lists.DanNet.GetItem(i).Storey == floor) m.Lists.DanNet.GetItem(i).Name = TText<20>{};
                break;
            case cOpFlplGohan_NumDel:
                for (int32_t i = 0; i < m.Lists.Gohan.Count(); ++i)
                    if (m.Lists.Gohan.GetItem(i).Storey == floor) m.Lists.Gohan.GetItem(i).Name = TText<20>{};
                break;
            case cOpRosu_NumDel:
                for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i)
                    if (m.RoofFaces[i].Floor == floor) m.RoofFaces[i].Name = TText<20>{};
                break;
            default:
                // Reached by cOpRopl_NumDel, the one entry without a case. Rows of other kinds in
                // the same table keep their names.
                for (int32_t i = 1; i <= m.Ropl.Count(); ++i)
                    if (m.Ropl[i].Kind == kKindNojiGohan && m.Ropl[i].Floor == floor) m.Ropl[i].Name = TText<20>{};
                break;
        }
        // The roof numbers mark the change and push the undo step directly; the other commands go
        // through the tail that keeps the results.
        if (Op == cOpRosu_NumDel) {
            core.SetModified(true);
            core.RunTask(TEditorTask::MarkModifiedAndPushUndo);
        } else {
            // Names only.
            M.ModelChangedTailKeepingResults();
        }
    }
    core.OperationEnd();
    // The frame's ending starts the command that ran before again.
    core.SetOperation(previous, previousKind);
}

}  // namespace

void InstallClearingCommands(TImmediateCommandTable& Table) {
    Table.Install({cOpShikuAllDel}, ClearJointInfo);
    Table.Install({cOpRockAllNone}, ClearLockInfo);
    // One handler serves all the entries, and the operation passed to it tells them apart.
    for (const TNumberEntry& e : kNumberEntries) Table.Install({e.Op}, DeleteFloorNumbers);
}
