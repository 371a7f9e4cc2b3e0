#include <gtest/gtest.h>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "model/services/bolt_auto_settings.h"
#include "model/tables/joint_records.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scratch_folder.h"

// The bolt dialog's DataWork.ini keys kept from an earlier writer, every key
// away from its default: the writer must still give these bytes (after the
// rest of a whole file when the project had none), and reading them back
// must give every field.

namespace {

const char* const kKept = "DataWork_bolt_auto_every_field.ini";

void EveryFieldSet(TBoltAutoSettings& s, TShikuEndRec& t) {
    s.HangerOnSills = true;
    s.HangerOnSleepers = true;
    s.HangerOnPairedBeams = true;
    s.HangerDepthCondition = true;
    s.HangerLengthCondition = true;
    s.AutoHanger = false;
    s.AutoPull = true;
    s.PullDepthCondition = true;
    s.PullLengthCondition = true;
    t = TShikuEndRec{};
    t.PartnerCounterbore.set(0, 255);
    t.Height.set(0, 1234.5);
    t.NameCode.set(0, 21);
    t.Height.set(1, 2345.25);
    t.NameCode.set(1, 22);
    t.OwnCounterbore.set(2, 255);
    t.PartnerCounterbore.set(2, 255);
    t.NameCode.set(2, 23);
}

TEST(BoltAutoSettingsKept, TheWriterGivesTheKeptBytesAndReadingGivesEveryField) {
    const std::string kept = TScratchFolder::ReadBytes(TScratchFolder::Fixture(kKept));
    ASSERT_FALSE(kept.empty());

    TScratchFolder fresh;
    {
        TScopedOpenProjectDir dataDir(fresh.Dir());
        TBoltAutoSettings s;
        TShikuEndRec t{};
        EveryFieldSet(s, t);
        WriteBoltAutoSettings(s, t);
    }
    // A project without the file gets a whole one, the dialog's keys last.
    const std::string written = fresh.Read("DataWork.ini");
    EXPECT_TRUE(written.size() > kept.size() && written.ends_with("\r\n\r\n" + kept)) << written;
    EXPECT_EQ(TDataWorkFile::DamageIn(fresh.Dir()), "");

    TScratchFolder over;
    over.CopyFixture(kKept, "DataWork.ini");
    TScopedOpenProjectDir dataDir(over.Dir());
    TBoltAutoSettings s;
    TShikuEndRec t{};
    ReadBoltAutoSettings(s, t);
    over.Write("DataWork.ini", "");
    WriteBoltAutoSettings(s, t);
    EXPECT_EQ(over.Read("DataWork.ini"), kept);
}

}  // namespace
