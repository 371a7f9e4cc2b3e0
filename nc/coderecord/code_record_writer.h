#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "geometry/vector_math.h"
#include "machining/nc_dispatch.h"

class BuildingModel;
class TKakoData;
class TMachineIni;
class TNCEnvIni;
struct TKanaRec;
struct TMidJointRec;
struct THoleRec;

namespace nc_fields {
struct TColumnTop;
}

// The code-record writers: NC kind 2 (田辺鉄工所) in its standard and its
// metal-maker form, and NC kind 8 (日高機械). They share one frame; each
// form overrides only its few points of difference.
namespace nc_coderec {

// One buffered output line of a member.
struct TNCTempData {
    int SubKey = -1;
    int Position = -1;
    std::string Text;
};

// The lines of one member for one file: de-duplicated, ordered, joined.
class TList_NCTempData {
public:
    int Add(int SubKey, int Position, std::string Text);
    void Clear();
    int Count() const { return static_cast<int>(fItems.size()); }
    const TNCTempData& Items(int Index) const { return fItems.at(static_cast<size_t>(Index)); }
    // Texts compare trimmed, byte for byte.
    int IndexOfLine(int SubKey, int Position, std::string_view Text) const;
    void SetPrefix(std::string Text) { fPrefix = std::move(Text); }
    const std::string& Prefix() const { return fPrefix; }
    bool Join(std::string& Result) const;
    // The machines' own exchange sort; equal keys end in the order it
    // gives (not stable), which the files must keep.
    void Sort();

private:
    std::vector<TNCTempData> fItems;
    std::string fPrefix;
};

// The work record of one code record.
struct TNCParam {
    double MarkKind = 0;
    double Position = 0;
    std::string MarkText, MarkText2;
    std::array<std::string, 13> Fields;
};

// A digit field: round(Value / 100 x 10^Decimals) right-aligned in Width
// characters of Pad; more digits than Width, a minus sign in a zero-padded
// field or no number raises ENcFieldValue.
std::string FormatNumberField(int Width, int Decimals, char Pad, double Value);

// Kanji numerals of a grid name as ASCII digits ("い三" -> "い3").
std::string KanjiNumeralsToDigits(std::string_view Text);

// The project code names every output file: one path component only
// (NcIsSafeFileName).
constexpr const char* cUnsafeProjectCodeMessage = "邸コードをファイル名に使えません。";

// Line list indexes, in write order.
enum : int {
    cListCod = 0,
    cListKdh = 1,
    cListKdv = 2,
    cListBdh = 3,
    cListBdv = 4,
    cListJct = 5,
    cListTct = 6,
    cListJdh = 7,
    cListJdv = 8,
    cListDno = 9,
    cListHga = 10,
    cListCount = 21,
};
extern const char* const cCodeRecordExtensions[cListCount];

// What AddNcLine forms, and where it files it.
enum TNcLineKind : int {
    kLineProject = 0,       // "BUKKEN.COD"
    kLineMaterialCode = 1,  // material code table
    kLineGradeCode = 2,     // grade code table
    kLineHeader = 3,        // member header record
    kLineProcess = 4,       // processing record
    kLinePrintPrefix = 5,   // print line head
    kLinePrint = 6,         // print position and text
    kLineMarkPrefix = 7,    // mark line head
    kLineMark = 8,          // mark kind, position and text
    kLineMemberNumber = 9,  // sequence and member number
    kLineRoofHeader = 10,   // "*," line of a roof member
    kLineRoofEnd = 11,      // end-cut record of a roof member
};

class TCodeRecordWriter;

// Roof-member end geometry (hips, valleys, rafters); points in mm x 100.
struct TRoofEndGeometry {
    std::array<int, 2> EndJointType{};
    int OutlineCount = 0;
    std::array<TPoint2D, 7> RefPoint{};   // 1..6
    std::array<TPoint2D, 52> Outline{};   // 1..51
};

// The collect run of one member: its settings, data and work record, with
// the record builders as methods. The metal-maker form and kind 8 override
// only their points of difference.
class TCodeRecordMember {
public:
    TCodeRecordMember(TCodeRecordWriter& Writer, TNCSet& Set, bool Vertical, int Sequence, TKakoData& Kako);
    virtual ~TCodeRecordMember() = default;

    void Collect();

    // The record work area.
    void InitNcParam(int MarkKind, const std::string& MarkText, const std::string& MarkText2);
    bool LookupMachiningCode(const std::string& Key, const std::string& Label, const std::string& FaceText);
    void EmitNcParam(bool KeepPosition);
    TNCParam& Param() { return fParam; }

    // Roof members: one end record of kind 11.
    void AddRoofMemberEndRecord(int End, const TRoofEndGeometry& Geometry);

    // Member-end records.
    void BuildEndJointRecord(int End);
    void BuildEndPartnerRecords(int End);
    // Records along the member.
    void BuildMemberCodeRecords();
    void BuildJointItemFace(const TMidJointRec& Item, int Face);
    void BuildHoleRecord(THoleRec& Hole);
    void BuildBraceNotchRecords();
    void BuildSeatRecords();

    // 0 column run, 1 horizontal run.
    int RecordClass() const { return fVertical ? 0 : 1; }

protected:
    void AddMemberHeader();
    const TMachineIni& Ini() const;
    double EnvRafterJointAngle() const;

    // Face letters 0..3 of the run, the start and end letters, the level sign.
    std::string FaceLetter(int Face) const;
    int LevelSign() const;
    // Signed level S(x) and cross offset C(f, x).
    std::string SignedLevel(double X) const;
    std::string CrossOffset(int Face, double X, bool Exact) const;
    double SectionDepthOf(int OfsId) const;
    std::string DepthMark(const TMidJointRec& Item, int Face, const TKanaRec& J) const;

    // Variant points.
    // The end record of hardware (joint code 1); returns the key.
    virtual std::string EndHardwareRecord(int End, const TKanaRec& J, const std::string& FaceText, std::string& Label);
    // End joint codes that only some forms know; returns the key.
    virtual std::string ExtraEndJointRecord(int, const TKanaRec&, double, double) { return {}; }
    virtual bool PartnerLevelUnset(double A) const { return A == 0; }
    virtual bool FaceOffSkips() const { return true; }
    virtual bool ExactCrossLetterIn7AB() const { return true; }
    virtual int LastJointCode() const { return 50; }
    // Joint families that only some forms know; returns the key.
    virtual std::string ExtraJointFamily(const TMidJointRec&, int, const TKanaRec&, std::string&) { return {}; }
    // The hardware record of a joint-item face; returns the key.
    virtual std::string JointHardwareRecord(const TMidJointRec& Item, int Face, const TKanaRec& J,
                                            std::string& Label, std::string& FaceText);
    // Marks records of an exposed finish (P7).
    virtual void MarkExposedFinish() {}
    virtual std::string DovetailSideLevel(double Level, double Depth) const;
    virtual void SlantedHoleAngle(const THoleRec&) {}
    // "1F" puts its allowance in P8 (P7 in kind 8).
    virtual int HousingAllowanceField() const { return 10; }
    // "7D": kind 8 places the housing by its own rule.
    virtual void AdjustColumnHousing(double, double, double, const TKanaRec&) {}
    // "2F"/"2G": the sleeper test, the letters of P3 (Values[3] 1, 2, other)
    // and the table allowance of P8.
    virtual bool HousingSleeperTest() const { return true; }
    virtual std::array<const char*, 3> HousingSideLetters() const { return {"000M", "000U", "000D"}; }
    virtual double HousingTableAllowance(double, double) const { return 0; }
    // "4F"/"4G" print the grid address.
    virtual bool StudPrintsAddress() const { return true; }
    // Holes: the position to read, the face of a plain hole, the shift of a
    // side hole outside the member.
    virtual void PrepareHole(THoleRec&) {}
    virtual int PlainHoleFace(int Face) const;
    virtual bool ShiftsOutsideHoles() const { return false; }
    // Column notches and side cuts.
    void BuildColumnNotchRecords();
    // The cuts at the column top for the members meeting it ("7E").
    void BuildColumnTopRecords();
    // Kind 8 adds the cross offset and writes a housed member as "7D";
    // returns the key.
    virtual std::string ColumnTopRecord(int, const nc_fields::TColumnTop&) { return "7E"; }

    TCodeRecordWriter& fWriter;
    TNCSet& fSet;
    bool fVertical;
    int fSequence;
    TKakoData& fKako;
    TNCParam fParam;
};

// The metal-maker form's member records.
class TMetalMakerMember : public TCodeRecordMember {
public:
    using TCodeRecordMember::TCodeRecordMember;
    // The maker's letter (mode 0) or short name (mode 1), read anew.
    static std::string MetalMakerMark(int Mode);
    // Master name to machine name through the maker's hardware list.
    void MapHardwareName(std::string& Name, std::string& Abbreviation) const;
    void ColumnHardwareFields(int End, const TKanaRec& J, double& Offset, std::string& P2, std::string& P3) const;
    static int HardwareSizeClass(double Code);
    static std::string HoleMatchMask(double L0, double L1, const TKanaRec& F0, const TKanaRec& F1);
    static std::string ColumnHoleClearMark(const TKanaRec& J, const TKanaRec& F0, const TKanaRec& F1, double L0,
                                           double L1, double Depth);
    // Hardware offset d of the families "E" and "B".
    static double HardwareOffset(const TKanaRec& J);

protected:
    std::string EndHardwareRecord(int End, const TKanaRec& J, const std::string& FaceText,
                                  std::string& Label) override;
    bool PartnerLevelUnset(double A) const override;
    bool FaceOffSkips() const override { return false; }
    bool ExactCrossLetterIn7AB() const override { return false; }
    std::string JointHardwareRecord(const TMidJointRec& Item, int Face, const TKanaRec& J, std::string& Label,
                                    std::string& FaceText) override;
};

// Kind 8's member records.
class TKind8Member : public TCodeRecordMember {
public:
    TKind8Member(TCodeRecordWriter& Writer, TNCSet& Set, bool Vertical, int Sequence, TKakoData& Kako, bool Exposed)
        : TCodeRecordMember(Writer, Set, Vertical, Sequence, Kako), fExposed(Exposed) {}

protected:
    std::string ExtraEndJointRecord(int End, const TKanaRec& J, double W, double D) override;
    int LastJointCode() const override { return 60; }
    std::string ExtraJointFamily(const TMidJointRec& Item, int Face, const TKanaRec& J,
                                 std::string& FaceText) override;
    void MarkExposedFinish() override;
    std::string DovetailSideLevel(double Level, double Depth) const override;
    void SlantedHoleAngle(const THoleRec& Hole) override;
    int HousingAllowanceField() const override { return 9; }
    void AdjustColumnHousing(double Level, double SizeB, double Top, const TKanaRec& J) override;
    bool HousingSleeperTest() const override { return false; }
    std::array<const char*, 3> HousingSideLetters() const override { return {"000D", "000U", "000M"}; }
    double HousingTableAllowance(double SizeA, double SizeB) const override;
    bool StudPrintsAddress() const override { return false; }
    void PrepareHole(THoleRec& Hole) override;
    int PlainHoleFace(int Face) const override;
    bool ShiftsOutsideHoles() const override { return true; }
    std::string ColumnTopRecord(int Face, const nc_fields::TColumnTop& Top) override;

private:
    bool fExposed;
};

// The frame of the three code-record writers.
class TCodeRecordWriter : public INcWriter {
public:
    // Building: the model whose members the run writes.
    explicit TCodeRecordWriter(const BuildingModel& Building) : fBuilding(Building) {}
    const BuildingModel& Building() const { return fBuilding; }

    void PrepareNcOutput(TNCSet& Set) override;
    bool CollectNcMembers(TNCSet& Set, bool IsPost, const TErrorEnvSet& ErrorEnv, TKakoData& Kako,
                          void* Extra) override;
    void WriteNcFiles(TNCSet& Set, std::string& Path, uint8_t Flag) override;

    // Forms one line of the given kind and files it.
    void AddNcLine(TNcLineKind Kind, const std::vector<int>& I, const std::vector<std::string>& T);

    // Variant points.
    virtual bool HasMarkFiles() const { return true; }
    // The grid names of the header record (full width already).
    virtual std::string HeaderGridName(const std::string& Name) const { return Name; }
    // Sub-label of a record whose label the builder gives.
    virtual std::string LabelledSubLabel(const std::string& Current) const { return Current; }
    // Whether an empty sub-label field of the processing list keeps the old one.
    virtual bool EmptySubLabelKeeps() const { return false; }
    // Whether a print text at At lies past the member end.
    virtual bool PrintPastEnd(double Length, double At) const { return !(Length > At); }

    const std::string& ProjectCode() const { return fProjectCode; }
    const std::vector<std::string>& LineList(int Index) const { return fLists.at(static_cast<size_t>(Index)); }
    // The code of a material (5) or grade (6) table entry; 0 when new.
    int CodeOfTableEntry(int List, const std::string& Text);
    TList_NCTempData& Buffer(int List) { return fBuffers.at(static_cast<size_t>(List)); }
    void ClearBuffers();
    void FlushMemberLines();

protected:
    virtual void PrepareVariant(TNCSet&) {}
    virtual std::unique_ptr<TCodeRecordMember> NewMember(TNCSet& Set, bool Vertical, int Sequence, TKakoData& Kako);

private:
    const BuildingModel& fBuilding;
    bool fPrepared = false;
    int fSequence = 0;
    int fFaceInfo = 0;
    std::string fProjectCode;
    std::array<std::vector<std::string>, cListCount> fLists;
    std::array<std::vector<std::pair<int, std::string>>, 2> fTables;  // .JCT, .TCT
    // Indexed as the line lists they feed (KDH .. JDV, HGA .. HGK).
    std::array<TList_NCTempData, cListCount> fBuffers;
};

// NC kind 2, standard form.
class TOU001Writer : public TCodeRecordWriter {
public:
    using TCodeRecordWriter::TCodeRecordWriter;
};

// NC kind 2, metal-maker form (HSﾒﾀﾙ, ｸﾚﾃｯｸ).
class TOU004Writer : public TCodeRecordWriter {
public:
    using TCodeRecordWriter::TCodeRecordWriter;

protected:
    std::unique_ptr<TCodeRecordMember> NewMember(TNCSet& Set, bool Vertical, int Sequence, TKakoData& Kako) override {
        return std::make_unique<TMetalMakerMember>(*this, Set, Vertical, Sequence, Kako);
    }

public:
    bool HasMarkFiles() const override { return false; }
    std::string LabelledSubLabel(const std::string& Current) const override;
    bool PrintPastEnd(double Length, double At) const override;
    // The metal maker's type, read from MetalMaker.ini anew each time.
    static int MetalMakerType();
};

// NC kind 8.
class TOU009Writer : public TCodeRecordWriter {
public:
    using TCodeRecordWriter::TCodeRecordWriter;
    std::string HeaderGridName(const std::string& Name) const override { return KanjiNumeralsToDigits(Name); }
    bool EmptySubLabelKeeps() const override { return true; }
    bool ExposedFinish() const { return fExposedFinish; }

protected:
    void PrepareVariant(TNCSet& Set) override;
    std::unique_ptr<TCodeRecordMember> NewMember(TNCSet& Set, bool Vertical, int Sequence, TKakoData& Kako) override {
        return std::make_unique<TKind8Member>(*this, Set, Vertical, Sequence, Kako, fExposedFinish);
    }

private:
    bool fExposedFinish = false;
};

}  // namespace nc_coderec

// Registers the code-record writers with the NC dispatch.
void RegisterCodeRecordWriters();
