/*
 * Pins the byte layouts of the object lists and their reading of older files. A test either fills
 * a list, saves it and compares the bytes with a hand-built TByteBuilder, or builds the bytes of
 * an older or damaged file and loads them. Saving and loading share one stream, so its position
 * has to be set back to 0 in between. Where a test compares the final position with the size, or
 * reads a marker placed after the list, it proves that the loader took exactly its own bytes,
 * which matters because lists are stored one behind the other.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/access/element_address.h"
#include "model/tables/object_lists.h"
#include "platform/streams.h"
#include "tests/support/byte_builder.h"

namespace {

// Writing leaves the position behind the last byte, so it is set back to 0; a load would otherwise
// start at the end and find nothing.
TMemoryStream StreamOf(const TByteBuilder& b) {
    TMemoryStream s;
    s.WriteBytes(b.b);
    s.SetPosition(0);
    return s;
}

// Returns the whole stream, header included, so a comparison also covers counts and record sizes.
// The list is taken as const: saving must not change it.
template <class List>
std::string Saved(const List& l) {
    TMemoryStream s;
    l.SaveToStream(s);
    return s.Bytes();
}

}  // namespace

TEST(ShapeP, DrawPosiBytesNewIdentifiersAndExtensionPass) {
    TList_DrawPosi l;
    for (Integer id : {5, 9, 12}) {
        auto d = std::make_unique<TDrawPosi>();
        d->ID = id;
        d->Element = OfsBaseValue(kBaseBeam) + id;
        d->Storey = 2;
        d->LabelKind = 1;
        d->LabelNumber = 3;
        d->PosSet = 255;
        d->Pos = TPoint3D{100, 200, 0};
        int32_t i = l.Add(std::move(d));
        EXPECT_EQ(l.GetItem(i).ID, i + 1) << "the list gives the identifier";
        // Overwriting the identifiers leaves gaps, 5, 9, 12, so that the renumbering to 1, 2, 3 on
        // loading can be seen.
        l.GetItem(i).ID = id;  // as left by earlier edits
    }
    l.LastId = 12;
    TByteBuilder want;
    // The header is the count and the record size: 74 bytes is the sum of the fields below. An
    // element is written twice, first packed as kind * 10000 + number and near the end raw as kind
    // * 1000000 + number, so beam 12 is 20012 and 2000012.
    want.i32(3).i32(74);
    for (Integer id : {5, 9, 12})
        want.i32(id).i32(0).i32(20000 + id).u8(2).u8(1).u8(0).i32(3).u8(255).f64s({100, 200, 0}).u8(0).f64s({0, 0, 0})
            .i32(OfsBaseValue(kBaseBeam) + id).u8(1);
    EXPECT_EQ(Saved(l), want.b);

    TMemoryStream s;
    l.SaveToStream(s);
    // The main part holds no last identifier. The extension pass carries it, which is why LastId
    // comes back as 12 although the items are renumbered up to 3. Both passes must be read in the
    // order they were written.
    l.SaveExtToStream(s);
    s.SetPosition(0);
    TList_DrawPosi r;
    r.LoadFromStream(10105, true, s);
    r.LoadExtFromStream(10105, true, s);
    ASSERT_EQ(r.Count(), 3);
    EXPECT_EQ(r.GetItem(0).ID, 1);
    EXPECT_EQ(r.GetItem(2).ID, 3);
    EXPECT_EQ(r.GetItem(2).Element, 2000012);
    EXPECT_EQ(r.LastId, 12);
    EXPECT_EQ(s.Position(), s.Size());
}

TEST(ShapeP, DrawPosiLegacyRecords) {
    struct Case {
        int32_t version;
        bool raw, shown;
        Integer element;
        // The packed value in the record is 190123 and the raw one 19000777, so the expected
        // element tells which of the two was used. The raw value wins once the version has it, and
        // a record without the shown byte counts as shown.
        Byte shownValue;
    } cases[] = {
        {10062, false, false, 19000123, 1},  // element from the packed value, shown 1
        {10063, true, false, 19000777, 1},
        {10081, true, true, 19000777, 0},
    };
    for (auto c : cases) {
        TByteBuilder rec;
        rec.i32(8).i32(0).i32(190123).u8(1).u8(2).u8(3).i32(4).u8(0).f64s({0, 0, 0}).u8(0).f64s({0, 0, 0});
        if (c.raw) rec.i32(19000777);
        if (c.shown) rec.u8(0);
        TByteBuilder b;
        // The stated record size grows with the optional fields: 69 bytes for 10062, 73 with the
        // raw element and 74 with the shown byte.
        b.i32(1).i32(static_cast<int32_t>(rec.b.size())).raw(rec.b);
        TMemoryStream s = StreamOf(b);
        TList_DrawPosi l;
        l.LoadFromStream(c.version, true, s);
        ASSERT_EQ(l.Count(), 1);
        EXPECT_EQ(l.GetItem(0).Element, c.element) << c.version;
        EXPECT_EQ(l.GetItem(0).Shown, c.shownValue) << c.version;
        EXPECT_EQ(l.GetItem(0).LabelNumber, 4);
    }
}

TEST(ShapeR, CurrentBytesAndLegacyItemVersions) {
    TList_AdjstPos l;
    TAdjstPos a;
    a.Element = 6000003;
    a.Flags = 0x400;
    a.Pos = TPoint2D{1.5, -2};
    a.Value = 12.25;
    l.Add(a);
    TByteBuilder want;
    // This shape starts with item version, count and record size. The 36 bytes are two integers,
    // three doubles and the raw element; version 1 below lacks that last integer and has 32.
    want.i32(2).i32(1).i32(36).i32(60003).i32(0x400).f64s({1.5, -2}).f64(12.25).i32(6000003);
    EXPECT_EQ(Saved(l), want.b);

    // Item version 1: 32-byte records without the raw element.
    TByteBuilder v1;
    v1.i32(1).i32(2).i32(32);
    v1.i32(60003).i32(0).f64s({0, 0}).f64(1);
    v1.i32(190123).i32(2).f64s({0, 0}).f64(2);
    TMemoryStream s = StreamOf(v1);
    TList_AdjstPos r;
    r.LoadFromStream(true, s);
    ASSERT_EQ(r.Count(), 2);
    // Without a raw value the element is unpacked: 60003 is kind 6, number 3, so 6000003, and
    // 190123 is kind 19, number 123.
    EXPECT_EQ(r.GetItem(0).Element, 6000003);
    EXPECT_EQ(r.GetItem(1).Element, 19000123);
    EXPECT_EQ(r.GetItem(1).Flags, 2);
}

TEST(ShapeR, LoadFlowSecondDirectionOfOldItems) {
    struct Case {
        Integer version, flags;
        Byte dir1, loadKind, dir2;
    } cases[] = {
        {2, 0x800, 0, 5, 1}, {2, 0x800, 1, 5, 0}, {2, 0, 3, 5, 3}, {1, 0, 2, 0, 2},
    };
    for (auto c : cases) {
        TByteBuilder rec;
        rec.i32(c.flags).i32(20005).i32(60007).u8(1).u8(c.dir1).f64(0.5).f64s({1, 2});
        if (c.version >= 2) rec.u8(5);
        TByteBuilder b;
        b.i32(c.version).i32(1).i32(static_cast<int32_t>(rec.b.size())).raw(rec.b);
        TMemoryStream s = StreamOf(b);
        TList_LoadFlow l;
        l.LoadFromStream(true, s);
        ASSERT_EQ(l.Count(), 1);
        EXPECT_EQ(l.GetItem(0).Dir2, c.dir2) << c.version << " " << c.flags << " " << int(c.dir1);
        EXPECT_EQ(l.GetItem(0).LoadKind, c.loadKind);
        EXPECT_EQ(l.GetItem(0).Member, 2000005);
        EXPECT_EQ(l.GetItem(0).Receiver, 6000007);
    }
    // Current form round trip.
    TList_LoadFlow l;
    TLoadFlow f;
    f.Member = 3000001;
    // The number 12345 does not fit in four digits: packed it would be 20000 + 12345 = 32345,
    // which reads as kind 3, number 2345. The packed field therefore gets 0.
    f.Receiver = 2012345;  // beyond the packed form: the raw value carries it
    f.LoadKind = 2;
    l.Add(f);
    TMemoryStream s;
    l.SaveToStream(s);
    EXPECT_EQ(s.Size(), 12 + 48);
    int32_t packedReceiver;
    // The receiver's packed field lies behind the 12-byte header, the flags and the member, 4
    // bytes each.
    std::memcpy(&packedReceiver, s.Memory() + 12 + 8, 4);
    EXPECT_EQ(packedReceiver, 0) << "not another element's address";
    s.SetPosition(0);
    TList_LoadFlow r;
    r.LoadFromStream(true, s);
    EXPECT_EQ(r.GetItem(0).Receiver, 2012345);
    EXPECT_EQ(r.GetItem(0).Dir2, 2);
}

TEST(ShapeR, InpLowerHAndFaceAndOutTyoRoundTrip) {
    TList_InpLowerH h;
    h.Set(2000004, 18000.5);
    // Setting the same element again replaces its value, so there is still one record and it holds
    // 21000.
    h.Set(2000004, 21000);
    EXPECT_EQ(h.Count(), 1);
    TByteBuilder want;
    want.i32(2).i32(1).i32(16).i32(20004).f64(21000).i32(2000004);
    EXPECT_EQ(Saved(h), want.b);

    TList_AdjstFace f;
    TAdjstFace a;
    a.VertexCount = 3;
    a.Vertices[3] = TPoint2D{7, 8};
    f.Add(a);
    TMemoryStream s;
    f.SaveToStream(s);
    EXPECT_EQ(s.Size(), 12 + 670);
    s.SetPosition(0);
    TList_AdjstFace g;
    g.LoadFromStream(true, s);
    EXPECT_DOUBLE_EQ(g.GetItem(0).Vertices[3].Y, 8);

    TList_OutTyo o;
    o.Add(TOutTyo{4, TLine3D{TPoint3D{1, 2, 3}, TPoint3D{4, 5, 6}}, 9});
    TByteBuilder w2;
    // These records have neither a packed nor a raw element, only a plain integer, six coordinates
    // and a double: 4 + 48 + 8 = 60 bytes.
    w2.i32(1).i32(1).i32(60).i32(4).f64s({1, 2, 3}).f64s({4, 5, 6}).f64(9);
    EXPECT_EQ(Saved(o), w2.b);
}

TEST(ShapeC, TsuukiSoBytesAndLaterItemsSkippedByLength) {
    TList_TsuukiSo l;
    l.Add(3, TLine3D{TPoint3D{0, 0, 0}, TPoint3D{91000, 0, 0}});
    TByteBuilder item;
    item.i32(1).i32(0).u8(3).f64s({0, 0, 0}).f64s({91000, 0, 0});
    TByteBuilder want;
    // The leading 4 is the length of the header that follows it, here just the last identifier.
    // The count comes after that header, and each item then starts with its own length.
    want.i32(4).i32(1).i32(1).sized(item);
    EXPECT_EQ(Saved(l), want.b);

    // A later writer: a longer header and items with extra trailing fields.
    TByteBuilder later;
    TByteBuilder longer = item;
    longer.i32(777).f64(3.5);
    // The header length 8 covers the last identifier 40 and an unknown 99, which has to be skipped
    // to reach the count 2. The longer item comes first, so a reader that ignored its length would
    // misread the second.
    later.i32(8).i32(40).i32(99).i32(2).sized(longer).sized(item);
    later.i32(0x5A5A5A5A);  // what follows the list
    TMemoryStream s = StreamOf(later);
    TList_TsuukiSo r;
    r.LoadFromStream(10105, true, s);
    ASSERT_EQ(r.Count(), 2);
    EXPECT_EQ(r.LastId, 40);
    EXPECT_EQ(r.GetItem(1).Kind, 3);
    EXPECT_EQ(s.ReadInt32(), 0x5A5A5A5A);
}

TEST(ShapeC, EveryListRoundTrips) {
    TList_KariLine k;
    k.AddUnique(5, 1, 3, TPoint3D{1, 2, 300000});
    // Each coordinate is only 0.00005 off, which counts as the same point, and the different first
    // argument does not make the line a new one. The result -1 means nothing was added, so LastId
    // stays 1.
    EXPECT_EQ(k.AddUnique(4, 1, 3, TPoint3D{1.00005, 2.00005, 300000.00005}), -1);
    TList_Kiso f;
    TKiso kiso;
    kiso.ID = 4;
    kiso.Symbol = "F1基礎";
    kiso.StemWidth = 15000;
    // The empty third row sits between filled ones, so reading the fourth correctly shows that a
    // row without entries does not shift what follows.
    kiso.Bars = {{{1, 2}, {3}, {}, {4, 5, 6}}};
    kiso.EndY = 91000;
    f.Add(kiso);
    f.LastId = 4;
    TList_FlplBeamLoad b;
    TFlplBeamLoad load;
    load.ID = 2;
    load.PointCount = 4;
    load.Points[40] = TPoint2D{5, 6};
    b.Add(load);
    TList_KouzouBlockLine bl;
    bl.Add(TKouzouBlockLine{3, 0, 2, 1, TSegment2D{TPoint2D{0, 0}, TPoint2D{1, 1}}});
    TList_KouzouBlock blk;
    TKouzouBlock kb;
    kb.ID = 6;
    kb.Outline = {TPoint3D{0, 0, 0}, TPoint3D{1, 0, 0}, TPoint3D{0, 0, 0}};
    blk.Add(kb);

    TMemoryStream s;
    k.SaveToStream(s);
    f.SaveToStream(s);
    b.SaveToStream(s);
    bl.SaveToStream(s);
    blk.SaveToStream(s);
    s.SetPosition(0);
    TList_KariLine k2;
    TList_Kiso f2;
    TList_FlplBeamLoad b2;
    TList_KouzouBlockLine bl2;
    TList_KouzouBlock blk2;
    // The loads must follow the order of the saves, since the stream holds the five lists back to
    // back with nothing to tell them apart.
    k2.LoadFromStream(10105, true, s);
    f2.LoadFromStream(10105, true, s);
    b2.LoadFromStream(10105, true, s);
    bl2.LoadFromStream(10105, true, s);
    blk2.LoadFromStream(10105, true, s);
    EXPECT_EQ(s.Position(), s.Size());
    EXPECT_EQ(k2.GetItem(0).Section, 3);
    EXPECT_EQ(k2.LastId, 1);
    EXPECT_EQ(f2.GetItem(0).Symbol, "F1基礎");
    EXPECT_EQ(f2.GetItem(0).Bars[3], (std::vector<Integer>{4, 5, 6}));
    EXPECT_DOUBLE_EQ(f2.GetItem(0).EndY, 91000);
    EXPECT_DOUBLE_EQ(b2.GetItem(0).Points[40].Y, 6);
    EXPECT_EQ(bl2.GetItem(0).Storey, 1);
    EXPECT_EQ(blk2.GetItem(0).Outline.size(), 3u);
    // One line is in the list and the answer is still 1, so the free identifier is not simply the
    // count plus one.
    EXPECT_EQ(bl2.NextFreeId(), 1);

    // Not present: the list is emptied and its counter kept.
    TMemoryStream none;
    // The stream is empty, so with the flag false nothing may be read from it.
    k2.LoadFromStream(10063, false, none);
    EXPECT_EQ(k2.Count(), 0);
    EXPECT_EQ(k2.LastId, 1);
}

TEST(ShapeL, DanNetBytesAndOldVersions) {
    TList_DanNet l;
    TDanNet d;
    d.ID = 3;
    d.PieceKind = 2;
    d.Orientation = 1;
    d.Name.set("12A");
    d.Storey = 1;
    d.Height = 300;
    d.Outline = {TPoint3D{0, 0, 0}, TPoint3D{1, 0, 0}};
    d.Wall = 9;
    d.Group = 4;
    l.Add(d);
    // Writes the fields that the tested versions have in common. With a non-zero npts it always
    // writes two points, so only 0 and 2 give a consistent record.
    auto head = [](TByteBuilder& b, int npts) {
        b.i32(3).i32(0).u8(2).i32(1).text(20, "12A").u8(1).f64(300).f64(0).i32(0).i32(0).i32(0).i32(0).i32(npts);
        if (npts) b.f64s({0, 0, 0}).f64s({1, 0, 0});
        b.f64s({0, 0, 0}).f64s({0, 0, 0});
    };
    TByteBuilder item;
    head(item, 2);
    item.i32(9).i32(0).u8(0).i32(4);
    TByteBuilder want;
    // This shape has only a count in front of its items, with no version and no last identifier.
    want.i32(1).sized(item);
    EXPECT_EQ(Saved(l), want.b);

    struct Case {
        int32_t version;
        Integer wall, group;
    } cases[] = {{10040, 0, -1}, {10041, 9, -1}, {10042, 9, -1}, {10043, 9, 4}};
    for (auto c : cases) {
        TByteBuilder body;
        head(body, 2);
        if (c.version >= 10041) body.i32(9).i32(0);
        if (c.version >= 10042) body.u8(0);
        if (c.version >= 10043) body.i32(4);
        TByteBuilder b;
        b.i32(1).sized(body);
        TMemoryStream s = StreamOf(b);
        TList_DanNet r;
        r.LoadFromStream(c.version, true, s);
        ASSERT_EQ(r.Count(), 1);
        EXPECT_EQ(r.GetItem(0).Wall, c.wall) << c.version;
        EXPECT_EQ(r.GetItem(0).Group, c.group) << c.version;
        EXPECT_EQ(r.GetItem(0).Name.str(), "12A");
        EXPECT_EQ(r.GetItem(0).ID, 3) << "shape L keeps stored identifiers";
    }
}

TEST(ShapeL, GohanOldVersionsGetSecondOutlineAndJointLine) {
    TByteBuilder body;
    body.i32(5).i32(0).u8(1).i32(0).text(20, "").u8(1).f64(0).f64(0).i32(0).i32(0).i32(0).i32(0);
    // The record has a single outline of one point. On loading, the second outline is filled from
    // it, which is why its Z of 3 turns up in Outline2.
    body.i32(1).f64s({1, 2, 3});
    body.f64s({0, 0, 0}).f64s({10, 0, 0});
    // The extra line from (0, 0, 0) to (0, 50, 0) becomes the only entry of JointLines.
    body.i32(0).i32(0).f64s({0, 0, 0}).f64s({0, 50, 0});  // wall, number, extra line
    TByteBuilder b;
    b.i32(1).sized(body);
    TMemoryStream s = StreamOf(b);
    TList_Gohan g;
    g.LoadFromStream(10044, true, s);
    ASSERT_EQ(g.Count(), 1);
    const TGohan& x = g.GetItem(0);
    ASSERT_EQ(x.Outline2.size(), 1u);
    EXPECT_DOUBLE_EQ(x.Outline2[0].Z, 3);
    ASSERT_EQ(x.JointLines.size(), 1u);
    EXPECT_DOUBLE_EQ(x.JointLines[0].P2.Y, 50);

    // The current form round trips (extra line written as zeros).
    TMemoryStream t;
    g.SaveToStream(t);
    t.SetPosition(0);
    TList_Gohan g2;
    g2.LoadFromStream(10105, true, t);
    // Still one: the zeros written in place of the extra line must not add a second joint line.
    EXPECT_EQ(g2.GetItem(0).JointLines.size(), 1u);
    EXPECT_EQ(g2.GetItem(0).Outline2.size(), 1u);
}

TEST(ShapeH, CurrentAndLegacyForms) {
    TList_HojoData h;
    THojoData d;
    d.ID = 7;
    d.Section = 2;
    d.Points = {TPoint3D{1, 2, 3}};
    d.PointAttrs = {9};
    d.HatchPitch = 4.5;
    d.GroupPath = {1, 2};
    h.Add(d);
    h.LastId = 7;
    TByteBuilder item;
    item.i32(7).u8(0).i32(0).i32(0).u8(0).u8(0).u8(0).u8(0).i32(2).i32(0).i32(0).i32(0);
    item.i32(1).f64s({1, 2, 3}).i32(9).u8(0).i32(0).f64(4.5).i32(2).i32(1).i32(2);
    TByteBuilder want;
    // The header is version 2, count 1 and last identifier 7, in that order; other shapes put the
    // last identifier before the count.
    want.i32(2).i32(1).i32(7).sized(item);
    EXPECT_EQ(Saved(h), want.b);

    // Legacy: count and version 1 items (two points as X1, Y1, X2, Y2, Z1, Z2).
    TByteBuilder old;
    old.i32(11).u8(0).i32(0).i32(0).u8(3).u8(0).u8(1).u8(0).i32(-1).i32(0).i32(0).i32(0);
    // Both heights come after the plan coordinates, so the points are (1, 2, 5) and (3, 4, 6).
    old.f64(1).f64(2).f64(3).f64(4).f64(5).f64(6);
    TByteBuilder b;
    b.i32(1).sized(old);
    TMemoryStream s = StreamOf(b);
    TList_HojoData r;
    r.LoadFromStream(true, true, s);
    ASSERT_EQ(r.GetItem(0).Points.size(), 2u);
    EXPECT_DOUBLE_EQ(r.GetItem(0).Points[0].Z, 5);
    EXPECT_DOUBLE_EQ(r.GetItem(0).Points[1].X, 3);
    EXPECT_TRUE(r.GetItem(0).GroupPath.empty());
    // Without extension pass (file 10062) the last identifier is the largest.
    TMemoryStream none;
    // The extension is absent, so LastId has to come from the items; the only one has identifier
    // 11.
    r.LoadExtFromStream(10062, false, none);
    EXPECT_EQ(r.LastId, 11);
}

TEST(ShapeW, CountersBlocksAndExtraCategories) {
    TWariNameCnt w;
    w.GetCounter(18).SetValue(6, 42);
    TMemoryStream s;
    w.SaveToStream(s);
    // One byte with the highest category, 18, then 19 blocks of 28 bytes: a 4-byte length and six
    // 4-byte slots.
    EXPECT_EQ(s.Size(), 1 + 19 * 28);
    EXPECT_EQ(static_cast<unsigned char>(s.Memory()[0]), 18);

    TByteBuilder b;
    // A highest category of 20 means 21 blocks, two more than the object keeps. They still have to
    // be consumed, or the marker behind them would not be read correctly.
    b.u8(20);
    for (int c = 0; c <= 20; ++c) {
        b.i32(24);
        for (int slot = 1; slot <= 6; ++slot) b.i32(c * 10 + slot);
    }
    b.i32(0x1234);
    TMemoryStream t = StreamOf(b);
    TWariNameCnt r;
    r.LoadFromStream(10105, true, t);
    EXPECT_EQ(r.GetCounter(0).GetValue(1), 1);
    EXPECT_EQ(r.GetCounter(18).GetValue(6), 186);
    EXPECT_EQ(t.ReadInt32(), 0x1234) << "the two extra blocks are read and dropped";
    EXPECT_THROW(r.GetCounter(0).GetValue(7), ERangeError);
    TMemoryStream none;
    // Loading an absent part resets the counters: slot 6 of category 18 held 186 and must now be
    // 0.
    r.LoadFromStream(10030, false, none);
    EXPECT_EQ(r.GetCounter(18).GetValue(6), 0);
}

TEST(StreamForms, DamagedCountsAndLengthsRaiseReadError) {
    struct Case {
        const char* what;
        TByteBuilder bytes;
    };
    // The header is sound in all four cases and the damage follows it. A length counts its own 4
    // bytes, so 2 cannot be valid, while 5000 and a million items go beyond the data. Each must
    // raise EReadError.
    TByteBuilder hugeCount;
    hugeCount.i32(4).i32(0).i32(1000000);
    TByteBuilder badLength;
    badLength.i32(4).i32(0).i32(1).i32(5000).i32(1);
    TByteBuilder negative;
    negative.i32(4).i32(0).i32(-3);
    TByteBuilder shortLen;
    shortLen.i32(4).i32(0).i32(1).i32(2);
    Case cases[] = {{"huge count", hugeCount}, {"length past the end", badLength}, {"negative", negative},
                    {"length below its own size", shortLen}};
    for (auto& c : cases) {
        TMemoryStream s = StreamOf(c.bytes);
        TList_TsuukiSo l;
        EXPECT_THROW(l.LoadFromStream(10105, true, s), EReadError) << c.what;
    }
    TByteBuilder rshort;
    // Three records of 36 bytes are announced, but only 4 bytes follow the header.
    rshort.i32(2).i32(3).i32(36).i32(0);
    TMemoryStream s = StreamOf(rshort);
    TList_AdjstPos a;
    EXPECT_THROW(a.LoadFromStream(true, s), EReadError);
}

TEST(ShapeD, FiguresTakeNewIdentifiersAfterTheStoredCounter) {
    TList_DXFData l;
    for (int k = 0; k < 2; ++k) {
        auto d = std::make_unique<TDXFData>();
        d->FileName = "敷地.dxf";
        d->RelX = 100 * (k + 1);
        d->Scale = 0.5;
        d->FollowScale = true;
        l.Add(std::move(d));
    }
    // The loaded figures continue from the stored counter and not from their own identifiers: 7
    // leads to 8 and 9, and LastId ends at 9.
    l.LastId = 7;
    TMemoryStream s;
    l.SaveToStream(s);
    s.SetPosition(0);
    TList_DXFData r;
    r.LoadFromStream(false, false, true, s);
    EXPECT_EQ(s.Position(), s.Size());
    ASSERT_EQ(r.Count(), 2);
    EXPECT_EQ(r.GetItem(0).ID, 8);
    EXPECT_EQ(r.GetItem(1).ID, 9);
    EXPECT_EQ(r.LastId, 9);
    EXPECT_EQ(r.GetItem(1).FileName, "敷地.dxf");
    EXPECT_DOUBLE_EQ(r.GetItem(1).RelX, 200);
    EXPECT_TRUE(r.GetItem(0).FollowPosition);
}

TEST(ShapeD, LegacyItemVersions) {
    TMemoryStream entities;
    // An empty drawing is saved once to get its bytes, so the item can be assembled without
    // spelling out that layout here.
    TList_CadRec().SaveToStream(entities);
    struct Case {
        int32_t fileVersion;
        double relX;
        std::string name;
    } cases[] = {{10070, 33, "a.dxf"}, {10075, 11, ""}};
    for (auto& c : cases) {
        bool oldItemVersion = c.fileVersion <= 10071;
        TByteBuilder item;
        item.u8(0).f64(0).f64(0).f64(1).f64(11).f64(12).i32(4).i32(0).i32(0).i32(0).f64(1).f64(1);
        item.raw(std::string_view(entities.Memory(), static_cast<size_t>(entities.Size())));
        // The older items repeat the position behind the drawing and add the file name. That later
        // position wins, so RelX is 33; without it the earlier 11 is used and the name stays
        // empty.
        if (oldItemVersion) item.f64(33).f64(34).i32(5).raw("a.dxf");
        TByteBuilder b;
        b.i32(1).i32(static_cast<int32_t>(item.b.size())).raw(item.b);
        TMemoryStream s = StreamOf(b);
        TList_DXFData l;
        l.LoadFromStream(true, oldItemVersion, true, s);
        ASSERT_EQ(l.Count(), 1);
        EXPECT_DOUBLE_EQ(l.GetItem(0).RelX, c.relX) << c.fileVersion;
        EXPECT_EQ(l.GetItem(0).FileName, c.name) << c.fileVersion;
        l.LoadExtFromStream(c.fileVersion, false, s);
        // The item stores identifier 4, yet the counter ends at 1, because loaded figures are
        // numbered anew.
        EXPECT_EQ(l.LastId, 1);
    }
}

TEST(ShapeH, SavedItemsReadBackToTheSameBytes) {
    TList_HojoData h;
    THojoData d;
    d.ID = 3;
    d.Mark = 1;
    d.FigType = 4;
    d.Storey = 2;
    d.Colour = 0x00FF00;
    d.Points = {TPoint3D{1, 2, 0}, TPoint3D{5, 6, 0}};
    // On reading back the attributes are {9, 0}, as long as the points, and saving them again
    // therefore gives the same bytes.
    d.PointAttrs = {9};  // one short: the second point is written with 0
    d.HatchType = 2;
    d.HatchPitch = 1.5;
    d.GroupPath = {4};
    h.Add(d);
    h.LastId = 3;
    const std::string bytes = Saved(h);

    TMemoryStream s = StreamOf(TByteBuilder().raw(bytes));
    TList_HojoData r;
    r.LoadFromStream(false, true, s);
    EXPECT_EQ(s.Position(), s.Size());
    ASSERT_EQ(r.Count(), 1);
    EXPECT_EQ(r.GetItem(0).PointAttrs, (std::vector<Integer>{9, 0}));
    EXPECT_EQ(r.GetItem(0).Colour, 0x00FF00);
    EXPECT_EQ(Saved(r), bytes);
}

TEST(ShapeW, SavedCountersReadBackToTheSameBytes) {
    TWariNameCnt w;
    // Slots stay below 100, so every value is unique and a swapped category or slot would show:
    // 703 can only be category 7, slot 3.
    for (int c = 0; c < TWariNameCnt::kCategories; ++c)
        for (int slot = 1; slot <= 6; ++slot) w.GetCounter(c).SetValue(slot, c * 100 + slot);
    TMemoryStream s;
    w.SaveToStream(s);
    TByteBuilder want;
    want.u8(18);
    for (int c = 0; c < TWariNameCnt::kCategories; ++c) {
        want.i32(24);
        for (int slot = 1; slot <= 6; ++slot) want.i32(c * 100 + slot);
    }
    EXPECT_EQ(s.Bytes(), want.b);

    s.SetPosition(0);
    TWariNameCnt r;
    r.LoadFromStream(10105, true, s);
    EXPECT_EQ(r.GetCounter(7).GetValue(3), 703);
    TMemoryStream again;
    r.SaveToStream(again);
    EXPECT_EQ(again.Bytes(), want.b);
}

TEST(ShapeD, CurrentItemBytesAndTheirReading) {
    TMemoryStream entities;
    TList_CadRec().SaveToStream(entities);
    const std::string_view noEntities(entities.Memory(), static_cast<size_t>(entities.Size()));
    // Version 3 list: count, last identifier; per item a length that leaves
    // itself out, the follow flag, the reference position (0, 0), the scale,
    // the position for older readers, identifier, flags, pattern set, shown
    // storeys, scale fraction, the drawing, then position and file name.
    auto listBytes = [&](int32_t lastId, int32_t id) {
        TByteBuilder item;
        item.u8(255).f64(0).f64(0).f64(0.5).f64(10).f64(20).i32(id).i32(3).i32(2).i32(5).f64(1).f64(100);
        // The position 10, 20 is written a second time behind the drawing, matching RelX and RelY.
        item.raw(noEntities).f64(10).f64(20).str("敷地.dxf");
        TByteBuilder b;
        b.i32(3).i32(1).i32(lastId).i32(static_cast<int32_t>(item.b.size())).raw(item.b);
        return b.b;
    };
    TList_DXFData l;
    auto d = std::make_unique<TDXFData>();
    d->Scale = 0.5;
    d->RelX = 10;
    d->RelY = 20;
    d->Flags = 3;
    d->PatternSet = 2;
    d->ShownStoreys = 5;
    d->ScaleDen = 100;
    d->FollowScale = true;
    d->FileName = "敷地.dxf";
    l.Add(std::move(d));
    ASSERT_EQ(l.GetItem(0).ID, 1);
    EXPECT_EQ(Saved(l), listBytes(1, 1));

    TMemoryStream s = StreamOf(TByteBuilder().raw(listBytes(1, 1)));
    TList_DXFData r;
    r.LoadFromStream(false, false, true, s);
    EXPECT_EQ(s.Position(), s.Size());
    ASSERT_EQ(r.Count(), 1);
    const TDXFData& back = r.GetItem(0);
    EXPECT_TRUE(back.FollowPosition);
    // Both follow flags read back true although the item has only one byte for them, 255.
    EXPECT_TRUE(back.FollowScale);
    EXPECT_DOUBLE_EQ(back.Scale, 0.5);
    EXPECT_DOUBLE_EQ(back.RelY, 20);
    EXPECT_EQ(back.Flags, 3);
    EXPECT_EQ(back.PatternSet, 2);
    EXPECT_EQ(back.ShownStoreys, 5);
    EXPECT_DOUBLE_EQ(back.ScaleDen, 100);
    EXPECT_EQ(back.FileName, "敷地.dxf");
    // Read back, the figure takes the next identifier and is written alike.
    EXPECT_EQ(Saved(r), listBytes(2, 2));
}
