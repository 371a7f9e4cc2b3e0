/*
 * Turns the NG list into tree sections and converts the window's transparency and placement
 * between numbers and comma-separated text. Each reader has a writer that uses the same entry
 * index, and the placement pair also shares the field order top, left, width, height, then column
 * widths.
 */
#include "report/tables/ng_list_view.h"

#include <array>
#include <cmath>

#include "platform/sysutils.h"

std::vector<TNGTreeSection> BuildNGTree(const TStatement_NG& NG) {
    std::vector<TNGTreeSection> sections;
    std::array<int32_t, 5> previous{};
    for (int i = 0; i < NG.List.Count(); ++i) {
        const TStatement_NG_Data& row = *NG.List.GetItem(i);
        const std::array<int32_t, 5> h{row.Heading1, row.Heading2, row.Heading3, row.Heading4, row.Heading5};
        // Rows are compared only with the row before, so headings that come back later open a
        // second section. The test for the first row is needed because previous starts as all
        // zeros: a first row with five zeros would otherwise find no section to join.
        if (i == 0 || h != previous) {
            std::string number;
            // Zeros are left out wherever they stand: 1, 0, 2, 0, 0 gives "1.2".
            for (int32_t v : h)
                if (v != 0) number += (number.empty() ? "" : ".") + IntToStr(v);
            if (!number.empty()) number += " ";
            sections.push_back({number + row.Text, row.Page, {}});
        }
        previous = h;
        sections.back().Items.push_back({row.Page});
    }
    return sections;
}

int NGBlendAlpha(int Position) {
    // position × 2.55 in whole numbers, so 50 is exactly 127.5 (→ 128)
    const int n = Position * 255;
    int q = n / 100;
    const int r = n % 100;
    // Position 70 gives 17850, so q is 178 with remainder 50 and stays even; 90 gives 22950 and
    // goes from 229 to 230. Positions must not be negative, as the remainder would then be
    // negative too.
    if (r > 50 || (r == 50 && q % 2 == 1)) ++q;
    return q;
}

int ClampBlendText(std::string_view Text) {
    int v = 100;
    if (!TryStrToInt(std::string(Text), v)) v = 100;
    if (v < 50 - 1e-4) v = 50;
    if (v > 100 + 1e-4) v = 100;
    return v;
}

TNGWindowPlace ReadNGWindowPlace(const TStringList& Places) {
    TNGWindowPlace p;
    if (Places.Count() <= cNGListEntry) return p;
    TStringList values;
    values.SetCommaText(Places[cNGListEntry]);
    // A partial placement counts as none, and Stored stays false.
    if (values.Count() < 4) return p;
    int32_t* fields[4] = {&p.Top, &p.Left, &p.Width, &p.Height};
    for (int i = 0; i < 4; ++i) *fields[i] = StrToIntDef(values[i], 0);
    for (int i = 4; i < values.Count(); ++i) p.Columns.push_back(StrToIntDef(values[i], 0));
    p.Stored = true;
    return p;
}

int ReadNGBlend(const TStringList& Blends) {
    if (Blends.Count() <= cNGListEntry) return 100;
    TStringList values;
    values.SetCommaText(Blends[cNGListEntry]);
    int v = 100;
    if (values.Count() == 0 || !TryStrToInt(values[0], v)) return 100;
    // Returned as stored, without the 50 to 100 limit that ClampBlendText applies.
    return v;
}

namespace {
void PutEntry(TStringList& List, const std::string& Value) {
    // Padding goes before the fifth entry, so the entries of the other
    // windows keep their places.
    while (List.Count() <= cNGListEntry) List.Add("");
    // With two entries present, the loop adds three empty ones and this replaces the last of them.
    List.Put(cNGListEntry, Value);
}
}  // namespace

void WriteNGWindowPlace(TStringList& Places, const TNGWindowPlace& Place) {
    TStringList values;
    for (int32_t v : {Place.Top, Place.Left, Place.Width, Place.Height}) values.Add(IntToStr(v));
    for (int32_t c : Place.Columns) values.Add(IntToStr(c));
    PutEntry(Places, values.CommaText());
}

void WriteNGBlend(TStringList& Blends, int Position) { PutEntry(Blends, IntToStr(Position)); }
