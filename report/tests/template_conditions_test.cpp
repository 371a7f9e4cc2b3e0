/*
 * Evaluates the `$…$` condition names of the report templates against a small building and a set
 * of results put together by hand. Helpers append records to the shared building tables and return
 * their addresses; the tests wrap those addresses in calculated records, and the evaluator reads
 * both through one template run state. Most tests change one field at a time and ask again, so
 * records build up within a test and the order of the steps matters. The stress-diagram conditions
 * also depend on a member selection that must be made first on the same run state.
 */
#include "report/template/template_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/settings/project_settings.h"
#include "model/access/member_type_codes.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "platform/string_list.h"
#include "report/composition/tag_expansion.h"
#include "tests/support/scoped_global.h"
#include "tests/support/test_results.h"

namespace template_conditions_test {

namespace {

// The vocabulary as the templates know it.
const char* const cConditionNames[] = {
        "$壁量計算＋断面算定$",
        "$土台大引入力$",
        "$横架材入力$",
        "$梁登録数＝０$",
        "$耐震等級＆耐風等級＝１$",
        "$耐震等級＝１$",
        "$耐風等級＝１$",
        "$火打ち構面の区画＝耐力壁線間床区画$",
        "$火打ち構面の区画＝横架材で囲まれた区画$",
        "$多雪地域$",
        "$1/4バランスで性能表示の壁量計算用床面積を使用する$",
        "$1/4バランスがNGの場合に偏心率による検定を行う$",
        "$N値計算で準耐力壁と腰壁等を考慮する$",
        "$土台以外の横架材のめり込み検定を行う$",
        "$R階床$",
        "$5階建て$",
        "$4階建て$",
        "$3階建て$",
        "$2階建て$",
        "$R階屋根$",
        "$5階屋根$",
        "$4階屋根$",
        "$3階屋根$",
        "$2階屋根$",
        "$RC混構造$",
        "$壁量計算チェックリスト$",
        "$構造計算チェックリスト$",
        "$壁配置の検定方法＝四分割法$",
        "$壁配置の検定方法＝偏心率$",
        "$層間変形角、剛性率の確認する$",
        "$偏心率が0.15以下の場合はCe=1とする$",
        "$水平力の算定方法＝ねじれ補正係数α$",
        "$水平力の算定方法＝割増係数Fe$",
        "$風圧力の算定で割増係数Ce＝使用しない$",
        "$水平構面の負担せん断力の算定方法＝面積比例配分$",
        "$水平構面の負担せん断力の算定方法＝区間重量$",
        "$許容応力度等計算$",
        "$令第82条各号及び令第82条の4に定めるところによる構造計算$",
        "$地表面粗度区分＝1$",
        "$地表面粗度区分＝2$",
        "$地表面粗度区分＝3$",
        "$耐力壁の許容耐力時の軸力による座屈検定を行う$",
        "$各階の剛性率$",
        "$各階の偏心率$",
        "$壁量＿木材＿数量確認$",
        "$構造＿木材＿数量確認$",
        "$壁量＿コンクリート＿数量確認$",
        "$構造＿コンクリート＿数量確認$",
        "$壁量＿柱頭柱脚接合部＿数量確認$",
        "$壁量＿横架材接合部＿数量確認$",
        "$壁量＿壁面材＿数量確認$",
        "$構造＿壁面材＿数量確認$",
        "$壁量＿筋かい＿数量確認$",
        "$構造＿筋かい＿数量確認$",
        "$壁量＿水平構面＿数量確認$",
        "$構造＿水平構面＿数量確認$",
        "$壁量＿火打ち構面＿数量確認$",
        "$構造＿火打ち構面＿数量確認$",
        "$壁量＿屋根構面＿数量確認$",
        "$構造＿屋根構面＿数量確認$",
        "$構造＿鉄筋及びアンカーボルト＿数量確認$",
        "$構造＿柱頭柱脚接合部＿数量確認$",
        "$構造＿横架材端部接合部＿数量確認$",
        "$構造＿垂木-軒桁等接合部＿数量確認$",
        "$構造＿屋根ふき材＿数量確認$",
        "$壁量＿固定荷重＿数量確認$",
        "$構造＿固定荷重＿数量確認$",
        "$壁量＿設計荷重＿数量確認$",
        "$構造＿設計荷重＿数量確認$",
        "$壁量＿積載荷重＿数量確認$",
        "$構造＿積載荷重＿数量確認$",
        "$壁量＿積雪荷重＿数量確認$",
        "$構造＿積雪荷重＿数量確認$",
        "$屋根情報＿数量確認$",
        "$壁量＿追加荷重＿数量確認$",
        "$構造＿追加荷重＿数量確認$",
        "$R階＿追加荷重$",
        "$5階＿追加荷重$",
        "$4階＿追加荷重$",
        "$3階＿追加荷重$",
        "$2階＿追加荷重$",
        "$1階＿追加荷重$",
        "$梁上$",
        "$5階＿梁上$",
        "$4階＿梁上$",
        "$3階＿梁上$",
        "$2階＿梁上$",
        "$梁上＿応力図$",
        "$5階＿梁上＿応力図$",
        "$4階＿梁上＿応力図$",
        "$3階＿梁上＿応力図$",
        "$2階＿梁上＿応力図$",
        "$R階＿通り算定X$",
        "$R階＿通り算定Y$",
        "$5階＿通り算定X$",
        "$5階＿通り算定Y$",
        "$4階＿通り算定X$",
        "$4階＿通り算定Y$",
        "$3階＿通り算定X$",
        "$3階＿通り算定Y$",
        "$2階＿通り算定X$",
        "$2階＿通り算定Y$",
        "$1階＿通り算定X$",
        "$1階＿通り算定Y$",
        "$5階＿区間算定X$",
        "$5階＿区間算定Y$",
        "$4階＿区間算定X$",
        "$4階＿区間算定Y$",
        "$3階＿区間算定X$",
        "$3階＿区間算定Y$",
        "$2階＿区間算定X$",
        "$2階＿区間算定Y$",
        "$1階＿区間算定X$",
        "$1階＿区間算定Y$",
        "$5階＿カウンターウェイトX$",
        "$5階＿カウンターウェイトY$",
        "$4階＿カウンターウェイトX$",
        "$4階＿カウンターウェイトY$",
        "$3階＿カウンターウェイトX$",
        "$3階＿カウンターウェイトY$",
        "$2階＿カウンターウェイトX$",
        "$2階＿カウンターウェイトY$",
        "$1階＿カウンターウェイトX$",
        "$1階＿カウンターウェイトY$",
        "$5階＿柱頭柱脚接合部$",
        "$4階＿柱頭柱脚接合部$",
        "$3階＿柱頭柱脚接合部$",
        "$2階＿柱頭柱脚接合部$",
        "$1階＿柱頭柱脚接合部$",
        "$5階＿柱頭柱脚接合部＿2$",
        "$4階＿柱頭柱脚接合部＿2$",
        "$3階＿柱頭柱脚接合部＿2$",
        "$2階＿柱頭柱脚接合部＿2$",
        "$1階＿柱頭柱脚接合部＿2$",
        "$R階＿横架材端部接合部$",
        "$5階＿横架材端部接合部$",
        "$4階＿横架材端部接合部$",
        "$3階＿横架材端部接合部$",
        "$2階＿横架材端部接合部$",
        "$1階＿横架材端部接合部$",
        "$横架材端部接合部＿2$",
        "$R階＿横架材端部接合部＿2$",
        "$5階＿横架材端部接合部＿2$",
        "$4階＿横架材端部接合部＿2$",
        "$3階＿横架材端部接合部＿2$",
        "$2階＿横架材端部接合部＿2$",
        "$1階＿横架材端部接合部＿2$",
        "$耐風梁確認$",
        "$1階＿土台確認$",
        "$1階＿大引き確認$",
        "$R階＿梁確認$",
        "$5階＿梁確認$",
        "$4階＿梁確認$",
        "$3階＿梁確認$",
        "$2階＿梁確認$",
        "$1階＿梁確認$",
        "$R階＿棟木確認$",
        "$5階＿棟木確認$",
        "$4階＿棟木確認$",
        "$3階＿棟木確認$",
        "$2階＿棟木確認$",
        "$1階＿棟木確認$",
        "$母屋確認$",
        "$R階＿母屋確認$",
        "$5階＿母屋確認$",
        "$4階＿母屋確認$",
        "$3階＿母屋確認$",
        "$2階＿母屋確認$",
        "$1階＿母屋確認$",
        "$R階＿隅木確認$",
        "$5階＿隅木確認$",
        "$4階＿隅木確認$",
        "$3階＿隅木確認$",
        "$2階＿隅木確認$",
        "$1階＿隅木確認$",
        "$R階＿谷木確認$",
        "$5階＿谷木確認$",
        "$4階＿谷木確認$",
        "$3階＿谷木確認$",
        "$2階＿谷木確認$",
        "$1階＿谷木確認$",
        "$R階＿登り梁確認$",
        "$5階＿登り梁確認$",
        "$4階＿登り梁確認$",
        "$3階＿登り梁確認$",
        "$2階＿登り梁確認$",
        "$1階＿登り梁確認$",
        "$R階＿垂木確認$",
        "$5階＿垂木確認$",
        "$4階＿垂木確認$",
        "$3階＿垂木確認$",
        "$2階＿垂木確認$",
        "$1階＿垂木確認$",
        "$R階＿根太確認$",
        "$5階＿根太確認$",
        "$4階＿根太確認$",
        "$3階＿根太確認$",
        "$2階＿根太確認$",
        "$1階＿根太確認$",
        "$垂木確認＿実データを使用$",
        "$R階＿垂木確認＿実データを使用$",
        "$5階＿垂木確認＿実データを使用$",
        "$4階＿垂木確認＿実データを使用$",
        "$3階＿垂木確認＿実データを使用$",
        "$2階＿垂木確認＿実データを使用$",
        "$1階＿垂木確認＿実データを使用$",
        "$R階＿根太確認＿実データを使用$",
        "$5階＿根太確認＿実データを使用$",
        "$4階＿根太確認＿実データを使用$",
        "$3階＿根太確認＿実データを使用$",
        "$2階＿根太確認＿実データを使用$",
        "$1階＿根太確認＿実データを使用$",
        "$垂木確認＿この情報を使用$",
        "$R階＿垂木確認＿この情報を使用$",
        "$5階＿垂木確認＿この情報を使用$",
        "$4階＿垂木確認＿この情報を使用$",
        "$3階＿垂木確認＿この情報を使用$",
        "$2階＿垂木確認＿この情報を使用$",
        "$1階＿垂木確認＿この情報を使用$",
        "$R階＿根太確認＿この情報を使用$",
        "$5階＿根太確認＿この情報を使用$",
        "$4階＿根太確認＿この情報を使用$",
        "$3階＿根太確認＿この情報を使用$",
        "$2階＿根太確認＿この情報を使用$",
        "$1階＿根太確認＿この情報を使用$",
        "$垂木・根太確認＿この情報を使用$",
        "$1階＿大引き確認＿応力図$",
        "$R階＿梁確認＿応力図$",
        "$5階＿梁確認＿応力図$",
        "$4階＿梁確認＿応力図$",
        "$3階＿梁確認＿応力図$",
        "$2階＿梁確認＿応力図$",
        "$1階＿梁確認＿応力図$",
        "$R階＿棟木確認＿応力図$",
        "$5階＿棟木確認＿応力図$",
        "$4階＿棟木確認＿応力図$",
        "$3階＿棟木確認＿応力図$",
        "$2階＿棟木確認＿応力図$",
        "$1階＿棟木確認＿応力図$",
        "$R階＿母屋確認＿応力図$",
        "$5階＿母屋確認＿応力図$",
        "$4階＿母屋確認＿応力図$",
        "$3階＿母屋確認＿応力図$",
        "$2階＿母屋確認＿応力図$",
        "$1階＿母屋確認＿応力図$",
        "$R階＿隅木確認＿応力図$",
        "$5階＿隅木確認＿応力図$",
        "$4階＿隅木確認＿応力図$",
        "$3階＿隅木確認＿応力図$",
        "$2階＿隅木確認＿応力図$",
        "$1階＿隅木確認＿応力図$",
        "$R階＿谷木確認＿応力図$",
        "$5階＿谷木確認＿応力図$",
        "$4階＿谷木確認＿応力図$",
        "$3階＿谷木確認＿応力図$",
        "$2階＿谷木確認＿応力図$",
        "$1階＿谷木確認＿応力図$",
        "$R階＿登り梁確認＿応力図$",
        "$5階＿登り梁確認＿応力図$",
        "$4階＿登り梁確認＿応力図$",
        "$3階＿登り梁確認＿応力図$",
        "$2階＿登り梁確認＿応力図$",
        "$1階＿登り梁確認＿応力図$",
        "$R階＿垂木確認＿実データを使用＿応力図$",
        "$5階＿垂木確認＿実データを使用＿応力図$",
        "$4階＿垂木確認＿実データを使用＿応力図$",
        "$3階＿垂木確認＿実データを使用＿応力図$",
        "$2階＿垂木確認＿実データを使用＿応力図$",
        "$1階＿垂木確認＿実データを使用＿応力図$",
        "$R階＿根太確認＿実データを使用＿応力図$",
        "$5階＿根太確認＿実データを使用＿応力図$",
        "$4階＿根太確認＿実データを使用＿応力図$",
        "$3階＿根太確認＿実データを使用＿応力図$",
        "$2階＿根太確認＿実データを使用＿応力図$",
        "$1階＿根太確認＿実データを使用＿応力図$",
        "$R階＿垂木確認＿この情報を使用＿応力図$",
        "$5階＿垂木確認＿この情報を使用＿応力図$",
        "$4階＿垂木確認＿この情報を使用＿応力図$",
        "$3階＿垂木確認＿この情報を使用＿応力図$",
        "$2階＿垂木確認＿この情報を使用＿応力図$",
        "$1階＿垂木確認＿この情報を使用＿応力図$",
        "$R階＿根太確認＿この情報を使用＿応力図$",
        "$5階＿根太確認＿この情報を使用＿応力図$",
        "$4階＿根太確認＿この情報を使用＿応力図$",
        "$3階＿根太確認＿この情報を使用＿応力図$",
        "$2階＿根太確認＿この情報を使用＿応力図$",
        "$1階＿根太確認＿この情報を使用＿応力図$",
        "$全確認＿実データを使用＿応力図$",
        "$垂木・根太確認＿この情報を使用＿応力図$",
        "$1階＿横架材端部接合部＿土台確認$",
        "$1階＿横架材端部接合部＿大引き確認$",
        "$R階＿横架材端部接合部＿梁確認$",
        "$5階＿横架材端部接合部＿梁確認$",
        "$4階＿横架材端部接合部＿梁確認$",
        "$3階＿横架材端部接合部＿梁確認$",
        "$2階＿横架材端部接合部＿梁確認$",
        "$1階＿横架材端部接合部＿梁確認$",
        "$R階＿横架材端部接合部＿棟木確認$",
        "$5階＿横架材端部接合部＿棟木確認$",
        "$4階＿横架材端部接合部＿棟木確認$",
        "$3階＿横架材端部接合部＿棟木確認$",
        "$2階＿横架材端部接合部＿棟木確認$",
        "$1階＿横架材端部接合部＿棟木確認$",
        "$R階＿横架材端部接合部＿母屋確認$",
        "$5階＿横架材端部接合部＿母屋確認$",
        "$4階＿横架材端部接合部＿母屋確認$",
        "$3階＿横架材端部接合部＿母屋確認$",
        "$2階＿横架材端部接合部＿母屋確認$",
        "$1階＿横架材端部接合部＿母屋確認$",
        "$R階＿横架材端部接合部＿隅木確認$",
        "$5階＿横架材端部接合部＿隅木確認$",
        "$4階＿横架材端部接合部＿隅木確認$",
        "$3階＿横架材端部接合部＿隅木確認$",
        "$2階＿横架材端部接合部＿隅木確認$",
        "$1階＿横架材端部接合部＿隅木確認$",
        "$R階＿横架材端部接合部＿谷木確認$",
        "$5階＿横架材端部接合部＿谷木確認$",
        "$4階＿横架材端部接合部＿谷木確認$",
        "$3階＿横架材端部接合部＿谷木確認$",
        "$2階＿横架材端部接合部＿谷木確認$",
        "$1階＿横架材端部接合部＿谷木確認$",
        "$R階＿横架材端部接合部＿登り梁確認$",
        "$5階＿横架材端部接合部＿登り梁確認$",
        "$4階＿横架材端部接合部＿登り梁確認$",
        "$3階＿横架材端部接合部＿登り梁確認$",
        "$2階＿横架材端部接合部＿登り梁確認$",
        "$1階＿横架材端部接合部＿登り梁確認$",
        "$R階＿横架材端部接合部＿垂木確認$",
        "$5階＿横架材端部接合部＿垂木確認$",
        "$4階＿横架材端部接合部＿垂木確認$",
        "$3階＿横架材端部接合部＿垂木確認$",
        "$2階＿横架材端部接合部＿垂木確認$",
        "$1階＿横架材端部接合部＿垂木確認$",
        "$R階＿横架材端部接合部＿根太確認$",
        "$5階＿横架材端部接合部＿根太確認$",
        "$4階＿横架材端部接合部＿根太確認$",
        "$3階＿横架材端部接合部＿根太確認$",
        "$2階＿横架材端部接合部＿根太確認$",
        "$1階＿横架材端部接合部＿根太確認$",
        "$軒桁接合部＿垂木確認＿実データを使用$",
        "$R階＿軒桁接合部＿垂木確認＿実データを使用$",
        "$5階＿軒桁接合部＿垂木確認＿実データを使用$",
        "$4階＿軒桁接合部＿垂木確認＿実データを使用$",
        "$3階＿軒桁接合部＿垂木確認＿実データを使用$",
        "$2階＿軒桁接合部＿垂木確認＿実データを使用$",
        "$1階＿軒桁接合部＿垂木確認＿実データを使用$",
        "$母屋・束接合部＿確認$",
        "$R階＿母屋・束接合部＿確認$",
        "$5階＿母屋・束接合部＿確認$",
        "$4階＿母屋・束接合部＿確認$",
        "$3階＿母屋・束接合部＿確認$",
        "$2階＿母屋・束接合部＿確認$",
        "$1階＿母屋・束接合部＿確認$",
        "$柱の必要引張耐力の算定方法＝標準計算法$",
        "$柱の必要引張耐力の算定方法＝Ｎ値計算法$",
        "$柱の必要引張耐力の算定方法＝ラーメン置換$",
        "$柱の必要引張耐力の算定方法＝せん断パネル置換$",
        "$柱の必要引張耐力の算定方法＝旧詳細計算$",
        "$上階／当該階水平力検定比、による低減を行う$",
        "$柱頭柱脚接合部の引張耐力検定で直交壁効果を有効にする$",
        "$筋かい端部の金物が横架材に緊結$",
        "$壁量＿部材の検定に用いる鉛直荷重の算定$",
        "$構造＿部材の検定に用いる鉛直荷重の算定$",
        "$基礎の検定$",
        "$各側端部分の壁量充足率$",
        "$各階・各方向の壁率比$",
        "$基礎形状等＿確認$",
        "$基礎の許容耐力の算定＿確認$",
        "$布基礎＿数量確認$",
        "$偏心布基礎＿数量確認$",
        "$直交偏心基礎ばり＿数量確認$",
        "$基礎形状等＿数量確認$",
        "$基礎形状等＿布基礎＿数量確認$",
        "$基礎形状等＿偏心基礎＿数量確認$",
        "$基礎形状等＿基礎ばり＿数量確認$",
        "$基礎＿数量確認$",
        "$べた基礎＿数量確認$",
        "$応力図＿数量確認$"
};

// The table above is kept in the order of the templates, so it is sorted before the comparison.
// The list from TemplateConditionNames must therefore come in ascending order of std::string, with
// the same names and nothing more; a name added on one side only fails here.
TEST(TemplateConditionVocabulary, HoldsExactlyTheTemplatesNames) {
    std::vector<std::string> expected(std::begin(cConditionNames), std::end(cConditionNames));
    std::sort(expected.begin(), expected.end());
    // The count is checked first and stops the test, so a name lost from or doubled in the table
    // above shows as a wrong number instead of a dump of two long lists.
    ASSERT_EQ(expected.size(), 378u);
    EXPECT_EQ(TemplateConditionNames(), expected);
}

// A three-storey building with members on floors 1 to 5 and a result root
// the cases fill; everything is emptied again afterwards.
struct TConditionFixture : ::testing::Test {
    // Declared first, so it is constructed before and destroyed after the other members. Its life
    // spans SetUp, which writes the floor count into this same global.
    TScopedGlobal<TBuildInfoRec> Info{OpenBuildInfo()};
    TReportWindowState Window;
    // Both are references to objects that outlive the fixture. Whatever a test leaves in them
    // would be seen by the next one, hence the clearing in SetUp and TearDown.
    TKeisanMain& K = TestResults();
    BuildingModel& M = Model();

    void SetUp() override {
        Window.ProjectSettings = std::make_unique<TDataWorkFile>();
        Window.Settings = std::make_unique<TKeisanEnv>();
        Window.Kijun.Paper.ReportKind = 2;
        // With three floors, floor 4 is the roof level that the R階 names ask about, and a member
        // on floor 5 lies above the building and counts for no storey.
        OpenBuildInfo().FloorCount = 3;
        K.Clear();
    }
    // Each table and list that a helper or test of this fixture appends to has to be emptied here.
    // A new helper that writes to another table needs its line added, or its records leak into
    // later tests.
    void TearDown() override {
        K.Clear();
        M.Beams.SetCapacity(0), M.Rosu.SetCapacity(0), M.Sills.SetCapacity(0), M.Joists.SetCapacity(0);
        M.Taru.SetCapacity(0), M.RoofFaces.SetCapacity(0), M.Rooms.SetCapacity(0), M.Openings.SetCapacity(0);
        M.Hagara.SetCapacity(0);
        M.Lists.Kiso.Clear(), M.Lists.AdjstFace.Clear(), M.Lists.AdjstLine.Clear(), M.Lists.AdjstPos.Clear();
    }

    // The address is made from the position that Append gives, which is how the section checks,
    // joints and counterweights name a beam. Id is a separate number and matters only where a
    // record names its beam by ID, as the line load further down does with 77.
    int32_t Beam(int Floor, TPoint2D A, TPoint2D B, Integer Id = 0) {
        TBeamRec b{};
        b.ID = Id;
        b.Line = TSegment2D{A, B};
        b.Floor = static_cast<Byte>(Floor);
        return OfsAddress(kBaseBeam, M.Beams.Append(b));
    }
    // The tests use Kind 17 for a ridge (棟木) and 18 for a purlin (母屋): kind 17 on floor 3 makes
    // the 3階 ridge condition true, kind 18 on floor 2 the 2階 purlin condition.
    int32_t Roof(int Floor, uint8_t Kind) {
        TRosuRec r{};
        r.Kind = Kind, r.Floor = static_cast<Byte>(Floor);
        r.P1 = {0, 0}, r.P2 = {0, 91000};
        return OfsAddress(kBaseRosu, M.Rosu.Append(r));
    }
    // The record stays at its zero values. That is enough to count as 土台 on 1階, and it must not
    // count as 大引き.
    int32_t Sill() {
        return OfsAddress(kBaseSill, M.Sills.Append(TSillRec{}));
    }
    // A roof face of floor 2 with its calculated record; Entered sets the
    // use-this-information flag.
    void Face(Word FaceNo, bool Entered) {
        TRoofFaceRec f{};
        f.Floor = 2, f.FaceNo = FaceNo;
        const int32_t i = M.RoofFaces.Append(f);
        auto k = std::make_unique<TKeisanRosu>();
        // The calculated record points back to the face by its table position, while a rafter
        // carries the face number. Both links are needed to get from a rafter to RafterCheck, so
        // the face has to exist before a rafter's real-data condition can be true.
        k->FaceIndex = i;
        k->RafterCheck = Entered ? 255 : 0;
        K.RoofFaces.Add(std::move(k));
    }
    // All rafters share one place and one floor, so only the face number tells them apart. It
    // alone decides whether a rafter belongs to a face with real data or to one with entered
    // values.
    int32_t Rafter(Word FaceNo) {
        TTaruRec t{};
        t.Kind = 33, t.Floor = 2, t.FaceNo = FaceNo;
        t.P1 = {0, 0}, t.P2 = {91000, 0};
        return OfsAddress(kBaseTaru, M.Taru.Append(t));
    }
    // A square room of floor 2, 0..364000, with its calculated record.
    TKeisanRoom& Room() {
        TRoomRec r{};
        r.Floor = 2, r.PointCount = 4;
        // The ring reaches from 0 to 364000 both ways. A joist from (91000, 91000) to (91000,
        // 273000) lies inside it, one from (500000, 0) to (600000, 0) outside; the tests use both.
        const TPoint2D ring[] = {{0, 0}, {364000, 0}, {364000, 364000}, {0, 364000}};
        for (size_t i = 0; i < 4; ++i) r.Outline.set(i, ring[i]);
        const int32_t i = M.Rooms.Append(r);
        auto k = std::make_unique<TKeisanRoom>();
        k->RoomIndex = i;
        // The list takes ownership and the caller gets a reference to the stored record, so that a
        // test can turn JoistCheck on later. The reference is dead once K.Rooms is cleared.
        return *K.Rooms.GetItem(K.Rooms.Add(std::move(k)));
    }
    int32_t Joist(TPoint2D A, TPoint2D B) {
        TJoistRec j{};
        j.Floor = 2, j.Width = 4500;
        j.Line = TSegment2D{A, B};
        return OfsAddress(kBaseJoist, M.Joists.Append(j));
    }
    // The order of the Check calls fixes the positions in K.SectionChecks, and tests rely on these
    // positions in Delete, GetItem and the expected SelectedIndex values. Putting a call in
    // between shifts them. WithSection false leaves a member that was checked but has no section
    // to draw.
    TDSantei& Check(int32_t Address, bool WithSection = true) {
        auto d = std::make_unique<TDSantei>();
        d->OfsIndex = Address;
        if (WithSection) d->Sections.Add(std::make_unique<TDSanteiSection>());
        return *K.SectionChecks.GetItem(K.SectionChecks.Add(std::move(d)));
    }

    bool Eval(const char* Name) const { return EvaluateTemplateCondition(Name, *Run); }
    // Built with the fixture, before SetUp fills Window. This works because the conditions look at
    // Window, the tables and the results when they are asked, which is also why a test may change
    // a setting between two Eval calls without making a new run.
    std::unique_ptr<TemplateRunState> Run = std::make_unique<TemplateRunState>(Window, Model(), TestResults());
};

struct TCase {
    const char* Name;
    bool Expected;
};

// Uses EXPECT and prints the name, so one wrong condition does not hide the rest of the list.
void ExpectAll(const TConditionFixture& F, std::initializer_list<TCase> Cases) {
    for (const TCase& c : Cases) EXPECT_EQ(F.Eval(c.Name), c.Expected) << c.Name;
}

// The checks land at positions 0 to 7: beams of floors 2, 5 and 4, the ridge, the purlin, the
// sill, the rafter of face 1 and the joist.
TEST_F(TConditionFixture, MemberChecksByKindAndStorey) {
    Check(Beam(2, {0, 0}, {0, 182000}));
    Check(Beam(5, {0, 0}, {0, 182000}));  // above the building
    Check(Beam(4, {0, 0}, {0, 182000}));  // the roof level
    Check(Roof(3, 17));
    Check(Roof(2, 18));
    Check(Sill());
    Face(1, false);
    Face(2, true);
    Check(Rafter(1));
    // Appended to the building but not checked yet. The entered-values condition for 2階 rafters
    // below is therefore true through the RafterCheck flag of face 2 alone, without a section
    // check for this rafter.
    const int32_t entered = Rafter(2);
    Room();
    Check(Joist({91000, 91000}, {91000, 273000}));
    ExpectAll(*this, {
                         {"$2階＿梁確認$", true},
                         {"$3階＿梁確認$", false},
                         {"$5階＿梁確認$", false},
                         {"$R階＿梁確認$", true},
                         {"$3階＿棟木確認$", true},
                         {"$2階＿棟木確認$", false},
                         {"$母屋確認$", true},
                         {"$2階＿母屋確認$", true},
                         {"$3階＿母屋確認$", false},
                         {"$1階＿土台確認$", true},
                         {"$1階＿大引き確認$", false},
                         {"$2階＿垂木確認$", true},
                         {"$2階＿垂木確認＿実データを使用$", true},
                         {"$垂木確認＿実データを使用$", true},
                         {"$2階＿根太確認$", true},
                         {"$2階＿根太確認＿実データを使用$", true},
                         {"$2階＿根太確認＿この情報を使用$", false},
                         {"$2階＿垂木確認＿この情報を使用$", true},
                         {"$3階＿垂木確認＿この情報を使用$", false},
                         {"$耐風梁確認$", false},
                         {"$構造＿木材＿数量確認$", true},
                     });

    // Only the rafter on the face with entered values: still a rafter, but
    // none with real data.
    K.SectionChecks.Delete(6);
    // Position 6, just deleted, was the rafter of face 1. Now the only checked rafter lies on the
    // face with entered values, which separates the plain rafter condition from the real-data one.
    Check(entered);
    EXPECT_TRUE(Eval("$2階＿垂木確認$"));
    EXPECT_FALSE(Eval("$2階＿垂木確認＿実データを使用$"));
    // The room switched to entered values: the joist has no real data.
    K.Rooms.GetItem(0)->JoistCheck = 255;
    EXPECT_TRUE(Eval("$2階＿根太確認$"));
    EXPECT_FALSE(Eval("$2階＿根太確認＿実データを使用$"));
    EXPECT_TRUE(Eval("$2階＿根太確認＿この情報を使用$"));
    EXPECT_TRUE(Eval("$垂木・根太確認＿この情報を使用$"));

    // Position 0 is the beam of floor 2. The wind section list is what the wind beam condition
    // looks at; the ordinary section that Check added did not make it true above.
    K.SectionChecks.GetItem(0)->WindSections.Add(std::make_unique<TDSanteiWindSection>());
    EXPECT_TRUE(Eval("$耐風梁確認$"));
}

// A room a pick has marked (its mark byte 1, as 部屋 → 削除 leaves it until
// the command ends) holds what it held: the joist over it is checked with
// real data or with the room's entered values by the room's own switch,
// in the report's conditions and in its stress-diagram selection alike.
TEST_F(TConditionFixture, AJoistsRoomIsItsRoomWhetherOrNotAPickMarkedIt) {
    // All four pairs of mark and switch. The expected answers follow joistCheck alone, so the rows
    // with mark 1 must give the same as those with mark 0.
    const struct {
        Byte mark;
        Byte joistCheck;
    } cases[] = {{0, 0}, {1, 0}, {0, 255}, {1, 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mark) + " " + std::to_string(c.joistCheck));
        TKeisanRoom& room = Room();
        room.JoistCheck = c.joistCheck;
        // The table counts from 1, so index Count() is the last record, the one Room has just
        // appended.
        M.Rooms[M.Rooms.Count()].Mark = c.mark;
        Check(Joist({91000, 91000}, {91000, 273000}));
        const bool real = c.joistCheck == 0;
        ExpectAll(*this, {
                             {"$2階＿根太確認$", true},
                             {"$2階＿根太確認＿実データを使用$", real},
                             {"$2階＿根太確認＿この情報を使用$", !real},
                         });
        // One switch for each member class, with switch i standing for class i + 1: on[0] turns
        // off the beams of class 1, and on[7] belongs to the joists of class 8.
        std::array<bool, 9> on{};
        on.fill(true);
        // Class 8: a joist with real data.
        ASSERT_EQ(SelectStressDiagramMembers(K.SectionChecks, *Run, on), real ? 1 : 0);
        if (real) {
            EXPECT_EQ(Run->SelectedClass[0], 8);
        }
        // Each round must start empty. A joist left from an earlier row would keep a condition
        // true, and an old address would point at whatever record next takes its position.
        K.SectionChecks.Clear();
        K.Rooms.Clear();
        M.Rooms.Clear();
        M.Joists.Clear();
    }
}

// The positions are 0 and 1 for the beams, 2 the ridge, 3 and 4 the rafters of faces 1 and 2, 5
// the joist over the room and 6 the joist over none. The selection must drop 4 and 6 and keep the
// other five.
TEST_F(TConditionFixture, StressDiagramFamiliesCountSelectedMembersOnly) {
    Check(Beam(2, {0, 0}, {0, 182000}));
    Check(Beam(3, {0, 0}, {0, 182000}), false);  // no section: no diagram
    Check(Roof(3, 17));
    Face(1, false);
    Face(2, true);
    Check(Rafter(1));
    Check(Rafter(2));
    TKeisanRoom& room = Room();
    Check(Joist({91000, 91000}, {91000, 273000}));
    Check(Joist({500000, 0}, {600000, 0}));  // over no room

    std::array<bool, 9> on{};
    on.fill(true);
    // Classes 8 and 9: the joist over the room and the rafter of the face
    // with real data; the other rafter and joist have none.
    ASSERT_EQ(SelectStressDiagramMembers(K.SectionChecks, *Run, on), 5);
    // Only the first five entries are compared, as many as the selection said it holds; nothing is
    // assumed about the arrays beyond that.
    EXPECT_EQ(std::vector<int>(Run->SelectedClass.begin(), Run->SelectedClass.begin() + 5),
              (std::vector<int>{1, 1, 2, 8, 9}));
    // The members come in order of class, and within the beams the one of floor 3 (position 1)
    // stands before the one of floor 2 (position 0). Position 1 is selected although it has no
    // section, so being selected is not enough: the 3階 beam diagram condition just below is still
    // false.
    EXPECT_EQ(std::vector<int>(Run->SelectedIndex.begin(), Run->SelectedIndex.begin() + 5),
              (std::vector<int>{1, 0, 2, 5, 3}));
    ExpectAll(*this, {
                         {"$2階＿梁確認＿応力図$", true},
                         {"$3階＿梁確認＿応力図$", false},
                         {"$3階＿棟木確認＿応力図$", true},
                         {"$2階＿垂木確認＿実データを使用＿応力図$", true},
                         {"$2階＿根太確認＿実データを使用＿応力図$", true},
                         {"$全確認＿実データを使用＿応力図$", true},
                     });

    K.BeamDecs.Add(std::make_unique<TBeamDec>());
    // The entry refers to the beam by the same address as its section check. That gives the storey
    // of the 梁上 conditions, and it ties the diagram variant to whether this beam is among the
    // selected members.
    K.BeamDecs.GetItem(0)->PrimaryBeam.OfsIndex = K.SectionChecks.GetItem(0)->OfsIndex;
    ExpectAll(*this, {{"$梁上$", true}, {"$2階＿梁上$", true}, {"$3階＿梁上$", false}, {"$2階＿梁上＿応力図$", true}});
    on[0] = false;  // beams off
    // The selection is made again on the same run and replaces the former one. Only the diagram
    // conditions turn false; the plain 梁上 condition does not depend on the selection.
    SelectStressDiagramMembers(K.SectionChecks, *Run, on);
    ExpectAll(*this, {{"$2階＿梁確認＿応力図$", false}, {"$2階＿梁上＿応力図$", false}, {"$2階＿梁上$", true}});

    on.fill(false);
    SelectStressDiagramMembers(K.SectionChecks, *Run, on);
    EXPECT_FALSE(Eval("$全確認＿実データを使用＿応力図$"));

    // Entered values with diagrams follow the report's rafter and joist switches.
    room.JoistCheck = 255;
    TKeisanEnv& e = *Window.Settings;
    // The selection is empty at this point, so what turns true below can come only from these
    // settings together with the entered-value flags of the room and of face 2, not from selected
    // members.
    e.KyoSta_Ouryoku.fill(false);
    EXPECT_FALSE(Eval("$2階＿根太確認＿この情報を使用＿応力図$"));
    EXPECT_FALSE(Eval("$垂木・根太確認＿この情報を使用＿応力図$"));
    e.KyoSta_Ouryoku[7] = true;  // 根太
    EXPECT_TRUE(Eval("$2階＿根太確認＿この情報を使用＿応力図$"));
    // Face 2 does have entered values, but the switch for rafters is still off. The combined
    // rafter and joist name is true all the same, since one of the two is enough.
    EXPECT_FALSE(Eval("$2階＿垂木確認＿この情報を使用＿応力図$"));
    EXPECT_TRUE(Eval("$垂木・根太確認＿この情報を使用＿応力図$"));
    Window.Kijun.Paper.ReportKind = 3;  // the summary has no diagrams
    EXPECT_FALSE(Eval("$2階＿根太確認＿この情報を使用＿応力図$"));
}

TEST_F(TConditionFixture, JointFamilies) {
    const int32_t beam = Beam(2, {0, 0}, {0, 182000});
    auto j = std::make_unique<TBeamJoint>();
    j->OfsIndex = beam;
    // With both ends marked as perimeter beam the joint still counts for its storey, but not for
    // the ＿2 and per-member conditions.
    j->EndMinus->PerimeterBeam = j->EndPlus->PerimeterBeam = 1;
    TBeamJoint& joint = *K.BeamJoints.GetItem(K.BeamJoints.Add(std::move(j)));
    ExpectAll(*this, {
                         {"$2階＿横架材端部接合部$", true},
                         {"$1階＿横架材端部接合部$", false},
                         {"$2階＿横架材端部接合部＿2$", false},
                         {"$2階＿横架材端部接合部＿梁確認$", false},  // both ends empty
                         {"$構造＿横架材端部接合部＿数量確認$", false},
                     });
    // The flag and the joint kind of one end change together, so the answers below hold for the
    // pair. One filled end is enough; the minus end stays as it was.
    joint.EndPlus->PerimeterBeam = 0;
    joint.EndPlus->JointKind = 1;
    ExpectAll(*this, {
                         {"$横架材端部接合部＿2$", true},
                         {"$2階＿横架材端部接合部＿2$", true},
                         {"$2階＿横架材端部接合部＿梁確認$", true},
                         {"$2階＿横架材端部接合部＿棟木確認$", false},
                         {"$構造＿横架材端部接合部＿数量確認$", false},  // entry 1 without a value
                     });
    joint.EndPlus->Ta = 5000;
    EXPECT_TRUE(Eval("$構造＿横架材端部接合部＿数量確認$"));
    // Each kind needs its own evidence to be listed as a quantity. Kind 1 needed the value Ta;
    // kind 3 ignores the 5000 still standing there and needs an entry in DoubleBolts.
    joint.EndPlus->JointKind = 3;
    EXPECT_FALSE(Eval("$構造＿横架材端部接合部＿数量確認$"));
    joint.EndPlus->DoubleBolts.Add(7);
    EXPECT_TRUE(Eval("$構造＿横架材端部接合部＿数量確認$"));

    auto c = std::make_unique<TColmJoint>();
    c->Storey = 2;
    // Only the top end is given, and that is enough for the column to count.
    c->Top = std::make_unique<TColmJointTopBtm>();
    c->Top->JointKind = 1;
    TColmJoint& column = *K.ColmJoints.GetItem(K.ColmJoints.Add(std::move(c)));
    ExpectAll(*this, {{"$2階＿柱頭柱脚接合部＿2$", true},
                      {"$1階＿柱頭柱脚接合部＿2$", false},
                      {"$構造＿柱頭柱脚接合部＿数量確認$", true}});
    // For columns the ＿2 condition means kind 1 without a value, so entering 6300 turns it off.
    // The quantity condition was true even without a value, unlike that of the beam joint above.
    column.Top->Ta = 6300;
    EXPECT_FALSE(Eval("$2階＿柱頭柱脚接合部＿2$"));
    // The brace hardware fastened to the horizontal members: as set, and
    // with the setting off only while no column end of the building's
    // storeys has a hardware joint.
    Window.Settings->SujiMetalBeam = true;
    EXPECT_TRUE(Eval("$筋かい端部の金物が横架材に緊結$"));
    Window.Settings->SujiMetalBeam = false;
    EXPECT_FALSE(Eval("$筋かい端部の金物が横架材に緊結$"));
    // Kind 1 counts as a hardware joint and kind 3 does not. With the setting off, kind 1 on
    // storey 2 gave false, kind 3 gives true, and kind 1 on storey 4 gives true again because that
    // storey is not part of the building.
    column.Top->JointKind = 3;
    EXPECT_TRUE(Eval("$筋かい端部の金物が横架材に緊結$"));
    column.Top->JointKind = 1;
    column.Storey = 4;  // above the three storeys
    EXPECT_TRUE(Eval("$筋かい端部の金物が横架材に緊結$"));
    column.Storey = 2;
    Window.Settings->SujiMetalBeam = true;

    Face(1, false);
    Face(2, true);
    auto t = std::make_unique<TTaruJoint>();
    t->OfsIndex = Rafter(2);
    TTaruJoint& rafterJoint = *K.TaruJoints.GetItem(K.TaruJoints.Add(std::move(t)));
    EXPECT_FALSE(Eval("$軒桁接合部＿垂木確認＿実データを使用$"));
    // The same joint now points at a rafter of face 1, which has real data. Nothing else changes,
    // so the face's RafterCheck alone makes the difference.
    rafterJoint.OfsIndex = Rafter(1);
    ExpectAll(*this, {{"$軒桁接合部＿垂木確認＿実データを使用$", true},
                      {"$2階＿軒桁接合部＿垂木確認＿実データを使用$", true},
                      {"$3階＿軒桁接合部＿垂木確認＿実データを使用$", false}});

    auto s = std::make_unique<TTukaJoint>();
    s->OfsIndex = Roof(3, 18);
    K.TukaJoints.Add(std::move(s));
    ExpectAll(*this, {{"$母屋・束接合部＿確認$", true}, {"$3階＿母屋・束接合部＿確認$", true},
                      {"$2階＿母屋・束接合部＿確認$", false}});

    // Counterweights: a beam of floor 2 along Y stands over storey 1.
    auto w = std::make_unique<TCounterWeight>();
    // A beam's counterweight is reported for the storey below its floor and for the direction
    // across the beam: floor 2 along Y gives 1階 and X. The joint conditions above took the same
    // beam as 2階.
    w->OfsIndex = beam;
    K.CounterWeights.Add(std::move(w));
    ExpectAll(*this, {{"$1階＿カウンターウェイトX$", true},
                      {"$1階＿カウンターウェイトY$", false},
                      {"$2階＿カウンターウェイトX$", false}});
}

// Starts with nothing entered, where all of the listed names must be false. Records are then added
// one by one, and those that would hide the next step are removed again.
TEST_F(TConditionFixture, QuantityAndLoadConditions) {
    ExpectAll(*this, {
                         {"$壁量＿壁面材＿数量確認$", false},
                         {"$構造＿筋かい＿数量確認$", false},
                         {"$壁量＿火打ち構面＿数量確認$", false},
                         {"$構造＿固定荷重＿数量確認$", false},
                         {"$壁量＿追加荷重＿数量確認$", false},
                         {"$2階＿追加荷重$", false},
                         {"$構造＿鉄筋及びアンカーボルト＿数量確認$", false},
                         {"$壁量＿柱頭柱脚接合部＿数量確認$", false},
                         {"$壁量＿横架材接合部＿数量確認$", false},
                         {"$壁量＿木材＿数量確認$", false},
                     });
    auto wall = std::make_unique<TKeisanWall>();
    wall->PanelSymbol2 = "P1";
    // The panel symbol answers for the panel conditions and the multiplier for the brace
    // condition. The wall has no finish name yet, so it adds nothing to the fixed loads.
    wall->BraceMult = 2;
    K.Walls.Add(std::move(wall));
    ExpectAll(*this, {{"$壁量＿壁面材＿数量確認$", true},
                      {"$構造＿壁面材＿数量確認$", true},
                      {"$構造＿筋かい＿数量確認$", true},
                      {"$壁量＿固定荷重＿数量確認$", false}});
    K.Walls.GetItem(0)->FinishName1 = "外壁";
    ExpectAll(*this, {{"$壁量＿固定荷重＿数量確認$", true}, {"$構造＿設計荷重＿数量確認$", true}});
    // The named finish would keep the fixed load condition true, and the opening tested next could
    // then prove nothing.
    K.Walls.Clear();

    // An opening load counts only with the setting on and the opening's switch set.
    TOpeningRec o{};
    o.LoadOn = 1;
    auto open = std::make_unique<TKeisanOpen>();
    open->OpeningIndex = M.Openings.Append(o);
    open->LoadName = "窓";
    K.Openings.Add(std::move(open));
    EXPECT_FALSE(Eval("$構造＿固定荷重＿数量確認$"));
    Window.Settings->OpenKazyu = true;
    EXPECT_TRUE(Eval("$構造＿固定荷重＿数量確認$"));

    // A brace region lists a calculated brace only under a name.
    auto brace = std::make_unique<TKeisanHiuc>();
    brace->BraceIndex = 4;
    K.Braces.Add(std::move(brace));
    auto region = std::make_unique<TKeisanHiucKouM>();
    region->BraceIds.Add(4);
    TKeisanHiucKouM& r = *K.BraceRegions.GetItem(K.BraceRegions.Add(std::move(region)));
    EXPECT_FALSE(Eval("$構造＿火打ち構面＿数量確認$"));
    r.RegionSymbol = "H1";
    EXPECT_TRUE(Eval("$構造＿火打ち構面＿数量確認$"));
    r.BraceIds.Clear();
    // The region's numbers are matched with BraceIndex of the calculated braces. Number 5 matches
    // none, so the region has nothing to list even though it has a symbol.
    r.BraceIds.Add(5);
    EXPECT_FALSE(Eval("$構造＿火打ち構面＿数量確認$"));

    // Additional loads: an area item of storey 2, a line item on a beam of floor 3.
    TAdjstFace face{};
    face.Storey = 2;
    M.Lists.AdjstFace.Add(face);
    ExpectAll(*this, {{"$2階＿追加荷重$", true}, {"$3階＿追加荷重$", false}, {"$構造＿追加荷重＿数量確認$", true}});
    Beam(3, {0, 0}, {91000, 0}, 77);
    TAdjstLine line{};
    // The line load names its beam by the ID 77, not by table position: the table holds a single
    // beam here, so position 77 does not exist. The storey comes from that beam, floor 3, which
    // lies below the roof level 4.
    line.Element = OfsAddress(kBaseBeam, 77);
    M.Lists.AdjstLine.Add(line);
    EXPECT_TRUE(Eval("$3階＿追加荷重$"));
    EXPECT_FALSE(Eval("$R階＿追加荷重$"));

    // N-value joints: entry 1 or further hardware.
    auto n = std::make_unique<TKeisanNValue>();
    n->Storeys.Add(std::make_unique<TKeisanNValueData>());
    TKeisanNValueData& row = *n->Storeys.GetItem(0);
    K.NValues.Add(std::move(n));
    row.GetShiku(1)->JointKind = 2;
    EXPECT_FALSE(Eval("$壁量＿柱頭柱脚接合部＿数量確認$"));
    // Joint kind 2 alone was not enough; a single further piece of hardware makes the row count.
    row.GetShiku(1)->AuxHardware.Add(3);
    EXPECT_TRUE(Eval("$壁量＿柱頭柱脚接合部＿数量確認$"));

    // Horizontal-member joints: without beams the floor-diaphragm intervals
    // decide, with beams the girth and perimeter joints.
    TKeisanFlplPowerXY& dir = K.FlplPower.GetStoreyData(1)->DirX;
    dir.Areas.Add(std::make_unique<TKeisanFlplPowerXYArea>());
    TKeisanFlplPowerXYArea& area = *dir.Areas.GetItem(0);
    area.Intervals.Add(std::make_unique<TKeisanFlplPowerWallInter>());
    area.Intervals.GetItem(0)->Divisions.Add(std::make_unique<TKeisanFlplPowerDivi>());
    // Removes the beam that the line load needed, because the intervals are looked at only while
    // the building has no beams. Adding one beam two lines below turns the answer to false with
    // the intervals still in place.
    M.Beams.SetCapacity(0);
    EXPECT_TRUE(Eval("$壁量＿横架材接合部＿数量確認$"));
    Beam(2, {0, 0}, {91000, 0});
    EXPECT_FALSE(Eval("$壁量＿横架材接合部＿数量確認$"));
    auto edge = std::make_unique<TKeisanOutBeamEdge>();
    edge->MinusEnd->JointKind = -1;
    edge->PlusEnd->JointKind = 4;
    TKeisanOutBeamEdge& e = *K.OutBeamEdges.GetItem(K.OutBeamEdges.Add(std::move(edge)));
    EXPECT_FALSE(Eval("$壁量＿横架材接合部＿数量確認$"));
    // Kinds -1 and 4 on the two ends did not count by themselves. Further hardware on one end
    // does.
    e.PlusEnd->AuxHardware.GetItems(2).Add(9);
    EXPECT_TRUE(Eval("$壁量＿横架材接合部＿数量確認$"));

    // Anchor bolts of a sill list the bars and bolts without concrete.
    auto sill = std::make_unique<TBaseInfo>();
    sill->AnchorBolts.Add(std::make_unique<TAnkBoltInfo>());
    K.BaseInfos.Add(std::move(sill));
    EXPECT_TRUE(Eval("$構造＿鉄筋及びアンカーボルト＿数量確認$"));

    // Entered values alone make timber to list.
    Room().JoistCheck = 255;
    // This test makes no section checks, so the timber condition rests on the room's flag alone.
    EXPECT_TRUE(Eval("$壁量＿木材＿数量確認$"));
}

// Of the wall framing only braces are checked timber; the view's kind is the
// element kind, so the framing kind must be read from its sub-type.
TEST_F(TConditionFixture, WallFramingIsTimberOnlyAsABrace) {
    const auto framing = [&](uint8_t FrameKind) {
        THagaraRec h{};
        h.FrameKind = FrameKind, h.FloorLo = 1, h.FloorHi = 2;
        h.P1 = {0, 0}, h.P2 = {91000, 0};
        return OfsAddress(kBaseHagara, M.Hagara.Append(h));
    };
    // The post stays in the list while the brace is added, so the second answer also shows that a
    // framing member which is not timber does not block one that is.
    Check(framing(kFrameMabashira));
    EXPECT_FALSE(Eval("$構造＿木材＿数量確認$"));
    Check(framing(kFrameSujikai));
    EXPECT_TRUE(Eval("$構造＿木材＿数量確認$"));
    EXPECT_TRUE(Eval("$壁量＿木材＿数量確認$"));
}

// Stem 150, footing 450 thick 150: footed; offset: eccentric; no footing
// thickness: a plain foundation beam.
TEST_F(TConditionFixture, FoundationShapes) {
    // The order of these names is the order of the Expected flags in the rows below; changing one
    // means changing the other.
    const char* names[] = {"$基礎形状等＿確認$",           "$基礎形状等＿数量確認$",       "$基礎形状等＿布基礎＿数量確認$",
                           "$基礎形状等＿偏心基礎＿数量確認$", "$基礎形状等＿基礎ばり＿数量確認$", "$布基礎＿数量確認$",
                           "$偏心布基礎＿数量確認$",         "$直交偏心基礎ばり＿数量確認$"};
    struct {
        double Footing, Thickness;
        int Offset;
        bool Sections;
        std::array<bool, 8> Expected;
    } cases[] = {
        {45000, 15000, 0, true, {true, true, true, false, false, true, false, false}},
        {45000, 15000, 1, true, {true, true, false, true, false, true, true, false}},
        {45000, 0, 0, true, {true, true, false, false, true, false, false, false}},
        {15000, 15000, 1, false, {true, true, false, false, true, false, false, false}},
    };
    // Widths are stored at a hundred times the figures given above: 15000 for the stem of 150. In
    // the last row the footing is as wide as the stem, so nothing projects, and it counts as a
    // plain foundation beam despite its thickness and offset.
    for (const auto& c : cases) {
        TKiso f;
        f.StemWidth = 15000, f.FootingWidth = c.Footing, f.FootingThickness = c.Thickness, f.CoreOffset = c.Offset;
        f.EndX = 364000;
        const int32_t position = M.Lists.Kiso.Add(f);
        auto k = std::make_unique<TKisoInfo>();
        // The list gives a position counted from 0 while the address counts from 1, hence the + 1.
        // Without it the record would not lead to this foundation.
        k->FoundationOfsIndex = OfsAddress(kBaseKiso, position + 1);
        if (c.Sections) k->Sections.Add(std::make_unique<TKisoSectionData>());
        K.KisoInfos.Add(std::move(k));
        for (size_t i = 0; i < 8; ++i)
            EXPECT_EQ(Eval(names[i]), c.Expected[i]) << names[i] << " footing " << c.Footing << " offset " << c.Offset;
        // Both sides go, so the next row again gets the first position and is judged on its own
        // shape.
        K.KisoInfos.Clear();
        M.Lists.Kiso.Clear();
    }
    // With the foundations and their results gone, all eight must fall back to false. This shows
    // that no answer is kept from an earlier call.
    for (const char* name : names) EXPECT_FALSE(Eval(name)) << name;
    // A section crossed by an eccentric foundation beam.
    auto crossed = std::make_unique<TKisoInfo>();
    crossed->Sections.Add(std::make_unique<TKisoSectionData>());
    crossed->Sections.GetItem(0)->AddCrossEccent(3, 0);
    K.KisoInfos.Add(std::move(crossed));
    EXPECT_TRUE(Eval("$直交偏心基礎ばり＿数量確認$"));
    EXPECT_FALSE(Eval("$基礎形状等＿数量確認$"));  // its address names no foundation
    K.KisoInfos.Clear();
    // A record in this list is enough for the plain shape condition, but it gives no quantities to
    // list.
    K.FunbInfos.Add(std::make_unique<TFunbInfo>());
    EXPECT_TRUE(Eval("$基礎形状等＿確認$"));
    EXPECT_FALSE(Eval("$基礎形状等＿数量確認$"));
}

// A run over a results root other than the program's one reads that root:
// the program's stays empty, so every condition and tag below differs.
TEST_F(TConditionFixture, ConditionsAndTagsReadTheResultsTheyAreHanded) {
    TKeisanMain own;
    auto wall = std::make_unique<TKeisanWall>();
    wall->PanelSymbol2 = "P1";
    own.Walls.Add(std::move(wall));
    own.RoofFaces.Add(std::make_unique<TKeisanRosu>());
    auto check = std::make_unique<TDSantei>();
    // The beam itself goes into the shared tables, since a check holds only an address and both
    // runs read the same building. The shared run must still say false for it, because the check
    // exists only in the local results.
    check->OfsIndex = Beam(2, {0, 0}, {0, 182000});
    check->Sections.Add(std::make_unique<TDSanteiSection>());
    own.SectionChecks.Add(std::move(check));
    own.Build.FloorFactorIncrease = 1.5;

    const TemplateRunState run(Window, Model(), own);
    for (const char* name : {"$R階＿通り算定X$", "$壁量＿積雪荷重＿数量確認$", "$壁量＿壁面材＿数量確認$", "$2階＿梁確認$"}) {
        EXPECT_TRUE(EvaluateTemplateCondition(name, run)) << name;
        EXPECT_FALSE(Eval(name)) << name;
    }

    // Returns "?" unless exactly one line comes out, so a wrong number of lines fails the
    // comparison instead of reading past the list.
    const auto expand = [this](const TKeisanMain& Results) {
        std::string text = "$床面積割増$";
        TStringList out;
        ExpandAllowableStressTags(Model(), Results, Window, text, out, 3, -1);
        return out.Count() == 1 ? out[0] : std::string("?");
    };
    // The tag follows the results handed in: the factor 1.5 set on the local root prints as 1.5,
    // and the program's root, where none was set, prints 0.0.
    EXPECT_EQ(expand(own), "1.5");
    EXPECT_EQ(expand(TestResults()), "0.0");
}

}  // namespace

}  // namespace template_conditions_test
