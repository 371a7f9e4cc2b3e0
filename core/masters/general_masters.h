#pragma once

// General masters (code, name, price and fixed value arrays), hardware
// masters with their two position arrays, and the opening groups.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/masters/master_base.h"
#include "geometry/vector_math.h"
#include "platform/string_list.h"
#include "platform/types.h"

class TMastGeneral : public TCustomRec {
public:
    static constexpr int cInts = 15, cTexts = 5, cFloats = 10;

    TMastGeneral() { Clear(); }
    // Shorter arrays are a range error.
    TMastGeneral(std::string_view Name, const std::vector<double>& Floats, const std::vector<std::string>& Texts,
                 const std::vector<Integer>& Ints, Integer Price);
    virtual void Assign(const TMastGeneral& Source) { *this = Source; }
    virtual void Clear();

    Integer Code = -1;
    std::string Name;
    std::array<Integer, cInts> Ints{};
    std::array<std::string, cTexts> Texts;
    std::array<double, cFloats> Floats{};
    Integer Price = 0;

    Integer GetInt(int Index) const;
    const std::string& GetText(int Index) const;
    double GetFloat(int Index) const;
    void SetInt(int Index, Integer Value);
    void SetText(int Index, std::string_view Value);
    void SetFloat(int Index, double Value);
    void SetCode(Integer Value) { Code = Value; }
    void SetName(std::string_view Value) { Name = Value; }
    void SetPrice(Integer Value) { Price = Value; }

    // Row fields as the file holds them for a version.
    void ParseRow(std::string_view Line, Integer Version);
    std::string RowText() const;  // version 10003, 33 fields
};

class TList_MastGeneral : public TList_CustomRec<TMastGeneral> {
public:
    static constexpr Integer cVersion = 10003;

    TList_MastGeneral() = default;
    explicit TList_MastGeneral(std::string_view FileName) : FileName(FileName) {}

    Integer NextCode = 0;
    std::string FileName;  // with a leading separator, or a bare name

    void SetFileName(std::string_view Name) { FileName = Name; }
    virtual void Assign(const TList_MastGeneral& Source);
    // Missing file: empty list, next code unchanged. A bad row raises (the
    // message names file and line); the rows before it stay.
    virtual void LoadFromFolder(std::string_view Folder);
    virtual void SaveToFolder(std::string_view Folder) const;

    // A copy of Item that takes the next code.
    int Append(const TMastGeneral& Item);
    void InsertAt(int Index, const TMastGeneral& Item);

    std::string GetNameOfCode(Integer Code) const;
    int IndexOfCode(Integer Code) const;
    int IndexOfName(std::string_view Name) const;
    int IndexOfInts(const std::vector<Integer>& Values) const;
    int IndexOfTexts(const std::vector<std::string>& Values) const;
    void FillStrings(TStringList& Lines) const;
    void FillNamesWhere(int IntIndex, Integer Value, TStringList& Lines) const;
    bool GetValueOfCode(int IntIndex, Integer& Value, double Code) const;
    bool GetTextOfCode(Integer Code, int TextIndex, std::string& Text) const;
    bool GetFloatOfCode(Integer Code, int FloatIndex, double& Value) const;
    Integer GetPriceOfCode(Integer Code) const;

    std::string Path(std::string_view Folder) const;
};

class TMetalData : public TCustomRec {
public:
    static constexpr int cInts = 20, cPos = 10, cInts2 = 10, cFloats = 10, cTexts = 10;

    TMetalData() { Clear(); }
    virtual void Assign(const TMetalData& Source) { *this = Source; }
    virtual void Clear();
    void SaveToStream(TStream& Stream, Integer Version) const override;

    Integer Code = -1;
    std::string Name;
    std::array<Integer, cInts> Ints{};
    std::array<TPoint3D, cPos> PosA{};
    std::array<TPoint3D, cPos> PosB{};
    std::array<Integer, cInts2> Ints2{};
    std::array<double, cFloats> Floats{};
    std::array<std::string, cTexts> Texts;

    Integer GetInt(int Index) const;
    void SetInt(int Index, Integer Value);
    Integer GetInt2(int Index) const;
    void SetInt2(int Index, Integer Value);
    double GetFloat(int Index) const;
    void SetFloat(int Index, double Value);
    const std::string& GetText(int Index) const;
    void SetText(int Index, std::string_view Value);
    TPoint3D GetPosA(int Index) const;
    void SetPosA(int Index, const TPoint3D& Value);
    TPoint3D GetPosB(int Index) const;
    void SetPosB(int Index, const TPoint3D& Value);
    void SetCode(Integer Value) { Code = Value; }
    void SetName(std::string_view Value) { Name = Value; }

    // The kind a column (field 10) or beam (field 12) hardware row holds,
    // as the placement, the checks and the NC writers compare it. A loaded
    // or newly made row holds its code + 1000 there (SetKindFromCode): its
    // kind is its own code, the thousand marks the field as taken from it.
    // A value below 1000 is the kind itself.
    Integer GetKind(int KindField) const;
    void SetKindFromCode(int KindField);

    void AccumulateA(int IntIndex, double Start);
    void AccumulateB(int IntIndex, double Start);
    void SwapSides(int IndexA, int IndexB);

    std::string RowText(Integer Version) const;
};

class TList_MetalData : public TList_CustomRec<TMetalData> {
public:
    static constexpr Integer cVersion = 10004;

    TList_MetalData() = default;
    explicit TList_MetalData(std::string_view FileName) : FileName(FileName) {}

    Integer NextCode = 0;
    std::string FileName;

    virtual void Assign(const TList_MetalData& Source);
    // The text form: version line, next code, the rows.
    void SaveToStream(TStream& Stream, Integer Version) const override;
    virtual void LoadFromFolder(std::string_view Folder);
    // path names the file in error messages.
    virtual void LoadFromStrings(const TStringList& Lines, Integer Version, std::string_view path = {});
    virtual void SaveToFolder(std::string_view Folder, Integer Version) const;

    // Arrays of the field sizes; shorter ones are a range error.
    int AddNew(std::string_view Name, const std::vector<std::string>& Texts, const std::vector<double>& Floats,
               const std::vector<Integer>& Ints2, const std::vector<TPoint3D>& PosB,
               const std::vector<TPoint3D>& PosA, const std::vector<Integer>& Ints);
    int AddCopy(const TMetalData& Item);

    std::string GetNameOfCode(double Code) const;
    int IndexOfCode(double Code) const;
    bool GetIntOfCode(int IntIndex, Integer& Value, double Code) const;
    bool CopyOfCode(TMetalData& Dest, double Code) const;
    bool LookupInt(int KeyIndex, Integer KeyValue, int OutIndex, Integer& Value) const;
    Integer IndexOfIntValue(int IntIndex, Integer Value) const;
    // By TMetalData::GetKind: the kind of the row with Code (false when
    // none), the first row of a kind (nullptr when none) and its code (-1).
    bool GetKindOfCode(int KindField, Integer& Kind, double Code) const;
    const TMetalData* FirstOfKind(int KindField, Integer Kind) const;
    Integer CodeOfKind(int KindField, Integer Kind) const;
    // CalcKind is the open project's calculation kind (gCalcKind): 1 shows
    // the allowable-stress capacities.
    void FillStrings(TStringList& Lines, bool Plain, Integer CalcKind) const;

    std::string Path(std::string_view Folder) const;
    std::string TextForm(Integer Version) const;
};

class TMastGroup {
public:
    TMastGroup() = default;
    TMastGroup(Integer Id, std::string_view Name) : Id(Id), Name(Name) {}
    virtual ~TMastGroup() = default;
    virtual void Assign(const TMastGroup& Source) { *this = Source; }
    Integer Id = 0;
    std::string Name;
};

class TList_MastGroup {
public:
    TList_MastGroup() = default;
    virtual ~TList_MastGroup() = default;
    virtual void Assign(const TList_MastGroup& Source);

    int Count() const { return static_cast<int>(fItems.size()); }
    TMastGroup* Get(int Index) const;
    void Clear() { fItems.clear(); }
    int Add(Integer Id, std::string_view Name);
    // Smallest positive id no group uses.
    int AddNew(std::string_view Name);
    int IndexOfId(Integer Id) const;
    std::string GetNameOfId(Integer Id) const;  // "未設定" when none
    void LoadFromFolder(std::string_view Folder);
    void SaveToFolder(std::string_view Folder) const;

private:
    std::vector<std::unique_ptr<TMastGroup>> fItems;
};
