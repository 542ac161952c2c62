/*
 * Makes GLib treat criticals as fatal on construction and restores the earlier mask on
 * destruction.
 */
#include "tests/support/fatal_gtk_criticals.h"

#include <glib.h>

FatalGtkCriticals::FatalGtkCriticals()
    : m_previous(g_log_set_always_fatal(static_cast<GLogLevelFlags>(G_LOG_FATAL_MASK | G_LOG_LEVEL_CRITICAL)))
{
}

FatalGtkCriticals::~FatalGtkCriticals()
{
    g_log_set_always_fatal(static_cast<GLogLevelFlags>(m_previous));
}
