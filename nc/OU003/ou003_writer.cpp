/*
 * Turns machining records into comma-separated lines and saves them next to the building summary.
 * A run goes PrepareNcOutput, CollectRecords for each machining record, then WriteNcFiles; floor
 * panels gather in fYga, all other kinds in fKza. For a member, the head fields are started first,
 * then a route chosen by its kind fills fParam and calls Emit, which adds a numbered line to
 * fPending until MovePending hands the lines over. fHead, fSerial, fLetter and fParam are shared
 * between these steps, so a route relies on CollectMember having set them up.
 */
#include "nc/OU003/ou003_writer.h"

#include <cmath>
#include <map>
#include <numbers>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/settings/nc_joint_env.h"
#include "core/settings/nc_machine_settings.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/paths/program_paths.h"
#include "core/text/text_helpers.h"
#include "geometry/tolerance.h"
#include "machining/kako_record.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "nc/common/kako_fields.h"
#include "nc/common/nc_field_defaults.h"
#include "nc/common/nc_numbers.h"
#include "nc/common/nc_text.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/mbcs.h"
#include "platform/sysutils.h"

namespace nc_ou003 {

namespace {

constexpr double cTol = 1e-4;
constexpr double cPi = std::numbers::pi;

std::string Deg2(double Degrees) { return NcDecimal(Degrees, 2); }

// The angle is normalised before conversion, so the written degrees do not depend on how many
// turns the radians carry.
double Degrees(double Rad) { return NormAngle(Rad) * 180.0 / cPi; }

// This letter goes in front of the record code in Emit, so code "A30" on a beam becomes "BA30".
// Columns and any kind without a case of its own get "P".
char MemberLetter(int Kind) {
    switch (Kind) {
        case kKakoBeam:
            return 'B';
        case kKakoSill:
            return 'F';
        case kKakoSleeper:
            return 'O';
        case kKakoMunagi:
            return 'R';
        case kKakoMoya:
            return 'M';
        case kKakoTuka:
            return 'H';
        case kKakoSumigi:
            return 'C';
        case kKakoTanigi:
            return 'V';
        case kKakoNoboriBari:
            return 'A';
        case kKakoTaru:
            return 'D';
        case kKakoHiuchi:
            return 'Q';
        default: return 'P';
    }
}


// An unlisted type gives an empty code rather than an error; Emit then writes no line for it.
std::string CodeOf(const std::map<int, const char*>& Table, int Type) {
    const auto it = Table.find(Type);
    return it == Table.end() ? std::string() : std::string(it->second);
}

// Codes for hardware on the ends of vertical members, keyed by the column hardware kind.
const std::map<int, const char*> cTableA = {{1, "120"}, {2, "120"}, {3, "130"}, {7, "130"},
                                            {4, "140"}, {5, "080"}, {6, "070"}, {8, "122"}};
// The same kinds when the joint is marked for the head. Kinds 5 and 6 have no entry here, so they
// come out uncoded in that case.
const std::map<int, const char*> cTableA1 = {{1, "121"}, {2, "121"}, {3, "131"},
                                             {7, "131"}, {4, "141"}, {8, "123"}};
// Codes for hardware on the ends of members that are not vertical, keyed by the beam hardware
// kind. Kinds that share a code are told apart elsewhere, as in HolePattern.
const std::map<int, const char*> cTableB = {{1, "060"},  {2, "010"},  {3, "010"},  {4, "020"},  {5, "020"},
                                            {6, "030"},  {7, "030"},  {8, "040"},  {9, "040"},  {10, "050"},
                                            {11, "050"}, {12, "081"}, {13, "082"}, {14, "071"}, {15, "072"},
                                            {16, "012"}};
// Codes for beam hardware on a face between the ends. Kinds 1 and 12 to 15 are absent, so a face
// joint of those kinds produces no line.
const std::map<int, const char*> cTableC = {{2, "011"}, {3, "011"},  {4, "021"},  {5, "021"},  {6, "031"}, {7, "031"},
                                            {8, "041"}, {9, "041"}, {10, "051"}, {11, "051"}, {16, "013"}};
// Another name for the same table, not a copy: a change to the head codes also changes the column
// hardware codes on the faces of horizontal members.
const std::map<int, const char*>& cTableD = cTableA1;

}  // namespace

// ------------------------------------------------------------------ steps

void TOU003Writer::PrepareNcOutput(TNCSet&) {
    // Has to run before the first CollectRecords, because it empties both line lists; fPrepared
    // records that it has.
    StartRun();
    fKza.Clear();
    fYga.Clear();
    fPrepared = true;
}

// A panel takes its number from its own name, in CollectPanel; the other kinds take theirs from
// MemberNumber.
void TOU003Writer::CollectRecords(const TKakoData& Kako) {
    if (Kako.KakoKind == kKakoFloorPanel)
        CollectPanel(Kako);
    else
        CollectMember(Kako, MemberNumber());
}

void TOU003Writer::WriteNcFiles(TNCSet& Set, std::string& Path, uint8_t) {
    // Without a preceding PrepareNcOutput the lists are emptied here, so lines collected before
    // this call are not written. The flag is then reset, and the next run must prepare again.
    if (!fPrepared) PrepareNcOutput(Set);
    fPrepared = false;
    const std::string code = fProjectCode;
    // The project code forms the file names, so an empty one stops the run before anything is
    // saved. The lists are cleared first, leaving no lines behind for a later run.
    if (code.empty()) {
        fKza.Clear();
        fYga.Clear();
        throw EInOutError(cUnsafeProjectCodeMessage);
    }
    // Joined to the file name with nothing in between, so Path must arrive ending in a separator.
    const std::string folder = Path;
    NcSaveLines(fKza, folder + code + ".KZA");
    NcSaveLines(fYga, folder + code + ".YGA");
    fHead.clear();
    fKza.Clear();
    fYga.Clear();
    fPending.clear();
    // Built from the model, not from the collected lines, and after the other two files are saved:
    // an exception here leaves those two on disk.
    TStringList summary;
    BuildBuildingSummary(fBuilding, Set, code, summary);
    NcSaveLines(summary, folder + code + ".HGA");
    // Path is also the result: on return it holds the three file names separated by carriage
    // returns, no longer the folder.
    Path = folder + code + ".KZA" + '\r' + folder + code + ".YGA" + '\r' + folder + code + ".HGA";
}

// ---------------------------------------------------------------- records

void TOU003Writer::CollectPanel(const TKakoData& K) {
    std::string species, grade;
    SpeciesAndGrade(K.MasterCode, species, grade);
    const TPoint2D s = K.StartPt, e = K.EndPt;
    const TPoint2D lo = K.PanelRefPt, hi = K.PanelRefPt2;
    const int count = std::clamp<int>(int(K.PanelCutoutCount), 0, 20);
    // Standard means no cutouts and both corners exactly equal to the reference rectangle,
    // compared without tolerance; anything else is written as "YG".
    const bool standard = count == 0 && s.X == lo.X && s.Y == lo.Y && e.X == hi.X && e.Y == hi.Y;
    // Uncut tells whether the panel edge still lies on the matching edge of the reference
    // rectangle. The sides are asked for in the order low Y, high Y, high X, low X, which is the
    // field order of the record.
    auto side = [&](int Index, bool Uncut) { return PanelSideCode(K.PanelMark, Index, Uncut); };
    // The name has to read as a number once its blanks are trimmed, since it becomes the serial
    // field.
    const int number = StrToInt(Trim(K.Name));
    std::vector<std::string> f = {fProjectCode,
                                  standard ? "YB" : "YG",
                                  FloorField(fBuilding, K.Floor),
                                  Serial(number),
                                  "0",
                                  "0000",
                                  species,
                                  grade,
                                  Mm2(e.X - s.X),
                                  Mm2(e.Y - s.Y),
                                  Mm2(K.Height),
                                  side(3, s.Y == lo.Y),
                                  side(1, e.Y == hi.Y),
                                  side(0, e.X == hi.X),
                                  side(2, s.X == lo.X)};
    StartRecords(f, fYga);
    // Cutouts are stored from index 1. Their centres are written relative to the panel's start
    // corner: a centre at X 150000 on a panel starting at 100000 gives 50000. The lines share key
    // 0, where member lines carry a key made from their position.
    for (int i = 1; i <= count; ++i) {
        const TPanelCutout c = K.PanelCutouts[i];
        ++fSerial;
        std::vector<std::string> g = fHead;
        g.push_back(Serial(fSerial));
        g.push_back("GF11");
        g.push_back(Mm2(c.Centre.X - s.X));
        g.push_back(Mm2(c.Centre.Y - s.Y));
        g.push_back(Mm2(c.SizeX));
        g.push_back(Mm2(c.SizeY));
        fPending.push_back({JoinCommaFields(g), 0});
    }
    MovePending(fYga, false);
}

void TOU003Writer::CollectMember(const TKakoData& K, int Number) {
    const int kind = K.KakoKind;
    const bool post = kind == kKakoColumn || kind == kKakoTuka;
    const TPoint2D off = K.SnapOffset;
    std::string f14, f15 = "0.0", f16, f17 = "0.0";
    if (post) {
        // The sign of the offset becomes a compass letter and the size is written without sign: Y
        // -1500 gives "S" and the length of 1500. An offset of about zero leaves the letter empty.
        // Members other than posts keep the initial "0.0".
        f14 = IsZeroEps(off.Y) ? "" : GreaterEps(off.Y, 0, cTol) ? "N" : "S";
        f15 = Mm2(std::fabs(off.Y));
        f16 = IsZeroEps(off.X) ? "" : LessEps(off.X, 0, cTol) ? "W" : "E";
        f17 = Mm2(std::fabs(off.X));
    }
    const int variant = nc_default::cVariantNumber;
    const int sideDir = nc_default::cSideDirection;
    std::string f20, f21;
    if (kind == kKakoTaru) {
        // A rafter name is split at its first dash: "T1-3" gives "T1" and "3". Without a dash the
        // whole name goes into the second field.
        const size_t dash = K.Name.find('-');
        if (dash == std::string::npos)
            f21 = K.Name;
        else
            f20 = K.Name.substr(0, dash), f21 = K.Name.substr(dash + 1);
    } else if (FileExists(gDebugDir + "DebugNC")) {
        // The presence of a file named DebugNC adds the names of the other members to the output;
        // otherwise their field stays empty.
        f21 = K.Name;
    }
    std::string dir;
    if (kind == kKakoBeam || kind == kKakoSill || kind == kKakoSleeper || kind == kKakoMunagi || kind == kKakoMoya ||
        kind == kKakoNoboriBari) {
        // Direction in plan, in tenths of a degree: along X (0 or 1800) is "2", along Y (900 or
        // 2700) is "1", any slant is "3". A member from (0,0) to (0,5) has 900 and gets "1".
        const int d = RadToDeg10(Pt_Angle(K.StartPt.X, K.StartPt.Y, K.EndPt.X, K.EndPt.Y));
        dir = (d == 0 || d == 1800) ? "2" : (d == 900 || d == 2700) ? "1" : "3";
    }
    std::vector<std::string> f = MemberRecordHead(K, Number);
    f.insert(f.end(), {f14, f15, f16, f17, (variant == 1 || variant == 2) ? std::to_string(variant) : "",
                       (sideDir >= 1 && sideDir <= 4) ? std::string(1, "SENW"[sideDir - 1]) : "", f20, f21, dir});
    // The head must be started and the letter set before the route runs, because Emit puts both
    // into its lines.
    StartRecords(f, fKza);
    fLetter = std::string(1, MemberLetter(kind));
    switch (kind) {
        case kKakoHiuchi: AngleBraceRecord(); break;
        case kKakoNoboriBari: SlopingBeamRecords(); break;
        case kKakoTaru: RafterEndRecords(); break;
        case kKakoSumigi:
        case kKakoTanigi: HipValleySeatEnds(); break;
        default: GeneralRoute(); break;
    }
    MovePending(fKza, true);
}

void TOU003Writer::Emit(bool AtEnd) {
    TNCParam& P = fParam;
    // An empty code means there is nothing to write, and leaving here uses up no serial number. A
    // line turned away by the filter at the end has already taken one.
    if (P.Code.empty()) return;
    ++fSerial;
    std::vector<std::string> f = fHead;
    f.push_back(Serial(fSerial));
    const std::string key = fLetter + P.Code;
    f.push_back(key);
    f.push_back(P.Name);
    double p = P.Pos;
    // Positions along the member move by the start extension when that setting is on; records
    // marked as being at an end keep theirs. The key below is made from the moved position.
    if (!AtEnd && fIni->ZaiLong == 1) p += fKako->StartExtension;
    f.push_back(Mm2(p));
    f.push_back(ToZenkaku(P.Text));
    for (const auto& v : P.Params) f.push_back(v);
    bool pass = false;
    // Letter and code together are matched against the list without regard to case. An empty list
    // lets no line through.
    for (const auto& c : fFilter)
        if (AnsiSameText(c, key)) pass = true;
    if (pass) fPending.push_back({JoinCommaFields(f), PositionKey(p)});
}

// ------------------------------------------------------------ symbols

std::string TOU003Writer::RoofEndSymbol(int End) const {
    // End 1 takes the foot mark and end 0 the head mark, matching the roof routes, which place end
    // 0 at the full length and end 1 at 0.
    return End == 1 ? fIni->MarkColmFoot : fIni->MarkColmHead;
}

// -------------------------------------------------------- general route

void TOU003Writer::GeneralRoute() {
    // The ends come first, then the faces and sides. Roof end cuts, rafter seats and strut seats
    // belong to members that are not vertical, head records to those that are.
    EndHardware(0);
    EndHardware(1);
    if (!fVertical) {
        RoofEndCutRecord(0, "A30", "A31", false);
        RoofEndCutRecord(1, "A30", "A31", false);
    }
    FaceJoints();
    SideCuts();
    BraceSeats();
    if (!fVertical) {
        RafterSeatRecords("A41", [&](const TBeamTaru& t) {
            const double d = t.SeatLength;
            fParam.Params[0] = Mm2(d);
            // What remains of half the width after the seat's run at the given slope. Width 12000,
            // seat 3000 and rise 1000 give 6000 - 10 * 3000 / 10 = 3000.
            fParam.Params[1] = Mm2(NcInt32(fKako->Width / 2 - 10 * d / (t.Rise / 100)));
            fParam.Params[2] = Mm2(t.Drop);
        });
    }
    if (fVertical) PostHeadRecords("A21", false);
    if (!fVertical) StrutSeats();
}

void TOU003Writer::EndHardware(int End) {
    const TKakoData& K = *fKako;
    TNCParam& P = fParam;
    const TKanaRec j = StartEndRecord(End);
    const int kind = j.Code;
    const double depth = nc_fields::HardwareDepthAt(K, End);
    if (kind == kJointHardware && fVertical) {
        const int t = ColumnHardwareKind(j.Values[0]);
        // The head codes apply when this is end 1 and the joint itself is marked for them;
        // otherwise the ordinary table is used.
        const bool head = End == 1 && j.Values[1] == 1.0;
        P.Code = CodeOf(head ? cTableA1 : cTableA, t);
        if (P.Code.empty()) NoteUncodedHardware(End, j);
        const bool m2 = j.Values[2] == 1.0;
        // For kinds 5 and 6 the two letters are swapped against the other kinds: a third value of
        // 1 gives "S" here and "E" below.
        if (t == 5 || t == 6) {
            P.Params[0] = "0.00";
            P.Params[1] = m2 ? "S" : "E";
        } else {
            P.Params[0] = m2 ? "E" : "S";
        }
    } else if (kind == kJointHardware) {
        const int t = BeamHardwareKind(j.Values[0]);
        P.Code = CodeOf(cTableB, t);
        if (P.Code.empty()) NoteUncodedHardware(End, j);
        double a = 0;
        // Kinds 1 to 11 and 16 are written deeper by 100, on a sleeper by 200, so a depth of 3000
        // becomes 3100 or 3200. The remaining kinds keep the plain depth.
        if ((t >= 1 && t <= 11) || t == 16) a = K.KakoKind == kKakoSleeper ? 200 : 100;
        P.Params[0] = Mm2(depth + a);
    } else if (kind == kJointAikakiMale || kind == kJointAikakiFemale) {
        // The male and female halves differ in code only; both write the height left beside the
        // notch, so height 24000 with depth 10000 gives 14000.
        P.Code = kind == kJointAikakiMale ? "A11" : "A10";
        P.Params[0] = Mm2(nc_default::cEndSeatLength1);
        P.Params[1] = Mm2(K.Height - depth);
    }
    Emit(true);
}

std::string TOU003Writer::HolePattern(int MidIndex, int Face, int Opposite, int BeamTypeOfFace) const {
    const TMidJointRec m = fKako->MidJoints[MidIndex];
    // Decides on which of its two places a hole is written: first for the kinds listed here,
    // second for the others, with "0" filling the other place.
    const int order = (BeamTypeOfFace == 3 || BeamTypeOfFace == 5 || BeamTypeOfFace == 7 || BeamTypeOfFace == 9 ||
                       BeamTypeOfFace == 11 || BeamTypeOfFace == 16)
                          ? 0
                          : 1;
    const char c0 = nc_default::cFaceHoleKind > 0 ? '2' : '1';
    struct THole {
        int64_t Key;
        char Ch;
    };
    auto holes = [&](int X) {
        std::vector<THole> list;
        const TKanaRec r = m.FaceJoint[X];
        if (!gMastBeamMetal) return list;
        const int row = gMastBeamMetal->IndexOfCode(r.Values[0]);
        if (row < 0) return list;
        const TMetalData& md = *gMastBeamMetal->Get(row);
        const int n = std::clamp<int>(md.GetInt(TBeamHardwareColumns::Holes), 0, 20);
        // The master holds spacings, so the position is summed up hole by hole. Starting at 10
        // with spacings 30 and 60, the holes lie at 40 and 100, or 4000 and 10000 after scaling,
        // less the partner's offset.
        double x = Div100(nc_default::cFaceSeatDepth);
        for (int k = 0; k < n; ++k) {
            x += md.GetPosA(k).Y;
            list.push_back({PositionKey(100 * x - m.PartnerOffset[X]), c0});
        }
        return list;
    };
    std::vector<THole> a = holes(Face);
    const std::vector<THole> b = holes(Opposite);
    if (a.empty() && (!gMastBeamMetal || gMastBeamMetal->IndexOfCode(m.FaceJoint[Face].Values[0]) < 0))
        return "";
    std::string pattern;
    // A hole that meets one at the same position on the opposite face is marked "1", otherwise it
    // keeps its default. Two holes written second, with default "2" and the first one matched,
    // give "0102".
    for (auto& h : a) {
        for (const auto& o : b)
            if (o.Key == h.Key) h.Ch = '1';
        pattern += order == 1 ? std::string{'0', h.Ch} : std::string{h.Ch, '0'};
    }
    return pattern;
}

void TOU003Writer::FaceJoints() {
    const TKakoData& K = *fKako;
    TNCParam& P = fParam;
    const int count = std::clamp<int>(int(K.MidJointCount), 0, 100);
    for (int i = 1; i <= count; ++i) {
        const TMidJointRec m = K.MidJoints[i];
        for (int f = 0; f < 4; ++f) {
            if (!(m.FaceUsed[f] != 0) || nc_default::cFaceDone) continue;
            P.Clear();
            P.Name = FaceSymbol(f);
            P.Pos = m.Pos;
            P.Text = GridAddress(m.GridName);
            const TKanaRec s = m.FaceJoint[f];
            if (s.Code == 1) {
                // On a member that is not vertical, faces 2 and 3 take column hardware and its
                // codes; the other faces, and all faces of a vertical member, take beam hardware.
                if (!fVertical && (f == 2 || f == 3)) {
                    P.Code = CodeOf(cTableD, ColumnHardwareKind(s.Values[0]));
                    P.Params[0] = s.Values[2] == 1.0 ? "E" : "S";
                } else {
                    const int t = BeamHardwareKind(s.Values[0]);
                    P.Code = CodeOf(cTableC, t);
                    // The opposite face: two further round on a vertical member, so 1 pairs with
                    // 3, and the other of faces 0 and 1 on the rest.
                    const int g = fVertical ? (f + 2) % 4 : 1 - f;
                    if (fVertical) {
                        // On a vertical member the record is placed at the full length and the
                        // height of the seat goes into the first parameter instead.
                        P.Pos = K.Length;
                        P.Params[0] = Mm2(K.Length - m.PartnerOffset[f] + nc_default::cFaceSeatDepth);
                    } else {
                        P.Params[0] = Mm2(nc_default::cFaceSeatDepth - m.PartnerOffset[f]);
                    }
                    if (g >= 0 && g < 4) {
                        const std::string pattern = HolePattern(i, f, g, t);
                        // Two characters stand for one hole, so the first field takes two holes
                        // and the second up to four more; three holes split into 4 and 2
                        // characters.
                        P.Params[1] = pattern.substr(0, 4);
                        P.Params[2] = pattern.size() > 4 ? pattern.substr(4, 8) : std::string();
                    }
                }
            }
            Emit(false);
        }
    }
}

// The side cut list is the hole table: its doubled-beam bolts on the two
// sides, each with its first height and the second.
void TOU003Writer::SideCuts() {
    TNCParam& P = fParam;
    for (const nc_fields::TCutItem& c : nc_fields::CutItems(*fKako)) {
        if (c.Kind != kHoleDoubledBeamBolt || (c.Flags != 0 && c.Flags != 1)) continue;
        P.Clear();
        P.Code = "C31";
        // The flag names the face crosswise: 0 gives face 1 and 1 gives face 0.
        P.Name = FaceSymbol(1 - c.Flags);
        P.Pos = c.Pos;
        P.Params[0] = Mm2(c.Across);
        // The second height is written as the distance from the first: 3000 and 9000 give 6000.
        // Without a second bolt the field is left alone.
        if (c.Across2 > 0) P.Params[1] = Mm2(c.Across2 - c.Across);
        Emit(false);
    }
}

void TOU003Writer::BraceSeats() {
    BraceEndRecords([&](const TBeamHiuchi& b, int e) {
        TNCParam& P = fParam;
        const std::string flag = b.GetEndCode(e) != 0 ? "1" : "0";
        // An end value of 0 takes the full set of seat parameters, with the flag added behind
        // them; any other value needs just a length and the flag.
        if (b.GetEndInt(e) == 0) {
            P.Code = "C21";
            BraceSeatParams(b, e, P);
            P.Params[5] = flag;
        } else {
            P.Code = "C11";
            P.Params[0] = Mm2(b.GetEndReal6(e));
            P.Params[1] = flag;
        }
    });
}

void TOU003Writer::StrutSeats() {
    const TKakoData& K = *fKako;
    TNCParam& P = fParam;
    for (int i = 0; i < K.SokuList.Count(); ++i) {
        const TBeamSoku& s = *K.SokuList.GetItem(i);
        // Notch types 0 and 1 map to faces 2 and 3; higher types are skipped.
        if (s.NotchType > 1) continue;
        P.Clear();
        P.Name = FaceSymbol(s.NotchType + 2);
        P.Params[1] = Mm2(s.NotchDepth);
        const double half = DivTol(s.PartnerWidth, 2, 1e-11);
        // A strut whose centre is within half its width of an end is cut by that end, so C40 is
        // placed on the end and gives half the width. Width 10500 at position 5000 gives 52.50 at
        // 0. The start is tested first, and the far end is measured with Length2 but written at
        // Length.
        if (LessEqEps(s.Pos, half, cTol)) {
            P.Code = "C40";
            P.Params[0] = NcDecimal(s.PartnerWidth / 100 / 2, 2);
            P.Pos = 0;
        } else if (LessEqEps(K.Length2 - s.Pos, half, cTol)) {
            P.Code = "C40";
            P.Params[0] = NcDecimal(s.PartnerWidth / 100 / 2, 2);
            P.Pos = K.Length;
        } else {
            P.Code = "C41";
            P.Params[0] = Mm2(s.PartnerWidth);
            P.Pos = s.Pos;
        }
        Emit(false);
    }
}

// --------------------------------------------- roof members and braces

void TOU003Writer::AngleBraceRecord() {
    const TKakoData& K = *fKako;
    TNCParam& P = fParam;
    P.Clear();
    P.Code = "E11";
    AngleBraceParams(K, P);
    Emit(true);
}

void TOU003Writer::SlopingBeamRecords() {
    const TKakoData& K = *fKako;
    TNCParam& P = fParam;
    for (int end = 0; end < 2; ++end) {
        const double ang = end == 0 ? K.SlopedBlock.StartCutAngle : K.SlopedBlock.EndCutAngle;
        // The cut angle at the start is turned into its supplement, so 100 degrees is written as
        // 80; at the other end it is used as it is.
        const double w = end == 1 ? ang : cPi - ang;
        const double wDeg = Degrees(w);
        P.Clear();
        P.Code = "C51";
        P.Name = RoofEndSymbol(end);
        P.Pos = end == 0 ? K.Length : 0;
        P.Text = EndAddress(end);
        P.Params[0] = Deg2(wDeg);
        Emit(true);
        const TKanaRec j = end == 0 ? K.StartJoint : K.EndJoint;
        if (j.Code == 1) {
            const int t = BeamHardwareKind(j.Values[0]);
            std::string code;
            if (t == 2 || t == 3) code = "01";
            if (t == 4 || t == 5) code = "02";
            if (t == 6 || t == 7) code = "03";
            if (t == 8 || t == 9) code = "04";
            if (t == 10 || t == 11) code = "05";
            if (!code.empty()) {
                // The parameter block is not cleared after the first Emit, so this second line
                // keeps its symbol, position and address. Kind 4 at end 0 gives "02" and "2", or
                // "A022" with the letter.
                P.Code = code + (end == 1 ? "0" : "2");
                P.Params[0] = Deg2(wDeg);
                P.Params[1] = Mm2(nc_fields::HardwareDepthAt(K, end));
                Emit(true);
            }
        }
    }
    for (int s = 0; s < 2; ++s) {
        const auto& list = K.TaruList[static_cast<size_t>(s)];
        for (int i = 0; i < list.Count(); ++i) {
            const TBeamTaru& t = *list.GetItem(i);
            const double slope = t.Rise / 100, b = t.SeatLength;
            P.Clear();
            P.Code = "C42";
            P.Name = fIni->MarkTop;
            // Counted back from the far end, in line with the end positions above: a centre at
            // 100000 on a length of 400000 is written as 300000.
            P.Pos = K.Length - t.Centre;
            P.Params[0] = Deg2(std::atan(slope / 10) * 180.0 / cPi);
            // Half the seat length measured along the slope, where slope is the rise per 10. Seat
            // 4000 and rise 750 give 4000 * 12.5 / 10 = 5000, written as 25.00; the next parameter
            // is the seat's rise, 30.00.
            P.Params[1] = NcDecimal(static_cast<double>(NcRoundHalfUp(b * std::sqrt(slope * slope + 100) / 10)) / 100.0 / 2, 2);
            P.Params[2] = NcDecimal((b / 100 / 10) * slope, 2);
            Emit(false);
        }
    }
}

// Only the seat ends: the cut ends, sides and jack seats need the roof
// member geometry, which the machining record does not hold.
void TOU003Writer::HipValleySeatEnds() {
    const TKakoData& K = *fKako;
    TNCParam& P = fParam;
    const bool hip = K.KakoKind == kKakoSumigi;
    for (int end = 0; end < 2; ++end) {
        const TKanaRec j = end == 0 ? K.StartJoint : K.EndJoint;
        const int code = j.Code;
        // Joint codes 29 and 30 are the two seats handled here, each with its own code for hip and
        // for valley; an end with another code adds no line.
        if (code != 29 && code != 30) continue;
        P.Clear();
        P.Code = hip ? (code == 29 ? "C61" : "C60") : (code == 29 ? "C71" : "C70");
        P.Name = RoofEndSymbol(end);
        P.Pos = end == 0 ? K.Length : 0;
        P.Text = EndAddress(end);
        P.Params[0] = Mm2(nc_default::cEndSeatLength1);
        P.Params[1] = Mm2(nc_fields::HardwareDepthAt(K, end));
        Emit(true);
    }
}

void TOU003Writer::RafterEndRecords() {
    const TKakoData& K = *fKako;
    TNCParam& P = fParam;
    // Falls back to 45 degrees when no settings are at hand, so the angle field is filled in
    // either case.
    const double angle = fSet && fSet->EnvIni ? fSet->EnvIni->TaruJointAngle : 45;
    for (int end = 0; end < 2; ++end) {
        const int t = nc_fields::EndCodeAt(K, end);
        if (t != 1 && t != 2) continue;  // the other ends need the roof geometry
        P.Clear();
        P.Code = t == 1 ? "C81" : "C80";
        P.Name = RoofEndSymbol(end);
        P.Pos = end == 0 ? K.Length : 0;
        P.Text = EndAddress(end);
        P.Params[0] = NcDecimal(angle, 2);
        Emit(true);
    }
}

}  // namespace nc_ou003

void RegisterOU003Writer() {
    // Each request builds a writer of its own for the given model, so line lists and serial
    // numbers are not shared between writers.
    RegisterNcWriter("OU003",
                     [](const BuildingModel& B) { return std::make_unique<nc_ou003::TOU003Writer>(B); });
}
