#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/string_list.h"

class TMemIniFile;

// The joint dimension sets of a machine environment file: sixteen numbered
// dovetail, gooseneck and housing sets, and the tenon settings. Sizes and
// dimensions are hundredths of a millimetre; the file holds millimetres.

// The dimensions of one joint for a pair of member sizes.
struct TJointDimRec {
    std::array<double, 44> Values{};
    double& operator[](int i) { return Values.at(static_cast<size_t>(i)); }
    double operator[](int i) const { return Values.at(static_cast<size_t>(i)); }
    void Clear() { Values.fill(0); }
};

class TArikamaSet {
public:
    static constexpr int cSetCount = 16;
    static constexpr int cTableCount = 5;
    static constexpr int cOtherCount = 25;

    explicit TArikamaSet(int Number = 0);

    int Number() const { return fNumber; }

    // Mode 0 reads everything, mode 1 only the ABC table, any other mode
    // nothing; a missing file reads nothing. An old-layout or missing set
    // of an existing file is written back in the current layout. Keys that
    // cannot be read take their defaults and add a line to Problems.
    void LoadFromFile(const std::string& Path, int Mode, std::vector<std::string>* Problems = nullptr);
    // Rewrites this set's sections, keeping all others (a safe write).
    void SaveToFile(const std::string& Path) const;
    // The same sections into an ini the caller stores.
    void SaveToIni(TMemIniFile& Ini) const;
    // Number, tables, values, switches and ABC table; not the size bounds.
    void Assign(const TArikamaSet& Other);
    void ClearTables();

    TStringList& GetTable(int Index);
    const TStringList& GetTable(int Index) const;
    int32_t GetOtherValue(int Index) const;
    void SetOtherValue(int Index, int32_t Value);

    // The code letter for the two heights; empty for no code.
    std::string GetTableCode(double FemaleHeight, double MaleHeight) const;
    void GetAbcValues(std::string_view Code, double& C, double& D) const;
    void GetAbcColors(std::string_view Code, int32_t& FontColor, int32_t& BackColor) const;
    void GetJointDims(TJointDimRec& Rec, int Mode, double FemaleWidth, double FemaleHeight, double MaleWidth,
                      double MaleHeight) const;
    void GetJointDimsChecked(TJointDimRec& Rec, double FemaleWidth, double FemaleHeight, double MaleWidth,
                             double MaleHeight) const;

    bool NobiGaeri = false;  // [n_柱もたせ] 延び返り
    bool Koshikake = false;  // [n_蟻鎌継] 腰掛
    TStringList AbcTable;
    TStringList GirlSize;  // female size bounds (mm texts), columns of table 0
    TStringList ManSize;   // male size bounds (mm texts), rows of table 0

private:
    int fNumber = 0;
    std::array<TStringList, cTableCount> fTables;
    std::array<int32_t, cOtherCount> fOthers{};
};

// The built-in rows of table 0 and the size bounds of a set.
void ArikamaDefaultRows(int Number, TStringList& Rows);
void ArikamaDefaultBounds(int Number, TStringList& Female, TStringList& Male);

class THozoSet {
public:
    static constexpr int cValueCount = 25;

    THozoSet() = default;
    virtual ~THozoSet() = default;

    void LoadFromFile(const std::string& Path, std::vector<std::string>* Problems = nullptr);
    virtual void SaveToFile(const std::string& Path) const;
    void SaveToIni(TMemIniFile& Ini) const;
    double GetValue(int Index) const;
    void SetValue(int Index, double Value);
    // The file's key of a value the tenon page edits (幅ｸﾘｱ ..), "" for the others.
    static std::string KeyOf(int Index);
    void GetTenonDims(TJointDimRec& Rec, double MemberSize) const;

    TStringList Rows;  // column size, C, D, E, F (mm texts)

private:
    std::array<double, cValueCount> fValues{};
};
