#pragma once

#include <string>

// The roof settings that the roof commands and the roof geometry read while
// they work: the roof keys of the project's 環境.ini and the project's roof
// clearance setting (TClear.ini of the master folder). Every key has a
// default: a missing file or key gives it without a message, and with no
// project open (gIniFile or gDataDir empty) the defaults hold.

#include <cstddef>
#include <cstdint>

#include "core/settings/section_view_settings.h"
#include "platform/types.h"

#pragma pack(push, 1)
struct TRoofSettings {
    Integer RafterBearingPos = 0;          // 垂木架け位置
    Double RafterBearingValue = 0;         // 垂木架け値
    bool StrutSetting = true;              // 小屋束設定
    Byte EaveReference = 0;                // 軒出寸法の押え方
    Double SoffitPanelWidth = 100000;      // 軒天パネル横幅
    Double SoffitPanelLength = 200000;     // 軒天パネル縦幅
    Double SoffitPanelThickness = 3600;    // 軒天パネル厚み
    Double HangerDisplay = 5000;           // 吊り具表示
    Double RoofPanelClearance = 5250;      // 屋根パネル逃げ寸法
    Double ShortestRafter = 30000;         // 垂木最短部材長
    Double SheathingEave = 0;              // 野地合板軒の出
    Double SheathingVerge = 0;             // 野地合板ケラバの出
    bool SheathingCondition = true;        // 野地合板条件
    bool SheathingConditionRead = true;    // set on every read
    Byte StrutBasePoint = 0;               // 小屋束基点
    Integer MemberBearingPos = 0;          // 部材架け位置
    Double MemberBearingValue = 0;         // 部材架け値
    Byte StrutColumnReference2 = 1;        // 小屋束・柱の押え方２
    Byte AutoColumnHeight = 0;             // 柱自動高さ設定
    Byte RoofPlaneOnEaveChange = 0;        // 桁変更時の屋根面設定
    Byte RoofMemberHeight = 0;             // 小屋組部材高さ
    Byte RoofMemberReference = 1;          // 小屋組部材の押え方
    Byte RoofSearchDirection = 1;          // 割付番号/屋根検索向き
    bool RoofMemberDeletion = true;        // 小屋組部材削除
    Integer SignificantDecimals = 2;       // 作図(全般)/小数点以下有効桁数
    Byte Rounding = 0;                     // 作図(全般)/丸め
};
#pragma pack(pop)

static_assert(offsetof(TRoofSettings, SheathingConditionRead) == 79);
static_assert(sizeof(TRoofSettings) == 105);

extern TRoofSettings gRoofSettings;
extern TClear gRoofClearance;

// gIniFile into gRoofSettings.
void ReadRoofSettingsIni();
// The project's roof clearance setting from gMastDir/TClear.ini; a missing
// file or setting is reported only while a project is open.
void LoadRoofClearance();
// Why Caption may not run on the roof setting the open took: values of its
// TClear.ini section no field holds, each read as 0, or a file cut short;
// "" when none.
std::string RoofClearanceRefusal(const std::string& Caption);
