#pragma once

// The material set: four sheets of species-and-grade, width, height and
// stock-length rows, each row usable or not at 100 usage positions.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/masters/master_base.h"
#include "platform/string_list.h"
#include "platform/types.h"

// Member types (usage positions, entry Id + 1 of MastBuzaiKindNames) that
// the master editors single out.
enum TMemberTypeId : Integer {
    kTypeStrut = 7,        // 小屋束
    kTypeNojiGohan = 17,   // 野地合板, has a tongue flag
    kTypeHiuchi = 20,      // 火打ち, has no member rows
    kTypeFloorGohan = 25,  // 床合板, has a tongue flag
};

class TBuzaiType : public TCustomRec {
public:
    TBuzaiType() = default;
    TBuzaiType(Integer Id, std::string_view Name) : Id(Id), Name(Name) {}
    virtual void Assign(const TBuzaiType& Source) { *this = Source; }
    Integer Id = 0;
    std::string Name;
};

class TList_BuzaiType : public TList_CustomRec<TBuzaiType> {
public:
    std::unique_ptr<TBuzaiType> NewItem() const override { return std::make_unique<TBuzaiType>(); }
    virtual void Assign(const TList_BuzaiType& Source);
    Integer IdOfName(std::string_view Name) const;
};

class TUseData : public TCustomRec {
public:
    TUseData() = default;
    TUseData(Integer Code, Byte Usage, std::string_view Name) : Code(Code), Usage(Usage), Name(Name) {}
    virtual void Assign(const TUseData& Source) { *this = Source; }
    Integer Code = 0;
    Byte Usage = 0;
    std::string Name;
};

class TList_UseData : public TList_CustomRec<TUseData> {
public:
    std::unique_ptr<TUseData> NewItem() const override { return std::make_unique<TUseData>(); }
};

// The timber kinds of the strength values.
enum TTimberKind : Integer {
    kTimberSawn = 0,           // 製材
    kTimberMixedGlulam = 1,    // 異等級集成材
    kTimberUniformGlulam = 2,  // 同一等級集成材
};

// Kind: a TTimberKind.
struct TBuzaiKyoudo {
    double E = 0, Fc = 0, Ft = 0, Fb = 0, FbW = 0, Fs = 0, Fcv = 0, Gravity = 0, H0 = 0, K = 0;
    std::string Material;
    std::string Standard;
    Integer Kind = 0;
};

class TMastRec : public TCustomRec {
public:
    static constexpr int cUsages = 100;

    TMastRec();  // zeros, H0 300, K 0.11111
    TMastRec(Integer Code, std::string_view Name);
    virtual void Assign(const TMastRec& Source) { *this = Source; }
    void SaveToStream(TStream& Stream, Integer Version) const override;
    virtual void Clear();  // everything zero, H0 and K too

    std::string Name;
    TBuzaiKyoudo Strength;
    Integer Code = 0;
    std::array<Byte, cUsages> Usage{};

    // Value index 0..9 (E, Fc, Ft, Fb, Fs, Fcv, Gravity, H0, K, FbW); any
    // other index addresses E.
    double GetValue(int Index) const;
    void SetValue(int Index, double Value);
    Byte GetUsage(int Position) const;  // range error outside 0..99
    void FillUsedTypes(const TList_BuzaiType& Types, TStringList& Lines) const;
    void SetUsageFromLines(const TStringList& Lines);

    // Short rows keep the cleared values; path and line name a bad field.
    void ParseRow(std::string_view Line);
    std::string RowText() const;
};

class TList_MastRec : public TList_CustomRec<TMastRec> {
public:
    std::unique_ptr<TMastRec> NewItem() const override { return std::make_unique<TMastRec>(); }
};

class TMastSheet : public TCustomRec {
public:
    static constexpr Integer cVersion = 10007;

    TMastSheet() = default;
    explicit TMastSheet(std::string_view FileName) : FileName(FileName) {}
    virtual void Assign(const TMastSheet& Source);
    void SaveToStream(TStream& Stream, Integer Version) const override;
    virtual void LoadFromStrings(const TStringList& Lines, Integer Version, std::string_view path = {});
    virtual void LoadFromFolder(std::string_view Folder);
    virtual void SaveToFolder(std::string_view Folder, Integer Version) const;

    Integer NextCode = 0;
    std::string FileName;
    TList_MastRec Rows;

    void Clear();
    int AddRow(std::string_view Name);
    void InsertRow(int Index, const TMastRec& Source);
    void DeleteRow(int Index) { Rows.Delete(Index); }
    bool CopyRow(int Index, TMastRec& Dest) const;
    std::string GetNameOfCode(double Code) const;
    int IndexOfCode(Integer Code) const;
    // The code (not the index) of the first row of that trimmed name; -1.
    Integer IndexOfName(std::string_view Name) const;
    // Mode 0: usage 1, 2, 3; Mode 1: 1 and 3; Mode 2: an empty line, then every row.
    void FillStrings(int Position, TStringList& Lines, int Mode) const;
    void FillAll(TStringList& Lines) const;
    void MakeUseList(int Position, TList_UseData& List) const;
    void ApplyUseList(int Position, const TList_UseData& List);
    // 1 ascending, -1 descending by the numbers the names denote; a stable
    // exchange sort, as equal numbers keep their order.
    void SortByNumber(int Direction);
    void GetStrengthByCode(Integer Code, TBuzaiKyoudo& Dest) const;

    std::string Path(std::string_view Folder) const;
};

class TMastSet : public TCustomRec {
public:
    TMastSet();
    TMastSet(std::string_view f0, std::string_view f1, std::string_view f2, std::string_view f3);
    virtual void Assign(const TMastSet& Source);
    virtual void SaveToFolder(std::string_view Folder, Integer Version) const;
    void LoadFromFolder(std::string_view Folder);
    TMastSheet& GetSheet(int Index);
    const TMastSheet& GetSheet(int Index) const;

private:
    std::array<TMastSheet, 4> fSheets;
};

// The sheet-0 name of a code shown as "species grade" (split at "?").
std::string MaterialDisplayName(const TMastSet& Set, Integer Code);
// The sheet-0 code of species + "?" + grade; -1 when none.
Integer FindMaterialCode(const TMastSet& Set, std::string_view Species, std::string_view Grade);
