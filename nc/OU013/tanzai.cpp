/*
 * Joins pieces shorter than the stock length into pairs, or gives a lone piece a stock of its own,
 * and works out where the pieces start and where the stock is cut. Group drives it: it classes the
 * pieces by length and end hardware, sorts them so that possible partners lie together, pairs
 * them, places the rest alone and sorts again for output. GID, GSEQ and JokenNo on the pieces
 * carry the state between these steps. DebugDump can save the list at three points on the way.
 */
#include "nc/OU013/tanzai.h"

#include <algorithm>

#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "geometry/tolerance.h"
#include "nc/common/nc_text.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

namespace nc_ou013 {

namespace {

constexpr double cTol = 1e-4;
constexpr double cT = 15000;  // what a lone piece adds to its length
constexpr double cE = 4800;   // column hardware's share of a short piece

int Cmp(double A, double B) { return A < B ? -1 : (A > B ? 1 : 0); }
int CmpTol(double A, double B) { return EqualEps(A, B, cTol) ? 0 : Cmp(A, B); }

// Classes 1, 3, 4 and 5 sort first and so choose a partner first, while 2 and 6 sort last and are
// the first that the backward search in Group meets.
int JokenRank(int J) {
    switch (J) {
        case 1:
        case 3:
        case 4:
        case 5: return 0;
        case 0: return 1;
        case 2: return 2;
        default: return 3;
    }
}

// The stock a pair of I first and J second needs.
double PairStock(const TTanzai& I, const TTanzai& J, double Stock) {
    // The first piece is asked before the second, so it decides when both are long. A first piece
    // of 62000 in class 3 needs 62000 + 15000 = 77000, whatever Stock is.
    if (I.JokenNo == 3 || I.JokenNo == 5) return I.ncl + cT;
    if (J.JokenNo == 3 || J.JokenNo == 4) return J.ncl + cT;
    return Stock;
}

}  // namespace

bool TanzaiDebugOn() { return !gDebugDir.empty() && FileExists(IncludeTrailingPathDelimiter(gDebugDir) + cDebugMarkerName); }

void TTanzaiList::DebugDump(const std::string& Path) const {
    if (!TanzaiDebugOn()) return;
    if (MessageBox(Path + " を出力しますか", cDebugCaption, MB_OKCANCEL) != IDOK) return;
    TStringList lines;
    lines.Add("wname,区分,ncl,条件No,GID,GSEQ");
    for (const auto& p : fItems)
        lines.Add(Format("%s,%d,%s,%d,%d,%d", p->wname.c_str(), int(p->Kubun),
                         FloatToStrTrim(static_cast<Extended>(p->ncl) / 100).c_str(), int(p->JokenNo), int(p->GID),
                         int(p->GSEQ)));
    NcSaveLines(lines, Path);
}

bool IsHardwareEndCode(int C) { return C == 30 || (C >= 51 && C <= 55) || (C >= 61 && C <= 65); }

int ComparePiecesForPairing(const TTanzai& A, const TTanzai& B) {
    if (A.Vertical != B.Vertical) return A.Vertical ? -1 : 1;
    if (int c = Cmp(A.Kubun, B.Kubun)) return c;
    if (int c = Cmp(A.GID, B.GID)) return c;
    if (A.GID == 0 && B.GID == 0) {
        if (int c = CmpTol(A.Width, B.Width)) return c;
        if (int c = CmpTol(A.Height, B.Height)) return c;
        if (int c = Cmp(A.MaterialCode, B.MaterialCode)) return c;
        if (int c = Cmp(JokenRank(A.JokenNo), JokenRank(B.JokenNo))) return c;
        if (int c = Cmp(B.ncl, A.ncl)) return c;
    }
    return Cmp(A.Index, B.Index);
}

int ComparePiecesForOutput(const TTanzai& A, const TTanzai& B) {
    if (A.Vertical != B.Vertical) return A.Vertical ? -1 : 1;
    if (int c = Cmp(A.Kubun, B.Kubun)) return c;
    if (int c = Cmp(A.GID, B.GID)) return c;
    if (int c = Cmp(A.GSEQ, B.GSEQ)) return c;
    return Cmp(A.Index, B.Index);
}

void TTanzaiList::SortBy(int (*Compare)(const TTanzai&, const TTanzai&)) {
    // Index is the last key of both orders, so the order is total.
    std::sort(fItems.begin(), fItems.end(), [Compare](const auto& A, const auto& B) { return Compare(*A, *B) < 0; });
}

void TTanzaiList::Group(double Gap, double Stock) {
    // The dumps go to the debug folder, never to a fixed place.
    const std::string dir = IncludeTrailingPathDelimiter(gDebugDir);
    DebugDump(dir + "1.csv");
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        TTanzai& p = Get(i);
        p.Index = i;
        const double len = p.ncl;
        if (LessEqEps(Stock, len, cTol)) {
            p.GID = -1;
            continue;
        }
        p.GID = 0;
        p.JokenNo = 0;
        // Code 30 takes 4800 off before the test for a short piece, once even if both ends have
        // it. A piece of 19000 then counts as 14200 and is short, while the long test uses the
        // full length.
        const double e = (p.EndCode[0] == 30 || p.EndCode[1] == 30) ? cE : 0;
        const bool h1 = IsHardwareEndCode(p.EndCode[0]), h2 = IsHardwareEndCode(p.EndCode[1]);
        if (LessEqEps(len - e, cT, cTol))
            p.JokenNo = (h1 && !h2) ? 1 : (!h1 && h2) ? 2 : 0;
        else if (LessEqEps(Stock - cT, len, cTol))
            p.JokenNo = (h1 && h2) ? 3 : h1 ? 4 : h2 ? 5 : 0;
        else
            p.JokenNo = (!h1 && h2) ? 6 : 0;
    }
    SortBy(ComparePiecesForPairing);
    DebugDump(dir + "2.csv");

    int g = 0;
    for (int i = 0; i < n; ++i) {
        TTanzai& a = Get(i);
        if (a.GID != 0 || a.JokenNo == 2) continue;
        int best = -1;
        bool paired = false;
        // Going backwards meets the shorter pieces first within a class rank, so the first one
        // that reaches the needed length is the shortest of its rank. With stock 75000 and gap
        // 2000, a piece of 40000 takes one of 33000: the second starts at 42000 and the cut falls
        // at 41000.
        for (int j = n - 1; j >= 0; --j) {
            if (j == i) continue;
            TTanzai& b = Get(j);
            if (b.GID != 0 || b.JokenNo == 1 || b.Kubun != a.Kubun || b.Width != a.Width || b.Height != a.Height ||
                b.MaterialCode != a.MaterialCode)
                continue;
            const double m = PairStock(a, b, Stock);
            if (LessEqEps(m, a.ncl + Gap + b.ncl, cTol)) {
                ++g;
                a.GID = b.GID = g;
                a.GSEQ = 0;
                b.GSEQ = 1;
                a.PieceOffset = 0;
                b.PieceOffset = a.ncl + Gap;
                a.StockLength = b.StockLength = a.ncl + Gap + b.ncl;
                a.EndMark[1] = b.EndMark[1];
                b.EndMark[0] = a.EndMark[0];
                a.CutPos = a.ncl + Gap / 2;
                paired = true;
                break;
            }
            if (best < 0 || b.ncl > Get(best).ncl) best = j;
        }
        // No partner was long enough, so the longest one goes to the far end and the space between
        // grows. Pieces of 30000 and 20000 in 75000 put the second at 55000 and the cut at 42500.
        if (!paired && best >= 0) {
            TTanzai& b = Get(best);
            const double m = PairStock(a, b, Stock);
            ++g;
            a.GID = b.GID = g;
            a.GSEQ = 0;
            b.GSEQ = 1;
            a.PieceOffset = 0;
            b.PieceOffset = m - b.ncl;
            a.StockLength = b.StockLength = m;
            a.EndMark[1] = b.EndMark[1];
            b.EndMark[0] = a.EndMark[0];
            a.CutPos = (b.PieceOffset + a.ncl) / 2;
        }
    }
    for (int i = 0; i < n; ++i) {
        TTanzai& p = Get(i);
        if (p.GID != 0) continue;
        p.GID = ++g;
        p.GSEQ = 0;
        // These classes have hardware at the second end only, so the piece lies against the far
        // end and the spare part comes first: 20000 in 75000 starts at 55000 and is cut at 27500.
        if (p.JokenNo == 2 || p.JokenNo == 5 || p.JokenNo == 6) {
            p.StockLength = Stock;
            p.PieceOffset = Stock - p.ncl;
            p.EndMark[0] = -1;
            p.CutPos = p.PieceOffset / 2;
        } else {
            p.StockLength = p.JokenNo == 3 ? p.ncl + cT : Stock;
            p.PieceOffset = 0;
            p.EndMark[1] = -1;
            p.CutPos = (p.StockLength + p.ncl) / 2;
        }
    }
    // The output sort falls back on Index where group and sequence are equal, as for pieces marked
    // -1, so these keep the order of the pairing sort.
    for (int i = 0; i < n; ++i) Get(i).Index = i;
    SortBy(ComparePiecesForOutput);
    DebugDump(dir + "3.csv");
}

}  // namespace nc_ou013
