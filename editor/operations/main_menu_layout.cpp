/*
 * Turns the operation table into the text of the main menu file. MainMenuLines first gathers the
 * interactive commands, those with a handler family, into groups by object, then walks kTopMenus
 * and puts the immediate commands of each top menu before its groups. The object and caption of a
 * command come from its title or its row, and the object alone decides the top menu through
 * kMenuObjects. Nothing is kept between calls; MainMenuText joins the same lines into one string.
 */
#include "editor/operations/main_menu_layout.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/operations/operation_codes.h"
#include "editor/operations/operation_table.h"
#include "platform/mbcs.h"

namespace {

// Top has to repeat an entry of kTopMenus byte for byte: MainMenuLines compares the two texts, and
// an object whose Top matches none of them would drop out of the menu with its commands.
struct TMenuObject {
    const char* Object;
    const char* Top;
};

// The top menus in menu order.
constexpr const char* kTopMenus[] = {
    "ファイル",
    "仮芯・寸法・記入",
    "基礎",
    "軸組",
    "床・天井",
    "壁・開口",
    "部屋・領域・荷重",
    "断熱・面材",
    "屋根・小屋",
    "仕口",
    "一括変更",
    "その他",
    "自動配置",
    "変更",
    "削除・消去",
    "図面・計算",
    "出力",
    "設定",
    "マスター",
    "ヘルプ",
};

// The objects of the interactive commands and the top menu each stands in;
// an object not listed stands in "その他".
constexpr TMenuObject kMenuObjects[] = {
    {"仮芯", "仮芯・寸法・記入"},
    {"仮芯距離表示", "仮芯・寸法・記入"},
    {"仮グリッド", "仮芯・寸法・記入"},
    {"通り芯間伸縮", "仮芯・寸法・記入"},
    {"寸法", "仮芯・寸法・記入"},
    {"記入文字", "仮芯・寸法・記入"},
    {"記入線", "仮芯・寸法・記入"},
    {"記入矩形", "仮芯・寸法・記入"},
    {"記入円", "仮芯・寸法・記入"},
    {"記入連続線", "仮芯・寸法・記入"},
    {"図形処理", "仮芯・寸法・記入"},
    {"図面移動", "仮芯・寸法・記入"},
    {"布基礎", "基礎"},
    {"基礎ブロック", "基礎"},
    {"地中梁", "基礎"},
    {"ベタ基礎", "基礎"},
    {"基礎", "基礎"},
    {"基礎底盤", "基礎"},
    {"基礎束", "基礎"},
    {"ダンパー", "基礎"},
    {"アンカー", "基礎"},
    {"土台", "基礎"},
    {"大引き", "基礎"},
    {"土台⇔大引き", "基礎"},
    {"柱", "軸組"},
    {"柱材", "軸組"},
    {"補強柱", "軸組"},
    {"柱・束", "軸組"},
    {"梁", "軸組"},
    {"合わせ梁", "軸組"},
    {"抱かせ梁ﾎﾞﾙﾄ", "軸組"},
    {"横材", "軸組"},
    {"火打ち", "軸組"},
    {"座彫り", "軸組"},
    {"間柱", "軸組"},
    {"間柱受材", "軸組"},
    {"貫", "軸組"},
    {"ボード受材", "軸組"},
    {"胴縁", "軸組"},
    {"庇", "軸組"},
    {"笠木", "軸組"},
    {"ダミー材", "軸組"},
    {"柱シャクリ", "軸組"},
    {"柱ボルト穴", "軸組"},
    {"壁シャクリ", "軸組"},
    {"ラスシャクリ", "軸組"},
    {"ダボ穴", "軸組"},
    {"入り隅調整材", "軸組"},
    {"構造ブロック", "軸組"},
    {"根太", "床・天井"},
    {"根太掛", "床・天井"},
    {"根太領域", "床・天井"},
    {"天井根太", "床・天井"},
    {"天井根太領域", "床・天井"},
    {"床合板", "床・天井"},
    {"床開口", "床・天井"},
    {"床スペーサー", "床・天井"},
    {"天井点検口", "床・天井"},
    {"天井下地材", "床・天井"},
    {"軒裏天井", "床・天井"},
    {"壁", "壁・開口"},
    {"雑壁", "壁・開口"},
    {"妻壁", "壁・開口"},
    {"パネル壁", "壁・開口"},
    {"筋交い", "壁・開口"},
    {"壁枠", "壁・開口"},
    {"壁下地", "壁・開口"},
    {"開口", "壁・開口"},
    {"開口フレーム", "壁・開口"},
    {"耐力壁線指定", "壁・開口"},
    {"生産図", "壁・開口"},
    {"部屋", "部屋・領域・荷重"},
    {"外周", "部屋・領域・荷重"},
    {"断熱外周", "部屋・領域・荷重"},
    {"吹き抜け領域", "部屋・領域・荷重"},
    {"床面積領域", "部屋・領域・荷重"},
    {"水平構面(壁量)領域", "部屋・領域・荷重"},
    {"水平構面", "部屋・領域・荷重"},
    {"火打構面領域", "部屋・領域・荷重"},
    {"勾配天井領域", "部屋・領域・荷重"},
    {"別計算床区画指定", "部屋・領域・荷重"},
    {"別計算床区画方向変更", "部屋・領域・荷重"},
    {"別計算床区画削除", "部屋・領域・荷重"},
    {"荷重加減(点)", "部屋・領域・荷重"},
    {"荷重加減(線)", "部屋・領域・荷重"},
    {"荷重加減(面)", "部屋・領域・荷重"},
    {"床ばり荷重", "部屋・領域・荷重"},
    {"固定荷重", "部屋・領域・荷重"},
    {"断熱材", "断熱・面材"},
    {"面材", "断熱・面材"},
    {"断熱", "断熱・面材"},
    {"壁断熱", "断熱・面材"},
    {"壁面材", "断熱・面材"},
    {"壁面材断熱", "断熱・面材"},
    {"断熱・ＳＴＯＰ面", "断熱・面材"},
    {"外床断熱", "断熱・面材"},
    {"天井床断熱", "断熱・面材"},
    {"壁断熱合板", "断熱・面材"},
    {"桁", "屋根・小屋"},
    {"屋根面", "屋根・小屋"},
    {"屋根", "屋根・小屋"},
    {"小屋束", "屋根・小屋"},
    {"棟木", "屋根・小屋"},
    {"母屋", "屋根・小屋"},
    {"隅木", "屋根・小屋"},
    {"谷木", "屋根・小屋"},
    {"登り梁", "屋根・小屋"},
    {"垂木", "屋根・小屋"},
    {"垂木繋ぎ", "屋根・小屋"},
    {"転止", "屋根・小屋"},
    {"野地合板", "屋根・小屋"},
    {"野地領域", "屋根・小屋"},
    {"鼻隠し", "屋根・小屋"},
    {"破風下地板", "屋根・小屋"},
    {"ｹﾗﾊﾞ加工領域", "屋根・小屋"},
    {"ｹﾗﾊﾞｶｯﾄ", "屋根・小屋"},
    {"陸屋根", "屋根・小屋"},
    {"小屋部材自動配置", "屋根・小屋"},
    {"ケラバ横垂木自動配置", "屋根・小屋"},
    {"合掌頂部ボルト", "屋根・小屋"},
    {"仕口", "仕口"},
    {"短冊金物", "仕口"},
    {"羽子板ﾎﾞﾙﾄ", "仕口"},
    {"ﾎｰﾙﾀﾞｳﾝ", "仕口"},
    {"梱包グループ", "仕口"},
    {"一括変更", "一括変更"},
    {"加工図面", "図面・計算"},
    {"立面図", "図面・計算"},
    {"断面算定", "図面・計算"},
    {"構造計算", "図面・計算"},
    {"NCCheck", "図面・計算"},
};

// Exact match, the first row wins. The fallback is itself an entry of kTopMenus, so a new object
// without a row still reaches the menu.
const char* TopOf(std::string_view Object) {
    for (const TMenuObject& o : kMenuObjects)
        if (Object == o.Object) return o.Top;
    return "その他";
}

// Quotes a field and doubles the quotes inside it, so a"b becomes "a""b". Going byte by byte is
// enough in CP932, whose trail bytes start at hex 40 and so cannot equal the quote, hex 22.
std::string Field(std::string_view Text) {
    std::string s = "\"";
    for (char c : Text) {
        if (c == '"') s += '"';
        s += c;
    }
    return s + "\"";
}

// Depth becomes leading tabs, which tell what a line stands under. A heading passes Click as false
// and leaves the handler field empty; the comma after that field is written in both cases.
std::string Entry(int Depth, std::string_view Caption, TOpeType Op, bool Radio, bool Click = true) {
    return std::string(static_cast<size_t>(Depth), '\t') + Field(Caption) + "," + GetOpeTypeName(Op) + ",No," +
           (Radio ? "Yes" : "No") + "," + (Click ? "MenuClick" : "") + ",";
}

struct TCommand {
    std::string Caption;
    TOpeType Op;
};

// The object and caption of an interactive command: given in its row, or
// its title split at the bracket ("梁[入力]": 梁, 入力; no bracket: the
// title for both).
void ObjectAndCaption(const TOperationDescriptor& D, std::string& Object, std::string& Caption) {
    const std::string title = D.Title.Text ? D.Title.Text : "";
    // CP932: a trail byte may read '[' or ']' ("ー" is 81 5B).
    const int open = AnsiPos("[", title);
    const int n = static_cast<int>(title.size());
    // open counts from 1, with 0 for no bracket. In "梁[入力]" the bracket is byte 3 of n = 8, so the
    // object is the first 2 bytes and the caption the 8 - 3 - 1 = 4 bytes after the bracket.
    // Testing open first also keeps back() off an empty title.
    if (open > 0 && title.back() == ']' && ByteType(title, n) == mbSingleByte) {
        Object = title.substr(0, static_cast<size_t>(open - 1));
        Caption = title.substr(static_cast<size_t>(open), static_cast<size_t>(n - open - 1));
    } else {
        Object = Caption = title;
    }
    // Each part is replaced on its own, so a row may give the caption and leave the object to the
    // title.
    if (D.Menu.Object) Object = D.Menu.Object;
    if (D.Menu.Caption) Caption = D.Menu.Caption;
}

// The immediate commands of a top menu, by rank.
std::vector<const TOperationDescriptor*> ImmediateCommandsOf(const char* Top) {
    std::vector<const TOperationDescriptor*> out;
    for (int i = 0; i < cOpeTypeCount; ++i) {
        const TOperationDescriptor& d = OperationDescriptor(static_cast<TOpeType>(i));
        if (d.Menu.Top && std::strcmp(d.Menu.Top, Top) == 0) out.push_back(&d);
    }
    // A stable sort keeps commands of equal Rank in code order, the order they were collected in.
    std::stable_sort(out.begin(), out.end(),
                     [](const TOperationDescriptor* A, const TOperationDescriptor* B) { return A->Menu.Rank < B->Menu.Rank; });
    return out;
}

}  // namespace

std::vector<std::string> MainMenuLines() {
    // The objects of each top menu in the order their first command comes.
    struct TObjectCommands {
        std::string Object;
        const char* Top;
        std::vector<TCommand> Commands;
    };
    std::vector<TObjectCommands> objects;
    for (int i = 0; i < cOpeTypeCount; ++i) {
        const TOperationDescriptor& d = OperationDescriptor(static_cast<TOpeType>(i));
        if (!d.Family) continue;
        std::string object, caption;
        ObjectAndCaption(d, object, caption);
        TObjectCommands* at = nullptr;
        for (auto& o : objects)
            if (o.Object == object) at = &o;
        if (!at) {
            objects.push_back({object, TopOf(object), {}});
            // The push may have moved the elements, so the pointer is taken from the vector
            // afterwards; it is not kept beyond this round of the loop.
            at = &objects.back();
        }
        at->Commands.push_back({caption, d.Op});
    }

    std::vector<std::string> out;
    for (const char* top : kTopMenus) {
        std::vector<std::string> lines;
        for (const TOperationDescriptor* d : ImmediateCommandsOf(top))
            lines.push_back(Entry(1, d->Menu.Caption ? d->Menu.Caption : d->Title.Text, d->Op, false));
        for (const TObjectCommands& o : objects) {
            if (std::strcmp(o.Top, top) != 0) continue;
            // An object named like its top menu, such as "基礎" in "基礎", gets no submenu: its
            // commands stand directly under the heading.
            if (o.Object == top) {
                for (const TCommand& c : o.Commands) lines.push_back(Entry(1, c.Caption, c.Op, true));
            } else if (o.Commands.size() == 1 && o.Commands[0].Caption == o.Object) {
                // A lone command captioned like its object, as a title without a bracket gives, is
                // one line instead of a submenu with a single entry of the same name.
                lines.push_back(Entry(1, o.Object, o.Commands[0].Op, true));
            } else {
                lines.push_back(Entry(1, o.Object, cOpNone, false, false));
                for (const TCommand& c : o.Commands) lines.push_back(Entry(2, c.Caption, c.Op, true));
            }
        }
        // The heading is written after its contents are known, so a top menu with nothing in it
        // leaves no line.
        if (lines.empty()) continue;
        out.push_back(Entry(0, top, cOpNone, false, false));
        out.insert(out.end(), lines.begin(), lines.end());
    }
    return out;
}

std::string MainMenuText() {
    std::string text;
    for (const std::string& l : MainMenuLines()) text += l + "\r\n";
    return text;
}
