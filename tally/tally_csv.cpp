#include "tally/tally_csv.h"

#include "core/paths/program_paths.h"
#include "core/settings/feature_switches.h"
#include "platform/cp932.h"
#include "platform/dialogs.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/ini_counts.h"
#include "platform/ini_file.h"
#include "platform/mbcs.h"
#include "platform/streams.h"
#include "platform/sysutils.h"
#include "tally/tally_item_texts.h"
#include "tally/tally_layout.h"

namespace {

constexpr const char* cCsvIni = "SYUKEI_CSV.ini";

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {  // '"' is never a trail byte of CP932
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// A text that would break its field gets CSV quoting; plain texts stay as
// they are.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    return Quoted(text);
}

std::string RemoveCommas(std::string s) {
    std::erase(s, ',');
    return s;
}

// The text without lead bytes that lack their trail byte: in a file name
// such a byte would take the "." of ".csv" with it into one character.
std::string WholeCharacters(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (!IsCp932LeadByte(c)) {
            out += s[i];
        } else if (i + 1 < s.size() && IsCp932TrailByte(static_cast<unsigned char>(s[i + 1]))) {
            out.append(s.substr(i, 2));
            ++i;
        }
    }
    return out;
}

// The CSV's file name, or "" when the title cannot be part of one. The
// name is checked as it will be written, after the lone lead bytes are
// gone, so none of them can hide a separator or ".." behind it.
std::string CsvFileName(std::string_view Title) {
    const std::string title = WholeCharacters(Title);
    if (title.find("..") != std::string::npos) return {};
    const std::string name = WholeCharacters(GetProjectName()) + "_" + title + ".csv";
    return IsPlainFileName(name, ":") ? name : std::string();
}

int ItemOfToken(std::string_view token) {
    for (int i = 0; i < cTallyItemKinds; ++i)
        if (TallyItemName(i) == token) return i;
    return -1;
}

}  // namespace

std::string ExpandTallyCsvLine(std::string_view Line, std::string_view Title, int SubRow, const TPreData& Rec) {
    // One pass over the line, so a text that itself holds "$name$" is
    // never taken for a token. '$' is never a trail byte of CP932.
    std::string out;
    size_t i = 0;
    while (i < Line.size()) {
        size_t open = Line.find('$', i);
        if (open == std::string_view::npos) break;
        size_t close = Line.find('$', open + 1);
        if (close == std::string_view::npos) break;
        int kind = ItemOfToken(Line.substr(open + 1, close - open - 1));
        out.append(Line.substr(i, open - i));
        if (kind < 0) {
            out += '$';
            i = open + 1;
            continue;
        }
        std::string text = GetItemText(kind, "", SubRow, -1, Title, Rec);
        if (kind == kTallyUnitPrice || kind == kTallyAmount)
            out += RemoveCommas(text);
        else if (kind == kTallyGridAxis)
            out += Quoted(text);
        else
            out += CsvField(text);
        i = close + 1;
    }
    out.append(Line.substr(i));
    return out;
}

bool BuildTallyCsvLines(std::string_view Title, const TList_PreData& Records, TStringList& Out,
                        TProgressWindow* Progress) {
    Out.Clear();
    TMemIniFile ini(gMastDir.empty() ? std::string() : IncludeTrailingPathDelimiter(gMastDir) + cCsvIni);
    std::string section = gTallyReportKind >= 0 && gTallyReportKind < cTallyReportKinds
                              ? TallyReportKindName(gTallyReportKind)
                              : std::string();
    const int count =
        section.empty() ? 0 : HeldRowCount(NumberedKeys(ini, section), ini.ReadInteger(section, "count", 0));
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back(ini.ReadString(section, IntToStr(i), ""));
    if (lines.empty()) return false;
    const bool pieces = gTallyReportKind == kTallyCuttingList || gTallyReportKind == kTallyShortCuttingList;
    TPreData empty;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string t = Trim(lines[i]);
        if (t == "$END$") continue;
        if (t != "$BEGIN$") {
            Out.Add(ExpandTallyCsvLine(lines[i], Title, 1, empty));
            continue;
        }
        // A template that ends at "$BEGIN$" has no record line: nothing.
        if (i + 1 >= lines.size()) break;
        const std::string& recordLine = lines[++i];
        for (int r = 0; r < Records.Count(); ++r) {
            const TPreData& rec = *Records.GetItem(r);
            Out.Add(ExpandTallyCsvLine(recordLine, Title, 1, rec));
            if (pieces)
                for (int k = 2; k <= rec.PieceCount && k <= cTallyPieces; ++k)
                    Out.Add(ExpandTallyCsvLine(recordLine, Title, k, rec));
            if (Progress) Progress->SetPosition(r + 1);
        }
    }
    return true;
}

std::string TallyCsvCountRefusal() {
    if (gMastDir.empty() || gTallyReportKind < 0 || gTallyReportKind >= cTallyReportKinds) return "";
    const std::string path = IncludeTrailingPathDelimiter(gMastDir) + cCsvIni;
    const TMemIniFile ini(path);
    const std::string section = TallyReportKindName(gTallyReportKind);
    if (!ini.ValueExists(section, "count")) return "";
    if (ini.ReadInteger(section, "count", 0) < 0) ini.NoteUnfit(section, "count");
    if (ini.UnfitValues().empty()) return "";
    return "CSV出力は、CSV設定のファイルの行数が0以上の整数ではないため、実行できません。\n"
           "読み込めなかった値の代わりに0行として出力すると、帳票の行がないCSVになります。\n\n  " +
           path + "\n  " + ini.UnfitValues().front() + "\n\nファイルの値を直してから、もう一度実行してください。";
}

int ExportTallyCsv(std::string_view Title, const TList_PreData& Records, TProgressWindow& Progress) {
    if (gMastDir.empty() || !FileExists(IncludeTrailingPathDelimiter(gMastDir) + cCsvIni)) {
        MessageDlg("CSV設定ファイルが見つかりません", mtError, {mbOK});
        return -1;
    }
    // A count that is no whole number reads as no line: nothing would be
    // written, and the user not told which value to put right.
    if (const std::string why = TallyCsvCountRefusal(); !why.empty()) {
        MessageDlg(why, mtError, {mbOK});
        return -4;
    }
    const std::string fileName = CsvFileName(Title);
    if (fileName.empty()) {
        // A lone lead byte would take the closing bracket into one character.
        MessageDlg(Format("帳票タイトル「%s」はファイル名に使えない文字を含むため、CSV出力できません。",
                          WholeCharacters(Title)),
                   mtError, {mbOK});
        return -3;
    }
    if (gDataDir.empty()) {
        MessageDlg("物件が開かれていないため、CSV出力できません。", mtError, {mbOK});
        return -3;
    }
    TMemIniFile env(gIniFile);
    std::string folder = gDataDir;
    if (env.ReadInteger("集計", "CSV出力先", 0) != 0) {
        std::string set = Trim(env.ReadString("集計", "CSV出力先パス", gAppPath));
        // An empty setting means the project folder, never the root.
        if (!set.empty()) folder = set;
    }
    folder = IncludeTrailingPathDelimiter(folder);

    Progress.BeginPhase("ＣＳＶ出力中", Records.Count() + 1);
    TStringList lines;
    if (!BuildTallyCsvLines(Title, Records, lines, &Progress)) {
        Progress.Finish();
        return -2;
    }
    std::string text;
    for (int i = 0; i < lines.Count(); ++i) text += lines[i] + "\r\n";
    std::string path = folder + fileName;
    try {
        SaveFileBytes(path, text);
    } catch (...) {
        Progress.Finish();
        throw;
    }
    Progress.SetPosition(Records.Count() + 1);
    Progress.Finish();
    MessageDlg(path + "出力", mtInformation, {mbOK});
    return 0;
}
