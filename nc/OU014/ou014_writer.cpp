/*
 * Builds a comma-separated job file for one NC run, member by member. PrepareNcOutput must come
 * first: it loads the settings, runs the dialog, renews the work folder and writes the job line.
 * CollectMember then puts a member line into fLines and gathers that member's records in fRecords
 * through AddRecord, and FlushRecords moves them over and saves the file again. WriteNcFiles ends
 * the run by copying the work folder to the output path. The free functions at the top turn stored
 * numbers, texts and hole lists into the form the records take.
 */
#include "nc/OU014/ou014_writer.h"

#include <cmath>
#include <cstdio>

#include "core/settings/feature_switches.h"
#include "core/masters/general_masters.h"
#include "core/masters/master_base.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/hardware_rows.h"
#include "core/settings/nc_machine_settings.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "core/text/text_helpers.h"
#include "geometry/tolerance.h"
#include "machining/kako_record.h"
#include "nc/common/hole_groups.h"
#include "nc/common/nc_numbers.h"
#include "nc/common/nc_text.h"
#include "platform/cp932.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/mbcs.h"
#include "platform/sysutils.h"

namespace nc_ou014 {

namespace {

// Relies on the numeric order of the kind constants: whatever lies from kKakoColumn to kKakoTuka
// passes, so a kind inserted between them is accepted at once. The rising beam is tested on its
// own.
bool IsKuretecKind(int Kind) { return (Kind >= kKakoColumn && Kind <= kKakoTuka) || Kind == kKakoNoboriBari; }

std::string Printf(const char* Format, double V) {
    char buf[64];
    std::snprintf(buf, sizeof buf, Format, V);
    return buf;
}

// "12.50" becomes "12.5" and "12.0" becomes "12". A text without a point is returned untouched,
// since stripping would turn "100" into "1".
std::string TrimZeros(std::string S) {
    if (S.find('.') == std::string::npos) return S;
    while (!S.empty() && S.back() == '0') S.pop_back();
    if (!S.empty() && S.back() == '.') S.pop_back();
    return S;
}

std::string IntText(double V) { return NcWholeText(V); }

}  // namespace

// ---------------------------------------------------------- number texts

std::string Tenths(double V) {
    // Zero is written as a bare "0", not "0.0".
    if (V == 0) return "0";
    // Rounds to a tenth before printing, so that the printf format has no tie left to decide:
    // 12346 is 123.46 mm, 1234.6 tenths, rounded to 1235 and printed as 123.5.
    return NcFitFree(V / 100.0, Printf("%.1f", static_cast<double>(NcRoundHalfUp(V / 100.0 * 10.0)) / 10.0));
}
std::string ShortTenths(double V) { return TrimZeros(Tenths(V)); }
std::string Fine(double V) { return NcInner100(V); }
std::string Plain(double V) { return NcTrimmed(V); }
std::string Code5(double V) {
    char buf[32];
    // The fraction is cut off, not rounded, and the precision pads with zeros: 42.9 gives 00042.
    // Five is a minimum, so a six-digit value keeps its six digits.
    std::snprintf(buf, sizeof buf, "%.5lld", static_cast<long long>(std::trunc(NcFreeValue(V))));
    return NcFitFree(V, buf);
}

// Counts a two-byte character as one, so the result can take up to 2 * N bytes. With N = 6, two
// ASCII letters followed by kanji yield 2 + 4 * 2 = 10 bytes.
std::string FirstChars(const std::string& S, size_t N) {
    std::string out;
    size_t count = 0;
    for (size_t i = 0; i < S.size() && count < N;) {
        const auto b = static_cast<unsigned char>(S[i]);
        // A lead byte counts only with a valid trail byte behind it. Otherwise it alone is
        // skipped, and the byte after it is examined afresh.
        if (IsCp932LeadByte(b)) {
            if (i + 1 < S.size() && IsCp932TrailByte(static_cast<unsigned char>(S[i + 1]))) {
                out.append(S, i, 2);
                ++count;
                i += 2;
            } else {
                ++i;  // a broken lead byte is no character
            }
            continue;
        }
        out.push_back(S[i]);
        ++count;
        ++i;
    }
    return out;
}

// ---------------------------------------------------------- hole groups

void GroupHoles(int Mode, std::vector<THoleEntry>& E) {
    // An exchange sort, largest position first. Two positions that differ by no more than the
    // tolerance are not exchanged with each other. The grouping below works on this order.
    for (size_t i = 0; i + 1 < E.size(); ++i)
        for (size_t j = i + 1; j < E.size(); ++j)
            if (LessEps(E[i].Pos, E[j].Pos, nc_holes::cHoleTol)) std::swap(E[i], E[j]);
    nc_holes::THoleGroupRules rules;
    // Only mode 1 demands one common position; the search for a second row is on in each mode.
    rules.SamePosition = Mode == 1;
    rules.SearchRowHole = true;
    nc_holes::GroupHoleRows(Mode, E, rules);
}

int FindRowHole(size_t Start, size_t Head, double P, const std::vector<THoleEntry>& E) {
    return nc_holes::FindRowHoleIn(E, Start, Head, P, true);
}

// Walks five decimal places from the left and exchanges 1 and 2 in each: 12012 becomes 21021.
// Other digits stay, and applying it twice restores the number. Digits above the fifth place would
// be lost.
int SwapSideDigits(int N) {
    int out = 0;
    for (int place = 10000; place >= 1; place /= 10) {
        int d = (N / place) % 10;
        if (d == 1)
            d = 2;
        else if (d == 2)
            d = 1;
        out += d * place;
    }
    return out;
}

// ------------------------------------------------------- hardware fields

std::string HardwareField(const TNCSet& Set, const std::string& Name, int N) {
    if (!Set.MachineIni) return {};
    const std::string name = Trim(Name);
    const TStringList& list = Set.MachineIni->KanaList;
    for (int i = 0; i < list.Count(); ++i) {
        TStringList pieces;
        // Cut at its commas alone: the master names hold blanks.
        SplitHardwareRowFields(list[i], pieces);
        // Field 0 is the name itself, compared without outer blanks. The first row with that name
        // decides: if it is too short for field N, the result is empty and later rows are not
        // tried.
        if (pieces.Count() > 0 && Trim(pieces[0]) == name) return pieces.Count() > N ? pieces[N] : std::string();
    }
    return {};
}

namespace {
// Goes from code to master entry, from there to its name, and by that name to the machine's
// hardware row. A list not loaded, an unknown code or a name without a row all end in an empty
// text.
std::string FieldOfList(const TNCSet& Set, const TList_MetalData* List, int N, double Code) {
    if (!List) return {};
    const int i = List->IndexOfCode(static_cast<double>(NcInt32(Code)));
    if (i < 0) return {};
    return HardwareField(Set, List->Get(i)->Name, N);
}
}  // namespace

std::string BeamHardwareField(const TNCSet& Set, int N, double Code) {
    return FieldOfList(Set, gMastBeamMetal.get(), N, Code);
}
std::string ColumnHardwareField(const TNCSet& Set, int N, double Code) {
    return FieldOfList(Set, gMastColmMetal.get(), N, Code);
}
// Code comes before N here, the reverse of the beam and column lookups. Both are numbers, so the
// compiler does not notice a mix-up.
std::string AnchorBoltField(const TNCSet& Set, int Code, int N) {
    if (!gMastAnkBoltHiki) return {};
    const int i = gMastAnkBoltHiki->IndexOfCode(Code);
    if (i < 0) return {};
    return HardwareField(Set, gMastAnkBoltHiki->Get(i)->Name, N);
}

// ------------------------------------------------------------ the writer

void TOU014Writer::PrepareNcOutput(TNCSet&) {
    // The old run is dropped and fPrepared lowered first, so an exception further down leaves the
    // writer unprepared and CollectMember refuses to work.
    fRecords.Clear();
    fLines.Clear();
    fPrepared = false;
    fPlacement = gMetalMaker ? gMetalMaker->Kind : -1;

    // Before the dialog shows its values: a cut file or a value its key
    // cannot hold would be shown and machined as the default.
    if (const std::string why = KakoSetFileRefusal(gMastDir); !why.empty()) throw EInOutError(why);
    fSettings.LoadFromFile(gMastDir);
    std::string houseCode;
    // Without a data folder the house code stays empty and the dialog is still shown.
    if (!gDataDir.empty()) {
        TBuilder b;
        houseCode = b.ReadItem(gDataDir, 9);
    }
    KakoSetDialog().Execute(fSettings, GetProjectName(), houseCode);
    // The job number names the file: nothing but a number of five digits.
    if (!IsValidJobNumber(fSettings.KojiBango)) throw Exception(cJobNumberMessage);
    char job[16];
    // Job number 42 becomes "00042", both in the file name and in the first line.
    std::snprintf(job, sizeof job, "%.5d", static_cast<int>(fSettings.KojiBango));

    if (gTmpPath.empty()) throw EInOutError(cNoTempRootMessage);
    const std::string root = IncludeTrailingPathDelimiter(gTmpPath);
    fWorkFolder = root + cWorkFolderName;
    // WriteNcFiles copies the whole folder, so anything left from an earlier run would be
    // delivered too. A plain file of that name is removed as well because it would block the
    // folder.
    if (DirectoryExists(fWorkFolder) || FileExists(fWorkFolder)) DeletePermanently(fWorkFolder, root);
    if (!ForceDirectories(fWorkFolder)) throw EInOutError("フォルダ「" + fWorkFolder + "」を作成できません。");
    fJobFile = IncludeTrailingPathDelimiter(fWorkFolder) + job + ".DAT";
    // This job line is always the first in fLines, which is why HasRecords asks for more than one
    // line.
    fLines.Add(std::string("*") + job + "," + fSettings.KojiMei + "," + std::to_string(fSettings.Kanagu));
    SaveJobFile();
    fPrepared = true;
}

// Rewrites the whole file from fLines; nothing is appended on disk.
void TOU014Writer::SaveJobFile() const { NcSaveLines(fLines, fJobFile); }

bool TOU014Writer::CollectNcMembers(TNCSet& Set, bool, const TErrorEnvSet&, TKakoData& Kako, void*) {
    std::vector<TKuretecCut> items;
    for (const auto& c : nc_fields::CutItems(Kako)) {
        TKuretecCut k;
        // Copies the shared base part of the cut item, which is all there is, as TKuretecCut adds
        // no fields.
        static_cast<nc_fields::TCutItem&>(k) = c;
        items.push_back(k);
    }
    CollectMember(Set, Kako, items);
    return true;
}

// An empty text means the member is accepted. The test is the one CollectMember makes, so both
// must keep using IsKuretecKind.
std::string TOU014Writer::RefusedMemberReason(const TKakoData& Kako) const {
    return IsKuretecKind(Kako.KakoKind) ? std::string() : std::string(cNotKuretecMemberMessage);
}

void TOU014Writer::CollectMember(const TNCSet& Set, TKakoData& Kako, const std::vector<TKuretecCut>& Items) {
    if (!fPrepared) throw EInOutError("NC出力の準備ができていません。");
    const int kind = Kako.KakoKind;
    // Checked before anything of the member is written.
    if (!IsKuretecKind(kind)) throw Exception(cNotKuretecMemberMessage);
    // Changes the caller's record: the header and the collect steps below then work with the same
    // whole-number length.
    Kako.Length = NcInt32(Kako.Length);
    // Must precede the collect steps, as it empties fRecords.
    WriteMemberHeader(Kako);
    if (kind == kKakoColumn || kind == kKakoTuka)
        CollectVerticalMember(Set, Kako, Items);
    else if (kind == kKakoNoboriBari)
        CollectRisingBeam(Set, Kako, Items);
    else
        CollectHorizontalMember(Set, Kako, Items);
    FlushRecords();
}

void TOU014Writer::WriteMemberHeader(const TKakoData& K) {
    NcInRecord(std::string("部材の見出し行"), [&] {
        const int kind = K.KakoKind;
        std::string material;
        if (gMastSet) {
            TStringList parts;
            // The master name has parts separated by "?", and the first is the material: "A?B"
            // gives "A". Without a master or a part the field stays empty, but its comma is still
            // written.
            SplitText(gMastSet->GetSheet(0).GetNameOfCode(K.MasterCode), "?", parts);
            if (parts.Count() > 0) material = parts[0];
        }
        std::string dir;
        // Upright members get "2" whatever their axis; from beam to moya the axis decides. A kind
        // outside both tests leaves the field empty.
        if (kind == kKakoColumn || kind == kKakoTuka)
            dir = "2";
        else if (kind >= kKakoBeam && kind <= kKakoMoya)
            dir = K.AlongY ? "2" : "1";
        fLines.Add("#" + K.Name + "," + Tenths(K.Width) + "," + Tenths(K.Height) + "," + Tenths(K.Length) + "," +
                   material + "," + dir + "," + std::to_string(nc_fields::MemberClassCode(K)));
        fRecords.Clear();
    });
}

void TOU014Writer::AddRecord(int Layout, const std::vector<double>& V, const std::vector<std::string>& T) {
    NcInRecord("加工レコード（" + std::to_string(Layout) + "）", [&] {
        // Values and texts are fetched through bounds-checked accessors. A short array raises
        // before fRecords.Add is reached, so no partial line gets in.
        auto v = [&](size_t i) {
            if (i >= V.size()) throw ERangeError("NCレコードの値が足りません。");
            return V[i];
        };
        auto t = [&](size_t i) -> const std::string& {
            if (i >= T.size()) throw ERangeError("NCレコードの文字が足りません。");
            return T[i];
        };
        const double clr = fSettings.HozoClr;
        // Clearance goes onto real sizes only. With a clearance of 50, 3000 becomes 3050, while 0,
        // meaning no size, stays 0.
        auto plus = [&](double x) { return x != 0 ? x + clr : x; };
        std::string l;
        switch (Layout) {
            case 0: l = Tenths(v(0)) + "," + Plain(v(1)) + "," + Fine(v(2)) + "," + Fine(v(3)); break;
            case 1:
                l = Tenths(v(0)) + "," + t(0) + "," + Plain(v(1)) + "," + Fine(plus(v(2))) + "," + Fine(plus(v(3))) + "," +
                    Fine(v(4));
                break;
            case 2:
                // The two counts form one number: 2 and 1 give 21. The second count has to stay
                // below 10, or it would carry into the first.
                l = Tenths(v(2)) + "," + IntText(10 * std::trunc(v(0)) + std::trunc(v(1))) + "," + Fine(v(3)) + "," +
                    Code5(v(4)) + "," + Fine(v(5)) + "," + Fine(v(6)) + "," + Code5(v(7)) + "," + Fine(v(8)) + "," +
                    Fine(v(9));
                break;
            case 3:
                l = Tenths(v(0)) + ",81," + Fine(plus(v(1))) + "," + Fine(v(2)) + "," + Fine(v(3)) + "," + Plain(v(4));
                break;
            case 4:
                v(6);  // read by no field, yet part of the layout
                l = Tenths(v(1)) + "," + IntText(73 + std::trunc(v(0))) + "," + Plain(v(2)) + "," + Code5(v(3)) + "," +
                    Fine(v(4)) + "," + Fine(v(5)) + "," + Trim(t(0)) + "," + Fine(v(7));
                break;
            case 6: l = "0,91,1," + t(0); break;
            case 7: {
                // A first value of 0 selects the start: position "0" and texts 0 and 1. Otherwise
                // the position is value 1 with texts 2 and 3. If either text of the pair is empty,
                // both are written as "?".
                const bool start = v(0) == 0;
                const std::string& a = start ? t(0) : t(2);
                const std::string& b = start ? t(1) : t(3);
                l = (start ? std::string("0") : Tenths(v(1))) + ",91,2" +
                    (!a.empty() && !b.empty() ? "," + a + "," + b : std::string(",?,?"));
                break;
            }
            case 8: {
                const bool a = v(1) != 0, b = v(2) != 0;
                const double w = std::trunc(v(3));
                static const char* const words[4][3] = {
                    {"南", "北", "南北"}, {"東", "西", "東西"}, {"上", "下", "上下"}, {"前", "奥", "前奥"}};
                // The two flags pick the row (the first adds 2, the second 1), and w picks the
                // column. Flags 1 and 0 with w = 3 give row 2, column 2: "上下". A w outside 1 to 3
                // leaves the word empty.
                const std::string word = (w >= 1 && w <= 3) ? words[(a ? 2 : 0) + (b ? 1 : 0)][static_cast<int>(w) - 1] : "";
                l = Tenths(v(0)) + ",91,3," + word + "," + t(0);
                break;
            }
            case 9: l = "0,91,4," + FirstChars(t(0), 6); break;
            case 10:
            case 11:
                l = Tenths(v(0)) + "," + t(0) + "," + ShortTenths(v(1)) + "," + Plain(v(2)) + "," + Tenths(v(3)) + "," +
                    ShortTenths(v(4)) + "," + ShortTenths(v(5));
                break;
            case 12:
                l = Tenths(v(0)) + "," + t(0) + "," + Fine(v(1)) + "," + Fine(v(2)) + "," + Fine(v(3)) + "," + Plain(v(4));
                break;
            // Layout 5 has no case and ends here like any unknown number.
            default: throw ERangeError("NCレコードの種類が範囲外です。");
        }
        fRecords.Add(l);
    });
}

void TOU014Writer::FlushRecords() {
    // The member line is already in fLines, so the records land right behind it.
    NcMoveDistinctRecords(fRecords, fLines);
    SaveJobFile();
}

void TOU014Writer::AddGroupRecords(const std::vector<THoleEntry>& Entries, const double* Pos, double SeatDepth) {
    for (const auto& h : Entries) {
        if (h.Count1 == 0) continue;
        // The order of these ten values is fixed by the indexes layout 2 reads. A non-null Pos
        // replaces the position of every entry, for groups that share one place.
        AddRecord(2, {double(h.Count1), double(h.Count2), Pos ? *Pos : h.Pos, h.Across, double(h.Code1), h.Pitch,
                      h.SecondAcross, double(h.Code2), h.RowGap, SeatDepth});
    }
}

void TOU014Writer::WriteNcFiles(TNCSet&, std::string& Path, uint8_t) {
    if (!fPrepared) return;
    // Lowered before the work, so a second call does nothing until the next PrepareNcOutput.
    fPrepared = false;
    SaveJobFile();
    // Has to be asked before fLines is cleared. A run with only the job line copies nothing.
    const bool any = HasRecords();
    fRecords.Clear();
    fLines.Clear();
    if (!any) return;
    TakeCopyFailure();
    if (!CopyWholeFolderTree(fWorkFolder, Path)) throw EInOutError(std::string(cCopyFailedMessage) + "\n" + TakeCopyFailure());
}

}  // namespace nc_ou014

void RegisterOU014Writer() {
    // The writer keeps a reference to the building model, so the model must outlive it.
    RegisterNcWriter("OU014", [](const BuildingModel& B) { return std::make_unique<nc_ou014::TOU014Writer>(B); });
}
