#include "tests/windows/vorntool/ToolProcess.h"

using namespace vorn::test;

TEST(UriTool, TakesAnAddressApart)
{
    ExpectDone({"uri", "parse", "http://joe:secret@proxy.example.com:8080/path"}, "User      joe\n"
                                                                                  "Password  secret\n"
                                                                                  "Host      proxy.example.com\n"
                                                                                  "Port      8080\n");
    ExpectDone({"uri", "parse", "[::1]"}, "User      -\n"
                                          "Password  -\n"
                                          "Host      [::1]\n"
                                          "Port      -\n");
}

TEST(UriTool, PrintsJson)
{
    ExpectDone(
        {"uri", "parse", "M\xC3\xBCller@b:1", "--json"},
        "{\"text\":\"M\xC3\xBCller@b:1\",\"user\":\"M\xC3\xBCller\",\"password\":null,\"host\":\"b\",\"port\":1}\n");
    ExpectDone({"uri", "parse", "a", "--json"},
               "{\"text\":\"a\",\"user\":null,\"password\":null,\"host\":\"a\",\"port\":0}\n");
}

TEST(UriTool, RefusesWhatIsNoAddress)
{
    const std::string parse = "vorntool uri parse: ";
    ExpectFailure({"uri", "parse", ""}, 1, parse + "'' names no host");
    ExpectFailure({"uri", "parse", "joe@"}, 1, parse + "'joe@' names no host");
    ExpectFailure({"uri", "parse", ":80", "--json"}, 1, parse + "':80' names no host");
    ExpectFailure({"uri", "parse", "a:b"}, 1, parse + "the port of 'a:b' is no number from 0 to 65535");
    ExpectFailure({"uri", "parse", "a:65536"}, 1, parse + "the port of 'a:65536' is no number from 0 to 65535");
    ExpectFailure({"uri", "parse", "\xE2\x98\x83"}, 1,
                  parse + "'\xE2\x98\x83' has characters that addresses cannot hold");
    ExpectFailure({"uri", "parse"}, 2, parse + "TEXT is missing; see 'vorntool uri parse --help'");
}
