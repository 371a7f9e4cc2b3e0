/*
 * Keeps the tally's working data in lists that own their entries: tally lines, stock masters with
 * the names and switches of the types, and price rows read from and written to a binary file.
 * InitTallyLists must run before lines are added; AddOrMergePreData then folds a record into an
 * equal line or appends a copy of it. Item getters hand out plain pointers that the list still
 * owns, so a pointer dies with its entry. They raise ERangeError for a bad index, while the
 * searches answer -1, false or null when nothing matches.
 */
#include "tally/tally_records.h"

#include "core/masters/general_masters.h"
#include "core/masters/master_base.h"
#include "core/masters/master_catalogue.h"
#include "core/text/numeric_helpers.h"
#include "geometry/tolerance.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "platform/sysutils.h"

// The four lists are null outside the span from InitTallyLists to FreeTallyLists, so code that may
// run earlier or later has to test them first.
std::unique_ptr<TList_PreData> gPreDataList;
std::unique_ptr<TList_MasterData> gMasterDataList;
std::unique_ptr<TList_PreData> gPreDataList2;
std::unique_ptr<TDrawCols> gTallyDrawCols;
Integer gTallyReportKind = 0;
Integer gTallyPriceUser = 0;
Integer gTallyPriceUnit = 0;
Byte gTallyFileSelector = 0;
Byte gTallyDialogMode = 0;
// Filled at start-up too, so every type is selected even before InitTallyLists runs. The 13 bytes
// hold 104 bits for 103 types; the top bit of the last byte belongs to no type.
std::array<TTallyTypeSet, cTallyReportKinds> gTallyTypeSets = [] {
    std::array<TTallyTypeSet, cTallyReportKinds> sets{};
    for (auto& s : sets) s.fill(0xFF);
    return sets;
}();

namespace {

[[noreturn]] void RaiseIndex(std::string_view what, int index) {
    throw ERangeError(Format("%s の番号 %d が範囲外です。", std::string(what), index));
}

}  // namespace

// ------------------------------------------------------------------ TPreData

void TPreData::Clear() {
    // The constructor relies on this, as the number fields have no initial values of their own: a
    // field added to the class must be reset here too or it starts undefined.
    ReportKind = 0;
    WorkFlag = Floor = Category = MemberType = 0;
    UnitName = Name = LayoutName = MachiningNo = PackGroup = TText<20>{};
    GridText = TText<40>{};
    TotalLength = StockLength = RemnantLength = Width = Height = Length = 0;
    UnitPrice = Count = 0;
    // 0 would be a valid index, so -1 marks a line without a stock master, the same value
    // FindMasterData returns for no match.
    MasterIndex = -1;
    RoundedLength = 0;
    PriceUnit = PieceCount = 0;
    PieceLength.fill(0);
    PieceName.fill(TText<20>{});
    PieceFloor.fill(0);
    PieceGrid.fill(TText<40>{});
    PieceNote.fill(TText<50>{});
    PieceMachiningNo.fill(TText<20>{});
    for (auto& v : PieceValues) v.fill(0);
    Volume = 0;
    Note = TText<50>{};
    RowNo = 0;
    PieceFlag.fill(0);
    PanelKind = BoxQuantity = Seq = OrderNo = Reserved = 0;
    Values.fill(0);
}

// ------------------------------------------------------------- TList_PreData

TPreData* TList_PreData::GetItem(int Index) const {
    if (Index < 0 || Index >= Count()) RaiseIndex("集計データ", Index);
    return fItems[static_cast<size_t>(Index)].get();
}

int TList_PreData::AddCopy(const TPreData& Rec) {
    // The list keeps its own copy. Records sit behind pointers, so growing the list does not move
    // them and pointers from GetItem stay valid.
    fItems.push_back(std::make_unique<TPreData>(Rec));
    return Count() - 1;
}

void TList_PreData::Delete(int Index) {
    // Called only for its range check, which must come before the iterator arithmetic below.
    GetItem(Index);
    fItems.erase(fItems.begin() + Index);
}

void TList_PreData::Exchange(int I, int J) {
    GetItem(I);
    GetItem(J);
    // Swaps the owning pointers, not the records: a TPreData* held elsewhere still points to the
    // same record, now at the other index.
    std::swap(fItems[static_cast<size_t>(I)], fItems[static_cast<size_t>(J)]);
}

// Order must hold each position from 0 to its size - 1 exactly once; a repeated position would put
// a null entry in the list. With From 2 and Order {2, 0, 1}, the lines at 4, 2, 3 end up at 2, 3,
// 4, and lines outside that span stay put.
void TList_PreData::Reorder(int From, const std::vector<size_t>& Order) {
    const size_t from = static_cast<size_t>(From);
    std::vector<std::unique_ptr<TPreData>> to;
    to.reserve(Order.size());
    // The pointers are first moved to a second vector, because writing straight back would
    // overwrite lines not yet taken.
    for (size_t k : Order) to.push_back(std::move(fItems.at(from + k)));
    std::move(to.begin(), to.end(), fItems.begin() + static_cast<std::ptrdiff_t>(from));
}

// ------------------------------------------------------------------- TTeiDat

std::string TTeiDat::ToText() const {
    // The field order must match FromText. Usable is written as -1 or 0, but any nonzero number
    // reads back as true.
    return FloatToStr(Length) + "," + (Usable ? "-1" : "0") + "," + IntToStr(Preferred) + "," + IntToStr(Price) +
           "," + IntToStr(Extra[0]) + "," + IntToStr(Extra[1]) + "," + IntToStr(Extra[2]);
}

void TTeiDat::FromText(std::string_view Text) {
    Clear();
    TStringList f;
    SplitCommaText(Text, f, true);
    // A missing or unreadable number becomes 0, so "3000,-1,1" gives length 3000, usable,
    // preferred 1, and price and extras 0.
    auto intAt = [&](int i) { return i < f.Count() ? StrToIntDef(Trim(f[i]), 0) : 0; };
    if (f.Count() > 0) Length = static_cast<double>(StrToFloatLoose(f[0]));
    Usable = intAt(1) != 0;
    Preferred = static_cast<Byte>(intAt(2));
    Price = intAt(3);
    for (int k = 0; k < 3; ++k) Extra[static_cast<size_t>(k)] = intAt(4 + k);
}

// ---------------------------------------------------------- TList_MasterData

TList_MasterData::TList_MasterData(const TList_MastGeneral* TypeNames) {
    // Without a master each type keeps its built-in name and is its own group. With one, the
    // search for a like name runs up to and including j itself, so it always ends in a match: if
    // types 3, 7 and 9 share a name, all three get group 3.
    for (int j = 0; j < cTallyTypes; ++j) {
        auto& t = fTypes[static_cast<size_t>(j)];
        t.Enabled = true;
        t.Group = static_cast<Byte>(j);
        std::string name = TypeNames ? TypeNames->GetNameOfCode(j) : std::string();
        t.TypeName = name.empty() ? std::string(MastBuzaiNames[static_cast<size_t>(j)]) : name;
        if (!TypeNames) continue;
        // Types the master names alike count as one (the first of them).
        for (int k = 0; k <= j; ++k) {
            if (TypeNames->GetNameOfCode(k) == name) {
                t.Group = static_cast<Byte>(k);
                break;
            }
        }
    }
}

TMasterData* TList_MasterData::GetItem(int Index) const {
    if (Index < 0 || Index >= Count()) RaiseIndex("定尺マスター", Index);
    return fItems[static_cast<size_t>(Index)].get();
}

// Keys are not checked for duplicates; of two masters with the same key, FindMasterData finds the
// one added first.
int TList_MasterData::AddMaster(Byte Type, Integer MaterialCode, Integer KeyWidth, Integer KeyHeight,
                                Integer KeyExtra, const TStringList& StockEntries) {
    auto m = std::make_unique<TMasterData>();
    m->MasterType = Type;
    m->MaterialCode = MaterialCode;
    m->KeyWidth = KeyWidth;
    m->KeyHeight = KeyHeight;
    m->KeyExtra = KeyExtra;
    m->StockEntries.Assign(StockEntries);
    fItems.push_back(std::move(m));
    return Count() - 1;
}

const TTallyType& TList_MasterData::GetType(int Type) const {
    if (Type < 0 || Type >= cTallyTypes) RaiseIndex("集計種類", Type);
    return fTypes[static_cast<size_t>(Type)];
}

bool TList_MasterData::GetTypeName(int Type, std::string& Name) const {
    // Name is filled even when the result is false, so a caller listing each group once has to go
    // by the result.
    const auto& t = GetType(Type);
    Name = t.TypeName;
    return t.Group == Type;
}

bool TList_MasterData::GetTypeEnabled(int Type) const { return GetType(Type).Enabled; }

void TList_MasterData::SetTypeEnabled(int Type, bool Flag) {
    // Only the range check is wanted here; GetType returns a const reference, so the flag is set
    // on the array itself.
    GetType(Type);
    fTypes[static_cast<size_t>(Type)].Enabled = Flag;
}

// All five keys must match exactly. The result is -1 both for no match and when the lists have not
// been created.
int FindMasterData(int Type, Integer MaterialCode, Integer KeyWidth, Integer KeyHeight, Integer KeyExtra) {
    if (!gMasterDataList) return -1;
    for (int i = 0; i < gMasterDataList->Count(); ++i) {
        const TMasterData& m = *gMasterDataList->GetItem(i);
        if (m.MasterType == Type && m.MaterialCode == MaterialCode && m.KeyWidth == KeyWidth &&
            m.KeyHeight == KeyHeight && m.KeyExtra == KeyExtra)
            return i;
    }
    return -1;
}

// ---------------------------------------------------------------- TKidoriMast

namespace {

// Returns a reference into the caller's array, which lets the three setters change one price in
// place after a shared range check.
TKidoriPrices& PricesOf(std::array<TKidoriPrices, TKidoriMast::cUsers>& prices, int user) {
    if (user < 0 || user >= TKidoriMast::cUsers) RaiseIndex("単価ユーザ", user);
    return prices[static_cast<size_t>(user)];
}

}  // namespace

TKidoriPrices TKidoriMast::GetPrices(int User) const {
    // PricesOf needs a modifiable array and this method is const, so it works on a copy.
    auto copy = Prices;
    return PricesOf(copy, User);
}
void TKidoriMast::SetCubicPrice(int User, Integer Price) { PricesOf(Prices, User).Cubic = Price; }
void TKidoriMast::SetMetrePrice(int User, Integer Price) { PricesOf(Prices, User).Metre = Price; }
void TKidoriMast::SetStockPrice(int User, Integer Price) { PricesOf(Prices, User).Stock = Price; }

TKidoriMast* TList_KidoriMast::GetItem(int Index) const {
    if (Index < 0 || Index >= Count()) RaiseIndex("定尺単価", Index);
    return fItems[static_cast<size_t>(Index)].get();
}

int TList_KidoriMast::Add(const TKidoriMast& Row) {
    fItems.push_back(std::make_unique<TKidoriMast>(Row));
    return Count() - 1;
}

// Compares all four keys and stops at the first match; Index is -1 when there is none.
bool TList_KidoriMast::IndexOfKey(Integer MaterialCode, Integer KeyWidth, Integer KeyHeight, Integer StockCode,
                                  int& Index) const {
    for (int i = 0; i < Count(); ++i) {
        const TKidoriMast& r = *fItems[static_cast<size_t>(i)];
        if (r.MaterialCode == MaterialCode && r.KeyWidth == KeyWidth && r.KeyHeight == KeyHeight &&
            r.StockCode == StockCode) {
            Index = i;
            return true;
        }
    }
    Index = -1;
    return false;
}

bool TList_KidoriMast::Find(Integer MaterialCode, Integer KeyWidth, Integer KeyHeight, Integer StockCode,
                            TKidoriMast*& Row) const {
    int i = -1;
    // Row points into the list and stays owned by it, so changes made through it change the stored
    // row.
    Row = IndexOfKey(MaterialCode, KeyWidth, KeyHeight, StockCode, i) ? fItems[static_cast<size_t>(i)].get() : nullptr;
    return Row != nullptr;
}

std::string TList_KidoriMast::FilePath(std::string_view Folder) const {
    // The name is a master text: it may not lead out of the folder.
    return MasterFilePath(Folder, Name + ".kmf");
}

void TList_KidoriMast::LoadFromFolder(std::string_view Folder) {
    Clear();
    std::string path = FilePath(Folder);
    // An empty path ends the load as quietly as a missing file, whereas SaveToFolder raises an
    // error for it.
    if (path.empty() || !FileExists(path)) return;
    TMemoryStream s(LoadFileBytes(path));
    s.ReadInt32();  // version: passed on, not checked
    // The 8 bytes taken off below are the version and this count. A row is 2 flag bytes, 4 keys of
    // 4 bytes and 10 users with 3 prices of 4 bytes: 2 + 16 + 120 = 138. Two rows thus need at
    // least 284 bytes; a longer file passes and its tail is ignored. The product is formed in 64
    // bits so that a huge count cannot overflow.
    Integer n = s.ReadInt32();
    // The count is never trusted for a size: it must match the bytes.
    if (n < 0 || static_cast<Int64>(n) * cRowBytes > s.Size() - 8)
        throw EReadError(Format("定尺単価ファイル %s が壊れています。", path));
    for (Integer i = 0; i < n; ++i) {
        TKidoriMast r;
        r.Usable = s.ReadUInt8();
        r.Preferred = s.ReadUInt8();
        r.MaterialCode = s.ReadInt32();
        r.KeyWidth = s.ReadInt32();
        r.KeyHeight = s.ReadInt32();
        r.StockCode = s.ReadInt32();
        for (auto& p : r.Prices) {
            p.Cubic = s.ReadInt32();
            p.Metre = s.ReadInt32();
            p.Stock = s.ReadInt32();
        }
        Add(r);
    }
}

// Must write the fields in the order and widths LoadFromFolder reads; a change here also needs
// cRowBytes and the reader changed.
std::string TList_KidoriMast::FileBytes() const {
    TMemoryStream s;
    s.WriteInt32(KmfVersion);
    s.WriteInt32(Count());
    for (const auto& r : fItems) {
        s.WriteUInt8(r->Usable);
        s.WriteUInt8(r->Preferred);
        s.WriteInt32(r->MaterialCode);
        s.WriteInt32(r->KeyWidth);
        s.WriteInt32(r->KeyHeight);
        s.WriteInt32(r->StockCode);
        for (const auto& p : r->Prices) {
            s.WriteInt32(p.Cubic);
            s.WriteInt32(p.Metre);
            s.WriteInt32(p.Stock);
        }
    }
    return s.Bytes();
}

void TList_KidoriMast::SaveToFolder(std::string_view Folder) const {
    if (Count() == 0) return;
    std::string path = FilePath(Folder);
    if (path.empty()) throw EInOutError("定尺単価ファイルの保存先がありません。");
    SaveFileBytes(path, FileBytes());
}

// ------------------------------------------------------------- tally globals

void InitTallyLists() {
    // Report kind, price unit, file selector and dialog mode are not reset here. A second call
    // destroys the old lists, along with any pointers into them.
    gTallyPriceUser = 0;
    for (auto& s : gTallyTypeSets) s.fill(0xFF);
    gPreDataList = std::make_unique<TList_PreData>();
    // Type names are copied during construction, so the master has to be loaded before this; a
    // null master gives the built-in names.
    gMasterDataList = std::make_unique<TList_MasterData>(gMastBuzaiSyukei.get());
    gPreDataList2 = std::make_unique<TList_PreData>();
    gTallyDrawCols = std::make_unique<TDrawCols>();
}

void FreeTallyLists() {
    // From here on FindMasterData returns -1 and AddOrMergePreData raises an error, while the type
    // sets and number globals keep their values.
    gPreDataList.reset();
    gMasterDataList.reset();
    gPreDataList2.reset();
    gTallyDrawCols.reset();
}

// Lengths in millimetres worked out from end points: the same joist far
// from the plan's origin comes out a few 1e-9 mm longer or shorter, and is
// still the same stock.
constexpr double cLengthTolerance = 1e-4;

int AddOrMergePreData(const TPreData& Rec) {
    // Tested before the list, so a joint record gives -1 even when no list exists.
    if (Rec.Category == 4) return -1;
    if (!gPreDataList) throw EInOutError("集計リストが作成されていません。");
    TList_PreData& list = *gPreDataList;
    // Texts are compared trimmed, so padding blanks do not split a line in two.
    auto same = [](const auto& a, const auto& b) { return Trim(a.str()) == Trim(b.str()); };
    for (int i = 0; i < list.Count(); ++i) {
        TPreData& r = *list.GetItem(i);
        // Width and height must be exactly equal; only the length has a tolerance. Fields not
        // compared here, such as grid text, note and unit price, may differ, and the merged line
        // keeps those of its first record.
        if (r.ReportKind == Rec.ReportKind && r.Floor == Rec.Floor && r.Category == Rec.Category &&
            r.MemberType == Rec.MemberType && same(r.UnitName, Rec.UnitName) && same(r.Name, Rec.Name) &&
            same(r.LayoutName, Rec.LayoutName) && r.Width == Rec.Width && r.Height == Rec.Height &&
            EqualEps(r.Length, Rec.Length, cLengthTolerance) && r.MasterIndex == Rec.MasterIndex && same(r.PackGroup, Rec.PackGroup)) {
            // Only the count grows: a line of 2 joined by a record of 3 becomes 5.
            r.Count += Rec.Count;
            return i;
        }
    }
    TPreData copy = Rec;
    // Rec is const, so the grid text is put into the first piece slot of a copy; later merges
    // leave it alone.
    copy.PieceGrid[0] = Rec.GridText.str();
    int index = list.AddCopy(copy);
    // Records the position at the time of appending; Delete, Exchange and Reorder do not renumber
    // it.
    list.GetItem(index)->OrderNo = index;
    return index;
}
