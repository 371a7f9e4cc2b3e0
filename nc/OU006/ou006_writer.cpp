/*
 * Writes the marking data of NC kind 6: a numbered text file for each member and one job file.
 * PrepareNcOutput resets the run and must come first; CollectNcMembers then takes one member at a
 * time, collects its marks in a fresh TMarkMemberFile and saves them under a work folder;
 * WriteNcFiles finally copies that folder to the output. The mark methods share the current
 * member, settings and file through fKako, fSet and fFile, so they work only inside
 * CollectNcMembers. Mark codes are four-character words placed in rows of fixed slots, five for a
 * post and six for a beam, with blanks filling the unused ones.
 */
#include "nc/OU006/ou006_writer.h"

#include <algorithm>
#include <cmath>

#include "core/masters/material_masters.h"
#include "core/settings/feature_switches.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/nc_machine_settings.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "core/text/text_helpers.h"
#include "geometry/tolerance.h"
#include "machining/kako_record.h"
#include "model/access/grid_address_names.h"
#include "model/outlines/grid_crossings.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/access/joint_store.h"
#include "model/tables/level_heights.h"
#include "nc/OU006/mark_member_file.h"
#include "nc/common/grid_axis_labels.h"
#include "nc/common/kako_fields.h"
#include "nc/common/nc_field_defaults.h"
#include "nc/common/nc_text.h"
#include "platform/cp932.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"

namespace {

// One absolute tolerance serves hundredths of a millimetre, millimetres and radians alike.
constexpr double kTol = 1e-4;
bool Eq(double A, double B) { return std::fabs(A - B) < kTol; }
bool Zero(double A) { return std::fabs(A) < kTol; }
double Round(double V) { return std::nearbyint(V); }

// The keys of section 印字墨付け, by position index; the machine settings
// read them with the rest of the machine environment.
const char* const kPositions[TOU006Writer::pCount] = {"柱材番", "柱通り番",     "柱階",         "柱端部", "柱中間",
                                                      "梁材番", "梁通り番(元)", "梁通り番(末)", "梁階",   "梁端部",
                                                      "梁中間", "梁火打ち",     "梁中間通り番"};

// Joint codes at which BeamGridMarks leaves out the grid name of the beam's end.
bool IsSplice(int C) {
    return (C >= 5 && C <= 8) || C == 29 || C == 30 || (C >= 34 && C <= 39) || C == 57 || C == 58 || C == 64;
}
bool NotchKind(int K) { return K == 1 || K == 2 || K == 102; }
// 0 gives "A" and 25 gives "Z"; outside that range the text is empty and the slot is later filled
// with a blank.
std::string Letter(int Index) { return Index >= 0 && Index < 26 ? std::string(1, static_cast<char>('A' + Index)) : ""; }

std::string Joined20(const TGridNameRec& G) {
    return NcCutBytes(G.XName.str() + G.YName.str(), 20);
}

// The label of axis record Index of Direction as this run names it.
std::string AxisLabel(const BuildingModel& Building, int Direction, int32_t Index) {
    if (Index <= 0) return {};
    // A label of the run's override goes before the one stored in the axis table.
    if (const TGridLabelOverride* o = ActiveGridLabelOverride())
        if (const std::string* l = o->Label(Direction, Index)) return *l;
    const BuildingModel& m = Building;
    return Direction == 0 ? m.AxisPosX[Index].Label.str() : m.AxisPosY[Index].Label.str();
}

bool IsSingleMataName(const std::string& Text) {
    const std::string mata = "又";
    size_t n = 0;
    for (size_t i = 0; i < Text.size();) {
        // Steps by whole characters, so the second byte of one and the first byte of the next are
        // not taken for a match.
        const size_t w = IsCp932LeadByte(static_cast<unsigned char>(Text[i])) && i + 1 < Text.size() ? 2 : 1;
        if (Text.compare(i, w, mata) == 0) ++n;
        i += w;
    }
    return n == 1;
}

// Wood depth of the joint: the tenoned member's width (the joint record
// keeps no size of its own).
double EndJointSize(const TKakoData& K) { return K.Width; }

}  // namespace

// Both offsets are in millimetres, and only 0, 25 and 40 have a digit. D1 picks the row and D2 the
// column: 0 and 25 give "2", 40 and 25 give "8". Any other offset gives an empty text, which the
// callers treat as a special case.
std::string MarkOffsetDigit(double D1, double D2) {
    auto idx = [](double d) { return Zero(d) ? 0 : Eq(d, 25) ? 1 : Eq(d, 40) ? 2 : -1; };
    static const char* table[3][3] = {{"0", "2", "5"}, {"1", "3", "7"}, {"4", "8", "6"}};
    const int a = idx(D1), b = idx(D2);
    return a < 0 || b < 0 ? std::string() : table[a][b];
}

std::string MarkSizeLetter(double Size) {
    static const struct {
        double mm;
        const char* letter;
    } sizes[] = {{40, "A"}, {45, "B"}, {60, "C"}, {75, "D"}, {90, "E"}, {105, "F"}, {120, "G"}, {150, "H"}};
    // Size is in hundredths of a millimetre: 10500 is 105 mm and gives "F". Sizes not in the list
    // share one special character.
    for (const auto& s : sizes)
        if (Eq(Size / 100.0, s.mm)) return s.letter;
    return "特";
}

TOU006Writer::TOU006Writer(const BuildingModel& Building) : fBuilding(Building) {}
TOU006Writer::~TOU006Writer() = default;

void TOU006Writer::PrepareNcOutput(TNCSet& Set) {
    fLabels.reset();
    fFile.reset();
    TBuilder b;
    b.Load(gDataDir);
    fHouseCode = b.GetItem(9);
    // Without a house code the job file becomes "00000.DT".
    if (fHouseCode.empty()) fHouseCode = "00000";
    fJobName = MarkJobFileName(fHouseCode);
    if (fJobName.empty()) throw Exception(cMarkUnsafeHouseCodeMessage);
    fProject = MarkJobLine(GetProjectName());
    // The work folder lives in the run's temporary root and is deleted only there.
    if (gTmpPath.empty()) throw EInOutError("一時フォルダが設定されていないため、NCデータを作成できません。");
    const std::string root = IncludeTrailingPathDelimiter(gTmpPath);
    fWork = root + "NCOut";
    // Member files left from an earlier run would otherwise be copied to the output together with
    // the new ones.
    if (DirectoryExists(fWork) || FileExists(fWork)) DeletePermanently(fWork, root);
    fCodes.Clear();
    // Without machine settings the table stays empty; CollectNcMembers refuses to run in that
    // case.
    if (Set.MachineIni) fCodes.Assign(Set.MachineIni->BantukeCodeList);
    for (int i = 0; i < pCount; ++i) fPos[static_cast<size_t>(i)] = Set.MachineEnvLength("印字墨付け", kPositions[i]);
    // Member numbers start at 0 in each run, and they decide both folder and file name.
    fNextNumber = 0;
    fLastLines.Clear();
    // Numeric axes carry kanji numerals for this run only.
    fLabels = std::make_unique<TGridLabelOverride>();
    ApplyKanjiGridLabels(fBuilding, *fLabels);
}

std::string TOU006Writer::Code(const std::string& Text) const {
    // Takes the first code only, and from column 1 whatever the member's direction. The result is
    // empty when the table does not know the character or no member file is open.
    return fFile ? fFile->TextToMarkCodes(1, Text).substr(0, 4) : std::string();
}

bool TOU006Writer::AbcDiffer(int SetNo, int LetterIndex) const {
    double c = 0, d = 0;
    // Both values start at 0, so a set that fills in neither counts as equal.
    fSet->GetArikamaSet(SetNo).GetAbcValues(Letter(LetterIndex), c, d);
    return !Eq(c, d);
}

void TOU006Writer::Centered(bool Unshifted, int Column, int Width, double Position, const std::string& Text) {
    fFile->AddCenteredMark(Unshifted, kMarkB, Column, Width, static_cast<int>(Round(Position)), Text);
}

// Handles one member from header to saved file. The marks must all be added before FinishLines,
// and each call uses up one number.
bool TOU006Writer::CollectNcMembers(TNCSet& Set, bool IsPost, const TErrorEnvSet&, TKakoData& Kako, void*) {
    if (!Set.MachineIni) throw EServiceNotAvailable("機械設定が読み込まれていません。");
    // These pointers refer to the caller's objects and are replaced with each member.
    fSet = &Set;
    fKako = &Kako;
    fVertical = IsPost;
    const TKakoData& K = Kako;
    const int number = fNextNumber++;
    // The file object keeps a reference to fCodes, so the table must not be replaced while the
    // object is in use.
    fFile = std::make_unique<TMarkMemberFile>(fCodes, Set.MachineIni->ZaiLong == 1,
                                              K.StartExtension, fVertical, K.AlongY != 0);
    // Line 2: kind and material.
    const int kind = K.KakoKind;
    const std::string word = kind == kKakoColumn ? (K.TypeByte == 0 ? "通柱" : "管柱")
                             : kind == kKakoMoya ? "母屋"
                             : kind == kKakoTuka ? "束"
                                                 : "桁梁";
    const int storey = K.Floor;
    // A sill is named without a storey. In a building of two floors, a beam with Floor 3 counts as
    // roof level and gets the prefix for it, while one with Floor 2 gets its storey number in
    // full-width digits.
    std::string kindText = kind == kKakoSill                     ? std::string("土台")
                           : storey == fBuilding.Info.FloorCount + 1 ? "小屋" + word
                                                                 : ToZenkaku(std::to_string(storey)) + "階" + word;
    std::string name;
    if (gMastSet) name = gMastSet->GetSheet(0).GetNameOfCode(static_cast<double>(K.MasterCode));
    std::vector<std::string> pieces;
    // Splits the material name at each question mark. The first two pieces go into the header;
    // further ones are ignored, and a missing or empty one is replaced by the word for
    // unspecified.
    for (size_t a = 0;;) {
        const size_t q = name.find('?', a);
        pieces.push_back(name.substr(a, q == std::string::npos ? std::string::npos : q - a));
        if (q == std::string::npos) break;
        a = q + 1;
    }
    auto piece = [&](size_t i) { return i < pieces.size() && !pieces[i].empty() ? pieces[i] : std::string("未指定"); };
    fFile->Begin(number, K, kindText, piece(0), piece(1));

    // Joint marks come before the labels because FindFreeMarkPosition sees only the marks added so
    // far.
    EndJointMarks(0);
    EndJointMarks(1);
    MiddleMarks();
    if (fVertical) {
        Centered(false, 1, 5, fPos[pColmNumber], Format("%.4d ", number));
        Centered(false, 1, 5, fPos[pColmGrid], Joined20(K.StartGridName));
        Centered(false, 1, 5, fPos[pColmStorey], std::to_string(storey) + " F");
    } else {
        // The grid names and the number go first, so that the storey label can move out of their
        // way. The number itself stays at its set position even when another mark is close.
        BeamGridMarks();
        Centered(true, 0, 6, fPos[pBeamNumber], Format("%.4d", number));
        Centered(false, 0, 6, Round(fFile->FindFreeMarkPosition(fPos[pBeamStorey])), std::to_string(storey) + " F");
    }
    // The closing record stands at the full length. It is flagged unshifted, so no start allowance
    // is added.
    fFile->AddMarkRecord(kMarkD, "", true, K.Length);

    fLastLines = fFile->FinishLines();
    // Number 0 is saved as "0000" in folder "/0001", number 1501 as "1501" in "/1501".
    const std::string folder = fWork + MarkRangeFolder(number);
    if (!ForceDirectories(folder)) throw EInOutError("フォルダ「" + folder + "」を作成できません。");
    NcSaveLines(fLastLines, folder + "/" + MarkFourDigits(number));
    return true;
}

// Path comes in as the output folder, ending in a separator since names are appended directly, and
// goes out as the full path of the job file.
void TOU006Writer::WriteNcFiles(TNCSet&, std::string& Path, uint8_t) {
    TStringList job;
    job.Add(fProject);
    NcSaveLines(job, Path + fJobName);
    // A file left behind would be missing from the output: the run fails and
    // the previous output stays.
    TakeCopyFailure();
    // A run without members has created no work folder and writes the job file alone.
    if (DirectoryExists(fWork) && !CopyWholeFolderTree(fWork, Path))
        throw EInOutError("NCデータ「" + fWork + "」を出力先フォルダー「" + Path + "」へコピーできませんでした。\n" +
                          TakeCopyFailure());
    Path += fJobName;
    fCodes.Clear();
    fFile.reset();
    fLabels.reset();
}

bool TOU006Writer::HasJointEndNotch(int32_t JointNo) const {
    Integer member = 0;
    Byte isEnd = 0;
    // Goes from the joint number to the member and end that carry it, then to that end's record.
    // Joint number 0, an unknown joint or an end without a record all mean no notch.
    if (JointNo == 0 || !FindMemberByJointNo(fBuilding, JointNo, member, isEnd)) return false;
    const Integer i = FindShikuEnd(fBuilding, member, isEnd);
    if (i <= 0) return false;
    const TShikuEndRec r = fBuilding.ShikuEnds[i];
    return r.InUse.get(0) != 0 || r.InUse.get(1) != 0;
}

// Marks one end in two parts. Joint and notch codes are first gathered from the joint code and the
// end record, with the marks that belong to exact places added on the way; one row of codes near
// the end closes the work.
void TOU006Writer::EndJointMarks(int End) {
    const TKakoData& K = *fKako;
    const TKanaRec J = nc_fields::JointAt(K, End);
    const TShikuEndRec sh = nc_fields::ShikuEndAt(K, End);
    const std::string sp = Space();
    const double shoulder = K.Length2, length = K.Length;
    const double measureA = J.Real145, measureB = J.Real153, size = EndJointSize(K);
    const bool bearing = nc_default::cEndBearing;
    std::string symbol, letter, tenon, notchSymbol, notchDigit;
    const std::string sizeLetter = Code(Letter(J.SizeIndex));
    const bool e0 = End == 0;
    switch (J.Code) {
        case 2: {
            // A post bearing replaces the normal symbol and size letter when the machine settings
            // know the pair of measures, here in millimetres.
            if (bearing && !fVertical && fSet->MachineIni->MatchColumnBearing(measureA / 100, (K.Height - size) / 100)) {
                symbol = e0 ? "99D5" : "99D4";
                letter = Code("H");
                break;
            }
            // The second measure selects the set to compare. If it is not zero and the set's two
            // values are equal, the symbol stays empty and the end gets no row of codes.
            const int set = Zero(measureB) ? 0 : 6;
            if (AbcDiffer(set, J.SizeIndex))
                symbol = e0 ? "99D3" : "99D2";
            else if (Zero(measureB))
                symbol = e0 ? "99D1" : "99D0";
            letter = sizeLetter;
            break;
        }
        case 5: symbol = e0 ? "98BB" : "98BA", letter = sizeLetter; break;
        case 6: symbol = e0 ? "98BD" : "98BC", letter = sizeLetter; break;
        case 7: symbol = AbcDiffer(1, J.SizeIndex) ? (e0 ? "99D9" : "99D8") : (e0 ? "99D7" : "99D6"), letter = sizeLetter; break;
        case 8: symbol = AbcDiffer(1, J.SizeIndex) ? (e0 ? "98A3" : "98A2") : (e0 ? "98A1" : "98A0"), letter = sizeLetter; break;
        case 19: symbol = e0 ? "98D1" : "98D0"; break;
        case 20:
        case 21:
        // The tenon digit is used only in a post's row; a beam's row has no slot for it.
        case 22: symbol = e0 ? "9A81" : "9A80", letter = SizeLetterCode(size), tenon = Code("1"); break;
        case 23:
        case 24:
        case 25: symbol = e0 ? "9A81" : "9A80", letter = SizeLetterCode(size), tenon = Code("3"); break;
        case 26: symbol = e0 ? "9A87" : "9A86", letter = SizeLetterCode(size); break;
        case 38:
        case 39: symbol = "98CF", letter = sizeLetter; break;
        case 51:
        case 52: symbol = "8148"; break;
        case 53: symbol = e0 ? "98C5" : "98C4", letter = sizeLetter; break;
        case 54: symbol = e0 ? "98C7" : "98C6", letter = sizeLetter; break;
        case 55: symbol = e0 ? "98C9" : "98C8", letter = sizeLetter; break;
        case 59: symbol = e0 ? "98CB" : "98CA"; break;
        default: break;
    }
    // Two plain lines: one at the end itself and one an extension's length inward. With a shoulder
    // of 300000 and an end extension of 3000 they stand at 300000 and 297000. At the start,
    // AddMarkRecord raises positions below its lower limit.
    if (J.Code == 38 || J.Code == 39) {
        const double allowance = e0 ? K.StartExtension : K.EndExtension;
        fFile->AddMarkRecord(kMarkA, "", false, e0 ? 0 : shoulder);
        fFile->AddMarkRecord(kMarkA, "", false, e0 ? allowance : shoulder - allowance);
    }
    if (sh.InUse.get(0) || sh.InUse.get(1)) {
        // Side 0 gives its offset directly, side 1 as the remainder of the member's height: height
        // 24000 and value 21500 leave 2500, or 25 mm. With nothing on side 0 that leads to digit
        // "2" and symbol "99C2". Other bolt kinds count as no offset.
        const double d1 = NotchKind(sh.BoltKind.get(0)) ? sh.Height.get(0) : 0;
        const double d2 = NotchKind(sh.BoltKind.get(1)) ? K.Height - sh.Height.get(1) : 0;
        const std::string digit = MarkOffsetDigit(d1 / 100, d2 / 100);
        // An offset outside the table gets the special symbol and character instead of a digit.
        if (digit.empty()) {
            notchSymbol = "99C4", notchDigit = Code("特");
        } else {
            notchSymbol = Zero(d1) || Zero(d2) ? "99C2" : "99C3";
            notchDigit = Code(digit);
        }
        const double n1 = nc_fields::PartnerDepthAt(K, End, 0), n2 = nc_fields::PartnerDepthAt(K, End, 1);
        // Depths are measured inward from the end, so at the far end they are taken off the
        // shoulder length.
        auto at = [&](double d) { return e0 ? d : shoulder - d; };
        auto spaces = [&](int n) {
            std::string s;
            for (int i = 0; i < n; ++i) s += sp;
            return s;
        };
        // Notches of equal depth share one record, with one code in the first slot and one in the
        // last. Two records at the same place would print over each other; different depths get a
        // record each.
        if (!Zero(d1) && !Zero(d2) && Eq(n1, n2)) {
            fFile->AddMarkRecord(kMarkC, "98DB" + spaces(4) + "98DA", false, at(n1));
        } else {
            if (!Zero(d1)) fFile->AddMarkRecord(kMarkC, spaces(5) + "98DA", false, at(n1));
            if (!Zero(d2)) fFile->AddMarkRecord(kMarkC, "98DB" + spaces(5), false, at(n2));
        }
    }
    // Leaves after the notch lines are added, so an end without a joint symbol keeps those lines
    // but loses the notch symbol and digit, which belong to the row below.
    if (symbol.empty()) return;
    // Missing codes become blanks, because each code must stay in its own slot.
    auto slot = [&](const std::string& s) { return s.empty() ? sp : s; };
    const std::string codes = fVertical ? sp + slot(letter) + slot(tenon) + symbol + sp
                                        : slot(notchDigit) + slot(notchSymbol) + sp + sp + slot(letter) + symbol;
    const double d = fPos[fVertical ? pColmEnd : pBeamEnd];
    // Measured from the full length and unshifted, unlike the notch lines above, which use the
    // shoulder length and take the allowance.
    fFile->AddMarkRecord(kMarkB, codes, true, e0 ? d : length - d);
}

void TOU006Writer::MiddleMarks() {
    if (fVertical) {
        ColumnMiddleMarks();
    } else {
        BeamMiddleMarks();
        BraceAndStrutMarks();
    }
}

namespace {
// What one face of a post shows at one joint. Pos is -1 while there is nothing to draw or once
// another face's record has covered it; the pairs hold the two notch sides of the partner's end.
struct TFaceMark {
    double Pos = -1;
    std::string Symbol, Letter;
    bool Flag[2] = {false, false};
    int Kind[2] = {0, 0};
    double Depth[2] = {0, 0};
};
}  // namespace

// For each middle joint the four faces are filled from the partner members, and then the marks
// lambda writes up to four rows of codes below the lowest face position. Cuts at the post's head
// are merged into a joint close to the shoulder, or written alone when there is none. The faces
// array is shared by the three lambdas, so it has to be reset before each joint.
void TOU006Writer::ColumnMiddleMarks() {
    const TKakoData& K = *fKako;
    const std::string sp = Space();
    const double shoulder = K.Length2, step = fPos[pColmMiddle];
    std::array<TFaceMark, 4> faces;
    auto reset = [&] {
        for (auto& f : faces) f = TFaceMark{}, f.Symbol = sp, f.Letter = sp;
    };
    // Overwrites position and symbol of the cut faces only; the letter and notch data from a joint
    // at the same place stay.
    auto top = [&] {
        for (int f = 0; f < 4; ++f)
            if (nc_fields::ColumnTop(K, f).On) {
                faces[static_cast<size_t>(f)].Pos = K.Length - nc_fields::ColumnTop(K, f).CutDepth / 2;
                faces[static_cast<size_t>(f)].Symbol = "9AA6";
            }
    };
    auto marks = [&](double x) {
        std::string symLine, letLine;
        for (int f = 3; f >= 0; --f) {
            TFaceMark& m = faces[static_cast<size_t>(f)];
            if (!Eq(m.Pos, -1)) {
                // Ends as the lowest position of the faces, so that the rows of codes clear all
                // the lines.
                x = std::min(x, m.Pos);
                std::array<std::string, 5> field;
                field.fill(sp);
                // Slot 0 stays blank and face 3 takes slot 1, down to face 0 in slot 4, each
                // showing its number plus one.
                field[static_cast<size_t>(4 - f)] = Code(std::to_string(f + 1));
                // Faces at the same position join this record, and setting their position to -1
                // keeps the outer loop from writing them again.
                for (int g = f - 1; g >= 0; --g)
                    if (Eq(faces[static_cast<size_t>(g)].Pos, m.Pos)) {
                        field[static_cast<size_t>(4 - g)] = Code(std::to_string(g + 1));
                        faces[static_cast<size_t>(g)].Pos = -1;
                    }
                std::string codes;
                for (const auto& c : field) codes += c;
                fFile->AddMarkRecord(kMarkC, codes, false, m.Pos);
            }
            symLine += m.Symbol;
            letLine += m.Letter;
        }
        // Symbols stand one step below the lines and letters two; a joint without symbols gets
        // neither row.
        if (symLine != sp + sp + sp + sp) {
            fFile->AddMarkRecord(kMarkB, symLine + sp, false, x - step);
            fFile->AddMarkRecord(kMarkB, letLine + sp, false, x - 2 * step);
        }
        // Opposite faces, 0 with 2 and 1 with 3, that are notched on the same side to the same
        // depth are shown once, on the higher face.
        for (int j = 0; j < 2; ++j)
            for (int a : {0, 1}) {
                TFaceMark &p = faces[static_cast<size_t>(a)], &q = faces[static_cast<size_t>(a + 2)];
                if (p.Flag[j] && q.Flag[j] && Eq(p.Depth[j], q.Depth[j])) p.Flag[j] = false;
            }
        std::string nSym, nDigit;
        bool any = false;
        for (int f = 3; f >= 0; --f) {
            const TFaceMark& m = faces[static_cast<size_t>(f)];
            any = any || m.Flag[0] || m.Flag[1];
            const std::string digit = MarkOffsetDigit(m.Depth[0] / 100, m.Depth[1] / 100);
            // Needs exactly one flagged side and a digit from the table: 2500 on side 0 and 0 on
            // side 1 give digit "1". Otherwise the face shows blanks.
            if (m.Flag[0] != m.Flag[1] && !digit.empty()) {
                nSym += m.Kind[m.Flag[0] ? 0 : 1] == 1 ? "9AA8" : "9AA7";
                nDigit += Code(digit);
            } else {
                nSym += sp;
                nDigit += sp;
            }
        }
        if (any) {
            fFile->AddMarkRecord(kMarkB, nSym + sp, false, x - 3 * step);
            fFile->AddMarkRecord(kMarkB, nDigit + sp, false, x - 4 * step);
        }
    };
    bool topPending = true;
    // The joint records are counted from 1.
    for (int i = 1; i <= K.MidJointCount; ++i) {
        const TMidJointRec& R = K.MidJoints[i];
        reset();
        for (int f = 0; f < 4; ++f) {
            const auto fs = static_cast<size_t>(f);
            TFaceMark& m = faces[fs];
            const TKanaRec J = R.FaceJoint.get(fs);
            if (R.FaceUsed.get(fs)) {
                // The line goes to the middle of the partner's depth: a level of 280000 and a
                // depth of 24000 give 268000.
                m.Pos = R.PartnerLevel[f] - R.PartnerDepth[f] / 2;
                m.Symbol = J.Code == 53 ? "9A90" : J.Code == 54 ? "9A95" : J.Code == 55 ? "9A9A" : J.Code == 59 ? "98CE" : sp;
                m.Letter = Code(Letter(J.SizeIndex));
                if (m.Letter.empty()) m.Letter = sp;
            }
            Integer member = 0;
            Byte isEnd = 0;
            // A face without a joint number, or whose partner has no end record, keeps its line
            // and symbol but gets no notch data.
            if (J.JointNo == 0 || !FindMemberByJointNo(fBuilding, J.JointNo, member, isEnd)) continue;
            const Integer at = FindShikuEnd(fBuilding, member, isEnd);
            if (at <= 0) continue;
            const TShikuEndRec r = fBuilding.ShikuEnds[at];
            double w = 0, h = 0;
            GetMemberSection(fBuilding, member, w, h);
            for (int j = 0; j < 2; ++j) {
                const auto js = static_cast<size_t>(j);
                if (!r.InUse.get(js) || !NotchKind(r.BoltKind.get(js))) continue;
                m.Flag[j] = true;
                m.Kind[j] = r.OwnCounterbore.get(js) != 0 ? 1 : 0;
                // Side 1 is measured from the other edge of the partner, which is why the
                // partner's section height is needed.
                m.Depth[j] = j == 0 ? r.Height.get(0) : h - r.Height.get(1);
            }
        }
        // Within 100 mm of the shoulder the head cuts join this joint's rows; apart, the two sets
        // of rows would overlap.
        if (std::fabs(R.Pos - shoulder) < 10000 - kTol) {
            topPending = false;
            top();
        }
        marks(R.Pos);
    }
    const bool anyTop = std::any_of(K.ColmTop.Used.begin(), K.ColmTop.Used.end(), [](Byte b) { return b != 0; });
    // No joint was close enough, so the head cuts get rows of their own.
    if (topPending && anyTop) {
        reset();
        top();
        marks(shoulder);
    }
}

// Each middle joint gets a record at its own position, with codes for the top and bottom faces or
// as a plain line. Joints on the sides add a row of symbols one step before it and a row of notch
// signs one step after it.
void TOU006Writer::BeamMiddleMarks() {
    const TKakoData& K = *fKako;
    const std::string sp = Space();
    const double step = fPos[pBeamMiddle];
    const int count = K.MidJointCount;
    // Tells whether joint i, or one less than 50 mm from it, has a member on the top face. The
    // post bearing symbol depends on it.
    auto nearTenon = [&](int i) {
        for (int k = 1; k <= count; ++k)
            if ((k == i || std::fabs(K.MidJoints[k].Pos - K.MidJoints[i].Pos) < 5000 - kTol) &&
                K.MidJoints[k].FaceUsed.get(3))
                return true;
        return false;
    };
    for (int i = 1; i <= count; ++i) {
        const TMidJointRec& R = K.MidJoints[i];
        // Faces 3 and 2: top and bottom.
        std::string text;
        if (R.FaceUsed.get(2) || R.FaceUsed.get(3)) {
            std::string pair[4][2];
            bool has[4] = {};
            for (int f : {3, 2}) {
                const auto fs = static_cast<size_t>(f);
                if (!R.FaceUsed.get(fs)) continue;
                const TKanaRec J = R.FaceJoint.get(fs);
                const std::string size = SizeLetterCode(R.PartnerWidth[f]);
                const bool three = f == 3;
                if (J.Code >= 20 && J.Code <= 25)
                    pair[f][0] = three ? "98D5" : "98D4", pair[f][1] = size, has[f] = true;
                else if (J.Code == 26)
                    pair[f][0] = three ? "98D8" : "98D7", pair[f][1] = size, has[f] = true;
                else if (J.Code == 27)
                    pair[f][0] = three ? "98E5" : "98E4", pair[f][1] = sp, has[f] = true;
                else if (J.Code == 28)
                    pair[f][0] = three ? "98E9" : "98E8", pair[f][1] = sp, has[f] = true;
            }
            // The bottom pair is mirrored, size before symbol, so that both symbols stand at the
            // outer edges. A used face with an unlisted joint code leaves blanks, and the record
            // is still written with codes rather than as a plain line.
            text = (has[3] ? pair[3][0] + pair[3][1] : sp + sp) + sp + sp + (has[2] ? pair[2][1] + pair[2][0] : sp + sp);
        }
        if (!text.empty())
            fFile->AddMarkRecord(kMarkC, text, false, R.Pos);
        else
            fFile->AddMarkRecord(kMarkA, "", false, R.Pos);
        // Faces 1 and 0: the sides.
        if (!(R.FaceUsed.get(0) || R.FaceUsed.get(1))) continue;
        std::string side, notch;
        const bool notched[2] = {HasJointEndNotch(R.FaceJoint.get(0).JointNo) && R.FaceUsed.get(0),
                                 HasJointEndNotch(R.FaceJoint.get(1).JointNo) && R.FaceUsed.get(1)};
        for (int f : {1, 0}) {
            const auto fs = static_cast<size_t>(f);
            std::string sym, comp;
            if (R.FaceUsed.get(fs)) {
                const TKanaRec J = R.FaceJoint.get(fs);
                if (J.Code == 2) {
                    // The member above supplies the extra height if there is one, otherwise the
                    // member below; with neither it is 0.
                    const Integer p1 = R.AboveId.get(fs), p2 = R.BelowId.get(fs);
                    double pw = 0, ph = 0;
                    if (p1 >= 0)
                        GetMemberSection(fBuilding, p1, pw, ph);
                    else if (p2 >= 0)
                        GetMemberSection(fBuilding, p2, pw, ph);
                    const double T = R.PartnerDepth[f], B = R.PartnerLevel[f];
                    if (fSet->MachineIni->MatchColumnBearing((K.Height + ph) / 100, (T - B) / 100) && nearTenon(i)) {
                        sym = f == 1 ? "99DF" : "99DE", comp = Code("H");
                    } else if (Zero(J.Real153)) {
                        sym = AbcDiffer(0, J.SizeIndex) ? (f == 1 ? "99DD" : "99DC") : (f == 1 ? "99DB" : "99DA");
                        comp = Code(Letter(J.SizeIndex));
                        if (comp.empty()) comp = sp;
                    }
                } else if (J.Code == 19) {
                    sym = "98D2", comp = sp;
                } else if (J.Code == 51 || J.Code == 52) {
                    sym = "8148", comp = sp;
                }
            }
            if (sym.empty()) {
                side += sp + sp;
                notch += sp + sp;
            } else {
                std::string n1 = sp, n2 = sp;
                // Two notched sides share one sign, written on face 1 while face 0 stays blank; a
                // single notched side gets its own sign.
                if (notched[f]) n1 = notched[1 - f] ? (f == 1 ? "99C4" : sp) : "99BF";
                side += f == 0 ? comp + sym : sym + comp;
                notch += f == 0 ? n2 + n1 : n1 + n2;
            }
            // The two blanks in the middle bring each row to six slots: two for face 1, two blank,
            // two for face 0.
            if (f == 1) {
                side += sp + sp;
                notch += sp + sp;
            }
        }
        const std::string six = sp + sp + sp + sp + sp + sp;
        // A row of six blanks is not worth a record and is left out.
        if (side != six) fFile->AddMarkRecord(kMarkB, side, false, R.Pos - step);
        if (notch != six) fFile->AddMarkRecord(kMarkB, notch, false, R.Pos + step);
    }
}

// Braces get up to two codes at each edge of the six slots, end 1 on the left and end -1 on the
// right. Struts get a single code in the last slot.
void TOU006Writer::BraceAndStrutMarks() {
    const TKakoData& K = *fKako;
    const std::string sp = Space();
    auto join = [](const std::array<std::string, 6>& f) {
        std::string s;
        for (const auto& c : f) s += c;
        return s;
    };
    for (int i = 0; i < K.HiuchiList.Count(); ++i) {
        const TBeamHiuchi& b = *K.HiuchiList.GetItem(i);
        std::array<std::string, 6> field;
        field.fill(sp);
        for (int e : {1, -1}) {
            if (!b.GetEndFlag(e)) continue;
            const double a = b.GetEndReal4(e);
            const double deg = cPi / 180;
            // Three directions have a sign of their own; whatever else comes, including the fourth
            // diagonal, takes the last one.
            const char* sym = AngleEqualEps(a, 330 * deg, kTol)   ? "999B"
                              : AngleEqualEps(a, 150 * deg, kTol) ? "999C"
                              : AngleEqualEps(a, 210 * deg, kTol) ? "999D"
                                                                   : "999A";
            // Width and distance in millimetres pick the digit. A leg of 9000 gives 127.3, and
            // values of 12000 and 1500 give 60 - 15 = 45, so the digit is "1".
            const double w = std::sqrt(2.0) * b.GetEndReal1(e) / 100;
            const double d = (b.GetEndReal5(e) / 2 - b.GetEndReal3(e)) / 100;
            auto le = [](double x, double y) { return x <= y + kTol; };
            std::string digit = "特";
            // The distance chooses the band first and the width is then checked inside it. A width
            // too large for its band gives the special character and does not move on to the next
            // band.
            if (le(d, 48))
                digit = le(w, 130) ? "1" : le(w, 151) ? "2" : le(w, 172) ? "3" : "特";
            else if (le(d, 93))
                digit = le(w, 130) ? "4" : "特";
            else if (le(d, 103))
                digit = le(w, 151) ? "5" : "特";
            else if (le(d, 123))
                digit = le(w, 172) ? "6" : "特";
            if (e == 1)
                field[0] = sym, field[1] = Code(digit);
            else
                field[4] = Code(digit), field[5] = sym;
            // With a brace on one side only, the outer slot of the opposite side shows which of
            // two signs applies there.
            if (!b.GetEndFlag(-e) && !Zero(b.GetEndReal5(e)))
                field[e == 1 ? 5 : 0] = b.GetEndCode(e) ? "99BF" : "99BC";
        }
        const double shift = fPos[pBeamBrace];
        // Without a set shift the codes stand on the brace position itself. With one, a plain line
        // keeps the exact place and the codes move beside it.
        if (Zero(shift)) {
            fFile->AddMarkRecord(kMarkC, join(field), false, b.Pos);
        } else {
            fFile->AddMarkRecord(kMarkA, "", false, b.Pos);
            fFile->AddMarkRecord(kMarkB, join(field), false, b.Pos + shift);
        }
    }
    for (int i = 0; i < K.SokuList.Count(); ++i) {
        const TBeamSoku& s = *K.SokuList.GetItem(i);
        if (s.NotchType > 1) continue;
        std::array<std::string, 6> field;
        field.fill(sp);
        field[5] = "8148";  // the record keeps no side byte: the far slot
        fFile->AddMarkRecord(kMarkC, join(field), false, s.Pos);
    }
}

// Writes a grid label at a distance from the beam's start and tells whether it fitted.
// BeamGridMarks counts these results to decide on its fallback label.
bool TOU006Writer::GridMarkAt(const std::string& Text, double Offset) {
    const TKakoData& K = *fKako;
    const double shoulder = K.Length2;
    const double mid = fPos[pBeamMiddleGrid];
    double pos = Offset;
    for (int i = 1; i <= K.MidJointCount; ++i) {
        const TMidJointRec& R = K.MidJoints[i];
        // The first joint within 100 mm moves the label away from the joint's own marks. With a
        // shift of 20000 an offset of 91000 becomes 111000; if the shoulder is at 100000, it goes
        // back to 71000 instead.
        if (std::fabs(R.Pos - Offset) >= 10000 - kTol) continue;
        if (Offset + mid >= shoulder - kTol)
            pos = Offset - (R.FaceUsed.get(0) || R.FaceUsed.get(1) ? mid + fPos[pBeamMiddle] : mid);
        else
            pos = Offset + mid;
        break;
    }
    // The label must lie strictly between the start and the shoulder.
    if (!(pos > kTol && pos < shoulder - kTol)) return false;
    Centered(false, 0, 6, pos, Text);
    return true;
}

// Labels each named axis that a beam along X or Y crosses, then its two ends. If no crossing label
// fits between neighbouring axes, one label for the point halfway is tried.
void TOU006Writer::BeamGridMarks() {
    const TKakoData& K = *fKako;
    const TPoint2D s = K.StartPt, e = K.EndPt;
    const Extended angle = MemberLineAngle(s, e);
    TNearestGridAxes ns, ne;
    NearestGridAxes(fBuilding, s, ns);
    NearestGridAxes(fBuilding, e, ne);
    const BuildingModel& m = fBuilding;
    // The axes from one end's nearest to the other's, by place on the plan.
    const std::vector<int32_t> byPlace[2] = {AxisRecordsByPlace(m, 0), AxisRecordsByPlace(m, 1)};
    auto place = [&](int dir, int32_t record) {
        const auto& v = byPlace[dir];
        return static_cast<int32_t>(std::find(v.begin(), v.end(), record) - v.begin());
    };
    // Walks the axes from a to b, both included, and returns how many labels were placed. Both
    // records must be in the list for this direction, as their places are used as indices.
    auto lines = [&](int dir, int32_t a, int32_t b, const std::string& base, bool prefix, double startC,
                     double endC) {
        int added = 0;
        const int32_t pa = place(dir, a), pb = place(dir, b);
        for (int32_t k = std::min(pa, pb); k <= std::max(pa, pb); ++k) {
            const int32_t i = byPlace[dir][static_cast<size_t>(k)];
            const TAxisPosRec r = dir == 0 ? m.AxisPosX[i] : m.AxisPosY[i];
            // Axes with this status or marked as unnamed get no label.
            if (r.Status == 1 || r.NoNaming == 1) continue;
            // The distance counts from the beam's start in either direction: start 500000, end
            // 100000 and axis 300000 give 200000.
            const double off = startC < endC - kTol ? r.Coord - startC : startC - r.Coord;
            const std::string l = AxisLabel(m, dir, i);
            // The X name stands first in both directions, so the crossed axis goes in front only
            // when it is an X axis.
            if (GridMarkAt(prefix ? l + base : base + l, off)) ++added;
        }
        return added;
    };
    auto along = [&](int dir) {
        // dir: the axis direction crossed (1: the beam runs along Y and crosses Y lines).
        const int other = 1 - dir;
        // The axis the beam runs on is named by its start grid name; only if that is empty does
        // the nearest axis supply the label.
        const std::string own = other == 0 ? K.StartGridName.XName.str()
                                           : K.StartGridName.YName.str();
        const std::string base = !own.empty() ? own : AxisLabel(m, other, other == 0 ? ns.XIndex : ns.YIndex);
        const int32_t a = dir == 0 ? ns.XIndex : ns.YIndex, b = dir == 0 ? ne.XIndex : ne.YIndex;
        const double sc = dir == 0 ? s.X : s.Y, ec = dir == 0 ? e.X : e.Y;
        int added = 0;
        // An index of 0 means that no axis was found near that end, and the walk is skipped.
        if (a > 0 && b > 0) added = lines(dir, a, b, base, dir == 0, sc, ec);
        const std::string farName = dir == 0 ? K.EndGridName.XName.str()
                                             : K.EndGridName.YName.str();
        // Fallback for a beam between two neighbouring axes with no label placed, unless the far
        // end's name already contains the one character tested for exactly once.
        if (added == 0 && a > 0 && b > 0 && std::abs(place(dir, a) - place(dir, b)) == 1 &&
            !IsSingleMataName(farName)) {
            const double ca = dir == 0 ? m.AxisPosX[a].Coord : m.AxisPosY[a].Coord;
            const double cb = dir == 0 ? m.AxisPosX[b].Coord : m.AxisPosY[b].Coord;
            const double midC = (ca + cb) / 2;
            // The point halfway between the axes, on the line of the beam's end; its grid address
            // becomes the label.
            const TPoint2D p = dir == 0 ? TPoint2D{midC, e.Y} : TPoint2D{e.X, midC};
            Byte xi = 0, yi = 0;
            std::string xn, yn;
            GridAddressName(fBuilding, p, xi, yi, xn, 10, yn, 10);
            GridMarkAt(xn + yn, sc < ec - kTol ? midC - sc : sc - midC);
        }
    };
    // Both senses of each direction are accepted. A beam at any other angle gets no crossing
    // labels, only those of its ends.
    if (AngleEqualEps(angle, cPi / 2, 1e-6) || AngleEqualEps(angle, -cPi / 2, 1e-6))
        along(1);
    else if (AngleEqualEps(angle, 0, 1e-6) || AngleEqualEps(angle, cPi, 1e-6))
        along(0);
    const double shoulder = K.Length2;
    const int c1 = nc_fields::JointAt(K, 1).Code, c0 = nc_fields::JointAt(K, 0).Code;
    // An end with no joint code or with a splice gets no grid name. These labels also pass through
    // GridMarkAt, so a close joint can move them.
    if (c1 != 0 && !IsSplice(c1)) GridMarkAt(Joined20(K.EndGridName), shoulder - fPos[pBeamGridEnd]);
    if (c0 != 0 && !IsSplice(c0)) GridMarkAt(Joined20(K.StartGridName), fPos[pBeamGridStart]);
}

void RegisterMarkingWriter() {
    // The function is called with the building of the run and returns a new writer, so no state
    // passes from one writer to another.
    RegisterNcWriter("OU006", [](const BuildingModel& B) { return std::make_unique<TOU006Writer>(B); });
}
