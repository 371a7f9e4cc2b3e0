/*
 * Turns model elements and calculation results into the short labels and numbers of report rows by
 * finding where the work lists already hold them. A load composition is rebuilt from its
 * calculation entry and searched in Katei2, whose composition number then leads to a combination
 * in Katei5. A member section is searched in Buzai by its texts and five values. Those lists
 * therefore have to be filled before the lookups run. One memo speeds up the load search while a
 * TAssumedLoadsHeld lives, without changing its result.
 */
#include "report/filler/rows/row_helpers.h"

#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "model/access/member_info.h"
#include "model/tables/element_kinds.h"
#include "platform/string_list.h"
#include "report/tables/axis_labels.h"
#include "geometry/tolerance.h"
#include "platform/mbcs.h"
#include "platform/sysutils.h"
#include "calc/results/parts/keisan_eave_ceilings.h"
#include "calc/results/parts/keisan_load_adjustments.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_openings.h"
#include "calc/results/parts/keisan_walls.h"
#include "core/masters/master_catalogue.h"
#include "model/tables/element_bases.h"
#include "calc/results/records/keisan_roof_faces.h"
#include "calc/results/records/keisan_rooms.h"
#include "calc/results/records/keisan_section_checks.h"
#include "model/tables/building_model.h"
#include "model/tables/element_record_fields.h"
#include "model/tables/roof_records.h"
#include "report/filler/rows/member_section_label.h"
#include "report/tables/report_work.h"
#include "model/tables/element_records.h"

namespace {

constexpr double cEps = 1e-4;
// A roof with two named loads and a slope fills this exactly: both loads, their total and the
// slope-corrected total.
constexpr size_t cMaxComponents = 4;

// One row a composition is expected to have in Katei2: Part and Item are compared with Text(2) and
// Text(3), First and Second with Value(1) and Value(2).
struct TComponent {
    std::string Part, Item;
    double First = 0, Second = 0;
};

bool Matches(const TStatement_Work_Katei& R, std::string_view Label, const TComponent& C, bool Single) {
    if (R.Text(1) != Label || R.Text(2) != C.Part || R.Text(3) != C.Item) return false;
    if (EqualEps(R.Value(1), C.First, cEps) && EqualEps(R.Value(2), C.Second, cEps)) return true;
    // A composition of one row may carry its load in the second value instead of the first: with
    // First 300 and Second 0, both a row (300, 0) and a row (0, 300) match.
    return Single && EqualEps(R.Value(1), 0, cEps) && EqualEps(R.Value(2), C.First, cEps);
}

// While held: the Katei2 rows that can head a composition by a hash of code,
// row count and item, and the Katei5 combinations by a hash of code and
// composition, both in row order and each built for one
// state of its list. A hash only narrows the rows down; each is checked.
struct TAssumedLoadsMemo {
    // Number of living TAssumedLoadsHeld objects, so nested holders share the memo and only the
    // last one to go clears it.
    int Holds = 0;
    // Address and generation together tell which state of the list the rows were read from. The
    // pointer is only compared, not read through.
    const TList_Statement_Work_Katei* Dead = nullptr;
    uint64_t DeadGeneration = 0;
    std::unordered_map<size_t, std::vector<int>> Heads;
    const TList_Statement_Work_Katei* Combinations = nullptr;
    uint64_t CombinationsGeneration = 0;
    std::unordered_map<size_t, std::vector<int>> CombinationRows;
};

TAssumedLoadsMemo& AssumedLoadsMemo() {
    static TAssumedLoadsMemo memo;
    return memo;
}

// The order of the arguments matters, so lists and lookups have to build their keys through the
// same key function.
size_t Mix(size_t Seed, size_t Value) { return Seed ^ (Value + 0x9e3779b97f4a7c15ULL + (Seed << 6) + (Seed >> 2)); }

// The label and part name are mostly the code's own: only the item name is
// worth hashing.
size_t HeadKey(uint8_t Code, int Rows, std::string_view Item) {
    return Mix(Mix(Code, static_cast<size_t>(Rows)), std::hash<std::string_view>()(Item));
}

size_t CombinationKey(uint8_t Code, int32_t Composition) {
    // Going through uint32_t keeps a negative composition number from being sign-extended into the
    // upper bits of a wider size_t.
    return Mix(Code, static_cast<size_t>(static_cast<uint32_t>(Composition)));
}

// Rebuilds the map when the list or its generation has changed, then returns the candidate rows of
// the key, or nullptr. The result points into the memo and is good only until the next rebuild or
// until the last holder goes.
const std::vector<int>* HeadsOf(const TList_Statement_Work_Katei& Dead, size_t Key) {
    TAssumedLoadsMemo& memo = AssumedLoadsMemo();
    if (memo.Dead != &Dead || memo.DeadGeneration != Dead.Generation()) {
        memo.Heads.clear();
        for (int r = 0; r < Dead.Count(); ++r) {
            const auto& h = *Dead.GetItem(r);
            // Only head rows are entered. The lookup by key relies on this and does not test
            // Flag(2) again, while the plain scan in FindAssumedLoad tests it itself.
            if (h.Flag(2) != 1) continue;
            memo.Heads[HeadKey(h.Flag(1), h.Int(5), h.Text(3))].push_back(r);
        }
        memo.Dead = &Dead;
        memo.DeadGeneration = Dead.Generation();
    }
    // find is used because operator[] would add an empty entry for each key that is asked for and
    // absent.
    const auto it = memo.Heads.find(Key);
    return it == memo.Heads.end() ? nullptr : &it->second;
}

// Works like HeadsOf for Katei5, with its own address and generation, so a change of one list does
// not discard the rows of the other. Every row is entered, as combinations have no head rows.
const std::vector<int>* CombinationsOf(const TList_Statement_Work_Katei& List, size_t Key) {
    TAssumedLoadsMemo& memo = AssumedLoadsMemo();
    if (memo.Combinations != &List || memo.CombinationsGeneration != List.Generation()) {
        memo.CombinationRows.clear();
        for (int i = 0; i < List.Count(); ++i) {
            const auto& k = *List.GetItem(i);
            memo.CombinationRows[CombinationKey(k.Flag(1), k.Int(2))].push_back(i);
        }
        memo.Combinations = &List;
        memo.CombinationsGeneration = List.Generation();
    }
    const auto it = memo.CombinationRows.find(Key);
    return it == memo.CombinationRows.end() ? nullptr : &it->second;
}

}  // namespace

TAssumedLoadsHeld::TAssumedLoadsHeld() { ++AssumedLoadsMemo().Holds; }

TAssumedLoadsHeld::~TAssumedLoadsHeld() {
    TAssumedLoadsMemo& memo = AssumedLoadsMemo();
    // Clearing also drops the list addresses. Otherwise a later list at the same address and with
    // the same generation could be taken for the one the rows were read from.
    if (--memo.Holds == 0) memo = {};
}

void AssignText(std::string_view Value, std::string& Target) { Target = Value; }

// Works in three steps: build the rows the composition should have, find them as a consecutive run
// in Katei2, then look up the Katei5 combination that uses its composition number. The first match
// in row order wins in both lists. When the composition is not found, UnitLoad is 0 and NumberText
// is empty, or "-" for code 13.
int FindAssumedLoad(const TStatement_Work& Work, uint8_t Code, std::string_view Label,
                    std::span<const std::string> PartNames, std::span<const std::string> ItemNames,
                    std::span<const double> FirstValues, std::span<const double> SecondValues,
                    std::string& NumberText, double& UnitLoad) {
    NumberText.clear();
    UnitLoad = 0;
    // The shortest span sets the count, so no index runs past any of the four.
    const size_t n = std::min({PartNames.size(), ItemNames.size(), FirstValues.size(), SecondValues.size()});
    std::vector<TComponent> comps;
    auto add = [&](const std::string& Part, const std::string& Item, double First, double Second) {
        // Further components are dropped without notice, so a composition is searched by its first
        // four rows at most.
        if (comps.size() < cMaxComponents) comps.push_back({Part, Item, First, Second});
    };
    auto addEntry = [&](size_t i) { add(PartNames[i], ItemNames[i], FirstValues[i], SecondValues[i]); };
    double sum = 0;
    switch (Code) {
        case 1:
        case 2: {
            if (n == 0) break;
            // For codes 1 and 2 the last entry is the slope, with an angle in FirstValues, so it
            // must stay out of the sum.
            for (size_t i = 0; i + 1 < n; ++i)
                if (!ItemNames[i].empty()) {
                    addEntry(i);
                    sum += FirstValues[i];
                }
            // A total is expected only when there are at least two loads to add. It stands before
            // the slope row, because the rows are compared in order.
            if (comps.size() >= 2) add("合計", "", 0, sum);
            const double angle = FirstValues[n - 1];
            // A flat face, or one without any named load, has no slope row.
            if (!comps.empty() && angle - 0 > 1e-9) {
                // A snapped cosine of 0 gives 0, never an infinite load.
                const double c = static_cast<double>(CosSnap(angle));
                // Loads of 300 and 100 at a cosine of 0.8 give the rows (300, 0), (100, 0), (0,
                // 400) and (0, 500).
                add(PartNames[n - 1], ItemNames[n - 1], 0, c == 0 ? 0 : sum * (1 / c));
            }
            break;
        }
        // Here the last entry is an ordinary load and is summed too: 200, 150 and 100 give three
        // rows and a total row (0, 450). Unnamed entries count neither as rows nor in the sum.
        case 12:
            for (size_t i = 0; i < n; ++i)
                if (!ItemNames[i].empty()) {
                    addEntry(i);
                    sum += FirstValues[i];
                }
            if (comps.size() >= 2) add("合計", "", 0, sum);
            break;
        case 13:
            // Set before the search, so the "-" stays both when no composition matches and when
            // the one found has no combination.
            NumberText = "-";
            [[fallthrough]];
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
            // These codes list their named parts as they are, without a total row.
            for (size_t i = 0; i < n; ++i)
                if (!ItemNames[i].empty()) addEntry(i);
            break;
        default: break;
    }
    // Covers an unknown code as well as a composition in which no load has a name.
    if (comps.empty()) return -1;

    const int c = static_cast<int>(comps.size());
    const TList_Statement_Work_Katei& dead = Work.Katei2;
    // The memo only changes how candidates are found. Both branches visit them in row order and
    // apply the same tests, so they give the same index.
    const bool held = AssumedLoadsMemo().Holds > 0;
    int found = -1;
    auto tryAt = [&](int r) {
        bool all = true;
        // The components must stand in consecutive rows from r on, in the order they were built.
        // The caller has to make sure that r + c does not pass the end of the list.
        for (int k = 0; k < c && all; ++k) all = Matches(*dead.GetItem(r + k), Label, comps[static_cast<size_t>(k)], c == 1);
        if (all) found = r;
    };
    // Head rows are stored in ascending order, so the first one with fewer than c rows left ends
    // the loop: no later one can fit either.
    if (held) {
        // The head's own texts must match, so only the rows of its key can.
        if (const std::vector<int>* heads = HeadsOf(dead, HeadKey(Code, c, comps[0].Item)))
            for (size_t h = 0; h < heads->size() && found < 0 && (*heads)[h] + c <= dead.Count(); ++h) {
                const auto& head = *dead.GetItem((*heads)[h]);
                // Different heads can share a hash, so code and row count are tested again here,
                // and the texts in Matches.
                if (head.Flag(1) == Code && head.Int(5) == c) tryAt((*heads)[h]);
            }
    } else {
        for (int r = 0; r + c <= dead.Count() && found < 0; ++r) {
            const auto& head = *dead.GetItem(r);
            if (head.Flag(1) != Code || head.Flag(2) != 1 || head.Int(5) != c) continue;
            tryAt(r);
        }
    }
    if (found < 0) return -1;
    // The head row carries the composition number that Katei5 refers to. It is not the same thing
    // as the row index returned at the end.
    const int32_t composition = dead.GetItem(found)->Int(1);
    int combination = -1;
    // The label is tested too, because the hash key holds only code and composition number.
    auto isCombination = [&](int i) {
        const auto& k = *Work.Katei5.GetItem(i);
        return k.Flag(1) == Code && k.Text(1) == Label && k.Int(2) == composition;
    };
    if (held) {
        if (const std::vector<int>* rows = CombinationsOf(Work.Katei5, CombinationKey(Code, composition)))
            for (size_t i = 0; i < rows->size() && combination < 0; ++i)
                if (isCombination((*rows)[i])) combination = (*rows)[i];
    } else {
        for (int i = 0; i < Work.Katei5.Count() && combination < 0; ++i)
            if (isCombination(i)) combination = i;
    }
    if (combination >= 0) {
        NumberText = IntToStr(Work.Katei5.GetItem(combination)->Int(1));
        UnitLoad = Work.Katei5.GetItem(combination)->Value(5);
    }
    // The row is returned even when no combination uses it. Callers such as LoadSourceLabel need
    // it to search for a combination with a live or snow part.
    return found;
}

// Square brackets are tried first, so a label holding both kinds is judged by the square ones. An
// opening bracket with no closing one after it counts as absent.
void LabelCategory(std::string_view Label, int32_t Default, int32_t& Category, int32_t& Number) {
    Category = 99;
    Number = 0;
    struct TPair {
        const char* Open;
        const char* Close;
    };
    static constexpr TPair cPairs[] = {{"[", "]"}, {"(", ")"}};
    for (int p = 0; p < 2; ++p) {
        const int open = AnsiPos(cPairs[p].Open, Label);
        if (open == 0) continue;
        // AnsiPos counts from 1, so its result is also the 0-based index just behind the one-byte
        // bracket. For "A[12]" open is 2, rest is "12]", close is 3, and the two characters before
        // it give 12.
        const std::string_view rest = Label.substr(static_cast<size_t>(open));
        const int close = AnsiPos(cPairs[p].Close, rest);
        if (close == 0) continue;
        if (p == 0) {
            Integer v = 0;
            Category = 1;
            // Text that is no integer, as in "開口[-]", keeps category 1 and takes Default as its
            // number.
            Number = TryStrToInt(rest.substr(0, static_cast<size_t>(close - 1)), v) ? v : Default;
        } else {
            Category = 2;
            Number = Default;
        }
        return;
    }
}

namespace {

// Address that stands for "no element"; both label functions return an empty label for it. The
// member lookups use -1 instead.
constexpr int32_t cNoElement = -1000000;

std::string ConnectionPart(const TBuzaiInfoRec& M, uint8_t Storey) {
    switch (M.Kind) {
        case kKindWall: return "(壁)";
        case kKindOpening: return "(開口)";
        case kKindRoofFace: return "(屋根)";
        case kKindTuka: return "(束)";
        case kKindNktn: return "(軒裏)";
        case kKindSleeper: return "(大引き)";
        // The same room is a floor for the storey it stands on and a ceiling for any other.
        case kKindRoom: return M.FloorS == Storey ? "(床)" : "(天井)";
        case kKindAdjstPos:
        case kKindAdjstLine:
        case kKindAdjstFace: return "(追加)";
        case kKindFlplBeamLoad: return "(床ばり)";
        default: return "(" + ElementKindName(M.Kind) + ")";
    }
}

bool SameEps(const TPoint2D& A, const TPoint2D& B) { return EqualEps(A.X, B.X, cEps) && EqualEps(A.Y, B.Y, cEps); }

// Where the element meets the line S-E: a point-like element's own position
// is taken as such; none where the two lines run parallel.
std::optional<TPoint2D> MeetingPoint(const TBuzaiInfoRec& M, const TPoint2D& S, const TPoint2D& E) {
    // These kinds are upright points in plan, so P1 is used directly, without testing whether it
    // lies on the line.
    if (M.Kind == kKindColumn || M.Kind == kKindTuka || M.Kind == kKindKisoTuka) return M.P1;
    TPoint2D p{};
    if (Seg_Cross(S, E, M.P1, M.P2, p) == -1) return std::nullopt;
    return p;
}

// The foot of an element on the line S-E: a point element projected on it,
// a line element where it crosses it.
std::optional<TPoint2D> FootPoint(const BuildingModel& Building, int32_t Address, const TPoint2D& S,
                                  const TPoint2D& E) {
    TBuzaiInfoRec m{};
    FillMemberInfo(Building, Address, m);
    // Here coinciding ends decide what a point is, not the element kind as in MeetingPoint.
    // Projecting also gives a usable foot for a point lying beside the line.
    if (SameEps(m.P1, m.P2)) return Pt_ProjectOnLine(S, E, m.P1);
    TPoint2D p{};
    if (Seg_Cross(S, E, m.P1, m.P2, p) == -1) return std::nullopt;
    return p;
}

}  // namespace

void ConnectionLabel(const BuildingModel& Building, const TPoint2D& StartPt, const TPoint2D& EndPt, int32_t Address,
                     uint8_t Storey, uint8_t Face, std::string& Label) {
    Label.clear();
    if (Address == cNoElement) return;
    TBuzaiInfoRec m{};
    FillMemberInfo(Building, Address, m);
    // Set before the meeting point is sought, so an element parallel to the member still gets its
    // part name, just without a grid position.
    Label = ConnectionPart(m, Storey);
    if (Face == 2) Label += "下";
    const std::optional<TPoint2D> p = MeetingPoint(m, StartPt, EndPt);
    if (!p) return;
    std::string prefix;
    // With equal X the member runs along Y, so only the Y position tells where on it the element
    // sits. The next branch is the mirror case.
    if (EqualEps(StartPt.X, EndPt.X, cEps))
        prefix = FormatAxisPosition(Building, 2, p->Y);
    else if (EqualEps(StartPt.Y, EndPt.Y, cEps))
        prefix = FormatAxisPosition(Building, 1, p->X);
    else
        prefix = FormatAxisPoint(Building, *p);
    Label = prefix + Label;
}

void SortLabelLines(const BuildingModel& Building, TStringList& List, int Col, const TPoint2D& StartPt,
                    const TPoint2D& EndPt, bool Geometric) {
    // The reference is the end with the smaller X, or with the smaller Y when X is equal, so the
    // order does not depend on the direction the member was drawn in. From (5, 0) to (2, 0) it is
    // (2, 0).
    TPoint2D ref = EndPt;
    if (EqualEps(StartPt.X, EndPt.X, cEps)) {
        if (GreaterEps(StartPt.Y, EndPt.Y, cEps)) ref = StartPt;
    } else if (LessEps(StartPt.X, EndPt.X, cEps)) {
        ref = StartPt;
    }
    struct TKeys {
        int32_t Category = 0, Number = 0;
    };
    const auto keysOf = [Col](const std::string& Line) {
        TStringList fields;
        fields.SetCommaText(Line);
        // A field that is absent or no integer reads as 0, and category 0 sorts before all the
        // positive ones.
        const auto field = [&](int i) { return i >= 0 && i < fields.Count() ? StrToIntDef(fields[i], 0) : 0; };
        return TKeys{field(Col), field(Col + 1)};
    };
    // Returns nothing for an element parallel to the line, which has no foot on it.
    const auto distance = [&](int32_t Address) -> std::optional<double> {
        const std::optional<TPoint2D> f = FootPoint(Building, Address, StartPt, EndPt);
        if (!f) return std::nullopt;
        return std::hypot(f->X - ref.X, f->Y - ref.Y);
    };
    // An exchange sort: after each pass over j, line i is the one that belongs there among the
    // rest. Equal lines are not swapped with each other, but an exchange can still carry a line
    // past an equal one.
    for (int i = 0; i + 1 < List.Count(); ++i) {
        TKeys a = keysOf(List[i]);
        for (int j = i + 1; j < List.Count(); ++j) {
            const TKeys b = keysOf(List[j]);
            // Numbers are compared only within category 1. In category 2 the number is an element
            // address, so its size says nothing about the order.
            bool swap = b.Category < a.Category || (a.Category == 1 && b.Category == 1 && b.Number < a.Number);
            if (!swap && a.Category == 2 && b.Category == 2 && Geometric) {
                const std::optional<double> da = distance(a.Number), db = distance(b.Number);
                // An element with a foot goes before one without, and two without keep their
                // places. Distances within 1e-4 count as equal.
                swap = (db && !da) || (da && db && LessEps(*db, *da, cEps));
            }
            if (swap) {
                List.Exchange(i, j);
                // Line i has just changed, so its keys must follow, or the remaining comparisons
                // would use those of the line moved to j.
                a = b;
            }
        }
    }
}

namespace {

// Identity of a member row: two texts that must be equal and five values that must agree within
// 1e-4.
struct TSectionKey {
    std::string Label, Grade;
    double B = 0, D = 0, A = 0, Z = 0, I = 0;
};

// 0-based index of the first member row with the key, or -1.
int FindMemberRow(const TStatement_Work& Work, const TSectionKey& K) {
    // The order has to stay that of Value(1) to Value(5) in a Buzai row, since the loop pairs them
    // by position.
    const double values[] = {K.B, K.D, K.A, K.Z, K.I};
    for (int i = 0; i < Work.Buzai.Count(); ++i) {
        const TStatement_Work_Buzai& r = *Work.Buzai.GetItem(i);
        if (r.Text1 != K.Label || r.Text2 != K.Grade) continue;
        bool same = true;
        for (int v = 0; v < 5 && same; ++v) same = EqualEps(r.Value(v + 1), values[v], cEps);
        if (same) return i;
    }
    return -1;
}

// Looks the address up as an Id in the section checks and gives nullptr when none was checked
// there. The entry stays owned by Main.
const TDSantei* FirstCheckedMember(const TKeisanMain& Main, int32_t MemberAddress) {
    const int i = Main.SectionChecks.IndexOfId(MemberAddress);
    return i < 0 ? nullptr : Main.SectionChecks.GetItem(i);
}

TSectionKey MemberKey(const TDSantei& D, std::string Label, std::string Grade) {
    return {std::move(Label), std::move(Grade), D.Width, D.Height, D.Area, D.Zx, D.Ix};
}

}  // namespace

bool FindMemberSection(const BuildingModel& Building, const TStatement_Work& Work, const TKeisanMain& Main,
                       int32_t MemberAddress, THari1Gen& Section) {
    // Reset first, so each early return leaves zeros and not the values of an earlier call.
    Section = THari1Gen{};
    if (MemberAddress == -1) return false;
    const TDSantei* d = FirstCheckedMember(Main, MemberAddress);
    if (!d) return false;
    std::string label, grade;
    if (!MemberSectionLabel(Building, d->OfsIndex, label, grade)) return false;
    const int row = FindMemberRow(Work, MemberKey(*d, label, grade));
    if (row < 0) return false;
    // Row numbers count from 1, which leaves RowNo 0 to mean that no row was found.
    Section.RowNo = row + 1;
    Section.Width = d->Width;
    Section.Depth = d->Height;
    Section.SecondMoment = d->Ix;
    Section.E = d->YoungE;
    Section.SectionModulus = d->Zx;
    return true;
}

// Joist, rafter and member are tried in this order, and each writes its texts only after its row
// has been found. A failed later search therefore keeps what an earlier one wrote.
void MemberNameText(const BuildingModel& Building, const TStatement_Work& Work, const TKeisanMain& Main,
                    int32_t MemberAddress, int32_t RoomIndex, int32_t RoofFaceIndex, std::string& BeamKind,
                    std::string& Grade, std::string& MemberLabel, std::string& NumberText) {
    BeamKind.clear();
    Grade.clear();
    MemberLabel.clear();
    NumberText.clear();
    const BuildingModel& m = Building;
    if (RoomIndex != -1) {
        // Two numberings meet here: the argument is a position in the result list, while the
        // entry's own RoomIndex selects the model record. The roof-face block does the same with
        // FaceIndex.
        const TKeisanRoom& room = *Main.Rooms.GetItem(RoomIndex);
        if (room.JoistCheck) {
            const TRoomRec& r = m.Rooms[room.RoomIndex];
            const double b = RoomJoistWidth(r) / 100, d = RoomJoistDepth(r) / 100;
            TSectionKey key{"根太", ReportGradeName(RoomJoistMaterial(r)), b, d, b * d, room.Joist.Z, room.Joist.I};
            const int row = FindMemberRow(Work, key);
            if (row >= 0) {
                NumberText = IntToStr(row + 1);
                Grade = key.Grade;
                MemberLabel = key.Label;
            }
        }
    }
    if (RoofFaceIndex != -1) {
        const TKeisanRosu& face = *Main.RoofFaces.GetItem(RoofFaceIndex);
        // Without a rafter check, Rafter.Z and Rafter.I are not looked at and the face adds no
        // text.
        if (face.RafterCheck) {
            const TRoofFaceRec& r = m.RoofFaces[face.FaceIndex];
            const double b = r.RafterWidth / 100, d = r.RafterDepth / 100;
            TSectionKey key{"垂木", ReportGradeName(r.RafterMaterialCode), b, d, b * d, face.Rafter.Z, face.Rafter.I};
            const int row = FindMemberRow(Work, key);
            if (row >= 0) {
                NumberText = IntToStr(row + 1);
                Grade = key.Grade;
                MemberLabel = key.Label;
            }
        }
    }
    if (MemberAddress == -1) return;
    const TDSantei* d = FirstCheckedMember(Main, MemberAddress);
    if (!d) return;
    std::string label, grade;
    if (!MemberSectionLabel(Building, d->OfsIndex, label, grade)) return;
    // The search needs the full label from MemberSectionLabel; it is shortened for beams only
    // afterwards.
    const int row = FindMemberRow(Work, MemberKey(*d, label, grade));
    if (row < 0) return;
    NumberText = IntToStr(row + 1);
    // The full-width bracket is part of the test, so only a label with "梁（" is reduced to "梁" and
    // gets a BeamKind. For others BeamKind stays empty.
    if (label.find("梁（") != std::string::npos) {
        MemberLabel = "梁";
        TBuzaiInfoRec b{};
        FillMemberInfo(Building, d->OfsIndex, b);
        BeamKind = BeamKindName(b.SubType);
    } else {
        MemberLabel = label;
    }
    Grade = grade;
}

namespace {

// Ceiling code of a room by its kind byte; the floor code is one more.
uint8_t CeilingCode(uint8_t RoomKind) {
    switch (RoomKind) {
        case kRoomRoom: return 4;
        case kRoomVeranda: return 6;
        case kRoomEx: return 8;
        default: return 10;
    }
}

int32_t KateiInt1(const TList_Statement_Work_Katei& L, int Row) { return L.GetItem(Row)->Int(1); }

// "[c]" of the first Katei5 combination with the code, label and dead-load
// composition whose live (Int3) or snow (Int4) part is the first Katei3 /
// Katei4 row keyed Key (row 0 when none); nothing with that list empty.
std::string CombinationNumber(const TStatement_Work& Work, uint8_t Code, std::string_view Label, int DeadRow,
                              const TList_Statement_Work_Katei& Parts, int PartInt, std::string_view Key) {
    if (Parts.Count() == 0) return {};
    // Starts at row 0, so a key that is not listed falls back to the first part row.
    int part = 0;
    for (int i = 0; i < Parts.Count(); ++i)
        if (Parts.GetItem(i)->Text(1) == Key) {
            part = i;
            break;
        }
    // DeadRow and part are row indices; Katei5 stores the numbers held in Int(1) of those rows, so
    // both are translated before comparing. DeadRow must be a valid Katei2 row.
    const int32_t dead = KateiInt1(Work.Katei2, DeadRow), other = KateiInt1(Parts, part);
    for (int i = 0; i < Work.Katei5.Count(); ++i) {
        const auto& k = *Work.Katei5.GetItem(i);
        // PartInt picks the Katei5 field that belongs to the list in Parts: 3 with Katei3, 4 with
        // Katei4. The caller has to pass a matching pair.
        if (k.Flag(1) == Code && k.Text(1) == Label && k.Int(2) == dead && k.Int(PartInt) == other)
            return "[" + IntToStr(k.Int(1)) + "]";
    }
    return {};
}

}  // namespace

int TLoadComposition::Find(const TStatement_Work& Work, std::string& NumberText, double& UnitLoad) const {
    return FindAssumedLoad(Work, Code, Label, Parts, Items, Firsts, Seconds, NumberText, UnitLoad);
}

TLoadComposition WallLoadComposition(const TKeisanWall& W) {
    // A finish without a name may be passed as it is, because FindAssumedLoad leaves out entries
    // with an empty item name.
    return {12, "壁", {"壁軸組", "仕上1", "仕上2"}, {W.FrameName, W.FinishName1, W.FinishName2},
            {W.FrameLoad, W.FinishLoad1, W.FinishLoad2}, {0, 0, 0}};
}

TLoadComposition OpeningLoadComposition(const std::string& LoadName, double UnitLoad) {
    // The load goes into the second value, with 0 as the first, and so matches a row (0, load).
    return {13, "開口", {"仕上"}, {LoadName}, {0}, {UnitLoad}};
}

std::string RoofPitchText(const TKeisanRosu& F) { return FloatToStrTrim(F.SlopeRise) + "/" + FloatToStrTrim(F.SlopeRun); }

TLoadComposition RoofLoadComposition(const TKeisanRosu& F) {
    // The slope entry must stay last and hold the angle in Firsts, because code 1 reads the last
    // entry as the slope and not as a load.
    return {1, "屋根", {"仕上", "もや", "1/Cosθ"}, {F.FinishLoadName, F.PurlinLoadName, RoofPitchText(F) + "勾配"},
            {F.FinishLoad, F.PurlinLoad, F.SlopeAngle}, {0, 0, 0}};
}

TLoadComposition EaveLoadComposition(const TKeisanNktn& E) {
    // The empty item name does not drop the slope entry, which depends on the angle alone. The
    // Katei2 slope row must then have an empty item text too.
    return {2, "軒裏", {"仕上", "1/Cosθ"}, {E.FinishLoadName, ""}, {E.FinishLoad, E.SlopeAngle}, {0, 0}};
}

TLoadComposition FloorBeamLoadComposition(const TKeisanFlplBeam& B) {
    return {3, "床ばり", {"床ばり"}, {B.LoadName}, {0}, {B.Load}};
}

TLoadComposition RoomLoadComposition(const BuildingModel& Building, const TKeisanRoom& R, int32_t Record, bool Floor) {
    const BuildingModel& m = Building;
    uint8_t kind = 0;
    std::string name;
    if (Record >= 1 && Record <= m.Rooms.Count()) {
        const TRoomRec r = m.Rooms[Record];
        kind = r.RoomKind;
        // Without a room master the name stays empty and the label is just "(床)" or "(天井)".
        name = gMastRoom ? gMastRoom->GetNameOfCode(static_cast<Integer>(r.RoomCode)) : "";
    }
    const uint8_t ceiling = CeilingCode(kind);
    // The floor code follows the ceiling code: a veranda has 6 for its ceiling and 7 for its
    // floor.
    if (Floor) return {static_cast<uint8_t>(ceiling + 1), name + "(床)", {"仕上"}, {R.FloorLoadName}, {0}, {R.FloorLoad}};
    return {ceiling, name + "(天井)", {"仕上"}, {R.CeilingLoadName}, {0}, {R.CeilingLoad}};
}

// Rebuilds the element's composition from its calculation entry and searches it again, so the
// label shows the number under which the load tables list it. Some kinds need no search and show
// their record number.
void LoadSourceLabel(const BuildingModel& Building, const TStatement_Work& Work, const TKeisanMain& Main,
                     int32_t Address, uint8_t Storey, std::string& Label) {
    Label.clear();
    if (Address == cNoElement) return;
    TBuzaiInfoRec m{};
    FillMemberInfo(Building, Address, m);
    const int32_t n = Address % kOfsBaseStep;  // the record number
    const std::string no = IntToStr(n);
    std::string number;
    double unit = 0;
    switch (m.Kind) {
        case kKindWall: {
            const TKeisanWall* w = ResultEntryOf(Main.Walls, n);
            // The label was cleared above, so an element without a result entry returns it empty.
            // The other cases with an entry lookup do the same.
            if (!w) return;
            WallLoadComposition(*w).Find(Work, number, unit);
            Label = "壁[" + number + "]";
            return;
        }
        case kKindOpening: {
            const TKeisanOpen* o = ResultEntryOf(Main.Openings, n);
            if (!o) return;
            OpeningLoadComposition(o->LoadName, o->Load).Find(Work, number, unit);
            Label = "開口[" + number + "]";
            return;
        }
        case kKindRoofFace: {
            const TKeisanRosu* f = ResultEntryOf(Main.RoofFaces, n);
            if (!f) return;
            const int r = RoofLoadComposition(*f).Find(Work, number, unit);
            Label = "屋根";
            // The roof shows the combination with snow, found by the bare pitch text; the "勾配"
            // suffix belongs only to the Katei2 item. Without a Katei2 row the label stays "屋根".
            if (r >= 0) Label += CombinationNumber(Work, 1, "屋根", r, Work.Katei4, 4, RoofPitchText(*f));
            return;
        }
        case kKindTuka: Label = "束(" + no + ")"; return;
        case kKindNktn: {
            // The calculation numbers the soffits from 0.
            const TKeisanNktn* e = ResultEntryOf(Main.EaveCeilings, n - 1);
            if (!e) return;
            EaveLoadComposition(*e).Find(Work, number, unit);
            Label = "軒裏[" + number + "]";
            return;
        }
        case kKindSleeper: Label = "大引き(" + no + ")"; return;
        case kKindRoom: {
            const TKeisanRoom* room = ResultEntryOf(Main.Rooms, n);
            if (!room) return;
            const TRoomRec& r = Building.Rooms[n];
            if (r.Floor != Storey) {
                RoomLoadComposition(Building, *room, n, false).Find(Work, number, unit);
                // An unmatched ceiling leaves the label empty, where a wall would still show its
                // name and brackets.
                if (!number.empty()) Label = "天井[" + number + "]";
                return;
            }
            const TLoadComposition floor = RoomLoadComposition(Building, *room, n, true);
            const int found = floor.Find(Work, number, unit);
            // Code 11 shows the number that Find returned. The other floor codes look for the
            // combination with the live load of the room's use instead, so they need the row index
            // in found.
            if (floor.Code == 11) {
                if (!number.empty()) Label = "床[" + number + "]";
                return;
            }
            Label = "床";
            if (found >= 0)
                Label += CombinationNumber(Work, floor.Code, floor.Label, found, Work.Katei3, 3, room->UseName);
            return;
        }
        case kKindAdjstPos:
        case kKindAdjstLine:
        case kKindAdjstFace: Label = "追加(" + no + ")"; return;
        case kKindFlplBeamLoad: {
            const TKeisanFlplBeam* b = ResultEntryOf(Main.FloorBeamLoads, n);
            if (!b) return;
            FloorBeamLoadComposition(*b).Find(Work, number, unit);
            Label = "床ばり[" + number + "]";
            return;
        }
        default: Label = ElementKindName(m.Kind) + "(" + no + ")"; return;
    }
}
