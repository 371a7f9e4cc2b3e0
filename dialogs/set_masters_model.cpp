#include "dialogs/set_masters_model.h"

#include <algorithm>
#include <filesystem>

#include "core/master_catalogue.h"
#include "core/program_paths.h"
#include "dialogs/metal_strength_pages.h"
#include "platform/files.h"
#include "platform/sysutils.h"

namespace {

const char* const kFiles[cSetMasterPages] = {"\\MastMetal.CSV",      "\\MastPinSet.CSV",     "\\MastBoltSet.CSV",
                                             "\\MastRagscrewSet.CSV", "\\MastJSPinSet.CSV", "\\MastJSPinSelfSet.CSV"};

bool HasKind(const TList_MastGeneral& Fittings, Integer Kind) {
    for (int i = 0; i < Fittings.Count(); ++i)
        if (Fittings.Get(i)->Ints[1] == Kind) return true;
    return false;
}

std::string KindName(Integer Kind) {
    switch (Kind) {
        case 0: return "梁受金物";
        case 1: return "柱金物";
        case 2: return "梁受＋柱金物";
        case 3: return "ボルト";
        case 4: return "ピン";
        case 5: return "ﾗｸﾞｽｸﾘｭｰ";
        case 6: return "補強柱ボルト";
        default: return "その他";
    }
}

}  // namespace

TSetMastersModel::TSetMastersModel() {
    fLists[0] = std::make_unique<TList_MastGeneral>(kFiles[0]);
    if (gMastMetal) fLists[0]->Assign(*gMastMetal);
    fLists[0]->FileName = kFiles[0];
    for (int p = 1; p < cSetMasterPages; ++p) {
        fLists[static_cast<size_t>(p)] = std::make_unique<TList_MastGeneral>(kFiles[p]);
        if (!gMetalPath.empty()) fLists[static_cast<size_t>(p)]->LoadFromFolder(gMetalPath);
    }
    if (gMastBeamMetal) fBeam.Assign(*gMastBeamMetal);
    if (gMastColmMetal) fColumn.Assign(*gMastColmMetal);
    fPlacement = GetMetalMakerPlacement();
}

TList_MastGeneral& TSetMastersModel::List(int Page) {
    return *fLists[static_cast<size_t>(std::clamp(Page, 0, cSetMasterPages - 1))];
}

TSetMasterMenu TSetMastersModel::Menu() const {
    TSetMasterMenu m;
    const TList_MastGeneral& fittings = *fLists[0];
    m.Bolt = HasKind(fittings, 3);
    m.Rag = HasKind(fittings, 5);
    m.JSPin = m.JSPinSelf = HasKind(fittings, 4) && fPlacement == 7;
    m.Pin = !m.JSPin;
    if (fPlacement == 7)
        for (int i = 0; i < fColumn.Count(); ++i) {
            const Integer v = fColumn.Get(i)->Ints[10];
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

int TSetMastersModel::RowToIndex(int Page, int Row) const { return Page == 0 ? Row + 1 : Row; }

std::vector<std::vector<std::string>> TSetMastersModel::Rows(int Page) const {
    std::vector<std::vector<std::string>> rows;
    if (Page < 0 || Page >= cSetMasterPages) return rows;
    const TList_MastGeneral& list = *fLists[static_cast<size_t>(Page)];
    const TList_MastGeneral& fittings = *fLists[0];
    auto name = [&](Integer code) { return fittings.GetNameOfCode(code); };
    for (int i = 0; i < list.Count(); ++i) {
        const TMastGeneral& r = *list.Get(i);
        auto f = [&r](int n) { return r.Ints[static_cast<size_t>(n)]; };
        auto d = [&f](int n) { return IntToStr(f(n)); };
        std::vector<std::string> c{IntToStr(r.Code)};
        switch (Page) {
            case 0:
                if (r.Code == 0) continue;
                c.insert(c.end(), {r.Name, f(0) == 1 ? "本" : "個", IntToStr(r.Price), KindName(f(1))});
                break;
            case 1:
                c.insert(c.end(), {d(0), d(1), f(2) == 1 ? "化粧" : f(2) == 2 ? "STOP" : f(2) == 3 ? "断熱" : "一般",
                                   name(f(3)), f(4) == 1 ? "横架材側" : f(4) == 2 ? "柱材側" : "共通"});
                break;
            case 2:
                c.insert(c.end(), {d(0), d(1), f(2) == 1 ? "両側" : "片側", f(3) == 1 ? "一般" : f(3) == 2 ? "断熱" : "なし",
                                   name(f(4)), name(f(5)), name(f(6))});
                break;
            case 3:
                c.insert(c.end(), {fColumn.GetNameOfCode(f(0)), d(2), d(3), name(f(4)), d(5), name(f(6)), d(7)});
                break;
            default: {
                const TList_MetalData& hardware = f(0) == 1 ? fBeam : fColumn;
                c.insert(c.end(), {f(0) == 1 ? "梁受金物" : "柱金物", hardware.GetNameOfCode(f(1)),
                                   name(f(2)) + " x " + d(3), name(f(4)) + " x " + d(5), name(f(6)) + " x " + d(7),
                                   d(8) + "～" + d(9)});
            }
        }
        rows.push_back(std::move(c));
    }
    return rows;
}

TMasterActionResult TSetMastersModel::RunAction(int Page, int Action, int Row, const TMastGeneral* Panel) {
    TMasterActionResult r;
    if (Page < 0 || Page >= cSetMasterPages) return r;
    TList_MastGeneral& list = *fLists[static_cast<size_t>(Page)];
    int position = -3;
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
    if (!Panel) {
        r.Message = "未入力項目があります。";
        r.MessageCaption = "確認";
        return r;
    }
    if (Action == maChange) {
        TMastGeneral stored = *Panel;
        stored.Code = list.Get(position)->Code;
        list.AssignItem(position, stored);
        r.Changed = true;
        return r;
    }
    // A duplicate needs all three: a same name, same integers and same texts,
    // which may be found in different records.
    bool sameName = false, sameInts = false, sameTexts = false;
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
    r.SelectRow = Page == 0 ? at - 1 : at;
    return r;
}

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
    for (const auto& f : ListFolder(stage, "*.*", 0)) DeleteFile(stage + "/" + f.Name);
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
        fs::rename(fs::path(PathToUtf8(stage)) / PathToUtf8(name), fs::path(PathToUtf8(gMetalPath)) / PathToUtf8(name), ec);
        if (ec) {
            Error = name + " を保存できません。\n" + ec.message();
            return false;
        }
    }
    clearStage();
    if (gMastMetal) gMastMetal->Assign(*fLists[0]);
    return true;
}
