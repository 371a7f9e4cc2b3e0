/*
 * Saves a list of lines and tells the user the outcome, turning a write exception into a false
 * result.
 */
#include "core/text/text_export.h"

#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/process.h"

bool SaveTextExport(const TStringList& Lines, const std::string& Path, std::string* WrittenPath) {
    try {
        Lines.SaveToFile(Path);
    } catch (const Exception& e) {
        MessageDlg("ファイルに書き込めませんでした。\r\n[" + Path + "]\r\n" + e.Message(), mtError, {mbOK});
        return false;
    }
    // Set only after the save, so a failure leaves the caller's string as it was.
    if (WrittenPath) *WrittenPath = Path;
    if (MessageDlg("出力完了。\r\n[" + Path + "]\r\n開きますか？", mtInformation, {mbYes, mbNo}) == mrYes)
        OpenDocument(Path);
    return true;
}
