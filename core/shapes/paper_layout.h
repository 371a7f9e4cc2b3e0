#pragma once

// Page layouts of the machining drawings ("Kmake.ini"), the member code
// table of the NC output and the member numbering formats (割付番号).

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "geometry/number_lists.h"
#include "platform/types.h"

class TMemIniFile;

// Lengths in hundredths of a millimetre.
class TPaperRec {
public:
    bool Used = false;
    bool Machined = false;
    std::string Paper;
    double PaperLeft = 0, PaperBottom = 0, PaperRight = 0, PaperTop = 0;
    double AreaLeft = 0, AreaBottom = 0, AreaRight = 0, AreaTop = 0;
    Integer ScaleX = 0, ScaleY = 0;
    double DimLeaderSize = 0, DimText = 0;
    double FrameHeight = 0, FrameWidthHistory = 0, FrameWidthScale = 0, FrameWidthName = 0, FrameWidthBlank = 0,
           FrameWidthNumber = 0, FrameTextSize = 0;
    double TextSizeAxis = 0, TextSizeMaterial = 0, TextSizeDim = 0, TextSizeSecondary = 0, TextSizeFrameMember = 0;
    std::array<double, 4> MemberFrameHeight{};
    std::array<double, 3> MemberFrameWidth{};
    double SplitLength1 = 0, SplitLength2 = 0;
    Integer Rows = 0, Columns = 0;
    Integer DimLineWidth = 0, DimTextStyle = 0, DimClear = 0, DimStop = 0, DimStopLength = 0, DimStopAngle = 0;
    std::array<Integer, 3> DimOffset{};
    Integer DimDecimalPosition = 0, DimDecimalMethod = 0, DimDecimalRaised = 0, DimDecimalText = 0;

    void ReadSection(const TMemIniFile& Ini, std::string_view Section);
    void LoadDefaults();
};

class TProcessEnv {
public:
    static constexpr int cKinds = 45;

    TProcessEnv();
    bool DrawingsUsed = false;

    TPaperRec& GetPaper(int Index);
    const TPaperRec& GetPaper(int Index) const;
    // Folder + "Kmake.ini"; a missing file gives the defaults.
    void Load(std::string_view Folder);

private:
    std::array<TPaperRec, cKinds> fPapers;
};

// Ini sections of the 45 drawing kinds ("柱加工図" ...).
extern const std::array<const char*, TProcessEnv::cKinds> DrawingKindSections;
// Short names of the drawing kinds.
extern const std::array<const char*, TProcessEnv::cKinds> DrawingKindShortNames;
// Two-letter member codes of the NC output (index 0 empty) and their members.
extern const std::array<const char*, 49> MemberCodes;
extern const std::array<const char*, 49> MemberCodeNames;

int MemberCodeIndex(int MemberType, int MemberKind, int ColumnSub);
std::string DrawingKindName(int Index);
// The short name as an ini key; older files name 15 and 16 "筋交い" and
// "筋交い確認用" (used when Ini is given and Section lacks the key).
std::string DrawingKindKey(const TMemIniFile* Ini, std::string_view Section, int Index);
// False (Text empty) for an unknown format.
bool FormatMemberNumber(int Format, int Digits, std::string_view Prefix, int Start, int Floor, int Number,
                        std::string& Text);

class TEnvironSet {
public:
    static constexpr int cKinds = 20;

    TEnvironSet() = default;
    explicit TEnvironSet(std::string_view FileName);
    explicit TEnvironSet(const TMemIniFile& Ini);
    virtual ~TEnvironSet() = default;

    bool Loaded = false;
    bool Modified = false;
    Integer Format = 0;
    Integer Digits = 3;
    std::array<std::string, cKinds> Prefix;  // kinds 1..20 at 0..19
    std::array<Integer, cKinds> Start{};
    TList_Longint Lists[3];

    virtual bool Load(const TMemIniFile& Ini);
    // Writes 番号形式, 番号桁数 and the prefix and start of every kind back
    // under the keys Load reads (other keys of the section stay).
    virtual bool Save(TMemIniFile& Ini);
    bool SaveToFile(std::string_view FileName);

    static const std::array<const char*, cKinds> cKindNames;
    static const std::array<const char*, cKinds> cDefaultPrefixes;
};
