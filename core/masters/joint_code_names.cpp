/*
 * Keeps the display name of each joint code: the position in the built-in table is the code, and a
 * load looks each built-in name up in the project's INI file and stores the answer at the same
 * position.
 */
#include "core/masters/joint_code_names.h"

#include "core/paths/program_paths.h"
#include "platform/ini_file.h"

// Each name is also its INI key, so rewording one loses the display name stored under the old
// wording. Codes 20 and 23 are both 平ホゾ and so share one key.
const std::array<const char*, cJointCodeCount> JointCodeDefaultNames = {
    "加工なし", "金物", "蟻", "茶臼", "兜蟻", "鎌継手オス", "鎌継手メス", "蟻継手オス", "蟻継手メス",
    "胴差し(欠き取り無し)", "胴差し(上側欠き取り)", "胴差し(下側欠き取り)", "胴差し(上下欠き取り)",
    "胴差し(中間欠き取り)", "桁差し(欠き取り無し)", "桁差し(上側欠き取り)", "桁差し(下側欠き取り)",
    "桁差し(上下欠き取り)", "桁差し(中間欠き取り)", "大入れ", "平ホゾ", "平ホゾ下寄", "平ホゾ上寄", "平ホゾ",
    "平ホゾ右寄", "平ホゾ左寄", "角ホゾ", "大壁間柱", "真壁間柱", "相欠き継オス", "相欠き継メス", "抱かせ梁ﾎﾞﾙﾄ",
    "渡欠き", "逆蟻", "逆蟻継手オス", "逆蟻継手メス", "逆鎌継手オス", "逆鎌継手メス", "追掛け継手オス",
    "追掛け継手メス", "ケガキ", "落し蟻", "化粧蟻", "２枚ホゾ", "ダボ穴", "柱ボルト穴", "桁差し持たせ", "手加工",
    "根太彫り", "大引き彫り", "火打ち彫り", "第２蟻", "同芯土台柱落とし蟻", "エリワ１", "エリワ２", "エリワ３",
    "エリワ４", "台持ち継手オス", "台持ち継手メス", "短ホゾ１", "短ホゾ２", "合掌下端", "合掌頂部ボルト",
    "補強柱ボルト", "やとい継手"};

std::array<std::string, cJointCodeCount> JointCodeNames;

void LoadJointCodeNames() {
    TMemIniFile ini(gIniSFile);
    for (size_t code = 0; code < JointCodeNames.size(); ++code)
        JointCodeNames[code] = ini.ReadString("仕口名称", JointCodeDefaultNames[code], JointCodeDefaultNames[code]);
}
