/*
 * Writes the machining file of a run in two stages. CollectNcMembers only notes each member as a
 * piece; WriteNcFiles then groups the pieces, has fBuilder rebuild the member data for each one,
 * and turns it into a header line and records. Positions are inner lengths, a hundred to the
 * millimetre, counted from the piece's offset, and AddRecord turns them into text. FlushRecords
 * merges the records of one piece before they join fLines. PrepareNcOutput has to run first, as it
 * sets the work folder and the file name and starts fLines.
 */
#include "nc/OU013/ou013_writer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/settings/feature_switches.h"
#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/masters/material_masters.h"
#include "core/settings/nc_machine_settings.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "geometry/vector_math.h"
#include "machining/kako_build.h"
#include "machining/kako_record.h"
#include "model/access/element_address.h"
#include "model/access/grid_address_names.h"
#include "model/access/member_access.h"
#include "model/outlines/grid_crossings.h"
#include "model/tables/building_model.h"
#include "nc/common/kako_fields.h"
#include "nc/common/nc_numbers.h"
#include "nc/common/nc_text.h"
#include "platform/cp932.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/sysutils.h"

namespace {
using BeamHw = TBeamHardwareColumns;
using ColumnHw = TColumnHardwareColumns;
}  // namespace

namespace nc_ou013 {

namespace {

constexpr double kTol = 1e-4;
bool Zero(double V) { return std::fabs(V) < kTol; }
bool Eq(double A, double B) { return std::fabs(A - B) < kTol; }

// Drops needless zeros: "10.50000000" becomes "10.5" and "10.00000000" becomes "10". It counts on
// NcDecimal writing a decimal point, since without one the zeros of "100" would go too.
std::string PlainText(double V) {
    std::string s = NcDecimal(V, 8);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0" || s.empty()) s = "0";
    return s;
}

// Text that is not a number counts as 0, so FlushRecords treats an empty field as an unused one.
double Num(const std::string& S) {
    Extended v = 0;
    return TryStrToFloat(Trim(S), v) ? static_cast<double>(v) : 0;
}

// Gives nullptr both for a master that is not loaded and for a code without a row. Callers then
// leave that hardware out.
const TMetalData* RowOf(const TList_MetalData* List, double Code) {
    if (!List) return nullptr;
    const int i = List->IndexOfCode(static_cast<double>(NcInt32(Code)));
    return i < 0 ? nullptr : List->Get(i);
}

// The class number for the header line. Only a column depends on TypeByte: 0 gives 4, any other
// value gives 3.
int Kubun(const TKakoData& K) {
    switch (K.KakoKind) {
        case kKakoColumn: return K.TypeByte == 0 ? 4 : 3;
        case kKakoTuka: return 3;
        case kKakoSill:
        case kKakoSleeper: return 1;
        case kKakoBeam:
        case kKakoMunagi:
        case kKakoMoya: return 2;
        default: return 0;
    }
}

}  // namespace

std::string OwnerText(const std::string& Name) { return NcCutBytes(Trim(Name), 10); }

std::string LengthText(double Inner) {
    NcFreeValue(Inner / 100.0);
    // Rounds to a tenth of a millimetre, halves away from zero: 10537 gives 105.4 and 10535 also
    // gives 105.4.
    const double r = std::round(Inner / 10.0) / 10.0;
    // Catches values that round to nothing, negative ones included, so that -4 is written as "0".
    if (Zero(r * 100)) return "0";
    return PlainText(r);
}

std::string IntegerText(double V) { return NcWholeText(V); }

// Finds the machining code for the hardware at a member's end. 0 means nothing to machine, either
// because there is no row or because its kind is not listed. FirstEnd matters only for horizontal
// members.
uint8_t HardwareNcCode(bool Vertical, bool FirstEnd, const TMetalData* Row) {
    if (!Row) return 0;
    if (Vertical) {
        switch (Row->GetKind(ColumnHw::Kind)) {
            case 1:
            case 101:
            case 110: return 30;
            case 2:
            case 102: return 32;
            case 10:
            case 11:
            case 20:
            case 21: return 33;
            default: return 0;
        }
    }
    int c = 0;
    switch (Row->GetKind(BeamHw::Kind)) {
        case 1: c = 151; break;
        case 2:
        case 10:
        case 11:
        case 12: c = 51; break;
        case 3: c = 152; break;
        case 4:
        case 20:
        case 21:
        case 22: c = 52; break;
        case 5: c = 153; break;
        case 6:
        case 30:
        case 31:
        case 32: c = 53; break;
        case 101:
        case 102: c = 55; break;
        case 103:
        case 104: c = 54; break;
        default: c = 0;
    }
    // The second end has its own codes, ten above the first: 51 becomes 61 and 153 becomes 163. An
    // unknown kind must stay 0, since callers test for that. The highest code, 163, still fits
    // uint8_t.
    if (c != 0 && !FirstEnd) c += 10;
    return static_cast<uint8_t>(c);
}

void InitPiece(TTanzai& P, const TKakoData& K, bool Vertical, int32_t Number) {
    P.Vertical = Vertical;
    P.MemberNumber = Number;
    P.wname = K.Name;
    // The fBuilder set in the constructor finds the member again through this id, so the member's
    // record need not outlive this call.
    P.OfsID = K.MemberId;
    P.Kubun = static_cast<uint8_t>(Kubun(K));
    P.Width = K.Width;
    P.Height = K.Height;
    P.MaterialCode = K.MasterCode;
    // Rounded the same way as K.Length in WritePiece, so the piece and its records agree on the
    // length.
    P.ncl = std::floor(K.Length + 0.5);
    P.StockLength = P.ncl;
    for (int e = 0; e < 2; ++e) {
        // A column's first end is its top.
        const TKanaRec& r = nc_fields::JointAt(K, Vertical ? 1 - e : e);
        const auto es = static_cast<size_t>(e);
        // An end without hardware is marked -1, which the header prints as 3, and has no code.
        if (r.Code != 1) {
            P.EndMark[es] = -1;
            P.EndCode[es] = 0;
            continue;
        }
        const double code = r.Values[0];
        if (Vertical) {
            // Values[2] is cut to a whole number and held within -1 to 1, the range the header can
            // print: 1.7 gives 1 and so does 5.
            P.EndMark[es] = static_cast<int8_t>(std::clamp(static_cast<int>(std::trunc(r.Values[2])), -1, 1));
            P.EndCode[es] = HardwareNcCode(true, e == 0, RowOf(gMastColmMetal.get(), code));
        } else {
            P.EndMark[es] = 1;
            P.EndCode[es] = HardwareNcCode(false, e == 0, RowOf(gMastBeamMetal.get(), code));
        }
    }
}

TOU013Writer::TOU013Writer(const BuildingModel& Building)
    : fBuilding(Building), fBuilder([this](TNCSet& Set, const TTanzai& Piece, TKakoData& Kako) {
          MakeKakoData(fBuilding, KakoMode({0}), Set, ResolveMemberId(fBuilding, Piece.OfsID), Kako);
      }) {}
TOU013Writer::~TOU013Writer() = default;

void TOU013Writer::PrepareNcOutput(TNCSet&) {
    fWrittenHeaders = 0;
    TBuilder b;
    std::string code, owner;
    if (!gDataDir.empty()) {
        code = Trim(b.ReadItem(gDataDir, 9));
        owner = b.GetItem(0);
    }
    fCode = code;
    // The house code names the file: one file name, nothing more.
    if (!code.empty() && (!NcIsSafeFileName(code) || !NcIsSafeFileName(code + ".DAT")))
        throw Exception("邸コードをファイル名に使えません。");
    fFileName = code + ".DAT";
    fOwner = OwnerText(owner);
    fRecords.Clear();
    fPieces.Clear();
    if (gTmpPath.empty()) throw EInOutError("一時フォルダが設定されていないため、NCデータを作成できません。");
    const std::string root = IncludeTrailingPathDelimiter(gTmpPath);
    fWork = root + cWorkFolderName;
    // Clears what an earlier run left, as WriteNcFiles copies the whole folder and would take old
    // files along.
    if (DirectoryExists(fWork) || FileExists(fWork)) DeletePermanently(fWork, root);
    if (!ForceDirectories(fWork)) throw EInOutError("フォルダ「" + fWork + "」を作成できません。");
    fLines.Clear();
    fLines.Add("*" + code + "," + GetProjectName() + ",3");
    NcSaveLines(fLines, IncludeTrailingPathDelimiter(fWork) + fFileName);
}

bool TOU013Writer::CollectNcMembers(TNCSet&, bool IsPost, const TErrorEnvSet&, TKakoData& Kako, void*) {
    // Nothing is written yet, because pieces have to be grouped first. IsPost decides which end
    // counts as the first and which hardware master is searched.
    auto p = std::make_unique<TTanzai>();
    InitPiece(*p, Kako, IsPost, 0);
    fPieces.Add(std::move(p));
    return true;
}

void TOU013Writer::WriteNcFiles(TNCSet& Set, std::string& Path, uint8_t) {
    // Grouping comes before the loop: the pieces are written in the list's order, and WritePiece
    // reads CutPos and PieceOffset, which InitPiece does not set.
    fPieces.Group(2000, 75000);
    // One record serves all the pieces, so fBuilder has to fill it anew each time.
    auto kako = std::make_unique<TKakoData>();
    for (int i = 0; i < fPieces.Count(); ++i) {
        const TTanzai& p = fPieces.Get(i);
        fBuilder(Set, p, *kako);
        WritePiece(Set, *kako, p);
    }
    fPieces.Clear();
    // Saved before the copy below, which takes the file from the work folder.
    NcSaveLines(fLines, IncludeTrailingPathDelimiter(fWork) + fFileName);
    fRecords.Clear();
    // A file left behind would be missing from the output: the run fails and
    // the previous output stays.
    TakeCopyFailure();
    if (!CopyWholeFolderTree(fWork, Path))
        throw EInOutError("NCデータ「" + fWork + "」を出力先フォルダー「" + Path + "」へコピーできませんでした。\n" +
                          TakeCopyFailure());
}

void TOU013Writer::WritePiece(TNCSet& Set, TKakoData& K, const TTanzai& Piece) {
    K.Length = std::floor(K.Length + 0.5);
    // The header goes first because it also empties fRecords of the last piece's lines.
    WriteMemberHeader(K, Piece);
    const int kind = K.KakoKind;
    if (kind == kKakoColumn || kind == kKakoTuka)
        VerticalBody(Set, K, Piece.CutPos, Piece.PieceOffset);
    else if (kind >= kKakoBeam && kind <= kKakoMoya)
        HorizontalBody(Set, K, Piece.CutPos, Piece.PieceOffset);
    FlushRecords();
}

void TOU013Writer::WriteMemberHeader(const TKakoData& K, const TTanzai& Piece) {
    NcInRecord(std::string("部材の見出し行"), [&] {
        fRecords.Clear();
        const int kind = K.KakoKind;
        if (kind < kKakoColumn || kind > kKakoTuka) return;
        // A piece with a GSEQ other than 0 gets no header outside the debug mode, so its records
        // follow on from the lines of the piece before it. The buffer is already cleared at this
        // point.
        if (Piece.GSEQ != 0 && !TanzaiDebugOn()) return;
        std::string material;
        if (gMastSet) material = gMastSet->GetSheet(0).GetNameOfCode(static_cast<double>(K.MasterCode));
        // Keeps the name up to the first "?". Without one, find gives npos and substr keeps the
        // whole name.
        material = material.substr(0, material.find('?'));
        const bool vertical = kind == kKakoColumn || kind == kKakoTuka;
        const std::string direction = vertical || K.AlongY ? "2" : "1";
        // Both marks are written side by side without a comma: end marks 1 and -1 give "13".
        auto mark = [](int8_t M) { return M < 0 ? "3" : M == 0 ? "2" : "1"; };
        std::string line = "#" + K.Name.substr(0, 200) + "," + LengthText(K.Width) + "," + LengthText(K.Height) + "," +
                           LengthText(Piece.StockLength) + "," + material + "," + direction + "," +
                           std::to_string(Piece.Kubun) + "," + mark(Piece.EndMark[0]) + mark(Piece.EndMark[1]);
        if (Piece.GSEQ != 0) line += "  ←短材仮ヘッダ";
        else ++fWrittenHeaders;
        fLines.Add(line);
    });
}

void TOU013Writer::AddRecord(int Form, const std::vector<double>& A, const std::vector<std::string>& T) {
    NcInRecord("加工レコード（" + std::to_string(Form) + "）", [&] {
        // Values a caller leaves out read as 0 and missing texts as empty, so short lists are
        // allowed. Forms 2 and 4 rely on zero codes to leave out one of their two lines.
        auto a = [&](size_t i) { return i < A.size() ? A[i] : 0.0; };
        auto t = [&](size_t i) { return i < T.size() ? T[i] : std::string(); };
        auto L = [](double v) { return LengthText(v); };
        auto I = [](double v) { return IntegerText(v); };
        auto join = [](std::initializer_list<std::string> f) {
            std::string s;
            bool first = true;
            for (const auto& x : f) s += (first ? "" : ",") + x, first = false;
            return s;
        };
        switch (Form) {
            case 0:
            case 1: fRecords.Add(join({L(a(0)), I(a(1)), L(a(2)), L(a(3))})); break;
            case 2:
                // Form 2 can give two lines, one for the holes and one for the slot, each only
                // when its code is not 0.
                if (!Zero(a(1))) fRecords.Add(join({L(a(0)), I(a(1)), L(a(2)), L(a(3)), L(a(4)), L(a(5)), "0"}));
                if (!Zero(a(6)))
                    fRecords.Add(join({L(a(0) - a(9) / 2), I(a(6)), I(a(7)), L(a(8)), L(a(8)), L(a(10)), L(a(9))}));
                break;
            case 3:
                if (I(a(1)) == "0")
                    fRecords.Add(join({L(a(2)), "10", L(a(3)), "0", "0,0", I(a(5))}));
                else
                    fRecords.Add(join({L(a(2)), "10", L(a(3)), "0", L(a(4)), "0", I(a(5))}));
                break;
            case 4:
                if (!Zero(a(1))) fRecords.Add(join({L(a(0)), I(a(1)), L(a(2)), I(a(3)), t(0), L(a(4))}));
                if (!Zero(a(5))) fRecords.Add(join({L(a(0)), I(a(5)), "3", "0", "0", L(a(6)), "0"}));
                break;
            case 5: {
                // Both offsets change sign, and with any mark other than 1 they also change
                // places.
                const std::string n = I(a(2));
                fRecords.Add(n == "1" ? join({L(a(0)), I(a(1)), n, L(-a(3)), L(-a(4))})
                                      : join({L(a(0)), I(a(1)), n, L(-a(4)), L(-a(3))}));
                break;
            }
            case 6: {
                const std::string n = I(a(2));
                // Faces 1 and 4 count the sideways offset in the opposite direction.
                const double w = n == "1" || n == "4" ? -a(3) : a(3);
                fRecords.Add(join({L(a(0)), I(a(1)), n, L(w), L(a(4)), t(0), L(a(5)), L(a(7) - a(5)),
                                   L(a(6) / 2 - a(5)), L(a(5) - a(6) / 2)}));
                break;
            }
            case 7: fRecords.Add(join({L(a(0)), "91", "1", t(0)})); break;
            case 8: fRecords.Add(join({L(a(0)), "91", "2", t(0), t(1)})); break;
            case 9: {
                const std::string n = I(a(1));
                fRecords.Add(join({L(a(0)), "91", "3", n == "1" ? "上" : n == "2" ? "下" : n == "3" ? "上下" : "", "20"}));
                break;
            }
            case 10: fRecords.Add(join({L(a(0)), "91", "4", fOwner, ""})); break;
            case 11:
            case 12:
                fRecords.Add(join({L(a(0)), Form == 11 ? "85" : "86", L(a(1)), PlainText(a(2)), L(a(3)), L(a(4)), L(a(5))}));
                break;
            case 13:
                fRecords.Add(join({L(a(0)), "88", I(a(1)), L(a(2)), L(a(3)), L(a(4)), L(a(5)), L(a(6)), L(a(7))}));
                break;
            case 14:
                for (double s : {-1.0, 1.0})
                    fRecords.Add(join({L(a(0) + s * (a(2) - 3000) / 2), "86", "30", I(a(1)), "10", "20", "30"}));
                break;
            case 15:
                fRecords.Add(join({L(a(0)), t(0), NcInner100(a(1)),
                                   NcFitFree(a(2), Format("%.4d", static_cast<int>(std::trunc(NcFreeValue(a(2)))))),
                                   NcInner100(a(3)), NcInner100(a(4)), NcInner100(a(5))}));
                break;
            default: break;
        }
    });
}

// Works from the last record back to the first. A record equal to an earlier one is dropped;
// otherwise it may be merged into an earlier record with the same position and code. Going
// backwards means a deletion does not move the records still to be visited, and a merged record is
// itself checked again when its turn comes.
void TOU013Writer::FlushRecords() {
    auto split = [](const std::string& S) {
        TStringList l;
        l.SetCommaText(S);
        std::vector<std::string> f;
        for (int i = 0; i < l.Count(); ++i) f.push_back(l[i]);
        // Padded to eight fields so the fixed indices below exist on short lines as well.
        if (f.size() < 8) f.resize(8);
        return f;
    };
    auto field = [](const std::vector<std::string>& F, size_t I) { return I < F.size() ? F[I] : std::string(); };
    auto toInt = [](const std::string& S, int Fail) {
        Int64 v = 0;
        return TryStrToInt64(Trim(S), v) ? static_cast<int>(v) : Fail;
    };
    // Keeps the first text when the values are equal, so an unchanged depth is not rewritten.
    auto maxText = [&](const std::string& A, const std::string& B) { return Num(B) > Num(A) ? B : A; };
    for (int i = fRecords.Count() - 1; i >= 0; --i) {
        const std::string line = fRecords[i];
        bool gone = false;
        for (int k = 0; k < i && !gone; ++k) gone = SameText(fRecords[k], line);
        if (gone) {
            fRecords.Delete(i);
            continue;
        }
        const std::vector<std::string> Fi = split(line);
        for (int j = i - 1; j >= 0; --j) {
            std::vector<std::string> Fj = split(fRecords[j]);
            // Positions are compared as text, which works because LengthText has already rounded
            // them.
            if (Fj[0] != Fi[0] || Fj[1] != Fi[1]) continue;
            const int c = toInt(Fj[1], 0);
            bool merged = false;
            if (c == 0) break;
            if (c >= 10 && c <= 13) {
                // Fields 2 and 3 hold the first pair, 4 and 5 the second. A filled field 4 means
                // this record has no room left to merge, while a filled one in the earlier record
                // only rules out that partner.
                if (!Zero(Num(Fi[4]))) break;
                if (!Zero(Num(Fj[4]))) continue;
                if (c == 10 && field(Fi, 6) != field(Fj, 6)) continue;
                Fj[4] = Fi[2];
                Fj[5] = Fi[3];
                // The smaller value goes first: an earlier 60 and a later 30 become 30 and 60.
                if (Num(Fj[4]) < Num(Fj[2])) std::swap(Fj[2], Fj[4]), std::swap(Fj[3], Fj[5]);
                merged = true;
            } else if (c == 44 || c == 45) {
                if (c == 44 && (Fi[5] != Fj[5] || Fi[6] != Fj[6])) continue;
                // The two side marks are joined into one number, earlier mark first: "0" and "1"
                // give 1, "1" and "0" give 10. Mark 0 is the top, 1 the bottom, 2 both and 3 the
                // fixed form that overrides the rest.
                const int v = toInt(Fj[2] + Fi[2], -1);
                if (v == -1) continue;
                switch (v) {
                    case 0:
                    case 20: Fj[3] = maxText(Fj[3], Fi[3]); break;
                    // A top slot meets a bottom slot: the earlier line keeps its top depth in
                    // field 3 and takes the bottom depth into field 4.
                    case 1: Fj[2] = "2", Fj[4] = Fi[4]; break;
                    case 2: Fj[2] = "2", Fj[3] = maxText(Fj[3], Fi[3]), Fj[4] = Fi[4]; break;
                    case 3:
                    case 13:
                    case 23:
                    case 30:
                    case 31:
                    case 32:
                    // Once either slot has mark 3 the result has it too, with the depth that
                    // HorizontalBody gives such slots, 6700.
                    case 33: Fj[2] = "3", Fj[3] = "67.0", Fj[4] = "67.0"; break;
                    case 10: Fj[2] = "2", Fj[3] = Fi[3]; break;
                    case 11:
                    case 21: Fj[4] = maxText(Fj[4], Fi[4]); break;
                    case 12: Fj[2] = "2", Fj[3] = Fi[3], Fj[4] = maxText(Fj[4], Fi[4]); break;
                    case 22: Fj[3] = maxText(Fj[3], Fi[3]), Fj[4] = maxText(Fj[4], Fi[4]); break;
                    default: break;
                }
                merged = true;
            } else {
                continue;
            }
            if (merged) {
                // Back to the line's own number of fields.
                const std::vector<std::string> orig = [&] {
                    TStringList l;
                    l.SetCommaText(fRecords[j]);
                    std::vector<std::string> f;
                    for (int k = 0; k < l.Count(); ++k) f.push_back(l[k]);
                    return f;
                }();
                TStringList out;
                // Without this the padding to eight would leave empty fields at the end. Lines of
                // codes 10 to 13 still get at least six fields, since the merge fills fields 4 and
                // 5.
                for (size_t k = 0; k < std::max(orig.size(), static_cast<size_t>(c >= 10 && c <= 13 ? 6 : 5)); ++k)
                    out.Add(k < Fj.size() ? Fj[k] : std::string());
                fRecords.Put(j, out.CommaText());
                fRecords.Delete(i);
                // Record i is gone, so looking for more partners would work on a line that no
                // longer exists.
                break;
            }
        }
    }
    // The lines are copied, not moved; fRecords is emptied by the next header.
    for (int i = 0; i < fRecords.Count(); ++i) fLines.Add(fRecords[i]);
}

// Records of a column or roof strut. Positions run from the top down, starting at Offset, while
// PartnerLevel counts from the foot and is turned round below. A master-named member gets its
// header only.
void TOU013Writer::VerticalBody(TNCSet& Set, const TKakoData& K, double Cut, double Offset) {
    if (K.MasterNamed) return;
    const double allowance = Set.MachineIni && Set.MachineIni->ZaiLong == 1 ? K.StartExtension : 0;
    // The cut mark goes out here when the cut lies before the piece and at the very end when it
    // lies after the start, so the records stay in order along the piece.
    if (!Zero(Cut) && Cut < Offset) AddRecord(8, {Cut}, {"＋", ""});
    AddRecord(7, {Offset}, {K.Name});
    AddRecord(8, {Offset}, {K.StartGridName.XName.str(), K.StartGridName.YName.str()});
    AddRecord(10, {Offset});
    for (int side = 0; side < 2; ++side) {
        // Side 0 is the top, which is joint 1, as in InitPiece.
        const TKanaRec& r = nc_fields::JointAt(K, side == 0 ? 1 : 0);
        const double x = side == 0 ? Offset : Offset + K.Length;
        if (r.Code != 1) continue;
        const TMetalData* row = RowOf(gMastColmMetal.get(), r.Values[0]);
        if (!row) continue;
        const int code = HardwareNcCode(true, side == 0, row);
        double shift = 0;
        const int holes = static_cast<int>(row->GetInt(ColumnHw::FootHoles));
        // The top moves in by its first hole at most, the foot by the sum of its holes. With holes
        // of 40 and 30 and a length of 30000, the top record lies at 4000 and the foot record at
        // 23000.
        const int n = side == 0 ? std::min(1, holes) : holes;
        for (int k = 0; k < n; ++k) shift += 100 * row->GetPosA(k).Y;
        // Values[2] goes up by one, so variant 0 becomes mark 1, the one for which form 5 keeps
        // the offsets in order.
        AddRecord(5, {side == 0 ? x + shift : x - shift, static_cast<double>(code), r.Values[2] + 1, r.Real145,
                      r.Real153});
    }
    // Machine face numbers by joint face. Form 6 turns the sideways offset for 1 and 4, so the
    // order here also decides signs.
    static const int faceNo[4] = {1, 4, 3, 2};
    for (int i = 1; i <= K.MidJointCount; ++i) {
        const TMidJointRec& R = K.MidJoints[i];
        for (int f = 0; f < 4; ++f) {
            const auto fs = static_cast<size_t>(f);
            if (!R.FaceUsed.get(fs)) continue;
            const TKanaRec r = R.FaceJoint.get(fs);
            if (r.Code != 1) continue;
            const TMetalData* row = RowOf(gMastBeamMetal.get(), r.Values[0]);
            if (!row) continue;
            int code = 0;
            std::string mark;
            switch (row->GetKind(BeamHw::Kind)) {
                case 10:
                case 11: code = 74, mark = "0"; break;
                case 20:
                case 21: code = 75, mark = "1"; break;
                case 30:
                case 31: code = 76, mark = "1"; break;
                case 101:
                case 103: code = 73, mark = "0"; break;
                default: break;
            }
            // Leaves out hardware of other kinds and rows without holes.
            if (code == 0 || row->GetInt(BeamHw::Holes) == 0) continue;
            const TPoint3D p0 = row->GetPosA(0), p1 = row->GetPosA(1);
            AddRecord(6,
                      {Offset + 100 * p0.Y + (K.Length - allowance - R.PartnerLevel[f] + r.Real161),
                       static_cast<double>(code), static_cast<double>(faceNo[f]), R.PartnerOffset[f],
                       row->GetInt(BeamHw::Holes) >= 2 ? 100 * p1.Y : 0, 100 * p0.X, K.Width, K.Height},
                      {mark});
        }
    }
    if (Offset < Cut - kTol) AddRecord(8, {Cut}, {"＋", ""});
}

// Adds the record for the hardware at one end of a horizontal member. X is the position of that
// end, and Prints tells whether the joint mark may be put on the face.
void TOU013Writer::BeamEndHardware(TNCSet& Set, const TKakoData& K, int Side, const TKanaRec& R, double X,
                                   bool Prints) {
    if (R.Code != 1) return;
    const TMetalData* row = RowOf(gMastBeamMetal.get(), R.Values[0]);
    if (!row) return;
    const int c = HardwareNcCode(false, Side == 0, row);
    // Pins are what the record describes, so a row without them gives no record even if its kind
    // has a code.
    if (c == 0 || row->GetInt(BeamHw::Pins) <= 0) return;
    const TPoint3D q0 = row->GetPosB(0);
    const double z = 100 * q0.Y + R.Real161;
    // These ranges are the codes of beam kinds 1, 3 and 5 for the first and the second end. They
    // need a reach along the member as well as a height.
    if ((c >= 151 && c <= 153) || (c >= 161 && c <= 163)) {
        double y = 100 * q0.X;
        double pw = 0, ph = 0;
        GetMemberSection(fBuilding, R.Partner, pw, ph);
        // When the partner's height differs from this member's, the reach grows by the configured
        // extension. Without environment settings it stays as the master gives it.
        if (!Eq(ph, K.Height) && Set.EnvIni) y += Set.EnvIni->KoshikakeMetalExtension;
        AddRecord(1, {X, static_cast<double>(c), y, z});
        // The mark lies inside the member at both ends, so the reach is added at the start and
        // taken off at the end.
        if (Prints) AddRecord(8, {Side == 0 ? X + y : X - y}, {"継", ""});
    } else {
        AddRecord(0, {X, static_cast<double>(c), z, 0});
    }
}

// Records of a horizontal member, in this order: prints, end hardware, side faces, cut holes,
// column hardware, hold-down slots, stud housings and rafter seats. The order matters to
// FlushRecords, which merges later records into earlier ones. A master-named member gets its
// header only.
void TOU013Writer::HorizontalBody(TNCSet& Set, const TKakoData& K, double Cut, double Offset) {
    if (K.MasterNamed) return;
    const double allowance = Set.MachineIni && Set.MachineIni->ZaiLong == 1 ? K.StartExtension : 0;
    // An exposed member gets no printing on its faces.
    const bool prints = K.FinishCode == 0;
    if (!Zero(Cut) && Cut < Offset) AddRecord(8, {Cut}, {"＋", ""});
    const std::string s1 = K.StartGridName.XName.str(), s2 = K.StartGridName.YName.str();
    const std::string e1 = K.EndGridName.XName.str(), e2 = K.EndGridName.YName.str();
    if (prints) {
        AddRecord(7, {Offset}, {K.Name});
        AddRecord(10, {Offset});
        AddRecord(8, {Offset}, {s1, s2});
        // Grid lines crossed between the ends.
        const TPoint2D a = K.StartPt, b = K.EndPt;
        TNearestGridAxes na, nb;
        NearestGridAxes(fBuilding, a, na);
        NearestGridAxes(fBuilding, b, nb);
        const double dx = b.X - a.X, dy = b.Y - a.Y;
        // The longer plan direction decides which set of axes is crossed, so a slanted member is
        // measured against the axes it crosses most squarely.
        const bool alongX = std::fabs(dx) >= std::fabs(dy);
        const BuildingModel& m = fBuilding;
        std::vector<TPoint2D> points;
        const int32_t i0 = alongX ? na.XIndex : na.YIndex, i1 = alongX ? nb.XIndex : nb.YIndex;
        // The axes from one end's nearest to the other's, by place on the plan.
        const std::vector<int32_t> byPlace = AxisRecordsByPlace(m, alongX ? 0 : 1);
        const auto place = [&](int32_t record) {
            return static_cast<int32_t>(std::find(byPlace.begin(), byPlace.end(), record) - byPlace.begin());
        };
        // Both ends need a nearest axis. The smaller place starts the loop, so a member drawn
        // backwards works as well.
        if (i0 > 0 && i1 > 0)
            for (int32_t k = std::min(place(i0), place(i1)); k <= std::max(place(i0), place(i1)); ++k) {
                const int32_t i = byPlace[static_cast<size_t>(k)];
                const TAxisPosRec r = alongX ? m.AxisPosX[i] : m.AxisPosY[i];
                if (r.Status == 1 || r.NoNaming == 1) continue;
                // Braced lists copy the packed fields rather than bind them.
                const double lo = alongX ? std::min({a.X, b.X}) : std::min({a.Y, b.Y});
                const double hi = alongX ? std::max({a.X, b.X}) : std::max({a.Y, b.Y});
                // The nearest axis may lie beyond the member's end, so each one is tested against
                // the real extent.
                if (r.Coord < lo - kTol || r.Coord > hi + kTol) continue;
                // The crossing is found along the member's slope: from (0, 0) to (40000, 20000),
                // an axis at 10000 is met at (10000, 5000). The Zero test avoids a division by
                // zero when both ends coincide.
                points.push_back(alongX ? TPoint2D{r.Coord, Zero(dx) ? a.Y : a.Y + (r.Coord - a.X) * dy / dx}
                                        : TPoint2D{Zero(dy) ? a.X : a.X + (r.Coord - a.Y) * dx / dy, r.Coord});
            }
        auto dist = [&](const TPoint2D& p) { return std::hypot(p.X - a.X, p.Y - a.Y); };
        // Sorted by distance from the start, so the marks run along the member even when its
        // direction is against the axis order.
        std::stable_sort(points.begin(), points.end(),
                         [&](const TPoint2D& p, const TPoint2D& q) { return dist(p) < dist(q); });
        const std::string startName = Trim(NcCutBytes(s1 + s2, 20)), endName = Trim(NcCutBytes(e1 + e2, 20));
        for (const TPoint2D& p : points) {
            Byte xi = 0, yi = 0;
            std::string xn, yn;
            GridAddressName(fBuilding, p, xi, yi, xn, 10, yn, 10);
            // Crossings named like an end are left out, because the ends have their own prints.
            if ((xn + yn).empty() || xn + yn == startName || xn + yn == endName) continue;
            AddRecord(8, {Offset + dist(p)}, {xn, yn});
        }
        AddRecord(8, {Offset + K.Length}, {e1, e2});
    }
    BeamEndHardware(Set, K, 0, nc_fields::JointAt(K, 0), Offset, prints);
    BeamEndHardware(Set, K, 1, nc_fields::JointAt(K, 1), Offset + K.Length, prints);
    // Positions in the member record start after the extension at the start, so records between
    // the ends add the allowance; the two end positions do not.
    auto at = [&](double Pos) { return Offset + allowance + Pos; };
    // Side faces: the joining members' hardware, then their notches.
    for (int i = 1; i <= K.MidJointCount; ++i) {
        const TMidJointRec& R = K.MidJoints[i];
        if (!(R.FaceUsed.get(0) || R.FaceUsed.get(1))) continue;
        for (int f = 0; f < 2; ++f) {
            const auto fs = static_cast<size_t>(f);
            const TKanaRec r = R.FaceJoint.get(fs);
            if (!R.FaceUsed.get(fs) || r.Code != 1) continue;
            const TMetalData* row = RowOf(gMastBeamMetal.get(), r.Values[0]);
            if (!row) continue;
            int c1 = 0, c2 = 0;
            switch (row->GetKind(BeamHw::Kind)) {
                case 12: c1 = 22, c2 = 41; break;
                case 22: c1 = 22, c2 = 42; break;
                case 32: c1 = 23, c2 = 43; break;
                case 102:
                case 104: c1 = 21, c2 = 40; break;
                default: continue;
            }
            std::string marks;
            // Three characters with the highest hole first, so the last one belongs to hole 0. A
            // marked hole shows 1 on face 0 and 2 on face 1: only hole 0 marked on face 1 gives
            // "002".
            for (int k = 2; k >= 0; --k) {
                const bool marked = k < row->GetInt(BeamHw::Holes) && NcInt32(row->GetPosA(k).Z) == 2;
                marks += marked ? static_cast<char>('1' + f) : '0';
            }
            const TPoint3D p0 = row->GetPosA(0), p1 = row->GetPosA(1);
            // Measured from the centre line: a width of 10500 and a hole at 30 give 5250 - 3000 =
            // 2250, and the other face uses -2250.
            const double across = K.Width / 2 - 100 * p0.X;
            AddRecord(4,
                      {at(R.Pos), static_cast<double>(c1),
                       100 * p0.Y - R.PartnerLevel[f] + r.Real161,
                       static_cast<double>(f + 1), row->GetInt(BeamHw::Holes) >= 2 ? 100 * p1.Y : 0,
                       static_cast<double>(c2),
                       f == 1 ? -across : across},
                      {marks});
        }
        double v[2][3] = {};
        int side = -1;
        for (int f = 0; f < 2; ++f) {
            const auto fs = static_cast<size_t>(f);
            const TKanaRec r = R.FaceJoint.get(fs);
            if (!R.FaceUsed.get(fs) || !(r.Code == 19 || r.Code == 48)) continue;
            v[f][0] = R.PartnerWidth[f];
            v[f][1] = r.Real145;
            v[f][2] = R.PartnerDepth[f] - R.PartnerLevel[f];
            // Face 0 alone gives 0, face 1 alone gives 1 and both give 2. It stays -1 when neither
            // face has a notch.
            side = f == 0 ? 0 : side == 0 ? 2 : 1;
        }
        if (side >= 0)
            AddRecord(13, {at(R.Pos), static_cast<double>(side), v[0][0], v[0][1], v[0][2], v[1][0], v[1][1], v[1][2]});
    }
    // Holes of the cut items, two at one place and side in one record.
    struct THole {
        bool Paired;
        int Side;
        double Pos, First, Second;
    };
    std::vector<THole> holes;
    const std::vector<nc_fields::TCutItem> cuts = nc_fields::CutItems(K);
    for (const auto& c : cuts) {
        // Hardware holes are left to the joint records. Only flags 0 and 1 count here, and no more
        // than 30 holes are taken.
        if (c.Kind == kHoleHardware || !(c.Flags == 0 || c.Flags == 1) || holes.size() >= 30) continue;
        // A hole without depth, or a hardware bolt, gets side 0; one with depth gets 1 or 2 by its
        // flag.
        const int side = c.SubKind == kHoleHardwareBolt ? 0 : c.Depth > kTol ? ((c.Flags & 1) ? 1 : 2) : 0;
        holes.push_back({false, side, c.Pos, c.Across, 0});
    }
    // Each hole takes one partner at most, and Paired ends the inner loop right after the erase.
    // Three holes at one place and side give one pair and one single.
    for (size_t i = 0; i < holes.size(); ++i)
        for (size_t j = i + 1; !holes[i].Paired && j < holes.size(); ++j)
            if (Eq(holes[j].Pos, holes[i].Pos) && holes[j].Side == holes[i].Side) {
                holes[i].Second = holes[j].First;
                holes[i].Paired = true;
                holes.erase(holes.begin() + static_cast<std::ptrdiff_t>(j));
            }
    for (const THole& h : holes)
        AddRecord(3, {0, h.Paired ? 1.0 : 0.0, at(h.Pos), h.First, h.Second, static_cast<double>(h.Side)});
    // Top and bottom faces: the column hardware standing on the member.
    for (int i = 1; i <= K.MidJointCount; ++i) {
        const TMidJointRec& R = K.MidJoints[i];
        if (!(R.FaceUsed.get(2) || R.FaceUsed.get(3))) continue;
        int flags = 0;
        for (int f = 2; f < 4; ++f) {
            const auto fs = static_cast<size_t>(f);
            const TKanaRec r = R.FaceJoint.get(fs);
            if (!R.FaceUsed.get(fs) || r.Code != 1) continue;
            const TMetalData* row = RowOf(gMastColmMetal.get(), r.Values[0]);
            if (!row) continue;
            const int type = row->GetKind(ColumnHw::Kind);
            if (type == 10 || type == 11 || type == 20 || type == 21) {
                // These kinds need no slot: form 14 writes two lines about the centre, 10500 apart
                // for kinds 10 and 11 and 12000 for kinds 20 and 21, each less 3000.
                AddRecord(14, {at(R.Pos), type == 10 || type == 20 ? 1.0 : 0.0, type <= 11 ? 10500.0 : 12000.0});
                continue;
            }
            if (!(type == 1 || type == 2 || type == 101 || type == 102 || type == 110)) continue;
            const int c1 = type == 110 ? 10 : (type == 2 || type == 102) ? 13 : 11, c2 = type == 110 ? 45 : 44;
            // Bit 1 stands for the top and bit 2 for the bottom, so both together give 3, which
            // form 9 prints as 上下.
            if (type == 2 || type == 102) flags |= f == 2 ? 1 : 2;
            const int variant = static_cast<int>(r.Values[2]);
            // The master keeps hole sets for two directions, told apart by Z. The member's
            // direction and the hardware's variant together choose the set.
            const int selector = (K.AlongY && variant == 0) || (!K.AlongY && variant == 1) ? 1 : 0;
            int side = f - 2, matches = 0;
            double width = 0, depth = 0, second = 0, height = 0;
            for (int k = 0; k < row->GetInt(ColumnHw::HeadHoles); ++k) {
                const TPoint3D q = row->GetPosB(k);
                // Only holes of the chosen set count, so the first and second match need not be
                // holes 0 and 1 of the row.
                if (NcInt32(q.Z) != selector) continue;
                ++matches;
                if (matches == 1) {
                    width = 2 * std::fabs(100 * q.X);
                    depth = 10.0 * row->GetInt(ColumnHw::BeamSideDepth);
                } else if (matches == 2) {
                    second = 100 * q.Y;
                    // On the top face height holds the first hole alone. On the bottom face the
                    // loop goes on and adds up the spacings.
                    if (f == 2) break;
                }
                height += 100 * q.Y;
            }
            // Bottom holes are also measured from the top: spacings of 30 and 40 on a member 24000
            // high give 24000 - 7000 = 17000, with 4000 left as the second value.
            if (f == 3) height = K.Height - height;
            if (type == 2 || type == 102) {
                depth = 6700;
                // For these kinds, a member up to 12000 high gets mark 3 instead of its own face.
                if (K.Height <= 12000 + kTol) side = 3;
            }
            const int kind = K.KakoKind;
            // Sills and sleepers get mark 3 and a depth of 6700 for each code 44 slot, whatever
            // the master's depth.
            if (c2 == 44 && (kind == kKakoSill || kind == kKakoSleeper)) side = 3, depth = 6700;
            const double across = c2 == 44 ? -R.PartnerOffset[f] : 0;
            AddRecord(2, {at(R.Pos), static_cast<double>(c1), height, second, 0, 0, static_cast<double>(c2),
                          static_cast<double>(side), depth, width, across});
        }
        if (prints && flags != 0) AddRecord(9, {at(R.Pos), static_cast<double>(flags)});
    }
    for (const auto& c : cuts)
        if (c.Kind == kHoleHoldDown && (c.Flags == 2 || c.Flags == 3))
            AddRecord(4, {at(c.Pos), 0, 0, 0, 0, 43, -c.Offset});
    // Stud housings on the top and bottom faces.
    for (int i = 1; i <= K.MidJointCount; ++i) {
        const TMidJointRec& R = K.MidJoints[i];
        if (!(R.FaceUsed.get(2) || R.FaceUsed.get(3))) continue;
        double w[2] = {}, h[2] = {};
        int side = -1;
        for (int f = 2; f < 4; ++f) {
            const TKanaRec r = R.FaceJoint.get(static_cast<size_t>(f));
            if (!(r.Code == 27 || r.Code == 28)) continue;
            w[f - 2] = R.PartnerWidth[f];
            h[f - 2] = r.Real161;
            // Same numbering as for the notches: 0 for the top face, 1 for the bottom, 2 for both.
            side = f == 2 ? 0 : side == 0 ? 2 : 1;
        }
        if (side >= 0) AddRecord(11, {at(R.Pos), w[0], static_cast<double>(side), h[0], w[1], h[1]});
    }
    // Rafter seats, one row for a seat on both sides.
    struct TSeat {
        // Slope receives the rafter's Rise and Rise receives its Drop, so the comparison and the
        // record below have to keep this pairing.
        double Pos, Slope, Rise;
        int Side;
        double Depth[2];
    };
    std::vector<TSeat> seats;
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < K.TaruList[static_cast<size_t>(s)].Count(); ++i) {
            const TBeamTaru& t = *K.TaruList[static_cast<size_t>(s)].GetItem(i);
            const double pos = at(t.Centre);
            auto it = std::find_if(seats.begin(), seats.end(), [&](const TSeat& r) {
                // Only a seat from the other side that has no partner yet can match, so two seats
                // on one side are not joined even at the same place.
                return r.Side != 2 && r.Side != s && Eq(r.Pos, pos) && Eq(r.Slope, t.Rise) &&
                       Eq(r.Rise, t.Drop);
            });
            if (it != seats.end()) {
                it->Side = 2;
                // Each side keeps its own seat length; the record carries both, with 0 for a side
                // without a seat.
                it->Depth[s] = t.SeatLength;
            } else {
                TSeat r{pos, t.Rise, t.Drop, s, {0, 0}};
                r.Depth[s] = t.SeatLength;
                seats.push_back(r);
            }
        }
    for (const TSeat& r : seats)
        AddRecord(12, {r.Pos, r.Depth[0], static_cast<double>(r.Side), r.Slope, r.Rise, r.Depth[1]});
    if (Offset < Cut - kTol) AddRecord(8, {Cut}, {"＋", ""});
}

void RegisterOU013Writer() {
    // Each call makes a new writer, so lines and pieces do not carry over from one to the next.
    RegisterNcWriter("OU013", [](const BuildingModel& B) { return std::make_unique<TOU013Writer>(B); });
}

}  // namespace nc_ou013
