// The collect step of the kind-3 writer: member line, print texts and the
// processing patterns of the member's ends, sides and attached lists.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/masters/material_masters.h"
#include "core/settings/nc_settings.h"
#include "core/text/text_helpers.h"
#include "machining/kako_record.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/outlines/grid_crossings.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "nc/OU002/ou002_writer.h"
#include "nc/common/kako_fields.h"
#include "nc/common/nc_field_defaults.h"
#include "nc/common/nc_numbers.h"
#include "nc/common/nc_text.h"
#include "platform/cp932.h"
#include "platform/exceptions.h"
#include "platform/sysutils.h"

namespace {

using BeamHw = TBeamHardwareColumns;
using ColumnHw = TColumnHardwareColumns;

// Lengths here are hundredths of a millimetre (Mm divides by 100), so this tolerance is a
// millionth of a millimetre.
constexpr double kTol = 1e-4;
bool Eq(double A, double B) { return std::fabs(A - B) < kTol; }
bool Zero(double A) { return std::fabs(A) < kTol; }
// Gives V the sign of X, and 0 while X is within the tolerance: Sg(-3, 500) is -500. The joint
// patterns use it to turn an offset's side into a signed size.
double Sg(double X, double V) { return X < -kTol ? -V : X > kTol ? V : 0; }

// Whole-number quotient of X / 2, truncated unless within 1e-11 of a whole one.
double Half(double X) {
    // An odd 10501 gives 5250 and -7 gives -3. The rounding step catches a quotient such as
    // 5249.999999999999, which truncation alone would turn into 5249.
    const double q = X / 2;
    const double r = std::round(q);
    return std::fabs(q - r) < 1e-11 ? r : std::trunc(q);
}
// Ties go to the even number in the default rounding mode: 0.5 gives 0, 1.5 gives 2 and 2.5 gives
// 2. NaN, infinity and sizes beyond INT32_MAX throw before the cast, which would be undefined for
// them.
int RoundEven(double X) {
    if (!std::isfinite(X) || !(std::fabs(std::nearbyint(X)) <= static_cast<double>(INT32_MAX)))
        throw ENcFieldValue(X, cNcFreeFieldDigits);
    return static_cast<int>(std::nearbyint(X));
}

// Millimetres with at most two decimals, trailing zeros dropped.
std::string Mm(double Inner) {
    std::string s = NcDecimal(Inner / 100.0, 2);
    // Zeros are dropped only behind a decimal point, so "100" keeps its zeros while "105.00"
    // becomes "105" and "12.50" becomes "12.5".
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    // A tiny negative length rounds to "-0.00", which the trimming leaves as "-0".
    if (s == "-0") s = "0";
    return s;
}

// Counts characters, not bytes: a CP932 lead byte takes the next byte with it, so two double-byte
// characters and one single-byte one, 5 bytes in all, count as 3. A lead byte at the very end
// counts as one and nothing is read behind it.
size_t CharCount(const std::string& S) {
    size_t n = 0;
    for (size_t i = 0; i < S.size(); ++n)
        i += IsCp932LeadByte(static_cast<unsigned char>(S[i])) && i + 1 < S.size() ? 2 : 1;
    return n;
}

std::string Joined20(const TGridNameRec& G) {
    return NcCutBytes(G.XName.str() + G.YName.str(), 20);
}

// Returns a flag, not a length: 1 for the tenon codes 20 to 26. MemberLine uses it to decide
// whether Real161 is written as the tenon's length.
int TenonLength(const TKanaRec& J) { return J.Code >= 20 && J.Code <= 26 ? 1 : 0; }
// Code 0 gives 0 here and in TenonDir. Codes 21, 22, 24 and 25, the ones whose tenon EndPatterns
// moves by HozoShift, give 2; the remaining codes give 1.
int TenonKind(int C) { return C == 0 ? 0 : (C == 21 || C == 22 || C == 24 || C == 25) ? 2 : 1; }
int TenonDir(int C) { return C == 0 ? 0 : C == 22 ? 3 : (C == 23 || C == 24) ? 2 : C == 25 ? 4 : 1; }

// Gives the slot of fClassCounts the member is counted in. Columns are split by TypeByte, and
// kKakoTuka shares slot 7 with column types 9 and 10. The highest result is 10, so the counters
// need at least 11 entries; CollectNcMembers reads them with at(), which throws otherwise.
int ClassIndex(const TKakoData& K) {
    const int kind = K.KakoKind, t = K.TypeByte;
    if (kind == kKakoColumn) {
        if (t == 0) return 0;
        if (t == 7) return 4;
        if (t == 5 || t == 8 || t == 11) return 6;
        if (t == 9 || t == 10) return 7;
        return 2;
    }
    if (kind == kKakoTuka) return 7;
    if (kind == kKakoSill) return 9;
    return 10;
}

// Face keys of the maker's "_記号" section by the writer's own numbering.
enum { kSouth, kEast, kNorth, kWest, kFoot, kHead, kTop, kNear, kBottom, kFar, kStart, kEnd };
// One index picks from the enum above, from these names and from the faces array in FaceNumber, so
// all three must keep the same order. A name out of place would make the error message point at
// the wrong setting.
const char* const kKeys[12] = {"南", "東", "北", "西", "柱脚", "柱頭", "上", "手前", "下", "奥", "始点", "終点"};

}  // namespace

// Appends a value with its direction code; calls beyond 13 values are dropped without an error.
// P0510 and P0520 in JointPointPatterns use all 13, so nothing can be added to them. The position
// of a value is its meaning in the output, so the order of the Add calls must not change.
void ou002::TNCParam::Add(double V, int Direction) {
    if (Count >= 13) return;
    Dir[static_cast<size_t>(Count)] = static_cast<uint8_t>(Direction);
    Value[static_cast<size_t>(Count)] = V;
    ++Count;
}

// Sorts the four values downwards and returns the second less the third, which for two overlapping
// spans is the length they share. Spans -3000 to 0 and -10500 to 0 sort to 0, 0, -3000, -10500 and
// give 3000; with -15000 to 0 as the first span the result is 10500, the whole of the other.
double Ou002MiddleGap(double A, double B, double C, double D) {
    double v[4] = {A, B, C, D};
    std::sort(v, v + 4, [](double x, double y) { return x > y; });
    return v[1] - v[2];
}

// Sides 0 and 2, and likewise 1 and 3, share a direction code and differ in sign, so an offset
// keeps its sense when seen from the opposite face of a post. Side 3 with 200 adds -200 in
// direction 3.
void Ou002SidedValue(ou002::TNCParam& P, int Side, double V) {
    P.Add(Side >= 2 ? -V : V, (Side == 1 || Side == 3) ? 3 : 2);
}

// Reads the face number the machine settings give for one of the 12 keys; KeyIndex must be 0 to
// 11, as it is not checked. A leading plus sign is stepped over because std::from_chars does not
// accept one.
int TOU002Writer::FaceNumber(int KeyIndex) const {
    const TMachineIni& m = *fSet->MachineIni;
    const std::string* faces[12] = {&m.MarkSouth, &m.MarkEast, &m.MarkNorth,  &m.MarkWest,   &m.MarkColmFoot,
                                    &m.MarkColmHead, &m.MarkTop, &m.MarkNear, &m.MarkBottom, &m.MarkFar,
                                    &m.MarkStart,    &m.MarkEnd};
    const std::string t = Trim(*faces[KeyIndex]);
    int v = 0;
    const char* b = t.data();
    const char* e = b + t.size();
    if (b != e && *b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, v);
    // The whole text must be a number: an empty setting, "3a" and a value too large for int all
    // throw, and the message names the section and key to correct.
    if (t.empty() || ec != std::errc() || p != e)
        throw Exception(Format(cOU002NotNumberMessage, fSet->MakerName + "_記号の" + kKeys[KeyIndex]));
    return v;
}

// Maps a side slot to a face number. For posts the slots run south, east, north, west, so opposite
// faces are 2 apart; for beams they run near, far, top, bottom, so 0 faces 1 and 2 faces 3. Code
// that picks the opposite face depends on this. A slot outside 0 to 3 is clamped to the nearest.
int TOU002Writer::SlotFace(int Slot) const {
    static const int horz[4] = {kNear, kFar, kTop, kBottom};
    static const int vert[4] = {kSouth, kEast, kNorth, kWest};
    const int s = std::clamp(Slot, 0, 3);
    return FaceNumber(fVertical ? vert[s] : horz[s]);
}

// Fills D from joint set SetNo, then lets the size letter replace D[0] and D[1]; Letter 2 looks up
// "C" and a value outside 0 to 25 looks up nothing. With LetterOnly the rest of D stays as the
// caller left it, so changes made after a first call survive the second.
void TOU002Writer::Dims(TJointDimRec& D, int SetNo, bool Checked, double Wf, double Hf, double Wm, double Hm,
                        int Letter, bool LetterOnly) const {
    const TArikamaSet& a = fSet->GetArikamaSet(SetNo);
    if (LetterOnly) {
        if (Letter >= 0 && Letter < 26) a.GetAbcValues(std::string(1, static_cast<char>('A' + Letter)), D[0], D[1]);
        return;
    }
    D.Clear();
    if (Checked)
        a.GetJointDimsChecked(D, Wf, Hf, Wm, Hm);
    else
        a.GetJointDims(D, 0, Wf, Hf, Wm, Hm);
    if (Letter >= 0 && Letter < 26) a.GetAbcValues(std::string(1, static_cast<char>('A' + Letter)), D[0], D[1]);
}

// Collects one member: its line first, then its prints, then the patterns of its ends, end faces
// and sides, and last FinishMember, which completes the line and hands all over. fSet, fKako and
// fVertical must be set before anything else, because the helpers read them instead of taking
// parameters. They point at the caller's objects and copy nothing.
bool TOU002Writer::CollectNcMembers(TNCSet& Set, bool IsPost, const TErrorEnvSet&, TKakoData& Kako, void*) {
    if (!Set.MachineIni) throw EServiceNotAvailable("機械設定が読み込まれていません。");
    fSet = &Set;
    fKako = &Kako;
    fVertical = IsPost;
    for (int i = 0; i < 12; ++i) FaceNumber(i);  // a bad symbol stops the run here
    fMemberLines.clear();
    fPrints.clear();
    // Species and grade from the material master's name "species?grade".
    std::string name;
    if (gMastSet) name = gMastSet->GetSheet(0).GetNameOfCode(static_cast<double>(Kako.MasterCode));
    const size_t q = name.find('?');
    // Without a question mark q is npos, so the whole name becomes the species and the grade stays
    // empty.
    const std::string species = name.substr(0, q);
    const std::string grade = q == std::string::npos ? std::string() : name.substr(q + 1);
    // Returns the place of a name in its list and appends a new one at the end. The lists are not
    // cleared between members, so an index already written keeps its meaning. An empty name gives
    // 0 and adds nothing.
    auto index = [](std::vector<std::string>& list, const std::string& s) {
        if (s.empty()) return 0;
        auto it = std::find(list.begin(), list.end(), s);
        if (it != list.end()) return static_cast<int>(it - list.begin());
        list.push_back(s);
        return static_cast<int>(list.size()) - 1;
    };
    fSpeciesIndex = index(fSpecies, species);
    fGradeIndex = index(fGrades, grade);
    // Numbers go up by one from member to member; the one after 32767 stops the run.
    fNumber = fNextNumber++;
    if (fNumber > 32767) throw Exception(Format(cOU002RangeMessage, "材番号", 32767));
    ++fClassCounts.at(static_cast<size_t>(ClassIndex(Kako)));
    fName1 = ToZenkaku(Joined20(Kako.StartGridName));
    fName2 = fVertical ? std::string() : ToZenkaku(Joined20(Kako.EndGridName));
    // This line must come first: FinishMember takes the front of fMemberLines as the member's line
    // and counts what follows as patterns.
    fMemberLines.push_back(NcInRecord("部材の行", [&] { return MemberLine(); }));
    const double len = Kako.Length;
    const std::string storey = std::to_string(Kako.Floor);
    const std::string number = Format("%.4d", fNumber);
    if (fVertical) {
        // Positions are in hundredths of a millimetre as well, so these three start at 0, 5 and 10
        // mm. Duplicates need no check because fPrints was just emptied; texts of patterns are
        // checked when they are added later.
        AddPrintText(false, 2, 0, storey + "F");
        AddPrintText(false, 2, 500, number);
        AddPrintText(false, 2, 1000, fName1);
    } else {
        AddPrintText(false, 1, 0, storey);
        AddPrintText(false, 1, 500, number);
        AddPrintText(false, 0, 1000, fName1);
        AddPrintText(false, 0, NcInt32(len), fName2);
    }
    NcInRecord("始端の加工パターン", [&] { EndPatterns(0); });
    NcInRecord("終端の加工パターン", [&] { EndPatterns(1); });
    NcInRecord("始端の木口の加工パターン", [&] { EndFacePatterns(0); });
    NcInRecord("終端の木口の加工パターン", [&] { EndFacePatterns(1); });
    NcInRecord("側面の加工パターン", [&] { SidePatterns(); });
    FinishMember();
    return true;
}

// Builds the member's comma-separated fields up to the fixed "33"; FinishMember appends the
// pattern count, the print count and the prints. Columns and kKakoTuka start with "1" and carry
// four more fields than the other kinds, for the kind and direction of the two tenons.
std::string TOU002Writer::MemberLine() const {
    const TKakoData& K = *fKako;
    const bool column = K.KakoKind == kKakoColumn || K.KakoKind == kKakoTuka;
    const TKanaRec& s = nc_fields::JointAt(K, 0);
    const TKanaRec& e = nc_fields::JointAt(K, 1);
    const double sl = TenonLength(s) ? s.Real161 : 0, el = TenonLength(e) ? e.Real161 : 0;
    std::vector<std::string> f = {column ? "1" : "2", std::to_string(fNumber), Mm(K.Length2), Mm(K.Width),
                                  Mm(K.Height)};
    if (column) {
        for (const std::string& v : {Mm(K.Length), Mm(sl), Mm(el)}) f.push_back(v);
        for (int v : {TenonKind(s.Code), TenonDir(s.Code), TenonKind(e.Code), TenonDir(e.Code)})
            f.push_back(std::to_string(v));
    } else {
        // The other kinds write the rise from start to end where columns write their length:
        // 300000 to 302000 gives 20 mm.
        for (const std::string& v : {Mm(K.EndTop - K.StartTop), Mm(sl), Mm(el)}) f.push_back(v);
    }
    f.push_back(std::to_string(fSpeciesIndex));
    f.push_back(std::to_string(fGradeIndex));
    for (int i = 0; i < 4; ++i) f.push_back("0");
    f.push_back(std::to_string(nc_default::cKerfDirection));
    f.push_back(std::to_string(K.Floor));
    f.push_back(std::to_string(K.MemberClass));
    f.push_back(fName1);
    // Empty for posts, but still added, so that the fields behind it keep their places.
    f.push_back(fName2);
    f.push_back("33");
    std::string line;
    for (size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
    return line;
}

// Queues a text to be printed on the member unless it is empty, does not fit or, when asked, is
// already there. The stored form is a direction prefix of two bytes followed by the wide text.
void TOU002Writer::AddPrintText(bool CheckDuplicates, int Side, int Position, const std::string& Text) {
    const std::string wide = ToZenkaku(Text);
    if (CheckDuplicates)
        for (const TPrint& p : fPrints)
            if (p.Text.size() >= 2 && p.Text.substr(2) == wide) return;
    if (Text.empty()) return;
    // Side 1 and side 2 fix the prefix; any other value lets the member decide, with "1," for
    // posts and for members that have AlongY set.
    std::string prefix = Side == 1 ? "0," : Side == 2 ? "1," : (fVertical || fKako->AlongY) ? "1," : "0,";
    // A character takes 33 mm: four characters at position 1000 need 4 * 3300 + 1000 = 14200, so a
    // member shorter than 142 mm goes without the text.
    if (static_cast<double>(CharCount(Text)) * 3300 + Position > fKako->Length + kTol) return;
    fPrints.push_back({prefix + wide, Position});
}

// Starts a new pattern by replacing fP as a whole; without it the values, count and name of the
// last pattern would run into the next. References to fP stay valid, which the callers use when
// they hold it as P.
void TOU002Writer::ClearPatternParam(const std::string& PrintText, double PrintPos) {
    fP = ou002::TNCParam{};
    fP.PrintText = PrintText;
    fP.PrintPos = PrintPos;
}

// Writes fP as one line: both faces, position, name, CutOff, Nabu, the number of values, then a
// direction and a value for each. An empty name means there is nothing to write, which is how
// callers leave a case without a pattern. KeepPositions is for patterns at the member's very ends,
// which are not moved by the start extension.
void TOU002Writer::EmitPatternParam(bool KeepPositions) {
    if (fP.Name.empty()) return;
    const TKakoData& K = *fKako;
    const TMachineIni& m = *fSet->MachineIni;
    if (!KeepPositions && m.ZaiLong == 1) {
        const double a = K.StartExtension;
        fP.Pos += a;
        fP.PrintPos += a;
    }
    // Comes after the shift above, so the shifted position is the one mirrored: length 364000,
    // position 91000 and extension 500 give 364000 - 91500 = 272500.
    if ((fVertical ? m.ColmFR : m.BeamFR) == 1) fP.Pos = K.Length - fP.Pos;
    std::string line = std::to_string(fP.Face) + "," + std::to_string(fP.Face2) + "," + Mm(fP.Pos) + "," + fP.Name +
                       "," + std::to_string(fP.CutOff) + "," + std::to_string(fP.Nabu) + "," + std::to_string(fP.Count);
    for (int i = 0; i < fP.Count; ++i)
        line += "," + std::to_string(fP.Dir[static_cast<size_t>(i)]) + "," + Mm(fP.Value[static_cast<size_t>(i)]);
    fMemberLines.push_back(line);
    // Passed on even when the pattern has no text, since AddPrintText drops empty ones; the check
    // for duplicates prints a grid name once though several patterns may carry it.
    AddPrintText(true, fVertical ? 2 : 1, NcInt32(fP.PrintPos), fP.PrintText);
}

// Orders the prints by position, completes the member's line and hands the member over. It needs
// the member's line at the front of fMemberLines, since the counts below subtract one for it.
void TOU002Writer::FinishMember() {
    for (size_t j = 0; j + 1 < fPrints.size(); ++j)
        for (size_t k = j + 1; k < fPrints.size(); ++k)
            if (fPrints[k].Pos < fPrints[j].Pos) std::swap(fPrints[j], fPrints[k]);
    if (fMemberLines.size() - 1 > 32767) throw Exception(Format(cOU002RangeMessage, "加工パターン数", 32767));
    std::string& line = fMemberLines.front();
    line += "," + std::to_string(fMemberLines.size() - 1) + "," + std::to_string(fPrints.size());
    for (const TPrint& p : fPrints) {
        line += "," + Mm(p.Pos);
        // One print can take several fields: its position, then the codes its text, prefix
        // included, turns into.
        for (const std::string& c : Ou002PrintCodes(fCodeTable, p.Text)) line += "," + c;
    }
    if (!line.empty() && line.back() == ',') line += ",";
    AddCollectedMember(fMemberLines.front(), std::vector<std::string>(fMemberLines.begin() + 1, fMemberLines.end()));
}

// Writes the pattern of the joint at one end, 0 for the start and 1 for the end. The joint code
// picks the pattern name, the dimension set and the order of the values; the steps after the
// switch add face, position and count. Codes not listed return before that and write nothing. The
// partner's section comes first in the checked Dims calls, as this member is the one let into it.
void TOU002Writer::EndPatterns(int End) {
    const TKakoData& K = *fKako;
    const TKanaRec J = nc_fields::JointAt(K, End);
    ClearPatternParam("", 0);
    const int code = J.Code;
    double pw = 0, pd = 0;
    GetMemberSection(fBuilding, J.Partner, pw, pd);
    const Integer cat = GetMemberCategory(fBuilding, J.Partner);
    const bool onColumn = cat == 0 || cat == 7;
    double j[7];
    for (int i = 0; i < 7; ++i) j[i] = J.Values.get(static_cast<size_t>(i));
    const double J15 = j[0], J23 = j[1], J31 = j[2], J39 = j[3], J47 = j[4], J55 = j[5], J63 = j[6];
    const double J145 = J.Real145, J153 = J.Real153, J161 = J.Real161;
    const double E1 = nc_default::cJointBlockE1, E3 = nc_default::cJointBlockE3;
    const bool endFlag = nc_default::cJointEndFlag;
    const double R0 = fSet->GetCutterRadius(0);
    const double width = K.Width, depth = K.Height;
    const double ydir = K.AlongY ? 1 : -1, turn = K.Reversed ? 1 : -1;
    const int letter = J.SizeIndex;
    TJointDimRec D;
    ou002::TNCParam& P = fP;
    // Closes several patterns with two values: E3, and the full depth D[4] + D[5] + E1 where E3 is
    // zero, otherwise 0.
    auto tail = [&] {
        P.Add(E3);
        P.Add(Zero(E3) ? D[4] + D[5] + E1 : 0);
    };
    // Stays -1 for codes that are written but not counted, such as 47 and 38.
    int counter = -1;
    switch (code) {
        case 2:
            counter = onColumn ? 1 : 0;
            // The settings compare in millimetres, hence the division by 100. On a match the end
            // takes P0040 from set 8 and none of the names below.
            if (!fVertical && endFlag && fSet->MachineIni->MatchColumnBearing(pd / 100, (depth - J161) / 100)) {
                Dims(D, 8, true, pw, J23, width, depth, letter);
                P.Name = "P0040";
                for (double v : {D[2], D[2] - 2 * R0}) P.Add(v);
                P.Add(D[4] + D[5], 2);
                P.Add(Sg(J145, D[10]));
                for (double v : {D[0], D[8], 0.0}) P.Add(v);
                P.Add(D[5], 2);
                P.Add(Sg(J145, D[9]));
                P.Add(D[40]);
                tail();
                break;
            }
            // P0010 has one step. A second step is added when J145 is set or D[0] differs from
            // D[1], and the name changes with it: P0020 without an offset, P0030 with one.
            Dims(D, Zero(J145) ? 0 : 6, true, pw, J23, width, depth, letter);
            P.Name = "P0010";
            P.Add(D[1]), P.Add(D[2]), P.Add(0), P.Add(D[4] + D[5], 2);
            // The side offset changes sign with the member's direction: J145 = -3 and D[10] = 500
            // give -500, which becomes 500 for a member without AlongY.
            P.Add(Zero(J145) ? 0 : Sg(J145, D[10]) * ydir);
            if (!Zero(J145) || !Eq(D[0], D[1])) {
                P.Name = Zero(J145) ? "P0020" : "P0030";
                P.Add(D[0]), P.Add(D[8]), P.Add(0), P.Add(D[5], 2);
                P.Add(Zero(J145) ? 0 : Sg(J145, D[9]) * ydir);
            }
            tail();
            break;
        case 33: {
            counter = onColumn ? 1 : 0;
            Dims(D, onColumn ? 7 : Zero(J145) ? 14 : 15, true, pw, pd, width, depth, letter);
            if (onColumn) {
                P.Name = "P0060";
                P.Add(D[1]), P.Add(D[2]), P.Add(0), P.Add(D[4] + D[5], 2), P.Add(0);
                tail();
                break;
            }
            // Extra height where this member reaches below its partner: depth 24000, J161 0 and
            // partner depth 18000 add 6000 to D[1]. A deeper partner adds 0, never a negative
            // amount.
            const double t = std::max(0.0, depth - J161 - pd);
            P.Name = "P0130";
            P.Add(D[1] + t), P.Add(D[2]), P.Add(0), P.Add(D[4] + D[5], 2), P.Add(Sg(J145, D[10]));
            if (!Eq(D[0], D[1])) {
                P.Name = "P0140";
                P.Add(D[0]), P.Add(D[8]), P.Add(0), P.Add(D[5], 2), P.Add(Sg(J145, D[9]));
            }
            tail();
            break;
        }
        case 52:
            counter = onColumn ? 1 : 0;
            Dims(D, 7, true, pw, pd, width, depth, letter);
            P.Name = "P0060";
            P.Add(D[1]), P.Add(D[2]), P.Add(0), P.Add(D[4] + D[5], 2), P.Add(0), P.Add(0), P.Add(0);
            break;
        case 3:
        case 4:
            counter = 0;
            Dims(D, code == 3 ? 5 : 4, true, pw, pd, width, depth, letter);
            P.Name = code == 3 ? "P0110" : "P0090";
            // J15 - (D[4] + D[5]) is what is left of J15 once both depths are taken off; the full
            // J15 follows as the sixth value.
            for (double v : {J161, J15 - (D[4] + D[5]), D[1], D[2], 0.0, J15, 0.0, D[4] + D[5], 0.0, 0.0}) P.Add(v);
            break;
        case 19:
        case 48:
        case 49:
        case 50:
            counter = 0;
            Dims(D, 3, false, pw, pd, width, depth, -1);
            P.Name = "P0390";
            for (double v : {D[2], J145, R0, 500.0, J15, J23}) P.Add(v);
            break;
        case 5:
        case 6:
        case 36:
        case 37: {
            counter = 2;
            Dims(D, 2, false, pw, pd, width, depth, letter);
            // Codes 6 and 37 are the receiving halves: they get the clearances on top of the sizes
            // used for 5 and 36, and one more value, the smaller of the two members' depths.
            // Partner depth 24000 against 18000 gives 18000.
            const bool female = code == 6 || code == 37;
            P.Name = code == 5 ? "P0270" : code == 6 ? "P0280" : code == 36 ? "P0290" : "P0300";
            if (!female) {
                P.Add(D[1]), P.Add(D[2]), P.Add(0), P.Add(D[4] + D[5] + D[11], 2), P.Add(J153 * turn);
            } else {
                P.Add(D[1] + D[37]), P.Add(D[2] + D[22]), P.Add(0);
                P.Add(D[4] + D[5] + D[11] + D[21] + D[30] + D[36], 2);
                P.Add(J153 * turn);
                P.Add(std::min(pd, depth), 4);
            }
            break;
        }
        case 7:
        case 8:
        case 34:
        case 35: {
            counter = 2;
            Dims(D, 1, false, pw, pd, width, depth, letter);
            const bool female = code == 8 || code == 35;
            const bool same = Eq(D[0], D[1]);
            // These additions stay 0 for the halves that are let in, so the formulas below serve
            // both. For the receiving halves the columns of D depend on whether the joint has one
            // step or two.
            double a30 = 0, a38 = 0, a40 = 0, a48 = 0, a50 = 0, a58 = 0;
            if (female) {
                if (same)
                    a30 = D[22], a38 = D[31], a40 = D[23], a48 = D[23], a50 = D[21], a58 = D[30];
                else
                    a30 = D[25], a38 = D[33], a40 = D[26], a48 = D[38], a50 = D[24], a58 = D[32];
            }
            static const char* first[4] = {"P0190", "P0200", "P0230", "P0240"};
            static const char* second[4] = {"P0210", "P0220", "P0250", "P0260"};
            // Picks the column of the two name tables, the first for one step and the second for
            // two: code 34 with D[0] unequal to D[1] gives P0250.
            const int k = code == 7 ? 0 : code == 8 ? 1 : code == 34 ? 2 : 3;
            P.Name = same ? first[k] : second[k];
            P.Add(D[1] + a48), P.Add(D[2] + a30), P.Add(0);
            // With two steps the halves differ. For D[4] = 3000, D[5] = 1500, a50 = 100 and a58 =
            // 50 the receiving half gets 3100 here and 4650 for its second step, the other half
            // 4500 and then 1500.
            P.Add(same || !female ? D[4] + D[5] + a58 + a50 : D[4] + a50, 2);
            P.Add(J153 * turn);
            if (!same) {
                P.Add(D[0] + a40), P.Add(D[8] + a38), P.Add(0);
                P.Add(female ? D[4] + D[5] + a58 + a50 : D[5], 2);
                P.Add(J153 * turn);
            }
            if (female) P.Add(std::min(pd, depth), 4);
            break;
        }
        case 53:
        case 54:
        case 55:
        case 56:
            counter = 1;
            Dims(D, 9, false, 0, 0, pw, 0, -1);
            if (code == 53) {
                P.Name = "P1250";
                for (double v : {D[8], J55, D[2], J55 + J63, R0, 500.0, 0.0, J15, J23}) P.Add(v);
            } else if (code == 54) {
                P.Name = "P1260";
                for (double v : {D[8], J55, D[2], J55 + J63, 0.0}) P.Add(v);
            } else {
                P.Name = code == 55 ? "P1270" : "P1400";
                for (double v : {J31, D[8], J55, J47, D[2], J55 + J63, R0, J39, 0.0}) P.Add(v);
                // P1400 is the list of P1270 with J15 added at the end, so both must keep the same
                // first nine values.
                if (code == 56) P.Add(J15);
            }
            break;
        case 59:
        case 60:
            counter = 1;
            Dims(D, 10, false, 0, 0, pw, 0, -1);
            if (code == 59) {
                P.Name = "P1280";
                for (double v : {D[8], J55, R0, J23, 0.0}) P.Add(v);
            } else {
                P.Name = "P1290";
                for (double v : {D[16], J55, 0.0}) P.Add(v);
            }
            break;
        case 20:
        case 21:
        case 22:
        case 23:
        case 24:
        case 25:
        case 26: {
            counter = 20;
            D.Clear();
            // Looked up by the larger side of the section. Without a HozoSet the sizes stay 0 from
            // the Clear above.
            if (fSet->HozoSet) fSet->HozoSet->GetTenonDims(D, std::max(width, depth));
            const double S = fSet->EnvIni ? fSet->EnvIni->HozoShift : 1250;
            P.Name = "P0310";
            P.Add(code == 20 ? D[0] : code == 21 ? D[2] : code == 25 ? D[3] : D[1]);
            P.Add(code == 23 ? D[0] : code == 24 ? D[2] : code == 25 ? D[3] : D[1]);
            P.Add(J161);
            // Codes 21 and 22 move the tenon one way or the other in direction 3, codes 24 and 25
            // in direction 2. With the default shift of 1250, code 21 and J153 = 0 give -1250,
            // written as -12.5.
            P.Add(code == 21 ? J153 - S : code == 22 ? J153 + S : J153, 3);
            P.Add(code == 24 ? J145 + S : code == 25 ? J145 - S : J145, 2);
            break;
        }
        case 47:
            P.Name = "P1360";
            for (int i = 0; i < 5; ++i) P.Add(0);
            break;
        case 38:
        case 39:
        case 57:
        case 58:
            P.Name = code == 38 ? "P8020" : code == 39 ? "P8030" : code == 57 ? "P8000" : "P8010";
            // The single value is the extension of the same end the pattern is written for.
            P.Add(End == 1 ? K.EndExtension : K.StartExtension);
            break;
        default:
            return;
    }
    P.Face = FaceNumber(fVertical ? (End == 1 ? kHead : kFoot) : (End == 1 ? kEnd : kStart));
    P.Pos = End == 1 ? K.Length : 0;
    if (counter >= 0) Count(counter);
    // True because 0 and K.Length are already the exact ends; the mirroring in EmitPatternParam
    // still applies.
    EmitPatternParam(true);
}

// Writes the bolts of one end: a pattern for each bolt that qualifies on the top, bottom, near and
// far faces (slots 0, 1, 6 and 7), then one P1230 on the end face with their heights. Slots not in
// use and other bolt kinds are passed over.
void TOU002Writer::EndFacePatterns(int End) {
    const TKakoData& K = *fKako;
    const TShikuEndRec sh = nc_fields::ShikuEndAt(K, End);
    const double B0 = fSet->EnvIni ? fSet->EnvIni->GetJointBolt(0) : 0;
    const double B1 = fSet->EnvIni ? fSet->EnvIni->GetJointBolt(1) : 0;
    const double B2 = fSet->EnvIni ? fSet->EnvIni->GetJointBolt(2) : 0;
    const double BD = fSet->EnvIni ? fSet->EnvIni->JointBoltDepth : 0;
    const double MY = fSet->MachineIni->BeamY;
    const double F = sh.CoreOffset;
    double first = 0, second = 0, m = 0;
    for (int slot : {0, 1, 6, 7}) {
        const auto s = static_cast<size_t>(slot);
        const int kind = sh.BoltKind.get(s);
        if (!sh.InUse.get(s) || !(kind == kEndBoltKatabiki || kind == kEndBoltRyobiki || kind == kEndBoltMegane ||
                                  kind == kEndBoltRyobikiOther))
            continue;
        const double raw = sh.Height.get(s);
        // Slot 1 is the bottom face, so its depth is measured from below: height 24000 and a bolt
        // at 18000 give 6000.
        const double c = slot == 1 ? K.Height - raw : raw;
        // Collected before the depth test further down, so a bolt that gets no face pattern still
        // gives its height to P1230.
        if (Zero(first))
            first = raw;
        else
            second = raw;
        const double a = nc_fields::PartnerDepthAt(K, End, slot);
        // The distance runs inwards from the end in question: 5000 is position 5000 at the start
        // and K.Length - 5000 at the end.
        const double p = End == 0 ? a : K.Length - a;
        const int face = FaceNumber(slot == 0 ? kTop : slot == 1 ? kBottom : slot == 6 ? kNear : kFar);
        if (slot >= 6) {
            ClearPatternParam("", 0);
            Count(4);
            fP.Name = "P0700";
            fP.Face = face, fP.Pos = p;
            // The core offset counts towards one side face and away from the other, and the two
            // swap between the member's start and end.
            const double sign = (slot == 6 && End == 1) || (slot == 7 && End == 0) ? -1 : 1;
            for (double v : {B0, B1, B2 + K.Width / 2 + F * sign, c}) fP.Add(v);
        } else if (B2 + c <= BD + kTol) {
            ClearPatternParam("", 0);
            Count(4);
            fP.Name = "P1240";
            fP.Face = face, fP.Pos = p;
            fP.Add(0, 1);
            fP.Add(MY * F, 2);
            for (double v : {B0, B1, B2 + c}) fP.Add(v);
        } else {
            continue;
        }
        EmitPatternParam(false);
        m = std::max(m, a);
    }
    if (first > kTol || second > kTol) {
        // Heights go out in ascending order, 6000 before 18000. With a single bolt second is 0 and
        // stays behind it.
        if (first > second + kTol && second > kTol) std::swap(first, second);
        ClearPatternParam("", 0);
        Count(3);
        fP.Name = "P1230";
        fP.Face = FaceNumber(End == 0 ? kStart : kEnd);
        fP.Pos = End == 0 ? 0 : K.Length;
        for (double v : {first, second, m, 100.0, 0.0}) fP.Add(v);
        EmitPatternParam(true);
    }
}

void TOU002Writer::SidePatterns() {
    JointPointPatterns();
    ListPatterns();
}

// Writes the joints other members make along this one, point by point and for each of the four
// side slots. The joint code fills P, which is fP itself; a case that leaves the name empty is
// neither counted nor written. For many codes this is the receiving side of a joint whose other
// half EndPatterns writes.
void TOU002Writer::JointPointPatterns() {
    const TKakoData& K = *fKako;
    const double width = K.Width, depth = K.Height, L = K.Length;
    const double R1 = fSet->GetCutterRadius(1);
    const double S = fSet->EnvIni ? fSet->EnvIni->HozoShift : 1250;
    const TNCEnvIni* env = fSet->EnvIni.get();
    for (int u = 1; u <= K.MidJointCount; ++u) {
        const TMidJointRec& R = K.MidJoints[u];
        for (int f = 0; f < 4; ++f) {
            const auto fs = static_cast<size_t>(f);
            if (!R.FaceUsed.get(fs)) continue;
            const TKanaRec J = R.FaceJoint.get(fs);
            const double W = R.PartnerWidth[f], T = R.PartnerDepth[f];
            const double B = R.PartnerLevel[f], O = R.PartnerOffset[f];
            const double X = nc_default::cFaceExtra;
            const bool bearing = R.MarkOnly[f] != 0;
            // The length the partner, from B - T to B, shares with this member, taken along a post
            // and over the depth of a beam.
            const double gv = Ou002MiddleGap(B - T, B, L, 0), gh = Ou002MiddleGap(B - T, B, -depth, 0);
            const double J15 = J.Values.get(0), J23 = J.Values.get(1), J39 = J.Values.get(3);
            const double J145 = J.Real145, J161 = J.Real161, J80 = J.Real80, J88 = J.Real88;
            const int code = J.Code;
            // A joint on a grid crossing prints its grid name (horizontal members).
            std::string print;
            if (!fVertical) {
                const TPoint2D a = K.StartPt, b = K.EndPt;
                const double len = std::hypot(b.X - a.X, b.Y - a.Y);
                // The joint's place in plan, found by going R.Pos along the line from start to
                // end. A line without length would divide by zero and uses the start point.
                const TPoint2D p = len > kTol ? TPoint2D{a.X + (b.X - a.X) * R.Pos / len, a.Y + (b.Y - a.Y) * R.Pos / len}
                                              : a;
                TNearestGridAxes n;
                NearestGridAxes(fBuilding, p, n);
                // Both axes must be found, and the joint must lie within a quarter module of their
                // crossing: a module of 91000 allows just under 227.5 mm.
                if (n.XIndex > 0 && n.YIndex > 0 &&
                    std::hypot(n.XOffset, n.YOffset) < fBuilding.ModuleLength / 4 - kTol)
                    print = Joined20(R.GridName);
            }
            // The text is only printed if a pattern is written for this face, since
            // EmitPatternParam returns early on an empty name.
            ClearPatternParam(print, R.Pos);
            ou002::TNCParam& P = fP;
            P.Face = SlotFace(f);
            P.Pos = R.Pos;
            TJointDimRec D;
            int counter = -1;
            switch (code) {
                case 2: {
                    counter = fVertical ? 21 : 6;
                    const Integer p1 = R.AboveId.get(fs), p2 = R.BelowId.get(fs);
                    double pw = 0, pd = 0;
                    if (p1 >= 0)
                        GetMemberSection(fBuilding, p1, pw, pd);
                    else if (p2 >= 0)
                        GetMemberSection(fBuilding, p2, pw, pd);
                    auto partner = [&](double V) {
                        // On a beam, a partner set below level 0 makes the size larger by its
                        // drop: B = -3000 turns 10500 into 13500. The depth of the member in
                        // AboveId, if there is one, is then taken off.
                        if (!fVertical && B < 0) V -= B;
                        if (p1 >= 0) {
                            double w = 0, d = 0;
                            GetMemberSection(fBuilding, p1, w, d);
                            V -= d;
                        }
                        return V;
                    };
                    // This member now comes first and the partner second, the reverse of
                    // EndPatterns, because here it is the one that is cut out.
                    Dims(D, Zero(J145) ? 0 : 6, true, width, depth, W, T, J.SizeIndex);
                    const bool same = Eq(D[0], D[1]);
                    // The clearances come from one of three groups of columns: one for joints with
                    // an offset, one for two steps and one for a single step, which needs no a58.
                    double a30, a38, a40, a48, a50, a58;
                    if (!Zero(J145))
                        a50 = D[27], a58 = D[34], a30 = D[28], a38 = D[35], a40 = D[29], a48 = D[39];
                    else if (!same)
                        a50 = D[24], a58 = D[32], a30 = D[25], a38 = D[33], a40 = D[26], a48 = D[38];
                    else
                        a50 = D[21], a58 = 0, a30 = D[22], a38 = D[22], a40 = D[23], a48 = D[23];
                    if (fVertical) P.Pos = B;
                    P.Nabu = J.Byte79;
                    P.Name = "P0500";
                    P.Add(W + J80), P.Add(J88 + X), P.Add(partner(D[1] + a48)), P.Add(D[2] + a30), P.Add(0);
                    P.Add(D[4] + D[5] + a50 + a58);
                    P.Add(Sg(J145, D[10]), 1);
                    if (!Zero(J145) || !same) {
                        P.Name = Zero(J145) ? "P0510" : "P0520";
                        // With two steps the sixth value shrinks to the first step, as the full
                        // depth follows later. D[4] = 3000, D[5] = 1500, a50 = 100 and a58 = 50
                        // put 3100 here and 4650 in the eleventh value. The index relies on the
                        // six Add calls above.
                        P.Value[5] = D[4] + a50;
                        P.Add(partner(D[0] + a40)), P.Add(D[8] + a38), P.Add(0), P.Add(D[4] + D[5] + a50 + a58);
                        P.Add(Sg(J145, D[9]), 1);
                    }
                    P.Add(fVertical ? gv : gh, 4);
                    (void)pw;
                    (void)pd;
                    break;
                }
                case 1: {
                    // J15 is the code of the hardware; the sizes stay 0 without the master.
                    Integer m14 = 0, m15 = 0, m16 = 0;
                    if (gMastBeamMetal) {
                        gMastBeamMetal->GetIntOfCode(BeamHw::Width, m14, J15);
                        gMastBeamMetal->GetIntOfCode(BeamHw::Length, m15, J15);
                        gMastBeamMetal->GetIntOfCode(BeamHw::CounterboreExtra, m16, J15);
                    }
                    double M14 = m14, M15 = m15, M16 = m16;
                    if (fVertical) {
                        counter = 21;
                        const double g = gv, Q = M15 + (B - T), H = K.Length;
                        // Metal reaching the post's top is cut from the overlap to 500 beyond the
                        // top, and Pos is the middle of that cut: H = 280000 and g = 10500 give a
                        // length of 11000 and 280500 - 5500 = 275000. Otherwise the middle of the
                        // metal itself is used.
                        if (Q >= H - kTol) {
                            M15 = std::nearbyint(g + 500);
                            P.Pos = 500 + H - Half(M15);
                        } else {
                            P.Pos = Q - Half(M15);
                        }
                        P.Name = "P0900";
                        P.Nabu = J.Byte79;
                        P.Add(g + J80 > 30000 + kTol ? 30000 : g + J80);
                        for (double v : {J88, M14, M15, M16}) P.Add(v);
                        Ou002SidedValue(P, f, O);
                        P.Add(g, 4);
                    } else if (f < 2) {
                        counter = 6;
                        // Pd is the partner's underside less J161 and Q what the metal leaves
                        // above it. For depth 24000, Pd = 24000 with metal 6000 long runs out at
                        // the bottom and is P0710; Pd = 18000 with length 18000 leaves nothing
                        // above and is P0690; with length 6000 it is P0700.
                        const double Pd = T - B - J161, Q = Pd - M15;
                        if (Pd >= depth - kTol && Q > kTol) {
                            P.Name = "P0710";
                            for (double v : {M14, M16, Q, 0.0}) P.Add(v);
                        } else if (Q <= kTol && Pd < depth - kTol) {
                            P.Name = "P0690";
                            for (double v : {M15, M14, M16, 0.0}) P.Add(v);
                        } else {
                            P.Name = "P0700";
                            for (double v : {M15, M14, M16, Q}) P.Add(v);
                        }
                    } else {
                        Integer kind = 0;
                        // On the top and bottom faces only hardware of kind 3 gets a pattern; any
                        // other kind leaves the name empty, so nothing is written.
                        if (gMastColmMetal && gMastColmMetal->GetKindOfCode(ColumnHw::Kind, kind, J15) && kind == 3) {
                            P.Name = "P1010";
                            P.Add(0, 1), P.Add(0, 2), P.Add(3000), P.Add(3000), P.Add(9500);
                        }
                    }
                    break;
                }
                case 51:
                case 33:
                case 52: {
                    const Integer p1 = R.AboveId.get(fs);
                    auto partner = [&](double V) {
                        if (!fVertical && B < 0) V -= B;
                        if (p1 >= 0) {
                            double w = 0, d = 0;
                            GetMemberSection(fBuilding, p1, w, d);
                            V -= d;
                        }
                        return V;
                    };
                    // Beams get nothing on the side for code 52.
                    if (code == 52 && !fVertical) break;
                    const int set = code == 51 ? 13 : code == 52 ? 7 : fVertical ? 7 : Zero(J145) ? 14 : 15;
                    Dims(D, set, true, width, depth, W, T, -1);
                    // The order matters. The table is read without a letter so that D[1] takes the
                    // table's own D[0]; the letter's sizes are laid over both afterwards, and that
                    // second call leaves D[37] alone.
                    if (code == 33) D[1] = D[0];
                    if (code == 52) D[37] = D[23];
                    Dims(D, set, true, width, depth, W, T, J.SizeIndex, true);
                    const bool same = Eq(D[0], D[1]);
                    // Female additions, rows E and N.
                    double a30 = D[22], a38 = D[31], a40 = D[23], a48 = D[23], a50 = D[21], a58 = D[30];
                    if (!same) a50 = D[24], a58 = D[32], a30 = D[25], a38 = D[33], a40 = D[26], a48 = D[38];
                    P.Nabu = J.Byte79;
                    if (code == 51) {
                        counter = fVertical ? 21 : 6;
                        if (fVertical) P.Pos = B;
                        P.Nabu = 0;
                        P.Name = "P1300";
                        P.Add(W), P.Add(0), P.Add(partner(D[1] + a48)), P.Add(D[2] + a30);
                        P.Add(D[42], 1), P.Add(D[4] + a50, 1), P.Add(0);
                        P.Add(partner(D[0] + a40)), P.Add(D[8] + a38), P.Add(D[43]);
                        P.Add(D[4] + D[5] + a50 + a58, 1), P.Add(0, 4);
                    } else if (fVertical) {
                        counter = 21;
                        // Code 52 is measured from the post's foot: k is the height of the
                        // partner's underside and is added to the sizes along the post. B = 30000
                        // and T = 24000 give 6000.
                        const double k = code == 52 ? B - T : 0;
                        P.Pos = code == 52 ? 0 : B;
                        P.Name = "P0550";
                        P.Add(W + J80 + k), P.Add(J88), P.Add(D[1] + D[37] + k), P.Add(D[2] + D[22]), P.Add(0);
                        P.Add(D[4] + D[5] + D[21] + D[30]);
                        Ou002SidedValue(P, f, O);
                        P.Add(gv + k, 4), P.Add(0, 4), P.Add(0, 4);
                    } else {
                        counter = 6;
                        // A single step on a beam uses the same clearances as code 2 above,
                        // without a58 and with D[22] for both widths.
                        if (same) a50 = D[21], a58 = 0, a30 = D[22], a38 = D[22], a40 = D[23], a48 = D[23];
                        // The part of this member's depth the partner does not reach: depth 24000,
                        // T = 18000 and B = -3000 give 24000 - 21000 = 3000, and 0 once the
                        // partner reaches the underside.
                        const double t = std::max(0.0, depth - (T - B));
                        P.Name = "P0620";
                        P.Add(W + J80), P.Add(J88), P.Add(D[1] + a48 + t), P.Add(D[2] + a30), P.Add(0);
                        P.Add(D[4] + D[5] + a50 + a58), P.Add(Sg(J145, D[10]), 1);
                        if (!same) {
                            P.Name = "P0630";
                            P.Value[5] = D[4] + a50;
                            P.Add(D[0] + a40), P.Add(D[8] + a38), P.Add(0), P.Add(D[4] + D[5] + a50 + a58);
                            P.Add(Sg(J145, D[9]), 1);
                        }
                        P.Add(gh, 4);
                    }
                    break;
                }
                case 53:
                case 54:
                case 55:
                case 56:
                case 59:
                case 60: {
                    counter = 6;
                    const double J31 = J.Values.get(2), J47 = J.Values.get(4), J55 = J.Values.get(5),
                                 J63 = J.Values.get(6);
                    Dims(D, code >= 59 ? 10 : 9, false, 0, 0, width, 0, -1);
                    // These patterns sit at the middle of the partner's depth, so T takes the
                    // place W has in the other cases.
                    P.Pos = B - T / 2;
                    P.Nabu = J.Byte79;
                    P.Add(T + J80), P.Add(J88);
                    if (code == 53 || code == 54) {
                        double a30 = D[22], a38 = D[31], a50 = D[21], a58 = D[30];
                        if (code == 54) a50 = D[24], a58 = D[32], a30 = D[25], a38 = D[33];
                        P.Name = code == 53 ? "P0860" : "P0870";
                        P.Add(D[2] + a30), P.Add(T), P.Add(J63 + a50);
                        Ou002SidedValue(P, f, O);
                        P.Add(D[8] + a38), P.Add(T), P.Add(J55 + J63 + a50 + a58);
                        if (code == 53) P.Add(J23);
                        P.Add(T, 4);
                    } else if (code == 55 || code == 56) {
                        P.Name = "P0880";
                        P.Add(D[2] + D[22]), P.Add(J31), P.Add(J63 + D[21]);
                        Ou002SidedValue(P, f, O);
                        P.Add(D[8] + D[31]), P.Add(J47), P.Add(J55 + J63 + D[21] + D[30]), P.Add(J39), P.Add(T, 4);
                    } else {
                        P.Name = code == 59 ? "P0890" : "P0900";
                        P.Add((code == 60 ? D[16] : D[8]) + D[33]), P.Add(T + D[26]), P.Add(J55 + D[32]);
                        Ou002SidedValue(P, f, O);
                        if (code == 59) P.Add(500);
                        P.Add(T, 4);
                    }
                    break;
                }
                case 3:
                case 4:
                    counter = 6;
                    Dims(D, code == 3 ? 5 : 4, true, width, depth, W, T, J.SizeIndex);
                    P.Name = code == 3 ? "P0600" : "P0580";
                    P.Nabu = J.Byte79;
                    for (double v : {W + J80, J88, D[1] + D[23], D[2] + D[22], 0.0, D[4] + D[5] + D[21] + D[30], 0.0, R1})
                        P.Add(v);
                    P.Add(gh, 4);
                    break;
                case 48:
                case 49: {
                    counter = 6;
                    const double C1 = env ? (code == 48 ? env->NedaNotchClear1 : env->OobikiNotchClear1) : 0;
                    const double C2 = env ? (code == 48 ? env->NedaNotchClear2 : env->OobikiNotchClear2) : 0;
                    const double C3 = env ? (code == 48 ? env->NedaNotchClear3 : env->OobikiNotchClear3) : 0;
                    P.Name = code == 48 ? "P0780" : "P0790";
                    // The notch's height is measured to J23 above the partner's underside: T =
                    // 6000, B = 0 and J23 = 1500 give 4500 plus clearance. Without settings the
                    // clearances are 0.
                    P.Add(T - B - J23 + C3), P.Add(W + C2), P.Add(J145 + C1), P.Add(0, 4);
                    break;
                }
                case 19: {
                    counter = 6;
                    Dims(D, 3, false, width, depth, W, T, -1);
                    const double O2 = J15 - B, P2 = T - B - J23;
                    P.Nabu = J.Byte79;
                    P.Add(W + J80), P.Add(J88);
                    // J39 picks the form. With T = 12000, B = 0, J15 = 2000 and J23 = 3000, O2 is
                    // 2000 and P2 is 9000. Form 1 spans the 7000 between them and starts half of
                    // D[23] early, so the clearance is split over both edges; form 2 starts a
                    // whole D[23] early; any other value measures from 0 to P2.
                    const int n = RoundEven(J39);
                    if (n == 1) {
                        P.Name = "P0730";
                        P.Add(std::fabs(O2 - P2) + D[23]), P.Add(D[2] + D[22]), P.Add(J145 + D[21]);
                        P.Add(O2 - D[23] / 2, 2);
                    } else if (n == 2) {
                        P.Name = "P0740";
                        P.Add(D[2] + D[22]), P.Add(J145 + D[21]), P.Add(O2 - D[23], 2);
                    } else {
                        P.Name = "P0720";
                        P.Add(P2 + D[23]), P.Add(D[2] + D[22]), P.Add(J145 + D[21]);
                    }
                    P.Add(gh, 4);
                    break;
                }
                case 20:
                case 21:
                case 22:
                case 23:
                case 24:
                case 25:
                case 26: {
                    counter = 5;
                    D.Clear();
                    if (fSet->HozoSet) fSet->HozoSet->GetTenonDims(D, std::max(W, T));
                    P.Name = bearing ? "P1030" : "P1010";
                    P.Add(code == 22 || code == 24 ? S : code == 21 || code == 25 ? -S : 0, 1);
                    P.Add(O, 2);
                    double h3 = (code == 21 || code == 22 || code == 24 || code == 25) ? D[2]
                                : (code == 20 || code == 23)                               ? D[0]
                                : bearing                                                  ? D[4]
                                                                                           : D[3];
                    double h4 = code == 26 ? (bearing ? D[5] : D[3]) : D[1];
                    // J15 = 1 stands for the full depth: D[23] is taken off here and, unless the
                    // joint only bears, added back just below, which gives exactly the depth.
                    double h5 = Eq(J15, 1) ? depth - D[23] : J161;
                    if (!bearing) h3 += D[21], h4 += D[22], h5 += D[23];
                    const double h = h3 / 2;
                    // A mortise running past the member's extended end is shortened and moved by
                    // half the excess, so its inner edge stays in place. Pos 2000 with h3 = 9000
                    // overshoots by 2500 without an extension: h3 becomes 6500 and Pos 3250, from
                    // 0 to 6500.
                    if (R.Pos - h < -K.StartExtension - kTol) {
                        const double e = -K.StartExtension - (R.Pos - h);
                        h3 -= e;
                        P.Pos += e / 2;
                    } else if (R.Pos + h > L + K.EndExtension + kTol) {
                        const double e = R.Pos + h - (L + K.EndExtension);
                        h3 -= e;
                        P.Pos -= e / 2;
                    }
                    P.Add(h3), P.Add(h4), P.Add(h5);
                    break;
                }
                case 27:
                case 28: {
                    counter = 7;
                    P.Add(J161), P.Add(W);
                    if (code == 27) {
                        P.Name = "P1040";
                    } else {
                        const int k = SlotFace(J.Byte1);
                        // Members long enough for the router take P0950 and name the face in Byte1
                        // first; shorter ones take P1050 with the two faces the other way round.
                        const bool router = fSet->RouterMinLength <= K.Length + kTol;
                        P.Name = router ? "P0950" : "P1050";
                        P.Face = router ? k : SlotFace(f);
                        P.Face2 = router ? SlotFace(f) : k;
                        P.Add(Half(width));
                    }
                    break;
                }
                case 44:
                    if (f < 2) break;
                    // Drops the grid name set above, so this pattern prints nothing; face and
                    // position have to be set again afterwards.
                    ClearPatternParam("", 0);
                    P.Face = SlotFace(f);
                    P.Pos = R.Pos;
                    P.Name = "P1240";
                    P.Add(0, 1), P.Add(0, 2), P.Add(W), P.Add(T), P.Add(B);
                    break;
                case 47:
                    P.Name = "P1370";
                    for (int i = 0; i < 5; ++i) P.Add(0);
                    break;
                default:
                    break;
            }
            if (!P.Name.empty() && counter >= 0) Count(counter);
            EmitPatternParam(false);
        }
    }
}

// Writes the patterns from the member's own lists. Bolt holes and braces apply to both directions;
// posts then add housings at the top and through-brace holes and return, while beams go on to
// rafter and strut seats.
void TOU002Writer::ListPatterns() {
    const TKakoData& K = *fKako;
    const TNCEnvIni* env = fSet->EnvIni.get();
    // Bolt holes: a post's from the face opposite its own, a beam's from
    // the other side face; a hole without radius is no drilled hole.
    for (const nc_fields::TCutItem& c : nc_fields::CutItems(K)) {
        const bool taken =
            (c.SubKind == kHolePlain && c.Kind >= kHoleBolt && c.Kind <= kHoleHoldDown) || c.Kind == kHoleHoldDown;
        if (!taken || Zero(c.CutParam)) continue;
        const double tool = Zero(c.Depth) ? 100 : 200;
        if (fVertical) {
            Count(22);
            ClearPatternParam("", 0);
            // Two slots further on is the opposite face of a post: 3, west, becomes 1, east.
            fP.Face = SlotFace((c.Flags + 2) % 4);
            fP.Pos = c.Pos - c.Across;
            fP.Name = "P0980";
            fP.Add(c.Depth);
            Ou002SidedValue(fP, c.Flags, c.Offset);
            fP.Add(tool);
        } else {
            // Leaves the holes entered on a side face of a beam; the next lines drill slot 0 from
            // 1 and slot 1 from 0.
            if (c.Kind == kHoleHoldDown || c.Flags == 2 || c.Flags == 3 || c.Flags > 3) continue;
            Count(15);
            ClearPatternParam("", 0);
            fP.Face = SlotFace(c.Flags == 0 ? 1 : 0);
            fP.Pos = c.Pos + c.Offset;
            fP.Name = "P0960";
            fP.Add(c.Across), fP.Add(0), fP.Add(c.Depth), fP.Add(tool);
        }
        EmitPatternParam(false);
    }
    // Braces.
    for (int i = 0; i < K.HiuchiList.Count(); ++i) {
        const TBeamHiuchi& b = *K.HiuchiList.GetItem(i);
        for (int e : {-1, 1}) {
            TKanaRec J{};
            b.GetEndKana(e, J);
            if (!b.GetEndFlag(e) || b.GetEndInt(e) != 0 || !(J.Code == 19 || J.Code == 50)) continue;
            const double G1 = b.GetEndReal1(e), G2 = b.GetEndReal2(e), G3 = b.GetEndReal3(e);
            const double J15 = J.Values.get(0), J23 = J.Values.get(1), J39 = J.Values.get(3), J145 = J.Real145;
            const double q = Half(G2) + G3;
            const double C1 = env ? env->HiuchiNotchClear1 : 0, C2 = env ? env->HiuchiNotchClear2 : 0,
                         C3 = env ? env->HiuchiNotchClear3 : 0;
            // The cut across the beam is a diagonal of the brace's size, rounded to a whole
            // number: G1 = 9000 and C2 = 0 give 12727.9, so 12728.
            const double diag = std::floor(std::sqrt(2.0) * G1 + C2 + 0.5);
            Count(10);
            ClearPatternParam("", 0);
            fP.Face = SlotFace(e == 1 ? 1 : 0);
            fP.Pos = b.Pos;
            // J39 picks one of three forms, as for code 19 above but with other names: 1 gives
            // P0710, 0 gives P0690 and any other value P0700. q is the brace's half depth plus its
            // offset G3.
            const int n = RoundEven(J39);
            if (n == 1) {
                fP.Name = "P0710";
                fP.Add(diag), fP.Add(J145 + C1), fP.Add(J15 - q, 3), fP.Add(0, 4);
            } else if (n == 0) {
                fP.Name = "P0690";
                fP.Add(G2 - q - J23 + C3), fP.Add(diag), fP.Add(J145 + C1), fP.Add(0, 4);
            } else {
                fP.Name = "P0700";
                fP.Add(G2 - (J15 + J23) + C3), fP.Add(diag), fP.Add(J145 + C1), fP.Add(J15 - q, 3), fP.Add(0, 4);
            }
            EmitPatternParam(false);
        }
    }
    if (fVertical) {
        // Housings at the column top for the members meeting it, sized
        // against the member the column carries.
        double pw = 0, pd = 0;
        GetMemberSection(fBuilding, nc_fields::JointAt(K, 1).Partner, pw, pd);
        for (int s = 0; s < 4; ++s) {
            const nc_fields::TColumnTop t = nc_fields::ColumnTop(K, s);
            if (!t.On) continue;
            Count(21);
            ClearPatternParam("", 0);
            TJointDimRec D;
            Dims(D, 8, true, pw, pd, t.Width, t.Depth, K.ColmTop.Joint.SizeIndex);
            fP.Face = SlotFace(s);
            fP.Name = "P0680";
            const double h1 = D[13] + t.Rise, h3 = t.CutDepth - D[40];
            fP.Add(h1);
            fP.Add(D[2] + D[22]);
            fP.Add(h3);
            // A seat of 0 stays 0; adding the clearance would cut a seat that is not there.
            fP.Add(Zero(t.Seat) ? 0 : t.Seat + D[21]);
            Ou002SidedValue(fP, s, t.Offset);
            fP.Add(D[40]);
            fP.Add(t.Depth, 4);
            fP.Nabu = Zero(h1) ? 0 : 1;
            // The middle of the cut, which hangs from the post's top: length 280000 and h3 = 20000
            // give 270000.
            fP.Pos = K.Length - h3 / 2;
            EmitPatternParam(false);
        }
        // Through-brace (貫) holes.
        for (int i = 1; i <= K.ColmNukiCount && i <= 30; ++i) {
            const TNukiPassRec n = K.ColmNuki[i];
            const Integer faces = n.Faces;
            auto has = [&](int s) { return (faces >> s) & 1; };
            // Bit s of Faces stands for slot s. The hole goes through when two opposite bits are
            // set: 5 is south and north, 10 is east and west.
            const bool through = (has(0) && has(2)) || (has(1) && has(3));
            const double A = n.Width, Bn = n.Depth, C = n.Height, Dn = n.EndDist, E = n.FaceOffset;
            Count(through ? 26 : 25);
            ClearPatternParam("", 0);
            if (through)
                fP.Face = SlotFace(has(1) || has(3) ? 1 : 0);
            else
                fP.Face = SlotFace(has(1) ? 1 : has(2) ? 2 : has(3) ? 3 : 0);
            // The height is the hole's upper edge, while the pattern wants its middle: C = 200000
            // and Bn = 10500 give 194750.
            fP.Pos = C - Half(Bn);
            fP.Name = through ? "P1330" : "P1010";
            fP.Add(0, 1);
            fP.Add(E, has(1) || has(3) ? 2 : 3);
            fP.Add(Bn), fP.Add(A);
            // A hole that stops inside the post also needs its depth.
            if (!through) fP.Add(Dn);
            EmitPatternParam(false);
        }
        return;
    }
    // Rafter seats.
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < K.TaruList[static_cast<size_t>(s)].Count(); ++i) {
            const TBeamTaru& t = *K.TaruList[static_cast<size_t>(s)].GetItem(i);
            ClearPatternParam("", 0);
            Count(12);
            // The index of the list is also the side slot: list 0 is the near face and list 1 the
            // far one.
            fP.Face = SlotFace(s);
            fP.Pos = t.Centre;
            fP.Name = "P1060";
            fP.Add(t.Drop + (env ? env->TaruNotchClear2 : 0));
            fP.Add(t.SeatLength + (env ? env->TaruNotchClear1 : 0));
            fP.Add(t.Rise);
            EmitPatternParam(false);
        }
    // Strut seats: the same pattern on both side faces.
    const double wd = env ? env->WatariNotchDepth : 1500;
    for (int i = 0; i < K.SokuList.Count(); ++i) {
        const TBeamSoku& b = *K.SokuList.GetItem(i);
        // Only notch types 0 and 1 have a pattern.
        if (b.NotchType > 1) continue;
        for (int side : {0, 1}) {
            ClearPatternParam("", 0);
            fP.Face = SlotFace(side);
            fP.Pos = b.Pos;
            if (b.NotchType == 0) {
                fP.Name = "P1310";
                fP.Add(b.NotchDepth + (env ? env->WatariNotchClear2 : 0));
                fP.Add(b.PartnerWidth + (env ? env->WatariNotchClear1 : 0));
                // The notch depth comes off on both sides: a width of 10500 with the default 1500
                // leaves 7500.
                fP.Add(b.PartnerWidth - 2 * wd);
            } else {
                fP.Name = "P1320";
                fP.Add(b.NotchDepth), fP.Add(b.PartnerWidth - 2 * wd);
            }
            EmitPatternParam(false);
        }
    }
    // These two kinds close with a P1370 of five zeros; its face and position stay as
    // ClearPatternParam left them, apart from the shift and mirroring on output.
    if (K.KakoKind == kKakoMunagi || K.KakoKind == kKakoMoya) {
        ClearPatternParam("", 0);
        fP.Name = "P1370";
        for (int i = 0; i < 5; ++i) fP.Add(0);
        EmitPatternParam(false);
    }
}
