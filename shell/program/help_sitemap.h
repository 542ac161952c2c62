#pragma once
// The contents (.hhc) and index (.hhk) of a help book are HTML lists of
// entries. The toolkit's help trusts their shape: an entry of a nested list
// whose parent entry is missing, or an entry outside every list beside
// entries in lists, makes it read through a null pointer. Only lists of the
// plain shape below are handed to it.
#include <string_view>

// How deep lists may nest; the toolkit's own limits are deeper.
inline constexpr int zvkHelpSitemapMaximumDepth = 32;

// Whether the text (read as Latin-1, as the toolkit reads it) is made only
// of the tags HTML, HEAD, TITLE, BODY, UL, LI, OBJECT and PARAM, comments
// and text, where:
// - HTML, HEAD, TITLE, BODY, UL and OBJECT are closed, in order; LI and
//   PARAM are not;
// - a list stands at the top, in HTML or BODY, or in a list; LI and OBJECT
//   stand in a list, PARAM in an OBJECT, which holds nothing else;
// - no tag holds a "<", an OBJECT reads exactly type="..." and a PARAM
//   exactly name="..." value="...";
// - the top list comes before every entry, and each nested list follows an
//   entry of the list around it (an entry being an OBJECT of the type
//   "text/sitemap");
// - comments hold no "<", ">" or "--".
bool zvkIsSoundHelpSitemap(std::string_view text);
