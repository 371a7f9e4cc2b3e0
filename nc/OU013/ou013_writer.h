#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "machining/nc_dispatch.h"
#include "nc/OU013/tanzai.h"
#include "platform/string_list.h"

class BuildingModel;
class TKakoData;
class TMetalData;
struct TKanaRec;

// NC kind 12 (丸仲TW): "<house code>.DAT" in the work folder, copied into
// the output folder: the file header, then per stock a member header and the
// records of its pieces, short pieces joined in pairs.
namespace nc_ou013 {

constexpr const char* cWorkFolderName = "~QMTHOUSE_NC";

// The owner's name cut to 10 bytes, never inside a double-byte character.
std::string OwnerText(const std::string& Name);
// Number formats of the records (internal lengths, mm x 100).
std::string LengthText(double Inner);
std::string IntegerText(double V);
// The NC code of a hardware master row (nil: 0); Vertical reads the column
// hardware's field 10, else the beam hardware's field 12; a second end adds 10.
uint8_t HardwareNcCode(bool Vertical, bool FirstEnd, const TMetalData* Row);
// Fills a piece from the member's machining data.
void InitPiece(TTanzai& Piece, const TKakoData& Kako, bool Vertical, int32_t Number);

class TOU013Writer : public INcWriter {
public:
    using TPieceBuilder = std::function<void(TNCSet& Set, const TTanzai& Piece, TKakoData& Kako)>;

    // Building: the model whose members the run writes.
    explicit TOU013Writer(const BuildingModel& Building);
    ~TOU013Writer() override;

    void PrepareNcOutput(TNCSet& Set) override;
    bool CollectNcMembers(TNCSet& Set, bool IsPost, const TErrorEnvSet& ErrorEnv, TKakoData& Kako,
                          void* Extra) override;
    void WriteNcFiles(TNCSet& Set, std::string& Path, uint8_t Flag) override;
    // The member headers the file holds: one per stock piece of a post or
    // horizontal member; members of other kinds leave none.
    int WrittenMemberCount() const override { return fWrittenHeaders; }

    // How a piece's machining data is rebuilt at the write step (by default
    // the machining build of its member).
    void SetPieceBuilder(TPieceBuilder Builder) { fBuilder = std::move(Builder); }

    // Record forms 0 to 15; others add nothing.
    void AddRecord(int Form, const std::vector<double>& Values, const std::vector<std::string>& Texts = {});
    // The merge pass over the piece's records, then their lines into the file.
    void FlushRecords();
    const TStringList& Records() const { return fRecords; }
    const TStringList& FileLines() const { return fLines; }
    const std::string& FileName() const { return fFileName; }

private:
    const BuildingModel& fBuilding;
    void WritePiece(TNCSet& Set, TKakoData& Kako, const TTanzai& Piece);
    void WriteMemberHeader(const TKakoData& Kako, const TTanzai& Piece);
    void VerticalBody(TNCSet& Set, const TKakoData& K, double Cut, double Offset);
    void HorizontalBody(TNCSet& Set, const TKakoData& K, double Cut, double Offset);
    void BeamEndHardware(TNCSet& Set, const TKakoData& K, int Side, const TKanaRec& R, double X, bool Prints);

    std::string fWork, fCode, fOwner, fFileName;
    TStringList fLines, fRecords;
    TTanzaiList fPieces;
    int fWrittenHeaders = 0;
    TPieceBuilder fBuilder;
};

// Registers OU013 with the NC dispatch.
void RegisterOU013Writer();

}  // namespace nc_ou013
