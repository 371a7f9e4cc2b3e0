// Plan data files of the older versions: each reads into the records of the
// current one.

#include "project/tests/plan_data_fixture.h"

namespace {

// The fixture of the current version, as a suite of its own.
using PlanDataLegacy = PlanDataTest;

// ------------------------------------------------------------ old files

struct TOldCase {
    // The defaults let a case stop after its check: it then expects cPlanReadOk and hands
    // BuildFile an empty string of reinforcing bytes. The functions are taken by value and moved
    // in, so a case owns them for as long as GoogleTest keeps the parameter.
    TOldCase(const char* name, int version, bool converted, std::function<std::map<int, TTable>()> tables,
             std::function<void(const BuildingModel&)> check, Byte result = cPlanReadOk, std::string reinforcing = "")
        : name(name), version(version), converted(converted), tables(std::move(tables)), check(std::move(check)),
          result(result), reinforcing(std::move(reinforcing)) {}
    // Becomes the last part of the GoogleTest name, so it has to be unique among the cases and
    // made of letters, digits and underscores. The pointer alone is kept, which a string literal
    // outlives.
    const char* name;
    int version;
    // Passed on to BuildFile. When set, the tests expect the reader to report version 10076
    // whatever the version field says; otherwise they expect the version itself.
    bool converted;
    // Section number to record count, stored record size and record bytes. It is a function so
    // that the bytes are built inside the running test, where an EXPECT on their size is reported
    // against the right case. ASSERT does not compile in it, because the lambda returns a value.
    std::function<std::map<int, TTable>()> tables;
    // Runs on the model after the result and the version have been compared. It returns nothing,
    // so ASSERT may be used, but a failing ASSERT leaves this function and not the test that
    // called it.
    std::function<void(const BuildingModel&)> check;
    // The exact code the read must return. A case that should raise the groove notice names it
    // here, and the others thereby assert that no notice is given.
    Byte result;
    // Raw bytes given to BuildFile beside the tables, for content that does not go in as a count,
    // size and bytes entry.
    std::string reinforcing;
};

// Integer layouts: the column record of versions 10004-10007.
std::string OldColumn(int v) {
    // The record carries no tags, so the order and width of these calls are the layout: one field
    // of the wrong width shifts the ones behind it. The values differ from one another so that a
    // check can tell which stored field reached a record field, such as 105 for Width and 77 for
    // EndFlags1.
    TByteBuilder p;
    p.i32(41).u8(1).u8(2).text(20, "C1").i32(11).i32(12).i32(13).u8(4).i32(105).i32(120).i16(900).i32(5).i32(6);
    // Foot and top are stored once here. The reader has to fill the second pair from them, so the
    // case below expects both Z1 and Z1b to be -500, and Z2b to be 29000.
    p.i32(-500).i32(29000);
    for (int k = 0; k < 7; ++k) p.u8(10 + k);
    p.i32(77).i32(78);
    p.i32(1000).i32(2000).i32(3000).i32(4000);
    p.i32(0x55).u8(9).i32(0x66).u8(7).u8(8);
    // These bytes end the record and are not zero, while the 10005 case expects SideData[0] to be
    // 0: what the old record holds at its end must not be taken for the side data stored from
    // 10008 on.
    if (v >= 10004) p.raw(std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8));
    return p.b;
}

// Each case sets bytes written by hand against the fields they must turn into, including the
// defaults for fields its version did not store. Both parameterized tests below run the whole
// list, so a case added here is read from memory and from disk.
std::vector<TOldCase> OldCases() {
    std::vector<TOldCase> cases;

    // A bit number n becomes a set with the value 1 << n: 3 gives 8. The second axis line stores
    // 40, which does not fit a 32-bit set and has to give an empty one, not a wrapped bit 8.
    cases.push_back(TOldCase{"v10005_integer_column_and_axis_flag", 10005, false,
                     [] {
                         TByteBuilder ax;  // axis line, flag set stored as one bit number
                         ax.u8(0).u8(2).u8(1).text(10, "X1");
                         for (int k = 0; k < 6; ++k) ax.i32(100 * (k + 1));
                         ax.u8(3).i32(9);
                         TByteBuilder ax2;
                         ax2.u8(0).u8(2).u8(1).text(10, "X2");
                         for (int k = 0; k < 6; ++k) ax2.i32(0);
                         ax2.u8(40).i32(9);
                         std::string col = OldColumn(10005);
                         // The stored size is taken from the first axis record and applies to
                         // both, so the two builders must produce the same length. Their names
                         // differ, but text pads to its full width.
                         return std::map<int, TTable>{
                             {4, {2, static_cast<int32_t>(ax.size()), ax.b + ax2.b}},
                             {5, {1, static_cast<int32_t>(col.size()), col}}};
                     },
                     [](const BuildingModel& m) {
                         ASSERT_EQ(m.AxisLines.Count(), 2);
                         EXPECT_EQ(At<uint32_t>(m.AxisLines[1], 2), 8u);  // the set {3}
                         EXPECT_EQ(At<uint32_t>(m.AxisLines[2], 2), 0u);  // bit 40: empty
                         // The six coordinates were written as 100 to 600, so 600 is the last of
                         // them, widened from a 32-bit integer to a double.
                         EXPECT_DOUBLE_EQ(At<double>(m.AxisLines[1], 62), 600);
                         EXPECT_EQ(At<int32_t>(m.AxisLines[1], 7), 9);
                         ASSERT_EQ(m.Columns.Count(), 1);
                         TColmRec c = m.Columns[1];
                         EXPECT_EQ(+c.ID, 41);
                         EXPECT_EQ(c.Name.str(), "C1");
                         EXPECT_DOUBLE_EQ(c.Width, 105);
                         EXPECT_DOUBLE_EQ(c.Angle, 900);
                         EXPECT_DOUBLE_EQ(c.Z1, -500);
                         EXPECT_DOUBLE_EQ(c.Z1b, -500);  // before 10018 a copy of the foot
                         EXPECT_DOUBLE_EQ(c.Z2b, 29000);
                         EXPECT_EQ(+c.EndFlags1, 77u);
                         EXPECT_EQ(+c.Flags, 0x55u);
                         EXPECT_EQ(+c.Exposure, 0x66u);
                         EXPECT_EQ(+c.Attr132, 7);
                         EXPECT_EQ(At<uint8_t>(c, 44), 1);
                         EXPECT_EQ(+c.SideData[0], 0);  // since 10008
                         // The file has no section for these two, and both must then be empty
                         // after the read.
                         EXPECT_EQ(m.KerabaAreas.Count(), 0);
                         EXPECT_EQ(m.Lists.DXFData.Count(), 0);
                     }});

    cases.push_back(TOldCase{"v10012_floor_opening_rectangle_and_hold_down", 10012, false,
                     [] {
                         TByteBuilder fo;
                         // The opening is stored as a size of 910 by 455 and, after the name, one
                         // corner at (1000, 2000), not as an outline. The stored number 99 differs
                         // on purpose from the ID of 1 that the check expects.
                         fo.i32(99).u8(1).u8(2).u8(3).u8(4).i32(0x10).i32(5).i32(910).i32(455).text(40, "吹抜");
                         fo.i32(1000).i32(2000);
                         TByteBuilder hd;
                         // The same references 20015 and 10003 appear in the 10062 case. There
                         // they are unpacked, while in this integer layout the host must come
                         // through as 20015.
                         hd.i32(3).i32(0).i32(7).i32(20015).i32(10003).i32(0).i32(400).i32(500);
                         return std::map<int, TTable>{{28, {1, static_cast<int32_t>(fo.size()), fo.b}},
                                                      {33, {1, static_cast<int32_t>(hd.size()), hd.b}}};
                     },
                     [](const BuildingModel& m) {
                         ASSERT_EQ(m.FloorOpenings.Count(), 1);
                         TFloorOpeningRec f = m.FloorOpenings[1];
                         EXPECT_EQ(+f.ID, 1);
                         EXPECT_EQ(+f.PointCount, 4);
                         EXPECT_EQ(f.Name.str(), "吹抜");
                         // The corner plus the size gives the far corner: 1000 + 910 = 1910 and
                         // 2000 + 455 = 2455. The fifth point repeats the first to close the
                         // outline, although PointCount stays at 4, and the sixth shows that the
                         // slots after it are zero.
                         const double pts[6][2] = {{1000, 2000}, {1910, 2000}, {1910, 2455}, {1000, 2455}, {1000, 2000}, {0, 0}};
                         for (int k = 0; k < 6; ++k) {
                             EXPECT_DOUBLE_EQ(f.Outline[k].X, pts[k][0]) << k;
                             EXPECT_DOUBLE_EQ(f.Outline[k].Y, pts[k][1]) << k;
                         }
                         ASSERT_EQ(m.HoldDowns.Count(), 1);
                         EXPECT_EQ(+m.HoldDowns[1].HostID, 20015);  // copied unchanged in the integer layout
                         EXPECT_DOUBLE_EQ(m.HoldDowns[1].Position.X, 400);
                     }});

    cases.push_back(TOldCase{"v10020_opening_groove_and_framing", 10020, false,
                     [] {
                         TByteBuilder op;
                         // The wall number 77 has no wall in this file. The coordinates that
                         // matter are the later four, which give P2.X = 1000, whereas the values
                         // from 1000 to 1003 must not end up there.
                         op.i32(5).i32(77).i32(0).i32(3).u8(1).u8(0).u8(0).u8(0);
                         for (int k = 0; k < 4; ++k) op.i32(1000 + k);
                         op.i32(0).i32(0).i32(1000).i32(0);
                         TByteBuilder gr;
                         // 4 + 4 + 1 + 1 + 72 = 82 bytes, the stored size given below. The kind
                         // byte is 122 and must be read as 123; the later groove cases show 123
                         // becoming 124 in 10087 and 10090 and staying 123 in 10094.
                         gr.i32(0).i32(1).u8(0).u8(122).zeros(72);
                         TByteBuilder hg;
                         hg.i32(1).i32(2).i32(0).u8(6).u8(1).u8(2).i16(45).i32(0).i32(0).i32(0).i32(105).i32(105);
                         for (int k = 0; k < 6; ++k) hg.i32(k);
                         // The last four integers are the joint numbers and end flags, of which
                         // the check reads the first as JointNo1 = 4 and the last as EndFlags2 =
                         // 7. The 10019 record further down lacks them and gets -1 and 0 instead.
                         hg.zeros(8).u8(3).text(20, "まぐさ").i32(4).i32(5).i32(6).i32(7);
                         return std::map<int, TTable>{{23, {1, static_cast<int32_t>(op.size()), op.b}},
                                                      {24, {1, static_cast<int32_t>(hg.size()), hg.b}},
                                                      {36, {1, 82, gr.b}}};
                     },
                     [](const BuildingModel& m) {
                         TOpeningRec o = m.Openings[1];
                         EXPECT_DOUBLE_EQ(o.BasePoint.X, 0);  // no reference point rule before 10021
                         EXPECT_DOUBLE_EQ(o.P2.X, 1000);
                         EXPECT_EQ(+m.WallGrooves[1].Kind, 123);
                         THagaraRec h = m.Hagara[1];
                         // The record has no opening reference, and -1 marks its absence, since 0
                         // would look like a stored value.
                         EXPECT_EQ(+h.OpeningID, -1);
                         EXPECT_EQ(+h.Attr12, -1);
                         EXPECT_EQ(+h.JointNo1, 4);
                         EXPECT_EQ(+h.EndFlags2, 7u);
                         EXPECT_EQ(h.Name.str(), "まぐさ");
                         EXPECT_EQ(+h.SubKind, 3);
                     }});

    cases.push_back(TOldCase{"v10022_floor_panels_rounded_and_level_ids", 10022, false,
                     [] {
                         TByteBuilder fp;
                         fp.i32(8).u8(1).u8(2).i32(0).i32(1).i32(2).i32(3).i32(4);
                         fp.text(20, "a").text(20, "b").text(200, "床パネル名").zeros(201);
                         // 1.23456749 must come back as 1.234567: values of this version are
                         // rounded to six decimals, and the seventh is a 4, so it goes down.
                         fp.zeros(54).zeros(1253).f64(1.23456749);
                         for (int k = 1; k < 8; ++k) fp.f64(k);
                         TByteBuilder sh;
                         // One coordinate rounds down and one up: 4.0000006 becomes 4.000001.
                         // Having both directions tells rounding apart from cutting off the
                         // digits.
                         sh.i32(0).i16(2).f64(1.23456749).f64(2).f64(3).f64(4.0000006);
                         // A shape takes 646 bytes whatever its point count: 4 for the number, 2
                         // for the count and 40 points of two doubles, 640. The unused part is
                         // filled up with zeros.
                         sh.zeros(646 - sh.size());
                         TByteBuilder gr;
                         // A level record is 1 + 1 + 51 + 24 = 77 bytes and holds no identifier.
                         // The reader has to number the records by position, 1 to 3, and leave
                         // counter 158 at the last number given.
                         for (int k = 0; k < 3; ++k) gr.u8(1).u8(k).text(50, "1FL").f64(0).f64(0).f64(0);
                         return std::map<int, TTable>{{26, {1, static_cast<int32_t>(fp.size()), fp.b}},
                                                      {27, {1, 646, sh.b}},
                                                      {21, {3, 77, gr.b}}};
                     },
                     [](const BuildingModel& m) {
                         TFlplRec f = m.Floors[1];
                         EXPECT_EQ(f.Name.str(), "床パネル名");
                         EXPECT_EQ(+f.Attr4, -1);
                         // The record of this version lacks the flag and gets 1. The 10094 case
                         // stores a 0 and must keep it, so the default may not be applied to newer
                         // versions.
                         EXPECT_EQ(+f.TongueFlag, 1);
                         EXPECT_DOUBLE_EQ(f.Layout1.X, 1.234567);
                         TFlplShapeRec s = m.Floors.Par(1);
                         EXPECT_EQ(+s.PointCount, 2);
                         EXPECT_DOUBLE_EQ(s.Outline[0].X, 1.234567);
                         EXPECT_DOUBLE_EQ(s.Outline[1].Y, 4.000001);
                         for (int k = 1; k <= 3; ++k) EXPECT_EQ(At<int32_t>(m.Grids[k], 0), k);
                         EXPECT_EQ(m.FixID.GetCounter(158), 3);
                     }});

    cases.push_back(TOldCase{"v10025_joist_and_annotation", 10025, false,
                     [] {
                         // The ranges are bytes of the current record, listed in the order the
                         // file stores them. Bytes 4-7 and 82-89 are missing from the list: the
                         // first come back as -1, and EndFlags1 as 0. The stored ranges add up to
                         // 118 bytes.
                         TByteBuilder j;  // 0-3, 8-9, 14-47, 56-81, 90-129, 10-13, 48-55
                         j.i32(6).u8(0).u8(1).text(20, "J").i32(1).i32(2).i32(3).u8(4);
                         j.f64(45).f64(60).u8(1).u8(2).i32(7).i32(8).f64(3000).f64(0).f64(0).f64(910).f64(0);
                         j.i32(0x20).f64(910);
                         TByteBuilder a;  // 0, 10, 12-23, 11, 24-281, 687-718, 5-8, 1-4, 9, 282-297
                         a.u8(0).u8(1).f64(250).i32(4).u8(0).u8(0).u8(0).text(255, "文字");
                         // Here 3 goes to bytes 5-8 and 1 to byte 9. Because byte 9 is 1, the
                         // stored 3 must be replaced by 1023, that is the ten lowest bits set.
                         a.f64(10).f64(20).f64(30).f64(40).i32(3).i32(0).u8(1).f64(5).f64(6);
                         return std::map<int, TTable>{{16, {1, static_cast<int32_t>(j.size()), j.b}},
                                                      {29, {1, static_cast<int32_t>(a.size()), a.b}}};
                     },
                     [](const BuildingModel& m) {
                         TJoistRec j = m.Joists[1];
                         EXPECT_EQ(+j.Attr4, -1);
                         EXPECT_EQ(+j.EndFlags1, 0u);
                         EXPECT_DOUBLE_EQ(j.Length, 910);
                         EXPECT_DOUBLE_EQ(j.Line.P2.X, 910);
                         TAnnotationRec a = m.Annotations[1];
                         EXPECT_EQ(a.Text.str(), "文字");
                         EXPECT_EQ(+a.Attr9, 1);
                         EXPECT_EQ(+a.Attr5, 1023);  // byte 9 = 1 before 10048
                         EXPECT_EQ(+a.Attr307, -1);
                         EXPECT_DOUBLE_EQ(a.Attr290, 6);
                         // Bytes 567-686 hold 30 integers that this version does not store. The
                         // file brings no level records either, so there is no storey to set and
                         // they stay 0; the 10103 case shows them being filled.
                         for (int k = 0; k < 30; ++k) EXPECT_EQ(a.Attrs567[static_cast<size_t>(k)], 0);
                     }});

    cases.push_back(TOldCase{"v10060_sill_room_wall_defaults", 10060, false,
                     [] {
                         TByteBuilder s;  // 0-4, 9-41, 50-91, 111-142, 5-8, 42-49, 92-108
                         s.i32(3).u8(0).text(20, "土台").i32(1).i32(2).i32(3).f64(120).f64(120).i32(0).i32(0);
                         s.u8(0).u8(0).f64(-100).i32(0).i32(0).f64(0).f64(0).f64(1820).f64(0);
                         s.i32(0).f64(1820).zeros(17);
                         // Checks the builder against its range list: 5 + 33 + 42 + 32 + 4 + 8 +
                         // 17 = 141. It comes out only because text(20) writes 21 bytes, a length
                         // byte and 20 characters. Bytes 109-110 and 143-174 are absent and must
                         // read as zero.
                         EXPECT_EQ(s.size(), 141u);
                         TByteBuilder r;  // 4, 9-678, 5-8
                         // Bytes 0-3 are not stored, so the room gets ID 1 from its position. The
                         // closing 5 and 6 belong to bytes 683-690, and the gap at 679-682 must
                         // come back as -1 rather than take the 5.
                         r.u8(0).u8(1).i32(15).u8(4).zeros(640).zeros(24).i32(0).i32(5).i32(6);
                         TByteBuilder w;  // 0-10, 12-43, 69-80, 332-363, 65-68, 44-64, 81-82, 84-87, 88-89
                         w.i32(9).i32(0).u8(1).u8(1).u8(2).zeros(32).zeros(12).f64(0).f64(0).f64(910).f64(0);
                         // After the name come bytes 81-82, then 84-87 with 6, 88-89 with 3 and 4,
                         // and byte 90 with 5. Byte 83 is skipped in the file, so reading straight
                         // through would put the 6 one byte too early.
                         w.i32(0).text(20, "W").u8(1).u8(2).i32(6).u8(3).u8(4).u8(5);
                         return std::map<int, TTable>{{8, {1, 141, s.b}},
                                                      {18, {1, static_cast<int32_t>(r.size()), r.b}},
                                                      {22, {1, static_cast<int32_t>(w.size()), w.b}}};
                     },
                     [](const BuildingModel& m) {
                         TSillRec s = m.Sills[1];
                         EXPECT_EQ(s.Name.str(), "土台");
                         EXPECT_DOUBLE_EQ(s.Line.P2.X, 1820);
                         EXPECT_DOUBLE_EQ(s.Length, 1820);
                         EXPECT_EQ(+s.Attr109, 0);
                         EXPECT_DOUBLE_EQ(s.Line2.P2.X, 0);
                         TRoomRec r = m.Rooms[1];
                         EXPECT_EQ(+r.ID, 1);
                         EXPECT_EQ(+r.RoomCode, 15);
                         EXPECT_EQ(+r.Attr683, 5);  // stored since 10053
                         EXPECT_EQ(+r.Attr687, 6);
                         EXPECT_EQ(+r.Attr679, -1);
                         EXPECT_EQ(+r.Attr692, -1);
                         EXPECT_EQ(+r.MatCode, -1);
                         EXPECT_EQ(+r.LabelLengthOn, 255);
                         EXPECT_EQ(r.AttrText.str(), "");  // no room master loaded
                         TWallRec w = m.Walls[1];
                         EXPECT_EQ(+w.Attr84, 6);
                         EXPECT_EQ(+w.Attr88, 3);
                         EXPECT_EQ(+w.Attr90, 5);
                         EXPECT_EQ(+w.FaceSpec1, -1);
                         EXPECT_DOUBLE_EQ(w.Attr120, 1.0);
                         // Byte 137 is not in this version's record, so 20 is a default. The 10080
                         // and 10082 cases at the end of the list cover a stored value.
                         EXPECT_EQ(+w.Attr137, 20);
                         EXPECT_EQ(+w.Attr138, 1);
                         // The calculation reads these fields by name: an older file
                         // leaves every code at the project default.
                         for (int f = 1; f <= 2; ++f) {
                             EXPECT_EQ(WallPanelCode(w, f), -1);
                             EXPECT_EQ(WallPanelHeightCode(w, f), -1);
                             EXPECT_EQ(WallFinishLoadCode(w, f), -1);
                             EXPECT_DOUBLE_EQ(WallBeamReduction(w, f), 1.0);
                         }
                         EXPECT_EQ(WallFrameLoadCode(w), -1);
                         EXPECT_FALSE(WallBeamReductionOn(w));
                         EXPECT_FALSE(WallDirectMultOn(w));
                         EXPECT_EQ(RoomUseCode(r), -1);
                         EXPECT_EQ(RoomCeilingFinishCode(r), -1);
                         EXPECT_EQ(RoomFloorFinishCode(r), -1);
                         EXPECT_EQ(RoomDiaphragmCode(r), -1);
                         EXPECT_FALSE(RoomJoistCheckOn(r));
                         EXPECT_EQ(RoomJoistMaterial(r), -1);
                         EXPECT_EQ(+RoomJoistDirection(r), 0);
                         EXPECT_TRUE(RoomPanelRaiseOn(r));
                         EXPECT_DOUBLE_EQ(RoomPanelRaise(r), 0);
                     }});

    cases.push_back(TOldCase{"v10062_hold_down_packed_reference", 10062, false,
                     [] {
                         TByteBuilder h;  // 0-11, packed refs, 50-65, 24, 25-32
                         // A packed reference is the kind times 10,000 plus the local number and
                         // must become the kind times 1,000,000 plus that number: 20015 is 2 and
                         // 15, giving 2000015, and 10003 gives 1000003. The record is 12 + 12 + 16
                         // + 1 + 8 = 49 bytes; washer size, embedded length and hook are not in it
                         // and take defaults.
                         h.i32(1).i32(0).i32(5).i32(20015).i32(10003).i32(0).f64(10).f64(20).u8(7).f64(1.5);
                         return std::map<int, TTable>{{33, {1, static_cast<int32_t>(h.size()), h.b}}};
                     },
                     [](const BuildingModel& m) {
                         THoldDownRec h = m.HoldDowns[1];
                         EXPECT_EQ(+h.HostID, 2000015);
                         EXPECT_EQ(+h.UpperColumnID, 1000003);
                         EXPECT_EQ(+h.Machining, 7);
                         EXPECT_DOUBLE_EQ(h.P, 1.5);
                         EXPECT_DOUBLE_EQ(h.WasherSize, 4500.0);
                         EXPECT_DOUBLE_EQ(h.EmbedLength, 25000.0);
                         EXPECT_EQ(+h.Hook, 255);
                         EXPECT_DOUBLE_EQ(h.Position.Y, 20);
                     }});

    cases.push_back(TOldCase{"v10073_opening_reference_points", 10073, false,
                     [] {
                         // Both builders leave out what the base point rule does not need. The
                         // opening names its wall by the wall's stored number, so wall 4 must be
                         // in the file for the first two openings to find it.
                         auto wall = [](int id, double x1, double x2) {
                             TByteBuilder w;
                             w.i32(id).i32(0).u8(1).u8(1).u8(2).zeros(32).zeros(12).f64(x1).f64(0).f64(x2).f64(0);
                             w.i32(0).text(20, "").zeros(2).i32(-1).zeros(3).zeros(45).u8(0);
                             return w.b;
                         };
                         auto opening = [](int wallId, double x1, double x2) {
                             TByteBuilder o;  // 0-19, 36-67, 105-136, 68-72
                             o.i32(1).i32(wallId).i32(0).i32(0).zeros(4).zeros(32).f64(x1).f64(0).f64(x2).f64(0);
                             o.zeros(5);
                             return o.b;
                         };
                         std::string w = wall(4, 0, 4000);
                         // The openings have their middles at 2000, 3000 and 15. On the wall from
                         // 0 to 4000 the first sits at the middle and gets 2000, the second is
                         // past it and gets the end at 4000. The third names wall 9, which is not
                         // in the file, and falls back to its own middle, 15.
                         std::string o = opening(4, 1000, 3000) + opening(4, 2500, 3500) + opening(9, 10, 20);
                         // The size is the total divided by three, which holds because the opening
                         // builder gives records of one length.
                         return std::map<int, TTable>{{22, {1, static_cast<int32_t>(w.size()), w}},
                                                      {23, {3, static_cast<int32_t>(o.size() / 3), o}}};
                     },
                     [](const BuildingModel& m) {
                         EXPECT_EQ(+m.Walls[1].Attr11, 0);
                         EXPECT_DOUBLE_EQ(m.Openings[1].BasePoint.X, 2000);  // the middle of its wall
                         EXPECT_DOUBLE_EQ(m.Openings[2].BasePoint.X, 4000);  // nearer the second end
                         EXPECT_DOUBLE_EQ(m.Openings[3].BasePoint.X, 15);    // no such wall
                         EXPECT_EQ(+m.Openings[1].LoadCode, 0);                 // stored since 10068
                     }});

    cases.push_back(TOldCase{"v10083_reinforcing_columns_dropped_and_mat_foundation", 10083, false,
                     [] {
                         TByteBuilder b;  // 0-4, two doubles, 119-150, 5-8, 9-65, filler... (no 114-118 before 10080)
                         // The two 999 doubles are there to be noticed: a reader that still took
                         // its levels from them would give a ZTop of 999 instead of the -300
                         // stored further on.
                         b.i32(2).u8(0).f64(999).f64(999).f64(0).f64(0).f64(5000).f64(5000).i32(0);
                         b.text(20, "B").i32(8).f64(-300).f64(-150).f64(1).f64(2);
                         // Four groups of one byte, one integer and one double, 13 bytes each. The
                         // check reads the last group, code 4 with value 6, since an error in the
                         // width of a group adds up and shows most clearly there.
                         b.u8(0).i32(1).f64(3).u8(0).i32(2).f64(4).u8(0).i32(3).f64(5).u8(0).i32(4).f64(6);
                         b.u8(9).i32(-7);  // 114-118 since 10080
                         // 5 + 16 + 32 + 4 + 57 + 52 make 166 bytes, and the five of 114-118 bring
                         // it to 171. A record without those five would not match the size
                         // declared below.
                         EXPECT_EQ(b.size(), 171u);
                         return std::map<int, TTable>{{11, {1, 171, b.b}},
                                                      {61, {0, 0, ""}},
                                                      {60, {0, 0, ""}}};
                     },
                     [](const BuildingModel& m) {
                         TBetaKisoRec b = m.BetaKiso[1];
                         EXPECT_DOUBLE_EQ(b.ZTop, -300);  // the leading doubles are ignored from 10068 on
                         EXPECT_DOUBLE_EQ(b.ZBottomAdd, -150);
                         EXPECT_EQ(+b.Attr30, 8);
                         EXPECT_EQ(+b.Codes[3].Code, 4);
                         EXPECT_DOUBLE_EQ(b.Codes[3].Value, 6);
                         EXPECT_EQ(+b.Attr114, 9);
                         EXPECT_EQ(+b.Attr115, -7);
                         EXPECT_DOUBLE_EQ(b.P2.X, 5000);
                     },
                     cPlanReadOk, TByteBuilder().i32(3).i32(99).i32(77).zeros(40).b});

    cases.push_back(TOldCase{"v10094_old_shapes_and_kinds_kept", 10094, false,
                     [] {
                         TByteBuilder fp;  // floor panel of 10094: all but 189
                         fp.i32(1).zeros(22).text(100, "P").zeros(54).zeros(64).i32(5).i32(6).u8(0);
                         TByteBuilder sh;
                         sh.i32(0).i16(12);
                         // Point k is (k + 1, -(k + 1)) for all 40 slots, though the count says
                         // 12. Slot 11 must keep its 12, while slot 12 holds 13 in the file and
                         // must be cleared to 0 in the record, as must the rest up to slot 39.
                         for (int k = 0; k < 40; ++k) sh.f64(k + 1).f64(-(k + 1));
                         TByteBuilder gr;
                         gr.i32(0).i32(1).u8(0).u8(123).zeros(72);
                         return std::map<int, TTable>{{26, {1, static_cast<int32_t>(fp.size()), fp.b}},
                                                      {27, {1, 646, sh.b}},
                                                      {36, {1, 82, gr.b}}};
                     },
                     [](const BuildingModel& m) {
                         EXPECT_EQ(+m.Floors[1].Attr4, 5);
                         // A stored 0 has to survive; the 1 expected in the 10022 case is a
                         // default for versions without the flag.
                         EXPECT_EQ(+m.Floors[1].TongueFlag, 0);  // stored since 10089
                         TFlplShapeRec s = m.Floors.Par(1);
                         EXPECT_EQ(+s.PointCount, 12);
                         EXPECT_DOUBLE_EQ(s.Outline[11].X, 12);
                         EXPECT_DOUBLE_EQ(s.Outline[12].X, 0);
                         EXPECT_DOUBLE_EQ(s.Outline[39].Y, 0);
                         EXPECT_EQ(+m.WallGrooves[1].Kind, 123);
                     }});

    cases.push_back(TOldCase{"v10103_level_records_and_annotation_storeys", 10103, false,
                     [] {
                         TByteBuilder gr;
                         const int floors[] = {1, 2, 1, 3, 1};
                         // The second byte is the storey of the level. Storey 1 is given to the
                         // first, third and fifth record, so that the annotation below has to be
                         // matched by storey and not by position.
                         for (int f : floors) gr.u8(1).u8(f).text(50, "FL").f64(0).f64(0).f64(0);
                         TByteBuilder a;  // everything but 567-686
                         a.u8(0).u8(1).f64(0).i32(0).u8(0).u8(0).u8(0).text(255, "");
                         // The 6 goes to bytes 5-8, and byte 9 is 0, so it is not replaced by 1023
                         // as in the 10025 case.
                         a.zeros(32).i32(6).i32(0).u8(0).zeros(16).zeros(16).zeros(8).u8(0).i32(0).text(255, "");
                         return std::map<int, TTable>{{21, {5, 77, gr.b}},
                                                      {29, {1, static_cast<int32_t>(a.size()), a.b}}};
                     },
                     [](const BuildingModel& m) {
                         TAnnotationRec a = m.Annotations[1];
                         // The annotation is on storey 1, so its 6 is copied to the entry of each
                         // level record of that storey, positions 0, 2 and 4. Entries for other
                         // storeys, and those past the five level records, are 0.
                         const int expected[] = {6, 0, 6, 0, 6};
                         for (int j = 0; j < 30; ++j)
                             EXPECT_EQ(a.Attrs567[static_cast<size_t>(j)], j < 5 ? expected[j] : 0) << j;
                         EXPECT_EQ(At<int32_t>(m.Grids[5], 0), 5);
                         EXPECT_EQ(m.FixID.GetCounter(158), 5);
                     }});

    cases.push_back(TOldCase{"converted_10079_reports_10076", 10079, true,
                     [] {
                         TByteBuilder c;
                         // 4 + 4 + 54 = 62 bytes with the identifier 3 in second place. Canopies
                         // keep the stored number, unlike the floor opening of the 10012 case.
                         c.i32(0).i32(3).zeros(54);
                         return std::map<int, TTable>{{60, {1, 62, c.b}}};
                     },
                     [](const BuildingModel& m) {
                         EXPECT_EQ(m.Canopies.Count(), 1);
                         EXPECT_EQ(+m.Canopies[1].ID, 3);
                         EXPECT_EQ(m.Lists.Kiso.Count(), 0);
                     }});

    cases.push_back(TOldCase{"v10090_groove_notice", 10090, false,
                     [] {
                         TByteBuilder gr;
                         // The same bytes as in the 10087 and 10094 cases, so the version alone
                         // decides the outcome: 10087 changes the kind silently, 10090 changes it
                         // and returns the notice, and 10094 leaves it as it is.
                         gr.i32(0).i32(1).u8(0).u8(123).zeros(72);
                         return std::map<int, TTable>{{36, {1, 82, gr.b}}};
                     },
                     [](const BuildingModel& m) { EXPECT_EQ(+m.WallGrooves[1].Kind, 124); }, cPlanReadGrooveNotice});

    cases.push_back(TOldCase{"v10087_groove_changed_without_notice", 10087, false,
                     [] {
                         TByteBuilder gr;
                         gr.i32(0).i32(1).u8(0).u8(123).zeros(72);
                         return std::map<int, TTable>{{36, {1, 82, gr.b}}};
                     },
                     [](const BuildingModel& m) { EXPECT_EQ(+m.WallGrooves[1].Kind, 124); }});
    // One record, two versions: at 10080 the stored 15 must become 35, which is 20 more, and at
    // 10082 it must stay 15. The loop keeps the bytes identical, so a difference can come only
    // from the version.
    for (int v : {10080, 10082}) {
        cases.push_back(TOldCase{v == 10080 ? "v10080_wall_byte_137_raised" : "v10082_wall_byte_137_kept", v, false,
                                 [] {
                                     TByteBuilder w;  // ranges up to 11 (10071), then 136-137 (10079)
                                     w.i32(1).i32(0).u8(1).u8(1).u8(2).zeros(32).zeros(12).zeros(32).i32(0);
                                     w.text(20, "").zeros(2).i32(-1).zeros(3).zeros(45).u8(0).u8(0).u8(15);
                                     return std::map<int, TTable>{{22, {1, static_cast<int32_t>(w.size()), w.b}}};
                                 },
                                 [v](const BuildingModel& m) {
                                     // The check captures v by value because it runs long after
                                     // this loop has ended. A reference would dangle by then.
                                     EXPECT_EQ(+m.Walls[1].Attr137, v == 10080 ? 35 : 15);
                                     EXPECT_EQ(+m.Walls[1].Attr138, 1);
                                 }});
    }
    return cases;
}

// Adds the parameter to the common fixture, so the model, the remap list and the version that Read
// fills are new for each case and nothing is carried over from one to the next.
class PlanDataOldFile : public PlanDataTest, public ::testing::WithParamInterface<TOldCase> {};

TEST_P(PlanDataOldFile, ReadsIntoTheExpectedRecords) {
    const TOldCase& c = GetParam();
    // The tables are built before the read, so a size check that fails in the builder shows up
    // ahead of the read error it would cause.
    std::string file = BuildFile(c.version, c.tables(), c.converted, c.reinforcing);
    TPlanLoadState state;
    ASSERT_EQ(Read(file, &state), c.result) << state.Detail;
    // A converted file must report 10076 although its version field holds another number, 10079 in
    // the one case that uses it.
    EXPECT_EQ(fVersion, c.converted ? 10076 : c.version);
    c.check(*fModel);
}

// The program reads the file itself a piece at a time, to the same records.
TEST_P(PlanDataOldFile, ReadsTheSameFromTheFile) {
    const TOldCase& c = GetParam();
    TDataFolder folder;
    // ReadPlanData is given no path, so the file has to be in place under the data folder first,
    // and the folder object has to live until the read is over.
    SaveFileBytes(folder.PlanFile(), BuildFile(c.version, c.tables(), c.converted, c.reinforcing));
    TPlanLoadState state;
    ASSERT_EQ(ReadPlanData(TElementKindSet::All(), fRemap, fVersion, &state), c.result) << state.Detail;
    EXPECT_EQ(fVersion, c.converted ? 10076 : c.version);
    c.check(*fModel);
}

// GoogleTest calls OldCases while it registers the tests, before a fixture exists. That is why the
// cases hold functions and not finished tables or records.
INSTANTIATE_TEST_SUITE_P(Versions, PlanDataOldFile, ::testing::ValuesIn(OldCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlanDataLegacy, LegacyCombinedBeamsBecomeBeamsWithNewIdentifiers) {
    std::string beams;
    // The identifiers leave a gap at 3. The two combined beams must take the lowest free numbers
    // in turn, 3 and then 5, and be added behind the three stored beams as entries 4 and 5.
    for (int id : {1, 2, 4}) {
        TByteBuilder b;
        b.i32(id).zeros(192);
        beams += b.b;
    }
    std::string combined;
    for (int legacy : {7, 9}) {
        TByteBuilder c;
        c.i32(legacy).u8(1).u8(2).text(20, "合せ").i32(1).i32(2).i32(3).f64(105).f64(240).i32(5).i32(6);
        c.u8(1).u8(2).i32(8).i32(9).f64(3000).f64(0).f64(0).f64(0).f64(910).f64(0).i32(0x40).zeros(8).u8(3);
        // The declared size of 134 includes the 21 bytes of the name and the one byte at the end,
        // which arrives as AttrA = 3.
        EXPECT_EQ(c.size(), 134u);
        combined += c.b;
    }
    std::string file = BuildFile(10105, {{6, {3, 196, beams}}, {7, {2, 134, combined}}});
    ASSERT_EQ(Read(file), cPlanReadOk);
    ASSERT_EQ(fModel->Beams.Count(), 5);
    EXPECT_EQ(+fModel->Beams[4].ID, 3);
    EXPECT_EQ(+fModel->Beams[5].ID, 5);
    EXPECT_EQ(fModel->Beams[4].Name.str(), "合せ");
    EXPECT_DOUBLE_EQ(fModel->Beams[4].Depth, 240);
    EXPECT_DOUBLE_EQ(fModel->Beams[4].Z, 3000);
    EXPECT_DOUBLE_EQ(fModel->Beams[4].Line.P2.X, 910);
    EXPECT_EQ(+fModel->Beams[4].Flags, 0x40u);
    EXPECT_EQ(+fModel->Beams[4].AttrA, 3);
    ASSERT_EQ(fRemap.Count(), 2);
    // Each entry pairs the old full reference with the new one, with the kind in the millions:
    // combined beam 7 is 4000007 and becomes beam 3, 2000003. Entries follow the order of the
    // records.
    EXPECT_EQ(fRemap.Strings(0), "4000007,2000003");
    EXPECT_EQ(fRemap.Strings(1), "4000009,2000005");
}

TEST_F(PlanDataLegacy, IntegerLegacyRecordsOf10006Convert) {
    TByteBuilder c;  // combined beam of 10006: integers, 8 bytes since 10004, no byte 105 before 10008
    // The same beam as in the test above in its integer form: sizes and coordinates take 4 bytes
    // instead of 8, and there is no closing byte, so AttrA must be 0 rather than the first byte of
    // whatever follows.
    c.i32(3).u8(1).u8(2).text(20, "合").i32(1).i32(2).i32(3).i32(105).i32(240).i32(5).i32(6).u8(1).u8(2);
    c.i32(8).i32(9).i32(3000).i32(0).i32(0).i32(0).i32(910).i32(0).i32(0x40).zeros(8);
    TByteBuilder d;  // dimension of 10006: flag set as one bit number
    d.u8(1).u8(2).f64(0.5).i32(455).i32(0).i32(0).i32(910).i32(0).u8(4).i32(7);
    std::string file = BuildFile(10006, {{7, {1, static_cast<int32_t>(c.size()), c.b}},
                                         {20, {1, static_cast<int32_t>(d.size()), d.b}}});
    ASSERT_EQ(Read(file), cPlanReadOk);
    ASSERT_EQ(fModel->Beams.Count(), 1);
    TBeamRec b = fModel->Beams[1];
    // The file has no beams of its own, so the first free number is 1, and the old number 3
    // survives only in the remap entry below.
    EXPECT_EQ(+b.ID, 1);
    EXPECT_DOUBLE_EQ(b.Width, 105);
    EXPECT_DOUBLE_EQ(b.Z, 3000);
    EXPECT_DOUBLE_EQ(b.Line.P2.X, 910);
    EXPECT_EQ(+b.EndFlags1, 8u);
    EXPECT_EQ(+b.AttrA, 0);
    ASSERT_EQ(fRemap.Count(), 1);
    EXPECT_EQ(fRemap.Strings(0), "4000003,2000001");
    // Dimensions are read into the core lists, not into fModel, and their items count from 0 while
    // the model tables count from 1.
    TList_Dimensions& list = *PlanCoreLists().Dimensions;
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetItem(0)->Mark, 1);
    EXPECT_EQ(list.GetItem(0)->Floor, 2);
    EXPECT_DOUBLE_EQ(list.GetItem(0)->Angle, 0.5);
    EXPECT_DOUBLE_EQ(list.GetItem(0)->LegLength, 455);
    EXPECT_DOUBLE_EQ(list.GetItem(0)->P2.X, 910);
    // Bit number 4 becomes the set value 1 << 4 = 16.
    EXPECT_EQ(list.GetItem(0)->Layers, 16);
    EXPECT_EQ(list.GetItem(0)->Flags, 7);
}

TEST_F(PlanDataLegacy, LegacyDimensionsBecomeDimensionLines) {
    // The ranges are again record bytes in file order. The end point is the one thing that varies
    // between the two dimensions, so a difference in the text position can come only from the
    // direction of the line.
    auto dim = [](double x2) {
        TByteBuilder d;  // 0, 5, 6-13, 18-25, 95-126, 14-17, 1-4, 26-44, 127-142, 45-52, 53, 54-57
        d.u8(0).u8(1).f64(0).f64(500).f64(0).f64(0).f64(x2).f64(0).i32(3).i32(0);
        d.u8(1).i16(0).f64(0).f64(0).zeros(16).f64(0).u8(0).i32(4);
        return d.b;
    };
    std::string recs = dim(910) + dim(-910);
    std::string file = BuildFile(10057, {{20, {2, static_cast<int32_t>(recs.size() / 2), recs}}});
    ASSERT_EQ(Read(file), cPlanReadOk);
    TList_Dimensions& list = *PlanCoreLists().Dimensions;
    ASSERT_EQ(list.Count(), 2);
    EXPECT_DOUBLE_EQ(list.GetItem(0)->LegLength, 500);
    EXPECT_DOUBLE_EQ(list.GetItem(0)->P2.X, 910);
    EXPECT_EQ(list.GetItem(0)->Layers, 3);
    EXPECT_EQ(list.GetItem(0)->CmdInt, 4);
    EXPECT_EQ(list.GetItem(0)->TextPosH, 3);
    EXPECT_EQ(list.GetItem(0)->TextPosV, 3);  // second point to the right
    // The second line runs to -910, to the left, and gets 2 where the one to the right gets 3.
    EXPECT_EQ(list.GetItem(1)->TextPosV, 2);
}

TEST_F(PlanDataLegacy, SectionsOfUnselectedKindsAreSkipped) {
    // The two records have different lengths, 190 and 196 bytes. Skipping the columns must move
    // the reader past exactly the first, or beam 21 would be read from the wrong place.
    TByteBuilder col, beam;
    col.i32(11).zeros(186);
    beam.i32(21).zeros(192);
    std::string file = BuildFile(10105, {{5, {1, 190, col.b}}, {6, {1, 196, beam.b}}});
    TElementKindSet kinds = TElementKindSet::All();
    // A kind is bit kind % 8 of byte kind / 8: kind 1 is bit 1 of byte 0, and kind 83 is bit 3 of
    // byte 10, as 83 = 10 * 8 + 3.
    kinds.Bits[0] &= static_cast<uint8_t>(~(1u << 1));  // kind 1: columns
    kinds.Bits[10] &= static_cast<uint8_t>(~(1u << 3));  // kind 83: grid setting
    // Values set beforehand show whether the grid setting was left alone: 7 must still be there
    // after the read.
    fModel->PlanGrid = {7, 8, 9, 10};
    ASSERT_EQ(ReadPlanDataBytes(file, kinds, fRemap, fVersion), cPlanReadOk);
    EXPECT_EQ(fModel->Columns.Count(), 0);
    ASSERT_EQ(fModel->Beams.Count(), 1);
    EXPECT_EQ(+fModel->Beams[1].ID, 21);
    EXPECT_DOUBLE_EQ(fModel->PlanGrid.OriginX, 7);
}

TEST_F(PlanDataLegacy, FramingMembersBefore10020WithTheSecondEndLowerAreTurned) {
    auto member = [](int kind) {
        TByteBuilder h;  // integer layout of 10019
        // The first floor byte is 2 and the second 1, so the second end is on the lower storey.
        // Both records are equal except for the kind, which decides whether the member is turned.
        h.i32(1).i32(2).i32(0).u8(kind).u8(2).u8(1).i16(0).i32(0).i32(0).i32(0).i32(105).i32(105);
        h.i32(0).i32(0).i32(10).i32(20).i32(30).i32(40);
        h.zeros(8).u8(0).text(20, "");
        return h.b;
    };
    std::string recs = member(6) + member(3);
    // Turning depends on these heights, 300000 for storey 1 and 600000 for storey 2, so they must
    // be set before the read.
    fModel->LevelHeights = {0, 300000, 600000, 0, 0, 0, 0};
    ASSERT_EQ(Read(BuildFile(10019, {{24, {2, static_cast<int32_t>(recs.size() / 2), recs}}})), cPlanReadOk);
    THagaraRec turned = fModel->Hagara[1], kept = fModel->Hagara[2];
    EXPECT_EQ(+turned.FloorLo, 1);
    EXPECT_EQ(+turned.FloorHi, 2);
    // Within each point X and Y change places: (10, 20) becomes (20, 10), and the second point's X
    // becomes 40. The points themselves keep their order, while the two storeys are exchanged.
    EXPECT_DOUBLE_EQ(turned.P1.X, 20);
    EXPECT_DOUBLE_EQ(turned.P1.Y, 10);
    EXPECT_DOUBLE_EQ(turned.P2.X, 40);
    EXPECT_EQ(+turned.JointNo1, -1);
    EXPECT_EQ(+turned.EndFlags1, 0u);
    // Kind 3 is not turned, even with its second end lower: storey 2 stays first, and X stays 10.
    EXPECT_EQ(+kept.FloorLo, 2);
    EXPECT_DOUBLE_EQ(kept.P1.X, 10);
}

TEST_F(PlanDataLegacy, RoomsBefore10070TakeTheirNameFromTheRoomMaster) {
    // The room master is global, so the one in place is set aside and a list with a single room
    // takes over for the read.
    auto saved = std::move(gMastRoom);
    gMastRoom = std::make_unique<TList_MastGeneral>("MastRoom.CSV");
    TMastGeneral room;
    room.Name = "和室";
    // Set before Append, which gives the new room this code. The lookup after it confirms that 15,
    // the code in the record below, leads to the name.
    gMastRoom->NextCode = 15;
    gMastRoom->Append(room);
    ASSERT_EQ(gMastRoom->GetNameOfCode(15), "和室");
    TByteBuilder r;  // 4, 9-678, 5-8, 683-690, 691-737
    r.u8(0).u8(1).i32(15).u8(0).zeros(664).i32(0).zeros(8).zeros(47);
    // The result is held in a variable so that the master can be put back before the checks below,
    // which may leave the test. The name must therefore have been copied into the room during the
    // read.
    Byte result = Read(BuildFile(10069, {{18, {1, static_cast<int32_t>(r.size()), r.b}}}));
    gMastRoom = std::move(saved);
    ASSERT_EQ(result, cPlanReadOk);
    EXPECT_EQ(fModel->Rooms[1].AttrText.str(), "和室");
}

// Records read where they stay: the bytes a version does not store are zero
// in every record, the bytes it stores are the file's, and a surplus of the
// stored size is passed over.
TEST_F(PlanDataLegacy, BytesAnOlderVersionDoesNotStoreComeBackZero) {
    struct TCase {
        const char* what;
        int section, version, stored;
        std::vector<std::pair<int, int>> unstored;  // record bytes, inclusive (beams never store 87-94)
        std::function<const uint8_t*(const BuildingModel&, int32_t)> rec;
        size_t size;
    };
    // These give a view of a record in the model's own table, not a copy, so all its bytes can be
    // compared, including those with no named field. The index counts from 1.
    auto sill = [](const BuildingModel& m, int32_t i) { return reinterpret_cast<const uint8_t*>(&m.Sills[i]); };
    auto beam = [](const BuildingModel& m, int32_t i) { return reinterpret_cast<const uint8_t*>(&m.Beams[i]); };
    auto joist = [](const BuildingModel& m, int32_t i) { return reinterpret_cast<const uint8_t*>(&m.Joists[i]); };
    // The stored size is the full size less the gaps: 175 - 34 = 141 for sills. For beams, 196
    // already excludes 87-94, so only byte 43 and the 26 bytes of 106-131 are taken off, leaving
    // 169. A changed range needs the matching change in the size.
    const TCase cases[] = {
        {"sills of 10060", 8, 10060, 175 - 32 - 2, {{143, 174}, {109, 110}}, sill, sizeof(TSillRec)},
        {"beams of 10030", 6, 10030, 196 - 1 - 2 - 16 - 8, {{43, 43}, {87, 94}, {106, 131}}, beam, sizeof(TBeamRec)},
        {"joists of 10029", 16, 10029, 130 - 8, {{82, 89}}, joist, sizeof(TJoistRec)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        const int surplus = 3;
        std::string records;
        // Each record is filled with its own value, 0xA0, 0xA1 or 0xA2, and followed by three
        // bytes of 0x7f. A byte from a neighbour or from the surplus is thereby recognized
        // wherever it lands.
        for (int k = 0; k < 3; ++k)
            records += std::string(static_cast<size_t>(c.stored), static_cast<char>(0xA0 + k)) + std::string(surplus, '\x7f');
        ASSERT_EQ(Read(BuildFile(c.version, {{c.section, {3, c.stored + surplus, records}}})), cPlanReadOk);
        for (int32_t i = 1; i <= 3; ++i) {
            const uint8_t* r = c.rec(*fModel, i);
            for (size_t b = 0; b < c.size; ++b) {
                bool unstored = false;
                // Both ends of a range belong to it, hence the <= on the upper one; {43, 43} is a
                // single byte.
                for (auto [from, to] : c.unstored) unstored |= b >= size_t(from) && b <= size_t(to);
                // Records count from 1 and fill values from 0, so record 2 expects 0xA1. The
                // assertion stops at the first wrong byte, as a shifted record would otherwise
                // report nearly all of its bytes.
                ASSERT_EQ(+r[b], unstored ? 0 : 0xA0 + i - 1) << "record " << i << " byte " << b;
            }
        }
    }
}

// --------------------------------------------------------- damaged files

TEST_F(PlanDataLegacy, LargerStoredSizeSkipsTheSurplus) {
    TByteBuilder cols;
    for (int id : {11, 12}) {
        TByteBuilder c;
        c.i32(id).zeros(186);
        // The stored record is 190 bytes and the declared size 200. Were the ten bytes of 0x7f not
        // passed over, the second column would start inside them and its ID would not be 12.
        cols.raw(c.b).raw(std::string(10, '\x7f'));
    }
    std::string file = BuildFile(10105, {{5, {2, 200, cols.b}}});
    ASSERT_EQ(Read(file), cPlanReadOk);
    ASSERT_EQ(fModel->Columns.Count(), 2);
    EXPECT_EQ(+fModel->Columns[2].ID, 12);
    // The table must be allocated for the record count in the file, with no spare room from
    // growing step by step.
    EXPECT_EQ(fModel->Columns.Capacity(), 2);
}

}  // namespace
