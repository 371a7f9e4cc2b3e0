#include "platform/lzh_command.h"

#include <cstring>
#include <vector>

#include "platform/cp932.h"
#include "platform/text_field.h"

namespace {

struct TWord {
    std::string text;
    bool quoted = false;
};

// Blanks, tabs and '"' never occur inside a CP932 character, so the line
// splits byte by byte.
std::vector<TWord> SplitCommandLine(const std::string& line) {
    std::vector<TWord> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        TWord w;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            if (line[i] == '"') {
                w.quoted = true;
                size_t close = line.find('"', i + 1);
                if (close == std::string::npos) throw ELzhError(cLzhErrCommand, "コマンドの引用符が閉じていません。");
                w.text.append(line, i + 1, close - i - 1);
                i = close + 1;
            } else {
                w.text += line[i++];
            }
        }
        words.push_back(w);
    }
    return words;
}

// A folder word ends with '/' (or a '\' that is not the second byte of a
// CP932 character); the separator is dropped.
bool TakeFolder(std::string& word) {
    if (word.empty()) return false;
    if (word.back() == '/') {
        if (word.size() > 1) word.pop_back();  // "/" stays the root
        return true;
    }
    if (word.back() == '\\') {
        bool trail = false;
        for (size_t i = 0; i < word.size(); ++i) {
            if (IsCp932LeadByte(static_cast<unsigned char>(word[i])) && i + 1 < word.size()) {
                if (i + 1 == word.size() - 1) trail = true;
                ++i;
            }
        }
        if (!trail) {
            word.pop_back();
            return true;
        }
    }
    return false;
}

void CheckSwitch(const std::string& s) {
    auto digits = [](const std::string& v) {
        if (v.size() != 1 || v[0] < '0' || v[0] > '9') return false;
        return true;
    };
    std::string body = s.substr(1);
    bool ok = false;
    if (body.size() >= 2 && (body[0] == 'r' || body[0] == 'x' || body[0] == 'm' || body[0] == 'n'))
        ok = digits(body.substr(1));
    else if (body.size() >= 3 && body.compare(0, 2, "jf") == 0)
        ok = digits(body.substr(2));
    if (!ok) throw ELzhError(cLzhErrCommand, "スイッチ[ " + s + " ]には対応していません。");
    if (body == "x0" || body == "r0")
        throw ELzhError(cLzhErrCommand, "スイッチ[ " + s + " ](フォルダ名なし)には対応していません。");
}

void CopyOut(const std::string& text, char* output, uint32_t outputSize) {
    if (output == nullptr || outputSize == 0) return;
    size_t n = Cp932FitLength(text, outputSize - 1);
    std::memcpy(output, text.data(), n);
    output[n] = '\0';
}

int Run(const std::string& commandLine, std::string& text) {
    std::vector<TWord> words = SplitCommandLine(commandLine);
    std::string command;
    std::vector<std::string> args;
    bool switchesEnd = false;
    for (const TWord& w : words) {
        if (!switchesEnd && !w.quoted && w.text == "--") {
            switchesEnd = true;
        } else if (!switchesEnd && !w.quoted && w.text.size() > 1 && w.text[0] == '-') {
            CheckSwitch(w.text);
        } else if (command.empty() && !w.quoted) {
            command = w.text;
        } else {
            args.push_back(w.text);
        }
    }
    if (command.empty()) throw ELzhError(cLzhErrCommand, "コマンドがありません。");
    if (args.empty()) throw ELzhError(cLzhErrCommand, "書庫ファイルの指定がありません。");
    const std::string archive = args[0];

    if (command == "l") {
        for (const TLzhEntry& e : LzhListArchive(archive)) text += e.Name + (e.IsDirectory ? "/\r\n" : "\r\n");
        return cLzhOk;
    }
    if (command == "x") {
        std::string dest = ".";
        size_t next = 1;
        if (args.size() > 1 && TakeFolder(args[1])) {
            dest = args[1];
            next = 2;
        }
        for (size_t i = next; i < args.size(); ++i)
            if (args[i] != "*" && args[i] != "*.*")
                throw ELzhError(cLzhErrCommand, "個別のファイルの展開には対応していません。");
        LzhExtractArchive(archive, dest);
        for (const TLzhEntry& e : LzhListArchive(archive))
            if (!e.IsDirectory) text += "展開: " + e.Name + "\r\n";
        return cLzhOk;
    }
    if (command == "a" || command == "u") {
        std::string base;
        size_t next = 1;
        if (args.size() > 1 && TakeFolder(args[1])) {
            base = args[1];
            next = 2;
        }
        std::vector<std::string> items(args.begin() + static_cast<std::ptrdiff_t>(next), args.end());
        if (items.empty()) throw ELzhError(cLzhErrNoFile, "書庫に入れるファイルの指定がありません。");
        LzhPackArchive(archive, base, items, command == "u" ? TLzhPackMode::Update : TLzhPackMode::Add);
        text += "書庫ファイル[ " + archive + " ]を作成しました。\r\n";
        return cLzhOk;
    }
    throw ELzhError(cLzhErrCommand, "コマンド[ " + command + " ]には対応していません。");
}

}  // namespace

int Unlha(void* /*ownerWindow*/, const std::string& commandLine, char* output, uint32_t outputSize) {
    std::string text;
    int code;
    try {
        code = Run(commandLine, text);
    } catch (const ELzhError& e) {
        text = e.Message();
        code = e.Code();
    } catch (const std::exception& e) {
        text = std::string("書庫の処理に失敗しました。") + e.what();
        code = cLzhErrWrite;
    }
    CopyOut(text, output, outputSize);
    return code;
}
