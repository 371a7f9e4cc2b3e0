#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "machining/nc_dispatch.h"
#include "platform/string_list.h"

class BuildingModel;
class TGridLabelOverride;
class TKakoData;
class TMarkMemberFile;
struct TKanaRec;

// NC kind 6 (シンクス墨付け): one marking file per member in range folders
// of a private work folder "NCOut" below the temporary root, copied into the
// output folder, and the job file "<house code>.DT" naming the project.

// Code of a digit pair of notch depths (mm): "0" … "8", or empty.
std::string MarkOffsetDigit(double Depth1, double Depth2);
// Letter of a size in millimetres: 40 "A", 45 "B" … 150 "H", else "特".
std::string MarkSizeLetter(double Size);

class TOU006Writer : public INcWriter {
public:
    // Building: the model whose members the run writes.
    explicit TOU006Writer(const BuildingModel& Building);
    ~TOU006Writer() override;

    // Refuses a house code that is no single file name before any file.
    void PrepareNcOutput(TNCSet& Set) override;
    bool CollectNcMembers(TNCSet& Set, bool IsPost, const TErrorEnvSet& ErrorEnv, TKakoData& Kako,
                          void* Extra) override;
    // Writes the job file, copies the member files into Path and sets Path
    // to the job file.
    void WriteNcFiles(TNCSet& Set, std::string& Path, uint8_t Flag) override;

    // The work folder of the run and the last member file's lines.
    const std::string& WorkFolder() const { return fWork; }
    const TStringList& LastMemberLines() const { return fLastLines; }

    // Print positions of [印字墨付け], hundredths of a millimetre.
    enum { pColmNumber, pColmGrid, pColmStorey, pColmEnd, pColmMiddle, pBeamNumber, pBeamGridStart, pBeamGridEnd,
           pBeamStorey, pBeamEnd, pBeamMiddle, pBeamBrace, pBeamMiddleGrid, pCount };
    double PrintPosition(int Index) const { return fPos.at(static_cast<size_t>(Index)); }

private:
    const BuildingModel& fBuilding;
    std::string Code(const std::string& Text) const;  // column 1, first four characters
    std::string Space() const { return Code(" "); }
    std::string SizeLetterCode(double Size) const { return Code(MarkSizeLetter(Size)); }
    bool AbcDiffer(int SetNo, int Letter) const;
    bool HasJointEndNotch(int32_t JointNo) const;
    void EndJointMarks(int End);
    void MiddleMarks();
    void ColumnMiddleMarks();
    void BeamMiddleMarks();
    void BraceAndStrutMarks();
    bool GridMarkAt(const std::string& Text, double Offset);
    void BeamGridMarks();
    void Centered(bool Unshifted, int Column, int Width, double Position, const std::string& Text);

    std::unique_ptr<TGridLabelOverride> fLabels;
    std::string fWork, fHouseCode, fJobName, fProject;
    TStringList fCodes, fLastLines;
    std::array<double, pCount> fPos{};
    int fNextNumber = 0;
    // The member being collected.
    const TNCSet* fSet = nullptr;
    const TKakoData* fKako = nullptr;
    bool fVertical = false;
    std::unique_ptr<TMarkMemberFile> fFile;
};

// Registers OU006 with the NC dispatch.
void RegisterMarkingWriter();
