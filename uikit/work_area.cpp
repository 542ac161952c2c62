#include "uikit/work_area.h"

#include "platform/work_area.h"

wxSize zvkGetWorkAreaSize()
{
    const WorkAreaSize size = getWorkAreaSize();
    return wxSize(size.width, size.height);
}

wxRect zvkGetWorkAreaRect()
{
    const WorkAreaRect area = getWorkAreaRect();
    return wxRect(area.x, area.y, area.width, area.height);
}
