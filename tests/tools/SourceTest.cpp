/*
 * Feeds short SVG sources to the reader and checks the frames, names and messages that come out.
 * The field test calls the scope directly; the others write a sheet, and kit files where needed,
 * into the fixture's folder. Most of them read that sheet back as elements, while the test of bad
 * sources runs the whole build, because some faults only show once the frames are placed on a
 * sheet.
 */
#include "tests/tools/Studio.h"
#include "tools/source/Kit.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Sources : public Studio {
protected:
    // The kit is loaded afresh at each call, so a test must write its kit files before it reads a
    // body.
    std::vector<assets::Element> Read(const std::string& body) {
        assets::Kit kit;
        kit.AddFolder(folder / "assets/kit");
        return kit.Read(WriteSvg("sheets/s.svg", body));
    }
};

// With n = 7 the third case is 1 + 14 - 2 - 1 = 12. Inner braces are filled first, so {team}_dark
// becomes zel_dark and then its colour. For lerp, 0.75 lies halfway through the second of two
// equal stretches, 10 to 30, which gives 20; a position of 9 stops at the last value.
TEST(Fields, AreReplacedByVariablesAndSums) {
    const assets::Scope scope({{"n", "7"}, {"t", "0.25"}, {"team", "zel"}, {"zel_dark", "#a01560"}});
    const std::pair<const char*, const char*> cases[] = {
        {"{team}/{n:3}", "zel/007"},
        {"{{team}_dark}", "#a01560"},
        {"{1 + 2 * n - 8 / 4 - 1}", "12"},
        {"{-(n % 4) * 2}", "-6"},
        {"{(n >= 7) + (n < 7)}", "1"},
        {"{sin(180)} {cos(60)}", "0 0.5"},
        {"{key(0, 10, 0)}", "5"},
        {"{lerp(0.75, 0, 10, 30)} {lerp(9, 1, 2)}", "20 2"},
        {"{clamp(n, 0, 5) + 1000000}", "1000005"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(scope.Fill(text), expected) << text;
    for (const char* bad : {"{missing}", "{n", "{1 +}", "{1 / 0}", "{team * 2}", "{sin(1, 2)}", "{}"}) {
        EXPECT_THROW(scope.Fill(bad), std::runtime_error) << bad;
    }
}

// The two lists of the loop advance together, so it makes two frames and not four. A let inside an
// if still holds after it, which gives dorv its 9. Three frames spread t over 0, 0.5 and 1. A name
// without a field gets a four-digit number from 1, while {i} counts from 0.
TEST_F(Sources, LoopsAndAnimationsMakeFramesInOrder) {
    std::vector<std::string> made;
    for (const auto& frame : Read(R"(
        <for team="zel dorv" n="1..2"><if team="dorv"><let n="9"/></if><frame name="{team}"><g k="{n}"/></frame></for>
        <frame name="spin" frames="3"><g k="{t * 1}"/></frame>
        <frame name="d{i}" frames="2"><if test="i > 0"><g k="late"/></if><g k="{360 * turn}"/></frame>)")) {
        made.push_back(frame.Get("name") + '=' + frame.children.front().Get("k"));
    }
    EXPECT_THAT(made, ElementsAre("zel=1", "dorv=9", "spin0001=0", "spin0002=0.5", "spin0003=1", "d0=0", "d1=late"));
}

// The outer template gets w = 3 and hands on 6, from which the inner default h becomes 7. The
// content keeps the variables of the place where it was written, so its w is 99.
TEST_F(Sources, TemplatesTakeParametersAndNestedContent) {
    WriteSvg("kit/a.svg", R"(<template id="outer" w="1"><use href="#inner" w="{w * 2}"><content/></use></template>)");
    WriteSvg("kit/b.svg", R"(<template id="inner" w="1" h="{w + 1}"><rect k="{w} {h}"/><content/></template>)");
    const auto frames =
        Read(R"(<let w="99"/><frame name="f"><use href="#outer" w="3" y="5"><a k="{w}"/></use></frame>)");
    EXPECT_THAT(frames.at(0).Xml(), HasSubstr(R"svg(transform="translate(0 5)"><rect k="6 7"/><a k="99"/></g>)svg"));
}

// The frame reaches fur through url(#fur) and hat through a nested use. Both files define hat, and
// the sheet's own one must win.
TEST_F(Sources, AFrameTakesOnlyWhatItRefersToAndItsOwnFileComesFirst) {
    WriteSvg("kit/a.svg",
             R"svg(<defs><g id="pet" fill="url(#fur)"><use href="#hat"/></g><g id="hat" k="kit"/></defs>)svg");
    WriteSvg("kit/b.svg", R"(<linearGradient id="fur"/><g id="unused"/>)");
    const std::string xml = Read(R"(<frame name="f"><use href="#pet"/></frame><g id="hat" k="own"/>)").at(0).Xml();
    EXPECT_THAT(xml, AllOf(HasSubstr("id=\"fur\""), HasSubstr("own"), Not(HasSubstr("kit")), Not(HasSubstr("unused"))));
}

TEST_F(Sources, ABadSourceFailsTheBuildWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"<frame name='a'>", "bad.svg:2: mismatched tag"},
        {"<frame name='a'><use href='#ghost'/></frame>", "bad.svg:2: nothing has the id #ghost"},
        {"<frame name='{ghost}'/>", "bad.svg:2: there is no variable"},
        {"<for a='1 2' b='1'/>", "bad.svg:2: the lists differ"},
        {"<g id='a'/><g id='a'/>", "bad.svg:2: #a is already defined"},
        {"<g><frame name='a'/></g>", "bad.svg:2: <frame> stands inside <g>"},
        {"<template id='a'><use href='#a'/></template><use href='#a'/>", "bad.svg:2: a template uses itself"},
        {"<frame name='a'/><frame name='a'/>", "bad.svg:2: a is in the sheet twice"},
        {"<frame name='a'><label font='No Such Face'>a</label></frame>", "bad.svg:2: the font"},
        {"<frame name='a' pin='0 0' size='8x8' trim='no'/><frame name='b' pin='6 6'/>",
         "bad.svg:2: b is pinned over a"},
        {"<sheet size='8x8'/><frame name='a' size='10x4' trim='no'/>", "bad.svg: the frames do not fit"},
    };
    for (const auto& [body, message] : cases) {
        WriteSvg("sheets/bad.svg", std::string("\n") + body);
        EXPECT_THAT(BuildError(), HasSubstr(message));
    }
    // None of the failed builds may leave an output folder behind.
    EXPECT_FALSE(exists(folder.Path() / "out"));
}

}  // namespace
