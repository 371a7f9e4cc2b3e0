/*
 * Checks how strip plates tie two member ends together, from a single record up to a whole model.
 * Helpers build plates, beams and packed stream bytes; the tests then search and edit a list, load
 * it from hand-made bytes, save and reload it, and validate it against beams. Coordinates are in
 * hundredths of a millimetre, and a member number such as 2000001 means the beam whose ID is 1.
 * The validation test works on the list behind OpenTanzakuList, while the other list tests use
 * local ones.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/edits/joint_bolt_updates.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"
#include "model/tables/strip_plates.h"
#include "platform/streams.h"

namespace strip_plates_test {

namespace {

std::unique_ptr<TTanzaku> Plate(Byte count, std::array<Byte, 3> faces) {
    auto t = std::make_unique<TTanzaku>();
    t->PlateCount = count;
    t->Faces = faces;
    return t;
}

void AddPlate(TList_Tanzaku& list, Integer m1, Byte e1, Integer m2, Byte e2) {
    list.Add(m1, e1, m2, e2, 1, std::array<Integer, 1>{3}, std::array<Double, 1>{0}, std::array<Byte, 1>{2},
             std::array<Byte, 1>{0});
}

// Little-endian packing of the strip plate stream record, field by field.
struct TPack {
    std::string b;
    // Copies the value's bytes in host order, so the result is little-endian only on a
    // little-endian machine. T alone sets the field width, which is why integers are put with an
    // explicit type; returning *this lets a record be written as one chain.
    template <class T>
    TPack& put(T v) {
        char c[sizeof(T)];
        std::memcpy(c, &v, sizeof(T));
        b.append(c, sizeof(T));
        return *this;
    }
};

// Plates find a beam by its ID, not by the index Append returns. End 0 of the beam is a and end 1
// is b.
void AddBeam(BuildingModel& m, Integer id, TPoint2D a, TPoint2D b) {
    int32_t i = m.Beams.Append();
    m.Beams[i].ID = id;
    m.Beams[i].Width = 10500;
    m.Beams[i].Line = TSegment2D{a, b};
}

}  // namespace

TEST(StripPlates, PlatesOnASide) {
    struct Case {
        Byte count;
        std::array<Byte, 3> faces;
        bool side0, side1;
    } cases[] = {
        {1, {2, 0, 0}, true, true},
        {2, {0, 1, 0}, true, true},
        {1, {1, 0, 0}, false, true},
        {1, {1, 0, 0}, false, true},  // the entries beyond the count mean nothing
        {0, {2, 2, 2}, false, false},
    };
    // Face 0 means side 0, 1 means side 1 and 2 means both. With count 1 and faces {1, 0, 0}, the
    // trailing zeros would claim side 0 if they were read, so side0 must be false.
    for (const Case& c : cases) {
        auto t = Plate(c.count, c.faces);
        EXPECT_EQ(t->HasPlateOnSide(0), c.side0);
        EXPECT_EQ(t->HasPlateOnSide(1), c.side1);
    }
}

TEST(StripPlates, JointsAndMemberEnds) {
    TList_Tanzaku list;
    const Integer A = 2000001, B = 2000002, C = 2000003;
    AddPlate(list, B, 0, A, 1);
    AddPlate(list, A, 1, C, 0);
    AddPlate(list, A, 0, C, 1);
    // The plate was stored as B then A, so this match shows that the order of the two members does
    // not matter, while each end must still belong to its own member.
    EXPECT_EQ(list.IndexOfJoint(A, 1, B, 0), 0);
    EXPECT_EQ(list.IndexOfJoint(A, 0, B, 0), -1);
    EXPECT_EQ(list.IndexOfMemberEnd(C, 1), 2);

    list.ReplaceMemberEnd(A, 1, C, 0);
    EXPECT_EQ(+list.GetItem(0).Member2, C);
    // Unary plus passes a promoted copy, so a Byte is printed as a number rather than a character.
    EXPECT_EQ(+list.GetItem(0).End2, 0);
    EXPECT_EQ(+list.GetItem(1).Member1, C);
    EXPECT_EQ(+list.GetItem(2).Member1, A) << "end 0 of A stays";

    // Add refuses counts outside 1..3 and arrays shorter than the count.
    const std::array<Integer, 2> m2{1, 2};
    const std::array<Double, 2> h2{};
    const std::array<Byte, 2> b2{};
    const std::array<Byte, 1> b1{};
    EXPECT_THROW(list.Add(A, 0, B, 0, 0, m2, h2, b2, b2), ERangeError);
    EXPECT_THROW(list.Add(A, 0, B, 0, 4, m2, h2, b2, b2), ERangeError);
    EXPECT_THROW(list.Add(A, 0, B, 0, 2, m2, h2, b1, b2), ERangeError);
    EXPECT_EQ(list.Count(), 3);

    // Deletion takes two steps, mark and then sweep. Indexes start at 0, so with two plates left
    // index 2 is already out of range.
    list.GetItem(1).SetMark();
    list.DeleteMarked();
    EXPECT_EQ(list.Count(), 2);
    EXPECT_THROW(list.GetItem(2), EListError);
}

TEST(StripPlates, StreamSectionGatesAndBounds) {
    // A version 10014 record: no raw addresses, members from the stream forms.
    TPack p;
    // The header is the record count, then the stored record size. The known fields take 15 bytes
    // up to the plate count, 12 + 24 for three integers and three doubles, and 6 for the face and
    // counterbore bytes: 57, plus 3 extra.
    p.put<int32_t>(1).put<int32_t>(57 + 3);
    // Members are in the short form here: 20012 is kind 2, number 12, and loads as 2000012.
    p.put<uint32_t>(1024).put<int32_t>(20012).put<uint8_t>(1).put<int32_t>(30007).put<uint8_t>(0).put<uint8_t>(3);
    p.put<int32_t>(1).put<int32_t>(2).put<int32_t>(3).put(1.0).put(2.0).put(3.0);
    p.put<uint8_t>(0).put<uint8_t>(1).put<uint8_t>(2).put<uint8_t>(1).put<uint8_t>(0).put<uint8_t>(1);
    p.b += "xyz";  // a longer stored record: skipped
    p.put<int32_t>(-7);  // what follows the section

    TList_Tanzaku list;
    AddPlate(list, 1, 0, 2, 0);
    TMemoryStream none(p.b);
    list.LoadFromStream(10014, false, none);
    EXPECT_EQ(list.Count(), 1) << "nothing read when the section is absent";
    EXPECT_EQ(none.Position(), 0);

    TMemoryStream s(p.b);
    // Loading replaces the contents: the plate added above is gone and the count is still 1.
    list.LoadFromStream(10014, true, s);
    ASSERT_EQ(list.Count(), 1);
    const TTanzaku& t = list.GetItem(0);
    EXPECT_EQ(+t.Flags, 1024u);
    EXPECT_EQ(+t.Member1, 2000012);
    EXPECT_EQ(+t.Member2, 3000007);
    EXPECT_EQ(t.Heights[2], 3.0);
    EXPECT_EQ(+t.Faces[2], 2);
    EXPECT_EQ(+t.Counterbores[2], 1);
    EXPECT_EQ(s.ReadInt32(), -7) << "the reader stops at the end of the section";

    // Damaged sections: reported, the list keeps what it had.
    for (std::string bad : {p.b.substr(0, 6), p.b.substr(0, 30), std::string("\xff\xff\xff\xff\x41\0\0\0", 8),
                            std::string("\x01\0\0\0\x10\0\0\0", 8) + std::string(16, '\0')}) {
        // The four inputs are a cut inside the 8-byte header, a cut inside the record, a count of
        // -1, and a record size of 16, too small for the 57 bytes needed. The list must change
        // only after a complete read, or the old plate would be lost.
        TMemoryStream b(bad);
        EXPECT_THROW(list.LoadFromStream(10014, true, b), EReadError);
        EXPECT_EQ(list.Count(), 1);
        EXPECT_EQ(+list.GetItem(0).Member1, 2000012);
    }

    // Count 0 empties the list.
    TMemoryStream empty(std::string("\0\0\0\0\x41\0\0\0", 8));
    list.LoadFromStream(2147483647, true, empty);
    EXPECT_EQ(list.Count(), 0);
}

TEST(StripPlates, SnapshotRoundTrip) {
    TList_Tanzaku list, back;
    list.Add(2000001, 1, 2012345, 0, 2, std::array<Integer, 2>{7, 8}, std::array<Double, 2>{1.25, 2.5},
             std::array<Byte, 2>{0, 1}, std::array<Byte, 2>{1, 0});
    list.GetItem(0).Flags = 1024;
    TMemoryStream s;
    list.SaveToStream(s);
    // The raw form takes 8 bytes more than the 57 of the version 10014 record, giving 65 after the
    // 8-byte header.
    EXPECT_EQ(s.Size(), 8 + 65);
    // Writing leaves the position at the end, so the load needs a rewind.
    s.SetPosition(0);
    back.LoadFromStream(2147483647, true, s);
    ASSERT_EQ(back.Count(), 1);
    EXPECT_EQ(+back.GetItem(0).Member2, 2012345) << "raw form, although no stream form exists";
    EXPECT_EQ(back.GetItem(0).Heights[1], 2.5);
    EXPECT_EQ(+back.GetItem(0).Flags, 1024u);
}

TEST(StripPlates, ValidationDropsPlatesWhoseEndsNoLongerMeet) {
    TScopedModel m;
    AddBeam(*m, 1, {0, 0}, {100000, 0});
    AddBeam(*m, 2, {100000, 0}, {200000, 0});
    AddBeam(*m, 3, {100050, 0}, {100050, 90000});  // start 0.5 mm from the joint
    AddBeam(*m, 4, {300000, 0}, {400000, 0});
    // The list is not created by this test, so it is emptied first; the counts and indexes below
    // rely on that.
    OpenTanzakuList().Clear();
    AddPlate(OpenTanzakuList(), 2000001, 1, 2000002, 0);  // meet
    AddPlate(OpenTanzakuList(), 2000003, 0, 2000001, 1);  // within the near distance
    AddPlate(OpenTanzakuList(), 2000001, 1, 2000004, 0);  // apart
    AddPlate(OpenTanzakuList(), 2000001, 1, 2000009, 0);  // member 2 gone
    // The gaps between the joined ends are 0, 50 and 200000 units, and the last plate names a beam
    // that does not exist. The first two survive in their original order.
    ValidateStripPlates(*m);
    ASSERT_EQ(OpenTanzakuList().Count(), 2);
    EXPECT_EQ(+OpenTanzakuList().GetItem(0).Member2, 2000002);
    EXPECT_EQ(+OpenTanzakuList().GetItem(1).Member1, 2000003);
    EXPECT_FALSE(OpenTanzakuList().GetItem(0).IsMarked());
    OpenTanzakuList().Clear();
}

}  // namespace strip_plates_test
