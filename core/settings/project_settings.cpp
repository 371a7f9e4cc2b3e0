#include "core/settings/project_settings.h"

#include <algorithm>
#include <cmath>

#include "core/text/settings_file_damage.h"
#include "core/text/ini_fields.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_cache.h"
#include "platform/ini_file.h"
#include "platform/streams.h"
#include "platform/sysutils.h"
#include "platform/write_guard.h"

namespace {

// The older span keys are in hundredths of a metre; 0 means not set.
double OldSpan(const TMemIniFile& ini, std::string_view key) {
    double a = ini.ReadFloat("断面算定", key, -1);
    if (std::fabs(a) < 0.0001) return -1;
    if (a != -1) return a / 100;
    return a;
}

// The file's two keys with more to them than a default.
class TDataWorkReader : public TIniFieldReader {
public:
    TDataWorkReader(const TMemIniFile& ini, Integer buildAge) : TIniFieldReader(ini), fBuildAge(buildAge) {}
    using TIniFieldReader::Key;
    // A switch is stored as 1 or 0: another number (2, -1) is noted as the
    // choice keys are, so that no writer stores 1 over it.
    void Key(std::string_view s, std::string_view k, bool& v, bool def) {
        const Integer n = Ini().ReadInteger(s, k, def ? 1 : 0);
        if (n != 0 && n != 1) Ini().NoteUnfit(s, k);
        v = n != 0;
    }
    // A file without a creation date takes BUILD.DAT's age.
    void CreationDate(std::string_view s, std::string_view k, Integer& v) {
        v = Ini().ReadInteger(s, k, fBuildAge);
        if (v == -1) v = fBuildAge;
    }
    // Older files keep the plan scale as an index into a fixed list.
    void Scale(std::string_view s, std::string_view k, Integer& v) {
        if (Ini().ValueExists(s, k)) {
            v = Ini().ReadInteger(s, k, 50);
        } else {
            Integer index = Ini().ReadInteger(s, "縮尺", 5);
            v = index < 0 || index > 15 ? 50 : cDataWorkOldScales[static_cast<size_t>(index)];
        }
    }
    // A choice of Count items by its index: another number is noted and
    // kept as the file holds it, so that no writer stores a choice over it.
    void Choice(std::string_view s, std::string_view k, Integer& v, Integer def, Integer Count) {
        v = Ini().ReadInteger(s, k, def);
        if (Ini().ValueExists(s, k) && (v < 0 || v >= Count)) Ini().NoteUnfit(s, k);
    }
    void Choice(std::string_view s, std::string_view k, Byte& v, Integer def, Integer Count) {
        Integer n = def;
        Choice(s, k, n, def, Count);
        v = static_cast<Byte>(n < 0 || n > 255 ? def : n);
    }
    double OldSpanOf(std::string_view key) const { return OldSpan(Ini(), key); }
    template <class F>
    void ReadOnly(F&& keys) {
        keys(*this);
    }

private:
    Integer fBuildAge;
};

class TDataWorkWriter : public TIniFieldWriter {
public:
    using TIniFieldWriter::TIniFieldWriter;
    void CreationDate(std::string_view s, std::string_view k, Integer v) { Ini().WriteInteger(s, k, v); }
    void Scale(std::string_view s, std::string_view k, Integer v) { Ini().WriteInteger(s, k, v); }
    void Choice(std::string_view s, std::string_view k, Integer v, Integer, Integer) { Ini().WriteInteger(s, k, v); }
};

template <class V, class M>
void MarginKeys(V& v, std::string_view s, std::string_view prefix, M& m, const TDataWorkMargin& def) {
    std::string p(prefix);
    v.Key(s, p + "一律", m.Uniform, def.Uniform);
    v.Key(s, p + "上面", m.Top, def.Top);
    v.Key(s, p + "下面", m.Bottom, def.Bottom);
    v.Key(s, p + "側面", m.Side, def.Side);
    v.Key(s, p + "Max", m.Max, def.Max);
}

constexpr const char* cVersion = "Version";
constexpr const char* cDate = "Date";
constexpr const char* cHyouji = "表示環境";
constexpr const char* cKouzou = "構造計算";
constexpr const char* cDanmen = "断面算定";
constexpr const char* cNaming = "名称";
constexpr const char* cPanelWall = "壁パネル工法";
constexpr const char* cBuilding = "建物仕様";

// Every key of the file once, in the order the writer stores them: section,
// key, field and default together.
template <class V, class F>
void DataWorkKeys(V& v, F& f) {
    v.Owns(cVersion);
    v.Key(cVersion, "Kolvanta", f.Kolvanta, "");
    v.Key(cVersion, "Product", f.Product, "");

    v.Owns(cDate);
    v.CreationDate(cDate, "CreateDate", f.CreateDate);

    v.Owns(cHyouji);
    // The 24 papers, A0横 to B5縦, by their index.
    v.Choice(cHyouji, "用紙サイズ", f.PaperSize, 6, 24);
    v.Scale(cHyouji, "縮尺サイズ", f.ScaleSize);
    v.Key(cHyouji, "グリッド設定", f.GridSetting, 2);
    v.Key(cHyouji, "オフセットＸ", f.OffsetX, 10);
    v.Key(cHyouji, "オフセットＹ", f.OffsetY, 10);
    v.Choice(cHyouji, "用紙サイズ断面", f.PaperSizeDan, 6, 24);
    v.Key(cHyouji, "縮尺サイズ断面", f.ScaleSizeDan, 50);
    v.Key(cHyouji, "オフセットＸ断面", f.OffsetXDan, 50);
    v.Key(cHyouji, "オフセットＹ断面", f.OffsetYDan, 50);

    v.Owns("部材リスト仕様");
    v.Key("部材リスト仕様", "ID", f.BuzaiListID, 0);
    v.Owns("仕口環境");
    v.Key("仕口環境", "名称", f.ShikuchiEnvName, "初期設定");
    v.Owns("機械環境");
    v.Key("機械環境", "名称", f.MachineEnvName, "初期設定");
    v.Key("屋根環境", "設定", f.RoofSettingID, 0);
    v.Owns("金物会社");
    v.Key("金物会社", "名称", f.MetalMakerName, "");
    v.Owns("開口");
    v.Key("開口", "メーカー", f.OpenMaker, "");

    v.Owns(cPanelWall);
    v.Key(cPanelWall, "名称", f.PanelWallName, "");
    v.Key(cPanelWall, "ID", f.PanelWallID, "");
    v.Key(cPanelWall, "設定", f.PanelWallSetting, "");
    v.Key(cPanelWall, "縦サイディング", f.VerticalSiding, false);
    v.Key(cPanelWall, "床下地配置", f.FloorBaseLaid, false);
    v.Key(cPanelWall, "天井下地配置", f.CeilingBaseLaid, false);
    v.Key(cPanelWall, "PETオプション", f.PETOption, false);
    v.Key(cPanelWall, "割付", f.PanelLayout, f.PanelWallName);  // the method's name unless set
    v.Key(cPanelWall, "パネル全削除", f.DeleteAllPanels, false);

    v.Owns(cNaming);
#define NUPERAKU_DW_KEY(type, name, key, def) v.Key(cNaming, key, f.Naming.name, def);
    NUPERAKU_DW_NAMING(NUPERAKU_DW_KEY)
#undef NUPERAKU_DW_KEY

    v.Owns("DXF読込");
    v.Key("DXF読込", "FilePath", f.FilePath, "");
    v.Key("DXF読込", "FilePath_Dan", f.FilePath_Dan, "");

    v.Key("隅木Ｈ仕様", "隅木Ｈ仕様", f.SumikiHSpec, 105);

    v.Key(cBuilding, "断熱仕様", f.InsulationSpec, false);
    v.Key(cBuilding, "サイディング縦割り", f.SidingVerticalDivision, false);
    // Its four radio buttons, 左下 to 右上.
    v.Choice(cBuilding, "継手基準", f.JointReference, 0, 4);
    v.Key(cBuilding, "化粧仕様", f.FinishSpec, false);

    v.Key("パネル", "パネル工法", f.PanelMethod, "");
    v.Key("パネル", "エネルギー基準", f.EnergyStandard, "");

    // The older section check's settings are read, never written.
    v.ReadOnly([&](auto& r) {
#define NUPERAKU_DW_KEY(type, name, key, def) r.Key(cDanmen, key, f.Danmen.name, def);
        NUPERAKU_DW_DANMEN(NUPERAKU_DW_KEY)
#undef NUPERAKU_DW_KEY
        for (size_t i = 0; i < cDataWorkBeamWidths.size(); ++i) {
            const std::string w = IntToStr(cDataWorkBeamWidths[i]);
            auto& row = f.Danmen.Spans[i];
            r.Key(cDanmen, "床（内部）スパン_" + w, row.FloorInner, r.OldSpanOf("床スパン_" + w));
            r.Key(cDanmen, "小屋（内部）スパン_" + w, row.RoofInner, r.OldSpanOf("小屋スパン_" + w));
            r.Key(cDanmen, "床（胴差）スパン_" + w, row.FloorDosashi, -1.0);
            r.Key(cDanmen, "小屋（桁）スパン_" + w, row.RoofKeta, -1.0);
            r.Key(cDanmen, "小屋組スパン_" + w, row.Koyagumi, -1.0);
            r.Key(cDanmen, "ﾊﾞﾙｺﾆｰスパン_" + w, row.Balcony, -1.0);
        }
        MarginKeys(r, cDanmen, "たわみ_", f.Danmen.Deflection, {false, 10, 10, 10, 20});
        MarginKeys(r, cDanmen, "応力度_", f.Danmen.Stress, {false, 10, 10, 10, 20});
    });

#define NUPERAKU_DW_KEY(type, name, key, def) v.Key(cKouzou, key, f.Kouzou.name, def);
    NUPERAKU_DW_KOUZOU_A(NUPERAKU_DW_KEY)
    MarginKeys(v, cKouzou, "せん断_", f.Kouzou.Shear, {false, 15, 15, 20, 50});
    MarginKeys(v, cKouzou, "曲げ_", f.Kouzou.Bending, {false, 15, 15, 20, 50});
    MarginKeys(v, cKouzou, "たわみ_", f.Kouzou.Deflection, {false, 15, 15, 20, 50});
    NUPERAKU_DW_KOUZOU_B(NUPERAKU_DW_KEY)
#undef NUPERAKU_DW_KEY
}

}  // namespace

std::string TDataWorkFile::FileNameIn(std::string_view ProjectFolder) {
    return IncludeTrailingPathDelimiter(ProjectFolder) + "DataWork.ini";
}

namespace {

// What a save stores, every key of it.
void WrittenKeys(TMemIniFile& Written) {
    TDataWorkFile defaults;
    defaults.Read("");
    TDataWorkWriter writer(Written);
    DataWorkKeys(writer, defaults);
}

// What the reader takes from elsewhere when an older file lacks it: the
// creation date from BUILD.DAT, the plan scale from the older 縮尺, the
// panel layout from the method's name.
bool OlderFileMayLack(const TMemIniFile& File, std::string_view Section, std::string_view Key) {
    if (SameText(Section, cDate)) return true;
    if (SameText(Section, cHyouji) && SameText(Key, "縮尺サイズ")) return File.ValueExists(cHyouji, "縮尺");
    return SameText(Section, cPanelWall) && SameText(Key, "割付");
}

// The reader over a file, for the values it cannot hold.
void ReadEveryKey(const TMemIniFile& File) {
    TDataWorkFile scratch;
    TDataWorkReader reader(File, -1);
    DataWorkKeys(reader, scratch);
}

}  // namespace

std::string TDataWorkFile::DamageIn(std::string_view ProjectFolder) {
    if (ProjectFolder.empty()) return "";
    TMemIniFile written("");
    WrittenKeys(written);
    return IniSettingsDamage(FileNameIn(ProjectFolder), written, true, OlderFileMayLack, ReadEveryKey);
}

std::vector<std::string> TDataWorkFile::LostIn(std::string_view ProjectFolder) {
    if (ProjectFolder.empty()) return {};
    TMemIniFile written("");
    WrittenKeys(written);
    return IniSettingsLost(FileNameIn(ProjectFolder), written, OlderFileMayLack, ReadEveryKey);
}

std::string TDataWorkFile::UnfitRefusalIn(std::string_view ProjectFolder, const std::string& Caption,
                                          const std::vector<std::string>& Keys) {
    if (ProjectFolder.empty() || Keys.empty()) return "";
    const std::string path = FileNameIn(ProjectFolder);
    if (!FileExists(path)) return "";
    // Read afresh, not through the cache the open filled.
    const TMemIniFile file(path);
    ReadEveryKey(file);
    std::vector<std::string> unfit;
    for (const std::string& l : file.UnfitValues())
        for (const std::string& k : Keys)
            if (l.starts_with(k) && std::find(unfit.begin(), unfit.end(), l) == unfit.end()) {
                unfit.push_back(l);
                break;
            }
    if (unfit.empty()) return "";
    std::string lines;
    for (const std::string& l : unfit) lines += "\n  " + l;
    return Caption + "は、物件の設定（" + path +
           "）に扱える範囲を超えた値があるため、実行できません。\n"
           "読み込めなかった値の代わりの既定値から作ると、正しくない結果になります。\n" +
           lines + "\n\nファイルの値を直してから、もう一度実行してください。";
}

std::string TDataWorkFile::WriteRefusalIn(std::string_view ProjectFolder) {
    return ProjectFolder.empty() ? std::string() : WriteRefusalOf(FileNameIn(ProjectFolder));
}

namespace {

bool IsSectionHeader(const std::string& Line) {
    const std::string t = Trim(Line);
    return t.size() >= 2 && t.front() == '[' && t.back() == ']';
}

bool IsHeaderOf(const std::string& Line, const std::string& Section) {
    return IsSectionHeader(Line) && SameText(Trim(Line).substr(1, Trim(Line).size() - 2), Section);
}

// The header line and body of a section: [First, Last) in Lines, or
// First == npos when the file lacks it.
std::pair<size_t, size_t> SectionRange(const std::vector<std::string>& Lines, const std::string& Section) {
    for (size_t i = 0; i < Lines.size(); ++i) {
        if (!IsHeaderOf(Lines[i], Section)) continue;
        size_t end = i + 1;
        while (end < Lines.size() && !IsSectionHeader(Lines[end])) ++end;
        return {i, end};
    }
    return {std::string::npos, std::string::npos};
}

std::vector<std::string> LinesOf(const TMemIniFile& Ini) {
    TStringList l;
    Ini.GetStrings(l);
    std::vector<std::string> lines;
    for (int i = 0; i < l.Count(); ++i) lines.push_back(l[i]);
    return lines;
}

// Image: per section "1" and its line count and lines, or "0" when absent.
void PutLine(std::string& Out, const std::string& Line) { Out += std::to_string(Line.size()) + ":" + Line; }

std::string TakeLine(const std::string& In, size_t& At) {
    const size_t colon = In.find(':', At);
    if (colon == std::string::npos) throw EReadError("設定の控えが壊れています。");
    const size_t n = static_cast<size_t>(StrToIntDef(In.substr(At, colon - At), -1));
    if (n > In.size() - colon - 1) throw EReadError("設定の控えが壊れています。");
    At = colon + 1 + n;
    return In.substr(colon + 1, n);
}

}  // namespace

namespace {
void WrittenKeys(TMemIniFile& Written);
}

std::string TDataWorkFile::SectionsImage(std::string_view ProjectFolder, const std::vector<std::string>& Sections) {
    const std::string path = FileNameIn(ProjectFolder);
    std::vector<std::string> lines;
    if (FileExists(path)) lines = LinesOf(TMemIniFile(path));
    std::string image;
    for (const std::string& name : Sections) {
        const auto [first, last] = SectionRange(lines, name);
        if (first == std::string::npos) {
            PutLine(image, "0");
            continue;
        }
        PutLine(image, std::to_string(last - first));
        for (size_t i = first; i < last; ++i) PutLine(image, lines[i]);
    }
    return image;
}

void TDataWorkFile::RestoreSections(std::string_view ProjectFolder, const std::vector<std::string>& Sections,
                                    const std::string& Image) {
    const std::string why = WriteRefusalIn(ProjectFolder);
    if (!why.empty()) throw EWriteRefused(why);
    const std::string path = FileNameIn(ProjectFolder);
    // The image is read whole before the file changes.
    std::vector<std::vector<std::string>> wanted;
    size_t at = 0;
    for (size_t k = 0; k < Sections.size(); ++k) {
        const int n = StrToIntDef(TakeLine(Image, at), -1);
        if (n < 0) throw EReadError("設定の控えが壊れています。");
        std::vector<std::string> section;
        for (int i = 0; i < n; ++i) section.push_back(TakeLine(Image, at));
        wanted.push_back(std::move(section));
    }
    TMemIniFile ini(path);
    std::vector<std::string> lines = LinesOf(ini);
    // A section every save stores is never taken away: a file without it
    // reads as cut.
    TMemIniFile written("");
    WrittenKeys(written);
    for (size_t k = 0; k < Sections.size(); ++k) {
        const auto [first, last] = SectionRange(lines, Sections[k]);
        if (first == std::string::npos) {
            lines.insert(lines.end(), wanted[k].begin(), wanted[k].end());
            continue;
        }
        if (wanted[k].empty() && written.SectionExists(Sections[k])) continue;
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(first), lines.begin() + static_cast<std::ptrdiff_t>(last));
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(first), wanted[k].begin(), wanted[k].end());
    }
    TStringList out;
    for (const std::string& l : lines) out.Add(l);
    ini.SetStrings(out);
    ini.UpdateFile();
}

bool TDataWorkFile::MayWriteIn(std::string_view ProjectFolder) {
    const std::string why = WriteRefusalIn(ProjectFolder);
    if (why.empty()) return true;
    MessageDlg(why, mtError, {mbOK});
    return false;
}

void TDataWorkFile::Read(std::string_view ProjectFolder) {
    // With no project there is no file to read; every key takes its default.
    const std::string path = ProjectFolder.empty() ? std::string() : FileNameIn(ProjectFolder);
    // Whole-house work reads the settings at every member: the file as last
    // parsed, read once inside a settings hold.
    const std::shared_ptr<const TMemIniFile> held =
        path.empty() ? std::make_shared<const TMemIniFile>(std::string()) : CachedIniFile(path);

    const std::string build = ProjectFolder.empty() ? std::string() : IncludeTrailingPathDelimiter(ProjectFolder) + "BUILD.DAT";
    TDataWorkReader reader(*held, build.empty() ? -1 : FileAge(build));
    DataWorkKeys(reader, *this);
}

std::string TDataWorkFile::CalcSettingsText() const {
    // The route is told apart by the results themselves.
    TDataWorkFile file = *this;
    file.Kouzou.KeisanRoute = 0;
    TMemIniFile ini("");
    TDataWorkWriter writer(ini);
    DataWorkKeys(writer, file);
    TStringList lines;
    ini.ReadSectionValues(cKouzou, lines);
    return lines.Text();
}

void TDataWorkFile::Write(std::string_view ProjectFolder) const {
    if (ProjectFolder.empty()) throw EInOutError("物件フォルダが決まっていないため DataWork.ini を保存できません。");
    TMemIniFile ini(FileNameIn(ProjectFolder));
    TDataWorkWriter writer(ini);
    DataWorkKeys(writer, *this);
    ini.UpdateFile();
}
