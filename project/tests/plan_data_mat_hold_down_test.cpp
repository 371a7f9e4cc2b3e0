#include "model/tables/scoped_model_testing.h"
#include "platform/streams.h"
#include "project/plan_data_records.h"
#include "project/tests/plan_data_fixture.h"

// Mat foundations and hold-downs have stored forms of their own (a derived
// bottom level, pad bytes, packed member references): records of every
// version those forms changed at, read by an earlier reader, and what an
// earlier writer stored for records that reach the packed form's limits.
// The kept images check the layout apart from the field list that now
// gives it.

namespace {

const char* const kKept = "plan_mat_hold_down_images.bin";

// Stored sizes by version, as the earlier reader took them.
int BetaStored(int v) { return v < 10068 ? 57 : v < 10080 ? 166 : 171; }
int HoldDownStored(int v) {
    return 40 + (v >= 10024 ? 1 : 0) + (v >= 10039 ? 8 : 0) + (v >= 10063 ? 12 : 0) + (v >= 10075 ? 17 : 0);
}

const int kVersions[] = {10023, 10024, 10038, 10039, 10062, 10063, 10067, 10068, 10074, 10075, 10079, 10080, 10105};

std::string Noise(TNoise& n, size_t bytes) {
    std::string s(bytes, '\0');
    for (char& c : s) c = static_cast<char>(n.next());
    return s;
}

template <class T>
std::string Bytes(const T& r) {
    return std::string(reinterpret_cast<const char*>(&r), sizeof(T));
}

TEST_F(PlanDataTest, MatFoundationsAndHoldDownsOfEveryVersionReadAndWriteAsKept) {
    TNoise n;
    std::string images;
    for (int v : kVersions) {
        SCOPED_TRACE(v);
        EXPECT_EQ(PlanRecordSize(11, v), BetaStored(v));
        EXPECT_EQ(PlanRecordSize(33, v), HoldDownStored(v));
        const int surplus = 2;  // a larger stored size is passed over
        std::string beta, hold;
        for (int k = 0; k < 2; ++k) {
            beta += Noise(n, static_cast<size_t>(BetaStored(v) + surplus));
            std::string h = Noise(n, static_cast<size_t>(HoldDownStored(v) + surplus));
            if (v < 10063) {
                // Packed references the reader unpacks: a sill, a column, none.
                const int32_t packed[] = {20000 + k, 10000 + 7 * k, 0};
                std::memcpy(&h[12], packed, sizeof packed);
            }
            hold += h;
        }
        TPlanLoadState state;
        ASSERT_EQ(Read(BuildFile(v, {{11, {2, BetaStored(v) + surplus, beta}},
                                     {33, {2, HoldDownStored(v) + surplus, hold}}}),
                       &state),
                  cPlanReadOk)
            << state.Detail;
        ASSERT_EQ(fModel->BetaKiso.Count(), 2);
        ASSERT_EQ(fModel->HoldDowns.Count(), 2);
        for (int32_t i = 1; i <= 2; ++i) images += Bytes(fModel->BetaKiso[i]) + Bytes(fModel->HoldDowns[i]);
    }

    // References the packed form holds and those it cannot (a local part of
    // 10,000 or more), none and negative.
    TScopedModel written;
    for (int k = 0; k < 2; ++k) written->BetaKiso.Append(n.rec<TBetaKisoRec>());
    const Integer refs[][3] = {{2000001, 1009999, 0}, {2010000, 1999999, -5}, {0, 3000000, 42}};
    for (const auto& r : refs) {
        THoldDownRec h = n.rec<THoldDownRec>();
        h.HostID = r[0];
        h.UpperColumnID = r[1];
        h.LowerColumnID = r[2];
        written->HoldDowns.Append(h);
    }
    for (int section : {11, 33}) {
        TMemoryStream out;
        WritePlanTable(section, *written, out);
        images += out.Bytes();
    }

    const std::string kept = TScratchFolder::ReadBytes(TScratchFolder::Fixture(kKept));
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(images.size(), kept.size());
    EXPECT_TRUE(images == kept) << "the images differ from the kept ones";
}

}  // namespace
