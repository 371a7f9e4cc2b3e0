#pragma once

class TPF900;

// The windows of the output commands (NC出力, 集計, PDF出力, 全加工図 エラー)
// over the main window: the PDF save dialog, the tally's stock dialog and
// result window, the error search with its list.
void InstallOutputCommands(TPF900& Window);
