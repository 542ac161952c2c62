#include "shell/program/help_sitemap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string object = "<object type=\"text/sitemap\">";

std::string entry()
{
    return "<li>" + object + "<param name=\"Name\" value=\"N\"><param name=\"Local\" value=\"a.html\"></object>";
}

std::string nested(int depth)
{
    std::string text;
    for (int level = 0; level < depth; ++level)
        text += "<ul>" + entry();
    for (int level = 0; level < depth; ++level)
        text += "</ul>";
    return text;
}

} // namespace

TEST(HelpSitemap, PlainListsOfEntriesAreSound)
{
    const std::string sound[] = {
        "<ul>" + entry() + "</ul>",
        "<html>\n<!-- a comment -->\n<body>\n<ul>\n" + entry() + "\n<ul>\n" + entry() + entry() + "\n</ul>\n" +
            entry() + "\n<ul>" + entry() + "</ul>\n</ul>\n</body>\n</html>\n",
        "<HTML><HEAD><TITLE>Index</TITLE></HEAD><BODY><UL><LI><OBJECT TYPE=\"text/sitemap\">"
        "<PARAM NAME=\"Local\" VALUE=\"a.html\"/></OBJECT></UL></BODY></HTML>",
        // An object of another type is no entry; a list after it hangs on the
        // entry before. An entry needs no page.
        "<ul>" + entry() + "<li><object type=\"text/site properties\"><param name=\"Name\" value=\"x\"></object><ul>" +
            entry() + "</ul></ul>",
        "<ul><li>" + object + "</object><ul>" + entry() + "</ul></ul>",
        // An empty nested list, then one more for the same entry.
        "<ul>" + entry() + "<ul></ul><ul>" + entry() + "</ul></ul>",
        "<ul></ul>",
        "",
        "text > with a bracket",
        nested(zvkHelpSitemapMaximumDepth),
    };
    for (const std::string& text : sound)
        EXPECT_TRUE(zvkIsSoundHelpSitemap(text)) << text;
}

TEST(HelpSitemap, ListsTheToolkitWouldMisreadAreRefused)
{
    const std::string broken[] = {
        // The damaged index that crashed the viewer, in its two forms.
        "<ul><li>A<ul><li>B</body><li>C",
        "<ul>" + entry() + "<ul>" + entry() + "</body>" + entry() + "</ul></ul>" + entry(),
        // A nested list without its entry, and one that follows an entry of
        // a deeper list.
        "<ul><ul>" + entry() + "</ul></ul>",
        "<ul>" + entry() + "<ul>" + entry() + "</ul><ul>" + entry() + "</ul></ul>",
        // Entries outside every list, a second list at the top.
        entry() + "<ul>" + entry() + "</ul>",
        "<ul>" + entry() + "</ul><li>" + object + "</object>",
        "<ul>" + entry() + "</ul><ul>" + entry() + "</ul>",
        // Unclosed, crossed, stray or unknown tags.
        "<ul>" + entry(),
        "<ul><li>" + object + "<param name=\"Local\" value=\"a.html\"></ul></object>",
        "</ul>",
        "<ul>" + entry() + "</ul></li>",
        "<ul><li>" + object + "<ul></ul></object></ul>",
        "<ul><li>" + object + "<li></object></ul>",
        "<ul><p>" + entry() + "</ul>",
        "<html><meta http-equiv=\"Content-Type\" content=\"text/html; charset=bogus\"><ul></ul></html>",
        "<html><script>x</script></html>",
        "<ul " + entry() + "</ul>",
        "<ul>< li>" + entry().substr(4) + "</ul>",
        "<ul></ul foo>",
        "<body><title>T</title></body>",
        "<ul><param name=\"Local\" value=\"a.html\"></ul>",
        "<ul",
        // Objects and parameters in any other form: the toolkit's reading of
        // such attributes is not ours to guess.
        "<ul><li><object></object></ul>",
        "<ul><li><object type=text/sitemap></object></ul>",
        "<ul><li><object type=\"text/sitemap\" type=\"x\"></object></ul>",
        "<ul><li><object class=\"x\" type=\"text/sitemap\"></object></ul>",
        "<ul><li>" + object + "<param value=\"a.html\" name=\"Local\"></object></ul>",
        "<ul><li>" + object + "<param name=Local value=\"a.html\"></object></ul>",
        "<ul><li>" + object + "<param name=\"Local\" value=\"a.html\" extra=\"x\"></object></ul>",
        "<ul><li>" + object + "<param name=\"Local\"></object></ul>",
        // Comments the toolkit may end elsewhere.
        "<!-- <ul> --><ul></ul>",
        "<!-- a -- b --><ul></ul>",
        "<!-- open <ul></ul>",
        nested(zvkHelpSitemapMaximumDepth + 1),
    };
    for (const std::string& text : broken)
        EXPECT_FALSE(zvkIsSoundHelpSitemap(text)) << text;
}
