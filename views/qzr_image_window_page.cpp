/*
 * Splits a printed page by arithmetic alone: the borders and the caption height come off the
 * content rectangle, and the picture is fitted into what remains.
 */
#include "views/qzr_image_window_page.h"

zvkImageWindowPageLayout zvkLayOutImageWindowPage(const zvkRect& content, int border, int textHeight, int imageWidth,
                                                  int imageHeight)
{
    zvkImageWindowPageLayout layout;
    zvkRect& r = layout.pictureArea;
    r = content;
    r.position.y += border;
    // With a content height of 100, a border of 5 and a text height of 10, the picture area keeps
    // 75.
    r.size.y -= 3 * border + textHeight;
    layout.picture = r.FitAspect(imageWidth, imageHeight);
    layout.caption = zvkRect(r.position.x, border + layout.picture.GetBottom(), r.size.x, textHeight);
    return layout;
}
