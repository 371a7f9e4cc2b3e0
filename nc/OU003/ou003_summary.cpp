// The building summary (".HGA") of NC kind 4: counts and lengths per floor
// of the open model.

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/paths/program_paths.h"
#include "geometry/tolerance.h"
#include "machining/kako_build.h"
#include "machining/kako_record.h"
#include "model/numbering/roof_numbering.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "model/tables/roof_tables.h"
#include "nc/common/nc_numbers.h"
#include "nc/OU003/ou003_writer.h"
#include "nc/common/nc_text.h"
#include "platform/text_field.h"
#include "model/access/member_type_codes.h"
#include "model/tables/element_records.h"
#include "core/masters/master_columns.h"

namespace nc_ou003 {

namespace {

constexpr size_t cNameBytes = 20;

// Written-out byte ranges give the same answer in any locale, unlike isalnum, and the lead bytes
// of double-byte characters fall outside them.
bool IsAsciiAlnum(unsigned char C) { return (C >= '0' && C <= '9') || (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z'); }
bool IsAsciiDigit(unsigned char C) { return C >= '0' && C <= '9'; }

// The name as its 20-byte field holds it. The cut never splits a double-byte
// character, and a cut that would end inside a word holding a number (an
// opening's size such as "H1170") drops that word: a shortened size would
// read as another size.
std::string SummaryName(const std::string& Name) {
    // A result equal to the full size means the name fits and goes out unchanged. Past that
    // return, n is less than the size, so reading Name[n] further down stays in range.
    const size_t n = Cp932FitLength(Name, cNameBytes);
    if (n == Name.size()) return Name;
    size_t word = 0;
    bool inWord = false, hasDigit = false;
    // Steps by whole characters: the second byte of a double-byte character can have the value of
    // an ASCII letter, and taken alone it would start a false word. Afterwards word is where the
    // latest ASCII word began, and inWord tells whether the cut falls directly behind one.
    for (size_t i = 0; i < n;) {
        const auto c = static_cast<unsigned char>(Name[i]);
        const size_t w = IsCp932LeadByte(c) && i + 1 < Name.size() ? 2 : 1;
        if (w == 1 && IsAsciiAlnum(c)) {
            if (!inWord) word = i, hasDigit = false;
            inWord = true;
            hasDigit = hasDigit || IsAsciiDigit(c);
        } else {
            inWord = false;
        }
        i += w;
    }
    // The first byte that did not fit decides whether a word goes on past the cut. With
    // "ABCDEFGHIJKLMNOP H1170" the field ends after "H11" and the next byte is "7", so the word
    // starting at 17 is dropped together with the space before it, leaving 16 bytes. A split word
    // with no digit so far and none next is simply cut.
    const auto next = static_cast<unsigned char>(Name[n]);
    const bool splitsWord = inWord && !IsCp932LeadByte(next) && IsAsciiAlnum(next);
    if (!splitsWord || !(hasDigit || IsAsciiDigit(next))) return Name.substr(0, n);
    size_t keep = word;
    while (keep > 0 && Name[keep - 1] == ' ') --keep;
    // A name that is that one word keeps what fits rather than nothing.
    return Name.substr(0, keep > 0 ? keep : n);
}

struct TSummaryEntry {
    int Kind = 0;  // 0 count, 1 length or volume; not written
    std::string Code, Floor, Name;  // Name: at most cNameBytes bytes
    double Amount = 0;
};

// One floor's entries; a floor may need any number of them.
class TSummaryTable {
public:
    void Add(int Kind, const std::string& Code, const std::string& Floor, const std::string& Name, double Amount) {
        // Shortened before the comparison, so names that differ only beyond the field end share
        // one row. Kind is not compared; a merged row keeps the one it was first given.
        const std::string name = SummaryName(Name);
        for (auto& e : fEntries)
            if (e.Code == Code && e.Floor == Floor && e.Name == name) {
                e.Amount += Amount;
                return;
            }
        fEntries.push_back({Kind, Code, Floor, name, Amount});
    }
    void AppendLines(const std::string& ProjectCode, TStringList& Lines) const {
        // Rows come out in the order in which their code, floor and name were first added, so the
        // order of the Add calls sets the order in the file.
        for (const auto& e : fEntries)
            Lines.Add(ProjectCode + "," + e.Code + "," + e.Floor + "," + e.Name + "," +
                      NcInRecord("集計リストの「" + e.Code + "」の行", [&] { return NcTrimmed(e.Amount); }));
    }

private:
    std::vector<TSummaryEntry> fEntries;
};

// Shoelace sum over the closed ring: positive when the points run counter-clockwise with Y
// upwards, negative when clockwise. The square (0,0), (1,0), (1,1), (0,1) gives 1. An empty ring
// gives 0.
double SignedArea(const std::vector<TPoint2D>& P) {
    double a = 0;
    for (size_t k = 0; k < P.size(); ++k) {
        const TPoint2D p = P[k], q = P[(k + 1) % P.size()];
        a += p.X * q.Y - q.X * p.Y;
    }
    return a / 2;
}

bool IsFloorOutline(const TPerimeterRec& R, int Floor) { return R.RegionKind == kRegionPerimeter && R.Floor == Floor; }

}  // namespace

std::vector<TPoint2D> PerimeterRing(const TPerimeterRec& R) {
    std::vector<TPoint2D> pts;
    // The stored count is limited to 0 to 41 before it is used as an index, so a bad count in a
    // plan file cannot run past that.
    const int n = std::clamp<int>(int(R.PointCount), 0, 41);
    for (int i = 0; i < n; ++i) pts.push_back(R.Outline.get(static_cast<size_t>(i)));
    return pts;
}

// Includes the closing edge from the last point back to the first, so the caller must not repeat
// the first point for it. Two points give twice their distance, one point or none gives 0.
double RingLength(const std::vector<TPoint2D>& P) {
    double l = 0;
    for (size_t k = 0; k < P.size(); ++k) {
        const TPoint2D a = P[k], b = P[(k + 1) % P.size()];
        l += Pt_Dist(a.X, a.Y, b.X, b.Y);
    }
    return l;
}

// Faces whose Par is 0 or whose roof body is not found are passed over. Fn gets the edge length in
// model units, unconverted, and the closing edge is reported like the others.
void ForEachShownRoofEdge(const BuildingModel& M, int Floor, const TRoofEdgeFn& Fn) {
    for (int32_t i = 1; i <= M.RoofFaces.Count(); ++i) {
        const TRoofFaceRec f = M.RoofFaces[i];
        if (f.Floor != Floor || M.RoofFaces.Par(i) == 0) continue;
        const int32_t body = FindRoofBody(M, f.RoofBodyID);
        if (body < 1) continue;
        const int n = std::clamp<int>(int(f.PointCount), 0, 50);
        for (int k = 0; k < n; ++k) {
            const TPoint2D a = f.Outline.get(static_cast<size_t>(k)),
                           b = f.Outline.get(static_cast<size_t>((k + 1) % n));
            const Integer kind = RoofNumberingServices().RoofLineKindAt(M, {a, b}, body, 99999.0, -1);
            Fn(body, kind, Pt_Dist(a.X, a.Y, b.X, b.Y));
        }
    }
}

// Re-entrant corners of a ring: counted on the ring turned counter-clockwise,
// so the winding it was drawn in does not matter.
int CountReentrantCorners(std::vector<TPoint2D> P) {
    if (P.size() < 3) return 0;
    // Reversing a clockwise ring gives the corner angles one sign convention. P is a copy, so the
    // caller's ring keeps its order.
    if (SignedArea(P) < 0) std::reverse(P.begin(), P.end());
    int count = 0;
    const size_t n = P.size();
    for (size_t k = 0; k < n; ++k) {
        const TPoint2D v = P[k], prev = P[(k + n - 1) % n], next = P[(k + 1) % n];
        const double a = Pt_AngleBetween(v.X, v.Y, next.X, next.Y, prev.X, prev.Y);
        // The angle from the next point to the previous one is compared in tenths of a degree:
        // -pi/2 becomes -900 and counts, while a corner of -45 degrees gives -450 and does not.
        // Oblique re-entrant corners are therefore left out.
        if (NcInt32(a * 180.0 / 3.14159265358979323846 * 10) == -900) ++count;
    }
    return count;
}

// Takes hundredths of a millimetre: dividing by 100 gives millimetres, by 1000 metres. 400000 x
// 4500 x 6000 is 4 x 0.045 x 0.06 = 0.0108 cubic metres.
double RafterVolumeM3(double Length, double Width, double Height) {
    return (Length / 100 / 1000) * (Width / 100 / 1000) * (Height / 100 / 1000);
}

// The record places of a table in the order of the records' identifiers:
// the order in which this program appends them, so that a plan file whose
// records another program wrote in another order gives the same rows.
template <class Table>
std::vector<int32_t> ByIdentifier(const Table& T) {
    std::vector<int32_t> at(static_cast<size_t>(T.Count()));
    for (int32_t i = 1; i <= T.Count(); ++i) at[static_cast<size_t>(i - 1)] = i;
    // Sorts places, not records, so the table itself stays as it is. The places are 1-based like
    // the table, and records with equal identifiers keep their table order.
    std::stable_sort(at.begin(), at.end(), [&](int32_t A, int32_t B) { return T[A].ID < T[B].ID; });
    return at;
}

void BuildBuildingSummary(const BuildingModel& Building, TNCSet&, const std::string& ProjectCode, TStringList& Lines) {
    const BuildingModel& m = Building;
    // One pass beyond the floor count covers the roof level: two floors give passes 1, 2 and 3,
    // and pass 3 is written as "R".
    const int top = Building.Info.FloorCount + 1;
    const std::vector<int32_t> perimeters = ByIdentifier(m.Perimeters), openings = ByIdentifier(m.Openings),
                               walls = ByIdentifier(m.Walls);
    // Both are created at the first rafter met and then reused for later rafters and floors; a
    // model without rafters never builds them.
    std::unique_ptr<TNCSet> rafterSet;
    std::unique_ptr<TKakoData> kako;
    for (int s = 1; s <= top; ++s) {
        const std::string floor = s == top ? std::string("R") : std::to_string(s);
        TSummaryTable t;

        // Gathered first because the openings, half-module positions, re-entrant corners and
        // outline length below all work on these rings.
        std::vector<std::vector<TPoint2D>> outlines;
        for (const int32_t i : perimeters) {
            const TPerimeterRec r = m.Perimeters[i];
            if (IsFloorOutline(r, s)) outlines.push_back(PerimeterRing(r));
        }

        // Openings on the outline and inside.
        for (const int32_t i : openings) {
            const TOpeningRec o = m.Openings[i];
            if (o.Level != s) continue;
            // One touching edge is enough, and the flag ends the edge search, so an opening is
            // counted once however many edges it meets. On a floor without an outline it counts as
            // inside.
            bool outer = false;
            for (const auto& ring : outlines)
                for (size_t k = 0; k < ring.size() && !outer; ++k)
                    outer = Seg_Relation(o.P1, o.P2, ring[k], ring[(k + 1) % ring.size()], 1e-4, 0, 4);
            // Without the master the opening is still counted, under an empty name. Walls differ:
            // one without a master name is left out.
            const std::string name = gMastOpen ? gMastOpen->GetNameOfCode(o.NameCode) : std::string();
            t.Add(0, outer ? "GK" : "NK", floor, name, 1);
        }

        // Half-module positions on the outline less the columns standing on it.
        {
            double total = 0;
            // A module of 0 gives a half of 0, and the test before the division then adds nothing
            // for the ring.
            const int half = DivTol(Building.Info.Module, 2, 1e-11);
            for (const auto& ring : outlines) {
                const double L = RingLength(ring);
                int c = 0;
                for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
                    const TColmRec col = m.Columns[i];
                    if (col.FloorLo != s) continue;
                    // Half the column width plus a small tolerance, so a column counts as standing
                    // on an edge when its centre is at most that far away.
                    const double reach = DivTol(col.Width, 2, 1e-11) + 1e-4;
                    for (size_t k = 0; k < ring.size(); ++k) {
                        const TPoint2D a = ring[k], b = ring[(k + 1) % ring.size()];
                        if (DistancePointSegment(a.X, a.Y, b.X, b.Y, col.Pos.X, col.Pos.Y) <= reach) {
                            // Leaving at the first edge keeps a corner column, which is near two
                            // edges, from being subtracted twice for this ring.
                            ++c;
                            break;
                        }
                    }
                }
                // Only whole steps count. With a module of 91000 the half is 45500; a ring of
                // 3640000 holds 80 steps, and 10 columns on it leave 70.
                if (half != 0) total += std::trunc(L / half) - c;
            }
            if (total != 0) t.Add(0, "GM", floor, "", total);
        }

        // Walls by master name.
        for (const int32_t i : walls) {
            const TWallRec w = m.Walls[i];
            if (w.FloorLo != s || !gMastWall) continue;
            const std::string name = gMastWall->GetNameOfCode(w.Attr65);
            if (!name.empty()) t.Add(0, "TH", floor, name, 1);
        }

        {
            int ic = 0;
            for (const auto& ring : outlines) ic += CountReentrantCorners(ring);
            if (ic != 0) t.Add(0, "IC", floor, "", ic);
        }

        // Eaves and verges of the shown roof faces.
        {
            double eaves = 0, verges = 0;
            // Edges of other kinds fall through both tests and add to neither sum. The sums stay
            // in hundredths of a millimetre and are divided by 100 when added to the table.
            ForEachShownRoofEdge(m, s, [&](int32_t, Integer Kind, double Length) {
                if (Kind == kRoofLineEave) eaves += Length;
                if (Kind == kRoofLineVerge) verges += Length;
            });
            if (eaves != 0) t.Add(1, "NS", floor, "", eaves / 100);
            if (verges != 0) t.Add(1, "KN", floor, "", verges / 100);
        }

        {
            double gi = 0;
            for (const auto& ring : outlines) gi += RingLength(ring);
            if (gi != 0) t.Add(1, "GI", floor, "", gi / 100);
        }

        {
            double bn = 0;
            for (const int32_t i : walls) {
                const TWallRec w = m.Walls[i];
                if (w.FloorLo == s && w.WallType == kWallBalcony) bn += Pt_Dist(w.P1.X, w.P1.Y, w.P2.X, w.P2.Y);
            }
            if (bn != 0) t.Add(1, "BN", floor, "", bn / 100);
        }

        // Rafter volume, from each rafter's own machining length.
        {
            double dt = 0;
            for (int32_t i = 1; i <= m.Taru.Count(); ++i) {
                const TTaruRec r = m.Taru[i];
                if (r.Floor != s || r.Kind != kKindTaru) continue;
                if (!rafterSet) rafterSet = std::make_unique<TNCSet>(gMastDir, gIniSFile, gIniMFile);
                if (!kako) kako = std::make_unique<TKakoData>();
                // The same record is refilled for each rafter, so its length must be read before
                // the next build. Other exceptions are not caught here and end the summary.
                try {
                    MakeKakoData(Building, KakoMode({0}), *rafterSet, OfsAddress(kBaseTaru, i), *kako);
                } catch (const EKakoBuildError&) {
                    continue;  // a rafter that cannot be built adds no volume
                }
                dt += RafterVolumeM3(kako->Length, r.Width, r.Depth);
            }
            if (dt != 0) t.Add(1, "DT", floor, "", dt);
        }

        for (int32_t i = 1; i <= m.Hiuchi.Count(); ++i) {
            const THiuchiRec h = m.Hiuchi[i];
            if (h.Floor != s) continue;
            // A brace counts when its master row is found and its kind value is 1; with no master
            // loaded, none does.
            Integer v = 0;
            if (gMastHiuchi && gMastHiuchi->GetValueOfCode(THiuchiColumns::Kind, v, h.MasterCode) && v == 1) t.Add(0, "MB", floor, "", 1);
        }

        // Appended once the floor is complete, so the rows of one floor stay together, lowest
        // floor first and "R" last.
        t.AppendLines(ProjectCode, Lines);
    }
}

}  // namespace nc_ou003
