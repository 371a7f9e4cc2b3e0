/*
 * Turns the project's data into "key=value" lines for the drawing frame, and finds the drawing
 * range from marker texts placed in a frame. The two functions are independent and keep no state.
 */
#include "editor/view/frame_texts.h"

#include <cstdio>

namespace {

// Prints six decimals and strips the tail: 910.5 goes from "910.500000" to "910.5". The point
// stops the stripping, so 100 becomes "100." and then "100" with its own zeros intact. A tiny
// negative value would end as "-0" and is turned into "0".
std::string Number(double V) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6f", V);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

}  // namespace

std::vector<std::string> BuildFrameTexts(const TFrameTextSource& S) {
    std::vector<std::string> l;
    auto ifSet = [&](const char* Key, const std::string& V) {
        if (!V.empty()) l.push_back(std::string(Key) + "=" + V);
    };
    ifSet("?工事名", S.ProjectName);
    ifSet("?工事コード", S.Owner[9]);
    static constexpr const char* kOwner[] = {"?施主名", "?施主住所", "?建築地", "?電話番号", "?ＦＡＸ番号",
                                             "?担当者", "?日付",     "?営業所コード", "?営業所名"};
    // Items 0 to 8 match the key table by position; item 9 has its own key and is written before
    // them.
    for (size_t i = 0; i < 9; ++i) ifSet(kOwner[i], S.Owner[i]);
    l.push_back("?現在日付=" + S.Today);
    l.push_back("?現在時間=" + S.Now);
    l.push_back("?基本モジュール=" + Number(S.Module / 100));
    l.push_back("?階=" + S.FloorText);
    l.push_back("?更新日付=" + S.UpdateDate);
    l.push_back("?更新時間=" + S.UpdateTime);
    // A first height of 280000 gives "?1階階高=2800". The slope list may be shorter than the height
    // list, and a slope of -1 gives no line.
    for (size_t i = 0; i < S.StoreyHeights.size() && i < 5; ++i) {
        std::string f = "?";
        f.append(std::to_string(i + 1)).append("階");
        l.push_back(f + "階高=" + Number(S.StoreyHeights[i] / 100));
        if (i < S.RoofSlopes.size() && S.RoofSlopes[i] != -1) l.push_back(f + "勾配=" + Number(S.RoofSlopes[i]));
    }
    l.push_back("?縮尺=" + Number(S.Scale / 100.0));
    l.push_back("?図面名=" + S.DrawingName);
    return l;
}

std::optional<TSheetRange> FrameRangeOf(const std::vector<TFrameText>& Texts) {
    std::optional<TPoint2D> a, b;
    for (const TFrameText& t : Texts) {
        // The first text with each marker wins. The points are returned as start and end, without
        // sorting them into minimum and maximum.
        if (!a && t.Text.find("?範囲始点") != std::string::npos) a = t.At;
        else if (!b && t.Text.find("?範囲終点") != std::string::npos) b = t.At;
        if (a && b) return TSheetRange{a->X, a->Y, b->X, b->Y};
    }
    return std::nullopt;
}
