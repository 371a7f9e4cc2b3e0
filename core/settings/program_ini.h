#pragma once

#include "core/paths/form_bounds.h"

// The program's own settings file "Nuperaku_Hekiryo.ini" in the program
// folder: project roots and their histories, folders of transfer, import and
// export, the project list's sort and filters, the drawing-frame date
// formats, window placements and the NC checking programs.

#include <array>
#include <string>
#include <string_view>

#include "platform/string_list.h"
#include "platform/types.h"

class TMemIniFile;

// The placement of a window as TFormSaveRec moves it.

class TFormSaveRec {
public:
    Integer Top = 0, Left = 0, Width = 0, Height = 0;
    TStringList Lists;

    void Clear();
    // Nothing happens without a form.
    void TakeFrom(const TFormBounds* Form);
    // Moves the form; width and height only when stored (non-zero).
    void ApplyTo(TFormBounds* Form) const;
    // Sections prefix + "_位置", "_サイズ", "_汎用リスト"; written key by key.
    void Load(const TMemIniFile& Ini, std::string_view Prefix);
    void Save(TMemIniFile& Ini, std::string_view Prefix) const;
};

class TKolvantaIni {
public:
    static constexpr int cFilterCount = 8;

    TKolvantaIni() { Clear(); }

    static std::string GetIniName() { return "Nuperaku_Hekiryo.ini"; }

    Integer SortIndex = 3;
    bool SortMuki = false;
    Integer DataConvIndex = -1;
    bool DataConvMuki = false;
    std::string DataCompDir;
    std::string DataPath;
    TStringList DataPathList;
    std::string NCPath;
    std::string ODataPath;
    TStringList ODataPathList;
    std::string IDataPath;
    TStringList IDataPathList;
    std::string DataConv_IN;
    std::string DataConv_IN1;
    std::string DataConv_KV;
    std::string DateFormat;
    std::string TimeFormat;
    TStringList ErrorListPlaces;
    TStringList CalcListPlaces;
    TStringList CalcBlendList;
    Integer DrawingSelTop = 0, DrawingSelLeft = 0;
    std::string NCCheckJPath, DeriziCheckPath, ShinxCheckPath, ShinxSumiCheckPath;
    std::string NCCheckJExe, DeriziCheckExe, ShinxCheckExe, ShinxSumiCheckExe;
    std::array<std::string, cFilterCount> Filter;
    std::string MasterBackupPath;
    TStringList MasterBackupPathList;
    TFormSaveRec StressForm;

    void Clear();
    // Folder: the program folder with its trailing separator (gAppPath);
    // its folder part is taken, so a file name in it also works.
    void Read(std::string_view Folder);
    // Rewrites the sections it owns; the others stay. Raises on a failed write.
    void Write(std::string_view Folder) const;

    const std::string& GetFilter(int Index) const;
    void SetFilter(int Index, std::string_view Text);
    void SetDataCompDir(std::string_view v) { DataCompDir = v; }
    void SetDataPath(std::string_view v) { DataPath = v; }
    void SetODataPath(std::string_view v) { ODataPath = v; }
    void SetIDataPath(std::string_view v) { IDataPath = v; }
    void SetMasterBackupPath(std::string_view v) { MasterBackupPath = v; }
    void SetSortIndex(Integer v) { SortIndex = v; }
    void SetSortMuki(bool v) { SortMuki = v; }
    void SetNCCheckJPath(std::string_view v) { NCCheckJPath = v; }
    void SetDeriziCheckPath(std::string_view v) { DeriziCheckPath = v; }
    void SetShinxCheckPath(std::string_view v) { ShinxCheckPath = v; }
    void SetShinxSumiCheckPath(std::string_view v) { ShinxSumiCheckPath = v; }
    void SetNCCheckJExe(std::string_view v) { NCCheckJExe = v; }
    void SetDeriziCheckExe(std::string_view v) { DeriziCheckExe = v; }
    void SetShinxCheckExe(std::string_view v) { ShinxCheckExe = v; }
    void SetShinxSumiCheckExe(std::string_view v) { ShinxSumiCheckExe = v; }

    // The blend track-bar position of entry i of CalcBlendList: its first
    // comma value, 0..50 (0 when missing, larger or unreadable).
    Integer BlendPosition(int Index) const;

    static std::string IniPath(std::string_view Folder);
};

// The application title.
std::string GetProductName();

// The stored form of a list under one key: entries joined by commas; an
// empty remainder after the last comma is dropped, empty pieces between
// commas are kept.
void SplitIniList(std::string_view Value, TStringList& List);
std::string JoinIniList(const TStringList& List);
