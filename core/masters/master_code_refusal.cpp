#include "core/masters/master_code_refusal.h"

#include "core/paths/program_paths.h"

std::string NoMasterRowText(const TNoMasterRow& R) {
    const std::string name = R.Name.empty() ? std::string() : "（" + R.Name + "）";
    return R.Where + name + "の" + R.What + "（番号" + R.Code + "）は" + R.Master + "のどの行にもないため" + R.Cannot +
           "（" + R.Loss + "）。\n" + R.Setter + "で選び直してください。";
}

std::string UnfitSizeNameText(const TUnfitSizeName& R) {
    const std::string tab = "マスター → 部材マスター の「" + R.Tab + "」";
    if (R.Missing)
        return R.Master + "に番号" + R.Code + "の行がないため" + R.Cannot + "（" + R.ReadBy + "が0になります）。\n" + tab +
               "に番号" + R.Code + "の行を戻してください。";
    return R.Master + "の番号" + R.Code + "の行の名前「" + R.Name + "」はmmの寸法の数値ではないため" + R.Cannot + "（" +
           R.ReadBy + "が名前の数字だけを拾った別の値か0になります）。\n" + tab +
           "で、この行の名前を単位も指数も余分な0や空白も付けないmmの値（例: 105、10.5）に直してください。";
}

std::string OpeningMasterText() {
    return gOpenMaker.empty() ? std::string("開口マスター（開口メーカーが選ばれていません）")
                              : "開口マスター（Open/" + gOpenMaker + ".CSV）";
}
