/*
 * Turns queued comma-text lines into one binary buffer and a listing that labels its values, then
 * saves both under the same stem. PrepareNcOutput must come first: it fills the header texts,
 * installs the kanji grid labels and empties the queue and counters. AddCollectedMember then
 * queues a member line with its processing lines. WriteNcFiles calls Build, which appends the
 * header and walks the queue through MemberBlock and ProcessBlock, all adding to fBytes and
 * fListing in step. A value that doesn't fit throws while the output is still in memory.
 */
#include "nc/OU002/ou002_writer.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "core/settings/feature_switches.h"
#include "core/settings/nc_machine_settings.h"
#include "core/settings/nc_settings.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "machining/field_helpers.h"
#include "model/access/grid_address_names.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "nc/OU006/ou006_writer.h"
#include "nc/OU013/ou013_writer.h"
#include "nc/common/grid_axis_labels.h"
#include "nc/common/nc_numbers.h"
#include "nc/common/nc_text.h"
#include "platform/cp932.h"
#include "platform/exceptions.h"
#include "platform/streams.h"
#include "platform/sysutils.h"

namespace {

// Indexed like fClassCounts, so the order of these labels is also the order of the twelve counts
// in the binary header.
const char* const kClassLabels[12] = {
    "加工本数(柱材    通柱    ) = %s", "加工本数(柱材    化粧通柱) = %s", "加工本数(柱材    管柱    ) = %s",
    "加工本数(柱材    化粧管柱) = %s", "加工本数(柱材    半柱    ) = %s", "加工本数(柱材    化粧半柱) = %s",
    "加工本数(柱材    役柱    ) = %s", "加工本数(柱材    束柱    ) = %s", "加工本数(柱材    半割束  ) = %s",
    "加工本数(横架材  土台    ) = %s", "加工本数(横架材  横架材  ) = %s", "加工本数(横架材  化粧梁  ) = %s"};

// Indexed like fPatternCounts: 0 to 19 are horizontal members, 20 to 29 columns and posts. Header
// splits its two totals at 20, so a label moved across that border needs the split changed too.
const char* const kPatternLabels[30] = {
    "横架材 仕口♂(対梁・桁)     = %s", "横架材 仕口♂(対柱)         = %s", "横架材 継手♂♀             = %s",
    "横架材 木口ボルト           = %s", "横架材 引きボルト用角穴     = %s", "横架材 柱ホゾ穴(♀)         = %s",
    "横架材 側面仕口♀           = %s", "横架材 間柱欠               = %s", "横架材 大引彫               = %s",
    "横架材 根太彫               = %s", "横架材 火打彫               = %s", "横架材 筋違彫               = %s",
    "横架材 垂木欠               = %s", "横架材 隅木欠               = %s", "横架材 谷木欠               = %s",
    "横架材 側面ボルト           = %s", "横架材 上下ボルト           = %s", "横架材 ダボ穴               = %s",
    "横架材 兜蟻もたせ柱ホゾ(♀) = %s", "横架材 渡りアゴ(♀)         = %s", "柱束材 木口ホゾ♂           = %s",
    "柱束材 側面仕口♀           = %s", "柱束材 側面ボルト           = %s", "柱束材 廻り縁(角)           = %s",
    "柱束材 廻り縁(平)           = %s", "柱束材 半貫穴               = %s", "柱束材 貫穴(貫通)           = %s",
    "柱束材 ボードジャクリ       = %s", "柱束材 ラスジャクリ         = %s", "柱束材 胴縁欠               = %s"};

// Face keys of the maker's "_記号" section in file order: vertical faces 1
// to 6, then horizontal faces 1 to 6.
const char* const kFaceKeys[12] = {"南", "東", "北", "西", "柱脚", "柱頭", "上", "手前", "下", "奥", "始点", "終点"};

std::string Padded(uint8_t Left, uint8_t Width, const std::string& Text) {
    std::string r;
    ConcatPadded(Left, Width, " ", Text, r);
    return r;
}

std::string Num(uint8_t Width, long long V) { return Padded(0, Width, std::to_string(V)); }

std::string Fill(const char* Label, const std::string& Value) { return Format(Label, Value); }

// Guards the narrowing to the format's 16-bit fields: 32767 passes, 32768 throws with What naming
// the field in the message.
int16_t ToI16(long long V, const std::string& What) {
    if (V < std::numeric_limits<int16_t>::min() || V > std::numeric_limits<int16_t>::max())
        throw Exception(Format(cOU002RangeMessage, What, 32767));
    return static_cast<int16_t>(V);
}

// True when the whole trimmed text is one number. On failure V may still have changed: "12x"
// returns false but leaves 12 in V, while "abc" leaves V untouched. Base 16 takes bare digits, so
// "0x81" fails at the x.
bool ParseInt(const std::string& Text, int Base, long long& V) {
    const std::string t = Trim(Text);
    if (t.empty()) return false;
    const char* b = t.data();
    const char* e = b + t.size();
    // from_chars accepts a minus sign but no plus, so a decimal plus is stepped over here.
    if (Base == 10 && *b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, V, Base);
    return ec == std::errc() && p == e;
}

// Lenient reading for member and processing fields: the parse result is ignored, so an empty or
// missing field counts as 0.
long long Int(const std::string& Text) {
    long long v = 0;
    ParseInt(Text, 10, v);
    return v;
}

// strtod yields 0 for empty or non-numeric text, so a missing length field becomes 0.0 and doesn't
// stop the run.
float F32(const std::string& Text) { return static_cast<float>(std::strtod(Text.c_str(), nullptr)); }

std::string F2(float V) { return NcDecimal(static_cast<double>(V), 2); }

// Appends fixed-size fields, low byte first, to a string it only refers to. Header, MemberBlock
// and ProcessBlock each make their own over fBytes, and each continues where the last one ended.
class TBytes {
public:
    explicit TBytes(std::string& Out) : fOut(Out) {}
    void I16(int16_t V) {
        // Unsigned, so that the shift brings in zeros: -2 becomes FFFE and is written as FE FF.
        const auto u = static_cast<uint16_t>(V);
        fOut += static_cast<char>(u & 0xFF);
        fOut += static_cast<char>(u >> 8);
    }
    void F(float V) {
        uint32_t u = 0;
        // Copies the bit pattern and converts nothing: 1.0 is 3F800000 and goes out as 00 00 80
        // 3F.
        std::memcpy(&u, &V, 4);
        for (int i = 0; i < 4; ++i) fOut += static_cast<char>((u >> (8 * i)) & 0xFF);
    }
    // At most n − 2 bytes of text, never half a double-byte character, a
    // NUL, blanks up to n.
    void T(size_t N, const std::string& Text) {
        // N must be at least 2, or the unsigned subtraction wraps. With N = 10, "ABC" gives 3 text
        // bytes, the NUL and 6 blanks.
        const std::string t = NcCutBytes(Text, N - 2);
        fOut += t;
        fOut += '\0';
        fOut.append(N - t.size() - 1, ' ');
    }
    // Six bytes in total: the name cut or blank-filled to five, then a NUL.
    void P6(const std::string& Name) {
        std::string n = Name.substr(0, 5);
        n.resize(5, ' ');
        fOut += n;
        fOut += '\0';
    }

private:
    std::string& fOut;
};

}  // namespace

std::array<std::string, 5> Ou002PrintCodes(const TStringList& CodeTable, const std::string& Entry) {
    const bool column = Entry.rfind("1,", 0) == 0;
    const std::string text = Entry.size() > 2 ? Entry.substr(2) : std::string();
    std::vector<std::string> codes;
    for (size_t i = 0; i < text.size();) {
        // A lead byte at the very end of the text has no partner and is taken as a single byte.
        const size_t n = IsCp932LeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
        const std::string c = Trim(text.substr(i, n));
        i += n;
        std::string code = "0";
        for (int k = 0; k < CodeTable.Count(); ++k) {
            TStringList f;
            f.SetCommaText(CodeTable[k]);
            if (f.Count() > 0 && Trim(f[0]) == c) {
                const int field = column ? 1 : 2;
                // A table line that matches but is too short gives an empty code, not "0".
                // MemberBlock refuses an empty print code with an exception.
                code = field < f.Count() ? f[field] : std::string();
                break;
            }
        }
        codes.push_back(code);
    }
    // Reversing comes before the cut to five: "1," with A, B, C gives C, B, A, 0, 0, and with six
    // characters it is the first one that drops out.
    if (column) std::reverse(codes.begin(), codes.end());
    std::array<std::string, 5> r;
    for (size_t i = 0; i < 5; ++i) r[i] = i < codes.size() ? codes[i] : "0";
    return r;
}

// Keeps a reference, so the model must outlive the writer.
TOU002Writer::TOU002Writer(const BuildingModel& Building) : fBuilding(Building) {}
// Defined here because the header only forward-declares TGridLabelOverride, and unique_ptr needs
// the complete type to delete it.
TOU002Writer::~TOU002Writer() = default;

void TOU002Writer::PrepareNcOutput(TNCSet& Set) {
    // The model keeps its own labels: the run's names see the kanji ones.
    fLabels.reset();
    // The reset above matters: plain assignment would build the new override while the old one
    // still exists and destroy the old one afterwards.
    fLabels = std::make_unique<TGridLabelOverride>();
    ApplyKanjiGridLabels(fBuilding, *fLabels);
    fCodeTable.Clear();
    if (Set.MachineIni) fCodeTable.Assign(Set.MachineIni->BantukeCodeList);
    TBuilder b;
    b.Load(gDataDir);
    const std::string code = b.GetItem(9);
    // Same order as the heads table in Header. The first entry also names the output files, hence
    // the zeros when the code is empty; the sixth carries the code as it is.
    fHeader = {code.empty() ? "00000000" : code, "01", GetProjectName(), b.GetItem(0), b.GetItem(1), code,
               b.GetItem(2), "注文住宅"};
    fStoreys = fBuilding.Info.FloorCount;
    // Both name lists start with the "unknown" entry, which the header listing therefore shows as
    // number 0.
    fSpecies = {"不明"};
    fGrades = {"不明"};
    fClassCounts.fill(0);
    fPatternCounts.fill(0);
    fCollected.clear();
    fBytes.clear();
    fListing.Clear();
    fNextNumber = 0;
}

// The pattern count inside MemberLine must equal the number of ProcessLines. The queue is flat and
// MemberBlock consumes by that count, so a surplus line would be read as the next member and a
// shortfall would swallow it.
void TOU002Writer::AddCollectedMember(const std::string& MemberLine, const std::vector<std::string>& ProcessLines) {
    fCollected.push_back(MemberLine);
    fCollected.insert(fCollected.end(), ProcessLines.begin(), ProcessLines.end());
}

// Needs Set.MachineIni, which Build checks beforehand, and the final counts and name lists, since
// they are written ahead of the members.
void TOU002Writer::Header(const TNCSet& Set) {
    TBytes out(fBytes);
    // Each field is its listing width plus 2, the two bytes that T holds back from the text.
    static const struct {
        const char* label;
        uint8_t width;
        size_t field;
    } heads[8] = {{"物件管理番号[", 8, 10}, {"物件識別番号[", 2, 4},  {"工事名称    [", 40, 42},
                  {"発注者名    [", 18, 20}, {"建築場所    [", 40, 42}, {"流通コード  [", 8, 10},
                  {"流通地域    [", 18, 20}, {"建物仕様    [", 20, 22}};
    for (size_t i = 0; i < 8; ++i) {
        out.T(heads[i].field, fHeader[i]);
        fListing.Add(std::string(heads[i].label) + Padded(1, heads[i].width, fHeader[i]) + "]");
    }
    out.F(0.0f);
    fListing.Add("坪数        [0.00]");
    out.I16(ToI16(fStoreys, "階数"));
    fListing.Add(Format("階数        [%d]", fStoreys));
    // Writes the count before the names so that a reader knows how many 20-byte entries follow.
    // The listing numbers them from 0.
    auto names = [&](const std::vector<std::string>& list, const char* countLabel, const char* nameLabel,
                     const char* what) {
        out.I16(ToI16(static_cast<long long>(list.size()), what));
        fListing.Add(Fill(countLabel, Num(3, static_cast<long long>(list.size()))));
        for (size_t i = 0; i < list.size(); ++i) {
            out.T(20, list[i]);
            fListing.Add(Format(nameLabel, Num(3, static_cast<long long>(i)), Padded(1, 18, list[i])));
        }
    };
    names(fSpecies, "樹種数      [%s]", "  樹種名称[%s] = [%s]", "樹種数");
    names(fGrades, "等級数      [%s]", "  等級名称[%s] = [%s]", "等級数");
    const TMachineIni* m = Set.MachineIni.get();
    // Must stay in the order of kFaceKeys and of the array in Build. Index 7 is MarkNear, listed
    // as horizontal face 2 (7 % 6 + 1).
    const std::string faces[12] = {m->MarkSouth, m->MarkEast, m->MarkNorth,  m->MarkWest,  m->MarkColmFoot,
                                   m->MarkColmHead, m->MarkTop, m->MarkNear, m->MarkBottom, m->MarkFar,
                                   m->MarkStart,    m->MarkEnd};
    for (int i = 0; i < 12; ++i) {
        out.T(4, faces[i]);
        fListing.Add(Format(i < 6 ? "柱材面記号  [%d] = [%s]" : "横架材面記号[%d] = [%s]", i % 6 + 1, faces[i]));
    }
    for (int i = 0; i < 12; ++i) {
        out.I16(ToI16(fClassCounts[static_cast<size_t>(i)], "加工本数"));
        fListing.Add(Fill(kClassLabels[i], Num(3, fClassCounts[static_cast<size_t>(i)])));
    }
    long long horz = 0, vert = 0;
    // The pattern counts and their totals go to the listing alone; the binary header holds just
    // the class counts.
    for (int i = 0; i < 30; ++i) (i < 20 ? horz : vert) += fPatternCounts[static_cast<size_t>(i)];
    fListing.Add("************************");
    fListing.Add("*  加工パターン数累計  *  横架材= " + Num(4, horz) + "  柱束材= " + Num(4, vert));
    fListing.Add("************************");
    for (int i = 0; i < 30; ++i) fListing.Add(Fill(kPatternLabels[i], Num(5, fPatternCounts[static_cast<size_t>(i)])));
    for (int i = 0; i < 8; ++i) out.I16(0);
    fListing.Add("");
}

// Next is the queue index of the member's first processing line; the result is the index after the
// last one consumed, where the next member line starts.
size_t TOU002Writer::MemberBlock(const TStringList& f, size_t Next) {
    TBytes out(fBytes);
    auto at = [&](size_t i) { return i < static_cast<size_t>(f.Count()) ? f[static_cast<int>(i)] : std::string(); };
    const long long kubun = Int(at(0));
    const bool vertical = kubun == 1;
    out.I16(ToI16(kubun, "材区分"));
    out.I16(ToI16(Int(at(1)), "材番号"));
    const float len = F32(at(2)), wid = F32(at(3)), dep = F32(at(4));
    out.F(len), out.F(wid), out.F(dep);
    fListing.Add(Format("材区分[%d] 材番号[%4d] 材長[%s] 材幅[%s] 材成[%s]", static_cast<int>(kubun),
                        static_cast<int>(Int(at(1))), F2(len), F2(wid), F2(dep)));
    const float a = F32(at(5)), b = F32(at(6)), c = F32(at(7));
    out.F(a), out.F(b), out.F(c);
    // From here a running index is needed: a vertical member has four tenon fields at 8 to 11 that
    // a horizontal one lacks, so the species is field 12 or field 8. The binary keeps both layouts
    // equal by writing four zeros for the horizontal case.
    size_t i = 8;
    if (vertical) {
        fListing.Add(Format("胴付長さ[%s] 元口ホゾ長さ[%s] 末口ホゾ長さ[%s]", F2(a), F2(b), F2(c)));
        long long k[4];
        for (auto& v : k) v = Int(at(i++));
        for (auto v : k) out.I16(ToI16(v, "ホゾ種類"));
        fListing.Add(Format("元口ホゾ種類[%d] 向き[%d]  末口ホゾ種類[%d] 向き[%d]", static_cast<int>(k[0]),
                            static_cast<int>(k[1]), static_cast<int>(k[2]), static_cast<int>(k[3])));
    } else {
        fListing.Add(Format("自材高低差[%s] 始点伸び返り量[%s] 終点伸び返り量[%s]", F2(a), F2(b), F2(c)));
        for (int z = 0; z < 4; ++z) out.I16(0);
    }
    // Declarators are evaluated left to right, so the repeated i++ follows the field order. Moved
    // into the arguments of one call, the order would no longer be guaranteed.
    const long long species = Int(at(i++)), grade = Int(at(i++));
    long long face[4];
    for (auto& v : face) v = Int(at(i++));
    const long long kerf = Int(at(i++)), storey = Int(at(i++)), cls = Int(at(i++));
    for (long long v : {species, grade, face[0], face[1], face[2], face[3], kerf, storey, cls})
        out.I16(ToI16(v, "部材情報"));
    fListing.Add(Format("樹種[%s] 等級[%s] 化粧面情報[%d][%d][%d][%d] 背割方向[%d]", Num(3, species), Num(3, grade),
                        static_cast<int>(face[0]), static_cast<int>(face[1]), static_cast<int>(face[2]),
                        static_cast<int>(face[3]), static_cast<int>(kerf)));
    const std::string name1 = at(i++), name2 = at(i++);
    out.T(10, name1);
    out.T(10, name2);
    fListing.Add(Format("階番号[%d] 要素区分[%d] 番付名称[%s][%s]", static_cast<int>(storey), static_cast<int>(cls),
                        name1, name2));
    const float font = F32(at(i++));
    const long long patterns = Int(at(i++)), prints = Int(at(i++));
    // The binary order differs from the line's: the line has font, pattern count, print count,
    // while the file has print count, font, the print records and then the pattern count.
    out.I16(ToI16(prints, "番付データ数"));
    out.F(font);
    fListing.Add("番付データ数[" + Num(2, prints) + "] ﾌｫﾝﾄｻｲｽﾞ[" + F2(font) + "]");
    // Each print uses six fields, a position and five codes, so a wrong print count shifts the
    // fields read for later prints.
    for (long long p = 0; p < prints; ++p) {
        const float pos = F32(at(i++));
        out.F(pos);
        std::string line = "  番付位置Ｕ軸値[" + F2(pos) + "] 番付コード";
        for (int k = 0; k < 5; ++k) {
            const std::string code = at(i++);
            long long v = 0;
            if (!ParseInt(code, 16, v) || v < 0)
                throw Exception(Format(cOU002NotNumberMessage, "番付コード「" + code + "」"));
            // A four-digit code is the field's 16-bit pattern (8140 and up too).
            if (v > 0xFFFF) throw Exception(Format(cOU002RangeMessage, "番付コード", 0xFFFF));
            // ToI16 would refuse 8140, which is 33088; the casts keep its bits and the file gets
            // 40 81.
            out.I16(static_cast<int16_t>(static_cast<uint16_t>(v)));
            line += "[" + Padded(0, 4, Trim(code)) + "]";
        }
        fListing.Add(line);
    }
    out.I16(ToI16(patterns, "加工パターン数"));
    fListing.Add("加工パターン数[" + Num(2, patterns) + "]");
    // The second condition keeps a count larger than the remaining queue from reading past its
    // end.
    for (long long p = 0; p < patterns && Next < fCollected.size(); ++p) ProcessBlock(fCollected[Next++]);
    return Next;
}

void TOU002Writer::ProcessBlock(const std::string& Line) {
    TStringList f;
    f.SetCommaText(Line);
    auto at = [&](int i) { return i < f.Count() ? f[i] : std::string(); };
    TBytes out(fBytes);
    const long long face = Int(at(0)), face2 = Int(at(1));
    const float pos = F32(at(2));
    const std::string name = at(3);
    const long long cut = Int(at(4)), nabu = Int(at(5)), count = Int(at(6));
    out.I16(ToI16(face, "加工面番号"));
    out.I16(ToI16(face2, "加工面番号"));
    out.F(pos);
    out.P6(name);
    out.I16(ToI16(cut, "欠き落しフラグ"));
    out.I16(ToI16(nabu, "なぶりフラグ"));
    out.I16(ToI16(count, "変数の数"));
    fListing.Add("加工面番号[" + Num(2, face) + "][" + Num(2, face2) + "] 加工位置[" + F2(pos) + "] 加工パターン名[" +
                 name + "]");
    fListing.Add(Format("欠き落しフラグ[%d] なぶりフラグ[%d] 変数の数[%s]", static_cast<int>(cut),
                        static_cast<int>(nabu), Num(2, count)));
    // Variables follow the seven fixed fields as direction and value pairs: with a count of 2,
    // fields 7 and 8 are the first and 9 and 10 the second.
    for (long long j = 0; j < count; ++j) {
        const long long dir = Int(at(7 + 2 * static_cast<int>(j)));
        const float v = F32(at(8 + 2 * static_cast<int>(j)));
        out.I16(ToI16(dir, "方向フラグ"));
        out.F(v);
        std::string n;
        ConcatPadded(0, 2, "0", std::to_string(j + 1), n);
        fListing.Add(Format("  H%s ... 方向フラグ[%d] 変数の値[%s]", n, static_cast<int>(dir), F2(v)));
    }
}

void TOU002Writer::Build(const TNCSet& Set) {
    if (!Set.MachineIni) throw EServiceNotAvailable("機械設定が読み込まれていません。");
    // Everything that can refuse the run is checked before a file exists.
    const TMachineIni& m = *Set.MachineIni;
    const std::string faces[12] = {m.MarkSouth, m.MarkEast, m.MarkNorth,  m.MarkWest,   m.MarkColmFoot,
                                   m.MarkColmHead, m.MarkTop, m.MarkNear, m.MarkBottom, m.MarkFar,
                                   m.MarkStart,    m.MarkEnd};
    // Header writes the symbols as text, yet each must be a whole number within 16 bits for the
    // run to go on.
    for (int i = 0; i < 12; ++i) {
        long long v = 0;
        if (!ParseInt(faces[i], 10, v))
            throw Exception(Format(cOU002NotNumberMessage, Set.MakerName + "_記号の" + kFaceKeys[i]));
        // Called for its exception; the converted value is not used.
        ToI16(v, Set.MakerName + "_記号の" + kFaceKeys[i]);
    }
    fBytes.clear();
    fListing.Clear();
    Header(Set);
    size_t next = 0;
    while (next < fCollected.size()) {
        TStringList f;
        f.SetCommaText(fCollected[next]);
        // Passing next + 1 steps over the member line, so every round advances and the loop ends
        // even for members without patterns.
        next = MemberBlock(f, next + 1);
    }
}

// Path comes in as a prefix that the file name is appended to directly, so it must already end in
// a separator. It is changed after both files are written, so a failed run leaves it as it was.
void TOU002Writer::WriteNcFiles(TNCSet& Set, std::string& Path, uint8_t) {
    Build(Set);
    const std::string name = fHeader[0];
    if (!NcIsSafeFileName(name + ".WLC")) throw Exception("邸コードをファイル名に使えません。");
    NcSaveLines(fListing, Path + name + ".TXT");
    {
        TSafeFileStream s(Path + name + ".WLC");
        s.Write(fBytes.data(), static_cast<Int64>(fBytes.size()));
        s.Commit();
    }
    Path += name + ".WLC";
    // Drops the run's input and ends the kanji labels, but keeps fBytes, fListing and the counts
    // for the accessors. Another run needs PrepareNcOutput first, or it would write a header
    // without members.
    fSpecies.clear();
    fGrades.clear();
    fCollected.clear();
    fCodeTable.Clear();
    fLabels.reset();
}

void RegisterMarkingAndPatternWriters() {
    // Each call creates a fresh writer bound to the given model, so no counters or queue carry
    // over between writers.
    RegisterNcWriter("OU002", [](const BuildingModel& B) { return std::make_unique<TOU002Writer>(B); });
    RegisterMarkingWriter();
    nc_ou013::RegisterOU013Writer();
}
