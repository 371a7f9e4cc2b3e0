#include "platform/mail.h"

#include <atomic>

#include "platform/cp932.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/streams.h"
#include "platform/sysutils.h"

namespace {

std::string Base64(std::string_view Bytes, size_t LineLength) {
    static constexpr char cDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t col = 0;
    for (size_t i = 0; i < Bytes.size(); i += 3) {
        uint32_t v = static_cast<uint8_t>(Bytes[i]) << 16;
        if (i + 1 < Bytes.size()) v |= static_cast<uint8_t>(Bytes[i + 1]) << 8;
        if (i + 2 < Bytes.size()) v |= static_cast<uint8_t>(Bytes[i + 2]);
        out += cDigits[(v >> 18) & 63];
        out += cDigits[(v >> 12) & 63];
        out += i + 1 < Bytes.size() ? cDigits[(v >> 6) & 63] : '=';
        out += i + 2 < Bytes.size() ? cDigits[v & 63] : '=';
        col += 4;
        if (LineLength && col >= LineLength && i + 3 < Bytes.size()) {
            out += "\r\n";
            col = 0;
        }
    }
    return out;
}

bool IsPlainAscii(std::string_view S) {
    for (unsigned char c : S)
        if (c < 0x20 || c >= 0x7F) return false;
    return true;
}

// A header value: plain ASCII as it stands, anything else as an encoded word.
std::string HeaderText(std::string_view Cp932) {
    if (IsPlainAscii(Cp932)) return std::string(Cp932);
    return "=?UTF-8?B?" + Base64(Cp932ToUtf8(Cp932), 0) + "?=";
}

// Control characters would break the header lines.
std::string HeaderAddress(std::string_view Cp932) {
    std::string s;
    for (char c : Trim(Cp932))
        if (static_cast<unsigned char>(c) >= 0x20) s += c;
    return HeaderText(s);
}

std::string PercentEncoded(std::string_view Utf8) {
    static constexpr char cHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : Utf8) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
            c == '_')
            out += static_cast<char>(c);
        else
            out += '%', out += cHex[c >> 4], out += cHex[c & 15];
    }
    return out;
}

std::string RecipientLine(const TMailMessage& M, int Class, const char* Name) {
    std::string line;
    for (const TMailRecipient& r : M.Recipients) {
        if (r.Class != Class) continue;
        std::string a = HeaderAddress(r.Address);
        if (a.empty()) continue;
        line += line.empty() ? std::string(Name) + ": " : ",\r\n ";
        line += a;
    }
    return line.empty() ? line : line + "\r\n";
}

std::atomic<int> gMailFolderNumber{0};

}  // namespace

std::string BuildMailFile(const TMailMessage& Message, const std::string& Boundary) {
    std::string m;
    m += RecipientLine(Message, 1, "To");
    m += RecipientLine(Message, 2, "Cc");
    m += RecipientLine(Message, 3, "Bcc");
    m += "Subject: " + HeaderText(Message.Subject) + "\r\n";
    m += "X-Unsent: 1\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: multipart/mixed; boundary=\"" + Boundary + "\"\r\n\r\n";
    m += "--" + Boundary + "\r\n";
    m += "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    m += Base64(Cp932ToUtf8(Message.Body), 76) + "\r\n";
    for (const std::string& path : Message.Attachments) {
        std::string bytes = LoadFileBytes(path);
        std::string name = Cp932ToUtf8(ExtractFileName(path));
        m += "--" + Boundary + "\r\n";
        m += "Content-Type: application/octet-stream; name=\"" + HeaderText(ExtractFileName(path)) + "\"\r\n";
        m += "Content-Transfer-Encoding: base64\r\n";
        m += "Content-Disposition: attachment; filename*=UTF-8''" + PercentEncoded(name) + "\r\n\r\n";
        m += Base64(bytes, 76) + "\r\n";
    }
    m += "--" + Boundary + "--\r\n";
    return m;
}

int SendMailThroughDesktop(const TMailMessage& Message, bool ShowDialog, std::string* FileName) {
    (void)ShowDialog;  // the draft always opens in the mail program's window
    std::string file;
    try {
        std::string text = BuildMailFile(Message, "nuperaku-" + IntToHex(static_cast<Int64>(GetTickCount64()), 12));
        std::string root = IncludeTrailingPathDelimiter(ProgramTempRoot());
        std::string dir;
        for (int tries = 0; tries < 1000; ++tries) {
            dir = root + "mail" + IntToStr(++gMailFolderNumber);
            if (CreateDir(dir)) break;
            dir.clear();
        }
        if (dir.empty()) return cMailFailure;
        file = dir + "/message.eml";
        SaveFileBytes(file, text);
    } catch (const EFOpenError&) {
        return cMailAttachmentNotFound;
    } catch (const EReadError&) {
        return cMailAttachmentOpenFailure;
    } catch (const Exception&) {
        return cMailFailure;
    }
    if (FileName) *FileName = file;
    return OpenDocument(file) ? cMailSuccess : cMailFailure;
}
