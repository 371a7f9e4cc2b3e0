/*
 * Adds records to the model's roof tables, draws their identifiers, and finds or marks records in
 * them. An append works on a copy of the caller's record, resets the fields a new record must
 * start with, and stores it through AppendRoof; roof faces go to their table directly because they
 * also set a parallel byte. Identifiers that must fit a narrow field come from NewNarrowId, which
 * turns to a scan of the numbers in use when the counter no longer serves. The tables are indexed
 * from 1, so a find returns 0 for no match.
 */
#include "model/tables/roof_tables.h"

#include <cmath>
#include <vector>

#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/fix_id.h"
#include "model/tables/roof_records.h"

namespace {

// A negative kind leaves r.ID as the caller set it, as for eave lines; otherwise FixID gives a new
// one. r is a copy, so the caller reaches the new ID only through the returned index.
template <class Table, class Rec>
int32_t AppendRoof(BuildingModel& building, Table& t, int kind, Rec r) {
    // Room is made before the identifier is drawn, so a table that fails to grow uses up no
    // number.
    t.ReserveNext();
    if (kind >= 0) r.ID = building.FixID.NewID(static_cast<Byte>(kind));
    return t.Append(r);
}

// n equal to max passes. The callers check before the first point is copied into a record.
void CheckPoints(size_t n, size_t max) {
    if (n > max) throw ERangeError("Range check error");
}

}  // namespace

// Rounds the 3D distance half up to a whole unit, then divides by 100: from (0, 0) at height 0 to
// (300, 400) at height 120 the distance is 514.198, which gives 514 and then 5.14.
Double RoofMemberLength(const TPoint2D& p1, Double z1, const TPoint2D& p2, Double z2) {
    Double d = std::sqrt(std::pow(p2.X - p1.X, 2) + std::pow(p2.Y - p1.Y, 2) + std::pow(z2 - z1, 2));
    return std::floor(d + 0.5) / 100;
}

// The ID in v is kept, so the caller sets it beforehand; NewKetaId gives one. The name is the
// argument's, whatever v.Name holds.
int32_t AddKeta(BuildingModel& building, const TKetaRec& v, const std::string& name) {
    TKetaRec r = v;
    r.Mark = 0;
    r.Flags = 0;
    r.Name.set(name);
    return AppendRoof(building, building.Keta, -1, r);
}

// Stores the outline closed: four corners give PointCount 4, with corner 0 repeated in slot 4 and
// not counted. An empty outline gets no closing point. No number is drawn here, so FaceNo stays as
// v has it.
int32_t AddRoofFace(BuildingModel& building, const TRoofFaceRec& v, std::span<const TPoint2D> outline) {
    // With 50 corners the closing point lands in slot 50, so a full outline takes 51 slots.
    CheckPoints(outline.size(), 50);
    BuildingModel& m = building;
    TRoofFaceRec r = v;
    r.Mark = 0;
    r.Flags = 0;
    r.Name.set("");
    r.LoadCode = -1;
    r.PointCount = static_cast<Integer>(outline.size());
    for (size_t i = 0; i < outline.size(); ++i) r.Outline.set(i, outline[i]);
    if (!outline.empty()) r.Outline.set(outline.size(), outline[0]);
    m.RoofFaces.ReserveNext();
    int32_t i = m.RoofFaces.Append(r);
    // The parallel byte shares the record's index, so it can be set only after Append has returned
    // one.
    m.RoofFaces.Par(i) = 255;
    return i;
}

int32_t AddTuka(BuildingModel& Building, const TTukaRec& v) {
    TTukaRec r = v;
    r.Mark = 0;
    r.Flags = 0;
    r.Name.set("");
    r.Length = 0;
    // The saved heights start as the heights passed in, whatever v holds for them. Length starts
    // at 0 here, while the other members below are measured.
    r.SavedZ1 = r.Z1;
    r.SavedZ2 = r.Z2;
    r.Reserved119 = 255;
    std::memset(r.Reserved129, 0, sizeof r.Reserved129);
    r.HardwareBits1 = 0;
    r.HardwareBits2 = 0;
    return AppendRoof(Building, Building.Tuka, 15, r);
}

// Kinds 17 to 31 map to slots 0 to 14 of RosuKindCount, so kind 20 counts in slot 3. The range is
// checked first: a refused kind leaves the table, the identifier counter and the counts as they
// were.
int32_t AddRosu(BuildingModel& Building, const TRosuRec& v, bool endDataGiven) {
    if (v.Kind < 17 || v.Kind > 31) throw ERangeError("Range check error");
    TRosuRec r = v;
    r.Mark = 0;
    r.Flags = 0;
    r.HardwareBits1 = r.HardwareBits2 = 0;
    r.AttrA = 0;
    r.KerabaCut1 = r.KerabaCut2 = 0;
    r.Name.set("");
    r.JointNo1 = r.JointNo2 = -1;
    r.EndByte1 = r.EndByte2 = -1;
    r.Reserved94 = 255;
    r.Length = RoofMemberLength(r.P1, r.Z1, r.P2, r.Z2);
    // Without end data from the caller both ends are zeroed, so leftovers in v are not stored as
    // if they had been given.
    if (!endDataGiven) {
        std::memset(r.EndData1, 0, sizeof r.EndData1);
        std::memset(r.EndData2, 0, sizeof r.EndData2);
    }
    int32_t i = AppendRoof(Building, Building.Rosu, 16, r);
    // Counted after the append, so an append that throws does not leave a count without its
    // record.
    Building.RosuKindCount[static_cast<size_t>(r.Kind - 17)] += 1;
    return i;
}

// The two flags work independently: each one that is false replaces both ends of its own pair with
// the defaults, and each one that is true keeps what v holds.
int32_t AddTaru(BuildingModel& Building, const TTaruRec& v, bool endSpecsGiven, bool endCutsGiven) {
    TTaruRec r = v;
    r.Mark = 0;
    r.Flags = 0;
    r.Name.set("");
    r.JointNo1 = r.JointNo2 = -1;
    r.KeepHeights = 255;
    r.Length = RoofMemberLength(r.P1, r.Z1, r.P2, r.Z2);
    if (!endSpecsGiven) r.EndSpec1 = r.EndSpec2 = TRoofEndSpec{100, {0, 0, 0, 0}};
    if (!endCutsGiven) r.EndCut1 = r.EndCut2 = TRoofEndCut{1, 1, 0, 0};
    int32_t i = AppendRoof(Building, Building.Taru, 32, r);
    // The table takes other kinds too, but they do not enter this count.
    if (r.Kind == kKindTaru) Building.TaruKindCount += 1;
    return i;
}

int32_t AddRoofBoard(BuildingModel& Building, const TRoofBoardRec& v, bool endSpecsGiven) {
    TRoofBoardRec r = v;
    r.Mark = 0;
    r.Flags = 0;
    r.Name.set("");
    r.JointNo1 = r.JointNo2 = -1;
    r.KeepHeights = 255;
    r.Length = RoofMemberLength(r.P1, r.Z1, r.P2, r.Z2);
    if (!endSpecsGiven) r.EndSpec1 = r.EndSpec2 = TRoofEndSpec{100, {0, 0, 0, 0}};
    int32_t i = AppendRoof(Building, Building.RoofBoards, 34, r);
    // Kinds 35 to 40 count in slots 0 to 5, so kind 37 goes to slot 2. A board of another kind is
    // stored, with an identifier drawn the same way, but not counted.
    if (r.Kind >= 35 && r.Kind <= 40) Building.RoofBoardKindCount[static_cast<size_t>(r.Kind - 35)] += 1;
    return i;
}

// Stores the outline closed as AddRoofFace does, here with at most 20 corners and the closing
// point in slot 20. The 21 edge kinds allowed match those 21 slots; slots past the end of
// edgeKinds keep what v holds.
int32_t AddRopl(BuildingModel& Building, const TRoplRec& v, std::span<const TPoint2D> outline,
                std::span<const Byte> edgeKinds) {
    CheckPoints(outline.size(), 20);
    CheckPoints(edgeKinds.size(), 21);
    TRoplRec r = v;
    r.Mark = 0;
    r.Flags = 0;
    r.Name.set("");
    r.PointCount = static_cast<Byte>(outline.size());
    for (size_t i = 0; i < outline.size(); ++i) r.Outline.set(i, outline[i]);
    if (!outline.empty()) r.Outline.set(outline.size(), outline[0]);
    for (size_t i = 0; i < edgeKinds.size(); ++i) r.EdgeKinds.set(i, edgeKinds[i]);
    int32_t i = AppendRoof(Building, Building.Ropl, 47, r);
    // The characters from '0' to '=' have 14 consecutive codes, so '<' counts in slot 12.
    if (r.Kind >= '0' && r.Kind <= '=') Building.RoplKindCount[static_cast<size_t>(r.Kind - '0')] += 1;
    return i;
}

namespace {
// A counter past what the field holds hands out the lowest number no record
// uses, so an old project keeps working without two records sharing one.
// Every number taken refuses as a counter at its end does: the command that
// asked is taken back whole.
template <class InUse>
Integer LowestFree(Byte kind, Integer max, InUse inUse) {
    // Numbers start at 1, which leaves 0 to mean that none is free.
    if (const Integer v = LowestFreeNumber(max, inUse)) return v;
    throw EIdentifierCounterFull(ElementKindName(kind) + "の番号は上限の " + std::to_string(max) +
                                 " まですべて使われているため、これ以上追加できません。");
}
// A counter at the plan's last identifier hands out no more; the field's free
// numbers still serve.
// PassHeld: a number the counter reaches that a record already holds is
// passed over for the lowest free one.
template <class InUse>
Integer NewNarrowId(BuildingModel& building, Byte kind, Integer max, InUse inUse, bool PassHeld = false) {
    if (building.FixID.GetCounter(static_cast<Byte>(TFixID::KindSlot(kind))) >= cLastElementID)
        return LowestFree(kind, max, inUse);
    const Integer v = building.FixID.NewID(kind);
    // With max 255, a counter that gives 256 while 1, 2 and 4 are in use leads to 3.
    if (v < 1 || v > max) return LowestFree(kind, max, inUse);
    if (PassHeld) {
        // Indexed by the number itself, hence one element more than max; a record holding 0 marks
        // element 0.
        std::vector<bool> used(size_t(max) + 1, false);
        inUse(used);
        if (used[size_t(v)]) return LowestFree(kind, max, inUse);
    }
    return v;
}
}  // namespace

// An ID that an eave line still refers to counts as used even when its roof body is gone, or a new
// body would take over that eave line. The tables are scanned only when the counter no longer
// serves.
Byte NewRoofBodyId(BuildingModel& Building) {
    return static_cast<Byte>(NewNarrowId(Building, kKindRoofBody, 255, [&](std::vector<bool>& used) {
        for (int32_t i = 1; i <= Building.RoofBodies.Count(); ++i) used[Building.RoofBodies[i].ID] = true;
        for (int32_t i = 1; i <= Building.Keta.Count(); ++i) used[Building.Keta[i].RoofBodyID] = true;
    }));
}
void MarkKetaIdsInUse(const BuildingModel& building, std::vector<bool>& Used) {
    for (int32_t i = 1; i <= building.Keta.Count(); ++i) Used[building.Keta[i].ID] = true;
}
// FreeKetaIds takes the lowest free IDs and leaves the counter behind them:
// an eave line of 桁[入力] may hold the number the counter reaches next.
Byte NewKetaId(BuildingModel& building) {
    return static_cast<Byte>(NewNarrowId(
        building, kKindKeta, 255, [&](std::vector<bool>& used) { MarkKetaIdsInUse(building, used); }, true));
}
// The scan ignores the layer, so a number used in one layer is not given out for another.
Word NewRoofFaceNo(BuildingModel& building) {
    const BuildingModel& m = building;
    return static_cast<Word>(NewNarrowId(building, kKindRoofFace, 65535, [&](std::vector<bool>& used) {
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) used[m.RoofFaces[i].FaceNo] = true;
    }));
}
// Fills the lowest gap without drawing from the counter, unlike NewRoofFaceNo.
Word LowestFreeRoofFaceNo(const BuildingModel& building) {
    const BuildingModel& m = building;
    return static_cast<Word>(LowestFree(kKindRoofFace, 65535, [&](std::vector<bool>& used) {
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) used[m.RoofFaces[i].FaceNo] = true;
    }));
}
// A number a panel or anything tied to a panel holds is taken: a frame,
// port, hole or fixture left with it would join the new panel.
Word NewPanelFrameId(BuildingModel& Building) {
    const BuildingModel& m = Building;
    return static_cast<Word>(NewNarrowId(Building, kKindPanelFrame, 65535, [&](std::vector<bool>& used) {
        for (int32_t i = 1; i <= m.Ropl.Count(); ++i) used[m.Ropl[i].PanelNo] = true;
        for (int32_t i = 1; i <= m.PanelFrames.Count(); ++i) used[m.PanelFrames[i].PanelNo] = true;
        for (int32_t i = 1; i <= m.UrethanePorts.Count(); ++i) used[m.UrethanePorts[i].PanelNo] = true;
        for (int32_t i = 1; i <= m.ScrewNailHoles.Count(); ++i) used[m.ScrewNailHoles[i].PanelNo] = true;
        for (int32_t i = 1; i <= m.LiftingFixtures.Count(); ++i) used[m.LiftingFixtures[i].PanelNo] = true;
    }));
}

namespace {
// Tries the records from index 1 upwards, so the lowest index wins among several matches.
template <class Table, class Pred>
int32_t FindFirst(const Table& t, Pred pred) {
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (pred(t[i])) return i;
    return 0;
}
// Compares the OwnerID of the parallel record, not the ID in the record itself.
template <class Table>
int32_t FindByOwner(const Table& t, Integer id) {
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (t.Par(i).OwnerID == id) return i;
    return 0;
}
// Sets the mark only; the records stay in the table at their indexes. The result counts every
// match, those already marked included.
template <class Table>
int32_t MarkOfPanel(Table& t, Word panelNo) {
    int32_t n = 0;
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (t[i].PanelNo == panelNo) {
            t[i].Mark = 1;
            ++n;
        }
    return n;
}
}  // namespace

int32_t FindKeta(const BuildingModel& building, Byte id) {
    return FindFirst(building.Keta, [&](const TKetaRec& r) { return r.ID == id; });
}
int32_t FindRoofBody(const BuildingModel& building, Byte id) {
    return FindFirst(building.RoofBodies, [&](const TRoofBodyRec& r) { return r.ID == id; });
}
// Layer and number must both match; the number alone does not select a face.
int32_t FindRoofFace(const BuildingModel& building, Byte layer, Word faceNo) {
    return FindFirst(building.RoofFaces,
                     [&](const TRoofFaceRec& r) { return r.Layer == layer && r.FaceNo == faceNo; });
}
int32_t FindRoofFaceOfKeta(const BuildingModel& building, Byte layer, Byte ketaId) {
    return FindFirst(building.RoofFaces, [&](const TRoofFaceRec& r) { return r.Layer == layer && r.KetaID == ketaId; });
}
int32_t FindRosu(const BuildingModel& building, Integer id) { return FindByOwner(building.Rosu, id); }
int32_t FindTaru(const BuildingModel& building, Integer id) { return FindByOwner(building.Taru, id); }
int32_t FindRoofBoard(const BuildingModel& building, Integer id) { return FindByOwner(building.RoofBoards, id); }
// Records of the five kinds listed are passed over, so a panel number held by them alone gives 0.
int32_t FindRoplByRef(const BuildingModel& Building, Word panelNo) {
    return FindFirst(Building.Ropl, [&](const TRoplRec& r) {
        Byte k = r.Kind;
        return r.PanelNo == panelNo && k != '3' && k != '7' && k != '8' && k != ':' && k != ';';
    });
}

int32_t MarkPanelFramesOfPanel(BuildingModel& Building, Word panelNo) {
    return MarkOfPanel(Building.PanelFrames, panelNo);
}
int32_t MarkUrethanePortsOfPanel(BuildingModel& Building, Word panelNo) {
    return MarkOfPanel(Building.UrethanePorts, panelNo);
}
int32_t MarkScrewNailHolesOfPanel(BuildingModel& Building, Word panelNo) {
    return MarkOfPanel(Building.ScrewNailHoles, panelNo);
}
int32_t MarkLiftingFixturesOfPanel(BuildingModel& Building, Word panelNo) {
    return MarkOfPanel(Building.LiftingFixtures, panelNo);
}
