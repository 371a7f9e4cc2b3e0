/*
 * Keeps one list of drawing settings per pattern set, plus a working copy that the queries and
 * switches act on. The globals gPatternSetNo and gPatternNo choose the set and the pattern, so
 * each call depends on their current values. A change made through SetShown or ToggleShown stays
 * in the working copy until Reload or SwitchPatternSet stores it in its set, and ResetToSet
 * discards it. The member labels are read separately from the first set's file.
 */
#include "editor/view/drawing_pattern_sets.h"

#include "core/masters/master_base.h"
#include "platform/exceptions.h"
#include "platform/ini_counts.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "core/keisan/keisan_labels.h"

const std::array<const char*, cPatternSetCount> cPatternSetFiles = {"作図環境.ini", "作図環境_許容.ini",
                                                                     "作図環境_壁量.ini"};
const std::array<const char*, cPatternSetCount> cPatternSetNames = {"一般", "許容応力度計算", "壁量計算"};

int32_t gPatternSetNo = 2;
int32_t gPatternNo = 0;

namespace {

// Guards the array index. The current set number is checked as well as an argument, because it is
// a global that other code can write.
void CheckSet(int32_t N) {
    if (N < 0 || N >= cPatternSetCount) throw ERangeError("Range check error");
}

// The pairs are 150 with 151 and 152 with 153; -1 means the item has no partner.
int32_t PartnerOf(int32_t Item) {
    switch (Item) {
    case 150: return 151;
    case 151: return 150;
    case 152: return 153;
    case 153: return 152;
    default: return -1;
    }
}

}  // namespace

std::vector<TPatternLabel> ReadPatternLabels(const TMemIniFile& Ini) {
    static constexpr const char* kSection = "ﾊﾟﾀｰﾝﾘｽﾄ";
    std::vector<TPatternLabel> out;
    // The entries the section holds, a missing one reading as the defaults.
    const Integer count =
        HeldEntryCount(Ini, kSection, {"ID", "Val"}, Ini.ReadInteger(kSection, "Count", 0), 0, cDefaultedEntries);
    for (Integer n = 0; n < count; ++n) {
        // An entry without an ID takes its own position in the list as the ID.
        const Integer id = Ini.ReadInteger(kSection, "ID" + std::to_string(n), n);
        const std::string val = Ini.ReadString(kSection, "Val" + std::to_string(n), ",,");
        TStringList f;
        SplitCommaText(val, f, true);
        // An entry "a,b,c" gets "0" as its fourth field and is kept as "a,c,0"; the second field
        // never reaches the label.
        if (f.Count() == 3) f.Add("0");
        // Fewer than three fields: the missing ones count as empty.
        auto field = [&](int i) { return i < f.Count() ? f[i] : std::string(); };
        out.push_back({field(0) + "," + field(2) + "," + field(3), id});
    }
    if (out.empty()) out.push_back({"0,,", 0});
    return out;
}

void TDrawPatternSets::Reload(std::string_view Folder, uint8_t Reset) {
    CheckSet(gPatternSetNo);
    // The set has to receive the working copy before the loads, since Load acts on the set and the
    // result is then copied back over Working.
    Sets[static_cast<size_t>(gPatternSetNo)].Assign(Working);
    const std::string dir(Folder);
    for (int s = 0; s < cPatternSetCount; ++s)
        Sets[static_cast<size_t>(s)].Load(Reset, dir + "/" + cPatternSetFiles[static_cast<size_t>(s)]);
    Working.Assign(Sets[static_cast<size_t>(gPatternSetNo)]);
    Labels = ReadPatternLabels(TMemIniFile(dir + "/" + cPatternSetFiles[0]));
}

void TDrawPatternSets::SwitchPatternSet(int32_t N) {
    CheckSet(N);
    // Both numbers are checked before anything is copied, so a range error leaves the sets and the
    // working copy as they were.
    CheckSet(gPatternSetNo);
    Sets[static_cast<size_t>(gPatternSetNo)].Assign(Working);
    gPatternSetNo = N;
    Working.Assign(Sets[static_cast<size_t>(N)]);
}

void TDrawPatternSets::ResetToSet() {
    CheckSet(gPatternSetNo);
    gPatternNo = 0;
    Working.Assign(Sets[static_cast<size_t>(gPatternSetNo)]);
}

bool TDrawPatternSets::Shown(int32_t Item) const {
    TDrawPtnParam p;
    Working.GetParam(gPatternNo, static_cast<Word>(Item), p);
    return p.Visible;
}

bool TDrawPatternSets::Listed(int32_t Item) const {
    TDrawPtnParam p;
    Working.GetParam(gPatternNo, static_cast<Word>(Item), p);
    return p.Enabled;
}

void TDrawPatternSets::SetShown(int32_t Item, bool On) {
    TDrawPtnParam p;
    // The whole parameter record is read first so that writing it back changes nothing but the
    // visible flag.
    Working.GetParam(gPatternNo, static_cast<Word>(Item), p);
    p.Visible = On;
    Working.SetParam(gPatternNo, static_cast<Word>(Item), p);
}

void TDrawPatternSets::ToggleShown(int32_t Item) {
    const bool on = !Shown(Item);
    SetShown(Item, on);
    const int32_t partner = PartnerOf(Item);
    // Only switching on affects the partner: showing 150 hides a visible 151, but hiding 150 does
    // not bring 151 back.
    if (on && partner >= 0 && Shown(partner)) SetShown(partner, false);
}

int32_t PatternSetOfCalcKind(uint8_t CalcKind) {
    if (CalcKind == cCalcKindAllowable) return 1;
    if (CalcKind == cCalcKindWall || CalcKind == cCalcKindWallSection) return 2;
    return 0;
}
