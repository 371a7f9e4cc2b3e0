/*
 * Turns secondary members into nine fixed-width text files, one per work list. Each member passes
 * through CollectNcMembers, which looks up its species and grade codes, formats its fields, works
 * out a cut for each end and files the entry in a list by member kind. WriteNcFiles then sorts
 * each list and writes it under a header of house code and project name. PrepareNcOutput empties
 * the lists and restarts the numbering; both other steps call it themselves when it has not run.
 * Lengths are held in hundredths of a millimetre and scaled when they become text.
 */
#include "nc/OU010/ou010_writer.h"

#include <algorithm>
#include <cmath>

#include "core/settings/feature_switches.h"
#include "core/masters/master_catalogue.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "core/text/text_helpers.h"
#include "geometry/tolerance.h"
#include "machining/kako_record.h"
#include "nc/common/kako_fields.h"
#include "nc/common/nc_numbers.h"
#include "nc/common/nc_text.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_counts.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

namespace nc_ou010 {

// In the order of the WorkListIndex results, so a new entry or a swap here must be matched there
// and in cLetters. No member kind leads to the last two, indexes 7 and 8.
const char* const cWorkListNames[cWorkListCount] = {"根太", "間柱", "垂木", "筋違い", "破風・鼻隠し",
                                                    "窓台・窓まぐさ", "隅木・谷木", "パネル１", "パネル２"};

namespace {

constexpr double cTol = 1e-4;
const char cLetters[cWorkListCount + 1] = "ABCDEFGHI";

// A text field (the house code): its last N characters.
std::string PadCut(std::string S, int N, char Pad) {
    // Pads on the left and cuts on the left: with N = 5 and '0', "12" becomes "00012" and
    // "1234567" becomes "34567".
    const auto n = static_cast<size_t>(N);
    if (S.size() < n) S.insert(0, n - S.size(), Pad);
    return S.substr(S.size() - n);
}

// A number field: its digits must fit, a minus sign only where blanks pad.
std::string PadNumber(const std::string& S, int N, char Pad, double Value) {
    // NcFitField comes first because PadCut would silently drop leading digits of a number that is
    // too long.
    return PadCut(NcFitField(Value, S, static_cast<size_t>(N), Pad == ' '), N, Pad);
}

// Work codes are held with three characters but written with two: "009" goes out as "09", and the
// blank default as two blanks.
std::string Last2(const std::string& S) { return S.size() <= 2 ? S : S.substr(S.size() - 2); }

// Fills the first three of the six parameters, the ones WriteWorkFile prints for an end. The
// values are formatted here, so one too wide for six characters raises while the member is being
// collected.
void SetParams(TNCWorkParam& W, double P1, double P2, double P3) {
    W.Params[0] = FormatParam(P1);
    W.Params[1] = FormatParam(P2);
    W.Params[2] = FormatParam(P3);
}

int SignOfTol(double D) { return IsZeroEps(D) ? 0 : (D < 0 ? -1 : 1); }

}  // namespace

std::string FormatScaled(int N, char Pad, int Decimals, double Value) {
    // With Decimals 0, 10500 gives 105; with Decimals 1 it gives 1050. The limit of 2e9 stays
    // below the largest 32-bit integer, 2147483647, so the conversion by NcInt32 cannot overflow.
    const double scaled = Value / 100.0 * std::pow(10.0, Decimals);
    // Past every digit a field has: refused before the rounding.
    if (!std::isfinite(scaled) || !(std::fabs(scaled) < 2e9)) throw ENcFieldValue(Value, static_cast<size_t>(N));
    return PadNumber(std::to_string(NcInt32(scaled)), N, Pad, Value);
}

std::string FormatInt(int N, char Pad, long long Value) {
    return PadNumber(std::to_string(Value), N, Pad, static_cast<double>(Value));
}

int WorkListIndex(int Kind) {
    switch (Kind) {
        case kKakoMabashira:
            return 1;
        case kKakoTaru:
            return 2;
        case kKakoSujikai:
            return 3;
        case kKakoHafuShita:
        case kKakoHanakakushi:
            return 4;
        case kKakoMadodai:
        case kKakoMadoMagusa:
            return 5;
        case kKakoSumigi:
        case kKakoTanigi:
            return 6;
        default: return 0;
    }
}

bool CompareDataWork(const TNCDataWork& A, const TNCDataWork& B) {
    // Species and grade are joined before the conversion: "03" and "12" compare as 312. Text that
    // is no number counts as 0 and sorts first among the codes.
    auto key = [](const TNCDataWork& D) {
        Integer v = 0;
        return TryStrToInt(D.Species + D.Grade, v) ? v : 0;
    };
    const Integer ka = key(A), kb = key(B);
    if (ka != kb) return ka < kb;
    if (const int s = SignOfTol(A.Width - B.Width)) return s < 0;
    if (const int s = SignOfTol(A.Height - B.Height)) return s < 0;
    // The sign is turned round here, so the longer member comes first within one cross section.
    return SignOfTol(A.Length - B.Length) > 0;
}

// Chooses the work code and parameters for one rafter end, 0 for the start and 1 for the end. The
// short-length rule wins over the eave kind, and the eave kind over the end kind. An end kind
// without a branch keeps "009" with zero parameters.
void RafterWork(int End, int EndKind, int EaveKind, const TKakoData& K, TNCDataWork& D, TNCWorkParam& W) {
    // An end under 300 mm of member length raises the stored length itself to 300 mm, so the sort
    // and the written length line both use the raised value.
    if (End == 1 && LessEps(D.Length, 30000, cTol)) {
        D.Length = 30000;
        W.Code = "009";
        return;
    }
    const double H = K.Height, Wd = K.Width, slope = K.PitchRatio;
    if (EaveKind == 1 || EaveKind == 2) {
        W.Code = EaveKind == 1 ? "006" : "007";
        // Scales 150 by height over 90: a height of 9000 gives 15000, written as 1500 tenths of a
        // millimetre.
        SetParams(W, 150 * H / 90, 0, 0);
        return;
    }
    W.Code = "009";
    // PitchRatio divided by 1000 is the slope as a tangent. With 400 and a height of 9000 the rise
    // is 3600, or 36 mm. The factor is the slope length per unit of run, here the root of 1.16,
    // about 1.077, so a width of 4500 becomes about 4847.
    const double rise = slope / 100 * H / 10;
    const double factor = std::sqrt(std::pow(slope / 100 / 10, 2) + 1);
    if (EndKind == 0 && End == 1) {
        W.Code = "005";
        SetParams(W, rise, 0, 0);
    } else if (EndKind == 0) {
        const auto o = nc_fields::PlanOutline(K);
        // The first and last outline points bound the start edge. When their X values agree the
        // edge is square and the end keeps "009".
        if (o.size() >= 3 && !EqualEps(o.front().X, o.back().X, cTol)) {
            W.Code = "008";
            SetParams(W, rise, 0, 0);
        }
    } else if (EndKind == 1) {
        W.Code = "010";
        SetParams(W, rise, factor * Wd * 0.5, 0);
    } else if (EndKind == 3 || EndKind == 4) {
        W.Code = End == 1 ? (EndKind == 4 ? "001" : "002") : (EndKind == 4 ? "003" : "004");
        SetParams(W, rise, factor * Wd, 0);
    }
}

// Works from the plan outline: the edge at the start joins the first and last points, the edge at
// the end the third and second from last. With four points these are 0 and 3, then 1 and 2. Fewer
// than three points leave "070" with zero parameters.
void FasciaWork(int End, int EaveKind, const TKakoData& K, TNCDataWork& D, TNCWorkParam& W) {
    if (End == 1 && LessEps(D.Length, 30000, cTol)) {
        D.Length = 30000;
        W.Code = "070";
        return;
    }
    W.Code = "070";
    const auto o = nc_fields::PlanOutline(K);
    if (o.size() < 3) return;
    const TPoint2D a = End == 0 ? o.front() : o[o.size() - 3];
    const TPoint2D b = End == 0 ? o.back() : o[o.size() - 2];
    const bool fascia = K.KakoKind == kKakoHanakakushi;
    // The two member kinds read the eave kinds 1 and 2 the opposite way round: 1 gives "083" for
    // kKakoHanakakushi but "084" for kKakoHafuShita.
    const int near = fascia ? 1 : 2, far = fascia ? 2 : 1;
    if (EaveKind == near || EaveKind == far) {
        W.Code = EaveKind == near ? "083" : "084";
        SetParams(W, std::fabs(a.X - b.X), 0, 0);
        return;
    }
    if (fascia || EqualEps(a.X, b.X, cTol)) return;
    // Mirrors the comparison at the start, so the code tells whether b lies further out than a at
    // either end. At the start, a.X = 0 and b.X = -500 give "071"; at the end, b.X must be the
    // larger for the same code.
    const double sign = End == 1 ? 1 : -1;
    W.Code = GreaterEps(sign * b.X, sign * a.X, cTol) ? "071" : "072";
    SetParams(W, K.PitchRatio, 0, 0);
}

void TOU010Writer::LookupSpeciesGrade(int MaterialCode, int& Species, int& Grade) {
    Species = Grade = 0;
    std::string species, grade;
    if (gMastSet) {
        TStringList parts;
        // The material name carries both keys, split at "?": the first part is looked up as
        // species, the second as grade. A part that is absent stays empty and yields 0.
        SplitText(gMastSet->GetSheet(0).GetNameOfCode(MaterialCode), "?", parts);
        if (parts.Count() > 0) species = parts[0];
        if (parts.Count() > 1) grade = parts[1];
    }
    const std::string file = IncludeTrailingPathDelimiter(gMastDir) + "NaigaiNC.ini";
    // Without a master folder or the ini file both codes stay 0 and the run goes on; errors are
    // raised for a file that exists but cannot be used.
    if (gMastDir.empty() || !FileExists(file)) return;
    TMemIniFile ini(file);
    // A value that is no whole number, or a code past the two digits its
    // field is written in, stops the run naming the key.
    const auto refuse = [&file](const char* Section, const std::string& Key, const std::string& What) {
        throw EConvertError("NaigaiNC.ini（" + file + "）の [" + Section + "] " + Key + " の" + What +
                            "ため、NCデータを出力できません。\nNaigaiNC.ini の値を直してから、もう一度実行してください。");
    };
    auto lookup = [&](const char* Section, const std::string& Name) {
        Integer count = 0;
        const std::string countText = ini.ReadString(Section, "Count", "0");
        if (!TryStrToInt(Trim(countText), count)) refuse(Section, "Count=" + countText, "件数が整数ではない");
        // Up to the rows the section holds, whatever its count says.
        const int n = HeldEntryCount(ini, Section, {""}, count);
        for (int i = 1; i <= n; ++i) {
            const std::string key = std::to_string(i), row = ini.ReadString(Section, key, "");
            TStringList f;
            f.SetCommaText(row);
            if (f.Count() < 2) continue;
            // The first row with exactly this name decides. The code is checked after the match,
            // so a bad number in another row does not stop the run.
            if (f[0] != Name) continue;
            Integer code = 0;
            if (!TryStrToInt(Trim(f[1]), code) || code < 0 || code > 99)
                refuse(Section, key + "=" + row, "番号「" + f[1] + "」が2桁の番号（0～99）ではない");
            return static_cast<int>(code);
        }
        // No file, no section or no name to look up is the "00" of none; a
        // name the section's list lacks would be written as that none.
        if (n > 0 && !Name.empty())
            refuse(Section, "1～" + std::to_string(n), std::string("どの行にも「") + Name + "」がない");
        return 0;
    };
    Species = lookup("樹種", species);
    Grade = lookup("等級", grade);
}

void TOU010Writer::PrepareNcOutput(TNCSet&) {
    for (auto& l : fLists) l.clear();
    fSequence = 0;
    TBuilder b;
    // Item 9 of the project data is the house code. Without a data folder it is empty and becomes
    // "00000".
    const std::string code = gDataDir.empty() ? std::string() : Trim(b.ReadItem(gDataDir, 9));
    fHouseCode5 = PadCut(code, 5, '0');
    fPrepared = true;
}

bool TOU010Writer::CollectNcMembers(TNCSet& Set, bool, const TErrorEnvSet&, TKakoData& K, void*) {
    if (!fPrepared) PrepareNcOutput(Set);
    const int kind = K.KakoKind;
    TNCDataWork d;
    int species = 0, grade = 0;
    LookupSpeciesGrade(K.MasterCode, species, grade);
    d.Width = K.Width;
    d.Height = K.Height;
    d.Length = K.Length;
    // The size lines are written with the files: their fields are tried here,
    // where the member is known.
    NcInRecord("材の行", [&] {
        d.Species = FormatInt(2, '0', species);
        d.Grade = FormatInt(2, '0', grade);
        FormatScaled(3, ' ', 0, d.Width);
        FormatScaled(3, ' ', 0, d.Height);
        FormatScaled(5, '0', 0, d.Length);
        // Four digits and eleven blanks make up the 15 characters of the name. A ten-thousandth
        // member no longer fits and raises.
        d.Name = FormatInt(4, '0', fSequence + 1) + std::string(11, ' ');
    });
    ++fSequence;
    NcInRecord("加工の行", [&] {
    // A kind without a case keeps blank work codes and zero parameters, yet is still filed and
    // written.
    switch (kind) {
        case kKakoJoist: d.Start.Code = d.End.Code = "020"; break;
        case kKakoTaru:
            RafterWork(0, nc_fields::EndCodeAt(K, 0), nc_fields::SpliceCodeAt(K, 0), K, d, d.Start);
            RafterWork(1, nc_fields::EndCodeAt(K, 1), nc_fields::SpliceCodeAt(K, 1), K, d, d.End);
            break;
        case kKakoSujikai:
            d.Start.Code = d.End.Code = "000";
            SetParams(d.Start, K.EndValues.BraceCut[0], K.EndValues.BraceCut[1], 0);
            SetParams(d.End, K.EndValues.BraceCut[2], K.EndValues.BraceCut[3], 0);
            break;
        case kKakoHafuShita:
        case kKakoHanakakushi:
            FasciaWork(0, nc_fields::SpliceCodeAt(K, 0), K, d, d.Start);
            FasciaWork(1, nc_fields::SpliceCodeAt(K, 1), K, d, d.End);
            break;
        default: break;
    }
    });
    fLists[static_cast<size_t>(WorkListIndex(kind))].push_back(std::move(d));
    return true;
}

void TOU010Writer::WriteWorkFile(std::vector<TNCDataWork>& List, const std::string& FileName,
                                 const std::string& Header) const {
    // Members of one species, grade and section must stand together, because the loop writes a
    // size line just when one of these changes. The sort is stable, so equal members stay in the
    // order they were collected.
    std::stable_sort(List.begin(), List.end(), CompareDataWork);
    TStringList lines;
    lines.Add(Header);
    const TNCDataWork* prev = nullptr;
    for (const auto& d : List) {
        if (!prev || prev->Species != d.Species || prev->Grade != d.Grade || !EqualEps(prev->Width, d.Width, cTol) ||
            !EqualEps(prev->Height, d.Height, cTol))
            lines.Add(d.Species + d.Grade + FormatScaled(3, ' ', 0, d.Width) + "x" + FormatScaled(3, ' ', 0, d.Height));
        // Each member takes two lines: a length of 300000 in the first member starts "*030000001",
        // and the second line holds both end codes and three parameters per end.
        lines.Add("*" + FormatScaled(5, '0', 0, d.Length) + d.Name);
        std::string w = " " + Last2(d.Start.Code) + Last2(d.End.Code);
        for (int i = 0; i < 3; ++i) w += d.Start.Params[static_cast<size_t>(i)];
        for (int i = 0; i < 3; ++i) w += d.End.Params[static_cast<size_t>(i)];
        lines.Add(w);
        prev = &d;
    }
    NcSaveLines(lines, FileName);
}

void TOU010Writer::WriteNcFiles(TNCSet& Set, std::string& Path, uint8_t) {
    if (!fPrepared) PrepareNcOutput(Set);
    // Cleared before anything can raise, so the next run begins with fresh lists even after a
    // refused house code.
    fPrepared = false;
    // The house code names the files: one path component only.
    if (!NcIsSafeFileName("H" + fHouseCode5)) throw EInOutError(cUnsafeHouseCodeMessage);
    std::string name = NcCutBytes(GetProjectName(), 40);
    name += std::string(40 - name.size(), ' ');
    const std::string header = fHouseCode5 + name;
    const std::string base = IncludeTrailingPathDelimiter(Path) + "H" + fHouseCode5 + ".A";
    for (int i = 0; i < cWorkListCount; ++i) {
        const std::string file = base + cLetters[i];
        // Lists 7 and 8 stay empty here, so their files are created with just the header when
        // missing; existing ones are left as they are.
        if (i < 7 || !FileExists(file)) WriteWorkFile(fLists[static_cast<size_t>(i)], file, header);
        fLists[static_cast<size_t>(i)].clear();
    }
}

}  // namespace nc_ou010

void RegisterOU010Writer() {
    // The building model is not passed on: the writer works from each member's TKakoData, the
    // masters and the project data.
    RegisterNcWriter("OU010", [](const BuildingModel&) { return std::make_unique<nc_ou010::TOU010Writer>(); });
}
