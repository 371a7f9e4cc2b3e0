#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <string>

class QLineEdit;
class QPushButton;

// Where the makers' checking programs lie: a folder and a file name for
// each of the four, kept in [NCCheckExe] of the program ini.
class TOF953 : public QDialog {
    Q_OBJECT
public:
    static constexpr int cRows = 4;
    // Asks for a file, starting at FileName (folder + file); true with the
    // chosen full path in FileName.
    using TChooseFile = std::function<bool(std::string& FileName)>;

    // Folder: the program folder (gAppPath) whose ini is read and written.
    explicit TOF953(std::string Folder, QWidget* Parent = nullptr);

    void SetFileChooser(TChooseFile Choose) { fChoose = std::move(Choose); }
    QLineEdit* PathEdit(int Row) const { return fPath[static_cast<size_t>(Row)]; }
    QLineEdit* ExeEdit(int Row) const { return fExe[static_cast<size_t>(Row)]; }
    QPushButton* BrowseButton(int Row) const { return fBrowse[static_cast<size_t>(Row)]; }

    void btnNCCheckJClick(int Tag);
    void BtnokClick();

private:
    std::string fFolder;
    std::array<QLineEdit*, cRows> fPath{}, fExe{};
    std::array<QPushButton*, cRows> fBrowse{};
    TChooseFile fChoose;
};

// The editor's debug button: shows the dialog modally.
void ShowCheckExeSettings(QWidget* Parent);
