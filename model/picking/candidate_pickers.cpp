/*
 * Finds the record nearest a plan point in the wall, opening, framing, groove, dummy member and
 * through-brace tables, and can fill a list of candidates for a menu. The pickers filter and
 * measure their own table and mostly hand the hits to a shared search object, which keeps best
 * distance, list lines and sort keys in step. Its Finish, called after the loop, gives a record
 * index, or 0 when the list offers a choice. A caller that passes a list must therefore look at
 * its count to tell "several" from "none".
 */
#include "model/picking/candidate_pickers.h"

#include <cmath>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/picking/pick_candidate_lines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "model/access/member_type_codes.h"

namespace {

constexpr Double kPickEps = 1e-4;

// Highest key first; equal keys (within the tolerance) keep their order, or
// with IndexTies put the smaller record index (the line's object) first.
// keys[k] belongs to line k and moves with it.
void OrderByHeight(TStringList& list, std::vector<Double>& keys, bool indexTies) {
    const int n = list.Count();
    for (int i = 0; i + 1 < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const Double ki = keys[static_cast<size_t>(i)], kj = keys[static_cast<size_t>(j)];
            // A later line moves up only when its key is higher by more than the tolerance, or on
            // a tie when indexTies asks for the smaller index.
            if (LessEps(ki, kj, kPickEps) ||
                (indexTies && EqualEps(ki, kj, kPickEps) && list.Objects(i) > list.Objects(j))) {
                list.Exchange(i, j);
                std::swap(keys[static_cast<size_t>(i)], keys[static_cast<size_t>(j)]);
            }
        }
    }
}

// The nearest rule with list filling shared by the pickers here.
class TCandidateSearch {
public:
    // The search distance doubles as the first best distance, so one comparison serves both limit
    // and nearest rule.
    TCandidateSearch(Double dist, TStringList* list) : fBest(dist), fList(list) {}

    // A clearly nearer record restarts the list, and an equally near one joins it. With a limit of
    // 500, distances of 300, 300 and 100 leave one line and the third record as the result. On a
    // tie the result stays with the earlier record.
    void Offer(Integer index, Double d, const std::string& name, bool marked, Double key) {
        if (LessEps(d, fBest, kPickEps)) {
            if (fList != nullptr) {
                fList->Clear();
                fKeys.clear();
            }
            Add(index, name, marked, key);
            fBest = d;
            fResult = index;
        } else if (fList != nullptr && fResult != 0 && EqualEps(d, fBest, kPickEps)) {
            // Only ties with a found record: one lying at the search distance
            // itself is not found, so it must not reach the menu either.
            Add(index, name, marked, key);
        }
    }

    // Every qualifying record: no nearest rule, the last one is the result.
    void Take(Integer index, const std::string& name, bool marked, Double key) {
        Add(index, name, marked, key);
        fResult = index;
    }

    // Final answer: 0 when the list offers a choice.
    Integer Finish(bool indexTies = false) {
        if (fList == nullptr || fList->Count() <= 1) return fResult;
        OrderByHeight(*fList, fKeys, indexTies);
        return 0;
    }

private:
    void Add(Integer index, const std::string& name, bool marked, Double key) {
        if (fList == nullptr) return;
        AddMemberCsvLine(index, name, marked, 0, *fList, true);
        fKeys.push_back(key);
    }

    // The search limit at first, then the distance of the nearest hit.
    Double fBest;
    // Belongs to the caller; null when only the index is wanted.
    TStringList* fList;
    // Record index counted from 1, with 0 for no hit.
    Integer fResult = 0;
    // One sort key per line added, in the same order as the lines; clearing one without the other
    // would break the sort.
    std::vector<Double> fKeys;
};

bool Marked(Cardinal flags) { return (flags & kFlagMarked) != 0; }
bool Shown(Cardinal flags) { return (flags & kFlagDisplayed) != 0; }

// The line text of a groove, dummy member or through-brace line: the name of
// the picked table's element kind, a blank, then the text. (The line's
// object is the record index, which names no element by itself.)
std::string NamedText(int kind, const std::string& text) { return ElementKindName(kind) + " " + text; }

// Round trip through the millimetre text, as the through-brace keys compare.
Double MmTextValue(Double v) { return static_cast<Double>(StrToInner100(Inner100ToStr(v))); }

}  // namespace

// The labels read outer, inner, hanging, waist-high, balcony and gable wall. Other kinds show the
// record's own name.
std::string WallCandidateName(Byte WallKind, const std::string& OwnName) {
    switch (WallKind) {
        case kWallOuter: return "外壁";
        case kWallInner: return "内壁";
        case kWallHanging: return "垂れ壁";
        case kWallWaist: return "腰壁";
        case kWallBalcony: return "ﾍﾞﾗﾝﾀﾞ壁";
        case kWallGable: return "妻壁";
        default: return OwnName;
    }
}

std::string HagaraCandidateName(Byte FrameKind, Byte SubKind, const std::string& OwnName) {
    switch (FrameKind) {
        // Studs are told apart by position: above, below or in the middle of an opening, upper or
        // lower. A sub-kind outside these gets the plain word for stud, not the record's own name.
        case kFrameMabashira:
            switch (SubKind) {
                case kStudAboveOpening: return "開口上間柱";
                case kStudBelowOpening: return "開口下間柱";
                case kStudUpper: return "上間柱";
                case kStudLower: return "下間柱";
                case kStudMidOpening: return "開口中間柱";
                default: return "間柱";
            }
        case kFrameMabashiraUke: return "間柱受材(下)";
        case kFrameKirizumaMabashira: return "切妻間柱";
        case kFrameMabashiraUke2: return "間柱受材(上)";
        case kFrameNobuchi: return "野縁";
        case kFrameNobuchiUke: return "野縁受材";
        case kFrameTsurigi: return "吊木";
        case kFrameTsurigiUke: return "吊木受材";
        default: return OwnName;
    }
}

// Mode 1 takes the walls of Storey whether displayed or not. Mode 0 takes displayed walls and
// ignores Storey, so what is displayed decides the storey. Other modes find nothing. A and B at
// the same place switch the direction filter off.
Integer FindNearest_Walls(const BuildingModel& m, const TPoint2D& Point, Byte Storey, const TKindSet32& Kinds,
                          Double Dist, TStringList* List, const TPoint2D& A, const TPoint2D& B, Byte Mode) {
    const auto& t = m.Walls;
    const bool direction = !Pt_Near(A, B);
    TCandidateSearch search(Dist, List);
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TWallRec& w = t[i];
        if (Mode == 1) {
            if (w.FloorLo != Storey) continue;
        } else if (Mode == 0) {
            if (!Shown(w.Flags)) continue;
        } else {
            continue;
        }
        // An empty set admits every kind. Kinds above 31 have no place in the set, so they are
        // refused before it is asked.
        if (Kinds.any() && (w.WallType > 31 || !Kinds.test(w.WallType))) continue;
        const TPoint2D p1 = w.P1, p2 = w.P2;
        if (direction && !Seg_IsParallel(p1, p2, A, B, 0)) continue;
        const Double d = DistancePointSegment(Point, p1, p2);
        // The key is the wall's height including its level, so walls from different storeys sort
        // correctly against each other.
        const Double key = m.LevelHeight(w.FloorLo) + w.Z1;
        search.Offer(i, d, WallCandidateName(w.WallType, w.Name.str()), Marked(w.Flags), key);
    }
    return search.Finish();
}

// The two empty points coincide, which turns the direction filter off, and mode 0 means Storey has
// no influence on the result.
Integer FindNearest_WallsShown(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, Double Dist) {
    return FindNearest_Walls(Building, Point, Storey, {}, Dist, nullptr, {}, {}, 0);
}
Integer FindNearest_WallsOfKind(const BuildingModel& Building, const TPoint2D& Point, Byte Storey,
                                const TKindSet32& Kinds, Double Dist) {
    return FindNearest_Walls(Building, Point, Storey, Kinds, Dist, nullptr, {}, {}, 0);
}
Integer FindNearest_WallsListed(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, TStringList& List,
                                Double Dist, Byte Mode) {
    return FindNearest_Walls(Building, Point, Storey, {}, Dist, &List, {}, {}, Mode);
}
// A and B must lie apart; if they coincide, walls of every direction qualify.
Integer FindNearest_WallsParallel(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, TStringList& List,
                                  Double Dist, const TPoint2D& A, const TPoint2D& B) {
    return FindNearest_Walls(Building, Point, Storey, {}, Dist, &List, A, B, 0);
}

// Openings are chosen by level alone, without a test of the display flag. The label shows the
// opening's Z, while the list is sorted by the top of its height range.
Integer FindNearest_Openings(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, TStringList* List,
                             Double Dist) {
    const auto& t = Building.Openings;
    TCandidateSearch search(Dist, List);
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TOpeningRec& o = t[i];
        if (o.Level != Storey) continue;
        const Double d = DistancePointSegment(Point, o.P1, o.P2);
        Double bottom = 0, top = 0;
        OpeningHeightRange(Building, o, bottom, top);
        search.Offer(i, d, "開口" + Inner100ToStr(o.Z), Marked(o.Flags), top);
    }
    return search.Finish();
}

Integer FindNearest_Hagara(const BuildingModel& m, const TPoint2D& Point, const TKindSet32& Kinds, Byte ResultForm,
                           Double Dist, TStringList* List) {
    const auto& t = m.Hagara;
    TCandidateSearch search(Dist, List);
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const THagaraRec& h = t[i];
        // Unlike the wall picker, an empty kind set admits nothing here.
        if (h.FrameKind > 31 || !Kinds.test(h.FrameKind) || !Shown(h.Flags)) continue;
        const Double d = DistancePointSegment(Point, h.P1, h.P2);
        const Double key = m.LevelHeight(h.FloorLo) + h.Z1;
        search.Offer(i, d, HagaraCandidateName(h.FrameKind, h.SubKind, h.Name.str()), Marked(h.Flags), key);
    }
    const Integer r = search.Finish();
    // The conversion to ID plus base is skipped for 0, so "none" or "several" cannot turn into a
    // valid-looking member number.
    if (r != 0 && ResultForm == 1) return t[r].ID + OfsBaseValue(kBaseHagara);
    return r;
}

// Returns the plain record index, since ResultForm is 0.
Integer FindNearest_HagaraListed(const BuildingModel& Building, const TPoint2D& Point, const TKindSet32& Kinds,
                                 TStringList& List, Double Dist) {
    return FindNearest_Hagara(Building, Point, Kinds, 0, Dist, &List);
}

// Distance decides first, and height breaks ties between records equally far from the point. It
// keeps its own best pair instead of using the shared search, which has no second criterion.
Integer FindNearest_HagaraNearHeight(const BuildingModel& m, const TPoint2D& Point, const TKindSet32& Kinds,
                                     Byte ResultForm, Double Height, Double Dist) {
    const auto& t = m.Hagara;
    Double best = Dist, bestH = Dist;
    Integer result = 0;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const THagaraRec& h = t[i];
        if (h.FrameKind > 31 || !Kinds.test(h.FrameKind) || !Shown(h.Flags)) continue;
        const Double d = DistancePointSegment(Point, h.P1, h.P2);
        // Only kFrameKabeShitajiYoko records have their height compared. The others take the
        // current best difference, so they can win by distance but not by height. Of two such
        // records at distance 200 with height differences of 900 and 300, the second wins.
        const Double hd = h.FrameKind == kFrameKabeShitajiYoko ? std::fabs(m.LevelHeight(h.FloorLo) + h.Z1 - Height) : bestH;
        if (LessEps(d, best, kPickEps) || (EqualEps(d, best, kPickEps) && LessEps(hd, bestH, kPickEps))) {
            best = d;
            bestH = hd;
            result = i;
        }
    }
    if (result != 0 && ResultForm == 1) return t[result].ID + OfsBaseValue(kBaseHagara);
    return result;
}

Integer FindNearest_WallGrooves(const BuildingModel& m, const TPoint2D& Point, Byte Storey, const TKindSet160& Kinds,
                                Double Dist, TStringList* List) {
    const auto& t = m.WallGrooves;
    TCandidateSearch search(Dist, List);
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TWallGrooveRec& g = t[i];
        const Byte storey = g.Level;
        // The size test must precede the lookup, because a groove's kind may lie beyond the end of
        // the set.
        if (g.Kind >= Kinds.size() || !Kinds.test(g.Kind) || storey != Storey || !Shown(g.Flags)) continue;
        const Double z = g.Bottom;
        const TPoint2D a = g.P1, b = g.P2;
        const Double d = DistancePointSegment(Point, a, b);
        // The label shows the height above the level, while the key adds the level's own height.
        search.Offer(i, d, NamedText(123, "高さ: " + Inner100ToStr(z)), Marked(g.Flags), m.LevelHeight(storey) + z);
    }
    return search.Finish();
}

// There is no nearest rule here: every displayed member passing the position tests is listed, and
// without a list the last of them is the result.
Integer FindNearest_DummyMembers(const BuildingModel& m, const TPoint2D& Point, TStringList* List, Double Dist) {
    const auto& t = m.DummyMembers;
    // Take adds without clearing, so lines left from an earlier pick must go first, or lines and
    // keys would no longer match.
    if (List != nullptr) List->Clear();
    TCandidateSearch search(Dist, List);
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TDummyMemberRec& r = t[i];
        if (!Shown(r.Flags)) continue;
        const TPoint2D a = r.P1, b = r.P2;
        double side = 0, before = 0, after = 0;
        if (!Pt_LineRelPos(a.X, a.Y, b.X, b.Y, Point.X, Point.Y, side, before, after)) continue;
        // The foot must lie strictly between the ends.
        if (!LessEps(before, 0, kPickEps) || !LessEps(after, 0, kPickEps)) continue;
        // The side distance is signed, so its absolute value is compared; points on both sides of
        // the member qualify.
        if (!LessEps(std::fabs(side), Dist, kPickEps)) continue;
        const Double z = r.Top;
        // When the master table is not loaded the name stays blank and the member is still listed.
        const std::string master = gMastDamyWood ? gMastDamyWood->GetNameOfCode(r.NameCode) : std::string();
        search.Take(i, NamedText(122, "【" + master + "】 高さ=" + Inner100ToStr(z)), Marked(r.Flags),
                    m.LevelHeight(r.Level) + z);
    }
    return search.Finish();
}

// The unnamed Byte parameter has no effect; displayed lines of Storey are measured.
Integer FindNearest_NukiInfo(const BuildingModel& m, const TPoint2D& Point, Byte, Byte Storey, Double Dist,
                             TStringList* List) {
    const auto& t = m.NukiInfo;
    TCandidateSearch search(Dist, List);
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TNukiInfoRec& r = t[i];
        if (!Shown(r.Flags) || r.Level != Storey) continue;
        const TPoint2D a = r.P1, b = r.P2;
        const Double d = DistancePointSegment(Point, a, b);
        // Starts above any real height so that the minimum below finds the lowest brace of this
        // line. A line that owns no brace keeps this starting value.
        Double key = 2147483647.0;
        for (int32_t k = 1; k <= m.Nuki.Count(); ++k) {
            const TNukiRec& n = m.Nuki[k];
            if (n.InfoID != r.ID) continue;  // owner
            key = std::min(key, m.LevelHeight(n.Level) + n.Z);
        }
        // Heights that read the same as text become equal keys, which leaves the order of such
        // lines to the record index.
        search.Offer(i, d, NamedText(141, r.Name.str()), Marked(r.Flags), MmTextValue(key));
    }
    return search.Finish(true);
}
