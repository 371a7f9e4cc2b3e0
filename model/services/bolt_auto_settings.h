#pragma once

#include "model/tables/joint_records.h"
#include "platform/types.h"

#include <string>

// The settings of the automatic hanger and pull bolts.
struct TBoltAutoSettings {
    bool HangerOnSills = false;         // "羽子板土台配置"
    bool HangerOnSleepers = false;      // "羽子板大引配置"
    bool HangerOnPairedBeams = false;   // "羽子板合わせ梁配置"
    bool HangerDepthCondition = false;  // "羽子板材成以上"
    Double HangerMinDepth = 0;
    bool HangerLengthCondition = false;  // "羽子板材長以上"
    Double HangerMinLength = 0;          // modules
    Double TopBottomDepth1 = 0;
    bool AutoHanger = false;  // "羽子板自動配置"
    bool AutoPull = false;    // "引き自動配置"
    Double TopBottomDepth2 = 0;
    bool PullDepthCondition = false;  // "片・両引き材成以上"
    Double PullMinDepth = 0;
    bool PullLengthCondition = false;  // "片・両引き材長以上"
    Double PullMinLength = 0;          // modules
};

// From the project's 仕口設定.ini ("仕口環境") and DataWork.ini
// ("仕口ﾎﾞﾙﾄ自動ﾀﾞｲｱﾛｸﾞ"); Template slots 0, 1 and 2 get the defaults of the
// one-sided pull bolt, the two-sided pull bolt and the hanger bolt.
void ReadBoltAutoSettings(TBoltAutoSettings& Settings, TShikuEndRec& Template);
// Writes the DataWork.ini keys back.
void WriteBoltAutoSettings(const TBoltAutoSettings& Settings, const TShikuEndRec& Template);

// Why Cannot ("梁の材成変更を実行できません") may not place the default
// bolts from the dialog's stored choices without the dialog: a bolt code
// of [仕口ﾎﾞﾙﾄ自動ﾀﾞｲｱﾛｸﾞ] that no row of its master carries (−1 too: the
// bolt would be placed with no row), a value that is no code (1e3), or the
// section cut, each said with DataWork.ini, the key, the value, the master
// and the dialog that stores it; "" when the bolts may be placed. A missing
// key is the master's first row, as the dialog itself shows it; a master
// the program has not read is not checked.
std::string BoltAutoCodeRefusal(const std::string& Cannot);
