#include "model/access/grid_address_names.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/paths/open_project.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "platform/ini_cache.h"
#include "platform/ini_file.h"
#include "platform/mbcs.h"
#include "platform/sysutils.h"

namespace {

constexpr Double kEps = 1e-4;

TGridLabelOverride* gOverride = nullptr;

struct TNamingSettings {
    Double Judge = 5000;     // judgement distance, internal units
    Double HalfModule = 0;   // internal units
    int TextPos = 0;         // "文字位置"
    int TextRule = 0;        // "文字ﾙｰﾙ"
    std::string Mark = "＊"; // "文字記号"
    bool Backward[2] = {false, false};
    std::string Outside[2];
};

TNamingSettings ReadSettings(const BuildingModel& m) {
    TNamingSettings s;
    const Double module = m.ModuleLength;
    {
        const auto held = CachedIniFile(IncludeTrailingPathDelimiter(gMastDir) + "BanzukeFile.ini");
        const TMemIniFile& ini = *held;
        const char* sec = "番付";
        if (ini.ReadInteger(sec, "判断ﾙｰﾙ", 0) == 1)
            s.Judge = DivTol(module, 8, 1e-11);
        else
            s.Judge = Mul100(ini.ReadFloat(sec, "判断距離", 50));
        s.TextPos = ini.ReadInteger(sec, "文字位置", 0);
        s.TextRule = ini.ReadInteger(sec, "文字ﾙｰﾙ", 0);
        s.Mark = ini.ReadString(sec, "文字記号", "＊");
    }
    // No project open: the defaults (never a path from an empty folder).
    if (!gDataDir.empty()) {
        const auto held = CachedIniFile(ProjectSettingsFile());
        const TMemIniFile& ini = *held;
        const char* sec = "名称";
        s.Backward[0] = static_cast<Byte>(ini.ReadInteger(sec, "X方向割付", 0)) == 1;
        s.Backward[1] = static_cast<Byte>(ini.ReadInteger(sec, "Y方向割付", 0)) == 1;
        s.Outside[0] = ini.ReadString(sec, "X方向名称", "");
        s.Outside[1] = ini.ReadString(sec, "Y方向名称", "");
    }
    s.HalfModule = DivTol(module, 2, 1e-11);
    return s;
}

// The axes of one table by their place on the plan: the record numbers in
// rising coordinate, and the naming axes among them, when their spacing lets
// a position read only its neighbours (coordinates finite, far below the
// rounding limit, at least a unit apart, so that distances fall to the
// nearest axis and rise after it by far more than the tolerance). Kept while
// the table keeps its layout and no record of it is reached for writing
// (this is the one reader of the axis tables' touched records; only the
// main thread names).
struct TAxisOrder {
    uint64_t Stamp = 0;               // layout of the table read; 0 none
    bool Ordered = false;
    std::vector<int32_t> ByPlace;     // record numbers, rising coordinate
    std::vector<int32_t> Index;       // places (1-based) of the naming axes
    std::vector<double> Coord;        // their coordinates, rising
};

constexpr double kOrderLimit = 1e9;

// Rising coordinate; axes at one coordinate keep their record order. A
// table holding a coordinate that is no number keeps its record order.
std::vector<int32_t> RecordsByPlace(const TRecordTable<TAxisPosRec>& axes) {
    std::vector<int32_t> v(static_cast<size_t>(axes.Count()));
    bool finite = true;
    for (int32_t i = 1; i <= axes.Count(); ++i) {
        v[static_cast<size_t>(i - 1)] = i;
        finite = finite && std::isfinite(static_cast<double>(axes[i].Coord));
    }
    if (!finite) return v;
    std::stable_sort(v.begin(), v.end(), [&](int32_t a, int32_t b) { return axes[a].Coord < axes[b].Coord; });
    return v;
}

const TAxisOrder& AxisOrderOf(const TRecordTable<TAxisPosRec>& axes, int dir) {
    thread_local TAxisOrder kept[2];
    thread_local std::vector<int32_t> touched;
    TAxisOrder& o = kept[dir];
    axes.TakeTouched(touched);
    if (o.Stamp == axes.LayoutStamp() && touched.empty()) return o;
    o.Stamp = axes.LayoutStamp();
    o.ByPlace = RecordsByPlace(axes);
    o.Index.clear();
    o.Coord.clear();
    o.Ordered = true;
    for (size_t k = 0; k < o.ByPlace.size(); ++k) {
        const TAxisPosRec& a = axes[o.ByPlace[k]];
        if (a.NoNaming != 0) continue;
        const double c = a.Coord;
        if (!(std::fabs(c) < kOrderLimit) || (!o.Coord.empty() && !(c - o.Coord.back() >= 1))) o.Ordered = false;
        o.Index.push_back(static_cast<int32_t>(k + 1));
        o.Coord.push_back(c);
    }
    return o;
}

// One direction: axes of one table, the coordinate of the point. Axis i is
// the i-th by place, whatever record holds it, so the axes before and after
// a position are its neighbours on the plan. Both scans keep the last axis
// that passes their test; with spaced axes only the axes that can pass it
// are read, in the same order.
void NameInDirection(const TRecordTable<TAxisPosRec>& axes, Double x, const TNamingSettings& s, int dir,
                     Byte& index, std::string& name) {
    name.clear();
    const int32_t count = axes.Count();
    const bool backward = s.Backward[dir];
    auto order = [&](int32_t i) { return backward ? count - i + 1 : i; };
    const TAxisOrder& ao = AxisOrderOf(axes, dir);
    auto record = [&](int32_t i) -> const TAxisPosRec& { return axes[ao.ByPlace[static_cast<size_t>(i - 1)]]; };
    const TGridLabelOverride* over = ActiveGridLabelOverride();
    auto labelOf = [&](int32_t i) {
        const int32_t r = ao.ByPlace[static_cast<size_t>(i - 1)];
        const std::string* l = over ? over->Label(dir, r) : nullptr;
        return l ? *l : axes[r].Label.str();
    };
    // Places to scan: every one, or the naming axes between two places of
    // the spaced list.
    const bool fast = ao.Ordered && std::fabs(x) < kOrderLimit;
    const size_t at = fast ? static_cast<size_t>(std::lower_bound(ao.Coord.begin(), ao.Coord.end(), x) -
                                                 ao.Coord.begin())
                           : 0;
    auto scan = [&](size_t from, size_t to, auto&& visit) {
        if (!fast) {
            for (int32_t i = 1; i <= count; ++i)
                if (record(i).NoNaming == 0) visit(i);
            return;
        }
        for (size_t k = from; k < to; ++k) visit(ao.Index[k]);
    };

    // Within the judgement distance: an axis farther than it never passes.
    size_t lo = at, hi = at;
    if (fast) {
        while (lo > 0 && std::fabs(x - ao.Coord[lo - 1]) < s.Judge) --lo;
        while (hi < ao.Coord.size() && std::fabs(x - ao.Coord[hi]) < s.Judge) ++hi;
    }
    Double best = s.Judge;
    scan(lo, hi, [&](int32_t i) {
        const TAxisPosRec& a = record(i);
        Double d = std::fabs(x - a.Coord);
        if (LessEps(d, best, kEps)) {
            best = d;
            name = labelOf(i);
            index = static_cast<Byte>(2 * order(i) - 1);
        }
    });
    if (!name.empty()) return;
    // Off the axes: the axes on either side of the point are the last two
    // that can pass.
    best = 2147483647.0;
    scan(at > 0 ? at - 1 : 0, std::min(at + 1, ao.Coord.size()), [&](int32_t i) {
        const TAxisPosRec& a = record(i);
        Double d = std::fabs(x - a.Coord);
        if (!(LessEps(d, best, kEps) || (backward && EqualEps(d, best, kEps)))) return;
        best = d;
        std::string label = labelOf(i);
        bool outside = false;
        int32_t n;
        if (backward) {
            if (i < count && GreaterEps(x, a.Coord, kEps)) label = labelOf(i + 1);
            if (i == count && GreaterEps(x, a.Coord, kEps)) outside = true;
            n = count - i + 1;
        } else {
            n = i;
            if (LessEps(x, a.Coord, kEps)) {
                if (i == 1)
                    outside = true;
                else
                    label = labelOf(i - 1);
            }
        }
        index = static_cast<Byte>(2 * n);
        if (outside) {
            name = s.Outside[dir];
            return;
        }
        if (s.TextRule == 1) return;  // off-axis positions get no name of their own
        std::string mark = "又";
        if (s.TextRule == 2) {
            Double r = LessEps(d, s.HalfModule, kEps) ? s.HalfModule - FloatModTol(d, s.HalfModule, 1e-7)
                                                      : FloatModTol(d, s.HalfModule, 1e-7);
            mark = r < s.Judge ? "又" : s.Mark;
        }
        name = s.TextPos == 1 ? label + mark : mark + label;
    });
}

}  // namespace

TGridLabelOverride::TGridLabelOverride() : fPrev(gOverride) { gOverride = this; }

TGridLabelOverride::~TGridLabelOverride() { gOverride = fPrev; }

void TGridLabelOverride::Set(int Direction, std::vector<std::string> Labels) {
    if (Direction == 0 || Direction == 1) fLabels[Direction] = std::move(Labels);
}

const std::string* TGridLabelOverride::Label(int Direction, int32_t Index) const {
    if (Direction != 0 && Direction != 1) return nullptr;
    const auto& v = fLabels[Direction];
    if (Index < 1 || static_cast<size_t>(Index) > v.size()) return nullptr;
    return &v[static_cast<size_t>(Index - 1)];
}

const TGridLabelOverride* ActiveGridLabelOverride() { return gOverride; }

std::vector<int32_t> AxisRecordsByPlace(const BuildingModel& Building, int Direction) {
    return RecordsByPlace(Direction == 0 ? Building.AxisPosX : Building.AxisPosY);
}

TPoint2D GridOrigin(const BuildingModel& Building) {
    const auto first = [](const auto& Table) {
        bool any = false;
        double low = 0;
        for (int32_t i = 1; i <= Table.Count(); ++i) {
            const TAxisPosRec a = Table[i];
            if (a.Status == 1) continue;
            if (!any || a.Coord < low) low = a.Coord;
            any = true;
        }
        return low;
    };
    return {first(Building.AxisPosX), first(Building.AxisPosY)};
}

bool GridAddressName(const BuildingModel& Building, const TPoint2D& Point, Byte& XIndex, Byte& YIndex,
                     std::string& XName, size_t XCapacity, std::string& YName, size_t YCapacity) {
    const BuildingModel& m = Building;
    const TNamingSettings s = ReadSettings(m);
    NameInDirection(m.AxisPosX, Point.X, s, 0, XIndex, XName);
    NameInDirection(m.AxisPosY, Point.Y, s, 1, YIndex, YName);
    XName = Cp932Cut(XName, XCapacity);
    YName = Cp932Cut(YName, YCapacity);
    return !XName.empty() && !YName.empty();
}

void GridAddressOfSegment(const BuildingModel& Building, const TPoint2D& First, const TPoint2D& Second,
                          std::string_view Sep, std::string& Name, size_t Capacity) {
    Byte xi = 0, yi = 0;
    std::string x1, y1, x2, y2;
    GridAddressName(Building, First, xi, yi, x1, 255, y1, 255);
    GridAddressName(Building, Second, xi, yi, x2, 255, y2, 255);
    std::string s = x1 + y1 + std::string(Sep) + x2 + y2;
    Name = Cp932Cut(Cp932Cut(s, 255), Capacity);
}

namespace {

// C moved outward (away from Other) to the first axis beyond it within
// Reach; unchanged when the member does not run along the direction or no
// axis lies there.
Double OutToAxis(const TRecordTable<TAxisPosRec>& Axes, Double C, Double Other, Double Reach) {
    if (EqualEps(C, Other, kEps)) return C;
    const Double out = C > Other ? 1 : -1;
    Double best = Reach + kEps;
    Double at = C;
    for (int32_t i = 1; i <= Axes.Count(); ++i) {
        const TAxisPosRec& a = Axes[i];
        if (a.NoNaming != 0 || a.Status == 1) continue;
        const Double beyond = (a.Coord - C) * out;
        if (beyond >= -kEps && beyond < best) best = beyond, at = a.Coord;
    }
    return at;
}

}  // namespace

void GridAddressOfSpan(const BuildingModel& Building, const TPoint2D& First, const TPoint2D& Second,
                       std::string_view Sep, std::string& Name, size_t Capacity) {
    const Double reach = DivTol(Building.ModuleLength, 2, 1e-11);
    const TPoint2D a{OutToAxis(Building.AxisPosX, First.X, Second.X, reach),
                     OutToAxis(Building.AxisPosY, First.Y, Second.Y, reach)};
    const TPoint2D b{OutToAxis(Building.AxisPosX, Second.X, First.X, reach),
                     OutToAxis(Building.AxisPosY, Second.Y, First.Y, reach)};
    GridAddressOfSegment(Building, a, b, Sep, Name, Capacity);
}

std::string GridSpanName(const BuildingModel& Building, const TPoint2D& First, const TPoint2D& Second) {
    std::string grid;
    GridAddressOfSpan(Building, First, Second, "～", grid, 255);
    return grid.empty() ? std::string("(通り芯外)") : grid;
}
