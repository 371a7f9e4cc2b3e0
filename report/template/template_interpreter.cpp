/*
 * Turns the template text of each report chapter into laid-out pages. RunReportTemplate reads a
 * chapter's lines, ResolveTemplateBlocks rewrites them by settling IF blocks and copying FOR
 * bodies, RemoveRedundantBreaks thins the page breaks, and LayoutTemplateLine hands each remaining
 * line to the renderer for its first field. The order matters: block lines are ignored at layout,
 * and the loops themselves add break lines. TemplateRunState carries the selected members, the
 * current line and fields, and the notes on what was left out. Those notes are gathered during the
 * run and shown in one message at its end.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "calc/results/main/keisan_main.h"
#include "core/paths/open_project.h"
#include "core/paths/program_paths.h"
#include "core/settings/section_view_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/plan_core_lists.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/progress.h"
#include "platform/sysutils.h"
#include "report/composition/report_tags.h"
#include "report/template/template_run.h"
#include "platform/service_seams.h"
#include "report/pages/page_standard.h"

// Splits one template line at commas or blanks; a quoted field may hold both, and a doubled quote
// inside it stands for one quote. For example, A,"b ""c""",,5 gives A, b "c", an empty field and
// 5. Bytes up to 32 count as blank, compared unsigned so that the high bytes of Japanese text do
// not.
std::vector<std::string> SplitTemplateFields(std::string_view Line) {
    std::vector<std::string> fields;
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    size_t i = 0;
    const size_t n = Line.size();
    while (true) {
        while (i < n && blank(Line[i])) ++i;
        std::string f;
        if (i < n && Line[i] == '"') {
            ++i;
            while (i < n) {
                if (Line[i] == '"') {
                    if (i + 1 < n && Line[i + 1] == '"') {
                        f += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                // A double quote is never a CP932 trail byte, so bytes are copied as they come.
                f += Line[i++];
            }
        } else {
            while (i < n && Line[i] != ',' && !blank(Line[i])) f += Line[i++];
        }
        // A field is pushed before the end is tested, so a comma at the very end yields one more
        // empty field: "N," gives N and an empty field, while "N " gives only N.
        fields.push_back(std::move(f));
        while (i < n && blank(Line[i])) ++i;
        if (i >= n) break;
        if (Line[i] == ',') ++i;
        // A blank alone also separates, so the next field starts here.
    }
    // The loop has pushed one empty field even for an empty line, and it is taken back here. A
    // line of blanks keeps its single empty field.
    if (Line.empty()) fields.clear();
    return fields;
}

// Empty lines are dropped, so positions in Lines are not line numbers of the file. A missing file
// returns false with Lines empty, which RunReportTemplate treats as a chapter with nothing to lay
// out.
bool ReadTemplateLines(std::string_view FileName, std::vector<std::string>& Lines) {
    Lines.clear();
    if (!FileExists(FileName)) return false;
    TStringList l;
    l.LoadFromFile(FileName);
    for (int i = 0; i < l.Count(); ++i)
        if (!l[i].empty()) Lines.push_back(l[i]);
    return true;
}

namespace {

std::string Field0(const std::string& Line) {
    std::vector<std::string> f = SplitTemplateFields(Line);
    return f.empty() ? std::string() : f[0];
}

// Fields past the end read as empty, so callers can test optional fields without checking the
// count.
std::string FieldN(const std::vector<std::string>& F, size_t N) { return N < F.size() ? F[N] : std::string(); }

// Replaces one occurrence only; a tag that stands twice in a line keeps its second copy.
bool ReplaceFirst(std::string& Text, std::string_view Tag, std::string_view By) {
    const size_t p = Text.find(Tag);
    if (p == std::string::npos) return false;
    Text.replace(p, Tag.size(), By);
    return true;
}

// The line after a matching "ENDFOR", or Lines.size() when there is none.
size_t FindEnd(const std::vector<std::string>& Lines, size_t From, std::string_view Keyword,
               const std::string& Label) {
    for (size_t j = From; j < Lines.size(); ++j) {
        // A cheap text search first, so that only lines containing the keyword are split. The
        // exact test on the first field follows, because the word may also stand inside quoted
        // text.
        if (Lines[j].find(Keyword) == std::string::npos) continue;
        std::vector<std::string> f = SplitTemplateFields(Lines[j]);
        if (FieldN(f, 0) == Keyword && FieldN(f, 1) == Label) return j;
    }
    return Lines.size();
}

// Removes the IF line at K, then walks on to the ENDIF with the same label, keeping or erasing
// lines by the flag. With a false condition, IF,1 / A / ELSE,1 / B / ENDIF,1 leaves only B. Blocks
// with other labels are treated as plain lines: kept ones are resolved later by the caller,
// dropped ones go with their surroundings. Nested blocks therefore need labels of their own.
void ApplyConditionalBlock(TemplateRunState& Run, std::vector<std::string>& Lines, size_t K) {
    const std::vector<std::string> f = SplitTemplateFields(Lines[K]);
    const std::string label = FieldN(f, 1);
    // An IF without a condition field counts as false.
    bool flag = f.size() > 2 && EvaluateTemplateCondition(f[2], Run);
    Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(K));
    size_t j = K;
    // Erasing moves the next line to j, so j advances only past a kept line. Without a matching
    // ENDIF the walk filters everything to the end of the chapter.
    while (j < Lines.size()) {
        const std::vector<std::string> g = SplitTemplateFields(Lines[j]);
        const std::string w = FieldN(g, 0);
        if (w == "ELSE" && FieldN(g, 1) == label) {
            flag = !flag;
            Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(j));
        } else if (w == "ENDIF" && FieldN(g, 1) == label) {
            Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(j));
            return;
        } else if (flag) {
            ++j;
        } else {
            Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(j));
        }
    }
}

// Gives the mark's name as the given line should show it. Lines starting with R, get the bare
// name: with the prefix 軸組断面図 and the suffix 通り, 軸組断面図X1通り becomes X1. Other lines get the full
// name.
std::string MarkName(const TemplateRunState& Run, const TDanmen& Mark, const std::string& Line) {
    std::string name = Mark.Name.str();
    if (Line.rfind("R,", 0) == 0) {
        ReplaceFirst(name, Run.ElevationPrefix, "");
        ReplaceFirst(name, Run.ElevationSuffix, "");
    }
    return name;
}

// The pointers belong to the building's list and keep its order, which becomes the order of the
// loop's copies.
std::vector<const TDanmen*> MarksOf(const BuildingModel& Building, Byte Direction) {
    std::vector<const TDanmen*> marks;
    const TList_TDanmen& list = *Building.CoreLists.Danmen;
    for (int i = 0; i < list.Count(); ++i)
        if (list.GetItem(i)->Kind == Direction) marks.push_back(list.GetItem(i));
    return marks;
}

// The body between K and the matching ENDFOR, with the FOR and ENDFOR lines
// taken out; without an ENDFOR the body is the single line at K.
std::vector<std::string> TakeBody(std::vector<std::string>& Lines, size_t K, const std::string& Label,
                                  bool RestWithoutEnd) {
    Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(K));
    size_t end = FindEnd(Lines, K, "ENDFOR", Label);
    const bool found = end < Lines.size();
    // The min covers a FOR on the last line, where nothing follows and the body is empty.
    if (!found) end = RestWithoutEnd ? Lines.size() : std::min(K + 1, Lines.size());
    std::vector<std::string> body(Lines.begin() + static_cast<std::ptrdiff_t>(K),
                                  Lines.begin() + static_cast<std::ptrdiff_t>(end));
    Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(K),
                Lines.begin() + static_cast<std::ptrdiff_t>(found ? end + 1 : end));
    return body;
}

void Insert(std::vector<std::string>& Lines, size_t& At, const std::string& Line) {
    Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(At), Line);
    ++At;
}

// What a loop repeats over: the records of the building it names, counted
// for the loop's copies and for the message when a copy is left out.
struct TLoopSource {
    // Stays false for a source name that SourceOf does not recognise; such a loop is not expanded.
    bool Known = false;
    int Records = 0;
    const char* What = "";
};

TLoopSource SourceOf(const TemplateRunState& Run, const std::string& Src) {
    const auto marks = [&](Byte Direction) {
        int n = 0;
        const TList_TDanmen& list = *Run.Building.CoreLists.Danmen;
        for (int i = 0; i < list.Count(); ++i) n += list.GetItem(i)->Kind == Direction;
        return n;
    };
    if (Src == "$X立面図数$") return {true, marks(0), "X 方向の断面マーク"};
    if (Src == "$Y立面図数$") return {true, marks(1), "Y 方向の断面マーク"};
    // The loop over the widest elevation makes one copy, or none when the direction has no mark,
    // hence the cap at 1.
    if (Src == "$X最大立面図数$") return {true, std::min(marks(0), 1), "X 方向の断面マーク"};
    if (Src == "$Y最大立面図数$") return {true, std::min(marks(1), 1), "Y 方向の断面マーク"};
    if (Src == "$応力図数$") {
        const TDataWorkFile* p = Run.Window.ProjectSettings.get();
        // Load cases per selected member: three with heavy snow, otherwise two, also when there
        // are no project settings. ExpandStressDiagramLoop uses the same rule, and the two must
        // agree or the counts in the notes and the bound on nested lines go wrong.
        return {true, std::max(Run.SelectedCount, 0) * (p && p->Kouzou.HeavySnow ? 3 : 2), "応力図"};
    }
    return {};
}

// A loop runs over the building's own records, however many: its lines are
// not bounded. A loop inside a loop expands again in every copy, so what a
// damaged template can grow to is bounded there: one loop inside a loop,
// the copies of all such loops of a chapter within cMaxNestedLoopLines.
constexpr int cMaxLoopNesting = 2;
// Counted in Run.NestedLoopLines, which RunReportTemplate sets back to zero for each chapter.
// Reaching exactly this number is still allowed.
constexpr size_t cMaxNestedLoopLines = 50000;

void NoteLoopLeftOut(TemplateRunState& Run, const std::string& ForLine, int64_t Records, const char* What,
                     const std::string& Why) {
    std::string where;
    if (!Run.ChapterTitle.empty()) where = "章「" + Run.ChapterTitle + "」の ";
    where += Run.TemplateFile + "「" + ForLine + "」";
    Run.LoopNotes.push_back(where + ": " + Why + "、" + What + " " + std::to_string(Records) + " 件分を省きました");
}

// Has to accept the same source names as SourceOf and ResolveTemplateBlocks. It tells a loop from
// other lines without counting any records.
bool IsKnownLoop(const std::vector<std::string>& F) {
    if (FieldN(F, 0) != "FOR") return false;
    const std::string& src = FieldN(F, 2);
    return src == "$応力図数$" || src == "$X立面図数$" || src == "$Y立面図数$" || src == "$X最大立面図数$" ||
           src == "$Y最大立面図数$";
}

// Checks the body of a loop of Copies copies before it is copied. A body
// holding a loop of its own label repeats itself without end: false, and
// the loop is left out. A loop inside the body without its end there, one
// holding a loop of its own, or one whose copies pass the chapter's bound is
// taken out of the body.
bool CheckLoopBody(TemplateRunState& Run, std::vector<std::string>& Body, const std::string& Label,
                   const std::string& ForLine, const TLoopSource& Source) {
    for (size_t i = 0; i < Body.size(); ++i) {
        // Skips the splitting for lines that cannot be a loop. ENDFOR lines pass this search too
        // and are turned away by the field test below.
        if (Body[i].find("FOR") == std::string::npos) continue;
        const std::vector<std::string> f = SplitTemplateFields(Body[i]);
        if (FieldN(f, 0) != "FOR") continue;
        const TLoopSource inner = SourceOf(Run, FieldN(f, 2));
        if (!inner.Known) continue;
        // A copy of this inner FOR would again contain the outer loop's label, so the resolver
        // could go on expanding it. The whole outer loop is given up, and the note counts all of
        // its records.
        if (FieldN(f, 1) == Label) {
            NoteLoopLeftOut(Run, ForLine, Source.Records, Source.What, "繰り返しの中に同じ番号の繰り返しがあるため");
            return false;
        }
        // Copies of the inner loop over all copies of the outer one, multiplied in 64 bits: 20
        // outer records and 10 inner ones make 200.
        const int64_t left = int64_t(Source.Records) * inner.Records;
        const size_t end = FindEnd(Body, i + 1, "ENDFOR", FieldN(f, 1));
        if (end == Body.size()) {
            // Its copies would reach into the next copy of the outer loop.
            NoteLoopLeftOut(Run, Body[i], left, inner.What, "繰り返しの中の繰り返しに ENDFOR がないため");
            Body.erase(Body.begin() + static_cast<std::ptrdiff_t>(i));
            // The next line has moved to i and must be looked at. At i = 0 the unsigned value
            // wraps round and the loop's ++i brings it back to 0.
            --i;
            continue;
        }
        bool deeper = false;
        for (size_t j = i + 1; j < end && !deeper; ++j)
            deeper = Body[j].find("FOR") != std::string::npos && IsKnownLoop(SplitTemplateFields(Body[j]));
        // From the FOR line up to, but without, the ENDFOR: 200 copies of a loop with end - i = 5
        // count as 1000 lines.
        const size_t lines = static_cast<size_t>(left) * (end - i);
        std::string why;
        if (deeper) why = "繰り返しの入れ子は " + std::to_string(cMaxLoopNesting) + " 段までのため";
        else if (Run.NestedLoopLines + lines > cMaxNestedLoopLines)
            why = "繰り返しの中の繰り返しが " + std::to_string(cMaxNestedLoopLines) + " 行を超えるため";
        // An accepted inner loop stays in the body unexpanded; its lines are charged to the
        // chapter now, and i jumps to its ENDFOR. It is expanded later, once in each copy of the
        // outer body.
        if (why.empty()) {
            Run.NestedLoopLines += lines;
            i = end;
            continue;
        }
        NoteLoopLeftOut(Run, Body[i], left, inner.What, why);
        Body.erase(Body.begin() + static_cast<std::ptrdiff_t>(i), Body.begin() + static_cast<std::ptrdiff_t>(end + 1));
        --i;
    }
    return true;
}

// Replaces the loop at K by one copy of its body for each mark of the direction. The copies are
// inserted at K, where the resolver looks next, so IF and FOR lines inside them are settled copy
// by copy.
void ExpandElevationLoop(TemplateRunState& Run, std::vector<std::string>& Lines, size_t K, Byte Direction,
                         const std::vector<std::string>& F) {
    const std::string tag = Direction == 0 ? "$X立面図$" : "$Y立面図$";
    // Copied before TakeBody erases the line, since the notes quote it.
    const std::string forLine = Lines[K];
    std::vector<std::string> body = TakeBody(Lines, K, FieldN(F, 1), false);
    const std::vector<const TDanmen*> marks = MarksOf(Run.Building, Direction);
    // Without a mark of the direction the body has nothing to name: it is dropped.
    if (!CheckLoopBody(Run, body, FieldN(F, 1), forLine, SourceOf(Run, FieldN(F, 2)))) return;
    std::vector<std::string> out;
    for (size_t m = 0; m < marks.size(); ++m) {
        // A fourth field of 0 asks for a page break between copies. Two marks and a body of three
        // lines then give 3 + 1 + 3 = 7 lines, with no break before the first copy.
        if (m > 0 && FieldN(F, 3) == "0") out.push_back("N");
        // Taken by value, so the tag is still in the body for the next mark.
        for (std::string line : body) {
            ReplaceFirst(line, tag, MarkName(Run, *marks[m], line));
            out.push_back(std::move(line));
        }
    }
    Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(K), out.begin(), out.end());
}

// Sums the stiffness of the line on which the mark stands over the storeys, which are numbered
// from 1. Direction 0 looks up the mark's X1 among the lines from GetLinesY, direction 1 its Y1
// among those from GetLinesX. A storey without such a line adds nothing.
double WallStiffness(const BuildingModel& Building, const TKeisanMain& Results, const TDanmen& Mark, Byte Direction) {
    double total = 0;
    const int storeys = std::clamp<int>(Building.Info.FloorCount, 0, TKeisanStreetCa::cStoreys);
    const double coord = Direction == 0 ? Mark.X1 : Mark.Y1;
    for (int s = 1; s <= storeys; ++s) {
        const TList_KeisanStreetData* lines =
            Direction == 0 ? Results.StreetCalc.GetLinesY(s) : Results.StreetCalc.GetLinesX(s);
        if (!lines) continue;
        for (int i = 0; i < lines->Count(); ++i) {
            const TKeisanStreetData* d = lines->GetItem(i);
            // Scales the line's position to the unit of the mark's coordinate, so 3.64 is compared
            // as 364000. The small tolerance absorbs rounding, and only the first matching line of
            // a storey counts.
            if (std::fabs(d->Position * 1000 * 100 - coord) < 1e-4) {
                total += d->GetLineStiffDi(0) + d->GetLineStiffDi(1);
                break;
            }
        }
    }
    return total;
}

// Like ExpandElevationLoop, but writes the body once, for the mark whose line has the largest
// total stiffness.
void ExpandWidestElevationLoop(TemplateRunState& Run, std::vector<std::string>& Lines, size_t K, Byte Direction,
                               const std::vector<std::string>& F) {
    const std::string tag = Direction == 0 ? "$X最大立面図$" : "$Y最大立面図$";
    const std::string forLine = Lines[K];
    std::vector<std::string> body = TakeBody(Lines, K, FieldN(F, 1), false);
    const std::vector<const TDanmen*> marks = MarksOf(Run.Building, Direction);
    // TakeBody has already removed the loop, so without marks nothing of it remains. Past this
    // point best is sure to be set.
    if (marks.empty()) return;
    if (!CheckLoopBody(Run, body, FieldN(F, 1), forLine, SourceOf(Run, FieldN(F, 2)))) return;
    const TDanmen* best = nullptr;
    double bestTotal = 0;
    for (const TDanmen* m : marks) {
        const double t = WallStiffness(Run.Building, Run.Results, *m, Direction);
        // A later mark must win by at least 1e-4, so near ties stay with the earlier one: totals
        // of 5.0, 5.00005 and 6.0 select the first, keep it, then take the third. The first mark
        // is taken even if its total is zero.
        if (!best || t - bestTotal >= 1e-4) best = m, bestTotal = t;
    }
    size_t at = K;
    for (std::string line : body) {
        ReplaceFirst(line, tag, MarkName(Run, *best, line));
        Insert(Lines, at, line);
    }
}

// Indexed by load case; the third name is reached only with heavy snow.
const char* const cLoadCaseNames[3] = {"長期", "積雪時短期", "積雪時長期"};
// Indexed by the member's class, not equal to it: class 1 writes 3 and class 7 writes 2.
const char* const cClassCodes[10] = {"", "3", "4", "5", "6", "7", "8", "2", "12", "11"};

std::string LiveLoadName(const TKeisanMain& Results, int32_t MemberIndex);

// Writes the body once for each selected member and load case, fills in member and case by the
// wording of each line, and places the copies two to a page unless a member has many loads. Unlike
// the elevation loops, a missing ENDFOR makes the whole rest of the chapter the body.
void ExpandStressDiagramLoop(TemplateRunState& Run, std::vector<std::string>& Lines, size_t K,
                             const std::vector<std::string>& F) {
    const std::string forLine = Lines[K];
    std::vector<std::string> body = TakeBody(Lines, K, FieldN(F, 1), true);
    const TDataWorkFile* p = Run.Window.ProjectSettings.get();
    const int cases = p && p->Kouzou.HeavySnow ? 3 : 2;
    const TStatement_Kijun_Paper& paper = Run.Window.Kijun.Paper;
    // The move record that starts the second diagram halfway down the page: print limits of 20 and
    // 280 give M,150.
    const std::string middle = "M," + FloatToStr((paper.PrintBottom + paper.PrintTop) / 2);
    const int n = Run.SelectedCount;
    if (!CheckLoopBody(Run, body, FieldN(F, 1), forLine, SourceOf(Run, FieldN(F, 2)))) return;
    std::vector<std::string> out;
    int onPage = 0;
    for (int m = 0; m < n; ++m) {
        const std::string index = IntToStr(Run.SelectedIndex[m]);
        for (int c = 0; c < cases; ++c) {
            for (std::string line : body) {
                if (line.find("荷重に対する曲げとたわみ（積載荷重＝") != std::string::npos) {
                    // The load case goes in front of the phrase, giving for example 長期荷重に対する. The
                    // line is expected to end with its closing quote, which is taken off so that
                    // the live load name and a new closing bracket and quote can follow: （積載荷重＝"
                    // becomes （積載荷重＝床用）".
                    line.insert(line.find("荷重に対する曲げとたわみ（積載荷重＝"), cLoadCaseNames[c]);
                    if (!line.empty()) line.pop_back();
                    line += LiveLoadName(Run.Results, Run.SelectedIndex[m]) + "）\"";
                } else if (line.find("応力図及び断面検定比図（部材）.ini") != std::string::npos ||
                           line.find("応力図及び断面検定比図（応力）.ini") != std::string::npos ||
                           line.find("応力図及び断面検定比図（荷重）.ini") != std::string::npos) {
                    const int cls = std::clamp(Run.SelectedClass[m], 0, 9);
                    // Appends member index, load case and class code as three more fields: member
                    // 12 of class 1 in case 1 adds ,12,1,3.
                    line += "," + index + "," + IntToStr(c) + "," + cClassCodes[cls];
                } else {
                    // Finds the end of a quoted field that is followed by the field 図面. The member
                    // index is added to the first, and 図面 gives way to the case name: "No.","図面",
                    // becomes "No.12","長期", for member 12 in case 0.
                    const std::string seq = "\",\"図面\",";
                    const size_t q = line.find(seq);
                    if (q != std::string::npos) {
                        line.insert(q, index);
                        ReplaceFirst(line, "図面", cLoadCaseNames[c]);
                    }
                }
                out.push_back(std::move(line));
            }
            // Nothing is added after the very last copy, so the template lines behind the loop go
            // on from where it ends.
            const bool last = m == n - 1 && c == cases - 1;
            if (last) break;
            ++onPage;
            // A page ends after two diagrams, after any diagram of a member with 49 or more loads,
            // and before such a member begins. With three cases and few loads, two members share
            // three pages: cases 0 and 1, then case 2 with the next member's case 0, then its
            // cases 1 and 2.
            if (onPage == 2 || Run.SelectedLoads[m] >= 49 ||
                (c == cases - 1 && m + 1 < n && Run.SelectedLoads[m + 1] > 48)) {
                out.push_back("N");
                onPage = 0;
            }
            // The counter is zero only just after a page break, where the next diagram starts at
            // the top and needs no move.
            if (onPage != 0) out.push_back(middle);
        }
    }
    Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(K), out.begin(), out.end());
}

// An index outside the section checks or an unknown type reads as なし instead of failing.
std::string LiveLoadName(const TKeisanMain& Results, int32_t MemberIndex) {
    static const char* const names[3] = {"なし", "床用", "梁用"};
    const TList_DSantei& list = Results.SectionChecks;
    if (MemberIndex < 0 || MemberIndex >= list.Count()) return names[0];
    const uint8_t t = list.GetItem(MemberIndex)->StressPartType;
    return t < 3 ? names[t] : names[0];
}

}  // namespace

// Settles the blocks from the top down. After an IF or a known FOR, k stays where it is, because
// the line now standing there may open a block itself. An outer IF is settled before the loops in
// it, so dropped loops are not expanded, while an IF inside a loop is evaluated again for each
// copy.
void ResolveTemplateBlocks(TemplateRunState& Run, std::vector<std::string>& Lines) {
    size_t k = 0;
    while (k < Lines.size()) {
        const std::vector<std::string> f = SplitTemplateFields(Lines[k]);
        const std::string w = FieldN(f, 0);
        if (w == "IF") {
            ApplyConditionalBlock(Run, Lines, k);
        } else if (w == "FOR") {
            const std::string src = FieldN(f, 2);
            if (src == "$X立面図数$") ExpandElevationLoop(Run, Lines, k, 0, f);
            else if (src == "$Y立面図数$") ExpandElevationLoop(Run, Lines, k, 1, f);
            else if (src == "$X最大立面図数$") ExpandWidestElevationLoop(Run, Lines, k, 0, f);
            else if (src == "$Y最大立面図数$") ExpandWidestElevationLoop(Run, Lines, k, 1, f);
            else if (src == "$応力図数$") ExpandStressDiagramLoop(Run, Lines, k, f);
            else ++k;
        } else {
            ++k;
        }
    }
}

// A page break absorbs the space and break records directly around it: A, S, N, N, S, B becomes A,
// N, B. This also tidies up the breaks put in by the loops.
void RemoveRedundantBreaks(std::vector<std::string>& Lines) {
    const auto spaceOrBreak = [&](size_t i) {
        const std::string w = Field0(Lines[i]);
        return w == "S" || w == "N";
    };
    size_t k = 0;
    // The size is tested first because Lines.size() - 2 is unsigned and would wrap for shorter
    // lists.
    while (Lines.size() >= 2 && k + 2 <= Lines.size() - 0 && k <= Lines.size() - 2) {
        if (Field0(Lines[k]) == "N") {
            while (k + 1 < Lines.size() && spaceOrBreak(k + 1)) Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(k + 1));
            while (k > 0 && spaceOrBreak(k - 1)) {
                Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(k - 1));
                // Removing a line in front shifts the break down by one, and k follows it.
                --k;
            }
        }
        ++k;
        if (Lines.size() < 2) break;
    }
}

// Sets the line and its fields in Run before the renderer is called, since the renderers are given
// only Run and a text kind. Just ETemplateRecordError is caught; other exceptions go up and end
// the run.
void LayoutTemplateLine(TemplateRunState& Run, const std::string& Line) {
    Run.LineText = Line;
    Run.Fields = SplitTemplateFields(Line);
    if (Run.Fields.empty()) return;
    const std::string& w = Run.Fields[0];
    try {
        if (w == "S") RenderSpaceRecord(Run);
        else if (w == "C") RenderKeepRecord(Run);
        else if (w == "N") RenderNewPageRecord(Run);
        else if (w == "M") RenderMoveRecord(Run);
        else if (w == "T") RenderTextRecord(Run, 0);
        else if (w == "R") RenderTextRecord(Run, 1);
        else if (w == "K") RenderTextRecord(Run, 2);
        else if (w == "I") RenderResetRecord(Run);
        else if (w == "O") RenderPageMarkRecord(Run);
        else if (w == "E") RenderCircleRecord(Run);
        else if (w == "D") RenderTableRecord(Run);
        else if (w == "B") RenderFigureImageRecord(Run);
        else if (w == "P") RenderPictureRecord(Run);
        else if (w == "Z") RenderDrawingRecord(Run);
        else if (w == "V") RenderFigureRecord(Run);
        // The blocks are resolved before; another word is no record.
        else if (w != "IF" && w != "ELSE" && w != "ENDIF" && w != "FOR" && w != "ENDFOR")
            throw ETemplateRecordError("記録の種類「" + w + "」がありません");
    } catch (const ETemplateRecordError& e) {
        // A malformed record is left out and said after the run; the rest
        // of the chapter goes on.
        NoteTemplateRecordLeftOut(Run, e.Message());
    }
}

namespace {

// The limits on Code match the table sizes. An unknown report kind or code gives an empty title,
// which NoteLoopLeftOut takes as no chapter to name.
const char* ChapterTitle(uint8_t ReportKind, uint8_t Code) {
    static const char* const k1[17] = {"", "表紙", "目次", "一般事項", "構造図", "使用材料", "壁量のチェック",
                                       "バランスよい壁配置のチェック", "柱頭柱脚の接合部のチェック",
                                       "性能表示の壁量のチェック", "耐力壁線のチェック", "床倍率のチェック",
                                       "胴差と通し柱の接合部のチェック",
                                       "床・屋根の外周の横架材の接合部倍率のチェック", "仮定荷重",
                                       "鉛直荷重と局部荷重に対する検定", "基礎の検定"};
    static const char* const k2[14] = {"", "表紙", "目次", "一般事項", "構造図", "使用材料および許容応力度",
                                       "仮定荷重", "計算設定", "令第46条による壁量計算",
                                       "梁上に載る耐力壁の剛性低減係数", "令第82条による許容応力度計算",
                                       "鉛直荷重と局部荷重に対する検定", "基礎の検定", "屋根葺き材の検討"};
    static const char* const k3[12] = {"", "", "", "建築物の概要", "荷重・外力等", "応力計算", "断面計算",
                                       "基礎ぐい等の検討", "使用上の支障に関する検討",
                                       "層間変形角、剛性率、偏心率等", "保有水平耐力", "屋根ふき材等の検討"};
    if (ReportKind == kReportWallQuantity && Code < 17) return k1[Code];
    if (ReportKind == kReportAllowableStress && Code < 14) return k2[Code];
    if (ReportKind == kReportSummary && Code < 12) return k3[Code];
    return "";
}

std::array<bool, 9> DiagramSwitches(const TReportWindowState& W, uint8_t Kind);

// The static is built at first use, so a factory can be set at any time, even before main. While
// it is empty, runs go without progress windows.
TTemplateProgressFactory& ProgressFactory() {
    static TTemplateProgressFactory factory;
    return factory;
}

// One progress window of the run, finished when the run leaves its level.
class TRunProgress {
public:
    TRunProgress(int Level, int Steps) {
        if (ProgressFactory()) fWindow = ProgressFactory()(Level);
        // A borrowed pointer; the window is owned by fWindow and stays null without a factory.
        fProgress.Window = fWindow.get();
        if (fWindow) fWindow->BeginPhase("", Steps);
    }
    // Runs on EAbort as well, so a cancelled run also finishes its windows.
    ~TRunProgress() {
        if (fWindow) fWindow->Finish();
    }
    TRunProgress(const TRunProgress&) = delete;
    TRunProgress& operator=(const TRunProgress&) = delete;
    void Step(std::string_view Text) { ShowProgressStep(Text, fProgress); }
    bool Cancelled() const { return fWindow && fWindow->CancelRequested(); }

private:
    std::unique_ptr<TProgressWindow> fWindow;
    TReportProgress fProgress;
};

}  // namespace

void SetTemplateProgressFactory(TTemplateProgressFactory Factory) {
    // Must come before the move, after which Factory no longer tells whether one was given.
    NoteSeam("TemplateProgressFactory", static_cast<bool>(Factory));
    ProgressFactory() = std::move(Factory);
}

// Composes the whole report and returns the last page number. Throws EAbort when the user cancels.
int32_t RunReportTemplate(const BuildingModel& Building, TKeisanMain& Results, TReportWindowState& Window,
                          uint8_t BuildFlag) {
    TemplateRunState run(Window, Building, Results);
    run.BuildFlag = BuildFlag;
    // The pages' figures draw the building the pages were composed from.
    Window.Building = &Building;
    Window.Results = &Results;
    TStatement_Kijun& k = Window.Kijun;
    k.Guides.Clear();
    // A run that stopped half way leaves its last member's load lines; new
    // results may reuse that member's address.
    Window.Work.DiagramLoads = {};
    const uint8_t kind = k.Paper.ReportKind;
    // The selection has to be made before any chapter is resolved, because the stress diagram
    // loops take their members and copy counts from it.
    if (kind == kReportWallQuantity || kind == kReportAllowableStress)
        SelectStressDiagramMembers(Results.SectionChecks, run, DiagramSwitches(Window, kind));

    if (!gDataDir.empty()) {
        TMemIniFile env(ProjectEnvironmentFile());
        run.ElevationPrefix = env.ReadString("断面", "前文字", "軸組断面図");
        run.ElevationSuffix = env.ReadString("断面", "後文字", "通り");
    }

    const std::string folder = IncludeTrailingPathDelimiter(k.Paper.TemplateFolder);
    // With one of the three folders missing no chapter is laid out, and the run goes straight to
    // its closing steps.
    const bool complete = DirectoryExists(folder + "template") && DirectoryExists(folder + "picture") &&
                          DirectoryExists(folder + "diagram");
    if (complete) {
        std::vector<std::string> lines;
        TRunProgress chapters(1, k.Contents.Count());
        for (int c = 0; c < k.Contents.Count(); ++c) {
            const TStatement_Kijun_Content* content = k.Contents.GetItem(c);
            chapters.Step(std::string(ChapterTitle(kind, content->Kind)) + "..");
            ReadTemplateLines(folder + "template/" + content->FileName, lines);
            // File name and title are set before the blocks are resolved, because the loop notes
            // quote them.
            run.TemplateFile = content->FileName;
            run.ChapterTitle = ChapterTitle(kind, content->Kind);
            run.NestedLoopLines = 0;
            ResolveTemplateBlocks(run, lines);
            RemoveRedundantBreaks(lines);
            // A missing file or a chapter whose lines were all dropped starts no page and gets no
            // guide entry.
            if (lines.empty()) continue;
            // In these two report kinds each chapter starts a page of its own. In the others only
            // kChapterFirst does, and later chapters continue from there.
            if (kind == kReportWallQuantity || kind == kReportAllowableStress) {
                BeginTemplatePage(run, content->Kind);
                if (run.PageKind == kChapterCover) k.Guides.Add("表紙", -1, 0, run.PageNo);
                if (run.PageKind == kChapterContents) k.Guides.Add("目次", 0, 0, run.PageNo);
            } else if (content->Kind == kChapterFirst) {
                BeginTemplatePage(run, kChapterFirst);
            }
            // Lives for one chapter, so its window is finished before the next chapter opens
            // another.
            TRunProgress steps(2, static_cast<int>(lines.size()));
            const std::string count = "/" + std::to_string(lines.size()) + "..";
            for (size_t i = 0; i < lines.size(); ++i) {
                // 中止 on any of the windows over the composition stops it.
                if (chapters.Cancelled() || steps.Cancelled() ||
                    (Window.Progress.Window && Window.Progress.Window->CancelRequested())) {
                    // Cancelling clears the work state before leaving; the notes are not shown and
                    // the guides stay unsorted.
                    Window.Work.Clear();
                    throw EAbort();
                }
                steps.Step(std::to_string(i + 1) + count);
                // Counted from 1 over the resolved lines, so after loops and dropped lines it
                // differs from the line in the template file.
                run.LineNo = i + 1;
                LayoutTemplateLine(run, lines[i]);
            }
        }
    }
    run.LineNo = 0;
    run.LineText.clear();
    if (!run.TemplateNotes.empty() || !run.LoopNotes.empty() || !run.RecordNotes.empty() || !run.FigureNotes.empty()) {
        // Said once, after the progress windows of the run have gone; what
        // was left out of a chapter first.
        std::string text;
        // Adds one heading with at most ten notes; 13 notes show ten and ほか 3 件. Kinds without
        // notes add nothing, not even the heading.
        const auto list = [&](const char* Head, const std::vector<std::string>& Notes) {
            if (Notes.empty()) return;
            if (!text.empty()) text += "\n\n";
            text += Head;
            constexpr size_t cShown = 10;
            for (size_t i = 0; i < Notes.size() && i < cShown; ++i) text += "\n" + Notes[i];
            if (Notes.size() > cShown) text += "\nほか " + std::to_string(Notes.size() - cShown) + " 件";
        };
        list("テンプレートの繰り返しが壊れているため、次の章から記録を省きました。この報告書にはその分がありません。",
             run.LoopNotes);
        list("テンプレートの次の行は記録として読めないため、省きました。この報告書にはその分がありません。",
             run.RecordNotes);
        list("テンプレートの次の図と画像は、描くものが見つからないため省きました。この報告書にはその分がありません。",
             run.FigureNotes);
        list("テンプレートの指定がページに入らないため、次の行を切り詰めました。", run.TemplateNotes);
        MessageDlg(text, mtWarning, {mbOK});
    }
    k.Guides.Sort();
    Window.Work.Clear();
    return run.PageNo;
}

namespace {

// Picks the switches of the given report kind. Without settings all are off, and positions beyond
// the shorter of the two arrays stay off.
std::array<bool, 9> DiagramSwitches(const TReportWindowState& W, uint8_t Kind) {
    std::array<bool, 9> s{};
    if (!W.Settings) return s;
    const auto& sw = Kind == kReportWallQuantity ? W.Settings->HekSta_Ouryoku : W.Settings->KyoSta_Ouryoku;
    for (size_t i = 0; i < s.size() && i < sw.size(); ++i) s[i] = sw[i];
    return s;
}

}  // namespace
