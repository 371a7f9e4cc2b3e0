/*
 * Holds working copies of the fitting master and the set masters that refer to it, and turns them
 * into grid rows, panel fields and edits. Page 0 is the fitting list; the other pages store
 * fitting codes, so their names and combo lines are looked up in page 0 as it currently stands. A
 * panel edit runs from PanelFields through ShowRecord to the window, back through ReadRecord, and
 * into a list by RunAction. Edits stay in these copies until Save writes the files and refreshes
 * the shared fitting master. The beam and column hardware lists are only read here.
 */
#include "dialogs/set_masters_model.h"

#include <algorithm>
#include <filesystem>

#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/paths/program_paths.h"
#include "dialogs/metal_strength_pages.h"
#include "platform/files.h"
#include "platform/sysutils.h"

namespace {

// Indexed by page. Save adds 1 to the pointer to skip the leading backslash and get the bare file
// name, so each entry must keep it.
const char* const kFiles[cSetMasterPages] = {"\\MastMetal.CSV",      "\\MastPinSet.CSV",     "\\MastBoltSet.CSV",
                                             "\\MastRagscrewSet.CSV", "\\MastJSPinSet.CSV", "\\MastJSPinSelfSet.CSV"};

bool HasKind(const TList_MastGeneral& Fittings, Integer Kind) {
    for (int i = 0; i < Fittings.Count(); ++i)
        if (Fittings.Get(i)->Ints[TFittingColumns::Kind] == Kind) return true;
    return false;
}

std::string KindName(Integer Kind) {
    switch (Kind) {
        case kFittingBeamHanger:
            return "梁受金物";
        case kFittingColumn:
            return "柱金物";
        case kFittingBeamAndColumn:
            return "梁受＋柱金物";
        case kFittingBolt:
            return "ボルト";
        case kFittingPin:
            return "ピン";
        case kFittingLagScrew:
            return "ﾗｸﾞｽｸﾘｭｰ";
        case kFittingHokyoColumnBolt:
            return "補強柱ボルト";
        default: return "その他";
    }
}

}  // namespace

// Page 0 is copied from the shared master in memory, while the other pages are loaded from the
// maker's folder. Without a shared master or a folder path, the lists concerned are left as
// constructed.
TSetMastersModel::TSetMastersModel() {
    fLists[0] = std::make_unique<TList_MastGeneral>(kFiles[0]);
    if (gMastMetal) fLists[0]->Assign(*gMastMetal);
    // Set again after Assign so that the list is sure to carry the name under which Save expects
    // to find its file in the stage folder.
    fLists[0]->FileName = kFiles[0];
    for (int p = 1; p < cSetMasterPages; ++p) {
        fLists[static_cast<size_t>(p)] = std::make_unique<TList_MastGeneral>(kFiles[p]);
        if (!gMetalPath.empty()) fLists[static_cast<size_t>(p)]->LoadFromFolder(gMetalPath);
    }
    if (gMastBeamMetal) fBeam.Assign(*gMastBeamMetal);
    if (gMastColmMetal) fColumn.Assign(*gMastColmMetal);
    fPlacement = GetMetalMakerPlacement();
}

// An out-of-range page is clamped rather than refused: -1 gives the fitting list and a page past
// the end gives the last one.
TList_MastGeneral& TSetMastersModel::List(int Page) {
    return *fLists[static_cast<size_t>(std::clamp(Page, 0, cSetMasterPages - 1))];
}

// Which set pages can be opened follows from the fittings present and from the placement read at
// construction. The two JSPin entries need a pin fitting and placement 7, and normally take the
// place of the Pin entry.
TSetMasterMenu TSetMastersModel::Menu() const {
    TSetMasterMenu m;
    const TList_MastGeneral& fittings = *fLists[0];
    m.Bolt = HasKind(fittings, kFittingBolt);
    m.Rag = HasKind(fittings, kFittingLagScrew);
    m.JSPin = m.JSPinSelf = HasKind(fittings, kFittingPin) && fPlacement == 7;
    m.Pin = !m.JSPin;
    if (fPlacement == 7)
        for (int i = 0; i < fColumn.Count(); ++i) {
            // Column hardware of these kinds brings the Pin entry back beside the JSPin ones. With
            // placement 7, a pin fitting and one column record of kind 31, Pin is first false and
            // then set here with its own caption; one match is enough.
            const Integer v = fColumn.Get(i)->GetKind(TColumnHardwareColumns::Kind);
            if (v == 30 || v == 31 || v == 50) {
                m.Pin = true;
                m.PinCaption = "ピン設定(HDP)";
                break;
            }
        }
    return m;
}

const char* TSetMastersModel::PageCaption(int Page) {
    static const char* const captions[cSetMasterPages] = {"金具",          "ピン設定",         "ボルト設定",
                                                          "ﾗｸﾞｽｸﾘｭｰ設定", "ピン設定(相手側)", "ピン設定(自材側)"};
    return captions[std::clamp(Page, 0, cSetMasterPages - 1)];
}

std::vector<std::string> TSetMastersModel::Columns(int Page) {
    switch (Page) {
        case 0: return {"名称", "単位", "単価", "種類"};
        case 1: return {"最小値", "最大値", "種類", "ピン名称", "部位"};
        case 2: return {"最小値", "最大値", "金物", "座彫", "ボルト名称", "その他", "その他"};
        case 3: return {"金物", "最小値", "最大値", "ﾗｸﾞｽｸﾘｭｰ１", "本数１", "ﾗｸﾞｽｸﾘｭｰ２", "本数２"};
        case 4:
        case 5: return {"金物種類", "金物名", "ピン１", "ピン２", "ピン３", "親材範囲"};
        default: return {};
    }
}

// The page 0 grid leaves out the record with code 0, so grid row 0 is list index 1. This holds
// only while that record is the first in the list and the only one with code 0. The other pages
// map one to one.
int TSetMastersModel::RowToIndex(int Page, int Row) const { return Page == 0 ? Row + 1 : Row; }

// Each row starts with the record's code for the hidden column, followed by one cell per heading
// in the order of Columns; a change to one needs the same change in the other. An unknown page
// gives no rows.
std::vector<std::vector<std::string>> TSetMastersModel::Rows(int Page) const {
    std::vector<std::vector<std::string>> rows;
    if (Page < 0 || Page >= cSetMasterPages) return rows;
    const TList_MastGeneral& list = *fLists[static_cast<size_t>(Page)];
    const TList_MastGeneral& fittings = *fLists[0];
    // Looks in the edited page 0 list, not the shared master, so a renamed fitting appears under
    // its new name on the other pages as soon as their rows are built again, even before Save.
    auto name = [&](Integer code) { return fittings.GetNameOfCode(code); };
    for (int i = 0; i < list.Count(); ++i) {
        const TMastGeneral& r = *list.Get(i);
        auto f = [&r](int n) { return r.Ints[static_cast<size_t>(n)]; };
        auto d = [&f](int n) { return IntToStr(f(n)); };
        std::vector<std::string> c{IntToStr(r.Code)};
        switch (Page) {
            case 0: {
                using F = TFittingColumns;
                // RowToIndex makes up for this skipped record by adding 1.
                if (r.Code == 0) continue;
                c.insert(c.end(), {r.Name, f(F::Unit) == 1 ? "本" : "個", IntToStr(r.Price), KindName(f(F::Kind))});
                break;
            }
            case 1: {
                using P = TPinSetColumns;
                const Integer finish = f(P::Finish), part = f(P::Part);
                c.insert(c.end(), {d(P::SizeFrom), d(P::SizeTo),
                                   finish == 1 ? "化粧" : finish == 2 ? "STOP" : finish == 3 ? "断熱" : "一般",
                                   name(f(P::Pin)), part == 1 ? "横架材側" : part == 2 ? "柱材側" : "共通"});
                break;
            }
            case 2: {
                using B = TBoltSetColumns;
                const Integer bore = f(B::Counterbore);
                c.insert(c.end(), {d(B::SizeFrom), d(B::SizeTo), f(B::BothSides) == 1 ? "両側" : "片側",
                                   bore == 1 ? "一般" : bore == 2 ? "断熱" : "なし", name(f(B::Bolt)),
                                   name(f(B::Other1)), name(f(B::Other2))});
                break;
            }
            case 3: {
                using L = TLagScrewSetColumns;
                c.insert(c.end(), {fColumn.GetNameOfCode(f(L::Hardware)), d(L::SizeFrom), d(L::SizeTo),
                                   name(f(L::Screw1)), d(L::Count1), name(f(L::Screw2)), d(L::Count2)});
                break;
            }
            default: {
                using J = TJointPinSetColumns;
                // The hardware code alone does not tell which list it belongs to; HardwareKind
                // does, with 1 for beam and anything else for column hardware.
                const bool beam = f(J::HardwareKind) == 1;
                const TList_MetalData& hardware = beam ? fBeam : fColumn;
                c.insert(c.end(), {beam ? "梁受金物" : "柱金物", hardware.GetNameOfCode(f(J::Hardware)),
                                   name(f(J::Pin1)) + " x " + d(J::Count1), name(f(J::Pin2)) + " x " + d(J::Count2),
                                   name(f(J::Pin3)) + " x " + d(J::Count3), d(J::SizeFrom) + "～" + d(J::SizeTo)});
            }
        }
        rows.push_back(std::move(c));
    }
    return rows;
}

// Runs one button action on a page's list. An unknown page or action, or a row that maps to no
// record, returns an untouched result. Changed reports that the list was altered; Refill is set
// where records were added or removed, but not for a change in place. A refused add or change
// returns a message and leaves the list alone.
TMasterActionResult TSetMastersModel::RunAction(int Page, int Action, int Row, const TMastGeneral* Panel) {
    TMasterActionResult r;
    if (Page < 0 || Page >= cSetMasterPages) return r;
    TList_MastGeneral& list = *fLists[static_cast<size_t>(Page)];
    int position = -3;
    // Only these actions work on an existing record; adding needs no selected row.
    if (Action == maShow || Action == maChange || Action == maDelete) {
        const int at = Row >= 0 ? RowToIndex(Page, Row) : -1;
        if (at < 0 || at >= list.Count()) return r;
        position = at;
    }
    if (Action == maShow) {
        r.Show = true;
        r.ShownGeneral = *list.Get(position);
        return r;
    }
    if (Action == maDelete) {
        list.Delete(position);
        r.Changed = r.Refill = true;
        return r;
    }
    if (Action != maAdd && Action != maChange) return r;
    // A null Panel means there is no complete input to store, for adding as well as changing.
    if (!Panel) {
        r.Message = "未入力項目があります。";
        r.MessageCaption = "確認";
        return r;
    }
    if (Action == maChange) {
        TMastGeneral stored = *Panel;
        // The stored code wins over the one in Panel, because other masters refer to a record by
        // its code and would lose it if a change renumbered it.
        stored.Code = list.Get(position)->Code;
        list.AssignItem(position, stored);
        r.Changed = true;
        return r;
    }
    // A duplicate needs all three: a same name, same integers and same texts,
    // which may be found in different records.
    bool sameName = false, sameInts = false, sameTexts = false;
    // Names and texts are compared without surrounding spaces, integers exactly. Code and Price
    // take no part, so an entry that differs from a stored one only in price counts as a
    // duplicate. Changing a record skips this check.
    for (int i = 0; i < list.Count(); ++i) {
        const TMastGeneral& e = *list.Get(i);
        sameName = sameName || Trim(e.Name) == Trim(Panel->Name);
        sameInts = sameInts || e.Ints == Panel->Ints;
        bool texts = true;
        for (int t = 0; t < TMastGeneral::cTexts; ++t)
            texts = texts && Trim(e.Texts[static_cast<size_t>(t)]) == Trim(Panel->Texts[static_cast<size_t>(t)]);
        sameTexts = sameTexts || texts;
    }
    if (sameName && sameInts && sameTexts) {
        r.Message = "同じマスターが登録されています。";
        r.MessageCaption = "重複確認";
        return r;
    }
    const int at = list.Append(*Panel);
    r.Changed = r.Refill = true;
    // The reverse of RowToIndex: a fitting appended at index 5 is selected as grid row 4.
    r.SelectRow = Page == 0 ? at - 1 : at;
    return r;
}

// Saves in two steps: all lists are first written to a stage folder, and only when each has
// succeeded are the files moved over the real ones. A failure while writing therefore leaves the
// masters on disk as they were. The stage lies inside the target folder so that the moves stay
// renames within one file system.
bool TSetMastersModel::Save(std::string& Error) {
    namespace fs = std::filesystem;
    Error.clear();
    if (gMetalPath.empty()) {
        Error = "金物メーカーのフォルダが決まっていません。";
        return false;
    }
    const std::string stage = gMetalPath + "/.nuperaku-save";
    auto clearStage = [&] {
        for (const auto& f : ListFolder(stage, "*.*", 0)) DeleteFile(stage + "/" + f.Name);
        RemoveDir(stage);
    };
    if (!ForceDirectories(stage)) {
        Error = "保存用の一時フォルダを作れません: " + stage;
        return false;
    }
    // Empties whatever an earlier save left in the stage folder.
    for (const auto& f : ListFolder(stage, "*.*", 0)) DeleteFile(stage + "/" + f.Name);
    // Declared outside the try block so that the handler can still name the page that failed.
    int p = 0;
    try {
        for (; p < cSetMasterPages; ++p) fLists[static_cast<size_t>(p)]->SaveToFolder(stage);
    } catch (const std::exception& e) {
        Error = std::string(kFiles[p] + 1) + " を保存できません。マスタは変更されていません。\n" + e.what();
        clearStage();
        return false;
    }
    std::error_code ec;
    for (p = 0; p < cSetMasterPages; ++p) {
        const std::string name = kFiles[p] + 1;
        // rename replaces a file that already has the target name, and with ec it reports an error
        // instead of throwing. On an error the loop stops: pages before p are already in place,
        // and the rest wait in the stage folder, which the next Save empties.
        fs::rename(fs::path(PathToUtf8(stage)) / PathToUtf8(name), fs::path(PathToUtf8(gMetalPath)) / PathToUtf8(name), ec);
        if (ec) {
            Error = name + " を保存できません。\n" + ec.message();
            return false;
        }
    }
    clearStage();
    // The shared master takes over page 0 only once all files are in place, so after a failed save
    // it still holds its former contents.
    if (gMastMetal) gMastMetal->Assign(*fLists[0]);
    return true;
}

namespace {

using TLines = std::vector<std::pair<Integer, std::string>>;

// Combo lines of one kind of fitting. WithFirst also admits the list's first record whatever its
// kind, and the single condition keeps it from appearing twice. With a first record of code 0, a
// bolt of code 1 and a pin of code 2, asking for pins gives 2 alone, or 0 and 2 with WithFirst.
TLines FittingLines(const TList_MastGeneral& Fittings, Integer Kind, bool WithFirst) {
    TLines lines;
    for (int i = 0; i < Fittings.Count(); ++i) {
        const TMastGeneral& f = *Fittings.Get(i);
        if ((WithFirst && i == 0) || f.Ints[TFittingColumns::Kind] == Kind) lines.emplace_back(f.Code, f.Name);
    }
    return lines;
}

TLines MetalLines(const TList_MetalData& List) {
    TLines lines;
    for (int i = 0; i < List.Count(); ++i) lines.emplace_back(List.Get(i)->Code, List.Get(i)->Name);
    return lines;
}

}  // namespace

// A kind other than kBeamHardware gives the column list.
std::vector<std::pair<Integer, std::string>> TSetMastersModel::HardwareLines(int Kind) const {
    return MetalLines(Kind == kBeamHardware ? fBeam : fColumn);
}

// Describes the inputs of a page's panel; ShowRecord and ReadRecord walk the same list, so its
// order is the order of their values. Slot is an index into Ints, or -1 for the name and -2 for
// the price. An Index combo stores the position of its line, a Code combo the number paired with
// it. The fields are built anew on each call, so combo lines follow the current lists.
std::vector<TSetField> TSetMastersModel::PanelFields(int Page) const {
    using F = TSetField;
    auto E = [](const char* control, const char* label, int slot, bool required = true) {
        return TSetField{control, label, F::Edit, slot, required, {}};
    };
    const TList_MastGeneral& fit = *fLists[0];
    switch (Page) {
        case 0: {
            using C = TFittingColumns;
            return {E("edtName", "名称", -1),
                    {"cmbTan", "単位", F::Index, C::Unit, true, {{0, "個"}, {1, "本"}}},
                    E("edtTanka", "単価", -2),
                    {"cmbSyurui", "種類", F::Code, C::Kind, true,
                     {{3, "ボルト"}, {4, "ピン"}, {5, "ﾗｸﾞｽｸﾘｭｰ"}, {6, "補強柱ボルト"}, {99, "その他"}}}};
        }
        case 1: {
            using C = TPinSetColumns;
            return {E("edtPin_Min", "最小値", C::SizeFrom),
                    E("edtPin_Max", "最大値", C::SizeTo),
                    {"cmbPin_Syu", "種類", F::Code, C::Finish, true, {{0, "一般"}, {1, "化粧"}}},
                    {"cmbPin_Pin", "ピン名称", F::Code, C::Pin, true, FittingLines(fit, kFittingPin, false)},
                    {"cmbPin_Bui", "部位", F::Code, C::Part, true, {{0, "共通"}, {1, "横架材側"}, {2, "柱材側"}}}};
        }
        case 2: {
            using C = TBoltSetColumns;
            return {E("edtBolt_Min", "最小値", C::SizeFrom),
                    E("edtBolt_Max", "最大値", C::SizeTo),
                    {"cmbBolt_Kflg", "金物", F::Index, C::BothSides, true, {{0, "片側"}, {1, "両側"}}},
                    {"cmbBolt_Zflg", "座彫", F::Code, C::Counterbore, true, {{0, "なし"}, {1, "一般"}}},
                    {"cmbBolt_Bolt", "ボルト名称", F::Code, C::Bolt, true, FittingLines(fit, kFittingBolt, false)},
                    {"cmbBolt_Etc1", "その他", F::Code, C::Other1, true, FittingLines(fit, kFittingOther, true)},
                    {"cmbBolt_Etc2", "その他", F::Code, C::Other2, true, FittingLines(fit, kFittingOther, true)}};
        }
        case 3: {
            using C = TLagScrewSetColumns;
            // Column lines must come before beam lines: ReadRecord tells the two apart by
            // comparing the position with the column count.
            TLines metal = MetalLines(fColumn);
            const TLines beam = MetalLines(fBeam);
            metal.insert(metal.end(), beam.begin(), beam.end());
            return {{"cmbRag_Metal", "金物", F::Code, C::Hardware, true, metal},
                    E("edtRag_Min", "最小値", C::SizeFrom),
                    E("edtRag_Max", "最大値", C::SizeTo),
                    {"cmbRag_Rag1", "ﾗｸﾞｽｸﾘｭｰ１", F::Code, C::Screw1, true, FittingLines(fit, kFittingLagScrew, false)},
                    E("edtRag_Cnt1", "本数１", C::Count1),
                    {"cmbRag_Rag2", "ﾗｸﾞｽｸﾘｭｰ２", F::Code, C::Screw2, true, FittingLines(fit, kFittingLagScrew, true)},
                    E("edtRag_Cnt2", "本数２", C::Count2)};
        }
        case 4:
        case 5: {
            using C = TJointPinSetColumns;
            // Pages 4 and 5 share slots, labels and lines, and differ only in their control names.
            const bool self = Page == 5;
            auto n = [self](const char* own, const char* other) { return self ? own : other; };
            return {{n("cmbJSPinSelf_Syu", "cmbJSPin_Syu"),
                     "金物種類",
                     F::Index,
                     C::HardwareKind,
                     false,
                     {{0, "柱金物"}, {1, "梁受金物"}}},
                    {n("cmbJSPinSelf_Nam", "cmbJSPin_Nam"), "金物名", F::Code, C::Hardware, false, MetalLines(fColumn)},
                    {n("cmbJSPinSelf_Pin1", "cmbJSPin_Pin1"), "ピン１", F::Code, C::Pin1, true,
                     FittingLines(fit, kFittingPin, false)},
                    E(n("edtJSPinSelf_Cnt1", "edtJSPin_Cnt1"), "本数１", C::Count1),
                    {n("cmbJSPinSelf_Pin2", "cmbJSPin_Pin2"), "ピン２", F::Code, C::Pin2, true,
                     FittingLines(fit, kFittingPin, true)},
                    E(n("edtJSPinSelf_Cnt2", "edtJSPin_Cnt2"), "本数２", C::Count2),
                    {n("cmbJSPinSelf_Pin3", "cmbJSPin_Pin3"), "ピン３", F::Code, C::Pin3, true,
                     FittingLines(fit, kFittingPin, true)},
                    E(n("edtJSPinSelf_Cnt3", "edtJSPin_Cnt3"), "本数３", C::Count3),
                    // An empty range edit is a conversion error, not a missing input.
                    E(n("edtJSPinSelf_Hmin", "edtJSPin_Hmin"), "親材範囲(から)", C::SizeFrom, false),
                    E(n("edtJSPinSelf_Hmax", "edtJSPin_Hmax"), "親材範囲(まで)", C::SizeTo, false)};
        }
        default: return {};
    }
}

std::vector<TFieldValue> TSetMastersModel::ShowRecord(int Page, const TMastGeneral& Rec) const {
    const auto fields = PanelFields(Page);
    std::vector<TFieldValue> values(fields.size());
    for (size_t k = 0; k < fields.size(); ++k) {
        const TSetField& f = fields[k];
        const Integer v = f.Slot == -2 ? Rec.Price : f.Slot >= 0 ? Rec.Ints[static_cast<size_t>(f.Slot)] : 0;
        if (f.Kind == TSetField::Edit) {
            values[k].Text = f.Slot == -1 ? Rec.Name : IntToStr(v);
            continue;
        }
        // A fitting of a kind the combo does not offer shows its kind name.
        values[k].Index = v;
        // For a Code field Index carries the code itself, not a line position. An Index field is
        // checked against its lines: a unit of 2 with two lines becomes -1, no selection.
        if (f.Kind == TSetField::Index) values[k].Index = v >= 0 && v < static_cast<Integer>(f.Lines.size()) ? v : -1;
        if (Page == 0 && f.Slot == TFittingColumns::Kind) values[k].Text = KindName(v);
    }
    return values;
}

// Reads the panel into a copy and hands it to Rec only at the end, so neither a false return nor a
// conversion error leaves Rec half filled. Values must come from the same page, one per field.
// Slots without a field keep what Rec had.
bool TSetMastersModel::ReadRecord(int Page, const std::vector<TFieldValue>& Values, TMastGeneral& Rec,
                                  bool KindEnabled, int MetalItem) const {
    const auto fields = PanelFields(Page);
    if (Values.size() != fields.size()) return false;
    TMastGeneral read = Rec;
    for (size_t k = 0; k < fields.size(); ++k) {
        const TSetField& f = fields[k];
        const TFieldValue& v = Values[k];
        // With the kind combo disabled the record keeps its kind, which may be one the combo has
        // no line for.
        if (Page == 0 && f.Slot == TFittingColumns::Kind && !KindEnabled) continue;
        Integer n = 0;
        if (f.Kind == TSetField::Edit) {
            // Only the required test and the number conversion use the trimmed text; a name is
            // stored as typed.
            const std::string t = Trim(v.Text);
            if (f.Required && t.empty()) return false;
            if (f.Slot == -1) {
                read.Name = v.Text;
                continue;
            }
            n = StrToInt(t);
        } else {
            if (v.Index < 0 && f.Required) return false;
            // An optional combo without a selection stores -1.
            n = v.Index < 0 ? -1 : v.Index;
        }
        if (f.Slot == -2) read.Price = n;
        else if (f.Slot >= 0) read.Ints[static_cast<size_t>(f.Slot)] = n;
    }
    // Which master the lag screw's hardware came from.
    if (Page == 3) {
        const auto metal = PanelFields(3)[0].Lines;
        const int columns = fColumn.Count();
        int at = -1;
        for (size_t i = 0; i < metal.size(); ++i)
            if (metal[i].first == read.Ints[TLagScrewSetColumns::Hardware]) {
                at = static_cast<int>(i);
                break;
            }
        // The position chosen by the caller beats the search by code, because a column and a beam
        // may share a code and the search stops at the first match, the column. With 3 columns and
        // 2 beams, position 3 is the first beam and sets BeamHardware to 1, while position 2 gives
        // 0. A code found nowhere leaves -1, which also gives 0.
        if (MetalItem >= 0) at = MetalItem;
        read.Ints[TLagScrewSetColumns::BeamHardware] = at >= columns ? 1 : 0;
    }
    Rec = read;
    return true;
}
