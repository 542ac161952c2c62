#pragma once
// The grid's reference item as a data window: the hidden window's minimum
// size, aspect and fitting rules stand for every cell. Without a window every
// rule gives 0, which the grid refuses.
#include "container/container_grid.h"

class zvkQZRDataWindow;

class zvkGridReferenceWindow : public zvkGridReferenceItem {
public:
    // Not owned.
    void SetWindow(zvkQZRDataWindow* window) { m_window = window; }
    zvkQZRDataWindow* GetWindow() const { return m_window; }

    zvkPoint GetMinimumSize() const override;
    int GetWidthForHeight(int height) const override;
    int GetHeightForWidth(int width) const override;
    zvkRect GetFittedChildRect(int width, int height) const override;

private:
    zvkQZRDataWindow* m_window = nullptr;
};
