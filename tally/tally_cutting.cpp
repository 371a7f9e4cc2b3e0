/*
 * Turns the member lines in gPreDataList into stock lengths with their pieces. AssignStockLengths
 * comes first: it swaps member identifiers for stock master indexes, sets RoundedLength and drops
 * lines without a master. SortPreData then orders the lines, and MakeKidori takes the pieces in
 * that order and packs them greedily, with GetStockCandidates offering lengths and GetStockPrice
 * the price. The stock records go to the end of the same list, behind the member lines. WorkFlag
 * is shared between the steps: 0 marks a line that is still to be cut.
 */
#include "tally/tally_cutting.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/member_info.h"
#include "platform/exceptions.h"
#include "platform/sysutils.h"
#include "tally/exchange_sort_order.h"
#include "tally/stock_selection.h"
#include "tally/tally_records.h"
#include "tally/tally_settings.h"

namespace {

constexpr Extended cEps = 1e-4;

// The numbers are positions in the category name table of tally_item_texts.cpp.
bool CutCategory(Byte c) { return c == 0 || c == 1 || c == 2 || c == 8; }

// Lines that cutting packs: not yet grouped, timber categories, no braces.
bool Cuttable(const TPreData& r) { return r.WorkFlag == 0 && CutCategory(r.Category) && r.MemberType != 29; }

// The lines from From on in the order the tally's exchange sort by Before
// gave them: the printed order of equal keys is kept.
template <class Before>
void SortAsExchangeSort(TList_PreData& list, int from, Before before) {
    std::vector<const TPreData*> items;
    items.reserve(static_cast<size_t>(std::max(0, list.Count() - from)));
    for (int i = from; i < list.Count(); ++i) items.push_back(list.GetItem(i));
    list.Reorder(from, ExchangeSortOrder(items, [&](const TPreData* a, const TPreData* b) { return before(*a, *b); }));
}

// The pieces of a stock master not yet cut, by their length: the first
// after a place that a length fits, found without reading the others.
class TFreePieces {
public:
    // A binary tree in one array: node 1 is the root, node i has children 2i and 2i+1, and the
    // leaves start at fSize. Three lengths give fSize 4, leaves 4 to 6 and an unused leaf 7 that
    // stays infinite. Inner nodes hold the least length below them, so they are filled from the
    // back.
    explicit TFreePieces(const std::vector<double>& Lengths) : fSize(1) {
        while (fSize < Lengths.size()) fSize *= 2;
        fLeast.assign(2 * fSize, cNone);
        for (size_t i = 0; i < Lengths.size(); ++i) fLeast[fSize + i] = Lengths[i];
        for (size_t i = fSize - 1; i >= 1; --i) fLeast[i] = std::min(fLeast[2 * i], fLeast[2 * i + 1]);
    }
    void Take(size_t Piece) {
        size_t i = fSize + Piece;
        fLeast[i] = cNone;
        // The parents up to the root must be renewed, or the search would go down into branches
        // that have nothing left.
        for (i /= 2; i >= 1; i /= 2) fLeast[i] = std::min(fLeast[2 * i], fLeast[2 * i + 1]);
    }
    // The first free piece from From on whose length Fits (true up to some
    // length, false past it); npos when none.
    template <class Fit>
    size_t FirstFitting(size_t From, Fit fits) const {
        return From >= fSize ? npos : Find(1, 0, fSize, From, fits);
    }
    static constexpr size_t npos = static_cast<size_t>(-1);

private:
    static constexpr double cNone = std::numeric_limits<double>::infinity();
    template <class Fit>
    size_t Find(size_t Node, size_t Lo, size_t Hi, size_t From, Fit& fits) const {
        // If the least length below a node does not fit, nothing below it does, which is why the
        // test must be true up to some length and false past it. Infinity is sorted out before the
        // test sees it.
        if (Hi <= From || fLeast[Node] == cNone || !fits(fLeast[Node])) return npos;
        if (Hi - Lo == 1) return Lo;
        const size_t mid = (Lo + Hi) / 2;
        // Left before right gives the lowest position. The left half can still fail when its
        // fitting pieces all lie before From, so the right half is then tried.
        const size_t left = Find(2 * Node, Lo, mid, From, fits);
        return left != npos ? left : Find(2 * Node + 1, mid, Hi, From, fits);
    }
    size_t fSize;
    std::vector<double> fLeast;
};

// One trial: a stock length and the pieces that went into it.
struct TPlan {
    double Stock = 0;
    double Waste = 0;
    std::vector<int> Pieces;  // positions in the piece list
};

// Copies a member line into the zero-based piece slot i, which the packing keeps below
// cMaxPiecesPerStock. The line carries its own note and machining number in slot 0. The slot gets
// the true Length, while the totals of the stock record are summed from RoundedLength.
void PutPiece(TPreData& s, int i, const TPreData& from) {
    const size_t k = static_cast<size_t>(i);
    s.PieceLength[k] = from.Length;
    s.PieceName[k] = from.LayoutName.str();
    s.PieceFloor[k] = from.Floor;
    s.PieceGrid[k] = from.GridText.str();
    s.PieceNote[k] = from.PieceNote[0].str();
    s.PieceMachiningNo[k] = from.PieceMachiningNo[0].str();
    s.PieceValues[k] = from.Values;
}

// Starts a stock record with the fields it has in common with its leading piece. Clear wipes the
// record, so this must run before any other field is set.
void TakeHead(TPreData& s, int reportKind, const TPreData& first) {
    s.Clear();
    s.MasterIndex = -1;
    s.ReportKind = reportKind;
    s.Floor = first.Floor;
    s.Category = first.Category;
    s.MemberType = first.MemberType;
    s.Name = first.Name.str();
    s.MasterIndex = first.MasterIndex;
    s.Width = first.Width;
    s.Height = first.Height;
}

}  // namespace

Integer RoundUpToStep(int Step, double Length) {
    // A length rounded to hundredths may land a hair above its value.
    Extended r = RoundToPow10(Length, -2);
    // With step 10, 3000.004 rounds to 3000.00 and stays 3000, while 3000.01 goes up to 3001 and
    // then to 3010. The small subtraction keeps a value a hair above 3000 from becoming 3001.
    Int64 n = static_cast<Int64>(std::ceil(static_cast<double>(r) - 1e-7));
    // Integer division cuts toward zero, which already rounds a negative length up, so only
    // positive ones get the extra step. A step of 0 or less leaves the whole millimetre.
    if (Step > 0 && n % Step != 0) n = (n / Step + (n > 0 ? 1 : 0)) * Step;
    if (n > INT32_MAX || n < INT32_MIN) throw ERangeError(Format("長さ %s が大きすぎます。", FloatToStr(Length)));
    return static_cast<Integer>(n);
}

// For a type that gives -1, AssignStockLengths deletes the line.
int MemberTypeToTallyType(int t) {
    if (t >= 0 && t <= 18) return t;
    switch (t) {
        case 23: return 24;
        case 24: return 25;
        case 25: return 26;
        case 26: return 27;
        // Braces do get a stock master and a rounded length here, but Cuttable keeps them out of
        // the packing.
        case 29: return 20;
        case 30: return 29;
        case 31: return 30;
        case 32: return 31;
        case 33: return 32;
        case 34: return 33;
        case 36: return 34;
        case 37: return 35;
        case 41: return 36;
        case 94: return 45;
        default: return -1;
    }
}

int TallyTypeToPriceKind(int t) {
    // Indexed by tally type; several types share one price kind. When cTallyTypes grows, add the
    // entries here: elements left out at the end become 0, which is a valid kind, not -1.
    static constexpr int map[cTallyTypes] = {
        0,  1,  1,  2,  3,  4,  5,  6,  7,  8,   // 0..9
        9,  10, 11, 12, 13, 14, 27, 15, 16, 17,  // 10..19
        -1, -1, -1, -1, 18, 22, 23, 24, 25, 29,  // 20..29
        18, 21, 30, 28, 35, 38, 45, -1, -1, 48,  // 30..39
        46, 48, 49, 50, 51, 59, 40, 47, 60};     // 40..48
    return t >= 0 && t < cTallyTypes ? map[t] : -1;
}

// MasterIndex changes its meaning here, from member identifier to index in gMasterDataList, so
// this must run only once on a list. A second run would look the indexes up as members.
void AssignStockLengths(const BuildingModel& Building) {
    if (!gPreDataList) return;
    const int step = TallyRoundingStep();
    TList_PreData& list = *gPreDataList;
    for (int i = 0; i < list.Count(); ++i) {
        TPreData& r = *list.GetItem(i);
        // Marked as unmatched until the end of the loop body; each continue leaves the mark, and
        // the marked lines are deleted below.
        r.WorkFlag = 1;
        int type = MemberTypeToTallyType(r.MemberType);
        if (type < 0) continue;
        // A member the model no longer holds has no section to match.
        if (ResolveMemberId(Building, r.MasterIndex) < 1) continue;
        TBuzaiInfoRec info{};
        GetMemberInfo(Building, r.MasterIndex, info);
        const TStockKey key = StockKeyOf(info);
        int m = FindMasterData(type, key.Material, key.Width, key.Height, -1);
        if (m < 0) continue;
        r.MasterIndex = m;
        r.RoundedLength = RoundUpToStep(step, r.Length);
        r.WorkFlag = 0;
    }
    // Backwards, so a deletion does not shift the lines still to be looked at.
    for (int i = list.Count() - 1; i >= 0; --i)
        if (list.GetItem(i)->WorkFlag != 0) list.Delete(i);
}

void SortPreData() {
    if (!gPreDataList) return;
    SortAsExchangeSort(*gPreDataList, 0, [](const TPreData& j, const TPreData& i) {
        if (j.Category != i.Category) return j.Category < i.Category;
        if (j.MemberType != i.MemberType) return j.MemberType < i.MemberType;
        if (j.Floor != i.Floor) return j.Floor < i.Floor;
        // Longest first within a storey: MakeKidori does not sort the pieces itself, and long ones
        // placed early leave the short ones to fill the gaps.
        return j.RoundedLength > i.RoundedLength;
    });
}

// With preferred lengths 3000 and 4000 and another of 6000, a need of 3500 gives 4000, a need of
// 4500 gives 6000, and a need of 7000 gives the single length 0. Limit holds back only the
// preferred ones. A return of 0 means there is no usable master index or the master has no
// entries.
int GetStockCandidates(int MasterIndex, std::vector<double>& Lengths, int Limit, double Needed) {
    Lengths.clear();
    if (!gMasterDataList || MasterIndex < 0 || MasterIndex >= gMasterDataList->Count()) return 0;
    const TStringList& entries = gMasterDataList->GetItem(MasterIndex)->StockEntries;
    if (entries.Count() == 0) return 0;
    std::vector<TTeiDat> all(static_cast<size_t>(entries.Count()));
    for (int i = 0; i < entries.Count(); ++i) all[static_cast<size_t>(i)].FromText(entries[i]);
    for (const TTeiDat& t : all)
        if (t.Usable && t.Preferred == 1 && t.Length >= Needed && static_cast<int>(Lengths.size()) < Limit)
            Lengths.push_back(t.Length);
    if (Lengths.empty()) {
        for (const TTeiDat& t : all)
            if (t.Usable && t.Preferred != 1 && t.Length >= Needed) {
                Lengths.push_back(t.Length);
                break;
            }
    }
    // Keeps "entries exist but none fits" apart from "no entries": the caller then makes a stock
    // record of length 0 for the piece.
    if (Lengths.empty()) Lengths.push_back(0);
    // MakeKidori relies on this order, longest first, to settle equal waste.
    for (size_t i = 0; i < Lengths.size(); ++i)
        for (size_t j = i + 1; j < Lengths.size(); ++j)
            if (GreaterEps(Lengths[j], Lengths[i], cEps)) std::swap(Lengths[i], Lengths[j]);
    return static_cast<int>(Lengths.size());
}

Integer GetStockPrice(int MasterIndex, Byte& PriceUnit, double StockLength, int PriceUser) {
    PriceUnit = 0;
    if (!gMasterDataList || MasterIndex < 0 || MasterIndex >= gMasterDataList->Count() || !gMastSet || !gMastData)
        return 0;
    // Ten price users exist: 0..9.
    if (PriceUser < 0 || PriceUser > 9) return 0;
    const TMasterData& m = *gMasterDataList->GetItem(MasterIndex);
    // The stock code is looked up by the length written as text, so a length of 3000 needs a row
    // named exactly "3000".
    Integer stockCode = gMastSet->GetSheet(3).IndexOfName(FloatToStr(StockLength));
    int kind = TallyTypeToPriceKind(m.MasterType);
    if (stockCode < 0 || kind < 0) return 0;
    int row = gMastData->IndexOfKey(kind, m.MaterialCode, m.KeyWidth, m.KeyHeight, stockCode);
    if (row < 0) return 0;
    Integer cubic = 0, metre = 0, stock = 0;
    gMastData->Get(row)->GetPrices(PriceUser, cubic, metre, stock);
    // The first positive price wins, in the order cubic metre, metre, piece. With 0, 450 and 1200
    // the result is 450 with PriceUnit 1. GetItemText works out the amount by PriceUnit, so the
    // two must be kept together.
    if (cubic > 0) {
        PriceUnit = 2;
        return cubic;
    }
    if (metre > 0) {
        PriceUnit = 1;
        return metre;
    }
    if (stock > 0) return stock;
    return 0;
}

void MakeKidori(int ReportKind, int PriceUser, int Range, TProgressWindow& Progress) {
    if (!gPreDataList) return;
    TSyukeiEnv env;
    const double kerf = env.ClearLength;
    const double endCut = env.EndCutLength;
    TList_PreData& list = *gPreDataList;
    // Fixed before any stock record is appended: the loops below see only the member lines, and
    // the final sort starts here.
    const int n = list.Count();
    Progress.BeginPhase("木取り中", n);

    for (int p = 0; p < n; ++p) {
        Progress.SetPosition(p + 1);
        if (!Cuttable(*list.GetItem(p))) continue;
        // The pieces of every line that shares the stock master.
        std::vector<int> pieces;  // record index of each piece
        // A line with Count 3 enters its index three times; one with Count 0 gives no piece and so
        // no stock record.
        auto addPieces = [&](int r) {
            for (Integer c = 0; c < list.GetItem(r)->Count; ++c) pieces.push_back(r);
        };
        addPieces(p);
        const TPreData& head = *list.GetItem(p);
        if (Range == 0 || Range == 1) {
            // Looking ahead is enough, because an earlier line with the same master, and the same
            // storey for Range 1, would already have claimed line p.
            for (int q = p + 1; q < n; ++q) {
                TPreData& r = *list.GetItem(q);
                if (!Cuttable(r) || r.MasterIndex != head.MasterIndex) continue;
                if (Range == 1 && r.Floor != head.Floor) continue;
                addPieces(q);
                r.WorkFlag = 1;
            }
        }
        // taken and the tree below hold the same fact, so both must be updated whenever a piece is
        // used.
        std::vector<bool> taken(pieces.size(), false);
        std::vector<double> lengths(pieces.size());
        for (size_t i = 0; i < pieces.size(); ++i)
            lengths[i] = static_cast<double>(list.GetItem(pieces[i])->RoundedLength);
        auto rounded = [&](size_t i) { return lengths[i]; };
        TFreePieces free(lengths);

        for (size_t a = 0; a < pieces.size(); ++a) {
            if (taken[a]) continue;
            const TPreData& first = *list.GetItem(pieces[a]);
            std::vector<double> cands;
            // The first piece needs the end cut but no saw cut; each further piece adds one.
            int count = GetStockCandidates(first.MasterIndex, cands, cMaxStockCandidates, endCut + rounded(a));
            TPreData s;
            // The master has no stock lengths: the piece gets a record of its own, without cuts,
            // price or remnant.
            if (count == 0) {
                TakeHead(s, ReportKind, first);
                s.StockLength = 0;
                s.PieceCount = 1;
                s.TotalLength = first.RoundedLength;
                s.RemnantLength = 0;
                PutPiece(s, 0, first);
                taken[a] = true;
                free.Take(a);
            } else {
                TPlan best;
                bool have = false;
                for (double c : cands) {
                    TPlan plan;
                    plan.Stock = c;
                    plan.Pieces.push_back(static_cast<int>(a));
                    double used = endCut + rounded(a);
                    // Each free piece after the first in turn, taken when it
                    // fits what is left.
                    const auto fits = [&](double Length) { return GreaterEqEps(c, used + kerf + Length, cEps); };
                    // With stock 4000, end cut 10, kerf 5 and pieces 1800, 1500, 1300 and 600,
                    // used goes from 1810 to 3315, 1300 is passed over and 600 brings it to 3920.
                    // As used only grows, a piece passed over cannot fit later, so the search
                    // never goes back.
                    for (size_t b = free.FirstFitting(a + 1, fits);
                         b != TFreePieces::npos && static_cast<int>(plan.Pieces.size()) < cMaxPiecesPerStock;
                         b = free.FirstFitting(b + 1, fits)) {
                        plan.Pieces.push_back(static_cast<int>(b));
                        used += kerf + rounded(b);
                    }
                    plan.Waste = std::fabs(c - used);
                    // On equal waste the longer stock (earlier) stays.
                    if (!have || plan.Waste < best.Waste) {
                        best = plan;
                        have = true;
                    }
                }
                // The longest piece leads and gives the record its name, storey and note, even
                // when the pieces come from several storeys. Equal lengths keep their list order.
                std::stable_sort(best.Pieces.begin(), best.Pieces.end(), [&](int x, int y) {
                    return GreaterEps(rounded(static_cast<size_t>(x)), rounded(static_cast<size_t>(y)), cEps);
                });
                const TPreData& lead = *list.GetItem(pieces[static_cast<size_t>(best.Pieces[0])]);
                TakeHead(s, ReportKind, lead);
                s.Note = lead.Note.str();
                s.StockLength = best.Stock;
                s.PieceCount = static_cast<Byte>(best.Pieces.size());
                s.UnitPrice = GetStockPrice(s.MasterIndex, s.PriceUnit, s.StockLength, PriceUser);
                double allowance = endCut;
                for (size_t i = 0; i < best.Pieces.size(); ++i) {
                    size_t b = static_cast<size_t>(best.Pieces[i]);
                    allowance += kerf;
                    s.TotalLength += rounded(b);
                    PutPiece(s, static_cast<int>(i), *list.GetItem(pieces[b]));
                    taken[b] = true;
                    free.Take(b);
                }
                // In the example above the pieces sum to 3900 and the allowance is 10 + 3 * 5 =
                // 25, which leaves 75. On a stock of 3922 it would be -3, so the last cut is
                // dropped below and 2 remains.
                s.RemnantLength = s.StockLength - s.TotalLength - allowance;
                // No saw cut after the last piece when nothing usable is left.
                if (LessEqEps(s.RemnantLength, kerf, cEps)) {
                    allowance -= kerf;
                    s.RemnantLength = s.StockLength - s.TotalLength - allowance;
                }
                // The stock length of 0 ends up here with a negative remnant.
                if (s.RemnantLength < 0) s.RemnantLength = 0;
                s.TotalLength += allowance;
            }
            // Needs the final TotalLength, cuts included, so it comes after both branches.
            s.Volume = s.Width * s.Height * s.TotalLength;
            list.AddCopy(s);
        }
    }
    // Sorts only the new stock records; the member lines before n keep their places.
    SortAsExchangeSort(list, n, [](const TPreData& j, const TPreData& i) {
        if (j.Category != i.Category) return j.Category < i.Category;
        if (j.MemberType != i.MemberType) return j.MemberType < i.MemberType;
        if (j.Floor != i.Floor) return j.Floor < i.Floor;
        return j.TotalLength > i.TotalLength;
    });
}
