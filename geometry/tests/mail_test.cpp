/*
 * Fills TSdMail objects and checks the message built from them, then the .eml file that Send
 * writes. Send hands that file to the desktop open handler; the tests put their own handler in its
 * place, so no mail program starts and the path can be caught. The handler is global and captures
 * locals of the test, so it has to be reset before the test returns. Text is CP932 in the program
 * and UTF-8 in the file, hence the conversion before the body is compared.
 */
#include "geometry/mail.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <string>

#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/streams.h"
#include "tests/support/scratch_folder.h"

namespace {

TStringList Lines(std::initializer_list<const char*> L) {
    TStringList s;
    for (const char* l : L) s.Add(l);
    return s;
}

// Decodes the base64 body of the first part, independently of the writer.
std::string Unbase64(const std::string& S) {
    std::string out;
    uint32_t v = 0;
    int bits = 0;
    for (char c : S) {
        int d;
        if (c >= 'A' && c <= 'Z') d = c - 'A';
        else if (c >= 'a' && c <= 'z') d = c - 'a' + 26;
        else if (c >= '0' && c <= '9') d = c - '0' + 52;
        else if (c == '+') d = 62;
        else if (c == '/') d = 63;
        else continue;
        // Six bits come in per character and a byte leaves once eight are there. T is 19 and W is
        // 22: 19 * 64 + 22 = 1238, and shifted right by 4 that is 77, the letter M. Bits already
        // written drop off the top of the unsigned value.
        v = (v << 6) | static_cast<uint32_t>(d);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((v >> bits) & 0xFF);
        }
    }
    return out;
}

TEST(Mail, RecipientsInOrderAndCopiesOnlyWithATo) {
    TSdMail m;
    m.SetMailTo(Lines({"a@example.jp"}));
    m.SetCC(Lines({"c1@example.jp", "c2@example.jp"}));
    m.SetBCC(Lines({"b@example.jp"}));
    TMailMessage msg = m.BuildMessage();
    ASSERT_EQ(msg.Recipients.size(), 4u);
    // Class 1 is To, 2 is copy and 3 is blind copy, in that order in the list.
    EXPECT_EQ(msg.Recipients[0].Class, 1);
    EXPECT_EQ(msg.Recipients[1].Class, 2);
    EXPECT_EQ(msg.Recipients[2].Class, 2);
    EXPECT_EQ(msg.Recipients[3].Class, 3);
    EXPECT_TRUE(msg.Attachments.empty());

    // The copy lines are still set; with no To line they are left out as well.
    m.SetMailTo(TStringList());
    EXPECT_TRUE(m.BuildMessage().Recipients.empty());
}

TEST(Mail, SettersCopyTheLines) {
    TSdMail m;
    TStringList to = Lines({"a@example.jp"});
    m.SetMailTo(to);
    to.Add("late@example.jp");
    EXPECT_EQ(m.MailTo().Count(), 1);
}

TEST(Mail, SendWritesAnUnsentMessageAndOpensIt) {
    TScratchFolder scratch;
    const std::string tmpl = scratch.Dir();
    ASSERT_FALSE(tmpl.empty());
    std::string dir = PathFromUtf8(tmpl) + "/";
    std::string attach = dir + "図面.pdf";
    // The length is given because the bytes hold a zero, at which a plain literal would end after
    // %PDF.
    SaveFileBytes(attach, std::string("%PDF\0\x01\xFF", 7));

    std::string opened;
    SetDesktopOpenHandler([&](const std::string& target, bool isUrl) {
        if (!isUrl) opened = target;
        return true;
    });
    TSdMail m;
    m.SetMailTo(Lines({"山田 <yamada@example.jp>"}));
    m.SetBCC(Lines({"b@example.jp"}));
    m.Subject = "図面送付";
    m.SetBody(Lines({"お世話になります。", "添付します。"}));
    m.SetFileNames(Lines({attach.c_str()}));
    EXPECT_EQ(m.Send(true), cMailSuccess);
    SetDesktopOpenHandler({});
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(ExtractFileExt(opened), ".eml");
    std::string eml = LoadFileBytes(opened);
    EXPECT_NE(eml.find("To: =?UTF-8?B?"), std::string::npos);
    EXPECT_NE(eml.find("Bcc: b@example.jp\r\n"), std::string::npos);
    EXPECT_NE(eml.find("X-Unsent: 1\r\n"), std::string::npos);
    EXPECT_NE(eml.find("filename*=UTF-8''%E5%9B%B3%E9%9D%A2.pdf"), std::string::npos);
    // The marker is 10 characters long, so this lands on the first character of the body, which
    // runs up to the line break before the next boundary.
    size_t body = eml.find("base64\r\n\r\n") + 10;
    std::string text = Unbase64(eml.substr(body, eml.find("\r\n--", body) - body));
    EXPECT_EQ(Utf8ToCp932(text), "お世話になります。\r\n添付します。");
    size_t att = eml.find("\r\n\r\n", eml.find("filename*")) + 4;
    EXPECT_EQ(Unbase64(eml.substr(att, eml.find("\r\n--", att) - att)), std::string("%PDF\0\x01\xFF", 7));
    // Send leaves the message on disk for the program that opens it, so the test removes that
    // folder itself.
    DeletePermanently(ExtractFileDir(opened), ProgramTempRoot());
}

TEST(Mail, AMissingAttachmentIsReportedAndNothingOpens) {
    bool opened = false;
    SetDesktopOpenHandler([&](const std::string&, bool) { return opened = true; });
    TSdMail m;
    m.SetMailTo(Lines({"a@example.jp"}));
    m.SetFileNames(Lines({"/nonexistent/none.pdf"}));
    // The attachment is missing, so Send must give its own error code and return before it reaches
    // the handler.
    EXPECT_EQ(m.Send(false), cMailAttachmentNotFound);
    EXPECT_FALSE(opened);
    SetDesktopOpenHandler({});
}

}  // namespace
