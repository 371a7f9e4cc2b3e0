/*
 * Models behind two small master dialogs, kept free of widgets. The size model turns the shared
 * masters into combo states, then turns the chosen combos back into codes and adds a row to the
 * shared member list. Prepare has to run before Register, because Register refuses a negative
 * MemberType. The text model reads its classes once, in its constructor, and afterwards answers
 * from memory. InsertOverSelection is a pure function that places a chosen line into an edit's
 * text.
 */
#include "dialogs/side_master_models.h"

#include <algorithm>

#include "core/masters/master_catalogue.h"
#include "core/paths/program_paths.h"
#include "platform/files.h"
#include "platform/sysutils.h"

bool gStandardSizeAddOpen = false;
bool gTextMasterOpen = false;

void TStandardSizeModel::Prepare(Integer Type, const TStandardSizePreset& Preset) {
    MemberType = Type;
    Use.Clear();
    Use.Items.Add("－");
    Use.Items.Add("○");
    // A Standard other than 0 or 1 falls back to the first item, "－".
    Use.Select(Preset.Standard == 0 || Preset.Standard == 1 ? Preset.Standard : 0);
    Species.Clear();
    Grade.Clear();
    Width.Clear();
    Height.Clear();
    Length.Clear();
    Color.Clear();
    if (gMastSet) {
        const TMastSet& set = *gMastSet;
        FillMaterialCombos(set, Type, &Species, &Width, &Height, &Length, &Grade, 1);
        // The preset's species, or none.
        Species.Select(-1);
        Species.Text.clear();
        if (Preset.Material >= 0) {
            const std::string name = set.GetSheet(0).GetNameOfCode(Preset.Material);
            // The name is cut at the first '?' to get the species: "A?B" gives "A". Without a '?',
            // find returns npos and the whole name is taken.
            const std::string species = name.substr(0, name.find('?'));
            for (int i = 0; i < Species.Items.Count(); ++i)
                if (Species.Items[i] == species) Species.Select(i);
        }
        // Runs after the species was selected above, because the grades are filled from the
        // Species state passed in.
        FillMaterialCombo(set.GetSheet(0), Type, Preset.Material, &Species, &Grade);
        if (Species.ItemIndex < 0) Grade.Select(-1);
        ComboBox_SelectCode(Width, true, Preset.Width);
        ComboBox_SelectCode(Height, true, Preset.Height);
        ComboBox_SelectCode(Length, true, Preset.Length);
    }
    if (gMastColor)
        for (int i = 0; i < gMastColor->Count(); ++i) Color.Items.AddObject(gMastColor->Get(i)->Name, gMastColor->Get(i)->Code);
    ComboBox_SelectCode(Color, true, Preset.Color);
}

void TStandardSizeModel::SpeciesChosen(int Index) {
    Species.Select(Index);
    if (gMastSet) FillMaterialCombo(gMastSet->GetSheet(0), MemberType, -1, &Species, &Grade);
    // Clears whatever selection the refill left, so Register reports a missing input until a grade
    // is picked.
    Grade.Select(-1);
}

bool TStandardSizeModel::Register(std::string& Message, TMsgDlgType& Type) {
    Message.clear();
    if (MemberType < 0 || !gMastSet || !gMastData) return false;
    // Gives the code stored with the selected item. No selection, or an index past the items,
    // gives -1, which the check below treats as not entered.
    auto code = [](const TComboState& c) -> Integer {
        return c.ItemIndex >= 0 && c.ItemIndex < c.Items.Count() ? static_cast<Integer>(c.Items.Objects(c.ItemIndex)) : -1;
    };
    const Integer standard = std::max(0, Use.ItemIndex);
    const Integer material = FindMaterialIndex(*gMastSet, Species, Grade);
    const Integer w = code(Width), h = code(Height), l = code(Length), colour = code(Color);
    // Set ahead of the checks so that the failure returns below carry the error type. The early
    // return above leaves Type untouched and Message empty.
    Type = mtError;
    if (material < 0 || w < 0 || h < 0 || l < 0 || colour < 0) {
        Message = "未入力項目があります。";
        return false;
    }
    // Standard and colour are not part of the key, so a row that differs from an existing one only
    // in those two is refused as a duplicate.
    if (gMastData->IndexOfKey(MemberType, material, w, h, l) >= 0) {
        Message = "同じマスターが登録されています。";
        return false;
    }
    // The row goes into a copy, so a failed save leaves gMastData as it was and the dialog can try
    // again.
    TList_MastData changed;
    changed.Assign(*gMastData);
    changed.Append(TMastData(MemberType, standard, material, w, h, l, colour));
    // The shared list changes only once its file was written.
    try {
        changed.SaveToFolder(gMastZaiDir, TList_MastData::cVersion);
    } catch (const std::exception& e) {
        Message = std::string("MastData.CSV を保存できません。\n") + e.what();
        return false;
    }
    gMastData->Assign(changed);
    Message = "マスター追加しました。";
    Type = mtInformation;
    return true;
}

TTextMasterModel::TTextMasterModel() {
    if (gMastDir.empty()) return;
    const std::string folder = gMastDir + "/Moji";
    if (!DirectoryExists(folder)) return;
    for (const TSearchRec& f : ListFolder(folder, "*", 0)) {
        if ((f.Attr & faDirectory) || f.Name.empty() || f.Name[0] == '.') continue;
        const std::string stem = ChangeFileExt(f.Name, "");
        // The class is named by the stem alone: a file "A.txt" gives class "A", whose lines come
        // from "A.CSV". If that file does not exist, the class stays in the list with no lines.
        auto list = std::make_unique<TList_MastGeneral>("\\" + stem + ".CSV");
        try {
            if (FileExists(folder + "/" + stem + ".CSV")) list->LoadFromFolder(folder);
        } catch (const std::exception&) {
            // A damaged class offers the lines read before the bad row.
        }
        // Both vectors grow together, so one index serves Classes and Lines.
        fNames.push_back(stem);
        fLists.push_back(std::move(list));
    }
}

std::vector<std::string> TTextMasterModel::Lines(int Index) const {
    std::vector<std::string> lines;
    if (Index < 0 || Index >= static_cast<int>(fLists.size())) return lines;
    const TList_MastGeneral& list = *fLists[static_cast<size_t>(Index)];
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Get(i)->Name);
    return lines;
}

std::u16string InsertOverSelection(const std::u16string& Text, int Start, int Length, const std::u16string& Line,
                                   int& Caret) {
    const int size = static_cast<int>(Text.size());
    // Start and length are clamped to the text. With 5 characters, start 3 and length 10, s is 3
    // and n is 2, so the tail is replaced; a line of 4 characters then puts Caret at 7.
    const int s = std::clamp(Start, 0, size);
    const int n = std::clamp(Length, 0, size - s);
    Caret = s + static_cast<int>(Line.size());
    return Text.substr(0, static_cast<size_t>(s)) + Line + Text.substr(static_cast<size_t>(s + n));
}
