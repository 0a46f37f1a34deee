#pragma once

#include <QTemporaryDir>

namespace test {

/// Gives the process settings, data and temporary folders of its own, and a screen that needs no display.
/// To be made before the application object. With TDR_TEST_DISPLAY set, windows use the real display.
class Sandbox
{
public:
    Sandbox()
    {
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
            QDir(m_root.path()).mkdir(variable);
            QFile::setPermissions(m_root.filePath(variable),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            qputenv(variable, QFile::encodeName(m_root.filePath(variable)));
        }
        if (!qEnvironmentVariableIsSet("TDR_TEST_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(print);
    }

private:
    /// Leaves out the offscreen platform's remarks on what it cannot do.
    static void print(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (!text.startsWith("This plugin does not support"))
            fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, text)));
    }

    QTemporaryDir m_root;
};

} // namespace test
