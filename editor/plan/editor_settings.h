#pragma once

// The settings the roof, anchor-bolt, brace and bolt commands read while
// they work, filled from the project's 環境.ini and 仕口設定.ini, the roof
// clearance setting of the master folder, and the master lists of the
// material-master folder. Every key has a default: a missing file or key
// gives it without a message.

#include <cstddef>
#include <cstdint>

#include "core/settings/roof_settings.h"
#include "core/settings/section_view_settings.h"
#include "platform/types.h"

#pragma pack(push, 1)
struct TAnchorSettings {
    Double ColumnDistance = 12000;         // ｱﾝｶｰ柱芯距離
    Double SillEndDistance = 12000;        // ｱﾝｶｰ土台端距離
    bool ThroughColumnCheck = true;        // ｱﾝｶｰ通し柱判断 (0 = yes)
    bool StoreyColumnCheck = true;         // ｱﾝｶｰ管柱判断
    bool BalconyColumnCheck = false;       // ｱﾝｶｰﾍﾞﾗﾝﾀﾞ柱判断
    bool FreeColumnCheck = false;          // ｱﾝｶｰ独立柱判断
    Double AnchorSpan = 182000;            // ｱﾝｶｰスパン
    bool FoundationCheck = true;           // ｱﾝｶｰ基礎判断
    Double AnchorBoltSize = 2500;          // ｱﾝｶｰﾎﾞﾙﾄｻｲｽﾞ
    Double BraceNotchDepth = 1500;         // 火打ち切欠深さ
    Integer CounterboreSwitch = 0;         // 座掘り表示切替
    Double CounterboreDisplay = 10000;     // 座掘り表示
    Double BoltHoleSize = 2500;            // ﾎﾞﾙﾄ穴ｻｲｽﾞ
    Double UpperCounterbore = 3500;        // ﾎﾞﾙﾄ穴上座掘ｻｲｽﾞ
    Double LowerCounterbore = 1500;        // ﾎﾞﾙﾄ穴下座掘ｻｲｽﾞ
};
#pragma pack(pop)

static_assert(sizeof(TAnchorSettings) == 81);

extern TAnchorSettings gAnchorSettings;

// gIniSFile, section "仕口環境", into gAnchorSettings.
void ReadJointEnvIni();
// The master lists of gMastZaiDir and the opening makers of gMastDir/Open.
void ReloadMasterLists();
