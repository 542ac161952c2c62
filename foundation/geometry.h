#pragma once
// The program's integer geometry: points, sizes and rectangles, and their
// placement on the desktop's work area.

struct zvkPoint {
    int x = 0;
    int y = 0;

    zvkPoint() = default;
    zvkPoint(int px, int py) : x(px), y(py) { }

    void Set(int px, int py)
    {
        x = px;
        y = py;
    }
    void SetX(int px) { x = px; }
    void SetY(int py) { y = py; }
    bool operator==(const zvkPoint&) const = default;

    // Used as a size: width and height of the desktop's work area.
    void SetToWorkAreaSize();
};

// Right and bottom edges are exclusive: right = x + width.
struct zvkRect {
    zvkPoint position;
    zvkPoint size; // x = width, y = height

    zvkRect() = default;
    zvkRect(int x, int y, int width, int height) : position(x, y), size(width, height) { }

    void Set(int x, int y, int width, int height);
    int GetRight() const;
    int GetBottom() const;
    bool operator==(const zvkRect&) const = default;

    // The work area is taken to start at (0, 0): its origin is not added.
    // Moves the rectangle to the middle of the work area, keeping its size.
    void CenterOnWorkArea();
    // Whether the rectangle lies wholly on the work area.
    bool IsOnWorkArea() const;

    // The largest rectangle of aspect a : b (width : height) centred inside
    // this one; this rectangle itself when a or b is not above 0.
    zvkRect FitAspect(int a, int b) const;
};
