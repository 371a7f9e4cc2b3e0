/*
 * Loads, stores and searches the numbered joint dimension sets and the tenon settings kept in an
 * ini file. Tables stay in memory as comma-separated text rows, as in the file, and are split and
 * converted to inner lengths at lookup. A lookup takes the first row or bound that reaches the
 * given size and copies its items into numbered slots of a TJointDimRec, so tables must run from
 * small to large. Loading fills gaps with built-in rows, notes values it cannot use, and rewrites
 * a set of the old layout in place if nothing speaks against it. Saving to an ini object is
 * separate from writing the file, so a caller can collect several sets into one write.
 */
#include "core/settings/nc_dimension_sets.h"

#include <memory>

#include "core/settings/nc_settings.h"
#include "core/settings/nc_settings_text.h"
#include "core/text/numeric_helpers.h"
#include "core/text/whole_length_text.h"
#include "geometry/tolerance.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_cache.h"
#include "platform/ini_file.h"

namespace {

// Slack for comparing a size with a bound, so that a size equal to its bound apart from rounding
// still reaches it.
constexpr double cEps = 1e-4;

// Upper bounds for both axes of the fifteen-wide code tables: the column for the female size, the
// row for the male size. Their number has to match the rows and cells of the tables below.
const char* const cBounds15 = "90,105,120,135,150,180,210,240,270,300,330,360,390,420,450";

// Each blank-separated group is a row for one male bound, each character in it a cell for one
// female bound. The fifth group, "I0ABBCCCCCCCCCC", is male 150: female 105 has no code there,
// female 120 has A. The blank at the end of a literal line matters, since adjacent literals are
// joined and two rows would otherwise run together.
const char* const cRows0 =
    "IIIIIIIIIIIIIII IAAAAAAAAAAAAAA IAABBBBBBBBBBBB IAABBBBBBBBBBBB I0ABBCCCCCCCCCC 0000BCDDDDDDDDD "
    "00000CDDEEEEEEE 000000DDEFFFFFF 0000000DEGGGGGG 00000000EFGKKKK 000000000FGKLLL 0000000000GKLMM "
    "00000000000KLMN 000000000000LMN 0000000000000MN";
const char* const cRows1 =
    "IIIIIIIIIIIIIII 0AAAAAAAAAAAAAA 00ABBBBBBBBBBBB 000BBBBBBBBBBBB 0000BCCCCCCCCCC 00000CDDDDDDDDD "
    "000000DDEEEEEEE 0000000DEFFFFFF 00000000EGGGGGG 000000000FGKKKK 0000000000GKLLL 00000000000KLMM "
    "000000000000LMN 0000000000000MN 00000000000000N";
const char* const cRows2 =
    "ABCCCCCCCCCCCCC 0BCEEEEEEEEEEEE 00CDEEEEEEEEEEE 000DEFFFFFFFFFF 0000EFGGGGGGGGG 00000FGHHHHHHHH "
    "000000GHIJJJJJJ 0000000HIJKKKKK 00000000IJKLMMM 000000000JKLMNN 0000000000KLMNO 00000000000LMNO "
    "000000000000MNO 0000000000000MO 00000000000000O";
const char* const cRows4 =
    "000000000000000 0AAAAAAAAAAAAAA 00ABBBBBBBBBBBB 000BBBBBBBBBBBB 0000BCCCCCCCCCC 00000CDDDDDDDDD "
    "000000DDEEEEEEE 0000000DEFFFFFF 00000000EFGGGGG 000000000FGGGGG 0000000000GGGGG 00000000000GGGG "
    "000000000000GGG 0000000000000GG 00000000000000G";
const char* const cRows5 =
    "000000000000000 0AAAAAAAAAAAAAA 00AAAAAAAAAAAAA 000BBBBBBBBBBBB 0000BBBBBBBBBBB 00000CCCCCCCCCC "
    "000000DDDDDDDDD 0000000DDDDDDDD 00000000EEEEEEE 000000000FFFFFF 0000000000GGGGG 00000000000GGGG "
    "000000000000GGG 0000000000000GG 00000000000000G";
const char* const cRows7 =
    "AAAAAAAAAAAAAAA ABBBBBBBBBBBBBB ABBCCCCCCCCCCCC A0BCCCCCCCCCCCC A0BCCDDDDDDDDDD 000CCDEEEEEEEEE "
    "00000DEEFFFFFFF 000000EEFGGGGGG 0000000EFGHHHHH 00000000FGHIIII 000000000GHIJJJ 0000000000HIJKK "
    "00000000000IJKL 000000000000JKL 0000000000000KL";
const char* const cRows8 =
    "000000000000000 000000000000000 000000000000000 000000000000000 0A0000000000000 0ABB00000000000 "
    "0ABBC0000000000 0ABBCD000000000 0ABBCDE00000000 0ABBCDEF0000000 0ABBCDEFG000000 0ABBCDEFGK00000 "
    "0ABBCDEFGKL0000 0ABBCDEFGKLM000 0ABBCDEFGKLMN00";
// This table has twelve rows of thirteen cells, matching the twelve male and thirteen female
// bounds that ArikamaDefaultBounds gives for set 13.
const char* const cRows13 =
    "0000000000000 0000000000000 0000000000000 0000000000000 0000000000000 00000CCCCCCCC 00000CCCCCCCC "
    "00000CDDDDDDD 00000CDEEEEEE 00000CDEFFFFF 00000CDEFGGGG 00000CDEFGGGG";

// "ABC" -> "A,B,C"
std::string CellsToRow(std::string_view cells) {
    std::string row;
    for (char c : cells) {
        if (!row.empty()) row += ',';
        row += c;
    }
    return row;
}

void CompactRows(const char* compact, TStringList& rows) {
    rows.Clear();
    std::string_view text(compact);
    size_t start = 0;
    // A blank separates exactly two rows; two blanks in a row would add an empty row and shift all
    // later rows against their bounds.
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        rows.Add(CellsToRow(text.substr(start, end - start)));
        start = end + 1;
    }
}

// The row slot k (0-based) of the set's built-in table 0.
std::string DefaultRowSlot(int number, int k) {
    TStringList rows;
    ArikamaDefaultRows(number, rows);
    if (k < rows.Count()) return rows[k];
    // Slots past the built-in table, and all slots of a set without one, become a row of "0"
    // cells, meaning no code, in the width the set's bounds expect.
    return CellsToRow(std::string(number == 13 ? 13 : 15, '0'));
}

// The set number in front keeps the sets apart in their common file: set 3 uses "3_File" and, for
// its first table, "3_0テーブル".
std::string Sec(int number, std::string_view name) { return std::to_string(number) + "_" + std::string(name); }
std::string TableSec(int number, int t) { return std::to_string(number) + "_" + std::to_string(t) + "テーブル"; }

// Index of the first bound (mm texts) that reaches the size; -1 for none.
int FirstBound(const TStringList& bounds, double size) {
    for (int i = 0; i < bounds.Count(); ++i)
        if (LessEqEps(size, StrToInner100(bounds[i]), cEps)) return i;
    return -1;
}

// The first row of a table whose bound (item 0) reaches the size, split.
bool FirstRow(const TStringList& table, double size, TStringList& items) {
    for (int i = 0; i < table.Count(); ++i) {
        items.SetCommaText(table[i]);
        if (LessEqEps(size, RowItemInner(items, 0), cEps)) return true;
    }
    return false;
}

// A code table cell: one letter "A" to "Z", or "0" for no code. Another
// character would rank past "Z" or below "A" and take no ABC row.
bool CodeCellFits(std::string_view Cell) {
    return Cell.size() == 1 && (Cell[0] == '0' || (Cell[0] >= 'A' && Cell[0] <= 'Z'));
}

bool CodeRowFits(const std::string& Row) {
    TStringList cells;
    cells.SetCommaText(Row);
    for (int c = 0; c < cells.Count(); ++c)
        if (!CodeCellFits(cells[c])) return false;
    return true;
}

// Called before the index is cast to size_t, where a negative number would turn into a huge one.
void CheckIndex(int index, int count) {
    if (index < 0 || index >= count) throw ERangeError("範囲外の値です: " + std::to_string(index));
}

}  // namespace

void ArikamaDefaultRows(int Number, TStringList& Rows) {
    const char* compact = nullptr;
    switch (Number) {
        case 0: case 14: case 15: compact = cRows0; break;
        case 11: compact = cRows0; break;
        case 1: compact = cRows1; break;
        case 2: compact = cRows2; break;
        case 4: compact = cRows4; break;
        case 5: compact = cRows5; break;
        case 7: compact = cRows7; break;
        case 8: compact = cRows8; break;
        case 13: compact = cRows13; break;
        // Sets 3, 6, 9, 10 and 12 have no built-in codes; the list is still cleared, so rows from
        // an earlier use do not remain.
        default: Rows.Clear(); return;
    }
    CompactRows(compact, Rows);
    // Set 11 differs from cRows0 in one cell: at male 270 and female 300 it has F instead of G.
    if (Number == 11) Rows.Put(8, CellsToRow("0000000DEFGGGGG"));  // the ninth row
}

void ArikamaDefaultBounds(int Number, TStringList& Female, TStringList& Male) {
    Female.Clear();
    Male.Clear();
    switch (Number) {
        // The same sets that have no built-in rows get no bounds either. FirstBound then returns
        // -1, and GetTableCode gives an empty code.
        case 3: case 6: case 9: case 10: case 12: return;
        case 13:
            Female.SetCommaText("90,105,120,135,150,180,210,240,270,300,330,360,999");
            Male.SetCommaText("90,105,120,135,150,180,210,240,270,300,330,999");
            return;
        default:
            Female.SetCommaText(cBounds15);
            Male.SetCommaText(cBounds15);
    }
}

TArikamaSet::TArikamaSet(int Number) : fNumber(Number) {}

void TArikamaSet::ClearTables() {
    for (TStringList& t : fTables) t.Clear();
}

// Hands out the live list, so edits through the reference change the set directly and are stored
// by the next save.
TStringList& TArikamaSet::GetTable(int Index) {
    CheckIndex(Index, cTableCount);
    return fTables[static_cast<size_t>(Index)];
}

const TStringList& TArikamaSet::GetTable(int Index) const {
    CheckIndex(Index, cTableCount);
    return fTables[static_cast<size_t>(Index)];
}

int32_t TArikamaSet::GetOtherValue(int Index) const {
    CheckIndex(Index, cOtherCount);
    return fOthers[static_cast<size_t>(Index)];
}

void TArikamaSet::SetOtherValue(int Index, int32_t Value) {
    CheckIndex(Index, cOtherCount);
    fOthers[static_cast<size_t>(Index)] = Value;
}

void TArikamaSet::Assign(const TArikamaSet& Other) {
    // The number is copied too, so a later save of this object goes to the sections of Other's
    // set.
    fNumber = Other.fNumber;
    for (int t = 0; t < cTableCount; ++t) fTables[static_cast<size_t>(t)].Assign(Other.fTables[static_cast<size_t>(t)]);
    fOthers = Other.fOthers;
    NobiGaeri = Other.NobiGaeri;
    Koshikake = Other.Koshikake;
    AbcTable.Assign(Other.AbcTable);
}

// Mode 0 reads the whole set, mode 1 just the ABC table. With another mode, an empty path or a
// missing file, the set keeps what it held before. Mode 0 may also write: a set still in the old
// layout is saved back to Path at the end. Problems receives messages about what could not be read
// or written.
void TArikamaSet::LoadFromFile(const std::string& Path, int Mode, std::vector<std::string>* Problems) {
    if (Mode != 0 && Mode != 1) return;
    if (Path.empty() || !FileExists(Path)) return;
    // The sixteen sets share one file: parsed once for its bytes.
    const std::shared_ptr<const TMemIniFile> held = CachedIniFile(Path);
    // A plain reference into the shared parsed file; held must live as long as ini is used.
    const TMemIniFile& ini = *held;
    int32_t version = 0;
    if (Mode == 0) {
        // Version 0, also the result when the key is missing, marks the old layout and decides
        // both how table 0 is read and whether the set is rewritten.
        version = ini.ReadInteger(Sec(fNumber, "File"), "Version", 0);
        TStringList items;
        for (int t = 0; t < cTableCount; ++t) {
            TStringList& table = fTables[static_cast<size_t>(t)];
            table.Clear();
            const std::string sec = TableSec(fNumber, t);
            int32_t count = ReadHeldRowCount(ini, sec, "Count", "", t == 0 ? 15 : 0, Problems);
            if (t != 0) {
                // A missing row is added as an empty text, so the rows behind it keep their
                // numbers.
                for (int i = 1; i <= count; ++i) table.Add(ini.ReadString(sec, std::to_string(i), ""));
            } else if (version == 0 && count > 0) {
                // Old layout: (female, male, code) triples become the code matrix.
                TStringList old;
                // The distinct sizes of the triples become the two axes, in the order in which
                // they first appear.
                GirlSize.Clear();
                ManSize.Clear();
                for (int i = 1; i <= count; ++i) {
                    std::string row = ini.ReadString(sec, std::to_string(i), "");
                    old.Add(row);
                    items.SetCommaText(row);
                    // The note does more than report: a value noted as unfit stops the rewrite at
                    // the end of this method.
                    if (!CodeCellFits(RowItem(items, 2))) ini.NoteUnfit(sec, std::to_string(i));
                    std::string f = RowItem(items, 0), m = RowItem(items, 1);
                    if (GirlSize.IndexOf(f) < 0) GirlSize.Add(f);
                    if (ManSize.IndexOf(m) < 0) ManSize.Add(m);
                }
                // Holds the last code found, for cells that no triple covers. The triples 90,90,A
                // and 105,90,B and 90,105,C give the rows "A,B" and "C,C": no triple reaches
                // female 105 with male 105, so that cell repeats the C before it. It is declared
                // outside both loops and so carries over from one row to the next.
                std::string previous;
                for (int r = 0; r < ManSize.Count(); ++r) {
                    double m = StrToInner100(ManSize[r]);
                    std::string line;
                    for (int c = 0; c < GirlSize.Count(); ++c) {
                        double f = StrToInner100(GirlSize[c]);
                        std::string code = previous;
                        // Triples are tried in file order and the first that reaches both sizes
                        // wins.
                        for (int i = 0; i < old.Count(); ++i) {
                            items.SetCommaText(old[i]);
                            if (LessEqEps(f, RowItemInner(items, 0), cEps) && LessEqEps(m, RowItemInner(items, 1), cEps)) {
                                code = RowItem(items, 2).substr(0, 1);
                                break;
                            }
                        }
                        previous = code;
                        // Goes by the column and not by whether line is empty, because an empty
                        // first code must still keep its place or the later cells would move one
                        // column left.
                        if (c > 0) line += ',';
                        line += code;
                    }
                    table.Add(line);
                }
            } else {
                if (count == 0) {
                    ArikamaDefaultRows(fNumber, table);
                } else {
                    for (int i = 1; i <= count; ++i) {
                        // A row missing from the file is taken from the same position of the
                        // built-in table; past the fifteenth it stays empty.
                        table.Add(ini.ReadString(sec, std::to_string(i), i <= 15 ? DefaultRowSlot(fNumber, i - 1) : ""));
                        if (!CodeRowFits(table[table.Count() - 1])) ini.NoteUnfit(sec, std::to_string(i));
                    }
                }
                TStringList female, male;
                ArikamaDefaultBounds(fNumber, female, male);
                std::string girl = ini.ReadString(sec, "GirlSize", ""), man = ini.ReadString(sec, "ManSize", "");
                // Each axis falls back on its own, so a file that holds just one of the two lists
                // keeps it.
                if (girl.empty()) GirlSize.Assign(female);
                else GirlSize.SetCommaText(girl);
                if (man.empty()) ManSize.Assign(male);
                else ManSize.SetCommaText(man);
                // The size bounds are read by their digits (StrToInner100).
                for (const auto& [key, bounds] : {std::pair{"GirlSize", &GirlSize}, std::pair{"ManSize", &ManSize}})
                    for (int b = 0; b < bounds->Count(); ++b)
                        if (!InnerLengthTextFits((*bounds)[b])) ini.NoteUnfit(sec, key);
            }
        }
        // Values the file does not list stay 0 instead of keeping those of an earlier load.
        fOthers.fill(0);
        const std::string other = Sec(fNumber, "その他テーブル");
        int32_t count = ReadHeldRowCount(ini, other, "Count", "", 0, Problems);
        if (count > cOtherCount) {
            AddProblem(Problems, "[" + other + "] Count が " + std::to_string(count) + " のため、先頭の " +
                                     std::to_string(cOtherCount) + " 個だけを読みました。");
            // Without this limit the loop below would write past the end of fOthers.
            count = cOtherCount;
        }
        for (int i = 1; i <= count; ++i)
            fOthers[static_cast<size_t>(i - 1)] = RoundInner(ReadInnerLength(ini, other, std::to_string(i), "0"));
        // The dialog's two-button switches store 1 or 0: another number
        // (2, -1) is noted, not taken as on.
        const auto Switch = [&](const char* Table, const char* Key, bool Default) {
            const std::string sec = Sec(fNumber, Table);
            const Integer n = ini.ReadInteger(sec, Key, Default ? 1 : 0);
            if (n != 0 && n != 1) ini.NoteUnfit(sec, Key);
            return n != 0;
        };
        NobiGaeri = Switch("柱もたせ", "延び返り", false);
        Koshikake = Switch("蟻鎌継", "腰掛", true);
    }
    AbcTable.Clear();
    const std::string abc = Sec(fNumber, "ABCテーブル");
    int32_t count = ReadHeldRowCount(ini, abc, "Count", "", 0, Problems);
    for (int i = 1; i <= count; ++i) {
        const std::string key = std::to_string(i);
        // A missing row still takes its place, because the row position stands for the code
        // letter: the first row is A, the second B. The default holds two colours and no lengths.
        AbcTable.Add(ini.ReadString(abc, key, "0,16777215"));
        // Rows "font,back,C,D": the colours whole numbers, C and D lengths
        // the joints read by their digits.
        TStringList items;
        items.SetCommaText(AbcTable[AbcTable.Count() - 1]);
        Integer colour = 0;
        bool fits = true;
        for (int n = 0; n < items.Count() && n < 4; ++n)
            fits = fits && (n < 2 ? TryStrToInt(Trim(items[n]), colour) : InnerLengthTextFits(items[n]));
        if (!fits) ini.NoteUnfit(abc, key);
    }
    // A set that is not rewritten stays loaded in memory. Its Version in the file remains 0, so
    // the next load reads the old layout again and retries the upgrade.
    if (Mode == 0 && version == 0 && !ini.UnfitValues().empty()) {
        // Values read as defaults in place of what the file holds: the
        // upgrade would store them over it.
        AddProblem(Problems, Path + " の寸法セット " + std::to_string(fNumber) + " は、扱えない値があるため書き換えませんでした。");
    } else if (const std::string cut = Mode == 0 && version == 0 ? MachineEnvFileDamage(Path) : ""; !cut.empty()) {
        // The sets a cut took away would be stored from the built-in rows,
        // and the file would no longer show the cut.
        AddProblem(Problems, Path + " の寸法セット " + std::to_string(fNumber) + " は、ファイルが読み込めないため書き換えませんでした: " + cut);
    } else if (Mode == 0 && version == 0) {
        // Upgrade the file in place; a failed write still leaves this set loaded.
        try {
            // Writes the new matrix and Version 1 together; the number without the matrix would
            // make the next load take the old triples for code rows.
            SaveToFile(Path);
        } catch (const Exception& e) {
            AddProblem(Problems, Path + " に寸法セット " + std::to_string(fNumber) + " を書き込めませんでした: " + e.Message());
        }
    }
}

void TArikamaSet::SaveToFile(const std::string& Path) const {
    // Opening the existing file first brings in the sections of the other sets, which UpdateFile
    // then writes back along with this one.
    TMemIniFile ini(Path);
    SaveToIni(ini);
    ini.UpdateFile();
}

// Changes just the ini object; the caller has to call UpdateFile for anything to reach the disk.
void TArikamaSet::SaveToIni(TMemIniFile& ini) const {
    ini.WriteInteger(Sec(fNumber, "File"), "Version", 1);
    for (int t = 0; t < cTableCount; ++t) {
        const TStringList& table = fTables[static_cast<size_t>(t)];
        const std::string sec = TableSec(fNumber, t);
        // Erased first, so that rows of a formerly longer table do not remain behind the new
        // Count. For table 0 this also removes the two size lists, which is why they are written
        // again below.
        ini.EraseSection(sec);
        ini.WriteInteger(sec, "Count", table.Count());
        for (int i = 0; i < table.Count(); ++i) ini.WriteString(sec, std::to_string(i + 1), table[i]);
        if (t == 0) {
            ini.WriteString(sec, "GirlSize", GirlSize.CommaText());
            ini.WriteString(sec, "ManSize", ManSize.CommaText());
        }
    }
    const std::string other = Sec(fNumber, "その他テーブル");
    ini.EraseSection(other);
    ini.WriteInteger(other, "Count", cOtherCount);
    for (int i = 0; i < cOtherCount; ++i)
        ini.WriteString(other, std::to_string(i + 1), Inner100ToStr2(fOthers[static_cast<size_t>(i)]));
    ini.EraseSection(Sec(fNumber, "柱もたせ"));
    ini.WriteBool(Sec(fNumber, "柱もたせ"), "延び返り", NobiGaeri);
    ini.EraseSection(Sec(fNumber, "蟻鎌継"));
    ini.WriteBool(Sec(fNumber, "蟻鎌継"), "腰掛", Koshikake);
    const std::string abc = Sec(fNumber, "ABCテーブル");
    ini.EraseSection(abc);
    ini.WriteInteger(abc, "Count", AbcTable.Count());
    for (int i = 0; i < AbcTable.Count(); ++i) ini.WriteString(abc, std::to_string(i + 1), AbcTable[i]);
}

// With the built-in rows of set 0, female 200 reaches bound 210 (column 6) and male 150 reaches
// row 4, "I0ABBCCCCCCCCCC", so the code is C. The result is empty when a size exceeds all bounds
// or the row is missing, and "0" when the table has no code there.
std::string TArikamaSet::GetTableCode(double FemaleHeight, double MaleHeight) const {
    int column = FirstBound(GirlSize, FemaleHeight);
    int row = FirstBound(ManSize, MaleHeight);
    if (column < 0 || row < 0) return {};
    const TStringList& table = fTables[0];
    if (row >= table.Count()) return {};
    TStringList cells;
    cells.SetCommaText(table[row]);
    return RowItem(cells, column).substr(0, 1);
}

void TArikamaSet::GetAbcValues(std::string_view Code, double& C, double& D) const {
    C = D = 0;
    if (Code.empty()) return;
    // The letter is the row index: A is 0, B is 1. "0" lies below A and gives a negative index, so
    // no code ends with both lengths at 0.
    int index = static_cast<unsigned char>(Code[0]) - 'A';
    if (index < 0 || index >= AbcTable.Count()) return;
    TStringList items;
    items.SetCommaText(AbcTable[index]);
    C = RowItemInner(items, 2);
    D = RowItemInner(items, 3);
}

void TArikamaSet::GetAbcColors(std::string_view Code, int32_t& FontColor, int32_t& BackColor) const {
    FontColor = 0;
    BackColor = 16777215;
    if (Code.empty()) return;
    int index = static_cast<unsigned char>(Code[0]) - 'A';
    if (index < 0 || index >= AbcTable.Count()) return;
    TStringList items;
    items.SetCommaText(AbcTable[index]);
    Integer v = 0;
    // Each colour is taken on its own; one that does not parse keeps its default while the other
    // is still used.
    if (items.Count() > 0 && TryStrToInt(items[0], v)) FontColor = v;
    if (items.Count() > 1 && TryStrToInt(items[1], v)) BackColor = v;
}

// Fills the slots in steps whose order matters: general table lookups first, then the fixed
// values, then the exceptions for sets 3, 8 and 11, which overwrite earlier slots. A table without
// a row that reaches the size leaves its slots as Clear left them.
void TArikamaSet::GetJointDims(TJointDimRec& Rec, int Mode, double Wf, double Hf, double Wm, double Hm) const {
    Rec.Clear();
    GetAbcValues(GetTableCode(Hf, Hm), Rec[0], Rec[1]);
    TStringList items;
    if (FirstRow(fTables[1], Wm, items)) {
        Rec[2] = RowItemInner(items, 1);
        Rec[3] = RowItemInner(items, 2);
        Rec[8] = RowItemInner(items, 3);
        Rec[9] = RowItemInner(items, 4);
        Rec[10] = RowItemInner(items, 5);
        // Shorter rows skip the optional slots 42 and 43.
        if (items.Count() >= 7) {
            Rec[42] = RowItemInner(items, 6);
            Rec[43] = RowItemInner(items, 7);
        }
    }
    if (FirstRow(fTables[2], Wf, items)) {
        // The order is crossed here: item 1 goes to slot 5 and item 2 to slot 4.
        Rec[5] = RowItemInner(items, 1);
        Rec[4] = RowItemInner(items, 2);
        Rec[7] = RowItemInner(items, 3);
        if (items.Count() >= 5) {
            Rec[19] = RowItemInner(items, 4);
            Rec[20] = RowItemInner(items, 5);
        }
    }
    if (FirstRow(fTables[4], Wm, items))
        for (int i = 1; i <= 5; ++i) Rec[13 + i] = RowItemInner(items, i);
    Rec[6] = fOthers[0];
    Rec[11] = fOthers[1];
    Rec[12] = fOthers[2];
    Rec[13] = fOthers[3];
    // The first four values have slots of their own above; from index 4 on they follow in
    // sequence, starting at slot 21.
    for (int i = 4; i < cOtherCount; ++i) Rec[17 + i] = fOthers[static_cast<size_t>(i)];
    // Replaces the slot 4 taken from table 2, so it has to come after that lookup.
    if (fNumber == 3 && FirstRow(fTables[3], Wf, items)) Rec[4] = RowItemInner(items, 1);
    if (fNumber == 8) {
        if (Mode == 0) {
            // Half the row's bound less its item 1: bound 120 with item 20 gives 40. When no row
            // reaches Wf, slot 11 keeps fOthers[1].
            if (FirstRow(fTables[3], Wf, items)) Rec[11] = RowItemInner(items, 0) / 2 - RowItemInner(items, 1);
        } else {
            Rec[11] = Wf / 2;
        }
    }
    if (fNumber == 11) {
        // Slot 6 must already hold fOthers[0] here; it takes the place of the ABC table's D, and
        // slot 6 is then emptied.
        Rec[1] = Rec[6];
        Rec[6] = 0;
    }
}

void TArikamaSet::GetJointDimsChecked(TJointDimRec& Rec, double Wf, double Hf, double Wm, double Hm) const {
    auto small = [](double v) { return LessEqEps(v, 9000, cEps); };
    // One small size, 9000 itself included, sets all four to 0. A size of 0 reaches the first
    // bound, so the lookup then uses the first row of each table rather than leaving the record
    // empty.
    if (small(Wf) || small(Hf) || small(Wm) || small(Hm)) Wf = Hf = Wm = Hm = 0;
    GetJointDims(Rec, 0, Wf, Hf, Wm, Hm);
}

// Tenon settings ---------------------------------------------------------

namespace {
const char* const cHozoSec = "ホゾ設定";
// Ties an ini key to its slot in fValues and its default. Loading, saving and KeyOf all run
// through this one list, so a new entry takes effect in all three. Slots 0 to 3 have no entry and
// are 0 after a load.
struct THozoKey {
    const char* key;
    int index;
    double def;
};
const THozoKey cHozoKeys[] = {{"幅ｸﾘｱ", 4, 0},      {"厚さｸﾘｱ", 5, 0},     {"深さｸﾘｱ", 6, 0},
                              {"間柱横ｻｲｽﾞ", 7, 3000}, {"間柱縦ｻｲｽﾞ", 8, 3000}};
}  // namespace

// Without a file at Path the rows and values stay as they are; the built-in rows are used for a
// file that exists but lists none.
void THozoSet::LoadFromFile(const std::string& Path, std::vector<std::string>* Problems) {
    if (Path.empty() || !FileExists(Path)) return;
    const std::shared_ptr<const TMemIniFile> held = CachedIniFile(Path);
    const TMemIniFile& ini = *held;
    Rows.Clear();
    int32_t count = ReadHeldRowCount(ini, cHozoSec, "Count", "", 0, Problems);
    if (count == 0) {
        for (const char* size : {"90", "105", "115", "120", "135", "150", "180", "210", "240", "270"})
            Rows.Add(std::string(size) + ",79,29.8,55,30");
    } else {
        TStringList items;
        for (int i = 1; i <= count; ++i) {
            Rows.Add(ini.ReadString(cHozoSec, std::to_string(i), ""));
            // A row's sizes are read by their digits (StrToInner100): each
            // must be a length as a whole.
            items.SetCommaText(Rows[Rows.Count() - 1]);
            for (int k = 0; k < items.Count(); ++k)
                if (!LengthTextWhole(items[k])) ini.NoteUnfit(cHozoSec, std::to_string(i));
        }
    }
    fValues.fill(0);
    for (const THozoKey& k : cHozoKeys) fValues[static_cast<size_t>(k.index)] = ini.ReadFloat(cHozoSec, k.key, k.def);
}

void THozoSet::SaveToFile(const std::string& Path) const {
    TMemIniFile ini(Path);
    SaveToIni(ini);
    ini.UpdateFile();
}

// Leaves the disk untouched, like its counterpart in TArikamaSet; SaveToFile adds the opening and
// the writing.
void THozoSet::SaveToIni(TMemIniFile& ini) const {
    ini.WriteInteger(cHozoSec, "Count", Rows.Count());
    for (int i = 0; i < Rows.Count(); ++i) ini.WriteString(cHozoSec, std::to_string(i + 1), Rows[i]);
    for (const THozoKey& k : cHozoKeys) ini.WriteFloat(cHozoSec, k.key, fValues[static_cast<size_t>(k.index)]);
}

std::string THozoSet::KeyOf(int Index) {
    for (const THozoKey& k : cHozoKeys)
        if (k.index == Index) return k.key;
    return "";
}

double THozoSet::GetValue(int Index) const {
    CheckIndex(Index, cValueCount);
    return fValues[static_cast<size_t>(Index)];
}

void THozoSet::SetValue(int Index, double Value) {
    CheckIndex(Index, cValueCount);
    fValues[static_cast<size_t>(Index)] = Value;
}

// With the built-in rows a member of 100 mm takes the row "105,79,29.8,55,30", and slots 0 to 3
// get 79, 29.8, 55 and 30 as inner lengths. Above 270 no row fits, and the early return leaves the
// general values out as well.
void THozoSet::GetTenonDims(TJointDimRec& Rec, double MemberSize) const {
    Rec.Clear();
    TStringList items;
    if (!FirstRow(Rows, MemberSize, items)) return;
    for (int i = 0; i < 4; ++i) Rec[i] = RowItemInner(items, i + 1);
    // These go in without conversion, as fValues already holds numbers and not length texts. Their
    // slots do not follow the index: values 4 to 6 go to 21 to 23, values 7 and 8 to 4 and 5.
    Rec[21] = fValues[4];
    Rec[22] = fValues[5];
    Rec[23] = fValues[6];
    Rec[4] = fValues[7];
    Rec[5] = fValues[8];
}
