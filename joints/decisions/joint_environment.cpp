/*
 * Reads the joint rules, lengths and dimension sets that the joint decisions work from. Single
 * values come from the cached ini files at the moment of the call, while the hardware maker and
 * the dimension sets are parsed into shared objects kept in two maps under gCacheLock. A parsed
 * object is reused without touching the file inside a settings hold, and otherwise for as long as
 * the file's bytes stay equal. The rest turns key names into codes and lengths, with a fixed
 * answer for a missing key.
 */
#include "joints/decisions/joint_environment.h"

#include <cmath>
#include <map>
#include <mutex>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "geometry/tolerance.h"
#include "model/tables/element_kinds.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_cache.h"
#include "platform/ini_file.h"
#include "platform/streams.h"
#include "platform/string_list.h"

// The position is the category number that joint rules are keyed by (0 柱, 1 梁, 7 小屋束, 12 登り梁), so
// inserting or reordering names would shift the meaning of stored rules.
const std::array<const char*, 61> MemberCategoryNames = {
    "柱",     "梁",       "土台",     "大引き",   "根太",       "根太掛け", "基礎束",     "小屋束",   "棟木",
    "母屋",   "隅木",     "谷木",     "登り梁",   "垂木",       "鼻隠し",   "転止",       "垂木繋ぎ", "野地合板",
    "間柱",   "合わせ梁", "火打ち",   "筋違い",   "窓まぐさ",   "窓台",     "方立て",     "床合板",   "貫",
    "破風下地板", "天井根太", "間柱受材", "頭つなぎ", "ボード受材", "胴縁", "壁シャクリ", "ラスシャクリ", "入り隅調整材",
    "断熱材", "面材",     "面材受材", "壁",       "壁枠材",     "壁面材",   "壁断熱材",   "柱シャクリ", "庇",
    "補強柱", "まぐさ、窓台受け", "パッキン材", "下地材", "下地受け", "吊木", "吊木受け", "ダイライト受け", "サッシ受け材",
    "通気胴縁", "ふかし材", "台輪下地", "巾木下地", "引き込み戸", "笠木", "吊木受け支持梁"};

// The position is the situation number S of ReadJointRule: 2 is the splice, 15 the crossing.
const std::array<const char*, 22> JointSituationNames = {
    "Ｔ字",         "Ｌ字",         "継手",         "勝ち",         "負け",         "通し柱(柱脚)", "通し柱(柱頭)",
    "その他(柱脚)", "その他(柱頭)", "小屋束(柱脚)", "小屋束(柱頭)", "大壁(柱脚)",   "大壁(柱頭)",   "真壁(柱脚)",
    "真壁(柱頭)",   "交差",         "柱脚勝ち",     "斜め",         "  半柱(柱脚)", "  半柱(柱頭)", "下側",
    "上側"};

namespace {

template <class T>
struct TCacheEntry {
    // The bytes Value was parsed from; a difference from the file's present bytes is what triggers
    // a new parse.
    TSettingsFileBytes Stamp;
    // Shared and const, so a caller can go on using its object after the entry has been replaced.
    std::shared_ptr<const T> Value;
    uint64_t HeldIn = 0;  // the hold it was last read in; 0 none
};

std::mutex gCacheLock;

// The entry as read in the current hold, if there is one and it was.
template <class K, class T>
std::shared_ptr<const T> HeldValue(std::map<K, TCacheEntry<T>>& Cache, const K& Key) {
    // 0 means no hold is active. It is also the initial HeldIn, so without this return a fresh
    // entry would pass as held.
    const uint64_t hold = CurrentSettingsHold();
    if (hold == 0) return nullptr;
    std::lock_guard<std::mutex> lock(gCacheLock);
    const auto it = Cache.find(Key);
    return it != Cache.end() && it->second.HeldIn == hold ? it->second.Value : nullptr;
}

std::map<std::string, TCacheEntry<TMetalMaker>> gMakerCache;
std::map<std::pair<std::string, int>, TCacheEntry<TArikamaSet>> gArikamaCache;

constexpr const char* cSection = "仕口環境";

double ReadLength(std::string_view Key, std::string_view Default) { return ReadJointLength(Key, Default); }

}  // namespace

double ReadJointLength(std::string_view Key, std::string_view Default) {
    // Default is text in the same unit as the file, since it goes through the same conversion as a
    // stored value.
    return static_cast<double>(StrToInner100(CachedIniFile(gIniSFile)->ReadString(cSection, Key, Default)));
}

Integer ReadJointInteger(std::string_view Key, Integer Default) {
    return CachedIniFile(gIniSFile)->ReadInteger(cSection, Key, Default);
}

std::shared_ptr<const TMetalMaker> CachedMetalMaker() {
    const std::string path = gMetalPath + "/MetalMaker.ini";
    if (auto held = HeldValue(gMakerCache, path)) return held;
    // The bytes are read before the lock is taken, but comparing and parsing happen under it, so a
    // second caller with the same bytes finds the finished object.
    const TSettingsFileBytes stamp = ReadSettingsFileBytes(path);
    std::lock_guard<std::mutex> lock(gCacheLock);
    auto& e = gMakerCache[path];
    if (!e.Value || !(e.Stamp == stamp)) {
        // A new object is filled rather than the old one reloaded, because earlier callers may
        // still be reading theirs.
        auto m = std::make_shared<TMetalMaker>();
        m->Load(path);
        e = {stamp, m};
    }
    e.HeldIn = CurrentSettingsHold();
    return e.Value;
}

std::shared_ptr<const TArikamaSet> CachedArikamaSet(int N) {
    const std::string path = gIniMFile;
    if (auto held = HeldValue(gArikamaCache, std::make_pair(path, N))) return held;
    const TSettingsFileBytes stamp = ReadSettingsFileBytes(path);
    std::lock_guard<std::mutex> lock(gCacheLock);
    // N is part of the key because several sets are read from the same file.
    auto& e = gArikamaCache[{path, N}];
    if (!e.Value || !(e.Stamp == stamp)) {
        auto s = std::make_shared<TArikamaSet>(N);
        // Reading never writes here: a missing file reads nothing.
        if (stamp.Exists) s->LoadFromFile(path, 0);
        e = {stamp, s};
    }
    e.HeldIn = CurrentSettingsHold();
    return e.Value;
}

int ReadJointReference() {
    // The one key, not the whole project settings: asked at every splice.
    if (gDataDir.empty()) return 0;
    // The cast keeps the low byte, and the range 0 to 3 is not enforced here;
    // JointReferenceRefusal is what reports other values.
    return static_cast<Byte>(CachedIniFile(TDataWorkFile::FileNameIn(gDataDir))->ReadInteger("建物仕様", "継手基準", 0));
}

std::string JointReferenceRefusal(const std::string& Cannot) {
    if (gDataDir.empty()) return "";
    const std::string path = TDataWorkFile::FileNameIn(gDataDir);
    if (!FileExists(path)) return "";
    const TMemIniFile ini(path);
    // A missing key is no reason to refuse, since ReadJointReference then takes its default 0.
    // Text such as "4" or "abc" is refused; a valid number with blanks around it passes.
    if (!ini.ValueExists("建物仕様", "継手基準")) return "";
    const std::string text = ini.ReadString("建物仕様", "継手基準", "");
    Integer v = 0;
    if (TryStrToInt(Trim(text), v) && v >= 0 && v <= 3) return "";
    return "物件の設定（" + path + "）の [建物仕様] 継手基準=" + text +
           " は継手自動基準の4つの選択（0 左下、1 右下、2 左上、3 右上）のどれでもないため、" + Cannot +
           "（継手の向きが左下の基準で決まります）。\n建物情報 の「継手自動基準」で選び直してください。";
}

Byte ReadJointRule(const TMetalMaker& Maker, int A, int B, int S) {
    const std::string key = "仕口配置" + std::to_string(A) + "_" + std::to_string(B) + "_" + std::to_string(S);
    // The default -1 tells a missing rule from a stored 0, so that the maker's default below
    // replaces the missing one alone. Categories 1 and 2 in situation 15 give the key 仕口配置1_2_15.
    Integer v = CachedIniFile(gIniSFile)->ReadInteger(cSection, key, -1);
    // A column or strut spliced to a strut takes hardware by default for
    // the makers of type 6.
    // bare: a hardware maker type; the maker settings number their makers without names
    if (Maker.Kind == 6 && (A == 0 || A == 7) && B == 7 && S == 2 && v == -1) v = 1;
    if (v < 0) return 0;
    // Only the low byte is kept: 257 would come back as 1.
    return static_cast<Byte>(v & 0xFF);
}

void ReadHalfLapDims(Byte Kind, double& L, double& H) {
    // Kinds without keys leave with -1 in both, which callers compare exactly to put in their own
    // dimensions.
    L = -1.0;
    H = -1.0;
    const char* name = nullptr;
    switch (Kind) {
        case kKindMunagi: name = "棟木"; break;
        case kKindMoya: name = "母屋"; break;
        case kKindSumigi: name = "隅木"; break;
        case kKindTanigi: name = "谷木"; break;
        case kKindSill: name = "土台"; break;
        case kKindSleeper: name = "大引"; break;
        default: return;
    }
    L = ReadLength(std::string("相欠き") + name + "_L", "135");
    H = ReadLength(std::string("相欠き") + name + "_H", "45");
}

void ReadHousingMakuri(double& Upper, double& Lower) {
    Upper = ReadLength("大入れ上まくり", "0");
    Lower = ReadLength("大入れ下まくり", "0");
}

double ReadSleeperHousingDepth() { return ReadLength("大引き彫り深さ", "15"); }

double GetYoseAriOffset(const TPoint2D& P1, const TPoint2D& P2, double Width, const TPoint2D& EndPoint, Byte& Side) {
    Side = 0;
    const double d = ReadLength("寄せアリ距離", "120");
    TJointDimRec dims;
    CachedArikamaSet(6)->GetJointDims(dims, 0, 0, 0, Width, 0);
    const double o = dims[10];
    Side = Pt_Side(P1.X, P1.Y, P2.X, P2.Y, EndPoint.X, EndPoint.Y) > 0 ? 1 : 0;
    TPoint2D a = P1, b = P2;
    const double fwd = Pt_Angle(a.X, a.Y, b.X, b.Y), back = Pt_Angle(b.X, b.Y, a.X, a.Y);
    // The line is turned so that it runs in the direction with the smaller angle, which makes the
    // result independent of how the partner was drawn. Turning it swaps left and right, hence the
    // flipped Side.
    if (fwd > back) {
        std::swap(a, b);
        Side = Side ? 0 : 1;
    }
    const TPoint2D f = Pt_ProjectOnLine(a, b, EndPoint);
    // With the default 120, an end point projecting 100 from the first end gets +o and one 100
    // from the second end -o. On a short line where both hold the first end wins, and in between
    // the offset is 0 although Side is still set.
    if (LessEqEps(Pt_Dist(a.X, a.Y, f.X, f.Y), d, 1e-4)) return o;
    if (LessEqEps(Pt_Dist(b.X, b.Y, f.X, f.Y), d, 1e-4)) return -o;
    return 0;
}
