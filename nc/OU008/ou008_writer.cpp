/*
 * Turns members into text lines for CSV output, one line per member. A run goes through
 * PrepareNcOutput, then CollectNcMembers once per member, then WriteNcFiles. Collecting fills the
 * single work record fWork step by step and stores a copy in fRecords; writing joins each copy
 * into a line and empties both. The steps share fIni and fKako, which are set just for the
 * duration of one collect call, so the helpers that read them cannot be used outside it. Lengths
 * are held in hundredths of a millimetre and become text when an entry is built.
 */
#include "nc/OU008/ou008_writer.h"


#include <cmath>

#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "core/text/text_helpers.h"
#include "geometry/tolerance.h"
#include "machining/kako_record.h"
#include "model/tables/building_model.h"
#include "model/tables/model_services.h"
#include "nc/common/kako_fields.h"
#include "nc/common/nc_field_defaults.h"
#include "nc/common/nc_numbers.h"
#include "nc/common/nc_text.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/sysutils.h"

namespace {
using BeamHw = TBeamHardwareColumns;
using ColumnHw = TColumnHardwareColumns;
}  // namespace

// Indexed by TNCData::Group, so the order here and the numbers set in BuildHead must change
// together. BuildHead hands out 0, 1, 2 and the fallback 5.
const char* const cOU008Folders[6] = {"通柱", "管柱", "横架材", "屋根材", "パネル", "その他"};

namespace {

// In the same hundredths of a millimetre as the lengths it is compared with, so it absorbs
// rounding noise and nothing measurable.
constexpr double cTol = 1e-4;

// Pads to at least two digits: 5 becomes "05", 10 stays "10".
std::string TwoDigits(int Code) { return Format("%.2d", Code); }

// Returns -1 when no hardware maker is loaded, so the tests for kind 7 simply fail and the plain
// entries are produced.
int PlacementKind() { return gMetalMaker ? gMetalMaker->Kind : -1; }

// Reads the owner data from gDataDir on each call. The trimmed first item is both a printed text
// in BuildHead and the file name in WriteNcFiles.
std::string OwnerName() {
    TBuilder b;
    b.Load(gDataDir);
    return Trim(b.GetItem(0));
}

}  // namespace

// ---------------------------------------------------------------- TNCData

void TNCData::Reset() {
    Used = false;
    // Group 5 is the last folder, so a record that never gets a group still has a valid index into
    // the six folders.
    Group = 5;
    Head.clear();
    Positions.Clear();
    Processes.Clear();
}

// Keeps the first of equal entries and the order of the rest: A, B, A becomes A, B. Entries are
// compared as finished text, so two positions that format alike count as equal. Processes are left
// alone, since repeated processing lines may be wanted.
void TNCData::RemoveDuplicatePositions() {
    // Runs from the end so that a deletion shifts just the entries already checked; the break is
    // needed because index i no longer names the same entry.
    for (int i = Positions.Count() - 1; i >= 1; --i)
        for (int j = 0; j < i; ++j)
            if (Positions[j] == Positions[i]) {
                Positions.Delete(i);
                break;
            }
}

// Copies field by field, so a field added to the record must be added here as well, or it is lost
// between fWork and the stored record.
void TNCData::Assign(const TNCData& Source) {
    Used = Source.Used;
    Group = Source.Group;
    Head = Source.Head;
    Positions = Source.Positions;
    Processes = Source.Processes;
}

// Head "H", positions a and b and one process p give "NAM=H,ASS=(a,b),PRC=(p)". Without positions
// the empty "ASS=()" stays, while without processes no PRC part appears.
std::string TNCData::ToLine() const {
    std::string s = "NAM=" + Head + ",ASS=(";
    for (int i = 0; i < Positions.Count(); ++i) {
        if (i > 0) s += ",";
        s += Positions[i];
    }
    s += ")";
    for (int i = 0; i < Processes.Count(); ++i) s += ",PRC=(" + Processes[i] + ")";
    return s;
}

// ------------------------------------------------------------ the writer

void TOU008Writer::PrepareNcOutput(TNCSet&) {
    // Also drops records left from an earlier run, so calling this between two collect calls loses
    // the members gathered so far.
    fWork = std::make_unique<TNCData>();
    fRecords.clear();
    fWrittenLines = 0;
}

bool TOU008Writer::CollectNcMembers(TNCSet& Set, bool IsPost, const TErrorEnvSet&, TKakoData& Kako, void*) {
    // WriteNcFiles releases fWork, so a collect call that follows it without a new prepare starts
    // a fresh run here.
    if (!fWork) PrepareNcOutput(Set);
    fIni = Set.MachineIni.get();
    fKako = &Kako;
    fVertical = IsPost;
    if (!fIni) throw Exception("NC機械設定が読み込まれていません。");
    // Must stay the first step: it resets fWork, which would wipe entries added earlier, and it
    // sets fAddr1 and fAddr2, which EmitProcessing compares labels with.
    NcInRecord("部材の見出し行", [&] { BuildHead(*fIni, Kako); });
    NcInRecord("始端の金物の加工行", [&] { AddEndHardware(0); });
    NcInRecord("終端の金物の加工行", [&] { AddEndHardware(1); });
    NcInRecord("仕口の加工行", [&] { AddJointPoints(); });
    NcInRecord("欠き・切断の加工行", [&] { AddCutItems(); });
    if (!fVertical) {
        NcInRecord("火打ちの加工行", [&] { AddBraces(); });
        NcInRecord("垂木の欠きの加工行", [&] { AddRafterSeats(); });
    }
    // Has to follow the processing steps, because EmitProcessing adds print positions of its own,
    // such as the same label for two faces of one joint.
    fWork->RemoveDuplicatePositions();
    // Used is false for a member kind that BuildHead does not name. The steps above have still run
    // for it, but its record is not stored and the call returns true all the same.
    if (fWork->Used) {
        auto r = std::make_unique<TNCData>();
        r->Assign(*fWork);
        fRecords.push_back(std::move(r));
    }
    fIni = nullptr;
    fKako = nullptr;
    return true;
}

// Adds one print entry: flag, two-digit code, position and label. For horizontal members the flag
// follows the member's direction and LabelKind has no effect. For columns and struts it is "1"
// just for LabelKind 1, which EmitProcessing uses for hardware names.
void TOU008Writer::AddPosition(int Code, double Pos, const std::string& Label, int LabelKind) {
    const int kind = fKako->KakoKind;
    const bool h = !(kind == kKakoColumn || kind == kKakoTuka);
    std::string flag;
    if (h)
        flag = fKako->AlongY == 0 ? "1" : "0";
    else
        flag = LabelKind == 1 ? "1" : "0";
    fWork->Positions.Add(flag + " " + TwoDigits(Code) + " " + NcMm1(Pos) + " " + Label);
}

// Starts the record of a member: heading text, folder group, and the print positions that do not
// depend on its joints.
void TOU008Writer::BuildHead(const TMachineIni& Ini, const TKakoData& K) {
    fWork->Reset();
    const int kind = K.KakoKind;
    std::string type;
    int group = 5;
    switch (kind) {
        case kKakoColumn:
            // TypeByte 0 selects both the name and group 0; other values give the second name and
            // group 1.
            type = K.TypeByte == 0 ? "通柱" : "管柱", group = K.TypeByte == 0 ? 0 : 1;
            break;
        case kKakoBeam: type = "梁", group = 2; break;
        case kKakoSill: type = "土台", group = 2; break;
        case kKakoSleeper: type = "大引", group = 2; break;
        case kKakoMunagi: type = "棟木", group = 2; break;
        case kKakoMoya: type = "母屋", group = 2; break;
        // Shares group 0 with the first column type, so with split folders both end up in the same
        // file.
        case kKakoTuka: type = "小屋束", group = 0; break;
        default: break;
    }
    // An empty type name is the mark of an unhandled kind; CollectNcMembers then discards the
    // record.
    fWork->Used = !type.empty();
    fWork->Group = group;

    std::string species, grade;
    if (gMastSet) {
        TStringList parts;
        // The master name carries two parts around "?": "A?B" gives species A and grade B. A name
        // without the separator leaves the grade empty.
        SplitText(gMastSet->GetSheet(0).GetNameOfCode(K.MasterCode), "?", parts);
        if (parts.Count() > 0) species = parts[0];
        if (parts.Count() > 1) grade = parts[1];
    }
    const double L = K.Length;
    // The size order is length, height, width, in millimetres: a length of 400000 is divided to
    // 4000 before formatting.
    fWork->Head = type + "－" + K.Name + "," +
                  "SIZ=(" + NcDecimal(L / 100.0, 1) + " " + NcDecimal(K.Height / 100.0, 1) + " " +
                  NcDecimal(K.Width / 100.0, 1) + ")" + ",KND=" + species +
                  ",GRD=" + grade;

    const bool vertical = kind == kKakoColumn || kind == kKakoTuka;
    const bool mirror = (vertical ? Ini.ColmFR : Ini.BeamFR) == 1;
    // Measures from the other end when the machine setting for this kind of member is 1: with L =
    // 400000, x = 1000 becomes 399000.
    auto M = [&](double x) { return mirror ? L - x : x; };
    const double T = vertical ? Ini.PrintVertEnd : Ini.PrintHorzEnd;
    // Strict yields an address just when both axis names are present, otherwise an empty text. The
    // loose form joins whatever is there and cuts it to 20 bytes.
    auto address = [](const TGridNameRec& G, bool Strict) {
        const std::string p1 = G.XName.str(), p2 = G.YName.str();
        if (Strict) return (!p1.empty() && !p2.empty()) ? p1 + p2 : std::string();
        return NcCutBytes(p1 + p2, 20);
    };
    // Kept beyond this method: EmitProcessing leaves out a joint label that repeats one of these
    // two end addresses.
    fAddr1 = address(nc_fields::GridNameAt(K, 0), false);
    fAddr2 = address(nc_fields::GridNameAt(K, 1), false);
    const std::string storey = std::to_string(K.Floor) + "F";
    const std::string owner = OwnerName();

    // The feed direction swaps the roles of codes 0 and 2 between the two ends. With setting 1 the
    // storey is joined to the address; otherwise it gets an entry of its own.
    if (Ini.FeedDirection == 1) {
        AddPosition(2, M(T), storey + address(nc_fields::GridNameAt(K, 0), true), 0);
        if (!vertical) AddPosition(0, M(L - T), storey + address(nc_fields::GridNameAt(K, 1), true), 0);
        AddPosition(5, M(0), K.Name, 0);
        AddPosition(6, M(0), owner, 0);
    } else {
        AddPosition(0, M(T), fAddr1, 0);
        if (!vertical) {
            AddPosition(2, M(L - T), fAddr2, 0);
        } else {
            AddPosition(10, M(0), fAddr1, 0);
            AddPosition(12, M(L), fAddr2, 0);
        }
        // Name and owner go to the far end of a vertical member and to the start of a horizontal
        // one, before mirroring.
        const double P = vertical ? L : 0;
        AddPosition(5, M(P), K.Name, 0);
        AddPosition(6, M(P), owner, 0);
        AddPosition((vertical || K.AlongY == 1) ? 2 : 1, L, storey, 0);
    }
}

// Gives each value slot the text "0.0", so callers fill just the slots they need and the entry
// still has a number in each place. Label2 acts as a request: LookupProcessing replaces it if it
// is not empty and otherwise leaves it alone.
void TOU008Writer::InitParam(TNCParam& P, double ClassNo, const std::string& Label1,
                             const std::string& Label2) const {
    P = TNCParam{};
    P.ClassNo = ClassNo;
    for (auto& v : P.Values) v = "0.0";
    P.Label1 = Label1;
    P.Label2 = Label2;
}

// Finds the machine code for a processing name and fills the code and hardware fields of P. A row
// holds name, end code, intermediate code, hardware kind, prefix and offset. From a row
// "X,A1,B1,0,P,5", UseEndCode true takes A1 and false takes B1. The result is false when no row
// matches or the chosen code is empty; callers then emit nothing.
bool TOU008Writer::LookupProcessing(bool UseEndCode, const std::string& Name, const std::string& SuffixSource,
                                    TNCParam& P, const std::string& Face) const {
    const std::string suffix = fIni->FaceInfo == 1 ? Face : std::string();
    const std::string name = Trim(Name);
    bool found = false;
    for (int i = 0; i < fIni->KakoList.Count(); ++i) {
        TStringList f;
        f.SetCommaText(fIni->KakoList[i]);
        // The first row with the name decides, because the loop ends after it. Later rows with the
        // same name are neither used nor checked.
        if (f.Count() < 1 || Trim(f[0]) != name) continue;
        if (f.Count() < 6)
            throw EConvertError("NC機械設定の加工行「" + fIni->KakoList[i] + "」は6項目ありません。");
        Integer sub = -1;
        // The row is checked before P is changed, so a malformed row stops the member with its
        // text in the message.
        if (!TryStrToInt(Trim(f[3]), sub) || sub < 0 || sub > 255)
            throw EConvertError("NC機械設定の加工行「" + fIni->KakoList[i] + "」の4項目目は0～255の整数ではありません。");
        P.Code = UseEndCode ? f[1] : f[2];
        // Must be decided before the suffix is added; otherwise an empty code with a face suffix
        // would pass as a real code.
        found = !P.Code.empty();
        if (!SuffixSource.empty()) P.Code += suffix;
        P.HwKind = sub;
        P.HwPrefix = f[4];
        P.HwOffset = static_cast<double>(StrToInner100(f[5]));
        break;
    }
    // Runs whether or not a code was found. The incoming text is just a request: it is replaced by
    // the label listed for the name, or cleared when the list has none, so no label is printed.
    if (!P.Label2.empty()) {
        std::string label;
        for (int i = 0; i < fIni->KanaList.Count(); ++i) {
            TStringList f;
            f.SetCommaText(fIni->KanaList[i]);
            if (f.Count() >= 1 && Trim(f[0]) == name) {
                label = f.Count() > 1 ? f[1] : std::string();
                break;
            }
        }
        P.Label2 = label;
    }
    return found;
}

void TOU008Writer::EmitProcessing(bool IsEnd, TNCParam& P) {
    if (P.Code.empty()) return;
    const TKakoData& K = *fKako;
    const double L = K.Length;
    const int kind = K.KakoKind;
    const bool verticalKind = kind == kKakoColumn || kind == kKakoTuka;
    const double mid = verticalKind ? fIni->PrintVertMiddle : fIni->PrintHorzMiddle;
    // The extension is added before mirroring, because it belongs to the start side. With L =
    // 400000, extension 500 and Pos 1000, the position becomes 1500 and, mirrored, 398500. End
    // entries are already at 0 or L and skip it.
    if (!IsEnd && fIni->ZaiLong == 1) P.Pos += K.StartExtension;
    if ((fVertical && fIni->ColmFR == 1) || (!fVertical && fIni->BeamFR == 1)) P.Pos = L - P.Pos;
    P.PosText = NcMm1(P.Pos);
    std::string e = P.Code + " 1 " + P.PosText;
    // The entry is code, a constant 1, the position, then six values; the slot numbers used by the
    // callers are positions in this list.
    for (int i = 0; i < 6; ++i) e += " " + P.Values[i];
    fWork->Processes.Add(e);

    if (PlacementKind() == 7 && !IsEnd) {
        const double W = K.Width, H = K.Height;
        // Adds a pair of entries, "T" and "B", with the same offsets. For W = 10500, offset 1500
        // and H = 24000, the fourth value comes from 5250 - 1500 = 3750, negative unless the face
        // is "H", and the fifth from 12000 + 1000 = 13000.
        if (P.HwKind == 1) {
            const std::string prefix = P.HwPrefix + P.Face + "P";
            const double sign = P.Face == "H" ? 1 : -1;
            for (const char* tb : {"T", "B"})
                fWork->Processes.Add(prefix + tb + " 1 " + P.PosText + " 0.0 0.0 0.0 " +
                                     NcMm1(sign * (W / 2 - P.HwOffset)) + " " + NcMm1(H / 2 + 1000) + " 0.0");
        } else if (P.HwKind == 2) {
            std::string code;
            // South and east count as positive, north and west as negative. Another face leaves
            // the code empty, so no extra entry is written.
            double c = 0;
            if (P.Face == fIni->MarkSouth || P.Face == fIni->MarkNorth) {
                code = P.HwPrefix + "PE";
                c = (W / 2 - P.HwOffset) * (P.Face == fIni->MarkSouth ? 1 : -1);
            } else if (P.Face == fIni->MarkEast || P.Face == fIni->MarkWest) {
                code = P.HwPrefix + "PS";
                c = (W / 2 - P.HwOffset) * (P.Face == fIni->MarkEast ? 1 : -1);
            }
            if (!code.empty())
                fWork->Processes.Add(code + " 1 " + P.PosText + " 0.0 0.0 " + P.Values[2] + " 0.0 " + NcMm1(c) +
                                     " 0.0");
        }
    }

    // An address already printed at one of the member's ends is not printed again at the joint.
    if (!P.Label1.empty() && Trim(P.Label1) != Trim(fAddr1) && Trim(P.Label1) != Trim(fAddr2)) {
        // The label goes beyond the joint when there is room, otherwise before it. With L = 400000
        // and mid = 10000, a joint at 395000 would reach 405000, so the label goes to 385000.
        // Horizontal members then add a further 100, which is 1 mm.
        const double side = L > P.Pos + mid ? 1 : -1;
        double x = P.Pos + side * mid;
        if (!fVertical) x += 100;
        AddPosition(1, x, P.Label1, 0);
    }
    if (!P.Label2.empty()) {
        const auto& I = *fIni;
        const std::string& f = P.Face;
        // Unlike the address, the hardware name is placed on the far side of the joint without a
        // check against L. East and west move it 1 mm on, top and bottom 1 mm back, so names of
        // crossing faces do not share one coordinate.
        double x = P.Pos + mid;
        if (f == I.MarkEast || f == I.MarkWest)
            x += 100;
        else if (f == I.MarkTop || f == I.MarkBottom)
            x -= 100;
        // Code 1 remains when the face matches none of the configured symbols.
        int code = 1;
        if (f == I.MarkSouth || f == I.MarkWest || f == I.MarkFar || f == I.MarkTop)
            code = 5;
        else if (f == I.MarkNorth || f == I.MarkEast || f == I.MarkNear || f == I.MarkBottom)
            code = 6;
        std::string letter;
        if (f == I.MarkNorth) letter = "N";
        else if (f == I.MarkEast) letter = "E";
        else if (f == I.MarkSouth) letter = "S";
        else if (f == I.MarkWest) letter = "W";
        else if (f == I.MarkTop) letter = "T";
        else if (f == I.MarkBottom) letter = "B";
        // LabelKind 1 sets the flag of columns and struts to "1", unlike the address entry above.
        AddPosition(code, x, P.Label2 + letter, 1);
    }
}

// Splits one hardware name into the parts listed for it. A row holds the name, a count n and n
// triples of part name, value and flag, so n = 2 needs 2 + 3 * 2 = 8 fields. True means a row
// exists, even with n = 0; callers then emit the parts instead of the hardware itself, which for n
// = 0 is nothing.
bool TOU008Writer::LoadMotaInfo(const std::string& Name, std::vector<TMotaInfo>& List) const {
    List.clear();
    const std::string name = Trim(Name);
    for (int i = 0; i < fIni->MotaseList.Count(); ++i) {
        TStringList f;
        f.SetCommaText(fIni->MotaseList[i]);
        if (f.Count() < 1 || Trim(f[0]) != name) continue;
        Integer n = 0;
        // The order of the tests matters: n must be parsed and known not to be negative before it
        // is used in the field count.
        if (f.Count() < 2 || !TryStrToInt(Trim(f[1]), n) || n < 0 || f.Count() < 2 + 3 * n)
            throw EConvertError("NC機械設定の持たせ行「" + fIni->MotaseList[i] + "」の項目が足りません。");
        for (int k = 0; k < n; ++k) {
            TMotaInfo m;
            m.Name = f[2 + 3 * k];
            m.Value = static_cast<double>(StrToInner100(f[3 + 3 * k]));
            TryStrToInt(Trim(f[4 + 3 * k]), m.Flag);
            List.push_back(m);
        }
        return true;
    }
    return false;
}

// Handles the joint at one end, 0 for the start and 1 for the end. Hardware is joint code 1; it
// gets its offsets from the joint record and its name from the column or beam master, depending on
// the member kind.
void TOU008Writer::AddEndHardware(int End) {
    const TKakoData& K = *fKako;
    const TMachineIni& I = *fIni;
    const int kind = K.KakoKind;
    const bool vertical = kind == kKakoColumn || kind == kKakoTuka;
    const TKanaRec& hw = nc_fields::JointAt(K, End);
    TNCParam r;
    InitParam(r, 0, "", "");
    std::string name, suffixSource;
    std::string face = vertical ? (End == 1 ? I.MarkColmHead : I.MarkColmFoot) : (End == 1 ? I.MarkEnd : I.MarkStart);
    if (hw.Code == 1) {
        const double code = hw.Values[0];
        const TList_MetalData* master = vertical ? gMastColmMetal.get() : gMastBeamMetal.get();
        name = master ? master->GetNameOfCode(code) : std::string();
        suffixSource = name;
        r.Face = face;
        r.Pos = End == 1 ? K.Length : 0;
        r.PosText = NcMm1(r.Pos);
        if (vertical) {
            // Values[2] tells which way the hardware is turned. Zero uses the two offsets
            // exchanged, and the second one without its minus sign.
            double a = hw.Real145, b = -hw.Real153;
            if (hw.Values[2] == 0) a = hw.Real153, b = hw.Real145;
            r.Values[3] = NcMm1(a);
            r.Values[4] = NcMm1(b);
            const long v = std::lround(hw.Values[2]);
            // Bits 2, 5, 8 and 11 of the post flags mark the post as a whole; bits 8 and 11 also
            // pick the side. With bit 8 set and v = 0, side is 2, so the north symbol goes before
            // the head or foot symbol and "C" before both. Without a mark just sides 0 and 1
            // occur.
            auto has = [&K](int n) { return ((K.PostFlags >> n) & 1u) != 0; };
            const bool marked = has(2) || has(5) || has(8) || has(11);
            int side;
            if (marked)
                side = v == 0 ? (has(8) ? 2 : 0) : (has(11) ? 3 : 1);
            else
                side = v == 0 ? 0 : 1;
            const std::string symbols[4] = {I.MarkSouth, I.MarkEast, I.MarkNorth, I.MarkWest};
            face = symbols[side] + face;
            if (marked) face = "C" + face;
        } else {
            Integer off = 0;
            if (gMastBeamMetal) {
                gMastBeamMetal->GetIntOfCode(BeamHw::ReferenceDepth, off, code);
                Integer f12 = 0;
                // With maker kind 7, a row of kind 11 is replaced by the first row of kind 10,
                // name and reference depth together. If there is no such row, the depth is 0 and
                // the name stays empty.
                if (PlacementKind() == 7 && gMastBeamMetal->GetKindOfCode(BeamHw::Kind, f12, code) && f12 == 11) {
                    off = 0;
                    name.clear();
                    for (int i = 0; i < gMastBeamMetal->Count(); ++i) {
                        const auto& row = *gMastBeamMetal->Get(i);
                        if (row.GetKind(BeamHw::Kind) == 10) {
                            off = row.GetInt(BeamHw::ReferenceDepth);
                            name = row.Name;
                            break;
                        }
                    }
                    // Must follow the replacement, since LookupProcessing adds the face suffix
                    // just when this text is not empty.
                    suffixSource = name;
                }
            }
            r.Values[4] = NcMm1(hw.Real161 - static_cast<double>(off));
        }
        std::vector<TMotaInfo> mota;
        if (LoadMotaInfo(name, mota)) {
            for (const auto& m : mota) {
                // Each part starts from a copy, because LookupProcessing and EmitProcessing change
                // it. Its own value is added to the hardware's offset, read back from the text:
                // 1200 and 500 give 1700 before formatting.
                TNCParam c = r;
                c.Values[4] = NcMm1(m.Value + static_cast<double>(StrToInner100(r.Values[4])));
                if (LookupProcessing(true, m.Name, m.Name, c, face)) EmitProcessing(true, c);
            }
            // Leaves even if no part had a machine code, so the hardware is not also written under
            // its own name.
            return;
        }
    }
    if (LookupProcessing(true, name, suffixSource, r, face)) EmitProcessing(true, r);
}

// Maps a face index to the configured symbol. Vertical members use 0 to 3 as south, east, north,
// west; horizontal ones as near, far, top, bottom. The other steps rely on this order, for example
// on 2 and 3 being top and bottom. Face is not checked, so it must lie in 0 to 3.
std::string TOU008Writer::FaceSymbol(int Face) const {
    const TMachineIni& I = *fIni;
    if (fVertical) {
        const std::string* v[4] = {&I.MarkSouth, &I.MarkEast, &I.MarkNorth, &I.MarkWest};
        return *v[Face];
    }
    const std::string* h[4] = {&I.MarkNear, &I.MarkFar, &I.MarkTop, &I.MarkBottom};
    return *h[Face];
}

namespace {

// The first beam-hardware row whose integer field 12 is 10: its field 4 and name.
void FirstSeatRow(Integer& Off, std::string& Name) {
    // Cleared first, so a missing master or no matching row yields 0 and an empty name rather than
    // the caller's old values.
    Off = 0;
    Name.clear();
    if (!gMastBeamMetal) return;
    for (int i = 0; i < gMastBeamMetal->Count(); ++i) {
        const auto& row = *gMastBeamMetal->Get(i);
        if (row.GetKind(BeamHw::Kind) == 10) {
            Off = row.GetInt(BeamHw::ReferenceDepth);
            Name = row.Name;
            return;
        }
    }
}

// Ranks a grid name for AddressAllowed, where a lower number wins: 0 for a plain name, then 1,
// then 2. A name containing both signs gets 1.
int GridMark(const std::string& Name) {
    if (Pos("又", Name) > 0) return 1;
    if (Pos("＊", Name) > 0) return 2;
    return 0;
}

}  // namespace

// Decides whether a joint on a horizontal member prints its grid address. Points within 200 mm
// (20000) of either end are refused, and so is a marked name when a nearby hardware joint has a
// better one.
bool TOU008Writer::AddressAllowed(int Point) const {
    const TKakoData& K = *fKako;
    const TMidJointRec& R = K.MidJoints[Point];
    if (!(R.Pos > 20000 + cTol && R.Pos < K.Length - 20000 - cTol)) return false;
    auto markOf = [&](const TMidJointRec& P) {
        // The name compared is that of the axis crossing the member, picked by its direction.
        return GridMark(K.AlongY == 1 ? P.GridName.YName.str() : P.GridName.XName.str());
    };
    const int mark = markOf(R);
    if (mark == 0) return true;
    // Joint points are numbered from 1. A rival counts just if one of its four faces carries
    // hardware and it lies within 200 mm. Rank 2 at 100000 loses to rank 1 at 110000; with equal
    // ranks both keep their address.
    for (int i = 1; i <= K.MidJointCount; ++i) {
        if (i == Point) continue;
        const TMidJointRec& O = K.MidJoints[i];
        bool hardware = false;
        for (size_t f = 0; f < 4; ++f) hardware = hardware || O.FaceJoint.get(f).Code == 1;
        if (!hardware || std::fabs(O.Pos - R.Pos) > 20000 + cTol) continue;
        if (markOf(O) < mark) return false;
    }
    return true;
}

// Goes through the four faces of each joint point, builds the values that suit the joint code and
// the member's direction, then emits either the listed parts or a single entry.
void TOU008Writer::AddJointPoints() {
    const TKakoData& K = *fKako;
    const TMachineIni& I = *fIni;
    const double L = K.Length, W = K.Width, H = K.Height;
    for (int i = 1; i <= K.MidJointCount; ++i) {
        const TMidJointRec& R = K.MidJoints[i];
        for (int j = 0; j < 4; ++j) {
            if (!R.FaceUsed.get(static_cast<size_t>(j))) continue;
            const TKanaRec k = R.FaceJoint.get(static_cast<size_t>(j));
            const int c = k.Code;
            const double code = k.Values[0];
            // On the top and bottom of a horizontal member the hardware belongs to a column, so
            // its code is looked up in the column master; the other faces use the beam master.
            const TList_MetalData* master =
                (!fVertical && j >= 2) ? gMastColmMetal.get() : gMastBeamMetal.get();
            std::string label;
            if (c == 1)
                label = master ? master->GetNameOfCode(code) : std::string();
            else if (c != 0 && fBuilding.JointNames)
                label = fBuilding.JointNames->JointCodeName(c);
            TNCParam r;
            InitParam(r, j < 2 ? 5 : 6, "", label);
            const std::string face = FaceSymbol(j);
            std::string lookupFace = face;
            std::string name;
            // Every entry of a joint point lies at the point.
            r.Pos = R.Pos;
            if (c == 1) {
                name = label;
                r.Face = face;
                bool marked = false;
                if (fVertical) {
                    // On a post the entry lies at the partner's level on this face, which can
                    // differ from face to face, so it replaces the common point.
                    r.Pos = R.PartnerLevel[j];
                    Integer off = 0, f12 = 0;
                    if (gMastBeamMetal) {
                        gMastBeamMetal->GetIntOfCode(BeamHw::ReferenceDepth, off, code);
                        if (PlacementKind() == 7 && gMastBeamMetal->GetKindOfCode(BeamHw::Kind, f12, code) && f12 == 11)
                            FirstSeatRow(off, name);
                    }
                    r.Values[2] = NcMm1(k.Real161 - static_cast<double>(off));
                    const double fo = R.PartnerOffset[j];
                    // The offset changes sign on faces 1 and 2, matching the sign rule for holes
                    // in posts in AddCutItems.
                    r.Values[4] = NcMm1((j == 1 || j == 2) ? -fo : fo);
                } else if (j < 2) {
                    Integer off = 0;
                    if (gMastBeamMetal) gMastBeamMetal->GetIntOfCode(BeamHw::ReferenceDepth, off, code);
                    r.Values[4] =
                        NcMm1(k.Real161 - static_cast<double>(off) - R.PartnerLevel[j]);
                } else {
                    r.Values[3] = NcMm1(-R.PartnerOffset[j]);
                    if (PlacementKind() == 7) {
                        Integer n = 0;
                        if (gMastColmMetal) gMastColmMetal->GetKindOfCode(ColumnHw::Kind, n, code);
                        if (n == 30 || n == 31) {
                            // The optional shift of 2000 is 20 mm, negative on top and positive
                            // below. As the whole sum is negated, a top face with level and
                            // Real161 both 0 ends at +2000.
                            const double s = nc_default::cHardwareShiftFlag != 1 ? 0 : 2000.0 * (j == 2 ? -1 : 1);
                            r.Values[4] = NcMm1(-(R.PartnerLevel[j] + k.Real161 + s));
                            marked = true;
                        } else if (n == 50) {
                            // Changes just the face text passed to the lookup, and so the code
                            // suffix. r.Face keeps the plain symbol, which EmitProcessing needs
                            // for its comparisons.
                            lookupFace = (R.PartnerEnd[j] != 0 ? I.MarkEnd : I.MarkStart) + face;
                        }
                    }
                }
                const std::string address =
                    NcCutBytes(R.GridName.XName.str() + R.GridName.YName.str(), 20);
                // The neighbour test is skipped for posts, which always offer the address;
                // horizontal members must pass AddressAllowed.
                r.Label1 = (fVertical || AddressAllowed(i)) ? address : std::string();
                // Here the joint label is replaced: posts show the hardware name, horizontal
                // members just for marked hardware on the top face.
                r.Label2 = (fVertical || (marked && j == 2)) ? name : std::string();
            } else if ((c == 19 || c == 48 || c == 49) && !fVertical) {
                // The notch depth is what remains of the partner below the surface, limited to the
                // member's height. Depth 24000, Values[1] 3000 and level 1000 give 20000; with H =
                // 18000 it becomes 18000. If nothing remains, no name is set.
                double p = R.PartnerDepth[j] - k.Values[1] - R.PartnerLevel[j];
                if (H < p) p = H;
                if (p > cTol) {
                    name = "@NB";
                    r.Face = face;
                    const double extra = nc_default::cHardwareExtraDepthOn ? nc_default::cHardwareExtraDepth : 0;
                    r.Values[0] = NcMm1(k.Real145 + extra);
                    r.Values[1] = NcMm1(p);
                    r.Values[2] = NcMm1(R.PartnerWidth[j]);
                }
            } else if ((c == 27 || c == 28) && !fVertical) {
                name = "@MT0";
                r.Face = face;
                r.Values[0] = NcMm1(W);
                r.Values[1] = NcMm1(k.Real161);
                r.Values[2] = NcMm1(R.PartnerWidth[j]);
            }

            std::vector<TMotaInfo> mota;
            // Posts split hardware into parts just when MarkOnly is 1 for the face; otherwise they
            // take the single-entry branch below.
            if (c == 1 && (!fVertical || R.MarkOnly[j] == 1) && LoadMotaInfo(name, mota)) {
                for (const auto& m : mota) {
                    // The flag assigns a part to one side of the connection: 1 for posts, 0 for
                    // horizontal members. If no part fits, nothing is emitted for this face.
                    if (m.Flag != (fVertical ? 1 : 0)) continue;
                    TNCParam rc = r;
                    if (fVertical) {
                        // The part is placed at the end of the post, and the distance from the
                        // joint point to that end goes into its value. With L = 300000 and R.Pos =
                        // 290000, 10000 is added.
                        rc.Pos = L;
                        rc.Values[2] =
                            NcMm1(m.Value + static_cast<double>(StrToInner100(r.Values[2])) + (L - R.Pos));
                    } else {
                        rc.Values[4] = NcMm1(m.Value + static_cast<double>(StrToInner100(r.Values[4])));
                    }
                    if (LookupProcessing(false, m.Name, m.Name, rc, lookupFace)) EmitProcessing(false, rc);
                }
            } else if (LookupProcessing(false, name, name, r, lookupFace)) {
                EmitProcessing(false, r);
            }
        }
    }
}

void TOU008Writer::AddCutItems() {
    // One drilling entry: value Slot (0-based) carries V.
    auto drill = [this](const char* Name, const std::string& Face, double Pos, size_t Slot, double V) {
        TNCParam r;
        InitParam(r, 0, "", "");
        r.Face = Face;
        r.Pos = Pos;
        r.Values[Slot] = NcMm1(V);
        if (LookupProcessing(false, Name, Name, r, Face)) EmitProcessing(false, r);
    };
    const std::vector<nc_fields::TCutItem> items = nc_fields::CutItems(*fKako);
    for (const nc_fields::TCutItem& c : items) {
        // A depth of zero means a through hole. Blind holes put "Z" before the face symbol, which
        // also reaches the code suffix when the face setting is on.
        const bool blind = c.Depth > cTol;
        if (fVertical) {
            if (c.Kind != kHoleBolt || c.SubKind != kHolePlain) continue;
            // Translates the hole's flag into a face index for posts. Flag 3 gives face 1 with or
            // without depth, while flag 1 gives face 1 for a through hole and 3 for a blind one.
            // Faces 1 and 2 reverse the offset, so a blind hole with flag 3 and offset 1000 is
            // written with -1000.
            int o = 0;
            if (std::fabs(c.Depth) <= cTol)
                o = c.Flags == 1 || c.Flags == 3 ? 1 : 0;
            else
                o = c.Flags == 1 ? 3 : c.Flags == 2 ? 0 : c.Flags == 3 ? 1 : 2;
            const double sign = o == 1 || o == 2 ? -1 : 1;
            drill("TP8", (blind ? "Z" : "") + FaceSymbol(o), c.Pos, 3, sign * c.Offset);
            continue;
        }
        // Takes holes from the near and far sides. A through hole with two heights gives four
        // entries, a blind one with two heights gives two.
        if ((c.Flags == 0 || c.Flags == 1) && (c.Kind == kHoleBolt || c.Kind == kHoleDoubledBeamBolt) &&
            c.SubKind == kHolePlain) {
            const std::string face = (blind ? "Z" : "") + FaceSymbol(c.Flags);
            const std::string opposite = FaceSymbol(c.Flags == 0 ? 1 : 0);
            // A through hole is drilled from both sides; a second height
            // gives a second pair.
            const int heights = c.Across2 > cTol ? 2 : 1;
            for (int i = 0; i < heights; ++i) {
                const double across = i == 0 ? c.Across : c.Across2;
                drill("G0", face, c.Pos, 4, across);
                if (!blind) drill("G0", opposite, c.Pos, 4, across);
            }
        }
    }
    // Holes from the top or the bottom follow those from the sides.
    if (fVertical) return;
    // A second pass over the same list gives this order. Unlike the side holes, a through hole
    // gets one entry here, from its own face.
    for (const nc_fields::TCutItem& c : items)
        if ((c.Kind == kHoleDoubledBeamBolt || c.Kind == kHoleHoldDown) && (c.Flags == 2 || c.Flags == 3) &&
            c.SubKind != kHoleUnique)
            drill("TP8", (c.Depth > cTol ? "Z" : "") + FaceSymbol(c.Flags), c.Pos, 3, c.Offset);
}

// Writes a seat for each brace end that is flagged, has a zero end number and carries joint code
// 50. End -1 lies on the near face and 1 on the far face.
void TOU008Writer::AddBraces() {
    const TKakoData& K = *fKako;
    for (int i = 0; i < K.HiuchiList.Count(); ++i) {
        const TBeamHiuchi& b = *K.HiuchiList.GetItem(i);
        for (int e : {-1, 1}) {
            TKanaRec kana{};
            b.GetEndKana(e, kana);
            if (!b.GetEndFlag(e) || b.GetEndInt(e) != 0 || kana.Code != 50) continue;
            TNCParam r;
            InitParam(r, 0, "", "");
            r.Face = FaceSymbol(e == -1 ? 0 : 1);
            r.Pos = b.Pos;
            r.Values[0] = NcMm1(b.NotchDepth);
            r.Values[1] = NcMm1(b.GetEndReal2(e) / 2 - b.GetEndReal3(e));
            // A width crossing at 45 degrees covers the square root of 2 times its size along the
            // face: 9000 gives about 12728.
            r.Values[2] = NcMm1(b.GetEndReal1(e) * std::sqrt(2.0));
            if (LookupProcessing(false, "@HB", "@HB", r, r.Face)) EmitProcessing(false, r);
        }
    }
}

// Writes the rafter notches of both sides on the top face. List 0 uses positive cross offsets and
// list 1 negative ones, so the same notch is mirrored about the member's axis.
void TOU008Writer::AddRafterSeats() {
    const TKakoData& K = *fKako;
    const double W = K.Width;
    for (int s = 0; s < 2; ++s) {
        const double d = s == 0 ? 1 : -1;
        for (int i = 0; i < K.TaruList[static_cast<size_t>(s)].Count(); ++i) {
            const TBeamTaru& t = *K.TaruList[static_cast<size_t>(s)].GetItem(i);
            TNCParam r;
            InitParam(r, 0, "", "");
            r.Face = FaceSymbol(2);
            double p = t.Centre, w = t.SeatLength;
            // A seat centred before the member's start is cut back to the part on the member.
            // Centre -1000 and length 6000 reach from -4000 to 2000, so w becomes 3000 - 1000 =
            // 2000 and the centre 1000.
            if (p < -cTol) {
                w = DivTol(t.SeatLength, 2, cTol) + p;
                p = DivTol(w, 2, cTol);
            }
            r.Pos = p;
            // A seat without a slope has no rise term.
            const double slope = t.Rise;
            // Rise counts per 1000 of run, so a drop of 1200 at rise 400 runs 3000 inwards; with W
            // = 10500 the first value comes from 5250 - 3000 = 2250. The test also keeps the
            // division away from zero.
            const double run = std::fabs(slope) > cTol ? 1000 * t.Drop / slope : 0;
            r.Values[0] = NcMm1(d * (W / 2 - run));
            r.Values[2] = NcMm1(w);
            r.Values[3] = NcMm1(d * W / 2);
            r.Values[4] = NcMm1(t.Drop);
            if (LookupProcessing(false, "@MT1", "@MT1", r, r.Face)) EmitProcessing(false, r);
        }
    }
}

// Writes the collected records into one file, or into one file per group folder, and ends the run.
// Path is used as the target folder and is not changed.
void TOU008Writer::WriteNcFiles(TNCSet& Set, std::string& Path, uint8_t) {
    if (!fWork) PrepareNcOutput(Set);
    const std::string owner = OwnerName();
    // The owner name becomes a file name, so it is checked before a folder or file is made. The
    // records are dropped first, so that a later run does not inherit them.
    if (!NcIsSafeFileName(owner)) {
        fWork.reset();
        fRecords.clear();
        throw EInOutError(cNcUnsafeOwnerNameMessage);
    }
    const std::string fileName = owner + ".CSV";
    fWrittenLines = static_cast<int>(fRecords.size());
    std::string folder = Path;
    // An empty path gets no separator, since "/" alone would point to the root instead of the
    // current folder.
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += "/";
    if (Set.MachineIni && Set.MachineIni->FolderSplit == 1) {
        TStringList groups[6];
        for (const auto& r : fRecords) groups[r->Group].Add(r->ToLine());
        for (int g = 0; g < 6; ++g) {
            // Goes through all six groups, including those without records, so each folder is
            // created even if nothing belongs in it.
            const std::string dir = folder + cOU008Folders[g];
            if (!ForceDirectories(dir)) throw EInOutError("フォルダ「" + dir + "」を作成できません。");
            NcSaveLines(groups[g], dir + "/" + fileName);
        }
    } else {
        TStringList lines;
        for (const auto& r : fRecords) lines.Add(r->ToLine());
        NcSaveLines(lines, folder + fileName);
    }
    // Ends the run; the next prepare or collect call begins with a new work record. fWrittenLines
    // keeps its count.
    fWork.reset();
    fRecords.clear();
}

// Ties the key "OU008" to a factory that builds a new writer for the given model. Must run before
// the dispatch is asked for that key.
void RegisterOU008Writer() {
    RegisterNcWriter("OU008", [](const BuildingModel& B) { return std::make_unique<TOU008Writer>(B); });
}
