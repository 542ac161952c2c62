#include "container/file_preview_layout.h"

zvkFilePreviewLayout zvkLayOutFilePreview(const zvkRect& client, const zvkRect& typeBox, const zvkRect& nameBox,
                                          const zvkRect& placeholder)
{
    zvkFilePreviewLayout layout;
    const int width = client.GetRight() - typeBox.GetRight() - 10;
    // As far below the type box as the type box is below the name box.
    const int top = typeBox.GetBottom() + (typeBox.position.y - nameBox.GetBottom());
    layout.picture = zvkRect(typeBox.GetRight() + 5, top, width, width * 3 / 4);
    const zvkRect& picture = layout.picture;
    const int left = picture.position.x;
    layout.frameBox = zvkRect(left, picture.GetBottom() + 5, 30, 20);
    layout.slider = zvkRect(left + 35, picture.GetBottom() + 5, picture.size.x - 35, 20);
    const int buttonTop = picture.GetBottom() + 30;
    layout.previousFrame = zvkRect(left, buttonTop, 20, 20);
    layout.playStop = zvkRect(left + 25, buttonTop, 20, 20);
    layout.nextFrame = zvkRect(left + 50, buttonTop, 20, 20);
    layout.extract = zvkRect(left + 75, buttonTop, picture.size.x - 75, 20);
    layout.list = zvkRect(placeholder.position.x + 5, top, placeholder.size.x - 10,
                          client.GetBottom() - typeBox.GetBottom() - 17);
    return layout;
}
