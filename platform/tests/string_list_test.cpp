/*
 * Checks the string list and the two list templates by filling a list, changing it through one
 * route and comparing the items that result. The routes are comma text, line text, CP932 files,
 * sorted adds and name=value pairs. The list template cases record notifications or count live
 * objects instead. The cases share no state apart from the fixture folder path, so they can run in
 * any order.
 */
#include "platform/string_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/files.h"
#include "platform/lists.h"
#include "platform/streams.h"
#include "platform/tests/platform_test_support.h"

namespace string_list_test {

namespace {

// The macro has to expand to a string literal, because it is joined to "/" by placing the two side
// by side.
const std::string kFixtures = NUPERAKU_FIXTURES "/";

TEST(CommaText, SplitsTheFixtureAsTheOriginalDoes) {
    TStringList lines;
    lines.LoadFromFile(kFixtures + "comma_text.txt");
    using V = std::vector<std::string>;
    const V expected[] = {
        {"a", "b", "c"},
        {"a", "b", "c d", "e"},       // a blank separates like a comma
        {"x \"y\" z", "w"},           // doubled quotes inside a quoted item
        {"one", "two", ""},           // a trailing comma adds an empty item
        {"a", "", "b"},
        {"ｷｰ", "カナ", "全角 空白"},
        {"unclose"},                  // an unclosed quote loses its last byte
        {"", "lead"},
    };
    // Stops the test on a mismatch, since the loop below uses the line number of the fixture as
    // the index into expected.
    ASSERT_EQ(lines.Count(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < lines.Count(); ++i) {
        SCOPED_TRACE(lines[i]);
        TStringList l;
        l.SetCommaText(lines[i]);
        EXPECT_EQ(Items(l), expected[i]);
    }
}

TEST(CommaText, QuotesOnlyWhatNeedsIt) {
    TStringList l;
    for (const char* s : {"plain", "a b", "say \"hi\"", "x,y", "", "ｶﾅ表"}) l.Add(s);
    // A blank, a comma or a quote makes an item quoted, and inner quotes are doubled. The empty
    // item between others needs no quotes and shows as two commas in a row.
    EXPECT_EQ(l.CommaText(), "plain,\"a b\",\"say \"\"hi\"\"\",\"x,y\",,ｶﾅ表");
    TStringList back;
    back.SetCommaText(l.CommaText());
    EXPECT_EQ(Items(back), Items(l));

    // A lone empty item is written as a pair of quotes, because empty text reads back as a list
    // with no items.
    TStringList one;
    one.Add("");
    EXPECT_EQ(one.CommaText(), "\"\"");
    TStringList none;
    EXPECT_EQ(none.CommaText(), "");
    none.SetCommaText("");
    EXPECT_EQ(none.Count(), 0);

    TStringList tabs;
    tabs.SetDelimiter(';');
    // The blank still separates when the delimiter is a semicolon, so four items come out. The
    // apostrophes stay in the text until SetQuoteChar makes them quotes.
    tabs.SetDelimitedText("a;b c;'q'");
    EXPECT_EQ(Items(tabs), (std::vector<std::string>{"a", "b", "c", "'q'"}));
    tabs.SetQuoteChar('\'');
    tabs.SetDelimitedText("'p;q';r");
    EXPECT_EQ(tabs.DelimitedText(), "'p;q';r");
}

TEST(StringList, TextAcceptsEveryLineEndAndWritesCrLf) {
    TStringList l;
    l.SetText("a\r\nb\nc\rd\r\n\r\ne");
    EXPECT_EQ(Items(l), (std::vector<std::string>{"a", "b", "c", "d", "", "e"}));
    EXPECT_EQ(l.Text(), "a\r\nb\r\nc\r\nd\r\n\r\ne\r\n");
    // A line end closes a line rather than separating two, so two ends give two items, not three.
    l.SetText("x\n\n");
    EXPECT_EQ(Items(l), (std::vector<std::string>{"x", ""}));
    l.SetText("");
    EXPECT_EQ(l.Count(), 0);
}

TEST(StringList, LoadAndSaveAreCp932Bytes) {
    TempFolder tmp;
    TStringList l;
    l.Add("壁量計算");
    l.Add("ｴﾗｰ");
    std::string name = tmp.path() + "一覧.txt";
    l.SaveToFile(name);
    EXPECT_EQ(LoadFileBytes(name), "\x95\xC7\x97\xCA\x8C\x76\x8E\x5A\r\n\xB4\xD7\xB0\r\n");
    TStringList back;
    back.LoadFromFile(name);
    EXPECT_TRUE(back.Equals(l));
    EXPECT_THROW(back.LoadFromFile(kFixtures + "missing.txt"), EFOpenError);
}

TEST(StringList, SortedListsFindAndRefuseDuplicates) {
    TStringList l;
    l.SetSorted(true);
    EXPECT_EQ(l.Add("b"), 0);
    // Add returns the place the item got: "a" goes in front of "b" at 0, and "C" then lands behind
    // both at 2.
    EXPECT_EQ(l.Add("a"), 0);
    EXPECT_EQ(l.Add("C"), 2);
    EXPECT_EQ(l.Add("B"), 1);  // dupIgnore: the existing "b" (case-insensitive)
    EXPECT_EQ(Items(l), (std::vector<std::string>{"a", "b", "C"}));
    int at = -1;
    EXPECT_TRUE(l.Find("c", at));
    EXPECT_EQ(at, 2);
    // After a miss the position is 2, where "bb" would go: behind "b" at 1 and in front of "C".
    EXPECT_FALSE(l.Find("bb", at));
    EXPECT_EQ(at, 2);
    // A caller's choice of place could break the order, so a sorted list refuses Insert.
    EXPECT_THROW(l.Insert(0, "z"), EStringListError);
    l.SetDuplicates(dupError);
    EXPECT_THROW(l.Add("A"), EStringListError);
    l.SetDuplicates(dupAccept);
    l.Add("A");
    EXPECT_EQ(l.Count(), 4);
    l.SetCaseSensitive(true);
    EXPECT_EQ(l.IndexOf("c"), -1);
    EXPECT_THROW(l[9], EStringListError);
}

TEST(StringList, NamesValuesAndObjects) {
    TStringList l;
    l.AddObject("幅=910", 7);
    l.Add("no value");
    // The first equals sign splits name from value, so the value here is "a=b".
    l.Add("式=a=b");
    EXPECT_EQ(l.Names(0), "幅");
    EXPECT_EQ(l.Names(1), "");
    EXPECT_EQ(l.Values("式"), "a=b");
    EXPECT_EQ(l.Values("none"), "");
    EXPECT_EQ(l.Objects(0), 7);
    EXPECT_EQ(l.IndexOfObject(7), 0);
    // Replacing a value rewrites the item in place and keeps its object. An unknown name is
    // appended, and an empty value removes the item, which takes the count from 4 to 3.
    l.SetValue("幅", "455");
    EXPECT_EQ(l[0], "幅=455");
    EXPECT_EQ(l.Objects(0), 7);
    l.SetValue("新", "1");
    EXPECT_EQ(l[3], "新=1");
    l.SetValue("式", "");
    EXPECT_EQ(l.IndexOfName("式"), -1);
    EXPECT_EQ(l.Count(), 3);
}

TEST(StringList, ChangeNotificationsAreBracketedByUpdates) {
    TStringList l;
    int changes = 0;
    l.OnChange = [&] { ++changes; };
    l.Add("a");
    l.Add("b");
    EXPECT_EQ(changes, 2);
    // The add and the delete inside the bracket count as one change, reported by the time
    // EndUpdate returns.
    l.BeginUpdate();
    l.Add("c");
    l.Delete(0);
    l.EndUpdate();
    EXPECT_EQ(changes, 3);
    l.SetCommaText("x,y,z");
    EXPECT_EQ(changes, 4);
}

TEST(Lists, TListNotifiesAddsDeletesAndExtracts) {
    TList<int> l;
    std::vector<std::pair<int, TListNotification>> seen;
    l.OnNotify = [&](const int& v, TListNotification a) { seen.emplace_back(v, a); };
    l.Add(1);
    l.Add(2);
    l.Insert(0, 3);
    // The list holds 3, 1, 2 here. Extracting is reported differently from deleting, and Clear
    // reports the one item still left, 3.
    EXPECT_EQ(l.Extract(2), 2);
    l.Remove(1);
    l.Clear();
    using P = std::pair<int, TListNotification>;
    EXPECT_EQ(seen, (std::vector<P>{{1, lnAdded}, {2, lnAdded}, {3, lnAdded}, {2, lnExtracted}, {1, lnDeleted},
                                     {3, lnDeleted}}));
    EXPECT_THROW(l[0], EListError);
    EXPECT_THROW(l.Insert(1, 5), EListError);
}

TEST(Lists, TObjectListOwnsItsObjects) {
    struct Counted {
        explicit Counted(int& alive) : fAlive(alive) { ++fAlive; }
        ~Counted() { --fAlive; }
        int& fAlive;
    };
    // Declared outside the block because the objects count through a reference to it, also while
    // the list is being destroyed.
    int alive = 0;
    {
        TObjectList<Counted> l;
        l.Add(std::make_unique<Counted>(alive));
        l.Add(std::make_unique<Counted>(alive));
        l.Add(std::make_unique<Counted>(alive));
        EXPECT_EQ(alive, 3);
        l.Delete(0);
        EXPECT_EQ(alive, 2);
        // Extract hands ownership to the caller: the list shrinks to one item, but two objects
        // live until kept is reset.
        std::unique_ptr<Counted> kept = l.Extract(l[0]);
        EXPECT_EQ(l.Count(), 1);
        EXPECT_EQ(alive, 2);
        kept.reset();
        EXPECT_EQ(alive, 1);
        EXPECT_THROW(l.Items(1), EListError);
    }
    EXPECT_EQ(alive, 0);
}

}  // namespace

}  // namespace string_list_test
