#pragma once

// The check lists of the reports: for every article of the building
// standard that a report addresses, its row groups with their 項 labels,
// requirement rows (仕様規定) and proviso rows (ただし書き), each row with its
// tick. The allowable-stress list (構造計算書) and the wall-quantity list
// (壁量計算書) have the same shape and the same file StaChkList.dat; they
// differ in their article and text tables and in their defaults.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/byte_reader.h"
#include "platform/lists.h"
#include "platform/streams.h"
#include "report/check_lists/check_list_rules.h"

class TKeisanMain;

struct TKyoStaShape {};
struct THekStaShape {};

template <class Shape>
class TChkListKou {
public:
    virtual ~TChkListKou() = default;
    uint8_t No = 0;  // 項 label; 0 none
    void ReadStream(int32_t Version, TByteReader& Reader);
    void WriteStream(TStream& Stream) const;
};

template <class Shape>
class TChkListKitei {
public:
    virtual ~TChkListKitei() = default;
    uint8_t TextNo = 0;
    uint8_t Check = 0;  // 0 not ticked, 1 ticked, 2 and above no box
    void ReadStream(int32_t Version, TByteReader& Reader);
    void WriteStream(TStream& Stream) const;
};

// An owning list of check-list records with the stream form of the file.
template <class Item>
class TChkListOf : public TObjectList<Item> {
public:
    Item* GetItem(int Index) const { return this->Items(Index); }
    void ReadStream(int32_t Version, TByteReader& Reader);
    void WriteStream(TStream& Stream) const;
};

template <class Shape>
class TChkListData {
public:
    virtual ~TChkListData() = default;
    TChkListOf<TChkListKou<Shape>> Kous;
    TChkListOf<TChkListKitei<Shape>> Kiteis;
    TChkListOf<TChkListKitei<Shape>> Tadashis;
    void ReadStream(int32_t Version, TByteReader& Reader);
    void WriteStream(TStream& Stream) const;
};

template <class Shape>
class TChkListArticle {
public:
    virtual ~TChkListArticle() = default;
    uint8_t Kind = 0;
    TChkListOf<TChkListData<Shape>> Datas;
    void ReadStream(int32_t Version, TByteReader& Reader);
    void WriteStream(TStream& Stream) const;
};

template <class Shape>
class TChkListSet : public TChkListOf<TChkListArticle<Shape>> {
public:
    // Reads StaChkList.dat of Folder; without a readable file (none, Reset,
    // foreign, undated or damaged) the defaults are built and written.
    void LoadFromFolder(std::string_view Folder, const BuildingModel& Building, const TKeisanMain& Results,
                        uint8_t Reset);
    void SaveToFolder(std::string_view Folder) const;
    // The defaults from the program's model, settings and the results.
    void BuildDefaults(const BuildingModel& Building, const TKeisanMain& Results);
    // The defaults from evaluated rules (what BuildDefaults does after
    // evaluating them).
    void BuildDefaultsFrom(const TCheckListRuleValues& Rules);

    std::string SaveToBytes() const;
    // False (list unchanged) for a foreign, undated or damaged image.
    bool LoadFromBytes(std::string_view Bytes);
};

using TKyoSta_ChkListKou = TChkListKou<TKyoStaShape>;
using TKyoSta_ChkListKitei = TChkListKitei<TKyoStaShape>;
using TKyoSta_ChkListData = TChkListData<TKyoStaShape>;
using TKyoSta_ChkList = TChkListArticle<TKyoStaShape>;
using TList_KyoSta_ChkListKou = TChkListOf<TKyoSta_ChkListKou>;
using TList_KyoSta_ChkListKitei = TChkListOf<TKyoSta_ChkListKitei>;
using TList_KyoSta_ChkListData = TChkListOf<TKyoSta_ChkListData>;
using TList_KyoSta_ChkList = TChkListSet<TKyoStaShape>;

using THekSta_ChkListKou = TChkListKou<THekStaShape>;
using THekSta_ChkListKitei = TChkListKitei<THekStaShape>;
using THekSta_ChkListData = TChkListData<THekStaShape>;
using THekSta_ChkList = TChkListArticle<THekStaShape>;
using TList_HekSta_ChkListKou = TChkListOf<THekSta_ChkListKou>;
using TList_HekSta_ChkListKitei = TChkListOf<THekSta_ChkListKitei>;
using TList_HekSta_ChkListData = TChkListOf<THekSta_ChkListData>;
using TList_HekSta_ChkList = TChkListSet<THekStaShape>;

// Every class is instantiated once, for both shapes, in check_lists.cpp.
extern template class TChkListSet<TKyoStaShape>;
extern template class TChkListSet<THekStaShape>;
extern template class TChkListOf<TKyoSta_ChkListKitei>;
extern template class TChkListOf<THekSta_ChkListKitei>;

inline constexpr const char* cCheckListFile = "StaChkList.dat";

// The lists the report window keeps while it is open (mode 1 and mode 2).
extern std::unique_ptr<TList_KyoSta_ChkList> gKyoStaChkList;
extern std::unique_ptr<TList_HekSta_ChkList> gHekStaChkList;

// Article names and citations (empty when none), by kind.
struct TCheckListArticleInfo {
    const char* Name;
    const char* Citation;
};
const TCheckListArticleInfo& KyoStaArticle(int Kind);  // 0..31
int KyoStaArticleTab(int Kind);                        // 1..4, 0 for none
// The wall-quantity list's eight articles; an unknown kind shows no name.
const TCheckListArticleInfo& HekStaArticle(int Kind);  // 0..7
const char* KyoStaKouLabel(int No);                    // 0..9; "" beyond
const char* HekStaKouLabel(int No);                    // 0..6; "" beyond
// Row texts by number; "" beyond the table.
const char* KyoStaRowText(int TextNo);  // 0..162
const char* HekStaRowText(int TextNo);  // 0..36
constexpr int cKyoStaRowCount = 163;
constexpr int cHekStaRowCount = 37;
