#pragma once
// While one lives, a critical from GTK (a widget misused, such as a scroll
// bar given a negative length) ends the test program on the spot, as
// G_DEBUG=fatal-criticals does: the windows under test must give the toolkit
// none.
class FatalGtkCriticals {
public:
    FatalGtkCriticals();
    ~FatalGtkCriticals();
    FatalGtkCriticals(const FatalGtkCriticals&) = delete;
    FatalGtkCriticals& operator=(const FatalGtkCriticals&) = delete;

private:
    int m_previous;
};
