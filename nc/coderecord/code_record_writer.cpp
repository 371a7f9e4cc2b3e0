/*
 * Turns members into a set of record lists, one per file extension, and writes them at the end of
 * the run. PrepareNcOutput resets the lists and code tables; CollectNcMembers then runs a
 * TCodeRecordMember for each member. That object works out numbers and texts and hands them to
 * AddNcLine, which formats them by line kind into the run's lists or the member's buffers.
 * FlushMemberLines sorts the buffers and appends them to the lists, and WriteNcFiles saves these.
 * Process records are built up in the shared fParam: reset, fill by lookup, emit. The OU001, OU004
 * and OU009 writers differ through overridable hooks.
 */
#include "nc/coderecord/code_record_writer.h"

#include <cmath>
#include <cstdint>

#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "core/settings/feature_switches.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/owner_info.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "core/text/text_helpers.h"
#include "geometry/tolerance.h"
#include "machining/field_helpers.h"
#include "machining/kako_record.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "nc/common/kako_fields.h"
#include "nc/common/nc_numbers.h"
#include "nc/common/nc_text.h"
#include "platform/cp932.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

namespace nc_coderec {

// Indexed by the list constants, so the order here must follow theirs. The first entry is a
// complete file name; the others are appended to the project code. The last eleven are reached as
// cListHga plus 0 to 10.
const char* const cCodeRecordExtensions[cListCount] = {
    "BUKKEN.COD", ".KDH", ".KDV", ".BDH", ".BDV", ".JCT", ".TCT", ".JDH", ".JDV", ".DNO", ".HGA",
    ".HGB",       ".HGC", ".HGD", ".HGE", ".HGF", ".HGG", ".HGH", ".HGI", ".HGJ", ".HGK"};

namespace {

// Zero-padded: a minus sign has no room in it.
std::string Pad(int Width, int N) {
    // Called for its check alone, the result being dropped: a number that does not fit the field
    // must be refused, as a longer text would shift the columns behind it.
    NcFitField(N, std::to_string(N), static_cast<size_t>(Width), false);
    return PadNumber(Width, N, "0");
}
// Width is narrowed to one byte, so it must not exceed 255.
std::string Fit(uint8_t Side, int Width, std::string_view Text) {
    std::string r;
    ConcatPadded(Side, static_cast<uint8_t>(Width), " ", Text, r);
    return r;
}
std::string Left(int Width, std::string_view Text) { return Fit(1, Width, Text); }
std::string Right(int Width, std::string_view Text) { return Fit(0, Width, Text); }
// Stored lengths are mm x 100. 12340 is 123.4 mm and gives 1234 here, while Whole gives full
// millimetres: 10500 becomes 105.
int Tenths(int N) { return NcInt32(static_cast<Extended>(N) / 100 * 10); }
int Whole(int N) { return NcInt32(static_cast<Extended>(N) / 100); }
// Nearest whole number, a tie to the even one; the records' fields take it
// as a 32-bit integer, and a value past that is refused, never wrapped.
int RoundEven(double X) {
    // The test is on the rounded value and is symmetric, so -2147483648 is refused along with
    // everything beyond it. NaN and infinity are caught by the first half, before the cast.
    if (!std::isfinite(X) || !(std::fabs(std::nearbyint(X)) <= static_cast<double>(INT32_MAX)))
        throw ENcFieldValue(X, cNcFreeFieldDigits);
    return static_cast<int>(std::nearbyint(X));
}
// Both overloads use at(), so an AddNcLine call with too few numbers or texts raises instead of
// reading past the vector.
const std::string& At(const std::vector<std::string>& T, size_t K) { return T.at(K); }
int At(const std::vector<int>& I, size_t K) { return I.at(K); }

TRoofEndGeometry RoofGeometryOf(const TKakoData& K) {
    TRoofEndGeometry g;
    g.EndJointType = {K.SlopedBlock.EndCodes[0], K.SlopedBlock.EndCodes[1]};
    const int high = K.SlopedBlock.PlanOutlineHigh;
    g.OutlineCount = high + 1;
    // The outline moves from a 0-based array to a 1-based one: a highest index of 5 gives
    // OutlineCount 6 and points 1 to 6. Copying stops at 51 points although OutlineCount keeps the
    // full number; the reader of the points checks its index against 51.
    for (int k = 1; k <= 51 && k - 1 <= high && k - 1 <= 50; ++k)
        g.Outline[static_cast<size_t>(k)] = K.SlopedBlock.PlanOutline[k - 1];
    return g;
}

}  // namespace

// --- line buffers ---------------------------------------------------------

int TList_NCTempData::Add(int SubKey, int Position, std::string Text) {
    fItems.push_back({SubKey, Position, std::move(Text)});
    return Count() - 1;
}

// The prefix goes as well, so it has to be set after the buffers are cleared for a member.
void TList_NCTempData::Clear() {
    fItems.clear();
    fPrefix.clear();
}

// Sub key and position must match exactly, while the text is compared without outer blanks.
int TList_NCTempData::IndexOfLine(int SubKey, int Position, std::string_view Text) const {
    const std::string t = Trim(Text);
    for (int i = 0; i < Count(); ++i) {
        const auto& it = fItems[static_cast<size_t>(i)];
        if (it.SubKey == SubKey && it.Position == Position && Trim(it.Text) == t) return i;
    }
    return -1;
}

// Prefix "0003,T,2" with items "a" and "b" gives "0003,T,2,a,b". A prefix without items still
// makes a line; false means there is neither.
bool TList_NCTempData::Join(std::string& Result) const {
    Result = fPrefix;
    for (const auto& it : fItems) Result += "," + it.Text;
    return !Result.empty();
}

void TList_NCTempData::Sort() {
    const size_t n = fItems.size();
    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            const auto& a = fItems[i];
            const auto& b = fItems[j];
            // Position decides first, then the sub key: at one position, -1 comes before 1. The
            // exchange sort is not stable, so entries equal in both may change their order.
            if (a.Position > b.Position || (a.Position == b.Position && a.SubKey > b.SubKey))
                std::swap(fItems[i], fItems[j]);
        }
}

// --- fields ---------------------------------------------------------------

std::string FormatNumberField(int Width, int Decimals, char Pad, double Value) {
    // The parameter Pad hides the function of that name within this body.
    const auto scale = static_cast<long long>(std::pow(10.0, Decimals));
    long double v = static_cast<long double>(Value) / 100;
    v *= scale;
    // Past every digit a field has: refused before any cast.
    if (!std::isfinite(Value) || !(std::fabs(v) < 1e17L)) throw ENcFieldValue(Value, static_cast<size_t>(Width));
    // Clears the tiny error that dividing by 100 leaves. For 12345 with one decimal the product
    // may fall just short of 1234.5, and without this step the half would be rounded down.
    v = std::nearbyint(v * 1e11L) / 1e11L;
    // A half goes upwards, also below zero: 1234.5 gives 1235, -2.5 gives -2. With width 6 and
    // zero padding, 12345 ends as "001235".
    const auto n = static_cast<long long>(std::floor(v + 0.5L));
    // A zero-padded field has no room for a minus sign.
    const std::string digits = NcFitField(Value, std::to_string(n), static_cast<size_t>(Width), Pad == ' ');
    return std::string(static_cast<size_t>(Width) - digits.size(), Pad) + digits;
}

// Replaces numbers written in kanji by Arabic digits and copies the remaining text. "二十三" sets 2
// pending, 十 turns it into 20, 3 is pending, and the end adds it: "23".
std::string KanjiNumeralsToDigits(std::string_view Text) {
    static const char* const cDigits[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    static const std::pair<const char*, int> cUnits[] = {{"十", 10}, {"百", 100}, {"千", 1000}};
    std::string result;
    int number = 0, pending = 0;
    // Closes the number read so far. Nothing is written for 0, which is also the state between two
    // ordinary characters.
    auto settle = [&] {
        number += pending;
        if (number > 0) result += std::to_string(number);
        number = 0;
        pending = 0;
    };
    for (size_t i = 0; i < Text.size();) {
        // A two-byte character is taken whole, so its second byte is not looked at as a character
        // of its own.
        const size_t w = IsCp932LeadByte(static_cast<unsigned char>(Text[i])) && i + 1 < Text.size() ? 2 : 1;
        const std::string_view c = Text.substr(i, w);
        i += w;
        int digit = 0, unit = 0;
        for (int d = 0; d < 9; ++d)
            if (c == cDigits[d]) digit = d + 1;
        for (const auto& u : cUnits)
            if (c == u.first) unit = u.second;
        if (digit) {
            pending = digit;
        } else if (unit) {
            // A unit without a digit before it counts once: "百五" is 100 + 5 = 105.
            number += (pending ? pending : 1) * unit;
            pending = 0;
        } else {
            settle();
            result += c;
        }
    }
    // A number at the very end has no following character to close it.
    settle();
    return result;
}

// --- member collect run ---------------------------------------------------

TCodeRecordMember::TCodeRecordMember(TCodeRecordWriter& Writer, TNCSet& Set, bool Vertical, int Sequence,
                                     TKakoData& Kako)
    : fWriter(Writer), fSet(Set), fVertical(Vertical), fSequence(Sequence), fKako(Kako) {}

// Raises when no machine settings are loaded, so callers can use the reference without a check.
const TMachineIni& TCodeRecordMember::Ini() const {
    if (!fSet.MachineIni) throw Exception("NC機械設定が読み込まれていません。");
    return *fSet.MachineIni;
}

// In degrees; 45 applies when there are no environment settings.
double TCodeRecordMember::EnvRafterJointAngle() const { return fSet.EnvIni ? fSet.EnvIni->TaruJointAngle : 45; }

void TCodeRecordMember::Collect() {
    const auto endName = [](int End, const char* What) { return std::string(End == 0 ? "始端" : "終端") + What; };
    InitNcParam(0, "", "");
    // Has to be the first step, since it empties the buffers the later ones fill.
    NcInRecord("部材の見出しレコード", [&] { AddMemberHeader(); });
    const int kind = fKako.KakoKind;
    // Hip, valley and common rafters get a header and two end records, nothing else. Other kinds
    // go through joints, partners and the middle, in that order, with the start before the end.
    if (kind == kKakoSumigi || kind == kKakoTanigi || kind == kKakoTaru) {
        const TRoofEndGeometry g = RoofGeometryOf(fKako);
        for (int end : {0, 1})
            NcInRecord(endName(end, "のレコード"), [&] { AddRoofMemberEndRecord(end, g); });
    } else {
        for (int end : {0, 1})
            NcInRecord(endName(end, "の仕口の加工レコード"), [&] { BuildEndJointRecord(end); });
        // The end notch and end cut records ("8A", "01") have nothing to
        // read: the machining record keeps no end notch or end cut values.
        for (int end : {0, 1})
            NcInRecord(endName(end, "の相手材の加工レコード"), [&] { BuildEndPartnerRecords(end); });
        NcInRecord("途中の加工レコード", [&] { BuildMemberCodeRecords(); });
    }
    // Buffered lines reach the run's lists only here. If a step above raises, they stay in the
    // buffers and the next member's header discards them.
    fWriter.FlushMemberLines();
}

void TCodeRecordMember::AddMemberHeader() {
    fWriter.ClearBuffers();
    const TMachineIni& ini = Ini();
    int material = 0, grade = 0, glued = 0;
    const std::string name =
        gMastSet ? gMastSet->GetSheet(0).GetNameOfCode(static_cast<double>(fKako.MasterCode)) : "";
    TStringList parts;
    SplitText(name, "?", parts);
    // The master name reads "material?grade". A part that is absent leaves its code at 0, the "不明"
    // entry that PrepareNcOutput puts first in both tables.
    if (parts.Count() > 0 && !parts[0].empty()) {
        if (parts[0].find("集成材") != std::string::npos) glued = 1;
        material = fWriter.CodeOfTableEntry(cListJct, parts[0]);
    }
    if (parts.Count() > 1 && !parts[1].empty()) grade = fWriter.CodeOfTableEntry(cListTct, parts[1]);

    const int kind = fKako.KakoKind;
    const int s = fKako.Floor;
    int floor = 1, use = 1;
    // Floor number for roof-level members: 2 gives 3, 3 gives 5, and any other floor gives 7.
    const int upper = s == 2 ? 3 : s == 3 ? 5 : 7;
    switch (kind) {
        case kKakoColumn: {
            // Columns count 1, 2 and then 4 for everything above, leaving 3 for the struts and
            // roof members over floor 2.
            floor = s == 1 ? 1 : s == 2 ? 2 : 4;
            const int t = fKako.TypeByte;
            use = t == 1 ? 55 : t == 2 ? 59 : t == 3 ? 57 : 51;
            break;
        }
        // The comma operator makes both assignments before the break; the cases below do the same.
        case kKakoBeam: floor = s <= 2 ? 2 : 4, use = 3; break;
        case kKakoSleeper: floor = 1, use = 2; break;
        case kKakoMunagi: floor = upper, use = 5; break;
        case kKakoMoya: floor = upper, use = 4; break;
        case kKakoTuka: floor = s == 2 ? 3 : s == 3 ? 4 : 6, use = 61; break;
        case kKakoNoboriBari: floor = upper, use = 7; break;
        default: break;
    }

    const std::string number = nc_fields::MemberNumber(fKako);
    const double length = fKako.Length;
    if (kind == kKakoSumigi || kind == kKakoTanigi || kind == kKakoTaru) {
        const char* what = kind == kKakoSumigi ? "Ｆ隅木" : kind == kKakoTanigi ? "Ｆ谷木" : "Ｆ垂木";
        // The first number selects the output list, 4 for rafters and 10 for hips and valleys, and
        // must agree with AddRoofMemberEndRecord. Length2 is written here, not Length.
        fWriter.AddNcLine(kLineRoofHeader,
                          {kind == kKakoTaru ? 4 : 10, fSequence, material, grade, RoundEven(fKako.Width),
                           RoundEven(fKako.Height), RoundEven(fKako.Length2)},
                          {std::to_string(s) + what, number});
        // Roof members get no print, mark or member number line.
        return;
    }
    // 1 sends a line to the lists for horizontal members, 0 to those for upright ones.
    const int m = (kind == kKakoColumn || kind == kKakoTuka) ? 0 : 1;
    const auto gridName = [](const TGridNameRec& G) {
        return ToZenkaku(G.XName.str() + G.YName.str());
    };
    const std::string startName = gridName(fKako.StartGridName), endName = gridName(fKako.EndGridName);
    // AddNcLine picks these numbers by index, so their order matters. It writes the glued flag,
    // the last one here, before the two that precede it.
    fWriter.AddNcLine(kLineHeader,
                      {m, fSequence, RoundEven(length), RoundEven(fKako.Width), RoundEven(fKako.Height),
                       RoundEven(fKako.SnapOffset.Y), RoundEven(fKako.SnapOffset.X), floor,
                       use, material, grade, fKako.FlagBit7 > 0 ? 1 : 0, 0, glued},
                      {fWriter.HeaderGridName(startName), fWriter.HeaderGridName(endName), number});
    const int alongY = fKako.AlongY;
    // The prefix opens the member's joined print line; the entries below are appended to it when
    // the member is flushed.
    fWriter.AddNcLine(kLinePrintPrefix, {m, fSequence, alongY, floor}, {});
    fWriter.AddNcLine(kLinePrint, {m, -1, RoundEven(m == 1 ? ini.PrintHorzStart : ini.PrintVertStart)}, {startName});
    // Only horizontal members carry a name at their far end; its position is measured back from
    // the length.
    if (m == 1) fWriter.AddNcLine(kLinePrint, {1, -1, RoundEven(length - ini.PrintHorzEnd)}, {endName});
    fWriter.AddNcLine(kLineMarkPrefix, {m, fSequence, alongY, floor}, {});
    // The second number is both the sort key within one position and the first field of the mark:
    // 0 at the start, 1 for marks in between, 2 at the end.
    fWriter.AddNcLine(kLineMark, {m, 0, RoundEven(m == 1 ? ini.PrintHorzEnd : ini.PrintVertEnd)}, {startName});
    if (m == 1) fWriter.AddNcLine(kLineMark, {1, 2, RoundEven(length - ini.PrintHorzEnd)}, {endName});
    fWriter.AddNcLine(kLineMemberNumber, {fSequence}, {number});
}

// Sets the 13 fields to their neutral contents. They are later joined without separators, so each
// default has the full width of its column. An empty field 0 means that no code has been found
// yet, and EmitNcParam then writes nothing.
void TCodeRecordMember::InitNcParam(int MarkKind, const std::string& MarkText, const std::string& MarkText2) {
    fParam.MarkKind = MarkKind;
    fParam.Position = 0;
    fParam.MarkText = MarkText;
    fParam.MarkText2 = MarkText2;
    fParam.Fields[0].clear();
    fParam.Fields[1] = "000000";
    fParam.Fields[2] = "S";
    for (int i = 3; i <= 10; ++i) fParam.Fields[static_cast<size_t>(i)] = "0000";
    fParam.Fields[11] = std::string(12, ' ');
    fParam.Fields[12] = std::string(5, ' ');
}

// Searches the machine's KakoList for the first row whose field 0 is Key. Field 1 supplies the
// code, field 2 the label and field 3 the sub label; a Label from the caller takes the place of
// the latter two. True means a non-empty code was found. With no matching row fParam stays as it
// was.
bool TCodeRecordMember::LookupMachiningCode(const std::string& Key, const std::string& Label,
                                            const std::string& FaceText) {
    const TMachineIni& ini = Ini();
    // The face text is appended to the label only when the machine settings ask for face
    // information.
    const std::string suffix = ini.FaceInfo == 1 ? FaceText : "";
    const std::string key = Trim(Key);
    for (int i = 0; i < ini.KakoList.Count(); ++i) {
        TStringList f;
        f.SetCommaText(ini.KakoList[i]);
        // A row may be shorter than four fields; the missing ones read as empty.
        const auto field = [&f](int n) { return n < f.Count() ? f[n] : std::string(); };
        if (Trim(field(0)) != key) continue;
        std::string sub;
        for (char c : field(3))
            if (c != '?') sub += c;  // '?' never occurs as a trail byte
        fParam.Fields[0] = field(1);
        if (!Label.empty()) {
            fParam.Fields[11] = Left(12, Label + suffix);
            fParam.Fields[12] = fWriter.LabelledSubLabel(fParam.Fields[12]);
        } else {
            fParam.Fields[11] = Left(12, field(2) + suffix);
            // A writer may choose to keep the earlier sub label when the row has none; otherwise
            // it is overwritten with the padded empty text.
            if (!(fWriter.EmptySubLabelKeeps() && sub.empty())) fParam.Fields[12] = Left(5, sub);
        }
        return !fParam.Fields[0].empty();
    }
    return false;
}

void TCodeRecordMember::EmitNcParam(bool KeepPosition) {
    // Lets callers emit without testing the lookup result themselves.
    if (fParam.Fields[0].empty()) return;
    const TMachineIni& ini = Ini();
    fParam.MarkText = ToZenkaku(fParam.MarkText);
    const double length = fKako.Length;
    // Position is changed in place, here and in the next step, so it must be set anew before
    // another record is emitted. The start extension has to be added before the turn, because it
    // belongs to the start side.
    if (!KeepPosition && ini.ZaiLong == 1) fParam.Position += fKako.StartExtension;
    // Measures from the other end when the machine is set so: 50000 on a length of 300000 becomes
    // 250000.
    if ((fVertical && ini.ColmFR == 1) || (!fVertical && ini.BeamFR == 1)) fParam.Position = length - fParam.Position;
    // Taken after both corrections; 250000 is 2500.0 mm and is written as "025000".
    fParam.Fields[1] = FormatNumberField(6, 1, '0', fParam.Position);
    const int m = RecordClass();
    fWriter.AddNcLine(kLineProcess, {m, RoundEven(fParam.Position)},
                      std::vector<std::string>(fParam.Fields.begin(), fParam.Fields.end()));
    const double offset = fVertical ? ini.PrintVertMiddle : ini.PrintHorzMiddle;
    if (!fParam.MarkText.empty()) {
        const auto full = [](const TGridNameRec& G) {
            return Trim(ToZenkaku(G.XName.str() + G.YName.str()));
        };
        const std::string t = Trim(fParam.MarkText);
        // A text equal to one of the member's own end grid names gets no print line here, but its
        // mark line is still written.
        if (t != full(fKako.StartGridName) && t != full(fKako.EndGridName)) {
            // Near the far end the text is placed before the position instead of behind it. With
            // length 300000, position 298000 and offset 5000, the sum 303000 lies past the end, so
            // the text goes to 293000.
            const double sign = fWriter.PrintPastEnd(length, fParam.Position + offset) ? -1 : 1;
            fWriter.AddNcLine(kLinePrint, {m, -1, RoundEven(fParam.Position + offset * sign)}, {fParam.MarkText});
        }
        fWriter.AddNcLine(kLineMark, {m, 1, RoundEven(fParam.Position + offset)}, {fParam.MarkText});
    }
    // The second text carries MarkKind as its sub key and is not converted to full width as the
    // first one is.
    if (!fParam.MarkText2.empty())
        fWriter.AddNcLine(kLineMark, {m, RoundEven(fParam.MarkKind), RoundEven(fParam.Position + offset)},
                          {fParam.MarkText2});
}

// Describes one end by a code from 1 to 4 and n values. Code 4 takes its two values from the joint
// or the joint angle. Codes 1 to 3 are worked out from the angles of two edges and, for code 3, a
// crossing point. Values beyond n remain 0 and are not written.
void TCodeRecordMember::AddRoofMemberEndRecord(int End, const TRoofEndGeometry& G) {
    const TMachineIni& ini = Ini();
    const int kind = fKako.KakoKind;
    const std::string mark = End == 1 ? ini.MarkEnd : ini.MarkStart;
    const int h = kind == kKakoTaru ? 4 : 10;
    double e1 = 0, e2 = 0, e3 = 0, e4 = 0;
    int code = 0, n = 0;
    const TKanaRec startJoint = fKako.StartJoint;
    const TKanaRec joint = End == 0 ? fKako.StartJoint : fKako.EndJoint;
    const int jointCode = joint.Code, startCode = startJoint.Code;
    const double depth = fKako.Height;
    // Points are numbered from 1. An outline with too few points gives an index below 1 for the
    // far end and raises here.
    const auto outline = [&G](int K) {
        if (K < 1 || K > 51) throw ERangeError("範囲外の外形点です。");
        return G.Outline[static_cast<size_t>(K)];
    };
    bool geometric = false;
    bool horizontalGuide = false;
    TPoint2D A{}, B{}, C{}, D{}, E{};
    const int N = G.OutlineCount;
    if (kind == kKakoSumigi || kind == kKakoTanigi) {
        if (jointCode == 29 || jointCode == 30) {
            code = 4, n = 2;
            const double third = joint.Real161;
            // For joint 29 the value is measured from the opposite side of the depth: depth 10500
            // and 3500 give 7000, whereas joint 30 gives 3500.
            e1 = jointCode == 29 ? depth - third : third;
            e2 = joint.Real145;
        } else {
            geometric = true;
            if (End == 0) {
                A = G.RefPoint[2], B = G.RefPoint[1], C = G.RefPoint[6], D = outline(1), E = outline(N);
            } else {
                A = G.RefPoint[3], B = G.RefPoint[4], C = G.RefPoint[5];
                // A lap joint at the start moves the far edge two points down in the outline. With
                // N = 6 the edge runs from point 4 to 5, or from 2 to 3 after a lap.
                const bool lap = startCode == 29 || startCode == 30;
                D = outline(lap ? N - 4 : N - 2), E = outline(lap ? N - 3 : N - 1);
            }
        }
    } else {
        const int type = G.EndJointType[static_cast<size_t>(End)];
        if (type == 1 || type == 2) {
            code = 4, n = 2;
            const double angle = EnvRafterJointAngle();
            // The angle goes out in hundredths of a degree, 45 as 4500, and the second value is
            // the horizontal run that the depth makes at that angle.
            e1 = std::trunc(angle * 100);
            // An angle whose tangent is 0 has no run to divide by.
            const double t = static_cast<double>(TanSnap(static_cast<Extended>(angle) * M_PI / 180));
            e2 = t == 0 ? 0 : std::trunc(depth / t);
        } else {
            geometric = true, horizontalGuide = true;
            if (End == 0) {
                A = G.RefPoint[2], B = G.RefPoint[1], C = G.RefPoint[6], D = outline(1), E = outline(N);
            } else {
                A = G.RefPoint[3], B = G.RefPoint[4], C = G.RefPoint[5], D = outline(N - 2), E = outline(N - 1);
            }
        }
    }
    if (geometric) {
        const double ab = Pt_Angle(B.X, B.Y, A.X, A.Y);
        const double a1 = NormAngle(ab) * 180 / M_PI;
        const double a2 = NormAngle(Pt_Angle(E.X, E.Y, D.X, D.Y)) * 180 / M_PI;
        // RadToDeg10 works in tenths of a degree, so 900 is a right angle. With edge A-B upright a
        // single angle is enough, and e1 stays 0.
        if (EqualEps(RadToDeg10(ab), 900, 1e-4)) {
            code = 1, n = 2, e2 = std::trunc(a2 * 100);
        } else {
            code = 2, n = 3, e2 = std::trunc(a2 * 100), e3 = std::trunc(a1 * 100);
            TPoint2D x{};
            // A result other than -1 for A-B against B-C calls for the fourth value. It is the
            // horizontal distance from B to the point where A-B meets a guide line through C,
            // level for rafters and upright for hips and valleys.
            if (Seg_Cross(A, B, B, C, x) != -1) {
                const TPoint2D C2 = horizontalGuide ? TPoint2D{C.X + 10000, C.Y} : TPoint2D{C.X, C.Y + 50000};
                TPoint2D X{};
                // Without a crossing the point is set to the origin, so the fourth value becomes
                // the absolute X of B.
                if (Seg_Cross(A, B, C, C2, X) == -1) X = {0, 0};
                e4 = std::fabs(B.X - X.X);
                code = 3, n = 4;
            }
        }
    }
    // n tells AddNcLine how many of the four values to write: 2 gives e1 and e2, 4 gives them all.
    fWriter.AddNcLine(kLineRoofEnd, {h, code, n, RoundEven(e1), RoundEven(e2), RoundEven(e3), RoundEven(e4)}, {mark});
}

// --- the writer frame -----------------------------------------------------

std::unique_ptr<TCodeRecordMember> TCodeRecordWriter::NewMember(TNCSet& Set, bool Vertical, int Sequence,
                                                                TKakoData& Kako) {
    return std::make_unique<TCodeRecordMember>(*this, Set, Vertical, Sequence, Kako);
}

void TCodeRecordWriter::PrepareNcOutput(TNCSet& Set) {
    // Also wipes what a run that never reached WriteNcFiles left behind.
    for (auto& l : fLists) l.clear();
    for (auto& t : fTables) t.clear();
    ClearBuffers();
    fSequence = 0;
    fPrepared = true;
    fFaceInfo = Set.MachineIni ? Set.MachineIni->FaceInfo : 0;
    PrepareVariant(Set);
    // Both tables need their code 0 entry before the first member, as later codes are taken from
    // the table size.
    AddNcLine(kLineMaterialCode, {0}, {"不明"});
    AddNcLine(kLineGradeCode, {0}, {"不明"});
    TBuilder b;
    std::string code;
    ConcatPadded(0, 5, "0", "00000" + b.ReadItem(gDataDir, 9), code);
    fProjectCode = code;
    AddNcLine(kLineProject, {fBuilding.Info.FloorCount}, {fProjectCode, GetProjectName(), ""});
}

bool TCodeRecordWriter::CollectNcMembers(TNCSet& Set, bool IsPost, const TErrorEnvSet&, TKakoData& Kako, void*) {
    if (!fPrepared) PrepareNcOutput(Set);
    // The member object holds references to this writer and to the record and lives just for this
    // statement. Numbers start at 0 and are used up even if Collect raises.
    NewMember(Set, IsPost, fSequence++, Kako)->Collect();
    return true;
}

// Returns the code of a material or grade text and enters it when it is new. Any list other than
// cListJct means the grade table.
int TCodeRecordWriter::CodeOfTableEntry(int List, const std::string& Text) {
    auto& table = fTables.at(List == cListJct ? 0 : 1);
    // Entries hold 20 bytes; a longer part finds its own cut entry.
    const std::string cut = NcCutBytes(Text, 20);
    for (const auto& e : table)
        if (SameText(e.second, cut)) return e.first;
    // Codes run without gaps: with only the "不明" entry present, the first new text gets 1 and the
    // next 2. AddNcLine cuts the text to the same 20 bytes, so the next lookup finds it.
    const int code = static_cast<int>(table.size());
    AddNcLine(List == cListJct ? kLineMaterialCode : kLineGradeCode, {code}, {Text});
    return code;
}

void TCodeRecordWriter::ClearBuffers() {
    for (auto& b : fBuffers) b.Clear();
}

void TCodeRecordWriter::FlushMemberLines() {
    // The buffers of the roof lists are left out and keep the order of entry: header, start, end.
    for (int i : {cListKdh, cListKdv, cListBdh, cListBdv, cListJdh, cListJdv}) Buffer(i).Sort();
    for (int i : {cListKdh, cListKdv}) {
        // Process records stay one line each. The member's header line went straight into the same
        // list earlier and therefore stands before them.
        const auto& b = Buffer(i);
        for (int k = 0; k < b.Count(); ++k) fLists[static_cast<size_t>(i)].push_back(b.Items(k).Text);
    }
    for (int i : {cListBdh, cListBdv, cListJdh, cListJdv}) {
        // Print and mark entries become one joined line per member, and none when the buffer is
        // empty.
        std::string line;
        if (Buffer(i).Join(line)) fLists[static_cast<size_t>(i)].push_back(line);
    }
    for (int i = cListHga; i < cListCount; ++i) {
        const auto& b = Buffer(i);
        for (int k = 0; k < b.Count(); ++k) fLists[static_cast<size_t>(i)].push_back(b.Items(k).Text);
    }
}

void TCodeRecordWriter::AddNcLine(TNcLineKind Kind, const std::vector<int>& I, const std::vector<std::string>& T) {
    // Drops an entry whose sub key, position and text are already in the buffer, so a machining
    // found twice is written once.
    const auto addUnique = [this](int List, int SubKey, int Position, std::string Text) {
        auto& b = Buffer(List);
        if (b.IndexOfLine(SubKey, Position, Text) < 0) b.Add(SubKey, Position, std::move(Text));
    };
    // Numbers 1, 3, 1, 2 give "0003,T,2"; the first only selects the list.
    const auto prefix = [&I] {
        return Pad(4, At(I, 1)) + "," + (At(I, 2) == 1 ? "T" : "Y") + "," + std::to_string(At(I, 3));
    };
    switch (Kind) {
        case kLineProject:
            // One list entry that holds four lines of the file.
            fLists[cListCod].push_back(At(T, 0) + "\r\n" + Pad(1, At(I, 0)) + "\r\n" + Left(40, At(T, 1)) + "\r\n" +
                                       Left(10, At(T, 2)));
            break;
        case kLineMaterialCode:
        case kLineGradeCode:
            fTables[Kind == kLineMaterialCode ? 0 : 1].emplace_back(At(I, 0), NcCutBytes(At(T, 0), 20));
            break;
        case kLineHeader: {
            // The leading line break puts an empty line before each member. Lengths go out in
            // tenths and sections in full millimetres: 300000 becomes "030000", 10500 becomes
            // "105".
            std::string r = "\r\n" + Pad(4, At(I, 1)) + Pad(6, Tenths(At(I, 2))) + Pad(3, Whole(At(I, 3))) +
                            Pad(3, Whole(At(I, 4))) + Left(10, At(T, 0)) + Left(10, At(T, 1));
            for (int k : {5, 6}) {
                const int v = At(I, static_cast<size_t>(k));
                // The sign is written apart because Pad has no column for it: -1250 becomes
                // "-125".
                r += (v >= 0 ? "+" : "-") + Pad(3, Tenths(v < 0 ? -v : v));
            }
            r += Pad(1, At(I, 7)) + Pad(2, At(I, 8)) + Pad(3, At(I, 9)) + Pad(3, At(I, 10)) + Pad(1, At(I, 13)) +
                 Pad(1, At(I, 11)) + Pad(1, At(I, 12));
            // The member number is part of the record only when the machine uses face information.
            if (fFaceInfo == 1) r += Right(5, At(T, 2));
            fLists[At(I, 0) == 1 ? cListKdh : cListKdv].push_back(r);
            break;
        }
        case kLineProcess: {
            std::string text;
            // The fields are joined without separators, so each must already have its fixed width.
            for (size_t k = 0; k <= 12; ++k) text += At(T, k);
            addUnique(At(I, 0) == 1 ? cListKdh : cListKdv, -1, At(I, 1), text);
            break;
        }
        case kLinePrintPrefix: Buffer(At(I, 0) == 1 ? cListBdh : cListBdv).SetPrefix(prefix()); break;
        case kLinePrint:
            addUnique(At(I, 0) == 1 ? cListBdh : cListBdv, At(I, 1), At(I, 2), NcInner100Two(At(I, 2)) + "," + At(T, 0));
            break;
        case kLineMarkPrefix:
            // Variants without mark files skip the prefix too; otherwise the prefix alone would
            // make a line.
            if (HasMarkFiles()) Buffer(At(I, 0) == 1 ? cListJdh : cListJdv).SetPrefix(prefix());
            break;
        case kLineMark:
            if (HasMarkFiles())
                addUnique(At(I, 0) == 1 ? cListJdh : cListJdv, At(I, 1), At(I, 2),
                          std::to_string(At(I, 1)) + "," + NcInner100Two(At(I, 2)) + "," + At(T, 0));
            break;
        case kLineMemberNumber: fLists[cListDno].push_back(Pad(4, At(I, 0)) + "," + At(T, 0)); break;
        case kLineRoofHeader:
        case kLineRoofEnd: {
            const int h = At(I, 0);
            // Eleven roof lists exist, so a number outside 0 to 10 is ignored.
            if (h < 0 || h > 10) break;
            std::string text;
            if (Kind == kLineRoofHeader) {
                text = "*," + std::to_string(At(I, 1)) + "," + At(T, 0) + "," + std::to_string(At(I, 2)) + "," +
                       std::to_string(At(I, 3)) + "," + NcInner100Two(At(I, 4)) + "," + NcInner100Two(At(I, 5)) +
                       "," + NcInner100Two(At(I, 6)) + "," + At(T, 1);
            } else {
                text = At(T, 0) + "," + std::to_string(At(I, 1)) + "," + NcMm1(At(I, 3));
                // The first value is already in the text, so the loop covers the remaining n - 1:
                // for n = 2 it runs once, for index 4.
                for (int k = 4; k <= At(I, 2) + 2; ++k) text += "," + NcMm1(At(I, static_cast<size_t>(k)));
            }
            // Added without the duplicate check, because both ends of a member can yield the same
            // line and both have to appear.
            Buffer(cListHga + h).Add(-1, -1, text);
            break;
        }
        default: break;
    }
}

void TCodeRecordWriter::WriteNcFiles(TNCSet& Set, std::string& Path, uint8_t) {
    // A run without members still gets its project record and the "不明" entries.
    if (!fPrepared) PrepareNcOutput(Set);
    fPrepared = false;
    ClearBuffers();
    // The project code becomes part of the file names, so it is checked before the first file is
    // written. The lists are emptied on refusal too.
    if (!NcIsSafeFileName(fProjectCode)) {
        for (auto& l : fLists) l.clear();
        throw EInOutError(cUnsafeProjectCodeMessage);
    }
    const bool debug = FileExists(gDebugDir + "DebugNC");
    // Mark files need both a variant that has them and a nonzero JDFile setting.
    const bool marks = HasMarkFiles() && Set.MachineIni && Set.MachineIni->JDFile != 0;
    for (int i = 0; i < cListCount; ++i) {
        auto& list = fLists[static_cast<size_t>(i)];
        const bool skip = (i == cListDno && !debug) || ((i == cListJdh || i == cListJdv) && !marks);
        if (!skip) {
            TStringList lines;
            // Material and grade lists are written from the code tables, as "001,name"; their
            // entries in fLists are not used.
            if (i == cListJct || i == cListTct) {
                for (const auto& e : fTables[i == cListJct ? 0 : 1]) lines.Add(Pad(3, e.first) + "," + e.second);
            } else {
                for (const auto& s : list) lines.Add(s);
            }
            // The project file has a fixed name, while the others start with the project code.
            const std::string name =
                i == cListCod ? Path + cCodeRecordExtensions[i] : Path + fProjectCode + cCodeRecordExtensions[i];
            // A list without lines is saved as well, unless it is skipped.
            NcSaveLines(lines, name);
        }
        // Skipped lists are emptied too, so nothing carries over into the next run.
        list.clear();
    }
    for (auto& t : fTables) t.clear();
}

// --- variants -------------------------------------------------------------

int TOU004Writer::MetalMakerType() {
    // Reads the settings file again at each call, so a change takes effect at once.
    TMetalMaker maker;
    maker.Load(gMetalPath + "/MetalMaker.ini");
    return maker.Kind;
}

std::string TOU004Writer::LabelledSubLabel(const std::string&) const {
    const int type = MetalMakerType();
    // Depends on the metal maker type alone; the current sub label passed in is ignored. Types
    // other than 2 and 4 give an empty text, fitted to five columns.
    return Left(5, type == 2 ? "HSﾒﾀﾙ" : type == 4 ? "ｸﾚﾃｯｸ" : "");
}

// Reaching the end within the tolerance already counts as past it.
bool TOU004Writer::PrintPastEnd(double Length, double At) const { return LessEqEps(Length, At, 1e-4); }

void TOU009Writer::PrepareVariant(TNCSet&) {
    // Read once per run, as PrepareNcOutput calls this hook before it adds the first line.
    TDataWorkFile work;
    work.Read(gDataDir);
    fExposedFinish = work.FinishSpec;
}

}  // namespace nc_coderec

void RegisterCodeRecordWriters() {
    // Each call of a factory creates a fresh writer, so lists and sequence numbers are not shared
    // between writers.
    RegisterNcWriter("OU001",
                     [](const BuildingModel& B) { return std::make_unique<nc_coderec::TOU001Writer>(B); });
    RegisterNcWriter("OU004",
                     [](const BuildingModel& B) { return std::make_unique<nc_coderec::TOU004Writer>(B); });
    RegisterNcWriter("OU009",
                     [](const BuildingModel& B) { return std::make_unique<nc_coderec::TOU009Writer>(B); });
}
