/*
 * Builds the Japanese messages shown when a stored code or size cannot be used. The functions only
 * assemble text from what the caller passes, apart from OpeningMasterText, which reads the
 * project's opening maker.
 */
#include "core/masters/master_code_refusal.h"

#include "core/paths/program_paths.h"

std::string NoMasterRowText(const TNoMasterRow& R) {
    // An empty name drops its brackets too; "壁[3]" becomes "（壁[3]）" right after the place.
    const std::string name = R.Name.empty() ? std::string() : "（" + R.Name + "）";
    return R.Where + name + "の" + R.What + "（番号" + R.Code + "）は" + R.Master + "のどの行にもないため" + R.Cannot +
           "（" + R.Loss + "）。\n" + R.Setter + "で選び直してください。";
}

const char* MaterialSheetMasterText(int Sheet) {
    static const char* const kMaster[4] = {"材種マスター（MastSet0.CSV）", "幅マスター（MastSet1.CSV）",
                                           "せいマスター（MastSet2.CSV）", "定尺・厚みマスター（MastSet3.CSV）"};
    // A sheet outside 0 to 3 is named as sheet 0. The result points to static text that the caller
    // must not free.
    return kMaster[Sheet >= 0 && Sheet < 4 ? Sheet : 0];
}

std::string UnfitSizeNameText(const TUnfitSizeName& R) {
    // The master editor's tab of each size sheet.
    static const char* const kTab[4] = {"", "W", "H", "定尺・厚み"};
    // Anything outside 1 to 3 becomes 1, so the blank entry 0 of kTab is only padding.
    const int sheet = R.Sheet >= 1 && R.Sheet <= 3 ? R.Sheet : 1;
    const std::string master = MaterialSheetMasterText(sheet);
    const std::string tab = std::string("マスター → 部材マスター の「") + kTab[sheet] + "」";
    // With no row there is no name to quote, so R.Name is left out.
    if (R.Missing)
        return master + "に番号" + R.Code + "の行がないため" + R.Cannot + "（" + R.ReadBy + "が0になります）。\n" + tab +
               "に番号" + R.Code + "の行を戻してください。";
    return master + "の番号" + R.Code + "の行の名前「" + R.Name + "」はmmの寸法の数値ではないため" + R.Cannot + "（" +
           R.ReadBy + "が名前の数字だけを拾った別の値か0になります）。\n" + tab +
           "で、この行の名前を単位も指数も余分な0や空白も付けないmmの値（例: 105、10.5）に直してください。";
}

std::string OpeningMasterText() {
    return gOpenMaker.empty() ? std::string("開口マスター（開口メーカーが選ばれていません）")
                              : "開口マスター（Open/" + gOpenMaker + ".CSV）";
}

std::string EmptiedSpeciesListText(const std::string& Caption, const std::string& Member, bool Continuous) {
    return Caption + "を実行できません（ページの" + (Member.empty() ? std::string() : Member + "の") +
           "材種が選ばれていません。部材マスターの変更の後は、ページで選び直してください）。" +
           (Continuous ? "\n「連続」を外して、もう一度指示してください。" : "");
}
