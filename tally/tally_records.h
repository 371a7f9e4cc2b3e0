#pragma once

// The tally's one shared store: tally records, stock masters with their
// stock lengths, the stock-length price masters (.kmf) and the globals that
// live from InitTallyLists to FreeTallyLists.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/number_lists.h"
#include "platform/string_list.h"
#include "platform/text_field.h"
#include "platform/types.h"

class TList_MastGeneral;

constexpr int cTallyPieces = 15;
constexpr int cTallyValues = 10;
constexpr int cTallyReportKinds = 21;
constexpr int cTallyTypes = 49;

// Tally report kinds (TPreData::ReportKind, gTallyReportKind): the sheets
// of the tally by their section names.
enum TTallyReportKind : int {
    kTallyMemberList = 0,             // 集計リスト
    kTallyCuttingList = 1,            // 木取り表
    kTallyStockTakeOff = 2,           // 木拾い集計表
    kTallyHardwareList = 3,           // 金物集計表
    kTallyWallPanelByPanel = 4,       // 壁パネル集計(パネル別)
    kTallyWallPanelCuttingList = 5,   // 壁パネル集計(木取り)
    kTallyWallPanelStockTakeOff = 6,  // 壁パネル集計(木拾い)
    kTallySiteByPanel = 7,            // 現場部材集計(パネル別)
    kTallySiteCuttingList = 8,        // 現場部材集計(木取り)
    kTallySiteStockTakeOff = 9,       // 現場部材集計(木拾い)
    kTallyWallPanelByPart = 10,       // 壁パネル集計(部位別)
    kTallyWallPanelBySize = 11,       // 壁パネル集計(サイズ別)
    kTallySiteByPart = 12,            // 現場部材集計(部位別)
    kTallySiteBySize = 13,            // 現場部材集計(サイズ別)
    kTallyWallPanelLabels = 14,       // 壁パネルラベル
    kTallyCommonMembers = 15,         // 共通部材
    kTallyHagara = 16,                // 羽柄材
    kTallyHagaraStockTakeOff = 17,    // 羽柄材集計表
    kTallyShortCuttingList = 18,      // 短材木取り表
    kTallyMemberSummary = 19,         // 部材集計表
    kTallyPackingGroups = 20,         // 梱包グループ明細書
};

// One line of the tally: a member or hardware line, a cut stock length with
// its pieces, or a line of a summary (ReportKind says which sheet).
class TPreData {
public:
    TPreData() { Clear(); }
    void Clear();
    void Assign(const TPreData& Source) { *this = Source; }

    Integer ReportKind;
    Byte WorkFlag;
    Byte Floor;
    Byte Category;
    Byte MemberType;
    TText<20> UnitName;
    TText<20> Name;
    TText<20> LayoutName;
    TText<40> GridText;
    TText<20> MachiningNo;
    double TotalLength;
    double StockLength;
    double RemnantLength;
    double Width;
    double Height;
    double Length;
    Integer UnitPrice;
    Integer Count;
    Integer MasterIndex;
    Integer RoundedLength;
    Byte PriceUnit;  // 1 per metre, 2 per cubic metre, else per piece
    Byte PieceCount;
    std::array<double, cTallyPieces> PieceLength;
    std::array<TText<20>, cTallyPieces> PieceName;
    std::array<Byte, cTallyPieces> PieceFloor;
    std::array<TText<40>, cTallyPieces> PieceGrid;
    std::array<TText<50>, cTallyPieces> PieceNote;
    std::array<TText<20>, cTallyPieces> PieceMachiningNo;
    std::array<std::array<Integer, cTallyValues>, cTallyPieces> PieceValues;
    double Volume;
    TText<50> Note;
    Integer RowNo;
    std::array<Byte, cTallyPieces> PieceFlag;
    Integer PanelKind;
    Integer BoxQuantity;
    Integer Seq;
    Integer OrderNo;
    Integer Reserved;
    std::array<Integer, cTallyValues> Values;
    TText<20> PackGroup;
};

class TList_PreData {
public:
    int Count() const { return static_cast<int>(fItems.size()); }
    // ERangeError outside 0..Count-1.
    TPreData* GetItem(int Index) const;
    int AddCopy(const TPreData& Rec);
    void Delete(int Index);
    void Exchange(int I, int J);
    // The lines from From on put in Order (positions counted from From).
    void Reorder(int From, const std::vector<size_t>& Order);
    void Clear() { fItems.clear(); }

private:
    std::vector<std::unique_ptr<TPreData>> fItems;
};

// One stock length (定尺) of a stock master, kept as comma text.
struct TTeiDat {
    double Length = 0;  // millimetres
    bool Usable = false;
    Byte Preferred = 0;  // 1: cut from it first
    Integer Price = 0;
    std::array<Integer, 3> Extra{};

    void Clear() { *this = TTeiDat{}; }
    std::string ToText() const;
    // Missing trailing fields stay 0; the length is read leniently.
    void FromText(std::string_view Text);
};

class TMasterData {
public:
    Byte MasterType = 0;  // tally type 0..48
    Integer MaterialCode = 0;
    Integer KeyWidth = 0;
    Integer KeyHeight = 0;
    Integer KeyExtra = -1;
    TStringList StockEntries;  // one TTeiDat text per stock length
};

struct TTallyType {
    bool Enabled = true;
    Byte Group = 0;  // first type of the same name
    std::string TypeName;
};

class TList_MasterData {
public:
    // Names from the member-tally master (row code j names type j); without
    // it the built-in names.
    explicit TList_MasterData(const TList_MastGeneral* TypeNames = nullptr);

    int Count() const { return static_cast<int>(fItems.size()); }
    TMasterData* GetItem(int Index) const;  // ERangeError out of range
    int AddMaster(Byte Type, Integer MaterialCode, Integer KeyWidth, Integer KeyHeight, Integer KeyExtra,
                  const TStringList& StockEntries);
    void Clear() { fItems.clear(); }

    // True when the type is its own group.
    bool GetTypeName(int Type, std::string& Name) const;
    bool GetTypeEnabled(int Type) const;
    void SetTypeEnabled(int Type, bool Flag);
    const TTallyType& GetType(int Type) const;

private:
    std::vector<std::unique_ptr<TMasterData>> fItems;
    std::array<TTallyType, cTallyTypes> fTypes;
};

int FindMasterData(int Type, Integer MaterialCode, Integer KeyWidth, Integer KeyHeight, Integer KeyExtra);

struct TKidoriPrices {
    Integer Cubic = 0, Metre = 0, Stock = 0;
};

// A stock-length price row of the stock dialog.
class TKidoriMast {
public:
    static constexpr int cUsers = 10;
    Byte Usable = 0;
    Byte Preferred = 0;
    Integer MaterialCode = 0;
    Integer KeyWidth = 0;
    Integer KeyHeight = 0;
    Integer StockCode = 0;
    std::array<TKidoriPrices, cUsers> Prices{};

    // ERangeError outside users 0..9.
    TKidoriPrices GetPrices(int User) const;
    void SetCubicPrice(int User, Integer Price);
    void SetMetrePrice(int User, Integer Price);
    void SetStockPrice(int User, Integer Price);
};

class TList_KidoriMast {
public:
    static constexpr Integer KmfVersion = 1;
    static constexpr int cRowBytes = 138;

    explicit TList_KidoriMast(std::string_view Name) : Name(Name) {}
    std::string Name;

    int Count() const { return static_cast<int>(fItems.size()); }
    TKidoriMast* GetItem(int Index) const;
    int Add(const TKidoriMast& Row);
    void Clear() { fItems.clear(); }
    bool IndexOfKey(Integer MaterialCode, Integer KeyWidth, Integer KeyHeight, Integer StockCode, int& Index) const;
    bool Find(Integer MaterialCode, Integer KeyWidth, Integer KeyHeight, Integer StockCode, TKidoriMast*& Row) const;

    // Folder + Name + ".kmf". A missing file leaves the list empty; a file
    // shorter than its count says raises EReadError and leaves it empty.
    void LoadFromFolder(std::string_view Folder);
    // An empty list writes nothing (an older file stays); otherwise the file
    // is replaced safely.
    void SaveToFolder(std::string_view Folder) const;
    std::string FileBytes() const;

private:
    std::string FilePath(std::string_view Folder) const;
    std::vector<std::unique_ptr<TKidoriMast>> fItems;
};

// The column positions of a print layout.
class TDrawCols {
public:
    TList_Double Cols;
};

// Lists and state of one tally, alive from InitTallyLists to FreeTallyLists.
extern std::unique_ptr<TList_PreData> gPreDataList;
extern std::unique_ptr<TList_MasterData> gMasterDataList;
extern std::unique_ptr<TList_PreData> gPreDataList2;  // read by the secondary-member NC writer
extern std::unique_ptr<TDrawCols> gTallyDrawCols;
extern Integer gTallyReportKind;
extern Integer gTallyPriceUser;
extern Integer gTallyPriceUnit;
extern Byte gTallyFileSelector;  // 0..3: PreD.Dat .. PreD3.Dat
extern Byte gTallyDialogMode;

// One set of member types 0..102 per report kind (bit t of byte t / 8).
constexpr int cTallyMemberTypes = 103;
using TTallyTypeSet = std::array<uint8_t, 13>;
extern std::array<TTallyTypeSet, cTallyReportKinds> gTallyTypeSets;

// Creates the lists (price user 0, every type in every set).
void InitTallyLists();
void FreeTallyLists();

// Merges into an equal line (count added) or appends a copy; -1 for a
// joint record (category 4), which the tally never lists.
int AddOrMergePreData(const TPreData& Rec);
