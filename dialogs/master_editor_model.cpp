/*
 * Backs the master editor with working copies. The constructor fills them from the shared lists
 * and from the files under Open and Moji, the action methods change only these copies, and Save
 * alone writes files and updates the shared lists. Each action method returns a result that tells
 * the caller what to refill, select, show or report. Save writes into staging folders first,
 * renames the files into place, and copies back into the shared lists last.
 */
#include "dialogs/master_editor_model.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "core/masters/master_catalogue.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "dialogs/master_sub_dialogs_model.h"
#include "dialogs/metal_strength_pages.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/sysutils.h"
#include "core/masters/master_columns.h"

namespace {

// Mode 1 also offers the pages whose masters ship without rows although the
// calculation or the placement reads them (dummy members, bolts and the
// hold-down holes, rafter joints, anchor shear, roofing): a fresh install
// has no other way to fill them.
const std::array<TMasterPage, cMasterPageCount> kPages{{
    {0, "BuzaiMast", "部材マスタ", 1, true},
    {1, "BuzaiList", "部材リスト", 0, true},
    {2, "RoomName", "部屋名", 1, true},
    {3, "Hiuchi", "火打ち", 1, true},
    {4, "HagoitaBolt", "羽子板ﾎﾞﾙﾄ", 3, true},
    {5, "KatahikiBolt", "片引きﾎﾞﾙﾄ", 3, true},
    {6, "RyouhikiBolt", "両引きﾎﾞﾙﾄ", 3, true},
    {7, "ColorMast", "色種", 0, true},
    {8, "OpenMast", "開口", 1, true},
    {9, "WallMast", "  壁  ", 1, true},
    {10, "MojiMast", "文字列", 1, true},
    {11, "HoleDown", "ﾎｰﾙﾀﾞｳﾝ", 3, true},
    {12, "MeganeBolt", "メガネﾎﾞﾙﾄ", 0, true},
    {13, "DamyWood", "ダミー材", 2, true},
    {14, "TanzakuMetal", "短冊金物", 3, true},
    {15, "BoltMast", "ボルトマスタ", 2, true},
    {16, "HagoSelf", "羽子板自材側ﾎﾞﾙﾄ", 0, false},
    {17, "HagoPart", "羽子板両引きﾎﾞﾙﾄ", 0, false},
    {18, "HiuchiBolt", "火打ちﾎﾞﾙﾄ", 0, false},
    {19, "HoleDownSelf", "ﾎｰﾙﾀﾞｳﾝ自材側ﾎﾞﾙﾄ", 3, true},
    {20, "HoleDownPart", "ﾎｰﾙﾀﾞｳﾝﾎﾞﾙﾄ", 3, true},
    {21, "BuzaiKyoudo", "部材強度", 2, true},
    {22, "YoutoKajyu", "積載荷重", 0, true},
    {23, "EtcKajyu", "固定荷重", 0, true},
    {24, "Tawami", "たわみ制限", 0, true},
    {25, "BuzaiSyukei", "部材集計属性", 0, false},
    {26, "KanaSyukei", "", 0, false},
    {27, "BeamMetal", "梁金物耐力", 2, true},
    {28, "ColmMetal", "柱金物耐力", 2, true},
    {29, "BaiWall", "壁面材倍率", 2, true},
    {30, "BaiFlpl", "床・屋根構面倍率", 2, true},
    {31, "BaiSuji", "筋かい倍率", 2, true},
    {32, "BaiHiu", "火打ち構面倍率", 2, true},
    {33, "TaruSetu", "垂木・軒桁母屋接合", 2, true},
    {34, "AnkHiki", "アンカーボルト", 0, true},
    {35, "AnkSen", "アンカーボルト(せん断)", 2, true},
    {36, "Tekin", "鉄筋", 0, true},
    {37, "Conk", "コンクリート", 0, true},
    {38, "ShikuSetu", "在来仕口接合", 2, true},
    {39, "RosuFuki", "屋根ふき材", 2, true},
    {40, "ColmMetalHdwn", "柱金物耐力", 0, false},
    {41, "BuzaiMastHagara", "部材ﾏｽﾀ（羽柄）", 0, true},
    {42, "Kiso", "布基礎", 0, true},
    {43, "Funb", "べた基礎", 0, true},
    {44, "MetalSize", "金物サイズ", 2, true},
}};

// The shared list behind each general page.
TList_MastGeneral* SharedGeneral(int Page) {
    // Pages 8 and 10 have no entry because their lists are read per maker or class, and pages such
    // as 0, 1, 24, 27 and 28 use other list types. For a page that yields null the constructor
    // makes no copy, so its slot in fGeneral stays null.
    switch (Page) {
        case 2: return gMastRoom.get();
        case 3: return gMastHiuchi.get();
        case 4: return gMastHagoBolt.get();
        case 5: return gMastKataBolt.get();
        case 6: return gMastRyouBolt.get();
        case 7: return gMastColor.get();
        case 9: return gMastWall.get();
        case 11: return gMastHoleDown.get();
        case 12: return gMastMeganeBolt.get();
        case 13: return gMastDamyWood.get();
        case 14: return gMastTanzakuMetal.get();
        case 15: return gMastBoltMastFile.get();
        case 16: return gMastHagoSelfFile.get();
        case 17: return gMastHagoPartnerFile.get();
        case 18: return gMastHiuchiBoltFile.get();
        case 19: return gMastHoleDownSelfFile.get();
        case 20: return gMastHoleDownPartFile.get();
        case 22: return gMastYoutoKajyu.get();
        case 23: return gMastEtcKajyu.get();
        case 25: return gMastBuzaiSyukei.get();
        case 29: return gMastBaiWallMen.get();
        case 30: return gMastBaiFlplKoumen.get();
        case 31: return gMastBaiSuji.get();
        case 32: return gMastBaiHiuKoumen.get();
        case 33: return gMastTaruKetaSetu.get();
        case 34: return gMastAnkBoltHiki.get();
        case 35: return gMastAnkBoltSen.get();
        case 36: return gMastTekin.get();
        case 37: return gMastConku.get();
        case 38: return gMastShikuSetu.get();
        case 39: return gMastRosuFuki.get();
        case 42: return gMastKiso.get();
        case 43: return gMastFunb.get();
        case 44: return gMastMetalSize.get();
        default: return nullptr;
    }
}

// Pages whose general list the save writes, in the order of the files.
constexpr int kWrittenBeforeTawami[] = {2, 3, 4, 5, 6, 7, 9, 11, 12, 13, 14, 15, 19, 20, 22, 23};
// Page 44 is absent because Save writes it with the hardware lists into the metal folder. Save
// dereferences the working copy of each page named in these arrays, so a page added here also
// needs a case in SharedGeneral and a shared list that exists when the model is built.
constexpr int kWrittenAfterTawami[] = {29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 42, 43};
// Copied back but not written; the tally attributes are neither.
constexpr int kCopiedOnly[] = {16, 17, 18};

// Lets RunGeneralAction work only on pages whose records are TMastGeneral rows. Pages 8 and 10
// fall inside the first range although SharedGeneral has no entry for them, since GeneralList
// supplies the chosen maker or class list.
bool IsGeneralOperationPage(int Page) {
    return (Page >= 2 && Page <= 20) || Page == 22 || Page == 23 || Page == 25 || (Page >= 29 && Page <= 39) ||
           Page == 42 || Page == 43 || Page == 44;
}

std::string Decimal(double v) {
    std::string s = FloatToStr(v);
    return s;
}

const char* const kDuplicate = "同じマスターが登録されています。";
const char* const kMissing = "未入力項目があります。";

void SetMessage(TMasterActionResult& r, std::string Text, std::string Caption, TMsgDlgType Type) {
    r.Message = std::move(Text);
    r.MessageCaption = std::move(Caption);
    r.MessageType = Type;
}

}  // namespace

const std::array<TMasterPage, cMasterPageCount>& MasterPages() { return kPages; }

bool MasterPageOffered(int Page, int Mode) {
    if (Page < 0 || Page >= cMasterPageCount || Mode < 0 || Mode > 1) return false;
    // Offered is a bit mask with one bit per mode. A value of 2 gives 2 & (1 << 1) = 2 in mode 1
    // and 2 & (1 << 0) = 0 in mode 0, so the page is offered in mode 1 only; 3 means both modes
    // and 0 neither.
    return (kPages[static_cast<size_t>(Page)].Offered & (1 << Mode)) != 0;
}

std::string MasterEditorCaption(int Page) {
    std::string caption = "部材マスタ";
    // Page 26 has an empty caption, so it keeps the default text, just as a page number out of
    // range does.
    if (Page >= 0 && Page < cMasterPageCount && *kPages[static_cast<size_t>(Page)].Caption)
        caption = kPages[static_cast<size_t>(Page)].Caption;
    return "マスター[" + caption + "]";
}

// Moves one row so that it ends directly before the target, using only exchanges of neighbours,
// which keeps the order of all other rows. The caller supplies the exchange, so the same walk
// serves sheets, members and general lists. Returns the row's final index, or From unchanged when
// an index is out of range.
int MoveBeforeIndex(int Count, int From, int To, const std::function<void(int, int)>& Exchange) {
    if (From < 0 || To < 0 || From >= Count || To >= Count) return From;
    int i = From;
    // Moving up ends on the target's own index: From 3, To 1 exchanges 3-2 and 2-1 and ends at 1.
    // When To equals From or From + 1 the row already stands where it should, and neither branch
    // runs.
    if (To < From) {
        while (i > To) {
            Exchange(i, i - 1);
            --i;
        }
    } else if (To > From + 1) {
        // Moving down stops one short of To, because the target itself does not move: From 0, To 3
        // exchanges 0-1 and 1-2 and ends at 2, right before the target at 3.
        while (i < To - 1) {
            Exchange(i, i + 1);
            ++i;
        }
    }
    return i;
}

namespace {

// Every file of a folder that is not a folder itself and whose name does not
// begin with "." gives a list named after it; Skip passes over some names.
void ReadNamedLists(const std::string& Folder, bool (*Skip)(const std::string&), std::vector<std::string>& Names,
                    std::vector<std::unique_ptr<TList_MastGeneral>>& Lists) {
    for (const TSearchRec& f : ListFolder(Folder, "*", 0)) {
        if ((f.Attr & faDirectory) || f.Name.empty() || f.Name[0] == '.' || (Skip && Skip(f.Name))) continue;
        const std::string stem = ChangeFileExt(f.Name, "");
        auto list = std::make_unique<TList_MastGeneral>("\\" + stem + ".CSV");
        // The folder is listed with "*", so a file with another extension also yields a name and a
        // list. Rows are loaded only when the matching .CSV file exists; otherwise the list keeps
        // its name and gets no rows.
        if (FileExists(Folder + "/" + stem + ".CSV")) list->LoadFromFolder(Folder);
        // Names and Lists must grow together, because the chosen maker or class is a single index
        // used for both.
        Names.push_back(stem);
        Lists.push_back(std::move(list));
    }
}

// The groups file is rewritten only when the groups changed, so that an
// unchanged save keeps it as it was.
bool SameGroups(const TList_MastGroup& A, const TList_MastGroup& B) {
    // Groups are compared position by position, so a changed order counts as a change just like a
    // new name or Id.
    if (A.Count() != B.Count()) return false;
    for (int i = 0; i < A.Count(); ++i)
        if (A.Get(i)->Id != B.Get(i)->Id || A.Get(i)->Name != B.Get(i)->Name) return false;
    return true;
}

bool IsGroupFile(const std::string& Name) { return std::string("\\MastGroup.ini").find(Name) != std::string::npos; }

}  // namespace

TMasterEditorModel::TMasterEditorModel(int Mode) : fMode(Mode) {
    const std::string open = gMastDir + "/Open", text = gMastDir + "/Moji";
    // The two folder flags are fixed here for the life of the model. They decide whether makers
    // and classes can be added and whether Save stages anything for Open and Moji.
    fHasOpenFolder = !gMastDir.empty() && DirectoryExists(open);
    fHasTextFolder = !gMastDir.empty() && DirectoryExists(text);
    if (fHasOpenFolder) {
        ReadNamedLists(open, IsGroupFile, fMakerNames, fMakers);
        fGroups.LoadFromFolder(open);
        // Keeps the groups as they were loaded, for the comparison with SameGroups when saving.
        fLoadedGroups.Assign(fGroups);
        if (!fMakers.empty()) fMaker = 0;
    }
    if (fHasTextFolder) {
        ReadNamedLists(text, nullptr, fClassNames, fClasses);
        if (!fClasses.empty()) fClass = 0;
    }
    if (gMastSet) fSet.Assign(*gMastSet);
    if (gMastData) fMemberList.Assign(*gMastData);
    if (gMastTawami) fTawami.Assign(*gMastTawami);
    fMetalNames.FileName = "\\MastMetal.CSV";
    fBeamMetal.FileName = "\\MastBeamMetal.CSV";
    fColmMetal.FileName = "\\MastColmMetal.CSV";
    // The hardware lists are filled in mode 1 only. In the other mode MetalList returns null and
    // Save adds no stage for the metal folder, so they go unused.
    if (fMode == 1) {
        if (gMastMetal) fMetalNames.Assign(*gMastMetal);
        if (gMastBeamMetal) fBeamMetal.Assign(*gMastBeamMetal);
        if (gMastColmMetal) fColmMetal.Assign(*gMastColmMetal);
    }
    for (int p = 0; p < cMasterPageCount; ++p) {
        TList_MastGeneral* shared = SharedGeneral(p);
        if (!shared) continue;
        // Each page edits a list object of its own. Dropping the model without a save therefore
        // discards the edits and leaves the shared list as it was.
        auto copy = std::make_unique<TList_MastGeneral>();
        copy->Assign(*shared);
        fGeneral[static_cast<size_t>(p)] = std::move(copy);
    }
}

namespace {

// A name the user types for a new maker or class list.
bool CheckNewListName(const std::string& Name, const std::vector<std::string>& Taken, const char* TakenMessage,
                      std::string& Message) {
    // An empty name fails with an empty message, so the caller can tell a silent refusal from one
    // it has to report. The check for the file stem matters because the name becomes a file name
    // when the list is saved.
    Message.clear();
    if (Name.empty()) return false;
    if (std::find(Taken.begin(), Taken.end(), Name) != Taken.end()) {
        Message = TakenMessage;
        return false;
    }
    if (!IsMasterFileStem(Name)) {
        Message = "ファイル名に使えない文字が含まれています。\n\\ / : * ? \" < > | や制御文字を使わず、先頭を「.」以外にしてください。";
        return false;
    }
    return true;
}

}  // namespace

bool TMasterEditorModel::AddOpeningMaker(const std::string& Name, std::string& Message) {
    if (!fHasOpenFolder) return false;
    if (!CheckNewListName(Name, fMakerNames, "同じ会社名があります。", Message)) return false;
    fMakerNames.push_back(Name);
    // The new list exists only in memory until Save writes it. It is added at the same index as
    // its name and becomes the chosen maker, so the page shows it at once.
    fMakers.push_back(std::make_unique<TList_MastGeneral>("\\" + Name + ".CSV"));
    fMaker = static_cast<int>(fMakers.size()) - 1;
    return true;
}

bool TMasterEditorModel::AddOpeningGroup(const std::string& Name, std::string& Message) {
    Message.clear();
    if (Name.empty()) return false;
    for (int i = 0; i < fGroups.Count(); ++i)
        if (fGroups.Get(i)->Name == Name) {
            Message = "同じグループ名があります。";
            return false;
        }
    fGroups.AddNew(Name);
    return true;
}

bool TMasterEditorModel::AddTextClass(const std::string& Name, std::string& Message) {
    if (!fHasTextFolder) return false;
    if (!CheckNewListName(Name, fClassNames, "同じ分類名があります。", Message)) return false;
    fClassNames.push_back(Name);
    fClasses.push_back(std::make_unique<TList_MastGeneral>("\\" + Name + ".CSV"));
    fClass = static_cast<int>(fClasses.size()) - 1;
    return true;
}

void TMasterEditorModel::DeleteTextClass() {
    if (fClass < 0 || fClass >= static_cast<int>(fClasses.size())) return;
    // List and name leave at the same index to stay paired. The last remaining class is then
    // chosen: removing index 0 of three leaves two and chooses 1, and removing the only class
    // gives -1. The file on disk stays until Save finds that no class owns it.
    fClasses.erase(fClasses.begin() + fClass);
    fClassNames.erase(fClassNames.begin() + fClass);
    fClass = static_cast<int>(fClasses.size()) - 1;
}

// Stores the panel's limits under a name. An existing name is overwritten only after the callback
// agrees; a missing callback or a refusal returns false with an empty message, so nothing needs to
// be reported.
bool TMasterEditorModel::AddTawamiSet(const std::string& Name, const TMastTawami& Panel,
                                      const std::function<bool()>& Overwrite, std::string& Message) {
    Message.clear();
    if (Name.empty()) {
        Message = "名称を指定してください";
        return false;
    }
    for (int i = 0; i < fTawami.Count(); ++i) {
        TMastTawami* set = fTawami.Get(i);
        if (set->Name != Name) continue;
        if (!Overwrite || !Overwrite()) return false;
        // Only the limits are replaced; the set keeps its code and its place in the list, so a
        // reference to it by code still holds.
        set->Parts = Panel.Parts;
        return true;
    }
    auto set = std::make_unique<TMastTawami>();
    set->Parts = Panel.Parts;
    set->Name = Name;
    const int at = fTawami.AddNew(std::move(set));
    // The set was moved into the list, so its code is read back through the returned position
    // rather than from the local pointer, which is empty by now.
    fTawami.SetCurrent(fTawami.Get(at)->Code);
    return true;
}

bool TMasterEditorModel::RenameTawamiSet(const std::string& Name) {
    // fTawami.Current holds a code, not a position, so it has to be looked up before the set can
    // be reached.
    const int at = fTawami.IndexOfCode(fTawami.Current);
    if (at < 0) return false;
    fTawami.Get(at)->Name = Name;
    return true;
}

void TMasterEditorModel::ChooseOpeningMaker(int Index) {
    // An index out of range is stored as -1, which is what GeneralList tests before it reaches
    // into fMakers.
    fMaker = Index >= 0 && Index < static_cast<int>(fMakers.size()) ? Index : -1;
}

void TMasterEditorModel::ChooseTextClass(int Index) {
    fClass = Index >= 0 && Index < static_cast<int>(fClasses.size()) ? Index : -1;
}

// Gives the working list of a page. Pages 8 and 10 never give null: with nothing chosen they
// return the placeholder fNoMaker, so views can read a list as usual while RunGeneralAction
// recognises it by address and refuses to edit it. Other pages without a general list give null,
// which callers must test.
TList_MastGeneral* TMasterEditorModel::GeneralList(int Page) {
    if (Page == 8) return fMaker >= 0 ? fMakers[static_cast<size_t>(fMaker)].get() : &fNoMaker;
    if (Page == 10) return fClass >= 0 ? fClasses[static_cast<size_t>(fClass)].get() : &fNoMaker;
    if (Page < 0 || Page >= cMasterPageCount) return nullptr;
    return fGeneral[static_cast<size_t>(Page)].get();
}

int TMasterEditorModel::RowCount(int Page) {
    // Pages 0 and 41 count the rows of the first sheet only, whichever sheet the caller may be
    // showing.
    if (Page == 0 || Page == 41) return fSet.GetSheet(0).Rows.Count();
    TList_MastGeneral* list = GeneralList(Page);
    if (!list) return 0;
    // Page 7 hides its first entry, so a list of 5 entries shows 4 rows. The max keeps an empty
    // list at 0 instead of -1.
    return Page == 7 ? std::max(0, list->Count() - 1) : list->Count();
}

std::vector<std::vector<std::string>> TMasterEditorModel::GeneralRows(int Page) {
    std::vector<std::vector<std::string>> rows;
    TList_MastGeneral* list = GeneralList(Page);
    if (!list) return rows;
    const bool formatted = HasPageFormat(Page);
    const TMasterLookups lookups = Lookups();
    // Starting at 1 on page 7 leaves out the same entry that RowCount does not count, so the two
    // agree on the number of rows.
    for (int i = Page == 7 ? 1 : 0; i < list->Count(); ++i) {
        const TMastGeneral& r = *list->Get(i);
        if (formatted) {
            rows.push_back(FormatGeneralRow(Page, r, lookups));
            continue;
        }
        // Pages without a format of their own show the raw record: code, name and price first,
        // then all integers, decimals and texts in storage order.
        std::vector<std::string> cells{IntToStr(r.Code), r.Name, IntToStr(r.Price)};
        for (Integer v : r.Ints) cells.push_back(IntToStr(v));
        for (double v : r.Floats) cells.push_back(Decimal(v));
        for (const std::string& t : r.Texts) cells.push_back(t);
        rows.push_back(std::move(cells));
    }
    return rows;
}

// Collects pointers to the working lists, not to the shared ones, so formatted rows already show
// names that were edited but not yet saved. The pointers belong to the model and must not outlive
// it, and a list may be null when its page has no copy.
TMasterLookups TMasterEditorModel::Lookups() {
    TMasterLookups l;
    l.Sheets = &fSet;
    l.Bolts = GeneralList(15);
    l.Anchors = GeneralList(34);
    l.OpenGroups = &fGroups;
    l.Rebars = GeneralList(36);
    l.Concretes = GeneralList(37);
    return l;
}

// Collects all limit errors into one message, while Focus keeps the first failing field. Focus
// must come in negative for that to work: with both line widths at 0 it becomes 1 and the message
// has two lines. An empty result means the record passed.
std::string TMasterEditorModel::LimitCheck(int Page, const TMastGeneral& Rec, int& Focus) const {
    std::string lines;
    auto fail = [&](int field, const char* text) {
        if (Focus < 0) Focus = field;
        lines += "\n";
        lines += text;
    };
    if (Page == 29) {
        using WF = TWallFacingColumns;
        if (Rec.Floats[WF::NailFactor] > 1.0) fail(0, "[釘配列の低減係数]は0～1.0の間で値を指示");
        if (Rec.Ints[WF::LineWidthCeiling] < 1) fail(1, "[線幅(天井)]は1以上で値を指示");
        if (Rec.Ints[WF::LineWidthBeam] < 1) fail(2, "[線幅(梁)]は1以上で値を指示");
    }
    return lines.empty() ? std::string() : "入力制限エラー" + lines;
}

bool TMasterEditorModel::IsDuplicate(int Page, const TList_MastGeneral& List, const TMastGeneral& Rec) const {
    // Answering true here refuses each add and insert on page 25, while changing and deleting do
    // not ask this method.
    if (Page == 25) return true;
    for (int i = 0; i < List.Count(); ++i) {
        const TMastGeneral& r = *List.Get(i);
        // What makes two rows equal depends on the page: the trimmed name alone, the integers
        // alone, name with integers, or name with all columns. Code and price take no part in any
        // of them, so rows that differ only there count as the same.
        if ((Page >= 2 && Page <= 15) || Page == 22) {
            if (Trim(r.Name) == Trim(Rec.Name)) return true;
        } else if ((Page >= 16 && Page <= 20) || Page == 44) {
            if (r.Ints == Rec.Ints) return true;
        } else if (Page == 23) {
            if (r.Name == Rec.Name && r.Ints == Rec.Ints) return true;
        } else if ((Page >= 29 && Page <= 39) || Page == 42 || Page == 43) {
            if (r.Name == Rec.Name && r.Ints == Rec.Ints && r.Floats == Rec.Floats && r.Texts == Rec.Texts)
                return true;
        }
    }
    return false;
}

// Anchor bolts are referred to by code from the anchor shear and hold-down pages, and deleting one
// in use would leave those codes pointing at nothing. The working lists are searched, so removing
// the referring rows first permits the deletion in the same session. The text names each page that
// still refers to the bolt.
std::string TMasterEditorModel::DeleteRefusal(int Page, const TMastGeneral& Rec) {
    if (Page != 34) return {};
    std::string labels;
    auto refers = [&](int refPage, int intIndex) {
        TList_MastGeneral* list = GeneralList(refPage);
        if (!list) return false;
        for (int i = 0; i < list->Count(); ++i)
            if (list->Get(i)->Ints[static_cast<size_t>(intIndex)] == Rec.Code) return true;
        return false;
    };
    if (refers(35, TAnchorShearColumns::AnchorBolt)) labels += "[アンカーボルト(せん断)]";
    if (refers(11, THoldDownColumns::Anchor)) labels += "[ホールダウン]";
    return labels.empty() ? labels : labels + "がマスタを参照しているため削除できません";
}

TMasterActionResult TMasterEditorModel::RunGeneralAction(int Page, int Action, int Row, const TMastGeneral* Panel) {
    TMasterActionResult r;
    TList_MastGeneral* list = GeneralList(Page);
    if (!list || !IsGeneralOperationPage(Page)) return r;
    // Openings and texts belong to a maker or class.
    if (list == &fNoMaker) return r;
    // position tells the later steps what to do: 0 or more is an existing entry, -1 a new one, and
    // -3 no valid target. insertAt stays -1 unless an insert has a row to go before.
    int position = -3, insertAt = -1;
    TMastGeneral rec;
    if (Action == maChange || Action == maDelete || Action == maShow) {
        // Row counts what the view shows and position counts list entries; the two differ on page
        // 7, where the first entry is hidden.
        int p = Row >= 0 ? RowToPosition(Page, Row) : -1;
        if (p >= 0 && p < list->Count()) {
            position = p;
            rec = *list->Get(p);
        }
    }
    if (Action == maShow) {
        if (position >= 0) {
            r.Show = true;
            r.ShownGeneral = rec;
        }
        return r;
    }
    if (Action == maAdd) position = -1;
    if (Action == maInsert) {
        position = -1;
        // An insert without a usable row leaves insertAt at -1 and so becomes an append further
        // down.
        if (Row >= 0 && RowToPosition(Page, Row) < list->Count()) insertAt = RowToPosition(Page, Row);
    }
    if (Action == maDelete && position >= 0) {
        std::string refusal = DeleteRefusal(Page, rec);
        if (!refusal.empty()) {
            SetMessage(r, refusal, "エラー", mtError);
            return r;
        }
        list->Delete(position);
        r.Changed = true;
        r.Refill = true;
        return r;
    }
    // Stops a change or delete without a valid row, and an unknown action, all of which still
    // carry -3.
    if (position < -1) return r;
    if (!Panel) {
        SetMessage(r, kMissing, "確認", mtInformation);
        return r;
    }
    // The limits are tested before change and add part ways, so both obey them, and FocusField
    // receives the first field at fault.
    std::string limit = LimitCheck(Page, *Panel, r.FocusField);
    if (!limit.empty()) {
        SetMessage(r, limit, "エラー", mtError);
        return r;
    }
    if (position >= 0) {
        TMastGeneral stored = *Panel;
        // The entry keeps its own code whatever the panel record holds, because other lists refer
        // to it by that code.
        stored.Code = list->Get(position)->Code;
        list->AssignItem(position, stored);
        r.Changed = true;
        r.SelectRow = -1;  // after a change nothing stays selected
        return r;
    }
    r.FocusField = -1;
    if (IsDuplicate(Page, *list, *Panel)) {
        SetMessage(r, kDuplicate, "重複確認", mtInformation);
        return r;
    }
    // Without a place to insert, the entry goes to the end. The index is fixed before the
    // insertion because the same value is needed afterwards for the selected row and for reading
    // the entry back.
    if (insertAt < 0) insertAt = list->Count();
    list->InsertAt(insertAt, *Panel);
    r.Changed = true;
    r.Refill = true;
    r.SelectRow = PositionToRow(Page, insertAt);
    r.Show = true;
    // The record shown is read back from the list, so the panel displays what was stored and not
    // merely what was typed.
    r.ShownGeneral = *list->Get(insertAt);
    return r;
}

TList_MetalData* TMasterEditorModel::MetalList(int Page) {
    if (fMode != 1) return nullptr;
    return Page == 27 ? &fBeamMetal : Page == 28 ? &fColmMetal : nullptr;
}

std::vector<std::vector<std::string>> TMasterEditorModel::MetalRows(int Page) {
    std::vector<std::vector<std::string>> rows;
    if (TList_MetalData* list = MetalList(Page))
        for (int i = 0; i < list->Count(); ++i) rows.push_back(FormatMetalRow(Page, *list->Get(i)));
    return rows;
}

// Runs an action on the beam or column hardware page. Show is answered before the Placement test,
// so it works for all makers. A change rewrites one row, while add and insert both append and also
// make sure that a matching hardware name row exists.
TMasterActionResult TMasterEditorModel::RunMetalAction(int Page, int Action, int Row,
                                                        const std::vector<TFieldValue>& Panel, int Placement) {
    TMasterActionResult r;
    TList_MetalData* list = MetalList(Page);
    if (!list) return r;
    const bool selected = Row >= 0 && Row < list->Count();
    if (Action == maShow) {
        if (selected) {
            r.Show = true;
            r.ShownMetal = *list->Get(Row);
        }
        return r;
    }
    // Makers that do not place hardware themselves only let rows change.
    if (Placement != 8 && Action != maChange) return r;
    if (Action == maDelete) {
        if (!selected) return r;
        list->Delete(Row);
        r.Changed = r.Refill = true;
        return r;
    }
    if (Action == maChange && !selected) return r;
    if (Action != maChange && Action != maAdd && Action != maInsert) return r;
    // The limit rule reads the field's text before the panel is read.
    const auto& fields = MetalPanelFields(Page);
    for (size_t k = 0; k < fields.size() && k < Panel.size(); ++k) {
        if (fields[k].Slot != TFieldSlot::Int || fields[k].Index != 6) continue;
        const std::string t = Trim(Panel[k].Text);
        // The text is read as a decimal number, so "0.5" is refused although the field is an
        // integer. An empty text passes here and is left for ReadMetalRecord to judge.
        if (!t.empty() && StrToFloatLoose(t) < 1) {
            SetMessage(r, "入力制限エラー\n[階乗指数n]は1以上で値を指示", "エラー", mtError);
            r.FocusField = static_cast<int>(k);
            return r;
        }
    }
    TMetalData rec;
    // A change starts from the stored record, so whatever ReadMetalRecord does not set keeps its
    // old value. A new record starts from the defaults.
    if (Action == maChange) rec = *list->Get(Row);
    if (!ReadMetalRecord(Page, Panel, rec)) {
        SetMessage(r, kMissing, "確認", mtInformation);
        return r;
    }
    // A change ends here: it neither looks for duplicates nor touches the hardware names, which
    // are handled below for new records only.
    if (Action == maChange) {
        list->AssignItem(Row, rec);
        r.Changed = true;
        return r;
    }
    for (int i = 0; i < list->Count(); ++i)
        if (list->Get(i)->Name == rec.Name) {
            SetMessage(r, kDuplicate, "重複確認", mtInformation);
            return r;
        }
    // The hardware name row of the record's kind, added when missing.
    const Integer kind = Page == 27 ? 0 : 1;
    int name = -1;
    for (int i = 0; i < fMetalNames.Count() && name < 0; ++i)
        if (Trim(fMetalNames.Get(i)->Name) == Trim(rec.Name)) name = i;
    // A row with the right name is not enough, its kind must match too. For a beam record (kind
    // 0), a found row of kind 1 leads to a new row with the same name and kind 0, and name then
    // points at that one.
    if (name < 0 || fMetalNames.Get(name)->Ints[TFittingColumns::Kind] != kind) {
        TMastGeneral row;
        row.Name = rec.Name;
        row.Ints[TFittingColumns::Kind] = kind;
        name = fMetalNames.Append(row);
    }
    // Beam hardware takes its name row once as its first fitting.
    static_assert(int{TBeamHardwareColumns::Part1} == int{TColumnHardwareColumns::Fitting});
    // The record refers to the name row by code rather than by position, so reordering the names
    // does not break the link. The assertion above lets this one assignment serve both pages.
    rec.Ints[TColumnHardwareColumns::Fitting] = fMetalNames.Get(name)->Code;
    if (Page == 27) rec.Ints[TBeamHardwareColumns::Part1Count] = 1;
    // The code comes from the list's own counter and is set before SetKindFromCode is called and
    // the record is copied into the list.
    rec.Code = list->NextCode++;
    rec.SetKindFromCode(Page == 27 ? int{TBeamHardwareColumns::Kind} : int{TColumnHardwareColumns::Kind});
    list->AddCopy(rec);
    r.Changed = r.Refill = true;
    return r;
}

TMasterActionResult TMasterEditorModel::RunSheetAction(int Sheet, int Action, int Row, const TMastRec* Panel) {
    TMasterActionResult r;
    if (Sheet < 0 || Sheet > 3) return r;
    TMastSheet& sheet = fSet.GetSheet(Sheet);
    const bool selected = Row >= 0 && Row < sheet.Rows.Count();
    if (Action == maShow) {
        if (selected) {
            r.Show = true;
            r.ShownSheet = *sheet.Rows.Get(Row);
        }
        return r;
    }
    if (Action == maDelete) {
        if (!selected) return r;
        sheet.DeleteRow(Row);
        r.Changed = r.Refill = true;
        return r;
    }
    if (Action != maChange && Action != maAdd && Action != maInsert) return r;
    if (Action == maChange && !selected) return r;
    if (!Panel || Trim(Panel->Name).empty()) {
        SetMessage(r, kMissing, "確認", mtInformation);
        return r;
    }
    // Despite the method's name, the result is compared with a row's Code below, so it is treated
    // as a code; a negative value means that no row has this name.
    const Integer same = sheet.IndexOfName(Panel->Name);
    int stored = Row;
    if (Action == maChange) {
        // A change may keep its own name: the match counts as a duplicate only when it belongs to
        // another row.
        if (same >= 0 && same != sheet.Rows.Get(Row)->Code) {
            SetMessage(r, kDuplicate, "重複確認", mtInformation);
            return r;
        }
        // Only name and usage are taken from the panel. The rest of the stored row, its code
        // included, is kept by starting from a copy.
        TMastRec rec = *sheet.Rows.Get(Row);
        rec.Name = Panel->Name;
        rec.Usage = Panel->Usage;
        sheet.Rows.AssignItem(Row, rec);
    } else {
        if (same >= 0) {
            SetMessage(r, kDuplicate, "重複確認", mtInformation);
            return r;
        }
        TMastRec rec = *Panel;
        rec.Code = sheet.NextCode;
        // An insert goes before the selected row; an add, or an insert without a selection, goes
        // to the end.
        stored = Action == maInsert && selected ? Row : sheet.Rows.Count();
        sheet.InsertRow(stored, rec);
    }
    r.Changed = r.Refill = true;
    r.SelectRow = stored;
    r.Show = true;
    r.ShownSheet = *sheet.Rows.Get(stored);
    return r;
}

TMasterActionResult TMasterEditorModel::RunMemberAction(Integer Kind, int Action, Integer SelectedCode,
                                                         const TMastData* Panel) {
    TMasterActionResult r;
    // Members are addressed by code, not by row, so the caller needs no list position. An unknown
    // or negative code gives -1, which stops change, delete and show but lets an insert go on as
    // an append.
    const int at = SelectedCode >= 0 ? fMemberList.IndexOfCode(SelectedCode) : -1;
    if (Action == maChange || Action == maDelete || Action == maShow) {
        if (at < 0) return r;
        if (Action == maShow) {
            r.Show = true;
            r.ShownMember = *fMemberList.Get(at);
            return r;
        }
        if (Action == maDelete) {
            fMemberList.Delete(at);
            r.Changed = r.Refill = true;
            return r;
        }
    } else if (Action != maAdd && Action != maInsert) {
        return r;
    }
    if (!Panel) {
        SetMessage(r, kMissing, "確認", mtInformation);
        return r;
    }
    // The key: kind, material, section, length and tongue-and-groove flag.
    auto sameKey = [&](const TMastData& a) {
        return a.Position == Kind && a.Material == Panel->Material && a.Width == Panel->Width &&
               a.Height == Panel->Height && a.Length == Panel->Length && a.Choice == Panel->Choice;
    };
    // The whole list is searched, and a change skips its own entry; otherwise saving an entry with
    // an unchanged key would be refused as a duplicate of itself.
    for (int i = 0; i < fMemberList.Count(); ++i)
        if (sameKey(*fMemberList.Get(i)) && !(Action == maChange && i == at)) {
            SetMessage(r, kDuplicate, "重複確認", mtInformation);
            return r;
        }
    int stored = at;
    if (Action == maChange) {
        TMastData row = *Panel;
        row.Code = fMemberList.Get(at)->Code;
        // Code and kind come from the stored entry, so a change can neither break references to
        // the code nor move the entry to another kind.
        row.Position = fMemberList.Get(at)->Position;
        fMemberList.Get(at)->Assign(row);
        r.ResetFilters = true;
    } else {
        TMastData row = *Panel;
        // The kind is stamped from the argument and not taken from the panel, in line with the key
        // test above, which also compares with Kind.
        row.Position = Kind;
        stored = Action == maInsert && at >= 0 ? at : fMemberList.Count();
        fMemberList.InsertAt(stored, row);
        r.Refill = true;
    }
    r.Changed = true;
    r.SelectCode = fMemberList.Get(stored)->Code;
    r.Show = true;
    r.ShownMember = *fMemberList.Get(stored);
    return r;
}

// Drags a row to just before another, both named by code. Returns false when a code is unknown or
// the page has no reordering; the general pages from 29 upwards are among those. Only the working
// copy changes, so the new order reaches the files with Save.
bool TMasterEditorModel::MoveRow(int Page, int Sheet, Integer DraggedCode, Integer TargetCode) {
    if (Page == 0 || Page == 41) {
        if (Sheet < 0 || Sheet > 3) return false;
        TMastSheet& sheet = fSet.GetSheet(Sheet);
        int i = sheet.IndexOfCode(DraggedCode), j = sheet.IndexOfCode(TargetCode);
        if (i < 0 || j < 0) return false;
        MoveBeforeIndex(sheet.Rows.Count(), i, j, [&](int a, int b) { sheet.Rows.Exchange(a, b); });
        return true;
    }
    if (Page == 1) {
        int i = -1, j = -1;
        for (int k = 0; k < fMemberList.Count(); ++k) {
            if (fMemberList.Get(k)->Code == DraggedCode) i = k;
            if (fMemberList.Get(k)->Code == TargetCode) j = k;
        }
        if (i < 0 || j < 0) return false;
        MoveBeforeIndex(fMemberList.Count(), i, j, [&](int a, int b) { fMemberList.Exchange(a, b); });
        return true;
    }
    // The tally attributes move too, so their list view and list stay in step.
    if (!((Page >= 2 && Page <= 20) || Page == 22 || Page == 23 || Page == 25)) return false;
    TList_MastGeneral* list = GeneralList(Page);
    if (!list) return false;
    int i = list->IndexOfCode(DraggedCode), j = list->IndexOfCode(TargetCode);
    if (i < 0 || j < 0) return false;
    MoveBeforeIndex(list->Count(), i, j, [&](int a, int b) { list->Exchange(a, b); });
    return true;
}

// Saves in four steps: write all files into staging folders, rename them over the old ones, remove
// files of deleted classes, and copy the working lists into the shared ones. A failure in the
// first step changes no master file. The shared lists are updated only after each rename has
// succeeded.
bool TMasterEditorModel::Save(std::string& Error) {
    namespace fs = std::filesystem;
    Error.clear();
    // Each target folder gets its own staging folder, so that the renames
    // stay within one file system.
    struct TStage {
        std::string Target, Stage;
    };
    std::vector<TStage> stages{{gMastZaiDir, gMastZaiDir + "/.nuperaku-save"}};
    const int zai = 0;
    // A stage index of -1 means that this save leaves the folder out; each later step for that
    // folder tests it first.
    int open = -1, text = -1;
    if (fHasOpenFolder) {
        open = static_cast<int>(stages.size());
        stages.push_back({gMastDir + "/Open", gMastDir + "/Open/.nuperaku-save"});
    }
    if (fHasTextFolder) {
        text = static_cast<int>(stages.size());
        stages.push_back({gMastDir + "/Moji", gMastDir + "/Moji/.nuperaku-save"});
    }
    int metal = -1;
    if (fMode == 1 && !gMetalPath.empty()) {
        metal = static_cast<int>(stages.size());
        stages.push_back({gMetalPath, gMetalPath + "/.nuperaku-save"});
    }
    auto clearStages = [&] {
        for (const TStage& s : stages) {
            // A folder can be removed only when it is empty, so its files go first.
            for (const auto& f : ListFolder(s.Stage, "*.*", 0)) DeleteFile(s.Stage + "/" + f.Name);
            RemoveDir(s.Stage);
        }
    };
    for (const TStage& s : stages) {
        if (!ForceDirectories(s.Stage)) {
            Error = "保存用の一時フォルダを作れません: " + s.Stage;
            clearStages();
            return false;
        }
        // Files left by an interrupted save are stale.
        for (const auto& f : ListFolder(s.Stage, "*.*", 0)) DeleteFile(s.Stage + "/" + f.Name);
    }
    // This list decides what gets renamed: a file written to a stage but not tracked would never
    // reach its target folder and would be deleted with the stage.
    std::vector<std::pair<int, std::string>> written;  // stage, file name (CP932) in write order
    auto track = [&](int stage, const std::string& fileName) {
        // List file names begin with a backslash, which must go before they are joined to a
        // folder: "\MastData.CSV" is tracked as "MastData.CSV".
        std::string bare = fileName;
        while (!bare.empty() && (bare[0] == '\\' || bare[0] == '/')) bare.erase(0, 1);
        written.emplace_back(stage, bare);
    };
    const std::string zaiStage = stages[zai].Stage;
    // Holds the file being worked on, so that the handler below can name it. It must be set before
    // each write, or the message would name the previous file.
    std::string current;
    auto general = [&](int p) {
        const TList_MastGeneral& list = *fGeneral[static_cast<size_t>(p)];
        current = list.FileName;
        list.SaveToFolder(zaiStage);
        track(zai, list.FileName);
    };
    // Maker and class lists carry names from outside: each stays one file
    // inside its folder.
    auto named = [&](int stage, const TList_MastGeneral& list) {
        current = list.FileName;
        std::string bare = list.FileName;
        while (!bare.empty() && (bare[0] == '\\' || bare[0] == '/')) bare.erase(0, 1);
        // Throwing at this point comes before the first rename, so one unusable name stops the
        // whole save while the old files are still in place.
        if (!IsMasterFileStem(bare)) throw EInOutError("ファイル名として使えない名前です");
        list.SaveToFolder(stages[static_cast<size_t>(stage)].Stage);
        track(stage, bare);
    };
    try {
        for (int s = 0; s < 4; ++s) {
            const TMastSheet& sheet = fSet.GetSheet(s);
            current = sheet.FileName;
            sheet.SaveToFolder(zaiStage, TMastSheet::cVersion);
            track(zai, sheet.FileName);
        }
        // The member list writes its index and one file per entry: whatever
        // it adds to the staging folder is its.
        current = "\\MastData.CSV";
        std::vector<std::string> before;
        // The names present before the member list is written are the four sheet files, which are
        // tracked already. Leaving them out matters: a file tracked twice would be renamed away
        // the first time and missing the second.
        for (const auto& e : ListFolder(zaiStage, "*.*", 0)) before.push_back(e.Name);
        fMemberList.SaveToFolder(zaiStage, TList_MastData::cVersion);
        for (const auto& e : ListFolder(zaiStage, "*.*", 0))
            if (std::find(before.begin(), before.end(), e.Name) == before.end()) track(zai, e.Name);
        for (int p : kWrittenBeforeTawami) {
            general(p);
            // The groups file is staged for the Open folder right after page 13, and only when it
            // differs from what was loaded.
            if (p == 13 && open >= 0 && !SameGroups(fGroups, fLoadedGroups)) {
                current = "MastGroup.ini";
                fGroups.SaveToFolder(stages[static_cast<size_t>(open)].Stage);
                track(open, "MastGroup.ini");
            }
        }
        current = fTawami.FileName;
        fTawami.SaveToFolder(zaiStage);
        track(zai, fTawami.FileName);
        for (int p : kWrittenAfterTawami) general(p);
        if (open >= 0)
            for (const auto& list : fMakers) named(open, *list);
        if (text >= 0)
            for (const auto& list : fClasses) named(text, *list);
        if (metal >= 0) {
            const std::string& stage = stages[static_cast<size_t>(metal)].Stage;
            current = fMetalNames.FileName;
            fMetalNames.SaveToFolder(stage);
            track(metal, fMetalNames.FileName);
            for (const TList_MetalData* list : {&fBeamMetal, &fColmMetal}) {
                current = list->FileName;
                list->SaveToFolder(stage, TList_MetalData::cVersion);
                track(metal, list->FileName);
            }
            // The hardware sizes of page 44 go to the metal folder with the other hardware lists,
            // which is why neither array of general pages names them.
            if (const TList_MastGeneral* sizes = fGeneral[44].get()) {
                current = sizes->FileName;
                sizes->SaveToFolder(stage);
                track(metal, sizes->FileName);
            }
        }
    } catch (const std::exception& e) {
        std::string name = current;
        while (!name.empty() && (name[0] == '\\' || name[0] == '/')) name.erase(0, 1);
        Error = name + " を保存できません。マスタは変更されていません。\n" + e.what();
        // Only what this save wrote goes; anything else in the folder stays.
        clearStages();
        return false;
    }
    // All written: the new files replace the old ones.
    std::error_code ec;
    for (const auto& [stage, name] : written) {
        const TStage& s = stages[static_cast<size_t>(stage)];
        // The rename replaces an existing file of the same name, so the old one need not be
        // deleted first. The error code form is used because this loop stands outside the try
        // block and must report a failure through Error.
        fs::rename(fs::path(PathToUtf8(s.Stage)) / PathToUtf8(name), fs::path(PathToUtf8(s.Target)) / PathToUtf8(name),
                   ec);
        if (ec) {
            Error = name + " を保存できません。\n" + ec.message();
            return false;
        }
    }
    clearStages();
    // A text file whose class is gone goes with it: only a file that the
    // listing of Moji holds, never a name built from elsewhere.
    if (text >= 0)
        for (const auto& f : ListFolder(stages[static_cast<size_t>(text)].Target, "*", 0)) {
            if ((f.Attr & faDirectory) || !IsMasterFileStem(f.Name)) continue;
            // Class lists are named with a backslash, the stem and ".CSV", so the found name is
            // brought into that form before comparing. A file abc.txt therefore stays as long as a
            // class abc exists.
            const std::string csv = "\\" + ChangeFileExt(f.Name, ".CSV");
            if (std::none_of(fClasses.begin(), fClasses.end(), [&](const auto& l) { return l->FileName == csv; }))
                DeleteFile(stages[static_cast<size_t>(text)].Target + "/" + f.Name);
        }

    // Copy back into the shared lists.
    if (gMastSet) gMastSet->Assign(fSet);
    if (gMastData) gMastData->Assign(fMemberList);
    if (gMastTawami) gMastTawami->Assign(fTawami);
    auto copyBack = [&](int p) {
        // Assigning into the existing shared object keeps its address, so code that holds a
        // pointer to it sees the new rows.
        if (TList_MastGeneral* shared = SharedGeneral(p)) shared->Assign(*fGeneral[static_cast<size_t>(p)]);
    };
    for (int p : kWrittenBeforeTawami) copyBack(p);
    for (int p : kCopiedOnly) copyBack(p);
    for (int p : kWrittenAfterTawami) copyBack(p);
    // The hardware lists are copied back only when they were also written, so memory and files
    // stay in step if there is no metal folder.
    if (metal >= 0) {
        if (gMastMetal) gMastMetal->Assign(fMetalNames);
        if (gMastBeamMetal) gMastBeamMetal->Assign(fBeamMetal);
        if (gMastColmMetal) gMastColmMetal->Assign(fColmMetal);
        copyBack(44);
    }
    if (open >= 0) {
        if (gMastGroup) gMastGroup->Assign(fGroups);
        // The project's opening list follows its maker's file.
        if (gMastOpen && IsMasterFileStem(gOpenMaker + ".CSV")) {
            gMastOpen->SetFileName("\\" + gOpenMaker + ".CSV");
            try {
                // Loading comes after the renames, so it reads the maker's file as just saved and
                // the project's openings pick up the edits.
                gMastOpen->LoadFromFolder(stages[static_cast<size_t>(open)].Target);
            } catch (const std::exception& e) {
                // A failure here does not undo the save: the method still returns true, and Error
                // carries the text. A caller should therefore look at Error even after success.
                Error = e.what();
            }
        }
    }
    return true;
}
