// The four pinned houses moved and turned elsewhere give the kept outputs
// of them where they stood.

#include <gtest/gtest.h>

#include <set>

#include "tests/support/pinned_houses.h"

namespace designer_day {

namespace {

// What a turn still changes in the figures of a house, line by line (the
// kept lines' beginnings: a figure's name) and word by word (their places
// in the line), each with its cause. None is a fault of the program: each follows from a rule
// that a turn does not keep.
struct TTurnedDifference {
    const char* House;
    int Quarters;  // bits of the quarter turns (2: 90°, 4: 180°, 8: 270°)
    const char* File;
    std::vector<const char*> Lines;
    std::vector<int> Words;
    const char* Why;
};
constexpr const char* kEndSenseTurned =
    "a beam end is named ＋ or － by the sense of its member's axis, which a turn reverses for some members";
const TTurnedDifference kTurnedDiffer[] = {
    // Where it stood, the lines' Q - P sum to 10,178.54 N and the rounded
    // span forces W to 10,178.55 N; the 0.01 N is left in the span at the
    // far end of the walk, and the house turned half or three quarters is
    // walked from its other end: 0.01 N x 7.28 m = 0.073 N·m, 0.073 / 7.28 =
    // 0.01 N.
    {"sample",
     4 | 8,
     "figures/route1.txt",
     {"storey 1 Y (+) SeismicTorsionMe ", "storey 1 Y (+) SeismicCorrectionDQ ", "storey 1 Y (-) SeismicTorsionMe ",
      "storey 1 Y (-) SeismicCorrectionDQ "},
     {7},
     "the shear of the spans is walked from the lowest line, and the 0.01 N by which the rounded W miss the lines' "
     "Q - P is left at the far end"},
    // (5.46 x 18.564 + 9.10 x 12.376) / 49.504 = 4.3225 m from the first
    // axis where it stood, 9.10 - 4.3225 = 4.7775 m from the first axis
    // turned: rounded up, 4.323 and 4.778 (4.322 taken back); the centre of
    // gravity 3.557270 is 0.765730 and 0.764730 from them, / 4.600030 the
    // ratios 0.166460 and 0.166240.
    {"l-house",
     4 | 8,
     "figures/wall_route.txt",
     {"storey 1 wall eccentric distance Y ", "storey 1 wall eccentricity ratio Y "},
     {8},
     "the storey's centre of rigidity of the Y lines falls on a half millimetre from the first axis, and is kept "
     "to the millimetre from whichever axis is first"},
    // The line at the bay's face lies before the first axis where the house
    // stood and past the last axis when turned a quarter or a half.
    {"bay", 2 | 4, "figures/route1.txt", {"allowable "}, {5},
     "a line before the first axis takes the direction's outside name (none here), one past the last axis the "
     "mark and the last axis's name"},
    // A beam end of no capacity under a shear is named by the sense of its
    // member's axis it lies at: a member the turn sets against its axis has
    // its ＋ and － ends exchanged.
    {"sample", 2 | 4 | 8, "figures/route1.txt", {"allowable 144 ", "allowable 146 "}, {5}, kEndSenseTurned},
    {"l-house", 2 | 4 | 8, "figures/route1.txt", {"allowable 144 ", "allowable 146 "}, {5}, kEndSenseTurned},
    {"lean-to-void", 2 | 4 | 8, "figures/route1.txt", {"allowable 144 ", "allowable 146 "}, {5}, kEndSenseTurned},
    {"bay", 2 | 4 | 8, "figures/route1.txt", {"allowable 144 ", "allowable 146 "}, {5}, kEndSenseTurned},
};

}  // namespace

// A house is the same house wherever it stands and however it is turned:
// each of the four pinned houses, entered as the pinned outputs enter it,
// is put elsewhere as another program would write its plan and roof files
// (every stored point of its members, outlines, axes and roof faces moved,
// or turned about a point off the house; what a turn changes besides the points turned with
// them), saved, opened again and run through the same chain from the menu.
// There is no command that moves a whole house, so the files are the way
// a house reaches the program elsewhere. Its outputs are the kept ones of
// the house where it was (hand-checked there): moved, every figure of both
// routes, both reports, the tally and every NC kind's files; turned, the
// figures of both routes taken back to where the house stood (X and Y
// exchanged by a quarter turn, the senses of the column tensions with the
// directions they turned into).
class MovedHouse : public PinnedOutputs {
protected:
    // The figures word by word, a number allowed one unit of its last digit:
    // a place kept to a micrometre from the plan's origin (a centre of
    // gravity) rounds its last digit either way a kilometre out.
    static bool SameFigures(const std::string& A, const std::string& B) {
        std::istringstream a(A), b(B);
        std::string x, y;
        while (true) {
            const bool ha = static_cast<bool>(a >> x), hb = static_cast<bool>(b >> y);
            if (!ha || !hb) return ha == hb;
            if (x == y) continue;
            const size_t eqx = x.find('='), eqy = y.find('=');
            if (x.substr(0, eqx == std::string::npos ? 0 : eqx + 1) != y.substr(0, eqy == std::string::npos ? 0 : eqy + 1))
                return false;
            const std::string nx = eqx == std::string::npos ? x : x.substr(eqx + 1);
            const std::string ny = eqy == std::string::npos ? y : y.substr(eqy + 1);
            const size_t dot = nx.find('.');
            if (dot == std::string::npos || ny.find('.') == std::string::npos) return false;
            char* ex = nullptr;
            char* ey = nullptr;
            const double vx = std::strtod(nx.c_str(), &ex), vy = std::strtod(ny.c_str(), &ey);
            if (*ex || *ey) return false;
            const double unit = std::pow(10.0, -static_cast<double>(nx.size() - dot - 1));
            if (std::fabs(vx - vy) > 1.01 * unit) return false;
        }
    }

    // A warning of the turned house as the house where it stood gives it:
    // the code of the direction and sense it turned into (the warning table
    // names a direction's codes ...X, ...Y, ...XPlus, ...YMinus), and the
    // senses in its texts (as "Ｘ方向＋方向", "Ｙ(-)").
    static std::string WarningBack(const std::string& Line, const TPlanPlace& Place) {
        static const std::map<std::string, int> byName = [] {
            std::map<std::string, int> m;
#define NAMED_WARNING(Name, Code, Kind, Text) m[#Name] = Code;
            KEISAN_WARNINGS(NAMED_WARNING)
#undef NAMED_WARNING
            return m;
        }();
        // The stood direction of a placed one: axis 'X' or 'Y', sense +1 or -1.
        const auto stood = [&Place](char& Axis, int& Sense) {
            const TPoint2D b = Place.TurnBack(Axis == 'X' ? TPoint2D{double(Sense), 0} : TPoint2D{0, double(Sense)});
            Axis = b.X != 0 ? 'X' : 'Y';
            Sense = b.X + b.Y > 0 ? 1 : -1;
        };
        std::istringstream words(Line);
        std::string route, code;
        words >> route >> code;
        std::string name;
        for (const auto& [n, c] : byName)
            if (std::to_string(c) == code) name = n;
        // The name's direction: its last X or Y that begins a word of it.
        size_t d = std::string::npos;
        for (size_t i = 1; i < name.size(); ++i)
            if ((name[i] == 'X' || name[i] == 'Y') && std::islower(static_cast<unsigned char>(name[i - 1])) &&
                (i + 1 == name.size() || std::isupper(static_cast<unsigned char>(name[i + 1]))))
                d = i;
        std::string back = code;
        if (d != std::string::npos) {
            std::string rest = name.substr(d + 1);
            char axis = name[d];
            const bool plus = rest.rfind("Plus", 0) == 0, minus = rest.rfind("Minus", 0) == 0;
            if (plus || minus) {
                int sense = plus ? 1 : -1;
                stood(axis, sense);
                rest = (sense > 0 ? "Plus" : "Minus") + rest.substr(plus ? 4 : 5);
            } else if (Place.Odd()) {
                axis = axis == 'X' ? 'Y' : 'X';
            }
            const auto found = byName.find(name.substr(0, d) + axis + rest);
            if (found != byName.end()) back = std::to_string(found->second);
        }
        std::string out = route + " " + back + Line.substr(route.size() + 1 + code.size());
        // The senses in the texts, each as "Ｘ" or "Ｙ" and its sign, in
        // UTF-8 as the figures are written.
        static const std::string x = "\xEF\xBC\xB8", y = "\xEF\xBC\xB9", way = "\xE6\x96\xB9\xE5\x90\x91",
                                 plus = "\xEF\xBC\x8B", minus = "\xEF\xBC\x8D";
        static const std::vector<std::tuple<std::string, char, int>> senses = {
            {x + way + plus, 'X', 1}, {x + way + minus, 'X', -1}, {y + way + plus, 'Y', 1}, {y + way + minus, 'Y', -1},
            {x + "(+)", 'X', 1},      {x + "(-)", 'X', -1},       {y + "(+)", 'Y', 1},      {y + "(-)", 'Y', -1}};
        std::string text;
        for (size_t i = 0; i < out.size();) {
            bool hit = false;
            for (size_t k = 0; k < senses.size() && !hit; ++k) {
                const auto& [word, axis0, sense0] = senses[k];
                if (out.compare(i, word.size(), word) != 0) continue;
                char axis = axis0;
                int sense = sense0;
                stood(axis, sense);
                // The same notation as the word found.
                const size_t first = k < 4 ? 0 : 4;
                for (size_t j = first; j < first + 4; ++j)
                    if (std::get<1>(senses[j]) == axis && std::get<2>(senses[j]) == sense) text += std::get<0>(senses[j]);
                i += word.size();
                hit = true;
            }
            if (!hit) text += out[i++];
        }
        return text;
    }

    // The house's kept outputs where it stood against those of it placed.
    void ExpectTheSameHouse(TMakeHouse Make, const std::string& Kept, const TPlanPlace& Place, const char* How) {
        std::string name;
        TWallCheck check;
        ASSERT_NO_FATAL_FAILURE((this->*Make)(name, check));
        const TPinnedOutputs made = Chain(name, {}, &Place);
        ASSERT_FALSE(HasFatalFailure());
        const std::string dir = std::string(NUPERAKU_FIXTURES) + "/pinned/" + Kept;
        ExpectTheSameOutputs(made, Kept, Place, How, [&dir](const std::string& Path) {
            std::ifstream in(dir + "/" + Path, std::ios::binary);
            std::ostringstream read;
            read << in.rdbuf();
            return read.str();
        });
    }

    // The outputs Made of the house Kept placed at Place against There's
    // text of each file where it stood (masked as the kept files are). The
    // lines of the figures a turn is known to change (kTurnedDiffer) are
    // shown, not failed; every other difference fails.
    static void ExpectTheSameOutputs(const TPinnedOutputs& Made, const std::string& Kept, const TPlanPlace& Place,
                                     const char* How, const std::function<std::string(const std::string&)>& There) {
        const TPinnedOutputs& made = Made;
        ASSERT_FALSE(made.Files.empty());
        // A warning names a span by its two axes in the order the placed
        // house runs them: a turned house's pair is taken in name order.
        const bool turned = Place.Quarter % 4 != 0;
        const auto axesInOrder = [turned](std::string T) {
            if (!turned) return T;
            // "～" in UTF-8, as the figures are written.
            // A name may be empty (a line before the first axis) or marked
            // ("又Y0"): any text but brackets.
            static const std::regex pair("\\[([^\\[\\]]*?)\xEF\xBD\x9E([^\\[\\]]*)\\]");
            std::string out;
            auto at = T.cbegin();
            for (std::sregex_iterator m(T.cbegin(), T.cend(), pair), end; m != end; ++m) {
                out.append(at, (*m)[0].first);
                const std::string a = (*m)[1], b = (*m)[2];
                out += "[" + std::min(a, b) + "\xEF\xBD\x9E" + std::max(a, b) + "]";
                at = (*m)[0].second;
            }
            return out.append(at, T.cend());
        };
        // A turned house's warnings, given by the directions and senses
        // they turned into (the placed house's are first taken back), in
        // name order: a column's warnings of X and Y come in the order of
        // the directions.
        const auto warningsInOrder = [turned, &Place](const std::string& T, bool Placed) {
            if (!turned) return T;
            static const std::regex warning("^\\S+ -?[0-9]+ storey .*");
            std::vector<std::string> lines, warnings;
            std::vector<size_t> at;
            std::istringstream in(T);
            for (std::string l; std::getline(in, l);) {
                if (std::regex_match(l, warning)) {
                    at.push_back(lines.size());
                    warnings.push_back(Placed ? WarningBack(l, Place) : l);
                }
                lines.push_back(l);
            }
            std::sort(warnings.begin(), warnings.end());
            for (size_t i = 0; i < at.size(); ++i) lines[at[i]] = warnings[i];
            std::string out;
            for (const std::string& l : lines) out += l + "\n";
            if (!T.empty() && T.back() != '\n') out.pop_back();
            return out;
        };
        for (const auto& [path, raw] : made.Files) {
            const std::string text = warningsInOrder(axesInOrder(PinnedMasked(raw, made.Folders)), true);
            std::ostringstream kept(warningsInOrder(axesInOrder(There(path)), false));
            if (kept.str() == text) continue;
            if (path.rfind("figures/", 0) == 0 && SameFigures(kept.str(), text)) continue;
            std::vector<std::string> a, b;
            std::istringstream ka(kept.str()), kb(text);
            for (std::string l; std::getline(ka, l);) a.push_back(l);
            for (std::string l; std::getline(kb, l);) b.push_back(l);
            std::string lines, known;
            int shown = 0;
            for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
                const std::string x = i < a.size() ? a[i] : "(end)", y = i < b.size() ? b[i] : "(end)";
                if (x == y) continue;
                // The words that differ, with their neighbours' names.
                std::istringstream wa(x), wb(y);
                std::vector<std::string> xa, xb;
                for (std::string w; wa >> w;) xa.push_back(w);
                for (std::string w; wb >> w;) xb.push_back(w);
                std::string there, here;
                std::vector<int> words;
                for (size_t k = 0; k < std::max(xa.size(), xb.size()); ++k) {
                    const std::string u = k < xa.size() ? xa[k] : "(end)", v = k < xb.size() ? xb[k] : "(end)";
                    if (u == v || SameFigures(u, v)) continue;
                    words.push_back(static_cast<int>(k + 1));
                    there += " [" + std::to_string(k + 1) + "] " + u, here += " [" + std::to_string(k + 1) + "] " + v;
                }
                // Within a unit of its last digit, as the file's other lines.
                if (words.empty()) continue;
                const std::string shownLine = "  line " + std::to_string(i + 1) + ": " + x.substr(0, 120) +
                                              "\n    there:" + there.substr(0, 900) + "\n    here: " +
                                              here.substr(0, 900) + "\n";
                const TTurnedDifference* why = nullptr;
                for (const TTurnedDifference& d : kTurnedDiffer)
                    if (Kept == d.House && (d.Quarters >> (Place.Quarter % 4) & 1) && path == d.File &&
                        std::any_of(d.Lines.begin(), d.Lines.end(),
                                    [&x](const char* L) { return x.rfind(L, 0) == 0; }) &&
                        std::all_of(words.begin(), words.end(), [&d](int W) {
                            return std::find(d.Words.begin(), d.Words.end(), W) != d.Words.end();
                        }))
                        why = &d;
                if (why) known += shownLine + "    (" + why->Why + ")\n";
                else if (shown++ < 6) lines += shownLine;
            }
            if (shown == 0) {
                std::cout << "known: " << Kept << " " << How << ": " << path << " differs\n" << known;
                continue;
            }
            ADD_FAILURE() << Kept << " " << How << ": " << path << " differs\n" << lines;
        }
    }
};

// Moved by (1,000, 0), (123,456.7, -98,765.4) and (1,000,000, 1,000,000) mm;
// turned 90°, 180° and 270° about (10,000, -5,000) mm, off every house. Each
// case a suite of its own, so that ctest runs them side by side.
constexpr TPlanPlace kMoved1m{0, 0, 0, 100000, 0}, kMovedFar{0, 0, 0, 12345670, -9876540},
    kMovedKm{0, 0, 0, 100000000, 100000000}, kTurned90{1, 1000000, -500000}, kTurned180{2, 1000000, -500000},
    kTurned270{3, 1000000, -500000};

#define MOVED_HOUSE_CASE(Suite, Make, Kept, Place, How)                   \
    class Suite : public MovedHouse {};                                  \
    TEST_F(Suite, TheHouseGivesTheKeptOutputsOfItWhereItStood) {         \
        ExpectTheSameHouse(&PinnedOutputs::Make, Kept, Place, How);      \
    }
#define MOVED_HOUSE_CASES(House, Make, Kept)                                                   \
    MOVED_HOUSE_CASE(MovedHouse##House##By1m, Make, Kept, kMoved1m, "moved (1,000, 0)")      \
    MOVED_HOUSE_CASE(MovedHouse##House##Far, Make, Kept, kMovedFar, "moved (123,456.7, -98,765.4)") \
    MOVED_HOUSE_CASE(MovedHouse##House##ByKm, Make, Kept, kMovedKm, "moved (1,000,000, 1,000,000)") \
    MOVED_HOUSE_CASE(MovedHouse##House##Turned90, Make, Kept, kTurned90, "turned 90°")      \
    MOVED_HOUSE_CASE(MovedHouse##House##Turned180, Make, Kept, kTurned180, "turned 180°")   \
    MOVED_HOUSE_CASE(MovedHouse##House##Turned270, Make, Kept, kTurned270, "turned 270°")

MOVED_HOUSE_CASES(Sample, Sample, "sample")
MOVED_HOUSE_CASES(LHouse, LHouse, "l-house")
MOVED_HOUSE_CASES(LeanToVoid, LeanToVoid, "lean-to-void")
MOVED_HOUSE_CASES(Bay, Bay, "bay")

#undef MOVED_HOUSE_CASES
#undef MOVED_HOUSE_CASE

namespace {

// What the designer adds to each house (EnterHardwareFromTheMenu): a brace
// inside each corner of the 2F floor beams, a 土台 along the 1F's Y0 from
// the corner to the next post with an anchor bolt on it, and a 床開口 on
// the 2F clear of the lean-to-void house's void, between points the plan's
// snap keeps (910 x 910 on the 910 grid; on the L house's grid of 2,730 and
// 3,640 a clicked point snaps to an axis crossing or a span's middle).
const THouseHardware kBoxHardware{{At(300, 300), At(6980, 300), At(6980, 5160), At(300, 5160)},
                                  At(0, 0),
                                  At(1820, 0),
                                  At(1000, 0),
                                  At(3640, 1820),
                                  At(4550, 2730)};
const THouseHardware kLHardware{{At(300, 300), At(8800, 300), At(8800, 3340), At(5160, 5160), At(300, 5160)},
                                At(0, 0),
                                At(2730, 0),
                                At(1000, 0),
                                At(1365, 1820),
                                At(2730, 3640)};
const THouseHardware kBayHardware{{At(300, 300), At(5160, 300), At(5160, 3340), At(300, 3340)},
                                  At(0, 0),
                                  At(1820, 0),
                                  At(1000, 0),
                                  At(3640, 1820),
                                  At(4550, 2730)};

// The warnings of a run's figures that name a brace without the beam at
// one of its ends (「火打ち始点端部相手材なし」, 「火打ち終点端部相手材なし」).
std::vector<std::string> BracesWithoutTheirBeams(const std::map<std::string, std::string>& Files) {
    std::vector<std::string> out;
    for (const auto& [path, text] : Files) {
        if (path.rfind("figures/", 0) != 0) continue;
        std::istringstream lines(text);
        for (std::string l; std::getline(lines, l);)
            if (l.find(" 24 storey ") != std::string::npos || l.find(" 25 storey ") != std::string::npos)
                out.push_back(path + ": " + l);
    }
    return out;
}

// The numbers each NC kind that numbers its members gives the braces, read
// from its files as a factory reads them: kind 2's member list (12345.BDH:
// number, direction, ..., length), kind 3's member records (材番号,
// 材長, 材幅, 材成), kinds 4 and 5's member rows (type HB for 火打ち, the
// number in the fourth field) and kind 6's file per member (its first line
// "H<number>,<width>,<height>,<length>"). A brace is the 90 x 90 member of
// 750.01 mm the brace page offers first (kind 6 writes 750.0); no other
// member of the houses has that section and length.
std::map<std::string, std::set<int>> BraceNumbersByKind(const std::map<std::string, std::string>& Files) {
    using pinned_detail::U8;
    std::map<std::string, std::set<int>> out;
    const auto fields = [](const std::string& Line) {
        std::vector<std::string> f;
        std::stringstream in(Line);
        for (std::string w; std::getline(in, w, ',');) f.push_back(w);
        return f;
    };
    const std::string tanabe = U8(u8"NC/田辺鉄工所/12345.BDH"), shinx = U8(u8"NC/シンクス/12345.TXT"),
                      tostem = U8(u8"NC/トステム/12345.KZA"), tostemTs = U8(u8"NC/トステムＴＳ/12345.KZD"),
                      sumitsuke = U8(u8"NC/シンクス墨付け/");
    const std::regex shinxMember(U8(u8"材番号\\[ *([0-9]+)\\] 材長\\[750\\.01\\] 材幅\\[90\\.00\\] 材成\\[90\\.00\\]"));
    for (const auto& [path, text] : Files) {
        std::istringstream lines(text);
        if (path == tanabe || path == tostem || path == tostemTs) {
            for (std::string l; std::getline(lines, l);) {
                const std::vector<std::string> f = fields(l);
                if (path == tanabe && f.size() >= 6 && f[5] == "750.01") out["2"].insert(std::stoi(f[0]));
                if (path != tanabe && f.size() >= 4 && f[1] == "HB") out[path == tostem ? "4" : "5"].insert(std::stoi(f[3]));
            }
        } else if (path == shinx) {
            for (std::sregex_iterator m(text.begin(), text.end(), shinxMember), end; m != end; ++m)
                out["3"].insert(std::stoi((*m)[1]));
        } else if (path.rfind(sumitsuke, 0) == 0) {
            // A binary file, kept as lines of hex bytes.
            std::string bytes;
            for (std::string h; lines >> h;) {
                if (h.size() != 2 || !std::isxdigit(static_cast<unsigned char>(h[0])) ||
                    !std::isxdigit(static_cast<unsigned char>(h[1])))
                    break;
                bytes += static_cast<char>(std::stoi(h, nullptr, 16));
            }
            const std::vector<std::string> f = fields(bytes.substr(0, bytes.find('\r')));
            if (f.size() >= 4 && f[0].size() > 1 && f[0][0] == 'H' && f[1] == "90" && f[2] == "90" && f[3] == "750.0")
                out["6"].insert(std::stoi(f[0].substr(1)));
        }
    }
    return out;
}

}  // namespace

// Each pinned house with hardware a designer adds from the menu before it
// is moved: its braces, a sill and an anchor bolt on it, a floor opening
// (EnterHardwareFromTheMenu, over the house's own chain). That house where
// it stood is run first; moved or turned, with the hardware carried along,
// it gives the same outputs as there (moved: every figure, both reports,
// the tally and every NC kind's files; turned: the figures taken back),
// and no brace lacks the beam it ends on, here or there.
class MovedHouseWithHardware : public MovedHouse {
protected:
    struct TNamedPlace {
        TPlanPlace Place;
        const char* How;
    };
    void ExpectTheSameHouseWithHardware(TMakeHouse Make, const std::string& Kept, const THouseHardware& Hardware,
                                        const std::vector<TNamedPlace>& Places) {
        std::string name;
        TWallCheck check;
        ASSERT_NO_FATAL_FAILURE((this->*Make)(name, check));
        // The project as entered, put back before each run.
        const std::string project = gDataPath + name, held = FromQString(fDir.path()) + "/Held/" + name;
        ASSERT_TRUE(ForceDirectories(held) && CopyFolderTree(project, held));
        const auto additions = [&Hardware](TPF900& Window) { EnterHardwareFromTheMenu(Window, Hardware); };
        const TPinnedOutputs there = Chain(name, {}, nullptr, additions);
        ASSERT_FALSE(HasFatalFailure());
        std::map<std::string, std::string> stood;
        for (const auto& [path, raw] : there.Files) stood[path] = PinnedMasked(raw, there.Folders);
        ASSERT_TRUE(stood.count("figures/route1.txt") && stood.count("said.txt"));
        EXPECT_EQ(BracesWithoutTheirBeams(stood), std::vector<std::string>{});
        // NC出力 numbers each brace in kinds 4 and 5 as kinds 2, 3 and 6 do:
        // one number a brace, none of them 0.
        const std::map<std::string, std::set<int>> braces = BraceNumbersByKind(stood);
        ASSERT_EQ(braces.size(), 5u) << ::testing::PrintToString(braces);
        const std::set<int>& numbered = braces.at("2");
        EXPECT_EQ(numbered.size(), Hardware.Braces.size()) << ::testing::PrintToString(braces);
        EXPECT_EQ(numbered.count(0), 0u) << ::testing::PrintToString(braces);
        for (const auto& [kind, numbers] : braces) EXPECT_EQ(numbers, numbered) << "kind " << kind;
        for (const TNamedPlace& p : Places) {
            SCOPED_TRACE(p.How);
            std::error_code ec;
            std::filesystem::remove_all(PathToUtf8(project), ec);
            ASSERT_TRUE(CopyFolderTree(held, project));
            const TPinnedOutputs here = Chain(name, {}, &p.Place, additions);
            ASSERT_FALSE(HasFatalFailure());
            std::map<std::string, std::string> placed;
            for (const auto& [path, raw] : here.Files) placed[path] = PinnedMasked(raw, here.Folders);
            EXPECT_EQ(BracesWithoutTheirBeams(placed), std::vector<std::string>{});
            ExpectTheSameOutputs(here, Kept, p.Place, p.How, [&stood](const std::string& Path) {
                const auto f = stood.find(Path);
                return f == stood.end() ? std::string("(not made where the house stood)\n") : f->second;
            });
        }
    }
};

#define HOUSE_WITH_HARDWARE_CASES(House, Make, Kept, Hardware)                                                     \
    class MovedHouseWithHardware##House : public MovedHouseWithHardware {};                                       \
    class TurnedHouseWithHardware##House : public MovedHouseWithHardware {};                                      \
    TEST_F(MovedHouseWithHardware##House, TheHouseAndItsHardwareGiveTheOutputsOfThemWhereTheyStood) {             \
        ExpectTheSameHouseWithHardware(&PinnedOutputs::Make, Kept, Hardware,                                       \
                                       {{kMoved1m, "moved (1,000, 0)"},                                            \
                                        {kMovedFar, "moved (123,456.7, -98,765.4)"},                               \
                                        {kMovedKm, "moved (1,000,000, 1,000,000)"}});                              \
    }                                                                                                              \
    TEST_F(TurnedHouseWithHardware##House, TheHouseAndItsHardwareGiveTheFiguresOfThemWhereTheyStood) {            \
        ExpectTheSameHouseWithHardware(&PinnedOutputs::Make, Kept, Hardware,                                       \
                                       {{kTurned90, "turned 90°"}, {kTurned180, "turned 180°"}, {kTurned270, "turned 270°"}}); \
    }

HOUSE_WITH_HARDWARE_CASES(Sample, Sample, "sample", kBoxHardware)
HOUSE_WITH_HARDWARE_CASES(LHouse, LHouse, "l-house", kLHardware)
HOUSE_WITH_HARDWARE_CASES(LeanToVoid, LeanToVoid, "lean-to-void", kBoxHardware)
HOUSE_WITH_HARDWARE_CASES(Bay, Bay, "bay", kBayHardware)

#undef HOUSE_WITH_HARDWARE_CASES

}  // namespace designer_day
