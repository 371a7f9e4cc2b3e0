#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/files/joint_data_file.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/scoped_model_testing.h"
#include "model/tables/strip_plates.h"
#include "platform/files.h"
#include "platform/streams.h"

// A KanaData.prs kept from an earlier writer, every byte of every record
// set: the writer must still give these bytes, and the reader must give back
// every field of them.

namespace {

std::string FixturePath() { return std::string(NUPERAKU_FIXTURES) + "/joint_data_every_field.prs"; }

// The store the fixture was written from.
void FillEveryField(BuildingModel& m) {
    uint8_t seed = 3;
    auto fill = [&](auto& table, int n) {
        for (int i = 0; i < n; ++i) {
            int32_t k = table.Append();
            auto* p = reinterpret_cast<uint8_t*>(&table[k]);
            for (size_t j = 0; j < sizeof(table[k]); ++j) p[j] = seed = uint8_t(seed * 29 + 17);
        }
    };
    fill(m.AnkBolts, 2);
    fill(m.Hiuchi, 2);
    fill(m.Kana, 2);
    fill(m.ShikuEnds, 2);
    fill(m.Bolts, 2);
    // One address of each kind: a stream form exists, and one too far for it.
    m.Kana[1].Partner = 2000012;
    m.Kana[2].Partner = 2012345;
    m.ShikuEnds[1].Member = 2000003;
    for (size_t k = 0; k < 8; ++k) m.ShikuEnds[1].Partner.set(k, 1000001 + Integer(k));
    m.Bolts[1].Host = 1000004;
    OpenTanzakuList().Add(2000003, 1, 2000005, 0, 2, std::array<Integer, 3>{4, 6, 0},
                     std::array<Double, 3>{1.5, 20.5, 0}, std::array<Byte, 3>{0, 1, 0},
                     std::array<Byte, 3>{1, 0, 0});
}

class JointDataFixture : public ::testing::Test {
protected:
    void TearDown() override { OpenTanzakuList().Clear(); }
    TScopedModel m;
};

}  // namespace

TEST_F(JointDataFixture, TheWriterGivesTheKeptBytesAndTheReaderEveryField) {
    FillEveryField(*m);
    const std::string kept = LoadFileBytes(FixturePath());
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(BuildKanaDataBytes(Model()), kept);

    TScopedModel loaded;
    TList_Tanzaku plates;
    plates.TakeFrom(m->Tanzaku);
    Integer version = 0;
    ReadKanaDataBytes(Model(), kept, version);
    auto same = [](const auto& x, const auto& y, const char* name) {
        ASSERT_EQ(x.Count(), y.Count()) << name;
        for (int32_t i = 1; i <= x.Count(); ++i)
            EXPECT_EQ(std::memcmp(&x[i], &y[i], sizeof(x[i])), 0) << name << " record " << i;
    };
    same(loaded->AnkBolts, m->AnkBolts, "anchor bolts");
    same(loaded->Hiuchi, m->Hiuchi, "braces");
    same(loaded->Kana, m->Kana, "joints");
    same(loaded->ShikuEnds, m->ShikuEnds, "member ends");
    same(loaded->Bolts, m->Bolts, "bolts");
    TMemoryStream a, b;
    OpenTanzakuList().SaveToStream(a);
    plates.SaveToStream(b);
    EXPECT_EQ(a.Bytes(), b.Bytes());
}
