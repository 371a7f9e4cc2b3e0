#include "dialogs/drawing_types_model.h"

#include "core/masters/master_base.h"
#include "drawing/texts/member_texts.h"
#include "platform/exceptions.h"
#include "platform/ini_counts.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

const char* const cDrawTypeSection = "ﾊﾟﾀｰﾝﾘｽﾄ";
const char* const cDrawTypeFile = "作図環境.ini";

const std::array<uint8_t, 33> cMacroPaletteCodes = {0,  1,  2,  3,  8,  4,  5,  6,  7,  10, 11,
                                                    13, 14, 15, 16, 17, 18, 22, 23, 24, 25, 26,
                                                    27, 28, 29, 30, 31, 32, 33, 34, 35, 255, 255};

namespace {

const char* const cCaptions[36] = {
    "Ｗ",         "Ｈ",         "長さ",        "割付名称",     "面積",     "分子",       "分母",
    "下がり量",   "壁倍率",     "化粧",        "軒先",         "加工材番", "加工材番３", "層",
    "呼称",       "高さ",       "まぐさクリア", "窓台クリア",  "方立クリア", "掃き出し", "屋根上面厚",
    "屋根下面厚", "符号",       "材種等級",    "ピッチ",       "記号",     "インデックス", "壁倍率46条",
    "壁倍率Ｎ値", "壁倍率品確", "倍率",        "壁倍率(＋－)", "鉛直荷重Ｗ", "許容せん断耐力ΔQa", "ＦＬ",
    "Ｔ",
};

std::string Field(const TStringList& F, int I) { return I < F.Count() ? F[I] : std::string(); }

std::string Shown(std::string_view Text) { return StringReplace(Text, "%CM%", ",", rfReplaceAll); }

// The button index of a stored code: 1 and 2 themselves, anything else 0.
int ButtonOf(const std::string& Code) {
    const int v = StrToIntDef(Trim(Code), 0);
    return v == 1 || v == 2 ? v : 0;
}

}  // namespace

std::vector<TDrawTypeText> ReadDrawTypeTexts(const TMemIniFile& Ini, std::string_view Default) {
    std::vector<TDrawTypeText> out;
    // The entries the section holds, a missing one reading as the defaults.
    const int32_t count = HeldEntryCount(Ini, cDrawTypeSection, {"ID", "Val"},
                                         Ini.ReadInteger(cDrawTypeSection, "Count", 0), 0, cDefaultedEntries);
    for (int32_t n = 0; n < count; ++n) {
        const std::string key = std::to_string(n);
        TDrawTypeText t;
        t.ID = Ini.ReadInteger(cDrawTypeSection, "ID" + key, n);
        t.Text = StringReplace(Ini.ReadString(cDrawTypeSection, "Val" + key, Default), "%CR%", "\r\n", rfReplaceAll);
        out.push_back(std::move(t));
    }
    return out;
}

std::vector<TDrawTypeName> ReadDrawTypeNames(const TMemIniFile& Ini) {
    std::vector<TDrawTypeName> out;
    for (const TDrawTypeText& t : ReadDrawTypeTexts(Ini, ",")) {
        TStringList f;
        SplitCommaText(t.Text, f, true);
        out.push_back({Shown(Field(f, 1)), t.ID});
    }
    if (out.empty()) out.push_back({"なし", 0});
    return out;
}

std::string MacroCaption(int Code) { return Code >= 0 && Code < 36 ? cCaptions[Code] : ""; }

std::string MacroText(int Code) { return Code >= 0 && Code < 36 ? cDrawSizePlaceholders[Code] : ""; }

void TDrawTypesModel::Load(const TMemIniFile& Ini) {
    fSelected = -1;
    fNextID = Ini.ReadInteger(cDrawTypeSection, "LastID", 0);
    fTypes = ReadDrawTypeTexts(Ini, "0,,");
    if (fTypes.empty()) {
        fTypes.push_back({0, "0,なし,"});
        ++fNextID;
    }
}

void TDrawTypesModel::Save(TMemIniFile& Ini) const {
    Ini.EraseSection(cDrawTypeSection);
    Ini.WriteInteger(cDrawTypeSection, "LastID", fNextID);
    Ini.WriteInteger(cDrawTypeSection, "Count", Count());
    for (int n = 0; n < Count(); ++n) {
        const TDrawTypeText& t = fTypes[static_cast<size_t>(n)];
        // A memo line break may come as LF alone; both are stored as one %CR%.
        std::string text = StringReplace(t.Text, "\r\n", "\n", rfReplaceAll);
        text = StringReplace(text, "\r", "\n", rfReplaceAll);
        Ini.WriteInteger(cDrawTypeSection, "ID" + std::to_string(n), t.ID);
        Ini.WriteString(cDrawTypeSection, "Val" + std::to_string(n), StringReplace(text, "\n", "%CR%", rfReplaceAll));
    }
}

bool TDrawTypesModel::SaveToFile(const std::string& Path, std::string& Error) const {
    try {
        TMemIniFile ini(Path);
        Save(ini);
        ini.UpdateFile();
        return true;
    } catch (const Exception& E) {
        Error = "「" + ExtractFileName(Path) + "」を保存できませんでした。\n" + E.Message();
        return false;
    }
}

std::array<std::string, 5> TDrawTypesModel::Row(int Index) const {
    const TDrawTypeText& t = Type(Index);
    TStringList f;
    SplitCommaText(t.Text, f, true);
    return {std::to_string(t.ID), Field(f, 0), Shown(Field(f, 1)), Shown(Field(f, 2)),
            f.Count() == 3 ? std::string("0") : Field(f, 3)};
}

bool TDrawTypesModel::Select(int Index, TEdits& Edits) {
    if (Index < 0 || Index >= Count()) {
        fSelected = -1;
        return false;
    }
    fSelected = Index;
    TStringList f;
    SplitCommaText(fTypes[static_cast<size_t>(Index)].Text, f, true);
    Edits.Align = ButtonOf(Field(f, 0));
    Edits.Name = Field(f, 1);
    Edits.Value = Field(f, 2);
    Edits.Frame = ButtonOf(Field(f, 3));
    return true;
}

std::string TDrawTypesModel::BuildText(int Align, std::string& Name, std::string& Value, int Frame) const {
    Name = StringReplace(Name, ",", "%CM%", rfReplaceAll);
    Value = StringReplace(Value, ",", "%CM%", rfReplaceAll);
    return std::to_string(Align < 0 ? 0 : Align) + "," + Name + "," + Value + "," + std::to_string(Frame < 0 ? 0 : Frame);
}

void TDrawTypesModel::Add(int Align, std::string& Name, std::string& Value, int Frame) {
    fTypes.push_back({fNextID, BuildText(Align, Name, Value, Frame)});
    ++fNextID;
}

bool TDrawTypesModel::Change(int Align, std::string& Name, std::string& Value, int Frame) {
    if (fSelected < 0 || fSelected >= Count()) return false;
    fTypes[static_cast<size_t>(fSelected)].Text = BuildText(Align, Name, Value, Frame);
    return true;
}
