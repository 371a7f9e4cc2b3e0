/*
 * Turns the environment ini file into the global settings record and colour table. LoadEnvGlobals
 * opens the file, has ReadEnvGlobals fill both, hands the same open ini to the installed
 * error-check callback and then adds the insulation values from a second file. ReadEnvGlobals
 * reads through small section-bound readers, whose methods differ in how they convert text and
 * treat bad input. Its order matters: some defaults and derived colours build on values read
 * earlier.
 */
#include "core/settings/environment_globals.h"

#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "geometry/paint_box.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"
#include "platform/service_seams.h"

TEnvSettings gEnvSettings;
// Filled from the built-in table at start-up, so code that runs before LoadEnvGlobals finds the
// default colours and not zeros.
std::array<TColor, cColTypeCount> gEnvColors = [] {
    std::array<TColor, cColTypeCount> c{};
    for (int i = 0; i < cColTypeCount; ++i) c[i] = cColTypes[i].Default;
    return c;
}();

namespace {

// Null until a callback is installed; LoadEnvGlobals tests it before calling.
TEnvErrorReload gErrorReload = nullptr;

// Binds an ini to one section for a run of reads. It holds only a reference and a pointer, so it
// must not outlive either.
struct TReader {
    const TMemIniFile& Ini;
    const char* Section;
    // Internal length from a leniently read text.
    double Len(const char* key, const char* def) const {
        // The default is millimetre text and takes the same conversion as a stored value: "150"
        // becomes 15000 and "7.5" becomes 750. Passing an already converted number as text would
        // scale it twice.
        return static_cast<double>(StrToInner100(Ini.ReadString(Section, key, def)));
    }
    double Lenient(const char* key, const char* def) const {
        return static_cast<double>(StrToFloatLoose(Ini.ReadString(Section, key, def)));
    }
    // Strict number: text that is no number gives the default.
    double Strict(const char* key, double def) const {
        // Surrounding blanks are trimmed before parsing. No scaling is applied, so the result
        // keeps the unit of the key.
        Extended v;
        if (TryStrToFloat(Trim(Ini.ReadString(Section, key, "")), v)) return static_cast<double>(v);
        return def;
    }
    Integer Int(const char* key, Integer def) const { return Ini.ReadInteger(Section, key, def); }
    bool Bool(const char* key, bool def) const { return Ini.ReadBool(Section, key, def); }
    double Float(const char* key, double def) const { return Ini.ReadFloat(Section, key, def); }
};

}  // namespace

// Takes effect from the next LoadEnvGlobals, so install it before loading. Passing null removes
// the callback.
void SetEnvErrorReload(TEnvErrorReload Reload) { NoteSeam("EnvErrorReload", Reload != nullptr); gErrorReload = Reload; }

// Works only on the record and table passed in, not on the globals. SectionSearchDist and the
// insulation fields are not set here and keep the caller's values.
void ReadEnvGlobals(const TMemIniFile& Ini, TEnvSettings& s, std::array<TColor, cColTypeCount>& colours) {
    TReader c{Ini, "共通"};
    Integer undo = c.Int("やり直し回数", 5);
    // The limits are those of the signed byte less the added one: 126 is stored as 127, the
    // highest it can hold, while 127 would need 128 and so falls back to 5. UndoDepth() takes the
    // one off again.
    if (undo < -129 || undo > 126) undo = 5;  // the record holds count + 1 in a signed byte
    s.UndoDepth1 = static_cast<int8_t>(undo + 1);
    s.PickDistMm = c.Len("ﾃﾞｰﾀｻｰﾁ距離mm", "150");
    s.PickDistPx = c.Int("ﾃﾞｰﾀｻｰﾁ距離", 15);
    s.DragPx = c.Int("ﾄﾞﾗｯｸﾞ距離", 25);
    // Rounded to whole pixels: 10.6 becomes 11.
    s.ViewMarginPx = static_cast<double>(Round(StrToFloatLoose(Ini.ReadString("共通", "画面余白", "10"))));
    s.AxisLegLeft = c.Len("通り脚左", "2000");
    s.AxisLegRight = c.Len("通り脚右", "2000");
    s.AxisLegTop = c.Len("通り脚上", "2000");
    s.AxisLegBottom = c.Len("通り脚下", "2000");
    s.ThroughColmRadius = c.Len("通柱ﾊﾞﾙｰﾝ", "120");
    s.VerandaColmRadius = c.Len("ﾍﾞﾗﾝﾀﾞ柱ﾊﾞﾙｰﾝ", "120");
    s.ThroughColmCircle = c.Bool("通柱種類", true);
    s.VerandaColmCircle = c.Bool("ﾍﾞﾗﾝﾀﾞ柱種類", false);
    s.GridXSet = c.Bool("グリッドＸ設定", false);
    s.GridX = c.Len("グリッドＸ値", "500");
    s.GridYSet = c.Bool("グリッドＹ設定", false);
    s.GridY = c.Len("グリッドＹ値", "500");
    s.FreeColmRadius = c.Len("独立柱ﾊﾞﾙｰﾝ", "120");
    s.FreeColmCircle = c.Bool("独立柱種類", true);
    s.ErrorRegister = c.Bool("エラー登録", false);
    s.ErrorScreen = c.Bool("エラー画面", false);
    s.JointDist = c.Len("ジョイント距離", "20");
    s.AdjacentBeamDist = c.Len("隣接梁距離", "20");
    s.BodyGap = c.Len("躯体間距離", "100");
    s.BodyToColm = c.Len("躯体柱距離", "10");
    s.BodyLowerLimit = c.Len("躯体未満距離", "50");
    // Keys ending in 1 are separate settings from those without it: 通柱種類 is read as a Boolean,
    // 通柱種類1 as a number.
    s.ThroughColmKind = c.Int("通柱種類1", 1);
    s.VerandaColmKind = c.Int("ﾍﾞﾗﾝﾀﾞ柱種類1", 1);
    s.FreeColmKind = c.Int("独立柱種類1", 1);
    s.ThroughColmRadius2 = c.Len("通柱ﾊﾞﾙｰﾝ1", "150");
    s.VerandaColmRadius2 = c.Len("ﾍﾞﾗﾝﾀﾞ柱ﾊﾞﾙｰﾝ1", "150");
    s.FreeColmRadius2 = c.Len("独立柱ﾊﾞﾙｰﾝ1", "150");

    TReader p{Ini, "平面環境"};
    s.LintelStudNotch = p.Bool("窓まぐさ_間柱欠き", false);
    s.SillStudNotch = p.Bool("窓台_間柱欠き", false);
    s.ColmNotch = p.Bool("窓台まぐさ_柱欠き", false);
    s.LintelStudNotchDepth = p.Len("窓まぐさ_間柱欠き_寸法", "0");
    s.SillStudNotchDepth = p.Len("窓台_間柱欠き_寸法", "0");
    s.ColmNotchDepth = p.Len("窓台まぐさ_柱欠き_寸法", "0");

    TReader r{Ini, "屋根環境"};
    s.EndRecogHip = r.Len("端部取合い認識距離隅木", "400");
    s.EndRecogValley = r.Len("端部取合い認識距離谷木", "400");
    s.EndRecogRafter = r.Len("端部取合い認識距離垂木", "200");

    TReader n{Ini, "割付番号"};
    s.RenumberOnSave = n.Bool("保存終了時再割付", true);
    s.RenumberAllDrawings = n.Bool("全加工図時再割付", true);

    // Has no key in the file; in internal units this is 300 mm.
    s.FixedLength300 = 30000;
    s.JoistsOnSleepers = p.Bool("根太と大引", false) ? 1 : 0;
    s.PairedBeamScale = p.Strict("合わせ梁描画倍率", 1);
    Integer brace = p.Int("筋違い描画", 0);
    // Tested before narrowing to a byte: 257 gives 0, where a bare cast would give 1.
    s.BraceDrawStyle = static_cast<uint8_t>(brace >= 0 && brace <= 255 ? brace : 0);
    // The key holds a percentage: 150 becomes 1.5. The default is divided too, so a missing key
    // gives 0.01.
    s.LowerColmScale = p.Strict("下柱記入倍率", 1.0) / 100;
    s.FixedLength45 = 4500;
    s.SearchAboveColmRef = c.Bool("柱基準階超え", false);
    s.FixedFactor = 1.0;
    s.SleeperClear1 = p.Len("大引きクリア１", "7.5");
    s.SleeperClear2 = p.Len("大引きクリア２", "124.5");
    s.FloorSpacerColmClear = p.Len("床ｽﾍﾟｰｻｰ柱ｸﾘｱ", "0");
    s.FloorSpacerClear = p.Len("床ｽﾍﾟｰｻｰｸﾘｱ", "0");
    s.FloorSpacerMatCode = p.Int("床ｽﾍﾟｰｻｰ材種", -1);
    s.FloorSpacerTotal = p.Bool("床ｽﾍﾟｰｻｰ集計", false);
    s.FloorSpacerStock = p.Bool("床ｽﾍﾟｰｻｰ集計換算", false);
    // Stays in millimetres, unlike the lengths read with Len.
    s.FloorSpacerStockLength = p.Strict("床ｽﾍﾟｰｻｰ集計定尺", 3000);
    s.WallHagaraClearU = p.Len("壁羽柄ｸﾘｱU", "0");
    s.WallHagaraClearL = p.Len("壁羽柄ｸﾘｱL", "0");
    s.NoNotchAtWallEndStuds = p.Bool("間柱_端部間柱欠き", true);

    TReader d{Ini, "断面"};
    s.SectionSearchColumns = d.Bool("自動展開検索_縦材", true);
    s.SectionSearchBeams = d.Bool("自動展開検索_横材", true);
    s.SectionSearchWalls = d.Bool("自動展開検索_壁", true);

    TReader k{Ini, "色種"};
    s.PrintLineScale = k.Lenient("印刷時線太さ", "1");
    s.PdfLineScale = k.Lenient("PDF時線太さ", "6");
    s.StrutRadius = c.Len("小屋束ﾊﾞﾙｰﾝ", "120");
    s.StrutCircle = c.Bool("小屋束種類", true);
    s.PanelRebateGap = TReader{Ini, "加工"}.Float("パネルシャクリ", 0);
    s.ColourPrint = k.Bool("カラー印刷", false);
    s.FixedInt1 = 1;
    // The lower-storey radii default to the radii just read.
    s.LowerThroughColmRadius = c.Len("下通柱ﾊﾞﾙｰﾝ", Inner100ToStr(s.ThroughColmRadius).c_str());
    // Len wants its default as millimetre text, so the radius is converted back: 12000 becomes
    // "120" and reads as 12000 again. The upper radii must therefore be read before these.
    s.LowerVerandaColmRadius = c.Len("下ﾍﾞﾗﾝﾀﾞ柱ﾊﾞﾙｰﾝ", Inner100ToStr(s.VerandaColmRadius).c_str());
    s.LowerFreeColmRadius = c.Len("下独立柱ﾊﾞﾙｰﾝ", Inner100ToStr(s.FreeColmRadius).c_str());
    s.LowerThroughColmKind = c.Int("下通柱種類", 0);
    s.LowerVerandaColmKind = c.Int("下ﾍﾞﾗﾝﾀﾞ柱種類", 0);
    s.LowerFreeColmKind = c.Int("下独立柱種類", 0);

    // The row number is not the key number: row 37, for example, reads the key with number 16.
    // Every row is read afresh on each call, so the XOR step below never works on its own earlier
    // result.
    for (int i = 0; i < cColTypeCount; ++i) {
        TColor v = Ini.ReadInteger("色種", ColourKeyName(cColTypes[i].KeyNo), cColTypes[i].Default);
        colours[i] = v == -1 ? 0 : v;
    }
    // Kinds drawn in XOR mode: the colour that XOR-drawing on the background
    // turns into the chosen one.
    for (int row : {cColRowInput, cColRowSelectRect, cColRowQuickZoom})
        colours[row] = XorColor(colours[cColRowBackground], colours[row]);
    // Both colours are resolved to plain RGB first, because the loop takes them apart byte by
    // byte.
    TColor base = ColorToRGB(colours[cColRowFoundation]);
    TColor back = ColorToRGB(colours[cColRowBackground]);
    TColor mix = 0;
    for (int shift : {0, 8, 16}) {
        int a = (base >> shift) & 0xFF, b = (back >> shift) & 0xFF;
        // Averages one channel and drops the fraction: 200 and 101 give 150. The result never
        // exceeds 255, so it cannot spill into the next channel.
        mix |= ((a + b) / 2) << shift;
    }
    // These two rows replace whatever the loop above read for them, so they have to be set after
    // it.
    colours[cColRowFoundationMix] = mix;
    colours[cColRowFoundationCopy] = colours[cColRowFoundation];
}

void LoadEnvGlobals(std::string_view Path) {
    {
        TMemIniFile ini(Path);
        ReadEnvGlobals(ini, gEnvSettings, gEnvColors);
        // Runs after the globals are filled, so the callback can already use them. The ini is
        // destroyed at the end of this block, so the callback must not keep the reference.
        if (gErrorReload) gErrorReload(ini, gMetalPath);
    }
    // Found through gMastDir and not through Path, so gMastDir has to be set before the load. The
    // thicknesses are stored as read, without the scaling Len applies.
    TMemIniFile zive(gMastDir + "/ZiveVize.ini");
    TEnvSettings& s = gEnvSettings;
    s.InsulationName = zive.ReadString("断熱材", "名称", "ｼﾞｭﾋﾟ");
    s.InsulationThick1 = zive.ReadFloat("断熱材", "厚み1", 45);
    s.InsulationTwoLayers = zive.ReadBool("断熱材", "２枚使い", false);
    s.InsulationThick2 = zive.ReadFloat("断熱材", "厚み2", 45);
    s.InsulationClear = zive.ReadFloat("断熱材", "クリア", 5);
    s.InsulationInitialName = zive.ReadString("断熱材", "初期名称", "");
}
