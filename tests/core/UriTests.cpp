#include "family/TarnComm/core/URI.h"
#include "family/TarnComm/core/UriParts.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

struct Expected
{
    const char* text;
    bool whole;
    const char* user;
    const char* password;
    const char* host;
    unsigned short port;
};

std::string Shown(const char* part)
{
    return part ? "\"" + std::string(part) + "\"" : "null";
}

std::string Shown(const char* user, const char* password, const char* host, unsigned port)
{
    return Shown(user) + " " + Shown(password) + " " + Shown(host) + " " + std::to_string(port);
}

std::string Shown(const URI& uri)
{
    return Shown(uri.mpUser, uri.mpPassword, uri.mpHost, uri.mPort);
}

void ExpectParsed(const Expected& expected)
{
    URI uri;
    EXPECT_EQ(uri.Parse(expected.text), expected.whole) << expected.text;
    EXPECT_EQ(Shown(uri), Shown(expected.user, expected.password, expected.host, expected.port)) << expected.text;
}

} // namespace

TEST(URI, HasNothingAtFirst)
{
    EXPECT_EQ(Shown(URI()), "null null null 0");
}

TEST(URI, TakesAnAddressApart)
{
    const Expected addresses[] = {
        {"proxy", true, nullptr, nullptr, "proxy", 0},
        {"proxy.example.com:8080", true, nullptr, nullptr, "proxy.example.com", 8080},
        {"http://proxy:3128/x", true, nullptr, nullptr, "proxy", 3128},
        {"socks5+tls.x-1://proxy", true, nullptr, nullptr, "proxy", 0},
        {"joe@proxy", true, "joe", nullptr, "proxy", 0},
        {"joe:secret@proxy:1080", true, "joe", "secret", "proxy", 1080},
        {"ftp://joe:secret@proxy:1080/a/b?c#d", true, "joe", "secret", "proxy", 1080},
        {"proxy/path:99", true, nullptr, nullptr, "proxy", 0},
        {"proxy:80?q=1", true, nullptr, nullptr, "proxy", 80},
        {"proxy#fragment", true, nullptr, nullptr, "proxy", 0},
        {"proxy/joe@home", true, nullptr, nullptr, "proxy", 0},
        {"proxy:0", true, nullptr, nullptr, "proxy", 0},
        {"proxy:65535", true, nullptr, nullptr, "proxy", 65535},
        {"proxy:00080", true, nullptr, nullptr, "proxy", 80},
        {"10.0.0.1:80", true, nullptr, nullptr, "10.0.0.1", 80},
    };
    for (const Expected& each : addresses)
    {
        ExpectParsed(each);
    }
}

TEST(URI, TheAccountEndsAtTheLastAtSignAndItsNameAtTheFirstColon)
{
    ExpectParsed({"joe@example.com@proxy", true, "joe@example.com", nullptr, "proxy", 0});
    ExpectParsed({"joe:a:b@c@proxy", true, "joe", "a:b@c", "proxy", 0});
    ExpectParsed({"joe:@proxy", true, "joe", nullptr, "proxy", 0});
    ExpectParsed({":secret@proxy", true, nullptr, "secret", "proxy", 0});
    ExpectParsed({"@proxy", true, nullptr, nullptr, "proxy", 0});
}

TEST(URI, BracketsKeepAnAddressWithColonsTogether)
{
    ExpectParsed({"[::1]", true, nullptr, nullptr, "[::1]", 0});
    ExpectParsed({"[2001:db8::1]:1080", true, nullptr, nullptr, "[2001:db8::1]", 1080});
    ExpectParsed({"http://joe:secret@[fe80::1%25eth0]:80/", true, "joe", "secret", "[fe80::1%25eth0]", 80});
    ExpectParsed({"[::1", true, nullptr, nullptr, "[::1", 0});
    ExpectParsed({"[::1]x:80", true, nullptr, nullptr, "[::1]x", 80});
}

TEST(URI, APortThatIsNoneIsZeroAndReported)
{
    for (const char* text : {"proxy:", "proxy:x", "proxy:80x", "proxy:-1", "proxy:+80", "proxy:65536",
                             "proxy:99999999999", "proxy:8 0", "proxy:80:81", "proxy::80"})
    {
        ExpectParsed({text, false, nullptr, nullptr, "proxy", 0});
    }
}

TEST(URI, AnAddressWithoutHostIsReported)
{
    ExpectParsed({nullptr, false, nullptr, nullptr, nullptr, 0});
    ExpectParsed({"", false, nullptr, nullptr, nullptr, 0});
    ExpectParsed({"  \t", false, nullptr, nullptr, nullptr, 0});
    ExpectParsed({"/path", false, nullptr, nullptr, nullptr, 0});
    ExpectParsed({"http://", false, nullptr, nullptr, nullptr, 0});
    ExpectParsed({":80", false, nullptr, nullptr, nullptr, 80});
    ExpectParsed({"joe:secret@", false, "joe", "secret", nullptr, 0});
}

TEST(URI, WhatIsNoSchemeBelongsToTheAddress)
{
    ExpectParsed({"://proxy", false, nullptr, nullptr, nullptr, 0});
    ExpectParsed({"4you://proxy", false, nullptr, nullptr, "4you", 0});
    ExpectParsed({"a b://proxy", false, nullptr, nullptr, "a b", 0});
    ExpectParsed({"http:/proxy", false, nullptr, nullptr, "http", 0});
}

TEST(URI, BlanksAroundTheHostAreLeftOut)
{
    ExpectParsed({"  proxy  ", true, nullptr, nullptr, "proxy", 0});
    ExpectParsed({"\r\n proxy : 80 \t", true, nullptr, nullptr, "proxy", 80});
    ExpectParsed({"joe : secret @ proxy", true, "joe ", " secret ", "proxy", 0});
}

TEST(URI, NothingIsDecoded)
{
    ExpectParsed({"j%6Fe:50%@pro%78y", true, "j%6Fe", "50%", "pro%78y", 0});
    ExpectParsed({"M\xFCller@b\xFC"
                  "cher.example",
                  true, "M\xFCller", nullptr,
                  "b\xFC"
                  "cher.example",
                  0});
}

TEST(URI, AHostAloneKeepsTheAccount)
{
    URI uri;
    uri.Parse("joe:secret@proxy:80");
    EXPECT_TRUE(uri.Parse("other"));
    EXPECT_EQ(Shown(uri), "\"joe\" \"secret\" \"other\" 0");
    EXPECT_TRUE(uri.Parse("ann@third:81"));
    EXPECT_EQ(Shown(uri), "\"ann\" null \"third\" 81");
    EXPECT_FALSE(uri.Parse(""));
    EXPECT_EQ(Shown(uri), "\"ann\" null null 0");
}

TEST(URI, OwnPartsCanBeParsedAndSet)
{
    URI uri;
    uri.Parse("joe:secret@proxy");
    URI::SetString(uri.mpUser, "ann:pass@host:7");
    EXPECT_TRUE(uri.Parse(uri.mpUser));
    EXPECT_EQ(Shown(uri), "\"ann\" \"pass\" \"host\" 7");
    URI::SetString(uri.mpHost, uri.mpHost);
    EXPECT_EQ(Shown(uri), "\"ann\" \"pass\" \"host\" 7");
    URI::SetString(uri.mpHost, uri.mpHost + 2);
    EXPECT_STREQ(uri.mpHost, "st");
    uri = *&uri;
    EXPECT_EQ(Shown(uri), "\"ann\" \"pass\" \"st\" 7");
}

TEST(URI, SetStringCopiesAndTakesEmptyTextsForNone)
{
    char* part = nullptr;
    std::string text = "secret";
    URI::SetString(part, text.c_str());
    text[0] = 'S';
    EXPECT_STREQ(part, "secret");
    URI::SetString(part, "");
    EXPECT_EQ(part, nullptr);
    URI::SetString(part, "x");
    URI::SetString(part, nullptr);
    EXPECT_EQ(part, nullptr);
}

TEST(URI, CopiesHaveTextsOfTheirOwn)
{
    URI uri;
    uri.Parse("joe:secret@proxy:80");
    URI copy(uri);
    URI assigned;
    assigned.Parse("ann:pass@other:81");
    assigned = uri;
    uri.Parse("changed:changed@changed:1");
    EXPECT_EQ(Shown(copy), "\"joe\" \"secret\" \"proxy\" 80");
    EXPECT_EQ(Shown(assigned), "\"joe\" \"secret\" \"proxy\" 80");
}

TEST(URI, HostsOfAnyLengthAreKept)
{
    const std::string host(100'000, 'h');
    URI uri;
    EXPECT_TRUE(uri.Parse((host + ":1").c_str()));
    EXPECT_EQ(uri.mpHost, host);
    EXPECT_EQ(uri.mPort, 1);
}

TEST(UriParts, TheSchemeIsTold)
{
    EXPECT_EQ(vorn::SplitUri("SOCKS4a://proxy").scheme, "SOCKS4a");
    EXPECT_EQ(vorn::SplitUri("proxy").scheme, "");
}
