#pragma once

// The load codes the 構造計算 page stores when the designer takes the first
// entry of each list of the shipped masters (固定荷重 by its part, 積載荷重),
// as a project the page wrote holds them.

#include "core/settings/project_settings.h"

inline void ChooseFirstLoadCodes(TDataWorkKouzou& K) {
    K.Youto = 0;        // 住宅の居室・寝室・病室
    K.RoofRoof = 0;     // 瓦ぶき（ふき土なし）
    K.RoofPurlin = 6;   // 木造のもや（支点間2m以下）
    K.Ceiling = 8;      // 竿縁天井
    K.FloorFloor = 14;  // 板張床（根太を含む）
    K.FloorBeam = 16;   // 床ばり（張り間4m以下）
    K.Soffit = 20;      // 軒天井（繊維板・合板張）
    K.Opening = 24;     // 窓（サッシ・ガラス）
    for (Integer* frame : {&K.OuterFrame, &K.InnerFrame, &K.MinorFrame, &K.GableFrame}) *frame = 19;  // 木造の壁の軸組
    for (Integer* finish : {&K.OuterFinish1, &K.OuterFinish2, &K.InnerFinish1, &K.InnerFinish2, &K.MinorFinish1,
                            &K.MinorFinish2, &K.GableFinish1, &K.GableFinish2})
        *finish = 21;  // 下見板張・羽目板張・繊維板張
}
