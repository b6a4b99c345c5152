#include "receiving/send_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

const std::string kNonce = "0123456789abcdef0123456789abcdef";

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The head (up to and including its blank line) and the body of an answer.
std::pair<std::string, std::string> Split(const std::string& answer) {
    const std::size_t end = answer.find("\r\n\r\n");
    if (end == std::string::npos) {
        return {answer, ""};
    }
    return {answer.substr(0, end + 4), answer.substr(end + 4)};
}

std::string Body(std::string_view nonce = kNonce) {
    return Split(FormatSendPage(nonce)).second;
}

struct Attribute {
    std::string name;  // lowercase
    std::string value;
};

struct Tag {
    std::string name;  // lowercase; "/name" for an end tag
    std::vector<Attribute> attributes;
};

// The attributes of a start tag's text after its name: name, name=value, name="value", name='value'.
std::vector<Attribute> AttributesOf(std::string_view text) {
    std::vector<Attribute> attributes;
    std::size_t i = 0;
    const auto blank = [&] { return i < text.size() && std::isspace(static_cast<unsigned char>(text[i])); };
    while (i < text.size()) {
        while (blank() || (i < text.size() && text[i] == '/')) {
            ++i;
        }
        const std::size_t nameStart = i;
        while (i < text.size() && !blank() && text[i] != '=' && text[i] != '/') {
            ++i;
        }
        if (i == nameStart) {
            break;
        }
        Attribute attribute{Lower(text.substr(nameStart, i - nameStart)), ""};
        while (blank()) {
            ++i;
        }
        if (i < text.size() && text[i] == '=') {
            ++i;
            while (blank()) {
                ++i;
            }
            if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
                const std::size_t close = text.find(text[i], i + 1);
                const std::size_t end = close == std::string_view::npos ? text.size() : close;
                attribute.value = std::string(text.substr(i + 1, end - i - 1));
                i = end + 1;
            } else {
                const std::size_t valueStart = i;
                while (i < text.size() && !blank()) {
                    ++i;
                }
                attribute.value = std::string(text.substr(valueStart, i - valueStart));
            }
        }
        attributes.push_back(std::move(attribute));
    }
    return attributes;
}

// The tags of `html` in order, as a browser's tokenizer would find them in a page this simple: comments
// and doctype skipped, the contents of script and style taken as text (they are not markup), a '>' in a
// quoted attribute value not ending its tag.
std::vector<Tag> TagsOf(std::string_view html) {
    std::vector<Tag> tags;
    std::size_t i = 0;
    while ((i = html.find('<', i)) != std::string_view::npos) {
        if (html.substr(i).starts_with("<!--")) {
            const std::size_t end = html.find("-->", i);
            i = end == std::string_view::npos ? html.size() : end + 3;
            continue;
        }
        std::size_t end = i + 1;
        char quote = 0;
        while (end < html.size() && (quote != 0 || html[end] != '>')) {
            if (quote == 0 && (html[end] == '"' || html[end] == '\'')) {
                quote = html[end];
            } else if (html[end] == quote) {
                quote = 0;
            }
            ++end;
        }
        const std::string_view text = html.substr(i + 1, end - i - 1);
        i = end + 1;
        if (text.starts_with('!')) {
            continue;
        }
        const std::size_t nameEnd = std::min(text.size(), text.find_first_of(" \t\r\n/>", 1));
        Tag tag{Lower(text.substr(0, nameEnd)), AttributesOf(text.substr(nameEnd))};
        if (tag.name == "script" || tag.name == "style") {
            const std::size_t close = Lower(html).find("</" + tag.name, i);
            i = close == std::string_view::npos ? html.size() : close;
        }
        tags.push_back(std::move(tag));
    }
    return tags;
}

// Whether a URL reference leaves the page's own origin: a scheme ("https:", "javascript:") or a
// network path ("//host").
bool NamesAnotherPlace(std::string_view url) {
    std::size_t start = url.find_first_not_of(" \t\r\n\"'");
    if (start == std::string_view::npos) {
        return false;
    }
    url = url.substr(start);
    if (url.starts_with("//") || url.starts_with("\\\\") || url.starts_with("/\\")) {
        return true;
    }
    const std::size_t colon = url.find(':');
    const std::size_t stop = url.find_first_of("/?#");
    return colon != std::string_view::npos && (stop == std::string_view::npos || colon < stop);
}

// The texts of the "url(...)" references of the page's style and script.
std::vector<std::string> CssUrlsOf(const std::string& body) {
    std::vector<std::string> urls;
    const std::string lower = Lower(body);
    for (std::size_t at = lower.find("url("); at != std::string::npos; at = lower.find("url(", at + 4)) {
        const std::size_t close = body.find(')', at);
        urls.push_back(body.substr(at + 4, close == std::string::npos ? std::string::npos : close - at - 4));
    }
    return urls;
}

TEST(SendPage, HeadIsTheWholeHeadWithTheBodysLength) {
    const auto [head, body] = Split(FormatSendPage(kNonce));
    ASSERT_FALSE(body.empty());
    EXPECT_EQ(head,
              "HTTP/1.0 200 OK\r\n"
              "Content-Type: text/html; charset=utf-8\r\n"
              "Content-Length: " +
                  std::to_string(body.size()) +
                  "\r\n"
                  "Cache-Control: no-store\r\n"
                  "X-Frame-Options: DENY\r\n"
                  "X-Content-Type-Options: nosniff\r\n"
                  "Referrer-Policy: no-referrer\r\n"
                  "Content-Security-Policy: default-src 'none'; "
                  "script-src 'nonce-0123456789abcdef0123456789abcdef'; "
                  "style-src 'nonce-0123456789abcdef0123456789abcdef'; connect-src 'self'; img-src data:; "
                  "base-uri 'none'; form-action 'none'; frame-ancestors 'none'\r\n"
                  "\r\n");
}

// Rows are named by their `test` member, in the test's name and in a failure.
template <typename Case>
std::string RowName(const testing::TestParamInfo<Case>& info) {
    return info.param.test;
}

struct NonceCase {
    const char* test;
    std::string nonce;
    bool accepted;
};

void PrintTo(const NonceCase& c, std::ostream* os) {
    *os << c.test;
}

class SendPageNonceTest : public testing::TestWithParam<NonceCase> {};

// An accepted nonce is in the policy for script and style, on every script and style of the page, and
// in place of every placeholder; a refused one gives nothing at all to send.
TEST_P(SendPageNonceTest, TakenIntoPolicyAndPageOrRefused) {
    const NonceCase& c = GetParam();
    const std::string answer = FormatSendPage(c.nonce);
    if (!c.accepted) {
        EXPECT_EQ(answer, "");
        return;
    }
    const auto [head, body] = Split(answer);
    const std::string source = "'nonce-" + c.nonce + "'";
    EXPECT_NE(head.find("script-src " + source + ";"), std::string::npos) << head;
    EXPECT_NE(head.find("style-src " + source + ";"), std::string::npos) << head;
    EXPECT_EQ(body.find("{{NONCE}}"), std::string::npos);
    EXPECT_EQ(body.find("{{"), std::string::npos) << "a placeholder left, misspelt or not";

    int scripts = 0;
    int styles = 0;
    int nonced = 0;
    for (const Tag& tag : TagsOf(body)) {
        const bool hasNonce = std::any_of(tag.attributes.begin(), tag.attributes.end(),
                                          [&](const Attribute& a) { return a.name == "nonce"; });
        nonced += hasNonce ? 1 : 0;
        if (tag.name != "script" && tag.name != "style") {
            EXPECT_FALSE(hasNonce) << "<" << tag.name << "> has a nonce";
            continue;
        }
        (tag.name == "script" ? scripts : styles) += 1;
        const auto nonce = std::find_if(tag.attributes.begin(), tag.attributes.end(),
                                        [](const Attribute& a) { return a.name == "nonce"; });
        ASSERT_NE(nonce, tag.attributes.end()) << "<" << tag.name << "> without a nonce";
        EXPECT_EQ(nonce->value, c.nonce) << "<" << tag.name << ">";
    }
    EXPECT_GE(scripts, 1);
    EXPECT_GE(styles, 1);
    // The nonce appears nowhere else in the page than on its script and style.
    std::size_t count = 0;
    for (std::size_t at = body.find(c.nonce); at != std::string::npos; at = body.find(c.nonce, at + 1)) {
        ++count;
    }
    EXPECT_EQ(count, static_cast<std::size_t>(nonced));
}

INSTANTIATE_TEST_SUITE_P(
    SendPage, SendPageNonceTest,
    testing::Values(NonceCase{"RandomToken", "0123456789abcdef0123456789abcdef", true},
                    NonceCase{"AnotherToken", "fedcba9876543210fedcba9876543210", true},
                    NonceCase{"Base64WithPadding", "q83vEjRWeJASNFZ4kKvN7w==", true},
                    NonceCase{"Base64Url", "q83v-jRW_JASNFZ4kKvN7w", true},
                    NonceCase{"Base64Plain", "q83v+jRW/JASNFZ4kKvN7wAB", true},
                    NonceCase{"Shortest", std::string(kMinSendPageNonce, 'a'), true},
                    NonceCase{"Longest", std::string(kMaxSendPageNonce, 'a'), true},
                    NonceCase{"Empty", "", false},
                    NonceCase{"TooShort", std::string(kMinSendPageNonce - 1, 'a'), false},
                    NonceCase{"TooLong", std::string(kMaxSendPageNonce + 1, 'a'), false},
                    NonceCase{"Quote", "0123456789abcdef'; script-src *", false},
                    NonceCase{"DoubleQuote", "0123456789abcdef\"><script>x", false},
                    NonceCase{"Semicolon", "0123456789abcdef;0123456789abcdef", false},
                    NonceCase{"Space", "0123456789abcdef 0123456789abcdef", false},
                    NonceCase{"LineBreak", "0123456789abcdef\r\nSet-Cookie: a=b", false},
                    NonceCase{"Nul",
                              std::string("0123456789abcdef\0"
                                          "0123456789abcdef",
                                          33),
                              false},
                    NonceCase{"Placeholder", "{{NONCE}}0123456789abcdef0123456789", false},
                    NonceCase{"PaddingOnly", std::string(kMinSendPageNonce, '='), false},
                    NonceCase{"ThreePaddings", "q83vEjRWeJASNFZ4kKvN7w===", false},
                    NonceCase{"PaddingInside", "q83vEjRW=eJASNFZ4kKvN7w", false},
                    NonceCase{"NonAscii",
                              "0123456789abcdef\xc3\xa9"
                              "0123456789abcdef",
                              false}),
    RowName<NonceCase>);

// The page asks for nothing but itself and this computer: no other origin's script, style, image,
// font or frame, neither in markup nor in style.
TEST(SendPage, ReferencesNothingElsewhere) {
    const std::string body = Body();
    EXPECT_EQ(body.find("://"), std::string::npos) << "a URL with a scheme";
    EXPECT_EQ(Lower(body).find("@import"), std::string::npos);
    for (const Tag& tag : TagsOf(body)) {
        for (const Attribute& a : tag.attributes) {
            if (a.name == "src" || a.name == "href" || a.name == "action" || a.name == "formaction" ||
                a.name == "srcset" || a.name == "poster" || a.name == "data" || a.name == "xlink:href") {
                EXPECT_FALSE(NamesAnotherPlace(a.value))
                    << "<" << tag.name << " " << a.name << "=" << a.value;
            }
        }
    }
    // A data: URL is the one scheme the policy lets through (img-src), and it loads nothing.
    for (const std::string& url : CssUrlsOf(body)) {
        const std::size_t start = url.find_first_not_of(" \t\"'");
        const bool data = start != std::string::npos && Lower(url.substr(start)).starts_with("data:");
        EXPECT_TRUE(data || !NamesAnotherPlace(url)) << "url(" << url << ")";
    }
}

// Every handler is attached by the nonce-carrying script: the policy would block an inline one.
TEST(SendPage, HasNoInlineHandlerOrScriptUrl) {
    const std::vector<Tag> tags = TagsOf(Body());
    ASSERT_GT(tags.size(), 10u);
    for (const Tag& tag : tags) {
        for (const Attribute& a : tag.attributes) {
            EXPECT_FALSE(a.name.starts_with("on")) << "<" << tag.name << " " << a.name << ">";
            EXPECT_NE(a.name, "style")
                << "<" << tag.name << "> has a style attribute, which the policy blocks";
        }
    }
    EXPECT_EQ(Lower(Body()).find("javascript:"), std::string::npos);
}

struct FragmentCase {
    const char* test;
    std::string fragment;
};

void PrintTo(const FragmentCase& c, std::ostream* os) {
    *os << c.test;
}

class SendPageHoldsTest : public testing::TestWithParam<FragmentCase> {};

// What a phone needs to show the page, what a person without JavaScript reads, and the ids a test of
// the page drives it by.
TEST_P(SendPageHoldsTest, Holds) {
    EXPECT_NE(Body().find(GetParam().fragment), std::string::npos) << GetParam().fragment;
}

INSTANTIATE_TEST_SUITE_P(
    SendPage, SendPageHoldsTest,
    testing::Values(
        FragmentCase{"Doctype", "<!DOCTYPE html>\n"}, FragmentCase{"Charset", "<meta charset=\"utf-8\">"},
        FragmentCase{"Viewport", "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"},
        FragmentCase{"Language", "<html lang=\"en\">"},
        FragmentCase{"NoScriptText", "<noscript><p>This page needs JavaScript to send files."},
        FragmentCase{"Picker", "<input id=\"files\" type=\"file\" multiple>"},
        FragmentCase{"SendButton", "<button id=\"send\" type=\"button\" disabled>Send</button>"},
        FragmentCase{"Status", "id=\"status\" role=\"status\""}, FragmentCase{"Rows", "<ul id=\"rows\">"},
        FragmentCase{"RowIndex", "item.dataset.index = String(index);"},
        FragmentCase{"Again", "id=\"again\""}),
    RowName<FragmentCase>);

class SendPageLacksTest : public testing::TestWithParam<FragmentCase> {};

// What the page must not hold: markup that the policy would refuse or that loads something, and the
// script's ways of turning text into markup or code (a file's name is hostile).
TEST_P(SendPageLacksTest, Lacks) {
    EXPECT_EQ(Lower(Body()).find(Lower(GetParam().fragment)), std::string::npos) << GetParam().fragment;
}

INSTANTIATE_TEST_SUITE_P(
    SendPage, SendPageLacksTest,
    testing::Values(FragmentCase{"Form", "<form"}, FragmentCase{"Iframe", "<iframe"},
                    FragmentCase{"Object", "<object"}, FragmentCase{"Embed", "<embed"},
                    FragmentCase{"Link", "<link"}, FragmentCase{"Base", "<base"}, FragmentCase{"Img", "<img"},
                    FragmentCase{"MetaRefresh", "http-equiv"}, FragmentCase{"InnerHtml", "innerHTML"},
                    FragmentCase{"OuterHtml", "outerHTML"},
                    FragmentCase{"InsertAdjacentHtml", "insertAdjacentHTML"},
                    FragmentCase{"DocumentWrite", "document.write"}, FragmentCase{"Eval", "eval("},
                    FragmentCase{"FunctionConstructor", "new Function"},
                    FragmentCase{"ImportScript", "import("}),
    RowName<FragmentCase>);

// The scanner the checks above rest on: it must see a handler, an external source, and a nonce where
// a browser would, or those checks would pass on anything.
TEST(SendPageScanner, FindsWhatABrowserWould) {
    const std::vector<Tag> tags = TagsOf(
        "<!-- <a onclick=x> --><p title='a>b' onClick = \"go()\"><script nonce=n>if (a<b) {}</script>"
        "<img src=//evil.example/x.png><STYLE>p{}</STYLE>");
    ASSERT_EQ(tags.size(), 6u);
    EXPECT_EQ(tags[0].name, "p");
    ASSERT_EQ(tags[0].attributes.size(), 2u);
    EXPECT_EQ(tags[0].attributes[0].value, "a>b");
    EXPECT_EQ(tags[0].attributes[1].name, "onclick");
    EXPECT_EQ(tags[0].attributes[1].value, "go()");
    EXPECT_EQ(tags[1].name, "script");
    EXPECT_EQ(tags[1].attributes[0].value, "n");
    EXPECT_EQ(tags[2].name, "/script");
    EXPECT_EQ(tags[3].name, "img");
    EXPECT_TRUE(NamesAnotherPlace(tags[3].attributes[0].value));
    EXPECT_EQ(tags[4].name, "style");
    EXPECT_EQ(tags[5].name, "/style");

    EXPECT_TRUE(NamesAnotherPlace("https://example.com/a.css"));
    EXPECT_TRUE(NamesAnotherPlace(" 'javascript:alert(1)'"));
    EXPECT_FALSE(NamesAnotherPlace("/send/offer"));
    EXPECT_FALSE(NamesAnotherPlace("a/b:c"));
    EXPECT_EQ(CssUrlsOf("a{background:URL(x.png)} b{}"), std::vector<std::string>{"x.png"});
}

}  // namespace
