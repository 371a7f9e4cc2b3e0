#include "core/masters/master_code_refusal.h"

#include "core/paths/program_paths.h"

std::string NoMasterRowText(const TNoMasterRow& R) {
    const std::string name = R.Name.empty() ? std::string() : "（" + R.Name + "）";
    return R.Where + name + "の" + R.What + "（番号" + R.Code + "）は" + R.Master + "のどの行にもないため" + R.Cannot +
           "（" + R.Loss + "）。\n" + R.Setter + "で選び直してください。";
}

std::string OpeningMasterText() {
    return gOpenMaker.empty() ? std::string("開口マスター（開口メーカーが選ばれていません）")
                              : "開口マスター（Open/" + gOpenMaker + ".CSV）";
}
