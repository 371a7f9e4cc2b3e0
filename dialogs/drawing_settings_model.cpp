/*
 * Keeps the drawing patterns of the layer files in memory and shows one of them at a time in Grid.
 * A pattern is a name, an identifier and one comma text per item row; Load reads them and FillGrid
 * spreads the chosen one over the grid's columns. Edits stay in Grid until StoreGrid joins them
 * back, so the methods that switch pattern, kind or layer store first. Chosen, held per layer and
 * kind, remembers which pattern Grid shows. Register writes the layers back to their files.
 */
#include "dialogs/drawing_settings_model.h"

#include <algorithm>

#include "core/shapes/drawing_styles.h"
#include "core/masters/master_base.h"
#include "editor/view/drawing_pattern_sets.h"
#include "platform/exceptions.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

const std::array<const char*, cDrawPatternKindCount> cDrawPatternKindNames = {"伏せ図", "断面図", "投影図"};

namespace {

// These tables share the pattern kind as index. The plan's prefix is empty, so its third pattern
// is in section No.03, that of the section kind in 断面No.03.
const char* const cNameSections[cDrawPatternKindCount] = {"名称", "断面", "投影"};
const char* const cIdSections[cDrawPatternKindCount] = {"ID", "断面ID", "投影ID"};
const char* const cPrefixes[cDrawPatternKindCount] = {"", "断面", "投影"};
// Both the name given to a pattern the file does not name and the mark by which Register and
// CopyTargets recognise an unused one.
constexpr const char* kUnset = "未設定";

// Indices into DrawItems. Their order here has no effect, because BuildItemRows collects them in
// ascending order.
const std::vector<int> cPlanRows = {
    4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,  21,  22,  23,  24,  27,
    28,  29,  30,  31,  32,  33,  34,  35,  36,  37,  39,  40,  41,  42,  43,  44,  45,  67,  73,  106, 107, 126,
    127, 128, 130, 133, 134, 135, 137, 139, 150, 151, 152, 153, 154, 155, 163, 164, 167, 168, 169, 170, 171, 172,
    173, 174, 175, 176, 177, 187, 190, 194, 195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 207, 208, 209,
    210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 241, 247, 258, 265, 281, 282, 283, 284, 292, 383};
const std::vector<int> cSectionRows = {
    290, 291, 293, 294, 295, 296, 298, 299, 300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 311, 312, 313, 314,
    315, 316, 317, 318, 319, 320, 332, 342, 347, 348, 360, 361, 362, 363, 364, 365, 366, 367, 368, 369, 370, 371,
    372, 373, 374, 375, 376, 377, 378, 379, 380, 381, 382, 384, 385, 386, 387, 388, 389, 390, 391, 392, 393, 394,
    395, 396, 397, 398, 400, 401, 402, 403, 404, 405, 406, 407, 408, 409, 421, 422, 423, 424, 425, 428, 429};
const std::vector<int> cProjectionRows = {430, 431, 432, 433, 434, 435, 436, 437, 438, 439, 440, 441, 442, 444,
                                          445, 446, 447, 448, 449, 450, 451, 452, 453, 454, 463, 471, 493, 504};

const std::vector<int>& ConstantRows(int Kind) {
    return Kind == kPatternSection ? cSectionRows : Kind == kPatternProjection ? cProjectionRows : cPlanRows;
}

const TDrawKind& KindOfItem(int Item) {
    return DrawKinds[DrawItems[static_cast<size_t>(Item)].Kind];
}

// An empty caption also tells FillGrid that the column is not used by this kind of item.
std::string Caption(const TDrawKind& K, int Column) {
    return Column >= 1 && Column <= K.CaptionCount ? K.Captions[static_cast<size_t>(Column - 1)] : "";
}

// Fields 1-based; missing fields are added empty so the rules can address them.
struct TFields {
    TStringList F;
    explicit TFields(const std::string& Text, int AtLeast) {
        SplitCommaText(Text, F, true);
        while (F.Count() < AtLeast) F.Add("");
    }
    std::string Get(int N) const { return F[N - 1]; }
    void Set(int N, const std::string& V) { F.Put(N - 1, V); }
    bool Empty(int N) const { return F[N - 1].empty(); }
    std::string Text() const { return JoinCommaText(F); }
};

bool IsOneOf(int Item, std::initializer_list<int> Items) {
    return std::find(Items.begin(), Items.end(), Item) != Items.end();
}

std::string PatternSection(int Kind, int N) { return cPrefixes[Kind] + std::string("No.") + ZeroPadInt(N, 2); }

}  // namespace

// The result fixes the row order of a kind. Values and Grid are matched to it by position, so they
// must be built from the same list. Item 0 is left out.
std::vector<int> BuildItemRows(int Kind) {
    const std::vector<int>& rows = ConstantRows(Kind);
    std::vector<int> out;
    for (int i = 1; i < cDrawItemCount; ++i)
        if (std::find(rows.begin(), rows.end(), i) != rows.end()) out.push_back(i);
    return out;
}

int PatternCountOfKind(int Kind) { return Kind == kPatternPlan ? 30 : 10; }

// Completes short values for three groups of items; other items pass unchanged. Filled fields are
// left alone, apart from the shift of field 6 below, so an upgraded value keeps its fields when it
// is loaded again.
std::string UpgradePatternValue(int Item, const std::string& Value) {
    const bool hatch = IsOneOf(Item, {7, 8, 9, 10, 107, 155, 366, 368, 369});
    const bool beam = Item >= 29 && Item <= 37;
    const bool brace = Item == 126 || Item == 332;
    if (!hatch && !beam && !brace) return Value;
    // The rules address up to field 7: a shorter value is padded first.
    TFields f(Value, 7);
    if (hatch) {
        if (f.Empty(4)) f.Set(4, "0");
        if (f.Empty(5)) f.Set(5, f.Get(2));
        // Tested before field 6 is filled: a sixth field without a seventh moves to 7, and 6 takes
        // field 3. So 1,2,3,0,2,5 becomes 1,2,3,0,2,3,5, while 1,2,3 becomes 1,2,3,0,2,3,10.
        if (!f.Empty(6) && f.Empty(7)) {
            f.Set(7, f.Get(6));
            f.Set(6, f.Get(3));
        } else {
            if (f.Empty(6)) f.Set(6, f.Get(3));
            if (f.Empty(7)) f.Set(7, "10");
        }
    } else if (beam) {
        if (f.Empty(4)) f.Set(4, "1");
        if (f.Empty(5)) f.Set(5, f.Get(2));
        if (f.Empty(6)) f.Set(6, f.Get(3));
        if (f.Empty(7)) f.Set(7, "1");
    } else if (f.Empty(4)) {
        f.Set(4, "1");
    }
    return f.Text();
}

std::string PatternChooserText(int Index, const std::string& Name) {
    return "No." + ZeroPadInt(Index + 1, 2) + " : [ " + Name + " ]";
}

uint8_t TDrawingSettingsModel::TypeOfRow(int R) const {
    return DrawItems[static_cast<size_t>(ItemOfRow(R))].Kind;
}

void TDrawingSettingsModel::Load(const std::string& Folder, uint8_t CalcKinds, int Kind, int PatternIndex) {
    fLayerTabs.clear();
    // CalcKinds is a bit set: 6 gives tabs for layers 1 and 2, 8 for layer 2 alone, and 1 gives no
    // tab.
    if (CalcKinds & 2) fLayerTabs.push_back(1);
    if (CalcKinds & (4 | 8)) fLayerTabs.push_back(2);
    for (int k = 0; k < cDrawPatternKindCount; ++k) fRows[static_cast<size_t>(k)] = BuildItemRows(k);
    // Layers without a tab are loaded too, since Register writes every layer file from this data.
    for (int layer = 0; layer < cDrawLayerCount; ++layer) {
        const TMemIniFile ini(Folder + "/" + cPatternSetFiles[static_cast<size_t>(layer)]);
        for (int k = 0; k < cDrawPatternKindCount; ++k) {
            TKindData& d = Data(layer, k);
            // Cleared first, because the lists below are appended to and a second Load would
            // double them.
            d = TKindData{};
            const std::vector<int>& rows = fRows[static_cast<size_t>(k)];
            for (int n = 1; n <= PatternCountOfKind(k); ++n) {
                const std::string num = std::to_string(n);
                d.Dir.push_back({ini.ReadString(cNameSections[k], "名称" + num, kUnset),
                                 ini.ReadInteger(cIdSections[k], "ID" + num, n - 1)});
                std::vector<std::string> values;
                const std::string section = PatternSection(k, n);
                for (int item : rows) {
                    const std::string v = ini.ReadString(section, DrawItems[static_cast<size_t>(item)].Name,
                                                         KindOfItem(item).Default);
                    values.push_back(UpgradePatternValue(item, v));
                }
                d.Values.push_back(std::move(values));
            }
        }
    }
    LoadTypeList(Folder);
    fKind = std::clamp(Kind, 0, cDrawPatternKindCount - 1);
    fLayer = std::find(fLayerTabs.begin(), fLayerTabs.end(), 2) != fLayerTabs.end() ? 2 : 0;
    // The first tab is chosen when no tab carries layer 2; with no tab at
    // all only the general layer can be shown.
    if (fLayer != 2 && !fLayerTabs.empty()) fLayer = 0;
    const int count = static_cast<int>(Directory().size());
    fChooser = PatternIndex >= 0 && PatternIndex < count ? PatternIndex : 0;
    // No StoreGrid before this: Grid still holds the values from before the load, and storing them
    // would overwrite what was just read.
    FillGrid(true);
    ShowColumnCaptions(1);
}

void TDrawingSettingsModel::LoadTypeList(const std::string& Folder) {
    fTypes = ReadDrawTypeNames(TMemIniFile(Folder + "/" + cDrawTypeFile));
}

std::vector<std::string> TDrawingSettingsModel::ChooserItems() const {
    std::vector<std::string> out;
    const auto& dir = Directory();
    for (size_t i = 0; i < dir.size(); ++i) out.push_back(PatternChooserText(static_cast<int>(i), dir[i].Name));
    return out;
}

std::string TDrawingSettingsModel::PatternName() const {
    const auto& dir = Directory();
    return fChooser >= 0 && fChooser < static_cast<int>(dir.size()) ? dir[static_cast<size_t>(fChooser)].Name : "";
}

// The name reaches the file with Register. Giving the name 未設定 makes Register drop the pattern's
// row keys.
void TDrawingSettingsModel::SetPatternName(const std::string& Name) {
    auto& dir = Data(fLayer, fKind).Dir;
    if (fChooser >= 0 && fChooser < static_cast<int>(dir.size())) dir[static_cast<size_t>(fChooser)].Name = Name;
}

// Full rebuilds the grid with its item names, needed when the kind and so the rows change;
// otherwise the 15 value columns alone are rewritten. Defaults set here live in Grid and reach
// Values through StoreGrid.
void TDrawingSettingsModel::FillGrid(bool Full) {
    TKindData& d = Data(fLayer, fKind);
    // Tells StoreGrid where the cells belong, whatever fChooser becomes later. An index out of
    // range makes StoreGrid do nothing.
    d.Chosen = fChooser;
    const std::vector<int>& rows = Rows();
    if (Full) {
        Grid.assign(rows.size() + 1, TGridRow{});
        for (size_t r = 0; r < rows.size(); ++r) {
            std::string name = DrawItems[static_cast<size_t>(rows[r])].Name;
            // Changes the shown name only; the files are read and written with the key from
            // DrawItems.
            name = StringReplace(name, "通り柱", "通し柱", rfReplaceAll);
            name = StringReplace(name, "通柱", "通し柱", rfReplaceAll);
            Grid[r + 1][0] = name;
        }
    }
    if (fChooser < 0 || fChooser >= static_cast<int>(d.Values.size())) return;
    const std::vector<std::string>& values = d.Values[static_cast<size_t>(fChooser)];
    for (size_t r = 0; r < rows.size(); ++r) {
        const int item = rows[r];
        const TDrawKind& kind = KindOfItem(item);
        TFields f(values[r], 15);
        // Columns without a caption are blanked. A captioned one that is empty shows 0, except the
        // text columns 前文字 and 後文字, which stay empty.
        for (int j = 1; j <= 15; ++j) {
            const std::string cap = Caption(kind, j);
            if (cap.empty())
                f.Set(j, "");
            else if (f.Empty(j) && cap != "前文字" && cap != "後文字")
                f.Set(j, "0");
        }
        // Old files kept no width for the ×-marks of the columns.
        auto marks = [&](int a, int b) {
            // Runs after the defaults, so a missing value may already read 0. One missing half
            // replaces both: 5 and 0 become 3 and 1.
            if (f.Empty(a) || f.Empty(b) || f.Get(a) == "0" || f.Get(b) == "0") {
                f.Set(a, "3");
                f.Set(b, "1");
            }
        };
        if (item >= 13 && item <= 24) marks(5, 6);
        if (item == 27 || item == 28) marks(4, 5);
        // A sixteenth field lies beyond the last column and is dropped.
        for (int j = 1; j <= 15; ++j) Grid[r + 1][static_cast<size_t>(j)] = f.Get(j);
    }
}

// Writes to Chosen, the pattern Grid was filled from. A row becomes 15 fields with 14 commas,
// empty ones included, so the column positions survive the next split.
void TDrawingSettingsModel::StoreGrid() {
    TKindData& d = Data(fLayer, fKind);
    if (d.Chosen < 0 || d.Chosen >= static_cast<int>(d.Values.size())) return;
    std::vector<std::string>& values = d.Values[static_cast<size_t>(d.Chosen)];
    for (size_t r = 0; r < values.size() && r + 1 < Grid.size(); ++r) {
        std::string text = Grid[r + 1][1];
        for (size_t j = 2; j <= 15; ++j) text += "," + Grid[r + 1][j];
        values[r] = text;
    }
}

// Row 0 carries the captions of the item in row R, as the columns differ between kinds of item. A
// row outside the grid leaves them blank.
void TDrawingSettingsModel::ShowColumnCaptions(int R) {
    if (Grid.empty()) return;
    Grid[0] = TGridRow{};
    if (R < 1 || R >= static_cast<int>(Grid.size())) return;
    const TDrawKind& kind = KindOfItem(ItemOfRow(R));
    for (int j = 1; j <= 15; ++j) Grid[0][static_cast<size_t>(j)] = Caption(kind, j);
}

void TDrawingSettingsModel::ChoosePattern(int Index) {
    // Storing comes first: FillGrid overwrites the cells and would lose their edits.
    StoreGrid();
    const int count = static_cast<int>(Directory().size());
    fChooser = Index >= 0 && Index < count ? Index : 0;
    FillGrid(false);
}

// Returns to the pattern last shown for this layer and kind, or to the first when there was none.
// The caller must have stored the grid and set fKind or fLayer before.
void TDrawingSettingsModel::ShowChooser() {
    const int chosen = Data(fLayer, fKind).Chosen;
    fChooser = chosen >= 0 ? chosen : 0;
    FillGrid(true);
    ShowColumnCaptions(1);
}

void TDrawingSettingsModel::SwitchKind(int Kind) {
    if (Kind < 0 || Kind >= cDrawPatternKindCount) return;
    // Stored while fKind still names the old kind, because StoreGrid finds its target through
    // fLayer and fKind.
    StoreGrid();
    fKind = Kind;
    ShowChooser();
}

void TDrawingSettingsModel::SwitchLayer(int Layer) {
    if (Layer < 0 || Layer >= cDrawLayerCount) return;
    StoreGrid();
    fLayer = Layer;
    ShowChooser();
}

int TDrawingSettingsModel::FindPatternIndex(int32_t ID) const {
    const auto& dir = Directory();
    for (size_t i = 0; i < dir.size(); ++i)
        if (dir[i].ID == ID) return static_cast<int>(i);
    return -1;
}

std::vector<TDrawingSettingsModel::TCopyTarget> TDrawingSettingsModel::CopyTargets(int32_t SourceID,
                                                                                    int& Preselected) const {
    std::vector<TCopyTarget> out;
    Preselected = -1;
    const auto& dir = Directory();
    for (size_t i = 0; i < dir.size(); ++i) {
        if (dir[i].ID == SourceID) continue;
        // Preselected counts in the returned list, which lacks the source: with the source at 0
        // and the first unused pattern at 3, it is 2. It stays -1 when no other pattern is unused.
        if (Preselected < 0 && dir[i].Name == kUnset) Preselected = static_cast<int>(out.size());
        out.push_back({PatternChooserText(static_cast<int>(i), dir[i].Name), dir[i].ID});
    }
    return out;
}

void TDrawingSettingsModel::Copy(int32_t SourceID, int32_t TargetID, const std::string& Name) {
    // Stored first so the copy takes the source with its latest edits. The target keeps its
    // identifier and takes the name and values.
    StoreGrid();
    TKindData& d = Data(fLayer, fKind);
    const int source = FindPatternIndex(SourceID), target = FindPatternIndex(TargetID);
    if (source >= 0 && target >= 0) {
        d.Dir[static_cast<size_t>(target)].Name = Name;
        d.Values[static_cast<size_t>(target)] = d.Values[static_cast<size_t>(source)];
    }
    if (target >= 0) fChooser = target;
    // No second StoreGrid before this: the cells still belong to the pattern shown earlier and, if
    // that was the target, would undo the copy.
    FillGrid(false);
}

bool TDrawingSettingsModel::Register(const std::string& Folder, std::string& Error) {
    StoreGrid();
    FillGrid(false);
    for (int layer = 0; layer < cDrawLayerCount; ++layer) {
        const std::string path = Folder + "/" + cPatternSetFiles[static_cast<size_t>(layer)];
        try {
            // Opens the existing file, so sections and keys not touched below are kept.
            TMemIniFile ini(path);
            for (int k = 0; k < cDrawPatternKindCount; ++k) {
                const TKindData& d = Data(layer, k);
                ini.EraseSection(cNameSections[k]);
                for (size_t n = 0; n < d.Dir.size(); ++n) {
                    const std::string num = std::to_string(n + 1);
                    ini.WriteString(cNameSections[k], "名称" + num, d.Dir[n].Name);
                    ini.WriteInteger(cIdSections[k], "ID" + num, d.Dir[n].ID);
                }
                const std::vector<int>& rows = fRows[static_cast<size_t>(k)];
                for (size_t n = 0; n < d.Dir.size(); ++n) {
                    const std::string section = PatternSection(k, static_cast<int>(n) + 1);
                    // Keys of other items (仕口名称, 外周 of a plan section) are
                    // read by the drawings: only the rows are rewritten.
                    const bool unset = d.Dir[n].Name == kUnset;
                    // Deleting the keys of an unused pattern makes the next Load give it the
                    // defaults.
                    for (size_t r = 0; r < rows.size(); ++r) {
                        const char* key = DrawItems[static_cast<size_t>(rows[r])].Name;
                        if (unset)
                            ini.DeleteKey(section, key);
                        else
                            ini.WriteString(section, key, d.Values[n][r]);
                    }
                }
            }
            ini.UpdateFile();
        } catch (const Exception& E) {
            // Layer files saved before the failing one stay saved, and later ones are not tried.
            Error = "「" + ExtractFileName(path) + "」を保存できませんでした。\n" + E.Message();
            return false;
        }
    }
    return true;
}
