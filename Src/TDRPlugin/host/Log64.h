#pragma once

// The host's log. Each logger is the Qt logging category of its name.

#include <QLoggingCategory>

struct HXVLog4Helper
{
    enum Level { Debug = 1 };

    static void HXVLogMessage(const char* file, int line, const char* message, Level, const char* logger)
    {
        QMessageLogger(file, line, nullptr).debug(QLoggingCategory(logger, QtInfoMsg), "%s", message);
    }
};
