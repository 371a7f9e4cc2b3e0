// A 仕口設定.ini kept from an earlier writer with every key in use away from
// its default (lengths, codes, ticks, choices, pair lists, the rule choices
// and the joint names): saving the same values must still give its bytes,
// and loading it must give every value back.

#include <gtest/gtest.h>

#include <string>

#include "joints/settings/joint_settings_file.h"
#include "platform/streams.h"
#include "platform/sysutils.h"
#include "tests/support/scratch_folder.h"

namespace {

const char* const kKept = "joint_settings_every_field.ini";

bool IsPairList(const TJointKeyDef& d) {
    for (const char* k : {"仕口長さ蟻", "仕口長さ大入", "仕口長さ化粧蟻", "仕口長さ桁差し持たせ"})
        if (d.Key == k) return true;
    return false;
}

// The フンデガー kind: its own keys and the その他 section are in use.
TJointSettingsContext Context() {
    TJointSettingsContext c;
    c.NcKind = 7;
    c.Maker.Zairai = true;
    c.Maker.Kind = 1;
    c.Maker.Joints.fill(true);
    return c;
}

void SetEveryValue(TJointSettingsValues& v) {
    int n = 0;
    for (const TJointKeyDef& d : BuildJointSettingsKeys(Context())) {
        if (d.Place != TJointKeyPlace::Key || !JointKeyInUse(d, Context())) continue;
        ++n;
        const int def = StrToIntDef(d.Default, 0);
        if (IsPairList(d)) {
            // Boxes as the dialog fills them, a blank and a comma among them.
            for (int b = 0; b < 11; ++b) v.SetPairBox(d.Key, b, b == 1 ? "a b" : b == 2 ? "c,d" : std::to_string(n + b));
            continue;
        }
        std::string value;
        switch (d.Form) {
            case TJointKeyForm::Length: value = std::to_string(500 + n); break;
            case TJointKeyForm::Integer: value = std::to_string(1000 + n); break;
            case TJointKeyForm::Flag:
            case TJointKeyForm::Inverted:
            case TJointKeyForm::OneOrZero: value = def == 0 ? "1" : "0"; break;
            case TJointKeyForm::Choice: value = std::to_string(d.Items > 1 ? (def + 1) % d.Items : -1); break;
        }
        v.SetValue(d.Section, d.Key, value);
    }
    for (int b = 0; b < v.Rules().Count(); ++b) {
        TShikuSet& set = v.Rules().GetSet(b);
        for (int j = 0; j < set.Count(); ++j) {
            TShikuRec& rec = set.GetRule(j);
            if (rec.Choices && rec.Grid != 0 && rec.Choices->Count() > 1)
                rec.Text = (*rec.Choices)[rec.Choices->Count() - 1];
        }
    }
    for (auto& [code, name] : v.JointNames()) name = "名" + std::to_string(code);
}

TEST(JointSettingsKept, SavingGivesTheKeptBytesAndLoadingGivesEveryValue) {
    TScratchFolder folder;
    const std::string file = folder.File("settings.ini");
    TJointSettingsValues set(Context());
    SetEveryValue(set);
    set.Save(file);
    const std::string kept = TScratchFolder::ReadBytes(TScratchFolder::Fixture(kKept));
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(LoadFileBytes(file), kept);

    TScratchFolder other;
    other.CopyFixture(kKept, "settings.ini");
    TJointSettingsValues loaded(Context());
    loaded.Load(other.File("settings.ini"));
    EXPECT_EQ(loaded.AllValues(), set.AllValues());
    loaded.Save(other.File("settings.ini"));
    EXPECT_EQ(other.Read("settings.ini"), kept);
}

}  // namespace
