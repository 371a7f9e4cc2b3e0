/*
 * Builds the check-list tree as nodes of comma-joined text and formats the values put into them.
 * AddCheckNode creates a node and hands it to its owner, a parent's Children or the tree's Roots,
 * while callers keep plain pointers to hang further nodes below. The text functions turn storeys,
 * angles, grid positions, materials and element addresses into captions; JumpKeyText and
 * ParseJumpKey are the two ends of one format. AddLoadInfoNodes first merges load entries into
 * groups and then writes the groups as nodes.
 */
#include "calc/check_list/check_list_tree.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "calc/results/records/keisan_load_infos.h"
#include "core/keisan/keisan_labels.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/text/text_helpers.h"
#include "geometry/tolerance.h"
#include "model/access/grid_address_names.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "platform/exceptions.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

namespace {

// Walks past Index commas and returns the text up to the next one: for "a,b,c" index 1 gives b.
// Too few commas give an empty text. There is no escaping, so a comma inside a name would shift
// its value and unit by one column.
std::string Field(const std::string& Text, int Index) {
    size_t start = 0;
    for (int i = 0; i < Index; ++i) {
        const size_t comma = Text.find(',', start);
        if (comma == std::string::npos) return {};
        start = comma + 1;
    }
    const size_t end = Text.find(',', start);
    return Text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void Collect(const std::vector<std::unique_ptr<TCheckNode>>& Level, std::vector<TCheckNode*>& Out) {
    for (const auto& n : Level) {
        Out.push_back(n.get());
        Collect(n->Children, Out);
    }
}

}  // namespace

std::string TCheckNode::Name() const { return Field(Text, 0); }
std::string TCheckNode::Value() const { return Field(Text, 1); }
std::string TCheckNode::Unit() const { return Field(Text, 2); }

int TCheckNode::Level() const {
    int l = 0;
    for (const TCheckNode* p = Parent; p; p = p->Parent) ++l;
    return l;
}

void ExpandCheckNodeAll(TCheckNode* Node) {
    if (!Node) return;
    Node->Expanded = true;
    for (const auto& c : Node->Children) ExpandCheckNodeAll(c.get());
}

std::vector<TCheckNode*> TCheckTree::Nodes() const {
    std::vector<TCheckNode*> out;
    Collect(Roots, out);
    return out;
}

// The tree owns the node through unique_ptr, so the returned pointer stays valid while siblings
// are added and ends with the node's removal or Clear. A null Parent leads to Roots in both modes.
TCheckNode* AddCheckNode(TCheckTree* Tree, uint8_t AsChild, TCheckNode* Parent, std::string_view Name,
                         std::string_view Value, std::string_view Unit) {
    if (!Tree) return nullptr;
    auto node = std::make_unique<TCheckNode>();
    node->Text.reserve(Name.size() + Value.size() + Unit.size() + 2);
    node->Text.append(Name).append(",").append(Value).append(",").append(Unit);
    TCheckNode* owner = AsChild == 1 ? Parent : (Parent ? Parent->Parent : nullptr);
    node->Parent = owner;
    TCheckNode* added = node.get();
    (owner ? owner->Children : Tree->Roots).push_back(std::move(node));
    // Under a lock the revision is left for EndUpdate to raise once; without one, each added node
    // raises it.
    if (!Tree->Locked()) Tree->Touch();
    return added;
}

std::string BoolText(uint8_t Flag) { return Flag != 0 ? "True" : "False"; }

std::string StoreyText(uint8_t N, int StoreyCount) {
    if (N == StoreyCount + 1) return "R階";
    return IntToStr(N) + "階";
}

std::string JumpKeyText(uint8_t Storey, double X, double Y) {
    // Underscores separate the parts, and ParseJumpKey splits at them again, so no part may
    // contain one.
    return "DRD_" + IntToStr(Storey) + "_" + FloatToStrTrim(X) + "_" + FloatToStrTrim(Y);
}

std::string FloatText(double Value) {
    // Infinities and NaN are spelled out here because printf's own spelling of them differs
    // between C libraries.
    if (!std::isfinite(Value)) return std::isnan(Value) ? "NAN" : (Value > 0 ? "INF" : "-INF");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", Value);
    std::string s = buf;
    // Negative zero prints as -0 with %g and would look like a signed result.
    if (s == "-0") s = "0";
    return s;
}

std::string DirectionArrowText(double X1, double Y1, double X2, double Y2) {
    const double a = Pt_Angle(X1, Y1, X2, Y2);
    static const char* const arrows[4] = {"→", "↑", "←", "↓"};
    for (int i = 0; i < 4; ++i)
        if (AngleEqualEps(a, i * cPi / 2, GeomEps)) return arrows[i];
    return {};
}

std::string AxisPositionText(const BuildingModel& Building, uint8_t IsX, double Position) {
    Byte xi = 0, yi = 0;
    std::string x, y;
    // The grid lookup gets the position times 100, so 910 goes in as 91000; the other coordinate
    // is 0 and its name is discarded.
    const TPoint2D p = IsX != 0 ? TPoint2D{Position * 100, 0} : TPoint2D{0, Position * 100};
    GridAddressName(Building, p, xi, yi, x, 255, y, 255);
    return IsX != 0 ? x : y;
}

std::string AxisRangeText(const BuildingModel& Building, uint8_t IsX, uint8_t Reversed, double Centre,
                          double Width) {
    // Centre 1000 and Width 200 give the ends 900 and 1100; Reversed swaps only the order in which
    // the two names appear.
    const std::string low = AxisPositionText(Building, IsX, Centre - Width / 2);
    const std::string high = AxisPositionText(Building, IsX, Centre + Width / 2);
    return Reversed != 0 ? high + "～" + low : low + "～" + high;
}

std::string MaterialGradeText(int32_t Code) {
    if (!gMastSet) return {};
    const std::string name = gMastSet->GetSheet(0).GetNameOfCode(static_cast<double>(Code));
    if (name.empty()) return {};
    TStringList parts;
    SplitText(name, "?", parts);
    if (parts.Count() == 0) return {};
    // The name is split at question marks and only the first two parts are shown: A?B?C becomes "A
    // B".
    if (parts.Count() == 1) return parts[0];
    return parts[0] + " " + parts[1];
}

std::string ElementKindShortName(uint8_t Kind) {
    if (Kind == kKindRoofFace) return "屋根";
    if (Kind == kKindRoom) return "部屋";
    return ElementKindName(Kind);
}

std::string ElementCaptionText(const BuildingModel& Building, int32_t Key) {
    // Region addresses are caught before FillMemberInfo sees them. 45000003 is region 3; n starts
    // at 1 and an n equal to Count is still accepted.
    if (Key >= 45000001 && Key <= 46000000) {
        const int32_t n = Key - 45000000;
        // The region's type decides its caption; a region the model no
        // longer holds shows as unknown.
        const BuildingModel& m = Building;
        if (n > m.Perimeters.Count()) return "?";
        static const char* const names[9] = {"外周[", "断熱外周[", "吹き抜け領域[", "床面積[", "水平構面(壁量)[",
                                             "火打構面[", nullptr, nullptr, "水平構面["};
        const Byte kind = m.Perimeters[n].RegionKind;
        // Kinds 6 and 7 have no caption and give an empty text, as do kinds above 8; the range
        // test must come first to keep the index inside names.
        if (kind > 8 || !names[kind]) return {};
        return std::string(names[kind]) + IntToStr(n) + "]";
    }
    TBuzaiInfoRec info;
    try {
        FillMemberInfo(Building, Key, info);
    } catch (const Exception&) {
        return "?";
    }
    if (Key < 1 || info.Kind == kKindNoElement) return "?";
    return ElementKindShortName(info.Kind) + "[" + IntToStr(Key % kOfsBaseStep) + "]";
}

// Storey, X and Y are written only after their parts have parsed, so a false return leaves them
// untouched. "DRD_2_910_1820" yields 2, 910 and 1820; storey 256 is refused since it would not fit
// uint8_t, and parts after the fourth are ignored.
bool ParseJumpKey(std::string_view Value, uint8_t& Storey, double& X, double& Y) {
    if (Value.substr(0, 3) != "DRD") return false;
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t p = Value.find('_', start);
        parts.push_back(Value.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
        if (p == std::string_view::npos) break;
        start = p + 1;
    }
    if (parts.size() < 4) return false;
    Integer s = 0;
    Extended x = 0, y = 0;
    if (!TryStrToInt(parts[1], s) || s < 0 || s > 255) return false;
    if (!TryStrToFloat(parts[2], x) || !TryStrToFloat(parts[3], y)) return false;
    Storey = static_cast<uint8_t>(s);
    X = static_cast<double>(x);
    Y = static_cast<double>(y);
    return true;
}

namespace {

struct TLoadGroup {
    int32_t Source = 0, Key = -1;
    uint8_t Type = 0;
    std::array<double, 4> Areas{};
    double Minus = 0, Plus = 0;
    std::array<double, 6> Loads{};
    std::array<double, 7> Cases{}, Deflection{};
};

}  // namespace

void AddLoadInfoNodes(const BuildingModel& Building, TCheckTree* Tree, TCheckNode* Parent,
                      const TList_DSanteiLoadInfo& List) {
    std::vector<TLoadGroup> groups;
    groups.reserve(static_cast<size_t>(List.Count()));
    for (int32_t i = 0; i < List.Count(); ++i) {
        const TDSanteiLoadInfo& e = *List.GetItem(i);
        TLoadGroup* g = nullptr;
        // Number -1 marks an entry that stands alone. Four entries of one source numbered 5, 5,
        // -1, -1 give three groups.
        if (e.Number != -1)
            for (TLoadGroup& x : groups)
                if (x.Key != -1 && x.Source == e.SourceId && x.Key == e.Number) g = &x;
        const std::array<double, 4> areas{e.TribArea, e.TribAreaProjecting, e.TribAreaEaves, e.TribAreaMonoTop};
        const std::array<double, 6> loads{e.DeadLoadG, e.FloorLiveLoadP, e.BeamLiveLoadP,
                                          e.SeismicLiveLoadP, e.SnowLoadS, e.LocalWindLoadW};
        // A new group copies its first entry, positions included; starting from the default 0
        // would pull Minus down to 0 for loads that begin further along.
        if (!g) {
            groups.emplace_back();
            g = &groups.back();
            g->Areas = areas;
            g->Loads = loads;
            g->Minus = e.PosMinus;
            g->Plus = e.PosPlus;
            for (int c = 0; c < 7; ++c) {
                g->Cases[static_cast<size_t>(c)] = e.GetCaseLoad(c);
                g->Deflection[static_cast<size_t>(c)] = e.GetCaseLoad2(c);
            }
        } else {
            for (size_t k = 0; k < 4; ++k) g->Areas[k] += areas[k];
            for (size_t k = 0; k < 6; ++k) g->Loads[k] += loads[k];
            for (int c = 0; c < 7; ++c) {
                g->Cases[static_cast<size_t>(c)] += e.GetCaseLoad(c);
                g->Deflection[static_cast<size_t>(c)] += e.GetCaseLoad2(c);
            }
            // The positions span the merged entries instead of adding up: 0 to 1000 and 500 to
            // 2000 become 0 to 2000.
            if (LessEps(e.PosMinus, g->Minus, 1e-4)) g->Minus = e.PosMinus;
            if (LessEps(g->Plus, e.PosPlus, 1e-4)) g->Plus = e.PosPlus;
        }
        // Also runs after a merge, where source and number are already equal, so the group ends
        // with the load type of its last entry.
        g->Source = e.SourceId;
        g->Key = e.Number;
        g->Type = e.LoadType;
    }
    static const char* const areaNames[4] = {"負担面積", "負担面積(突出部)", "負担面積(軒先部)", "負担面積(片流れ上端)"};
    static const char* const loadNames[6] = {"固定荷重Ｇ",       "積載荷重(床用)Ｐ", "積載荷重(梁用)Ｐ",
                                             "積載荷重(地震用)Ｐ", "積雪荷重Ｓ",       "局部風圧荷重Ｗ"};
    // The numbers index the seven stored cases, and the list order is the display order; cases 1,
    // 4 and 5 are summed but get no row.
    static const std::array<std::pair<const char*, int>, 4> cases = {
        {{"長期", 0}, {"積雪時短期", 3}, {"積雪時長期", 2}, {"局部風圧", 6}}};
    for (size_t n = 0; n < groups.size(); ++n) {
        const TLoadGroup& g = groups[n];
        // Stays "?" when the lookup raises an Exception or finds no element, so the group's loads
        // are listed even if their source is gone.
        std::string source = "?";
        try {
            TBuzaiInfoRec info;
            FillMemberInfo(Building, g.Source, info);
            if (info.Kind != kKindNoElement) source = ElementKindName(info.Kind) + IntToStr(g.Source % kOfsBaseStep);
        } catch (const Exception&) {
        }
        TCheckNode* node = AddCheckNode(Tree, 1, Parent, IntToStr(static_cast<int64_t>(n)) + "[" + source + "]");
        AddCheckNode(Tree, 1, node, "荷重元オフセットIndex", IntToStr(g.Source));
        AddCheckNode(Tree, 1, node, "荷重タイプ", g.Type < 5 ? PointLoadKindNames[g.Type] : "?");
        TCheckNode* a = AddCheckNode(Tree, 1, node, "負担面積");
        for (size_t k = 0; k < 4; ++k) AddCheckNode(Tree, 1, a, areaNames[k], FloatText(g.Areas[k]), "㎡");
        AddCheckNode(Tree, 1, node, "荷重位置(－側)", FloatText(g.Minus), "㎜");
        AddCheckNode(Tree, 1, node, "荷重位置(＋側)", FloatText(g.Plus), "㎜");
        for (size_t k = 0; k < 6; ++k) AddCheckNode(Tree, 1, node, loadNames[k], FloatText(g.Loads[k]), "Ｎ");
        TCheckNode* c = AddCheckNode(Tree, 1, node, "荷重");
        for (const auto& [name, index] : cases)
            AddCheckNode(Tree, 1, c, name, FloatText(g.Cases[static_cast<size_t>(index)]));
        TCheckNode* d = AddCheckNode(Tree, 1, node, "荷重(たわみ用)");
        for (const auto& [name, index] : cases)
            AddCheckNode(Tree, 1, d, name, FloatText(g.Deflection[static_cast<size_t>(index)]));
    }
}
