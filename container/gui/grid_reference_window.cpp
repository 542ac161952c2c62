/*
 * Answers the grid's sizing questions from one borrowed window. Each answer is computed anew from
 * that window, and all of them are zero while none is set.
 */
#include "container/gui/grid_reference_window.h"

#include "views/qzr_data_window.h"

// The fitting panel's rules, not the window's own minimum-size queries.

zvkPoint zvkGridReferenceWindow::GetMinimumSize() const
{
    if (!m_window)
        return zvkPoint(0, 0);
    // Through the base reference, name lookup starts in zvkFittingPanel, so a function of the same
    // name declared further down in the window class is not picked instead.
    const zvkFittingPanel& panel = *m_window;
    return zvkPoint(panel.GetMinWidth(), panel.GetMinHeight());
}

int zvkGridReferenceWindow::GetWidthForHeight(int height) const
{
    return m_window ? static_cast<const zvkFittingPanel&>(*m_window).GetWidthForHeight(height) : 0;
}

int zvkGridReferenceWindow::GetHeightForWidth(int width) const
{
    return m_window ? static_cast<const zvkFittingPanel&>(*m_window).GetHeightForWidth(width) : 0;
}

zvkRect zvkGridReferenceWindow::GetFittedChildRect(int width, int height) const
{
    if (!m_window)
        return zvkRect(0, 0, 0, 0);
    const wxRect rect = static_cast<const zvkFittingPanel&>(*m_window).ComputeChildRect(width, height);
    return zvkRect(rect.x, rect.y, rect.width, rect.height);
}
