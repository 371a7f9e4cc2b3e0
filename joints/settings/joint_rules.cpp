/*
 * Holds the rule tables of the automatic joint placement and works out which joints a metal maker
 * offers for each rule. The calls build on one another: BuildShikuRules fills the rules,
 * BuildChoiceLists makes the labelled choices from the maker's flags, PlaceShikuRules gives each
 * rule its grid row and its own copy of a list, and only then can LoadShikuRuleTexts and
 * SaveShikuRuleTexts turn stored codes into labels and back. The name grid functions use the same
 * maker flags but not the rules.
 */
#include "joints/settings/joint_rules.h"

#include <cstring>

#include "core/masters/joint_code_names.h"
#include "core/paths/owner_info.h"
#include "platform/exceptions.h"
#include "platform/ini_file.h"

// Entry 0 stands for kind -1, so kind 0 is "柱" at index 1 and kind 7 is "小屋束" at index 8.
const std::array<const char*, 40> MemberKindNames = {
    "",       "柱",       "梁",     "土台",     "大引き",   "根太",       "根太掛け", "基礎束",   "小屋束", "棟木",
    "母屋",   "隅木",     "谷木",   "登り梁",   "垂木",     "鼻隠し",     "転止",     "垂木繋ぎ", "野地合板", "間柱",
    "合わせ梁", "火打ち", "筋違い", "窓まぐさ", "窓台",     "方立て",     "床合板",   "貫",       "破風下地板", "天井根太",
    "間柱受材", "頭つなぎ", "ボード受材", "胴縁", "壁シャクリ", "ラスシャクリ", "入り隅調整材", "断熱材", "面材", "面材受材"};

// Shifted by one like the member kinds: relation -1 is the empty entry and relation 2, "継手", is at
// index 3.
const std::array<const char*, 23> JointRelationNames = {
    "",           "Ｔ字",         "Ｌ字",         "継手",         "勝ち",         "負け",
    "通し柱(柱脚)", "通し柱(柱頭)", "その他(柱脚)", "その他(柱頭)", "小屋束(柱脚)", "小屋束(柱頭)",
    "大壁(柱脚)", "大壁(柱頭)",   "真壁(柱脚)",   "真壁(柱頭)",   "交差",         "柱脚勝ち",
    "斜め",       "  半柱(柱脚)", "  半柱(柱頭)", "下側",         "上側"};

const char* MemberKindName(int Kind) {
    return Kind >= -1 && Kind <= 38 ? MemberKindNames[static_cast<size_t>(Kind + 1)] : "";
}

const char* JointRelationName(int Relation) {
    return Relation >= -1 && Relation <= 21 ? JointRelationNames[static_cast<size_t>(Relation + 1)] : "";
}

// Display order of the codes in the name grids. JointNameRow walks it from the front, so moving an
// entry shifts the row of those behind it.
const std::array<int, cJointNameOrderCount> JointNameOrder = {
    0,  2,  51, 33, 52, 3,  4,  41, 42, 46, 19, 5,  6,  7,  8,  36, 37, 34, 35, 29, 30, 38, 39, 57, 58, 53, 54, 55,
    56, 9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 27, 28, 32, 20, 21, 22, 24, 25, 26, 43, 46, 47, 48, 49, 50, 59, 60};

namespace {

// Looks the flag up by its text. A key that is not in cMetalMakerJointKeys reads as false, so a
// misspelt key hides its joint without a message.
bool Flag(const TMetalMaker& maker, const char* key) {
    for (size_t i = 0; i < cMetalMakerJointKeys.size(); ++i)
        if (std::strcmp(cMetalMakerJointKeys[i], key) == 0) return maker.Joints[i];
    return false;
}

// The metal maker flag that offers a joint code; nullptr for codes shown
// always or never.
const char* CodeFlag(int code) {
    // Several codes can hang on one flag: "鎌継手" offers both 5 and 6. Codes without a case, such as
    // 1 or 23, end in nullptr and count as not offered.
    switch (code) {
        case 2: return "蟻";
        case 3: return "茶臼";
        case 4: return "兜蟻";
        case 5: case 6: return "鎌継手";
        case 7: case 8: return "蟻継手";
        case 9: return "胴差し(標準)";
        case 10: return "胴差し(上側)";
        case 11: return "胴差し(下側)";
        case 12: return "胴差し(上下)";
        case 13: return "胴差し(中間)";
        case 14: return "横差し(標準)";
        case 15: return "横差し(上側)";
        case 16: return "横差し(下側)";
        case 17: return "横差し(上下)";
        case 18: return "横差し(中間)";
        case 19: return "大入れ";
        case 20: case 21: case 22: case 24: case 25: case 26: return "ホゾ";
        case 29: case 30: return "相欠き";
        case 32: return "渡欠き";
        case 33: return "逆蟻";
        case 34: case 35: return "逆蟻継";
        case 36: case 37: return "逆鎌継";
        case 38: case 39: return "追掛継";
        case 41: return "落し蟻";
        case 42: return "化粧蟻";
        case 43: return "２枚ホゾ";
        case 46: return "桁差し持たせ";
        case 47: return "手加工";
        case 48: return "根太彫り";
        case 49: return "大引き彫り";
        case 50: return "火打ち彫り";
        case 51: return "第２蟻";
        case 52: return "同芯土台柱落とし蟻";
        case 53: return "エリワ１";
        case 54: return "エリワ２";
        case 55: return "エリワ３";
        case 56: return "エリワ４";
        case 57: case 58: return "台持ち継手";
        case 59: return "短ホゾ１";
        case 60: return "短ホゾ２";
        default: return nullptr;
    }
}

bool Offered(const TMetalMaker& maker, int code) {
    const char* flag = CodeFlag(code);
    // The flag alone is not enough: a maker without Zairai offers no joint that depends on a flag.
    return flag && maker.Zairai && Flag(maker, flag);
}

}  // namespace

bool JointNameShown(int Code, const TMetalMaker& Maker) {
    // These codes have no flag, so Offered would refuse them; they are shown for each maker.
    if (Code == 0 || Code == 27 || Code == 28) return true;
    return Offered(Maker, Code);
}

// Counts only the shown entries, so hidden codes leave no gap in the grids. With 23 rows to a
// grid, the 26th shown entry has counter 25 and gives 1 * 100 + 2 = 102. From counter 46 on the
// result would be 200 or more, which has no grid, and -1 is returned.
int JointNameRow(int Code, const TMetalMaker& Maker) {
    int counter = -1;
    for (int code : JointNameOrder) {
        bool shown = JointNameShown(code, Maker);
        if (shown) ++counter;
        if (code != Code) continue;
        if (!shown) return -1;
        int row = (counter / 23) * 100 + counter % 23;
        return row >= 200 ? -1 : row;
    }
    return -1;
}

TShikuRec::TShikuRec(int MemberKind, int PartnerKind, int Relation, int ChoiceListNo)
    : MemberKind(MemberKind), PartnerKind(PartnerKind), Relation(Relation), ChoiceListNo(ChoiceListNo) {}

// The rule gets its own copy, so a later rebuild of the shared lists does not change the choices
// of rules already placed.
void TShikuRec::SetChoices(const TStringList& List) {
    Choices = std::make_unique<TStringList>();
    Choices->Assign(List);
}

// Member 0, partner 7, relation 2 give "仕口配置0_7_2". Stored files are read by this text, so another
// format or other numbers in the table would leave existing values unread.
std::string TShikuRec::Key() const {
    return "仕口配置" + std::to_string(MemberKind) + "_" + std::to_string(PartnerKind) + "_" + std::to_string(Relation);
}

// Rules are held by pointer, so a reference returned here stays valid while further rules are
// added.
TShikuRec& TShikuSet::AddRule(int MemberKind, int PartnerKind, int Relation, int ChoiceListNo) {
    fRules.push_back(std::make_unique<TShikuRec>(MemberKind, PartnerKind, Relation, ChoiceListNo));
    return *fRules.back();
}

// An index outside 0 to Count() - 1 throws ERangeError instead of reaching into the vector.
TShikuRec& TShikuSet::GetRule(int Index) {
    if (Index < 0 || Index >= Count()) throw ERangeError("範囲外の値です: " + std::to_string(Index));
    return *fRules[static_cast<size_t>(Index)];
}

// As with rules, the returned reference survives further Add calls; Clear ends it.
TShikuSet& TShikuList::Add() {
    fSets.push_back(std::make_unique<TShikuSet>());
    return *fSets.back();
}

TShikuSet& TShikuList::GetSet(int Index) {
    if (Index < 0 || Index >= Count()) throw ERangeError("範囲外の値です: " + std::to_string(Index));
    return *fSets[static_cast<size_t>(Index)];
}

namespace {

// One rule without its member kind, which the block supplies; list is the number of the choice
// list.
struct TRuleRow {
    int partner, relation, list;
};
struct TRuleBlock {
    int grid, member;
    std::vector<TRuleRow> rows;
};

const std::vector<TRuleBlock>& RuleBlocks() {
    // The first row reads: grid 1, member 0, partner 0, relation 2, choices from list 0. Row order
    // becomes grid order in PlaceShikuRules. Grid 6 is shared by four blocks, the last of them
    // without rows.
    static const std::vector<TRuleBlock> blocks = {
        {1, 0, {{0, 2, 0}, {7, 2, 0}, {-1, 16, 10}, {2, 3, 5}, {2, 4, 5}, {3, 3, 5}, {3, 4, 5}, {1, 3, 5}, {1, 4, 5},
                {8, 3, 5}, {8, 4, 5}, {9, 3, 5}, {9, 4, 5}, {10, 15, 5}, {11, 15, 5}}},
        {2, 7, {{7, 2, 0}, {1, 3, 5}, {1, 4, 5}, {8, 3, 5}, {8, 4, 5}, {9, 3, 5}, {9, 4, 5}, {10, 15, 5}, {11, 15, 5}}},
        {3, 2, {{2, 0, 6}, {2, 1, 7}, {2, 2, 1}, {2, 15, 9}, {3, 0, 14}, {3, 1, 15}, {0, 5, 2}, {0, 18, 2}, {0, 7, 2},
                {4, -1, 4}, {20, -1, 13}}},
        {4, 3, {{3, 0, 14}, {3, 2, 1}, {0, 5, 2}, {0, 18, 2}, {0, 7, 2}, {4, -1, 4}}},
        {5, 1, {{1, 0, 6},  {1, 1, 7},  {1, 2, 1},  {1, 15, 9}, {8, 0, 6},   {8, 1, 7},   {8, 15, 9},  {8, 2, 1},
                {9, 0, 6},  {9, 1, 7},  {9, 15, 9}, {9, 2, 1},  {0, 5, 2},   {0, 6, 2},   {0, 18, 2},  {0, 19, 2},
                {0, 7, 2},  {0, 8, 2},  {7, 9, 2},  {7, 10, 2}, {4, -1, 4},  {10, 15, 11}, {11, 15, 11}, {20, -1, 13}}},
        {6, 8, {{8, 0, 6}, {8, 1, 7}, {8, 2, 1}, {8, 15, 9}, {9, 0, 6}, {9, 2, 1}, {0, 5, 2}, {0, 6, 2}, {0, 18, 2},
                {0, 19, 2}, {0, 7, 2}, {0, 8, 2}, {7, 9, 2}, {7, 10, 2}}},
        {6, 10, {{10, 2, 8}, {1, 15, 11}, {9, 15, 11}}},
        {6, 11, {{11, 2, 8}, {1, 15, 11}, {9, 15, 11}}},
        {6, -1, {}},
        {7, 9, {{8, 0, 6}, {9, 0, 6}, {9, 1, 7}, {9, 2, 1}, {9, 15, 9}, {0, 5, 2}, {0, 6, 2}, {0, 18, 2}, {0, 19, 2},
                {0, 7, 2}, {0, 8, 2}, {7, 9, 2}, {7, 10, 2}, {10, 15, 11}, {11, 15, 11}}},
    };
    return blocks;
}

}  // namespace

void BuildShikuRules(TShikuList& List) {
    // Clearing destroys the old rules, so references taken from the list before this call are
    // dead. The new rules have no choices and grid 0 until PlaceShikuRules has run.
    List.Clear();
    for (const TRuleBlock& block : RuleBlocks()) {
        TShikuSet& set = List.Add();
        set.GridNo = block.grid;
        for (const TRuleRow& r : block.rows) set.AddRule(block.member, r.partner, r.relation, r.list);
    }
}

// Goes through the codes in rising order and appends each to the lists that offer it. Code 0 goes
// first into each list, which makes it the choice that LoadShikuRuleTexts falls back to at index
// 0.
void BuildChoiceLists(const TMetalMaker& Maker, std::array<TStringList, cChoiceListCount>& Lists) {
    for (TStringList& l : Lists) l.Clear();
    auto has = [&](const char* flag) { return Maker.Zairai && Flag(Maker, flag); };
    for (int code = 0; code < cJointCodeCount; ++code) {
        std::vector<int> lists;
        // The default name is the label unless a case sets another one; the label is what the grid
        // shows and what a save matches against.
        const char* label = JointCodeDefaultNames[static_cast<size_t>(code)];
        auto take = [&](std::initializer_list<int> l) { lists.insert(lists.end(), l.begin(), l.end()); };
        switch (code) {
            case 0:
                for (int i = 0; i < cChoiceListCount; ++i) lists.push_back(i);
                break;
            case 1: if (Maker.Kind >= 0) take({0, 1, 2, 4, 5, 6, 7, 10, 14, 15, 21, 22}); break;
            case 2: if (has("蟻")) take({6, 7, 14, 15, 16, 18, 19, 21, 22}); break;
            case 5: label = "鎌継手"; if (has("鎌継手")) take({1}); break;
            case 7: label = "蟻継手"; if (has("蟻継手")) take({1}); break;
            case 9: case 10: case 11: case 12: case 13: case 14: case 15: case 16: case 18:
                if (has(CodeFlag(code))) take({5});
                break;
            case 17: if (has("横差し(上下)")) take({5, 17}); break;
            case 19:
                // Lists 4, 13 and 14 take this code only while the maker lacks the special cut for
                // them, codes 48, 50 and 49 below. With "火打ち彫り" set, for example, list 13 gets
                // code 50 and not 19.
                if (has("大入れ")) {
                    take({5, 6, 12, 19, 21, 22});
                    if (!has("根太彫り")) take({4});
                    if (!has("火打ち彫り")) take({13});
                    if (!has("大引き彫り")) take({14});
                } else {
                    // List 13 still gets the code without the flag.
                    take({13});
                }
                break;
            case 20: if (has("ホゾ")) take({2, 20}); break;
            case 26: if (has("ホゾ")) take({2}); break;
            case 27: label = "間柱欠き"; take({3}); break;
            case 29: label = "相欠き継"; if (has("相欠き")) take({1, 8}); break;
            case 32: if (has("渡欠き")) take({9}); break;
            case 33:
                // With this flag code 33 stays out of list 5, where code 52 is offered instead.
                // The order of the two tests matters when a maker has both flags.
                if (has("同芯土台柱落とし蟻")) take({6, 7, 14, 15, 21, 22});
                else if (has("逆蟻")) take({5, 6, 7, 14, 15, 21, 22});
                break;
            case 34: label = "逆蟻継手"; if (has("逆蟻継")) take({1}); break;
            case 36: label = "逆鎌継手"; if (has("逆鎌継")) take({1}); break;
            case 38: label = "追掛け継手"; if (has("追掛継")) take({1}); break;
            case 41: case 42: case 46: case 47:
                if (has(CodeFlag(code))) take({6, 7, 14, 15, 21, 22});
                break;
            case 43: if (has("２枚ホゾ")) take({2}); break;
            case 48: if (has("根太彫り")) take({4}); break;
            case 49: if (has("大引き彫り")) take({14, 15, 21, 22}); break;
            case 50: if (has("火打ち彫り")) take({13}); break;
            case 51: if (has("第２蟻")) take({6, 7, 14, 15, 16, 21, 22}); break;
            case 52: if (has("同芯土台柱落とし蟻")) take({5}); break;
            case 53: label = "エリワ"; if (has("エリワ１")) take({5}); break;
            case 57: label = "台持ち継手"; if (has("台持ち継手")) take({1}); break;
            case 59: label = "短ホゾ"; if (has("短ホゾ１")) take({5}); break;
            default: break;
        }
        // The code travels as the entry's object, so a label can be turned back into its code when
        // saving.
        for (int l : lists) Lists[static_cast<size_t>(l)].AddObject(label, code);
    }
}

void PlaceShikuRules(TShikuList& List, const std::array<TStringList, cChoiceListCount>& Lists) {
    // Indexed by grid number 1 to 7; entry 0 is not used.
    std::array<int, 8> rowsUsed{};
    for (int b = 0; b < List.Count(); ++b) {
        TShikuSet& set = List.GetSet(b);
        int grid = set.GridNo >= 1 && set.GridNo <= 7 ? set.GridNo : 1;
        // Blocks on the same grid follow one another. On grid 6 the block of member 8 fills rows 0
        // to 13, member 10 starts at row 14 and member 11 at 17.
        int first = rowsUsed[static_cast<size_t>(grid)];
        for (int j = 0; j < set.Count(); ++j) {
            TShikuRec& rec = set.GetRule(j);
            rec.Row = first + j;
            rec.Grid = grid;
            // A rule with a list number outside the range keeps null choices, and loading and
            // saving then pass over it.
            if (rec.ChoiceListNo >= 0 && rec.ChoiceListNo < cChoiceListCount)
                rec.SetChoices(Lists[static_cast<size_t>(rec.ChoiceListNo)]);
        }
        rowsUsed[static_cast<size_t>(grid)] = first + set.Count();
    }
}

void LoadShikuRuleTexts(TShikuList& List, const TMemIniFile& Ini, int PlacementType) {
    for (int b = 0; b < List.Count(); ++b) {
        TShikuSet& set = List.GetSet(b);
        for (int j = 0; j < set.Count(); ++j) {
            TShikuRec& rec = set.GetRule(j);
            // Rules that PlaceShikuRules has not given a grid and choices are skipped, so that
            // call has to come first.
            if (!rec.Choices || rec.Grid == 0) continue;
            int code = Ini.ReadInteger("仕口環境", rec.Key(), -1);
            bool strutSplice = rec.PartnerKind == 7 && rec.Relation == 2 && (rec.MemberKind == 0 || rec.MemberKind == 7);
            // A stored -1 cannot be told from an absent key here and is replaced by 1 as well.
            if (PlacementType == 6 && strutSplice && code == -1) code = 1;
            // Codes in the lists start at 0, so an absent value of -1 is not found and the first
            // choice is shown.
            int i = rec.Choices->IndexOfObject(code);
            if (i < 0 && rec.Choices->Count() > 0) i = 0;
            rec.Text = i >= 0 ? (*rec.Choices)[i] : std::string();
        }
    }
}

void SaveShikuRuleTexts(TShikuList& List, TMemIniFile& Ini) {
    for (int b = 0; b < List.Count(); ++b) {
        TShikuSet& set = List.GetSet(b);
        for (int j = 0; j < set.Count(); ++j) {
            TShikuRec& rec = set.GetRule(j);
            if (!rec.Choices || rec.Grid == 0) continue;
            int found = -1;
            for (int i = 0; i < rec.Choices->Count() && found < 0; ++i)
                if ((*rec.Choices)[i] == rec.Text) found = i;
            // The first entry with the same label wins. Without a match an existing key is
            // deleted, so no old code is left behind in Ini.
            if (found >= 0) Ini.WriteInteger("仕口環境", rec.Key(), static_cast<Integer>(rec.Choices->Objects(found)));
            else Ini.DeleteKey("仕口環境", rec.Key());
        }
    }
}
